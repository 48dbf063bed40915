/*
 * Runs the clipboard and delete commands on a map window's selection. Each command first narrows
 * or widens the selection and then lets the surface or the clipboard functions act on it, so the
 * order of these steps decides which objects are affected.
 */
#include "app/commands/edit_commands.h"

#include "app/commands/map_selection.h"
#include "app/draw_child.h"
#include "app/main_form.h"
#include "drawing/surface/draw_surface.h"
#include "drawing/surface/object_clipboard.h"
#include "mapmodel/feature_paste.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/memo_object.h"
#include "platform/numbers.h"
#include "platform/prompts.h"

namespace korvitan {
namespace {

void PrepareForClipboard(TDrawChild& window) {
    // Asked before the next line changes the selection that the answer depends on.
    window.MainForm().OfferPaste(SelectionHasMapObjects(window));
    DeselectByKind(ObjectKind::MapOrTitle, window);
}

/// A map whose notes box has left the drawing no longer shows its notes.
void ForgetRemovedNotesBoxes(TCustomDrawSurface& surface) {
    for (TMapBone& map : surface.Objects<TMapBone>()) {
        // A box counts as removed once it has no surface, so this has to run after the objects are
        // taken out. Both fields are reset together to keep them in agreement.
        if (map.NotesBox && !map.NotesBox->Surface()) {
            map.NotesBox = nullptr;
            map.ShowNotes = false;
        }
    }
}

bool IsEditedNote(const TDrawObject& object) {
    const auto* note = dynamic_cast<const TMemoObject*>(&object);
    return note && note->TextModified();
}

} // namespace

void CutMapObjects(TDrawChild& window) {
    PrepareForClipboard(window);
    // Needed where objects leave the drawing, here and in DeleteSelectedMapObjects; copying leaves
    // the partners alone.
    SelectRegionPartners(window);
    CutToClipboard(window.DrawSurface());
    ForgetRemovedNotesBoxes(window.DrawSurface());
}

void CopyMapObjects(TDrawChild& window) {
    PrepareForClipboard(window);
    CopyToClipboard(window.DrawSurface());
}

void DeleteSelectedMapObjects(TDrawChild& window) {
    DeselectByKind(ObjectKind::MapOrTitle, window);
    SelectRegionPartners(window);

    TCustomDrawSurface& surface = window.DrawSurface();
    // Notes with modified text stay in the drawing even when selected. If nothing was deleted,
    // Modified keeps its value.
    if (surface.DeleteObjects([](const TDrawObject& object) { return object.Selected() && !IsEditedNote(object); }) > 0)
        surface.Modified = true;
    ForgetRemovedNotesBoxes(surface);
}

void PasteMapObjects(TDrawChild& window) {
    TCustomDrawSurface& surface = window.DrawSurface();
    surface.UpdateLayout();
    PasteFromClipboard(surface);
    // The selection stands for the pasted objects here, so they must be adopted before the next
    // line deselects some of them.
    AdoptPastedObjects(surface, surface.Selection());
    DeselectByKind(ObjectKind::MapObject, window);
    surface.Modified = true;
}

void PasteFeaturesAtResidue(TDrawChild& window) {
    TMapBone* map = window.WindowMap;
    if (!map)
        return;
    const std::optional<QString> answer = Prompt().InputLine("Paste map features", "Paste at which residue?", "1");
    if (!answer)
        return;
    const int64_t typedResidue = StrToPosition(*answer);
    // Checked as 64 bits, so the cast below cannot lose digits. On a map of 5,000 bases, 0 and
    // 5,000 are accepted, while 5,001 ends the command without a message.
    if (typedResidue < 0 || typedResidue > map->MapSize)
        return;
    const int residue = static_cast<int>(typedResidue);

    // The references gathered below point to the objects in this list, which must therefore live
    // until CopyFeaturesTo returns.
    const DrawObjectList copied = ClipboardObjects();
    Refs<TDrawObject> objects;
    for (const auto& object : copied)
        objects.emplace_back(*object);
    CopyFeaturesTo(*map, objects, residue);
}

} // namespace korvitan
