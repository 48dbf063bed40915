#pragma once

#include <QByteArray>
#include <QString>

#include <span>

namespace korvitan {

/// The whole file. Throws "Cannot open file %s", also for a folder, a device, or a file too large to hold.
QByteArray ReadFile(const QString& fileName);

/// Writes the file whole or not at all: after a failure, or a kill, an old file of that name is as it was, and
/// once the program has started again (PrepareFileWriting) no temporary file of the write is left.
/// Throws "Cannot create file %s" with the system's reason.
void WriteFile(const QString& fileName, QByteArrayView bytes);

/// A file and the bytes that it is to hold.
struct FileBytes {
    QString FileName;
    QByteArrayView Bytes;
};

/// Writes the files together: each one whole first, then all are put in place. After a failure every old file is as
/// it was; after a kill, once the program has started again, either all files are old or all are new. Throws as
/// WriteFile does, naming the first file that could not be written.
void WriteFiles(std::span<const FileBytes> files);

/// Runs once at start, before any file is read: lets a write beyond the file-size limit fail with its reason rather
/// than end the program, and finishes the saves that programs which ended meanwhile left undone (a kill, a crash):
/// files written together that were all whole are put in place, every other temporary file is removed.
void PrepareFileWriting();

/// True when there is no such file, or the user agrees to replace it.
bool MayReplaceFile(const QString& fileName);

/// The file name without its folder.
QString StripPath(const QString& path);

/// The file name's own extension, in small letters and without the dot; empty when it has none.
QString ExtensionOf(const QString& path);

} // namespace korvitan
