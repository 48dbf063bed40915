#include "mapmodel/map_geometry.h"

#include <cmath>
#include <numbers>

namespace korvitan {

int AngleOfPoint(TPoint point, const TRect& rect) {
    constexpr double kNoise = 1e-9; // Must not push a whole degree up to the next.
    const TPoint ray = point - rect.Center();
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

} // namespace korvitan
