#pragma once
// One running copy per data folder. Two copies on the same profiles would
// each save their own list on close and lose the other's changes; a second
// start instead asks the running copy to come to the front and ends.
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

namespace velmora {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `dataFolder` need not exist yet; `runtimeFolder` is where the lock and
    // the socket go (empty: $XDG_RUNTIME_DIR, else the temporary folder).
    // Neither goes into the data folder, which may be read-only.
    explicit SingleInstance(const QString& dataFolder, const QString& runtimeFolder = QString(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // True: this is the first copy; it holds the lock and listens. False:
    // another copy runs and has been asked to come to the front.
    bool claim();

    QString lockFilePath() const { return lockPath_; }
    QString serverName() const { return serverName_; }

    // Tells the copy listening on `serverName` to come to the front.
    static bool notifyRunning(const QString& serverName, int timeoutMs = 2000);

signals:
    // A second start asked for this copy's window.
    void activationRequested();

private:
    QString lockPath_;
    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

// A key for one data folder: the same folder by any spelling of its path
// gives the same key.
QString dataFolderKey(const QString& dataFolder);

} // namespace velmora
