#include "drawing/objects/segment_hit.h"

#include <algorithm>
#include <cstdint>

namespace korvitan {
namespace {

constexpr int kLineHitReach = 4;

/// 1 or -1 for the side of the line from `p0` to `p1` on which `p2` lies. On the line itself: 0 between the two, -1
/// before `p0`, 1 beyond `p1`.
int Orientation(TPoint p0, TPoint p1, TPoint p2) {
    const int64_t dx1 = p1.X - p0.X;
    const int64_t dy1 = p1.Y - p0.Y;
    const int64_t dx2 = p2.X - p0.X;
    const int64_t dy2 = p2.Y - p0.Y;
    if (dx1 * dy2 != dy1 * dx2)
        return dx1 * dy2 > dy1 * dx2 ? 1 : -1;
    if (dx1 * dx2 < 0 || dy1 * dy2 < 0)
        return -1;
    return dx1 * dx1 + dy1 * dy1 >= dx2 * dx2 + dy2 * dy2 ? 0 : 1;
}

/// Touching counts.
bool SegmentsCross(TPoint p1, TPoint p2, TPoint p3, TPoint p4) {
    return Orientation(p1, p2, p3) * Orientation(p1, p2, p4) <= 0 &&
           Orientation(p3, p4, p1) * Orientation(p3, p4, p2) <= 0;
}

} // namespace

bool SegmentNearPoint(TPoint point, TPoint a, TPoint b, int reach) {
    const auto crossesArm = [&](TPoint arm) { return SegmentsCross(a, b, point - arm, point + arm); };
    return crossesArm({0, reach}) || crossesArm({reach, 0});
}

bool PathNearPoint(TPoint point, std::span<const TPoint> path) {
    const auto isNear = [point](TPoint a, TPoint b) { return SegmentNearPoint(point, a, b, kLineHitReach); };
    return std::adjacent_find(path.begin(), path.end(), isNear) != path.end();
}

} // namespace korvitan
