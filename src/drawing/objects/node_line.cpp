/*
 * Reshapes a line by its nodes and draws the feedback of such a drag. DrawStretch applies the drag
 * to a copy of the nodes through MovePoints, then has the derived class draw the pieces around the
 * dragged node. Reshape derives the bounds from the path again, so they are a result of the nodes.
 */
#include "drawing/objects/node_line.h"

#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace korvitan {

void NodeLine::Reshape(TPoint delta, int handle) {
    TFreeLine::Reshape(delta, handle);
    // This comes after the base class call, so that the bounds fit the changed path. CalcBounds
    // reads the first node and cannot take an empty list.
    if (!Points.empty())
        Bounds = CalcBounds();
}

bool NodeLine::IntersectsRect(const TRect& rect) const {
    return std::ranges::any_of(Points, [&](const TDrawPoint& node) { return rect.Contains(node.Point); });
}

std::optional<Qt::CursorShape> NodeLine::GetHandleCursor(int handle) const {
    if (handle > kBodyHandle)
        return Qt::CrossCursor;
    return std::nullopt;
}

void NodeLine::MouseDownSelected(bool /*shift*/, int handle) {
    // Inner nodes do not change which end is active.
    if (Points.empty() || (handle != 1 && handle != std::ssize(Points)))
        return;
    (handle == 1 ? Points.back() : Points.front()).EndMark = TDrawPoint::kOppositeEnd;
    // The active mark is written last: in a line of one node both ends are the same node, which
    // then ends up active.
    GetPoint(handle)->EndMark = TDrawPoint::kActiveEnd;
}

bool NodeLine::TrackMouse(TPoint /*point*/, int /*handle*/) {
    return false;
}

void NodeLine::DrawPointHandle(Canvas& canvas, const TDrawPoint& node) const {
    InvertHandle(canvas, node.Point);
}

void NodeLine::DrawStretch(Canvas& canvas, const Drag& drag) const {
    TFreeLine::DrawStretch(canvas, drag);
    if (drag.Handle <= kBodyHandle || drag.Delta == TPoint{})
        return;
    std::vector<TDrawPoint> moved = Points;
    MovePoints(drag.Delta, moved, drag.Handle);
    DrawSegmentsAround(canvas, moved, drag.Handle);
    if (Selected())
        for (const TDrawPoint& node : moved)
            DrawPointHandle(canvas, node);
}

void NodeLine::DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const {
    // A drag by a node gets its feedback from DrawStretch and needs no rectangle.
    if (drag.Handle == kBodyHandle)
        TFreeLine::DrawOutline(canvas, dragged, drag);
}

void NodeLine::DrawHandlesAt(Canvas& /*canvas*/, const TRect& /*dragged*/, int /*handle*/) const {}

void NodeLine::DrawHandles(Canvas& canvas, const TRect& /*rect*/) const {
    for (const TDrawPoint& node : Points)
        DrawPointHandle(canvas, node);
}

bool NodeLine::IsOnHandle(TPoint point, TPoint center) const {
    // The limits count as hits: a HalfHandle of 3 would give a square of 7 by 7 pixels.
    return std::abs(point.X - center.X) <= HalfHandle && std::abs(point.Y - center.Y) <= HalfHandle;
}

TRect NodeLine::CalcBounds() const {
    // The box starts at a node because GetPolyPoints may be empty even when Points is not, as for
    // a super line with one node.
    TRect box = TRect::At(Points.front().Point);
    for (const TPoint point : GetPolyPoints())
        IncludePoint(box, point);
    return box.Grown(HalfHandle);
}

} // namespace korvitan
