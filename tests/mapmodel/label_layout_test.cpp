/*
 * Builds small maps through the fixture, lets ArrangeSiteLabels or PlaceSiteAmongOthers settle the
 * site labels, and checks the outcome by geometry. Most cases ask two things: that no connector
 * tangles with a text, which needs a layout first, and that no two labels overlap beyond a small
 * tolerance. Labels are compared as lists of rectangles in the order of the map's sites, so a list
 * taken before a call can be set against one taken after it. Where a test loops over several
 * crowded maps, it deletes the old map's objects before it builds the next.
 */
#include "mapmodel/label_geometry.h"
#include "mapmodel/label_layout.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "support/printers.h"

#include <algorithm>
#include <random>

namespace korvitan {
namespace {

// Copies the rectangles, so a list taken before an arrangement keeps the old places while the
// sites move on.
std::vector<TRect> LabelsOf(const TMapBone& map) {
    std::vector<TRect> labels;
    for (const TMapSite& site : map.Sites())
        labels.push_back(site.Bounds);
    return labels;
}

// Counts a pair when its overlap exceeds the allowance in both directions. With {0, 4} an overlap
// 3 wide and 4 high passes, while one 3 wide and 5 high counts.
int CoveredPairs(const std::vector<TRect>& labels, TPoint allowed) {
    int pairs = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        // Stopping short of i takes each pair once and never sets a label against itself.
        for (size_t j = 0; j < i; ++j) {
            const TRect common = IntersectRect(labels[i], labels[j]);
            pairs += common.Width() > allowed.X && common.Height() > allowed.Y;
        }
    }
    return pairs;
}

// Clamping the point to the rectangle gives the label's nearest point, so a point inside the label
// is at distance 0.
int DistanceTo(const TRect& label, TPoint point) {
    return PointDistance({std::clamp(point.X, label.Left, label.Right), std::clamp(point.Y, label.Top, label.Bottom)},
                         point);
}

/// The connectors that cross or strike through a text, once the map is laid out.
std::vector<std::string> TanglesOf(TMapBone& map) {
    map.Layout();
    return label_geometry::TangledConnectors(map);
}

using LabelLayout = MapTest;

TEST_F(LabelLayout, ASiteAddedByHandInACrowdLeavesNoConnectorCrossedAndNoTextStruck) {
    struct Crowd {
        const char* Name;
        MapShape Shape;
        int Middle; ///< Of twelve enzyme sites, 12 bases apart, on a map of 4923 bases.
        int Added;
    };
    // The added base falls at different spots in its crowd: 2300 between the sites at 2292 and
    // 2304, 712 exactly on a site, 4301 one base past a site, and 2211 between the first two.
    const Crowd crowds[] = {
        {"lower right, as a multiple cloning site", MapShape::Circular, 2280, 2300},
        {"upper right", MapShape::Circular, 700, 712},
        {"lower left", MapShape::Circular, 3000, 2990},
        {"upper left", MapShape::Circular, 4300, 4301},
        {"at the head of the crowd", MapShape::Circular, 2280, 2211},
        {"on a line", MapShape::Linear, 2280, 2300},
    };
    for (const Crowd& crowd : crowds) {
        TMapBone& map = Window.NewMap(crowd.Shape, 4923);
        // The crowd runs from 72 bases before Middle to 60 after it: 2208 to 2340 for a middle of
        // 2280.
        for (int site = 0; site < 12; ++site)
            AddSite(map, "Enzyme" + std::to_string(site), crowd.Middle + 12 * (site - 6)).Keep = false;
        ArrangeSiteLabels(map);
        // The crowd has to be untangled before the primer comes, or a tangle found later could not
        // be laid to PlaceSiteAmongOthers.
        ASSERT_THAT(TanglesOf(map), testing::IsEmpty()) << crowd.Name;

        PlaceSiteAmongOthers(AddSite(map, "primer", crowd.Added), map);

        EXPECT_THAT(TanglesOf(map), testing::IsEmpty()) << crowd.Name;
        EXPECT_EQ(CoveredPairs(LabelsOf(map), map.IsCircular() ? TPoint{0, 4} : TPoint{1, 5}), 0) << crowd.Name;
        Surface.DeleteObjects([](const TDrawObject& object) { return MapIdOf(object).has_value(); });
    }
}

TEST_F(LabelLayout, ASiteAddedByHandKeepsOffTheRegionLabelsOutsideTheCircle) {
    // A region label that found no room inside stands where the new label would stand, and the others give way to
    // none; or on the tick that leads there, and all stack anew.
    struct Case {
        const char* Name;
        int Crowd;
        double Share; ///< Of the way from the tick to the new label's first place, where the region label stands.
    };
    const Case cases[] = {{"on its place", 0, 1}, {"on its place by a crowd", 12, 1}, {"on its tick", 0, 0.5}};
    for (const auto& [name, crowd, share] : cases) {
        TMapBone& map = Window.NewMap(MapShape::Circular, 4923);
        for (int site = 0; site < crowd; ++site)
            AddSite(map, "Enzyme" + std::to_string(site), 2280 + 12 * (site - 6)).Keep = false;
        ArrangeSiteLabels(map);
        TGeneSeg& region = AddRegion(map, "terminator", {2349, 2774});
        TMapSite& primer = AddSite(map, "primer", 2350);
        // This first call only finds out where the primer's label goes when nothing stands in its
        // way. The region label is then put in that way and the primer is placed again.
        PlaceSiteAmongOthers(primer, map);
        const TPoint tick = primer.TickStart;
        const TPoint place = primer.TextArea().Center();
        // A share of 1 centres the region label on the primer's label. A share of 0.5 puts it
        // halfway along: with the tick at x 100 and the place at x 140, it stands at 120.
        CenterRectOn(region.NameLabel->Bounds,
                     {Round(tick.X + share * (place.X - tick.X)), Round(tick.Y + share * (place.Y - tick.Y))});
        const TRect regionLabel = region.NameLabel->Bounds;
        const std::vector<TRect> before = LabelsOf(map);

        PlaceSiteAmongOthers(primer, map);

        EXPECT_THAT(label_geometry::CoveringTexts(map), testing::IsEmpty()) << name;
        EXPECT_THAT(label_geometry::RegionLabelsOnSites(map), testing::IsEmpty()) << name;
        EXPECT_THAT(TanglesOf(map), testing::IsEmpty()) << name;
        // With the region label on the place itself, only the primer may move. With it on the tick
        // the labels may stack anew, so their old places are not compared.
        if (share == 1) {
            EXPECT_EQ(region.NameLabel->Bounds, regionLabel) << name;
            std::vector<TRect> after = LabelsOf(map);
            // The primer was added last, so its label is taken to be the last in the list.
            // Overwriting that entry leaves the comparison to the other labels.
            after.back() = before.back();
            EXPECT_EQ(after, before) << name;
        }
        Surface.DeleteObjects([](const TDrawObject& object) { return MapIdOf(object).has_value(); });
    }
}

TEST_F(LabelLayout, ALabelWhoseFreePlaceLiesBetweenAnEarlierLabelAndItsTickStacksOnPastIt) {
    // Ten sites whose labels the stacking carries far towards twelve or six o'clock, and a lone site further on, whose
    // own place is free but lies where their connectors run; in each quarter, and beyond a lane of regions.
    struct Case {
        int Crowd;
        int Lone;
        int Lane = 0; ///< The offset of a region under both, if any.
    };
    const Case cases[] = {{900, 460}, {1500, 2020}, {2800, 2480}, {4000, 4480}, {300, 60, 40}};
    for (const auto& [crowd, lone, lane] : cases) {
        TMapBone& map = Window.NewMap(MapShape::Circular, 4923);
        // Only the last case has a lane: a region from base 1 to 900, which runs under the lone
        // site at 60 and the crowd at 300 to 336.
        if (lane > 0)
            AddRegion(map, "lane", {1, crowd + 600}, lane);
        for (int site = 0; site < 10; ++site)
            AddSite(map, "Enzyme" + std::to_string(site), crowd + 4 * site).Keep = false;
        AddSite(map, "lone", lone).Keep = false;

        ArrangeSiteLabels(map);

        EXPECT_THAT(TanglesOf(map), testing::IsEmpty()) << "crowd at " << crowd << ", lone site at " << lone;
        EXPECT_EQ(CoveredPairs(LabelsOf(map), {0, 4}), 0) << "crowd at " << crowd << ", lone site at " << lone;
        Surface.DeleteObjects([](const TDrawObject& object) { return MapIdOf(object).has_value(); });
    }
}

TEST_F(LabelLayout, LinearLabelClimbsOnlyWhenItReachesTwoPixelsIntoItsNeighbour) {
    TMapBone& map = Window.NewMap(MapShape::Linear, 500);
    TMapSite& left = AddSite(map, "left", 100);
    TMapSite& right = AddSite(map, "right", 300);

    for (const auto& [reach, top] : {std::pair{1, 205}, std::pair{2, 190}}) {
        // Sets the left label's right edge exactly reach pixels past the right label's left edge.
        // The lift of 100 must not last: the second round starts at 205, goes up to 105 and has to
        // come out at 190.
        left.Bounds.Move({right.Bounds.Left + reach - left.Bounds.Right, -100});
        ArrangeSiteLabels(map);
        EXPECT_EQ(left.Bounds.Top, top);
    }

    right.Bounds.Move({0, -30});
    ArrangeSiteLabels(map);
    EXPECT_EQ(right.Bounds.Top, 175);
}

TEST_F(LabelLayout, LinearStaircaseBeginsAgainAtTheBottom) {
    TMapBone& map = Window.NewMap(MapShape::Linear, 500);
    for (int step = 0; step < 16; ++step)
        AddSite(map, "EcoRI", 480 - 20 * step);

    ArrangeSiteLabels(map);

    const std::vector<TRect> labels = LabelsOf(map);
    // The steps are 15 pixels high from 205 upwards, so label 13 stands at 205 - 13 * 15 = 10. A
    // further step would lie at -5, so label 14 starts again at 205 and label 15 stands at 190.
    EXPECT_EQ(labels[13].Top, 250 - 240);
    EXPECT_EQ(labels[14].Top, 250 - 45);
    EXPECT_EQ(labels[15].Top, 250 - 60);
}

TEST_F(LabelLayout, CircularLabelsGiveWayTowardsTwelveAndSixOClock) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 100'000);
    // In each quarter the label nearer to base 0 or base 50'000 yields: 12'000 moves up by 16 and
    // 37'001 moves down by 16.
    const std::tuple<int, int, int> cases[] = {
        {12'001, 12'000, -16}, {37'000, 37'001, 16}, {62'001, 62'000, 16}, {87'000, 87'001, -16}};
    for (const auto& [staying, yielding, shift] : cases) {
        // Both labels have the same text and lie one base in 100'000 apart, so their homes
        // coincide and the one rectangle serves for both.
        const TMapSite& stays = AddSite(map, "a", staying);
        const TMapSite& yields = AddSite(map, "a", yielding);
        const TRect home = stays.Bounds;

        ArrangeSiteLabels(map);

        EXPECT_EQ(stays.Bounds, home);
        EXPECT_EQ(yields.Bounds, home.Moved({0, shift}));
    }
}

