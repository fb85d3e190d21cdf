#include "ui/DailyCompanion.h"

#include "analysis/CalendarDays.h"
#include "analysis/Reminders.h"
#include "core/DateText.h"
#include "core/FileIo.h"
#include "core/OutputTarget.h"
#include "export/CalendarFile.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Notifier.h"
#include "core/Prompter.h"
#include "ui/MainWindow.h"
#include "ui/SpecialDaysWindow.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The date is looked at twice a minute: a timer to midnight alone would miss
// a clock set forward or a machine waking from sleep.
constexpr int kDateCheckMs = 30 * 1000;

const QString kBackupFilter = QStringLiteral("Копия профилей Velmora (*.velmora-profiles);;Все файлы (*)");
const QString kCalendarFilter = QStringLiteral("Календарь iCalendar (*.ics);;Все файлы (*)");

QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

} // namespace

// ---------------------------------------------------------------- reminders dialog

RemindersDialog::RemindersDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Напоминания"));
    auto* column = new QVBoxLayout(this);
    enabledBox = new QCheckBox(QStringLiteral("Напоминать о критических днях"), this);
    column->addWidget(enabledBox);

    auto* form = new QFormLayout;
    daysAheadBox = new QSpinBox(this);
    daysAheadBox->setRange(0, ReminderSettings::kMaxDaysAhead);
    form->addRow(QStringLiteral("На сколько дней вперёд (0 — только сегодня):"), daysAheadBox);
    column->addLayout(form);

    auto* whose = new QGroupBox(QStringLiteral("Чьи критические дни"), this);
    auto* whoseColumn = new QVBoxLayout(whose);
    selectedProfileButton = new QRadioButton(QStringLiteral("Выбранного профиля"), whose);
    allProfilesButton = new QRadioButton(QStringLiteral("Всех профилей"), whose);
    whoseColumn->addWidget(selectedProfileButton);
    whoseColumn->addWidget(allProfilesButton);
    column->addWidget(whose);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(enabledBox, &QCheckBox::toggled, this, [this, whose](bool on) {
        daysAheadBox->setEnabled(on);
        whose->setEnabled(on);
    });
    setSettings(ReminderSettings());
}

void RemindersDialog::setSettings(const ReminderSettings& settings)
{
    enabledBox->setChecked(settings.enabled);
    daysAheadBox->setValue(settings.daysAhead);
    (settings.allProfiles ? allProfilesButton : selectedProfileButton)->setChecked(true);
    daysAheadBox->setEnabled(settings.enabled);
    selectedProfileButton->parentWidget()->setEnabled(settings.enabled);
}

ReminderSettings RemindersDialog::settings() const
{
    ReminderSettings settings;
    settings.enabled = enabledBox->isChecked();
    settings.daysAhead = daysAheadBox->value();
    settings.allProfiles = allProfilesButton->isChecked();
    return settings;
}

// ---------------------------------------------------------------- backup preview

