/*
 * Inserts and deletes bases and switches a map between circle and line, then brings the enzyme
 * sites, the drawing and the sequence pane into line. Both edits pass through EditBases and differ
 * only in the sites that they remove beforehand. The click handlers run the dialogs and refresh
 * the pane, which the Apply functions leave to their callers.
 */
#include "app/commands/fragment_commands.h"

#include "app/clipboard_sequence.h"
#include "app/dialogs/delete_fragment_dialog.h"
#include "app/dialogs/insert_fragment_dialog.h"
#include "app/main_form.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/fragment_edits.h"
#include "mapmodel/map_host.h"
#include "mapmodel/map_shape.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/sites.h"
#include "platform/prompts.h"

#include <climits>
#include <functional>

namespace korvitan {
namespace {

/// Before the edit, the enzyme sites in `doomed` go; after it, the enzyme sites are those of the new sequence.
void EditBases(TMapBone& map, TFragmentParams params, const std::function<void()>& doomed) {
    // An insertion of no bases that replaces nothing ends here, before the map is touched.
    if (!params.DeleteFirst && params.InsertLength <= 0)
        return;
    // The dialog has told of the clipboard's text when it measured it, and a change since is told by the refusal.
    if (params.Source == FragmentSource::Clipboard && params.InsertLength > 0 && map.HasSequence())
        params.ClipboardBases = SilentSequenceFromClipboard();
    // The refusal is asked for before the first change, so a refused edit leaves the map as it
    // was.
    if (const QString refusal = FragmentEditRefusal(map, params); !refusal.isEmpty()) {
        Prompt().Inform(refusal);
        return;
    }

    map.NeedsRelayout = true;
    MarkEnzymesOnMap(map);
    // These sites are chosen by positions in the old sequence, so they must go before the edit
    // moves the positions.
    doomed();
    ApplyFragmentEdit(map, params);
    // Without a sequence there is nothing to search, and the remaining sites stay as the edit left
    // them.
    if (map.HasSequence()) {
        RunSiteSearch(map);
        ShowEnzymeSites(map, true);
    }
    map.Surface()->Invalidate();
}

/// The sequence pane shows the new sequence.
void RefreshPane(TMapBone& map) {
    if (map.HasSequence())
        HostOf(*map.Surface()).CurrentMapChanged();
}

} // namespace

void ApplyInsertFragment(TMapBone& map, const TFragmentParams& params) {
    EditBases(map, params, [&] { DeleteSitesInRange(map, params.Position, params.Position); });
}

void ApplyDeleteFragment(TMapBone& map, const TFragmentParams& params) {
    EditBases(map, params, [&] {
        if (params.RangeInOrder) {
            DeleteSitesInRange(map, params.RangeFrom, params.RangeTo);
            return;
        }
        // A range out of order runs past the end of the numbering and on from its start, so it is
        // removed in two parts. From 4800 to 200 means everything from 4800 up and everything up
        // to 200.
        DeleteSitesInRange(map, params.RangeFrom, INT_MAX);
        DeleteSitesInRange(map, INT_MIN, params.RangeTo);
    });
}

void Insert1Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TInsertDlg>();
    dialog.FormShow(map, form.LastMousePosition);
    dialog.ShowModal();
    // The edit and the refresh both dereference the map's surface, so a map that has none after
    // the dialog is left alone.
    if (!dialog.Accepted || !map.Surface())
        return;
    ApplyInsertFragment(map, dialog.FragmentParams);
    RefreshPane(map);
}

void Delete2Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TDeleteDlg>();
    dialog.FormShow(map, form.LastMousePosition);
    dialog.ShowModal();
    if (dialog.Accepted && map.Surface())
        RefreshPane(map);
}

void Circularize2Click(TMainForm& form, TMapBone& map) {
    // Without an active map window the toggle is not even tried, and if it reports false nothing
    // is redrawn.
    if (!form.ActiveMapWindow() || !ToggleMapShape(map))
        return;
    map.Surface()->Invalidate();
    RefreshPane(map);
    // Comes after the toggle, so that the menu is updated from the map's new shape.
    form.UpdateMenuItems();
}

} // namespace korvitan
