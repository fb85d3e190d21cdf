/*
 * Reads and writes the reminder file as tab-separated text lines. reminderFileFromBytes and
 * reminderFileBytes convert between lines and a ReminderFile, while loadReminderFile and
 * saveReminderFile add the path, the size cap and the atomic write. keepDaysThatMatter trims the
 * shown set on every save. field is applied both when writing and in shownReminderFor, so an entry
 * built in memory compares equal to the one read back.
 */
#include "core/ReminderFile.h"

#include "core/FileIo.h"
#include "core/SettingsStore.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>

namespace velmora {

namespace {

// Written as the first line. The reader does not check it and skips it like any unknown line.
const QByteArray kMagic = QByteArrayLiteral("VELMORA-REMINDERS\t1");
constexpr qint64 kMaxReminderFileBytes = 4 * 1024 * 1024;

// Tabs and line ends cannot stand inside a field.
QByteArray field(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
    return bytes;
}

} // namespace

void keepDaysThatMatter(std::set<ShownReminder>& shown, QDate today)
{
    const QDate last = today.addDays(ReminderSettings::kMaxDaysAhead);
    std::size_t kept = 0;
    // Ordered by day: the nearest days are kept when there are too many.
    for (auto it = shown.begin(); it != shown.end();) {
        // The set is ordered by day first, so once 10000 entries are kept every later, farther one
        // is erased. Days before today, or more than 7 days ahead, always go.
        if (it->day < today || it->day > last || kept >= kMaxShownReminders) {
            it = shown.erase(it);
        } else {
            ++kept;
            ++it;
        }
    }
}

ShownReminder shownReminderFor(QDate day, const QString& birthDate, const QString& name)
{
    return {day, QString::fromUtf8(field(birthDate)), QString::fromUtf8(field(name))};
}

QString reminderFilePath(const QString& programFolder)
{
    return dataFolderPath(programFolder) + QStringLiteral("reminders.txt");
}

ReminderFile loadReminderFile(const QString& programFolder)
{
    const QString path = reminderFilePath(programFolder);
    const QFileInfo info(path);
    if (!info.exists())
        return ReminderFile();
    // The choices come first: of a file grown too large (by hand, or by an
    // older copy of the program) its head is read and the cut line dropped.
    if (info.isFile() && info.size() > kMaxReminderFileBytes) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray head = file.read(kMaxReminderFileBytes);
            // Cuts back to the last line end so that a half line is not parsed. A head with no
            // line end becomes empty and yields the defaults.
            head.truncate(head.lastIndexOf('\n') + 1);
            return reminderFileFromBytes(head);
        }
    }
    return reminderFileFromBytes(readWholeFile(path, kMaxReminderFileBytes));
}

ReminderFile reminderFileFromBytes(const QByteArray& bytes)
{
    ReminderFile file;
    for (QByteArray line : bytes.split('\n')) {
        // A file saved by an editor that ends lines with CR LF.
        if (line.endsWith('\r'))
            line.chop(1);
        const QList<QByteArray> fields = line.split('\t');
        bool ok = false;
        // Each key needs its exact field count, and a repeated key overwrites the earlier value.
        if (fields.size() == 2 && fields[0] == "enabled") {
            // Any value other than "0" counts as on.
            file.settings.enabled = fields[1] != "0";
        } else if (fields.size() == 2 && fields[0] == "days") {
            const int days = fields[1].toInt(&ok);
            // An out-of-range count is clamped, 12 to 7 and -3 to 0. Text that is no number keeps
            // the default.
            if (ok)
                file.settings.daysAhead = std::clamp(days, 0, ReminderSettings::kMaxDaysAhead);
        } else if (fields.size() == 2 && fields[0] == "profiles") {
            file.settings.allProfiles = fields[1] == "all";
        } else if (fields.size() == 4 && fields[0] == "shown") {
            const QDate day = QDate::fromString(QString::fromLatin1(fields[1]), Qt::ISODate);
            // Lines with an unreadable day are dropped, and the set drops duplicates.
            if (day.isValid())
                file.shown.insert({day, QString::fromUtf8(fields[2]), QString::fromUtf8(fields[3])});
        }
    }
    return file;
}

QByteArray reminderFileBytes(const ReminderFile& file)
{
    QByteArray bytes = kMagic + '\n';
    // The settings are written before the shown entries, so a head cut short by loadReminderFile
    // still holds them.
    bytes += QByteArrayLiteral("enabled\t") + (file.settings.enabled ? '1' : '0') + '\n';
    bytes += QByteArrayLiteral("days\t") + QByteArray::number(file.settings.daysAhead) + '\n';
    bytes += QByteArrayLiteral("profiles\t") + (file.settings.allProfiles ? "all" : "selected") + '\n';
    for (const ShownReminder& shown : file.shown) {
        bytes += QByteArrayLiteral("shown\t") + shown.day.toString(Qt::ISODate).toLatin1() + '\t'
                 + field(shown.birthDate) + '\t' + field(shown.name) + '\n';
    }
    return bytes;
}

// file is a copy, so trimming its shown set leaves the caller's set untouched.
void saveReminderFile(const QString& programFolder, ReminderFile file, QDate today)
{
    keepDaysThatMatter(file.shown, today);
    ensureFolder(dataFolderPath(programFolder));
    writeFileAtomically(reminderFilePath(programFolder), reminderFileBytes(file), Writer::DataOwner);
}

} // namespace velmora
