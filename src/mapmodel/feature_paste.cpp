/*
 * Sites and regions are handled as stretches, whose positions can be moved and tested without
 * touching the objects. CopyFeaturesTo() unrolls them at the origin, shifts them to the residue,
 * checks that all of them fit and only then adds copies to the map. AdoptPastedObjects() keeps the
 * pasted objects themselves: it links them, ties the sites and regions to a map or leaves them
 * loose, and then gives out new link keys. Both ways use KeepUnlessCut() to settle what becomes of
 * a site.
 */
#include "mapmodel/feature_paste.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_context.h"
#include "mapmodel/map_document.h"
#include "mapmodel/map_host.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/objects/memo_object.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "platform/error.h"
#include "sequence/ranges.h"

#include <algorithm>
#include <map>

namespace korvitan {
namespace {

/// A site or region with its lowest and highest position.
struct Stretch {
    MapFeature* Feature;
    int64_t Low;
    int64_t High;

    void Shift(int64_t bases) {
        Low += bases;
        High += bases;
    }

    // Position 0 counts as on the map, as does MapSize itself.
    bool LiesOn(const TMapBone& map) const { return Low >= 0 && High <= map.MapSize; }
};

std::vector<Stretch> StretchesOf(const Refs<TDrawObject>& objects) {
    std::vector<Stretch> stretches;
    for (TDrawObject& object : objects) {
        if (auto* site = dynamic_cast<TMapSite*>(&object))
            stretches.push_back({site, site->Position, site->Position});
        else if (auto* region = dynamic_cast<TGeneSeg*>(&object))
            stretches.push_back(
                {region, std::min(region->StartPos, region->EndPos), std::max(region->StartPos, region->EndPos)});
    }
    return stretches;
}

bool CrossesOrigin(const Stretch& stretch) {
    const auto* region = dynamic_cast<const TGeneSeg*>(stretch.Feature);
    return region && region->Wraps();
}

/// Counts backwards from the origin wherever a region reaches it and goes on, so that every stretch is in one piece and
/// keeps its neighbours.
void Unroll(std::vector<Stretch>& stretches) {
    // Stays at the maximum when no region crosses the origin, and then nothing is moved. It must
    // be complete before the second loop, which moves the neighbours by it.
    int64_t firstUnrolled = INT64_MAX;
    for (const Stretch& stretch : stretches)
        if (CrossesOrigin(stretch))
            firstUnrolled = std::min(firstUnrolled, stretch.High);

    for (Stretch& stretch : stretches) {
        // On a map of 100, a clockwise region from 90 to 10 has Low 10 and High 90 and becomes -10
        // to 10; a site at 95 then moves to -5 and still lies 5 behind the region's start.
        if (CrossesOrigin(stretch))
            stretch = {stretch.Feature, stretch.High - stretch.Feature->MapSize, stretch.Low};
        else if (stretch.High >= firstUnrolled)
            stretch.Shift(-stretch.Feature->MapSize);
    }
}

int64_t Lowest(const std::vector<Stretch>& stretches) {
    // The minimum of an empty range is undefined, so callers must have at least one stretch.
    return std::ranges::min(stretches, {}, &Stretch::Low).Low;
}

bool Fits(const Stretch& stretch, const TMapBone& map) {
    // A stretch that runs over the end of a circle must be shorter than the circle, or its two
    // ends would meet or overlap.
    return stretch.LiesOn(map) || (map.IsCircular() && stretch.High - stretch.Low < map.MapSize);
}

void KeepUnlessCut(TMapSite& site, const TMapBone& map) {
    // The binary search needs the cuts sorted by position. Several enzymes may cut at the same
    // one, so the names are compared over the whole range found.
    const auto cuts = std::ranges::equal_range(map.Cuts.Entries, site.Position, {}, &TCutEntry::Position);
    if (std::ranges::any_of(cuts, [&](TCutEntry cut) { return Context().Enzymes()[cut.Enzyme].Name == site.SiteName; }))
        return;
    site.Origin = SiteOrigin::Entered;
    site.Keep = true;
}

void AddCopy(TMapBone& map, const Stretch& stretch) {
    const auto onMap = [&](int64_t position) {
        // A stretch that lies on the map keeps its numbers, also a 0. Otherwise both ends are
        // wrapped: on a map of 1000, 950 to 1050 becomes 950 to 50. The remainder is taken in 64
        // bits, so that the cast cannot overflow.
        return stretch.LiesOn(map) ? static_cast<int>(position)
                                   : WrapPosition(static_cast<int>(position % map.MapSize), map.MapSize);
    };
    int start = onMap(stretch.Low);
    int end = onMap(stretch.High);
    if (auto* site = dynamic_cast<TMapSite*>(stretch.Feature)) {
        TMapSite& copy = AddSite(map, site->SiteName, start, site);
        CopySiteAttributes(*site, copy);
        KeepUnlessCut(copy, map);
        return;
    }
    // StretchesOf() takes only sites and regions, so what is not a site here is a region.
    auto& region = static_cast<TGeneSeg&>(*stretch.Feature);
    // Low and High come in upward order, but a counterclockwise region starts at its high end.
    if (region.Direction == RegionDirection::CounterClockwise)
        std::swap(start, end);
    CopyRegionAttributes(region,
                         AddRegion(map, region.RegionName, {start, end, region.Direction}, region.Offset, &region));
}

bool IsLaidOutFor(const MapFeature& feature, const TMapBone& map) {
    return feature.MapShape == map.Shape && feature.MapSize == map.MapSize && feature.MapCircleRect == map.CircleRect &&
           feature.MapLineRect == map.LineRect;
}

/// A feature that returns to the map it came from keeps the place of its label.
void Join(MapFeature& feature, const TMapBone& map) {
    // The comparison needs the map data that the feature was pasted with, so it comes before
    // FollowMap().
    const bool inPlace = IsLaidOutFor(feature, map);
    feature.FollowMap(map);
    if (auto* site = dynamic_cast<TMapSite*>(&feature)) {
        KeepUnlessCut(*site, map);
        if (!inPlace)
            LayoutSite(*site);
    } else if (!inPlace) {
        PlaceRegion(static_cast<TGeneSeg&>(feature));
    }
}

void JoinMaps(TCustomDrawSurface& surface, const Refs<TDrawObject>& pasted) {
    std::map<int, TMapBone*> maps;
    for (TMapBone& map : surface.Objects<TMapBone>())
        maps.emplace(map.MapId, &map);

    MapHost& host = HostOf(surface);
    std::optional<int> looseId; // No map has it, or will get it.
    for (const Stretch& stretch : StretchesOf(pasted)) {
        // For an id that no map has, the lookup adds a null entry, which sends the feature to the
        // window's map. One whose own map is there but too small is not tried on the window's map
        // and stays loose.
        const TMapBone* named = maps[stretch.Feature->MapId];
        const TMapBone* map = named ? named : host.WindowMap.data();
        if (map && stretch.LiesOn(*map)) {
            Join(*stretch.Feature, *map);
            continue;
        }
        // Drawn at most once, so that all loose features of one paste share an id and the counter
        // moves only when it is needed.
        if (!looseId)
            looseId = ++host.NextMapId;
        stretch.Feature->MapId = *looseId;
    }
}

} // namespace

void CopyFeaturesTo(TMapBone& map, const Refs<TDrawObject>& objects, int residue) {
    std::vector<Stretch> stretches = StretchesOf(objects);
    if (stretches.empty())
        return;

    // Taken before unrolling: on a circular map the lowest number as it stood goes to the residue,
    // on a linear one the lowest after unrolling. A region from 90 to 10 on a map of 100, pasted
    // at 200, covers 180 to 200 on a larger circle but 200 to 220 on a line.
    const int64_t lowestOnCircle = Lowest(stretches);
    Unroll(stretches);
    const int64_t shift = residue - (map.IsCircular() ? lowestOnCircle : Lowest(stretches));
    // This loop changes only the stretches, so a throw at the last of them still leaves the map as
    // it was.
    for (Stretch& stretch : stretches) {
        stretch.Shift(shift);
        if (!Fits(stretch, map))
            throw Error(QString("The features do not fit on the map at residue %1.").arg(residue));
    }

    RelinkMapObjects(objects);
    std::for_each(stretches.rbegin(), stretches.rend(), [&map](const Stretch& stretch) { AddCopy(map, stretch); });
    map.NeedsRelayout = true;
}

void AdoptPastedObjects(TCustomDrawSurface& surface, const Refs<TDrawObject>& pasted) {
    RelinkMapObjects(pasted);
    JoinMaps(surface, pasted);

    // With the keys and ids that they came with, the copies would take the originals' links at the next opening.
    for (TDrawObject& object : pasted) {
        if (auto* region = dynamic_cast<TGeneSeg*>(&object)) {
            region->LinkKey = FreshLinkKey(surface);
            if (region->NameLabel) {
                region->NameLabel->LinkKey = region->LinkKey;
                // JoinMaps() may have given the region another id, so the label takes it over only
                // now.
                region->NameLabel->LabelMapId = region->MapId;
            }
        } else if (auto* label = dynamic_cast<TGeneLabel*>(&object); label && !label->Region) {
            // A label with a region gets its key along with that region; only one left without
            // needs a key of its own.
            label->LinkKey = FreshLinkKey(surface);
        } else if (auto* note = dynamic_cast<TMemoObject*>(&object)) {
            note->NoteKind = MemoKind::FreeNote;
            note->MapId = 0;
        }
    }
}

} // namespace korvitan
