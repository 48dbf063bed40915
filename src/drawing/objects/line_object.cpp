/*
 * Stores the node path and works out how much room it takes up, with the pen and the control
 * points counted in.
 */
#include "drawing/objects/line_object.h"

#include "drawing/objects/shifted_canvas.h"
#include "platform/archive.h"

namespace korvitan {

TLineObject::TLineObject() {
    EffectTool = true;
}

void TLineObject::Transfer(Archive& tail) {
    TMultiPartObject::Transfer(tail);
    // The order of these calls is the stored layout, the same for reading and writing.
    tail.Byte(Closed);
    tail.List(Points, TDrawPoint::kStoredBytes, [&tail](TDrawPoint& node) { node.Transfer(tail); });
}

TRect TLineObject::GetInvalidRect() const {
    return TMultiPartObject::GetInvalidRect().Grown(DrawPen.Width / 2);
}

TRect TLineObject::StoredArea() const {
    TRect area = Bounds;
    // Control points may lie outside the bounds, so each is included as well as its node.
    for (const TDrawPoint& node : Points)
        for (const TPoint point : {node.Point, node.Control1, node.Control2})
            IncludePoint(area, point);
    return area;
}

TDrawPoint* TLineObject::GetPoint(int number) {
    // The pointer leads into Points and is good until nodes are added or removed.
    return number >= 1 && number <= std::ssize(Points) ? &Points[number - 1] : nullptr;
}

void TLineObject::DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const {
    if (!drag.FenceState.HeldStill || drag.Handle != kBodyHandle) {
        TMultiPartObject::DrawOutline(canvas, dragged, drag);
        return;
    }
    // Draw works from the object's own position, so the canvas is shifted by how far the rectangle
    // has moved.
    ShiftedCanvas shifted(canvas, dragged.TopLeft() - Bounds.TopLeft());
    Draw(shifted);
}

} // namespace korvitan
