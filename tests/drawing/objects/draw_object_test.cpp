/*
 * Exercises what all drawing objects share: hit testing, drag arithmetic, containment, cloning and
 * the link to a template. Objects are added to a real surface by the fixture, and some are then
 * pressed and dragged through a simulated mouse. Expected rectangles are exact, because handle
 * reach, edge order and clamping are matters of single pixels.
 */
#include "drawing/objects/object_list.h"
#include "drawing/objects/rectangle.h"
#include "drawing/objects/templates.h"
#include "drawing/surface_fixture.h"
#include "platform/canvas.h"

namespace korvitan {
namespace {

using DrawObject = SurfaceFixture;

TEST_F(DrawObject, FindsTheHandleAtAPoint) {
    // The points probe how far a handle reaches. The left handle is centred on y = 25, the middle
    // of 10 and 40, so 22 still hits it and 21 falls through to the body. At the corner, x = 7
    // hits and x = 6 misses.
    const TDrawObject& box = Add({10, 10, 50, 40});
    const std::pair<TPoint, int> cases[] = {
        {{7, 7}, kTopLeftHandle},      {{30, 13}, kTopHandle},         {{52, 7}, kTopRightHandle},
        {{47, 28}, kRightHandle},      {{52, 42}, kBottomRightHandle}, {{27, 37}, kBottomHandle},
        {{13, 37}, kBottomLeftHandle}, {{10, 22}, kLeftHandle},        {{30, 25}, kBodyHandle},
        {{10, 21}, kBodyHandle},       {{34, 10}, kBodyHandle},        {{6, 7}, kNoHandle},
        {{53, 25}, kNoHandle},         {{30, 43}, kNoHandle},
    };
    for (const auto& [point, handle] : cases)
        EXPECT_EQ(box.GetHandleAt(point), handle) << testing::PrintToString(point);

    EXPECT_EQ(Add({10, 10, 12, 40}).GetHandleAt({10, 10}), kTopRightHandle) << "the right column wins when narrow";
}

TEST_F(DrawObject, DragByAHandleOrdersTheEdgesAndAddsAPixel) {
    const TDrawObject box;
    EXPECT_EQ(box.ApplyDrag({10, 10, 20, 20}, {}, kBodyHandle), (TRect{10, 10, 20, 20}));
    EXPECT_EQ(box.ApplyDrag({10, 10, 20, 20}, {}, kBottomRightHandle), (TRect{10, 10, 21, 21}));
    // The left edge goes from 10 to 40 and so passes the right edge at 20. The edges are then
    // ordered to 20 and 40, and the extra pixel makes 41. A side handle ignores the vertical 99,
    // but the bottom still gains its pixel.
    EXPECT_EQ(box.ApplyDrag({10, 10, 20, 20}, {30, 99}, kLeftHandle), (TRect{20, 10, 41, 21}));
}

TEST_F(DrawObject, StaysInsideItsContainerWithItsOwnSize) {
    TDrawObject& box = Add({10, 10, 40, 30});
    box.Container = &Add({0, 0, 100, 100});
    // Unclamped, this would give {90, -40, 120, -10}. The box stops one pixel inside the
    // container's edges and keeps its size of 30 by 20.
    box.Move({80, -50});
    EXPECT_EQ(box.Bounds, (TRect{69, 1, 99, 21}));
    box.Move({-200, 200});
    EXPECT_EQ(box.Bounds, (TRect{1, 79, 31, 99}));
}

TEST_F(DrawObject, CloneIsALooseUnselectedCopy) {
    auto& shape = Add<TRectangle>({1, 2, 3, 4});
    shape.Name = "Rectangle1";
    shape.DrawPen.Width = 5;
    Surface.Select(shape);

    const auto clone = CloneObject(shape);
    EXPECT_EQ(clone->Name, "Rectangle1");
    EXPECT_EQ(clone->Bounds, shape.Bounds);
    EXPECT_EQ(clone->DrawPen, shape.DrawPen);
    EXPECT_FALSE(clone->Selected());
    EXPECT_EQ(clone->Surface(), nullptr);
    EXPECT_TRUE(shape.Selected());
}

TEST_F(DrawObject, IsLinkedToTheNewestTemplateOfItsOwnClassWhileThatLives) {
    auto& shape = Add<TRectangle>({10, 10, 50, 50});
    TRectangle older;
    auto newer = std::make_unique<TRectangle>();
    TLineObject baseClass;
    RegisterTemplate(older);
    RegisterTemplate(*newer);
    // Registered last but of another class, so it must not win over the newer rectangle.
    RegisterTemplate(baseClass);

    Surface.RelinkObjects({shape});
    EXPECT_EQ(shape.Template, newer.get());
    // Destroying a template has to clear the links to it, or the shape would keep a dangling
    // pointer. The lookup then falls back to the older one.
    newer.reset();
    EXPECT_EQ(shape.Template, nullptr);
    EXPECT_EQ(TemplateFor(shape), &older);
}

TEST_F(DrawObject, TemplateAddsToThePaintingAndReplacesHandlesAndFence) {
    TDrawObject madeFrom;
    madeFrom.OnPaint = [](Canvas& canvas, const TDrawObject& object) { canvas.Rectangle(object.Bounds); };
    madeFrom.OnPaintHandles = [](auto&&...) { return false; };
    madeFrom.OnStretchFence = [](auto&&...) { return false; };
    TDrawObject& box = Add({10, 10, 50, 50});
    box.DrawPen.Color = TColor::clRed;
    box.Setup(SetupKind::Linked, &madeFrom);
    const QImage plain = Screenshot(Surface);
    // The frame is drawn by the template's OnPaint, yet with the object's own red pen.
    EXPECT_EQ(ColorAt(Surface, {10, 20}), TColor::clRed);

    Mouse.Press({20, 20});
    Mouse.MoveTo({90, 90});
    // The press and the move would normally show handles and a fence. Both template handlers
    // return false without drawing, so the picture stays as it was.
    EXPECT_EQ(Screenshot(Surface), plain);
}

} // namespace
} // namespace korvitan
