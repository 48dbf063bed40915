/*
 * Creates circular and linear maps, changes them by dragging, stretching, undoing or rewriting
 * their fields, and compares the pixels where ticks, labels and regions end up with worked-out
 * values. The expected numbers rest on where the fixture puts a new map: a circle fills (100, 70)
 * to (300, 270), so its centre is (200, 170), and a line runs from x = 50 to 550 around y = 251.
 * Positions are only meaningful once pending layout has run, so a test that changes fields
 * directly calls UpdateLayout before it reads them. The current map is shared between windows,
 * which some tests use to see who takes it.
 */
#include "drawing/surface/document_file.h"
#include "drawing/surface/undo_records.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "support/printers.h"

namespace korvitan {
namespace {

class MapBone : public MapTest {
protected:
    // The undo record goes in before the drag, so that a later Undo has a step to take back; the
    // drag itself runs inside ChangeTogether with the map as the only member of the group.
    void Stretch(TMapBone& map, TPoint delta, Handle handle) {
        Surface.AddUndo(std::make_unique<TUndoPosition>(map, delta, handle));
        ChangeTogether({map}, [&] { map.DragBy(delta, handle); });
    }

    /// The map and its parts as they are painted, seen from the map's corner.
    std::vector<TRect> Arrangement(const TMapBone& map) {
        Surface.UpdateLayout();
        std::vector<TRect> places;
        for (const TDrawObject& part : map.Parts())
            places.push_back(part.Bounds);
        // A tick's end is held apart from the label's Bounds, so without these entries a tick left
        // behind by its label would go unnoticed.
        for (const TMapSite& site : map.Sites())
            places.push_back(TRect::At(site.TickEnd));
        // Places relative to the corner stay equal when the whole map moves, so two arrangements
        // differ only if some part moved by another amount than the map did.
        for (TRect& place : places)
            place.Move(-map.Bounds.TopLeft());
        return places;
    }
};

TEST_F(MapBone, NewMapsAreNumberedAndTitled) {
    const TMapBone& circle = Window.NewMap(MapShape::Circular, 4923, "pBAD30");
    TMapBone& line = Window.NewMap(MapShape::Linear, 100);

    EXPECT_EQ(circle.NameLabel->Caption, "pBAD30");
    EXPECT_EQ(circle.SizeLabel->Caption, "4923 bp");
    EXPECT_EQ(circle.NameLabel->Bounds.Center().X, 200);
    EXPECT_EQ(circle.NameLabel->Bounds.Top, 170 - 35);
    EXPECT_EQ(circle.SizeLabel->Bounds.Top, 170 - 10);
    EXPECT_EQ(line.Bounds, (TRect{50, 250, 550, 252}));
    EXPECT_EQ(line.NameLabel->Bounds.Top, 251 + 45);
    EXPECT_EQ(line.SizeLabel->Bounds.Top, 251 + 70);
    EXPECT_EQ(FindMapById(Surface, 2), &line);
    EXPECT_EQ(Window.CurrentMapId(), 2);
    EXPECT_EQ(Shared.CurrentMap, &line);
}

TEST_F(MapBone, PointsOfTheDrawingStandForPositions) {
    const TMapBone& circle = Window.NewMap(MapShape::Circular, 3600);
    const TMapBone& line = Window.NewMap(MapShape::Linear, 10'000);

    // An offset one pixel beside an axis counts as on it: (100, -1) lies at about 89.4 degrees,
    // which would be 894, yet 900 is expected. Just left of the top gives the full 3600 instead of
    // 0, and the centre, which has no angle, gives 0.
    const std::pair<TPoint, int> fromCenter[] = {{{0, -50}, 0},   {{50, -50}, 450},  {{100, -1}, 900},
                                                 {{50, 0}, 900},  {{1, 100}, 1800},  {{0, 50}, 1800},
                                                 {{-9, 0}, 2700}, {{-1, -99}, 3600}, {{0, 0}, 0}};
    for (const auto& [offset, position] : fromCenter)
        EXPECT_EQ(circle.PositionAt(TPoint{200, 170} + offset), position) << offset.X << "," << offset.Y;
    // The line shows 10,000 bases on 500 pixels, 20 to a pixel: x = 300 is 250 pixels in, hence
    // 5000. Ten pixels before the start give -200, as the result is not clamped to the map.
    EXPECT_EQ(line.PositionAt({300, 0}), 5000);
    EXPECT_EQ(line.PositionAt({40, 0}), -200);
}

TEST_F(MapBone, EveryPartMovesOnceWhateverIsSelectedAndUndoTakesItBack) {
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        TMapBone& map = Window.NewMap(shape, 1000);
        TMapSite& selectedFirst = AddSite(map, "a", 100);
        TMapSite& unselected = AddSite(map, "b", 600);
        TGeneSeg& selectedLast = AddRegion(map, "gene", {200, 400}, 20);
        AddRegion(map, "unselected", {700, 900});
        const std::vector<TRect> arrangement = Arrangement(map);
        const TRect start = map.Bounds;

        Surface.DeselectAll();
        // The map is selected between two of its own parts. A part moved once with the map and
        // again for its own selection would shift by (14, -6) and break the arrangement, whichever
        // of the two came first.
        for (TDrawObject& object : Refs<TDrawObject>{selectedFirst, map, selectedLast, *map.NameLabel})
            Surface.Select(object);
        Surface.MoveSelection({7, -3});
        EXPECT_EQ(map.Bounds, start.Moved({7, -3}));
        EXPECT_EQ(Arrangement(map), arrangement);

        // The selection is changed before undoing, so Undo and Redo have to move what was moved
        // then, not what is selected now.
        Surface.SelectObject(unselected);
        Surface.UndoRedo(UndoDirection::Undo);
        EXPECT_EQ(map.Bounds, start);
        EXPECT_EQ(Arrangement(map), arrangement);

        Surface.UndoRedo(UndoDirection::Redo);
        EXPECT_EQ(map.Bounds, start.Moved({7, -3}));
        EXPECT_EQ(Arrangement(map), arrangement);
    }
}

TEST_F(MapBone, MovingAMapMakesItCurrentAndLeavesOtherMapsAlone) {
    TMapBone& moved = Window.NewMap(MapShape::Circular, 1000);
    // Made last, this map is the current one until the other is moved.
    TMapBone& other = Window.NewMap(MapShape::Circular, 1000);
    AddSite(other, "a", 100);
    const std::vector<TRect> arrangement = Arrangement(other);

    Surface.Select(moved);
    Surface.MoveSelection({5, 5});

    EXPECT_EQ(Arrangement(other), arrangement);
    EXPECT_EQ(Shared.CurrentMap, &moved);
    // The place for the next new map follows the moved one: (100, 70) plus (5, 5).
    EXPECT_EQ(Shared.NewMapParams.Rect.TopLeft(), (TPoint{105, 75}));
}

TEST_F(MapBone, StretchedCircleStaysRoundAndEvenAndCarriesItsLabelsOutwards) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 1000);
    TMapSite& site = AddSite(map, "top", 0);
    const TRect label = site.Bounds;

