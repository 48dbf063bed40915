/*
 * Clones, keys, deletes, orders and measures the regions of a map. A new region is reset and given
 * its link key before it joins the surface; its label is then built from it and copies that key,
 * so the order matters. Keys given out are remembered in the surface's host, while deleting and
 * sorting go through the surface, where regions stand among other objects.
 */
#include "mapmodel/regions.h"

#include "drawing/objects/object_list.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_context.h"
#include "mapmodel/map_host.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_bone.h"

#include <QRandomGenerator>

#include <cstdlib>

namespace korvitan {
namespace {

// Keys run from 0 to 32'766.
constexpr int kLinkKeyCount = 32'767;

/// Whatever it was cloned from, a new region starts as a black arrow of the window's thickness.
void InitRegion(TGeneSeg& region, const TMapBone& map) {
    region.FollowMap(map);
    region.StartPos = region.EndPos = 0; // So that SetSpan takes any ends as new.
    region.Thickness = HostOf(*map.Surface()).DefaultRegionThickness;
    region.ArrowEnabled = true;
    region.ArrowStyle = region.ArrowAtEnd = Arrowhead::AtEnd;
    region.LabelPlacement = RegionLabelPlacement::Below;
    region.Reserved = {.Mark = region.Reserved.Mark};
    region.DrawBrush.SetColor(TColor::clBlack);
    // The clone still carries the key of the region it was made from.
    region.LinkKey = FreshLinkKey(*map.Surface());
}

std::unique_ptr<TGeneLabel> NewLabelFor(TGeneSeg& region, const TFont& font) {
    std::unique_ptr<TGeneLabel> label = CloneObject(*Context().GeneLabelTemplate);
    label->LabelFont = font;
    label->LabelMapId = region.MapId;
    label->LinkKey = region.LinkKey;
    label->Region = &region;
    return label;
}

} // namespace

TGeneSeg& AddRegion(TMapBone& map, std::string_view name, const RegionSpan& span, int offset, TGeneSeg* madeFrom) {
    TCustomDrawSurface& surface = *map.Surface();
    std::unique_ptr<TGeneSeg> clone = CloneObject(madeFrom ? *madeFrom : *Context().GeneSegTemplate);
    InitRegion(*clone, map);

    TGeneSeg& region = surface.AddObject(std::move(clone));
    region.NameLabel = &surface.AddObject(NewLabelFor(region, surface.Font));
    region.Rename(name);
    region.SetSpan(span);
    region.Offset = offset;
    PlaceRegion(region);

    surface.Modified = true;
    Context().LastRegion = &region;
    return region;
}

int FreshLinkKey(const TCustomDrawSurface& surface) {
    std::unordered_set<int>& taken = HostOf(surface).LinkKeys;
    // Deleting a region does not give its key back, so a full set is rebuilt from the regions
    // still on the surface.
    if (taken.size() >= kLinkKeyCount) {
        taken.clear();
        for (const TGeneSeg& region : surface.Objects<TGeneSeg>())
            taken.insert(region.LinkKey);
    }
    int key = QRandomGenerator::global()->bounded(kLinkKeyCount);
    // Walks on from the random key to the next free one, from 32'766 round to 0; the count of
    // tries ends the walk after one full round.
    for (int tries = 0; tries < kLinkKeyCount && taken.contains(key); ++tries)
        key = (key + 1) % kLinkKeyCount;
    taken.insert(key);
    return key;
}

size_t DeleteRegions(TMapBone& map, const std::function<bool(const TGeneSeg&)>& test) {
    std::unordered_set<const TDrawObject*> doomed;
    size_t count = 0;
    for (const TGeneSeg& region : map.Regions()) {
        if (!test(region))
            continue;
        // A region without a label adds a null pointer here, which matches no object.
        doomed.insert({&region, region.NameLabel.data()});
        ++count;
    }
    if (count > 0)
        map.Surface()->DeleteObjects([&](const TDrawObject& object) { return doomed.contains(&object); });
    return count;
}

void SortRegions(TMapBone& map) {
    Refs<TGeneSeg> regions = map.Regions();
    std::ranges::stable_sort(regions, {}, &TGeneSeg::StartPos);
    map.Surface()->Reorder({regions.begin(), regions.end()});
}

int RegionLength(const RegionSpan& span, const TMapBone& map) {
    const double forwards = static_cast<double>(span.EndPos) - span.StartPos;
    if (!map.IsCircular())
        return Round(std::abs(forwards) + 1);
    // Clockwise from 900 to 100 on a circle of 1000, the distance is -800, and -800 + 1 + 1000
    // gives 201 bases: 101 up to the origin and 100 after it. Equal ends give 1, not the whole
    // circle.
    const double distance = span.Direction == RegionDirection::Clockwise ? forwards : -forwards;
    return Round(distance + 1 + (distance < 0 ? map.MapSize : 0));
}

} // namespace korvitan
