/*
 * Paints a dot or line grid over an area and rounds points to the same multiples of the step. Both
 * rest on one rounding towards zero.
 */
#include "drawing/surface/grid.h"

#include "platform/canvas.h"

namespace korvitan {
namespace {

int TowardsZero(int value, int step) {
    // With a step of 8, 13 gives 8 and -13 gives -8.
    return value - value % step;
}

} // namespace

void TGrid::Paint(Canvas& canvas, const TRect& area) const {
    // A step of 0 would divide by zero in TowardsZero, and a negative one would lead the loops
    // away from their end.
    if (GridType == TGridType::gtBlank || GridX <= 0 || GridY <= 0)
        return;
    const CanvasStyleGuard guard(canvas);
    canvas.Pen = Pen;
    canvas.Brush = {.Color = Pen.Color};
    const TPoint first{TowardsZero(area.Left, GridX), TowardsZero(area.Top, GridY)};

    if (GridType == TGridType::gtDot) {
        for (int y = first.Y; y < area.Bottom; y += GridY)
            for (int x = first.X; x < area.Right; x += GridX)
                canvas.Rectangle(TRect::At({x, y}, 1, 1));
        return;
    }
    for (int x = first.X; x < area.Right; x += GridX)
        canvas.Polyline({{x, area.Top}, {x, area.Bottom}});
    for (int y = first.Y; y < area.Bottom; y += GridY)
        canvas.Polyline({{area.Left, y}, {area.Right, y}});
}

TPoint SnapToGrid(TPoint point, TPoint step) {
    if (step.X == 0 || step.Y == 0)
        return point;
    // Adding half a step first turns cutting off into rounding: with a step of 8, 13 becomes 17
    // and then 16.
    return {TowardsZero(point.X + step.X / 2, step.X), TowardsZero(point.Y + step.Y / 2, step.Y)};
}

} // namespace korvitan
