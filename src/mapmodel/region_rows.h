// Stacking the regions of a linear map below its line.
#pragma once

#include "drawing/objects/draw_object.h"

namespace korvitan {

class TGeneSeg;
class TMapBone;

/// Stacks the regions of a linear map in rows below the line, so that no bar or label covers another, or a title label.
/// Regions of one Offset other than 0, such as the segments of a joined feature, share a row, and those of their labels
/// that would cover each other stand one below the other under it. Rows are filled from the top, the longest first.
void ArrangeRegionsLinear(TMapBone& map);

/// Stacks these regions of a linear map below all its others, which stay where they are: the regions of one Offset in
/// a row of their own, as ArrangeRegionsLinear puts those of a joined feature, in the order of their offsets.
void StackInRowsBelow(TMapBone& map, const Refs<TGeneSeg>& added);

/// Whether a bar or a label of a region on a linear map covers another's, or a title label. The site labels stand above
/// the line, so that a change of the line's length brings regions onto nothing else; the titles keep to the middle of
/// the line's height, which on a line stretched into a band lies among the rows.
bool RegionsCrowded(const TMapBone& map);

} // namespace korvitan
