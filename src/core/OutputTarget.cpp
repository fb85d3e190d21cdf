/*
 * Decides whether the program may write a path. ownFileRefusal refuses the running program file,
 * its windows part, the data and logo folders of each known program folder, and the installed
 * share folder. outputTargetRefusal also refuses folders, pipes and write-protected files. Paths
 * are resolved through links and "..", then matched by text and by device and inode, so other
 * spellings, bind mounts and hard links meet the same refusal. knowProgramFolder adds to a
 * process-wide list under a mutex that every later check reads.
 */
#include "core/OutputTarget.h"

#include "core/LogoPaths.h"
#include "core/ProgramParts.h"
#include "core/Prompter.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QStandardPaths>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool statOf(const QString& path, struct stat& st)
{
    // stat follows links, so a link reports the node it leads to; an empty path is false.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

bool sameNode(const struct stat& a, const struct stat& b)
{
    // Device and inode together name one file, whatever path reached it.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The path with links and ".." resolved as far as it exists; the missing
// rest is appended as it was written. ".." is never taken away by text
// alone: after a linked folder it leads somewhere else.
QString resolvedPath(const QString& path)
{
    QByteArray rest;
    // A relative path is taken from the current folder. Example: for "/d/a/b" with only "/d"
    // present, realpath fails twice and leaves rest "/a/b", then "/d" resolves, giving "<resolved
    // /d>/a/b".
    QByteArray head = QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path);
    while (!head.isEmpty()) {
        char resolved[PATH_MAX];
        if (::realpath(head.constData(), resolved))
            return QDir::cleanPath(QFile::decodeName(resolved) + QFile::decodeName(rest));
        const qsizetype slash = head.lastIndexOf('/');
        if (slash < 0)
            break;
        rest.prepend(head.mid(slash));
        head.truncate(slash);
    }
    return QDir::cleanPath(QFile::decodeName(rest.isEmpty() ? QByteArray("/") : rest));
}

// A folder the program keeps to itself: nothing is written into it.
struct OwnFolder {
    // Resolved, for the text match; node comes from stat of the path as given.
    QString path; // resolved
    struct stat node {};
    bool exists = false;
    bool data = false; // a data or logo folder, not one of the program's installed ones
};

OwnFolder ownFolder(const QString& path, bool data)
{
    OwnFolder folder;
    folder.path = resolvedPath(path);
    folder.exists = statOf(path, folder.node);
    folder.data = data;
    return folder;
}

// The added slash keeps "/p/logo2" from counting as inside "/p/logo".
bool within(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The running program file's folder (empty when it cannot be read).
QString programFileFolder()
{
    char path[PATH_MAX];
    // readlink does not add a terminator, so the length read bounds the text.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return QString();
    return QFileInfo(QFile::decodeName(QByteArray(path, static_cast<qsizetype>(length)))).path();
}

QString windowsPartPath()
{
    return QFile::decodeName(QByteArray::fromStdString(programPartPath(kWindowsPartFile)));
}

// The running program file and its windows part.
QList<QString> programFiles()
{
    // Index 0 is the program file and index 1 the windows part; ownFileRefusal picks its message
    // by this index. stat on /proc/self/exe follows it to the running file.
    return {QFile::decodeName(QByteArray("/proc/self/exe")), windowsPartPath()};
}

QMutex& knownMutex()
{
    // Function-local statics: the list is shared by all threads, and every access takes this
    // mutex.
    static QMutex mutex;
    return mutex;
}

QStringList& programFoldersInUse()
{
    static QStringList folders;
    return folders;
}

// Every folder nothing but the data's owner writes into.
QList<OwnFolder> ownFolders(const QString& programFolder)
{
    // The given folder comes first; paths already added under the same cleaned spelling are
    // skipped.
    QStringList programFolders = knownProgramFolders();
    if (!programFolder.isEmpty())
        programFolders.prepend(programFolder);
    QList<OwnFolder> folders;
    QStringList seen;
    const auto add = [&](const QString& path, bool data) {
        const QString clean = QDir::cleanPath(path);
        if (seen.contains(clean))
            return;
        seen << clean;
        folders << ownFolder(clean, data);
    };
    for (const QString& folder : programFolders) {
        add(dataFolderPath(folder), true);
        add(logoFolderPath(folder), true);
    }
    const QString exeFolder = programFileFolder();
    if (!exeFolder.isEmpty())
        add(exeFolder + QLatin1Char('/') + installedShareRelative(), false);
    // Installed folders are marked data = false, which only selects the message wording.
    add(QFileInfo(windowsPartPath()).path(), false);
    return folders;
}

// The folder the target lies in or is, when it is one of the own folders,
// however it is reached: by its path or, through a bind mount or another
// path, by the same node at some level above.
const OwnFolder* ownFolderOf(const QString& target, const QList<OwnFolder>& folders)
{
    // The text match is tried against every folder before any stat, so a non-existent target
    // inside an own folder is still caught.
    for (const OwnFolder& folder : folders) {
        if (within(target, folder.path))
            return &folder;
    }
    QList<struct stat> above;
    // Each existing level from the target up to below "/" is stat'ed; folders that do not exist
    // are not compared by node. The result points into folders and lives only as long as that
    // list.
    for (QString level = target; !level.isEmpty() && level != QStringLiteral("/"); level = QFileInfo(level).path()) {
        struct stat node {};
        if (statOf(level, node))
            above << node;
    }
    for (const OwnFolder& folder : folders) {
        if (!folder.exists)
            continue;
        for (const struct stat& node : above) {
            if (sameNode(node, folder.node))
                return &folder;
        }
    }
    return nullptr;
}

QString ownFolderClause(const OwnFolder& folder)
{
    return folder.data ? QCoreApplication::translate("velmora::OutputTarget",
                                                     "это файл данных программы или место для него (папка %1); "
                                                     "туда ничего не записывается")
                             .arg(native(folder.path))
                       : QCoreApplication::translate("velmora::OutputTarget",
                                                     "это папка самой программы (%1); туда ничего не записывается")
                             .arg(native(folder.path));
}

} // namespace

QString userProgramFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/Velmora"));
}

