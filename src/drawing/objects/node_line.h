#pragma once

#include "drawing/objects/free_line.h"

namespace korvitan {

/// A line that is reshaped by its nodes. Each has a handle, numbered from 1, in place of the eight stretch handles, and
/// the bounds follow the path.
class NodeLine : public TFreeLine {
    Q_OBJECT

public:
    void Reshape(TPoint delta, int handle) override;
    bool IntersectsRect(const TRect& rect) const override;
    std::optional<Qt::CursorShape> GetHandleCursor(int handle) const override;

    /// A press on an end of the line makes that the active end.
    void MouseDownSelected(bool shift, int handle) override;
    bool TrackMouse(TPoint point, int handle) override;

protected:
    /// The feedback of a drag by a node's handle. `moved` is a copy of Points that the drag has been applied to.
    virtual void DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int handle) const = 0;
    virtual void DrawPointHandle(Canvas& canvas, const TDrawPoint& node) const;

    void DrawStretch(Canvas& canvas, const Drag& drag) const override;
    void DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const override;

    /// Nothing: the handles travel with the nodes, in DrawStretch, and not with the bounds.
    void DrawHandlesAt(Canvas& canvas, const TRect& dragged, int handle) const override;
    void DrawHandles(Canvas& canvas, const TRect& rect) const override;
    std::optional<bool> EffectToolDefault() const override { return false; }

    bool HasNode(int number) const { return number >= 1 && number <= std::ssize(Points); }

    /// True when a press at `point` takes the handle that lies at `center`.
    bool IsOnHandle(TPoint point, TPoint center) const;

private:
    /// The box of the path, which must not be empty, grown by HalfHandle.
    TRect CalcBounds() const;
};

} // namespace korvitan
