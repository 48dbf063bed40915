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

/// On a circular map whose site labels are stacked: a region label outside the circle that a site's connector runs
/// through moves to the nearest spot clear of the connectors, the labels and the regions, where there is one.
void KeepRegionLabelsOffConnectors(TMapBone& map);

} // namespace korvitan
