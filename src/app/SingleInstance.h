#pragma once
// One running copy per data folder. Two copies on the same profiles would
// each save their own list on close and lose the other's changes; a second
// start instead asks the running copy to come to the front and ends.
//
// What decides is a lock on a file in the data folder itself, so any path
// to the folder (a link, a bind mount, another session) finds it. The
// socket that brings the window forward, and a second lock that guards it,
// live in a private runtime folder of this user; a data folder that takes
// no lock file (read-only) falls back to that second lock alone.
#include <map>
#include <memory>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace velmora {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `dataFolder` (the program folder: data/, logo/) need not exist yet;
    // `runtimeFolder` is where the socket and its lock go (empty:
    // $XDG_RUNTIME_DIR, else a private folder of this user in the temporary
    // folder). Nothing is created before claim(), and claim() creates no
    // program folder that is missing.
    explicit SingleInstance(const QString& dataFolder, const QString& runtimeFolder = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // True: this is the first copy; it holds the locks and listens, or some
    // lock could not be had and it runs less guarded (see problem()).
    // False: another copy runs and has been asked to come to the front.
    bool claim();

    // The lock in the data folder, held for the run.
    QString dataLockPath() const { return dataLockPath_; }
    // The lock of the socket, in the runtime folder.
    QString lockFilePath() const { return lockPath_; }
    QString serverName() const { return serverName_; }
    // What claim() could not guard, as a sentence for the terminal; empty
    // when it holds both locks and listens.
    QString problem() const;

    // Tells the copy listening on `serverName` to come to the front, with
    // the desktop's activation token of this start when there is one.
    static bool notifyRunning(const QString& serverName, const QString& activationToken = QString(),
                              int timeoutMs = 2000);

signals:
    // A second start asked for this copy's window; `activationToken` is the
    // one its desktop gave it (empty when none), which lets a Wayland
    // compositor raise the window.
    void activationRequested(const QString& activationToken);

private:
    enum class DataLock { Held, Busy, Unavailable };
    DataLock lockDataFolder();
    void knock();
    void placeIn(const QString& folder);
    bool usePrivateFolder();
    void listen();
    void acceptConnections();
    // A connection's line is read as it comes, never waited for: one that
    // is not whole by its deadline, or is no activation, is dropped.
    void readClient(int connection);
    void endClient(int connection, bool activate);
    struct Client;
    std::map<int, std::unique_ptr<Client>> clients_;

    QString dataFolder_;
    QString dataLockPath_;
    QString dataProblem_;
    int dataLockFd_ = -1;
    QString dataKey_;
    bool defaultFolder_ = true;
    QString runtimeFolder_;
    QString lockPath_;
    QString serverName_;
    QString problem_;
    int lockFd_ = -1;
    int serverFd_ = -1;
    QSocketNotifier* serverNotifier_ = nullptr;
};

// A key for one data folder: the same folder by any spelling of its path,
// links resolved, gives the same key.
QString dataFolderKey(const QString& dataFolder);

// The private folder of this user for the lock and the socket when the
// session names no runtime folder: in the temporary folder, with the user's
// id in its name.
QString privateRuntimeFallback();

// Makes `folder` (if missing) and checks that it is this user's own,
// private folder: a real directory, not a link, owned by this user, mode
// 0700 (a folder of this user's that others may enter is closed first).
// Returns an empty text when it is, else why not.
QString ensurePrivateFolder(const QString& folder);

} // namespace velmora
