/*
 * Reads and writes the program's files with POSIX calls and explains failures in translated
 * messages carrying the system's reason. readWholeFile reads a regular file under a size cap;
 * writeFileAtomically writes a freshly created temporary file beside the target, flushes it,
 * renames it over the target and flushes the folder, so the target holds either the old or the
 * whole new content; patchFileBytes overwrites single bytes in place. Writers other than
 * Writer::DataOwner must pass ownFileRefusal first, and links to missing files are refused with a
 * message naming an absent folder.
 */
#include "core/FileIo.h"

#include "core/Errors.h"
#include "core/OutputTarget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// A temporary file older than this belongs to no running save, whoever made it.
constexpr qint64 kStaleTempSeconds = 10 * 60;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The system's text for an error. The C library speaks the system's
// language, which is not the program's when the person chose English on a
// Russian system: then the C locale's (English) text.
QString reason(int error)
{
    if (QLocale().language() == QLocale::Russian)
        return qt_error_string(error);
    // The C locale object is made once and kept for the whole process; if it cannot be made, the
    // system's own text is used.
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (!english)
        return qt_error_string(error);
    return QString::fromLocal8Bit(strerror_l(error, english));
}

// Closes the descriptor once; reports the errno of a failed close.
class Fd {
public:
    // Takes ownership of the descriptor; a negative value means there is nothing to close.
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int close()
    {
        // The descriptor is marked closed before close is called, so the destructor never closes
        // it a second time, even when close fails.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Unlinks the temporary file unless the save went through.
class TempGuard {
public:
    // An empty path means there is nothing left to delete.
    explicit TempGuard(const QByteArray& path) : path_(path) {}
    ~TempGuard()
    {
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }
    void release() { path_.clear(); }

private:
    QByteArray path_;
};

// ".velmora-<pid>-XXXXXX.tmp" with the widest pid.
constexpr int kTempSuffixBytes = 9 + 10 + 1 + 6 + 4;

// The part of a temporary file's name taken from its target: the target's
// name, cut where a long one would make the temporary name too long.
QString tempStem(const QString& targetName)
{
    // The cut is by bytes of the encoded name, so the stem plus the 30-byte suffix (9 for
    // ".velmora-", at most 10 pid digits, 1 dash, 6 random characters and 4 for ".tmp") fits
    // within kMaxFileNameBytes.
    return cutToFileNameBytes(targetName, kMaxFileNameBytes - kTempSuffixBytes);
}

// The missing path's folder when that is missing too (an unmounted drive
// rather than a deleted file); empty when the folder is there.
QString missingFolder(const QString& missing)
{
    const QString folder = QFileInfo(missing).absolutePath();
    // A native folder path only when that folder is not a directory, so messages can point at an
    // absent drive or folder.
    return QFileInfo(folder).isDir() ? QString() : native(folder);
}

const QRegularExpression& tempNamePattern()
{
    // <file name>.velmora-<pid>-<six letters or digits>.tmp
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\.velmora-(\\d{1,10})-[A-Za-z0-9]{6}\\.tmp$"));
    return pattern;
}

QString randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return suffix;
}

bool processRuns(qint64 pid)
{
    // A pid outside pid_t cannot belong to a running process, and the check keeps the cast below
    // from changing the value.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only tests for the process; EPERM means it exists under another user, so its file
    // counts as in use.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void removeStaleTempFilesOf(const QString& folder, const QString& targetName)
{
    QDir dir(folder);
    // Hidden entries are listed too, so temporary files of targets whose names start with a dot
    // are found.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QString& name : names) {
        // Most folders hold no temporary files: the pattern, whose first
        // use compiles it, is only tried on names that may be one.
        if (!name.endsWith(QLatin1String(".tmp")) || !name.contains(QLatin1String(".velmora-")))
            continue;
        const QRegularExpressionMatch match = tempNamePattern().match(name);
        // An empty targetName takes every temporary file of the program in the folder; otherwise
        // only those whose stem equals the target's cut name, leaving saves of other files alone.
        if (!match.hasMatch() || (!targetName.isEmpty() && match.captured(1) != tempStem(targetName)))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        // lstat with the regular-file test keeps links, folders and devices that merely match the
        // name from being unlinked.
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const bool old = now - static_cast<qint64>(st.st_mtime) > kStaleTempSeconds;
        // A file goes when it is older than kStaleTempSeconds or its pid no longer runs; a fresh
        // file of a running process may be a save in progress and stays.
        if (old || !processRuns(match.captured(2).toLongLong()))
            ::unlink(path.constData());
    }
}

// Writes all bytes, going on after short writes; returns 0 or the errno.
int writeAll(int fd, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        // write may take fewer bytes than asked; the loop resumes at done, and EINTR retries the
        // same call.
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC; // no progress: the disk takes no more
        done += n;
    }
    return 0;
}

