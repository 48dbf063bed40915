/*
 * Runs the commands that add a site, add a region and edit the map notes, each through its dialog.
 * A callback given to Run types into the controls by their object names and presses OK, and after
 * Run returns the test reads the result from the map. Input that is refused is tried several times
 * within one callback, which works because the dialog stays open, and the messages are then
 * compared in order. Modified is cleared by hand where a test must show that the command sets it.
 */
#include "app/app_fixture.h"
#include "mapmodel/label_geometry.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/objects/memo_object.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"

#include <QAbstractButton>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

using AddSiteDialog = AppTest;
using AddRegionDialog = AppTest;

bool Checked(const QDialog& dialog, const char* button) {
    return Find<QAbstractButton>(dialog, button).isChecked();
}

// Leaves the end as the last thing typed, so the direction and length shown afterwards follow from
// both values.
void TypeEnds(QDialog& dialog, const QString& start, const QString& end) {
    Type(dialog, "Edit2", start);
    Type(dialog, "Edit3", end);
}

TEST_F(AddSiteDialog, ProposesThePositionUnderTheMouseAndAddsTheSite) {
    const TMapBone& map = NewMap();
    // The site proposed for this point is 2500, a quarter of the way round the 10000 bp circle.
    TestMouse(Surface()).MoveTo({400, 150});
    Surface().Modified = false;
    Run("AddASite1", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "Label2"), "Untitled Map: 10000 bp.");
        Click(dialog, "OKBtn");
    });
    Run("AddASite1", [](QDialog& dialog) {
        Type(dialog, "Edit1", "last");
        Type(dialog, "Edit2", "10000");
        // This box takes the position out of the label: the first site, added without the click,
        // reads "New site 2500", and this one just "last". Its position, 10000, equals the map
        // size and is still accepted, while 10001 is not.
        Click(dialog, "CheckBox1");
        Click(dialog, "OKBtn");
    });
    EXPECT_EQ(map.Sites().at(0).get().LabelText(), "New site 2500");
    EXPECT_EQ(map.Sites().at(1).get().LabelText(), "last");
    EXPECT_TRUE(Surface().Modified);
}

TEST_F(AddSiteDialog, StaysOpenForALocationThatIsNotOnTheMap) {
    const TMapBone& map = NewMap();
    Run("AddASite1", [](QDialog& dialog) {
        // One past the end, one below the start, and text that is no number; the last gets a
        // different message from the range check.
        for (const char* location : {"10001", "-1", "12x"}) {
            Type(dialog, "Edit2", location);
            Click(dialog, "OKBtn");
        }
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_THAT(User.Messages, ElementsAre("Site location out of range.", "Site location out of range.",
                                           "'12x' is not a valid integer value"));
    EXPECT_TRUE(map.Sites().empty());
}

TEST_F(AddSiteDialog, TheNewLabelGivesWayToTheOthers) {
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        TMapBone& map = NewMap(shape);
        const TMapSite& first = AddSite(map, "first", 3000);
        // A copy, since first is a reference and its Bounds would follow the label if it moved.
        const TRect place = first.Bounds;
        Run("AddASite1", [](QDialog& dialog) {
            // One base from the first site, so that the two labels want the same place.
            Type(dialog, "Edit2", "3001");
            Click(dialog, "OKBtn");
        });
        EXPECT_EQ(first.Bounds, place);
        // The negative growth shrinks both rectangles, so labels may overlap slightly at their
        // margins without failing the test.
        EXPECT_FALSE(RectsIntersect(Context().LastSite->Bounds.Grown(-3), place.Grown(-3)));
    }
}

TEST_F(AddRegionDialog, TheEndsSuggestADirectionAndTheOtherWayRoundCanBeChosen) {
    TMapBone& map = NewMap();
    // The second number of the selection is exclusive: 300 to 900 is offered as bases 300 to 899,
    // which makes 600.
    map.FragmentSelection = {300, 900};
    Run("AddAGene1", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "Edit3"), "899");
        EXPECT_EQ(TextOf(dialog, "Panel1"), "600");
        // With the start above the end the dialog suggests counterclockwise, 200 - 100 + 1 = 101
        // bases. Clockwise the same ends run through the origin: 9801 bases from 200 to 10000 and
        // 100 more up to 100, together 9901.
        TypeEnds(dialog, "200", "100");
        EXPECT_TRUE(Checked(dialog, "CCWButton"));
        EXPECT_EQ(TextOf(dialog, "Panel1"), "101");
        Click(dialog, "CWButton");
        EXPECT_EQ(TextOf(dialog, "Panel1"), "9901");
        Click(dialog, "CheckBox1");
        Click(dialog, "OKBtn");
    });
    const TGeneSeg& region = map.Regions().at(0);
    EXPECT_EQ(region.NameLabel->Caption, "New gene");
    EXPECT_EQ(region.Length(), 9901);
    EXPECT_EQ(region.ArrowStyle, Arrowhead::None);
}

TEST_F(AddRegionDialog, OnALineTheDirectionChangesTheEnds) {
    const TMapBone& map = NewMap(MapShape::Linear);
    Run("AddAGene1", [](QDialog& dialog) {
        TypeEnds(dialog, "100", "500");
        // The first click swaps 100 and 500, since a counterclockwise region on a line starts at
        // its higher end. The second must leave them alone and not swap them back.
        Click(dialog, "CCWButton");
        Click(dialog, "CCWButton");
        Click(dialog, "OKBtn");
    });
    const TGeneSeg& region = map.Regions().at(0);
    EXPECT_EQ(std::tuple(region.StartPos, region.EndPos, region.Direction, region.ArrowStyle),
              std::tuple(500, 100, RegionDirection::CounterClockwise, Arrowhead::AtEnd));
}

