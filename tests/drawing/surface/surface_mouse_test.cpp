/*
 * Drives the surface with simulated mouse input and checks selecting, moving, stretching, drawing
 * with tools and the event handlers. Most tests work on two rectangles, First and Second, and use
 * single pixels to see what is shown while a button is down. A drag shows only a preview; bounds,
 * undo history and Modified change at the release, which is why several tests look both before and
 * after it. Positions are surface coordinates, also when the view has scrolled.
 */
#include "drawing/objects/bezier.h"
#include "drawing/objects/ellipse.h"
#include "drawing/objects/poly_line.h"
#include "drawing/objects/rectangle.h"
#include "drawing/objects/super_line.h"
#include "drawing/surface/document_file.h"
#include "drawing/surface_fixture.h"
#include "drawing/tools/tool.h"
#include "platform/error.h"

#include <QTest>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr TRect kFirst{100, 100, 160, 140};
constexpr TRect kSecond{200, 100, 260, 140};
// The inner points keep clear of the edges, where a press would stretch the object instead of
// moving it.
constexpr TPoint kInFirst{120, 115};
constexpr TPoint kInSecond{220, 115};

class MouseOnSurface : public SurfaceFixture {
protected:
    Qt::CursorShape CursorAt(TPoint point) {
        Mouse.MoveTo(point);
        // The cursor belongs to the viewport, the widget inside the scroll area that receives the
        // mouse.
        return Surface.viewport()->cursor().shape();
    }

    // Created in this order, so First lies below Second. The references stay usable after a
    // deletion that can be undone, but should not be read once the document is cleared.
    TDrawObject& First = Add<TRectangle>(kFirst);
    TDrawObject& Second = Add<TRectangle>(kSecond);
};

TEST_F(MouseOnSurface, ClickReplacesTheSelectionAndShiftClickToggles) {
    Mouse.Click(kInFirst);
    Mouse.Click(kInSecond);
    EXPECT_THAT(Surface.SelectionList(), ElementsAre(&Second));
    Mouse.ShiftClick(kInFirst);
    // A plain click on an object that is already selected keeps the whole selection, so that a
    // drag starting there can move all of it.
    Mouse.Click(kInFirst);
    EXPECT_THAT(Surface.SelectionList(), ElementsAre(&Second, &First));
    Mouse.ShiftClick(kInSecond);
    EXPECT_THAT(Surface.SelectionList(), ElementsAre(&First));
    Mouse.ShiftClick({10, 10});
    EXPECT_THAT(Surface.SelectionList(), IsEmpty());
    EXPECT_FALSE(Surface.Modified);
}

TEST_F(MouseOnSurface, HandleWinsOverABodyAboveItAndTheTopBodyOverOthers) {
    TDrawObject& cover = Add({50, 50, 300, 300});
    // Lies on top of everything but cannot be selected, so clicks go through to the object below.
    Add({50, 50, 300, 300}).Selectable = false;
    Mouse.Click(kInFirst);
    EXPECT_THAT(Surface.SelectionList(), ElementsAre(&cover));
    // First is not selected at this point and is covered, yet its corner handle is found before
    // the body of the cover.
    Mouse.Click(kFirst.TopLeft());
    EXPECT_THAT(Surface.SelectionList(), ElementsAre(&First));
}

TEST_F(MouseOnSurface, BandSelectsTheSelectableObjectsThatItTouches) {
    // Has no height, so a hit test that needed an overlapping area would miss it.
    TDrawObject& levelLine = Add({110, 170, 150, 170});
    Add({0, 0, 400, 300}).Selectable = false;
    Surface.Select(Second);

    // The band is pulled up and to the left, covering 90 to 180 and 130 to 200. First is only
    // partly inside, and Second, selected before, drops out.
    Mouse.Press({180, 200});
    Mouse.MoveTo({90, 130});
    EXPECT_EQ(ColorAt(Surface, {90, 180}), TColor::clGray);
    Mouse.Release({90, 130});
    EXPECT_THAT(Surface.SelectionList(), ElementsAre(&First, &levelLine));
    EXPECT_EQ(ColorAt(Surface, {90, 180}), TColor::clWhite);
}

