/*
 * Drives the enzyme library editor through its list, edits and buttons, and checks the files and
 * filters it leaves behind. Filters pick enzymes by their number in the library, and writing sorts
 * the library, so the tests follow picks by name through the renumbering. Library and filters are
 * two files that must agree: several tests make one write fail, or kill the program midway, and
 * then look at both. Tests that write their own files call Restart to have them loaded before the
 * dialog is opened.
 */
#include "app/app_fixture.h"
#include "app/dialogs/enzyme_select_dialog.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/sites.h"
#include "sequence/filter_file.h"
#include "sequence/site_search.h"
#include "support/file_hazards.h"

#include <QFile>
#include <QListWidget>
#include <QTableWidget>

namespace korvitan {
namespace {

using testing::ElementsAre;

using EnzymeLibraryEditor = AppTest;

// The heading that a written library begins with. The comparison is exact, so any change to the
// wording in the program has to be made here too.
constexpr std::string_view kCommentLines = ";Restriction enzyme library for Korvitan\n"
                                           ";Name,sequence,5primer cut site,3primer cut site, separated by a comma.\n";

// Rows are taken from top to bottom, so comparing the result also checks the sorting.
QStringList Lines(const QDialog& editor) {
    const auto& list = Find<QListWidget>(editor, "ListBox1");
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines << list.item(row)->text();
    return lines;
}

// Insists on one exact match. A failed assertion leaves only this helper, and the calling test
// goes on.
void ClickLine(QDialog& editor, const QString& line) {
    auto& list = Find<QListWidget>(editor, "ListBox1");
    const QList<QListWidgetItem*> items = list.findItems(line, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << line.toStdString();
    ClickItem(list, list.indexFromItem(items.front()));
}

/// Fills the four edits and saves the enzyme.
void SaveEnzyme(QDialog& editor, const QString& line) {
    // A field missing from the line comes back empty, so its edit is cleared and does not keep
    // earlier text.
    const QStringList fields = line.split(',');
    const char* const edits[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    for (int field = 0; field < 4; ++field)
        Type(editor, edits[field], fields.value(field));
    Click(editor, "Button2");
}

// Enzyme numbers start at 1, and the names are looked up in the library loaded at the time of the
// call. A pick that was not renumbered with the library therefore shows up as a wrong name.
std::vector<std::string> PickedNames(const TEnzymeFilter& filter) {
    const EnzymeTable& enzymes = Context().Enzymes();
    std::vector<std::string> names;
    for (int enzyme = 1; enzyme <= enzymes.EnzymeCount(); ++enzyme)
        if (filter.Picks[enzyme])
            names.push_back(enzymes[enzyme].Name);
    return names;
}

TEST_F(EnzymeLibraryEditor, PicksFollowTheirEnzymesThroughInsertsDeletesAndRenames) {
    // Not in sorted order, so that writing it renumbers every enzyme.
    WriteFile("QXenz", "PstI,CTGCAG,5,1\nEcoRI,GAATTC,1,5\nBamHI,GGATCC,1,5\nSmaI,CCCGGG,3,3\n");
    TEnzymeFilter filter{"Mine"};
    // In the order of the file these are PstI, EcoRI and SmaI; BamHI, number 3, is left out. After
    // the edit the library runs AatII, EcoRI-HF, PstI, SmaI, so the same picks have to become 2, 3
    // and 4.
    filter.Picks.set(1).set(2).set(4);
    WriteFile("QXfilt", FilterFileBytes({&filter, 1}));
    Restart();
    TMapBone& map = OpenExample();
    // The map holds its own copy of the picks, which has to be renumbered apart from the filter
    // list.
    map.MapFilter.Picks = filter.Picks;
    // Leaves a pick in the selection dialog, to be looked for at the end of the test.
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        auto& grid = Find<QTableWidget>(dialog, "EnzGrid");
        const QTableWidgetItem& cell = *grid.findItems("EcoRI", Qt::MatchExactly).front();
        ClickItem(grid, grid.model()->index(cell.row(), cell.column()));
    });

    Run("EditEnzymeLibrary1", [](QDialog& editor) {
        EXPECT_EQ(Lines(editor),
                  QStringList({"BamHI,GGATCC,1,5", "EcoRI,GAATTC,1,5", "PstI,CTGCAG,5,1", "SmaI,CCCGGG,3,3"}));
        EXPECT_EQ(TextOf(editor, "Label3"), "Number of  Restriction Enzymes in the Library: 4");
        ClickLine(editor, "EcoRI,GAATTC,1,5");
        EXPECT_EQ(TextOf(editor, "Edit2"), "GAATTC");
        // With a line selected, Button2 replaces that enzyme, so this renames it and its pick is
        // kept.
        Type(editor, "Edit1", "EcoRI-HF");
        Click(editor, "Button2");
        ClickLine(editor, "BamHI,GGATCC,1,5");
        Click(editor, "Button3");
        Click(editor, "Button1");
        EXPECT_EQ(TextOf(editor, "Edit1"), "New");
        SaveEnzyme(editor, "AatII,GACGTC,5,1");
        // One deleted and one added leave the count at 4.
        EXPECT_EQ(TextOf(editor, "Label3"), "Number of  Restriction Enzymes in the Library: 4");
        Click(editor, "OKBtn");
    });

    EXPECT_EQ(ReadFile("QXenz").toStdString(),
              std::string(kCommentLines) + ";4 enzymes are in this library.\n"
                                           "AatII,GACGTC,5,1\nEcoRI-HF,GAATTC,1,5\nPstI,CTGCAG,5,1\nSmaI,CCCGGG,3,3\n");
    // The same three names are expected from the filters in memory, the filter file and the map's
    // filter.
    const std::vector<std::string> picked{"EcoRI-HF", "PstI", "SmaI"};
    ASSERT_EQ(Form->Enzymes.EnzymeFilterList.size(), 1u);
    EXPECT_EQ(PickedNames(Form->Enzymes.EnzymeFilterList[0]), picked);
    EXPECT_EQ(PickedNames(ParseFilterFile(ReadFile("QXfilt").toStdString()).Filters.at(0)), picked);
    EXPECT_EQ(PickedNames(map.MapFilter), picked);
    // The table of cuts refers to enzymes by number as well, so it must equal a search made with
    // the new library.
    const CutTable renewed = SearchSites(Context().Index(), map.Sequence, map.Shape);
    EXPECT_EQ(map.Cuts.Entries, renewed.Entries);

    // The next showing of the selection dialog still has its pick, under the new name.
    Run("ChooseEnzymes1",
        [](QDialog& dialog) { EXPECT_EQ(Find<QListWidget>(dialog, "ListBox1").item(0)->text(), "EcoRI-HF"); });
}

// Both maps, the current one and the one behind it, must be redrawn. Giving BamHI another sequence
// moves its sites from 2226 and 2314 to 2293, PstI goes with its deletion, and the primer stays
// because no search put it there.
TEST_F(EnzymeLibraryEditor, DoneRedrawsTheSitesOfEveryMapThroughItsFilterAndKeepsThoseEnteredByHand) {
    const auto shown = [](const TMapBone& map) {
        std::vector<std::string> labels;
        for (const TMapSite& site : map.Sites())
            labels.push_back(site.LabelText());
        // Sorted, so that the order in which sites are redrawn does not matter.
        std::ranges::sort(labels);
        return labels;
    };
    const auto pick = [](TMapBone& map, std::initializer_list<const char*> names) {
        // Starts from a fresh filter, so nothing but the named enzymes is picked.
        map.MapFilter = {"Mine"};
        for (const char* name : names)
            map.MapFilter.Picks.set(Context().Enzymes().Find(name).value());
        ShowEnzymeSites(map, true);
    };
    TMapBone& first = OpenExample();
    pick(first, {"BamHI", "PstI"});
    AddSite(first, "primer", 2300);
    TMapBone& second = OpenExample(MapShape::Linear);
    pick(second, {"BamHI"});
    // Makes sure that there are sites which the edit can move.
    ASSERT_THAT(shown(second), ElementsAre("BamHI 2226", "BamHI 2314"));

    Run("EditEnzymeLibrary1", [](QDialog& editor) {
        ClickLine(editor, "BamHI,GGATCC,1,5");
        Type(editor, "Edit2", "GAATTC");
        Click(editor, "Button2");
        ClickLine(editor, "PstI,CTGCAG,5,1");
        Click(editor, "Button3");
        Click(editor, "OKBtn");
    });

    EXPECT_THAT(shown(first), ElementsAre("BamHI 2293", "primer 2300"));
    EXPECT_THAT(shown(second), ElementsAre("BamHI 2293"));
}

// Each case has one faulty field among valid ones, so the single message can come only from that
// field. 32768 is the first number above the permitted range.
TEST_F(EnzymeLibraryEditor, RefusesLinesThatTheLibraryCouldNotRead) {
    struct Refusal {
        const char* Name;
        const char* Site;
        const char* Cut5;
        const char* Message;
    };
    const Refusal refusals[] = {
        {"Eco,RI", "GAATTC", "1", "The name, the sequence and the cut sites cannot hold a comma or a line break."},
        {" EcoRI", "GAATTC", "1", "An enzyme name cannot begin with a blank or a semicolon."},
        {";EcoRI", "GAATTC", "1", "An enzyme name cannot begin with a blank or a semicolon."},
        {"EcoRI", "GAXTTC", "1",
         "The sequence must be 1 to 20 of the letters A, C, G, T, R, Y, M, K, S, W, B, D, H, V and N."},
        {"EcoRI", "GAATTC", "one", "Both cut sites must be whole numbers from -32768 to 32767."},
        {"EcoRI", "GAATTC", "32768", "Both cut sites must be whole numbers from -32768 to 32767."},
    };
    const QByteArray library = ReadFile("QXenz");
    Run("EditEnzymeLibrary1", [&](QDialog& editor) {
        const QStringList before = Lines(editor);
        for (const Refusal& refusal : refusals) {
            User.Messages.clear();
            Type(editor, "Edit1", refusal.Name);
            Type(editor, "Edit2", refusal.Site);
            Type(editor, "Edit3", refusal.Cut5);
            Type(editor, "Edit4", "5");
            Click(editor, "Button2");
            EXPECT_THAT(User.Messages, ElementsAre(refusal.Message)) << refusal.Name << refusal.Site << refusal.Cut5;
        }
        // An empty sequence is refused too. Button3 is clicked with no line selected and must
        // remove nothing.
        Type(editor, "Edit2", "");
        Click(editor, "Button2");
        Click(editor, "Button3");
        EXPECT_EQ(Lines(editor), before);
        Click(editor, "OKBtn");
    });
    // Done without any accepted change leaves the file as it was, byte for byte.
    EXPECT_EQ(ReadFile("QXenz"), library);
}

// The file is filled exactly to the limit, so the next enzyme is the first that cannot be taken.
// The shared sequence is no obstacle, as the names differ.
TEST_F(EnzymeLibraryEditor, RefusesAFiveHundredAndFirstEnzyme) {
    std::string library;
    for (int enzyme = 1; enzyme <= kMaxEnzymes; ++enzyme)
        library += "E" + std::to_string(enzyme) + ",GAATTC,1,5\n";
    WriteFile("QXenz", library);
    Restart();
    Run("EditEnzymeLibrary1", [](QDialog& editor) {
        SaveEnzyme(editor, "One more,GAATTC,1,5");
        EXPECT_EQ(Lines(editor).size(), kMaxEnzymes);
    });
    EXPECT_THAT(User.Messages, ElementsAre("The library holds 500 enzymes, as many as it can."));
}

TEST_F(EnzymeLibraryEditor, DoneWarnsBeforeItDropsLinesThatCouldNotBeRead) {
    WriteFile("QXenz", "EcoRI,GAATTC,1,5\nBad,GAXTTC,1,5\n");
    Restart();
    // Drops what loading the faulty line reported, so that only the warnings from Done are
    // counted.
    User.Messages.clear();
    Run("EditEnzymeLibrary1", [&](QDialog& editor) {
        // Gives Done a change to write.
        SaveEnzyme(editor, "PstI,CTGCAG,5,1");
        // After No the dialog stays open and the file still has its faulty line. After Yes the
        // file is written, with EcoRI and PstI as the two enzymes left.
        User.Answers = {Answer::No};
        Click(editor, "OKBtn");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(ReadFile("QXenz"), "EcoRI,GAATTC,1,5\nBad,GAXTTC,1,5\n");
        User.Answers = {Answer::Yes};
        Click(editor, "OKBtn");
    });
    // Asked once for each click on Done.
    EXPECT_EQ(User.Messages, QStringList(2, "Writing the enzyme library drops the line of it that could not be read "
                                            "when it was loaded. Write it all the same?"));
    EXPECT_EQ(Context().Enzymes().EnzymeCount(), 2);
}

TEST_F(EnzymeLibraryEditor, AFileThatCannotBeWrittenKeepsTheDialogOpenWithTheEdits) {
    const QByteArray library = ReadFile("QXenz");
    const int enzymes = Context().Enzymes().EnzymeCount();
    // The folder does not exist, so the file cannot be created there.
    Form->Enzymes.EnzLibFileName = Folder.filePath("no such folder/QXenz");
    Run("EditEnzymeLibrary1", [&](QDialog& editor) {
        SaveEnzyme(editor, "AaaI,GAATTC,1,5");
        Click(editor, "OKBtn");
        EXPECT_TRUE(editor.isVisible());
        // The new enzyme sorts to the front of the list and is still there to be saved elsewhere
        // or again.
        EXPECT_EQ(Lines(editor).front(), "AaaI,GAATTC,1,5");
        ASSERT_EQ(User.Messages.size(), 1);
        EXPECT_THAT(User.Messages.front().toStdString(), testing::HasSubstr("no such folder/QXenz"));
    });
    // The library in use must not change either, or it would differ from the one on disk.
    EXPECT_EQ(Context().Enzymes().EnzymeCount(), enzymes);
    EXPECT_EQ(ReadFile("QXenz"), library);
}

// A renumbered library beside the old filters would make them pick other enzymes, so a failure
// with the filters has to leave the library unchanged as well. That includes one that was removed
// while the dialog was open: it must not come into being.
TEST_F(EnzymeLibraryEditor, AFilterFileThatCannotBeWrittenLeavesTheLibraryAsItWas) {
    const QByteArray library = ReadFile("QXenz");
    Form->Enzymes.EnzFilterFileName = Folder.filePath("no such folder/QXfilt");
    for (const bool libraryGoneMeanwhile : {false, true}) {
        User.Messages.clear();
        Run("EditEnzymeLibrary1", [&](QDialog& editor) {
            // Sorted first, it renumbers every enzyme that the filters name.
            SaveEnzyme(editor, "AaaI,GAATTC,1,5");
            if (libraryGoneMeanwhile)
                QFile::remove("QXenz");
            Click(editor, "OKBtn");
            EXPECT_TRUE(editor.isVisible());
            ASSERT_EQ(User.Messages.size(), 1);
            EXPECT_THAT(User.Messages.front().toStdString(), testing::HasSubstr("no such folder/QXfilt"));
        });
        if (libraryGoneMeanwhile)
            EXPECT_FALSE(QFile::exists("QXenz"));
        else
            EXPECT_EQ(ReadFile("QXenz"), library);
    }
}

// Stops the saving at one system call after another and starts the program again each time. New
// library with old filters is the state to rule out: pick 3 means BamHI in the old order, but PstI
// in the sorted one.
TEST_F(EnzymeLibraryEditor, AKillAtAnyStepOfDoneLeavesTheFiltersPickingTheirEnzymes) {
    // Not in sorted order, so that Done renumbers the enzymes.
    const QByteArray library = "PstI,CTGCAG,5,1\nEcoRI,GAATTC,1,5\nBamHI,GGATCC,1,5\nSmaI,CCCGGG,3,3\n";
    TEnzymeFilter filter{"Mine"};
    filter.Picks.set(3);
    const std::string filters = FilterFileBytes({&filter, 1});
    // Restores both files and loads them, so that each kill starts from the same state.
    const auto putBack = [&] {
        WriteFile("QXenz", library);
        WriteFile("QXfilt", filters);
        Restart();
    };
    putBack();
    const std::string sorted[] = {"BamHI,GGATCC,1,5", "EcoRI,GAATTC,1,5", "PstI,CTGCAG,5,1", "SmaI,CCCGGG,3,3"};
    // For each sorted line, the number it had before: BamHI was third, EcoRI second, PstI first,
    // and SmaI stays fourth.
    const int formerNumbers[] = {3, 2, 1, 4};
    const int kills = KillAtEverySystemCall(
        [&] { Form->Enzymes.SaveLibrary(sorted, formerNumbers); },
        [&](int call) {
            // Comes before Restart, so that whatever the kill left behind is dealt with before the
            // files are read.
            PrepareFileWriting();
            Restart();
            EXPECT_EQ(PickedNames(Form->Enzymes.EnzymeFilterList.at(0)), std::vector<std::string>{"BamHI"}) << call;
            // Hidden files are listed too, so a temporary file left over from the interrupted
            // writing would be noticed.
            EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList({"QXenz", "QXfilt"})) << call;
            putBack();
        });
    // Without a single kill the checks above would never have run, and the test would pass for
    // nothing.
    EXPECT_GT(kills, 0);
}

} // namespace
} // namespace korvitan
