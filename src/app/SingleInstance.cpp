#include "app/SingleInstance.h"

#include "core/FileIo.h"
#include "core/SettingsStore.h"

#include <QCryptographicHash>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace velmora {

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate");
// A desktop's activation token is short printable ASCII; anything else is
// dropped rather than handed on to the window system.
constexpr int kLongestToken = 255;
// A second start sends its line at once; a client that has not by then
// is no second start.
constexpr int kClientDeadlineMs = 2000;
constexpr std::size_t kMostClients = 8;

QByteArray acceptableToken(const QByteArray& token)
{
    if (token.isEmpty() || token.size() > kLongestToken)
        return QByteArray();
    for (const char c : token) {
        if (c <= ' ' || c > '~')
            return QByteArray();
    }
    return token;
}
const QString kDataLockName = QStringLiteral("instance.lock");

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A socket address for `path`, or false when the path does not fit.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || native.size() >= static_cast<int>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    return true;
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

QString privateRuntimeFallback()
{
    return QDir::tempPath() + QStringLiteral("/velmora-runtime-%1").arg(::geteuid());
}

QString ensurePrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // Made by us, now, or it is whatever is there: the checks below decide.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QCoreApplication::translate("velmora::SingleInstance", "не удалось создать папку %1: %2")
            .arg(folder, systemError(errno));
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return QCoreApplication::translate("velmora::SingleInstance", "нет доступа к папке %1: %2")
            .arg(folder, systemError(errno));
    if (S_ISLNK(status.st_mode) || !S_ISDIR(status.st_mode))
        return QCoreApplication::translate("velmora::SingleInstance", "%1 — не папка, а ссылка или файл").arg(folder);
    if (status.st_uid != ::geteuid())
        return QCoreApplication::translate("velmora::SingleInstance", "папка %1 принадлежит другому пользователю")
            .arg(folder);
    if ((status.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return QCoreApplication::translate("velmora::SingleInstance", "не удалось закрыть папку %1 для других: %2")
            .arg(folder, systemError(errno));
    return QString();
}

SingleInstance::SingleInstance(const QString& dataFolder, const QString& runtimeFolder, QObject* parent)
    : QObject(parent)
    , dataFolder_(dataFolder)
    , dataLockPath_(dataFolderPath(dataFolder) + kDataLockName)
    , dataKey_(dataFolderKey(dataFolder))
    , defaultFolder_(runtimeFolder.isEmpty())
{
    QString folder = runtimeFolder;
    if (folder.isEmpty()) {
        folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = privateRuntimeFallback();
    }
    placeIn(folder);
}

struct SingleInstance::Client {
    QSocketNotifier* notifier = nullptr;
    QTimer* deadline = nullptr;
    QByteArray line;
};

SingleInstance::~SingleInstance()
{
    for (auto& [connection, client] : clients_) {
        delete client->notifier;
        delete client->deadline;
        ::close(connection);
    }
    if (serverFd_ >= 0) {
        delete serverNotifier_;
        ::close(serverFd_);
        // Only the holder of the lock removes the socket it made.
        removeFile(serverName_);
    }
    if (lockFd_ >= 0)
        ::close(lockFd_); // releases the lock
    if (dataLockFd_ >= 0)
        ::close(dataLockFd_);
}

QString SingleInstance::problem() const
{
    if (!problem_.isEmpty() && dataLockFd_ < 0)
        return QCoreApplication::translate("velmora::SingleInstance", "защита от второго запуска отключена: %1")
            .arg(problem_);
    if (!problem_.isEmpty())
        return QCoreApplication::translate("velmora::SingleInstance",
                                           "второй запуск не сможет вызвать окно этой копии: %1")
            .arg(problem_);
    if (!dataProblem_.isEmpty())
        return QCoreApplication::translate("velmora::SingleInstance", "второй запуск узнаётся только в этом сеансе: %1")
            .arg(dataProblem_);
    return QString();
}

SingleInstance::DataLock SingleInstance::lockDataFolder()
{
    const QString folder = QFileInfo(dataLockPath_).absolutePath();
    if (!QFileInfo(dataFolder_).isDir()) {
        dataProblem_ = QCoreApplication::translate("velmora::SingleInstance", "нет папки %1")
                           .arg(QDir::toNativeSeparators(dataFolder_));
        return DataLock::Unavailable;
    }
    const QByteArray folderName = QFile::encodeName(folder);
    if (::mkdir(folderName.constData(), 0777) != 0 && errno != EEXIST) {
        dataProblem_ = QCoreApplication::translate("velmora::SingleInstance", "не удалось создать папку %1: %2")
                           .arg(QDir::toNativeSeparators(folder), systemError(errno));
        return DataLock::Unavailable;
    }
    // Nothing is ever written to it; a lock file already there in a
    // read-only folder still takes a lock when opened for reading.
    const QByteArray lockName = QFile::encodeName(dataLockPath_);
    int fd = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        const int refused = errno;
        fd = ::open(lockName.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        // No lock file to read: the cause is that it could not be made.
        if (fd < 0 && errno == ENOENT)
            errno = refused;
    }
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(fd);
        fd = -1;
        errno = EINVAL;
    }
    if (fd < 0) {
        dataProblem_
            = QCoreApplication::translate("velmora::SingleInstance", "не удалось открыть файл блокировки %1: %2")
                  .arg(QDir::toNativeSeparators(dataLockPath_), systemError(errno));
        return DataLock::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return DataLock::Busy;
        dataProblem_ = QCoreApplication::translate("velmora::SingleInstance", "не удалось заблокировать %1: %2")
                           .arg(QDir::toNativeSeparators(dataLockPath_), systemError(error));
        return DataLock::Unavailable;
    }
    dataLockFd_ = fd;
    return DataLock::Held;
}

