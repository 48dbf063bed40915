/*
 * Runs the open and save buttons: each settles on a surface and a form, asks for a file name where
 * one is needed and passes all three on to LoadFromFile or SaveToFile.
 */
#include "drawing/tools/file_tools.h"

#include "drawing/surface/draw_surface.h"
#include "platform/prompts.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korvitan {
namespace {

FileDialog OpenDialog(TOpenMode mode, const QString& extension) {
    if (mode == TOpenMode::omPlace)
        return {"Place object", "Windows Metafiles(*.wmf)|*.wmf|Bitmap Files(*.bmp)|*.bmp"};
    return {mode == TOpenMode::omOpen ? "Open" : "Import object", MapFilesFilter(extension)};
}

FileDialog SaveDialog(const QString& extension) {
    return {.Filter = MapFilesFilter(extension) + "|Windows Metafile (.wmf)|*.wmf|Bitmap Files(*.bmp)|*.bmp"};
}

} // namespace

QWidget* TFileTool::ActiveForm() const {
    const auto* frame = window()->findChild<QMdiArea*>();
    // Null when the window has no MDI area or the area has no current subwindow.
    return frame ? frame->currentSubWindow() : nullptr;
}

void TOpen::Click() {
    TFileTool::Click();
    LoadTarget target{TargetSurface(), ActiveForm()};
    const std::optional<QString> fileName = Prompt().ChooseFileToOpen(OpenDialog(OpenMode, FileExtension));
    // Set on every click, so a chosen file clears an earlier cancellation.
    Cancelled = !fileName;
    if (!fileName)
        return;
    if (OnLoadObjects)
        OnLoadObjects(*fileName, target, OpenMode);
    // The handler has run by now; without a surface it is the only one to act on the file.
    if (target.Surface)
        LoadFromFile(*target.Surface, *fileName, OpenMode, target.Form);
}

void TSave::DoToolClick(TCustomDrawSurface& surface) {
    QWidget* form = OnGetForm ? OnGetForm() : nullptr;
    // The active subwindow stands in when there is no handler or it returns null.
    if (!form)
        form = ActiveForm();
    FileExtension = surface.FileExtension;

    if (SaveType == TSaveType::stSave)
        SaveToFile(surface, {}, form);
    else if (const std::optional<QString> fileName = Prompt().ChooseFileToSave(SaveDialog(FileExtension)))
        SaveToFile(surface, *fileName, form);
}

} // namespace korvitan
