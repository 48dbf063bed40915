// Finding room for the region labels of a map.
#pragma once

namespace korvitan {

class TGeneSeg;
class TMapBone;

/// PlaceRegion, and then its label gives way to what stands in its standard place. Nothing else on the map moves.
void PlaceRegionAmongOthers(TGeneSeg& region, const TMapBone& map);

/// PlaceRegionAmongOthers, for a region that the user adds or changes. On a circle, the labels of other regions that
/// the region now stands nearer to than their own then move beside their own, as KeepRegionLabelsOffConnectors moves
/// them.
void PlaceEditedRegion(TGeneSeg& region, TMapBone& map);

/// Puts the region labels of a circular map in their standard places. Where one would then cover a label, a region,
/// a title or the map's line, or stand at least as near to a region of another name as to its own, it goes instead to
/// the nearest free place beside its own arc, inside or outside the ring, from the arc's middle towards its ends. Two
/// labels change places where one of them then stands by its own region and the other no worse.
void ArrangeRegionLabelsCircular(TMapBone& map);

/// On a circular map whose site labels are stacked: the region labels stay where they are, except those that cover a
/// label, a site's connector, a region, a title or the map's line, or stand by a region of another name. Those move as
/// ArrangeRegionLabelsCircular would move them, to places that are clear of the site labels and connectors too.
void KeepRegionLabelsOffConnectors(TMapBone& map);

} // namespace korvitan
