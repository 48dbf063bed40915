// Stacking the regions of a linear map below its line.
#pragma once

namespace korvitan {

class TMapBone;

/// Stacks the regions of a linear map in rows below the line, so that no bar or label covers another, or a title label.
void ArrangeRegionsLinear(TMapBone& map);

} // namespace korvitan
