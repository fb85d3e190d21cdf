/*
 * Checks that installProgramLanguage switches the texts Qt draws itself between Russian and
 * English: the standard message-box buttons and the type name the file icon provider gives a
 * folder. The language is process-wide state, so each test installs what it needs, and TearDown
 * always puts Russian back for the tests that assert it.
 */
#include "core/ProgramLanguage.h"
#include "support/TempFolder.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// Each test leaves the Russian the other tests assert.
class QtTranslations : public ::testing::Test {
protected:
    void TearDown() override { installProgramLanguage(Language::Russian); }
};

TEST_F(QtTranslations, StandardButtonsFollowTheLanguage)
{
    struct Case {
        Language language;
        const char* yes;
        const char* no;
        const char* cancel;
    };
    for (const Case& c : {Case{Language::Russian, "Да", "Нет", "Отмена"}, Case{Language::English, "Yes", "No", "Cancel"}}) {
        installProgramLanguage(c.language);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Every ampersand is removed before comparing, so a mnemonic marker such as "&Yes" still
        // matches "Yes" wherever a catalogue places it.
        const auto text = [&](QMessageBox::StandardButton which) {
            return box.button(which)->text().remove(QLatin1Char('&'));
        };
        EXPECT_EQ(text(QMessageBox::Yes), QString::fromUtf8(c.yes)) << "qtbase_ru.qm: Debian qt6-translations-l10n";
        EXPECT_EQ(text(QMessageBox::No), QString::fromUtf8(c.no));
        EXPECT_EQ(text(QMessageBox::Cancel), QString::fromUtf8(c.cancel));
    }
}

// The file dialog's type column: Qt's Russian catalogue leaves it English,
// the program's own fills the gap.
TEST_F(QtTranslations, FileDialogNamesAFolderInTheLanguage)
{
    test::TempFolder folder;
    // The temporary folder is a real directory on disk, so type() reports the folder kind rather
    // than a file type.
    const QFileInfo info(folder.path());
    installProgramLanguage(Language::Russian);
    EXPECT_EQ(QAbstractFileIconProvider().type(info), QStringLiteral("Папка"));
    installProgramLanguage(Language::English);
    EXPECT_EQ(QAbstractFileIconProvider().type(info), QStringLiteral("Folder"));
}

} // namespace
} // namespace velmora