TEST_F(MouseOnSurface, MoveTakesTheWholeSelectionAlongAtTheRelease) {
    Surface.SelectInRect(Surface.ObjectsRect());
    Mouse.Press(kInFirst);
    Mouse.MoveTo(kInFirst + TPoint{5, 100});
    EXPECT_EQ(First.Bounds, kFirst);
    // On the left edge of Second's outline, moved by 5, 100. The next point lies between the two
    // outlines and stays white, since each object has its own.
    EXPECT_EQ(ColorAt(Surface, {205, 210}), TColor::clGray);
    EXPECT_EQ(ColorAt(Surface, {185, 200}), TColor::clWhite);

    // Released elsewhere than the last move, so the offset must come from the release: 10 down,
    // not 100.
    Mouse.Release(kInFirst + TPoint{5, 10});
    EXPECT_EQ(First.Bounds, kFirst.Moved({5, 10}));
    EXPECT_EQ(Second.Bounds, kSecond.Moved({5, 10}));
    EXPECT_TRUE(Surface.Modified);
    Undo();
    EXPECT_EQ(Second.Bounds, kSecond);
    Redo();
    EXPECT_EQ(Second.Bounds, kSecond.Moved({5, 10}));
}

TEST_F(MouseOnSurface, SingleFenceIsOneRectangleAroundTheSelection) {
    Surface.SetOptions({.doSingleFence = true});
    Surface.SelectInRect(Surface.ObjectsRect());
    Mouse.Press(kInFirst);
    Mouse.MoveTo(kInFirst + TPoint{5, 100});
    // The common rectangle is 105, 200 to 265, 240: this point is inside it and the next one on
    // its top edge, the reverse of the test above.
    EXPECT_EQ(ColorAt(Surface, {205, 210}), TColor::clWhite);
    EXPECT_EQ(ColorAt(Surface, {185, 200}), TColor::clGray);
}

