// What a person confirms is on disk at once, and a data file another
// program put in place meanwhile is not overwritten without a word.
#include "MainWindowFixture.h"

#include "support/Input.h"
#include "ui/ColorSchemeDialog.h"
#include "ui/ProfileEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace velmora::test {
namespace {

// Prompts are matched by prefix against these headings, so each must be the exact opening the main
// window uses for a changed profiles file or a changed settings file.
const QString kProfilesChanged = QStringLiteral("Файл профилей изменён другой программой");
const QString kSettingsChanged = QStringLiteral("Файл настроек изменён другой программой");

// Tests that loop over cases start a window per case, then set skipSaveOnClose and reset windows
// at the end of each case before the next start().
class SaveAtOnceTest : public MainWindowFixture {
protected:
    // Writes a two-record profiles file before start(), so the window opens with Анна and Борис
    // loaded; the first record gets makeRecord's extra arguments as they stand.
    void startWithTwo()
    {
        writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1),
                       makeRecord(QStringLiteral("Борис"), QStringLiteral("12.12.1985"))});
        start();
    }

    // Adds "Пётр" through the menu and the editor, as a person does.
    void addProfile(const QString& name = QStringLiteral("Пётр"))
    {
        // The handler is set up before the action is triggered because the editor runs modally
        // once it opens; it types the name into the field and presses OK while the editor is open.
        onNextModal([name](QWidget* modal) {
            auto* editor = qobject_cast<ProfileEditor*>(modal);
            ASSERT_NE(editor, nullptr);
            mouseClick(editor->nameEdit);
            keyClicks(editor->nameEdit, name);
            editor->okButton->click();
        });
        form->newProfileAction->trigger();
    }

    // Names as read back from the dates file on disk, in file order; names() below reads the
    // window's list in memory, so the two can be compared after a save.
    QStringList savedNames() const
    {
        QStringList names;
        for (const ProfileRecord& profile : savedProfiles())
            names << profile.Name;
        return names;
    }

    QStringList names() const
    {
        QStringList result;
        for (const ProfileRecord& profile : form->profiles())
            result << profile.Name;
        return result;
    }

    // A file put in place by another program, a second later than ours.
    void replaceOnDisk(const char* relative, const QByteArray& bytes)
    {
        // relative is one of the fixture's paths under the test folder, such as kDates or
        // kSettings.
        const QString path = folder.file(QString::fromLatin1(relative));
        // The old time is taken before writing so the new one can be set exactly one second later,
        // and the change shows in the modification time even when both writes fall in the same
        // second.
        const QDateTime before = QFileInfo(path).lastModified();
        folder.write(QString::fromLatin1(relative), bytes);
        QFile file(path);
        // The file is opened only because setFileTime works on an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(before.addSecs(1), QFileDevice::FileModificationTime);
    }
};

