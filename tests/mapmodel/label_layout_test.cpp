#include "mapmodel/label_layout.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "support/printers.h"

#include <random>

namespace korvitan {
namespace {

std::vector<TRect> LabelsOf(const TMapBone& map) {
    std::vector<TRect> labels;
    for (const TMapSite& site : map.Sites())
        labels.push_back(site.Bounds);
    return labels;
}

int CoveredPairs(const std::vector<TRect>& labels, TPoint allowed) {
    int pairs = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const TRect common = IntersectRect(labels[i], labels[j]);
            pairs += common.Width() > allowed.X && common.Height() > allowed.Y;
        }
    }
    return pairs;
}

int DistanceTo(const TRect& label, TPoint point) {
    return PointDistance({std::clamp(point.X, label.Left, label.Right), std::clamp(point.Y, label.Top, label.Bottom)},
                         point);
}

using LabelLayout = MapTest;

TEST_F(LabelLayout, LinearLabelClimbsOnlyWhenItReachesTwoPixelsIntoItsNeighbour) {
    TMapBone& map = Window.NewMap(MapShape::Linear, 500);
    TMapSite& left = AddSite(map, "left", 100);
    TMapSite& right = AddSite(map, "right", 300);

    for (const auto& [reach, top] : {std::pair{1, 205}, std::pair{2, 190}}) {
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
    EXPECT_EQ(labels[13].Top, 250 - 240);
    EXPECT_EQ(labels[14].Top, 250 - 45);
    EXPECT_EQ(labels[15].Top, 250 - 60);
}

TEST_F(LabelLayout, CircularLabelsGiveWayTowardsTwelveAndSixOClock) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 100'000);
    const std::tuple<int, int, int> cases[] = {
        {12'001, 12'000, -16}, {37'000, 37'001, 16}, {62'001, 62'000, 16}, {87'000, 87'001, -16}};
    for (const auto& [staying, yielding, shift] : cases) {
        const TMapSite& stays = AddSite(map, "a", staying);
        const TMapSite& yields = AddSite(map, "a", yielding);
        const TRect home = stays.Bounds;

        ArrangeSiteLabels(map);

        EXPECT_EQ(stays.Bounds, home);
        EXPECT_EQ(yields.Bounds, home.Moved({0, shift}));
    }
}

TEST_F(LabelLayout, CrowdOfMixedLabelsEndsUpLegibleAndStaysPut) {
    std::mt19937 random(1);
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        TMapBone& map = Window.NewMap(shape, 5000);
        for (int i = 0; i < 300; ++i) {
            TMapSite& site = AddSite(map, std::string(1 + random() % 20, 'n'), static_cast<int>(random() % 5001));
            site.SetLabelFont({.Size = 8 + static_cast<int>(random() % 12)});
            if (i % 10 == 0)
                CenterRectOn(site.Bounds, {200, 40 + i});
        }

        ArrangeSiteLabels(map);
        const std::vector<TRect> labels = LabelsOf(map);
        EXPECT_EQ(CoveredPairs(labels, map.IsCircular() ? TPoint{0, 4} : TPoint{1, 5}), 0);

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
    for (TMapSite& site : map.Sites())
        if (&site != &nearRegion)
            CenterRectOn(site.Bounds, {200, 88});

    ArrangeSiteLabels(map);

    EXPECT_GE(DistanceTo(nearRegion.Bounds, {200, 170}), 150);
    EXPECT_EQ(inside.Bounds.Center(), (TPoint{200, 88}));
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

TEST_F(LabelLayout, RecalculatingSendsOnlySelectedLabelsHome) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 1000);
    TMapSite& selected = AddSite(map, "a", 100);
    TMapSite& other = AddSite(map, "b", 400);
    const std::vector<TRect> homes = LabelsOf(map);
    selected.Bounds.Move({50, 0});
    other.Bounds.Move({50, 0});
    Surface.Select(selected);

    RecalcLabelPositions(map);

    EXPECT_EQ(LabelsOf(map), (std::vector{homes[0], homes[1].Moved({50, 0})}));
}

} // namespace
} // namespace korvitan
