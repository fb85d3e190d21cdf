/*
 * Keeps the program's settings in a fixed binary record in the data folder and names the paths of
 * that folder. SettingsRecord::toBytes and fromBytes lay the fields out little-endian at fixed
 * offsets through putU32 and getU32. loadSettings is the start-of-run path: it clears stale
 * temporary files, writes the defaults when no file exists, reads the file back, rejects empty or
 * short files and resets out-of-range values through sanitizeSettings. saveSettings writes the
 * record back atomically.
 */
#include "core/SettingsStore.h"

#include "core/Errors.h"
#include "core/FileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

// The exit delay's timer counts milliseconds in 32 bits; an hour is plenty.
constexpr std::int32_t kMaxExitDelay = 3600;
// Three digits: what the table dialog's count field shows. Above 250 the
// dialog caps the count with its own message.
constexpr std::int32_t kMaxStoredTableDays = 999;

// Little-endian: 0x11223344 is stored as the bytes 44 33 22 11.
void putU32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint32_t getU32(const QByteArray& b, int at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

std::uint8_t getU8(const QByteArray& b, int at)
{
    return static_cast<std::uint8_t>(b[at]);
}

} // namespace

QByteArray SettingsRecord::toBytes() const
{
    // The fields fill offsets 0 to 55.
    QByteArray b(kSize, '\0');
    putU32(b, 0, BackgroundColor);
    putU32(b, 4, TextColor);
    putU32(b, 8, PhysicalColor);
    putU32(b, 12, EmotionalColor);
    putU32(b, 16, IntellectualColor);
    putU32(b, 20, CreativeColor);
    putU32(b, 24, static_cast<std::uint32_t>(TableDays));
    putU32(b, 28, static_cast<std::uint32_t>(ExitDelay));
    b[32] = static_cast<char>(ShortView);
    // Unused bytes are written back as they were read, so a round trip keeps them unchanged.
    for (int i = 0; i < 3; ++i)
        b[33 + i] = static_cast<char>(unused33[i]);
    putU32(b, 36, static_cast<std::uint32_t>(WindowHeight));
    putU32(b, 40, static_cast<std::uint32_t>(WindowWidth));
    putU32(b, 44, static_cast<std::uint32_t>(WindowLeft));
    putU32(b, 48, static_cast<std::uint32_t>(WindowTop));
    b[52] = static_cast<char>(ColoredLabels);
    b[53] = static_cast<char>(Algorithm);
    b[54] = static_cast<char>(unused54[0]);
    b[55] = static_cast<char>(unused54[1]);
    return b;
}

SettingsRecord SettingsRecord::fromBytes(const QByteArray& b)
{
    const int size = static_cast<int>(b.size());
    // Only too few bytes are refused; bytes past the record are ignored.
    if (size < kSize)
        throw IoError(QCoreApplication::translate("velmora::SettingsStore",
                                                  "Файл настроек повреждён: %n байт вместо %1", nullptr, size)
                          .arg(kSize));
    SettingsRecord s;
    s.BackgroundColor = getU32(b, 0);
    s.TextColor = getU32(b, 4);
    s.PhysicalColor = getU32(b, 8);
    s.EmotionalColor = getU32(b, 12);
    s.IntellectualColor = getU32(b, 16);
    s.CreativeColor = getU32(b, 20);
    // Signed fields come back through their two's-complement bits, so a stored WindowLeft of -10
    // reads as -10.
    s.TableDays = static_cast<std::int32_t>(getU32(b, 24));
    s.ExitDelay = static_cast<std::int32_t>(getU32(b, 28));
    s.ShortView = getU8(b, 32);
    for (int i = 0; i < 3; ++i)
        s.unused33[i] = getU8(b, 33 + i);
    s.WindowHeight = static_cast<std::int32_t>(getU32(b, 36));
    s.WindowWidth = static_cast<std::int32_t>(getU32(b, 40));
    s.WindowLeft = static_cast<std::int32_t>(getU32(b, 44));
    s.WindowTop = static_cast<std::int32_t>(getU32(b, 48));
    s.ColoredLabels = getU8(b, 52);
    s.Algorithm = getU8(b, 53);
    s.unused54[0] = getU8(b, 54);
    s.unused54[1] = getU8(b, 55);
    return s;
}

QString dataFolderPath(const QString& programFolder)
{
    // Ends in a separator so that callers can append a bare file name.
    return programFolder + QStringLiteral("/data/");
}