TEST_F(AddRegionDialog, StaysOpenForEndsThatMakeNoRegion) {
    const TMapBone& map = NewMap();
    Run("AddAGene1", [](QDialog& dialog) {
        // The first pair gives the list its element type, so the rest can be plain braces. Equal
        // ends make a region of 1 bp, one short of the minimum.
        for (const auto& [start, end] : {std::pair("-1", "5"), {"5", "10001"}, {"5", "5"}, {"", "5"}}) {
            TypeEnds(dialog, start, end);
            Click(dialog, "OKBtn");
        }
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_THAT(User.Messages,
                ElementsAre("Region boundary out of range.", "Region boundary out of range.",
                            "A region must be at least 2 bp in length.", "'' is not a valid integer value"));
    EXPECT_TRUE(map.Regions().empty());
}

TEST_F(AddRegionDialog, TheNewLabelGivesWayToTheOthers) {
    // The new region lies on the middle of the first. On a line the first label stays; on a circle, where it stood as
    // near to the new region as to its own, it moves along its own arc.
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        const TMapBone& map = NewMap(shape);
        const TGeneSeg& region = AddRegion(Map(), "first", {1000, 2000});
        const TGeneLabel& first = *region.NameLabel;
        const TRect place = first.Bounds;
        Run("AddAGene1", [](QDialog& dialog) {
            // Centred on 1500 like the first region, so both labels are drawn to the same spot.
            TypeEnds(dialog, "1400", "1600");
            Click(dialog, "OKBtn");
        });
        if (map.IsCircular())
            EXPECT_EQ(label_geometry::RegionNearerToTheLabel(map, region), nullptr);
        else
            EXPECT_EQ(first.Bounds, place);
        EXPECT_FALSE(RectsIntersect(Context().LastRegion->NameLabel->Bounds.Grown(-4), first.Bounds.Grown(-4)));
    }
}

class MapNoteDialog : public AppTest {
protected:
    void WriteNotes(const QString& notes) {
        Run("MapNotes1", [&](QDialog& dialog) {
            Find<QPlainTextEdit>(dialog, "Memo1").setPlainText(notes);
            // Set and not clicked, because a click would clear the box if it were already ticked
            // when the dialog opens a second time.
            Find<QAbstractButton>(dialog, "CheckBox1").setChecked(true);
            Click(dialog, "OKBtn");
        });
    }
};

TEST_F(MapNoteDialog, FillsOneNotesBoxAndComesBackFromTheFile) {
    NewMap();
    Run("MapNotes1", [](QDialog& dialog) {
        // Each text has 26 characters. Four of the fields cut it to 20, which ends after "than ",
        // while Edit1 and Edit3 keep it whole, as the expected text below shows.
        for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
            Type(dialog, edit, QString(edit) + " and more than twenty");
        Click(dialog, "OKBtn");
    });
    // OK without the tick puts no notes box on the map.
    EXPECT_TRUE(Surface().Objects<TMemoObject>().empty());
    WriteNotes("draft");
    // The second call has to refill the box that the first one made, or the count below would be
    // two.
    WriteNotes("one\ntwo");
    RunWithFile("FileSaveAsItem", "noted.kvx");
    RunWithFile("FileOpenItem", "noted.kvx");

    ASSERT_EQ(Surface().Objects<TMemoObject>().size(), 1);
    EXPECT_EQ(Map().NotesBox->Text(), "Clone Name: Untitled Map\nClone size: 10000 bp\nClone ID: Edit4 and more than \n"
                                      "Creator: Edit1 and more than twenty\nDate: Edit2 and more than \n"
                                      "Storage: Edit3 and more than twenty\nVector: Edit6 and more than \n"
                                      "Host: Edit5 and more than \nNotes: \none\ntwo");
    // The dialog gets back just the part after "Notes:", without the lines built from the other
    // fields.
    Run("MapNotes1",
        [](QDialog& dialog) { EXPECT_EQ(Find<QPlainTextEdit>(dialog, "Memo1").toPlainText(), "one\ntwo"); });
}

TEST_F(MapNoteDialog, ADeletedNotesBoxIsMadeAnew) {
    const TMapBone& map = NewMap();
    WriteNotes("first");
    // The next WriteNotes must not write to the box that is deleted here.
    Surface().DeleteObject(*map.NotesBox);
    WriteNotes("second");
    EXPECT_THAT(Surface().Objects<TMemoObject>().at(0).get().Text(), EndsWith("second"));
}

TEST_F(MapNoteDialog, OneMapsNotesDoNotReachAnother) {
    NewMap();
    WriteNotes("secret");
    TMapBone& other = NewMap();
    // With the map's own notes emptied, the text of the first map could come back only through the
    // dialog.
    other.Notes.clear();
    Surface().Modified = false;
    Run("MapNotes1", [](QDialog& dialog) { Click(dialog, "OKBtn"); });
    EXPECT_EQ(other.Notes, "");
    // OK marks the document as modified even though nothing was typed.
    EXPECT_TRUE(Surface().Modified);
}

} // namespace
} // namespace korvitan
