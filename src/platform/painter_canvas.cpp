/*
 * Paints shapes, text and images through a `QPainter` that belongs to the caller. Coordinates are
 * first held within bounds, and outlines are then placed so that their edges fall on whole pixels
 * where possible. A `ShapeScope` sets the painter up for each shape, after which the inside is
 * filled and the outline stroked over it. Clips are kept as a saved painter state, so saves and
 * restores made outside must nest with calls of `SetClip`. Pens and render hints are not put back
 * after drawing.
 */
#include "platform/painter_canvas.h"

#include "platform/elliptic_arc.h"
#include "platform/qt_geometry.h"
#include "platform/typeface.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvitan {
namespace {

// Only a damaged file goes beyond these, and the time that painting takes grows with them.
constexpr int kMaxPenWidth = 500;
constexpr int kMaxCoordinate = 1 << 17;
// Counted for each direction of a hatch; beyond it the lines are set further apart.
constexpr int kMaxHatchLines = 2000;

constexpr int kHatchSpacing = 8;

/// A corner whose mitre would be longer than this many pen widths is bevelled.
constexpr double kMiterLimit = 4;

/// Pens up to this width share one size of dashes and have square ends.
constexpr int kThinPenWidth = 2;

/// Letters of up to this many pixels come from Qt's glyph cache, as Qt itself has it.
constexpr double kLargestCachedLetter = 64;

enum class Edges { Sharp, Smooth };

/// Sets a painter up for one shape, and takes it out of not-xor mode again afterwards.
class ShapeScope {
public:
    // Not-xor needs a paint engine with raster operations; on any other the shape is painted in
    // the ordinary way. Smoothing is off in this mode, because blended edge pixels would not
    // return to their old colour when the shape is painted a second time.
    ShapeScope(QPainter& painter, const TPen& pen, Edges edges)
        : Painter_(painter),
          NotXor_(pen.Mode == TPenMode::pmNotXor && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
        painter.setRenderHint(QPainter::Antialiasing, edges == Edges::Smooth && !NotXor_);
        if (NotXor_)
            painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    }
    ShapeScope(const ShapeScope&) = delete;
    ShapeScope& operator=(const ShapeScope&) = delete;
    ~ShapeScope() {
        if (NotXor_)
            Painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

private:
    QPainter& Painter_;
    bool NotXor_;
};

int WidthOf(const TPen& pen) {
    return std::clamp(pen.Width, 1, kMaxPenWidth);
}

double Tamed(double coordinate) {
    // Clamping would let not-a-number through, since every comparison with it is false, so it is
    // caught first.
    return std::isnan(coordinate) ? 0 : std::clamp<double>(coordinate, -kMaxCoordinate, kMaxCoordinate);
}

QPointF Tamed(QPointF point) {
    return {Tamed(point.x()), Tamed(point.y())};
}

/// The outlines of a run of letters whose baseline starts at the origin.
QPainterPath OutlinesOf(const QGlyphRun& glyphs, QPointF origin) {
    const QRawFont font = glyphs.rawFont();
    const QList<quint32> indexes = glyphs.glyphIndexes();
    const QList<QPointF> positions = glyphs.positions();
    QPainterPath outlines;
    for (qsizetype index = 0; index < std::min(indexes.size(), positions.size()); ++index)
        outlines.addPath(font.pathForGlyph(indexes[index]).translated(origin + positions[index]));
    return outlines;
}

QRectF TamedRect(const TRect& rect) {
    // Corners given in the wrong order are swapped, so the width and height are never negative.
    return QRectF(Tamed(ToQPointF(rect.TopLeft())), Tamed(ToQPointF(rect.BottomRight()))).normalized();
}

/// Dashes and gaps of a thin pen, in pixels; none for an unbroken line.
QList<qreal> DashesOf(TPenStyle style) {
    switch (style) {
    case TPenStyle::psDash:
        return {18, 6};
    case TPenStyle::psDot:
        return {3, 3};
    case TPenStyle::psDashDot:
        return {9, 6, 3, 6};
    case TPenStyle::psDashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

/// The lines of a hatch that cross the area. They are tied to the origin, so that separate repaints match up.
QList<QLineF> HatchLines(TBrushStyle style, const QRectF& area) {
    using enum TBrushStyle;
    // The step grows in multiples of 8 with the size of the area: 16000 pixels of width and height
    // together keep a step of 8, and 20000 get 16. The area must not be empty, or the step would
    // be 0.
    const double step = kHatchSpacing * std::ceil((area.width() + area.height()) / (kHatchSpacing * kMaxHatchLines));
    // A pixel more on each side puts the ends of the lines outside the clip.
    const QRect box = area.toAlignedRect().adjusted(-1, -1, 1, 1);
    const double left = box.left(), top = box.top(), right = box.right(), bottom = box.bottom();

    QList<QLineF> lines;
    const auto addLines = [&](double first, double last, auto lineAt) {
        // Lines lie at multiples of the step: for an area whose box starts at 20, the first is at
        // 16. Rounding down also holds left of the origin, where a cast would round up.
        for (int i = qFloor(first / step); i * step <= last; ++i)
            lines.append(lineAt(i * step).translated(kPixelMiddle));
    };
    if (style == bsHorizontal || style == bsCross)
        addLines(top, bottom, [&](double y) { return QLineF(left, y, right, y); });
    if (style == bsVertical || style == bsCross)
        addLines(left, right, [&](double x) { return QLineF(x, top, x, bottom); });
    // Here `x` is where the diagonal crosses the line y = 0, which may lie far outside the area. A
    // point on it has x - y equal to this value, hence the range from left - bottom to right -
    // top; the other diagonal goes by x + y.
    if (style == bsFDiagonal || style == bsDiagCross)
        addLines(left - bottom, right - top, [&](double x) { return QLineF(x + top, top, x + bottom, bottom); });
    if (style == bsBDiagonal || style == bsDiagCross)
        addLines(left + top, right + bottom, [&](double x) { return QLineF(x - top, top, x - bottom, bottom); });
    return lines;
}

// Looks for an edge that is neither level nor upright. The edge that closes a polygon joins no
// neighbours in the list and is checked apart, for which there must be a point.
bool IsRectilinear(std::span<const QPointF> points, bool closed) {
    const auto slanted = [](QPointF a, QPointF b) { return a.x() != b.x() && a.y() != b.y(); };
    return std::adjacent_find(points.begin(), points.end(), slanted) == points.end() &&
           !(closed && slanted(points.front(), points.back()));
}

bool IsWholePixel(QPointF point) {
    return point.x() == std::floor(point.x()) && point.y() == std::floor(point.y());
}

} // namespace

QPen ToQPen(const TPen& pen, Qt::PenCapStyle cap) {
    const int width = WidthOf(pen);
    QPen result(ToQColor(pen.Color), width, Qt::SolidLine, cap, Qt::SvgMiterJoin);
    result.setMiterLimit(kMiterLimit);
    if (QList<qreal> dashes = DashesOf(pen.Style); !dashes.isEmpty()) {
        // A dash of 18 stays 18 pixels long for widths 1 and 2, as 18 / 2 widths of 2 pixels. From
        // there it grows with the pen: at width 4 it is 9 widths, or 36 pixels.
        for (qreal& length : dashes)
            length /= std::min(width, kThinPenWidth); // Qt counts in pen widths.
        result.setDashPattern(dashes);
        // Qt puts a cap on every dash, and square ones would eat into the gaps.
        result.setCapStyle(Qt::FlatCap);
    }
    return result;
}

PainterCanvas::PainterCanvas(QPainter& painter) : Painter_(painter) {}

void PainterCanvas::Rectangle(const TRect& rect) {
    const QRectF whole = TamedRect(rect);
    if (whole.isEmpty())
        return;
    const ShapeScope scope(Painter_, Pen, Edges::Sharp);
    const QRectF outline = OutlineOf(rect).translated(SharpeningShift());

    // The fill keeps clear of the outline, because a pixel painted twice in not-xor mode is not painted at all.
    const double inset = Pen.Style != TPenStyle::psClear && Pen.Mode == TPenMode::pmNotXor ? WidthOf(Pen) / 2.0 : 0;
    const QRectF inside = inset > 0 ? outline.adjusted(inset, inset, -inset, -inset) : whole;
    QPainterPath path;
    // A pen as thick as the rectangle leaves no inside, and only the outline is painted.
    if (!inside.isEmpty()) {
        path.addRect(inside);
        Fill(path);
    }
    path.clear();
    path.addRect(outline);
    Stroke(path, Qt::SquareCap);
}

void PainterCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
    if (TamedRect(rect).isEmpty())
        return;
    QPainterPath path;
    // The corner sizes are those of the whole ellipse that rounds the corner, while Qt wants its
    // radii.
    path.addRoundedRect(OutlineOf(rect).translated(SharpeningShift()), cornerWidth / 2.0, cornerHeight / 2.0);
    FillAndStroke(path);
}

void PainterCanvas::Ellipse(const TRect& rect) {
    if (TamedRect(rect).isEmpty())
        return;
    QPainterPath path;
    path.addEllipse(OutlineOf(rect));
    FillAndStroke(path);
}

void PainterCanvas::Arc(const TRect& rect, TPoint from, TPoint to) {
    const QRectF ellipse = OutlineOf(rect);
    if (ellipse.isEmpty())
        return;
    const ShapeScope scope(Painter_, Pen, Edges::Smooth);
    Stroke(EllipticArc(ellipse, from, to), Qt::FlatCap);
}

void PainterCanvas::TextOut(TPoint topLeft, std::string_view text) {
    Typeface& typeface = Typeface::Of(Font);
    // Glyphs are placed by their baseline, so the ascent is added to the top of the text.
    const QPointF origin = Tamed(ToQPointF(topLeft) + QPointF(0, typeface.Ascent()));
    const QRectF visible = VisibleArea();
    // Lines that lie well above or below the visible area are left out before the work of shaping
    // them. Two line heights either way leave room for letters that rise or hang beyond their
    // line.
    const int reach = 2 * typeface.Height();
    if (origin.y() + reach < visible.top() || origin.y() - reach > visible.bottom())
        return;

    const Typeface::Line& line = typeface.Shape(text);
    const QColor color = ToQColor(Font.Color);
    Painter_.setPen(color);
    // Qt judges by their area alone whether letters come from its glyph cache, so that one stretched far one way and
    // squashed the other would come as a bitmap too wide to render, and crash it; such letters are filled instead.
    const QTransform& device = Painter_.deviceTransform();
    // The larger stretch of the two directions decides. Letters of 40 pixels drawn at twice the
    // size along either axis count as 80, over the limit of 64, and are filled as outlines.
    const double stretch = std::max(device.map(QLineF(0, 0, 1, 0)).length(), device.map(QLineF(0, 0, 0, 1)).length());
    for (const QGlyphRun& glyphs : line.Glyphs) {
        if (glyphs.rawFont().pixelSize() * stretch <= kLargestCachedLetter) {
            Painter_.drawGlyphRun(origin, glyphs);
            continue;
        }
        Painter_.setRenderHint(QPainter::Antialiasing);
        Painter_.fillPath(OutlinesOf(glyphs, origin), color);
    }
    // Rules are painted once over the whole width of the line, so they have no breaks between
    // glyph runs.
    for (const Typeface::Rule rule : typeface.Rules())
        Painter_.fillRect(QRectF(origin.x(), origin.y() + rule.Offset, line.Width, rule.Thickness), color);
}

void PainterCanvas::TransformedTextOut(const QTransform& placement, std::string_view text) {
    const QTransform before = Painter_.worldTransform();
    // The placement is applied before the transform that is already set, so it works in the
    // canvas's own coordinates. `TextOut` then draws at the origin, and its test for visibility
    // takes the combined transform into account.
    Painter_.setWorldTransform(placement, true);
    TextOut({}, text);
    Painter_.setWorldTransform(before);
}

void PainterCanvas::DrawImage(const TRect& rect, const QImage& image) {
    // The image's edges stay hard, while its inside is still smoothed when it is stretched.
    Painter_.setRenderHint(QPainter::Antialiasing, false);
    Painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter_.drawImage(TamedRect(rect), image);
}

void PainterCanvas::SetClip(const std::optional<TRect>& clip) {
    // Restoring drops the old clip before a new one is set, so clips replace each other but stay
    // within the one the painter had at first. It also undoes any other painter setting made since
    // the save.
    if (std::exchange(Clipped_, clip.has_value()))
        Painter_.restore();
    if (!clip)
        return;
    Painter_.save();
    Painter_.setClipRect(TamedRect(*clip), Qt::IntersectClip);
}

void PainterCanvas::DrawPath(std::span<const QPointF> points, bool closed) {
    if (points.size() < 2)
        return;
    const bool onPixels = std::all_of(points.begin(), points.end(), IsWholePixel);
    // Only points on whole pixels are moved to sharpen the line. Fractional points keep their
    // exact place within the pixel.
    const QPointF shift = onPixels ? kPixelMiddle + SharpeningShift() : kPixelMiddle;

    const ShapeScope scope(Painter_, Pen, IsRectilinear(points, closed) ? Edges::Sharp : Edges::Smooth);
    // An open line has nothing to fill, so it is drawn directly. One with a clear pen goes on
    // below, where `Stroke` paints nothing.
    if (!closed && Pen.Style != TPenStyle::psClear) {
        QVarLengthArray<QPointF, 8> line;
        for (const QPointF point : points)
            line.append(Tamed(point) + shift);
        Painter_.setPen(ToQPen(Pen, WidthOf(Pen) <= kThinPenWidth ? Qt::SquareCap : Qt::RoundCap));
        Painter_.drawPolyline(line.data(), static_cast<int>(line.size()));
        return;
    }
    QPainterPath path(Tamed(points.front()) + shift);
    for (const QPointF point : points.subspan(1))
        path.lineTo(Tamed(point) + shift);

    if (closed) {
        // Closing joins the last corner like the others, where a line back to the start would
        // leave two caps.
        path.closeSubpath();
        Fill(path);
    }
    // Square caps on thin lines cover the first and last pixel whole, since the points lie in the
    // middle of their pixels.
    Stroke(path, WidthOf(Pen) <= kThinPenWidth ? Qt::SquareCap : Qt::RoundCap);
}

QRectF PainterCanvas::OutlineOf(const TRect& rect) const {
    const QRectF whole = TamedRect(rect);
    if (Pen.Style == TPenStyle::psClear)
        return whole;
    // A pen inside the frame moves in by half its own width, so that 4 pixels on a side from 0 to
    // 10 run along 2 and 8 and stay within it. Other pens move in by half a pixel and may reach
    // beyond the rectangle.
    const double inside = Pen.Style == TPenStyle::psInsideFrame ? WidthOf(Pen) : 1;
    // Limited by the sides, so that a thick pen shrinks a small rectangle to a line at most and
    // never turns it inside out.
    const double inset = std::min({inside, whole.width(), whole.height()}) / 2;
    return whole.adjusted(inset, inset, -inset, -inset);
}

QRectF PainterCanvas::VisibleArea() const {
    // The painter's window mapped back through its transform, so the result is in the coordinates
    // that shapes are given in. For a turned canvas it is the box around the visible part, and so
    // may be larger.
    return Painter_.worldTransform().inverted().mapRect(QRectF(Painter_.window()));
}

// A line of even width around the middle of a pixel covers half pixels: 2 pixels around 5.5 reach
// from 4.5 to 6.5. Moved back by half a pixel it covers 4 to 6 exactly. A pen inside the frame
// needs no shift, because its inset already puts its edges on whole pixels.
QPointF PainterCanvas::SharpeningShift() const {
    const bool straddles =
        WidthOf(Pen) % 2 == 0 && Pen.Style != TPenStyle::psClear && Pen.Style != TPenStyle::psInsideFrame;
    // On a scaled, turned or non-raster target half a unit is not half a pixel, so the shift would
    // only displace the line.
    if (!straddles || Painter_.paintEngine()->type() != QPaintEngine::Raster || Painter_.deviceTransform().isScaling())
        return {};
    return -kPixelMiddle;
}

void PainterCanvas::Fill(const QPainterPath& path) {
    if (Brush.Style == TBrushStyle::bsSolid)
        Painter_.fillPath(path, ToQColor(Brush.Color));
    else if (Brush.Style != TBrushStyle::bsClear)
        Hatch(path);
}

// Qt's pattern brushes are bitmaps, which come out coarse on paper and half the size on a scaled screen.
void PainterCanvas::Hatch(const QPainterPath& path) {
    // Only the part in sight is hatched, which keeps down the number of lines for a huge shape.
    const QRectF area = path.boundingRect() & VisibleArea();
    if (area.isEmpty())
        return;
    Painter_.save();
    // Narrows the clip of `SetClip` instead of replacing it. The restore below brings that clip
    // back, along with the pen and the render hint.
    Painter_.setClipPath(path, Qt::IntersectClip);
    Painter_.setRenderHint(QPainter::Antialiasing, false);
    Painter_.setPen(QPen(ToQColor(Brush.Color), 1));
    Painter_.drawLines(HatchLines(Brush.Style, area));
    Painter_.restore();
}

void PainterCanvas::Stroke(const QPainterPath& path, Qt::PenCapStyle cap) {
    if (Pen.Style != TPenStyle::psClear)
        Painter_.strokePath(path, ToQPen(Pen, cap));
}

void PainterCanvas::FillAndStroke(const QPainterPath& path) {
    const ShapeScope scope(Painter_, Pen, Edges::Smooth);
    // The fill comes first, since it reaches up to the middle of the outline and would cover its
    // inner half.
    Fill(path);
    Stroke(path, Qt::SquareCap);
}

} // namespace korvitan
