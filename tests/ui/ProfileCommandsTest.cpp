// New, edit and delete profile from the menu, the context menu and "+".
#include "MainWindowFixture.h"

#include "core/Calc.h"
#include "support/Input.h"
#include "ui/ProfileEditor.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace velmora::test {
namespace {

// Each test writes a profiles file, calls start() to build the main window from it, and then
// drives the form's actions. The helpers read the results back from form->profiles(), which is the
// list that the tests also compare with the bytes on disk.
class ProfileCommandsTest : public MainWindowFixture {
protected:
    // Анна, Борис, Вера; `current` is marked in the file.
    void startWithThree(int current)
    {
        // The records are written in this order, so indexes 0, 1 and 2 are Анна, Борис and Вера,
        // and every expected name list and deletion case below relies on that order.
        ProfileList profiles = {makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990")),
                                makeRecord(QStringLiteral("Борис"), QStringLiteral("12.12.1985")),
                                makeRecord(QStringLiteral("Вера"), QStringLiteral("05.06.2001"))};
        // Exactly one record is marked, and `current` must be 0, 1 or 2 to index the list.
        profiles[static_cast<std::size_t>(current)].Selected = 1;
        writeProfiles(profiles);
        start();
    }

    // The names come out in list order, so comparing them checks positions as well as content, for
    // example that a new profile is appended and not inserted.
    QStringList names() const
    {
        QStringList result;
        for (const ProfileRecord& profile : form->profiles())
            result << profile.Name;
        return result;
    }

    // The marks come out in list order, so a result like {0, 0, 0, 1} says that only the fourth
    // profile is marked.
    std::vector<int> marks() const
    {
        std::vector<int> result;
        for (const ProfileRecord& profile : form->profiles())
            result.push_back(profile.Selected);
        return result;
    }

    // Builds the expected text of the day panel's physical label through the same chain: the day
    // number from the birth date and the fixture clock's today, the rhythm values with
    // Algorithm::Refined, then formatLevelText. A match shows that the panel was refreshed for
    // that date, without hard-coding a number that changes with today.
    QString panelPhysicalFor(const QString& birthDate) const
    {
        return formatLevelText(rhythmValues(computeDayNumber(birthDate, clock.today()), Algorithm::Refined).physical);
    }

