#pragma once
// Where a command or a save dialog may write a file the user named. The
// program's own files are never the target, however the path is spelled.
// The one write path (writeFileAtomically) and the one removal (removeFile)
// ask this for every file but the data owner's own, so no caller can write
// around it.
#include <QString>
#include <QStringList>

namespace velmora {

// The per-user program folder of an installed program
// ($XDG_DATA_HOME/Velmora, normally ~/.local/share/Velmora).
QString userProgramFolder();

// Where an installed executable finds its read-only files, relative to its
// own folder ("../share/velmora" for the usual layout).
QString installedShareRelative();

// Makes a program folder one of the program's own for the rest of the run:
// the data folder in use (--data-dir too) is told so when it is chosen.
void knowProgramFolder(const QString& programFolder);

// Every program folder the program knows: those in use this run, the
// portable one beside the program file and the per-user one.
QStringList knownProgramFolders();

// Why `path` must not be written, as a clause to follow the file's name
// ("это файл данных программы …"); empty when it may be written. Refused:
//  - anything in the data folder or the logo folder of `programFolder`
//    (may be empty) or of any known program folder, and a hard link to a
//    file there;
//  - the installed help pages' folder;
//  - the program file and its parts (with their folder);
//  - a folder, a pipe, a device or a socket where the file would go;
//  - an existing file without write permission (also for root, who could
//    write it anyway).
// Folders and files are compared by canonical path and by device and inode
// of the file and of every folder above it, so a symbolic link, "..",
// /proc/self/cwd, a linked folder, a bind mount or a hard link are caught.
QString outputTargetRefusal(const QString& programFolder, const QString& path);

// The part of outputTargetRefusal about the program's own files alone:
// what nobody but the data's owner writes or removes.
QString ownFileRefusal(const QString& programFolder, const QString& path);

// Why nothing may be written into or removed from `folder` (a folder the
// program fills itself, such as the tables folder): it is, lies in or
// leads into one of the folders above. Empty when it is none of them.
QString ownFolderRefusal(const QString& programFolder, const QString& folder);

// A name or a typed text as a message quotes it: control characters and
// the characters that turn the direction of text (U+202E …) shown as their
// codes, so a quoted name can neither break the line nor mirror the rest
// of the message; a very long one is cut to its start and its end.
QString quotedText(const QString& text);
// The same without the cut: every control and direction character as its code.
QString controlsShownAsCodes(const QString& text);

// True for the invisible characters that turn the direction of the text
// after them.
bool isDirectionControl(QChar ch);

// "Файл … не записан: <why>." for the path as it was typed.
QString notWrittenText(const QString& path, const QString& why);

class Prompter;

// For the windows' save dialogs: true when `path` may be written;
// otherwise an error box names the file and why, and false.
bool mayWriteOutput(const QString& programFolder, const QString& path, Prompter& prompter);

} // namespace velmora
