/*
 * Tests the two searches of a sequence, for a typed target and for open reading frames, on small
 * sequences built so that each match and its position can be worked out by hand. The dialogs
 * remember some of their settings from one run to the next, and several tests depend on that by
 * running the same command again. The later tests are about layout: they place a region or a label
 * where the found frames will want to lie, run the search, and ask label_geometry for whatever
 * still collides.
 */
#include "app/app_fixture.h"
#include "mapmodel/label_geometry.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"
#include "sequence/bases.h"
#include "sequence/genetic_code.h"

#include <QAbstractButton>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FindSequenceDialog = AppTest;
using FindOrfsDialog = AppTest;

/// Of the sites that are not restriction sites.
std::vector<std::string> FoundSites(const TMapBone& map) {
    // Restriction sites are left out because they would mix with the matches that the dialog adds.
    std::vector<std::string> labels;
    for (const TMapSite& site : map.Sites())
        if (site.Origin == SiteOrigin::Entered)
            labels.push_back(site.LabelText());
    return labels;
}

TEST_F(FindSequenceDialog, CountsOnTheChosenStrandsAndShowsTheMatchesAcrossTheOrigin) {
    // 24 bases whose last two and first two spell GATC once the circle is closed. The target reads
    // the same on both strands, so each strand has one match. The top one starts at base 23; the
    // bottom one runs back from base 2 and is labelled 3, the base next to its start.
    const TMapBone& map = OpenSequence(QByteArray("TC") + QByteArray(20, 'A') + "GA", MapShape::Circular);
    Run("FindSequence1", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "OKBtn"), "Show On Map");
        // Typed in lower case to show that case does not matter to the search.
        Type(dialog, "Edit1", "gatc");
        Click(dialog, "Button1");
        EXPECT_EQ(TextOf(dialog, "Label4"), "1");
        Click(dialog, "CheckBox1");
        Click(dialog, "Button1");
        EXPECT_EQ(TextOf(dialog, "Label4"), "2");
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, "Edit2", "Sau3AI");
        Click(dialog, "OKBtn");
    });
    EXPECT_THAT(FoundSites(map), ElementsAre("Sau3AI 23", "Sau3AI 3"));
    EXPECT_TRUE(Surface().Modified);

    Run("FindSequence1", [](QDialog& dialog) {
        Click(dialog, "HelpBtn");
        // An empty target adds no site and brings no message.
        Type(dialog, "Edit1", "");
        Click(dialog, "OKBtn");
    });
    EXPECT_EQ(FoundSites(map).size(), 2U);
    EXPECT_THAT(User.HelpTopics, ElementsAre("FindingSeq"));
    EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(FindSequenceDialog, AsksBeforeShowingMoreThanFiftyAsCountedForTheMapAndStrandsAtHand) {
    // A is found 26 times on the top strand and, opposite the 25 T, 25 times on the bottom one,
    // which is one more than passes without a question.
    const QByteArray fiftyOne = QByteArray(26, 'A') + QByteArray(25, 'T');
    const TMapBone& first = OpenSequence(fiftyOne);
    User.Answers = {Answer::No};
    Run("FindSequence1", [](QDialog& dialog) {
        Type(dialog, "Edit1", "A");
        Click(dialog, "Button1");
        EXPECT_EQ(TextOf(dialog, "Label4"), "26");
        // The second strand is added after the count of 26, and OK follows without another count.
        // The question must still speak of 51.
        Click(dialog, "CheckBox1");
        Click(dialog, "OKBtn");
    });
    EXPECT_THAT(User.Messages, ElementsAre("51 targets found. Are you sure you want to display this many sites?"));
    EXPECT_THAT(FoundSites(first), IsEmpty());

    User.Answers = {Answer::Yes};
    // Target, strands and count are all kept from the refused run, so OK alone is enough.
    Run("FindSequence1", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "Label4"), "51");
        Click(dialog, "OKBtn");
    });
    EXPECT_EQ(FoundSites(first).size(), 51U);

    // The count of 51 is kept, but this map has 50.
    User.Messages.clear();
    // Without its first A the sequence gives 25 matches on each strand, exactly 50, and so no
    // question may come.
    const TMapBone& second = OpenSequence(fiftyOne.mid(1));
    Run("FindSequence1", [](QDialog& dialog) { Click(dialog, "OKBtn"); });
    EXPECT_THAT(User.Messages, IsEmpty());
    EXPECT_EQ(FoundSites(second).size(), 50U);
}

