/*
 * Drives the dialog that chooses which enzymes a map shows, and the menu of saved filters.
 * Settings made in the dialog end up in the map's MapFilter, and the sites drawn from a search are
 * compared with what that filter should let through. Saved filters take another path: Save puts
 * them in a list in memory, OK writes that list to the filter file, and the menu offers them for
 * other maps. The later tests cover limits, invalid numbers, damaged files and failed writes,
 * mostly checking that nothing changes when a step is refused.
 */
#include "app/app_fixture.h"
#include "mapmodel/objects/map_site.h"
#include "sequence/filter_file.h"

#include <QListWidget>
#include <QMenu>
#include <QTableWidget>

#include <set>

namespace korvitan {
namespace {

using testing::Contains;
using testing::ElementsAre;

using EnzymeSelection = AppTest;

/// Clicks the cell of "Enzymes Available" that holds the name.
void Pick(QDialog& dialog, const QString& name) {
    // The name must be in exactly one cell. On failure only this helper is left, and the test
    // continues without the click.
    auto& grid = Find<QTableWidget>(dialog, "EnzGrid");
    const QList<QTableWidgetItem*> cells = grid.findItems(name, Qt::MatchExactly);
    ASSERT_EQ(cells.size(), 1) << name.toStdString();
    ClickItem(grid, grid.model()->index(cells.front()->row(), cells.front()->column()));
}

// The order of the rows is kept, so comparisons also check the sorting.
QStringList Items(const QDialog& dialog, const char* listName) {
    const auto& list = Find<QListWidget>(dialog, listName);
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items << list.item(row)->text();
    return items;
}

void ClickName(QDialog& dialog, const char* listName, const QString& name) {
    auto& list = Find<QListWidget>(dialog, listName);
    const QList<QListWidgetItem*> items = list.findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    ClickItem(list, list.indexFromItem(items.front()));
}

/// Chooses an item of one of the panels' menus.
void Choose(QDialog& dialog, const char* itemName) {
    // Triggers the action directly, without opening the menu it belongs to.
    Find<QAction>(dialog, itemName).trigger();
}

// An enzyme that cuts several times is named once, and sites entered by hand are left out.
std::set<std::string> SearchSiteNames(const TMapBone& map) {
    std::set<std::string> names;
    for (const TMapSite& site : map.Sites())
        if (site.Origin == SiteOrigin::SiteSearch)
            names.insert(site.SiteName);
    return names;
}

// Works out the expected names from the map's table of cuts, without using the filter: enzymes
// with a 5' overhang, at least 6 bases and a single cut, plus one that cuts more often and is
// shown only because it was picked.
TEST_F(EnzymeSelection, LimitsKindAndPicksDecideWhichSitesTheMapShows) {
    TMapBone& map = OpenExample();
    const EnzymeTable& enzymes = Context().Enzymes();
    std::set<std::string> expected;
    std::string repeated; // Cuts more than once, and is picked by hand.
    for (int enzyme = 1; enzyme <= enzymes.EnzymeCount(); ++enzyme) {
        const TEnzymeRec& record = enzymes[enzyme];
        const int cuts = map.Cuts.CutCount(enzyme);
        // The kind of end also applies to picked enzymes, so the one to pick must be found among
        // those of the right kind.
        if (record.EndKind() != CutEnd::Overhang5)
            continue;
        if (cuts == 1 && record.SiteLength() >= 6)
            expected.insert(record.Name);
        else if (cuts > 1 && repeated.empty())
            repeated = record.Name;
    }
    // If every such enzyme cut just once, the test could not show that a pick overrides the
    // frequency.
    ASSERT_FALSE(repeated.empty());
    expected.insert(repeated);

    const QString picked = QString::fromStdString(repeated);
    Run("ChooseEnzymes1", [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "Heading"), "Enzyme display options for " + QString::fromStdString(map.MapName));
        Type(dialog, "EditFreq", "1");
        Type(dialog, "EditSize", "6");
        Choose(dialog, "N5Overhang1");
        EXPECT_EQ(TextOf(dialog, "Panel3"), "5' Overhang");
        // SmaI is clicked twice, and the second click must neither add it again nor take it away.
        // Hence the last entry is dropped before the comparison.
        QStringList picks{"SmaI", picked, "AatII", "SmaI"};
        for (const QString& name : picks)
            Pick(dialog, name);
        picks.removeLast();
        picks.sort();
        EXPECT_EQ(Items(dialog, "ListBox1"), picks);
        // Selects the two rows other than the enzyme to keep, so that one click deletes both.
        for (int row = 0; row < 3; ++row)
            Find<QListWidget>(dialog, "ListBox1").item(row)->setSelected(picks[row] != picked);
        Click(dialog, "DeleteBtn");
        EXPECT_EQ(Items(dialog, "ListBox1"), QStringList(picked));
        Click(dialog, "OKBtn");
    });
    EXPECT_EQ(SearchSiteNames(map), expected);
    EXPECT_EQ(map.MapFilter.EndKindTest, EndKindChoice::Overhang5);
}

