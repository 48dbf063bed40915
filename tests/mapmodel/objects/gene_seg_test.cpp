/*
 * Adds regions to a circular or a straight map of 10'000 bases and checks where their shapes,
 * heads and labels lie, how they follow a drag, and which bytes they store. Points on a ring are
 * worked out from a base position and a distance from the map's circle, then tested for colour or
 * for a hit. On the straight map 20 bases make a pixel, counted from x = 50, so expected places
 * can be worked out by hand. The storage tests compare whole runs of bytes, both for a new region
 * and for one that was read.
 */
#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/regions.h"
#include "mapmodel/shown_map_fixture.h"
#include "mapmodel/stored_tail.h"

namespace korvitan {
namespace {

using testing::ElementsAre;

constexpr RegionDirection kForward = RegionDirection::Clockwise;
constexpr RegionDirection kReverse = RegionDirection::CounterClockwise;

class GeneSeg : public ShownMapTest {
protected:
    TMapBone& Circle() { return Window.NewMap(MapShape::Circular, 10'000); }

    /// From x = 50 to 550, with its middle at y = 251.
    TMapBone& Line() { return Window.NewMap(MapShape::Linear, 10'000); }

    // The distance counts from the map's circle and not from the region's ring, so the middle of a
    // ring with offset 30 is found at 30.
    static TPoint At(const TGeneSeg& region, int position, int outwards) {
        return PointOnEllipse(region.MapCircleRect.Grown(outwards), region.AngleOf(position));
    }

    // Writes the fields directly, so it has to mark the map itself. The layout is up to date when
    // it returns.
    void Reshape(TMapBone& map, MapShape shape, const TRect& bounds) {
        map.Shape = shape;
        map.Bounds = bounds;
        map.NeedsRelayout = true;
        Surface.Invalidate();
        Surface.UpdateLayout();
    }
};

TEST_F(GeneSeg, RingCoversItsOwnBasesAndHasItsHeadAtTheEnd) {
    // Neck and Tail lie 95 bases inside the end and the start. In the last case the region runs
    // down from 1000 through the origin to 3000, 8000 bases in all, so its middle is 1000 - 4000,
    // which is 7000 on the circle.
    const struct {
        RegionSpan Span;
        int Middle, Elsewhere, Neck, Tail;
    } cases[] = {
        {{1000, 3000, kForward}, 2000, 7000, 2905, 1095}, {{3000, 1000, kReverse}, 2000, 7000, 1095, 2905},
        {{9000, 2000, kForward}, 500, 5500, 1905, 9095},  {{2000, 9000, kReverse}, 500, 5500, 9095, 1905},
        {{1000, 3000, kReverse}, 7000, 2000, 3095, 905},
    };
    TMapBone& map = Circle();
    for (const auto& [span, middle, elsewhere, neck, tail] : cases) {
        SCOPED_TRACE(testing::Message() << span.StartPos << " to " << span.EndPos);
        TGeneSeg& region = AddRegion(map, "gene", span, 30);

        EXPECT_EQ(region.Middle(), middle);
        EXPECT_TRUE(IsDark(At(region, middle, 30)));
        EXPECT_EQ(region.HitTest(At(region, middle, 30)), kBodyHandle);
        EXPECT_EQ(region.HitTest(At(region, elsewhere, 30)), kNoHandle);
        // At 38 the point is 8 pixels outside the ring's middle line, where the head reaches but
        // the body does not.
        EXPECT_EQ(region.HitTest(At(region, neck, 38)), kBodyHandle);
        EXPECT_EQ(region.HitTest(At(region, tail, 38)), kNoHandle);
        EXPECT_LT(PointDistance(region.NameLabel->Bounds.Center(), At(region, middle, 30)), 40);
        // Each span needs an empty map, or the previous ring would answer for the next one. The
        // region reference ends here too.
        DeleteRegions(map, [](const TGeneSeg&) { return true; });
    }
}

TEST_F(GeneSeg, FullCircleIsAHollowRing) {
    const TGeneSeg& region = AddRegion(Circle(), "all", {0, 10'000}, 30);

    for (int position = 100; position < 10'000; position += 700)
        EXPECT_EQ(region.HitTest(At(region, position, 30)), kBodyHandle) << position;
    // The map's circle lies 30 pixels inside the ring, and the next point halfway between them.
    // Neither may belong to the region.
    EXPECT_EQ(region.HitTest(At(region, 2500, 0)), kNoHandle);
    EXPECT_FALSE(IsDark(At(region, 2500, 15)));
}

TEST_F(GeneSeg, SingleBaseStillPointsItsWayAndBarelyOverhangs) {
    TMapBone& map = Circle();
    const TRect forward = AddRegion(map, "f", {0, 0, kForward}).Bounds;
    const TRect reverse = AddRegion(map, "r", {0, 0, kReverse}).Bounds;

    // Base 0 is at the top, x = 200. The tip stays there and the head extends backwards, to the
    // left when forward and to the right when reverse.
    EXPECT_NEAR(forward.Left, 200 - kShortestHead, 1);
    EXPECT_NEAR(forward.Right, 200, 1);
    EXPECT_NEAR(reverse.Left, 200, 1);
    EXPECT_NEAR(reverse.Right, 200 + kShortestHead, 1);
}

TEST(RegionBar, HeadFollowsThicknessLengthAndDirection) {
    using Corners = std::array<TPoint, 7>;
    EXPECT_EQ((RegionBar{100, 130, 50, 10, true}.Arrow()),
              (Corners{{{100, 54}, {120, 54}, {120, 59}, {130, 49}, {120, 39}, {120, 45}, {100, 45}}}));
    EXPECT_EQ((RegionBar{130, 100, 50, 14, false}.Arrow()),
              (Corners{{{130, 56}, {112, 56}, {112, 62}, {100, 49}, {112, 36}, {112, 43}, {130, 43}}}));
    // This bar is 8 long and its head would take 10, so the head begins at the bar's own start, x
    // = 100.
    EXPECT_EQ((RegionBar{100, 108, 50, 10, true}.Arrow()[4]), (TPoint{100, 39}));
    // Without any length the head still gets kShortestHead, which sticks out past the start. The
    // bounds ignore that and are one pixel wide.
    EXPECT_EQ((RegionBar{100, 100, 50, 10, false}.Arrow()[4]), (TPoint{100 + kShortestHead, 39}));
    EXPECT_EQ((RegionBar{100, 100, 50, 10, false}.Bounds()), (TRect{100, 39, 101, 61}));
}

TEST_F(GeneSeg, EndsEnteredOnALineDecideTheDirection) {
    TGeneSeg& region = AddRegion(Line(), "gene", {4000, 2000, kForward}, 20);

    // The region was entered as forward, but on a line a start above the end turns it round.
    EXPECT_EQ(region.Direction, kReverse);
    // Base 2000 lies at 50 + 2000 / 20 = 150 and base 4000 at 250.
    EXPECT_EQ(region.Bounds, (TRect{150, 260, 250, 282}));
    EXPECT_NEAR(region.NameLabel->Bounds.Center().X, 200, 1);
    EXPECT_EQ(region.NameLabel->Bounds.Top, 278);

    region.LabelPlacement = RegionLabelPlacement::Beside;
    PlaceRegion(region);
    EXPECT_EQ(region.NameLabel->Bounds.TopLeft(), (TPoint{255, 260}));
}

TEST_F(GeneSeg, RegionAcrossTheOriginKeepsItsBasesThroughALinearSpell) {
    TMapBone& map = Circle();
    TGeneSeg& region = AddRegion(map, "gene", {9000, 2000, kForward});

    Reshape(map, MapShape::Linear, {50, 250, 550, 252});
    // Here the start is above the end as well, but the region crosses the origin and must still be
    // forward when the circle returns.
    region.SetSpan({9000, 2000, kForward});
    const int y = region.Bounds.Center().Y;
    // On the line it falls into two pieces, x 50 to 150 and 500 to 550, with nothing at 300.
    EXPECT_THAT((std::array{IsDark({100, y}), IsDark({300, y}), IsDark({520, y})}), ElementsAre(true, false, true));
    EXPECT_EQ(region.HitTest({300, y}), kNoHandle);
    EXPECT_NEAR(region.NameLabel->Bounds.Center().X, 100, 1); // Below the middle of its longer piece.

    Reshape(map, MapShape::Circular, {100, 70, 300, 270});
    EXPECT_EQ(region.Direction, kForward);
    EXPECT_EQ(region.Offset, 0);
}

TEST_F(GeneSeg, DraggedRingMovesOnlyOutwardsAndTakesItsLabelAlong) {
    // The drag is {20, -12} each time, and what counts is its share along the radius through the
    // region's middle. At the top, 12 up is outwards, while at the bottom it is inwards and gives
    // -12.
    const struct {
        RegionSpan Span;
        int Offset;
        TPoint LabelMove;
    } cases[] = {
        {{9000, 1000}, 12, {0, -12}},
        {{2000, 3000}, 20, {20, 0}},
        {{4000, 6000}, -12, {0, -12}},
        {{7000, 8000}, -20, {20, 0}},
    };
    TMapBone& map = Circle();
    for (const auto& [span, offset, labelMove] : cases) {
        const TGeneSeg& region = AddRegion(map, "gene", span);
        const TRect label = region.NameLabel->Bounds;
        // Gripped 400 bases off the middle, which shows that the direction comes from the middle:
        // at the top, the radius through the grip would give about 17 instead of 12.
        const TPoint grip = At(region, Round(region.Middle()) + 400, 0);

        Mouse.Drag(grip, grip + TPoint{20, -12});
        Surface.DeselectAll();
        Surface.UpdateLayout();

        EXPECT_EQ(region.Offset, offset);
        EXPECT_EQ(region.Bounds, region.Ring().Bounds());
        EXPECT_EQ(region.NameLabel->Bounds, label.Moved(labelMove));
        const RegionRing ring = region.Ring();
        // A point 6.5 pixels back from the end along the ring and 7 outside its middle line.
        // Dividing the length by the radius turns it into an angle.
        const QPoint wing = ring.PointAt(region.AngleOf(span.EndPos) - 6.5 / ring.Radius, ring.Radius + 7).toPoint();
        EXPECT_TRUE(IsDark({wing.x(), wing.y()})) << "the head is back";
    }
}

TEST_F(GeneSeg, EveryRingOfADraggedSelectionHasItsHeadBackAfterTheRelease) {
    TMapBone& map = Circle();
    TGeneSeg& gripped = AddRegion(map, "a", {1500, 3000});
    TGeneSeg& other = AddRegion(map, "b", {6000, 7000});
    Surface.Select(gripped);
    Surface.Select(other);
    const TPoint grip = At(gripped, 2000, 0);

    Mouse.Drag(grip, grip + TPoint{20, 0});
    Surface.DeselectAll();
    Surface.UpdateLayout();

    // The ring that was not under the mouse moved along with the selection, so it needs its head
    // back as well.
    for (const TGeneSeg* region : {&gripped, &other}) {
        const RegionRing ring = region->Ring();
        const QPoint wing =
            ring.PointAt(region->AngleOf(region->EndPos) - 6.5 / ring.Radius, ring.Radius + 7).toPoint();
        EXPECT_TRUE(IsDark({wing.x(), wing.y()})) << region->RegionName;
    }
}

TEST_F(GeneSeg, DraggedBarKeepsItsBasesAndItsLabelMovesOnce) {
    TGeneSeg& region = AddRegion(Line(), "gene", {1000, 3000}, 20);
    const TRect bar = region.Bounds;
    const TRect label = region.NameLabel->Bounds;
    // The drop is the total distance from the first position, not the latest step, so a label
    // moved twice in one drag would show.
    const auto expectDrop = [&](int drop) {
        Surface.UpdateLayout();
        EXPECT_EQ(region.Offset, 20 + drop);
        EXPECT_EQ(region.Bounds, bar.Moved({0, drop}));
        EXPECT_EQ(region.NameLabel->Bounds, label.Moved({0, drop}));
    };

    // The mouse goes 40 to the right and 30 down, but a bar keeps to its bases, so only the 30
    // counts.
    Mouse.Drag({120, 271}, {160, 301});
    expectDrop(30);
    // Moving the label alone takes the bar along, so the offset becomes 20 + 35. Each undo then
    // takes back one move.
    Surface.Select(*region.NameLabel);
    Surface.MoveSelection({0, 5});
    expectDrop(35);
    Surface.UndoRedo(UndoDirection::Undo);
    expectDrop(30);
    Surface.UndoRedo(UndoDirection::Undo);
    expectDrop(0);
}

TEST_F(GeneSeg, StoredTailOfANewRegion) {
    TGeneSeg& region = AddRegion(Line(), "bla", {4000, 2000}, 20);
    region.Reserved.Mark = RegionReserved::kOrfMark;
    region.NameLabel->LinkKey = 0x1234;

    EXPECT_EQ(TailBehind<TLineObject>(region).mid(8),
              Hex("3200 fa00 2602 fc00  10270000 0200 0100 0000") + Field("bla", 20) + Hex("a00f0000 d0070000") +
                  Zeros(8) + Hex("1400 0a00 01  a00f0000 d0070000  0000 0000 0500 0500") + Zeros(8) +
                  Hex("0100 1400 0000 00000000  0000 0000 ffff 0000  00000000 00 01  0100 00000000") +
                  Hex("0000 00  9600 0401 0f01 3412 00000000"));
}

// The input differs from what a new region would write, so any value that reading drops or resets
// shows up when the bytes are written again.
TEST_F(GeneSeg, StoredTailKeepsWhatWasRead) {
    const QByteArray stored = Hex("6400 4600 2c01 0e01  6400 4600 2c01 4800  10270000 0100 0200 1111") +
                              Field("ori", 20) + Hex("4c1d0000 c4090000  1212121212121212 1313 0800 01") +
                              Hex("4c1d0000 c4090000  1414 1515 0000 0500  5a00 aa00 3601 aa00  0000 0a00 1616") +
                              Hex("17171717 1818191920202121 22222222 23 24 0900 25252525") +
                              Hex("0000 01  2626 2727 0000 2828  03000000") + "abc";
    TGeneSeg region;
    ReadTailBehind<TLineObject>(region, stored);

    EXPECT_EQ(TailBehind<TLineObject>(region), stored);
    // Matching bytes alone would not show that the values reached their fields, so three of them
    // are checked by name.
    EXPECT_EQ(std::tuple(region.StartPos, region.Thickness, region.Offset), std::tuple(7500, 8, 10));
}

TEST_F(GeneSeg, BarThatWasStoredWithoutAHeightGetsOneFromItsOffset) {
    AddRegion(Line(), "gene", {1000, 3000}, 20).Bounds.Top = -1000;
    QByteArray stored;
    Archive writing = Archive::Writing(stored);
    // The same Transfer writes and reads, depending on the archive that it is given.
    Shared.LastRegion->Transfer(writing);

    TGeneSeg read;
    Archive reading = Archive::Reading(stored);
    read.Transfer(reading);
    // The region read here was never added to a map, so the layout has to rebuild its top and
    // bottom from the values read with it.
    LayoutRegion(read);

    EXPECT_EQ(read.Bounds, (TRect{100, 260, 200, 282}));
}

} // namespace
} // namespace korvitan
