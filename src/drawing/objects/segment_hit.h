// Whether a press hits a line.
#pragma once

#include "platform/geometry.h"

#include <span>

namespace korvitan {

/// True when the segment from `a` to `b` touches the upright cross whose arms reach `reach` pixels from `point`.
bool SegmentNearPoint(TPoint point, TPoint a, TPoint b, int reach);

/// True when a segment between two consecutive points of the path passes within 4 pixels of `point`.
bool PathNearPoint(TPoint point, std::span<const TPoint> path);

} // namespace korvitan
