/*
 * Holds edits of a map against results worked out by hand: bases put in or cut out, the origin
 * moved, a circle turned into a line and back. A test puts sites and regions on a map, edits it,
 * and compares names, positions, sequence or drawn bounds with what should come out. Questions
 * that an edit asks are answered from User.Lines, which must be filled beforehand, and its notices
 * gather in User.Messages. Drawn bounds are compared after UpdateLayout.
 */
#include "drawing/surface/document_file.h"
#include "mapmodel/fragment_edits.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/map_shape.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/region_rows.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "sequence/feature_table.h"

#include <functional>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr RegionDirection kForward = RegionDirection::Clockwise;
constexpr RegionDirection kReverse = RegionDirection::CounterClockwise;

using Span = std::tuple<std::string, int, int>;

// Keeps the order in which the map lists its sites, so the comparisons below hold that order too.
std::vector<std::pair<std::string, int>> Sites(const TMapBone& map) {
    std::vector<std::pair<std::string, int>> sites;
    for (const TMapSite& site : map.Sites())
        sites.emplace_back(site.SiteName, site.Position);
    return sites;
}

// Leaves out the direction. A reverse region away from the origin can still be told by its start,
// which is higher than its end.
std::vector<Span> Spans(const TMapBone& map) {
    std::vector<Span> spans;
    for (const TGeneSeg& region : map.Regions())
        spans.emplace_back(region.RegionName, region.StartPos, region.EndPos);
    return spans;
}

/// A hundred bases, each of which can be told from its neighbours.
std::string Bases100() {
    std::string bases;
    for (int i = 0; i < 100; ++i)
        bases += "ACGTTGCAAGTC"[i % 12];
    return bases;
}

// The size only matters for a range over the origin: 90 to 10 in a map of 100 gives 100 - 90 + 10
// + 1 = 21 bases.
TFragmentParams Deletion(int from, int to, int size = 100) {
    return {.DeleteFirst = true,
            .RangeInOrder = to >= from,
            .KeepScale = false,
            .RangeFrom = from,
            .RangeTo = to,
            .DeleteLength = to >= from ? to - from + 1 : size - from + to + 1};
}

// The insertion is marked, so a region called "Inserted" turns up in the results. For the
// clipboard as source, the caller still has to fill in the bases.
TFragmentParams Insertion(int position, int length, FragmentSource source = FragmentSource::UnknownBases) {
    return {.MarkInsertion = true,
            .KeepScale = false,
            .Position = position,
            .InsertLength = length,
            .Source = source,
            .FragmentName = "Inserted"};
}

class FragmentEdits : public MapTest {
protected:
    // Made anew for each test. Tests that clear the document work on a map of their own, since
    // this reference doesn't outlive the clearing.
    TMapBone& Map = Window.NewMapOf(MapShape::Circular, Bases100());

    // Names each site after its first position, so an expectation such as "41" at 30 shows how far
    // its base moved.
    void AddSites(std::initializer_list<int> positions) {
        for (const int position : positions)
            AddSite(Map, std::to_string(position), position);
    }
};

TEST_F(FragmentEdits, LinearizingMovesTheOriginAndTheBaseInFrontOfItBecomesTheLast) {
    AddSites({31, 100, 1, 29, 30});
    // The cut lies behind base 30: 31 becomes 1, 100 becomes 70, 1 becomes 71, and 30 ends up as
    // 100.
    EXPECT_TRUE(LinearizeMap(Map, 30, true));
    EXPECT_THAT(Sites(Map),
                ElementsAre(Pair("31", 1), Pair("100", 70), Pair("1", 71), Pair("29", 99), Pair("30", 100)));
    EXPECT_EQ(Map.Sequence, Bases100().substr(30) + Bases100().substr(0, 30));
    EXPECT_EQ(Map.Sequence.size(), 100U);
}

