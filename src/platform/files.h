#pragma once

#include <QByteArray>
#include <QString>

namespace korvitan {

/// The whole file. Throws "Cannot open file %s", also for a folder, a device, or a file too large to hold.
QByteArray ReadFile(const QString& fileName);

/// Writes the file whole or not at all: after a failure, or a crash, an old file of that name is as it was.
/// Throws "Cannot create file %s" with the system's reason.
void WriteFile(const QString& fileName, QByteArrayView bytes);

/// True when there is no such file, or the user agrees to replace it.
bool MayReplaceFile(const QString& fileName);

/// The file name without its folder.
QString StripPath(const QString& path);

/// The file name's own extension, in small letters and without the dot; empty when it has none.
QString ExtensionOf(const QString& path);

} // namespace korvitan
