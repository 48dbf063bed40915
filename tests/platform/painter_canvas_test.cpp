/*
 * Draws on a small white image through PainterCanvas and checks the result pixel by pixel or by
 * its bounds. Level and upright edges must be exact, so Pixels spells the image out as text;
 * curves and letters have soft edges, so InkOf gives their extent and the tests allow a pixel or
 * two. The last tests look only for a sign that something was painted.
 */
#include "platform/painter_canvas.h"

#include <QImage>
#include <QMap>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace korvitan {
namespace {

using Drawing = std::function<void(Canvas&)>;

// Drawings keep their own units at any scale: a size of 6 by 5 at scale 2 gives an image of 12 by
// 10 pixels, still drawn on as 6 by 5.
QImage Render(QSize size, const Drawing& draw, int scale = 1) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    draw(canvas);
    return image;
}

/// Row by row: '#' is black, 'r' red, '.' white and '?' anything else.
std::string Pixels(const QImage& image) {
    const QMap<QRgb, char> letters{{0xFF000000, '#'}, {0xFFFF0000, 'r'}, {0xFFFFFFFF, '.'}};
    std::string rows;
    for (int y = 0; y < image.height(); ++y) {
        rows += y > 0 ? " " : "";
        for (int x = 0; x < image.width(); ++x)
            rows += letters.value(image.pixel(x, y), '?');
    }
    return rows;
}

// The right and bottom of a QRect are the last inked column and row, not the ones after them.
// Without ink the result is empty.
QRect InkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(PainterCanvas, LevelAndUprightEdgesArePixelExactAtEveryScale) {
    constexpr TBrush kRed{TColor::clRed};
    const Drawing box = [](Canvas& canvas) { canvas.Rectangle({1, 1, 5, 4}); };
    const Drawing corner = [](Canvas& canvas) { canvas.Polyline({{1, 1}, {4, 1}, {4, 3}}); };
    const Drawing backwards = [](Canvas& canvas) { canvas.Polyline({{4, 3}, {4, 1}, {1, 1}}); };
    const Drawing inverted = [](Canvas& canvas) { canvas.InvertRect({1, 1, 5, 4}); };
    const struct {
        TPen Pen;
        TBrush Brush;
        Drawing Draw;
        std::string Expected;
    } cases[] = {
        {{}, kRed, box, "...... .####. .#rr#. .####. ......"},
        {{.Width = 0}, kClearBrush, box, "...... .####. .#..#. .####. ......"},
        {{.Width = 3}, kRed, box, "###### ###### ###### ###### ######"},
        {{.Style = TPenStyle::psClear}, kRed, box, "...... .rrrr. .rrrr. .rrrr. ......"},
        {{.Mode = TPenMode::pmNotXor}, {TColor::clBlack}, box, "...... .####. .####. .####. ......"},
        {{}, kRed, corner, "...... .####. ....#. ....#. ......"},
        {{}, kRed, backwards, "...... .####. ....#. ....#. ......"},
        {{.Mode = TPenMode::pmNotXor}, kRed, corner, "...... .####. ....#. ....#. ......"},
        {{}, kRed, inverted, "...... .####. .####. .####. ......"},
    };
    // Not-xor with black turns white into black, and a second touch turns it back into white. The
    // corner at 4, 1 must therefore be painted once although two lines meet there, and the fill
    // must not run under the outline.
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const auto draw = [&](Canvas& canvas) {
            canvas.Pen = row.Pen;
            canvas.Brush = row.Brush;
            row.Draw(canvas);
        };
        const QImage plain = Render({6, 5}, draw);
        EXPECT_EQ(Pixels(plain), row.Expected);
        // Scaling the plain image doubles its pixels without smoothing, so a blended or shifted
        // edge at scale 2 fails the comparison.
        EXPECT_EQ(Pixels(Render({6, 5}, draw, 2)), Pixels(plain.scaled(12, 10)));
    }
}

