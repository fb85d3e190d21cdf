#include "core/ReminderFile.h"

#include "core/FileIo.h"
#include "core/SettingsStore.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <algorithm>

namespace velmora {

namespace {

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
    if (!QFileInfo::exists(path))
        return ReminderFile();
    return reminderFileFromBytes(readWholeFile(path, kMaxReminderFileBytes));
}

ReminderFile reminderFileFromBytes(const QByteArray& bytes)
{
    ReminderFile file;
    for (const QByteArray& line : bytes.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        bool ok = false;
        if (fields.size() == 2 && fields[0] == "enabled") {
            file.settings.enabled = fields[1] != "0";
        } else if (fields.size() == 2 && fields[0] == "days") {
            const int days = fields[1].toInt(&ok);
            if (ok)
                file.settings.daysAhead = std::clamp(days, 0, ReminderSettings::kMaxDaysAhead);
        } else if (fields.size() == 2 && fields[0] == "profiles") {
            file.settings.allProfiles = fields[1] == "all";
        } else if (fields.size() == 4 && fields[0] == "shown") {
            const QDate day = QDate::fromString(QString::fromLatin1(fields[1]), Qt::ISODate);
            if (day.isValid())
                file.shown.insert({day, QString::fromUtf8(fields[2]), QString::fromUtf8(fields[3])});
        }
    }
    return file;
}

QByteArray reminderFileBytes(const ReminderFile& file)
{
    QByteArray bytes = kMagic + '\n';
    bytes += QByteArrayLiteral("enabled\t") + (file.settings.enabled ? '1' : '0') + '\n';
    bytes += QByteArrayLiteral("days\t") + QByteArray::number(file.settings.daysAhead) + '\n';
    bytes += QByteArrayLiteral("profiles\t") + (file.settings.allProfiles ? "all" : "selected") + '\n';
    for (const ShownReminder& shown : file.shown) {
        bytes += QByteArrayLiteral("shown\t") + shown.day.toString(Qt::ISODate).toLatin1() + '\t'
                 + field(shown.birthDate) + '\t' + field(shown.name) + '\n';
    }
    return bytes;
}

void saveReminderFile(const QString& programFolder, ReminderFile file, QDate today)
{
    for (auto it = file.shown.begin(); it != file.shown.end();) {
        if (it->day < today)
            it = file.shown.erase(it);
        else
            ++it;
    }
    ensureFolder(dataFolderPath(programFolder));
    writeFileAtomically(reminderFilePath(programFolder), reminderFileBytes(file));
}

} // namespace velmora
