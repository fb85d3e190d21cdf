#pragma once
// Where a command or a save dialog may write a file the user named. The
// program's own files are never the target, however the path is spelled.
#include <QString>

namespace velmora {

// Why `path` must not be written, as a clause to follow the file's name
// ("это файл данных программы …"); empty when it may be written. Refused:
//  - anything in the data folder or the logo folder of `programFolder`,
//    and a hard link to a file there;
//  - the program file and its parts;
//  - a folder, a pipe, a device or a socket where the file would go;
//  - an existing file without write permission (also for root, who could
//    write it anyway).
// Folders and files are compared by canonical path and by device and inode
// of the file and of every folder above it, so a symbolic link, "..",
// /proc/self/cwd, a linked folder, a bind mount or a hard link are caught.
QString outputTargetRefusal(const QString& programFolder, const QString& path);

class Prompter;

// For the windows' save dialogs: true when `path` may be written;
// otherwise an error box names the file and why, and false.
bool mayWriteOutput(const QString& programFolder, const QString& path, Prompter& prompter);

} // namespace velmora