// Flushes the folder's entry of a renamed file; file systems that cannot
// flush folders say so with EINVAL, which is no failure of the save.
int syncFolder(const QByteArray& folder)
{
    // O_DIRECTORY makes the open fail when the path is not a folder.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    Fd guard(fd);
    // EROFS, like EINVAL, is treated as no failure of the save.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return guard.close();
}

} // namespace

QByteArray readWholeFile(const QString& path, qint64 maxBytes)
{
    const QByteArray encoded = QFile::encodeName(path);
    // Non-blocking, so a pipe put where a file belongs cannot hang the open.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // On ENOENT the path is followed link by link, so a dangling link gets a message naming its
    // missing target, and the absent folder too when the whole folder is gone.
    if (fd < 0) {
        const int error = errno;
        const QString missing = error == ENOENT ? missingLinkTarget(path) : QString();
        if (!missing.isEmpty()) {
            const QString folder = missingFolder(missing);
            if (!folder.isEmpty())
                throw IoError(QCoreApplication::translate("velmora::FileIo", "Не удаётся открыть файл %1: это ссылка на %2, а его нет "
                                                        "(нет папки %3 — не подключён диск?)")
                                  .arg(native(path), native(missing), folder));
            throw IoError(QCoreApplication::translate("velmora::FileIo", "Не удаётся открыть файл %1: это ссылка на %2, а его нет")
                              .arg(native(path), native(missing)));
        }
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Не удаётся открыть файл %1: %2").arg(native(path), reason(error)));
    }
    Fd file(fd);
    struct stat st {};
    // fstat looks at the file actually opened, not at whatever the path names by now.
    if (::fstat(fd, &st) != 0)
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Ошибка чтения файла %1: %2").arg(native(path), reason(errno)));
    if (S_ISDIR(st.st_mode))
        throw IoError(QCoreApplication::translate("velmora::FileIo", "На месте файла %1 находится папка").arg(native(path)));
    // Pipes, devices and sockets are refused after the non-blocking open, before anything is read
    // from them.
    if (!S_ISREG(st.st_mode))
        throw IoError(QCoreApplication::translate("velmora::FileIo", "%1 — не обычный файл (канал, устройство или сокет); "
                                                                    "такие файлы не читаются")
                          .arg(native(path)));
    const auto tooLarge = [&](qint64 size) {
        return IoError(QCoreApplication::translate("velmora::FileIo", "Файл %1 слишком велик: %2 байт, а допускается не больше %3")
                           .arg(native(path), QString::number(size), QString::number(maxBytes)));
    };
    // A negative maxBytes means no limit.
    if (maxBytes >= 0 && st.st_size > maxBytes)
        throw tooLarge(st.st_size);
    // Whatever maxBytes is, sizes above half of INT_MAX are refused.
    if (st.st_size > std::numeric_limits<int>::max() / 2)
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Файл %1 слишком велик: %2 байт")
                          .arg(native(path), QString::number(static_cast<qint64>(st.st_size))));

    QByteArray bytes;
    // The reserve is only a size hint; the loop reads until end of file, so a file that changed
    // size meanwhile is read as it now is.
    bytes.reserve(static_cast<qsizetype>(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw IoError(QCoreApplication::translate("velmora::FileIo", "Ошибка чтения файла %1: %2").arg(native(path), reason(errno)));
        }
        if (n == 0)
            break;
        bytes.append(chunk, n);
        // The cap is checked again against the bytes actually read, not only against the size
        // fstat reported.
        if (maxBytes >= 0 && bytes.size() > maxBytes)
            throw tooLarge(bytes.size()); // it grew while being read
    }
    return bytes;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes, Writer writer)
{
    // Only Writer::DataOwner skips the ownership check; for other writers a non-empty refusal
    // stops the save before anything on disk is touched.
    if (writer != Writer::DataOwner) {
        const QString why = ownFileRefusal(QString(), path);
        if (!why.isEmpty())
            throw IoError(notWrittenText(path, why));
    }
    // A link is written through: the file it points at is replaced, the link
    // stays. A link to nothing (a drive not mounted) is never replaced.
    const QString missing = missingLinkTarget(path);
    if (!missing.isEmpty()) {
        const QString folder = missingFolder(missing);
        if (!folder.isEmpty())
            throw IoError(QCoreApplication::translate("velmora::FileIo", "Файл %1 не записан: это ссылка на %2, а его нет "
                                                    "(нет папки %3 — не подключён диск?). Ссылка оставлена как есть.")
                              .arg(native(path), native(missing), folder));
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Файл %1 не записан: это ссылка на %2, а его нет. "
                                                "Ссылка оставлена как есть.")
                          .arg(native(path), native(missing)));
    }
    const QFileInfo given(path);
    // For an existing link the canonical path is what gets written, so the temporary file lies in
    // the target's folder and the rename replaces the target, not the link.
    const QFileInfo info(given.isSymLink() && given.exists() ? given.canonicalFilePath() : given.absoluteFilePath());
    const QString folder = info.absolutePath();
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // One sentence for each step of the save: %1 the file, %2 the reason.
    const auto failure = [&](const QString& sentence, int error) {
        return IoError(sentence.arg(native(path), reason(error)));
    };

    struct stat old {};
    // stat follows links; a failure here means a new file will be created.
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Не удаётся записать файл %1: на его месте находится папка")
                          .arg(native(path)));
    if (exists && !S_ISREG(old.st_mode))
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Не удаётся записать файл %1: на его месте не обычный файл")
                          .arg(native(path)));

    // The name limit is checked on the encoded name before any temporary file is made.
    if (QFile::encodeName(info.fileName()).size() > kMaxFileNameBytes)
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Не удаётся записать файл %1: имя файла длиннее %2 байт")
                          .arg(native(path), QString::number(kMaxFileNameBytes)));
    // Only stale temporary files of this target are cleared, so the folder does not fill with
    // leftovers of failed saves.
    removeStaleTempFilesOf(folder, info.fileName());

    QByteArray temp;
    int fd = -1;
    // Up to 100 random names are tried; only EEXIST leads to another try, and any other error ends
    // the loop with errno kept for the message. O_EXCL with O_NOFOLLOW makes the open fail rather
    // than reuse an existing file or a link at that name.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // A long target name is cut in the temporary name, which must fit too.
        temp = QFile::encodeName(QDir(folder).filePath(
            tempStem(info.fileName()) + QStringLiteral(".velmora-%1-%2.tmp").arg(::getpid()).arg(randomSuffix())));
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        // ENOENT with the folder absent gets a message naming the folder; any other error gets the
        // system's reason, EEXIST after 100 clashes included.
        if (error == ENOENT && !QFileInfo(folder).isDir())
            throw IoError(QCoreApplication::translate("velmora::FileIo", "Не удаётся записать файл %1: папки %2 нет")
                              .arg(native(path), native(folder)));
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Не удаётся записать файл %1: %2").arg(native(path), reason(error)));
    }
    // The guard is declared before the descriptor, so on a throw the descriptor is closed first
    // and then the temporary file is unlinked.
    TempGuard guard(temp);
    Fd file(fd);

    // The result is ignored; a new file keeps mode 0666 narrowed by the umask.
    if (exists)
        ::fchmod(fd, old.st_mode & 07777); // keep the permissions the user gave the file; best effort
    if (const int error = writeAll(fd, bytes.constData(), bytes.size()))
        throw failure(QCoreApplication::translate("velmora::FileIo", "Ошибка записи файла %1 (запись): %2"), error);
    // The data is on disk before the rename, so a crash cannot leave the target name on a file
    // whose bytes were never written.
    if (::fsync(fd) != 0)
        throw failure(QCoreApplication::translate("velmora::FileIo", "Ошибка записи файла %1 (сброс на диск): %2"), errno);
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        throw failure(QCoreApplication::translate("velmora::FileIo", "Ошибка записи файла %1 (проверка): %2"), errno);
    // A size other than bytes.size() fails the save while the target is still untouched.
    if (written.st_size != bytes.size())
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Ошибка записи файла %1: записано %2 байт из %3")
                          .arg(native(path), QString::number(static_cast<qint64>(written.st_size)),
                               QString::number(bytes.size())));
    // Errors reported only at close still fail the save before the rename.
    if (const int error = file.close())
        throw failure(QCoreApplication::translate("velmora::FileIo", "Ошибка записи файла %1 (закрытие): %2"), error);
    // rename within one folder replaces the target in one step; if it fails, the guard deletes the
    // temporary file.
    if (::rename(temp.constData(), target.constData()) != 0)
        throw failure(QCoreApplication::translate("velmora::FileIo", "Ошибка записи файла %1 (замена): %2"), errno);
    // After the rename the temporary name no longer exists, so there is nothing for the guard to
    // delete.
    guard.release();
    // When this throws the file has already been replaced, which the message says.
    if (const int error = syncFolder(QFile::encodeName(folder)))
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Файл %1 записан, но папку %2 не удалось сбросить на диск: %3")
                          .arg(native(path), native(folder), reason(error)));
}

