/*
 * Gives every drawing object its standard behaviour as a rectangle: storing, hitting, dragging,
 * painting and undoing. A drag passes through ApplyDrag both for the feedback in DrawStretch and
 * for the real change in Reshape, so what the fence shows and what the object becomes follow the
 * same limits. Subclasses replace single steps, while the entry points Paint, PaintHandles and
 * DrawFence set up the canvas and put its style back. Events are looked up on the template at each
 * call.
 */
#include "drawing/objects/draw_object.h"

#include "drawing/surface/draw_surface.h"
#include "drawing/surface/undo_records.h"
#include "platform/archive.h"
#include "platform/canvas.h"
#include "platform/properties.h"

#include <algorithm>
#include <cstdlib>

namespace korvitan {
namespace {

constexpr TPen kHandlePen{.Mode = TPenMode::pmNotXor};
constexpr TBrush kHandleBrush{.Color = TColor::clBlack};
constexpr TPen kFencePen{.Color = TColor::clGray, .Mode = TPenMode::pmNotXor};

/// Takes off beforehand the pixel that a drag by a handle adds to the right and bottom edges.
TRect BeforeStretch(const TRect& rect) {
    // A right edge at 50 becomes 49; dragged by 10 it reaches 59, and the added pixel makes it 60,
    // exactly 10 further.
    return {rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1};
}

/// The column and the row of the handles in the middle of the edges.
TPoint HandleMiddle(const TRect& rect) {
    // An odd size rounds up: left 10 and width 5 give column 13. Drawing and hit testing both use
    // this, so they agree on the pixel.
    return {rect.Left + (rect.Width() + 1) / 2, rect.Top + (rect.Height() + 1) / 2};
}

// Tests two opposite corners only; RectsMeet calls it both ways round and adds the test for a
// common area.
bool RectHasCornerOf(const TRect& a, const TRect& b) {
    return a.Contains(b.TopLeft()) || a.Contains(b.BottomRight());
}

/// Also true for a rectangle without area, such as that of a level line, which has a corner in the other.
bool RectsMeet(const TRect& a, const TRect& b) {
    return RectsIntersect(a, b) || RectHasCornerOf(a, b) || RectHasCornerOf(b, a);
}

} // namespace

void TDrawObject::PublishProperties(Properties& properties) {
    TComponent::PublishProperties(properties);
    properties.Integer("HalfHandle", HalfHandle, {.Default = kDefaultHalfHandle, .Min = 0});
    properties.Boolean("Selected", Selected_, std::nullopt);
    properties.Boolean("EffectTool", EffectTool, EffectToolDefault());
    properties.Boolean("ChangeObjects", ChangeObjects, std::nullopt);
    properties.Boolean("Selectable", Selectable, std::nullopt);
    properties.Brush("DrawBrush", DrawBrush);
    properties.Pen("DrawPen", DrawPen);
}

void TDrawObject::DefineProperties(Properties& properties) {
    TComponent::DefineProperties(properties);
    properties.RawByte("InternalDrawState", DrawState_);
}

void TDrawObject::Transfer(Archive& tail) {
    TComponent::Transfer(tail);
    // The order of these calls is the stored layout, for reading and writing alike.
    tail.Int16(Bounds, Reserved_);
    tail.Int32(Ordinal);
    if (tail.IsReading())
        Selected_ = false; // Whatever was stored, an object that has just been read is in no selection.
}

TRect TDrawObject::GetInvalidRect() const {
    // Handles are centred on the edges, so they stick out by half their side.
    return Bounds.Grown(HalfHandle);
}

TRect TDrawObject::ApplyDrag(TRect rect, TPoint delta, int handle) const {
    ResizeRectByHandle(rect, delta, handle);
    // Each corner is clamped on its own, which may change the size. That suits a stretch but would
    // squash an object that is only being moved.
    if (handle != kBodyHandle) { // A dragged edge stops where a document can store it; the surface holds moves back.
        const TPoint topLeft = KeptInside(rect.TopLeft(), kDocumentArea);
        const TPoint bottomRight = KeptInside(rect.BottomRight(), kDocumentArea);
        rect = {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
    }
    return ConstrainRect(rect);
}

/// A rectangle that sticks out of the container is pushed back inside, with the object's own size.
TRect TDrawObject::ConstrainRect(TRect rect) const {
    if (!Container)
        return rect;
    // The object stays one pixel clear of the container's edges: bounds from 0 to 100 leave room
    // from 1 to 99, and an object 20 wide dragged to 90..110 comes back to 79..99.
    const TRect room = Container->Bounds.Grown(-1);
    if (rect.Left < room.Left)
        rect = {room.Left, rect.Top, room.Left + Bounds.Width(), rect.Bottom};
    // Tested after the left side and on its result, so an object too wide for the room ends flush
    // right and sticks out on the left. The same goes for the bottom after the top.
    if (rect.Right > room.Right)
        rect = {room.Right - Bounds.Width(), rect.Top, room.Right, rect.Bottom};
    if (rect.Top < room.Top)
        rect = {rect.Left, room.Top, rect.Right, room.Top + Bounds.Height()};
    if (rect.Bottom > room.Bottom)
        rect = {rect.Left, room.Bottom - Bounds.Height(), rect.Right, room.Bottom};
    return rect;
}

void TDrawObject::Reshape(TPoint delta, int handle) {
    Bounds = ApplyDrag(Bounds, delta, handle);
}

// The correction is made on Bounds itself because Reshape starts from there. Code that calls
// Reshape directly with a stretching handle gets the extra pixel.
void TDrawObject::DragBy(TPoint delta, int handle) {
    if (handle != kBodyHandle)
        Bounds = BeforeStretch(Bounds);
    Reshape(delta, handle);
}

void TDrawObject::Changed(bool /*after*/) {
    Invalidate();
}

void TDrawObject::Invalidate() const {
    if (Surface_)
        Surface_->Invalidate();
}

void TDrawObject::Paint(Canvas& canvas) const {
    // Restores the canvas when it goes out of scope, after the template's handler too, so neither
    // Draw nor the handler has to clean up.
    const CanvasStyleGuard guard(canvas);
    canvas.Pen = DrawPen;
    canvas.Brush = DrawBrush;
    Draw(canvas);
    if (Template && Template->OnPaint)
        Template->OnPaint(canvas, *this);
}

void TDrawObject::Draw(Canvas& /*canvas*/) const {}

void TDrawObject::PaintHandles(Canvas& canvas) const {
    if (Template && Template->OnPaintHandles && !Template->OnPaintHandles(canvas, *this))
        return;
    // The qualified call passes over overrides of DrawHandlesAt, which serve the feedback of a
    // drag. DrawHandles is still virtual, so a subclass's own handles appear here.
    TDrawObject::DrawHandlesAt(canvas, Bounds, kBodyHandle);
}

void TDrawObject::DrawHandlesAt(Canvas& canvas, const TRect& dragged, int /*handle*/) const {
    const CanvasStyleGuard guard(canvas);
    canvas.Pen = kHandlePen;
    canvas.Brush = kHandleBrush;
    DrawHandles(canvas, dragged);
}

// Draws six handles in three columns, then the two at the sides. The centre gets none, which
// matches GetHandleAt, where it counts as the body.
void TDrawObject::DrawHandles(Canvas& canvas, const TRect& rect) const {
    const TPoint middle = HandleMiddle(rect);
    for (const int x : {rect.Left, middle.X, rect.Right}) {
        InvertHandle(canvas, {x, rect.Top});
        InvertHandle(canvas, {x, rect.Bottom});
    }
    InvertHandle(canvas, {rect.Left, middle.Y});
    InvertHandle(canvas, {rect.Right, middle.Y});
}

void TDrawObject::InvertHandle(Canvas& canvas, TPoint center) const {
    canvas.InvertRect(GetHandleRect(center));
}

// With a not-xor pen, drawing the same fence a second time takes it off again. That works only if
// both calls get the same drag and the object has not changed in between.
void TDrawObject::DrawFence(Canvas& canvas, const Drag& drag) const {
    const CanvasStyleGuard guard(canvas);
    canvas.Pen = kFencePen;
    canvas.Brush = kClearBrush;
    DrawStretch(canvas, drag);
}

void TDrawObject::DrawStretch(Canvas& canvas, const Drag& drag) const {
    // Makes the same correction as DragBy, but on a copy, since feedback must leave the object
    // alone.
    const TRect start = drag.FenceState.Stretching ? BeforeStretch(Bounds) : Bounds;
    const TRect dragged = ApplyDrag(start, drag.Delta, drag.Handle);
    // Asked before the test for movement, so the handler also hears of a drag that has not changed
    // the rectangle yet.
    if (Template && Template->OnStretchFence && !Template->OnStretchFence(canvas, *this, dragged, drag))
        return;
    if (dragged == Bounds)
        return;
    if (drag.Handle > kBodyHandle)
        DrawHandlesAt(canvas, dragged, drag.Handle);
    if (!drag.FenceState.NoOutline)
        DrawOutline(canvas, dragged, drag);
}

// A move shows the box; a stretch shows nothing here, as DrawStretch has already drawn the
// handles.
void TDrawObject::DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const {
    if (drag.Handle <= kBodyHandle)
        canvas.Rectangle(dragged);
}

int TDrawObject::GetHandleAt(TPoint point) const {
    if (!Bounds.Grown(HalfHandle).Contains(point))
        return kNoHandle;

    // Where handles overlap, the order of the tests decides: right before left, top before bottom,
    // and corners before middles. With bounds of 10..12 both ways and a HalfHandle of 3, a press
    // at (11, 11) gives the top right handle.
    const TPoint fromMiddle = point - HandleMiddle(Bounds);
    const bool atTop = point.Y <= Bounds.Top + HalfHandle;
    const bool atBottom = point.Y >= Bounds.Bottom - HalfHandle;
    const auto inColumn = [&](Handle top, Handle middle, Handle bottom) {
        if (atTop || atBottom)
            return atTop ? top : bottom;
        return std::abs(fromMiddle.Y) <= HalfHandle ? middle : kBodyHandle;
    };
    if (point.X >= Bounds.Right - HalfHandle)
        return inColumn(kTopRightHandle, kRightHandle, kBottomRightHandle);
    if (point.X <= Bounds.Left + HalfHandle)
        return inColumn(kTopLeftHandle, kLeftHandle, kBottomLeftHandle);
    if (std::abs(fromMiddle.X) <= HalfHandle)
        return inColumn(kTopHandle, kBodyHandle, kBottomHandle);
    return kBodyHandle;
}

// Touching is enough; the band need not enclose the object.
bool TDrawObject::IntersectsRect(const TRect& rect) const {
    return RectsMeet(rect, Bounds);
}

std::optional<Qt::CursorShape> TDrawObject::GetHandleCursor(int /*handle*/) const {
    return std::nullopt;
}

bool TDrawObject::MouseDownQuery(int& /*handle*/, TPoint /*point*/) {
    return true;
}

void TDrawObject::MouseDownSelected(bool /*shift*/, int /*handle*/) {}

void TDrawObject::ClickAt(int /*handle*/, TPoint /*gridStep*/) {}

void TDrawObject::MouseDown(const MouseEvent& /*event*/) {}

bool TDrawObject::TrackMouse(TPoint /*point*/, int /*handle*/) {
    return false;
}

void TDrawObject::MouseUp(const MouseEvent& /*event*/) {}

void TDrawObject::Setup(SetupKind kind, TDrawObject* madeFrom) {
    // The end of creation changes nothing here, and an object without a template keeps its own
    // settings.
    if (kind == SetupKind::Finished || !madeFrom)
        return;
    Template = madeFrom;
    EffectTool = madeFrom->EffectTool;
    OnPaint = madeFrom->OnPaint;
    Container = madeFrom->Container;
}

void TDrawObject::AfterCreate(TDrawObject& created) {
    // Runs on the template, which has no surface, so the tool is switched through the surface of
    // the new object.
    if (EffectTool && created.Surface())
        created.Surface()->SelectPointerTool();
}

// Undo puts the saved bounds back, while redo repeats the drag from them. Redo goes through DragBy
// so that a stretch gets its one-pixel correction again. Other kinds of record are ignored.
void TDrawObject::Undo(const TUndoObject& record, UndoDirection direction) {
    const auto* position = dynamic_cast<const TUndoPosition*>(&record);
    if (!position)
        return;
    if (direction == UndoDirection::Undo)
        Bounds = position->SavedBounds;
    else
        DragBy(position->Delta, position->Handle);
}

void ChangeTogether(const Refs<TDrawObject>& objects, const std::function<void()>& change) {
    for (TDrawObject& object : objects)
        object.Changed(false);
    change();
    for (TDrawObject& object : objects)
        object.Changed(true);
}

} // namespace korvitan
