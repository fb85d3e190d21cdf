/*
 * Declares a dialog for one ReminderSettings value: setSettings fills its public controls,
 * settings() reads them back, and each control pointer is null only until the constructor builds
 * it.
 */
#pragma once
// The reminders' settings dialog.
#include "core/ReminderFile.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QRadioButton;
class QSpinBox;

namespace velmora {

// "Настройка → Напоминания…".
class RemindersDialog : public QDialog {
    Q_OBJECT
public:
    explicit RemindersDialog(QWidget* parent = nullptr);

    void setSettings(const ReminderSettings& settings);
    ReminderSettings settings() const;

    QCheckBox* enabledBox = nullptr;
    QSpinBox* daysAheadBox = nullptr;
    QRadioButton* selectedProfileButton = nullptr;
    QRadioButton* allProfilesButton = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

} // namespace velmora
