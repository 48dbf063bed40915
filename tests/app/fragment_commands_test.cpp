/*
 * Checks the commands that insert a fragment into a map, delete one from it, or turn a circle into
 * a line and back. A test opens a map of bare length or one with a sequence, scripts the dialog or
 * the prompt, and then compares map size, bases, regions and sites. The suite names are aliases of
 * one fixture, so they share its helpers. Messages gather in User over a whole test, so the lists
 * expected at the end also prove that nothing else was reported. Positions count from 1.
 */
#include "app/app_fixture.h"
#include "app/sequence_pane.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "sequence/feature_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include <set>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using InsertFragmentDialog = AppTest;
using DeleteFragmentDialog = AppTest;
using CircularizeCommand = AppTest;

bool Checked(const QDialog& dialog, const char* button) {
    return Find<QAbstractButton>(dialog, button).isChecked();
}

// Copies the names and positions, so the result does not change with later edits of the map.
std::vector<std::tuple<std::string, int, int>> Spans(const TMapBone& map) {
    std::vector<std::tuple<std::string, int, int>> spans;
    for (const TGeneSeg& region : map.Regions())
        spans.emplace_back(region.RegionName, region.StartPos, region.EndPos);
    return spans;
}

TEST_F(InsertFragmentDialog, ChecksThePositionAsItIsTypedAndInsertsUnknownBases) {
    TMapBone& map = NewMap(MapShape::Circular, 100);
    // The dialog proposes the end of the selection, 70, as the place to insert, not its start.
    map.FragmentSelection = {20, 70};
    Run("Insert1", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Insert Fragment");
        EXPECT_EQ(TextOf(dialog, "name"), "Untitled Map: 100 bp.");
        EXPECT_EQ(TextOf(dialog, "Edit1"), "70");
        // This map has a length but no bases, so the clipboard cannot be chosen as the source and
        // unknown bases are preselected.
        EXPECT_FALSE(Find<QWidget>(dialog, "r1").isEnabled());
        EXPECT_TRUE(Checked(dialog, "r2"));
        Type(dialog, "Edit1", "100");
        // The text is checked at each keystroke: 1 and 10 pass, and the last digit, which would
        // exceed the map size of 100, is refused. 100 itself is allowed.
        Type(dialog, "Edit1", "101");
        EXPECT_EQ(TextOf(dialog, "Edit1"), "10"); // Accepted on the way to 101.
        Type(dialog, "Edit2", "10");
        Type(dialog, "Edit1", "-5");
        // The refused value must leave the dialog open, since the next lines correct it and
        // confirm again.
        Click(dialog, "OKBtn");
        Type(dialog, "Edit1", "50");
        Click(dialog, "OKBtn");
    });
    EXPECT_THAT(User.Messages, ElementsAre("Number out of range.", "Number out of range."));
    EXPECT_EQ(map.MapSize, 110);
    // The end of the new region is one past its last base: 10 bases inserted at 50 fill 50 to 59.
    EXPECT_THAT(Spans(map), ElementsAre(std::tuple("Inserted", 50, 60)));
    EXPECT_TRUE(Surface().Modified);
}