TEST_F(SaveAtOnceTest, EverySettingChangedThroughTheMenusIsWrittenAtOnce)
{
    // Each case pairs a change made through the menus with a check on the settings record read
    // back from disk after it.
    struct Case {
        const char* what;
        std::function<void(MainWindow*)> change;
        std::function<bool(const SettingsRecord&)> written;
    };
    const Case cases[] = {
        {"exit delay", [](MainWindow* f) { f->exitDelayAction(15)->trigger(); }, [](const SettingsRecord& s) { return s.ExitDelay == 15; }},
        {"table length", [](MainWindow* f) { f->tableLengthAction(90)->trigger(); }, [](const SettingsRecord& s) { return s.TableDays == 90; }},
        {"algorithm", [](MainWindow* f) { f->ordinaryAlgorithmAction->trigger(); }, [](const SettingsRecord& s) { return s.Algorithm == 0; }},
        {"short view", [](MainWindow* f) { f->shortViewAction->trigger(); }, [](const SettingsRecord& s) { return s.ShortView == 1; }},
        {"colour scheme",
         [](MainWindow* f) {
             onNextModal([](QWidget* modal) {
                 auto* dialog = qobject_cast<ColorSchemeDialog*>(modal);
                 ASSERT_NE(dialog, nullptr);
                 dialog->coloredLabelsCheck->setChecked(true);
                 dialog->accept();
             });
             f->colorSchemeAction->trigger();
         },
         [](const SettingsRecord& s) { return s.ColoredLabels == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWithTwo();
        // The exit countdown is stopped so it cannot close the window while a case runs.
        form->exitTimer->stop();
        c.change(form);
        // The settings are read from disk right after the change with no close in between, so only
        // an immediate save passes, and no question may have been asked for it.
        EXPECT_TRUE(c.written(savedSettings()));
        EXPECT_TRUE(prompter.prompts.empty());
        form->skipSaveOnClose = true;
        windows.reset();
    }
}

TEST_F(SaveAtOnceTest, PickingAProfileIsWrittenAtOnce)
{
    startWithTwo();
    // setCurrentIndex does not emit activated, which the combo box sends only for a user's choice,
    // so the signal is emitted by hand as a person's pick would send it.
    form->profileCombo->setCurrentIndex(1);
    emit form->profileCombo->activated(1);
    const ProfileList saved = savedProfiles();
    // The file still holds both records after the pick, with the Selected flag moved from the
    // first to the second.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Selected, 0);
    EXPECT_EQ(saved[1].Selected, 1);
}

TEST_F(SaveAtOnceTest, AProfilesFileReplacedByAnotherProgramIsNotOverwrittenWithoutAsking)
{
    // A single-record file standing for a copy put back by another program; every case writes it
    // over the dates file before adding Пётр.
    const QByteArray restored =
        recordBytes({makeRecord(QStringLiteral("Из копии"), QStringLiteral("03.03.1973"), 0, 1)});
    struct Case {
        const char* what;
        int choice; // 0 keep the program's, 1 take the disk's, 2 cancel
        QStringList inMemory;
        QStringList onDisk;
    } const cases[] = {
        {"keep the program's", 0, {"Анна", "Борис", "Пётр"}, {"Анна", "Борис", "Пётр"}},
        {"take the one on disk", 1, {"Из копии"}, {"Из копии"}},
        {"cancel", 2, {"Анна", "Борис", "Пётр"}, {"Из копии"}},
    };
    // With choice 0 the program's three names overwrite the disk; with 1 the disk's single record
    // replaces the list and Пётр is not added; with 2 Пётр stays in memory only and the disk keeps
    // the copy.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared first, so the count of exactly one prompt below covers only this case.
        prompter.clear();
        startWithTwo();
        replaceOnDisk(kDates, restored);
        prompter.answerChoice(c.choice);
        addProfile();

        ASSERT_EQ(prompter.prompts.size(), 1u);
        EXPECT_TRUE(prompter.prompts[0].text.startsWith(kProfilesChanged)) << prompter.prompts[0].text.toStdString();
        EXPECT_TRUE(prompter.prompts[0].text.contains(QStringLiteral("dates.qdn")));
        EXPECT_EQ(prompter.offered[0],
                  QStringList({"Оставить свои", "Взять с диска", "Отмена"}));
        EXPECT_EQ(names(), c.inMemory);
        EXPECT_EQ(savedNames(), c.onDisk);
        // The combo box must list exactly the names in memory, so taking the disk's file also
        // rebuilds it.
        EXPECT_EQ(form->profileCombo->count(), c.inMemory.size());
        form->skipSaveOnClose = true;
        windows.reset();
    }
}

// A file taken from disk while the program runs is read by the same rule as
// at start: a partial record at its end is kept in a copy and told, before
// the next save cuts it off.
TEST_F(SaveAtOnceTest, AFileTakenFromDiskWithAPartialRecordIsKeptAsAtStart)
{
    startWithTwo();
    const QByteArray damaged =
        recordBytes({makeRecord(QStringLiteral("Из копии"), QStringLiteral("03.03.1973"), 0, 1)}) + QByteArray(50, 'x');
    replaceOnDisk(kDates, damaged);
    prompter.answerChoice(1); // take the one on disk
    addProfile();

    // The first prompt is the question about the changed file; the second is the warning about the
    // partial record, raised while the file from disk is read.
    ASSERT_EQ(prompter.prompts.size(), 2u);
    EXPECT_EQ(prompter.prompts[1].kind, PromptKind::Warning);
    EXPECT_TRUE(prompter.prompts[1].text.contains(QStringLiteral("неполная запись (50 байт)")))
        << prompter.prompts[1].text.toStdString();
    EXPECT_EQ(names(), QStringList({"Из копии"}));
    // The damaged file is copied byte for byte to dates.qdn.damaged beside it, before a save cuts
    // the tail off.
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn.damaged")), damaged);

    // The next change is saved; the copy stays as it was.
    addProfile(QStringLiteral("Вера"));
    EXPECT_EQ(savedNames(), QStringList({"Из копии", "Вера"}));
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn.damaged")), damaged);
}

TEST_F(SaveAtOnceTest, ACloseCancelledOverAChangedFileKeepsTheWindowOpen)
{
    startWithTwo();
    const QByteArray restored =
        recordBytes({makeRecord(QStringLiteral("Из копии"), QStringLiteral("03.03.1973"), 0, 1)});
    replaceOnDisk(kDates, restored);
    // Choice 2 cancels the close started by the exit button: the window must stay up, the program
    // must not end and the restored file must stay as written.
    prompter.answerChoice(2);
    form->exitButton->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(folder.read(kDates), restored);

    // The countdown cannot ask: the file stays, the program's list goes beside it.
    prompter.clear();
    form->closeUnattended();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(prompter.prompts.empty());
    EXPECT_EQ(folder.read(kDates), restored);
    // The program's list is found by the dates-*.qdn pattern and must be the only match; read back
    // with loadProfiles, it holds Анна and Борис in order.
    const QStringList beside = QDir(folder.file(QStringLiteral("data"))).entryList({QStringLiteral("dates-*.qdn")});
    ASSERT_EQ(beside.size(), 1);
    const ProfileList kept = loadProfiles(folder.file(QStringLiteral("data/") + beside[0]));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].Name, QStringLiteral("Борис"));
}

