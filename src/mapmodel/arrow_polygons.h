// The outlines of straight arrows from `tail` to `tip`, which must differ.
#pragma once

#include "platform/geometry.h"

#include <vector>

namespace korvitan {

/// The tail, the tip, the two barbs and the tip again: a line with a triangle at its end.
std::vector<TPoint> ArrowHeadPolygon(TPoint tail, TPoint tip, int headHalfWidth, int headLength);

/// Seven corners, beginning with the tip. The head is never longer than the arrow.
std::vector<TPoint> FatArrowPolygon(TPoint tail, TPoint tip, int headWidth, int headLength, int shaftWidth);

} // namespace korvitan
