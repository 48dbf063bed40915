/*
 * Adds the segment from the last node back to the first, both to the path and to the drag
 * feedback, once Loaded has set PolyClosed.
 */
#include "drawing/objects/poly_line.h"

#include "platform/canvas.h"

namespace korvitan {

void TPolyLine::Loaded() {
    TLine::Loaded();
    PolyClosed = true;
}

std::vector<TPoint> TPolyLine::GetPolyPoints() const {
    std::vector<TPoint> path = TLine::GetPolyPoints();
    if (PolyClosed && !Points.empty())
        path.push_back(Points.front().Point);
    return path;
}

void TPolyLine::DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int handle) const {
    TLine::DrawSegmentsAround(canvas, moved, handle);
    // The closing segment moves just with an end node. With two nodes it would repeat the segment
    // already drawn.
    if (PolyClosed && moved.size() > 2 && (handle == 1 || handle == std::ssize(moved)))
        canvas.Polyline({moved.back().Point, moved.front().Point});
}

} // namespace korvitan
