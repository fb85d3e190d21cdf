#pragma once
// One running copy per data folder. Two copies on the same profiles would
// each save their own list on close and lose the other's changes; a second
// start instead asks the running copy to come to the front and ends.
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace velmora {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `dataFolder` need not exist yet; `runtimeFolder` is where the lock and
    // the socket go (empty: $XDG_RUNTIME_DIR, else a private folder of this
    // user in the temporary folder). Neither goes into the data folder,
    // which may be read-only. Nothing is created before claim().
    explicit SingleInstance(const QString& dataFolder, const QString& runtimeFolder = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // True: this is the first copy; it holds the lock and listens, or no
    // lock it could trust could be had and it runs unguarded (see
    // problem()). False: another copy runs and has been asked to come to
    // the front.
    bool claim();

    QString lockFilePath() const { return lockPath_; }
    QString serverName() const { return serverName_; }
    // Why claim() runs unguarded; empty when it holds the lock.
    QString problem() const { return problem_; }

    // Tells the copy listening on `serverName` to come to the front.
    static bool notifyRunning(const QString& serverName, int timeoutMs = 2000);

signals:
    // A second start asked for this copy's window.
    void activationRequested();

private:
    void placeIn(const QString& folder);
    bool usePrivateFolder();
    void listen();
    void acceptConnections();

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

// A key for one data folder: the same folder by any spelling of its path
// gives the same key.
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
