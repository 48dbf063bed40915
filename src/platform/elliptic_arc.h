#pragma once

#include "platform/geometry.h"

#include <QPainterPath>

namespace korvitan {

/// The part of the ellipse that runs counter-clockwise from the ray through the middle of the pixel `from` to that
/// through `to`; all of it when they are the same.
QPainterPath EllipticArc(const QRectF& ellipse, TPoint from, TPoint to);

} // namespace korvitan
