/*
 * Draws the shape as a plain rectangle on the canvas.
 */
#include "drawing/objects/rectangle.h"

#include "platform/canvas.h"

namespace korvitan {

void TRectangle::DrawShape(Canvas& canvas, const TRect& rect) const {
    canvas.Rectangle(rect);
}

} // namespace korvitan
