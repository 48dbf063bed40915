#include "mapmodel/orf_regions.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/label_layout.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/region_label_layout.h"
#include "mapmodel/region_rows.h"
#include "mapmodel/regions.h"
#include "platform/qt_geometry.h"

#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace korvitan {
namespace {

constexpr int kOrfThickness = 8;
constexpr int kLaneSpacing = 16; ///< Pixels beside the label font's size.

int LaneOf(int frame) {
    return frame > 0 ? frame : kCodonLength + std::abs(frame);
}

int LaneWidthOf(const TGeneSeg& region) {
    return region.NameLabel->LabelFont.Size + kLaneSpacing;
}

TGeneSeg& AddOrfRegion(TMapBone& map, const Orf& orf) {
    const RegionDirection direction = orf.Frame > 0 ? RegionDirection::Clockwise : RegionDirection::CounterClockwise;
    const std::string name = "ORF " + std::to_string(orf.Frame) + "-" + std::to_string(orf.Number);
    TGeneSeg& region = AddRegion(map, name, {orf.StartPos, orf.EndPos, direction});
    region.Reserved.Mark = RegionReserved::kOrfMark;
    region.Thickness = kOrfThickness;
    region.ArrowAtEnd = Arrowhead::AtEnd;
    region.Offset = LaneWidthOf(region) * LaneOf(orf.Frame);
    PlaceRegion(region);
    return region;
}

/// Whether the two rings have a piece of the circle and a stretch of the radius in common.
bool RingsMeet(const RegionRing& a, const RegionRing& b) {
    if (std::abs(a.Radius - b.Radius) * 2 >= a.Thickness + b.Thickness)
        return false;
    return a.Span().Meets(b.Span());
}

/// The boxes of the site labels' texts and of the region labels.
std::vector<TRect> LabelBoxes(const TMapBone& map) {
    std::vector<TRect> boxes;
    for (const TMapSite& site : map.Sites())
        boxes.push_back(site.TextArea());
    for (const TGeneSeg& region : map.Regions())
        if (region.NameLabel)
            boxes.push_back(region.NameLabel->Bounds);
    return boxes;
}

/// Whether the ring of the region runs through one of the boxes.
bool RingRunsThrough(const TGeneSeg& region, const std::vector<TRect>& boxes) {
    const RegionRing ring = region.Ring();
    const TRect reach = ring.Bounds();
    const QPolygonF outline = ring.Outline();
    return std::ranges::any_of(boxes, [&](const TRect& box) {
        return RectsIntersect(reach, box) && outline.intersects(QPolygonF(ToQRectF(box)));
    });
}

} // namespace

void AddOrfRegions(TMapBone& map, std::span<const Orf> orfs) {
    Refs<TGeneSeg> added;
    for (const Orf& orf : orfs)
        added.emplace_back(AddOrfRegion(map, orf));

    if (!map.IsCircular()) {
        // The frames take rows of their own below the map's regions and titles, which they would otherwise cover.
        StackInRowsBelow(map, added);
    } else {
        MoveFramesClearOfOtherRegions(map, added);
        for (TGeneSeg& region : added)
            PlaceRegionAmongOthers(region, map);
        // A ring may run through the labels around the circle: the site labels then stack again outside the rings.
        if (const std::vector<TRect> labels = LabelBoxes(map);
            std::ranges::any_of(added, [&](const TGeneSeg& region) { return RingRunsThrough(region, labels); }))
            ArrangeSiteLabelsCircular(map);
        else // A label that a ring now lies nearer to than its own region moves beside its own.
            KeepRegionLabelsOffConnectors(map);
    }
    map.Surface()->Invalidate();
}

void MoveFramesClearOfOtherRegions(const TMapBone& map, const Refs<TGeneSeg>& frames) {
    std::vector<RegionRing> others;
    for (const TGeneSeg& region : map.Regions())
        if (std::ranges::none_of(frames, [&](const TGeneSeg& one) { return &one == &region; }))
            others.push_back(region.Ring());
    const auto meetsAnother = [&](const TGeneSeg& region) {
        const RegionRing ring = region.Ring();
        return std::ranges::any_of(others, [&](const RegionRing& other) { return RingsMeet(ring, other); });
    };

    int moved = 0;
    while (std::ranges::any_of(frames, meetsAnother) && std::ranges::all_of(frames, [](const TGeneSeg& region) {
               return region.Offset + LaneWidthOf(region) < kOutermostLane;
           })) {
        for (TGeneSeg& region : frames)
            region.Offset += LaneWidthOf(region);
        ++moved;
    }
    if (moved > 0)
        for (TGeneSeg& region : frames)
            PlaceRegion(region);
}

} // namespace korvitan