BackupPreviewDialog::BackupPreviewDialog(const QString& fileName, const ProfileBackup& backup,
                                         const BackupMergePlan& plan, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Загрузить из копии"));
    auto* column = new QVBoxLayout(this);
    auto* source = new QLabel(QStringLiteral("Копия: %1").arg(QDir::toNativeSeparators(fileName)), this);
    source->setWordWrap(true);
    column->addWidget(source);

    const auto fill = [&](QListWidget* list, const std::vector<int>& indexes) {
        list->setIconSize(QSize(LogoList::kSize, LogoList::kSize));
        for (const int i : indexes) {
            const BackupProfile& profile = backup.profiles[static_cast<std::size_t>(i)];
            QImage logo = builtInLogo();
            if (profile.logo != 0)
                logo = bitmapFromBytes(backup.logos.at(profile.logo), QString());
            list->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(logo)),
                                              profile.name + QStringLiteral("  -  ") + profile.birthDate));
        }
    };
    column->addWidget(new QLabel(QStringLiteral("Будут добавлены (%1):").arg(plan.added.size()), this));
    addedList = new QListWidget(this);
    fill(addedList, plan.added);
    column->addWidget(addedList);
    column->addWidget(
        new QLabel(QStringLiteral("Уже есть, пропускаются — то же имя и дата рождения (%1):").arg(plan.skipped.size()),
                   this));
    skippedList = new QListWidget(this);
    fill(skippedList, plan.skipped);
    column->addWidget(skippedList);

    buttons = new QDialogButtonBox(this);
    QPushButton* add = buttons->addButton(QStringLiteral("Добавить"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    add->setEnabled(!plan.added.empty());
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(420, 380);
}

// ---------------------------------------------------------------- companion

DailyCompanion::DailyCompanion(MainWindow& form, LazyWindow<SpecialDaysWindow>& specDays, Notifier& notifier,
                               const Clock& clock)
    : QObject(&form)
    , form_(form)
    , specDays_(specDays)
    , notifier_(notifier)
    , clock_(clock)
    , knownToday_(clock.today())
{
    const auto item = [this](QMenu* menu, const QString& caption, void (DailyCompanion::*handler)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, reported([this, handler] { (this->*handler)(); }));
        return action;
    };
    form_.profilesMenu->addSeparator();
    saveBackupAction = item(form_.profilesMenu, QStringLiteral("Сохранить копию профилей…"), &DailyCompanion::onSaveBackup);
    loadBackupAction = item(form_.profilesMenu, QStringLiteral("Загрузить из копии…"), &DailyCompanion::onLoadBackup);
    form_.settingsMenu->addSeparator();
    remindersAction = item(form_.settingsMenu, QStringLiteral("Напоминания…"), &DailyCompanion::onReminders);

    exportCalendarAction = new QAction(QStringLiteral("Экспорт в календарь (.ics)…"), this);
    connect(exportCalendarAction, &QAction::triggered, this, reported([this] { onExportCalendar(); }));
    // The special-days window is built when first opened.
    specDays_.whenCreated([this](SpecialDaysWindow* window) {
        window->addAction(exportCalendarAction);
        window->setContextMenuPolicy(Qt::ActionsContextMenu);
    });

    markToday(knownToday_, true);
    dateTimer = new QTimer(this);
    dateTimer->setInterval(kDateCheckMs);
    connect(dateTimer, &QTimer::timeout, this, reported([this] { checkDate(); }));
    dateTimer->start();

    chooseBackupToSave_ = [](QWidget* parent, const QString& suggested) {
        return chooseSaveFile(parent, QStringLiteral("Сохранить копию профилей"), suggested, kBackupFilter);
    };
    chooseBackupToOpen_ = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Загрузить из копии"), suggested, kBackupFilter);
    };
    chooseCalendarFile_ = [](QWidget* parent, const QString& suggested) {
        return chooseSaveFile(parent, QStringLiteral("Экспорт в календарь"), suggested, kCalendarFilter);
    };
}

void DailyCompanion::markToday(const QDate& day, bool marked)
{
    QTextCharFormat format;
    if (marked) {
        format.setFontWeight(QFont::Bold);
        format.setFontUnderline(true);
    }
    form_.calendar->setDateTextFormat(day, format);
}

void DailyCompanion::showDueReminders()
{
    if (form_.Profiles.empty())
        return;
    ReminderFile file = loadReminderFile(form_.ProgramFolder);
    const QDate today = clock_.today();
    const std::vector<Reminder> due = dueReminders(form_.Profiles, form_.currentProfileIndex(), file.settings,
                                                   file.shown, today, form_.algorithm());
    bool remembered = false;
    for (const Reminder& reminder : due) {
        // Not taken by a service: tried again at the next start or date.
        if (!notifier_.notify(reminder.summary, reminder.body))
            continue;
        rememberShown(reminder, file.shown);
        remembered = true;
    }
    if (remembered)
        saveReminderFile(form_.ProgramFolder, file, today);
}

void DailyCompanion::checkDate()
{
    const QDate today = clock_.today();
    if (today == knownToday_)
        return;
    const QDate previous = knownToday_;
    knownToday_ = today;
    markToday(previous, false);
    markToday(today, true);
    // A day the user picked stays; "today" moves on.
    if (form_.calendar->selectedDate() == previous)
        form_.calendar->setSelectedDate(today);
    showDueReminders();
}

