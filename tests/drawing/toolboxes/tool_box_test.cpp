/*
 * Drives the docking tool boxes of a main window with mouse events sent to real windows, then
 * compares where boxes, strips, client area and drag frame end up. A drag is a Press, which
 * remembers the window that got it, one or more MoveTo calls and a Release; Drag bundles the
 * three. A box is at any time either in a docking strip or in a floating window, and the tests
 * move it between the two. ExpectAllInSight is the shared check that nothing docked overlaps or is
 * cut off, and the last test repeats it over a long random run.
 */
#include "drawing/toolboxes/dock_host.h"
#include "drawing/toolboxes/drag_frame.h"
#include "drawing/toolboxes/floating_window.h"
#include "drawing/toolboxes/tool_box.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace korvitan {
namespace {

using enum TAutoDockOption;

// Where Press takes hold of a box by default, relative to its top left corner. Expected landing
// places subtract it: a drop at x 50 puts the box at x 44.
constexpr QPoint kGrip(6, 6);
// Far enough from the edges that a box dropped here floats.
constexpr QPoint kMiddle(300, 250);

// Screen coordinates let widgets with different parents, or in different windows, be compared
// directly.
QRect ScreenRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

template <class Window>
Window* VisibleWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

/// A main window with two tool boxes and a loose button in its top strip. Points are in the host's coordinates.
class ToolBoxTest : public testing::Test {
protected:
    // The boxes were already added while the members were initialized, so the loose button joins
    // the top strip after them. Showing the window and processing events comes last, because
    // presses need a native window and a finished layout.
    ToolBoxTest() {
        Host.TopStrip().AddControl(Loose);
        Window.setCentralWidget(&Host);
        Window.setGeometry(20, 20, 700, 500);
        Window.show();
        QApplication::processEvents();
    }

    TtvToolBox& AddBox(const QString& caption, int buttons) {
        TtvToolBox& box = Host.AddToolBox(caption);
        for (int i = 0; i < buttons; ++i)
            box.AddButton(*new QToolButton);
        return box;
    }

    // Sends to the window that got the press, even when the point lies outside it or the box has
    // moved to another window. Press must have set Pressed before.
    void Mouse(QTest::MouseAction action, QPoint screenPoint) const {
        const Qt::MouseButton button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QTest::mouseEvent(action, Pressed, button, {}, Pressed->mapFromGlobal(screenPoint));
    }

    void Press(const QWidget& handle, QPoint at = kGrip) {
        Pressed = handle.window()->windowHandle();
        Mouse(QTest::MousePress, handle.mapToGlobal(at));
    }

    void MoveTo(QPoint point) const { Mouse(QTest::MouseMove, Host.mapToGlobal(point)); }

