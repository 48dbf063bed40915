/*
 * Builds a curved region as one polygon: along the outer arc to the neck, round the head, and back
 * along the inner arc. Bounds and Contains both work from that polygon, so they follow the same
 * shape. Angles grow clockwise because y grows downwards, and PointAt turns them into pixels.
 */
#include "mapmodel/objects/region_ring.h"

#include <algorithm>
#include <cmath>

namespace korvitan {
namespace {

constexpr double kArcStep = RegionRing::kFullTurn / 180;

/// In pixels.
struct HeadSize {
    double Length = 0;
    double HalfWidth = 0;
};

HeadSize FullHead(int thickness) {
    constexpr double kUnit = std::numbers::pi / 2;
    if (thickness <= 4)
        return {3 * kUnit, 5};
    // A thickness of 10 gives a length of 5 * pi / 2, about 7.85, and a half width of 10.
    const int shorterBy = thickness <= 8 ? 3 : thickness <= 12 ? 5 : thickness <= 14 ? 7 : 8;
    return {(thickness - shorterBy) * kUnit, static_cast<double>(thickness)};
}

HeadSize FittedHead(int thickness, double regionLength) {
    const HeadSize full = FullHead(thickness);
    const double length = std::min(full.Length, std::max<double>(regionLength, kShortestHead));
    // The width shrinks with the length, but not below the ring's own: at thickness 10, a region 4
    // long gets a half width of about 5.1.
    return {length, std::max(full.HalfWidth * length / full.Length, thickness / 2.0)};
}

void AppendArc(QPolygonF& outline, const RegionRing& ring, double radius, double from, double to) {
    // At least one step, as the loop divides by the count.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / kArcStep)));
    for (int step = 0; step <= steps; ++step)
        outline << ring.PointAt(std::lerp(from, to, static_cast<double>(step) / steps), radius);
}

/// How far clockwise from one angle to another, 0 up to a full turn.
double TurnFrom(double from, double to) {
    // fmod keeps the sign of the difference: from 350 to 10 degrees it gives -340, which becomes
    // 20.
    const double turn = std::fmod(to - from, RegionRing::kFullTurn);
    return turn < 0 ? turn + RegionRing::kFullTurn : turn;
}

} // namespace

bool ArcSpan::Meets(const ArcSpan& other) const {
    // Two arcs overlap when one starts inside the other. The strict comparison leaves out arcs
    // that merely touch, such as 0 to 90 and 90 to 180 degrees.
    return TurnFrom(From, other.From) < Sweep || TurnFrom(other.From, From) < other.Sweep;
}

RegionRing RegionRing::Along(const TRect& square) {
    const double radius = (square.Width() - 1) / 2.0;
    return {.Center = {square.Left + radius, square.Top + radius}, .Radius = radius};
}

QPolygonF RegionRing::Outline() const {
    const double radius = std::max(Radius, 1.0);
    const double sign = Clockwise ? 1 : -1;
    const HeadSize head = HasHead ? FittedHead(Thickness, Sweep * radius) : HeadSize{};
    const double tipAngle = StartAngle + sign * Sweep;
    const double neckAngle = tipAngle - sign * head.Length / radius;
    // A body no more than a pixel longer than the head is left out, and the outline is the head's
    // triangle alone.
    const bool hasBody = !HasHead || Sweep * radius > head.Length + 1;

    QPolygonF outline;
    if (hasBody)
        AppendArc(outline, *this, radius + Thickness / 2.0, StartAngle, neckAngle);
    if (HasHead)
        outline << PointAt(neckAngle, radius + head.HalfWidth) << PointAt(tipAngle, radius)
                << PointAt(neckAngle, radius - head.HalfWidth);
    if (hasBody)
        AppendArc(outline, *this, radius - Thickness / 2.0, neckAngle, StartAngle);
    return outline;
}

TRect RegionRing::Bounds() const {
    const QRectF box = Outline().boundingRect();
    // The right and bottom of a TRect are exclusive, hence the 1.
    return {Round(box.left()), Round(box.top()), Round(box.right()) + 1, Round(box.bottom()) + 1};
}

bool RegionRing::Contains(TPoint point) const {
    // Tests a square of two pixels around the point, so a near miss of a thin ring still counts.
    return Outline().intersects(QRectF(point.X - 1, point.Y - 1, 2, 2));
}

QPointF RegionRing::PointAt(double angle, double radius) const {
    // A negative radius would land on the far side of the centre, as for the inner edge of a ring
    // thicker than its circle.
    return Center + QPointF(std::cos(angle), std::sin(angle)) * std::max(radius, 0.0);
}

} // namespace korvitan
