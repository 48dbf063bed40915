/*
 * Compares the extent that ExtentCanvas computes with the pixels that the same drawing leaves on a
 * real bitmap. Each case runs with a thin and a thick pen on both canvases. The extent must
 * contain the ink and exceed it by at most one pixel on each side.
 */
#include "platform/extent_canvas.h"
#include "platform/picture_fixture.h"

#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(ExtentCanvas, HoldsWhatIsPaintedAndLittleMore) {
    const std::pair<const char*, std::function<void(Canvas&)>> cases[] = {
        {"ellipse",
         [](Canvas& canvas) {
             canvas.Ellipse({20, 30, 80, 70});
         }},
        {"short arc",
         [](Canvas& canvas) {
             // Only part of the ellipse is drawn, so taking the box of the whole ellipse would be
             // too large.
             canvas.Arc({20, 20, 90, 90}, {90, 40}, {40, 20});
         }},
        {"level line",
         [](Canvas& canvas) {
             // The points span no height at all, so the extent has to get it from the pen.
             canvas.Polyline({{20, 50}, {80, 50}});
         }},
        {"mitre",
         [](Canvas& canvas) {
             // With the thick pen the sharp corners reach well past the points themselves.
             canvas.Polygon(std::array<TPoint, 3>{{{20, 20}, {70, 50}, {20, 80}}});
         }},
        {"text",
         [](Canvas& canvas) {
             canvas.TextOut({20, 30}, "Bgl II");
         }},
        {"clipped",
         [](Canvas& canvas) {
             canvas.SetClip(TRect{0, 0, 50, 50});
             // The rectangle runs to 80 but the clip ends at 50, and the extent must end with the
             // visible part.
             canvas.Rectangle({20, 20, 80, 80});
             canvas.SetClip(std::nullopt);
         }},
    };
    for (const auto& test : cases) {
        for (const int penWidth : {1, 9}) {
            SCOPED_TRACE(testing::Message() << test.first << ", pen " << penWidth);
            const auto draw = [&](Canvas& canvas) {
                canvas.Pen.Width = penWidth;
                test.second(canvas);
            };
            ExtentCanvas canvas;
            draw(canvas);
            const TRect ink = InkOf(PaintBitmap({0, 0, 100, 100}, TColor::clWhite, draw));
            // A union that equals one of its parts means that the other lies inside it: first the
            // ink in the extent, then the extent in the ink grown by one.
            EXPECT_EQ(UnionRect(canvas.Extent(), ink), canvas.Extent());
            EXPECT_EQ(UnionRect(canvas.Extent(), ink.Grown(1)), ink.Grown(1));
        }
    }
}

} // namespace
} // namespace korvitan
