#include "drawing/surface/undo_records.h"
#include "mapmodel/feature_import.h"
#include "mapmodel/label_geometry.h"
#include "mapmodel/label_layout.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/map_shape.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "support/printers.h"

#include <functional>

namespace korvitan {
namespace {

using label_geometry::CoveringTexts;
using label_geometry::kAdrift;
using label_geometry::LabelsAwayFromTheirRegions;
using label_geometry::LabelsAwayWithAPlaceByTheirOwn;
using label_geometry::LabelsFartherThanAPlaceByTheirOwn;
using label_geometry::RegionLabelsOnSites;
using label_geometry::SiteLabelsAdrift;

constexpr int kMapSize = 5000;

SequenceFeature Feature(std::string name, int start, int end, int lane = 0, bool reverse = false) {
    return {.Name = std::move(name), .StartPos = start, .EndPos = end, .Reverse = reverse, .Offset = 16 * lane};
}

SequenceFeature Site(std::string name, int position) {
    return {.Kind = FeatureKind::Site, .Name = std::move(name), .StartPos = position, .EndPos = position};
}

/// Sites every `step` bases from `from` on, named as enzymes are.
std::vector<SequenceFeature> SitesFrom(int from, int count, int step) {
    std::vector<SequenceFeature> sites;
    sites.reserve(count);
    for (int i = 0; i < count; ++i)
        sites.push_back(Site("Enz" + std::to_string(i), from + i * step));
    return sites;
}

std::vector<SequenceFeature> operator+(std::vector<SequenceFeature> one, const std::vector<SequenceFeature>& other) {
    one.insert(one.end(), other.begin(), other.end());
    return one;
}

class RegionLabelLayout : public MapTest {
protected:
    static void ExpectLegible(const TMapBone& map, const std::string& which) {
        EXPECT_THAT(LabelsAwayFromTheirRegions(map), testing::IsEmpty()) << which;
        EXPECT_THAT(CoveringTexts(map), testing::IsEmpty()) << which;
        EXPECT_THAT(RegionLabelsOnSites(map), testing::IsEmpty()) << which;
        EXPECT_THAT(SiteLabelsAdrift(map, kAdrift), testing::IsEmpty()) << which;
        EXPECT_THAT(label_geometry::TangledConnectors(map), testing::IsEmpty()) << which;
    }
};

struct CrowdedCase {
    const char* Name;
    std::vector<SequenceFeature> Features;
};

const std::vector<CrowdedCase>& CrowdedCases() {
    static const std::vector<CrowdedCase> cases{
        {"ClusteredFeaturesTakeEachOthersPlaces",
         {Feature("promoter", 1000, 1040), Feature("operator", 1100, 1130), Feature("RBS", 1200, 1215),
          Feature("start", 1300, 1320), Feature("tag", 1400, 1480), Feature("linker", 1530, 1560)}},
        {"FeaturesOnTheSameBasesInTwoLanes",
         {Feature("gene", 2000, 2600), Feature("CDS", 2000, 2600, 1), Feature("misc_feature", 2100, 2300),
          Feature("terminator", 2610, 2700)}},
        {"JoinedFeatureBesideAnotherName",
         {Feature("exon", 300, 400, 1), Feature("exon", 600, 700, 1), Feature("exon", 900, 1000, 1),
          Feature("enhancer", 380, 640), Feature("repeat", 700, 900), Feature("polyA", 1000, 1100, 2)}},
        {"FeaturesAcrossTheOrigin",
         {Feature("ori", 4800, 200), Feature("bla", 250, 1100), Feature("primer", 4780, 4700, 0, true),
          Feature("tail", 210, 240)}},
        {"ManySitesInAShortStretch", std::vector{Feature("MCS", 3000, 3150, 1), Feature("lacZ", 2990, 2600, 1, true),
                                                 Feature("lacO", 3160, 3200), Feature("CAP", 3210, 3230, 1)} +
                                         SitesFrom(2960, 40, 6)},
        // The short polyA has no place plainly by its own among the sites, only some from which no other is nearer.
        {"ShortFeatureWithNoPlainPlaceBesideSites",
         std::vector{Feature("polyA", 1273, 1280, 1), Feature("tag", 1245, 1249, 2), Feature("polyA", 1661, 1856),
                     Feature("ori", 1320, 1479, 1), Feature("tag", 1676, 1844, 1), Feature("promoter", 1224, 1226, 2),
                     Feature("gene", 1304, 1474)} +
             SitesFrom(1495, 28, 4)},
        // The one free place by the short promoter brings its letters as near to the rings as letters may come.
        {"ShortFeatureAmongLongOnesOfThreeLanes",
         std::vector{Feature("promoter", 668, 708), Feature("promoter", 761, 767, 2), Feature("CDS", 861, 1038, 2),
                     Feature("RBS", 913, 1070, 1), Feature("CDS", 934, 982), Feature("RBS", 650, 768, 2),
                     Feature("exon", 899, 996, 2)} +
             SitesFrom(694, 4, 7)},
        // The arc of the short misc_feature passes between the pixels where its label's one free place begins.
        {"ShortFeatureWhoseArcPassesBetweenPixels",
         std::vector{Feature("tag", 2721, 2859), Feature("RBS", 2316, 2339, 1), Feature("gene", 2836, 2940),
                     Feature("misc_feature", 2846, 3041), Feature("RBS", 2907, 2919, 1),
                     Feature("misc_feature", 2632, 2638), Feature("exon", 2691, 2766, 1), Feature("tag", 2598, 2784)} +
             SitesFrom(2566, 5, 10)},
        // Placed one after another, the labels leave the short misc_feature's none but places nearer to the exon.
        // Where the polyA's label stands, it stands by its own, and the polyA's label stands no worse in its place.
        {"LabelsThatTookEachOthersPlaces",
         {Feature("ori", 1481, 1580, 1), Feature("misc_feature", 1549, 1585), Feature("exon", 1521, 1671),
          Feature("RBS", 1342, 1357), Feature("misc_feature", 1737, 1996, 2), Feature("polyA", 1431, 1660),
          Feature("promoter", 1721, 1735, 1)}},
    };
    return cases;
}

TEST_F(RegionLabelLayout, CrowdedLabelsStandByTheirOwnRegionsAndCoverNothing) {
    for (const CrowdedCase& crowded : CrowdedCases()) {
        BareMapWindow window;
        TMapBone& map = window.NewMap(MapShape::Circular, kMapSize);
        ImportSequenceFeatures(map, crowded.Features);
        ArrangeSiteLabels(map);
        window.Surface.UpdateLayout();
        ExpectLegible(map, crowded.Name);
    }
}

TEST_F(RegionLabelLayout, SitesStackedAcrossARegionLabelThatStandsOutsideLeaveItByItsRegion) {
    // The gene's label would stand nearer to the CDS inside the ring, so it stands outside, where the sites go.
    TMapBone& map = Window.NewMap(MapShape::Circular, kMapSize);
    ImportSequenceFeatures(map, std::vector{Feature("gene", 1000, 1300, 1), Feature("CDS", 1000, 1300)});
    const TRect outside = map.Regions().front().get().NameLabel->Bounds;
    ASSERT_GT(PointDistance(outside.Center(), map.CircleRect.Center()), map.CircleRect.Width() / 2);

    for (const SequenceFeature& site : SitesFrom(850, 40, 15))
        AddSite(map, site.Name, site.StartPos);
    ArrangeSiteLabels(map);
    Surface.UpdateLayout();

    ExpectLegible(map, "sites across the gene's label");
}

TEST_F(RegionLabelLayout, SiteLabelsAmongTheLanesOfShortFeaturesStayByTheirMap) {
    // The labels of short features in three lanes stand between the rings and beyond them, where the sites among those
    // features go; in each quarter of the map.
    for (const int from : {300, 1500, 2700, 4300}) {
        BareMapWindow window;
        TMapBone& map = window.NewMap(MapShape::Circular, kMapSize);
        std::vector<SequenceFeature> features = SitesFrom(from - 20, 12, 15);
        for (int lane = 1; lane <= 3; ++lane)
            for (int exon = 0; exon < 4; ++exon)
                features.push_back(
                    Feature(std::to_string(10 * lane + exon), from + 40 * exon, from + 40 * exon + 20, lane));
        ImportSequenceFeatures(map, features);
        ArrangeSiteLabels(map);
        window.Surface.UpdateLayout();

        // Labels of features this short and this close cannot all stand by their own: only the texts are measured.
        const std::string which = "features from " + std::to_string(from);
        EXPECT_THAT(SiteLabelsAdrift(map, kAdrift), testing::IsEmpty()) << which;
        EXPECT_THAT(CoveringTexts(map), testing::IsEmpty()) << which;
        EXPECT_THAT(RegionLabelsOnSites(map), testing::IsEmpty()) << which;
    }
}

/// What the user does to a map whose labels are in place: each ends as legible as a fresh map.
struct ChangeCase {
    const char* Name;
    MapShape Shape;
    std::function<void(TMapBone&, BareMapWindow&)> Change;
};

/// As Map Options gives a circle another diameter.
void GiveDiameter(TMapBone& map, int diameter) {
    map.Bounds = TRect::At(map.Bounds.TopLeft(), diameter, diameter);
    map.NeedsRelayout = true;
    PlaceTitleLabels(map);
    map.Layout();
}

void Stretch(TMapBone& map, BareMapWindow& window, TPoint delta) {
    window.Surface.AddUndo(std::make_unique<TUndoPosition>(map, delta, kTopLeftHandle));
    ChangeTogether({map}, [&] { map.DragBy(delta, kTopLeftHandle); });
}

const ChangeCase kChanges[] = {
    {"ShrunkByTheHandle", MapShape::Circular,
     [](TMapBone& map, BareMapWindow& window) {
         Stretch(map, window, {60, 60});
     }},
    {"GrownByTheHandle", MapShape::Circular,
     [](TMapBone& map, BareMapWindow& window) {
         Stretch(map, window, {-60, -60});
     }},
    {"GivenAnotherDiameter", MapShape::Circular, [](TMapBone& map, BareMapWindow&) { GiveDiameter(map, 160); }},
    {"TurnedCircular", MapShape::Linear, [](TMapBone& map, BareMapWindow&) { ToggleMapShape(map); }},
    {"Dragged", MapShape::Circular,
     [](TMapBone& map, BareMapWindow& window) {
         window.Surface.Select(map);
         window.Surface.MoveSelection({35, -20});
     }},
    {"RecalculatedAfterItsLabelsWereDraggedOntoOthers", MapShape::Circular,
     [](TMapBone& map, BareMapWindow& window) {
         const Refs<TGeneSeg> regions = map.Regions();
         for (TGeneSeg& region : regions) {
             MoveRectTo(region.NameLabel->Bounds, regions.front().get().NameLabel->Bounds.TopLeft());
             window.Surface.Select(region);
         }
         RecalcLabelPositions(map);
     }},
};

TEST_F(RegionLabelLayout, EveryChangeEndsAsLegibleAsAFreshMap) {
    const std::vector<SequenceFeature> features =
        CrowdedCases()[0].Features +
        std::vector{Feature("MCS", 3000, 3150), Feature("lacZ", 2990, 2600, 0, true), Feature("lacO", 3160, 3200)} +
        SitesFrom(3000, 24, 6);
    for (const ChangeCase& change : kChanges) {
        BareMapWindow window;
        TMapBone& map = window.NewMap(change.Shape, kMapSize);
        ImportSequenceFeatures(map, features);
        ArrangeSiteLabels(map);
        window.Surface.UpdateLayout();

        change.Change(map, window);
        window.Surface.UpdateLayout();

        ASSERT_TRUE(map.IsCircular());
        ExpectLegible(map, change.Name);
    }
}

TEST_F(RegionLabelLayout, TheTitlesOfASmallCircleGoDownOffTheRingsThatRunThroughTheirPlaces) {
    // At the top of a circle of 100 px the ring of the bla runs through a corner of the map's name.
    TMapBone& map = Window.NewMap(MapShape::Circular, kMapSize);
    map.MapName = "pBAD30.seq";
    ImportSequenceFeatures(map, CrowdedCases()[3].Features);
    ArrangeSiteLabels(map);
    Surface.UpdateLayout();
    for (const auto& [name, change] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"shrunk by the handle",
              [&] {
                  Stretch(map, Window, {100, 100});
              }},
             {"given another diameter", [&] { GiveDiameter(map, 96); }},
         }) {
        change();
        Surface.UpdateLayout();
        ExpectLegible(map, name);
        EXPECT_THAT(label_geometry::TextsUnderRegions(map), testing::IsEmpty()) << name;
        EXPECT_LT(map.NameLabel->Bounds.Bottom, map.SizeLabel->Bounds.Top) << name;
    }

