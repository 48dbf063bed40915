// What the surface tells an object about the mouse.
#pragma once

#include "drawing/objects/handles.h"

#include <Qt>

namespace korvitan {

struct MouseEvent {
    TPoint Point; ///< In surface coordinates.
    Qt::MouseButton Button = Qt::NoButton;
    bool Shift = false;
};

struct TDKFenceState {
    bool HeldStill = false;  ///< The button was held still for the fence interval: show the object, not just its box.
    bool NoOutline = false;  ///< The mouse has not moved since the press.
    bool Stretching = false; ///< A handle is being dragged.
};

/// A drag in progress.
struct Drag {
    int Handle = kNoHandle;
    TPoint Delta; ///< Movement since the press.
    TDKFenceState FenceState;
};

} // namespace korvitan
