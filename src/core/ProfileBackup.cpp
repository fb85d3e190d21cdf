/*
 * Builds, writes, reads and merges profile backups. makeProfileBackup gathers a list and its logo
 * files into a ProfileBackup. profileBackupBytes turns that into the text format with a SHA-256
 * last line, and writeProfileBackup checks the limits before handing the bytes to
 * writeFileAtomically. readProfileBackup caps the file size, and parseProfileBackup then checks
 * the header, version and checksum before it looks at any field. planBackupMerge works out,
 * without changing anything, which profiles and logos a load would add. applyBackupMerge carries
 * out such a plan, storing the logos first so that each added profile can point at its logo's new
 * image index.
 */
#include "core/ProfileBackup.h"

#include "core/FileIo.h"
#include "core/TextCodec.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>
#include <set>

namespace velmora {

namespace {

// The first field of the header line; parseProfileBackup refuses any file that does not start with
// it followed by a tab.
const QByteArray kMagic = QByteArrayLiteral("VELMORA-PROFILES");
// The name that opens the last line; its second field is the lowercase hex SHA-256 of every byte
// before that line.
const QByteArray kSumField = QByteArrayLiteral("sha256");
QString noSumLine()
{
    return QCoreApplication::translate("velmora::ProfileBackup", "файл повреждён: в конце нет строки контрольной суммы (файл обрезан или дописан)");
}

// Whole mebibytes, rounded down: kMaxBackupBytes (16 * 1024 * 1024) gives "16 МБ".
QString megabytes(qint64 bytes)
{
    return QCoreApplication::translate("velmora::ProfileBackup", "%1 МБ").arg(bytes / (1024 * 1024));
}

// A name or date as the message shows it: control characters as \xNN, so
// the message stays one line.
QString shown(const QString& text)
{
    QString out;
    for (const QChar ch : text) {
        // Only Other_Control characters are replaced, so a tab (0x09) is shown as "\x09" and every
        // other letter passes unchanged.
        if (ch.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out;
}

// Runs before anything is serialized, so a backup the parser would refuse on these counts is never
// written. The logo size is measured on the stored file bytes.
QString limitProblem(const ProfileBackup& backup)
{
    if (static_cast<qint64>(backup.profiles.size()) > kMaxBackupProfiles)
        return QCoreApplication::translate("velmora::ProfileBackup", "в копии больше %1 профилей, а больше программа не загружает")
            .arg(kMaxBackupProfiles);
    for (const auto& [number, file] : backup.logos) {
        if (file.size() > kMaxBackupLogoBytes)
            return QCoreApplication::translate("velmora::ProfileBackup", "логотип %1 больше %2 КБ, а рисунок 24х24 столько не занимает")
                .arg(number)
                .arg(kMaxBackupLogoBytes / 1024);
    }
    return QString();
}

// Escapes UTF-8 bytes, not characters. Only '%', bytes below 0x20 and DEL are escaped, and bytes
// from 0x80 up pass as they are. For example, "50%" becomes "50%25" and a tab becomes "%09".
// Escaping tab and LF is what keeps a field from splitting the line.
QByteArray escapeField(const QString& text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '%' || byte < 0x20 || byte == 0x7f)
            out += '%' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
        else
            out += c;
    }
    return out;
}

// Marked noreturn so that the switch cases in checkProfileFields need no break after the call.
[[noreturn]] void refuse(const QString& reason)
{
    throw ProfileBackupError(reason);
}

[[noreturn]] void refuseLine(int line, const QString& reason)
{
    refuse(QCoreApplication::translate("velmora::ProfileBackup", "строка %1: %2").arg(QString::number(line), reason));
}

// Gathers raw bytes first and decodes UTF-8 once at the end, so a multi-byte letter spelled as
// several %XX runs is still rebuilt. A trailing "%2" fails the i + 2 < size test, which leaves ok
// false, and the field is refused.
QString unescapeField(const QByteArray& field, int line)
{
    QByteArray bytes;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            bytes += field[i];
            continue;
        }
        bool ok = false;
        const int byte = i + 2 < field.size() ? field.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (!ok)
            refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "неверная запись %XX"));
        bytes += static_cast<char>(byte);
        // Skips the two hex digits; the loop's ++i then moves past the last of them.
        i += 2;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sequence, including one produced by a %XX byte, refuses the line rather
    // than letting a replacement character into a name.
    if (utf8.hasError())
        refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "текст не в UTF-8"));
    return text;
}