TEST_F(InsertFragmentDialog, TakesTheClipboardAsItWasMeasuredAndRefusesWhatIsNoLongerThere) {
    TMapBone& map = OpenSequence(QByteArray(40, 'A'));
    // The toggle would hide a pane that is already shown. It must be visible here, because its
    // text is checked after the insertion.
    if (!MapWindow().PaneShown())
        MapWindow().ToggleSequencePane();
    // The blank does not count as a base, so the 13 characters measure 12 bp.
    QApplication::clipboard()->setText("gggggg cccccc");
    const auto insertFromClipboard = [](QDialog& dialog) {
        Click(dialog, "r1");
        EXPECT_EQ(TextOf(dialog, "Label3"), "12 bp");
        Type(dialog, "Edit1", "11");
        Click(dialog, "OKBtn");
    };
    Run("Insert1", insertFromClipboard);
    // Position 11 means in front of base 11: ten old bases, then the 12 new ones, then the other
    // 30.
    EXPECT_EQ(map.Sequence, std::string(10, 'A') + "ggggggcccccc" + std::string(30, 'A'));
    EXPECT_THAT(Spans(map), ElementsAre(std::tuple("Clipboard", 11, 23)));
    EXPECT_EQ(MapWindow().PaneEditor().toPlainText().count('g'), 6);

    // The clipboard changes between choosing it, when it is measured, and confirming. The dialog
    // must notice that 12 bp have become 3, or later that 3 have become none, and refuse rather
    // than insert something other than it showed.
    User.Dialogs.emplace_back([](QDialog& dialog) {
        Click(dialog, "r1");
        QApplication::clipboard()->setText("ggg");
        Click(dialog, "OKBtn");
    });
    Run("Insert1");
    User.Dialogs.emplace_back([](QDialog& dialog) {
        Click(dialog, "r1");
        QApplication::clipboard()->clear();
        Click(dialog, "OKBtn");
    });
    Run("Insert1");
    EXPECT_THAT(User.Messages, ElementsAre("The Clipboard holds only 3 bp now. Nothing was inserted.",
                                           "The Clipboard holds no sequence now. Nothing was inserted."));
    // Only the first insertion took effect: 40 and 12 bases.
    EXPECT_EQ(map.MapSize, 52);
}

TEST_F(InsertFragmentDialog, TakesTheFirstRecordOfTheClipboardWithoutItsHeaderAndTellsOfTheOthersOnce) {
    TMapBone& map = OpenSequence(QByteArray(40, 'A'));
    // Two FASTA records. The header lines must not be read as bases, and although the clipboard is
    // read when chosen and again on OK, the message about the second record may appear just once.
    QApplication::clipboard()->setText(">pX synthetic\ngggggg\n>pY\ncccccc\n");
    Run("Insert1", [](QDialog& dialog) {
        Click(dialog, "r1");
        EXPECT_EQ(TextOf(dialog, "Label3"), "6 bp");
        Type(dialog, "Edit1", "11");
        Click(dialog, "OKBtn");
    });
    EXPECT_EQ(map.Sequence, std::string(10, 'A') + "gggggg" + std::string(30, 'A'));
    EXPECT_THAT(User.Messages,
                ElementsAre("The text on the Clipboard holds 2 sequences. Only the first (6 bp) was read."));
}

