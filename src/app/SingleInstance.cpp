#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <unistd.h>

namespace velmora {

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");

// The per-user runtime folder when the session has one; otherwise the
// temporary folder, the user's id in the names keeping users apart.
QString defaultRuntimePrefix()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/velmora-");
    return QDir::tempPath() + QStringLiteral("/velmora-%1-").arg(::getuid());
}

} // namespace

QString dataFolderKey(const QString& dataFolder)
{
    QFileInfo info(dataFolder);
    // A folder that does not exist yet has no canonical path; its cleaned
    // absolute path is what it will have once created.
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(info.absoluteFilePath());
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(20));
}

SingleInstance::SingleInstance(const QString& dataFolder, const QString& runtimeFolder, QObject* parent)
    : QObject(parent)
{
    const QString prefix =
        runtimeFolder.isEmpty() ? defaultRuntimePrefix() : runtimeFolder + QStringLiteral("/velmora-");
    const QString base = prefix + dataFolderKey(dataFolder);
    lockPath_ = base + QStringLiteral(".lock");
    serverName_ = base + QStringLiteral(".socket");
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // Only a lock whose process is gone is stale: a copy that has been
    // running for hours keeps its lock.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError) {
            // The first copy may still be starting its server.
            for (int attempt = 0; attempt < 20; ++attempt) {
                if (notifyRunning(serverName_))
                    break;
                QThread::msleep(100);
            }
            lock_.reset();
            return false;
        }
        // No lock can be made at all (no runtime folder): run unguarded
        // rather than not at all.
        lock_.reset();
        return true;
    }

    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed copy: the lock above proves it is dead.
    QLocalServer::removeServer(serverName_);
    if (server_->listen(serverName_)) {
        // Any connection is a second start asking for the window.
        connect(server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = server_->nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                emit activationRequested();
            }
        });
    }
    return true;
}

bool SingleInstance::notifyRunning(const QString& serverName, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kActivate);
    const bool written = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return written;
}

} // namespace velmora