// Both bounds are inclusive. The first-character test turns away a leading sign, so "-1" is
// refused even when -1 would lie within the bounds.
int numberField(const QByteArray& field, int line, int least, int most)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    // Only plain digits: "+1" or " 1" would not be written by the program.
    if (!ok || field.isEmpty() || field.front() < '0' || field.front() > '9' || value < least || value > most)
        refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "«%1» — не число от %2 до %3")
                             .arg(QString::fromUtf8(field), QString::number(least), QString::number(most)));
    return value;
}

// The editor's rules for each field; the reason names the profile.
void checkProfileFields(const BackupProfile& profile, int number, int line)
{
    // The profile's 1-based position in the backup, as the messages name it.
    const QString who = QString::number(number);
    switch (checkProfileName(profile.name)) {
    case NameFault::None: break;
    case NameFault::Empty: refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "профиль %1: имя пустое").arg(who));
    case NameFault::ControlCharacter:
        refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "профиль %1 («%2»): в имени управляющий знак "
                                                                 "(табуляция, перевод строки и т. п.)")
                             .arg(who, shown(profile.name)));
    case NameFault::Unstorable:
        refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "профиль %1: имя содержит знак «%2», который нельзя "
                                                                 "сохранить в файле профилей")
                             .arg(who, lettersOutsideCp1251(profile.name).section(QLatin1Char(' '), 0, 0)));
    case NameFault::TooLong:
        refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "профиль %1: имя длиннее %2 знаков")
                             .arg(who, QString::number(ProfileRecord::kNameCapacity)));
    }
    const QString dateProblem = birthDateProblem(profile.birthDate);
    if (!dateProblem.isEmpty())
        refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "профиль %1 («%2»): дата рождения: %3")
                             .arg(who, profile.name, shown(dateProblem)));
}

} // namespace

// Profiles are compared field by field and in order. Logos are compared as whole maps, which means
// the same numbers with the same bytes.
bool ProfileBackup::operator==(const ProfileBackup& other) const
{
    if (logos != other.logos || profiles.size() != other.profiles.size())
        return false;
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        const BackupProfile& a = profiles[i];
        const BackupProfile& b = other.profiles[i];
        if (a.name != b.name || a.birthDate != b.birthDate || a.logo != b.logo || a.selected != b.selected)
            return false;
    }
    return true;
}

ProfileBackup makeProfileBackup(const QString& programFolder, const ProfileList& profiles, int currentIndex)
{
    ProfileBackup backup;
    const std::vector<LogoFile> files = scanLogoFolder(programFolder);
    // Logos are numbered 1, 2, … in the order scanLogoFolder returns them; number 0 is left to the
    // built-in picture.
    for (std::size_t i = 0; i < files.size(); ++i)
        backup.logos[static_cast<int>(i) + 1] = files[i].bytes;
    // An out-of-range currentIndex, such as -1, falls back to the profile the list itself marks as
    // selected.
    const int marked = currentIndex >= 0 && currentIndex < static_cast<int>(profiles.size())
                           ? currentIndex
                           : selectedProfileIndex(profiles);
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        BackupProfile profile;
        profile.name = profiles[i].Name;
        profile.birthDate = profiles[i].BirthDate;
        const int logo = profiles[i].LogoIndex;
        // A LogoIndex with no matching number becomes 0. For example, index 5 with only three logo
        // files gives the built-in picture.
        profile.logo = backup.logos.count(logo) ? logo : 0;
        profile.selected = static_cast<int>(i) == marked;
        backup.profiles.push_back(profile);
    }
    return backup;
}