namespace {

QString activationTokenOfThisStart()
{
    // Wayland compositors hand a launched program XDG_ACTIVATION_TOKEN; a
    // startup notification id serves where that is what the launcher gave.
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const QByteArray token = acceptableToken(qgetenv(name));
        if (!token.isEmpty())
            return QString::fromLatin1(token);
    }
    return QString();
}

} // namespace

void SingleInstance::knock()
{
    const QString token = activationTokenOfThisStart();
    // The first copy may still be starting its server.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (notifyRunning(serverName_, token))
            return;
        QThread::msleep(100);
    }
}

void SingleInstance::placeIn(const QString& folder)
{
    runtimeFolder_ = folder;
    const QString base = folder + QStringLiteral("/velmora-") + dataKey_;
    lockPath_ = base + QStringLiteral(".lock");
    serverName_ = base + QStringLiteral(".socket");
}

bool SingleInstance::usePrivateFolder()
{
    QString problem = ensurePrivateFolder(runtimeFolder_);
    // A session folder that is not this user's own is not used; the
    // private folder in the temporary folder is.
    if (!problem.isEmpty() && defaultFolder_ && runtimeFolder_ != privateRuntimeFallback()) {
        placeIn(privateRuntimeFallback());
        problem = ensurePrivateFolder(runtimeFolder_);
    }
    problem_ = problem;
    return problem.isEmpty();
}

bool SingleInstance::claim()
{
    const DataLock data = lockDataFolder();
    // Without a folder of our own there is no socket lock we could trust:
    // run on the data lock alone, or unguarded rather than let anyone
    // else's file stop the start.
    if (!usePrivateFolder()) {
        if (data == DataLock::Busy)
            return false;
        return true;
    }
    if (data == DataLock::Busy) {
        knock();
        return false;
    }

    // An advisory lock on an empty file: nothing is written, and the kernel
    // releases it when the process ends, however it ends.
    const QByteArray lockName = QFile::encodeName(lockPath_);
    const int fd = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        problem_ = QCoreApplication::translate("velmora::SingleInstance", "не удалось открыть файл блокировки %1: %2")
                       .arg(lockPath_, systemError(errno));
        return true;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        ::close(fd);
        problem_ = QCoreApplication::translate("velmora::SingleInstance",
                                               "файл блокировки %1 принадлежит другому пользователю")
                       .arg(lockPath_);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK) {
            problem_ = QCoreApplication::translate("velmora::SingleInstance", "не удалось заблокировать %1: %2")
                           .arg(lockPath_, systemError(error));
            return true;
        }
        knock();
        return false;
    }
    lockFd_ = fd;
    listen();
    return true;
}

