#include "app/commands/feature_commands.h"

#include "app/dialogs/add_region_dialog.h"
#include "app/dialogs/add_site_dialog.h"
#include "app/dialogs/map_note_dialog.h"
#include "app/dialogs/new_map_dialog.h"
#include "app/dialogs/region_list_dialog.h"
#include "app/dialogs/site_list_dialog.h"
#include "app/draw_child.h"
#include "app/main_form.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "platform/prompts.h"
#include "platform/stored_text.h"

#include <QAction>

#include <numbers>

namespace korvitan {
namespace {

template <class List>
void ShowList(TMainForm& form, TMapBone& map, const TDrawObject* sender = nullptr) {
    List list(map, &form);
    list.OpenAt(sender);
    list.ShowModal();
}

/// The bounds that give the map the size on the screen that the options chose: the diameter of a circle or the length
/// of a line. A map that is to take the other shape gets the size from which it will turn into that one.
TRect MapOptionsBounds(const TMapBone& map, const TNewMapParams& options, int lineLength) {
    const bool toCircle = options.Shape == MapShape::Circular;
    int width = toCircle ? options.Rect.Width() : lineLength;
    if (toCircle != map.IsCircular())
        width = Round(toCircle ? width * std::numbers::pi : width / std::numbers::pi);
    return TRect::At(map.Bounds.TopLeft(), width, map.IsCircular() ? width : map.Bounds.Height());
}

/// Gives the map the name and the bounds that the options chose. True when it is to change its shape.
bool ApplyMapOptions(TMapBone& map, const TNewMapParams& options, int lineLength) {
    const bool toCircle = options.Shape == MapShape::Circular;
    const TRect bounds = MapOptionsBounds(map, options, lineLength);

    map.MapName = FitStoredText(options.Name, TMapBone::kMaxName);
    map.NeedsRelayout = true;
    if (bounds != map.Bounds) {
        // The titles go first, so that the rows of a line's regions make room for them where they will stand.
        map.Bounds = bounds;
        PlaceTitleLabels(map);
        map.Layout();
    }
    map.Surface()->Modified = true;
    map.Invalidate();
    return toCircle != map.IsCircular();
}

} // namespace

void MapOptions2Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TNewMapDlg>();
    const TDrawChild* window = form.ActiveMapWindow();
    dialog.InitDisplay(map, window ? window->LastMouse() : TPoint{});
    if (!dialog.ShowModal())
        return;
    const QString refusal = MapBoundsRefusal(MapOptionsBounds(map, Context().NewMapParams, dialog.ScreenValue()));
    if (!refusal.isEmpty()) {
        Prompt().Inform(refusal);
        return;
    }
    if (!ApplyMapOptions(map, Context().NewMapParams, dialog.ScreenValue()))
        return;
    // A circle is of even width, so the line that it turns into may be a little shorter than the one chosen.
    form.Item("Circularize2").trigger();
    ApplyMapOptions(map, Context().NewMapParams, dialog.ScreenValue());
}

void MapNotes1Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TMapNoteDlg>();
    dialog.InitMapNoteDialog(map);
    dialog.ShowModal();
}

void AddASite1Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TAddSiteDlg>();
    dialog.InitAddSiteDialog(map, form.LastMousePosition);
    dialog.ShowModal();
}

void AddAGene1Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TAddGeneDlg>();
    dialog.InitAddRegionDialog(map, form.LastMousePosition);
    dialog.ShowModal();
}

void SiteList2Click(TMainForm& form, TMapBone& map) {
    ShowList<TSiteTable>(form, map);
}

void GeneList2Click(TMainForm& form, TMapBone& map) {
    ShowList<TGeneTable>(form, map);
}

void ShowListOf(TMainForm& form, TMapBone& map, const TDrawObject& object) {
    if (dynamic_cast<const TMapSite*>(&object))
        ShowList<TSiteTable>(form, map, &object);
    else
        ShowList<TGeneTable>(form, map, &object);
}

} // namespace korvitan
