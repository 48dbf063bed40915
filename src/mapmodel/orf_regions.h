// Showing open reading frames on a map.
#pragma once

#include "sequence/orf_search.h"

#include <span>

namespace korvitan {

class TGeneSeg;
class TMapBone;

/// Adds a region named "ORF 2-3" (the third of frame 2) for each, pointing the way that its frame reads. Each frame
/// has a lane of its own: frames 1 to 3 lanes 1 to 3 and frames -1 to -3 lanes 4 to 6, a lane being as many pixels
/// outside the map's circle, or below its line, as the label font has points, plus 16. A label gives way to what
/// stands in its standard place. Where the lanes then cover regions of a line, all its regions are stacked in rows
/// again; where a ring runs through a label around a circle, the site labels are stacked again outside the rings.
void AddOrfRegions(TMapBone& map, std::span<const Orf> orfs);

} // namespace korvitan