TEST_F(MouseOnSurface, HoldingStillBeforeAMoveShowsTheShapeInPlaceOfItsBox) {
    Add<TEllipse>({300, 100, 400, 200});
    for (const bool held : {false, true}) {
        // An interval of 0 has run out after the short wait, one of 60'000 has not.
        Surface.SetFenceInterval(held ? 0 : 60'000);
        Mouse.Press({340, 140});
        QTest::qWait(5);
        Mouse.MoveTo({340, 290});
        EXPECT_EQ(ColorAt(Surface, {300, 300}), TColor::clGray);
        // The corner of the moved box, which an ellipse does not reach. The point before it,
        // halfway down the left side, belongs to both shapes.
        EXPECT_EQ(ColorAt(Surface, {300, 250}), held ? TColor::clWhite : TColor::clGray);
        // Released where it was pressed, so the ellipse stays in place for the second round.
        Mouse.Release({340, 140});
    }
}

TEST_F(MouseOnSurface, StretchMovesOnlyItsEdgesAndIsUndoneExactly) {
    Mouse.Drag(kFirst.TopLeft(), {90, 70});
    EXPECT_EQ(First.Bounds, (TRect{90, 70, 160, 140}));
    EXPECT_TRUE(First.Selected());
    EXPECT_TRUE(Surface.Modified);
    // The right handle is at half the new height, (70 + 140) / 2 = 105. It moves only the right
    // edge, so the pull down to 300 has no effect.
    Mouse.Drag({160, 105}, {180, 300});
    EXPECT_EQ(First.Bounds, (TRect{90, 70, 180, 140}));

    Undo();
    Undo();
    EXPECT_EQ(First.Bounds, kFirst);
    Redo();
    EXPECT_EQ(First.Bounds, (TRect{90, 70, 160, 140}));
}

TEST_F(MouseOnSurface, HandlesTravelWithAStretch) {
    Mouse.Click(kInFirst);
    EXPECT_EQ(ColorAt(Surface, {161, 141}), TColor::clBlack);
    Mouse.Press(kFirst.BottomRight());
    Mouse.MoveTo({180, 200});
    EXPECT_EQ(ColorAt(Surface, {161, 141}), TColor::clWhite);
    // The corner is now at 180, 200, and its handle reaches 2 pixels beyond it, not 3.
    EXPECT_EQ(ColorAt(Surface, {182, 202}), TColor::clBlack);
    EXPECT_EQ(ColorAt(Surface, {183, 203}), TColor::clWhite);
}

TEST_F(MouseOnSurface, DragThatEndsWhereItBeganChangesNothing) {
    Mouse.Click(kInFirst);
    const QImage before = Screenshot(Surface);
    // Once from the body and once from a handle, as a move and a stretch each have to notice that
    // nothing changed.
    for (const TPoint point : {kInFirst, kFirst.BottomRight()}) {
        Mouse.Press(point);
        Mouse.MoveTo({300, 300});
        Mouse.Release(point);
    }
    EXPECT_EQ(First.Bounds, kFirst);
    EXPECT_EQ(Surface.UndoPosition(), 0u);
    EXPECT_FALSE(Surface.Modified);
    EXPECT_EQ(Screenshot(Surface), before);
}

TEST_F(MouseOnSurface, SnapsToTheGrid) {
    Surface.SetOptions({.doUseGrid = true});
    Mouse.Drag({123, 116}, {132, 139});
    // Both ends are snapped to multiples of 8 before the offset is taken: 123, 116 becomes 120,
    // 120, with 14.5 steps rounded up, and 132, 139 becomes 136, 136.
    EXPECT_EQ(First.Bounds, kFirst.Moved({136 - 120, 136 - 120}));
    // A step of 0 in one direction turns snapping off in both, otherwise 3 would become 0.
    EXPECT_EQ(SnapToGrid({3, 4}, {8, 0}), (TPoint{3, 4}));
}

TEST_F(MouseOnSurface, DragAtTheEdgeScrolls) {
    Surface.SetPageSize(800, 1000);
    Mouse.Press(kInFirst);
    Mouse.MoveTo({120, Surface.VisibleRect().Bottom - 2});
    EXPECT_EQ(Surface.VisibleRect().TopLeft(), (TPoint{0, 16}));
    // The view now begins at 16, so this point is at its upper edge and scrolls it back.
    Mouse.MoveTo({120, 16});
    EXPECT_EQ(Surface.VisibleRect().TopLeft(), (TPoint{0, 0}));
}

TEST_F(MouseOnSurface, SizeCursorsShowOnlyOverSelectedObjectsAndYieldToAMode) {
    Surface.Select(First);
    EXPECT_EQ(CursorAt(kSecond.TopLeft()), Qt::ArrowCursor);
    EXPECT_EQ(CursorAt(kFirst.TopLeft()), Qt::SizeFDiagCursor);
    EXPECT_EQ(CursorAt({160, 100}), Qt::SizeBDiagCursor);
    EXPECT_EQ(CursorAt({130, 140}), Qt::SizeVerCursor);
    Surface.SetModeCursor(Qt::IBeamCursor);
    EXPECT_EQ(CursorAt({160, 120}), Qt::IBeamCursor);
    Surface.SetModeCursor({});
    EXPECT_EQ(CursorAt({160, 120}), Qt::SizeHorCursor);
}

TEST_F(MouseOnSurface, ToolCreatesASelectedCloneAndGivesWayToThePointer) {
    // Declared before the tool that refers to it, so it is destroyed after the tool.
    TEllipse ellipse;
    ellipse.DrawPen.Width = 3;
    TPointerTool pointer;
    TTool tool;
    tool.SetDrawObject(&ellipse);
    tool.Click();

    Mouse.Drag(kInFirst, {300, 200});
    ASSERT_EQ(Surface.Objects<TEllipse>().size(), 1u);
    TEllipse& created = Surface.Objects<TEllipse>().front();
    // The pixel under the release belongs to the shape, which puts the right and bottom edges one
    // further, at 301 and 201. Starting on top of First does not select or move that object.
    EXPECT_EQ(created.Bounds, (TRect{120, 115, 301, 201}));
    EXPECT_EQ(created.DrawPen.Width, 3);
    EXPECT_EQ(created.Template, &ellipse);
    EXPECT_THAT(Surface.SelectionList(), ElementsAre(&created));
    EXPECT_TRUE(Surface.Modified);
    EXPECT_EQ(Surface.CurrentTool(), &pointer);
    EXPECT_FALSE(tool.isChecked());

    Undo();
    EXPECT_THAT(Surface.Objects<TEllipse>(), IsEmpty());
    Redo();
    // Redo brings back the same object, not a new copy, so the earlier reference still fits.
    EXPECT_THAT(Surface.SelectionList(), ElementsAre(&created));

    // Without this flag on its object a tool stays chosen after drawing.
    ellipse.EffectTool = false;
    tool.Click();
    Mouse.Drag({10, 10}, {50, 50});
    EXPECT_EQ(Surface.CurrentTool(), &tool);
}

TEST_F(MouseOnSurface, AClickWithAToolLeavesNothingThatDrawsNothing) {
    TLine line;
    TPolyLine polyLine;
    TFreeLine freeLine;
    TBezier bezier;
    TSuperLine superLine;
    TDrawObject plain;
    TPointerTool pointer;
    TTool tool;
    for (TDrawObject* madeFrom :
         std::initializer_list<TDrawObject*>{&line, &polyLine, &freeLine, &bezier, &superLine, &plain}) {
        tool.SetDrawObject(madeFrom);
        tool.Click();
        Mouse.Click({300, 300});
        // Only First and Second remain; the object from the click is gone without a trace in the
        // undo history.
        EXPECT_EQ(Surface.Objects().size(), 2U) << madeFrom->ClassName();
        EXPECT_EQ(Surface.UndoPosition(), 0U) << madeFrom->ClassName();
        EXPECT_FALSE(Surface.Modified) << madeFrom->ClassName();
    }
    Mouse.Drag({300, 300}, {350, 340}); // A plain object is invisible, and meant to be.
    EXPECT_EQ(Surface.Objects().size(), 3U);
}

TEST_F(MouseOnSurface, ShapeMadeAndStretchedWithTheMouseIsStoredAsSpelledOut) {
    Surface.ClearDocument();
    TEllipse ellipse;
    ellipse.Name = "Ellipse1";
    ellipse.DrawPen.Width = 3;
    TPointerTool pointer;
    TTool tool;
    tool.SetDrawObject(&ellipse);
    tool.Click();
    // Builds the expected file around the one part that varies, the bounds. Lengths are given
    // because the literals contain zeros. Bounds are low byte first, so 2d 01 is 301.
    const auto document = [](const char* boundsHex) {
        return QByteArray("\001\000TPF0\010TEllipse\010Ellipse1"
                          "\010Selected\011\012EffectTool\011\015ChangeObjects\010\012Selectable\011"
                          "\017DrawBrush.Style\007\007bsClear\015DrawPen.Width\002\003"
                          "\021InternalDrawState\001\000\000",
                          135)
            .append(QByteArray::fromHex(boundsHex))
            .append("\001\000\000\000\000\000\000\000\000", 9)
            .toHex(' ')
            .toStdString();
    };
    const auto saved = [this] { return SaveToStream(Surface).toHex(' ').toStdString(); };

    Mouse.Drag({120, 115}, {300, 200});
    EXPECT_EQ(saved(), document("78 00 73 00 2d 01 c9 00")) << "(120, 115, 301, 201)";
    // Stretching sets the corner exactly to 320, 230, without the extra pixel that is added when
    // drawing a new shape.
    Mouse.Drag({301, 201}, {320, 230});
    EXPECT_EQ(saved(), document("78 00 73 00 40 01 e6 00")) << "(120, 115, 320, 230)";
    Mouse.Drag({200, 150}, {190, 160});
    EXPECT_EQ(saved(), document("6e 00 7d 00 36 01 f0 00")) << "(110, 125, 310, 240)";
    // Takes back the move and the stretch, leaving the shape as it was drawn.
    Undo();
    Undo();
    EXPECT_EQ(saved(), document("78 00 73 00 2d 01 c9 00"));
    Redo();
    EXPECT_EQ(saved(), document("78 00 73 00 40 01 e6 00"));
}

/// Keeps the context menu away when the right button goes down on it.
class WithOwnMenu : public TDrawObject {
    Q_OBJECT

public:
    int Releases = 0;
    void MouseDown(const MouseEvent& /*event*/) override { Surface()->SuppressContextMenu(); }
    void MouseUp(const MouseEvent& /*event*/) override { ++Releases; }
};

TEST_F(MouseOnSurface, RightButtonReachesTheObjectWhichMayKeepTheContextMenuAway) {
    const auto& object = Add<WithOwnMenu>({300, 100, 400, 200});
    int menus = 0;
    Surface.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&Surface, &QWidget::customContextMenuRequested, [&menus] { ++menus; });

    for (const TPoint point : {TPoint{340, 140}, kInFirst}) {
        Mouse.Press(point, Qt::RightButton);
        // Sent by hand, between press and release, as the simulated press does not bring up a menu
        // request by itself.
        QContextMenuEvent event(QContextMenuEvent::Mouse, Surface.ToViewport(point), {});
        QCoreApplication::sendEvent(Surface.viewport(), &event);
        Mouse.Release(point + TPoint{5, 5}, Qt::RightButton);
    }
    // Only the press on First, which does not suppress it, leads to a menu. The release 5 pixels
    // away must not move First, because the right button does not drag.
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(object.Releases, 1);
    EXPECT_EQ(First.Bounds, kFirst);
    EXPECT_THAT(Surface.SelectionList(), IsEmpty());
}

