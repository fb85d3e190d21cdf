#include "ui/ColorDlg.h"

namespace velmora {

TColorSelecDlg::TColorSelecDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Выберите цвета:"));
}

void TColorSelecDlg::SettingsToColorDialog(const SettingsRecord& settings)
{
    shown_ = settings;
}

void TColorSelecDlg::ColorDialogToSettings(SettingsRecord& settings) const
{
    settings.BackgroundColor = shown_.BackgroundColor;
    settings.TextColor = shown_.TextColor;
    settings.PhysicalColor = shown_.PhysicalColor;
    settings.EmotionalColor = shown_.EmotionalColor;
    settings.IntellectualColor = shown_.IntellectualColor;
    settings.CreativeColor = shown_.CreativeColor;
    settings.ColoredLabels = shown_.ColoredLabels;
}

} // namespace velmora