    // EXPECT_NE only records a failure and does not stop the test, so whatever the cast gives is
    // still returned.
    static ProfileEditor* editorOf(QWidget* modal)
    {
        auto* editor = qobject_cast<ProfileEditor*>(modal);
        EXPECT_NE(editor, nullptr);
        return editor;
    }

};

TEST_F(ProfileCommandsTest, CancelledNewProfileAddsNothing)
{
    startWithThree(0);
    // The handler is registered before the action because the editor is opened modally, and its
    // exec blocks until the handler closes it.
    onNextModal([](QWidget* modal) { editorOf(modal)->cancelButton->click(); });
    form->newProfileAction->trigger();
    EXPECT_EQ(names(), QStringList({"Анна", "Борис", "Вера"}));
    EXPECT_EQ(form->profileCombo->count(), 3);
    // The cancelled dialog also leaves the selection where it was, on Анна.
    EXPECT_EQ(form->profileCombo->currentIndex(), 0);
}

TEST_F(ProfileCommandsTest, NewProfileIsAppendedSelectedShownAndWrittenAtOnce)
{
    startWithThree(1);
    onNextModal([](QWidget* modal) {
        ProfileEditor* editor = editorOf(modal);
        EXPECT_TRUE(editor->NewProfile);
        EXPECT_TRUE(editor->nameEdit->text().isEmpty());
        editor->nameEdit->setText(QStringLiteral("Пётр"));
        editor->birthDateField->setDate(QDate(2000, 2, 2));
        editor->okButton->click();
    });
    // The context-menu command must behave like the menu's "New" command: it appends the profile,
    // marks it and writes the file.
    form->contextNewProfileAction->trigger(); // the context menu's "Создать"

    EXPECT_EQ(names(), QStringList({"Анна", "Борис", "Вера", "Пётр"}));
    // Борис was marked at start, and his mark is cleared so that only the new profile carries one.
    EXPECT_EQ(marks(), std::vector<int>({0, 0, 0, 1}));
    EXPECT_EQ(form->profileCombo->currentIndex(), 3);
    // The combo shows "name  -  date" with two spaces on each side of the hyphen, and QDate(2000,
    // 2, 2) is written day first as 02.02.2000.
    EXPECT_EQ(form->profileCombo->currentText(), QStringLiteral("Пётр  -  02.02.2000"));
    EXPECT_EQ(form->currentBirthDate(), QStringLiteral("02.02.2000"));
    EXPECT_EQ(form->dayPanel->physicalLabel->text(), panelPhysicalFor("02.02.2000"));
    // The file already matches the in-memory list right after OK, so the profile is written at
    // once and not only at close.
    EXPECT_EQ(folder.read(kDates), recordBytes(form->profiles()));
}

TEST_F(ProfileCommandsTest, EditingKeepsThePlaceMarksOnlyThatProfileAndIsWritten)
{
    startWithThree(1);
    onNextModal([](QWidget* modal) {
        ProfileEditor* editor = editorOf(modal);
        EXPECT_FALSE(editor->NewProfile);
        // startWithThree(1) selected Борис, so the editor opens on index 1 with his stored fields.
        EXPECT_EQ(editor->ProfileIndex, 1);
        EXPECT_EQ(editor->nameEdit->text(), QStringLiteral("Борис"));
        EXPECT_EQ(editor->birthDateField->date(), QDate(1985, 12, 12));
        EXPECT_EQ(editor->logoCombo->currentIndex(), 0);
        editor->nameEdit->setText(QStringLiteral("Богдан"));
        editor->birthDateField->setDate(QDate(1986, 1, 2));
        editor->okButton->click();
    });
    form->editProfileAction->trigger();

    EXPECT_EQ(names(), QStringList({"Анна", "Богдан", "Вера"}));
    // QDate(1986, 1, 2) is stored day first as "02.01.1986".
    EXPECT_EQ(form->profiles()[1].BirthDate, QStringLiteral("02.01.1986"));
    EXPECT_EQ(marks(), std::vector<int>({0, 1, 0}));
    EXPECT_EQ(form->profileCombo->currentIndex(), 1);
    EXPECT_EQ(form->dayPanel->physicalLabel->text(), panelPhysicalFor("02.01.1986"));
    EXPECT_EQ(folder.read(kDates), recordBytes(form->profiles()));

    // Cancelled edits change nothing.
    onNextModal([](QWidget* modal) {
        ProfileEditor* editor = editorOf(modal);
        editor->nameEdit->setText(QStringLiteral("Другое"));
        // reject() closes the dialog the same way Cancel does, and the earlier edit must survive
        // it unchanged.
        editor->reject();
    });
    form->contextEditProfileAction->trigger();
    EXPECT_EQ(names(), QStringList({"Анна", "Богдан", "Вера"}));
}

TEST_F(ProfileCommandsTest, DeletingSelectsTheProfileBeforeOrTheNewFirstAndIsWritten)
{
    struct Case {
        int current;
        QStringList left;
        QString nowCurrent;
        QString birthDate;
    };
    // Deleting index 1 selects the profile before it (Анна). Deleting index 0 has no profile
    // before it, so the new first profile (Борис) is selected. Deleting index 2 selects index 1
    // (Борис).
    const Case cases[] = {
        {1, {"Анна", "Вера"}, "Анна", "01.01.1990"},
        {0, {"Борис", "Вера"}, "Борис", "12.12.1985"},
        {2, {"Анна", "Борис"}, "Борис", "12.12.1985"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // Dropping the previous window set and the queued prompts makes every case start fresh, so
        // the prompt count of 1 holds per case.
        windows.reset();
        prompter.clear();
        startWithThree(c.current);
        prompter.answerYes();
        form->deleteProfileAction->trigger();

        ASSERT_EQ(prompter.prompts.size(), 1u);
        // Deletion asks a question, so the prompt is recorded as asked, of Warning kind.
        EXPECT_TRUE(prompter.prompts[0].asked);
        EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Warning);
        EXPECT_EQ(prompter.prompts[0].text, QStringLiteral("Хотите удалить выбраную запись?"));
        EXPECT_EQ(names(), c.left);
        EXPECT_EQ(form->profileCombo->currentText(), c.nowCurrent + QStringLiteral("  -  ") + c.birthDate);
        EXPECT_EQ(form->currentBirthDate(), c.birthDate);
        EXPECT_EQ(form->dayPanel->physicalLabel->text(), panelPhysicalFor(c.birthDate));
        EXPECT_EQ(folder.read(kDates), recordBytes(form->profiles()));
    }
}

TEST_F(ProfileCommandsTest, DeleteAnsweredNoOrOfTheLastProfileChangesNothing)
{
    startWithThree(2);
    // The "no" answer leaves the list and the selection of Вера as they were.
    prompter.answerNo();
    form->contextDeleteProfileAction->trigger();
    EXPECT_EQ(names(), QStringList({"Анна", "Борис", "Вера"}));
    EXPECT_EQ(form->profileCombo->currentIndex(), 2);

    // The second half rebuilds the window from a file that holds a single profile.
    windows.reset();
    prompter.clear();
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    start();
    prompter.answerYes();
    form->deleteProfileAction->trigger();
    ASSERT_EQ(prompter.prompts.size(), 1u);
    // For the last profile nothing is asked: an Error message is shown and the list keeps its one
    // entry.
    EXPECT_FALSE(prompter.prompts[0].asked);
    EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Error);
    EXPECT_EQ(prompter.prompts[0].text, QStringLiteral("Последнего удалить нельзя!"));
    EXPECT_EQ(names(), QStringList({"Анна"}));
}

