// Angles and distances on a drawing, whose y points down.
#pragma once

#include "platform/geometry.h"

#include <QString>

#include <cstdint>

namespace korvitan {

/// The angle of the point about the rectangle's centre: degrees clockwise from twelve o'clock, rounded up, 0 to 360.
/// The centre itself gives 0.
int AngleOfPoint(TPoint point, const TRect& rect);

/// The point at an angle (radians, 0 at three o'clock, growing clockwise) on the circle about the rectangle's centre
/// whose diameter is the rectangle's width.
TPoint PointOnEllipse(const TRect& rect, double angle);

/// Rounded to whole pixels.
int PointDistance(TPoint a, TPoint b);

/// A document stores a map's width and height in 16 bits, as well as its corners.
inline constexpr int kLargestMapSide = INT16_MAX;

/// Why a map cannot be given these bounds: a document could not store them. Empty when it can.
QString MapBoundsRefusal(const TRect& bounds);

} // namespace korvitan