QByteArray profileBackupBytes(const ProfileBackup& backup)
{
    // The sum computed below covers this header too, so a changed version number also breaks the
    // checksum.
    QByteArray bytes = kMagic + '\t' + QByteArray::number(kProfileBackupVersion) + '\n';
    for (const BackupProfile& profile : backup.profiles) {
        bytes += QByteArrayLiteral("profile\t") + (profile.selected ? '1' : '0') + '\t'
                 + QByteArray::number(profile.logo) + '\t' + escapeField(profile.birthDate) + '\t'
                 + escapeField(profile.name) + '\n';
    }
    // The map iterates in ascending key order, which is the order the parser demands of logo
    // lines.
    for (const auto& [number, file] : backup.logos)
        bytes += QByteArrayLiteral("logo\t") + QByteArray::number(number) + '\t' + file.toBase64() + '\n';
    const QByteArray sum = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    bytes += kSumField + '\t' + sum + '\n';
    return bytes;
}

ProfileBackup parseProfileBackup(const QByteArray& bytes)
{
    if (!bytes.startsWith(kMagic + '\t'))
        refuse(QCoreApplication::translate("velmora::ProfileBackup", "это не копия профилей Velmora"));
    const qsizetype headerEnd = bytes.indexOf('\n');
    const QByteArray versionText = bytes.mid(kMagic.size() + 1, headerEnd < 0 ? -1 : headerEnd - kMagic.size() - 1);
    bool versionOk = false;
    const int version = versionText.toInt(&versionOk);
    if (!versionOk || version < 1)
        refuse(QCoreApplication::translate("velmora::ProfileBackup", "файл повреждён: неверная строка заголовка"));
    if (version > kProfileBackupVersion)
        refuse(QCoreApplication::translate("velmora::ProfileBackup", "копия сделана более новой версией Velmora (формат %1), "
                                                    "а эта версия читает формат %2")
                   .arg(version)
                   .arg(kProfileBackupVersion));

    // The last line holds the checksum of everything before it; a cut or
    // changed file ends up here before any field is looked at.
    if (!bytes.endsWith('\n'))
        refuse(noSumLine());
    // Searching from size - 2 skips the file's final LF and finds the one that ends the line
    // before it. The + 1 turns "not found" (-1) into 0, which the next test refuses because a lone
    // sum line leaves no header.
    const qsizetype lastStart = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
    const QByteArray lastLine = bytes.mid(lastStart, bytes.size() - 1 - lastStart);
    if (lastStart == 0 || !lastLine.startsWith(kSumField + '\t'))
        refuse(noSumLine());
    // The body keeps its trailing LF, exactly as profileBackupBytes hashed it.
    const QByteArray body = bytes.left(lastStart);
    // The comparison is byte for byte against lowercase hex, so a sum written in uppercase does
    // not match.
    if (lastLine.mid(kSumField.size() + 1) != QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex())
        refuse(QCoreApplication::translate("velmora::ProfileBackup", "файл повреждён: контрольная сумма не сходится"));

    ProfileBackup backup;
    bool logosStarted = false;
    // Line by line in place: a split of the whole file would hold a copy of
    // every line at once.
    qsizetype at = headerEnd + 1;
    for (int line = 2; at < body.size(); ++line) {
        const qsizetype end = body.indexOf('\n', at);
        const QList<QByteArray> fields = body.mid(at, end - at).split('\t');
        at = end + 1;
        // Exactly five fields means four tabs, so a raw tab in a name is refused. Once a logo line
        // has appeared, any later profile line falls through to "неизвестная запись".
        if (fields[0] == "profile" && fields.size() == 5 && !logosStarted) {
            // Counted before each profile is added, so parsing stops on the first line past the
            // limit rather than after reading them all.
            if (static_cast<qint64>(backup.profiles.size()) >= kMaxBackupProfiles)
                refuse(QCoreApplication::translate("velmora::ProfileBackup", "в копии больше %1 профилей, а больше программа не загружает")
                           .arg(kMaxBackupProfiles));
            BackupProfile profile;
            profile.selected = numberField(fields[1], line, 0, 1) == 1;
            profile.logo = numberField(fields[2], line, 0, LogoList::kMaxCount - 1);
            profile.birthDate = unescapeField(fields[3], line);
            profile.name = unescapeField(fields[4], line);
            checkProfileFields(profile, static_cast<int>(backup.profiles.size()) + 1, line);
            backup.profiles.push_back(profile);
        } else if (fields[0] == "logo" && fields.size() == 3) {
            logosStarted = true;
            const int number = numberField(fields[1], line, 1, LogoList::kMaxCount - 1);
            // The test is strictly greater than the largest number so far (rbegin), so a repeated
            // number is refused as well as a smaller one.
            if (!backup.logos.empty() && number <= backup.logos.rbegin()->first)
                refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "логотипы не по возрастанию номеров"));
            // A cap on the base64 length, checked before decoding. With 16384 bytes this is 16384
            // / 3 * 4 + 4 = 21848 characters.
            if (fields[2].size() > kMaxBackupLogoBytes / 3 * 4 + 4)
                refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "логотип %1 больше %2 КБ, а рисунок 24х24 столько не занимает")
                                     .arg(number)
                                     .arg(kMaxBackupLogoBytes / 1024));
            const auto decoded = QByteArray::fromBase64Encoding(fields[2], QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "рисунок логотипа %1 записан с ошибкой").arg(number));
            QImage image;
            // The IoError from bitmapFromBytes is turned into a ProfileBackupError that names the
            // line.
            try {
                image = bitmapFromBytes(*decoded, QStringLiteral("logo %1").arg(number));
            } catch (const IoError&) {
                refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "логотип %1 — не рисунок BMP или рисунок обрезан").arg(number));
            }
            if (image.width() != LogoList::kSize || image.height() != LogoList::kSize)
                refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "логотип %1 не размера 24х24").arg(number));
            // The decoded file bytes are kept rather than the image, so writing the backup again
            // gives the same bytes.
            backup.logos[number] = *decoded;
        } else {
            refuseLine(line, QCoreApplication::translate("velmora::ProfileBackup", "неизвестная запись"));
        }
    }
    if (backup.profiles.empty())
        refuse(QCoreApplication::translate("velmora::ProfileBackup", "в копии нет ни одного профиля"));
    // Checked only after every line has been read, because the logo lines come after the profiles
    // that refer to them.
    for (const BackupProfile& profile : backup.profiles) {
        if (profile.logo != 0 && !backup.logos.count(profile.logo))
            refuse(QCoreApplication::translate("velmora::ProfileBackup", "профиль «%1» ссылается на логотип %2, которого нет в копии")
                       .arg(profile.name, QString::number(profile.logo)));
    }
    return backup;
}

