/*
 * Checks the surface without mouse drags: stacking order, undo history, numbering, grid,
 * scrolling, layout, painting and keys. FiveObjects names its objects by letter, so a test can
 * select by letters and compare the stacking order, bottom first, with a short string. The history
 * tests depend on the exact sequence of changes, Undo and Redo, because each step moves the
 * position in one shared list of records. Classes with Q_OBJECT are defined in this source, which
 * is why it includes its own .moc at the end.
 */
#include "drawing/objects/rectangle.h"
#include "drawing/surface_fixture.h"

#include <QScrollBar>
#include <QTest>

namespace korvitan {
namespace {

using DrawSurface = SurfaceFixture;

/// Five objects, "a" at the bottom to "e" on top.
class FiveObjects : public SurfaceFixture {
protected:
    // Objects are 40 wide and start 50 apart, so they lie side by side without touching: "a"
    // begins at 0 and "e" at 200.
    FiveObjects() {
        for (const char name : std::string("abcde")) {
            Named_[name] = &Add(TRect::At({50 * (name - 'a'), 0}, 40, 40));
            Named_[name]->Name = name;
        }
    }

    // The stored pointers are not cleared when an object goes. A deleted object can still be
    // looked up while an undo record keeps it, but for a destroyed one the reference would dangle.
    TDrawObject& Object(char name) { return *Named_.at(name); }

    // The order of the letters becomes the order of the selection, which some tests make differ
    // from the stacking order.
    void Select(std::string_view names) {
        Surface.DeselectAll();
        for (const char name : names)
            Surface.Select(Object(name));
    }

    static std::string Names(const Refs<TDrawObject>& objects) {
        std::string names;
        for (const TDrawObject& object : objects)
            names += object.Name;
        return names;
    }

