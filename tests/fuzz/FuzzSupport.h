#pragma once
// Shared by the fuzz targets: a scratch program folder and a check that
// stops the run with a finding when an invariant breaks.
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace velmora::fuzz {

inline void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// One folder for the whole run, emptied by the targets as they need.
inline const QString& scratchFolder()
{
    static QTemporaryDir dir;
    static const QString path = dir.path();
    require(dir.isValid(), "a scratch folder");
    return path;
}

} // namespace velmora::fuzz