/// A start codon, that many further codons, and a stop codon.
QByteArray Gene(int codons) {
    // The filler reads CCC, or GGG on the other strand, and neither is a start or a stop codon.
    // Gene(100) has 3 + 300 + 3 = 306 bases.
    return "ATG" + QByteArray(kCodonLength * codons, 'C') + "TAA";
}

// The same gene on the bottom strand: read along the top one, its stop codon comes first and its
// start codon last.
QByteArray ReverseGene(int codons) {
    return QByteArray::fromStdString(ReverseComplement(Gene(codons).toStdString()));
}

TEST_F(FindOrfsDialog, MarksTheChosenFramesEachInItsLaneUpToTheEndsOfTheSequence) {
    // Each gene's stop codon is at an end of the sequence: bases 610 to 612 on the top strand, 1 to 3 on the bottom
    // one.
    const TMapBone& map = OpenSequence(ReverseGene(100) + Gene(100), MapShape::Circular);
    Run("FindORFs1", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "Edit1"), "100");
        Type(dialog, "Edit2", "atg");
        // Adds frame -1 to frame 1, which is already ticked.
        Click(dialog, "CheckBox4");
        Click(dialog, "OKBtn");
    });
    std::vector<std::tuple<std::string, int, int, RegionDirection>> regions;
    for (const TGeneSeg& region : map.Regions())
        regions.emplace_back(region.NameLabel->Caption, region.StartPos, region.EndPos, region.Direction);
    // The reverse gene fills bases 1 to 306 and the forward one 307 to 612. Each region ends on
    // the first base of its stop codon as its own strand is read: 610 going up, 3 going down.
    EXPECT_THAT(regions, ElementsAre(std::tuple("ORF 1-1", 307, 610, RegionDirection::Clockwise),
                                     std::tuple("ORF -1-1", 306, 3, RegionDirection::CounterClockwise)));

    const TGeneSeg& forward = map.Regions().at(0);
    const TGeneSeg& reverse = map.Regions().at(1);
    // A lane is the label's font size plus 16. Frame -1 comes fourth, after 1, 2 and 3, and keeps
    // the fourth lane although frames 2 and 3 were not chosen.
    EXPECT_EQ(forward.Offset, forward.NameLabel->LabelFont.Size + 16);
    EXPECT_EQ(reverse.Offset, 4 * forward.Offset);
    for (const TGeneSeg* region : {&forward, &reverse})
        EXPECT_EQ(std::tuple(region->Thickness, region->Reserved.Mark), std::tuple(8, RegionReserved::kOrfMark));

    // The frames stay chosen; the length returns to 100.
    Run("FindORFs1", [](QDialog& dialog) {
        // Differs from the default, so a length that was wrongly kept would show in the next run.
        Type(dialog, "Edit1", "101");
        Click(dialog, "OKBtn");
    });
    Run("FindORFs1", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "Edit1"), "100");
        EXPECT_TRUE(Find<QAbstractButton>(dialog, "CheckBox4").isChecked());
    });
    EXPECT_EQ(map.Regions().size(), 2U);
}