    // The dragged corner goes to (-1, -31), which would leave a side of 301. The side is cut to an
    // even 300 by giving up the last pixel at the right and bottom, so the centre falls on whole
    // pixels at (149, 119).
    Stretch(map, {-101, -101}, kTopLeftHandle);

    EXPECT_EQ(map.Bounds, (TRect{-1, -31, 299, 269}));
    EXPECT_EQ(site.TickStart, (TPoint{149, -31}));
    // The top of the ring rose from 70 to -31, and the label rises by the same 101 pixels.
    EXPECT_EQ(site.Bounds.Top, label.Top - 101);
    EXPECT_NEAR(site.Bounds.Left, site.TickStart.X, 1);
    EXPECT_EQ(map.NameLabel->Bounds.Center(), (TPoint{149, 119 - 30}));

    Surface.UndoRedo(UndoDirection::Undo);
    EXPECT_EQ(site.TickStart, (TPoint{200, 70}));
}

TEST_F(MapBone, StretchedNoWiderOrHigherThanADocumentStores) {
    // The corners may reach from one edge of what a document holds to the other; the map's width and height, which
    // the document stores as well, may not.
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        TMapBone& map = Window.NewMap(shape, 1000);
        Stretch(map, {-40'000, -40'000}, shape == MapShape::Circular ? kTopLeftHandle : kLeftHandle);
        Surface.UpdateLayout();

        EXPECT_LE(map.Bounds.Width(), kLargestMapSide);
        EXPECT_LE(map.Bounds.Height(), kLargestMapSide);
        EXPECT_NO_THROW(SaveToStream(Surface));
        // The map is removed so that the next shape is saved without it.
        Surface.DeleteObjects([](const TDrawObject& object) { return MapIdOf(object).has_value(); });
    }
    EXPECT_THAT(MapBoundsRefusal(TRect::At({-20'000, 0}, 40'000, 40'000)).toStdString(),
                testing::HasSubstr("would be 40000 by 40000 pixels"));
}

TEST_F(MapBone, LineIsStretchedOnlyInLengthAndItsLabelsSlideAlong) {
    TMapBone& map = Window.NewMap(MapShape::Linear, 1000);
    TMapSite& site = AddSite(map, "a", 200);
    // The label is moved by hand, so the test also shows that such an offset from the tick
    // survives the stretch.
    site.Bounds.Move({3, -60});
    const TRect label = site.Bounds;
    const TGeneSeg& region = AddRegion(map, "gene", {400, 600}, 100); // Below the titles, which would push it down.
    const TRect name = region.NameLabel->Bounds;

    ASSERT_EQ(map.GetHandleAt(map.Bounds.TopLeft()), kLeftHandle);
    ASSERT_EQ(map.GetHandleAt(map.Bounds.BottomRight()), kRightHandle);
    // Only the left end follows the drag; the 40 pixels downwards are ignored. The scale goes from
    // half a pixel per base to one, so base 200 moves from x = 150 to -250, which is the label's
    // shift of -400. The region's middle, base 500, goes from 300 to 50, which is its name's shift
    // of -250.
    Stretch(map, {-500, 40}, kLeftHandle);

    EXPECT_EQ(map.Bounds, (TRect{-450, 250, 550, 252}));
    EXPECT_EQ(site.TickStart.X, -250);
    EXPECT_EQ(site.Bounds, label.Moved({-400, 0}));
    EXPECT_EQ(region.Bounds.Left, -50);
    EXPECT_EQ(region.Offset, 100);
    EXPECT_EQ(region.NameLabel->Bounds, name.Moved({-250, 0}));
}

TEST_F(MapBone, RelayoutFollowsANewShapeAndSizeWithoutTakingTheCurrentMap) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 1000);
    const TMapSite& site = AddSite(map, "a", 500);
    const TMapSite& crowding = AddSite(map, "b", 501);
    const TGeneSeg& region = AddRegion(map, "gene", {1000, 1500});
    // With the map in front of its own parts, the layout must not depend on the map coming before
    // them in the surface's order.
    Surface.BringToFront([&](const TDrawObject& object) { return &object == &map; });
    // The map made in this second window becomes the shared current map, and laying out the first
    // map must not take that role back.
    BareMapWindow other;
    TMapBone& current = other.NewMap(MapShape::Circular, 10);

    map.Shape = MapShape::Linear;
    map.Bounds = {0, 300, 400, 302};
    map.MapSize = 2000;
    // Shape, Bounds and MapSize are written directly here, so the relayout has to be requested by
    // hand.
    map.NeedsRelayout = true;
    map.Invalidate();
    Surface.UpdateLayout();

    // Now 2000 bases span 400 pixels, so base 500 stands at x = 100 and the region from 1000 to
    // 1500 spans 200 to 300. Bases 500 and 501 share a pixel, so their labels are stacked 15
    // pixels apart.
    EXPECT_EQ(site.TickStart, (TPoint{100, 301}));
    EXPECT_EQ(site.Bounds.Top, crowding.Bounds.Top - 15);
    EXPECT_EQ(region.Bounds.Left, 200);
    EXPECT_EQ(region.Bounds.Right, 300);
    EXPECT_GT(region.Bounds.Bottom, 300);
    EXPECT_EQ(map.SizeLabel->Caption, "2000 bp");
    EXPECT_EQ(Shared.CurrentMap, &current);
}

} // namespace
} // namespace korvitan
