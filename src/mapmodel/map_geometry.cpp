/*
 * Converts between points and angles about a rectangle's centre, measures distances, and checks
 * whether a document can hold a map's bounds.
 */
#include "mapmodel/map_geometry.h"

#include <cmath>
#include <numbers>

namespace korvitan {

int AngleOfPoint(TPoint point, const TRect& rect) {
    constexpr double kNoise = 1e-9; // Must not push a whole degree up to the next.
    const TPoint ray = point - rect.Center();
    // X comes first and Y is negated to put 0 at twelve o'clock: a ray of (10, 0) gives 90, and
    // (-10, 0) gives -90, which becomes 270. A ray just left of twelve o'clock rounds up to 360,
    // not 0.
    const double degrees = std::atan2(ray.X, -ray.Y) * 180 / std::numbers::pi;
    return static_cast<int>(std::ceil((degrees < 0 ? degrees + 360 : degrees) - kNoise));
}

TPoint PointOnEllipse(const TRect& rect, double angle) {
    const int radius = rect.Width() / 2;
    return rect.Center() + TPoint{Round(std::cos(angle) * radius), Round(std::sin(angle) * radius)};
}

int PointDistance(TPoint a, TPoint b) {
    return Round(std::hypot(a.X - b.X, a.Y - b.Y));
}

QString MapBoundsRefusal(const TRect& bounds) {
    // Needed besides the test of the corners: -20000 and 20000 each fit in 16 bits, but the width
    // of 40000 between them does not.
    if (bounds.Width() > kLargestMapSide || bounds.Height() > kLargestMapSide)
        return QString("Sorry, the map would be %1 by %2 pixels, larger than the %3 that a document can hold. Nothing "
                       "was changed.")
            .arg(bounds.Width())
            .arg(bounds.Height())
            .arg(kLargestMapSide);
    if (FitsDocument(bounds))
        return {};
    return QString("Sorry, the map would reach from (%1, %2) to (%3, %4), beyond the %5 to %6 pixels that a document "
                   "can hold. Nothing was changed.")
        .arg(bounds.Left)
        .arg(bounds.Top)
        .arg(bounds.Right)
        .arg(bounds.Bottom)
        .arg(kDocumentArea.Left)
        .arg(kDocumentArea.Right);
}

} // namespace korvitan
