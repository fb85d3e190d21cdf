// The settings loader: a short file is an error, anything else loads into
// values the program can use, and saving them loads them back unchanged.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>

using namespace velmora;
using velmora::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString program = velmora::fuzz::scratchFolder();
    QDir().mkpath(dataFolderPath(program));
    {
        QFile file(settingsFilePath(program));
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
                "the input file is written");
    }
    SettingsRecord settings;
    // Starting from -1 rather than the default lets the refusal branch show that loadSettings put
    // the defaults back instead of leaving the record as it was.
    settings.ExitDelay = -1;
    try {
        loadSettings(program, settings);
    } catch (const IoError&) {
        // Refusal is allowed only below SettingsRecord::kSize bytes; a longer file, trailing bytes
        // and all, must load.
        require(bytes.size() < SettingsRecord::kSize, "only a short file is refused");
        require(settings == SettingsRecord{}, "a refused file leaves the defaults");
        return 0;
    }
    require(bytes.size() >= SettingsRecord::kSize, "a short file is refused");
    SettingsRecord copy = settings;
    // Run on a copy, a false result from sanitizeSettings shows the loader already left every
    // field in the range the program uses.
    require(!sanitizeSettings(copy), "loaded values need no more repair");
    require(settings.ExitDelay >= 0 && settings.ExitDelay <= 3600, "a usable exit delay");
    require(settings.TableDays >= 0 && settings.ShortView <= 1, "usable table days and view");
    // Shifting by 24 leaves only the top byte of each colour, which must be zero.
    require((settings.BackgroundColor >> 24) == 0 && (settings.TextColor >> 24) == 0, "colours without a top byte");

    // Loading into a fresh record checks that saving keeps every field the loader reads.
    saveSettings(program, settings);
    SettingsRecord again;
    loadSettings(program, again);
    require(again == settings, "saved settings load back unchanged");
    return 0;
}
