/*
 * Reduces the selection of a drawing to one map and the outermost selected positions on it.
 * FragmentOfSelection settles the map and passes each selected object of that map to Include,
 * which widens the span; SelectionText puts the result into words. A selected map ends the search
 * at once, without positions.
 */
#include "app/fragment_selection.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"

namespace korvitan {
namespace {

void Include(SelectedFragment& fragment, int position, const std::string& name) {
    const SelectedFragment::End end{position, name};
    // The first position serves as both ends. Positions 900, 300 and 500 in turn give 900 to 900,
    // then 300 to 900, and the last changes nothing. At equal positions the name that came first
    // stays.
    if (!fragment.Positions)
        fragment.Positions = {end, end};
    else if (position < fragment.Positions->Lowest.Position)
        fragment.Positions->Lowest = end;
    else if (position > fragment.Positions->Highest.Position)
        fragment.Positions->Highest = end;
}

void Include(SelectedFragment& fragment, const TDrawObject& object) {
    // A label stands for its region. One whose region is null adds nothing.
    const auto* label = dynamic_cast<const TGeneLabel*>(&object);
    if (const auto* site = dynamic_cast<const TMapSite*>(&object)) {
        Include(fragment, site->Position, site->SiteName);
    } else if (const auto* region = label ? label->Region.data() : dynamic_cast<const TGeneSeg*>(&object)) {
        Include(fragment, region->StartPos, region->RegionName);
        Include(fragment, region->EndPos, region->RegionName);
    }
}

QString Describe(const SelectedFragment::End& end) {
    return QString("%1(%2)").arg(end.Position).arg(QString::fromStdString(end.Name));
}

} // namespace

QString SelectedFragment::SelectionText() const {
    if (!Positions)
        return {};
    const auto& [lowest, highest] = *Positions;
    if (!IsRange())
        return Describe(lowest);
    // Subtracted in 64 bits, so that ends far apart cannot overflow an int.
    const qint64 distance = qint64{highest.Position} - lowest.Position;
    return Describe(lowest) + " -> " + Describe(highest) + " => " + QString::number(distance);
}

SelectedFragment FragmentOfSelection(const TCustomDrawSurface& surface) {
    if (const Refs<TMapBone> maps = surface.Selection<TMapBone>(); !maps.empty())
        return {.Map = &maps.front().get(), .MapItself = true};

    SelectedFragment fragment;
    for (const TDrawObject* object : surface.SelectionList()) {
        const std::optional<int> mapId = MapIdOf(*object);
        // The search for a map goes on until an id leads to one. From then on, objects with
        // another id or none are left out.
        if (mapId && !fragment.Map)
            fragment.Map = FindMapById(surface, *mapId);
        if (fragment.Map && mapId == fragment.Map->MapId)
            Include(fragment, *object);
    }
    return fragment;
}

} // namespace korvitan
