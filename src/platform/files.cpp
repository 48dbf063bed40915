#include "platform/files.h"

#include "platform/error.h"
#include "platform/prompts.h"

#include <QFileInfo>
#include <QSaveFile>

namespace korvitan {
namespace {

/// A write that stops short, as at a full disk, carries no reason; the next one fails and gives it.
bool WriteAll(QSaveFile& file, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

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
    // Unbuffered, so that every failure shows in a write, and none only at the commit, which would not notice it.
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, bytes) && file.commit();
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
