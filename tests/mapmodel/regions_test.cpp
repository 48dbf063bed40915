/*
 * Checks regions from several sides: their length and keys, copying, deleting and sorting, the
 * import of features, and where bars and labels end up on lines and circles. The tests work on
 * maps in the window of the fixture and open a second window only to reload what was saved. Those
 * on placement import the example file, reduce bars and labels to rectangles and require that no
 * two of them meet. Some import on a line and then turn the map into a circle, so they also cover
 * the placement that follows a change of shape.
 */
#include "mapmodel/feature_import.h"
#include "mapmodel/label_geometry.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/map_shape.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"
#include "platform/qt_geometry.h"

#include <set>
#include <span>

namespace korvitan {
namespace {

constexpr RegionDirection kForward = RegionDirection::Clockwise;
constexpr RegionDirection kReverse = RegionDirection::CounterClockwise;

class Regions : public MapTest {
protected:
    // The layout is brought up to date before the map is returned, so the tests can read bounds at
    // once.
    TMapBone& ImportExample(MapShape shape) {
        const std::filesystem::path path = ProjectFile("examples/pBAD30.seq");
        const SequenceEntry entry = ReadSequenceFile(path);
        TMapBone& map = Window.NewMapOf(shape, entry.Sequence, "pBAD30");
        ImportSequenceFeatures(map, ReadFeatureTable(path, entry.Format, map.MapSize).value());
        Surface.UpdateLayout();
        return map;
    }
};

// The numbers in the message are positions in the list, so the order in which a test fills it
// tells which boxes met.
void ExpectApart(const std::vector<TRect>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(RectsIntersect(boxes[i], boxes[j])) << i << " covers " << j;
}

TEST_F(Regions, LengthCountsBothEndsAndFollowsTheDirectionOnACircle) {
    const TMapBone& circle = Window.NewMap(MapShape::Circular, 5000);
    const TMapBone& line = Window.NewMap(MapShape::Linear, 5000);

    // Both ends count, so a region of one base has length 1. From 4900 forward to 100 there are
    // 101 bases up to 5000 and 100 after the origin, 201 in all; backwards it is 4900 - 100 + 1 =
    // 4801. On the line the same span measures 4801 even when it is given as forward.
    EXPECT_EQ(RegionLength({100, 100, kForward}, circle), 1);
    EXPECT_EQ(RegionLength({4900, 100, kForward}, circle), 201);
    EXPECT_EQ(RegionLength({4900, 100, kReverse}, circle), 4801);
    EXPECT_EQ(RegionLength({100, 4900, kReverse}, circle), 201);
    EXPECT_EQ(RegionLength({4900, 100, kForward}, line), 4801);
}

TEST_F(Regions, NewKeysDifferFromEachOtherAndFromThoseThatWereRead) {
    const auto addMany = [](TMapBone& map) {
        for (int i = 0; i < 1000; ++i)
            AddRegion(map, "gene", {1, 2});
    };
    addMany(Window.NewMap(MapShape::Circular, 100));
    BareMapWindow reopened;
    // The first thousand keys arrive by way of the stream, and the second thousand are handed out
    // in a window that did not create the first.
    LoadFromStream(reopened.Surface, SaveToStream(Surface));
    addMany(*reopened.WindowMap);

    std::set<int> keys;
    for (const TGeneSeg& region : reopened.WindowMap->Regions())
        keys.insert(region.NameLabel->LinkKey);
    // The set drops duplicates, so one repeated key or one lost region would make it smaller than
    // 2000.
    EXPECT_EQ(keys.size(), 2000U);
}

TEST_F(Regions, CopyStartsPlainUntilItIsGivenTheAttributes) {
    TMapBone& map = Window.NewMap(MapShape::Linear, 1000);
    TGeneSeg& source = AddRegion(map, "a name of more than twenty characters", {100, 200}, 30);
    source.Thickness = 4;
    source.DrawBrush.Color = TColor::clRed;
    source.NameLabel->LabelFont.Italic = true;
    PlaceRegion(source);
    // Set after the source was added and before the copy, so that a thickness of 16 can only come
    // from the window and not from the source, which has 4.
    Window.DefaultRegionThickness = 16;

    TGeneSeg& copy = AddRegion(map, "copy", {300, 400}, 0, &source);
    EXPECT_EQ(std::tuple(copy.Thickness, copy.DrawBrush.Color), std::tuple(16, TColor::clBlack));
    // The caption keeps 20 characters of the name, the last of them a space.
    EXPECT_EQ(source.NameLabel->Caption, "a name of more than ");

    CopyRegionAttributes(source, copy);
    // The starts are 200 bases apart, and 1000 bases on a line of 500 pixels make that 100 pixels.
    // The height must agree as well, although the two were added with different fourth arguments,
    // 30 and 0.
    EXPECT_EQ(copy.Bounds, source.Bounds.Moved({100, 0}));
    EXPECT_EQ(copy.DrawBrush, source.DrawBrush);
    EXPECT_TRUE(copy.NameLabel->LabelFont.Italic);
}

TEST_F(Regions, DeletingTakesTheLabelsAndSparesOtherMaps) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 100);
    // Bears the same name as the region to be deleted but lies on another map of the same window,
    // so a deletion that went by name alone would take it too.
    const TGeneSeg& other = AddRegion(Window.NewMap(MapShape::Linear, 100), "x", {1, 9});
    const TGeneSeg& kept = AddRegion(map, "y", {1, 9});
    AddRegion(map, "x", {1, 9});