bool patchFileBytes(const QString& path, const std::vector<BytePatch>& patches, Writer writer)
{
    if (writer != Writer::DataOwner) {
        const QString why = ownFileRefusal(QString(), path);
        if (!why.isEmpty())
            throw IoError(notWrittenText(path, why));
    }
    const QByteArray encoded = QFile::encodeName(path);
    // Without O_CREAT a missing file returns false instead of throwing, and O_NONBLOCK keeps a
    // pipe from hanging the open.
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    Fd file(fd);
    struct stat st {};
    // Only a regular file with a single link is patched, so no other name of a hard-linked file
    // changes; otherwise false is returned with nothing written.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
        return false;
    // Every offset is checked before the first write, so one patch outside the file leaves the
    // file unchanged, and patches never lengthen it.
    for (const BytePatch& patch : patches) {
        if (patch.offset < 0 || patch.offset >= st.st_size)
            return false;
    }
    const auto failure = [&](int error) {
        return IoError(QCoreApplication::translate("velmora::FileIo", "Ошибка записи файла %1 (запись): %2")
                           .arg(native(path), reason(error)));
    };
    for (const BytePatch& patch : patches) {
        ssize_t n;
        do
            n = ::pwrite(fd, &patch.value, 1, static_cast<off_t>(patch.offset));
        while (n < 0 && errno == EINTR);
        if (n != 1)
            throw failure(n < 0 ? errno : EIO);
    }
    // Patches written before a failure stay written; true is returned only after the flush and the
    // close succeed.
    if (::fdatasync(fd) != 0)
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Ошибка записи файла %1 (сброс на диск): %2")
                          .arg(native(path), reason(errno)));
    if (const int error = file.close())
        throw IoError(QCoreApplication::translate("velmora::FileIo", "Ошибка записи файла %1 (закрытие): %2")
                          .arg(native(path), reason(error)));
    return true;
}