// The first two showings never click OKBtn, yet what they chose is found in the map's filter
// afterwards.
TEST_F(EnzymeSelection, TheComparisonPanelsShowWhatOKAppliesToTheMap) {
    TMapBone& first = OpenExample();
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        Choose(dialog, "FreqMenu2");
        Choose(dialog, "SizeMenu2");
    });
    EXPECT_EQ(first.MapFilter.CountTest, CountComparison::Exactly);
    // Only the frequency comparison is changed here; the size comparison has to stay as the
    // showing before left it.
    Run("ChooseEnzymes1", [](QDialog& dialog) { Choose(dialog, "FreqMenu1"); });
    EXPECT_EQ(first.MapFilter.CountTest, CountComparison::AtMost);
    EXPECT_EQ(first.MapFilter.SizeTest, SizeComparison::Exactly);

    // On a newly opened map the panels still show the comparisons chosen last, and OK must apply
    // just those to it.
    TMapBone& second = OpenExample();
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "Panel1"), "<=");
        EXPECT_EQ(TextOf(dialog, "Panel2"), " =");
        Type(dialog, "EditSize", "6");
        Click(dialog, "OKBtn");
    });
    EXPECT_EQ(second.MapFilter.SizeTest, SizeComparison::Exactly);
    // An empty result would let the loop below pass without checking anything.
    ASSERT_FALSE(SearchSiteNames(second).empty());
    for (const std::string& name : SearchSiteNames(second))
        EXPECT_EQ(Context().Enzymes()[Context().Enzymes().Find(name).value()].SiteLength(), 6) << name;
}

// Goes through the life of two filters. New starts an unsaved one, Save adds it, and clicking a
// name in the list loads that filter, so that Save replaces it from then on.
TEST_F(EnzymeSelection, FiltersAreSavedReplacedAndDeletedByTheirNames) {
    OpenExample();
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        Click(dialog, "NewButton");
        EXPECT_EQ(TextOf(dialog, "Edit1"), "New filter");
        Type(dialog, "Edit1", "B");
        Click(dialog, "SaveButton");
        Click(dialog, "NewButton");
        Type(dialog, "Edit1", "Unique sixes");
        Type(dialog, "EditFreq", "1");
        Type(dialog, "EditSize", "6");
        Choose(dialog, "Blunt1");
        Pick(dialog, "EcoRI");
        Click(dialog, "SaveButton");
        EXPECT_EQ(Items(dialog, "FilterList"), QStringList({"B", "Unique sixes"}));

        Click(dialog, "NewButton");
        // New has cleared the picks, so the values found after the click on the name come from the
        // saved filter and are not left over.
        EXPECT_TRUE(Items(dialog, "ListBox1").isEmpty());
        ClickName(dialog, "FilterList", "Unique sixes");
        EXPECT_EQ(TextOf(dialog, "EditSize"), "6");
        EXPECT_EQ(TextOf(dialog, "Panel3"), "Blunt");
        EXPECT_EQ(Items(dialog, "ListBox1"), QStringList("EcoRI"));

        // The renamed filter moves to the top, and stays the one that Save replaces.
        Type(dialog, "Edit1", "A sixes");
        Click(dialog, "SaveButton");
        // A second Save after the renaming must replace the filter again. Otherwise the list would
        // hold three entries.
        Type(dialog, "Edit2", "for the figure");
        Click(dialog, "SaveButton");
        EXPECT_EQ(Items(dialog, "FilterList"), QStringList({"A sixes", "B"}));
        ClickName(dialog, "FilterList", "B");
        Click(dialog, "DeleteButton");
        EXPECT_EQ(Items(dialog, "FilterList"), QStringList("A sixes"));
        Click(dialog, "OKBtn");
    });

    TEnzymeFilter expected{
        "A sixes", "for the figure", 1, 6, SizeComparison::AtLeast, CountComparison::AtMost, EndKindChoice::Blunt};
    expected.Picks.set(Context().Enzymes().Find("EcoRI").value());
    // Compares whole files, so a leftover of the deleted filter or a wrong field would show.
    EXPECT_EQ(ReadFile("QXfilt").toStdString(), FilterFileBytes({&expected, 1}));

    TMapBone& other = OpenExample();
    const QList<QAction*> filterItems = Form->Item("EnzymeFilters1").menu()->actions();
    ASSERT_EQ(filterItems.size(), 1);
    EXPECT_EQ(filterItems.front()->text(), "A sixes");
    // The menu item applies the filter to the map opened last, without the dialog.
    filterItems.front()->trigger();
    EXPECT_EQ(other.MapFilter, expected);
    // EcoRI is picked in this filter and cuts the example, but it leaves a 5' overhang. With blunt
    // ends asked for it must not appear, so a pick lifts the limits on count and size but not the
    // one on the kind of end.
    ASSERT_FALSE(SearchSiteNames(other).empty());
    for (const std::string& name : SearchSiteNames(other))
        EXPECT_EQ(Context().Enzymes()[Context().Enzymes().Find(name).value()].EndKind(), CutEnd::Blunt) << name;
}