TEST_F(MouseOnSurface, HandlersRunInOrderBeforeTheSurfaceActs) {
    std::string log;
    Surface.OnMouseDown = [&](const MouseEvent&) { log += First.Selected() ? "down(selected) " : "down "; };
    Surface.OnMouseUp = [&](const MouseEvent&) { log += "up "; };
    Surface.OnClick = [&] { log += "click "; };
    Surface.OnDblClick = [&] { log += "double "; };
    Mouse.DoubleClick(kInFirst);
    // The first down still sees the object unselected, so the handler runs before the surface
    // selects. The click comes before its up, and the second press reports double before down.
    EXPECT_EQ(log, "down click up double down(selected) up ");
}

TEST_F(MouseOnSurface, FailingHandlerIsReportedAndTheDragStillEnds) {
    Surface.OnMouseUp = [](const MouseEvent&) { throw Error("No room"); };
    Mouse.Drag(kInFirst, kInFirst + TPoint{5, 10});
    EXPECT_THAT(User.Messages, ElementsAre("No room"));
    // The exception ends as a message, and the move is still carried out.
    EXPECT_EQ(First.Bounds, kFirst.Moved({5, 10}));
}

TEST_F(MouseOnSurface, ObjectDoesNotStickToTheMouseWhenADialogSwallowsTheRelease) {
    Mouse.Press(kInFirst);
    const QImage pressed = Screenshot(Surface);
    Mouse.LoseRelease();
    Mouse.MoveTo({300, 300});
    // The first move without a button shows that the release was lost, so the drag is given up and
    // no outline follows the mouse.
    EXPECT_EQ(Screenshot(Surface), pressed);
    Mouse.Click({400, 300});
    EXPECT_EQ(First.Bounds, kFirst);
}

TEST_F(MouseOnSurface, SurvivesTheEndOfTheObjectThatIsBeingStretched) {
    Mouse.Press(kFirst.TopLeft());
    Mouse.MoveTo({50, 50});
    // Pressing the handle has selected First, so this deletes the very object being stretched. The
    // release then has to leave its bounds alone; they can still be read because the undo record
    // keeps the object.
    Surface.DeleteSelection();
    Mouse.Release({40, 40});
    EXPECT_EQ(First.Bounds, kFirst);

    Mouse.Press(kSecond.TopLeft());
    Mouse.MoveTo({50, 50});
    // This time no undo record keeps the object, so the release must neither use it nor add a
    // record.
    Surface.ClearDocument();
    Mouse.Release({40, 40});
    EXPECT_EQ(Surface.UndoPosition(), 0u);
    EXPECT_THAT(User.Messages, IsEmpty());
}

} // namespace
} // namespace korvitan

#include "surface_mouse_test.moc"
