#pragma once
// Where the program keeps its data. One rule, decided here and nowhere else:
//  - an explicit folder (--data-dir) wins;
//  - installed: the executable lies in <prefix>/bin and the installed share
//    folder <prefix>/share/velmora holds the help page. Nothing is written
//    beside such an executable; the data lives in the per-user data folder
//    ($XDG_DATA_HOME/Velmora, normally ~/.local/share/Velmora);
//  - portable otherwise (a build folder, an unpacked copy): the data lies
//    beside the executable.
#include <QString>

namespace velmora {

enum class DataMode { Portable, Installed, Explicit };

struct DataLocation {
    DataMode mode = DataMode::Portable;
    QString folder;   // the program folder the windows use: data/, logo/, Таблицы/
    QString helpFile; // the help page to open
    bool installed = false; // the executable is an installed one
};

// Decides without creating or touching anything. `explicitFolder` is the
// --data-dir value (empty when not given), `executableFolder` the folder of
// the running program, `userDataHome` the per-user data home (empty: the
// platform's, QStandardPaths::GenericDataLocation).
DataLocation resolveDataLocation(const QString& explicitFolder, const QString& executableFolder,
                                 const QString& userDataHome = QString());

} // namespace velmora
