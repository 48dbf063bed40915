#pragma once

#include "drawing/objects/rectangle.h"
#include "drawing/surface_fixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace korvitan {

/// A modified drawing of one rectangle, a form for its caption, and an empty folder.
class DocumentFixture : public SurfaceFixture {
protected:
    DocumentFixture() {
        Add<TRectangle>({10, 20, 110, 70});
        Surface.Modified = true;
    }

    QString Path(const QString& name) const { return Folder.filePath(name); }
    QStringList Files() const { return QDir(Folder.path()).entryList(QDir::Files); }

    /// A folder's name must play no part in the kind of a file.
    QTemporaryDir Folder{QDir::tempPath() + "/maps.BMP.KVX.XXXXXX"};
    QWidget Form;
};

} // namespace korvitan
