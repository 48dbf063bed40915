#include "mapmodel/orf_regions.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/region_label_layout.h"
#include "mapmodel/regions.h"

#include <cstdlib>

namespace korvitan {
namespace {

constexpr int kOrfThickness = 8;
constexpr int kLaneSpacing = 16; ///< Pixels beside the label font's size.

int LaneOf(int frame) {
    return frame > 0 ? frame : kCodonLength + std::abs(frame);
}

void AddOrfRegion(TMapBone& map, const Orf& orf) {
    const RegionDirection direction = orf.Frame > 0 ? RegionDirection::Clockwise : RegionDirection::CounterClockwise;
    const std::string name = "ORF " + std::to_string(orf.Frame) + "-" + std::to_string(orf.Number);
    TGeneSeg& region = AddRegion(map, name, {orf.StartPos, orf.EndPos, direction});
    region.Reserved.Mark = RegionReserved::kOrfMark;
    region.Thickness = kOrfThickness;
    region.ArrowAtEnd = Arrowhead::AtEnd;
    region.Offset = (region.NameLabel->LabelFont.Size + kLaneSpacing) * LaneOf(orf.Frame);
    PlaceRegionAmongOthers(region, map);
}

} // namespace

void AddOrfRegions(TMapBone& map, std::span<const Orf> orfs) {
    for (const Orf& orf : orfs)
        AddOrfRegion(map, orf);
    map.Surface()->Invalidate();
}

} // namespace korvitan
