// The reminder file: any bytes read as choices within their ranges and a
// memory of shown days; what the program writes reads back as it wrote it,
// and a saved file keeps no day before the one it was saved on.
#include "FuzzSupport.h"
#include "core/ReminderFile.h"

using namespace velmora;
using velmora::fuzz::require;

namespace {

bool same(const ReminderFile& a, const ReminderFile& b)
{
    return a.settings == b.settings && a.shown == b.shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ReminderFile read = reminderFileFromBytes(bytes);
    require(read.settings.daysAhead >= 0 && read.settings.daysAhead <= ReminderSettings::kMaxDaysAhead,
            "days ahead within 0 .. 7");
    for (const ShownReminder& shown : read.shown)
        require(shown.day.isValid(), "every shown day is a date");

    // The first write may tidy what it read (a tab in a name becomes a
    // blank); from then on the file is stable.
    const QByteArray written = reminderFileBytes(read);
    const ReminderFile again = reminderFileFromBytes(written);
    require(same(reminderFileFromBytes(reminderFileBytes(again)), again), "a written file reads back as written");
    require(reminderFileBytes(again) == written, "writing what was read writes the same bytes");

    const QString folder = velmora::fuzz::scratchFolder();
    const QDate today(2024, 3, 15);
    saveReminderFile(folder, read, today);
    const ReminderFile saved = loadReminderFile(folder);
    require(saved.settings == read.settings, "the choices are saved as they are");
    for (const ShownReminder& shown : saved.shown)
        require(shown.day >= today, "days before the save are left out");
    return 0;
}
