#include "platform/files.h"

#include "platform/error.h"
#include "platform/prompts.h"
#include "platform/save_journal.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvitan {
namespace {

[[noreturn]] void Refuse(const QString& fileName, int error) {
    throw Error(QString("Cannot create file %1\n%2").arg(fileName, QString::fromLocal8Bit(std::strerror(error))));
}

/// A name in the target's folder that nothing is likely to hold: the target's own, a dot and six letters or digits.
QByteArray TemporaryNameFor(const QString& target) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = QFile::encodeName(target) + '.';
    for (int letter = 0; letter < 6; ++letter)
        name += kLetters[QRandomGenerator::system()->bounded(static_cast<int>(sizeof kLetters - 1))];
    return name;
}

/// A new file beside its target, which first has no name (where the file system allows it), so that a kill while it
/// is written leaves nothing. Once it is whole it gets a temporary name, entered in the journal before, and then it
/// replaces the target. A file that is not put in place is removed with the object.
class Temporary {
public:
    Temporary(const QString& fileName, int group) : FileName_(fileName), Group_(group) {
        const QFileInfo info(fileName);
        // Like a text editor, write to the file that a link points to.
        Target_ = info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath()
                                                                          : info.absoluteFilePath();
        struct stat existing {};
        const bool replaces = stat(QFile::encodeName(Target_).constData(), &existing) == 0;
        if (replaces && S_ISDIR(existing.st_mode))
            Refuse(FileName_, EISDIR);

        Descriptor_ = open(QFile::encodeName(QFileInfo(Target_).absolutePath()).constData(),
                           O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (Descriptor_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            // Without unnamed files, a kill in the moment between making the file and entering it leaves it.
            Name_ = TemporaryNameFor(Target_);
            Descriptor_ = open(Name_.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (Descriptor_ >= 0)
                EnterInJournal();
        }
        if (Descriptor_ < 0)
            Refuse(FileName_, errno);
        if (replaces && fchmod(Descriptor_, existing.st_mode & 07777) != 0)
            Refuse(FileName_, errno);
    }

    ~Temporary() {
        if (Descriptor_ >= 0)
            close(Descriptor_);
        if (!Name_.isEmpty() && !Kept_)
            unlink(Name_.constData());
    }

    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    /// Writes the bytes and names the file once they are on the disk.
    void Write(QByteArrayView bytes) {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t written = write(Descriptor_, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                Refuse(FileName_, written == 0 ? ENOSPC : errno);
            done += written;
        }
        if (fsync(Descriptor_) != 0)
            Refuse(FileName_, errno);
        while (Name_.isEmpty()) {
            const QByteArray name = TemporaryNameFor(Target_);
            EnterInJournal(name);
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(Descriptor_);
            if (linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                Name_ = name;
            else if (errno != EEXIST)
                Refuse(FileName_, errno);
        }
        const int closed = close(Descriptor_);
        Descriptor_ = -1;
        if (closed != 0)
            Refuse(FileName_, errno);
    }

    void PutInPlace() {
        if (std::rename(Name_.constData(), QFile::encodeName(Target_).constData()) != 0)
            Refuse(FileName_, errno);
        Kept_ = true;
    }

    /// Leaves the file to the journal.
    void Keep() { Kept_ = true; }

private:
    void EnterInJournal(const QByteArray& name) {
        struct stat status {};
        fstat(Descriptor_, &status);
        SaveJournal::Enter(Group_, {QFile::decodeName(name), Target_, status.st_dev, status.st_ino});
    }
    void EnterInJournal() { EnterInJournal(Name_); }

    QString FileName_; ///< As the caller gave it, for the message.
    int Group_;
    QString Target_;
    QByteArray Name_; ///< Empty while the file has none.
    int Descriptor_ = -1;
    bool Kept_ = false;
};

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
    const FileBytes file{fileName, bytes};
    WriteFiles({&file, 1});
}

void WriteFiles(std::span<const FileBytes> files) {
    const int group = SaveJournal::NewGroup();
    std::vector<std::unique_ptr<Temporary>> temporaries;
    size_t placed = 0;
    try {
        for (const FileBytes& file : files) {
            temporaries.push_back(std::make_unique<Temporary>(file.FileName, group));
            temporaries.back()->Write(file.Bytes);
        }
        if (temporaries.size() > 1)
            SaveJournal::Commit(group);
        for (; placed < temporaries.size(); ++placed)
            temporaries[placed]->PutInPlace();
    } catch (const Error&) {
        if (placed > 0) {
            // Some files are in place already: the next start puts the others in place.
            for (const std::unique_ptr<Temporary>& temporary : temporaries)
                temporary->Keep();
            throw;
        }
        temporaries.clear(); // before the journal forgets them
        SaveJournal::Forget(group);
        throw;
    }
    SaveJournal::Forget(group);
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

void PrepareFileWriting() {
    std::signal(SIGXFSZ, SIG_IGN);
    SaveJournal::FinishEndedPrograms();
}

} // namespace korvitan
