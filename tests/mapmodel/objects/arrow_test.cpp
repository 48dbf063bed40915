/*
 * Checks the corner points of both arrow polygons by numbers, then draws arrows with the mouse and
 * looks at their pixels, bounds, hits and stored bytes. A drawing test first hands a template to
 * the tool through Choose, and only then sends mouse events.
 */
#include "drawing/tools/tool.h"
#include "mapmodel/arrow_polygons.h"
#include "mapmodel/objects/fat_arrow.h"
#include "mapmodel/shown_map_fixture.h"
#include "mapmodel/stored_tail.h"

namespace korvitan {
namespace {

using Path = std::vector<TPoint>;

class Arrow : public ShownMapTest {
protected:
    void Choose(TDrawObject& arrowTemplate) {
        Tool.SetDrawObject(&arrowTemplate);
        Surface.SetCurrentTool(&Tool);
    }

    // The surface is given its address, so it has to live through the mouse events that follow
    // Choose.
    TTool Tool;
};

TEST(ArrowPolygons, CornersLieBackFromTheTipOnEitherSide) {
    // The line runs along (0.6, 0.8). Going 10 back from the tip and 5 to either side gives {2990,
    // 3995} and {2998, 3989}.
    EXPECT_EQ(ArrowHeadPolygon({0, 0}, {3000, 4000}, 5, 10),
              (Path{{0, 0}, {3000, 4000}, {2990, 3995}, {2998, 3989}, {3000, 4000}}));
    EXPECT_EQ(FatArrowPolygon({0, 0}, {100, 0}, 18, 10, 10),
              (Path{{100, 0}, {90, -9}, {90, -5}, {0, -5}, {0, 5}, {90, 5}, {90, 9}}));
    // The arrow is only 4 long, so its head of 10 is cut short at the tail, x = 0, instead of
    // reaching back to -6.
    EXPECT_EQ(FatArrowPolygon({0, 0}, {4, 0}, 18, 10, 10)[1], (TPoint{0, -9}));
}

TEST_F(Arrow, PointsWhereTheDragEndedAndItsBoundsHoldTheHead) {
    Choose(*Shared.ArrowTemplate);
    Mouse.Drag({100, 100}, {200, 100});

    TArrow& arrow = Surface.Objects<TArrow>().at(0);
    EXPECT_EQ(TailBehind<TSuperLine>(arrow), Hex("0100 0400 0800 0000"));
    // Both points lie 7 pixels in from an end and 2 below the line, so only the end with the head
    // is dark there.
    EXPECT_TRUE(IsDark({193, 102}));
    EXPECT_FALSE(IsDark({107, 102}));
    EXPECT_TRUE(arrow.Bounds.Contains({192, 104}));
}

TEST_F(Arrow, FatArrowShowsWhileDrawnAndKeepsTheThicknessOfThatTime) {
    Window.DefaultRegionThickness = 20;
    Choose(*Shared.FatArrowTemplate);
    Mouse.Press({100, 100});
    Mouse.MoveTo({200, 100});
    EXPECT_NE(ColorAt(Surface, {150, 90}), Surface.Color);
    Mouse.Release({200, 100});

    BareMapWindow reopened;
    LoadFromStream(reopened.Surface, SaveToStream(Surface));
    TFatArrow& arrow = reopened.Surface.Objects<TFatArrow>().at(0);
    EXPECT_EQ(TailBehind<TSuperLine>(arrow), Hex("0200 2600 1400 1400"));

    // Half of 40 reaches 20 from the axis, so y = 110 hits the shaft and y = 135 misses it,
    // although the wider head reaches to 139.
    arrow.SetThickness(40);
    EXPECT_TRUE(arrow.Bounds.Contains({160, 139}));
    EXPECT_EQ(arrow.IsHit({130, 110}), kBodyHandle);
    EXPECT_EQ(arrow.IsHit({130, 135}), kNoHandle);
}

TEST_F(Arrow, ClickWithoutADragDrawsNothing) {
    Choose(*Shared.FatArrowTemplate);
    const QImage blank = Screenshot(Surface);
    Mouse.Click({100, 100});
    Surface.DeselectAll();

    EXPECT_EQ(Screenshot(Surface), blank);
}

} // namespace
} // namespace korvitan