TEST_F(EnzymeSelection, TheFilterMenuOpensWithTheFirstFilterAfterItWasPointedAtEmpty) {
    OpenExample();
    QMenu& sequence = *Form->Item("Sequence1").menu();
    QMenu& filters = *Form->Item("EnzymeFilters1").menu();
    // Whether the submenu opens on the screen: one that Qt thinks shown may still be kept off it.
    const auto pointAtFilters = [&] {
        // Making the item active in the open parent menu is what opens the submenu. The menu is
        // closed again before returning, so that the next call starts afresh.
        sequence.popup({100, 100});
        sequence.setActiveAction(&Form->Item("EnzymeFilters1"));
        Settle();
        const bool opened = filters.isVisible() && !filters.testAttribute(Qt::WA_OutsideWSRange);
        sequence.close();
        Settle();
        return opened;
    };
    // Has to come before the first filter is saved: pointing at the empty submenu puts it in the
    // state from which it must recover.
    EXPECT_FALSE(pointAtFilters()) << "opened empty";

    Run("ChooseEnzymes1", [](QDialog& dialog) {
        Click(dialog, "NewButton");
        Type(dialog, "Edit1", "Sixes");
        Click(dialog, "SaveButton");
        Click(dialog, "OKBtn");
    });
    ASSERT_EQ(filters.actions().size(), 1);
    EXPECT_EQ(filters.actions().front()->text(), "Sixes");
    EXPECT_TRUE(pointAtFilters()) << "stayed shut with a filter";
}

// Cancel keeps the saved filter in memory but not on disk. The next showing therefore lists it,
// and its OK has something to write although nothing is edited there.
TEST_F(EnzymeSelection, AFilterSavedBeforeACancelIsWrittenByTheNextOK) {
    OpenExample();
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        Click(dialog, "NewButton");
        Type(dialog, "Edit1", "Sixes");
        Click(dialog, "SaveButton");
        Click(dialog, "CancelBtn");
    });
    EXPECT_EQ(ReadFile("QXfilt"), "");
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        EXPECT_EQ(Items(dialog, "FilterList"), QStringList("Sixes"));
        Click(dialog, "OKBtn");
    });
    ASSERT_EQ(ParseFilterFile(ReadFile("QXfilt").toStdString()).Filters.size(), 1);
    EXPECT_EQ(ParseFilterFile(ReadFile("QXfilt").toStdString()).Filters.front().Name, "Sixes");
    const QList<QAction*> filterItems = Form->Item("EnzymeFilters1").menu()->actions();
    ASSERT_EQ(filterItems.size(), 1);
    EXPECT_EQ(filterItems.front()->text(), "Sixes");

    // Once written, the next OK leaves the file alone.
    WriteFile("QXfilt", "");
    Run("ChooseEnzymes1", [](QDialog& dialog) { Click(dialog, "OKBtn"); });
    EXPECT_EQ(ReadFile("QXfilt"), "");
}

