// Showing open reading frames on a map.
#pragma once

#include "drawing/objects/draw_object.h"
#include "sequence/orf_search.h"

#include <span>

namespace korvitan {

class TGeneSeg;
class TMapBone;

/// Adds a region named "ORF 2-3" (the third of frame 2) for each, pointing the way that its frame reads. Each frame
/// has a lane of its own: frames 1 to 3 lanes 1 to 3 and frames -1 to -3 lanes 4 to 6. On a circle a lane lies as many
/// pixels outside the map's circle as the label font has points, plus 16; where a ring would lie on another region,
/// all the lanes move outward together by whole lanes until none does. A label gives way to what stands in its
/// standard place, and where a ring runs through a label around the circle, the site labels are stacked again outside
/// the rings; a region label that a ring then stands nearer to than its own region moves beside its own. On a line the
/// lanes are rows of their own, in their order, below all that the map has there.
void AddOrfRegions(TMapBone& map, std::span<const Orf> orfs);

/// On a circle: where a ring of the frames lies on another region of the map, the lanes of all of them move outward
/// together by whole lanes until none does, so that each frame still has a ring of its own.
void MoveFramesClearOfOtherRegions(const TMapBone& map, const Refs<TGeneSeg>& frames);

} // namespace korvitan
