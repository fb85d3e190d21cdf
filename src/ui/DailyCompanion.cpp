/*
 * Adds backup, reminder and calendar-export commands to the main window and keeps day-dependent
 * state current. A timer checks the clock every 30 seconds. When the day changes it moves the
 * calendar mark, moves the viewed date if it was today, and sends due reminders as notifications.
 * Reminders sent but not yet answered are held in awaited_, so they are not sent twice. Only
 * answered ones are written to the reminder file. The file choosers are stored in members and
 * called by the command handlers.
 */
#include "ui/DailyCompanion.h"

#include "analysis/CalendarDays.h"
#include "analysis/Reminders.h"
#include "analysis/SpecialDays.h"
#include "core/DateText.h"
#include "core/FileIo.h"
#include "core/OutputTarget.h"
#include "export/CalendarFile.h"
#include "export/HtmlTable.h"
#include "platform/Application.h"
#include "core/Clock.h"
#include "platform/Notifier.h"
#include "core/Prompter.h"
#include "ui/MainWindow.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/FileDialogs.h"

#include <QAction>
#include <QKeySequence>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include <algorithm>

namespace velmora {

namespace {

// The date is looked at twice a minute: a timer to midnight alone would miss
// a clock set forward or a machine waking from sleep.
constexpr int kDateCheckMs = 30 * 1000;

} // namespace

// ---------------------------------------------------------------- companion

DailyCompanion::DailyCompanion(MainWindow& form, LazyWindow<SpecialDaysWindow>& specDays, Notifier& notifier,
                               const Clock& clock)
    : QObject(&form)
    , mainWindow_(form)
    , specDays_(specDays)
    , notifier_(notifier)
    , clock_(clock)
    , knownToday_(clock.today())
{
    // One helper builds all four commands; the slot calls the handler through a member pointer,
    // wrapped by reported.
    const auto item = [this](const QString& caption, void (DailyCompanion::*handler)()) {
        auto* action = new QAction(caption, this);
        connect(action, &QAction::triggered, this, reported([this, handler] { (this->*handler)(); }));
        return action;
    };
    saveBackupAction = item(tr("&Сохранить копию профилей…"), &DailyCompanion::onSaveBackup);
    loadBackupAction = item(tr("&Загрузить из копии…"), &DailyCompanion::onLoadBackup);
    // Keys for the windows that open only from a menu; they work in any layout.
    saveBackupAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    loadBackupAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    mainWindow_.addProfilesCommands({saveBackupAction, loadBackupAction});
    // Used on first start; tells the main window whether loading a backup produced any profiles.
    mainWindow_.setFirstStartRestore([this] {
        onLoadBackup();
        return !mainWindow_.profiles().empty();
    });
    remindersAction = item(tr("&Напоминания…"), &DailyCompanion::onReminders);
    remindersAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    mainWindow_.addSettingsCommand(remindersAction);

    exportCalendarAction = item(tr("&Экспорт в календарь (.ics)…"), &DailyCompanion::onExportCalendar);
    // Found where the other commands are, not only in a context menu.
    mainWindow_.addActionCommand(exportCalendarAction);
    // The special-days window is built when first opened.
    specDays_.whenCreated([this](SpecialDaysWindow* window) {
        window->addAction(exportCalendarAction);
        window->setContextMenuPolicy(Qt::ActionsContextMenu);
    });

    // The date on which the companion is built is marked at once; checkDate only handles later
    // changes.
    markToday(knownToday_, true);
    dateTimer = new QTimer(this);
    dateTimer->setInterval(kDateCheckMs);
    connect(dateTimer, &QTimer::timeout, this, reported([this] { checkDate(); }));
    dateTimer->start();

    chooseBackupToSave_ = [this](QWidget* parent, const QString& suggested) {
        return chooseFileToSave(parent, tr("Сохранить копию профилей"), suggested, backupFilter(),
                                mainWindow_.programFolder(), mainWindow_.prompter());
    };
    chooseBackupToOpen_ = [](QWidget* parent, const QString& suggested) {
        return chooseFileToOpen(parent, tr("Загрузить из копии"), suggested, backupFilter());
    };
    chooseCalendarFile_ = [this](QWidget* parent, const QString& suggested) {
        return chooseFileToSave(parent, tr("Экспорт в календарь"), suggested, calendarFilter(),
                                mainWindow_.programFolder(), mainWindow_.prompter());
    };
}

QString DailyCompanion::backupFilter()
{
    return tr("Копия профилей Velmora (*.velmora-profiles);;Все файлы (*)");
}

QString DailyCompanion::calendarFilter()
{
    return tr("Календарь iCalendar (*.ics);;Все файлы (*)");
}

void DailyCompanion::markToday(const QDate& day, bool marked)
{
    mainWindow_.markCalendarDay(day, marked);
}

void DailyCompanion::showDueReminders()
{
    if (mainWindow_.profiles().empty())
        return;
    // The file's shown days and the days still awaiting an answer together form the set not sent
    // again.
    const ReminderFile file = mainWindow_.data().readReminders();
    // Days sent and not answered yet are not sent a second time.
    std::set<ShownReminder> known = file.shown;
    known.insert(awaited_.begin(), awaited_.end());
    const std::vector<Reminder> due = dueReminders(mainWindow_.profiles(), mainWindow_.currentProfileIndex(), file.settings, known,
                                             clock_.today(), mainWindow_.algorithm(), kRemindersAtOnce);
    // In the list's order, a few at a time: a long list is not a pile of
    // notices.
    const std::size_t sendNow = std::min(due.size(), kRemindersAtOnce);
    for (std::size_t i = 0; i < sendNow; ++i) {
        std::set<ShownReminder> days;
        // The days go into awaited_ before notifying, so a date check during the wait does not
        // send them again.
        rememberShown(due[i], days);
        awaited_.insert(days.begin(), days.end());
        // The QPointer lets an answer that arrives after the companion is gone do nothing.
        notifier_.notify(due[i].summary, due[i].body, [self = QPointer<DailyCompanion>(this), days](bool taken) {
            if (self)
                self->reminderAnswered(days, taken);
        });
    }
    if (due.size() > sendNow) {
        // The rest come at the next start; this says how many are waiting.
        const int more = static_cast<int>(due.size() - sendNow);
        QStringList names;
        // At most ten names; if more profiles are waiting, ", …" is added, e.g. 15 waiting shows
        // 10 names and then the ellipsis.
        for (std::size_t i = sendNow; i < due.size() && names.size() < 10; ++i)
            names << due[i].name;
        notifier_.notify(tr("Ещё у %n профилей критические дни", nullptr, more),
                         names.join(QStringLiteral(", ")) + (more > names.size() ? QStringLiteral(", …") : QString()),
                         [](bool) {});
    }
}

void DailyCompanion::reminderAnswered(const std::set<ShownReminder>& days, bool taken)
{
    // Removed whether taken or not, so an untaken reminder becomes due again.
    for (const ShownReminder& day : days)
        awaited_.erase(day);
    // Not taken by a service: tried again at the next start or date.
    if (!taken)
        return;
    runReported([&] {
        // Re-read before writing so changes made to the file meanwhile are kept.
        ReminderFile file = mainWindow_.data().readReminders();
        file.shown.insert(days.begin(), days.end());
        mainWindow_.data().writeReminders(file, clock_.today());
    });
}

void DailyCompanion::checkDate()
{
    const QDate today = clock_.today();
    if (today == knownToday_)
        return;
    const QDate previous = knownToday_;
    knownToday_ = today;
    // Unmarks the old day before marking the new one; the two are always different here.
    markToday(previous, false);
    markToday(today, true);
    // A day the user picked stays; "today" moves on.
    if (mainWindow_.viewedDate() == previous)
        mainWindow_.setViewedDate(today);
    showDueReminders();
}

void DailyCompanion::onReminders()
{
    RemindersDialog dialog(&mainWindow_);
    // The file is read first so that writing the new settings keeps its record of shown days; a
    // cancelled dialog writes nothing.
    ReminderFile file = mainWindow_.data().readReminders();
    dialog.setSettings(file.settings);
    if (dialog.exec() != QDialog::Accepted)
        return;
    file.settings = dialog.settings();
    mainWindow_.data().writeReminders(file, clock_.today());
    // Days that the new choice brings in are shown now rather than tomorrow.
    showDueReminders();
}

void DailyCompanion::onSaveBackup()
{
    const QString suggested = QDir::home().filePath(
        tr("velmora-профили-%1.velmora-profiles", "suggested file name").arg(clock_.today().toString(Qt::ISODate)));
    const QString path = chooseBackupToSave_(&mainWindow_, suggested);
    // An empty path means the chooser was cancelled; mayWriteOutput can also refuse through the
    // prompter.
    if (path.isEmpty() || !mayWriteOutput(mainWindow_.programFolder(), path, mainWindow_.prompter()))
        return;
    const ProfileBackup backup = makeProfileBackup(mainWindow_.programFolder(), mainWindow_.profiles(), mainWindow_.currentProfileIndex());
    writeProfileBackup(path, backup);
    mainWindow_.prompter().info(tr("Копия профилей (%1) сохранена в файл %2")
                              .arg(backup.profiles.size())
                              .arg(QDir::toNativeSeparators(path)));
}

void DailyCompanion::onLoadBackup()
{
    const QString path = chooseBackupToOpen_(&mainWindow_, QDir::homePath());
    if (path.isEmpty())
        return;
    ProfileBackup backup;
    try {
        // A ProfileBackupError is shown with its text and ends the load; other errors pass on to
        // the command's report.
        backup = readProfileBackup(path);
    } catch (const ProfileBackupError& refused) {
        mainWindow_.prompter().error(tr("Копия %1 не загружена: %2.")
                                   .arg(QDir::toNativeSeparators(path), refused.text()));
        return;
    }
    const BackupMergePlan plan = planBackupMerge(mainWindow_.profiles(), mainWindow_.logos(), backup);
    if (!plan.refusal.isEmpty()) {
        mainWindow_.prompter().error(
            tr("Копия %1 не загружена: %2.").arg(QDir::toNativeSeparators(path), plan.refusal));
        return;
    }
    BackupPreviewDialog preview(path, backup, plan, &mainWindow_);
    if (preview.exec() != QDialog::Accepted)
        return;

    // Read before adding, since addFromBackup changes the list this depends on.
    const bool restore = mainWindow_.profiles().empty();
    mainWindow_.data().addFromBackup(backup, plan, mainWindow_.currentProfileIndex());
    mainWindow_.showAddedProfiles(restore);
    mainWindow_.prompter().info(tr("Из копии добавлено профилей: %1, пропущено (такие уже есть): %2.")
                              .arg(plan.added.size())
                              .arg(plan.skipped.size()));
}

void DailyCompanion::onExportCalendar()
{
    const int index = mainWindow_.currentProfileIndex();
    // Without a valid current profile there is nothing to export, and the command returns
    // silently.
    if (index < 0 || index >= static_cast<int>(mainWindow_.profiles().size()))
        return;
    const ProfileRecord& profile = mainWindow_.profiles()[static_cast<std::size_t>(index)];
    const QDate from = mainWindow_.viewedDate();
    const QString suggested = QDir::home().filePath(
        QStringLiteral("velmora-%1-%2.ics").arg(safeFileNamePart(profile.Name), from.toString(Qt::ISODate)));
    const QString path = chooseCalendarFile_(specDays_.get(), suggested);
    if (path.isEmpty() || !mayWriteOutput(mainWindow_.programFolder(), path, mainWindow_.prompter()))
        return;
    const QByteArray bytes = profileCalendarBytes(profile.Name, profile.BirthDate, from, kCalendarDays,
                                                  mainWindow_.algorithm(), QDateTime::currentDateTimeUtc());
    writeFileAtomically(path, bytes);
    QString cut = calendarCutText(from, kCalendarDays);
    // A non-empty note starts a new line, gets a capital first letter and a closing period, e.g.
    // "ab" becomes "\rAb.".
    if (!cut.isEmpty())
        cut = QStringLiteral("\r") + cut.left(1).toUpper() + cut.mid(1) + QLatin1Char('.');
    mainWindow_.prompter().info(tr("Особые дни (%n дней с %1) записаны в календарь %2", nullptr, kCalendarDays)
                              .arg(listDateText(from), QDir::toNativeSeparators(path))
                          + cut);
}

} // namespace velmora
