#include "platform/save_journal.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvitan {
namespace {

// The folder holds "journal.lock", which whoever makes a token or finishes ended ones holds locked meanwhile, and for
// each token "TOKEN.lock", "TOKEN.GROUP.SERIAL.temp" (one temporary file) and "TOKEN.GROUP.commit" (an empty mark).
const QString kFolderLock = "journal.lock";
const QString kTokenLock = ".lock";
const QString kEntry = ".temp";
const QString kCommitted = ".commit";

/// "$XDG_STATE_HOME/korvitan/saves", by default under "~/.local/state".
QString JournalFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + "/.local/state";
    return state + "/korvitan/saves";
}

QByteArray PathIn(const QString& folder, const QString& name) {
    return QFile::encodeName(folder + '/' + name);
}

/// Keeps the folder's own lock while it lives. Its holders let go within moments; one that does not (a program
/// stopped in a debugger) delays no one for long, who then does without.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : Descriptor_(open(PathIn(folder, kFolderLock).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        constexpr int kTries = 50;
        constexpr useconds_t kPause = 5000; // in microseconds
        for (int tries = 0; Descriptor_ >= 0 && tries < kTries; ++tries) {
            if (flock(Descriptor_, LOCK_EX | LOCK_NB) == 0) {
                Held_ = true;
                break;
            }
            usleep(kPause);
        }
    }
    ~FolderLock() {
        if (Descriptor_ >= 0)
            close(Descriptor_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return Held_; }

private:
    int Descriptor_;
    bool Held_ = false;
};

/// This process's token. A child process that a fork made shares its parent's lock and so makes a token of its own.
struct Token {
    pid_t Owner = 0;
    int Lock = -1; ///< -1 where the journal cannot be kept.
    QString Folder;
    QString Name;
    int Groups = 0;
    int Serials = 0;
    std::map<int, std::vector<QString>> Files; ///< Of each open group, the names written for it.

    ~Token() {
        if (Lock >= 0 && Owner == getpid()) {
            QFile::remove(Folder + '/' + Name + kTokenLock);
            close(Lock);
        }
    }
};

Token& OwnToken() {
    static Token token;
    if (token.Owner == getpid())
        return token;
    token = {};
    token.Owner = getpid();
    token.Folder = JournalFolder();
    if (!QDir().mkpath(token.Folder))
        return token;
    // Made and locked under the folder's lock, so that no one who finishes ended programs sees it unlocked.
    const FolderLock folderLock(token.Folder);
    if (!folderLock.Held())
        return token;
    token.Name = QString("%1-%2").arg(getpid()).arg(QRandomGenerator::system()->generate(), 8, 16, QChar('0'));
    const int lock =
        open(PathIn(token.Folder, token.Name + kTokenLock).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0)
        token.Lock = lock;
    else if (lock >= 0)
        close(lock);
    return token;
}