TEST_F(FindOrfsDialog, LanesOfFramesMakeRoomAmongTheFeaturesAndSitesOfTheMap) {
    // On the example's line a frame's lane comes onto the rows of its features, and around its circle onto the site
    // labels.
    using namespace label_geometry;
    for (const MapShape shape : {MapShape::Linear, MapShape::Circular}) {
        SCOPED_TRACE(shape == MapShape::Linear ? "line" : "circle");
        const TMapBone& map = OpenExample(shape);
        Run("FindORFs1", [](QDialog& dialog) {
            TickEveryFrame(dialog);
            Click(dialog, "OKBtn");
        });
        // Too few regions would let the checks below pass without testing anything.
        ASSERT_GT(map.Regions().size(), 13U);
        EXPECT_THAT(RegionsOnEachOther(map), IsEmpty());
        EXPECT_THAT(TextsUnderRegions(map), IsEmpty());
        EXPECT_THAT(CoveringTexts(map), IsEmpty());
        EXPECT_THAT(RegionLabelsOnSites(map), IsEmpty());
        if (shape == MapShape::Linear) {
            EXPECT_THAT(LabelsAwayFromTheirRegions(map), IsEmpty());
            // Each frame in a row of its own, below the map's own regions.
            std::map<std::string, std::set<int>> rowsOfFrames;
            int lowestFeature = 0;
            for (const TGeneSeg& region : map.Regions()) {
                // The name is cut at its last '-', because reverse frames have one of their own:
                // "ORF -1-1" becomes "ORF -1" and "ORF 1-1" becomes "ORF 1".
                if (region.Reserved.Mark == RegionReserved::kOrfMark)
                    rowsOfFrames[region.RegionName.substr(0, region.RegionName.rfind('-'))].insert(region.Bounds.Top);
                else
                    lowestFeature = std::max(lowestFeature, region.Bounds.Bottom);
            }
            ASSERT_GE(rowsOfFrames.size(), 3U);
            std::set<int> rows;
            for (const auto& [frame, tops] : rowsOfFrames) {
                EXPECT_EQ(tops.size(), 1U) << frame;
                EXPECT_GT(*tops.begin(), lowestFeature) << frame;
                rows.insert(*tops.begin());
            }
            // Two frames on the same row would fall together in the set and make it smaller than
            // the number of frames.
            EXPECT_EQ(rows.size(), rowsOfFrames.size());
        }
    }
}

TEST_F(FindOrfsDialog, FramesMoveOutwardTogetherOffTheRingsOfOtherRegionsOnACircle) {
    // A feature lies on the ring of frame 1, over the frame's ORF; the lanes of all frames then move out past it, when
    // they are found on the circle and when they come back to it from a line.
    for (const bool foundOnALine : {false, true}) {
        SCOPED_TRACE(foundOnALine ? "found on a line" : "found on the circle");
        // The three bases at either end keep both genes in frame 1 of their strand. They lie at 4
        // to 309 and 310 to 615, so an exon from 400 to 500 is on top of the forward one.
        TMapBone& map = OpenSequence("CCC" + ReverseGene(100) + Gene(100) + "CCC", MapShape::Circular);
        TGeneSeg& exon = AddRegion(map, "exon", {400, 500});
        // Computed as the search computes the lane of frame 1, which puts the exon exactly on that
        // ring.
        const int lane = exon.NameLabel->LabelFont.Size + 16;
        exon.Offset = lane;
        // Called after Offset is set, so that the region is placed by its new value.
        PlaceRegion(exon);
        if (foundOnALine) {
            // Queued as the answer for turning the circle into a line. The same command further
            // down turns it back.
            User.Lines = {"1"};
            Run("Circularize2");
        }
        Run("FindORFs1", [](QDialog& dialog) {
            TickEveryFrame(dialog);
            Click(dialog, "OKBtn");
        });
        if (foundOnALine)
            Run("Circularize2");
        ASSERT_TRUE(map.IsCircular());
        ASSERT_EQ(map.Regions().size(), 3U);
        const TGeneSeg& forward = map.Regions().at(1);
        const TGeneSeg& reverse = map.Regions().at(2);
        ASSERT_EQ(std::tuple(forward.RegionName, reverse.RegionName), std::tuple("ORF 1-1", "ORF -1-1"));
        EXPECT_EQ(exon.Offset, lane);
        // Frame 1 has gone one lane beyond the exon. Frame -1 is still three lanes further out, as
        // it would be without the exon, so the frames moved as a group.
        EXPECT_EQ(forward.Offset, 2 * lane);
        EXPECT_EQ(reverse.Offset - forward.Offset, 3 * lane);
        EXPECT_THAT(label_geometry::RegionsOnEachOther(map), IsEmpty());
    }
}