TEST_F(InsertFragmentDialog, AClipboardWithoutSequenceLeavesNoSourceChosen) {
    TMapBone& map = OpenSequence(QByteArray(40, 'A'));
    QApplication::clipboard()->setText("1234");
    Run("Insert1", [](QDialog& dialog) {
        Click(dialog, "r1");
        EXPECT_EQ(TextOf(dialog, "Label3"), "No sequence");
        // Choosing a clipboard without bases clears the choice instead of falling back to unknown
        // bases, so OK has no source to work with and the dialog stays open.
        EXPECT_FALSE(Checked(dialog, "r1") || Checked(dialog, "r2"));
        Click(dialog, "OKBtn");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_THAT(User.Messages, ElementsAre("Please choose the source of the fragment."));
    EXPECT_EQ(map.MapSize, 40);
}

TEST_F(InsertFragmentDialog, EnzymeSitesAreThoseOfTheNewSequence) {
    // GAATTC begins at base 11 and GGATCC at 27. The labels give the cut, one base further on: 12
    // and 28.
    TMapBone& map = OpenSequence("AAAAAAAAAAGAATTCAAAAAAAAAAGGATCCAAAAAAAAAA");
    // Reads the sites anew at each call, so the same lambda serves before and after the edit.
    const auto labels = [&] {
        std::vector<std::string> texts;
        for (const TMapSite& site : map.Sites())
            texts.push_back(site.LabelText());
        return texts;
    };
    ASSERT_THAT(labels(), testing::IsSupersetOf({"EcoRI 12", "BamHI 28"}));

    Run("Insert1", [](QDialog& dialog) {
        // Three bases in front of 14 split GAATTC into GAA and TTC, so that site must vanish,
        // while the BamHI cut moves from 28 to 31.
        Type(dialog, "Edit1", "14");
        Type(dialog, "Edit2", "3");
        Click(dialog, "OKBtn");
    });
    EXPECT_THAT(labels(), testing::Contains("BamHI 31"));
    EXPECT_THAT(labels(), testing::Not(testing::Contains(testing::StartsWith("EcoRI"))));
}

TEST_F(InsertFragmentDialog, ThePiecesOfASplitRegionAndTheirLabelsStandApartOnALine) {
    for (const char* position : {"2317", "2300", "2340"}) { // Into misc_feature 2286..2348, near its middle and ends.
        // Each position gets a freshly opened example, so the splits do not add up.
        const TMapBone& map = OpenExample(MapShape::Linear);
        Run("Insert1", [&](QDialog& dialog) {
            Type(dialog, "Edit1", position);
            Type(dialog, "Edit2", "4");
            Click(dialog, "OKBtn");
        });
        Settle();
        // The margin at the top of a label may reach into the row above.
        std::vector<std::pair<std::string, TRect>> labels;
        for (const TGeneSeg& region : map.Regions()) {
            // A region may have no label, and the pointer is then null.
            if (!region.NameLabel)
                continue;
            TRect text = region.NameLabel->Bounds;
            text.Top += kRegionLabelTuck;
            labels.emplace_back(region.NameLabel->Caption, text);
        }
        // Compares each pair of labels once and none with itself.
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(RectsIntersect(labels[i].second, labels[j].second))
                    << position << ": " << labels[i].first << " on " << labels[j].first;
    }
}

TEST_F(DeleteFragmentDialog, ShowsTheLengthAsItIsTypedAndDeletesAcrossTheOrigin) {
    TMapBone& map = NewMap(MapShape::Circular, 100);
    // The end of the selection is one past its last base, so the field shows 40. Both ends count:
    // 30 to 40 are 11 bases, which leaves 89.
    map.FragmentSelection = {30, 41};
    AddSite(map, "found", 50).Keep = false; // As an enzyme site is, which the edit must not take for one in the range.
    Run("Delete2", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Delete Fragment");
        EXPECT_EQ(std::tuple(TextOf(dialog, "Edit1"), TextOf(dialog, "Edit2")), std::tuple("30", "40"));
        EXPECT_EQ(std::tuple(TextOf(dialog, "ds"), TextOf(dialog, "ms")), std::tuple("11", "89"));
        // A last base beyond the map is refused and the field falls back to 41, the end held in
        // the selection, not to the 40 shown first. The length becomes 12.
        Type(dialog, "Edit2", "150");
        EXPECT_EQ(std::tuple(TextOf(dialog, "Edit1"), TextOf(dialog, "Edit2")), std::tuple("30", "41"));
        EXPECT_EQ(TextOf(dialog, "ds"), "12");
        // On a circle the first base may lie behind the last: 90 to 100 are 11 bases and 1 to 10
        // another ten, 21 in all.
        Type(dialog, "Edit1", "90");
        Type(dialog, "Edit2", "10");
        EXPECT_EQ(std::tuple(TextOf(dialog, "ds"), TextOf(dialog, "ms")), std::tuple("21", "79"));
        Click(dialog, "OKBtn");
    });
    EXPECT_THAT(User.Messages, ElementsAre("Number out of range."));
    EXPECT_EQ(map.MapSize, 79);
    std::vector<std::pair<std::string, int>> sites;
    for (const TMapSite& site : map.Sites())
        sites.emplace_back(site.SiteName, site.Position);
    // Bases 11 to 89 become 1 to 79. The site at 50 therefore moves to 40, and the joint lies on
    // the last base.
    EXPECT_THAT(sites, ElementsAre(std::pair("found", 40), std::pair("Deletion joint", 79)));
}

TEST_F(DeleteFragmentDialog, AFirstBaseOfZeroDeletesFromTheFirstAndTheWholeMapIsRefused) {
    TMapBone& map = OpenSequence("AAAAACCCCC");
    Run("Delete2", [](QDialog& dialog) {
        // Zero is taken as base 1. Up to 10 that is the whole map, which is refused with the
        // dialog left open; up to 3 it removes the first three bases.
        Type(dialog, "Edit1", "0");
        Type(dialog, "Edit2", "10");
        Click(dialog, "OKBtn");
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, "Edit2", "3");
        Click(dialog, "OKBtn");
    });
    EXPECT_THAT(User.Messages, ElementsAre("Sorry, the whole map cannot be deleted."));
    EXPECT_EQ(map.Sequence, "AACCCCC");
}