TEST_F(LabelLayout, CrowdOfMixedLabelsEndsUpLegibleAndStaysPut) {
    // The fixed seed repeats the same numbers on every run. The line map goes on with the same
    // generator and so gets other labels than the circle.
    std::mt19937 random(1);
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        TMapBone& map = Window.NewMap(shape, 5000);
        for (int i = 0; i < 300; ++i) {
            TMapSite& site = AddSite(map, std::string(1 + random() % 20, 'n'), static_cast<int>(random() % 5001));
            site.SetLabelFont({.Size = 8 + static_cast<int>(random() % 12)});
            // Every tenth label is piled up in one column at x = 200, from y = 40 to 330 in steps
            // of 10, as if dragged there.
            if (i % 10 == 0)
                CenterRectOn(site.Bounds, {200, 40 + i});
        }

        ArrangeSiteLabels(map);
        const std::vector<TRect> labels = LabelsOf(map);
        EXPECT_EQ(CoveredPairs(labels, map.IsCircular() ? TPoint{0, 4} : TPoint{1, 5}), 0);

        // Arranging labels that are already arranged must change nothing, or they would wander
        // with each call.
        ArrangeSiteLabels(map);
        EXPECT_EQ(LabelsOf(map), labels);
    }
}

TEST_F(LabelLayout, LabelsKeepOffTheCircleAndTheRegionsAroundIt) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 1000);
    AddRegion(map, "outer", {50, 450}, 40);
    const TMapSite& nearRegion = AddSite(map, "a", 250);
    const TMapSite& inside = AddSite(map, "inside", 990);
    TMapSite& pushedOntoCircle = AddSite(map, "pushed", 995);
    // Both labels get the same centre, 82 pixels above the circle's centre {200, 170} and so
    // within its radius of 100. One may stay inside, and the other has to give way.
    for (TMapSite& site : map.Sites())
        if (&site != &nearRegion)
            CenterRectOn(site.Bounds, {200, 88});

    ArrangeSiteLabels(map);

    EXPECT_GE(DistanceTo(nearRegion.Bounds, {200, 170}), 150);
    EXPECT_EQ(inside.Bounds.Center(), (TPoint{200, 88}));
    // The label that gave way must not come to rest across the circle's line, so even its nearest
    // point has to be 100 pixels or more from the centre.
    EXPECT_GE(DistanceTo(pushedOntoCircle.Bounds, {200, 170}), 100);
}