TEST_F(SaveAtOnceTest, ASettingsFileReplacedByAnotherProgramIsAskedAboutToo)
{
    startWithTwo();
    SettingsRecord other;
    other.TableDays = 30;
    // Only TableDays differs from a default SettingsRecord, so taking the disk's file shows as 30
    // days with the 30-day item checked and an ExitDelay back at the default instead of the 15
    // just chosen.
    replaceOnDisk(kSettings, other.toBytes());

    prompter.answerChoice(1); // take the one on disk
    form->exitDelayAction(15)->trigger();
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_TRUE(prompter.prompts[0].text.startsWith(kSettingsChanged));
    EXPECT_EQ(form->settings().TableDays, 30);
    EXPECT_TRUE(form->tableLengthAction(30)->isChecked());
    EXPECT_EQ(form->settings().ExitDelay, other.ExitDelay);
    // The record on disk equals the other program's, so the exit delay of 15 was not written after
    // the file was taken.
    EXPECT_EQ(savedSettings(), other);

    // Once taken, the file is this run's again: the next change is written.
    prompter.clear();
    form->exitDelayAction(20)->trigger();
    EXPECT_TRUE(prompter.prompts.empty());
    EXPECT_EQ(savedSettings().ExitDelay, 20);
}

TEST_F(SaveAtOnceTest, AnUnreadDatesFileIsNotOverwrittenWhenChosenThroughALinkedFolder)
{
    // A folder where the dates file belongs cannot be read as one.
    QDir().mkpath(folder.file(kDates));
    // With a folder at the dates path, start() reads no profiles, so the list begins empty and
    // that path counts as unread.
    start();
    ASSERT_TRUE(form->profiles().empty());
    addProfile();
    // A symbolic link to the data folder gives a second path to the same dates location; choosing
    // it must still be recognised as the unread file and not as a new one.
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("data")), folder.file(QStringLiteral("linked"))));
    const QString throughLink = folder.file(QStringLiteral("linked/dates.qdn"));
    // The chooser returns the linked path without a dialog; the lambda captures throughLink by
    // reference, which lives until the test ends.
    form->setProfileFileChooser([&](QWidget*) { return throughLink; });
    prompter.clear();
    prompter.answerYes();
    form->close();
    EXPECT_TRUE(QFileInfo(folder.file(kDates)).isDir());
    // The yes answer goes to the question asked at close; the second prompt is the refusal, after
    // which the window stays open.
    ASSERT_EQ(prompter.prompts.size(), 2u);
    EXPECT_EQ(prompter.prompts[1].text,
              QStringLiteral("Этот файл не был прочитан и не перезаписывается. Выберите другой файл."));
    EXPECT_TRUE(form->isVisible());
    form->skipSaveOnClose = true;
}

