// What a drag with the left button does to a drawing, from the press to the release.
#pragma once

#include "drawing/objects/draw_object.h"

namespace korvitan {

/// One drag. Its objects may be deleted at any time, by whatever a handler or a dialog does in between.
class MouseAction {
public:
    virtual ~MouseAction() = default;

    /// The mouse has come to `point`, which is `drag.Delta` from the press. True when there is a fence to show.
    virtual bool Track(TPoint point, const Drag& drag) = 0;
    virtual void DrawFence(Canvas& canvas, const Drag& drag) const = 0;

    /// The release. The delta is that of the last fence.
    virtual void Finish(const Drag& drag) = 0;
};

/// The rubber band, which selects what it touches.
std::unique_ptr<MouseAction> BeginBand(TCustomDrawSurface& surface, TPoint downPoint);

/// Moves the selection.
std::unique_ptr<MouseAction> BeginMove(TCustomDrawSurface& surface);

/// Drags a handle of one object.
std::unique_ptr<MouseAction> BeginStretch(TDrawObject& object);

/// Gives its size to an object that a tool has just made.
std::unique_ptr<MouseAction> BeginCreation(TDrawObject& object);

} // namespace korvitan
