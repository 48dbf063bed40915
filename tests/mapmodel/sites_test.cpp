/*
 * Checks how enzyme sites are found, filtered, shown, sorted and deleted on a small circular map
 * of 26 bases. The constructor installs two enzymes and runs the search, because the filter works
 * on the cuts that a search has counted. The tests then change the filter or add sites by hand and
 * compare the labels, in the order of the map, with what should be left.
 */
#include "mapmodel/map_fixture.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/sites.h"

namespace korvitan {
namespace {

using testing::ElementsAre;

std::vector<std::string> Labels(const TMapBone& map) {
    std::vector<std::string> labels;
    for (const TMapSite& site : map.Sites())
        labels.push_back(site.LabelText());
    return labels;
}

class Sites : public MapTest {
protected:
    // The map is a member with an initializer, so it exists before this body runs. EcoRI is found
    // at base 3 and cuts once, shown as 4; BamHI is found at 11 and 19 and cuts twice, shown as 12
    // and 20.
    Sites() {
        EnzymeTable enzymes;
        enzymes.Add({"EcoRI", "GAATTC", 1, 5});
        enzymes.Add({"BamHI", "GGATCC", 1, 5});
        Shared.SetEnzymes(enzymes);
        RunSiteSearch(Map);
    }

    TMapBone& Map = Window.NewMapOf(MapShape::Circular, "aaGAATTCaaGGATCCaaGGATCCaa");
};

TEST_F(Sites, ReplacingShowsWhatPassesTheFilterAndKeepsEnteredSitesAndOtherMaps) {
    ShowEnzymeSites(Map, true);
    EXPECT_THAT(Labels(Map), ElementsAre("EcoRI 4"));
    EXPECT_EQ(Surface.ObjectList().back().get(), Map.SizeLabel);

    TMapBone& other = Window.NewMap(MapShape::Linear, 100);
    // Without Keep it could be replaced, so it survives only because it lies on another map.
    AddSite(other, "EcoRI", 4).Keep = false;
    AddSite(Map, "BamHI", 20);
    Map.MapFilter = {.CountLimit = 2, .CountTest = CountComparison::Exactly};
    // With false the earlier sites stay. The BamHI site entered at 20 is not doubled, so only 12
    // is added; with true below, EcoRI goes, as it cuts once and not twice.
    ShowEnzymeSites(Map, false);
    EXPECT_THAT(Labels(Map), ElementsAre("EcoRI 4", "BamHI 20", "BamHI 12"));

    ShowEnzymeSites(Map, true);
    EXPECT_THAT(Labels(Map), ElementsAre("BamHI 20", "BamHI 12"));
    EXPECT_THAT(Labels(other), ElementsAre("EcoRI 4"));
}

TEST_F(Sites, RangeIsDeletedWithBothEndsInEitherOrder) {
    for (const int position : {4, 5, 9, 10})
        AddSite(Map, "x", position).Keep = false;
    // Lies between 5 and 9 but still has its Keep flag, so the deletion passes it over.
    AddSite(Map, "kept", 7);

    DeleteSitesInRange(Map, 9, 5);

    EXPECT_THAT(Labels(Map), ElementsAre("x 4", "x 10", "kept 7"));
}

TEST_F(Sites, SortingOrdersTheSitesOfTheMapAndMovesNothingElse) {
    AddSite(Map, "c", 30);
    TMapBone& other = Window.NewMap(MapShape::Linear, 100);
    AddSite(other, "z", 1);
    AddSite(Map, "a", 10);
    AddSite(Map, "b1", 20);
    AddSite(Map, "b2", 20);
    // Notes the index and address of each object that is not a site of this map, so a sort that
    // shifts one of them is noticed.
    const auto othersInPlace = [&] {
        std::vector<std::pair<size_t, const TDrawObject*>> others;
        for (size_t i = 0; i < Surface.ObjectList().size(); ++i) {
            const auto* site = dynamic_cast<const TMapSite*>(Surface.ObjectList()[i].get());
            if (!site || site->MapId != Map.MapId)
                others.emplace_back(i, Surface.ObjectList()[i].get());
        }
        return others;
    };
    const auto others = othersInPlace();

    SortSites(Map);

    // b1 and b2 share position 20 and must stay in the order in which they were added.
    EXPECT_THAT(Labels(Map), ElementsAre("a 10", "b1 20", "b2 20", "c 30"));
    EXPECT_EQ(othersInPlace(), others);
}

TEST_F(Sites, MarkingPicksExactlyTheEnzymesThatAreShown) {
    Map.MapFilter.Picks.set(1);
    AddSite(Map, "BamHI", 1);

    MarkEnzymesOnMap(Map);
    ShowEnzymeSites(Map, true);

    // BamHI cuts twice, and its sites appear because it is picked; EcoRI has no site on the map
    // and stays away.
    EXPECT_THAT(Labels(Map), ElementsAre("BamHI 1", "BamHI 12", "BamHI 20"));
}

TEST_F(Sites, MatchesOfASubsequenceBecomeSitesAlsoAcrossTheOrigin) {
    // Bases 24 to 26 and 1 to 3 spell CAAAAG, so the match starts at 24 and ends behind the
    // origin.
    EXPECT_EQ(FindSubsequence(Map, "CAAAAG", true, "hit"), 1);
    // GAATTC reads the same on both strands and yields two sites: 3 is its first base, 9 the one
    // just behind its last.
    EXPECT_EQ(FindSubsequence(Map, "GAATTC", true, "both"), 2);

    EXPECT_THAT(Labels(Map), ElementsAre("hit 24", "both 3", "both 9"));
}

TEST_F(Sites, SearchSaysWhenItCannotStartOrFinish) {
    RunSiteSearch(Window.NewMap(MapShape::Linear, 100));

    EnzymeTable everywhere;
    everywhere.Add({"A", "AAAAAA", 1, 5});
    everywhere.Add({"B", "AAAAAA", 2, 4});
    Shared.SetEnzymes(everywhere);
    // In 21 equal letters a pattern of six fits at 16 starts, and both enzymes match at each of
    // them.
    RunSiteSearch(Window.NewMapOf(MapShape::Linear, std::string(21, 'A')));

    EXPECT_EQ(User.Messages,
              QStringList({"Sorry, cannot start site search. Sequence invalid.",
                           "Unable to find all the sites in the sequence. Search ended at position 9."}));
}

} // namespace
} // namespace korvitan
