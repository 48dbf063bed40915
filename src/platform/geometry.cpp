/*
 * Does the rectangle arithmetic for moving, joining and clipping, treating each axis alone.
 * Results that would be empty are returned as all zeros, so they compare equal. Round brings
 * fractional values back to whole pixels.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>

namespace korvitan {

TPoint DeltaWithin(const TRect& rect, TPoint delta, const TRect& room) {
    const auto within = [](int step, int low, int high, int roomLow, int roomHigh) {
        // Bounding by 0 keeps low <= high, which std::clamp requires, and stops a rectangle that
        // sticks out from being pushed back. With 10 to 20 in a room of 0 to 25, a step of 9
        // becomes 5.
        return std::clamp(step, std::min(roomLow - low, 0), std::max(roomHigh - high, 0));
    };
    return {within(delta.X, rect.Left, rect.Right, room.Left, room.Right),
            within(delta.Y, rect.Top, rect.Bottom, room.Top, room.Bottom)};
}

TPoint DeltaInto(const TRect& rect, const TRect& room) {
    const auto into = [](int low, int high, int roomLow, int roomHigh) {
        if (low < roomLow)
            return roomLow - low;
        // When the rectangle is larger than the room, the low edges are aligned instead: 5 to 40
        // in 0 to 20 moves by max(-20, -5) = -5.
        return high > roomHigh ? std::max(roomHigh - high, roomLow - low) : 0;
    };
    return {into(rect.Left, rect.Right, room.Left, room.Right), into(rect.Top, rect.Bottom, room.Top, room.Bottom)};
}

TRect UnionRect(const TRect& a, const TRect& b) {
    // An empty rectangle still has coordinates, which would otherwise stretch the result towards
    // them.
    if (a.IsEmpty())
        return b.IsEmpty() ? TRect{} : b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

TRect IntersectRect(const TRect& a, const TRect& b) {
    const TRect common{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                       std::min(a.Bottom, b.Bottom)};
    return common.IsEmpty() ? TRect{} : common;
}

bool RectsIntersect(const TRect& a, const TRect& b) {
    return !IntersectRect(a, b).IsEmpty();
}

bool NormalizeRect(TRect& rect) {
    const TRect before = rect;
    if (rect.Left > rect.Right)
        std::swap(rect.Left, rect.Right);
    if (rect.Top > rect.Bottom)
        std::swap(rect.Top, rect.Bottom);
    return rect != before;
}

void IncludePoint(TRect& rect, TPoint point) {
    // A point on the new right or bottom edge still fails Contains, which excludes those edges.
    rect = {std::min(rect.Left, point.X), std::min(rect.Top, point.Y), std::max(rect.Right, point.X),
            std::max(rect.Bottom, point.Y)};
}

void MoveRectTo(TRect& rect, TPoint corner) {
    rect.Move(corner - rect.TopLeft());
}

void CenterRectOn(TRect& rect, TPoint center) {
    // The size is unchanged, so the halves rounded in Center() are too, and the centre lands
    // exactly.
    rect.Move(center - rect.Center());
}

int Round(double value) {
    constexpr double kLimit = 1 << 28;
    // NaN is tested first because clamping lets it through; clamping before the conversion keeps
    // the value within int.
    return std::isnan(value) ? 0 : static_cast<int>(std::lrint(std::clamp(value, -kLimit, kLimit)));
}

} // namespace korvitan
