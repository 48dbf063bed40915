#include "mapmodel/map_relayout.h"

#include "mapmodel/label_layout.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/orf_regions.h"
#include "mapmodel/region_label_layout.h"
#include "mapmodel/region_rows.h"
#include "mapmodel/regions.h"
#include "sequence/feature_table.h"

#include <algorithm>
#include <map>

namespace korvitan {
namespace {

/// How far a coordinate goes when the edges at `low` and `high` go by their shifts. Beyond an edge it goes with it.
int ShiftBetween(int value, int low, int high, int lowShift, int highShift) {
    const double share = std::clamp(static_cast<double>(value - low) / std::max(high - low, 1), 0.0, 1.0);
    return Round(lowShift * (1 - share)) + Round(highShift * share);
}

TPoint ScalePointForResize(TPoint point, const TRect& from, const TRect& to) {
    return point + TPoint{ShiftBetween(point.X, from.Left, from.Right, to.Left - from.Left, to.Right - from.Right),
                          ShiftBetween(point.Y, from.Top, from.Bottom, to.Top - from.Top, to.Bottom - from.Bottom)};
}

void RescaleSiteLabels(TMapBone& map, const TRect& before) {
    for (TMapSite& site : map.Sites()) {
        site.FollowMap(map);
        LayoutSitePoints(site);
        MoveRectTo(site.Bounds, ScalePointForResize(site.Bounds.TopLeft(), before, map.Bounds));
    }
}

void SlideSiteLabels(TMapBone& map) {
    for (TMapSite& site : map.Sites()) {
        const TPoint tickBefore = site.TickStart;
        site.FollowMap(map);
        LayoutSitePoints(site);
        site.Bounds.Move(site.TickStart - tickBefore);
        site.Reserved.Rect.Move(site.TickStart - tickBefore);
    }
}

/// For a region that was on the line already: it keeps its distance from it, and its label goes with its middle.
void SlideRegion(TGeneSeg& region, const TMapBone& map) {
    const TPoint middleBefore = region.Bounds.Center();
    const TPoint drop{0, map.LineRect.Top - region.MapLineRect.Top};
    region.Bounds.Move(drop);
    region.MapMoved(drop);
    region.FollowMap(map);
    LayoutRegion(region);
    if (region.NameLabel)
        region.NameLabel->Bounds.Move(region.Bounds.Center() - middleBefore);
}

/// Regions in the rows of a line that was read from a document no longer know the lanes that they had on a circle.
/// Each row of them, from the top, moves in to the innermost lane, the map's own first, where none of its regions
/// covers the bases of a region there: the segments of a joined feature, which share a row, share a lane, and regions
/// that the line stacked only for their labels come back onto the map.
void LanesFromRows(TMapBone& map) {
    std::map<int, Refs<TGeneSeg>> rows;
    for (TGeneSeg& region : map.Regions())
        if (!region.OnCircularMap() && !region.OffsetBeforeRow())
            rows[region.Offset].emplace_back(region);
    std::vector<Refs<TGeneSeg>> lanes;
    for (const auto& [offset, regions] : rows) {
        auto lane = std::ranges::find_if(lanes, [&](const Refs<TGeneSeg>& taken) {
            return std::ranges::none_of(regions, [&](const TGeneSeg& region) {
                return std::ranges::any_of(
                    taken, [&](const TGeneSeg& other) { return region.Meets(other.Middle(), other.Distance()); });
            });
        });
        if (lane == lanes.end())
            lane = lanes.emplace(lane);
        for (TGeneSeg& region : regions) {
            region.Offset = static_cast<int>(lane - lanes.begin()) * kFeatureLaneWidth % kOutermostLane;
            lane->emplace_back(region);
        }
    }
}

void RefitRegions(TMapBone& map) {
    if (map.IsCircular())
        LanesFromRows(map);
    bool anyPlaced = false;
    Refs<TGeneSeg> framesTurned;
    for (TGeneSeg& region : map.Regions()) {
        if (!map.IsCircular() && !region.OnCircularMap()) {
            SlideRegion(region, map);
            continue;
        }
        if (map.IsCircular() && !region.OnCircularMap() && region.Reserved.Mark == RegionReserved::kOrfMark)
            framesTurned.emplace_back(region);
        region.FollowMap(map);
        PlaceRegion(region);
        anyPlaced = true;
    }
    // Frames found on the line go back to the lanes that they were given, which the rings of other regions may hold.
    if (!framesTurned.empty())
        MoveFramesClearOfOtherRegions(map, framesTurned);
    if (!anyPlaced) {
        // A line of another length may have brought bars and labels onto each other.
        if (!map.IsCircular() && RegionsCrowded(map))
            ArrangeRegionsLinear(map);
        return;
    }
    if (map.IsCircular()) {
        KeepTitlesOffRings(map);
        ArrangeRegionLabelsCircular(map);
    } else {
        ArrangeRegionsLinear(map);
    }
}

} // namespace

void RelayoutMapParts(TMapBone& map) {
    for (TMapSite& site : map.Sites()) {
        site.FollowMap(map);
        LayoutSite(site);
        if (site.Origin == SiteOrigin::SiteSearch)
            site.Keep = false;
    }
    RefitRegions(map);
    ArrangeSiteLabels(map);
}

void StretchMapParts(TMapBone& map, const TRect& before) {
    if (map.IsCircular())
        RescaleSiteLabels(map, before);
    else
        SlideSiteLabels(map);
    RefitRegions(map);
    if (map.IsCircular()) { // Labels in proportion may now stand on each other, or on the region labels.
        ArrangeSiteLabelsCircular(map);
        UntangleSiteLabelsCircular(map);
    } else if (SiteLabelTextsMeet(map))
        ArrangeSiteLabelsLinear(map);
}

} // namespace korvitan
