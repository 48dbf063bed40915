// Where an object is pressed or dragged.
#pragma once

#include "platform/geometry.h"

namespace korvitan {

/// Handle numbers. Line-like objects number their nodes from 1 in place of the eight stretch handles.
enum Handle : int {
    kNoHandle = -1,
    kBodyHandle = 0,
    kTopLeftHandle,
    kTopHandle,
    kTopRightHandle,
    kRightHandle,
    kBottomRightHandle,
    kBottomHandle,
    kBottomLeftHandle,
    kLeftHandle,
};

/// The body moves the whole rectangle, a stretch handle only the edges it touches. The rectangle is then ordered and,
/// unless it was moved by its body, grows by 1 to the right and down.
void ResizeRectByHandle(TRect& rect, TPoint delta, int handle);

} // namespace korvitan
