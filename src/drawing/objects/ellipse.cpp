/*
 * Leaves the ellipse to the canvas, in painting and stretching alike.
 */
#include "drawing/objects/ellipse.h"

#include "platform/canvas.h"

namespace korvitan {

void TEllipse::DrawShape(Canvas& canvas, const TRect& rect) const {
    canvas.Ellipse(rect);
}

} // namespace korvitan