int removeFile(const QString& path, Writer writer)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat st {};
    // lstat examines a link itself, not what it leads to; a missing path returns its errno, such
    // as ENOENT, rather than throwing.
    if (::lstat(encoded.constData(), &st) != 0)
        return errno;
    // Folders are never removed; EISDIR is returned instead.
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (writer != Writer::DataOwner) {
        // The link itself goes, so only a link placed among the program's
        // files is the program's; what it leads to stays.
        const QString why = S_ISLNK(st.st_mode) ? ownFolderRefusal(QString(), QFileInfo(path).absolutePath())
                                                : ownFileRefusal(QString(), path);
        if (!why.isEmpty())
            throw IoError(QCoreApplication::translate("velmora::FileIo", "Файл %1 не удалён: %2.").arg(native(path), why));
    }
    // 0 on success, otherwise the errno of unlink.
    return ::unlink(encoded.constData()) == 0 ? 0 : errno;
}

void removeStaleTempFiles(const QString& folder, const QString& targetName)
{
    // An empty targetName clears every stale temporary file of the program in the folder.
    removeStaleTempFilesOf(folder, targetName);
}

QString keepDamagedCopy(const QString& path)
{
    // Reads the file's bytes and writes them as DataOwner, so the copy is not checked against the
    // program's own files.
    const QByteArray bytes = readWholeFile(path);
    QString copy = path + QStringLiteral(".damaged");
    // The first free name among path.damaged, path.damaged-2, path.damaged-3 and so on is used; a
    // dangling link also counts as taken, since exists follows links and isSymLink catches it.
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n)
        copy = path + QStringLiteral(".damaged-%1").arg(n);
    writeFileAtomically(copy, bytes, Writer::DataOwner);
    return copy;
}

