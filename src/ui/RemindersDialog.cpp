/*
 * The dialog shows a ReminderSettings value as a check box, a count of days ahead and a choice of
 * whose days, and settings() reads it back. Its OK and Cancel only close it. Clearing the check
 * box disables the other controls, both when the user toggles it and when setSettings loads
 * values.
 */
#include "ui/RemindersDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velmora {

RemindersDialog::RemindersDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Напоминания"));
    auto* column = new QVBoxLayout(this);
    enabledBox = new QCheckBox(tr("Напоминать о критических днях"), this);
    column->addWidget(enabledBox);

    auto* form = new QFormLayout;
    daysAheadBox = new QSpinBox(this);
    // The range runs from 0, which means only today, up to kMaxDaysAhead.
    daysAheadBox->setRange(0, ReminderSettings::kMaxDaysAhead);
    form->addRow(tr("На сколько дней вперёд (0 — только сегодня):"), daysAheadBox);
    column->addLayout(form);

    auto* whose = new QGroupBox(tr("Чьи критические дни"), this);
    auto* whoseColumn = new QVBoxLayout(whose);
    selectedProfileButton = new QRadioButton(tr("Выбранного профиля"), whose);
    allProfilesButton = new QRadioButton(tr("Всех профилей"), whose);
    whoseColumn->addWidget(selectedProfileButton);
    whoseColumn->addWidget(allProfilesButton);
    column->addWidget(whose);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The toggled signal fires only on a change, so setSettings sets the enabled states itself.
    connect(enabledBox, &QCheckBox::toggled, this, [this, whose](bool on) {
        daysAheadBox->setEnabled(on);
        whose->setEnabled(on);
    });
    // The dialog starts from a default ReminderSettings until a caller passes real values.
    setSettings(ReminderSettings());
}

void RemindersDialog::setSettings(const ReminderSettings& settings)
{
    enabledBox->setChecked(settings.enabled);
    daysAheadBox->setValue(settings.daysAhead);
    (settings.allProfiles ? allProfilesButton : selectedProfileButton)->setChecked(true);
    daysAheadBox->setEnabled(settings.enabled);
    // The parent widget here is the "Чьи критические дни" group box.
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

} // namespace velmora
