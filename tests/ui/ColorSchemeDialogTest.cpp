/*
 * Tests of the colour scheme dialog: copying settings in and out, the defaults button with OK and
 * with cancel, and opening the colour picker from swatches and labels. The fixture replaces the
 * picker with a fake that records the colour each call starts from and returns queued answers in
 * order, with nullopt standing for a cancelled picker. Modal runs are driven through onNextModal,
 * and TearDown fails the test for any modal left open and closes it.
 */
#include "UiEnvironment.h"

#include "support/Modal.h"
#include "ui/ColorSchemeDialog.h"
#include "ui/Painters.h"
#include "ui/ViewWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

SettingsRecord customSettings()
{
    SettingsRecord settings;
    // Every field gets distinct values, so a field copied into the wrong place shows up in the
    // comparisons.
    settings.BackgroundColor = makeColor(1, 2, 3);
    settings.TextColor = makeColor(4, 5, 6);
    settings.PhysicalColor = makeColor(7, 8, 9);
    settings.EmotionalColor = makeColor(10, 11, 12);
    settings.IntellectualColor = makeColor(13, 14, 15);
    settings.CreativeColor = makeColor(16, 17, 18);
    settings.ColoredLabels = 1;
    // The dialog does not carry this field; the first test checks that it is left alone.
    settings.TableDays = 90;
    return settings;
}

// A mouse button released over a widget.
void releaseOver(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    // The events are sent synchronously with sendEvent, so any picker call the click triggers has
    // already happened when this returns.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class ColorSchemeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.setColorPicker([this](const QColor& initial, QWidget*) -> std::optional<QColor> {
            openedWith.push_back(initial);
            // An empty queue acts as a cancelled picker.
            if (answers.empty())
                return std::nullopt;
            const std::optional<QColor> answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    void TearDown() override { closeStrayModals(); }

    ColorSchemeDialog dialog;
    std::vector<QColor> openedWith;
    std::vector<std::optional<QColor>> answers;
};

TEST_F(ColorSchemeDialogTest, TransfersTheSixColoursAndTheCheckBoxBothWays)
{
    const SettingsRecord custom = customSettings();
    dialog.settingsToColorDialog(custom);
    EXPECT_EQ(dialog.backgroundSwatch->fill(), QColor(1, 2, 3));
    EXPECT_EQ(dialog.creativeSwatch->fill(), QColor(16, 17, 18));
    EXPECT_TRUE(dialog.coloredLabelsCheck->isChecked());

    SettingsRecord back; // defaults everywhere
    back.TableDays = 45;
    // Only the colours and the flag are written, so back keeps TableDays 45.
    dialog.colorDialogToSettings(back);
    SettingsRecord expected = custom;
    expected.TableDays = 45; // only the colours and the flag travel
    EXPECT_EQ(back, expected);
}

TEST_F(ColorSchemeDialogTest, DefaultsResetTheSwatchesButNotTheCheckBox)
{
    const SettingsRecord custom = customSettings();
    // "По умолчанию" then OK: the defaults with the box as it shows.
    dialog.settingsToColorDialog(custom);
    // Runs inside the dialog's exec loop; the OK click ends exec with Accepted.
    onNextModal([this](QWidget*) {
        dialog.defaultsButton->click();
        dialog.okButton->click();
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    SettingsRecord afterOk = custom;
    dialog.colorDialogToSettings(afterOk);
    // A default-constructed record supplies the default colours.
    const SettingsRecord defaults;
    EXPECT_EQ(afterOk.BackgroundColor, defaults.BackgroundColor);
    EXPECT_EQ(afterOk.TextColor, defaults.TextColor);
    // Literal values catch a change to the defaults that the record's defaults would hide.
    EXPECT_EQ(afterOk.PhysicalColor, 0x0000CC33u);
    EXPECT_EQ(afterOk.EmotionalColor, 0x003C14DCu);
    EXPECT_EQ(afterOk.IntellectualColor, 0x0000D7FFu);
    EXPECT_EQ(afterOk.CreativeColor, 0x00800080u);
    // Still 1, because the defaults button leaves the check box as it is.
    EXPECT_EQ(afterOk.ColoredLabels, 1);

    // "По умолчанию" then "Отмена": the caller keeps its record, and the
    // next use starts from it again.
    dialog.settingsToColorDialog(custom);
    onNextModal([this](QWidget*) {
        dialog.defaultsButton->click();
        dialog.coloredLabelsCheck->setChecked(false);
        dialog.cancelButton->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    // After the cancel, reloading from custom restores both the swatches and the check box
    // unchecked inside the cancelled run.
    dialog.settingsToColorDialog(custom);
    SettingsRecord again;
    dialog.colorDialogToSettings(again);
    EXPECT_EQ(again.BackgroundColor, custom.BackgroundColor);
    EXPECT_EQ(again.ColoredLabels, 1);
}

TEST_F(ColorSchemeDialogTest, SwatchAndLabelOpenThePickerWhichRemembersItsLastChoice)
{
    dialog.settingsToColorDialog(customSettings());
    // The three clicks below use these answers in order; the second is a cancel.
    answers = {QColor(200, 100, 50), std::nullopt, QColor(0, 0, 255)};

    releaseOver(dialog.backgroundSwatch);                        // swatch, left button
    // The right button opens the picker too. By the expectations below, labels[3] belongs to the
    // emotional swatch and labels[5] to the creative one.
    releaseOver(dialog.labels[3], Qt::RightButton);  // "Цвет Эмоционального показателя", cancelled
    releaseOver(dialog.labels[5]);                    // "Цвет Творческого показателя"

    ASSERT_EQ(openedWith.size(), 3u);
    // The picker starts from the colour it remembers, which is black before any choice, not from
    // the swatch's own colour.
    EXPECT_EQ(openedWith[0], QColor(Qt::black));       // first time
    EXPECT_EQ(openedWith[1], QColor(200, 100, 50));    // not the swatch's own colour
    EXPECT_EQ(openedWith[2], QColor(200, 100, 50));    // a cancel keeps the memory
    EXPECT_EQ(dialog.backgroundSwatch->fill(), QColor(200, 100, 50));
    // The cancelled pick left this swatch as loaded.
    EXPECT_EQ(dialog.emotionalSwatch->fill(), QColor(10, 11, 12));
    EXPECT_EQ(dialog.creativeSwatch->fill(), QColor(0, 0, 255));
    EXPECT_EQ(dialog.labels[0]->text(), QStringLiteral("Цвет фона"));

    SettingsRecord back;
    dialog.colorDialogToSettings(back);
    EXPECT_EQ(back.BackgroundColor, makeColor(200, 100, 50));
    EXPECT_EQ(back.CreativeColor, makeColor(0, 0, 255));
}

} // namespace
} // namespace velmora::test
