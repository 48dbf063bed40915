#include "platform/single_instance.h"

#include "platform/error.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace korvitan {
namespace {

constexpr int kConnectTimeoutMs = 1000;

/// A file in a folder that is the user's own.
QString RuntimeFile(const QString& name) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isWritable()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/korvitan";
        QDir().mkpath(folder);
    }
    return folder + '/' + name;
}

QString SocketName() {
    return RuntimeFile("korvitan.socket");
}

} // namespace

TJustOne::TJustOne() : Lock_(RuntimeFile("korvitan.lock")) {
    // The system lets go of a lock when its holder ends, and only then can the file be removed. That is a surer sign
    // than the file's age or the process id in it.
    Lock_.setStaleLockTime(0);
    Lock_.removeStaleLockFile();
    if (!Lock_.tryLock())
        return;

    QLocalServer::removeServer(SocketName());
    Server_.listen(SocketName());
    QObject::connect(&Server_, &QLocalServer::newConnection, &Server_, [this] { AnswerCallers(); });
}

void TJustOne::ActivatePreviousInstance() {
    QLocalSocket socket;
    socket.connectToServer(SocketName());
    socket.waitForConnected(kConnectTimeoutMs);
}

void TJustOne::AnswerCallers() {
    while (QLocalSocket* caller = Server_.nextPendingConnection())
        caller->deleteLater();
    if (OnActivate)
        Guarded(OnActivate);
}

} // namespace korvitan
