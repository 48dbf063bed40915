/*
 * Drives the shapes with the mouse on a real surface and looks at pixels, nodes and bounds. While
 * a button is held, a shape shows feedback where it would go, and for a line the nodes themselves
 * change on release. The probed points are worked out from the geometry, mostly as the middle of a
 * segment or curve, so moving a node in a test means working out its probes again.
 */
#include "drawing/objects/bezier.h"
#include "drawing/objects/ellipse.h"
#include "drawing/objects/object_list.h"
#include "drawing/objects/poly_line.h"
#include "drawing/objects/shapes_fixture.h"
#include "drawing/objects/spritelet.h"
#include "drawing/objects/super_line.h"

namespace korvitan {
namespace {

using testing::ElementsAre;
using Shapes = ShapesFixture;

TEST_F(Shapes, StretchShowsTheShapeAndAMoveItsBox) {
    Add<TEllipse>({100, 100, 200, 200});
    Mouse.Press({200, 200});
    Mouse.MoveTo({300, 300});
    // The circle would now have its centre at (200, 200) and a radius of 100. This point lies 70
    // off on both axes, about 99 away, so it is on the outline. The next one is on the side of the
    // box, where a fence would be.
    EXPECT_TRUE(IsInked({270, 270}));
    EXPECT_FALSE(IsInked({299, 270}));
    Mouse.Release({200, 200});

    Mouse.Press({150, 150});
    Mouse.MoveTo({350, 150});
    // The box has moved by 200, and this is on its top side near the corner. The circle itself
    // touches that side only near x = 350.
    EXPECT_TRUE(IsInked({302, 100}));
}

TEST_F(Shapes, LineIsHitOnItsFirstMatchingNodeAndOnItsSegmentsOnly) {
    auto& line = AddLine<TLine>({{100, 100}, {200, 100}, {204, 100}, {204, 200}});
    // The point is within reach of both the second and the third node. Nodes are numbered from 1,
    // and the lower number wins.
    EXPECT_EQ(line.GetHandleAt({202, 103}), 2);
    EXPECT_EQ(line.GetHandleAt({150, 96}), kBodyHandle);
    EXPECT_EQ(line.GetHandleAt({150, 150}), kNoHandle);

    // This rectangle crosses the first segment but holds no node, so it doesn't select. The next
    // one holds the node at (204, 200).
    Mouse.Drag({130, 80}, {170, 120});
    EXPECT_FALSE(line.Selected());
    Mouse.Drag({190, 180}, {220, 220});
    EXPECT_TRUE(line.Selected());
}

TEST_F(Shapes, DragsOfALineMoveItsNodesAndUndoMovesThemBack) {
    const std::vector<TPoint> path{{100, 100}, {200, 100}, {200, 200}};
    auto& line = AddLine<TLine>(path);
    Mouse.Press({200, 100});
    Mouse.MoveTo({300, 40});
    // The middles of the two segments that meet in the dragged node, with that node at (300, 40).
    // The nodes stay as they were until the release.
    EXPECT_TRUE(IsInked({200, 70}));
    EXPECT_TRUE(IsInked({250, 120}));
    EXPECT_EQ(PathOf(line), path);
    Mouse.Release({300, 40});
    EXPECT_EQ(line.Bounds, (TRect{97, 37, 303, 203}));
    // Starts in the middle of a segment, away from the nodes, so the whole line moves by (10, 20).
    Mouse.Drag({200, 70}, {210, 90});
    const std::vector<TPoint> moved{{110, 120}, {310, 60}, {210, 220}};
    EXPECT_EQ(PathOf(line), moved);

    Undo();
    Undo();
    EXPECT_EQ(PathOf(line), path);
    EXPECT_EQ(line.Bounds, (TRect{97, 97, 203, 203}));
    Redo();
    Redo();
    EXPECT_EQ(PathOf(line), moved);
}

TEST_F(Shapes, PolyLineIsClosedOnceItHasBeenRead) {
    auto& made = AddLine<TPolyLine>({{100, 100}, {200, 100}, {200, 200}});
    EXPECT_FALSE(IsInked({150, 150}));
    auto& read = Surface.AddObject(CloneObject(made));
    // The original goes first, so that ink on the closing side, from (200, 200) back to (100,
    // 100), can only come from the copy.
    Surface.DeleteObject(made);
    EXPECT_TRUE(IsInked({150, 150}));
    EXPECT_EQ(read.GetHandleAt({150, 150}), kBodyHandle);

    Mouse.Press({100, 100});
    Mouse.MoveTo({100, 300});
    EXPECT_TRUE(IsInked({150, 200}));
    EXPECT_TRUE(IsInked({150, 250}));
}

TEST_F(Shapes, UnfinishedFreeLineIsDrawnFurtherByItsFirstHandle) {
    auto& line = AddLine<TFreeLine>({{150, 150}, {100, 100}});
    line.Bounds = {100, 100, 150, 150};
    Mouse.Drag({100, 100}, {60, 80});
    // The simulated drag passes through its halfway point, (80, 90), and both mouse positions
    // become nodes.
    EXPECT_THAT(PathOf(line), ElementsAre(TPoint{150, 150}, TPoint{100, 100}, TPoint{80, 90}, TPoint{60, 80}));
    EXPECT_EQ(line.Bounds, (TRect{60, 80, 150, 150}));
    EXPECT_TRUE(Surface.Modified);

    line.Setup(SetupKind::Finished, nullptr);
    Mouse.Drag({60, 80}, {20, 20});
    EXPECT_EQ(line.Points.size(), 4U);
}

TEST_F(Shapes, BezierDrawsWholeGroupsOfFourAndIsBentByItsNodes) {
    auto& curve =
        AddLine<TBezier>({{100, 200}, {100, 120}, {200, 200}, {200, 120}, {300, 200}, {300, 120}, {400, 200}});
    // A group is an end, its control point, the other end and its control point. The middle is at
    // y = (200 + 3 * 120 + 3 * 120 + 200) / 8 = 140. The last three of the seven nodes make no
    // whole group, so nothing shows at (350, 140) until an eighth is added.
    EXPECT_TRUE(IsInked({150, 140}));
    EXPECT_FALSE(IsInked({350, 140}));
    curve.Points.push_back(TDrawPoint::CreateAt({400, 120}));
    EXPECT_TRUE(IsInked({350, 140}));
    EXPECT_EQ(curve.GetHandleAt({250, 150}), kBodyHandle);
    EXPECT_EQ(curve.GetHandleAt({250, 203}), kNoHandle);

    Mouse.Press({100, 120});
    Mouse.MoveTo({100, 40});
    // With the control point at y = 40 the middle rises to (200 + 3 * 40 + 3 * 120 + 200) / 8 =
    // 110.
    EXPECT_TRUE(IsInked({150, 110}));
    Mouse.Release({100, 40});
    EXPECT_TRUE(IsInked({150, 110}));
    EXPECT_FALSE(IsInked({150, 140}));
}

TEST_F(Shapes, LinesWithoutNodesDrawNothingAndKeepTheirBounds) {
    const QImage blank = Screenshot(Surface);
    const TRect bounds{100, 100, 200, 200};
    const Refs<TDrawObject> lines{Add<TLine>(bounds), Add<TPolyLine>(bounds), Add<TBezier>(bounds),
                                  Add<TSuperLine>(bounds)};
    Surface.RelinkObjects(lines);
    // These calls may derive bounds from nodes. With no nodes there is nothing to derive them
    // from, and the given bounds must stay.
    for (TDrawObject& line : lines) {
        Surface.Select(line);
        line.Loaded();
        line.Setup(SetupKind::Finished, nullptr);
        EXPECT_EQ(line.Bounds, bounds) << line.ClassName();
    }
    EXPECT_EQ(Screenshot(Surface), blank);
    Mouse.Drag({150, 150}, {160, 160});
    EXPECT_THAT(User.Messages, testing::IsEmpty());
}

TEST_F(Shapes, SpriteletFollowsTheMouseAndHasNoHandles) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    auto& sprite = Add<TSpritelet>({100, 100, 120, 120});
    sprite.SetImage(image);

    // On other objects this corner would be a handle that stretches. Here the press moves the
    // sprite, and the image itself follows the mouse.
    Mouse.Press({120, 120});
    Mouse.MoveTo({220, 120});
    EXPECT_EQ(ColorAt(Surface, {210, 110}), TColor::clRed);
    Mouse.Release({320, 120});
    EXPECT_EQ(sprite.Bounds, (TRect{300, 100, 320, 120}));
    // The starting place, the place passed on the way, and a spot just outside the corner where a
    // handle would show.
    for (const TPoint bare : {TPoint{110, 110}, TPoint{210, 110}, TPoint{322, 122}})
        EXPECT_FALSE(IsInked(bare));

    sprite.SetAutoCreate(true);
    EXPECT_FALSE(IsInked({310, 110}));
}

} // namespace
} // namespace korvitan
