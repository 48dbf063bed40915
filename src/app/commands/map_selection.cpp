/*
 * Changes and queries a map window's selection by the kind of its objects. IsOfKind turns a kind
 * into a test on the object's dynamic type or map id, and the selecting, deselecting and querying
 * functions share it. Selecting is tied to the current map, while deselecting and querying look at
 * kind alone.
 */
#include "app/commands/map_selection.h"

#include "app/draw_child.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"

#include <algorithm>

namespace korvitan {
namespace {

bool IsOfKind(const TDrawObject& object, ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Any:
        return true;
    case ObjectKind::MapObject:
        // Having a map id is what makes something a map object, whatever its class.
        return MapIdOf(object).has_value();
    case ObjectKind::MapOrTitle:
        return dynamic_cast<const TMapBone*>(&object) || dynamic_cast<const TMapLabel*>(&object);
    case ObjectKind::Site:
        return dynamic_cast<const TMapSite*>(&object);
    case ObjectKind::Region:
        return dynamic_cast<const TGeneSeg*>(&object);
    case ObjectKind::RegionLabel:
        return dynamic_cast<const TGeneLabel*>(&object);
    }
    return false;
}

} // namespace

void SelectMapObjects(ObjectKind kind, TDrawChild& window) {
    const TMapBone* map = window.WindowMap;
    // An object without a map id never equals the current map's id, so free drawing objects are
    // passed over unless the kind is Any.
    for (TDrawObject& object : window.DrawSurface().Objects())
        if (kind == ObjectKind::Any || (map && MapIdOf(object) == map->MapId && IsOfKind(object, kind)))
            window.DrawSurface().Select(object);
}

void DeselectByKind(ObjectKind kind, TDrawChild& window) {
    window.DrawSurface().Deselect([kind](const TDrawObject& object) { return IsOfKind(object, kind); });
}

bool SelectionHasMapObjects(const TDrawChild& window) {
    return std::ranges::any_of(window.DrawSurface().SelectionList(),
                               [](const TDrawObject* object) { return IsOfKind(*object, ObjectKind::MapObject); });
}

// Works from both sides, so selecting either the region or its label brings in the other. A region
// without a label, or a label without a region, adds nothing.
void SelectRegionPartners(TDrawChild& window) {
    TCustomDrawSurface& surface = window.DrawSurface();
    for (const TGeneSeg& region : surface.Selection<TGeneSeg>())
        if (region.NameLabel)
            surface.Select(*region.NameLabel);
    for (const TGeneLabel& label : surface.Selection<TGeneLabel>())
        if (label.Region)
            surface.Select(*label.Region);
}

} // namespace korvitan
