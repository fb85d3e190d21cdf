// A preloaded library that makes file system calls fail on demand, so the
// tests meet the same errors a full or broken disk gives the program.
//
// Steered by the environment, read at load and again by velmora_fault_reload():
//   VELMORA_FAULT_OP     open | write | fsync | close | rename (empty: off)
//   VELMORA_FAULT_PATH   glob the file's full path must match ("*" by default);
//                        for rename either path may match
//   VELMORA_FAULT_ERRNO  ENOSPC (default), EIO, EACCES, EROFS or a number
//   VELMORA_FAULT_AFTER  write only: bytes each matching file takes before
//                        the failure; the write that crosses it is short
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <limits.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// None turns injection off, and it is what any unknown or missing op name gives.
enum class Op { None, Open, Write, Fsync, Close, Rename };

// Plain storage only: the library must not allocate behind the leak checker.
struct Config {
    Op op = Op::None;
    // "*" matches every path, because fnmatch runs without FNM_PATHNAME and * also crosses '/'.
    char pattern[PATH_MAX] = "*";
    int error = ENOSPC;
    // Bytes each matching descriptor may write before writes fail; only the write op uses it.
    long long after = 0;
};

// Descriptors at or above this number are not tracked: their writes, fsyncs and closes never fail.
constexpr int kMaxFds = 4096;

struct FdState {
    // Set at open from the full path, so later calls on the descriptor know whether they are
    // targeted.
    bool matched = false;
    long long written = 0;
};

// Guards g_config and g_fds.
std::mutex g_mutex;
Config g_config;
FdState g_fds[kMaxFds];

template <typename F>
F realFunction(const char* name)
{
    // RTLD_NEXT finds the next definition after this library, so the wrapped call reaches the real
    // one and not this wrapper again.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int parseErrno(const char* text)
{
    // Unset, empty and unknown names all fall back to ENOSPC. "28" gives 28; "EPERM" gives atoi 0
    // and so ENOSPC.
    if (text == nullptr || *text == '\0' || std::strcmp(text, "ENOSPC") == 0)
        return ENOSPC;
    if (std::strcmp(text, "EIO") == 0)
        return EIO;
    if (std::strcmp(text, "EACCES") == 0)
        return EACCES;
    if (std::strcmp(text, "EROFS") == 0)
        return EROFS;
    const int value = std::atoi(text);
    return value > 0 ? value : ENOSPC;
}

Op parseOp(const char* text)
{
    if (text == nullptr)
        return Op::None;
    // A null pointer gives None (checked above); empty or unknown text also gives None.
    const std::string op = text;
    if (op == "open")
        return Op::Open;
    if (op == "write")
        return Op::Write;
    if (op == "fsync")
        return Op::Fsync;
    if (op == "close")
        return Op::Close;
    if (op == "rename")
        return Op::Rename;
    return Op::None;
}

void loadConfig()
{
    // The new config is built without the lock and swapped in whole under it.
    Config config;
    config.op = parseOp(std::getenv("VELMORA_FAULT_OP"));
    if (const char* pattern = std::getenv("VELMORA_FAULT_PATH"); pattern != nullptr && *pattern != '\0')
        std::snprintf(config.pattern, sizeof config.pattern, "%s", pattern);
    config.error = parseErrno(std::getenv("VELMORA_FAULT_ERRNO"));
    if (const char* after = std::getenv("VELMORA_FAULT_AFTER"))
        config.after = std::atoll(after);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_config = config;
    // Byte counts start over after every load, but matched flags stay: descriptors opened earlier
    // keep the match they got from the old pattern.
    for (FdState& fd : g_fds)
        fd.written = 0;
}

// Runs when the library loads, before the program's main, so faults set in the environment are
// active from the first call.
__attribute__((constructor)) void initShim()
{
    loadConfig();
}

// The absolute form of a path as given (no symlinks resolved).
std::string absolutePath(int dirFd, const char* path)
{
    if (path == nullptr)
        return std::string();
    if (path[0] == '/')
        return path;
    char base[PATH_MAX];
    if (dirFd == AT_FDCWD) {
        // If getcwd fails, the relative path is returned unchanged and only patterns like "*"
        // match it.
        if (getcwd(base, sizeof base) == nullptr)
            return path;
    } else {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirFd);
        // The descriptor's path is read from /proc. readlink does not add a terminator, hence the
        // '\0' written at n.
        const ssize_t n = readlink(link, base, sizeof base - 1);
        if (n < 0)
            return path;
        base[n] = '\0';
    }
    return std::string(base) + "/" + path;
}