QString installedShareRelative()
{
    return QStringLiteral(VELMORA_INSTALLED_SHARE);
}

void knowProgramFolder(const QString& programFolder)
{
    if (programFolder.isEmpty())
        return;
    // Stored absolute and cleaned, so the same folder given by two spellings is kept once.
    const QString clean = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    QMutexLocker lock(&knownMutex());
    if (!programFoldersInUse().contains(clean))
        programFoldersInUse() << clean;
}

QStringList knownProgramFolders()
{
    QStringList folders;
    {
        QMutexLocker lock(&knownMutex());
        // Copied under the lock; the program-file folder and the user folder are added outside it
        // and may repeat entries, which ownFolders drops.
        folders = programFoldersInUse();
    }
    const QString exeFolder = programFileFolder();
    if (!exeFolder.isEmpty())
        folders << exeFolder;
    folders << userProgramFolder();
    return folders;
}

QString ownFolderRefusal(const QString& programFolder, const QString& folder)
{
    const QList<OwnFolder> folders = ownFolders(programFolder);
    if (const OwnFolder* own = ownFolderOf(resolvedPath(folder), folders))
        return ownFolderClause(*own);
    return QString();
}

bool isDirectionControl(QChar ch)
{
    const char16_t code = ch.unicode();
    // The bidirectional marks, embeddings, overrides and isolates, which can reorder how a name is
    // displayed.
    return code == 0x061c || code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e)
           || (code >= 0x2066 && code <= 0x2069);
}

