/*
 * Builds the Sequence menu and holds the small handlers that only it uses. Most commands go
 * through OnCurrentMap, which supplies the map, and either open a dialog reused from the main form
 * or call a report command. The pane toggle acts on the active map window and the complement on
 * the active text window, so these two take no map. The table's needs decide what is enabled, and
 * the handlers look up their target again when they run.
 */
#include "app/commands/enzyme_commands.h"
#include "app/commands/menus.h"
#include "app/commands/report_commands.h"
#include "app/dialogs/find_orfs_dialog.h"
#include "app/dialogs/find_sequence_dialog.h"
#include "app/dialogs/sites_with_sequence_dialog.h"
#include "app/draw_child.h"
#include "app/main_form.h"
#include "app/text_map_form.h"
#include "mapmodel/objects/map_bone.h"

namespace korvitan {
namespace {

void ShowSequenceWithMap1Click(TDrawChild& window) {
    window.ToggleSequencePane();
}

void ShowSitesWithSequence1Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TsitesSeqDlg>();
    // The dialog is reused, so it must be told the size of this map before it is shown, or it
    // would keep the one from its last use.
    dialog.SetMapSize(map.MapSize);
    // Cancelling makes no report, and the options are read only after the dialog is accepted.
    if (dialog.ShowModal())
        ShowSitesAndSequence(form, map, dialog.SequenceViewOptions());
}

void ComplementSequence1Click(TMainForm& form) {
    // Without an active text window there is nothing to complement, and the command does nothing.
    if (TTextMapForm* window = form.ActiveTextWindow())
        window->ComplementText();
}

void FindORFs1Click(TMainForm& form, TMapBone& map) {
    // OnCurrentMap promises a map but not a sequence, so that is checked here before the dialog is
    // prepared.
    if (!map.HasSequence())
        return;
    auto& dialog = form.Reused<TFindORFDlg>();
    dialog.InitFindOrfDialog(map);
    dialog.ShowModal();
}

void FindSequence1Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TFindSeqDlg>();
    dialog.InitFindSequenceDialog(map);
    dialog.ShowModal();
}

// The frame is captured by value, because the handler is kept in the menu and runs long after this
// call. No frame stands for all six.
Handler Translate(std::optional<int> frame) {
    return OnCurrentMap([frame](TMainForm& form, TMapBone& map) { ShowTranslation(form, map, frame); });
}

} // namespace

MenuItem SequenceMenu() {
    using enum Need;
    // Needs are combined as flags, and all of them must hold: an active map window and a current
    // map with a sequence.
    const Needs sequenceMap = MapWindow | Sequence;
    // Find Sequence asks for any child window instead of a map window, so it stays available while
    // a text window is in front. Complement Sequence needs editable text, which excludes finished
    // reports.
    return Submenu(
        "Sequence1", "&Sequence", {},
        {
            {"ChooseEnzymes1", "Choose &Enzymes...", sequenceMap | Library, OnCurrentMap(ChooseEnzymes1Click),
             "Ctrl+Y"},
            Submenu("EnzymeFilters1", "Enzyme &Filters", sequenceMap | Library, {kSeparator}),
            kSeparator,
            {"ShowSequence1", "View &Sequence", sequenceMap, OnCurrentMap(ShowSequence), "Ctrl+F1"},
            {"ShowSequenceWithMap1", "S&how Sequence With Map", sequenceMap, OnMapWindow(ShowSequenceWithMap1Click),
             "Ctrl+F2"},
            {"RestrictionSitesSummary1", "&Restriction Site Summary", sequenceMap, OnCurrentMap(ShowFullSummary)},
            {"ShowSitesWithSequence1", "Restriction Site Summary &With Sequence...", sequenceMap,
             OnCurrentMap(ShowSitesWithSequence1Click)},
            kSeparator,
            {"ComplementSequence1", "Complement Sequence", EditableText, ComplementSequence1Click},
            Submenu("Translate1", "Translate", sequenceMap,
                    {
                        {"Frame11", "Frame 1", sequenceMap, Translate(1)},
                        {"Frame21", "Frame 2", sequenceMap, Translate(2)},
                        {"Frame31", "Frame 3", sequenceMap, Translate(3)},
                        {"Frame12", "Frame -1", sequenceMap, Translate(-1)},
                        {"Frame22", "Frame -2", sequenceMap, Translate(-2)},
                        {"Frame32", "Frame -3", sequenceMap, Translate(-3)},
                        {"AllSixFrames1", "All Six Frames", sequenceMap, Translate(std::nullopt)},
                    }),
            {"FindORFs1", "Find ORFs...", sequenceMap, OnCurrentMap(FindORFs1Click)},
            {"FindSequence1", "Find Sequence...", Child | Sequence, OnCurrentMap(FindSequence1Click)},
            kSeparator,
            {"EditEnzymeLibrary1", "&Edit Enzyme Library...", Library, EditEnzymeLibrary1Click},
        });
}

} // namespace korvitan
