/*
 * Checks recorded metafiles in two ways. One test compares the bytes of a whole file; the others
 * run a scene twice, once into a recorder whose file is then played and once straight onto a
 * bitmap, and count the pixels that differ. A scene must therefore draw the same thing on both
 * runs.
 */
#include "platform/metafile/metafile_recorder.h"
#include "platform/picture_fixture.h"

#include <QTransform>

#include <gtest/gtest.h>

namespace korvitan {
namespace {

using Scene = std::function<void(Canvas&)>;

/// How many pixels differ clearly between the scene and its metafile.
int PixelsLostInMetafile(const TRect& frame, const Scene& scene) {
    MetafileRecorder recorder(frame);
    scene(recorder);
    const TPicture picture(PictureKind::Metafile, recorder.FileBytes());
    const QImage played = PaintBitmap(frame, TColor::clSilver, [&](Canvas& canvas) { picture.Draw(canvas, frame); });
    const QImage painted = PaintBitmap(frame, TColor::clSilver, scene);
    int lost = 0;
    // A difference of up to 60 grey levels is let pass, which leaves room for softened edges. The
    // silver ground is grey 192 and white is 255, so a background wrongly filled with white
    // differs by 63 and is still counted.
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            lost += std::abs(qGray(played.pixel(x, y)) - qGray(painted.pixel(x, y))) > 60;
    return lost;
}

TEST(MetafileRecorder, WritesThePlaceableFormat) {
    MetafileRecorder recorder({50, 40, 150, 90});
    recorder.Pen.Color = TColor::clRed;
    recorder.Brush = {TColor::clBlue, TBrushStyle::bsCross};
    recorder.Rectangle({50, 40, 70, 50});
    recorder.Polyline({{51, 40}, {52, 43}});

    // The file has 5 units to a pixel: 100 by 50 pixels become 500 by 250, at 480 units per inch.
    // Points sit in the middle of their pixel, so 51, 40 is 1, 0 within the frame and is written
    // as 1 * 5 + 2 = 7 and 2. The pen of one pixel is 5 units wide.
    const QByteArray expected = QByteArray::fromHex("d7cdc69a 0000 0000 0000 f401 fa00 e001 00000000 ff57"
                                                    "0100 0900 0003 44000000 0200 08000000 0000"
                                                    "05000000 0b02 0000 0000"               // Window origin.
                                                    "05000000 0c02 fa00 f401"               // Window extent.
                                                    "04000000 0201 0100"                    // Transparent ground.
                                                    "08000000 fa02 0000 0500 0000 ff000000" // Pen.
                                                    "04000000 2d01 0000"
                                                    "04000000 0401 0d00"               // Plain copying.
                                                    "07000000 fc02 0200 0000ff00 0400" // Brush.
                                                    "04000000 2d01 0100"
                                                    "07000000 1b04 3000 6200 0200 0200"      // Rectangle.
                                                    "08000000 2503 0200 0700 0200 0c00 1100" // Polyline.
                                                    "03000000 0000");
    EXPECT_EQ(recorder.FileBytes().toHex().toStdString(), expected.toHex().toStdString());
}

TEST(MetafileRecorder, ShapesLookTheSameWhenPlayedHoweverLargeTheFrame) {
    const Scene shapes = [](Canvas& canvas) {
        canvas.Rectangle({-10, 10, 30, 40});
        canvas.Pen = {.Style = TPenStyle::psDot};
        canvas.RoundRect({40, 10, 90, 40}, 20, 10);
        canvas.Pen = {.Color = TColor::clNavy, .Width = 6};
        canvas.Ellipse({0, 50, 50, 80});
        canvas.Arc({60, 50, 110, 90}, {110, 70}, {60, 50});
        canvas.Pen = {};
        canvas.Polygon(std::array<TPoint, 3>{{{100, 10}, {140, 15}, {120, 40}}});
    };
    // At 5 units to a pixel the frame of 8020 pixels would need 40100 units, more than a signed
    // 16-bit word can hold, so the wide frames cannot keep that scale.
    for (const int right : {150, 8000, 12000})
        EXPECT_EQ(PixelsLostInMetafile({-20, 5, right, 95}, shapes), 0) << right;
}

TEST(MetafileRecorder, TextKeepsItsFontItsAngleAndLettersOfOtherAlphabets) {
    const Scene text = [](Canvas& canvas) {
        canvas.Font = {.Name = "Arial", .Color = TColor::clMaroon, .Size = 14, .Bold = true, .Underline = true};
        canvas.TextOut({5, 5}, "EcoRI");
        canvas.Font = {.Size = 12, .Italic = true};
        canvas.TextOut({5, 30}, "lacZα Δé ł Ж 5′→");
        canvas.TransformedTextOut(QTransform().translate(170, 80).rotate(-90), "upward");
    };
    EXPECT_LT(PixelsLostInMetafile({0, 0, 200, 90}, text), 10);
}

TEST(MetafileRecorder, PlacedPicturesKeepTheirTransparencyAndTheirClipping) {
    // The ellipse is 200 by 100 in a picture of 100 by 50, so three quarters of its box lie
    // outside and must be cut off in the recording as well.
    const TPicture overflowing(PictureKind::Metafile,
                               MetafileWith(QByteArray::fromHex("07000000 1804 6400 c800 0000 0000")));
    const Scene pictures = [&](Canvas& canvas) {
        TPicture(PictureKind::Bitmap, SmallBitmapFile()).Draw(canvas, {0, 0, 40, 10});
        TPicture(PictureKind::Icon, SmallIconFile()).Draw(canvas, {50, 0, 52, 1});
        overflowing.Draw(canvas, {0, 20, 50, 45});
        // Drawn last and away from the pictures, this square would be lost if the clipping of the
        // metafile before it stayed in force.
        canvas.Rectangle({60, 60, 80, 80});
    };
    EXPECT_EQ(PixelsLostInMetafile({0, 0, 100, 100}, pictures), 0);
}

} // namespace
} // namespace korvitan
