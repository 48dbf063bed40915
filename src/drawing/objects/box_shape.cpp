/*
 * Shows the shape itself as feedback when a handle is dragged, and falls back to the line object's
 * outline otherwise.
 */
#include "drawing/objects/box_shape.h"

namespace korvitan {

void BoxShape::Draw(Canvas& canvas) const {
    DrawShape(canvas, Bounds);
}

void BoxShape::DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const {
    if (drag.Handle > kBodyHandle)
        DrawShape(canvas, dragged);
    else
        TLineObject::DrawOutline(canvas, dragged, drag);
}

} // namespace korvitan
