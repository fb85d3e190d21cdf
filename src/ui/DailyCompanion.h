#pragma once
// What the program does from day to day beside its windows: reminders of
// critical days, following the date past midnight, the profile backup and
// the calendar export of the special-days window.
#include "export/CalendarExport.h"
#include "ui/BackupPreviewDialog.h"
#include "ui/RemindersDialog.h"
#include "ui/LazyWindow.h"
#include "core/Calc.h"
#include "core/ProfileBackup.h"
#include "core/ReminderFile.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QObject>
#include <functional>
#include <set>

class QAction;
class QCheckBox;
class QDialogButtonBox;
class QListView;
class QRadioButton;
class QSpinBox;
class QTimer;
class QWidget;

namespace velmora {

class Clock;
class Notifier;
class MainWindow;
class SpecialDaysWindow;

class DailyCompanion : public QObject {
    Q_OBJECT
public:
    // Adds its items to the main window's menus and to the special-days
    // window's context menu; lives as long as the main window.
    DailyCompanion(MainWindow& form, LazyWindow<SpecialDaysWindow>& specDays, Notifier& notifier, const Clock& clock);

    // Reminders due now, one notification per profile for the first
    // kRemindersAtOnce profiles in the list, then one that counts
    // the rest. Returns without waiting for the service; what it took is
    // remembered in the data folder when it answers.
    void showDueReminders();
    static constexpr std::size_t kRemindersAtOnce = 3;

    // Follows a change of date: the calendar's today mark, the viewed day
    // when it was today, and the reminders of the new day.
    void checkDate();

    void onReminders();
    void onSaveBackup();
    void onLoadBackup();
    void onExportCalendar();

    // Days of a calendar export from the special-days window.
    static constexpr int kCalendarDays = 90;

    // File dialogs; tests replace them. An empty path means cancelled.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;
    void setSaveBackupChooser(FileChooser chooser) { chooseBackupToSave_ = std::move(chooser); }
    void setOpenBackupChooser(FileChooser chooser) { chooseBackupToOpen_ = std::move(chooser); }
    void setCalendarChooser(FileChooser chooser) { chooseCalendarFile_ = std::move(chooser); }

    QAction* remindersAction = nullptr;
    QAction* saveBackupAction = nullptr;
    QAction* loadBackupAction = nullptr;
    QAction* exportCalendarAction = nullptr;
    QTimer* dateTimer = nullptr;

private:
    static QString backupFilter();
    static QString calendarFilter();
    void markToday(const QDate& day, bool marked);
    void reminderAnswered(const std::set<ShownReminder>& days, bool taken);

    MainWindow& mainWindow_;
    LazyWindow<SpecialDaysWindow>& specDays_;
    Notifier& notifier_;
    const Clock& clock_;
    QDate knownToday_;
    std::set<ShownReminder> awaited_;
    FileChooser chooseBackupToSave_;
    FileChooser chooseBackupToOpen_;
    FileChooser chooseCalendarFile_;
};

} // namespace velmora