    std::string Order() const { return Names(Surface.Objects()); }

private:
    std::map<char, TDrawObject*> Named_;
};

TEST_F(FiveObjects, RaisedAndLoweredObjectsKeepTheirOrderAmongThemselves) {
    // With nothing selected this has no effect.
    Surface.SendToBack();
    EXPECT_EQ(Order(), "abcde");
    // Selected as d, then b, yet b stays below d after both moves: the stacking order decides, not
    // the order of selection.
    Select("db");
    Surface.BringToFront();
    EXPECT_EQ(Order(), "acebd");
    Surface.SendToBack();
    EXPECT_EQ(Order(), "bdace");
}

TEST_F(FiveObjects, ReorderUsesOnlyThePlacesOfItsObjects) {
    TDrawObject stranger;
    // The objects a, c and e hold places 0, 2 and 4, which are filled anew in the order e, a, c,
    // while b and d stay put. The stranger is not on the surface and the second a is a repeat, so
    // both are passed over.
    Surface.Reorder({Object('e'), stranger, Object('a'), Object('c'), Object('a')});
    EXPECT_EQ(Order(), "ebadc");
}

TEST_F(FiveObjects, DeletedObjectsReturnOnTopInTheOrderOfTheirSelection) {
    Select("dab");
    Surface.DeleteSelection();
    EXPECT_EQ(Order(), "ce");
    EXPECT_TRUE(Surface.SelectionList().empty());
    // The object has left the surface but still exists, because the undo record needs it to bring
    // it back.
    EXPECT_EQ(Object('a').Surface(), nullptr);
    EXPECT_TRUE(Surface.Modified);

    Undo();
    EXPECT_EQ(Order(), "cedab");
    EXPECT_EQ(Names(Surface.Selection()), "dab");
    Redo();
    EXPECT_EQ(Order(), "ce");
}

TEST_F(FiveObjects, DeletingByATestIsOneStepAndLeavesModifiedToTheCaller) {
    Select("ab");
    // The test matches b to e, four objects. The selection keeps only a, and one Undo brings all
    // four back.
    EXPECT_EQ(Surface.DeleteObjects([](const TDrawObject& object) { return object.Name >= "b"; }), 4u);
    EXPECT_EQ(Names(Surface.Selection()), "a");
    EXPECT_FALSE(Surface.Modified);
    Undo();
    EXPECT_EQ(Order(), "abcde");
}

TEST_F(FiveObjects, UndoAndRedoStopAtTheEndsOfTheHistory) {
    Undo();
    Redo();
    EXPECT_FALSE(Surface.Modified);

    Select("a");
    Surface.MoveSelection({15, -5});
    // Nothing has been undone yet, so this Redo must not apply the move a second time.
    Redo();
    EXPECT_EQ(Object('a').Bounds, (TRect{15, -5, 55, 35}));
    // Cleared so that the last check shows that undoing counts as a change too. The second Undo
    // goes past the beginning and does nothing.
    Surface.Modified = false;
    Undo();
    Undo();
    EXPECT_EQ(Object('a').Bounds, (TRect{0, 0, 40, 40}));
    EXPECT_TRUE(Surface.Modified);
}

TEST_F(FiveObjects, UndoneRecordsStayBehindANewChange) {
    Surface.DeleteObject(Object('a'));
    Surface.DeleteObject(Object('b'));
    Undo();
    Undo();
    // The two undone deletions are not dropped: the new record goes in front of them. The order is
    // now d, e, b, a, and Redo repeats the deletion of a.
    Surface.DeleteObject(Object('c'));
    Redo();
    EXPECT_EQ(Order(), "deb");
}

TEST_F(FiveObjects, RecordsThatOverlapNeverListAnObjectTwice) {
    // The records come to stand as create, second deletion, first deletion. Redoing the first
    // deletion finds a gone, so undoing it must not bring a back. The next Undo reverts the second
    // deletion and returns a, and the one after that reverts the creation.
    Surface.AddUndo(std::make_unique<TUndoCreate>(Object('a')));
    Surface.DeleteObject(Object('a'));
    Undo();
    Surface.DeleteObject(Object('a'));
    Redo(); // The first deletion, of an object that is gone already.
    Undo();
    EXPECT_EQ(Order(), "bcde");
    Undo();
    EXPECT_EQ(Order(), "bcdea");
    Undo();
    Redo();
    EXPECT_EQ(Order(), "bcdea");
    EXPECT_EQ(Names(Surface.Selection()), "a");
}

TEST_F(FiveObjects, RecordsOfADestroyedObjectDoNothing) {
    Surface.AddUndo(std::make_unique<TUndoCreate>(Object('a')));
    Select("a");
    Surface.MoveSelection({1, 1});
    // Takes the object away without leaving a record, so the two undos and two redos walk over the
    // create and move records, whose object no longer exists.
    Surface.RemoveObjects(&TDrawObject::Selected);
    Undo();
    Undo();
    Redo();
    Redo();
    EXPECT_EQ(Order(), "bcde");
}

TEST_F(DrawSurface, NumbersNewObjectsOnlyWhenAskedTo) {
    TRectangle madeFrom;
    EXPECT_EQ(Surface.NextOrdinal(), 1);
    EXPECT_EQ(Surface.CreateObjectFromTemplate(madeFrom, {0, 0, 9, 9}, false).Ordinal, 0);

    Add({}).Ordinal = 7;
    Add({}).Ordinal = 3;
    Surface.SetOptions({.doMaintainOrdinals = true});
    const TDrawObject& created = Surface.CreateObjectFromTemplate(madeFrom, {0, 0, 9, 9}, true);
    // One more than the highest ordinal, 7, and not than the latest, 3.
    EXPECT_EQ(created.Ordinal, 8);
    EXPECT_TRUE(created.Selected());
}

TEST_F(DrawSurface, GridLiesOnMultiplesOfItsStepWhereverTheViewIs) {
    // A grid counted from the visible corner would go wrong when that corner lies at a place such
    // as -37, which is no multiple of 16. The points checked are multiples, such as 32 = 2 * 16
    // and 48 = 3 * 16.
    Add({-37, -37, -20, -20});
    Surface.SetGrid({.GridX = 16, .GridY = 16});
    Surface.ScrollIntoView({-37, -37, -20, -20});
    EXPECT_EQ(ColorAt(Surface, {32, 48}), TColor::clWhite);

    Surface.SetOptions({.doUseGrid = true});
    EXPECT_EQ(ColorAt(Surface, {32, 48}), TColor::clBlack);
    EXPECT_EQ(ColorAt(Surface, {-32, -16}), TColor::clBlack);
    EXPECT_EQ(ColorAt(Surface, {33, 48}), TColor::clWhite);

    Surface.SetGrid({.GridX = 16, .GridY = 16, .GridType = TGridType::gtLine});
    // On the line at y = 48 though x is between steps, which tells a line grid from a grid of
    // points.
    EXPECT_EQ(ColorAt(Surface, {33, 48}), TColor::clBlack);
    EXPECT_EQ(ColorAt(Surface, {33, 49}), TColor::clWhite);
}

TEST_F(DrawSurface, ScrollsToObjectsOnEverySideOfThePageAndTakesItsChildrenAlong) {
    Surface.SetPageSize(800, 1000);
    // An object with empty bounds must not widen the scroll range.
    Add({}); // Like a document's record.
    Surface.UpdateLayout();
    EXPECT_EQ(Surface.verticalScrollBar()->minimum(), 0);

    QWidget child(Surface.viewport());
    child.move(Surface.ToViewport({100, 100}));
    for (const TRect& area : {TRect{-300, -200, -250, -150}, TRect{1500, 2000, 1550, 2050}}) {
        Add<TRectangle>(area);
        Surface.ScrollIntoView(area);
        EXPECT_EQ(ColorAt(Surface, area.TopLeft()), TColor::clBlack);
        EXPECT_EQ(IntersectRect(Surface.VisibleRect(), area), area);
        // The child moved with the content, so its place in surface coordinates is unchanged.
        EXPECT_EQ(Surface.FromViewport(child.pos()), (TPoint{100, 100}));
    }
}

TEST_F(DrawSurface, ScrollRequestWaitsForTheSizeOnTheScreen) {
    TDrawSurface later;
    later.SetPageSize(2000, 2000);
    later.resize(100, 100);
    // The target is 1700 high and fits no window used here, so its middle is shown: (300 + 2000) /
    // 2 = 1150. Its right edge at 400 fits a width of 600 but not 100, so the left edge stays at 0
    // only if the request waits for the later size.
    later.ScrollIntoView({300, 300, 400, 2000});
    later.resize(600, 500);
    later.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(later.VisibleRect().Left, 0);
    EXPECT_NEAR(later.VisibleRect().Center().Y, 1150, 1);
}

/// Asks for a new layout whenever it is laid out.
class Restless : public TDrawObject {
    Q_OBJECT

public:
    int Layouts = 0;
    void Layout() override {
        ++Layouts;
        // If an invalidation during the layout asked for yet another layout, this would go on
        // without end.
        Invalidate();
    }
};

TEST_F(DrawSurface, LaysOutOnceAlsoWhenTheLayoutInvalidates) {
    const auto& object = Add<Restless>({0, 0, 10, 10});
    Surface.Invalidate();
    Screenshot(Surface);
    Mouse.MoveTo({5, 5});
    EXPECT_EQ(object.Layouts, 1);
}

TEST_F(DrawSurface, ReportsAFailingPaintOnce) {
    Surface.OnPaint = [](Canvas&) { throw std::runtime_error("No ink"); };
    // The handler fails at each of the three paints, but only the first may bring up a message.
    for (int paint = 0; paint < 3; ++paint)
        Screenshot(Surface);
    EXPECT_THAT(User.Messages, testing::ElementsAre("No ink"));
}

/// Counts the keys that reach it.
class KeyCountingWindow : public QWidget {
    Q_OBJECT

public:
    int Keys = 0;
    void keyPressEvent(QKeyEvent* /*event*/) override { ++Keys; }
    void keyReleaseEvent(QKeyEvent* /*event*/) override { ++Keys; }
};

TEST_F(DrawSurface, LeavesArrowKeysAndDeleteToItsWindow) {
    KeyCountingWindow window;
    TDrawSurface inner(&window);
    inner.SetPageSize(5000, 5000);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Delete})
        QTest::keyClick(&inner, key);
    // Three keys, each counted once when pressed and once when released. Qt's scroll areas scroll
    // on arrow keys by default, so the surface has to pass them on.
    EXPECT_EQ(window.Keys, 6);
    EXPECT_EQ(inner.VisibleRect().TopLeft(), TPoint{});
}

} // namespace
} // namespace korvitan

#include "draw_surface_test.moc"