// The size test gives a clear message before any read. readWholeFile is given the same limit, so a
// file that grows in between is still stopped.
ProfileBackup readProfileBackup(const QString& path)
{
    // Said before anything is read; the read itself stops at the same size.
    const qint64 size = QFileInfo(path).size();
    if (size > kMaxBackupBytes)
        throw IoError(QCoreApplication::translate("velmora::ProfileBackup", "Копия %1 не загружена: файл больше %2 (%3 байт), "
                                                "а копия профилей столько не занимает.")
                          .arg(QDir::toNativeSeparators(path), megabytes(kMaxBackupBytes), QString::number(size)));
    return parseProfileBackup(readWholeFile(path, kMaxBackupBytes));
}

// The counts are checked before serializing and the total size after, since base64 and escaping
// grow the text.
void writeProfileBackup(const QString& path, const ProfileBackup& backup)
{
    const QString problem = limitProblem(backup);
    if (!problem.isEmpty())
        refuse(QCoreApplication::translate("velmora::ProfileBackup", "Копия профилей не записана: %1").arg(problem));
    const QByteArray bytes = profileBackupBytes(backup);
    if (bytes.size() > kMaxBackupBytes)
        refuse(QCoreApplication::translate("velmora::ProfileBackup", "Копия профилей не записана: она заняла бы больше %1")
                   .arg(megabytes(kMaxBackupBytes)));
    writeFileAtomically(path, bytes);
}

