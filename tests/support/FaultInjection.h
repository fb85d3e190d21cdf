#pragma once
// Steers the fault library the fault tests are started with (LD_PRELOAD of
// tests/faults/shim): while an InjectedFault lives, the named system call
// fails with the error for files whose path matches the glob.
#include <QString>
#include <cerrno>

namespace velmora::test {

class InjectedFault {
public:
    // op: "open", "write", "fsync", "close" or "rename". For "write",
    // afterBytes bytes of each matching file go through before the failure.
    InjectedFault(const char* op, const QString& pathGlob, int error = ENOSPC, long long afterBytes = 0);
    ~InjectedFault();
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;

    // False when the program runs without the fault library.
    static bool available();
};

} // namespace velmora::test
