// Cubic Bezier pieces as runs of short straight segments.
#pragma once

#include "platform/geometry.h"
#include "platform/properties.h"

#include <QPointF>

#include <span>

namespace korvitan {

class Canvas;

/// A curve's depth is the number of times each of its pieces is halved.
inline constexpr int kDefaultDepth = 6;
inline constexpr int kMaxDepth = 10;
inline constexpr Properties::IntegerRule kDepthRule{kDefaultDepth, 1, kMaxDepth};

constexpr size_t SegmentsAtDepth(int depth) {
    return size_t{1} << depth;
}

/// The curve that leaves P0 towards P1, and arrives at P3 from the direction of P2.
struct BezierPiece {
    TPoint P0, P1, P2, P3;
};

/// Fills `ends`, whose size is a power of two, with the ends of that many segments, in order along the piece. The last
/// is P3. The arithmetic is in whole 16000ths of a pixel, so the result is the same on every machine.
void SubdivideBezier(const BezierPiece& piece, std::span<QPointF> ends);

/// Draws the piece with the canvas's pen, without allocating.
void DrawPiece(Canvas& canvas, const BezierPiece& piece, int depth);

/// The pixel that a segment's end counts as: its fraction is cut off.
inline TPoint PixelOf(QPointF end) {
    return {static_cast<int>(end.x()), static_cast<int>(end.y())};
}

} // namespace korvitan
