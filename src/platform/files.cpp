#include "platform/files.h"

#include "platform/error.h"
#include "platform/prompts.h"

#include <QFileInfo>
#include <QSaveFile>

namespace korvitan {

QByteArray ReadFile(const QString& fileName) {
    constexpr qint64 kMaxFileSize = 256 << 20;
    const QFileInfo info(fileName);
    QFile file(fileName);
    if (info.isFile() && info.size() <= kMaxFileSize && file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFile::NoError)
            return bytes;
    }
    throw Error("Cannot open file " + fileName);
}

void WriteFile(const QString& fileName, QByteArrayView bytes) {
    QSaveFile file(fileName);
    // Flushed here because commit() does not notice when the last buffered bytes fail to reach a full disk.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size() &&
                         file.flush() && file.commit();
    if (!written)
        throw Error(QString("Cannot create file %1\n%2").arg(fileName, file.errorString()));
}

bool MayReplaceFile(const QString& fileName) {
    return !QFileInfo::exists(fileName) ||
           Prompt().Ask({fileName + " already exists.\nDo you want to replace it?"}) == Answer::Yes;
}

QString StripPath(const QString& path) {
    return QFileInfo(path).fileName();
}

QString ExtensionOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

} // namespace korvitan