TEST_F(LabelLayout, EndlessStackGoesOnInFurtherColumnsSoThatItCanBeSaved) {
    Surface.Font.Size = 100;
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        TMapBone& map = Window.NewMap(shape, 1000);
        for (int i = 0; i < 400; ++i)
            AddSite(map, "x", 100);

        ArrangeSiteLabels(map);

        EXPECT_EQ(CoveredPairs(LabelsOf(map), {1, 5}), 0);
        EXPECT_NO_THROW(SaveToStream(Surface));
    }
}

TEST_F(LabelLayout, OnALineTheFurtherColumnsOfATallStackTakeOnlyTheLabelsThatTheyStandOver) {
    TMapBone& map = Window.NewMap(MapShape::Linear, 1000);
    TMapSite& lone = AddSite(map, "lone", 100);
    ArrangeSiteLabels(map);
    // Taken before the crowd of 1000 labels comes, as the place that the lone label, 800 bases
    // away, has to keep.
    const TRect alone = lone.Bounds;
    for (int i = 0; i < 1000; ++i)
        AddSite(map, "x", 900);

    ArrangeSiteLabels(map);

    ASSERT_LT(std::ranges::min(LabelsOf(map), {}, &TRect::Left).Left, map.Bounds.Right - 150) << "no further columns";
    EXPECT_EQ(lone.Bounds, alone);
}

TEST_F(LabelLayout, RecalculatingSendsOnlySelectedLabelsHome) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 1000);
    TMapSite& selected = AddSite(map, "a", 100);
    TMapSite& other = AddSite(map, "b", 400);
    const std::vector<TRect> homes = LabelsOf(map);
    // Both labels are shifted alike, so the selection alone decides which of them returns to its
    // home.
    selected.Bounds.Move({50, 0});
    other.Bounds.Move({50, 0});
    Surface.Select(selected);

    RecalcLabelPositions(map);

    EXPECT_EQ(LabelsOf(map), (std::vector{homes[0], homes[1].Moved({50, 0})}));
}

} // namespace
} // namespace korvitan