TEST(PainterCanvas, ArcRunsCounterClockwiseBetweenItsRays) {
    // The ray from the centre near 50, 20 towards 70, 0 meets the ellipse at about x 68. From
    // there the arc passes over the top to the left end at row 20. Run the other way, it would
    // reach column 100 and row 40.
    const QRect ink = InkOf(Render({101, 41}, [](Canvas& canvas) { canvas.Arc({0, 0, 101, 41}, {70, 0}, {0, 20}); }));
    EXPECT_EQ(ink.topLeft(), QPoint(0, 0));
    EXPECT_NEAR(ink.right(), 68, 1);
    EXPECT_NEAR(ink.bottom(), 20, 1);
}

TEST(PainterCanvas, HatchStaysInsideItsShape) {
    const QImage image = Render({12, 3}, [](Canvas& canvas) {
        canvas.Pen.Style = TPenStyle::psClear;
        canvas.Brush = {TColor::clRed, TBrushStyle::bsFDiagonal};
        canvas.Rectangle({1, 0, 10, 3});
    });
    // The lines repeat every 8 pixels and count from the corner of the canvas, not of the shape:
    // row 1 is hit at columns 1 and 9. Row 2 would be hit at 2 and 10, but the shape ends before
    // column 10.
    EXPECT_EQ(Pixels(image), "........r... .r.......r.. ..r.........");
}

TEST(PainterCanvas, TextFillsTheBoxThatWasMeasuredAtEveryScale) {
    const TFont font{.Size = 18, .Underline = true};
    const std::string text = "HindIII (lacZα) ";
    for (const int scale : {1, 3}) {
        const auto draw = [&](Canvas& canvas) {
            canvas.Font = font;
            canvas.TextOut({10, 10}, text);
        };
        const QRect ink = InkOf(Render({250, 60}, draw, scale));
        EXPECT_NEAR(ink.left() / static_cast<double>(scale), 10, 1);
        // The text ends in a space, which leaves ink only through its underline; without that the
        // ink would be narrower than the measured width.
        EXPECT_NEAR(ink.width() / static_cast<double>(scale), TextWidth(font, text), 2);
        EXPECT_GE(ink.top() / scale, 10);
        EXPECT_LE(ink.bottom() / scale, 10 + TextHeight(font));
    }
}

TEST(PainterCanvas, TextStretchedFarOneWayAndSquashedTheOtherIsDrawn) {
    // Small enough in area for a glyph cache, but each letter thousands of pixels wide.
    const QImage image = Render({200, 20}, [](Canvas& canvas) {
        canvas.Font.Size = 1;
        // The shift is scaled too, so the text moves down by 20 * 0.3 = 6 pixels and stays within
        // the image.
        canvas.TransformedTextOut(QTransform::fromScale(3000, 0.3).translate(0, 20), "EcoRI");
    });
    EXPECT_FALSE(InkOf(image).isEmpty());
}

TEST(PainterCanvas, WildValuesFromADamagedFileDoNotStopIt) {
    // The width of this rectangle, INT_MAX - INT_MIN, does not fit in an int.
    constexpr TRect kHuge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    const QPointF points[] = {{NAN, 0}, {1e300, -1e300}, {5, INFINITY}, {-1e9, 3}};
    const QImage image = Render({50, 50}, [&](Canvas& canvas) {
        canvas.Brush.Style = TBrushStyle::bsDiagCross;
        for (const int size : {INT_MIN, 2, INT_MAX}) {
            canvas.Pen = {.Style = TPenStyle::psDot, .Width = size};
            canvas.Font.Size = size;
            canvas.Ellipse(kHuge);
            canvas.RoundRect(kHuge, size, size);
            canvas.Arc(kHuge, {}, {size, size});
            canvas.Polygon(points);
            canvas.TextOut({size, size}, "text");
        }
        canvas.Brush = {TColor::clRed};
        canvas.Rectangle(kHuge);
    });
    EXPECT_EQ(image.pixelColor(25, 25), Qt::red);
}

} // namespace
} // namespace korvitan