QString quotedText(const QString& text)
{
    // Enough to tell a name; a whole pasted file is not repeated.
    constexpr qsizetype kHead = 120;
    constexpr qsizetype kTail = 20;
    // Text over 141 characters is cut to the first 120, an ellipsis and the last 20, i.e. 141.
    // Codes are expanded after the cut, so the result can be longer.
    return controlsShownAsCodes(text.size() > kHead + kTail + 1 ? text.left(kHead) + QChar(0x2026) + text.right(kTail)
                                                                : text);
}

QString controlsShownAsCodes(const QString& text)
{
    QString shown;
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code < 0x20 || (code >= 0x7f && code <= 0x9f))
            shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else if (isDirectionControl(ch))
            shown += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            shown += ch;
    }
    return shown;
}

QString notWrittenText(const QString& path, const QString& why)
{
    return QCoreApplication::translate("velmora::OutputTarget", "Файл %1 не записан: %2.").arg(quotedText(native(path)), why);
}

QString ownFileRefusal(const QString& programFolder, const QString& path)
{
    // Resolved first, so a link to one of the program's files meets the same checks.
    const QString target = resolvedPath(path);
    struct stat file {};
    const bool regular = statOf(target, file) && S_ISREG(file.st_mode);
    if (regular) {
        const QList<QString> program = programFiles();
        for (int i = 0; i < program.size(); ++i) {
            struct stat node {};
            if (statOf(program[i], node) && sameNode(node, file))
                return (i == 0 ? QCoreApplication::translate("velmora::OutputTarget", "это файл самой программы (%1)")
                               : QCoreApplication::translate("velmora::OutputTarget", "это часть программы (%1)"))
                    .arg(native(resolvedPath(program[i])));
        }
    }
    const QList<OwnFolder> folders = ownFolders(programFolder);
    if (const OwnFolder* own = ownFolderOf(target, folders))
        return ownFolderClause(*own);
    // A file with several names may be one of the own folders' files reached from outside; each
    // existing own folder's entries, hidden ones included, are compared by node.
    if (regular && file.st_nlink > 1) {
        // A hard link made elsewhere to one of the program's files.
        for (const OwnFolder& own : folders) {
            if (!own.exists)
                continue;
            const QDir folder(own.path);
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                struct stat node {};
                if (statOf(folder.filePath(name), node) && sameNode(node, file))
                    return QCoreApplication::translate("velmora::OutputTarget", "это тот же файл, что файл данных программы %1 "
                                                                       "(жёсткая ссылка); туда ничего не записывается")
                        .arg(native(folder.filePath(name)));
            }
        }
    }
    return QString();
}

QString outputTargetRefusal(const QString& programFolder, const QString& path)
{
    // Own files come first, so their reason wins over the checks below.
    const QString own = ownFileRefusal(programFolder, path);
    if (!own.isEmpty())
        return own;
    const QString target = resolvedPath(path);
    struct stat file {};
    if (!statOf(target, file))
        return QString(); // a new file; a missing folder is told by the write itself
    if (S_ISDIR(file.st_mode))
        return QCoreApplication::translate("velmora::OutputTarget", "на этом месте находится папка");
    if (!S_ISREG(file.st_mode))
        return QCoreApplication::translate("velmora::OutputTarget", "это не обычный файл, а канал, устройство или сокет; "
                                                                   "файл туда не записывается");
    // Mode bits are checked as well as access(), which can allow a user such as root to write
    // regardless of the bits.
    const bool noWriteBits = (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (noWriteBits || ::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return QCoreApplication::translate("velmora::OutputTarget", "файл защищён от записи, он не заменён");
    return QString();
}

bool mayWriteOutput(const QString& programFolder, const QString& path, Prompter& prompter)
{
    const QString why = outputTargetRefusal(programFolder, path);
    if (why.isEmpty())
        return true;
    // The refusal is told through the prompter; the caller only sees false.
    prompter.error(notWrittenText(path, why));
    return false;
}

} // namespace velmora