bool matches(const std::string& path)
{
    return fnmatch(g_config.pattern, path.c_str(), 0) == 0;
}

bool shouldFail(Op op, const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_config.op == op && matches(path);
}

// Gives each new descriptor a fresh match and count, so a reused descriptor number does not
// inherit the last file's state.
int afterOpen(int fd, int dirFd, const char* path)
{
    if (fd < 0 || fd >= kMaxFds)
        return fd;
    const std::string full = absolutePath(dirFd, path);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_fds[fd].matched = matches(full);
    g_fds[fd].written = 0;
    return fd;
}

using OpenFn = int (*)(const char*, int, ...);
using OpenAtFn = int (*)(int, const char*, int, ...);

int openPath(OpenFn real, const char* path, int flags, mode_t mode)
{
    // The check comes before the real open, so a failed open creates no file.
    if (shouldFail(Op::Open, absolutePath(AT_FDCWD, path))) {
        errno = g_config.error;
        return -1;
    }
    return afterOpen(real(path, flags, mode), AT_FDCWD, path);
}

int openAtPath(OpenAtFn real, int dirFd, const char* path, int flags, mode_t mode)
{
    if (shouldFail(Op::Open, absolutePath(dirFd, path))) {
        errno = g_config.error;
        return -1;
    }
    return afterOpen(real(dirFd, path, flags, mode), dirFd, path);
}

mode_t modeArgument(int flags, va_list args)
{
    // The mode argument exists only with O_CREAT or O_TMPFILE. O_TMPFILE contains O_DIRECTORY's
    // bit, hence the comparison against the whole mask.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
        return static_cast<mode_t>(va_arg(args, int));
    return 0;
}

// How many of `count` bytes the write on fd may pass; -1 when it must fail.
ssize_t allowedBytes(int fd, size_t count)
{
    if (fd < 0 || fd >= kMaxFds)
        return static_cast<ssize_t>(count);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_config.op != Op::Write || !g_fds[fd].matched)
        return static_cast<ssize_t>(count);
    // With after 150, 100 already written and count 4096, room is 50 and 50 bytes pass. The next
    // call finds room 0 and fails.
    const long long room = g_config.after - g_fds[fd].written;
    if (room <= 0)
        return -1;
    return static_cast<ssize_t>(room < static_cast<long long>(count) ? room : static_cast<long long>(count));
}

void countWritten(int fd, ssize_t n)
{
    // Failed and empty writes add nothing.
    if (fd < 0 || fd >= kMaxFds || n <= 0)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_fds[fd].written += n;
}

// Decides the descriptor-based faults: writev, fsync, fdatasync and close.
bool fdFails(Op op, int fd)
{
    if (fd < 0 || fd >= kMaxFds)
        return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_config.op == op && g_fds[fd].matched;
}

} // namespace