    EXPECT_EQ(DeleteRegions(map, [](const TGeneSeg& region) { return region.RegionName == "x"; }), 1U);
    EXPECT_TRUE(other.Surface() && kept.Surface());
    // Three labels were made, and the one of the deleted region has to be gone from the surface
    // with it.
    EXPECT_EQ(Surface.Objects<TGeneLabel>().size(), 2U);
}

TEST_F(Regions, SortingOrdersTheRegionsByTheirStartsAndLeavesTheirLabels) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 1000);
    for (const int start : {300, 100, 200})
        AddRegion(map, std::to_string(start), {start, start + 50});
    // Remembered by address only, to see whether the end of the object list is still the same
    // object after sorting.
    const TDrawObject* lastLabel = Surface.ObjectList().back().get();

    SortRegions(map);

    std::vector<std::string> names;
    for (const TGeneSeg& region : map.Regions())
        names.push_back(region.RegionName);
    EXPECT_EQ(names, (std::vector<std::string>{"100", "200", "300"}));
    EXPECT_EQ(Surface.ObjectList().back().get(), lastLabel);
}

TEST_F(Regions, FeaturesKeepKindStrandHeadAndLane) {
    const SequenceFeature features[] = {
        {.Kind = FeatureKind::Site, .Name = "\xb5", .StartPos = 7, .EndPos = 7},
        {.Name = "CDS/1", .StartPos = 400, .EndPos = 100, .Reverse = true, .Arrowhead = false, .Offset = 16},
    };
    TMapBone& map = Window.NewMap(MapShape::Circular, 1000);
    ImportSequenceFeatures(map, features);

    EXPECT_EQ(std::tuple(Shared.LastSite->SiteName, Shared.LastSite->Position), std::tuple("µ", 7));
    const TGeneSeg& region = *Shared.LastRegion;
    // A reverse feature keeps its start at 400 and its end at 100; the strand turns into the
    // direction and the ends are not swapped.
    EXPECT_EQ(std::tuple(region.StartPos, region.EndPos, region.Direction, region.ArrowStyle, region.Offset),
              std::tuple(400, 100, kReverse, Arrowhead::None, 16));
}

TEST_F(Regions, JoinedFeaturesOfOtherArcsShareALaneOnTheCircle) {
    // Takes the lane of the file and turns it into an offset of 16 pixels for each lane, so lane 5
    // comes in as 80.
    const auto segment = [](int start, int end, int lane, bool reverse = false) {
        return SequenceFeature{.Name = "2", .StartPos = start, .EndPos = end, .Reverse = reverse, .Offset = 16 * lane};
    };
    const SequenceFeature features[] = {
        segment(100, 200, 0),                                 // Not joined: on the map.
        segment(100, 150, 1),   segment(300, 400, 1),         // Takes the first lane.
        segment(5000, 5500, 2),                               // Far from it.
        segment(5700, 5800, 3),                               // Too near the one before for their labels.
        segment(9950, 50, 4),                                 // Meets the first across the origin.
        segment(9000, 9300, 5), segment(9300, 9000, 5, true), // Away from both.
    };
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        TMapBone& map = Window.NewMap(shape, 10'000);
        ImportSequenceFeatures(map, features);
        // The second round imports on a line and then turns the map, which has to lead to the same
        // lanes as an import on the circle.
        if (!map.IsCircular()) {
            ToggleMapShape(map);
            Surface.UpdateLayout();
        }

        std::vector<int> offsets;
        for (const TGeneSeg& region : map.Regions())
            offsets.push_back(region.Offset);
        // Lanes are shared wherever the arcs leave room: the one at 5000 moves from offset 32 to
        // 16 and the two at 9000 from 80 to 16. The arcs from 5700 and from 9950 are too near to
        // something in the first lane and get 32.
        EXPECT_EQ(offsets, (std::vector<int>{0, 16, 16, 16, 32, 32, 16, 16}))
            << "imported on a line: " << (shape != MapShape::Circular);
    }
}