// The set starts with the list's (name, birth date) pairs, so insert fails for a profile already
// in the list and also for a repeat inside the backup. For example, a backup holding the same name
// and date twice, loaded into an empty list, adds the first and skips the second.
BackupMergePlan planBackupMerge(const ProfileList& profiles, const LogoList& logos, const ProfileBackup& backup)
{
    BackupMergePlan plan;
    plan.restore = profiles.empty();
    std::set<std::pair<QString, QString>> present;
    for (const ProfileRecord& profile : profiles)
        present.insert({profile.Name, profile.BirthDate});
    std::set<int> logoNumbers;
    for (int i = 0; i < static_cast<int>(backup.profiles.size()); ++i) {
        const BackupProfile& profile = backup.profiles[static_cast<std::size_t>(i)];
        if (!present.insert({profile.name, profile.birthDate}).second) {
            plan.skipped.push_back(i);
            continue;
        }
        plan.added.push_back(i);
        if (profile.logo != 0)
            logoNumbers.insert(profile.logo);
    }
    // Only a restore brings in logos that no added profile refers to.
    if (plan.restore) {
        for (const auto& [number, file] : backup.logos)
            logoNumbers.insert(number);
    }
    plan.logos.assign(logoNumbers.begin(), logoNumbers.end());
    // Only one refusal is reported, and the profile count is tested before the logo count. For
    // example, 60 logos already held plus 5 to import is refused when 65 is over
    // LogoList::kMaxCount.
    if (profiles.size() + plan.added.size() > static_cast<std::size_t>(kMaxProfiles))
        plan.refusal = QCoreApplication::translate("velmora::ProfileBackup", "профилей стало бы больше %1: столько программа хранить не может")
                           .arg(kMaxProfiles);
    else if (logos.count() + static_cast<int>(plan.logos.size()) > LogoList::kMaxCount)
        plan.refusal = QCoreApplication::translate("velmora::ProfileBackup", "логотипов стало бы больше %1: столько программа хранить не может")
                           .arg(LogoList::kMaxCount);
    return plan;
}

ProfileList applyBackupMerge(const QString& programFolder, const ProfileList& profiles, int currentIndex,
                             LogoList& logos, const ProfileBackup& backup, const BackupMergePlan& plan)
{
    // A plan that carries a refusal is never applied; the refusal becomes a RangeError.
    if (!plan.refusal.isEmpty())
        throw RangeError(plan.refusal);
    std::map<int, int> imageIndex; // backup number -> index in the list
    // Logos are stored before the list is built, so that imageIndex can map each backup number to
    // the index storeLogo gave it.
    for (const int number : plan.logos) {
        const QByteArray& file = backup.logos.at(number);
        const QImage image = bitmapFromBytes(file, QStringLiteral("logo %1").arg(number));
        const LogoImport stored = storeLogo(programFolder, logos, image, file);
        if (stored.status != LogoImportStatus::Imported)
            throw IoError(logoImportMessage(stored, QString()));
        imageIndex[number] = stored.imageIndex;
    }
    ProfileList result = profiles;
    // Re-marks the list's current profile so that it stays selected when the added profiles are
    // appended.
    if (!result.empty())
        markSelectedProfile(result, currentIndex);
    int marked = -1;
    for (const int i : plan.added) {
        const BackupProfile& profile = backup.profiles[static_cast<std::size_t>(i)];
        result.push_back(
            makeProfile(profile.name, profile.birthDate, profile.logo == 0 ? 0 : imageIndex.at(profile.logo)));
        // When several added profiles carry the mark, the last one wins.
        if (profile.selected)
            marked = static_cast<int>(result.size()) - 1;
    }
    // In a restore the list held only the added profiles, so the backup's mark is applied. marked
    // stays -1 when no added profile carried it.
    if (plan.restore && !result.empty())
        markSelectedProfile(result, marked);
    return result;
}

} // namespace velmora