void DailyCompanion::onReminders()
{
    RemindersDialog dialog(&form_);
    ReminderFile file = loadReminderFile(form_.ProgramFolder);
    dialog.setSettings(file.settings);
    if (dialog.exec() != QDialog::Accepted)
        return;
    file.settings = dialog.settings();
    saveReminderFile(form_.ProgramFolder, file, clock_.today());
    // Days that the new choice brings in are shown now rather than tomorrow.
    showDueReminders();
}

void DailyCompanion::onSaveBackup()
{
    const QString suggested = QDir::home().filePath(
        QStringLiteral("velmora-профили-%1.velmora-profiles").arg(clock_.today().toString(Qt::ISODate)));
    const QString path = chooseBackupToSave_(&form_, suggested);
    if (path.isEmpty() || !mayWriteOutput(form_.ProgramFolder, path, form_.prompter()))
        return;
    const ProfileBackup backup = makeProfileBackup(form_.ProgramFolder, form_.Profiles, form_.currentProfileIndex());
    writeProfileBackup(path, backup);
    form_.prompter().info(QStringLiteral("Копия профилей (%1) сохранена в файл %2")
                              .arg(backup.profiles.size())
                              .arg(QDir::toNativeSeparators(path)));
}

void DailyCompanion::onLoadBackup()
{
    const QString path = chooseBackupToOpen_(&form_, QDir::homePath());
    if (path.isEmpty())
        return;
    ProfileBackup backup;
    try {
        backup = readProfileBackup(path);
    } catch (const ProfileBackupError& refused) {
        form_.prompter().error(QStringLiteral("Копия %1 не загружена: %2.")
                                   .arg(QDir::toNativeSeparators(path), refused.text()));
        return;
    }
    const BackupMergePlan plan = planBackupMerge(form_.Profiles, form_.logoList, backup);
    if (!plan.refusal.isEmpty()) {
        form_.prompter().error(
            QStringLiteral("Копия %1 не загружена: %2.").arg(QDir::toNativeSeparators(path), plan.refusal));
        return;
    }
    BackupPreviewDialog preview(path, backup, plan, &form_);
    if (preview.exec() != QDialog::Accepted)
        return;

    const bool restore = form_.Profiles.empty();
    const QString datesFile = datesFilePath(form_.ProgramFolder);
    // A dates file that exists but was not read this run is not replaced.
    const bool writeNow = !restore || !QFileInfo::exists(datesFile);
    form_.Profiles = applyBackupMerge(form_.ProgramFolder, form_.Profiles, form_.currentProfileIndex(), form_.logoList,
                                      backup, plan);
    form_.fillProfileCombo();
    if (writeNow)
        writeProfiles(datesFile, form_.Profiles);
    if (restore)
        form_.onProfileChange();
}

void DailyCompanion::onExportCalendar()
{
    const int index = form_.currentProfileIndex();
    if (index < 0 || index >= static_cast<int>(form_.Profiles.size()))
        return;
    const ProfileRecord& profile = form_.Profiles[static_cast<std::size_t>(index)];
    const QDate from = form_.viewedDate();
    const QString suggested =
        QDir::home().filePath(QStringLiteral("velmora-%1.ics").arg(from.toString(Qt::ISODate)));
    const QString path = chooseCalendarFile_(specDays_.get(), suggested);
    if (path.isEmpty() || !mayWriteOutput(form_.ProgramFolder, path, form_.prompter()))
        return;
    const QByteArray bytes = profileCalendarBytes(profile.Name, profile.BirthDate, from, kCalendarDays,
                                                  form_.algorithm(), QDateTime::currentDateTimeUtc());
    writeFileAtomically(path, bytes);
    QString cut = calendarCutText(from, kCalendarDays);
    if (!cut.isEmpty())
        cut = QStringLiteral("\r") + cut.left(1).toUpper() + cut.mid(1) + QLatin1Char('.');
    form_.prompter().info(QStringLiteral("Особые дни (%1 дней с %2) записаны в календарь %3")
                              .arg(kCalendarDays)
                              .arg(formatDateText(from), QDir::toNativeSeparators(path))
                          + cut);
}

} // namespace velmora
