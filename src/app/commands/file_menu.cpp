/*
 * Builds the File menu and holds the handlers that are short enough to stand beside it; opening,
 * saving, placing and printing come from functions declared elsewhere. Each handler receives the
 * main form and reaches through it, at the click, the child window, dialog or tool that it needs.
 */
#include "app/child_window.h"
#include "app/commands/document_commands.h"
#include "app/commands/menus.h"
#include "app/commands/new_maps.h"
#include "app/dialogs/preferences_dialog.h"
#include "app/main_form.h"
#include "app/main_tools.h"
#include "platform/prompts.h"

namespace korvitan {
namespace {

// A cancelled file dialog gives no name, and then no map is made. The filter string lists captions
// and patterns in turn, divided by bars.
void ImportSequence1Click(TMainForm& form) {
    if (const std::optional<QString> fileName = Prompt().ChooseFileToOpen(
            {.Filter = "Sequence files (*.SEQ)|*.seq|Text files (*.TXT)|*.txt|All Files(*.*)|*.*"}))
        NewMapFromSequence(form, *fileName);
}

void NewText1Click(TMainForm& form) {
    form.CreateTextWindow("New text");
}

void FileCloseItemClick(TMainForm& form) {
    // There may be no child window, so the pointer is tested before use.
    if (ChildWindow* child = form.ActiveChild())
        child->close();
}

void Printsetup1Click(TMainForm& form) {
    form.Tools().Print.SetUpPrinter();
}

void Preferences1Click(TMainForm& form) {
    auto& dialog = form.Reused<TPrefDlg>();
    // The dialog is reused from one call to the next, so it is filled from the current preferences
    // each time; otherwise it could still show what was entered and then cancelled.
    dialog.FillPreferencesDialog(form.Pref());
    if (!dialog.ShowModal())
        return;
    // The form takes the new preferences first, because the next line saves what form.Pref()
    // returns. In the other order the old ones would be written.
    form.SetPreferences(dialog.Chosen());
    SavePreferences(form.Pref());
}

} // namespace

MenuItem FileMenu() {
    using enum Need;
    // TMainForm::close can stand as a handler because it is called on the form that each handler
    // is given.
    return Submenu(
        "File1", "&File", {},
        {
            {"ImportSequence1", "New Map From &Sequence...", {}, ImportSequence1Click, "Ctrl+N", "import sequence"},
            {"FileNewItem", "&New Map Without Sequence...", {}, NewMapWithoutSequence, "Ctrl+E", "Create a new file"},
            {"NewText1", "New Text", {}, NewText1Click},
            {"FileOpenItem", "&Open Map...", {}, OpenMap, "Ctrl+O", "Open an existing file"},
            {"OpenText1", "Open &Text...", {}, OpenText},
            {"FileCloseItem", "&Close", Child, FileCloseItemClick, "Ctrl+W", "Close current file"},
            kSeparator,
            {"FileSaveItem", "&Save", Child, Save, "Ctrl+S", "Save current file"},
            {"FileSaveAsItem", "Save &As...", Child, SaveAs, "", "Save current file as..."},
            {"Place1", "P&lace...", MapWindow, Place},
            kSeparator,
            {"P1", "&Print...", Child, PrintDocument, "Ctrl+P"},
            {"Printsetup1", "P&rint Setup...", Child, Printsetup1Click},
            kSeparator,
            {"Preferences1", "P&references...", {}, Preferences1Click},
            {"FileExitItem", "E&xit", {}, &TMainForm::close, "", "Exit the application"},
        },
        "File related commands");
}

} // namespace korvitan