TEST_F(Regions, ImportedOnALineTheyCoverNeitherEachOtherNorTheTitles) {
    const TMapBone& map = ImportExample(MapShape::Linear);

    // The titles form one box, because the test asks how they stand to the regions and not to each
    // other.
    std::vector<TRect> boxes{map.Bounds, UnionRect(map.NameLabel->Bounds, map.SizeLabel->Bounds)};
    for (const TGeneSeg& region : map.Regions()) {
        boxes.push_back(UnionRect(region.Bounds, region.NameLabel->Bounds));
        EXPECT_GT(region.Bounds.Top, map.Bounds.Bottom);
        EXPECT_EQ(region.NameLabel->Bounds.Top, region.Bounds.Top + 18);
    }
    // Line, titles and 13 regions. Without this count an import that yields nothing would pass.
    EXPECT_EQ(boxes.size(), 2U + 13);
    ExpectApart(boxes);
}

TEST_F(Regions, ImportedOnACircleTheirLabelsAreLegibleBesideIt) {
    const TMapBone& map = ImportExample(MapShape::Circular);
    // Takes 4 pixels off each side, so only the inner part of a label counts and its margins may
    // touch.
    const auto letters = [](const TTextLabel& label) { return label.Bounds.Grown(-4); };

    std::vector<TRect> boxes{letters(*map.NameLabel), letters(*map.SizeLabel)};
    for (const TGeneSeg& region : map.Regions()) {
        const TRect box = boxes.emplace_back(letters(*region.NameLabel));
        const QRectF text = label_geometry::TextOf(*region.NameLabel);
        std::vector<int> fromCenter;
        // The point of a rectangle farthest from the center is one of its corners, so the largest
        // of four distances settles whether the label lies inside. The nearest point may lie on an
        // edge, which is why the outer test measures the distance to the whole text.
        for (const TPoint corner : {box.TopLeft(), box.BottomRight(), {box.Left, box.Bottom}, {box.Right, box.Top}})
            fromCenter.push_back(PointDistance(corner, map.Bounds.Center()));
        // The line of the map is taken to run 100 pixels from the center; a label passes when it
        // lies wholly on one side of it.
        const bool inside = std::ranges::max(fromCenter) < 100;
        const bool outside = label_geometry::DistanceTo(text, map.Bounds.Center()) > 100;
        EXPECT_TRUE(inside || outside) << region.RegionName << " on the map's line";
        // Includes the region that the label belongs to, so a label may not stand on its own bar
        // either.
        for (const TGeneSeg& other : map.Regions())
            EXPECT_GT(label_geometry::DistanceTo(text, other, true), 0)
                << region.RegionName << " on " << other.RegionName;
    }
    ExpectApart(boxes);
}

TEST_F(Regions, OnALineTurnedCircularTheirLabelsCoverNeitherEachOtherNorTheSites) {
    TMapBone& map = ImportExample(MapShape::Linear);
    ToggleMapShape(map); // The circle is smaller than one made so, and has no room inside for all the labels.
    Surface.UpdateLayout();
    const auto letters = [](const TTextLabel& label) { return label.Bounds.Grown(-4); };

    std::vector<TRect> boxes{letters(*map.NameLabel), letters(*map.SizeLabel)};
    for (const TGeneSeg& region : map.Regions())
        boxes.push_back(letters(*region.NameLabel));
    ExpectApart(boxes);
    // Without sites the loop below would check nothing.
    ASSERT_FALSE(map.Sites().empty());
    for (const TMapSite& site : map.Sites()) {
        const auto [tickStart, tickEnd, labelCorner] = site.ConnectorPath();
        // Only the slanting part from the end of the tick to the label is tested here.
        const QLineF connector(ToQPointF(tickEnd), ToQPointF(labelCorner));
        // The first two boxes are the titles, which are skipped; what remains are the labels of
        // the regions.
        for (const TRect& label : std::span(boxes).subspan(2)) {
            EXPECT_FALSE(RectsIntersect(site.Bounds.Grown(-2), label)) << site.SiteName;
            const QLineF diagonal(QPointF(label.Left, label.Top), QPointF(label.Right, label.Bottom));
            // The intersection has to lie within both segments; one that only their extensions
            // share does not count.
            EXPECT_NE(connector.intersects(diagonal), QLineF::BoundedIntersection)
                << "the connector of " << site.SiteName;
        }
    }
}

TEST_F(Regions, ThousandsOnTopOfEachOtherCanStillBeSaved) {
    std::vector<SequenceFeature> features(2100, {.Name = "CDS", .StartPos = 10, .EndPos = 20});
    // The last offset is 16 * 2099 = 33584, more than the 32767 that a signed 16-bit number can
    // hold.
    for (size_t i = 0; i < features.size(); ++i)
        features[i].Offset = 16 * static_cast<int>(i);

    for (const MapShape shape : {MapShape::Circular, MapShape::Linear})
        ImportSequenceFeatures(Window.NewMap(shape, 1000), features);

    EXPECT_NO_THROW(SaveToStream(Surface));
}

} // namespace
} // namespace korvitan