TEST_F(FindOrfsDialog, ARegionLabelThatAFrameNowStandsNearerToMovesBesideItsOwnRegion) {
    // The exon's label stands outside the circle, clear of everything and by its exon, until the ring of frame 1 comes
    // between the two. The ring runs through no label, so that no site label is stacked again.
    TMapBone& map = OpenSequence("CCC" + Gene(100) + "CCC", MapShape::Circular);
    Surface().DeleteObjects([](const TDrawObject& object) { return dynamic_cast<const TMapSite*>(&object); });
    TGeneSeg& exon = AddRegion(map, "exon", {200, 290});
    Settle();
    // The angle runs clockwise from the top. With 312 bases, 245 is about 0.79 of a turn, on the
    // left and a little above the centre.
    const double angle = 2 * std::numbers::pi * 245 / map.MapSize; // the exon's middle
    const int lane = exon.NameLabel->LabelFont.Size + 16;
    const double radius = map.CircleRect.Width() / 2.0 + lane + 35; // clear of the ring of frame 1
    const TPoint centre = map.CircleRect.Center();
    // Sine gives the way to the right, and cosine is subtracted because y grows downward on the
    // screen.
    CenterRectOn(exon.NameLabel->Bounds, {centre.X + static_cast<int>(std::lround(radius * std::sin(angle))),
                                          centre.Y - static_cast<int>(std::lround(radius * std::cos(angle)))});
    // The label must begin nearest to its own exon, or the same check after the search would prove
    // nothing.
    ASSERT_EQ(label_geometry::RegionNearerToTheLabel(map, exon), nullptr);

    Run("FindORFs1", [](QDialog& dialog) { Click(dialog, "OKBtn"); });

    ASSERT_EQ(map.Regions().size(), 2U);
    EXPECT_EQ(label_geometry::RegionNearerToTheLabel(map, exon), nullptr);
    EXPECT_THAT(label_geometry::LabelsAwayWithAPlaceByTheirOwn(map), IsEmpty());
}

TEST_F(FindOrfsDialog, StaysOpenForAStartCodonThatIsNotThreeBases) {
    const TMapBone& map = OpenSequence("GTG" + Gene(100));
    Run("FindORFs1", [](QDialog& dialog) {
        // Too long, too short, and of the right length but with a character that is no base; all
        // three get the same message.
        for (const char* codon : {"GTGC", "GT", "G1G"}) {
            Type(dialog, "Edit2", codon);
            Click(dialog, "OKBtn");
        }
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "HelpBtn");
        // The same dialog goes on to accept a proper codon, in lower case, which shows that the
        // refusals left it usable.
        Type(dialog, "Edit2", "gtg");
        Type(dialog, "Edit1", "101");
        Click(dialog, "OKBtn");
    });
    EXPECT_THAT(User.Messages, ElementsAre("Start codon must be 3 bases long.", "Start codon must be 3 bases long.",
                                           "Start codon must be 3 bases long."));
    EXPECT_THAT(User.HelpTopics, ElementsAre("FindingORFs"));
    EXPECT_EQ(map.Regions().at(0).get().RegionName, "ORF 1-1");
}

TEST_F(FindOrfsDialog, SeeksNoOrfAcrossTheOrigin) {
    const QByteArray gene = Gene(100);
    // The 306 bases are cut at 150 and swapped, so the gene is whole only through the origin. The
    // start codon now has 50 codons, itself included, before the sequence ends, too few for the
    // default length of 100.
    const TMapBone& map = OpenSequence(gene.mid(150) + gene.left(150), MapShape::Circular);
    Run("FindORFs1", [](QDialog& dialog) { Click(dialog, "OKBtn"); });
    EXPECT_TRUE(map.Regions().empty());
}

} // namespace
} // namespace korvitan
