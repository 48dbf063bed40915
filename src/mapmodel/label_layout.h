// Moving site labels apart, so that none covers another by more than a few pixels of margin.
#pragma once

namespace korvitan {

class TMapBone;
class TMapSite;

/// Stacks them above the line.
void ArrangeSiteLabelsLinear(TMapBone& map);

/// Pushes them from three and nine o'clock towards twelve and six o'clock. Where a label that moves then has its
/// connector across another or through a label, as labels stacked from places of their own can leave them, the labels
/// that moved start again from their standard places, and where that does not untangle them, all the labels do.
void ArrangeSiteLabelsCircular(TMapBone& map);

/// Whichever of the two suits the map's shape.
void ArrangeSiteLabels(TMapBone& map);

/// Where the connectors of two of the circle's sites cross, or one runs through another's label, as labels kept in
/// proportion to a circle of another size may leave them: all the labels start again from their standard places.
void UntangleSiteLabelsCircular(TMapBone& map);

/// Lays out one site of the map, with its label on the first free place from its standard one, where no other label
/// moves. On a circular map where its connector would then cross another or run through a label, all the labels are
/// stacked again instead, the new one among them.
void PlaceSiteAmongOthers(TMapSite& site, TMapBone& map);

/// Whether the texts of two of the map's site labels cover each other.
bool SiteLabelTextsMeet(const TMapBone& map);

/// Tells the sites of a linear map where the texts of their labels are now, so that no connector strikes through one.
void ShareLabelTexts(const TMapBone& map);

/// Lays out the map's selected sites and regions again, with their labels in their standard places. Then the regions of
/// a linear map are stacked in rows again, and the site labels are stacked; on a circle the region labels that then
/// cover something or stand by another's region move to the nearest place beside their own.
void RecalcLabelPositions(TMapBone& map);

/// Has every region and title label of the map's surface painted above the sites.
void RaiseRegionsAndLabels(TMapBone& map);

} // namespace korvitan