    void Release(QPoint point) const {
        Mouse(QTest::MouseRelease, Host.mapToGlobal(point));
        // Whatever was handed to deleteLater during the drop is deleted now, so the checks that
        // follow don't meet windows on their way out.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// By the caption when the box floats, else by the grip.
    void Drag(const TtvToolBox& box, QPoint to, QPoint grip = kGrip) {
        if (box.FloatingWindow())
            Press(box.FloatingWindow()->CaptionStrip());
        else
            Press(box, grip);
        MoveTo(to);
        Release(to);
    }

    /// Nothing that is docked covers anything else or lies outside the window.
    void ExpectAllInSight() const {
        // Floating boxes are left out of the overlap check, since they may cover the host; only
        // their visibility and their buttons are checked.
        QList<QWidget*> parts{&Client, &Loose};
        for (TtvToolBox* box : {&Small, &Large}) {
            EXPECT_TRUE(box->isVisible());
            EXPECT_TRUE(box->rect().contains(box->childrenRect()));
            if (box->DockingPanel())
                parts << box;
        }
        QRegion free = ScreenRect(Host);
        for (const QWidget* part : parts) {
            // The region check alone would miss a box that sticks out of its strip but still lies
            // within the host.
            EXPECT_TRUE(part->parentWidget()->rect().contains(part->geometry()));
            // Each part must fit wholly in what the earlier parts left free, then takes its own
            // area away. One shared pixel is enough to leave a remainder and fail.
            EXPECT_TRUE((QRegion(ScreenRect(*part)) - free).isEmpty());
            free -= ScreenRect(*part);
        }
    }

    // Declaration order matters: Host needs Client, and AddBox runs during initialization, when
    // Host exists but Loose and Pressed are not yet set.
    QMainWindow Window;
    QWidget& Client = *new QWidget;
    DockHost& Host = *new DockHost(Client);
    TtvToolBox& Small = AddBox("Draw Objects", 5);
    TtvToolBox& Large = AddBox("Toolbar", 14);
    QToolButton& Loose = *new QToolButton;
    QWindow* Pressed = nullptr;
};

TEST_F(ToolBoxTest, ClickWithoutMovingChangesNothing) {
    const QRect before = ScreenRect(Large);
    // Low on purpose: DropBeyondTheRowOpensAnother shows that a drop at height 30 opens a new row,
    // so a click mistaken for a drop would move the box.
    const QPoint lowOnTheGrip(6, 30);
    Press(Large, lowOnTheGrip);
    Release(Large.mapTo(&Host, lowOnTheGrip));
    EXPECT_EQ(ScreenRect(Large), before);
}

TEST_F(ToolBoxTest, EachEdgeGetsAStripThatVanishesWhenTheBoxLeaves) {
    // The top point lies at 38, not at the very edge, because the permanent top strip is there: a
    // drop at 6 lands in that strip.
    const std::pair<TAutoDockOption, QPoint> edges[] = {
        {adTop, {300, 38}}, {adLeft, {10, 100}}, {adRight, {690, 100}}, {adBottom, {300, 490}}};
    const QRect clientBefore = Client.geometry();
    for (const auto& [side, point] : edges) {
        SCOPED_TRACE(static_cast<int>(side));
        Drag(Large, point);
        // The two are the permanent top strip and the new one, which is last in the list.
        ASSERT_EQ(Host.DockingPanels().size(), 2U);
        ASSERT_EQ(Large.DockingPanel(), Host.DockingPanels().back());
        EXPECT_EQ(Large.DockingPanel()->Align, side);
        EXPECT_EQ(Large.size(), Large.LineSize(SideOrientation(side)));
        ExpectAllInSight();

        Drag(Large, {200, 6});
        EXPECT_EQ(Large.DockingPanel(), &Host.TopStrip());
        EXPECT_EQ(Large.size(), Large.LineSize(Qt::Horizontal));
        EXPECT_EQ(Host.DockingPanels().size(), 1U);
        EXPECT_EQ(Client.geometry(), clientBefore);
    }
}

TEST_F(ToolBoxTest, FrameShowsWhereAndHowTheBoxWouldLand) {
    Press(Small);
    MoveTo({10, 100});
    const auto* frame = VisibleWindow<DragFrame>();
    ASSERT_TRUE(frame);
    // The drop point less the grip: (10, 100) gives a corner at (4, 94) in the host, with the
    // upright size the box would take on the left.
    EXPECT_EQ(frame->geometry(), QRect(Host.mapToGlobal(QPoint(10, 100) - kGrip), Small.LineSize(Qt::Vertical)));
    // The mask tells the two frames apart: (1, 1) is cut out while the box would dock, whereas (2,
    // 2) belongs to the thicker frame of a box that would float.
    EXPECT_FALSE(frame->mask().contains(QPoint(1, 1)));

    MoveTo(kMiddle);
    EXPECT_TRUE(frame->mask().contains(QPoint(2, 2)));
    const QRect promised = frame->geometry();
    Release(kMiddle);
    EXPECT_FALSE(VisibleWindow<DragFrame>());
    ASSERT_TRUE(Small.FloatingWindow());
    EXPECT_EQ(Small.FloatingWindow()->geometry(), promised);
}

TEST_F(ToolBoxTest, DropBeyondTheRowOpensAnother) {
    Drag(Large, {50, 30});
    EXPECT_EQ(Large.pos(), QPoint(44, TtvToolBox::kLineThickness));
    // Held at 28 and dropped at 2, the box has its top at -26, above the first row. It gets that
    // row for itself and Small is pushed down to the second.
    Drag(Large, {50, 2}, {6, 28});
    EXPECT_EQ(Large.pos(), QPoint(44, 0));
    EXPECT_EQ(Small.pos(), QPoint(0, TtvToolBox::kLineThickness));
}

TEST_F(ToolBoxTest, TornOffBoxMovesByItsCaptionAndClosesBackIntoItsPlace) {
    const QRect docked = Small.geometry();
    Drag(Small, kMiddle);
    TtvFloatingWindow* window = Small.FloatingWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->CaptionStrip().text(), "Draw Objects");

    Drag(Small, {200, 300});
    EXPECT_EQ(window->CaptionStrip().mapToGlobal(kGrip), Host.mapToGlobal(QPoint(200, 300)));
    // Far off the screen, yet the window has to stay wholly on it.
    Drag(Small, {-3000, 3000});
    EXPECT_TRUE(window->screen()->geometry().contains(window->geometry()));