TEST_F(ProfileCommandsTest, WithoutASelectionTheCommandsActOnTheFirstProfile)
{
    startWithThree(2);
    // Index -1 leaves the combo with no current item, and the edit command then falls back to the
    // first profile.
    form->profileCombo->setCurrentIndex(-1);
    onNextModal([](QWidget* modal) {
        ProfileEditor* editor = editorOf(modal);
        EXPECT_EQ(editor->nameEdit->text(), QStringLiteral("Анна"));
        editor->nameEdit->setText(QStringLiteral("Алла"));
        editor->accept();
    });
    form->editProfileAction->trigger();
    EXPECT_EQ(names(), QStringList({"Алла", "Борис", "Вера"}));
    // The edited first profile takes the mark and Вера's mark is cleared.
    EXPECT_EQ(marks(), std::vector<int>({1, 0, 0}));

    // The selection is cleared again, so the deletion also falls back to the first profile, and
    // the new first profile (index 0) is selected afterwards.
    form->profileCombo->setCurrentIndex(-1);
    prompter.answerYes();
    form->deleteProfileAction->trigger();
    EXPECT_EQ(names(), QStringList({"Борис", "Вера"}));
    EXPECT_EQ(form->profileCombo->currentIndex(), 0);
}

TEST_F(ProfileCommandsTest, PlusButtonOpensTheProfileMenu)
{
    startWithThree(0);
    form->profileMenuButton->click();
    EXPECT_TRUE(form->profileMenu->isVisible());
    // The popup is closed so that it stays open into no later test.
    form->profileMenu->close();
}