TEST_F(AppTest, FragmentAndFindDialogsOpenWithTheFocusOnOK) {
    OpenExample();
    for (const char* item : {"Insert1", "Delete2", "FindSequence1", "FindORFs1"}) {
        // The second time after a field had the focus, since the dialogs are shown again and again.
        for (int time = 1; time <= 2; ++time) {
            Run(item, [&](QDialog& dialog) {
                EXPECT_EQ(dialog.focusWidget(), &Find<QPushButton>(dialog, "OKBtn")) << item << " " << time;
                // Leaves the focus in a field, so the second round fails if opening does not put
                // it back on OKBtn.
                dialog.findChild<QLineEdit*>()->setFocus();
                Click(dialog, "CancelBtn");
            });
        }
    }
}

TEST_F(AppTest, FragmentDialogsDoNotOpenWithoutACurrentMap) {
    Form->CreateMapWindow("empty");
    Settle();
    for (const char* item : {"Insert1", "Delete2", "Circularize2"}) {
        // The queued handler reports a failure if a dialog opens. It is expected to remain unused,
        // so the queue is cleared before the next item.
        User.Dialogs.emplace_back([](QDialog&) { ADD_FAILURE() << "a dialog opened"; });
        Run(item);
        User.Dialogs.clear();
    }
    EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(CircularizeCommand, LinearizesAtTheResidueAskedForAndTheCaptionFollowsTheShape) {
    TMapBone& map = OpenSequence("AAAAAAAAAAGAATTCAAAA", MapShape::Circular);
    AddRegion(map, "gene", {15, 5});
    EXPECT_EQ(Form->Item("Circularize2").text(), "Linearize...");
    // The answer to the prompt: base 3 becomes base 1, and bases 1 and 2 go to the end. The region
    // from 15 to 5 spanned the origin, so the cut parts it into 13 to 20 and 1 to 3, with a dash
    // at the cut end of each name.
    User.Lines = {"3"};
    Run("Circularize2");
    EXPECT_FALSE(map.IsCircular());
    EXPECT_EQ(map.Sequence, "AAAAAAAAGAATTCAAAAAA");
    EXPECT_THAT(Spans(map), ElementsAre(std::tuple("-gene", 1, 3), std::tuple("gene-", 13, 20)));
    EXPECT_EQ(Form->Item("Circularize2").text(), "Circularize");
    EXPECT_TRUE(Surface().Modified);

    // The way back to a circle needs no scripted answer.
    Click(*Form, "SpeedButton3");
    EXPECT_TRUE(map.IsCircular());
    EXPECT_EQ(Form->Item("Circularize2").text(), "Linearize...");
}

TEST_F(CircularizeCommand, ALineReadFromADocumentBecomesACircleWithItsRegionsOnTheMapAndEachRowInOneLane) {
    // A document holds the rows of a line, not the lanes that the regions had on a circle.
    std::vector<int> rows;
    for (const TGeneSeg& region : OpenExample(MapShape::Linear).Regions())
        rows.push_back(region.Offset);
    // With few rows the comparison of pairs below would prove little.
    ASSERT_GT(std::set(rows.begin(), rows.end()).size(), 2U);
    // Saving, restarting and opening again makes sure that the regions carry only what the
    // document holds.
    RunWithFile("FileSaveAsItem", "line.kvx");
    Restart();
    RunWithFile("FileOpenItem", "line.kvx");

    Run("Circularize2");

    std::vector<int> lanes;
    for (const TGeneSeg& region : Map().Regions())
        lanes.push_back(region.Offset);
    ASSERT_EQ(lanes.size(), rows.size());
    // Regions are paired by index, hence the check for equal counts first. Two regions that shared
    // a row must share a lane, but different rows may fall into one lane.
    for (size_t one = 0; one < rows.size(); ++one)
        for (size_t other = 0; other < one; ++other)
            EXPECT_TRUE(rows[one] != rows[other] || lanes[one] == lanes[other]) << one << " and " << other;
    // Only the features of the multiple cloning site cover bases in common, and a lane beside the map parts them.
    EXPECT_THAT(std::set(lanes.begin(), lanes.end()), ElementsAre(0, kFeatureLaneWidth));
}

} // namespace
} // namespace korvitan
