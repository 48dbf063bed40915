/*
 * Turns the viewport's mouse events into selections, drags, new objects and placed pictures.
 * Press, Move and Release translate an event, run the surface's handlers and then call MouseDown,
 * MouseMove or MouseUp. A left press normally starts one MouseAction through Begin; Track feeds it
 * snapped points and Finish ends it, while Drag_ carries the state between them and into
 * PaintFeedback. Active_ must be set before Begin, which copies its handle, and stays as it is
 * while the action runs. When a picture is waiting to be placed, a press drops it instead.
 */
#include "drawing/surface/surface_mouse.h"

#include "drawing/surface/draw_surface.h"
#include "drawing/tools/tool.h"
#include "platform/artwork.h"
#include "platform/error.h"

#include <QMouseEvent>

namespace korvitan {
namespace {

constexpr int kDefaultFenceInterval = 250;

template <class Handler, class... Arguments>
void Fire(const Handler& handler, const Arguments&... arguments) {
    if (handler)
        Guarded([&] { handler(arguments...); });
}

Qt::CursorShape SizeCursor(int handle) {
    switch (handle) {
    case kTopLeftHandle:
    case kBottomRightHandle:
        return Qt::SizeFDiagCursor;
    case kTopHandle:
    case kBottomHandle:
        return Qt::SizeVerCursor;
    case kTopRightHandle:
    case kBottomLeftHandle:
        return Qt::SizeBDiagCursor;
    case kRightHandle:
    case kLeftHandle:
        return Qt::SizeHorCursor;
    // The body and a missed handle end up here.
    default:
        return Qt::ArrowCursor;
    }
}

/// The rectangle of that size with its corner at `corner`, made smaller, in proportion, as far as it must be to end
/// where a document can store it.
TRect FittedAt(TPoint corner, const TRect& size) {
    // Leaves at least one unit of room to the right and below, so that the shrink factor stays
    // above zero even for a point beyond the area.
    corner = {std::min(corner.X, kDocumentArea.Right - 1), std::min(corner.Y, kDocumentArea.Bottom - 1)};
    // A 200 by 100 picture with 50 left to the right and 80 below gets min(0.25, 0.8) = 0.25 and
    // becomes 50 by 25. The inner max keeps an empty size from dividing by zero.
    const double room = std::min(static_cast<double>(kDocumentArea.Right - corner.X) / std::max(size.Width(), 1),
                                 static_cast<double>(kDocumentArea.Bottom - corner.Y) / std::max(size.Height(), 1));
    // Capped at 1, so that a small picture is not enlarged to fill the room.
    const double shrink = std::min(room, 1.0);
    return TRect::At(corner, std::max(1, static_cast<int>(size.Width() * shrink)),
                     std::max(1, static_cast<int>(size.Height() * shrink)));
}

} // namespace

SurfaceMouse::SurfaceMouse(TCustomDrawSurface& surface) : Surface_(surface) {
    FenceTimer_.setSingleShot(true);
    FenceTimer_.setInterval(kDefaultFenceInterval);
    // Happens only if the mouse rests for the whole interval after a press, since MouseMove stops
    // the timer. Track carries the flag on with the rest of Drag_.
    FenceTimer_.callOnTimeout([this] { Drag_.FenceState.HeldStill = true; });
}

bool SurfaceMouse::HandleEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Press(static_cast<QMouseEvent&>(event));
        break;
    case QEvent::MouseMove:
        Move(static_cast<QMouseEvent&>(event));
        break;
    case QEvent::MouseButtonRelease:
        Release(static_cast<QMouseEvent&>(event));
        break;
    case QEvent::ContextMenu:
        // One menu event uses the flag up and is swallowed; without the flag the event is left to
        // the caller.
        if (!std::exchange(ContextMenuSuppressed_, false))
            return false;
        break;
    default:
        return false;
    }
    event.accept();
    return true;
}

void SurfaceMouse::Press(const QMouseEvent& event) {
    const MouseEvent mouse = Translate(event);
    const bool left = mouse.Button == Qt::LeftButton;
    const bool doubleClick = event.type() == QEvent::MouseButtonDblClick;
    // An action that is still there at a left press, or at another press with the left button up,
    // has lost its release. A right press in the middle of a drag leaves the drag alone.
    if (left || !event.buttons().testFlag(Qt::LeftButton)) {
        Guarded([this] { Finish(); });
        // The second press of a double click arms no click, so its release fires OnMouseUp but not
        // OnClick.
        ClickPending_ = left && !doubleClick;
    }
    // Set before the handlers run, so that OnMouseDown can still ask for suppression itself.
    ContextMenuSuppressed_ = !left && (Action_ || PlaceMode_);

    if (left && doubleClick)
        Fire(Surface_.OnDblClick);
    // Cleared just before OnMouseDown, so that a skip requested earlier does not swallow this
    // press.
    PressSkipped_ = false;
    Fire(Surface_.OnMouseDown, mouse);
    if (!std::exchange(PressSkipped_, false))
        Guarded([&] { MouseDown(mouse); });
}

