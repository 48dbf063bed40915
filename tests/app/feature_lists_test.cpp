/*
 * Drives the site list and the region list mostly from the keyboard, as a user would who never
 * leaves the table. Keys plays a string of letters and control characters, Rows reads the table
 * back as text, and the tests then check the objects on the map. An edit reaches the map without
 * OK, but a site or region whose name was emptied is removed only when OK is pressed. The last row
 * of the table is an empty one, and typing in it makes a new object.
 */
#include "app/app_fixture.h"
#include "mapmodel/label_layout.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"

#include <QTableView>
#include <QTest>

namespace korvitan {
namespace {

using testing::ElementsAre;

using SiteList = AppTest;
using RegionList = AppTest;

/// Each key goes to the control that has the focus by then.
void Keys(QDialog& list, std::string_view keys) {
    // Lets a whole editing session be written as one string: Tab, Return and Down leave a cell,
    // Delete empties a name, and Escape, written in octal as \33, drops the edit.
    static const std::map<char, Qt::Key> kControlKeys{
        {'\t', Qt::Key_Tab},    {'\n', Qt::Key_Return},  {'\v', Qt::Key_Down},
        {'\b', Qt::Key_Delete}, {'\33', Qt::Key_Escape},
    };
    for (const char key : keys) {
        if (kControlKeys.contains(key))
            QTest::keyClick(list.focusWidget(), kControlKeys.at(key));
        else
            QTest::keyClick(list.focusWidget(), key);
    }
}

QTableView& Table(const QDialog& list) {
    return Find<QTableView>(list, "Table");
}

// The table takes the focus first, since Keys sends to whichever control has it.
void GoTo(QDialog& list, int row, int column) {
    Table(list).setFocus();
    Table(list).setCurrentIndex(Table(list).model()->index(row, column));
}

// One string per row with the cells joined by '|', the empty last row included: a site list ends
// with "|0".
QStringList Rows(const QDialog& list) {
    const QAbstractItemModel& model = *Table(list).model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

TEST_F(SiteList, IsFilledFromTheKeyboardAndKeepsItsEditsWithoutOK) {
    TMapBone& map = NewMap();
    AddSite(map, "high", 900);
    const TMapSite& low = AddSite(map, "low", 300);
    Surface().Modified = false;
    Run("SiteList2", [](QDialog& list) {
        EXPECT_EQ(TextOf(list, "Label1"), "Sites in Untitled Map: 2 sites.");
        // Rows start in order of position, so "low" at 300 comes first. Return moves to the next
        // cell as Tab does, and Escape discards "dropped", which leaves "high" its name. The rows
        // keep their places although 7500 is now above 901.
        Keys(list, "moved\t7500\ndropped\33\n901\t");
        EXPECT_THAT(Rows(list), ElementsAre("moved|7500", "high|901", "|0"));
        // A single letter in the last row already makes a site with default values and puts a
        // fresh empty row below it.
        Keys(list, "n");
        EXPECT_THAT(Rows(list), ElementsAre("moved|7500", "high|901", "new site|0", "|0"));
        // The 42 is still being typed when the callback ends, yet it has to reach the map.
        Keys(list, "ew\t42");
    });
    EXPECT_EQ(map.Sites().at(2).get().LabelText(), "new 42");
    // 7500 of 10000 bp is three quarters of a turn clockwise from the top, the leftmost point of
    // the circle.
    EXPECT_EQ(low.TickStart, (TPoint{map.CircleRect.Left, map.CircleRect.Center().Y}));
    EXPECT_TRUE(Surface().Modified);
}

TEST_F(SiteList, PassingThroughChangesNothing) {
    TMapBone& map = NewMap();
    const TMapSite& first = AddSite(map, "twenty characters ok", 300);
    const TMapSite& second = AddSite(map, "next", 301);
    // The labels are arranged before their places are noted, so that a later difference can come
    // only from the list.
    ArrangeSiteLabels(map);
    const auto places = std::pair(first.Bounds, second.Bounds);
    Surface().Modified = false;
    Run("SiteList2", [](QDialog& list) {
        // Two sites with two columns each. F2 opens the editor of a cell and Tab closes it with
        // the text unchanged.
        for (int cell = 0; cell < 4; ++cell) {
            QTest::keyClick(list.focusWidget(), Qt::Key_F2);
            Keys(list, "\t");
        }
        // Now on the empty last row, where Delete and passing through must not make a site; Return
        // then accepts the dialog.
        Keys(list, "\b\t\t\n");
        EXPECT_EQ(list.result(), QDialog::Accepted);
    });
    EXPECT_EQ(first.SiteName, "twenty characters ok");
    EXPECT_EQ(std::pair(first.Bounds, second.Bounds), places);
    EXPECT_EQ(map.Sites().size(), 2);
    EXPECT_FALSE(Surface().Modified);
}

TEST_F(SiteList, SitesOfTheSearchCannotBeEdited) {
    OpenExample();
    Run("SiteList2", [](QDialog& list) {
        const QStringList before = Rows(list);
        Keys(list, "x\t5\t\b\t");
        EXPECT_EQ(Rows(list), before);
    });
}

TEST_F(SiteList, ALocationOffTheMapIsRefusedHoweverTheCellIsLeft) {
    const TMapSite& site = AddSite(NewMap(), "site", 300);
    Run("SiteList2", [](QDialog& list) {
        GoTo(list, 0, 1);
        // Tab, Down, a click on another cell and OK are the four ways of leaving, and each is
        // answered with the same message.
        Keys(list, "-5\t10001\v\b");
        QTest::mouseClick(Table(list).viewport(), Qt::LeftButton, {}, {5, 5});
        Click(list, "BitBtn1");
        EXPECT_TRUE(list.isVisible());
    });
    EXPECT_EQ(User.Messages, QStringList(4, "\"Location\" must be a number from 0 to 10000."));
    EXPECT_EQ(site.Position, 300);
}

TEST_F(SiteList, OKDeletesTheSitesWhoseNamesWereEmptied) {
    TMapBone& map = NewMap();
    for (const int position : {100, 200, 300})
        AddSite(map, "site", position);
    // Closed without OK, so all three sites stay, but the first keeps its empty name. The next run
    // empties the second name alone, and its OK removes both.
    Run("SiteList2", [](QDialog& list) { Keys(list, "\b\v"); });
    EXPECT_EQ(map.Sites().size(), 3);
    Run("SiteList2", [](QDialog& list) {
        Keys(list, "\v\b");
        Click(list, "BitBtn1");
    });
    ASSERT_EQ(map.Sites().size(), 1);
    EXPECT_EQ(map.Sites().front().get().Position, 300);
}

TEST_F(SiteList, ADoubleClickOpensItWithTheSitesRowInView) {
    TMapBone& map = NewMap();
    const TMapSite& site = AddSite(map, "clicked", 7500);
    // A hundred sites at lower positions push the clicked one down to row 100, counted from 0, so
    // the list has to scroll to show it.
    for (int position = 1; position <= 100; ++position)
        AddSite(map, "site", position);
    User.Dialogs.emplace_back([](QDialog& list) {
        const QTableView& table = Table(list);
        EXPECT_EQ(table.currentIndex().row(), 100);
        EXPECT_TRUE(table.viewport()->rect().contains(table.visualRect(table.currentIndex())));
    });
    TestMouse(Surface()).DoubleClick(site.Bounds.Center());
    // The callback was queued before the double click; an empty queue proves that the dialog did
    // open.
    EXPECT_TRUE(User.Dialogs.empty());
    EXPECT_FALSE(site.Selected());
}

TEST_F(RegionList, EditsReachTheSizeAndTheMap) {
    TMapBone& map = NewMap();
    const TGeneSeg& region = AddRegion(map, "gene", {500, 1000});
    Run("GeneList2", [](QDialog& list) {
        EXPECT_EQ(TextOf(list, "Label1"), "Regions in Untitled Map: 1 regions.");
        // The 7 typed into the size column has no effect. The 2 is refused as a direction and
        // typed over with 0. The region now crosses the origin: 1001 bases from 9000 to 10000 and
        // 1000 more make 2001. The last tabs go to the end column of the new row, where 0 to 60
        // counts 61.
        Keys(list, "ori\t9000\t\t7\t20\t2\t0\t\t\t60\t");
        EXPECT_THAT(Rows(list), ElementsAre("ori|9000|1000|2001|20|0", "new gene|0|60|61|0|0", "|0|0||0|0"));
        Click(list, "BitBtn1");
    });
    EXPECT_THAT(User.Messages, ElementsAre("\"CW=0\" must be a number from 0 to 1."));
    EXPECT_EQ(region.NameLabel->Caption, "ori");
    // From 9000 to 1000 the region is centred on the top of the circle, and its offset of 20 lifts
    // it that far above the edge.
    EXPECT_EQ(region.HitTest({map.CircleRect.Center().X, map.CircleRect.Top - 20}), kBodyHandle);
    EXPECT_LT(region.NameLabel->Bounds.Top, map.CircleRect.Center().Y);
}

TEST_F(RegionList, OnALineDirectionAndEndsAgree) {
    TMapBone& map = NewMap(MapShape::Linear);
    AddRegion(map, "turned", {100, 500});
    AddRegion(map, "overtaken", {200, 300});
    AddRegion(map, "across", {9000, 1000}).Direction = RegionDirection::Clockwise;
    Run("GeneList2", [](QDialog& list) {
        GoTo(list, 0, 5);
        // Direction 1 swaps the ends of "turned". A start of 400 beyond the end at 300 turns
        // "overtaken" round. "across" runs clockwise over the ends of the line, so swapping its
        // ends keeps its 2001 bases.
        Keys(list, "1\t\t400\t\t\t50\v\t1\t");
        EXPECT_THAT(Rows(list), ElementsAre("turned|500|100|401|0|1", "overtaken|400|300|101|50|1",
                                            "across|1000|9000|2001|0|1", "|0|0||0|0"));
    });
    EXPECT_EQ(map.Regions().at(1).get().Offset, 50);
}

TEST_F(RegionList, ADoubleClickOpensItAtTheRegionAndOKDeletesThatWithItsLabel) {
    TMapBone& map = NewMap(MapShape::Linear);
    const TGeneSeg& region = AddRegion(map, "second", {5000, 8000}, 80);
    AddRegion(map, "first", {100, 500});
    User.Dialogs.emplace_back([](QDialog& list) {
        // No cell is chosen first, so the right region goes only if the list opened at its row.
        Keys(list, "\b");
        Click(list, "BitBtn1");
    });
    TestMouse(Surface()).DoubleClick(region.Bounds.Center());
    // From here the map is asked and not region, whose object OK has removed.
    ASSERT_EQ(Surface().Objects<TGeneLabel>().size(), 1);
    EXPECT_EQ(map.Regions().at(0).get().RegionName, "first");
    EXPECT_EQ(map.Regions().size(), 1);
}

} // namespace
} // namespace korvitan
