/*
 * Builds the Edit menu and decides, for commands that mean different things in text and on a map,
 * what each click acts on. A handler made by Edit looks for its target anew at every click: first
 * the editor of an active text window, then a note open for typing in the active map window, and
 * last the objects of the map. The work on objects is done by functions that take the window and
 * are bound in through OnMapWindow.
 */
#include "app/commands/edit_commands.h"
#include "app/commands/map_selection.h"
#include "app/commands/menus.h"
#include "app/commands/new_maps.h"
#include "app/draw_child.h"
#include "app/main_form.h"
#include "app/sequence_pane.h"
#include "app/text_map_form.h"
#include "drawing/surface/picture_export.h"
#include "platform/clipboard.h"

namespace korvitan {
namespace {

/// A command that has one meaning for text, in a text window or a note, and another for the objects of a map window.
Handler Edit(std::function<void(QPlainTextEdit&)> onText, const Handler& onObjects = nullptr) {
    // Both actions are captured by value, because the menu item keeps the handler long after this
    // call has returned.
    return [onText = std::move(onText), onObjects](TMainForm& form) {
        const TDrawChild* mapWindow = form.ActiveMapWindow();
        // The note comes before the objects, so that Ctrl+X while typing in a note cuts its text
        // and not the selected objects. A command without an action for objects, such as Undo,
        // does nothing when neither editor is found.
        if (TTextMapForm* textWindow = form.ActiveTextWindow())
            onText(textWindow->Editor());
        else if (QPlainTextEdit* note = mapWindow ? mapWindow->OpenNoteEditor() : nullptr)
            onText(*note);
        else if (onObjects)
            onObjects(form);
    };
}

// Binds the kind, so that one function serves both Select All, which passes Any, and the narrower
// entries of Select Special.
Handler Select(ObjectKind kind) {
    return OnMapWindow(SelectMapObjects, kind);
}

void DeleteSelectedText(QPlainTextEdit& editor) {
    // Being read-only stops the user's typing but not an edit through a text cursor, so it has to
    // be tested here. The cursor is a copy, yet it works on the editor's own document.
    if (!editor.isReadOnly())
        editor.textCursor().removeSelectedText();
}

void CopySequence1Click(TDrawChild& window) {
    window.PaneEditor().copy();
}

void CopyMapAsMetafile1Click(TDrawChild& window) {
    SetClipboardPicture(CreatePicture(window.DrawSurface(), PictureKind::Metafile));
}

MenuItem SelectSpecialMenu() {
    return Submenu("SelectSpecial1", "S&elect Special", Need::MapWindow,
                   {
                       {"SelectAll2", "Select All Current Map", {}, Select(ObjectKind::MapObject)},
                       {"SelectAllSites1", "Select All Sites", {}, Select(ObjectKind::Site)},
                       {"SelectAllGeneNames1", "Select All Gene Names", {}, Select(ObjectKind::RegionLabel)},
                       {"SelectAllGeneSegments1", "Select All Gene Segments", {}, Select(ObjectKind::Region)},
                       {"SelectSingleSites1", "Select Single Sites"},
                       {"SelectDoubleSites1", "Select Double Sites"},
                   });
}

} // namespace

MenuItem EditMenu() {
    using enum Need;
    // A member pointer such as &QPlainTextEdit::cut can be passed as it is, because std::function
    // calls it on the editor that it is given. Delete needs DeleteSelectedText, since
    // QPlainTextEdit has no slot for it.
    return Submenu(
        "Edit1", "&Edit", {},
        {
            {"Undo2", "Undo", TextWindow, Edit(&QPlainTextEdit::undo)},
            kSeparator,
            {"Cut2", "Cu&t", Child, Edit(&QPlainTextEdit::cut, OnMapWindow(CutMapObjects)), "Ctrl+X"},
            {"Copy2", "&Copy", Child, Edit(&QPlainTextEdit::copy, OnMapWindow(CopyMapObjects)), "Ctrl+C"},
            {"CopySequence1", "Copy Sequence", Pane, OnMapWindow(CopySequence1Click), "Ctrl+U"},
            {"Paste2", "&Paste", Child, Edit(&QPlainTextEdit::paste, OnMapWindow(PasteMapObjects)), "Ctrl+V"},
            {"PasteAt1", "Paste Map &Feature...", MapWindow | CopiedFeatures, OnMapWindow(PasteFeaturesAtResidue),
             "Ctrl+F5"},
            {"Delete1", "&Delete", Child, Edit(DeleteSelectedText, OnMapWindow(DeleteSelectedMapObjects)), "Ctrl+Del"},
            kSeparator,
            {"CopyMapAsMetafile1", "Copy Map As &Metafile", MapWindow, OnMapWindow(CopyMapAsMetafile1Click)},
            {"PasteTextAsMap1", "Paste &Sequence As Map", {}, PasteSequenceAsMap},
            kSeparator,
            {"SelectAll1", "Select &All", Child, Edit(&QPlainTextEdit::selectAll, Select(ObjectKind::Any)), "Ctrl+A"},
            SelectSpecialMenu(),
        });
}

} // namespace korvitan
