/*
 * Holds six coefficients and maps nodes through them: rotation and scale write A to D, translation
 * writes E and F, so either group can be set without the other.
 */
#include "drawing/objects/transform.h"

#include <QtMath>

namespace korvitan {

void TTransForm::SetRotation(double angle) {
    A = B = std::cos(qDegreesToRadians(angle));
    D = std::sin(qDegreesToRadians(angle));
    C = -D;
}

void TTransForm::SetScale(double scaleX, double scaleY) {
    A = scaleX;
    B = scaleY;
    C = D = 0;
}

void TTransForm::SetTranslation(double dx, double dy) {
    E = dx;
    F = dy;
}

void TTransForm::RotateAbout(TPoint origin, double angle, std::span<TDrawPoint> nodes) {
    SetRotation(angle);
    // Needs the A to D just set. At 90 degrees about (10, 0), A is 0 and D is 1, so E = 10 and F =
    // -10, and (10, 0) maps to itself.
    SetTranslation(origin.X - A * origin.X - C * origin.Y, origin.Y - D * origin.X - B * origin.Y);
    TransformPoints(nodes);
}

TPoint TTransForm::Apply(TPoint point) const {
    return {Round(A * point.X + C * point.Y + E), Round(D * point.X + B * point.Y + F)};
}

void TTransForm::TransformPoints(std::span<TDrawPoint> nodes) const {
    for (TDrawPoint& node : nodes)
        for (TPoint* point : {&node.Point, &node.Control1, &node.Control2})
            *point = Apply(*point);
}

} // namespace korvitan