TEST_F(ProfileCommandsTest, AProfileAddedAfterTheDatesFileWasNotReadIsOfferedToAnotherFileAtClose)
{
    enum class Close { Person, Countdown };
    struct Case {
        const char* name;
        Close by;
        std::vector<bool> answers;
        const char* chosen; // the file dialog's answer; null: cancelled
        bool closes;
        bool savedToChosen;
        // True when the chosen file is one the program itself uses: the save is refused, one error
        // is reported and the file stays as it was.
        bool ownFile = false; // the chosen file is the program's own: refused, left as it was
    } const cases[] = {
        {"saved to another file", Close::Person, {true}, "elsewhere/mine.qdn", true, true},
        {"the settings file chosen", Close::Person, {true}, "data/settings.qdn", false, false, true},
        {"a new file in the data folder chosen", Close::Person, {true}, "data/mine.qdn", false, false, true},
        {"file dialog cancelled", Close::Person, {true}, nullptr, false, false},
        {"not saved, then leave", Close::Person, {false, true}, nullptr, true, false},
        {"not saved, then stay", Close::Person, {false, false}, nullptr, false, false},
        {"the countdown", Close::Countdown, {}, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder where the dates file belongs cannot be read as one.
        QDir(folder.path()).removeRecursively();
        // The dates file's path is made a directory, so loading it fails: an error is reported and
        // the profile list starts empty.
        QDir().mkpath(folder.file(kDates));
        reportedErrors().clear();
        prompter.clear();
        // programEnds counts exits, so each case checks whether its close really ended the
        // program.
        programEnds = 0;
        start();
        ASSERT_FALSE(reportedErrors().empty());
        ASSERT_TRUE(form->profiles().empty());
        onNextModal([](QWidget* modal) {
            ProfileEditor* editor = editorOf(modal);
            editor->nameEdit->setText(QStringLiteral("Пётр"));
            editor->birthDateField->setDate(QDate(2000, 2, 2));
            editor->okButton->click();
        });
        form->onNewProfile();
        ASSERT_EQ(form->profiles().size(), 1u);

        prompter.clear();
        // Answers are used in order. The first answers the offer to save elsewhere; after a "no",
        // the second decides between leaving and staying.
        for (bool answer : c.answers)
            prompter.answers.push_back(answer);
        // An empty path stands for a cancelled file dialog. Otherwise the path lies under the test
        // folder, and its parent folder is created so that the chosen file can be written there.
        const QString chosen = c.chosen ? folder.file(QString::fromLatin1(c.chosen)) : QString();
        if (c.chosen)
            QDir().mkpath(QFileInfo(chosen).path());
        // The chooser captures `chosen` by reference. This is valid because the close below runs
        // within this loop iteration.
        form->setProfileFileChooser([&](QWidget*) { return chosen; });
        // A snapshot of the chosen file, so the refused cases can prove it is unchanged. Empty
        // bytes mean the file did not exist.
        const QByteArray chosenBefore = c.chosen ? folder.read(QString::fromLatin1(c.chosen)) : QByteArray();
        reportedErrors().clear();
        if (c.by == Close::Person)
            form->close();
        else
            form->onExitTimer();

        EXPECT_EQ(form->isVisible(), !c.closes);
        EXPECT_EQ(programEnds, c.closes ? 1 : 0);
        // Neither closing path replaces the unreadable dates directory with a file.
        EXPECT_TRUE(QFileInfo(folder.file(kDates)).isDir()); // never replaced
        ASSERT_FALSE(prompter.prompts.empty());
        EXPECT_TRUE(prompter.prompts[0].text.contains(QStringLiteral("не был прочитан")));
        EXPECT_TRUE(prompter.prompts[0].text.contains(QStringLiteral("dates.qdn")));
        // A person's close asks whether to save elsewhere. The countdown only informs, so its
        // prompt is not asked.
        EXPECT_EQ(prompter.prompts[0].asked, c.by == Close::Person);
        if (c.ownFile) {
            EXPECT_EQ(folder.read(QString::fromLatin1(c.chosen)), chosenBefore);
            // A refused file that did not exist before must still not exist.
            EXPECT_EQ(QFileInfo::exists(chosen), !chosenBefore.isEmpty());
            ASSERT_EQ(reportedErrors().size(), 1u);
            EXPECT_TRUE(reportedErrors()[0].contains(QStringLiteral("не записан"))) << reportedErrors()[0].toStdString();
        }
        if (c.savedToChosen) {
            const ProfileList saved = loadProfiles(chosen);
            ASSERT_EQ(saved.size(), 1u);
            EXPECT_EQ(saved[0].Name, QStringLiteral("Пётр"));
            EXPECT_EQ(saved[0].BirthDate, QStringLiteral("02.02.2000"));
        }
        // Only the countdown saves a copy beside the data, named dates-*.qdn, and that copy must
        // load back with the one profile.
        const QStringList beside = QDir(folder.file("data")).entryList({QStringLiteral("dates-*.qdn")});
        if (c.by == Close::Countdown) {
            ASSERT_EQ(beside.size(), 1);
            EXPECT_EQ(loadProfiles(folder.file(QStringLiteral("data/") + beside[0])).size(), 1u);
        } else {
            EXPECT_TRUE(beside.isEmpty());
        }
        if (!c.closes) {
            // skipSaveOnClose lets the window close without running the save offer again before it
            // is torn down.
            form->skipSaveOnClose = true;
            form->close();
        }
        windows.reset();
    }
}

TEST_F(ProfileCommandsTest, EditingKeepsAChangedLogoOfAnExistingProfile)
{
    // With these two bitmaps the form lists three logos, and index 2 is the blue one written as
    // logo/2.bmp.
    writeBitmap(QStringLiteral("logo/1.bmp"), solidImage(24, Qt::red));
    writeBitmap(QStringLiteral("logo/2.bmp"), solidImage(24, Qt::blue));
    startWithThree(1);
    ASSERT_EQ(form->logos().count(), 3);
    onNextModal([](QWidget* modal) {
        ProfileEditor* editor = editorOf(modal);
        EXPECT_EQ(editor->logoCombo->currentIndex(), 0);
        editor->logoCombo->setFocus();
        // Two Down presses move the combo from index 0 to index 2, the way a person would choose
        // it.
        keyClick(editor->logoCombo, Qt::Key_Down);
        keyClick(editor->logoCombo, Qt::Key_Down);
        EXPECT_EQ(editor->logoCombo->currentIndex(), 2);
        editor->okButton->click();
    });
    form->editProfileAction->trigger();

    EXPECT_EQ(form->profiles()[1].LogoIndex, 2);
    // The combo's icon for Борис is redrawn from the new logo, so a pixel of it is blue.
    EXPECT_EQ(form->profileCombo->itemIcon(1).pixmap(24, 24).toImage().pixelColor(5, 5), QColor(Qt::blue));
    form->close();
    ASSERT_EQ(programEnds, 1);
    // After a normal close that ends the program once, the saved file keeps the changed logo and
    // the name.
    const ProfileList saved = savedProfiles();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].LogoIndex, 2);
    EXPECT_EQ(saved[1].Name, QStringLiteral("Борис"));
}

} // namespace
} // namespace velmora::test
