/*
 * Reads, checks and writes the dates file, a plain run of fixed-size profile records with no
 * header. ProfileRecord::toBytes and fromBytes map one record to its bytes through putText and
 * takeText, and profilesFromBytes and writeProfiles apply them to a whole list. readDatesFile is
 * the read a save may follow: through keepDamaged it keeps a copy of a file that ends in a partial
 * record before a later writeProfiles can cut that tail off. The remaining functions mark the
 * selected profile and check names, dates and logo numbers before they reach a record.
 */
#include "core/ProfileStore.h"

#include "core/DateText.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace velmora {

namespace {

// Offsets inside one record. Each text field starts with its length byte, so the name takes bytes
// 0..99 and the date takes bytes 100..111.
constexpr int kNameOffset = 0;
constexpr int kBirthDateOffset = 100;
constexpr int kLogoOffset = 112;
constexpr int kSelectedOffset = 113;

// Writes a length byte and then the encoded text. The text is cut to capacity characters first,
// and Windows-1251 uses one byte per character, so the bytes end before the next field. Bytes
// after the text stay as the caller set them, which is zero in toBytes.
void putText(QByteArray& record, int offset, const QString& text, int capacity)
{
    const QByteArray bytes = encodeCp1251(text.left(capacity));
    record[offset] = static_cast<char>(bytes.size());
    for (int i = 0; i < bytes.size(); ++i)
        record[offset + 1 + i] = bytes[i];
}

QString takeText(const char* record, int offset, int capacity)
{
    // The stored length is capped at capacity. A damaged length byte of 200 in the name field
    // still reads only 99 bytes and never runs into the date.
    const int length = qMin<int>(static_cast<unsigned char>(record[offset]), capacity);
    return decodeCp1251(QByteArray(record + offset + 1, length));
}

} // namespace

QByteArray ProfileRecord::toBytes() const
{
    // Starting from all zeros keeps the unused tail of each text field zero, as the layout asks.
    QByteArray record(kSize, '\0');
    putText(record, kNameOffset, Name, kNameCapacity);
    putText(record, kBirthDateOffset, BirthDate, kBirthDateCapacity);
    record[kLogoOffset] = static_cast<char>(LogoIndex);
    record[kSelectedOffset] = static_cast<char>(Selected);
    return record;
}

// bytes must point at a whole record; profilesFromBytes passes only offsets that have kSize bytes
// behind them.
ProfileRecord ProfileRecord::fromBytes(const char* bytes)
{
    ProfileRecord profile;
    profile.Name = takeText(bytes, kNameOffset, kNameCapacity);
    profile.BirthDate = takeText(bytes, kBirthDateOffset, kBirthDateCapacity);
    profile.LogoIndex = static_cast<std::uint8_t>(bytes[kLogoOffset]);
    profile.Selected = static_cast<std::uint8_t>(bytes[kSelectedOffset]);
    return profile;
}

QString profileCaption(const ProfileRecord& profile)
{
    return profileCaption(profile.Name, profile.BirthDate);
}

QString profileCaption(const QString& name, const QString& birthDate)
{
    return name + QStringLiteral("  -  ") + birthDate;
}

QString datesFilePath(const QString& programFolder)
{
    return dataFolderPath(programFolder) + QStringLiteral("dates.qdn");
}

ProfileList loadProfiles(const QString& datesFile)
{
    return profilesFromBytes(readWholeFile(datesFile));
}

ProfileList profilesFromBytes(const QByteArray& bytes)
{
    // Integer division counts whole records: 300 bytes give 2 records, and the last 72 bytes are
    // dropped.
    const int count = bytes.size() / ProfileRecord::kSize; // a partial tail is ignored
    ProfileList profiles;
    profiles.reserve(count);
    for (int i = 0; i < count; ++i)
        profiles.push_back(ProfileRecord::fromBytes(bytes.constData() + i * ProfileRecord::kSize));
    return profiles;
}

namespace {

QString keepDamaged(const QString& datesFile, qint64 size)
{
    // Uses the same arithmetic as profilesFromBytes. 300 bytes leave a tail of 72, so the file
    // counts as damaged; 228 bytes leave none, and no copy is made.
    const qint64 tail = size % ProfileRecord::kSize;
    if (tail == 0)
        return QString();
    const QString file = QDir::toNativeSeparators(datesFile);
    const int tailBytes = static_cast<int>(tail);
    QString copy;
    // The copy is kept before any message is built, so a failed copy replaces the report with one
    // that carries the copy's own error text.
    try {
        copy = keepDamagedCopy(datesFile);
    } catch (const IoError& e) {
        throw IoError(QCoreApplication::translate("velmora::ProfileStore", "Файл профилей %1 повреждён: в конце неполная запись (%n байт), "
                                                "а сохранить его копию не удалось. %2",
                                                nullptr, tailBytes)
                          .arg(file, e.text()));
    }
    // Reports the tail size, the number of whole records loaded (size / kSize, which is 2 for 300
    // bytes) and where the copy went.
    return QCoreApplication::translate("velmora::ProfileStore", "Файл профилей %1 повреждён: в конце неполная запись (%n байт). "
                                       "Загружены целые записи: %2. Копия исходного файла сохранена как %3.",
                                       nullptr, tailBytes)
        .arg(file, QString::number(size / ProfileRecord::kSize), QDir::toNativeSeparators(copy));
}

} // namespace

