#include "app/DataLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VELMORA_INSTALLED_SHARE
#define VELMORA_INSTALLED_SHARE "../share/velmora"
#endif

namespace velmora {

namespace {

// The folder name under the per-user data home. Fixed here rather than
// taken from the application name, which carries the window title.
const QString kUserFolderName = QStringLiteral("Velmora");

QString installedShareFolder(const QString& executableFolder)
{
    return QDir::cleanPath(executableFolder + QLatin1Char('/') + installedShareRelative());
}

} // namespace

QString installedShareRelative()
{
    return QStringLiteral(VELMORA_INSTALLED_SHARE);
}

DataLocation resolveDataLocation(const QString& explicitFolder, const QString& executableFolder,
                                 const QString& userDataHome)
{
    DataLocation location;
    const QString exeFolder = QDir::cleanPath(QFileInfo(executableFolder).absoluteFilePath());
    const QString share = installedShareFolder(exeFolder);
    // The help page is what the install rules always put there; a build
    // folder or an unpacked copy has no such neighbour.
    location.installed = QFileInfo(share + QStringLiteral("/help.html")).isFile();
    location.helpFile = location.installed ? share + QStringLiteral("/help.html")
                                           : exeFolder + QStringLiteral("/data/help.html");

    if (!explicitFolder.isEmpty()) {
        location.mode = DataMode::Explicit;
        location.folder = QDir::cleanPath(QFileInfo(explicitFolder).absoluteFilePath());
    } else if (location.installed) {
        location.mode = DataMode::Installed;
        QString home = userDataHome;
        if (home.isEmpty())
            home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        location.folder = QDir::cleanPath(home + QLatin1Char('/') + kUserFolderName);
    } else {
        location.mode = DataMode::Portable;
        location.folder = exeFolder;
    }
    return location;
}

} // namespace velmora