bool ensureFolder(const QString& path, QString* whyNot)
{
    const auto fail = [whyNot](const QString& reasonText) {
        if (whyNot)
            *whyNot = reasonText;
        return false;
    };
    const QFileInfo info(path);
    // An existing folder, or a link to one, succeeds at once.
    if (info.isDir())
        return true;
    const QString missing = missingLinkTarget(path);
    if (!missing.isEmpty()) {
        const QString folder = missingFolder(missing);
        if (!folder.isEmpty())
            return fail(QCoreApplication::translate("velmora::FileIo", "это ссылка на %1, а его нет (нет папки %2 — не подключён диск?)")
                            .arg(native(missing), folder));
        return fail(QCoreApplication::translate("velmora::FileIo", "это ссылка на %1, а его нет").arg(native(missing)));
    }
    // Any other entry at that place, a file or a link to a non-folder, fails with a message.
    if (info.exists() || info.isSymLink())
        return fail(QCoreApplication::translate("velmora::FileIo", "на месте папки %1 находится файл").arg(native(info.absoluteFilePath())));
    // mkdir makes one level only; a missing parent gives ENOENT and a message naming that parent.
    // The 0777 mode is narrowed by the umask.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return true;
    const int error = errno;
    if (error == ENOENT)
        return fail(QCoreApplication::translate("velmora::FileIo", "папки %1 нет").arg(native(info.absolutePath())));
    return fail(reason(error));
}

bool fileOrLinkExists(const QString& path)
{
    struct stat st {};
    // lstat, so a dangling link counts as existing.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString missingLinkTarget(const QString& path)
{
    // Follows the chain of links by hand. Returns empty when the path itself is missing, when the
    // chain ends in an existing non-link, when readlink fails or after 40 hops; otherwise returns
    // the first missing path in the chain: a link to /mnt/x/f with /mnt/x unmounted gives
    // /mnt/x/f.
    QString current = QFileInfo(path).absoluteFilePath();
    // As many links as the system itself follows.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        const QByteArray encoded = QFile::encodeName(current);
        if (::lstat(encoded.constData(), &st) != 0)
            return hop == 0 ? QString() : current;
        if (!S_ISLNK(st.st_mode))
            return QString();
        char target[PATH_MAX];
        // readlink adds no terminating zero, so only the returned length n is used.
        const ssize_t n = ::readlink(encoded.constData(), target, sizeof target - 1);
        if (n < 0)
            return QString();
        const QString next = QFile::decodeName(QByteArray(target, static_cast<qsizetype>(n)));
        // A relative target is resolved against the folder of the link that holds it, and
        // cleanPath folds "." and "..".
        current = QDir::cleanPath(QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + QLatin1Char('/') + next);
    }
    return QString();
}

QString systemErrorText(int error)
{
    // Common failures get short translated phrases; any other errno falls back to the system's
    // text in the program's language.
    switch (error) {
    case ENOSPC: return QCoreApplication::translate("velmora::FileIo", "на диске нет места");
    case EDQUOT: return QCoreApplication::translate("velmora::FileIo", "превышена дисковая квота");
    case EACCES:
    case EPERM: return QCoreApplication::translate("velmora::FileIo", "нет прав на запись");
    case EROFS: return QCoreApplication::translate("velmora::FileIo", "диск доступен только для чтения");
    case EIO: return QCoreApplication::translate("velmora::FileIo", "ошибка ввода-вывода");
    case EPIPE: return QCoreApplication::translate("velmora::FileIo", "читающая программа закрыла канал");
    case EBADF: return QCoreApplication::translate("velmora::FileIo", "поток закрыт");
    case EFBIG: return QCoreApplication::translate("velmora::FileIo", "файл слишком велик");
    default: return reason(error);
    }
}

QString systemReason(int error)
{
    return reason(error);
}

QString cutToFileNameBytes(const QString& text, int maxBytes)
{
    // A name that already fits is returned unchanged.
    if (QFile::encodeName(text).size() <= maxBytes)
        return text;
    QString cut;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is one character.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        // Each character is encoded alone, so a multi-byte character is kept whole or dropped
        // whole: with UTF-8 names, "ёж" is 4 bytes and a limit of 3 keeps "ё".
        const qsizetype size = QFile::encodeName(character).size();
        if (bytes + size > maxBytes)
            break;
        cut += character;
        bytes += size;
        i += length;
    }
    return cut;
}

} // namespace velmora
