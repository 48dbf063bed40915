/*
 * Turns a cubic piece into the points of a polyline by halving it again and again in whole-number
 * arithmetic, with conversion to floating point only when a finished end is written.
 */
#include "drawing/objects/curve_subdivision.h"

#include "platform/canvas.h"
#include "platform/qt_geometry.h"

#include <array>
#include <cstdint>

namespace korvitan {
namespace {

constexpr int64_t kUnitsPerPixel = 16000;

struct FixedPoint {
    int64_t X;
    int64_t Y;
};

FixedPoint ToFixed(TPoint point) {
    return {point.X * kUnitsPerPixel, point.Y * kUnitsPerPixel};
}

FixedPoint Midpoint(FixedPoint a, FixedPoint b) {
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

// De Casteljau's split at the middle: p0123 lies on the curve and is the end of the first half and
// the start of the second. Each half fills its own half of `ends`, which keeps them in order;
// `ends` must not be empty, as only size 1 stops the recursion.
void Subdivide(FixedPoint p0, FixedPoint p1, FixedPoint p2, FixedPoint p3, std::span<QPointF> ends) {
    if (ends.size() == 1) {
        ends.front() = QPointF(static_cast<double>(p3.X), static_cast<double>(p3.Y)) / kUnitsPerPixel;
        return;
    }
    const FixedPoint p01 = Midpoint(p0, p1);
    const FixedPoint p12 = Midpoint(p1, p2);
    const FixedPoint p23 = Midpoint(p2, p3);
    const FixedPoint p012 = Midpoint(p01, p12);
    const FixedPoint p123 = Midpoint(p12, p23);
    const FixedPoint p0123 = Midpoint(p012, p123);
    const size_t half = ends.size() / 2;
    Subdivide(p0, p01, p012, p0123, ends.first(half));
    Subdivide(p0123, p123, p23, p3, ends.last(half));
}

} // namespace

void SubdivideBezier(const BezierPiece& piece, std::span<QPointF> ends) {
    Subdivide(ToFixed(piece.P0), ToFixed(piece.P1), ToFixed(piece.P2), ToFixed(piece.P3), ends);
}

void DrawPiece(Canvas& canvas, const BezierPiece& piece, int depth) {
    // Large enough for kMaxDepth, which `depth` must not exceed; depth 6 uses 65 of the 1025
    // points.
    std::array<QPointF, 1 + SegmentsAtDepth(kMaxDepth)> buffer;
    const auto path = std::span(buffer).first(1 + SegmentsAtDepth(depth));
    path.front() = ToQPointF(piece.P0);
    SubdivideBezier(piece, path.subspan(1));
    canvas.Polyline(path);
}

} // namespace korvitan