void SurfaceMouse::Move(const QMouseEvent& event) {
    const MouseEvent mouse = Translate(event);
    if (!event.buttons().testFlag(Qt::LeftButton))
        Guarded([this] { Finish(); });
    Fire(Surface_.OnMouseMove, mouse);
    Guarded([&] { MouseMove(mouse.Point); });
}

void SurfaceMouse::Release(const QMouseEvent& event) {
    const MouseEvent mouse = Translate(event);
    // A left release uses up the pending click even outside the view, where OnClick does not fire.
    if (mouse.Button == Qt::LeftButton && std::exchange(ClickPending_, false) &&
        Surface_.VisibleRect().Contains(mouse.Point))
        Fire(Surface_.OnClick);
    Fire(Surface_.OnMouseUp, mouse);
    Guarded([&] { MouseUp(mouse); });
}

void SurfaceMouse::MouseDown(const MouseEvent& event) {
    // Another button pressed during a drag must not change Active_ or DownPoint_, which the drag
    // still relies on.
    if (Action_)
        return;
    if (PendingPicture_) {
        PlacePicture(event);
        return;
    }

    Active_ = FindObjectAt(Surface_, event.Point);
    DownPoint_ = Snapped(event.Point);
    if (event.Button == Qt::LeftButton) {
        if (TDrawObject* madeFrom = ToolTemplate())
            CreateObjectFromTool(*madeFrom, event.Shift);
        else
            PressWithPointer(event);
    }
    // Looked up only now, since the branches above may have put another object into Active_.
    if (TDrawObject* object = ActiveObject())
        object->MouseDown(event);
}

void SurfaceMouse::MouseMove(TPoint point) {
    FenceTimer_.stop();
    if (Action_)
        Track(Snapped(point));
    else if (!PlaceMode_)
        Active_ = FindObjectAt(Surface_, point);
    UpdateCursor();
}

void SurfaceMouse::MouseUp(const MouseEvent& event) {
    // PlacePicture emptied PendingPicture_ at the press, but place mode lasts until this release.
    // That keeps the place cursor on, and the hover search off, in between.
    PlaceMode_ = PendingPicture_ != nullptr;
    if (event.Button == Qt::LeftButton)
        Finish();
    // Comes after Finish, so that a left release reaches the object once its drag is done. Another
    // button's release during a drag is not passed on.
    if (TDrawObject* object = ActiveObject(); object && !Action_)
        object->MouseUp(event);
    UpdateCursor();
}

void SurfaceMouse::BeginPlacing(std::unique_ptr<TDrawObject> picture) {
    PendingPicture_ = std::move(picture);
    PlaceMode_ = true;
    PlaceCursor_ = LoadCursor("PlaceCursor").value_or(Qt::CrossCursor);
    UpdateCursor();
}

// Any button places the picture. Of its old bounds only the size counts; the corner goes to the
// mouse point, without snapping.
void SurfaceMouse::PlacePicture(const MouseEvent& event) {
    TDrawObject& picture = Surface_.AddObject(std::move(PendingPicture_));
    picture.Bounds = FittedAt(event.Point, picture.Bounds);
    picture.Reshape({}, kBodyHandle);
    Surface_.Modified = true;
    Surface_.SelectObject(picture, event.Shift);
    Active_ = {&picture, kBodyHandle};
}

void SurfaceMouse::CreateObjectFromTool(TDrawObject& madeFrom, bool shift) {
    std::unique_ptr<TDrawObject> clone = Surface_.NewObject(madeFrom, TRect::At(DownPoint_));
    clone->MousePoint = DownPoint_;
    clone->Setup(SetupKind::Created, &madeFrom);

    // The creation is recorded for undo at the release, if anything is left of it then.
    TDrawObject& object = Surface_.AddObject(std::move(clone));
    Active_ = {&object, kTopLeftHandle};
    Surface_.SelectObject(object, shift, Active_.Handle);
    Begin(BeginCreation(object));
}

