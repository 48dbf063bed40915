/*
 * Draws a box with rounded corners and publishes the two corner sizes.
 */
#include "drawing/objects/round_rect.h"

#include "platform/canvas.h"
#include "platform/properties.h"

namespace korvitan {

void TRoundRect::PublishProperties(Properties& properties) {
    BoxShape::PublishProperties(properties);
    properties.Integer("CornerWidth", CornerWidth, {kDefaultCornerSize});
    properties.Integer("CornerHeight", CornerHeight, {kDefaultCornerSize});
}

void TRoundRect::DrawShape(Canvas& canvas, const TRect& rect) const {
    // The sizes are whole ellipse axes: a CornerWidth of 20 rounds off 10 pixels at either end of
    // a side.
    canvas.RoundRect(rect, CornerWidth, CornerHeight);
}

} // namespace korvitan
