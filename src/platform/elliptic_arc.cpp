#include "platform/elliptic_arc.h"

#include "platform/canvas.h"
#include "platform/qt_geometry.h"

#include <QtMath>

namespace korvitan {
namespace {

/// Where the ray through the point meets the ellipse, in degrees as Qt counts them: on the circle before it is
/// squeezed.
double AngleOn(const QRectF& ellipse, TPoint point) {
    const QPointF ray = ToQPointF(point) + kPixelMiddle - ellipse.center();
    return qRadiansToDegrees(std::atan2(-ray.y() * ellipse.width(), ray.x() * ellipse.height()));
}

} // namespace

QPainterPath EllipticArc(const QRectF& ellipse, TPoint from, TPoint to) {
    constexpr double kFullTurn = 360;
    const double start = AngleOn(ellipse, from);
    const double sweep = AngleOn(ellipse, to) - start;

    QPainterPath path;
    path.arcMoveTo(ellipse, start);
    path.arcTo(ellipse, start, sweep > 0 ? sweep : sweep + kFullTurn);
    return path;
}

} // namespace korvitan
