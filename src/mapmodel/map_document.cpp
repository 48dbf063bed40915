/*
 * Gives objects that were just read into a drawing their final map ids and the pointers between
 * them. AdoptMapObjects first settles the ids with the window's MapHost, then has RelinkMapObjects
 * turn matching ids, link keys and names into pointers, and after that runs the site searches and
 * picks the current map. Maps find their parts by id, so ids that belong together must change
 * together.
 */
#include "mapmodel/map_document.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/map_host.h"
#include "mapmodel/objects/doc_info.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/memo_object.h"
#include "mapmodel/sites.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace korvitan {
namespace {

template <class Object>
Refs<Object> OfClass(const Refs<TDrawObject>& objects) {
    Refs<Object> found;
    for (TDrawObject& object : objects)
        if (auto* match = dynamic_cast<Object*>(&object))
            found.emplace_back(*match);
    return found;
}

void RelinkMaps(const Refs<TDrawObject>& objects) {
    std::map<int, TMapBone*> maps;
    for (TMapBone& map : OfClass<TMapBone>(objects))
        maps.emplace(map.MapId, &map);

    for (TMapLabel& label : OfClass<TMapLabel>(objects)) {
        // For an id that no map has, operator[] adds a null entry, and the label is then linked to
        // no map.
        TMapBone* map = maps[label.LabelMapId];
        label.LabelMap = map;
        if (map && label.Role == LabelRole::MapName)
            map->NameLabel = &label;
        else if (map && label.Role == LabelRole::MapSize)
            map->SizeLabel = &label;
    }
    for (TMemoObject& box : OfClass<TMemoObject>(objects)) {
        if (TMapBone* map = maps[box.MapId]; map && map->ShowNotes) {
            map->NotesBox = &box;
            box.OwnerMap = map;
        }
    }
}

void RelinkRegions(const Refs<TDrawObject>& objects) {
    // The keys view the labels' own captions, which must not change while this table is in use. Of
    // labels with equal keys, the last in `objects` wins.
    std::map<std::tuple<int, int, std::string_view>, TGeneLabel*> labels;
    for (TGeneLabel& label : OfClass<TGeneLabel>(objects))
        labels[{label.LabelMapId, label.LinkKey, label.Caption}] = &label;

    for (TGeneSeg& region : OfClass<TGeneSeg>(objects)) {
        const auto found = labels.find({region.MapId, region.LinkKey, region.RegionName});
        if (found == labels.end())
            continue;
        region.NameLabel = found->second;
        region.NameLabel->Region = &region;
    }
}

/// Every field of the objects that names a map, whether or not that map is among them.
std::vector<int*> MapIdFields(const Refs<TDrawObject>& objects) {
    std::vector<int*> fields;
    for (TDrawObject& object : objects)
        if (int* id = MapIdField(object))
            fields.push_back(id);
    for (TMemoObject& box : OfClass<TMemoObject>(objects))
        if (box.MapId != 0)
            fields.push_back(&box.MapId);
    return fields;
}

// The fields are rewritten in place through one table, so a map and its labels still share an id
// afterwards. With NextMapId at 3, the ids 1, 1 and 2 become 4, 4 and 5, and NextMapId ends at 5.
void GiveFreshMapIds(const Refs<TDrawObject>& objects, MapHost& host) {
    std::map<int, int> freshIds;
    for (int* id : MapIdFields(objects)) {
        const auto [entry, isNew] = freshIds.try_emplace(*id);
        if (isNew)
            entry->second = ++host.NextMapId;
        *id = entry->second;
    }
}

} // namespace

void RelinkMapObjects(const Refs<TDrawObject>& objects) {
    RelinkMaps(objects);
    RelinkRegions(objects);
}

bool AdoptMapObjects(TCustomDrawSurface& surface, const Refs<TDrawObject>& read, bool replaced) {
    MapHost& host = HostOf(surface);
    const Refs<TMapBone> maps = OfClass<TMapBone>(read);
    const Refs<TDocInfo> records = OfClass<TDocInfo>(read);
    // Worked out now, as the records of a placed document are removed further down. The last
    // record decides.
    const bool showPane = !records.empty() && records.back().get().ShowSequencePane;

    if (replaced) {
        host.NextMapId = records.empty() ? 0 : records.back().get().MapIdCounter;
        // The counter must not stay below an id in use, or a later map would get that id again: a
        // counter of 2 beside an id of 5 becomes 5, and the next map gets 6.
        for (const int* id : MapIdFields(read))
            host.NextMapId = std::max(host.NextMapId, *id);
    } else {
        GiveFreshMapIds(read, host);
    }
    RelinkMapObjects(read);

    if (!replaced) {
        std::set<const TDrawObject*> dropped;
        for (const TDocInfo& record : records)
            dropped.insert(&record);
        surface.RemoveObjects([&](const TDrawObject& object) { return dropped.contains(&object); });
    }
    EnsureDocInfo(surface);

    for (TMapBone& map : maps)
        if (map.HasSequence())
            RunSiteSearch(map);
    if (!maps.empty())
        MakeCurrent(maps.back());
    return showPane;
}

} // namespace korvitan