/// Makes the file with these bytes; false when it could not.
bool WriteNew(const QByteArray& path, const QByteArray& bytes) {
    const int file = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    const bool written = write(file, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    return close(file) == 0 && written;
}

void NoteFile(Token& token, int group, const QString& name, const QByteArray& bytes) {
    if (token.Lock >= 0 && WriteNew(PathIn(token.Folder, name), bytes))
        token.Files[group].push_back(name);
}

/// "DEVICE INODE", the name and the target, each closed by a NUL, which no path holds; an entry cut short by a kill
/// lacks the last one.
QByteArray EntryBytes(const TemporaryFile& file) {
    return QByteArray::number(static_cast<qulonglong>(file.Device)) + ' ' +
           QByteArray::number(static_cast<qulonglong>(file.Inode)) + '\0' + QFile::encodeName(file.Name) + '\0' +
           QFile::encodeName(file.Target) + '\0';
}

std::optional<TemporaryFile> ParseEntry(const QByteArray& bytes) {
    if (!bytes.endsWith('\0'))
        return std::nullopt;
    const QList<QByteArray> fields = bytes.chopped(1).split('\0');
    const QList<QByteArray> numbers = fields.value(0).split(' ');
    bool deviceRead = false;
    bool inodeRead = false;
    TemporaryFile file{QFile::decodeName(fields.value(1)), QFile::decodeName(fields.value(2)),
                       static_cast<dev_t>(numbers.value(0).toULongLong(&deviceRead)),
                       static_cast<ino_t>(numbers.value(1).toULongLong(&inodeRead))};
    if (fields.size() != 3 || numbers.size() != 2 || !deviceRead || !inodeRead || file.Name.isEmpty() ||
        file.Target.isEmpty())
        return std::nullopt;
    return file;
}

/// True while the name stands for the file that was entered.
bool StillNames(const TemporaryFile& file) {
    struct stat status {};
    return lstat(QFile::encodeName(file.Name).constData(), &status) == 0 && status.st_dev == file.Device &&
           status.st_ino == file.Inode;
}

/// "GROUP" of "TOKEN.GROUP.…".
QString GroupOf(const QString& name) {
    return name.section('.', 1, 1);
}

/// Puts the committed groups of an ended token in place, removes its other temporary files, and then its own files.
void FinishToken(const QDir& folder, const std::vector<QString>& names) {
    std::set<QString> committed;
    for (const QString& name : names)
        if (name.endsWith(kCommitted))
            committed.insert(GroupOf(name));
    for (const QString& name : names) {
        if (!name.endsWith(kEntry))
            continue;
        QFile entry(folder.filePath(name));
        const std::optional<TemporaryFile> file =
            entry.open(QIODevice::ReadOnly) ? ParseEntry(entry.readAll()) : std::nullopt;
        if (!file || !StillNames(*file))
            continue;
        if (committed.contains(GroupOf(name)))
            std::rename(QFile::encodeName(file->Name).constData(), QFile::encodeName(file->Target).constData());
        else
            std::remove(QFile::encodeName(file->Name).constData());
    }
    // The token's lock goes last: until then, a start that is killed meanwhile leaves the token to the next.
    for (const QString& name : names)
        if (!name.endsWith(kTokenLock))
            QFile::remove(folder.filePath(name));
    for (const QString& name : names)
        if (name.endsWith(kTokenLock))
            QFile::remove(folder.filePath(name));
}

} // namespace

int SaveJournal::NewGroup() {
    return ++OwnToken().Groups;
}

void SaveJournal::Enter(int group, const TemporaryFile& file) {
    Token& token = OwnToken();
    NoteFile(token, group, QString("%1.%2.%3%4").arg(token.Name).arg(group).arg(++token.Serials).arg(kEntry),
             EntryBytes(file));
}

void SaveJournal::Commit(int group) {
    Token& token = OwnToken();
    NoteFile(token, group, QString("%1.%2%3").arg(token.Name).arg(group).arg(kCommitted), {});
}

void SaveJournal::Forget(int group) {
    Token& token = OwnToken();
    const auto files = token.Files.find(group);
    if (files == token.Files.end())
        return;
    for (const QString& name : files->second)
        QFile::remove(token.Folder + '/' + name);
    token.Files.erase(files);
}

void SaveJournal::FinishEndedPrograms() {
    const QDir folder(JournalFolder());
    if (!folder.exists())
        return;
    const FolderLock folderLock(folder.path());
    if (!folderLock.Held())
        return;
    std::map<QString, std::vector<QString>> namesOfToken;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (name != kFolderLock)
            namesOfToken[name.section('.', 0, 0)].push_back(name);

    for (const auto& [token, names] : namesOfToken) {
        // A token lock that a running program holds cannot be taken; one that is missing was never taken, since it
        // is made before anything else of its token and removed after everything else.
        const int lock = open(PathIn(folder.path(), token + kTokenLock).constData(), O_RDWR | O_CLOEXEC);
        const bool ended = lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0;
        if (ended)
            FinishToken(folder, names);
        if (lock >= 0)
            close(lock);
    }
}

} // namespace korvitan
