/*
 * Both outlines are built from one helper, which turns distances along and across the arrow into a
 * pixel offset; a negative distance to the left lies on the right.
 */
#include "mapmodel/arrow_polygons.h"

#include "mapmodel/map_geometry.h"

#include <algorithm>

namespace korvitan {
namespace {

/// The step that goes `back` pixels against an arrow's direction and `left` pixels to its left.
TPoint StepAcross(TPoint tail, TPoint tip, double back, double left) {
    const TPoint along = tip - tail;
    const int length = PointDistance(tail, tip);
    // With y growing downwards, an arrow from (0, 0) to (10, 0), 4 back and 3 left give (-4, -3):
    // behind the tip and above the shaft.
    return {Round((left * along.Y - back * along.X) / length), -Round((left * along.X + back * along.Y) / length)};
}

} // namespace

std::vector<TPoint> ArrowHeadPolygon(TPoint tail, TPoint tip, int headHalfWidth, int headLength) {
    const auto barb = [&](int left) { return tip + StepAcross(tail, tip, headLength, left); };
    return {tail, tip, barb(-headHalfWidth), barb(headHalfWidth), tip};
}

std::vector<TPoint> FatArrowPolygon(TPoint tail, TPoint tip, int headWidth, int headLength, int shaftWidth) {
    // For an arrow 6 long with a head of 10 the neck is 6 back, at the tail, and the shaft has no
    // length.
    const int neck = std::min(headLength, PointDistance(tail, tip));
    // Integer halves: a width of 7 puts 3 on either side.
    const int head = headWidth / 2;
    const int shaft = shaftWidth / 2;
    const auto atNeck = [&](int left) { return tip + StepAcross(tail, tip, neck, left); };
    const auto atTail = [&](int left) { return tail + StepAcross(tail, tip, 0, left); };
    return {tip, atNeck(head), atNeck(shaft), atTail(shaft), atTail(-shaft), atNeck(-shaft), atNeck(-head)};
}

} // namespace korvitan
