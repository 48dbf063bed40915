// Finding room for the region labels of a map.
#pragma once

namespace korvitan {

class TGeneSeg;
class TMapBone;

/// PlaceRegion, and then its label gives way to what stands in its standard place. Nothing else on the map moves.
void PlaceRegionAmongOthers(TGeneSeg& region, const TMapBone& map);

/// Puts the region labels of a circular map in their standard places. When one would then cover a label, a region or
/// the map's line, each goes to the free spot nearest to its region instead, where there is one.
void ArrangeRegionLabelsCircular(TMapBone& map);

} // namespace korvitan
