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

/// A command that has one meaning in a text window and, if any, another in a map window.
Handler Edit(std::function<void(QPlainTextEdit&)> onText, std::function<void(TDrawChild&)> onMap = nullptr) {
    return [onText = std::move(onText), onMap = std::move(onMap)](TMainForm& form) {
        if (TTextMapForm* textWindow = form.ActiveTextWindow())
            onText(textWindow->Editor());
        else if (TDrawChild* mapWindow = form.ActiveMapWindow(); mapWindow && onMap)
            onMap(*mapWindow);
    };
}

void DeleteSelectedText(QPlainTextEdit& editor) {
    if (!editor.isReadOnly())
        editor.textCursor().removeSelectedText();
}

void CopySequence1Click(TDrawChild& window) {
    window.PaneEditor().copy();
}

void CopyMapAsMetafile1Click(TDrawChild& window) {
    SetClipboardPicture(CreatePicture(window.DrawSurface(), PictureKind::Metafile));
}

} // namespace

MenuItem EditMenu() {
    using enum Need;
    return Submenu("Edit1", "&Edit", {},
                   {
                       {"Undo2", "Undo", TextWindow, Edit(&QPlainTextEdit::undo)},
                       kSeparator,
                       {"Cut2", "Cu&t", Child, Edit(&QPlainTextEdit::cut), "Ctrl+X"},
                       {"Copy2", "&Copy", Child, Edit(&QPlainTextEdit::copy), "Ctrl+C"},
                       {"CopySequence1", "Copy Sequence", Pane, OnMapWindow(CopySequence1Click), "Ctrl+U"},
                       {"Paste2", "&Paste", Child, Edit(&QPlainTextEdit::paste), "Ctrl+V"},
                       {"PasteAt1", "Paste Map &Feature...", MapWindow | CopiedFeatures, nullptr, "Ctrl+F5"},
                       {"Delete1", "&Delete", Child, Edit(DeleteSelectedText), "Ctrl+Del"},
                       kSeparator,
                       {"CopyMapAsMetafile1", "Copy Map As &Metafile", MapWindow, OnMapWindow(CopyMapAsMetafile1Click)},
                       {"PasteTextAsMap1", "Paste &Sequence As Map", {}, PasteSequenceAsMap},
                       kSeparator,
                       {"SelectAll1", "Select &All", Child, Edit(&QPlainTextEdit::selectAll), "Ctrl+A"},
                   });
}

} // namespace korvitan