QString settingsFilePath(const QString& programFolder)
{
    return dataFolderPath(programFolder) + QStringLiteral("settings.qdn");
}

void ensureDataFolder(const QString& programFolder)
{
    const QString folder = dataFolderPath(programFolder);
    QString whyNot;
    // ensureFolder gets the path without the final slash, and the message shows the path with
    // native separators.
    if (!ensureFolder(programFolder + QStringLiteral("/data"), &whyNot))
        throw IoError(QCoreApplication::translate("velmora::SettingsStore", "Не удаётся создать папку данных %1: %2")
                          .arg(QDir::toNativeSeparators(folder), whyNot));
}

bool sanitizeSettings(SettingsRecord& settings)
{
    const SettingsRecord defaults;
    bool changed = false;
    // One generic lambda serves every field type. It replaces an invalid value with the default
    // and notes that something changed.
    const auto fix = [&changed](auto& field, auto fallback, bool valid) {
        if (!valid) {
            field = fallback;
            changed = true;
        }
    };
    // A color counts as valid only when its top byte is zero.
    const auto colorValid = [](Color c) { return (c & 0xFF000000u) == 0; };
    fix(settings.BackgroundColor, defaults.BackgroundColor, colorValid(settings.BackgroundColor));
    fix(settings.TextColor, defaults.TextColor, colorValid(settings.TextColor));
    fix(settings.PhysicalColor, defaults.PhysicalColor, colorValid(settings.PhysicalColor));
    fix(settings.EmotionalColor, defaults.EmotionalColor, colorValid(settings.EmotionalColor));
    fix(settings.IntellectualColor, defaults.IntellectualColor, colorValid(settings.IntellectualColor));
    fix(settings.CreativeColor, defaults.CreativeColor, colorValid(settings.CreativeColor));
    fix(settings.TableDays, defaults.TableDays, settings.TableDays >= 0 && settings.TableDays <= kMaxStoredTableDays);
    // Zero is refused as well as negatives: an ExitDelay of 0 or of 4000 is reset to the default.
    fix(settings.ExitDelay, defaults.ExitDelay, settings.ExitDelay >= 1 && settings.ExitDelay <= kMaxExitDelay);
    // Window size and position, ColoredLabels and Algorithm are not checked.
    fix(settings.ShortView, defaults.ShortView, settings.ShortView <= 1);
    return changed;
}

void loadSettings(const QString& programFolder, SettingsRecord& settings)
{
    // The reset comes first so that, when a later step throws, the caller is left holding the
    // defaults the messages speak of.
    settings = SettingsRecord{};
    // Once a run, at start: temporary files of saves killed before their rename.
    removeStaleTempFiles(dataFolderPath(programFolder));
    const QString path = settingsFilePath(programFolder);
    if (!fileOrLinkExists(path)) {
        ensureDataFolder(programFolder);
        // The new file of defaults is then read back like any other file, through the same checks.
        writeFileAtomically(path, SettingsRecord{}.toBytes(), Writer::DataOwner);
    }
    // The defaults too are read back from the file.
    const QByteArray bytes = readWholeFile(path);
    // An empty file gets its own message before the short-file check.
    if (bytes.isEmpty())
        throw IoError(QCoreApplication::translate("velmora::SettingsStore",
                                                  "Файл настроек %1 пуст (0 байт): его запись не завершилась, "
                                                  "например из-за нехватки места на диске. "
                                                  "Взяты настройки по умолчанию.")
                          .arg(QDir::toNativeSeparators(path)));
    const int size = static_cast<int>(bytes.size());
    if (size < SettingsRecord::kSize)
        throw IoError(QCoreApplication::translate("velmora::SettingsStore",
                                                  "Файл настроек %1 повреждён: в нём %n байт вместо %2. "
                                                  "Взяты настройки по умолчанию.",
                                                  nullptr, size)
                          .arg(QDir::toNativeSeparators(path), QString::number(SettingsRecord::kSize)));
    settings = SettingsRecord::fromBytes(bytes);
    // Out-of-range fields are reset only in the settings handed back; the file stays as it was
    // read.
    sanitizeSettings(settings);
}

void saveSettings(const QString& programFolder, const SettingsRecord& settings)
{
    // Does not create the data folder; loadSettings creates it when the settings file is missing.
    writeFileAtomically(settingsFilePath(programFolder), settings.toBytes(), Writer::DataOwner);
}

} // namespace velmora
