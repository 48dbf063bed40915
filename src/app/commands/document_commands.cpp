/*
 * Carries out the commands that open, place, save and print documents. Map files go through the
 * drawing tools, whose callbacks supply the window to work on, while text files are read here and
 * handed to a text window. Save, SaveAs and PrintDocument look for an active text window first,
 * then for a map window, and do nothing when there is neither.
 */
#include "app/commands/document_commands.h"

#include "app/commands/new_maps.h"
#include "app/draw_child.h"
#include "app/main_form.h"
#include "app/main_tools.h"
#include "app/text_map_form.h"
#include "drawing/surface/draw_surface.h"
#include "drawing/tools/file_tools.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/prompts.h"

#include <QFileInfo>
#include <QPointer>

namespace korvitan {
namespace {

/// Far more than any text that is read in a window, and little enough to be shown in a few seconds.
constexpr qint64 kMaxTextFileBytes = 4 * 1024 * 1024;

void SaveMapWindow(TDrawChild& window, TSaveType saveType) {
    TSave tool;
    tool.SaveType = saveType;
    tool.OnGetForm = [&window] { return &window; };
    tool.Click();
}

} // namespace

void OpenMap(TMainForm& form) {
    const QPointer<ChildWindow> wasActive = form.ActiveChild();
    // Stays null until the tool asks where to load, so a failure before that leaves no window to
    // clean up.
    TDrawChild* window = nullptr;
    TOpen tool;
    tool.OnLoadObjects = [&](const QString& fileName, LoadTarget& target, TOpenMode /*mode*/) {
        window = &form.CreateMapWindow(fileName);
        target = {&window->DrawSurface(), window};
    };
    try {
        tool.Click();
    } catch (...) {
        // A window with at most one object counts as empty and is closed. With more, it stays open
        // and shows what was read before the failure. The exception goes on to the caller either
        // way.
        const bool onlyItsRecord = window && window->DrawSurface().ObjectList().size() <= 1;
        if (onlyItsRecord) {
            window->close();
            // The area would make another of its windows the active one.
            if (wasActive)
                form.Activate(*wasActive);
        }
        throw;
    }
}

void OpenCommandLineFile(TMainForm& form, const QString& fileName) {
    if (TDrawChild* window = NewMapWithoutSequence(form))
        LoadFromFile(window->DrawSurface(), fileName, TOpenMode::omOpen, window);
}

void Place(TMainForm& /*form*/) {
    TOpen tool;
    tool.OpenMode = TOpenMode::omPlace;
    tool.Click();
}

void OpenText(TMainForm& form) {
    const std::optional<QString> fileName = Prompt().ChooseFileToOpen(
        {.Filter = "Text files (*.TXT)|*.TXT|Sequence files (*.SEQ)|*.SEQ|All Files(*.*)|*.*"});
    if (!fileName)
        return;
    // A window whose title equals the chosen file name is taken to show that file already; it is
    // activated, and the file is not read again.
    for (ChildWindow& child : form.Children()) {
        if (child.windowTitle() == *fileName) {
            form.Activate(child);
            return;
        }
    }
    // The size is checked before the whole file is read into memory. Exactly 4,194,304 bytes still
    // pass.
    if (QFileInfo(*fileName).size() > kMaxTextFileBytes)
        throw Error(QString("%1 is too large to be shown as text.").arg(*fileName));
    const QByteArray bytes = ReadFile(*fileName);
    form.CreateTextWindow(*fileName).ShowFile(*fileName, bytes);
}

void Save(TMainForm& form) {
    if (TTextMapForm* textWindow = form.ActiveTextWindow())
        textWindow->Save();
    else if (TDrawChild* mapWindow = form.ActiveMapWindow())
        SaveMapWindow(*mapWindow, TSaveType::stSave);
}

void SaveAs(TMainForm& form) {
    if (TTextMapForm* textWindow = form.ActiveTextWindow())
        textWindow->SaveAs();
    else if (TDrawChild* mapWindow = form.ActiveMapWindow())
        SaveMapWindow(*mapWindow, TSaveType::stSaveAs);
}

void PrintDocument(TMainForm& form) {
    // Held by reference, so texts and maps use the printer of the one tool that the form keeps.
    TPrint& tool = form.Tools().Print;
    if (const TTextMapForm* textWindow = form.ActiveTextWindow()) {
        if (Prompt().ChoosePrinter(tool.Printer()))
            textWindow->Print(tool.Printer());
    } else if (form.ActiveMapWindow()) {
        tool.Click();
    }
}

} // namespace korvitan
