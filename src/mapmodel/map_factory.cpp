/*
 * Creates maps with their two title labels and keeps the text and position of those labels in step
 * with the map. The title functions loop over one table, kTitles, and reach each label through a
 * pointer to member, so name and size are treated alike. There are two sets of places, one for a
 * new map and one that PlaceTitleLabels uses, and KeepTitlesOffRings accepts titles in either
 * before it lowers them.
 */
#include "mapmodel/map_factory.h"

#include "drawing/objects/object_list.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_context.h"
#include "mapmodel/map_host.h"
#include "mapmodel/objects/doc_info.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "platform/qt_geometry.h"
#include "platform/stored_text.h"

#include <QPolygonF>

#include <algorithm>
#include <array>

namespace korvitan {
namespace {

/// One of a map's title labels. Heights count down from the middle of a circular map.
struct Title {
    LabelRole Role;
    QPointer<TMapLabel> TMapBone::*Label;
    // The label's top edge on a new map, whereas PlacedMiddle is for the label's centre. The
    // name's -35 puts its top 35 pixels above the middle of a circle, and on a line -35 + 80 puts
    // it 45 below.
    int NewTop;
    int PlacedMiddle;
};

constexpr std::array<Title, 2> kTitles{{
    {LabelRole::MapName, &TMapBone::NameLabel, -35, -30},
    {LabelRole::MapSize, &TMapBone::SizeLabel, -10, -5},
}};

/// How much lower they stand on a linear map.
constexpr int kNewLinearDrop = 80;
constexpr int kPlacedLinearDrop = 64;

/// How far the titles of a small circle may go down from their places towards its middle, where it is widest: as far
/// as puts the name at the centre.
constexpr int kMostTitleDrop = 30;

/// Where a new map puts a title.
TRect NewPlace(const TMapBone& map, const Title& title, const TMapLabel& label) {
    const int top = title.NewTop + (map.IsCircular() ? 0 : kNewLinearDrop);
    return label.Bounds.Moved(map.Bounds.Center() + TPoint{-label.Bounds.Width() / 2, top} - label.Bounds.TopLeft());
}

TPoint PlacedMiddle(const TMapBone& map, const Title& title) {
    return map.Bounds.Center() + TPoint{0, title.PlacedMiddle + (map.IsCircular() ? 0 : kPlacedLinearDrop)};
}

/// Whether the title stands where a new map or a change of size put it.
bool StandsInItsPlace(const TMapBone& map, const Title& title, const TMapLabel& label) {
    return label.Bounds.Center() == PlacedMiddle(map, title) || label.Bounds == NewPlace(map, title, label);
}

std::string TitleCaption(const TMapBone& map, LabelRole role) {
    return role == LabelRole::MapName ? map.MapName : std::to_string(map.MapSize) + " bp";
}

void AddTitleLabel(TMapBone& map, const Title& title) {
    TMapLabel& label = map.Surface()->AddObject(CloneObject(*Context().MapLabelTemplate));
    label.Role = title.Role;
    label.LabelFont = map.Surface()->Font;
    label.SetCaption(TitleCaption(map, title.Role));
    label.LabelMapId = map.MapId;
    label.LabelMap = &map;
    map.*title.Label = &label;
    // Comes last, as NewPlace centres the label by its width, which the font and caption can
    // change.
    label.Bounds = NewPlace(map, title, label);
}

} // namespace

void EnsureDocInfo(TCustomDrawSurface& surface) {
    if (surface.Objects<TDocInfo>().empty())
        surface.InsertObject(CloneObject(*Context().DocInfoTemplate), 0);
}

TMapBone& NewMapBone(TCustomDrawSurface& surface, std::string_view name) {
    TMapBone& map = surface.AddObject(CloneObject(*Context().MapBoneTemplate));
    map.InitMapBone(Context().NewMapParams);
    map.MapName = FitStoredText(name, TMapBone::kMaxName);
    // NextMapId holds the id given last, so it is raised before use: a counter of 0 gives 1, and 0
    // stays free to mean no map.
    map.MapId = ++HostOf(surface).NextMapId;
    for (const Title& title : kTitles)
        AddTitleLabel(map, title);

    surface.RelinkObjects({map, *map.NameLabel, *map.SizeLabel});
    surface.Modified = true;
    MakeCurrent(map);
    return map;
}

void UpdateTitleCaptions(TMapBone& map) {
    for (const Title& title : kTitles) {
        if (TMapLabel* label = map.*title.Label) {
            // Taken before SetCaption, which may resize the label, so that the new text stays
            // centred where the old one was.
            const TPoint middle = label->Bounds.Center();
            label->SetCaption(TitleCaption(map, title.Role));
            CenterRectOn(label->Bounds, middle);
        }
    }
    map.Invalidate();
}

void PlaceTitleLabels(TMapBone& map) {
    for (const Title& title : kTitles)
        if (TMapLabel* label = map.*title.Label)
            CenterRectOn(label->Bounds, PlacedMiddle(map, title));
    map.Invalidate();
}

void KeepTitlesOffRings(TMapBone& map) {
    if (!map.IsCircular())
        return;
    std::vector<TMapLabel*> titles;
    std::vector<QRectF> letters;
    for (const Title& title : kTitles) {
        TMapLabel* label = map.*title.Label;
        // One missing or displaced title stops the whole move, as the two go down together and
        // keep their spacing.
        if (!label || !StandsInItsPlace(map, title, *label))
            return; // Titles that the user placed stay where they are.
        titles.push_back(label);
        letters.push_back(ToQRectF(label->Letters()));
    }
    std::vector<QPolygonF> rings;
    for (const TGeneSeg& region : map.Regions())
        rings.push_back(region.Ring().Outline());
    // Counts pairs of title and ring, so a ring through both titles counts twice. Only copies of
    // the text areas are shifted here; the labels stay put until the best drop is known.
    const auto struck = [&](int drop) {
        int count = 0;
        for (const QRectF& text : letters) {
            const QPolygonF there(text.translated(0, drop));
            count += static_cast<int>(
                std::ranges::count_if(rings, [&](const QPolygonF& ring) { return ring.intersects(there); }));
        }
        return count;
    };
    int best = 0;
    int least = struck(0);
    // Only a strictly smaller count replaces the best, so the shortest drop wins among equals, and
    // a clear place ends the search. With counts of 2 from 0, 1 from 4 and 0 from 10, the titles
    // go down by 10; if no place were clear, they would go down by 4.
    for (int drop = 1; drop <= kMostTitleDrop && least > 0; ++drop)
        if (const int count = struck(drop); count < least) {
            least = count;
            best = drop;
        }
    for (TMapLabel* title : titles)
        title->Bounds.Move({0, best});
}

} // namespace korvitan