void SurfaceMouse::PressWithPointer(const MouseEvent& event) {
    // The answer matters only when no handle was hit; otherwise the selection is left to
    // SelectObject.
    const bool replaceSelection = !Active_.Object || Active_.Object->MouseDownQuery(Active_.Handle, DownPoint_);
    if (Active_.Handle == kNoHandle) {
        if (Active_.Object)
            Active_.Object->SelectOnClick = true; // It has passed over its one click.
        if (replaceSelection)
            Surface_.DeselectAll();
        // Searches again after the deselection, so that this same press can select and drag what
        // it finds now.
        Active_ = HitObjectAt(Surface_, event.Point);
    }

    TDrawObject* object = ActiveObject();
    if (!object) {
        Begin(BeginBand(Surface_, DownPoint_));
        return;
    }
    const bool stretching = Active_.Handle != kBodyHandle;
    Surface_.SelectObject(*object, event.Shift, Active_.Handle);
    object->ClickAt(Active_.Handle, Surface_.Grid().Step());
    Begin(stretching ? BeginStretch(*object) : BeginMove(Surface_));
    // Must follow Begin, which resets Drag_.
    Drag_.FenceState.Stretching = stretching;
}

// NoOutline holds until Track has a move accepted. PrevMovePoint_ starts at the press point, so
// moves that still snap there do not count as a drag.
void SurfaceMouse::Begin(std::unique_ptr<MouseAction> action) {
    Action_ = std::move(action);
    Drag_ = {.Handle = Active_.Handle, .FenceState = {.NoOutline = true}};
    PrevMovePoint_ = DownPoint_;
    FenceTimer_.start();
}

void SurfaceMouse::Track(TPoint point) {
    // With the grid on, moves that snap to the same point end here, before any scrolling.
    if (point == std::exchange(PrevMovePoint_, point))
        return;
    Surface_.AutoScroll(point);
    // The move is tried on a copy, so a refused one leaves the fence and Finish with the last
    // accepted state. Delta counts from the press: from (100, 100) to (130, 90) it is (30, -10).
    Drag next = Drag_;
    next.Delta = point - DownPoint_;
    next.FenceState.NoOutline = false;
    if (!Action_->Track(point, next))
        return;
    Drag_ = next;
    FenceShown_ = true;
    Surface_.viewport()->update();
}

void SurfaceMouse::Finish() {
    // Taken out first, so that a nested call, say from a dialog's event loop, finds nothing left
    // to finish. FenceShown_ has to be cleared too, because PaintFeedback uses Action_ unchecked
    // while it is set.
    const std::unique_ptr<MouseAction> action = std::move(Action_);
    if (!action)
        return;
    FenceTimer_.stop();
    FenceShown_ = false;
    Surface_.Invalidate();
    action->Finish(Drag_);
}

void SurfaceMouse::PaintFeedback(Canvas& canvas) const {
    // The handles of an object that is being stretched travel with its fence.
    const bool handlesTravel = FenceShown_ && Drag_.Handle > kBodyHandle && Drag_.Delta != TPoint{};
    for (const TDrawObject* object : Surface_.SelectionList())
        if (!handlesTravel || object != Active_.Object)
            object->PaintHandles(canvas);
    if (FenceShown_)
        Action_->DrawFence(canvas, Drag_);
}

MouseEvent SurfaceMouse::Translate(const QMouseEvent& event) const {
    return {Surface_.FromViewport(event.position().toPoint()), event.button(),
            event.modifiers().testFlag(Qt::ShiftModifier)};
}

TPoint SurfaceMouse::Snapped(TPoint point) const {
    return Surface_.Options().doUseGrid ? SnapToGrid(point, Surface_.Grid().Step()) : point;
}

TDrawObject* SurfaceMouse::ActiveObject() const {
    // A deleted object can live on in its undo record, so a valid pointer alone does not prove
    // that it is still on this surface.
    return Active_.Object && Active_.Object->Surface() == &Surface_ ? Active_.Object.data() : nullptr;
}

TDrawObject* SurfaceMouse::ToolTemplate() const {
    const TTool* tool = Surface_.CurrentTool();
    return tool ? tool->DrawObject() : nullptr;
}

void SurfaceMouse::SetModeCursor(std::optional<Qt::CursorShape> shape) {
    ModeCursor_ = shape;
    UpdateCursor();
}

QCursor SurfaceMouse::Cursor() const {
    // Place mode outranks the mode cursor, which outranks the tool's, which outranks the object's.
    // An object that is not selected shows the plain arrow.
    if (PlaceMode_)
        return PlaceCursor_;
    if (ModeCursor_)
        return *ModeCursor_;
    if (ToolTemplate())
        return Surface_.CurrentTool()->GetCursor();
    if (const TDrawObject* object = ActiveObject(); object && object->Selected())
        return object->GetHandleCursor(Active_.Handle).value_or(SizeCursor(Active_.Handle));
    return Qt::ArrowCursor;
}

void SurfaceMouse::UpdateCursor() {
    const QCursor cursor = Cursor();
    if (cursor != Surface_.viewport()->cursor())
        Surface_.viewport()->setCursor(cursor);
}

} // namespace korvitan
