/*
 * Moves drawings between files, byte streams and the surface. Loading first decodes the bytes into
 * a detached object list, so a stream that yields no object throws before the drawing is touched;
 * a damaged one hands over what was read and rethrows its failure at the very end. The name's
 * extension picks the route, document or picture, in both directions. Saving settles the name,
 * builds the whole content, asks about replacing and only then writes, so a cancelled or failed
 * save leaves FileName and Modified alone.
 */
#include "drawing/surface/document_file.h"

#include "drawing/objects/object_list.h"
#include "drawing/objects/picture_wrapper.h"
#include "drawing/surface/draw_surface.h"
#include "drawing/surface/picture_export.h"
#include "platform/archive.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/prompts.h"

namespace korvitan {
namespace {

const QString kDocumentExtension = "kvx";

/// The objects of a stream, up to the first damage.
struct StreamContents {
    DrawObjectList Objects;
    std::exception_ptr Damage;

    void ReportDamage() const {
        if (Damage)
            std::rethrow_exception(Damage);
    }
};

/// Throws when the damage comes before the first object.
StreamContents ReadStream(QByteArrayView bytes) {
    StreamContents contents;
    try {
        Archive archive = Archive::Reading(bytes);
        // Fills contents.Objects in place, so what was read before a throw survives it. Only an
        // Error is held back; other exceptions pass straight through.
        ReadObjectList(archive, contents.Objects);
    } catch (const Error&) {
        if (contents.Objects.empty())
            throw;
        contents.Damage = std::current_exception();
    }
    return contents;
}

void AddReadObjects(TCustomDrawSurface& surface, DrawObjectList objects, bool replaced) {
    Refs<TDrawObject> read;
    for (auto& object : objects)
        read.emplace_back(surface.AddObject(std::move(object)));
    // Every object is on the surface before the first one is linked, whatever their order in the
    // stream, and OnObjectsRead sees them linked.
    surface.RelinkObjects(read);
    if (surface.OnObjectsRead)
        surface.OnObjectsRead(read, replaced);
}

bool HasExtension(const QString& fileName, const QString& extension) {
    return ExtensionOf(fileName) == extension.toLower();
}

bool IsPictureFile(const QString& fileName) {
    return PictureKindOf(fileName).has_value();
}

bool IsNoNameFile(const TCustomDrawSurface& surface, const QString& fileName) {
    return fileName.isEmpty() || HasExtension(fileName, surface.NoNameExtension);
}

std::optional<QString> AskDocumentFileName(const TCustomDrawSurface& surface) {
    return Prompt().ChooseFileToSave({.Filter = MapFilesFilter(surface.FileExtension) + "|All Files(*.*)|*.*"});
}

/// Without a name, the form keeps its caption.
void ShowDocumentCaption(QWidget* form, const QString& name) {
    if (!form)
        return;
    if (!name.isEmpty())
        form->setWindowTitle(name);
    form->show();
    form->raise();
}

void StartAfresh(TCustomDrawSurface& surface) {
    // Loading cannot be undone: the history is emptied even when an import only added objects.
    surface.ClearUndo();
    surface.SelectPointerTool();
}

void LoadDocument(TCustomDrawSurface& surface, const QString& fileName, bool replace, QWidget* form) {
    StreamContents contents = ReadStream(ReadFile(fileName));
    if (replace) {
        surface.ClearDocument();
        // Part of a document has no name: saving it must replace neither the damaged file nor the one open before,
        // and the caption must not pass it off as that file.
        surface.FileName = contents.Damage ? QString() : fileName;
        ShowDocumentCaption(form, contents.Damage ? "Part of " + fileName : fileName);
    }
    AddReadObjects(surface, std::move(contents.Objects), replace);
    // An import changes the drawing and a salvaged part differs from its file, so both count as
    // modified; a document opened whole does not. Set after the objects are added, so it overrides
    // whatever adding and linking did to the flag.
    surface.Modified = !replace || contents.Damage;
    StartAfresh(surface);
    // Comes last, so that the salvaged objects, the caption and the flags are in place when the
    // caller gets the exception.
    contents.ReportDamage();
}

void LoadPicture(TCustomDrawSurface& surface, const QString& fileName, bool opening, QWidget* form) {
    surface.BeginPlacing(TPictureWrapper::CreateFromFile(fileName));
    if (opening)
        ShowDocumentCaption(form, {});
    else
        surface.Modified = true;
    StartAfresh(surface);
}

} // namespace

QString MapFilesFilter(const QString& extension) {
    return "Map files|*." + extension;
}

void LoadFromStream(TCustomDrawSurface& surface, QByteArrayView bytes) {
    StreamContents contents = ReadStream(bytes);
    AddReadObjects(surface, std::move(contents.Objects), false);
    contents.ReportDamage();
}

QByteArray SaveToStream(TCustomDrawSurface& surface) {
    surface.UpdateLayout();
    QByteArray bytes;
    Archive archive = Archive::Writing(bytes);
    WriteObjectList(archive, surface.Objects());
    return bytes;
}

void LoadFromFile(TCustomDrawSurface& surface, const QString& fileName, TOpenMode mode, QWidget* form) {
    if (fileName.isEmpty())
        return;
    // The document test goes first, so it wins if FileExtension is also a picture's extension.
    if (HasExtension(fileName, surface.FileExtension))
        LoadDocument(surface, fileName, mode == TOpenMode::omOpen, form);
    else if (IsPictureFile(fileName))
        LoadPicture(surface, fileName, mode == TOpenMode::omOpen, form);
    else
        throw Error(QString("Cannot open file %1: it is neither a map file (.%2) nor a picture (.wmf, .bmp, .ico).")
                        .arg(fileName, surface.FileExtension));
}

bool SaveToFile(TCustomDrawSurface& surface, const QString& fileName, QWidget* form) {
    QString target = fileName.isEmpty() ? surface.FileName : fileName;
    if (IsNoNameFile(surface, target)) {
        const std::optional<QString> chosen = AskDocumentFileName(surface);
        if (!chosen)
            return false;
        target = *chosen;
    }
    // "plan" becomes "plan.kvx" and "plan.txt" becomes "plan.txt.kvx", while a picture's name
    // stays as it is and leads to an export.
    if (!IsPictureFile(target) && !HasExtension(target, kDocumentExtension))
        target += '.' + kDocumentExtension;

    // What cannot be written is said before the question whether to replace a file.
    const std::optional<TPicture> picture =
        IsPictureFile(target) ? std::optional(CreatePicture(surface, RequirePictureKind(target))) : std::nullopt;
    const QByteArray document = picture ? QByteArray() : SaveToStream(surface);
    // Only a save without a given name, onto the unchanged FileName, skips the question. If the
    // extension was added above, the target differs from FileName and may hit another file, so the
    // user is asked.
    const bool plainSave = fileName.isEmpty() && target == surface.FileName;
    if (!plainSave && !MayReplaceFile(target))
        return false;
    if (picture) {
        WriteFile(target, picture->FileBytes());
        return true;
    }

    WriteFile(target, document);
    surface.FileName = target;
    surface.Modified = false;
    ShowDocumentCaption(form, target);
    return true;
}

bool CloseQuery(TCustomDrawSurface& surface, QWidget* form) {
    if (!surface.Modified || surface.FileName.isEmpty() || !surface.Options().doShowModifiedDlg)
        return true;
    const Answer answer =
        Prompt().Ask({.Text = "Would you like to save changes to " + surface.FileName, .OffersCancel = true});
    if (answer == Answer::Yes)
        return SaveToFile(surface, {}, form) && !surface.Modified; // A picture of it does not save the document.
    // No lets the form close with the changes unsaved; an answer that is neither Yes nor No keeps
    // it open.
    return answer == Answer::No;
}

} // namespace korvitan