extern "C" {

// Rereads the environment; tests that set the variables at run time call it.
__attribute__((visibility("default"))) void velmora_fault_reload()
{
    loadConfig();
}

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    // Resolved once on the first call; open64 and the at-variants below follow the same path.
    static OpenFn real = realFunction<OpenFn>("open");
    return openPath(real, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    static OpenFn real = realFunction<OpenFn>("open64");
    return openPath(real, path, flags, mode);
}

int openat(int dirFd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    static OpenAtFn real = realFunction<OpenAtFn>("openat");
    return openAtPath(real, dirFd, path, flags, mode);
}

int openat64(int dirFd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    static OpenAtFn real = realFunction<OpenAtFn>("openat64");
    return openAtPath(real, dirFd, path, flags, mode);
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    using WriteFn = ssize_t (*)(int, const void*, size_t);
    static WriteFn realWrite = realFunction<WriteFn>("write");
    const ssize_t allowed = allowedBytes(fd, count);
    // A zero-byte write gets an allowed count of 0 and still reaches the real call.
    if (allowed < 0 || (allowed == 0 && count > 0)) {
        errno = g_config.error;
        return -1;
    }
    // The real write gets only the allowed bytes, so the caller sees a short write, as on a disk
    // that filled mid-write.
    const ssize_t n = realWrite(fd, buffer, static_cast<size_t>(allowed));
    countWritten(fd, n);
    return n;
}

ssize_t writev(int fd, const struct iovec* vectors, int count)
{
    using WritevFn = ssize_t (*)(int, const struct iovec*, int);
    static WritevFn realWritev = realFunction<WritevFn>("writev");
    // Unmatched descriptors go straight to the real writev.
    if (fdFails(Op::Write, fd)) {
        // Rare in the program; the whole vector goes through write() so the limit holds.
        ssize_t total = 0;
        for (int i = 0; i < count; ++i) {
            const ssize_t n = write(fd, vectors[i].iov_base, vectors[i].iov_len);
            // If part of the data was written, that partial count is returned instead of an error.
            if (n < 0)
                return total > 0 ? total : -1;
            total += n;
            // A short piece ends the loop, so the caller sees one short write.
            if (static_cast<size_t>(n) < vectors[i].iov_len)
                break;
        }
        return total;
    }
    return realWritev(fd, vectors, count);
}

int fsync(int fd)
{
    using FsyncFn = int (*)(int);
    static FsyncFn realFsync = realFunction<FsyncFn>("fsync");
    // fsync and fdatasync both fail under the "fsync" op.
    if (fdFails(Op::Fsync, fd)) {
        errno = g_config.error;
        return -1;
    }
    return realFsync(fd);
}

int fdatasync(int fd)
{
    using FsyncFn = int (*)(int);
    static FsyncFn realFdatasync = realFunction<FsyncFn>("fdatasync");
    if (fdFails(Op::Fsync, fd)) {
        errno = g_config.error;
        return -1;
    }
    return realFdatasync(fd);
}

int close(int fd)
{
    using CloseFn = int (*)(int);
    static CloseFn realClose = realFunction<CloseFn>("close");
    // Decided before the state is cleared below.
    const bool fail = fdFails(Op::Close, fd);
    if (fd >= 0 && fd < kMaxFds) {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The slot is cleared before the descriptor number is released, so a reused number starts
        // clean.
        g_fds[fd] = FdState{};
    }
    const int result = realClose(fd);
    // The real close always happens; only a successful one is turned into a failure.
    if (fail && result == 0) {
        // As on a network file system: the descriptor is gone, the data may not be.
        errno = g_config.error;
        return -1;
    }
    return result;
}

int rename(const char* from, const char* to)
{
    using RenameFn = int (*)(const char*, const char*);
    static RenameFn realRename = realFunction<RenameFn>("rename");
    // Either the source or the target path can trigger the fault, and the check comes before the
    // real call, so nothing is moved.
    if (shouldFail(Op::Rename, absolutePath(AT_FDCWD, from)) || shouldFail(Op::Rename, absolutePath(AT_FDCWD, to))) {
        errno = g_config.error;
        return -1;
    }
    return realRename(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    using RenameAtFn = int (*)(int, const char*, int, const char*);
    static RenameAtFn realRenameAt = realFunction<RenameAtFn>("renameat");
    // Each path is made absolute against its own directory descriptor before matching.
    if (shouldFail(Op::Rename, absolutePath(fromDir, from)) || shouldFail(Op::Rename, absolutePath(toDir, to))) {
        errno = g_config.error;
        return -1;
    }
    return realRenameAt(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    using RenameAt2Fn = int (*)(int, const char*, int, const char*, unsigned int);
    static RenameAt2Fn realRenameAt2 = realFunction<RenameAt2Fn>("renameat2");
    // Flags pass through untouched; only the paths decide the fault.
    if (shouldFail(Op::Rename, absolutePath(fromDir, from)) || shouldFail(Op::Rename, absolutePath(toDir, to))) {
        errno = g_config.error;
        return -1;
    }
    return realRenameAt2(fromDir, from, toDir, to, flags);
}

} // extern "C"
