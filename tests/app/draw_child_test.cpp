/*
 * Checks a map window as the user meets it: scrolling, the status line, selection, the sequence
 * pane and the keyboard. The tests work the menu, mouse and keys and then read the drawing
 * surface, the pane and the panels. Two helpers compare what each object really draws with what
 * the scroll bars can bring into view.
 */
#include "app/app_fixture.h"
#include "app/sequence_pane.h"
#include "drawing/objects/ellipse.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/objects/memo_object.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "platform/extent_canvas.h"
#include "support/printers.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace korvitan {
namespace {

using MapWindows = AppTest;

/// Whether the view shows the page's edge at the origin, or more beyond it.
bool AtLowEnd(const QScrollBar& bar) {
    // The minimum is negative when the range reaches beyond the origin. With a minimum of -300, a
    // value of 0 or less counts as the low end and 40 does not; with a minimum of 50, 50 does.
    return bar.value() <= std::max(bar.minimum(), 0);
}

/// The objects that are not drawn whole inside the scroll range, or that lie beyond the window's left or top edge
/// where the view stood at that end of the range before.
std::vector<std::string> OutOfReach(const TCustomDrawSurface& surface, std::pair<bool, bool> stoodAtLowEnds) {
    const QScrollBar& across = *surface.horizontalScrollBar();
    const QScrollBar& down = *surface.verticalScrollBar();
    const TRect view = surface.VisibleRect();
    // A scroll bar's maximum is the largest position of the view's near edge, so the far edge
    // reaches one view further: a maximum of 500 and a width of 800 give 1300. At a low end the
    // view's present edge is the limit, since there the window must show the objects without being
    // scrolled.
    const TRect reach{stoodAtLowEnds.first ? view.Left : across.minimum(),
                      stoodAtLowEnds.second ? view.Top : down.minimum(), across.maximum() + view.Width(),
                      down.maximum() + view.Height()};
    std::vector<std::string> outside;
    for (const TDrawObject& object : surface.Objects()) {
        // The extent comes from painting and not from the object's bounds, so that whatever is
        // drawn outside them counts too.
        ExtentCanvas drawn;
        object.Paint(drawn);
        // The union equals the reach only if the drawing adds nothing to it. A drawing from -20 to
        // 50 would stretch a reach of 0 to 1300 and so be reported.
        if (UnionRect(reach, drawn.Extent()) != reach)
            outside.push_back(std::string(object.ClassName()) + " drawn at " + testing::PrintToString(drawn.Extent()) +
                              ", beyond " + testing::PrintToString(reach));
    }
    return outside;
}

// The steps work on one map, one after another, so each starts from the layout that the previous
// ones left. Their order matters: the same menu item linearizes a ring, asking for a base, and
// closes a line again.
TEST_F(MapWindows, EveryObjectCanBeScrolledIntoViewAfterEachCommand) {
    const auto fragment = [this](const char* item, const char* first, const char* second) {
        // The strings are captured by value because the returned command runs long after this
        // call's parameters are gone.
        return [=, this] {
            Run(item, [=](QDialog& dialog) {
                Type(dialog, "Edit1", first);
                Type(dialog, "Edit2", second);
                Click(dialog, "OKBtn");
            });
        };
    };
    const auto screenLength = [this](const char* length) {
        return [=, this] {
            Run("MapOptions2", [=](QDialog& dialog) {
                Type(dialog, "EditScreen", length);
                Click(dialog, "OKBtn");
            });
        };
    };
    struct Step {
        const char* Name;
        std::function<void()> Command;
    };
    const Step steps[] = {
        {"open the map", [] {}},
        {"linearize at BamHI, which sends region labels beyond the left edge",
         [&] {
             User.Lines = {"2226"};
             Run("Circularize2");
         }},
        {"insert a fragment", fragment("Insert1", "2300", "2000")},
        {"delete a fragment", fragment("Delete2", "100", "900")},
        {"paste copied regions at the first base",
         [&] {
             Run("SelectAllGeneSegments1");
             Run("Copy2");
             User.Lines = {"1"};
             Run("PasteAt1");
         }},
        {"move everything far left and up",
         [&] {
             Run("SelectAll1");
             Surface().MoveSelection({-900, -700});
         }},
        {"restack the labels", [&] { Run("ReCalcLabelPositions1"); }},
        {"widen the map", screenLength("1500")},
        {"circularize", [&] { Run("Circularize2"); }},
        {"shrink the circle", screenLength("120")},
        {"linearize again",
         [&] {
             User.Lines = {"1"};
             Run("Circularize2");
         }},
    };
    OpenExample();
    for (const Step& step : steps) {
        // Read before the command, which may itself change the scroll range and position.
        const std::pair stoodAtLowEnds{AtLowEnd(*Surface().horizontalScrollBar()),
                                       AtLowEnd(*Surface().verticalScrollBar())};
        step.Command();
        // Not every step goes through Run, which settles by itself; moving the selection calls the
        // surface directly.
        Settle();
        EXPECT_THAT(OutOfReach(Surface(), stoodAtLowEnds), testing::IsEmpty()) << "after: " << step.Name;
    }
}

TEST_F(MapWindows, TheStatusLineShowsThePositionUnderTheMouse) {
    NewMap();
    TestMouse(Surface()).MoveTo({400, 150});
    // A quarter of the way round the default ring of 10,000 bases.
    EXPECT_EQ(TextOf(*Form, "StatusLine"), "Untitled Map:2500");

    NewMap(MapShape::Linear);
    TestMouse(Surface()).MoveTo({40, 100});
    // Left of the first base the scale simply runs on into negative positions.
    EXPECT_EQ(TextOf(*Form, "StatusLine"), "Untitled Map:-200");

    // This window holds no map at all.
    Form->CreateMapWindow("empty");
    TestMouse(Surface()).MoveTo({40, 100});
    EXPECT_EQ(TextOf(*Form, "StatusLine"), "No map selected");
}

TEST_F(MapWindows, ClickedSitesAndRegionsSelectAFragmentInTheStatusLineAndThePane) {
    // The letters C fill bases 300 to 899, exactly the fragment between the two sites added below,
    // so the copied text shows whether either end is off by one.
    TMapBone& map = OpenSequence(QByteArray(299, 'A') + QByteArray(600, 'C') + QByteArray(101, 'A'));
    const TMapSite& high = AddSite(map, "B", 900);
    const TMapSite& low = AddSite(map, "A", 300);
    const TGeneSeg& region = AddRegion(map, "R", {200, 700}, 120);
    TestMouse mouse(Surface());

    mouse.Click(high.Bounds.Center() + TPoint{5, 0});
    EXPECT_EQ(TextOf(*Form, "SelectionPanel"), "900(B)");

    mouse.ShiftClick(low.Bounds.Center() + TPoint{5, 0});
    // The higher site was clicked first, yet the fragment runs from the lower one. Its length is
    // 900 - 300 = 600: base 300 belongs to it and base 900 does not.
    EXPECT_EQ(TextOf(*Form, "SelectionPanel"), "300(A) -> 900(B) => 600");
    EXPECT_EQ(map.FragmentSelection.From, 300);
    EXPECT_EQ(map.FragmentSelection.To, 900);
    Run("CopySequence1");
    EXPECT_EQ(QApplication::clipboard()->text(), QString(600, 'C'));

    mouse.Click(region.Bounds.Center());
    // A plain click on a region replaces the fragment and takes both ends from the region.
    EXPECT_EQ(TextOf(*Form, "SelectionPanel"), "200(R) -> 700(R) => 500");
}

TEST_F(MapWindows, ThePaneFollowsTheCurrentMap) {
    OpenSequence("GGGGCCCC");
    RunWithFile("FileSaveAsItem", "other.kvx");
    OpenSequence("AAAATTTT");
    EXPECT_TRUE(MapWindow().PaneEditor().toPlainText().endsWith("\nAAAATTTT"));
    // The file is placed in the window of the second sequence, where its map becomes the current
    // one.
    RunWithFile("Place1", "other.kvx");
    EXPECT_TRUE(MapWindow().PaneEditor().toPlainText().endsWith("\nGGGGCCCC"));

    // Hiding the pane also takes away the command that copies from it.
    Run("ShowSequenceWithMap1");
    EXPECT_FALSE(Form->Item("ShowSequenceWithMap1").isChecked());
    EXPECT_FALSE(Enabled("CopySequence1"));
}

TEST_F(MapWindows, ThePaneShownAgainStartsAtTheFirstBaseWithNothingSelected) {
    OpenExample();
    SequencePane& pane = MapWindow().PaneEditor();
    pane.SelectBases(3000, 3100);
    // Without being scrolled away first, the pane would meet the last check trivially.
    ASSERT_GT(pane.horizontalScrollBar()->value(), 0);
    // The item is a toggle: the first run hides the pane and the second shows it again.
    Run("ShowSequenceWithMap1");
    Run("ShowSequenceWithMap1");
    ASSERT_TRUE(MapWindow().PaneShown());
    EXPECT_FALSE(pane.textCursor().hasSelection()) << "kept the old selection";
    EXPECT_EQ(pane.textCursor().position(), pane.document()->lastBlock().position()) << "not at line 2, column 1";
    EXPECT_EQ(pane.horizontalScrollBar()->value(), 0) << "kept the old scroll position";
}

TEST_F(MapWindows, ArrowKeysNudgeTheSelectionButNotWhileANoteIsTyped) {
    NewMap();
    // Without an active window there is no focus widget, and the key presses below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    TestMouse mouse(Surface());
    Click(*Form, "Tool1");
    mouse.Drag({400, 300}, {450, 340});
    const TEllipse& ellipse = Surface().Objects<TEllipse>().at(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(ellipse.Bounds.TopLeft(), (TPoint{401, 300}));

    Click(*Form, "TextButton");
    mouse.Click({400, 400});
    const TMemoObject& note = Surface().Objects<TMemoObject>().at(0);
    // The ellipse is selected again so that a key which passed the note by would show: Left would
    // move it back to 400 and Delete would remove it.
    Surface().Select(Surface().Objects<TEllipse>().at(0));
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    // Left puts the caret between the two letters, and Delete then removes the b.
    EXPECT_EQ(note.Text(), "a");
    EXPECT_EQ(note.Bounds, (TRect{400, 400, 560, 460}));
    EXPECT_EQ(ellipse.Bounds.TopLeft(), (TPoint{401, 300}));
}

TEST_F(MapWindows, KeysReachTheDrawingAlsoWhileThePaneHasTheFocus) {
    OpenSequence("GAATTCAAAA");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ASSERT_TRUE(MapWindow().PaneEditor().hasFocus());
    TestMouse mouse(Surface());
    Click(*Form, "Tool1");
    mouse.Drag({400, 300}, {450, 340});
    // Gives the focus back to the pane after the work in the drawing, so that the keys really
    // start from there.
    MapWindow().PaneEditor().setFocus();

    QTest::keyClick(&MapWindow().PaneEditor(), Qt::Key_Down);
    // The ellipse just drawn is still selected, so Down moves it by one, from 300 to 301, and the
    // Delete below removes it.
    EXPECT_EQ(Surface().Objects<TEllipse>().at(0).get().Bounds.TopLeft(), (TPoint{400, 301}));
    QTest::keyClick(&MapWindow().PaneEditor(), Qt::Key_Delete);
    EXPECT_THAT(Surface().Objects<TEllipse>(), testing::IsEmpty());
}

} // namespace
} // namespace korvitan
