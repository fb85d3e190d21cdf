// The profile loader: whole records load, the tail is ignored, and a loaded
// list written and loaded again is the same list.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/ProfileStore.h"

#include <QFile>

using namespace velmora;
using velmora::fuzz::require;

namespace {

// Equality is judged only on Name, BirthDate, LogoIndex and Selected, record by record in order; a
// differing length fails at once.
bool sameList(const ProfileList& a, const ProfileList& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Name != b[i].Name || a[i].BirthDate != b[i].BirthDate || a[i].LogoIndex != b[i].LogoIndex
            || a[i].Selected != b[i].Selected)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = velmora::fuzz::scratchFolder() + QStringLiteral("/dates.qdn");
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
                "the input file is written");
    }
    ProfileList loaded = loadProfiles(path);
    // Integer division drops a partial record: a file holding two and a half records' worth of
    // bytes must give exactly two profiles.
    require(static_cast<qsizetype>(loaded.size()) == bytes.size() / ProfileRecord::kSize, "one profile per whole record");
    require(sameList(loaded, profilesFromBytes(bytes)), "the file and the bytes load alike");

    // The list is written over the same path, so the reload below reads what writeProfiles
    // produced, not the fuzzed bytes.
    writeProfiles(path, loaded); // every decoded text encodes again
    require(sameList(loadProfiles(path), loaded), "saved and loaded again gives the same list");

    // A result of -1 passes the range check; after markSelectedProfile a non-empty list must still
    // carry exactly one mark and an empty one none.
    const int selected = selectedProfileIndex(loaded);
    require(selected >= -1 && selected < static_cast<int>(loaded.size()), "the selection lies in the list");
    markSelectedProfile(loaded, selected);
    int marks = 0;
    for (const ProfileRecord& p : loaded)
        marks += p.Selected != 0;
    require(marks == (loaded.empty() ? 0 : 1), "a written list has exactly one mark");
    return 0;
}