TEST_F(SaveAtOnceTest, ADatesFileLinkedToAMissingTargetIsNeverReplaced)
{
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("data"))));
    const QString target = folder.file(QStringLiteral("unmounted/dates.qdn"));
    // The dates path is a symbolic link whose target folder does not exist, so reading at start
    // fails and an error is reported.
    ASSERT_TRUE(QFile::link(target, folder.file(kDates)));
    auto guard = guardAgainstModals(); // no first-start editor: this is no first start
    start();
    // The guard covers only start(); it is dropped before addProfile opens the editor.
    guard.reset();
    EXPECT_FALSE(reportedErrors().empty());
    addProfile();
    form->closeUnattended();
    const QFileInfo link(folder.file(kDates));
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), target);
    // After the close, the link still points to the same target and the target was not created, so
    // the save neither replaced the link nor wrote through it.
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(SaveAtOnceTest, TheFirstStartEditorsCloseBoxEndsTheProgramWithoutAProfile)
{
    // Closing the first-start editor by its close box asks whether to quit; a yes must end the
    // program once, leave the window hidden and create no dates file.
    onNextModal([&](QWidget* modal) {
        prompter.answerYes();
        modal->close();
    });
    start();
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_EQ(prompter.prompts[0].text, QStringLiteral("Выйти из программы?"));
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(folder.exists(kDates));
}

TEST_F(SaveAtOnceTest, ANameWithLettersTheFileCannotHoldIsRefusedNamingThem)
{
    startWithTwo();
    onNextModal([&](QWidget* modal) {
        auto* editor = qobject_cast<ProfileEditor*>(modal);
        ASSERT_NE(editor, nullptr);
        mouseClick(editor->nameEdit);
        keyClicks(editor->nameEdit, QStringLiteral("Łukasz Ñandú"));
        // Nothing typed is dropped on the way.
        EXPECT_EQ(editor->nameEdit->text(), QStringLiteral("Łukasz Ñandú"));
        editor->okButton->click();
        // OK refuses the name, so the editor is still open and reject() closes it from inside the
        // handler.
        EXPECT_TRUE(editor->isVisible());
        editor->reject();
    });
    form->newProfileAction->trigger();
    ASSERT_EQ(prompter.prompts.size(), 1u);
    // The refusal lists each letter the file cannot hold after a colon, separated by spaces, in
    // the order typed: Ł, Ñ and ú, while u, k, a, s, z, n and d pass.
    EXPECT_TRUE(prompter.prompts[0].text.contains(QStringLiteral(": Ł Ñ ú."))) << prompter.prompts[0].text.toStdString();
    EXPECT_EQ(names(), QStringList({"Анна", "Борис"}));
}

} // namespace
} // namespace velmora::test