    // A title that the user moved stays where it is when the map is laid out again.
    map.NameLabel->Bounds.Move({0, -6});
    const TRect moved = map.NameLabel->Bounds;
    map.NeedsRelayout = true;
    map.Layout();
    EXPECT_EQ(map.NameLabel->Bounds, moved);

    // A new map of that size starts with its titles clear.
    BareMapWindow window;
    Context().NewMapParams.Rect = TRect::At({100, 70}, 88, 88);
    EnsureDocInfo(window.Surface);
    TMapBone& small = NewMapBone(window.Surface, "pBAD30.seq");
    ImportSequenceFeatures(small, CrowdedCases()[3].Features);
    ArrangeSiteLabels(small);
    window.Surface.UpdateLayout();
    EXPECT_THAT(label_geometry::TextsUnderRegions(small), testing::IsEmpty()) << "new";
}

TEST_F(RegionLabelLayout, ALabelFindsThePlaceThatLabelsChangingPlacesLeft) {
    // Given a smaller diameter, labels change places; where one of them stood, the label of the RBS at 1124 then has a
    // free place by its feature.
    TMapBone& map = Window.NewMap(MapShape::Circular, kMapSize);
    ImportSequenceFeatures(map,
                           std::vector{Feature("exon", 891, 917, 2), Feature("RBS", 718, 941), Feature("ori", 827, 832),
                                       Feature("polyA", 748, 996, 1), Feature("promoter", 675, 691, 1),
                                       Feature("promoter", 1206, 1413, 1), Feature("misc_feature", 976, 1086),
                                       Feature("RBS", 1124, 1154, 1), Feature("ori", 632, 656, 2)});
    ArrangeSiteLabels(map);
    Surface.UpdateLayout();
    GiveDiameter(map, 120);
    Surface.UpdateLayout();

    EXPECT_THAT(LabelsAwayWithAPlaceByTheirOwn(map), testing::IsEmpty());
    EXPECT_THAT(LabelsFartherThanAPlaceByTheirOwn(map, 16), testing::IsEmpty());
}