// Judges the file's size on disk at this moment, unlike readDatesFile, which judges the bytes it
// read.
QString keepDamagedDatesFile(const QString& datesFile)
{
    // The records were read just before; only the length matters here.
    return keepDamaged(datesFile, QFileInfo(datesFile).size());
}

DatesFileRead readDatesFile(const QString& datesFile)
{
    DatesFileRead read;
    // A failing read throws out of here before any field of the result is set.
    const QByteArray bytes = readWholeFile(datesFile);
    read.bytes = bytes;
    read.profiles = profilesFromBytes(bytes);
    // The length judged is the one read, not whatever the file holds now.
    try {
        // Catching here still lets the whole records reach the caller, together with the copy's
        // error text.
        read.damage = keepDamaged(datesFile, bytes.size());
    } catch (const IoError& e) {
        read.damage = e.text();
        read.kept = false;
    }
    return read;
}

void writeProfiles(const QString& datesFile, const ProfileList& profiles, Writer writer)
{
    QByteArray bytes;
    // Every record is kSize bytes, so the reserve is exact.
    bytes.reserve(static_cast<int>(profiles.size()) * ProfileRecord::kSize);
    for (const ProfileRecord& profile : profiles)
        bytes.append(profile.toBytes()); // encoding errors stop before anything is written
    writeFileAtomically(datesFile, bytes, writer);
}

void markSelectedProfile(ProfileList& profiles, int index)
{
    // With three profiles and index 5, the first profile is marked; an empty list is left as it
    // is.
    if (profiles.empty())
        return;
    if (index < 0 || index >= static_cast<int>(profiles.size()))
        index = 0;
    for (ProfileRecord& profile : profiles)
        profile.Selected = 0;
    profiles[index].Selected = 1;
}

void saveProfiles(const QString& datesFile, ProfileList& profiles, int currentIndex)
{
    markSelectedProfile(profiles, currentIndex);
    writeProfiles(datesFile, profiles, Writer::DataOwner);
}

int selectedProfileIndex(const ProfileList& profiles)
{
    // Starts at the first profile so that a list with no mark still names one. Later marks
    // overwrite earlier ones, so marks on 1 and 2 give 2.
    int selected = profiles.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(profiles.size()); ++i) {
        if (profiles[i].Selected != 0)
            selected = i;
    }
    return selected;
}

NameFault checkProfileName(const QString& name)
{
    // The checks run in this order and the first one that fails is reported. A 150-character name
    // holding a character outside Windows-1251 gives Unstorable, not TooLong.
    if (name.isEmpty())
        return NameFault::Empty;
    for (const QChar ch : name) {
        // Tabs and line breaks would split the name in every list and file
        // that shows it.
        if (ch.category() == QChar::Other_Control)
            return NameFault::ControlCharacter;
    }
    if (!isCp1251Encodable(name))
        return NameFault::Unstorable;
    if (name.size() > ProfileRecord::kNameCapacity)
        return NameFault::TooLong;
    return NameFault::None;
}

QString lettersOutsideCp1251(const QString& text)
{
    QStringList letters;
    // Going by code points keeps a character made of a surrogate pair whole, so it is tested and
    // listed as one letter.
    for (const char32_t codePoint : text.toUcs4()) {
        const QString letter = QString::fromUcs4(&codePoint, 1);
        // contains keeps each letter once, in the order it first appears.
        if (!isCp1251Encodable(letter) && !letters.contains(letter))
            letters << letter;
    }
    return letters.join(QLatin1Char(' '));
}

QString birthDateProblem(const QString& text)
{
    const QDate date = parseTypedDate(text);
    if (text.isEmpty())
        return QCoreApplication::translate("velmora::ProfileStore", "дата рождения не указана");
    // The parsed date must format back to exactly the typed text. A text that parses but is
    // written differently from dd.mm.yyyy, such as one without leading zeros, is reported too.
    if (!date.isValid() || formatDateText(date) != text)
        return QCoreApplication::translate("velmora::ProfileStore", "«%1» — не дата в виде дд.мм.гггг").arg(text);
    return QString();
}

ProfileRecord makeProfile(const QString& name, const QString& birthDate, int logoIndex)
{
    // The index is stored in a single byte of the record, hence the range 0..255.
    if (logoIndex < 0 || logoIndex > 255)
        throw RangeError(QCoreApplication::translate("velmora::ProfileStore", "Номер логотипа %1 вне диапазона 0..255").arg(logoIndex));
    ProfileRecord profile;
    // The cuts count UTF-16 characters, matching putText's own cut. Selected stays 0 until
    // markSelectedProfile runs.
    profile.Name = name.left(ProfileRecord::kNameCapacity);
    profile.BirthDate = birthDate.left(ProfileRecord::kBirthDateCapacity);
    profile.LogoIndex = static_cast<std::uint8_t>(logoIndex);
    return profile;
}

} // namespace velmora
