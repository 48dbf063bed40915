#pragma once

#include "drawing/objects/draw_point.h"

#include <span>

namespace korvitan {

/// An affine mapping of (x, y) to (A x + C y + E, D x + B y + F). Angles are degrees, clockwise on the screen.
struct TTransForm {
    double A = 1;
    double B = 1;
    double C = 0;
    double D = 0;
    double E = 0;
    double F = 0;

    void Reset() { *this = {}; }

    /// Rotation and scale replace each other, and both keep the translation.
    void SetRotation(double angle);
    void SetScale(double scaleX, double scaleY);
    void SetTranslation(double dx, double dy);

    /// Becomes the rotation about `origin`, and applies it to the nodes.
    void RotateAbout(TPoint origin, double angle, std::span<TDrawPoint> nodes);

    TPoint Apply(TPoint point) const;
    void TransformPoints(std::span<TDrawPoint> nodes) const;
};

} // namespace korvitan