// The two enzymes called EcoRI have the numbers 1 and 2, and PstI has 3. A lookup by name would
// find the first, so the test clicks the second.
TEST_F(EnzymeSelection, APickIsThatEnzymeAloneEvenWhenAnotherHasItsName) {
    WriteFile("QXenz", "EcoRI,GAATTC,1,5\nEcoRI,GGATCC,1,5\nPstI,CTGCAG,5,1\n");
    Restart();
    TMapBone& map = OpenExample();
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        auto& grid = Find<QTableWidget>(dialog, "EnzGrid");
        // Picks by cell, because Pick accepts only a name found once. Row 0 holds enzymes 1, 2 and
        // 3 in its first three columns.
        ClickItem(grid, grid.model()->index(0, 1));
        ClickItem(grid, grid.model()->index(0, 2));
        EXPECT_EQ(Items(dialog, "ListBox1"), QStringList({"EcoRI", "PstI"}));
        ClickName(dialog, "ListBox1", "PstI");
        Click(dialog, "DeleteBtn");
        Click(dialog, "OKBtn");
    });
    // Numbers start at 1, hence one bit more than there can be enzymes. Only bit 2 may be left
    // after PstI is deleted.
    std::bitset<kMaxEnzymes + 1> second;
    EXPECT_EQ(map.MapFilter.Picks, second.set(2)) << "picked by name";
}

TEST_F(EnzymeSelection, AHundredAndFirstFilterIsRefused) {
    // Fills the file to its limit. The filters may all have the same name, since only their number
    // matters here.
    WriteFile("QXfilt", FilterFileBytes(std::vector<TEnzymeFilter>(kMaxEnzymeFilters, {"f"})));
    Restart();
    OpenExample();
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        Click(dialog, "NewButton");
        Click(dialog, "SaveButton");
        Click(dialog, "OKBtn");
    });
    EXPECT_THAT(User.Messages,
                ElementsAre("There are 100 enzyme filters already. Choose one to replace, or delete one."));
    // The refused filter was not added, and none of the others was pushed out for it.
    EXPECT_EQ(Form->Enzymes.EnzymeFilterList.size(), kMaxEnzymeFilters);
}

// OK stops at the failed write. The new filter stays in the dialog for another try, but neither
// the map nor the filter menu may have taken anything over.
TEST_F(EnzymeSelection, AFilterFileThatCannotBeWrittenKeepsTheDialogOpenWithTheFilters) {
    TMapBone& map = OpenExample();
    const TEnzymeFilter before = map.MapFilter;
    // The missing folder makes the write fail.
    Form->Enzymes.EnzFilterFileName = Folder.filePath("no such folder/QXfilt");
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        Click(dialog, "NewButton");
        Type(dialog, "EditFreq", "2");
        Click(dialog, "SaveButton");
        Click(dialog, "OKBtn");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Items(dialog, "FilterList"), QStringList("New filter"));
    });
    ASSERT_EQ(User.Messages.size(), 1);
    EXPECT_THAT(User.Messages.front().toStdString(), testing::HasSubstr("no such folder/QXfilt"));
    EXPECT_EQ(map.MapFilter, before);
    EXPECT_TRUE(Form->Item("EnzymeFilters1").menu()->actions().isEmpty());
}

// Each of the four entries has one faulty field and is tried with both Save and OK, which gives
// eight messages. An empty size is refused, whereas an empty frequency has a meaning of its own.
TEST_F(EnzymeSelection, ANumberFieldWithoutANumberKeepsTheDialogOpenAndChangesNothing) {
    TMapBone& map = OpenExample();
    const TEnzymeFilter before = map.MapFilter;
    const std::set<std::string> shown = SearchSiteNames(map);
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        Click(dialog, "NewButton");
        const std::pair<const char*, const char*> entries[] = {{"x", "4"}, {"1", ""}, {"1", "40000"}, {"-1", "4"}};
        for (const auto& [frequency, size] : entries) {
            Type(dialog, "EditFreq", frequency);
            Type(dialog, "EditSize", size);
            Click(dialog, "SaveButton");
            Click(dialog, "OKBtn");
            EXPECT_TRUE(dialog.isVisible());
        }
        EXPECT_TRUE(Items(dialog, "FilterList").isEmpty());
    });
    const QString frequency = "The cut frequency must be a whole number from 0 to 32767.";
    const QString size = "The cutter size must be a whole number from 0 to 32767.";
    // In pairs for "x", the empty size, 40000 and -1: the frequency is at fault first and last,
    // and the size in the two entries between them.
    EXPECT_EQ(User.Messages, QStringList({frequency, frequency, size, size, size, size, frequency, frequency}));
    EXPECT_EQ(map.MapFilter, before);
    EXPECT_EQ(SearchSiteNames(map), shown);
}

