// A drawing's file: exactly one object list.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace korvitan {

class TCustomDrawSurface;

enum class TOpenMode {
    omOpen,   ///< A document replaces the drawing.
    omImport, ///< A document is added to the drawing.
    omPlace,  ///< The same, chosen in a dialog that offers pictures.
};

/// The entry of a file dialog's filter that offers documents.
QString MapFilesFilter(const QString& extension);

/// Adds the stored objects to the drawing and fires OnObjectsRead. When the bytes are damaged, the objects before the
/// damage are added and linked all the same, and then the failure is thrown.
void LoadFromStream(TCustomDrawSurface& surface, QByteArrayView bytes);
QByteArray SaveToStream(TCustomDrawSurface& surface);

/// Reads a document, or takes a picture file into place mode. An opened document gives its name to the surface and to
/// `form`. Throws for a file that is missing, of no known kind or damaged; the drawing is as it was unless objects were
/// read, and a damaged file's name is never taken.
void LoadFromFile(TCustomDrawSurface& surface, const QString& fileName, TOpenMode mode, QWidget* form);

/// Saves the document, or exports a picture when the name's extension says so. An empty name means the document's own,
/// which is asked for when it has none. False when the user cancelled; throws when the file cannot be written. Only a
/// document that was written changes FileName, Modified and the caption of `form`.
bool SaveToFile(TCustomDrawSurface& surface, const QString& fileName, QWidget* form);

/// Offers to save a modified document. False when the form must stay open.
bool CloseQuery(TCustomDrawSurface& surface, QWidget* form);

} // namespace korvitan
