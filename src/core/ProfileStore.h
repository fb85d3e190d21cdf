#pragma once
// Profiles: the people whose rhythms the program shows, kept in the
// dates file as 114-byte records.
#include "core/FileIo.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace velmora {

struct ProfileRecord {
    static constexpr int kSize = 114;
    static constexpr int kNameCapacity = 99;
    static constexpr int kBirthDateCapacity = 11;

    QString Name;
    QString BirthDate;
    std::uint8_t LogoIndex = 0;
    std::uint8_t Selected = 0;

    // Layout: [0] name length, [1..99] name, [100] date length,
    // [101..111] date, [112] logo index, [113] selected. Unused bytes are 0.
    // Throws EncodingError for characters Windows-1251 cannot hold.
    QByteArray toBytes() const;
    static ProfileRecord fromBytes(const char* bytes);
};

using ProfileList = std::vector<ProfileRecord>;

// The most profiles the program keeps: a list it can show and a backup it
// can write and load again. Nothing that adds profiles goes past it.
inline constexpr int kMaxProfiles = 10000;

// Name + "  -  " + BirthDate.
QString profileCaption(const ProfileRecord& profile);
QString profileCaption(const QString& name, const QString& birthDate);

QString datesFilePath(const QString& programFolder);

// Whole records of the file in order; a trailing partial record is ignored.
// Only for reads that never lead to writing the file: a window that may
// save the profiles reads them through readDatesFile.
ProfileList loadProfiles(const QString& datesFile);
ProfileList profilesFromBytes(const QByteArray& bytes);

// A dates file that ends in a partial record is damaged: the next save would
// cut that tail off, so a copy of the file is kept beside it first. Returns
// the message telling the user so; empty when the file holds whole records
// only. Throws IoError when the copy cannot be written.
QString keepDamagedDatesFile(const QString& datesFile);

// The read of the dates file that a save may follow: the whole records,
// and for a file ending in a partial record the copy keepDamagedDatesFile
// makes, with its message in `damage`. When that copy cannot be written,
// `kept` is false and `damage` says why: the file must then not be replaced.
// Throws IoError when the file cannot be read.
struct DatesFileRead {
    QByteArray bytes; // the file as read
    ProfileList profiles;
    QString damage;
    bool kept = true;
};
DatesFileRead readDatesFile(const QString& datesFile);

// Writes every record, replacing the file atomically.
void writeProfiles(const QString& datesFile, const ProfileList& profiles, Writer writer = Writer::Anyone);

// Marks the profile at index (and unmarks all others). An index outside
// the list marks the first profile, so a written file always has one mark.
void markSelectedProfile(ProfileList& profiles, int index);

// Marks the current profile and writes the list: the data owner's file.
void saveProfiles(const QString& datesFile, ProfileList& profiles, int currentIndex);

// Index of the last marked profile; the first one when none is marked;
// -1 for an empty list.
int selectedProfileIndex(const ProfileList& profiles);

// What keeps a text from being a profile's name, as the profile editor
// and a loaded backup both check it.
enum class NameFault { None, Empty, ControlCharacter, Unstorable, TooLong };
NameFault checkProfileName(const QString& name);

// Each character of text the profile file's code page cannot hold, once,
// separated by blanks.
QString lettersOutsideCp1251(const QString& text);

// Why a stored birth-date text is no date as the editor stores it (the
// editor's date rule, written back as dd.mm.yyyy); empty when it is one.
QString birthDateProblem(const QString& text);

// Cuts a name to 99 and a date to 11 characters, as the record stores them.
ProfileRecord makeProfile(const QString& name, const QString& birthDate, int logoIndex);

} // namespace velmora