// An empty field is taken as 0. No enzyme that cuts the map stays within that limit, so only picks
// are left.
TEST_F(EnzymeSelection, AnEmptyCutFrequencyShowsOnlyThePickedEnzymes) {
    TMapBone& map = OpenExample();
    Run("ChooseEnzymes1", [](QDialog& dialog) {
        Type(dialog, "EditFreq", "");
        Pick(dialog, "EcoRI");
        Click(dialog, "OKBtn");
    });
    EXPECT_EQ(map.MapFilter.CountLimit, 0);
    EXPECT_EQ(SearchSiteNames(map), std::set<std::string>{"EcoRI"});
}

// The 100 bytes after the two whole filters are too few for a third. They are reported and
// dropped, and the filters before them remain usable.
TEST_F(EnzymeSelection, ADamagedFilterFileGivesItsSoundFiltersAndSaysSo) {
    const TEnzymeFilter filters[] = {{"one"}, {"two"}};
    WriteFile("QXfilt", FilterFileBytes(filters) + std::string(100, '\1'));
    Restart();
    EXPECT_THAT(User.Messages,
                Contains("The enzyme filter file could not be read whole. The last filter is incomplete and was "
                         "left out."));
    QStringList items;
    for (const QAction* item : Form->Item("EnzymeFilters1").menu()->actions())
        items << item->text();
    EXPECT_EQ(items, QStringList({"one", "two"}));
}

// Two filters are lost on loading: the second, through its name length, and the incomplete one at
// the end. As writing the file would erase them for good, both dialogs that can write it have to
// ask first.
TEST_F(EnzymeSelection, SavingTheFiltersAsksBeforeItDropsRecordsThatCouldNotBeRead) {
    const TEnzymeFilter filters[] = {{"one"}, {"two"}, {"three"}};
    std::string file = FilterFileBytes(filters);
    file[786] = 21; // the second record's name is longer than its field
    file += std::string(100, '\1');
    // A menu command, an edit in its dialog that makes the filter file need writing, and the names
    // expected in the file afterwards, in order.
    struct Save {
        const char* Item;
        std::function<void(QDialog&)> Change;
        std::vector<std::string> Written;
    };
    // The library editor never touches a filter directly. Its new enzyme sorts to the front and
    // renumbers the others, so the picks have to be written again.
    const Save saves[] = {
        {"ChooseEnzymes1",
         [](QDialog& dialog) {
             Type(dialog, "Edit1", "four");
             Click(dialog, "SaveButton");
         },
         {"four", "one", "three"}},
        {"EditEnzymeLibrary1",
         [](QDialog& editor) {
             const std::pair<const char*, const char*> fields[] = {
                 {"Edit1", "AaaI"}, {"Edit2", "GAATTC"}, {"Edit3", "1"}, {"Edit4", "5"}};
             for (const auto& [edit, text] : fields)
                 Type(editor, edit, text);
             Click(editor, "Button2");
         },
         {"one", "three"}},
    };
    for (const auto& [item, change, written] : saves) {
        SCOPED_TRACE(item);
        // The pass before has rewritten the file, so the damaged one is put back and loaded again.
        WriteFile("QXfilt", file);
        Restart();
        OpenExample();
        // Loading has reported the damage already, and only the questions asked on OK are to be
        // counted.
        User.Messages.clear();
        Run(item, [&](QDialog& dialog) {
            change(dialog);
            User.Answers = {Answer::No};
            Click(dialog, "OKBtn");
            EXPECT_TRUE(dialog.isVisible());
            // No leaves the file untouched, damaged records included, and the dialog open for a
            // second try.
            EXPECT_EQ(ReadFile("QXfilt").toStdString(), file);
            User.Answers = {Answer::Yes};
            Click(dialog, "OKBtn");
        });
        EXPECT_EQ(User.Messages, QStringList(2, "Writing the enzyme filter file drops the 2 filters of it that could "
                                                "not be read when it was loaded. Write it all the same?"));
        std::vector<std::string> names;
        for (const TEnzymeFilter& filter : ParseFilterFile(ReadFile("QXfilt").toStdString()).Filters)
            names.push_back(filter.Name);
        // The damaged "two" is gone, while "three", which comes after it in the file, has been
        // kept.
        EXPECT_EQ(names, written);
    }
}

} // namespace
} // namespace korvitan