TEST_F(FragmentEdits, LinearizingAsksForTheResidueWhenGivenNone) {
    AddSites({40});
    // The residue becomes base 1. Residue 101, one past the end, is base 1 again, so the first two
    // answers both leave the map as it is, and the third calls the edit off.
    User.Lines = {"1", "101", ScriptedPrompts::kCancel};
    EXPECT_TRUE(LinearizeMap(Map, 0, true));
    EXPECT_TRUE(LinearizeMap(Map, 0, true));
    EXPECT_FALSE(LinearizeMap(Map, 0, true));
    EXPECT_THAT(Sites(Map), ElementsAre(Pair("40", 40)));
    EXPECT_EQ(Map.Sequence, Bases100());

    // Residue 11 moves site 40 to 30. With false as the last argument the sites move but the
    // sequence stays as it was.
    User.Lines = {"11"};
    EXPECT_TRUE(LinearizeMap(Map, 0, false));
    EXPECT_THAT(Sites(Map), ElementsAre(Pair("40", 30)));
    EXPECT_EQ(Map.Sequence, Bases100());
}

TEST_F(FragmentEdits, ATypedResidueOffTheMapIsRefusedAndChangesNothingHoweverFarOff) {
    AddSites({40});
    // 0 and 102 lie just outside the accepted 1 to 101. The two extremes of int would overflow if
    // the range were checked only after a sum or difference.
    User.Lines = {"-2147483648", "2147483647", "0", "102"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(LinearizeMap(Map, 0, true));
    EXPECT_EQ(User.Messages, QStringList(4, "Number out of range."));
    EXPECT_THAT(Sites(Map), ElementsAre(Pair("40", 40)));
    EXPECT_EQ(Map.Sequence, Bases100());
}

TEST_F(FragmentEdits, ARegionAcrossTheNewOriginIsSplitIntoTwoThatCoverExactlyItsBases) {
    // A region over the new origin leaves a piece at each end of the map, with the hyphen on the
    // side of the cut. With the cut behind 30, 25..35 becomes 95..100 and 1..5. A region that ends
    // on base 30 lies wholly in front of the cut and keeps its name.
    const struct {
        RegionSpan Before;
        int Cut;
        std::vector<Span> After;
    } cases[] = {
        {{90, 10, kForward}, 0, {{"-r", 1, 10}, {"r-", 90, 100}}},
        {{10, 90, kReverse}, 0, {{"-r", 10, 1}, {"r-", 100, 90}}},
        {{25, 35, kForward}, 30, {{"-r", 1, 5}, {"r-", 95, 100}}},
        {{20, 30, kForward}, 30, {{"r", 90, 100}}},
        {{30, 20, kReverse}, 30, {{"r", 100, 90}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Cut);
        Surface.ClearDocument();
        TMapBone& map = Window.NewMap(MapShape::Circular, 100);
        TGeneSeg& region = AddRegion(map, "r", test.Before);
        // Both values are set by hand so that the loop below can tell whether each piece took them
        // over from the region.
        region.Thickness = 7;
        region.ArrowStyle = Arrowhead::None;
        if (test.Cut == 0)
            User.Lines = {"1"}; // Asked for a cut at 0.
        EXPECT_TRUE(LinearizeMap(map, test.Cut, true));
        EXPECT_EQ(Spans(map), test.After);
        for (const TGeneSeg& piece : map.Regions()) {
            EXPECT_EQ(std::tuple(piece.Direction, piece.Thickness, piece.ArrowStyle),
                      std::tuple(test.Before.Direction, 7, Arrowhead::None));
            EXPECT_EQ(piece.NameLabel->Caption, piece.RegionName);
        }
    }
}

TEST_F(FragmentEdits, DeletingARangeClosesTheGapAndMarksTheJoint) {
    // Sites 30, 35 and 40 stand in the deleted range, its two ends included, and 29 and 41 just
    // outside it.
    AddSites({29, 30, 35, 40, 41, 100});
    AddRegion(Map, "end cut", {20, 35});
    // The regions cover the ways a range can meet them: cut at the end, cut at the start,
    // swallowed, spanned, and cut while running in reverse.
    AddRegion(Map, "start cut", {40, 50});
    AddRegion(Map, "inside", {32, 38});
    AddRegion(Map, "around", {20, 50});
    AddRegion(Map, "back", {35, 20, kReverse});
    const size_t labels = Surface.Objects<TGeneLabel>().size();

    EXPECT_TRUE(ApplyFragmentEdit(Map, Deletion(30, 40)));

    EXPECT_EQ(Map.MapSize, 89);
    EXPECT_EQ(Map.Sequence, Bases100().substr(0, 29) + Bases100().substr(40));
    // Base 41 closes up to 30, where the joint site stands too, and 100 becomes 89.
    EXPECT_THAT(Sites(Map), ElementsAre(Pair("29", 29), Pair("41", 30), Pair("100", 89), Pair(kDeletionJointName, 30)));
    // A region that loses its end takes in the base behind the gap and so ends at 30. The one
    // around the gap keeps both its ends and therefore its name.
    EXPECT_THAT(Spans(Map), ElementsAre(Span("-end cut", 20, 30), Span("-start cut", 30, 39), Span("around", 20, 39),
                                        Span("back-", 30, 20)));
    // The region inside the range is gone and its label with it.
    EXPECT_EQ(Surface.Objects<TGeneLabel>().size(), labels - 1);
    EXPECT_TRUE(Map.NeedsRelayout);
}

// When the deleted range touches the end of the map, the base behind the gap is the first one.
// Regions then end on their own last base: without 90 to 10, 79 bases are left, and 70..95 becomes
// 60..79. The joint goes to the last base as well, except for 1 to 10, where it stands on the new
// base 1.
TEST_F(FragmentEdits, ARangeThatReachesTheOriginEndsTheRegionsAtTheMapsEnd) {
    const struct {
        int From;
        int To;
        int Joint;
        std::vector<Span> After;
    } cases[] = {
        {90, 10, 79, {{"-a", 60, 79}, {"-b", 1, 20}}},
        {90, 100, 89, {{"-a", 70, 89}, {"b", 5, 30}}},
        {1, 10, 1, {{"a", 60, 85}, {"-b", 1, 20}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.From);
        Surface.ClearDocument();
        TMapBone& map = Window.NewMapOf(MapShape::Circular, Bases100());
        AddRegion(map, "a", {70, 95});
        AddRegion(map, "b", {5, 30});
        EXPECT_TRUE(ApplyFragmentEdit(map, Deletion(test.From, test.To)));
        EXPECT_EQ(Spans(map), test.After);
        EXPECT_THAT(Sites(map), ElementsAre(Pair(kDeletionJointName, test.Joint)));
    }
}

TEST_F(FragmentEdits, InsertingSplitsTheRegionAtThePointAndKeepsSitesOnTheirBases) {
    AddSites({49, 50, 51});
    AddRegion(Map, "r", {40, 60});
    AddRegion(Map, "back", {60, 40, kReverse});
    AddRegion(Map, "clear", {60, 70});

    // The fragment goes in front of base 50, so site 49 stays while 50 and 51 move on by 10.
    EXPECT_TRUE(ApplyFragmentEdit(Map, Insertion(50, 10)));

    EXPECT_EQ(Map.MapSize, 110);
    EXPECT_EQ(Map.Sequence, Bases100().substr(0, 49) + std::string(10, 'N') + Bases100().substr(49));
    EXPECT_THAT(Sites(Map), ElementsAre(Pair("49", 49), Pair("50", 60), Pair("51", 61)));
    // The piece in front of the fragment ends on the first inserted base, and the one behind
    // starts on old base 50, now 60. The mark likewise ends one base behind its ten. New pieces
    // follow the existing regions in the list.
    EXPECT_THAT(Spans(Map), ElementsAre(Span("r-", 40, 50), Span("back-", 50, 40), Span("clear", 70, 80),
                                        Span("-r", 60, 70), Span("-back", 70, 60), Span("Inserted", 50, 60)));
}

TEST_F(FragmentEdits, BothPiecesOfARegionInARowReturnToItsLaneWhenTheLineBecomesACircle) {
    TMapBone& map = Window.NewMapOf(MapShape::Linear, Bases100());
    // The region starts out two lanes away from the map, an offset that arranging the line in rows
    // replaces.
    AddRegion(map, "exon", {40, 60}, 2 * kFeatureLaneWidth);
    ArrangeRegionsLinear(map);
    // Without this difference the test would prove nothing, as the offset would never have had to
    // be restored.
    ASSERT_NE(map.Regions().at(0).get().Offset, 2 * kFeatureLaneWidth) << "the region stands in a row";

    EXPECT_TRUE(ApplyFragmentEdit(map, Insertion(50, 10)));
    EXPECT_TRUE(ToggleMapShape(map));
    Surface.UpdateLayout();

    std::vector<std::pair<std::string, int>> offsets;
    for (const TGeneSeg& region : map.Regions())
        offsets.emplace_back(region.RegionName, region.Offset);
    // Both halves return to the offset from before the rows, though the cut was made while the
    // region stood in one. The fragment's own region never had another lane and gets 0.
    EXPECT_THAT(offsets, ElementsAre(Pair("exon-", 2 * kFeatureLaneWidth), Pair("-exon", 2 * kFeatureLaneWidth),
                                     Pair("Inserted", 0)));
}

TEST_F(FragmentEdits, InsertingAtZeroOrOneGoesInFrontOfTheFirstBase) {
    // The region 8..3 runs over the origin, just where the fragment goes in. Its halves become
    // 10..12 and 3..5, and the first ends on its own last base, as the inserted bases stand at the
    // other end of the map.
    for (const int position : {0, 1}) {
        SCOPED_TRACE(position);
        Surface.ClearDocument();
        TMapBone& map = Window.NewMapOf(MapShape::Circular, "ACGTACGTAC");
        AddSite(map, "1", 1);
        AddRegion(map, "across", {8, 3});
        EXPECT_TRUE(ApplyFragmentEdit(map, Insertion(position, 2)));
        EXPECT_EQ(map.Sequence, "NNACGTACGTAC");
        EXPECT_THAT(Sites(map), ElementsAre(Pair("1", 3)));
        EXPECT_THAT(Spans(map), ElementsAre(Span("across-", 10, 12), Span("-across", 3, 5), Span("Inserted", 1, 3)));
    }
}

TEST_F(FragmentEdits, AnEditKeepsTheOneBaseThatIsLeftOfARegion) {
    // Each case leaves a piece whose start equals its end, which must not be taken for an empty
    // one. Bases 5 long put in at 50 push the last base of 40..50 to 55, which remains as 55..55.
    // Deleting base 37 of 37..38 leaves old base 38 as 37..37.
    const struct {
        const char* Fault;
        RegionSpan Before;
        TFragmentParams Edit;
        std::vector<Span> After;
    } cases[] = {
        {"drops the last base of a forward region that the fragment goes in front of",
         {40, 50, kForward},
         Insertion(50, 5),
         {{"r-", 40, 50}, {"-r", 55, 55}, {"Inserted", 50, 55}}},
        {"drops the first base of a reverse region that the fragment goes in front of",
         {50, 40, kReverse},
         Insertion(50, 5),
         {{"r-", 50, 40}, {"-r", 55, 55}, {"Inserted", 50, 55}}},
        {"drops the last base of the map from a region across the origin",
         {100, 5, kForward},
         Insertion(1, 5),
         {{"r-", 105, 105}, {"-r", 6, 10}, {"Inserted", 1, 6}}},
        {"drops a region of which the deletion leaves one base",
         {37, 38, kForward},
         Deletion(37, 37),
         {{"-r", 37, 37}}},
        {"drops a region of which a deletion up to the origin leaves one base",
         {95, 100, kForward},
         Deletion(96, 100),
         {{"-r", 95, 95}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Fault);
        Surface.ClearDocument();
        TMapBone& map = Window.NewMapOf(MapShape::Circular, Bases100());
        AddRegion(map, "r", test.Before);
        EXPECT_TRUE(ApplyFragmentEdit(map, test.Edit));
        EXPECT_EQ(Spans(map), test.After);
        // One label for each remaining region, so a short piece neither lacks its label nor leaves
        // one behind.
        EXPECT_EQ(Surface.Objects<TGeneLabel>().size(), test.After.size());
    }
}

TEST_F(FragmentEdits, TheLabelOfAShortPieceGivesWayToThatOfItsOtherHalf) {
    TMapBone& line = Window.NewMap(MapShape::Linear, 5000);
    // On 5000 bases, the halves 1000..1100 and 1105..1105 are drawn so close together that their
    // labels would want the same place.
    AddRegion(line, "region", {1000, 1100});
    // Gives the label a place before the cut, so that the edit starts from a map already laid out.
    Surface.UpdateLayout();
    EXPECT_TRUE(ApplyFragmentEdit(line, Insertion(1100, 5)));
    Surface.UpdateLayout();
    ASSERT_EQ(Spans(line).at(1), Span("-region", 1105, 1105));
    const TGeneSeg& nearPiece = line.Regions().at(0);
    const TGeneSeg& farPiece = line.Regions().at(1);
    // The label boxes are drawn in by 4 before the comparison, so their margins may overlap.
    const auto letters = [](const TGeneSeg& piece) { return piece.NameLabel->Bounds.Grown(-4); };
    EXPECT_FALSE(RectsIntersect(letters(nearPiece), letters(farPiece)));
}

// The selection 20 to 70 lies behind each of the edits at 10, so its old numbers would point at
// other bases afterwards. It is set again each time, since the same map goes through all three
// edits.
TEST_F(FragmentEdits, AnEditForgetsTheFragmentSelectionWhosePositionsItChanged) {
    const std::pair<const char*, std::function<bool(TMapBone&)>> edits[] = {
        {"insert", [](TMapBone& map) { return ApplyFragmentEdit(map, Insertion(10, 5)); }},
        {"delete", [](TMapBone& map) { return ApplyFragmentEdit(map, Deletion(10, 15)); }},
        {"linearize", [](TMapBone& map) { return LinearizeMap(map, 10, true); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        Map.FragmentSelection = {20, 70};
        EXPECT_TRUE(edit(Map));
        EXPECT_EQ(std::pair(Map.FragmentSelection.From, Map.FragmentSelection.To), std::pair(0, 0));
    }
}

// Position 35 lies within the deleted range and so has no meaning afterwards; the fragment goes in
// at 30, where the gap closed. The joint site stands on old base 41, which the five new bases push
// from 30 to 35.
TEST_F(FragmentEdits, AFragmentThatReplacesARangeGoesInAtTheJoint) {
    TFragmentParams params = Insertion(35, 5);
    params.DeleteFirst = true;
    params.RangeFrom = 30;
    params.RangeTo = 40;
    params.DeleteLength = 11;
    EXPECT_TRUE(ApplyFragmentEdit(Map, params));
    EXPECT_EQ(Map.Sequence, Bases100().substr(0, 29) + "NNNNN" + Bases100().substr(40));
    EXPECT_THAT(Sites(Map), ElementsAre(Pair(kDeletionJointName, 35)));
    EXPECT_THAT(Spans(Map), ElementsAre(Span("Inserted", 30, 35)));
}

TEST_F(FragmentEdits, TheClipboardSourceTakesAsManyBasesAsWereAskedFor) {
    TFragmentParams params = Insertion(3, 4, FragmentSource::Clipboard);
    // Six bases wait on the clipboard and four are asked for, so the two C at the end must stay
    // out.
    params.ClipboardBases = "GGGGCC";
    params.FragmentName = "Clipboard";
    EXPECT_TRUE(ApplyFragmentEdit(Map, params));
    EXPECT_EQ(Map.Sequence.substr(0, 8), "ACGGGGGT");
    EXPECT_THAT(Spans(Map), ElementsAre(Span("Clipboard", 3, 7)));
}

TEST_F(FragmentEdits, AnEditTheMapCannotTakeIsRefusedBeforeAnythingChanges) {
    AddSites({50});
    AddRegion(Map, "r", {40, 60});
    TFragmentParams shortClipboard = Insertion(3, 4, FragmentSource::Clipboard);
    shortClipboard.ClipboardBases = "GG";
    // In the order of the messages expected below. The range 50 to 49 runs once round the circle
    // and takes all 100 bases, and the first insertion would give the map one base more than the
    // limit.
    const TFragmentParams refused[] = {
        Deletion(1, 100),
        Deletion(50, 49),
        Insertion(3, kMaxSequenceLength - 99),
        shortClipboard,
        Insertion(3, 4, FragmentSource::Clipboard),
        Insertion(3, 4, FragmentSource::None),
    };
    // Done before the snapshot, so that a layout still due can't make the saved bytes differ.
    Surface.UpdateLayout();
    // Comparing the whole saved document also catches a change that no message or position would
    // show, such as a site moved before the refusal.
    const QByteArray before = SaveToStream(Surface);
    for (const TFragmentParams& params : refused)
        EXPECT_FALSE(ApplyFragmentEdit(Map, params));
    EXPECT_EQ(SaveToStream(Surface), before);
    EXPECT_THAT(User.Messages,
                ElementsAre("Sorry, the whole map cannot be deleted.", "Sorry, the whole map cannot be deleted.",
                            "Sorry, a map with a sequence can hold at most 63999 bp.",
                            "The Clipboard holds only 2 bp now. Nothing was inserted.",
                            "The Clipboard holds no sequence now. Nothing was inserted.",
                            "Please choose the source of the fragment."));

    // Fills the map exactly to the limit, which is still allowed.
    EXPECT_TRUE(ApplyFragmentEdit(Map, Insertion(3, kMaxSequenceLength - 100)));
    // A map without a sequence isn't held to that limit, but 6 more bases would take its size past
    // the largest int.
    TMapBone& bare = Window.NewMap(MapShape::Circular, INT_MAX - 5);
    EXPECT_FALSE(ApplyFragmentEdit(bare, Insertion(3, 6)));
    EXPECT_EQ(bare.MapSize, INT_MAX - 5);
}

TEST_F(FragmentEdits, AnEditLeavesOtherMapsAndOneBaseRegionsItDoesNotTouch) {
    // Has parts at 35, within the range that is deleted from the other map, so an edit that
    // reached beyond its own map would show.
    TMapBone& other = Window.NewMap(MapShape::Linear, 100);
    AddRegion(other, "other", {35, 35});
    AddSite(other, "other", 35);
    AddRegion(Map, "one base", {80, 80});
    // Of 35..41 only base 41 survives, as 30..30. The region at 80 has one base from the start and
    // just moves down by 11.
    AddRegion(Map, "left with one", {35, 41});

    EXPECT_TRUE(ApplyFragmentEdit(Map, Deletion(30, 40)));

    EXPECT_THAT(Spans(other), ElementsAre(Span("other", 35, 35)));
    EXPECT_THAT(Sites(other), ElementsAre(Pair("other", 35)));
    EXPECT_THAT(Spans(Map), ElementsAre(Span("one base", 69, 69), Span("-left with one", 30, 30)));
    EXPECT_EQ(Surface.Objects<TGeneLabel>().size(), 3U);
}

TEST_F(FragmentEdits, KeepingTheScaleGrowsAndShrinksTheDrawnMap) {
    // Half the bases go, so at the same scale the circle shrinks from 200 to 100 across around the
    // same centre.
    TFragmentParams deletion = Deletion(1, 50);
    deletion.KeepScale = true;
    EXPECT_TRUE(ApplyFragmentEdit(Map, deletion));
    Surface.UpdateLayout();
    EXPECT_EQ(Map.Bounds, TRect(150, 120, 250, 220));

    TMapBone& line = Window.NewMap(MapShape::Linear, 100);
    // 50 bases more on 100 make the line half as long again, 750 after 500.
    TFragmentParams insertion = Insertion(10, 50);
    insertion.KeepScale = true;
    EXPECT_TRUE(ApplyFragmentEdit(line, insertion));
    Surface.UpdateLayout();
    EXPECT_EQ(line.Bounds.Width(), 750);

    insertion.InsertLength = 2'000;
    // Outgrowing the page only brings a notice; the edit still goes through.
    EXPECT_TRUE(ApplyFragmentEdit(Window.NewMap(MapShape::Circular, 100), insertion));
    EXPECT_THAT(User.Messages, ElementsAre("Map is bigger than page. You may need to resize it with Map Options..."));
}

TEST_F(FragmentEdits, TurningACircleIntoALineAndBackKeepsItsSizeAndItsParts) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 100);
    AddSite(map, "25", 25);
    AddRegion(map, "r", {10, 20});
    Surface.UpdateLayout();
    // The way to a line asks for the residue. The way back, further down, asks nothing, so one
    // answer is enough.
    User.Lines = {"1"};
    EXPECT_TRUE(ToggleMapShape(map));
    Surface.UpdateLayout();
    EXPECT_FALSE(map.IsCircular());
    EXPECT_EQ(map.Bounds, TRect(2, 250, 630, 252)); // 628 long, centred on the circle, but not beyond the left edge.
    EXPECT_GT(map.Regions().at(0).get().Bounds.Top, map.Bounds.Bottom) << "the region is stacked below the line";
    // The features have to follow the map to its new shape, or they would be laid out around a
    // circle that is gone.
    for (const TDrawObject& part : map.Parts())
        if (const auto* feature = dynamic_cast<const MapFeature*>(&part)) {
            EXPECT_FALSE(feature->OnCircularMap());
        }

    EXPECT_TRUE(ToggleMapShape(map));
    Surface.UpdateLayout();
    EXPECT_TRUE(map.IsCircular());
    EXPECT_EQ(map.Bounds.Width(), 200);
    EXPECT_THAT(Sites(map), ElementsAre(Pair("25", 25)));
    EXPECT_THAT(Spans(map), ElementsAre(Span("r", 10, 20)));

    // Calling off the question must leave the shape as it was.
    User.Lines = {ScriptedPrompts::kCancel};
    EXPECT_FALSE(ToggleMapShape(map));
    EXPECT_TRUE(map.IsCircular());
}

TEST_F(FragmentEdits, EditThatWouldTakeTheMapBeyondWhatADocumentHoldsChangesNothing) {
    TFragmentParams keepingScale = Insertion(1, 1'000'000);
    keepingScale.KeepScale = true;
    // Each edit is refused for its drawn size and not for its number of bases. The circle amid the
    // drawing shows why the width counts as well as the edges: 166 times 200 is 33'200, yet its
    // edges would lie only 16'600 from the centre.
    const struct {
        const char* Fault;
        MapShape Shape;
        TRect Bounds;
        std::function<bool(TMapBone&)> Edit;
    } cases[] = {
        {"a line that keeps its scale grows past the edge",
         MapShape::Linear,
         {50, 250, 550, 252},
         [&](TMapBone& map) { return ApplyFragmentEdit(map, keepingScale); }},
        {"a circle that keeps its scale grows past the edge",
         MapShape::Circular,
         {100, 70, 300, 270},
         [&](TMapBone& map) { return ApplyFragmentEdit(map, keepingScale); }},
        {"a circle amid the drawing that keeps its scale grows wider than a document stores",
         MapShape::Circular,
         {-100, -100, 100, 100},
         [&](TMapBone& map) {
             TFragmentParams wider = Insertion(1, 165'000);
             wider.KeepScale = true;
             return ApplyFragmentEdit(map, wider);
         }},
        {"a circle whose line would be longer than a document holds",
         MapShape::Circular,
         {100, 70, 20'100, 20'070},
         [](TMapBone& map) { return ToggleMapShape(map); }},
    };
    for (const auto& edit : cases) {
        TMapBone& map = Window.NewMap(edit.Shape, 1000);
        // Sets both rectangles, so the map has the case's size whether it is drawn as a line or as
        // a circle.
        map.Bounds = map.CircleRect = edit.Bounds;
        Surface.UpdateLayout();
        // Each case must bring exactly one message of its own.
        User.Messages.clear();

        EXPECT_FALSE(edit.Edit(map)) << edit.Fault; // Before any question is asked.
        Surface.UpdateLayout();
        EXPECT_EQ(map.MapSize, 1000) << edit.Fault;
        EXPECT_EQ(map.Shape, edit.Shape) << edit.Fault;
        EXPECT_EQ(map.Bounds, edit.Bounds) << edit.Fault;
        EXPECT_EQ(User.Messages.size(), 1) << edit.Fault;
        // The refused edit must leave a document that can still be saved.
        EXPECT_NO_THROW(SaveToStream(Surface)) << edit.Fault;
        // The next case starts without this map, so a failed save can only come from its own.
        Surface.DeleteObject(map);
    }
}

TEST_F(FragmentEdits, LabelsOfAMapAtTheEdgeStayWhereADocumentHoldsThem) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 100);
    // Leaves 67 units between the circle and 32'767, the furthest edge that a document holds, so
    // long labels on its right side have no room outwards.
    map.Bounds = {32'500, 100, 32'700, 300};
    for (int position = 20; position <= 30; ++position)
        AddSite(map, "a site with a long name", position); // At three o'clock, stacked outwards.
    Surface.UpdateLayout();

    for (const TDrawObject& part : map.Parts())
        EXPECT_TRUE(FitsDocument(part.StoredArea()));
    EXPECT_NO_THROW(SaveToStream(Surface));
}

TEST_F(FragmentEdits, ACircleNearTheRightEdgeBecomesALineThatEndsInsideIt) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 1000);
    // The line is π times 9'500, or 29'845 long. Centred on the circle at 26'750 it would run to
    // about 41'672, so it has to be moved left until it ends at the edge.
    map.Bounds = {22'000, 100, 31'500, 9'600};
    Surface.UpdateLayout();
    User.Lines = {"1"};

    EXPECT_TRUE(ToggleMapShape(map));
    Surface.UpdateLayout();
    EXPECT_EQ(map.Bounds.Right, 32'767);
    EXPECT_EQ(map.Bounds.Width(), 29'845); // As long as the circle was round.
    EXPECT_NO_THROW(SaveToStream(Surface));
}

} // namespace
} // namespace korvitan