    QTest::mouseClick(&window->CloseButton(), Qt::LeftButton);
    EXPECT_EQ(Small.DockingPanel(), &Host.TopStrip());
    EXPECT_EQ(Small.geometry(), docked);
    EXPECT_FALSE(VisibleWindow<TtvFloatingWindow>());
}

TEST_F(ToolBoxTest, ClosingAfterTheStripVanishedDocksAtTheTop) {
    Drag(Large, {10, 100});
    // Tearing the box off empties the left strip, which vanishes, so closing has no old place to
    // go back to.
    Drag(Large, kMiddle);
    ASSERT_TRUE(Large.FloatingWindow());
    EXPECT_TRUE(Large.FloatingWindow()->close());
    EXPECT_EQ(Large.DockingPanel(), &Host.TopStrip());
    ExpectAllInSight();
}

TEST_F(ToolBoxTest, TheStatusLineBelongsToTheBottomEdge) {
    const QStatusBar* statusBar = Window.statusBar();
    // The first call of statusBar() creates the bar; it gets its height only once the events are
    // processed.
    QApplication::processEvents();
    ASSERT_GT(statusBar->height(), 0);
    Drag(Large, Host.mapFrom(&Window, statusBar->geometry().center()));
    ASSERT_TRUE(Large.DockingPanel());
    EXPECT_EQ(Large.DockingPanel()->Align, adBottom);
    ExpectAllInSight();
}

TEST_F(ToolBoxTest, FloatingButtonsShowTheirHintsInTheMainWindow) {
    const QStatusBar* statusBar = Window.statusBar();
    Drag(Small, kMiddle);
    QStatusTipEvent hint("Pointer");
    QApplication::sendEvent(Small.findChild<QToolButton*>(), &hint);
    EXPECT_EQ(statusBar->currentMessage(), "Pointer");
}

TEST_F(ToolBoxTest, DialogInTheMiddleOfADragLeavesNoFrameBehind) {
    Press(Small);
    MoveTo(kMiddle);
    QDialog dialog(&Window);
    // Returns at once, unlike exec(), so the test can go on with the button still held. The later
    // release must not float the box.
    dialog.open();
    EXPECT_FALSE(VisibleWindow<DragFrame>());
    dialog.close();
    Release(kMiddle);
    EXPECT_EQ(Small.DockingPanel(), &Host.TopStrip());
}

TEST_F(ToolBoxTest, OptionsHoldTheBoxBack) {
    Small.AutoDocking = {adBottom};
    Small.ToolBoxOptions = {TToolBoxOption::toMoveable};
    // The left edge is not among the allowed ones, so the box stays where it was.
    Drag(Small, {10, 100});
    EXPECT_EQ(Small.DockingPanel(), &Host.TopStrip());

    Large.ToolBoxOptions.clear();
    Drag(Large, {10, 100});
    EXPECT_EQ(Large.DockingPanel(), &Host.TopStrip());
}

TEST_F(ToolBoxTest, NarrowWindowFoldsTheStripAndAWideOneRestoresIt) {
    const QRect before = Large.geometry();
    Window.resize(320, 240);
    // Makes sure that no minimum size kept the window wider, which would make the folding check
    // meaningless.
    ASSERT_EQ(Host.width(), 320);
    EXPECT_GT(Large.y(), 0);
    ExpectAllInSight();

    Window.resize(700, 500);
    EXPECT_EQ(Large.geometry(), before);
}

TEST_F(ToolBoxTest, NoRunOfDragsAndResizesHidesAnything) {
    // A fixed seed and a plain remainder give the same run everywhere; the standard distributions
    // may differ between libraries.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto nearAnEdge = [&](int length) {
        // For a length of 700 this is 0 to 69, 630 to 699 or anything from 0 to 699, so about two
        // thirds of the points are near an edge.
        return std::array{below(70), length - 1 - below(70), below(length)}[below(3)];
    };
    // Stops at the first failing step, whose number the trace reports, instead of piling up
    // failures that follow from it.
    for (int step = 0; step < 300 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        TtvToolBox& box = below(2) ? Small : Large;
        if (below(5) == 0)
            Window.resize(320 + below(400), 240 + below(300));
        else if (box.FloatingWindow() && below(2))
            box.FloatingWindow()->close();
        else
            Drag(box, {nearAnEdge(Host.width()), nearAnEdge(Host.height())});
        ExpectAllInSight();
    }
}

} // namespace
} // namespace korvitan
