/*
 * Finds which node or segment a press hits, nodes first, and moves one node or the whole path.
 * While a node is dragged, just the segments that meet in it are drawn.
 */
#include "drawing/objects/line.h"

#include "drawing/objects/segment_hit.h"
#include "platform/canvas.h"

namespace korvitan {

int TLine::GetHandleAt(TPoint point) const {
    if (const int node = NodeAt(point); node != kNoHandle)
        return node;
    return PathNearPoint(point, GetPolyPoints()) ? kBodyHandle : kNoHandle;
}

void TLine::MovePoints(TPoint delta, std::vector<TDrawPoint>& nodes, int handle) const {
    // Handle numbers are one above the index, so handle 3 moves nodes[2].
    if (HasNode(handle))
        nodes[handle - 1].Point += delta;
    else
        NodeLine::MovePoints(delta, nodes, handle);
}

void TLine::DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int handle) const {
    std::vector<TPoint> path;
    // Numbers without a node drop out: with 4 nodes, handle 4 tries 3, 4 and 5 and draws from 3 to
    // 4.
    for (const int number : {handle - 1, handle, handle + 1})
        if (HasNode(number))
            path.push_back(moved[number - 1].Point);
    canvas.Pen.Width = DrawPen.Width;
    canvas.Polyline(path);
}

int TLine::NodeAt(TPoint point) const {
    for (int number = 1; HasNode(number); ++number)
        if (IsOnHandle(point, Points[number - 1].Point))
            return number;
    return kNoHandle;
}

} // namespace korvitan