TEST_F(RegionLabelLayout, OnALargeCircleALabelTakesAFreePlaceAsNarrowAsOnASmallOne) {
    // On a circle of 1,600 px the free ground is weighed to the pixel, as on a small one: the label of the ori at 7896
    // has a free place by its feature only where the ground is weighed so finely.
    TMapBone& map = Window.NewMap(MapShape::Circular, 40'000);
    GiveDiameter(map, 1600);
    ImportSequenceFeatures(map, std::vector{Feature("exon", 7684, 7897), Feature("CDS", 7649, 7845, 2),
                                            Feature("ori", 7896, 7948, 1), Feature("ori", 7878, 7904),
                                            Feature("CDS", 7975, 8178, 1)} +
                                    SitesFrom(7946, 20, 6));
    ArrangeSiteLabels(map);
    Surface.UpdateLayout();

    ExpectLegible(map, "a large circle");
    EXPECT_THAT(LabelsAwayWithAPlaceByTheirOwn(map), testing::IsEmpty());
    EXPECT_THAT(LabelsFartherThanAPlaceByTheirOwn(map, 16), testing::IsEmpty());
}

TEST_F(RegionLabelLayout, RecalculatingOnALineStacksTheRegionLabelsAgain) {
    TMapBone& map = Window.NewMap(MapShape::Linear, kMapSize);
    ImportSequenceFeatures(map, CrowdedCases()[0].Features);
    const Refs<TGeneSeg> regions = map.Regions();
    for (TGeneSeg& region : regions) {
        MoveRectTo(region.NameLabel->Bounds, regions.front().get().NameLabel->Bounds.TopLeft());
        Surface.Select(region);
    }

    RecalcLabelPositions(map);
    Surface.UpdateLayout();

    EXPECT_THAT(CoveringTexts(map), testing::IsEmpty());
}

} // namespace
} // namespace korvitan
