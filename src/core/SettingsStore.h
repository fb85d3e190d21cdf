#pragma once
// User settings: one 56-byte little-endian record in data/settings.qdn.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace velmora {

using Color = std::uint32_t; // 0x00BBGGRR, red in the lowest byte

struct SettingsRecord {
    static constexpr int kSize = 56;

    Color BackgroundColor = 0x00998877;
    Color TextColor = 0x00FFFFFF;
    Color PhysicalColor = 0x0000CC33;
    Color EmotionalColor = 0x003C14DC;
    Color IntellectualColor = 0x0000D7FF;
    Color CreativeColor = 0x00800080;
    std::int32_t TableDays = 7;
    std::int32_t ExitDelay = 4;
    std::uint8_t ShortView = 0;
    std::array<std::uint8_t, 3> unused33{};
    std::int32_t WindowHeight = 358;
    std::int32_t WindowWidth = 605;
    std::int32_t WindowLeft = 103;
    std::int32_t WindowTop = 73;
    std::uint8_t ColoredLabels = 0;
    std::uint8_t Algorithm = 1;
    std::array<std::uint8_t, 2> unused54{};

    QByteArray toBytes() const;
    // Reads the first 56 bytes; throws IoError when fewer are given.
    static SettingsRecord fromBytes(const QByteArray& bytes);

    bool operator==(const SettingsRecord& other) const { return toBytes() == other.toBytes(); }
};

QString dataFolderPath(const QString& programFolder); // with its final "/"
QString settingsFilePath(const QString& programFolder);

// Removes stale temporary files of killed saves from the data folder,
// creates the file with the defaults when missing, then reads it. On a
// read failure `settings` holds the defaults and the IoError is thrown; an
// empty file and a short one are told apart. Values no menu can give and the
// program cannot use (see sanitizeSettings) fall back to their defaults.
// A data folder that cannot be created throws an IoError saying why.
void loadSettings(const QString& programFolder, SettingsRecord& settings);

// Replaces out-of-range values by the defaults: a negative or huge
// ExitDelay (0..3600 s kept) or TableDays (0..999 kept, what the table
// dialog's count field can hold), ShortView other than 0 or 1, colours with
// the top byte set. Every other field stays as it was. True when it changed
// anything.
bool sanitizeSettings(SettingsRecord& settings);

// Writes the record, replacing the file atomically.
void saveSettings(const QString& programFolder, const SettingsRecord& settings);

// Makes sure the data folder exists; throws an IoError naming the folder
// and the reason it cannot be made.
void ensureDataFolder(const QString& programFolder);

// Colour helpers for drawing.
inline std::uint8_t colorRed(Color c) { return c & 0xFF; }
inline std::uint8_t colorGreen(Color c) { return (c >> 8) & 0xFF; }
inline std::uint8_t colorBlue(Color c) { return (c >> 16) & 0xFF; }
inline Color makeColor(int r, int g, int b)
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

} // namespace velmora
