/*
 * Chooses the data mode, the data folder and the help page from three paths. The only check is
 * whether the installed help page exists. An explicit folder wins over that check, and otherwise
 * it decides between the installed and the portable layout.
 */
#include "app/DataLocation.h"

#include "core/OutputTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

namespace {

QString installedShareFolder(const QString& executableFolder)
{
    // cleanPath resolves the ".." that the relative share path takes out of bin.
    return QDir::cleanPath(executableFolder + QLatin1Char('/') + installedShareRelative());
}

} // namespace

DataLocation resolveDataLocation(const QString& explicitFolder, const QString& executableFolder,
                                 const QString& userDataHome)
{
    DataLocation location;
    // Made absolute and clean, so the share folder and the portable folder are full paths.
    const QString exeFolder = QDir::cleanPath(QFileInfo(executableFolder).absoluteFilePath());
    const QString share = installedShareFolder(exeFolder);
    // The help page is what the install rules always put there; a build
    // folder or an unpacked copy has no such neighbour.
    location.installed = QFileInfo(share + QStringLiteral("/help.html")).isFile();
    location.helpFile = location.installed ? share + QStringLiteral("/help.html")
                                           : exeFolder + QStringLiteral("/data/help.html");

    if (!explicitFolder.isEmpty()) {
        location.mode = DataMode::Explicit;
        // A relative --data-dir is resolved against the current directory.
        location.folder = QDir::cleanPath(QFileInfo(explicitFolder).absoluteFilePath());
    } else if (location.installed) {
        location.mode = DataMode::Installed;
        // An empty userDataHome falls back to userProgramFolder().
        location.folder = userDataHome.isEmpty() ? userProgramFolder()
                                                 : QDir::cleanPath(userDataHome + QStringLiteral("/Velmora"));
    } else {
        location.mode = DataMode::Portable;
        location.folder = exeFolder;
    }
    return location;
}

} // namespace velmora
