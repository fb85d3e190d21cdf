#pragma once
// The colour scheme dialog (modal).
#include "core/SettingsStore.h"

#include <QDialog>

namespace velmora {

class TColorSelecDlg : public QDialog {
    Q_OBJECT
public:
    explicit TColorSelecDlg(QWidget* parent = nullptr);

    // The six colours and ColoredLabels into the swatches and check box.
    void SettingsToColorDialog(const SettingsRecord& settings);
    // The swatches and check box back into the record.
    void ColorDialogToSettings(SettingsRecord& settings) const;

private:
    SettingsRecord shown_;
};

} // namespace velmora
