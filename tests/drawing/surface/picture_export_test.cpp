/*
 * Checks how a drawing becomes a bitmap or metafile. ExportPicture goes through a file that is
 * read back as an image, while CreatePicture is asked directly where only the result or the error
 * message matters. Pixel positions count from the upper left corner of the drawn extent, not of
 * the surface.
 */
#include "drawing/objects/rectangle.h"
#include "drawing/surface/picture_export.h"
#include "drawing/surface_fixture.h"
#include "platform/canvas.h"
#include "platform/picture_fixture.h"
#include "support/failure.h"

#include <QTemporaryDir>

namespace korvitan {
namespace {

using testing::HasSubstr;

/// Draws far outside its bounds, at a place that does not depend on them.
class Tick : public TDrawObject {
    Q_OBJECT

    void Draw(Canvas& canvas) const override { canvas.Polyline({{20, 100}, {60, 100}}); }
};

using PictureExport = SurfaceFixture;

TEST_F(PictureExport, IsCroppedToTheObjectsAndShowsNoHandles) {
    Add<TRectangle>({50, 40, 100, 90}).DrawBrush = {TColor::clRed};
    Surface.Select(Add<TRectangle>({200, 100, 250, 140}));
    // Has empty bounds at the origin; if it counted, the picture would start at 0, 0 instead of
    // 50, 40.
    Add({});
    const QTemporaryDir folder;
    for (const char* name : {"a.bmp", "a.WMF"}) {
        SCOPED_TRACE(name);
        ExportPicture(Surface, folder.filePath(name));
        const QImage image = TPicture::LoadFromFile(folder.filePath(name)).ToImage();
        ASSERT_EQ(image.size(), QSize(200, 100));
        EXPECT_EQ(PixelOf(image, {0, 0}), TColor::clBlack);
        EXPECT_EQ(PixelOf(image, {1, 1}), TColor::clRed);
        // Lies just inside the corner of the selected rectangle, where a handle would have shown
        // black.
        EXPECT_EQ(PixelOf(image, {198, 98}), TColor::clWhite);
        EXPECT_EQ(PixelOf(image, {199, 99}), TColor::clBlack);
    }
    EXPECT_EQ(Surface.ObjectsRect(), (TRect{50, 40, 250, 140}));
}

TEST_F(PictureExport, GrowsOnlyWhereSomethingIsDrawnOutsideTheBounds) {
    Add<Tick>({50, 40, 250, 140});
    Surface.Color = TColor::clYellow;
    // The line runs from x = 20 to 60 at y = 100, so only the left side grows, from 50 to 20.
    EXPECT_EQ(DrawingExtent(Surface), (TRect{20, 40, 250, 140}));
    const QImage image = CreatePicture(Surface, PictureKind::Bitmap).ToImage();
    // Relative to the corner at 20, 40 the line covers 0 to 40 at height 60; right and bottom
    // edges are one past the last pixel.
    EXPECT_EQ(InkOf(image), (TRect{0, 60, 41, 61}));
    EXPECT_EQ(PixelOf(image, {0, 0}), TColor::clYellow);
}

TEST_F(PictureExport, SaysWhyThereCanBeNoPicture) {
    const auto failure = [this](PictureKind kind) { return FailureOf([&] { CreatePicture(Surface, kind); }); };
    EXPECT_THAT(failure(PictureKind::Metafile), HasSubstr("empty"));
    Add({0, 0, 20000, 20000});
    EXPECT_THAT(failure(PictureKind::Icon), HasSubstr("icon"));
    EXPECT_THAT(failure(PictureKind::Bitmap), HasSubstr("too large"));
    // An empty text means no failure: a metafile can still hold 20000 by 20000. The next object
    // makes the drawing 40000 wide, which is too much for it as well.
    EXPECT_EQ(failure(PictureKind::Metafile), "");
    Add({-20000, 0, 0, 10});
    EXPECT_THAT(failure(PictureKind::Metafile), HasSubstr("too large"));
}

} // namespace
} // namespace korvitan

#include "picture_export_test.moc"
