#pragma once
// The colour scheme dialog (modal).
#include "core/SettingsStore.h"

#include <QColor>
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

class ShapeWidget;
class ClickLabel;

class ColorSchemeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ColorSchemeDialog(QWidget* parent = nullptr);

    // The six colours and ColoredLabels into the swatches and check box.
    void settingsToColorDialog(const SettingsRecord& settings);
    // The swatches and check box back into the record.
    void colorDialogToSettings(SettingsRecord& settings) const;

    // The colour picker: gets the colour it opens with, answers the chosen
    // colour or nothing when cancelled. The system picker by default;
    // tests answer it themselves.
    using ColorPicker = std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)>;
    void setColorPicker(ColorPicker picker) { picker_ = std::move(picker); }

    // Opens the picker for one swatch (its mouse-up, also over its label).
    void pickColor(ShapeWidget* swatch);
    void onDefaults();

    QFrame* colorsFrame = nullptr;
    QFrame* separatorLine = nullptr;
    std::array<ClickLabel*, 6> labels{}; // backgroundColorLabel..creativeColorLabel
    ShapeWidget* backgroundSwatch = nullptr;
    ShapeWidget* textSwatch = nullptr;
    ShapeWidget* physicalSwatch = nullptr;
    ShapeWidget* emotionalSwatch = nullptr;
    ShapeWidget* intellectualSwatch = nullptr;
    ShapeWidget* creativeSwatch = nullptr;
    QCheckBox* coloredLabelsCheck = nullptr;
    QPushButton* defaultsButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<ShapeWidget*, 6> swatches() const;
    void nameSwatches();

    ColorPicker picker_;
    // The picker's memory: the colour last chosen in it (black at first).
    QColor lastPicked_ = Qt::black;
    bool placed_ = false;
};

} // namespace velmora