void SingleInstance::listen()
{
    sockaddr_un address {};
    if (!socketAddress(serverName_, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // A socket file left by a crashed copy: the lock proves it is dead.
    removeFile(QFile::decodeName(address.sun_path));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    serverFd_ = fd;
    serverNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(serverNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections()
{
    // Any connection is a second start asking for the window; only this
    // user can reach the socket in the private folder.
    for (;;) {
        const int connection = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (clients_.size() >= kMostClients) {
            ::close(connection);
            continue;
        }
        auto client = std::make_unique<Client>();
        client->notifier = new QSocketNotifier(connection, QSocketNotifier::Read, this);
        connect(client->notifier, &QSocketNotifier::activated, this, [this, connection] { readClient(connection); });
        client->deadline = new QTimer(this);
        client->deadline->setSingleShot(true);
        connect(client->deadline, &QTimer::timeout, this, [this, connection] { endClient(connection, false); });
        client->deadline->start(kClientDeadlineMs);
        clients_[connection] = std::move(client);
        readClient(connection); // a second start has usually written its line already
    }
}

void SingleInstance::readClient(int connection)
{
    const auto found = clients_.find(connection);
    if (found == clients_.end())
        return;
    Client& client = *found->second;
    char buffer[512];
    for (;;) {
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // more later, before the deadline
        if (got <= 0) {
            // Closed without a line: a copy that sends nothing still asks
            // for the window.
            endClient(connection, client.line.isEmpty() || client.line.startsWith(kActivate));
            return;
        }
        client.line.append(buffer, static_cast<qsizetype>(got));
        const bool whole = client.line.contains('\n');
        if (whole || client.line.size() > kLongestToken + kActivate.size() + 1
            || !kActivate.startsWith(client.line.left(kActivate.size()))) {
            endClient(connection, whole && client.line.startsWith(kActivate));
            return;
        }
    }
}

void SingleInstance::endClient(int connection, bool activate)
{
    const auto found = clients_.find(connection);
    if (found == clients_.end())
        return;
    std::unique_ptr<Client> client = std::move(found->second);
    clients_.erase(found);
    client->notifier->setEnabled(false);
    client->notifier->deleteLater();
    client->deadline->stop();
    client->deadline->deleteLater();
    ::close(connection);
    if (!activate)
        return;
    QByteArray line = client->line.left(client->line.indexOf('\n'));
    const QByteArray token = line.startsWith(kActivate) ? acceptableToken(line.mid(kActivate.size()).trimmed())
                                                        : QByteArray();
    emit activationRequested(QString::fromLatin1(token));
}

bool SingleInstance::notifyRunning(const QString& serverName, const QString& activationToken, int timeoutMs)
{
    sockaddr_un address {};
    if (!socketAddress(serverName, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    timeval timeout {};
    timeout.tv_sec = timeoutMs / 1000;
    timeout.tv_usec = (timeoutMs % 1000) * 1000;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // The server may close the connection before reading: no SIGPIPE.
        QByteArray line = kActivate;
        const QByteArray token = acceptableToken(activationToken.toLatin1());
        if (!token.isEmpty())
            line += ' ' + token;
        line += '\n';
        const ssize_t written = ::send(fd, line.constData(), static_cast<std::size_t>(line.size()), MSG_NOSIGNAL);
        sent = written == line.size() || (written < 0 && errno == EPIPE);
    }
    ::close(fd);
    return sent;
}

} // namespace velmora
