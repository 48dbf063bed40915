/*
 * Applies a drag to the edges that the handle touches, all four for the body, and leaves the
 * rectangle the right way round.
 */
#include "drawing/objects/handles.h"

namespace korvitan {

void ResizeRectByHandle(TRect& rect, TPoint delta, int handle) {
    const auto touches = [handle](int corner, int middle, int otherCorner) {
        return handle == kBodyHandle || handle == corner || handle == middle || handle == otherCorner;
    };
    if (touches(kTopLeftHandle, kLeftHandle, kBottomLeftHandle))
        rect.Left += delta.X;
    if (touches(kTopLeftHandle, kTopHandle, kTopRightHandle))
        rect.Top += delta.Y;
    if (touches(kTopRightHandle, kRightHandle, kBottomRightHandle))
        rect.Right += delta.X;
    if (touches(kBottomLeftHandle, kBottomHandle, kBottomRightHandle))
        rect.Bottom += delta.Y;

    // Must come before the pixel is added, so that the edges that end up right and bottom get it:
    // 10..20 with its left edge dragged by 15 becomes 25..20, then 20..25, then 20..26.
    NormalizeRect(rect);
    if (handle != kBodyHandle) {
        ++rect.Right;
        ++rect.Bottom;
    }
}

} // namespace korvitan
