#pragma once

#include "platform/geometry.h"

#include <QPolygonF>

#include <numbers>

namespace korvitan {

/// A region too short for an arrowhead of this many pixels still gets one, so that its direction shows.
inline constexpr int kShortestHead = 3;

/// A piece of a circle, clockwise from `From` by `Sweep`, in radians.
struct ArcSpan {
    double From = 0;
    double Sweep = 0;

    /// Whether the two have more than an end in common.
    bool Meets(const ArcSpan& other) const;
};

/// The shape of a region on a circular map: a piece of a ring, which may end in an arrowhead.
struct RegionRing {
    static constexpr double kFullTurn = 2 * std::numbers::pi;

    QPointF Center;
    double Radius = 0;     ///< Of the centre line.
    double StartAngle = 0; ///< Radians, 0 at three o'clock, growing clockwise.
    double Sweep = 0;      ///< The angle from the start to the end, 0 to a full turn.
    bool Clockwise = true;
    int Thickness = 0;
    bool HasHead = false;

    /// A ring with the centre and radius of the circle that a canvas draws in the square.
    static RegionRing Along(const TRect& square);

    /// One closed line round ring and head. A head that is longer than the region shrinks to fit.
    QPolygonF Outline() const;

    TRect Bounds() const;

    /// Whether the point lies in the shape or on its outline.
    bool Contains(TPoint point) const;

    QPointF PointAt(double angle, double radius) const;

    /// The angle halfway from the start to the end.
    double MiddleAngle() const { return StartAngle + (Clockwise ? 1 : -1) * Sweep / 2; }

    /// The angles from its start to its end.
    ArcSpan Span() const { return {Clockwise ? StartAngle : StartAngle - Sweep, Sweep}; }

    friend bool operator==(const RegionRing&, const RegionRing&) = default;
};

} // namespace korvitan
