// Putting regions on a map. The map is on a surface.
#pragma once

#include "mapmodel/objects/gene_seg.h"

namespace korvitan {

/// Lanes of regions further out than this begin at the map again: coordinates are stored in 16 bits.
inline constexpr int kOutermostLane = 8'000;

/// Adds a region, as a clone of `madeFrom` or else of the region template, together with its label, and places both.
/// The span is taken as by SetSpan. Marks the surface modified. Whoever then changes what the region's place depends on
/// calls PlaceRegion.
TGeneSeg& AddRegion(TMapBone& map, std::string_view name, const RegionSpan& span, int offset = 0,
                    TGeneSeg* madeFrom = nullptr);

/// A random key for a region and its label, which no other region of the surface has.
int FreshLinkKey(const TCustomDrawSurface& surface);

/// Deletes the regions of the map that pass the test, each with its label. Returns how many.
size_t DeleteRegions(TMapBone& map, const std::function<bool(const TGeneSeg&)>& test);

/// Puts the map's regions in the order of their starts, within the places of the painting order that they hold between
/// them. Regions of one start, and every other object, keep their order.
void SortRegions(TMapBone& map);

/// The number of bases that such a region covers on the map, both ends included.
int RegionLength(const RegionSpan& span, const TMapBone& map);

} // namespace korvitan
