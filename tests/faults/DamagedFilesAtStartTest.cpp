// Starting the program on damaged, emptied or foreign files in the data folder.
#include "ui/MainWindowFixture.h"

#include "core/Autostart.h"
#include "support/FaultInjection.h"
#include "ui/ProfileEditor.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {
namespace {

class DamagedFilesAtStart : public MainWindowFixture {};

TEST_F(DamagedFilesAtStart, PartialRecordIsToldAndTheOriginalKeptBeforeTheSaveCutsIt)
{
    const ProfileList profiles = {makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)};
    const QByteArray damaged = recordBytes(profiles) + QByteArray(113, 'x');
    folder.write(kDates, damaged);
    writeSettings(SettingsRecord{});
    start();

    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Warning);
    EXPECT_TRUE(prompter.prompts[0].text.contains(folder.file(kDates))) << prompter.prompts[0].text.toStdString();
    EXPECT_TRUE(reportedErrors().empty());
    EXPECT_EQ(form->profileCombo->count(), 1);
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn.damaged")), damaged);

    form->close();
    EXPECT_EQ(folder.read(kDates), recordBytes(profiles));
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn.damaged")), damaged);
}

TEST_F(DamagedFilesAtStart, EmptiedSettingsFileSaysSoOnce)
{
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    folder.write(kSettings, QByteArray());
    start();

    ASSERT_EQ(reportedErrors().size(), 1u);
    EXPECT_TRUE(reportedErrors()[0].contains(QStringLiteral("пуст (0 байт)"))) << reportedErrors()[0].toStdString();
    EXPECT_EQ(form->settings(), SettingsRecord{});
    EXPECT_EQ(form->profileCombo->count(), 1);
}

// A full disk under the autostart entry: the error report names the reason,
// no plain "registry" box, and the mark shows that nothing is stored.
TEST_F(DamagedFilesAtStart, AutostartEntryThatCannotBeWrittenSaysWhy)
{
    if (!InjectedFault::available())
        GTEST_SKIP() << "started without the fault library";
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    writeSettings(SettingsRecord{});
    start();
    ASSERT_FALSE(form->autostartAction->isChecked());
    {
        InjectedFault fullDisk("write", QStringLiteral("*/autostart/*"), ENOSPC, 10);
        form->autostartAction->trigger();
    }
    ASSERT_EQ(reportedErrors().size(), 1u);
    EXPECT_TRUE(reportedErrors()[0].contains(qt_error_string(ENOSPC))) << reportedErrors()[0].toStdString();
    EXPECT_TRUE(prompter.prompts.empty());
    EXPECT_FALSE(form->autostartAction->isChecked());
    EXPECT_FALSE(autostartEntryPresent(kAutostartEntryName));
}

// The resize that takes the frame off the stored size must not run the
// failed computation a second time.
TEST_F(DamagedFilesAtStart, BirthDateThatIsNoDateIsReportedOnce)
{
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("31.02.1990"), 0, 1)});
    writeSettings(SettingsRecord{});
    start();

    ASSERT_EQ(reportedErrors().size(), 1u) << reportedErrors().back().toStdString();
    EXPECT_TRUE(reportedErrors()[0].contains(QStringLiteral("31.02.1990")));
}

// A pipe where a data file belongs is refused at once, named, and the
// window opens: nothing waits for a writer that never comes.
class PipeAtStart : public MainWindowFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(PipeAtStart, IsAnErrorNamingItNotAHang)
{
    const QString pipe = QString::fromLatin1(GetParam());
    if (pipe != QString::fromLatin1(kDates))
        writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    folder.write(QStringLiteral("data/.keep"), QByteArray());
    QDir().mkpath(QFileInfo(folder.file(pipe)).absolutePath());
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.file(pipe)).constData(), 0644), 0);
    start();
    ASSERT_GE(reportedErrors().size(), 1u);
    EXPECT_TRUE(reportedErrors()[0].contains(folder.file(pipe))) << reportedErrors()[0].toStdString();
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(DataFiles, PipeAtStart,
                         ::testing::Values("data/dates.qdn", "data/settings.qdn", "logo/1.bmp"));

// A data file that is a link to nothing (the drive it lies on is not
// mounted) is an unreadable file: the start says which target is missing,
// and no write of this run replaces the link with a file of its own.
TEST_F(DamagedFilesAtStart, DatesFileLinkedToNothingIsNoFirstStart)
{
    writeSettings(SettingsRecord{});
    const QString target = folder.file(QStringLiteral("stick/Velmora/dates.qdn"));
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(folder.file(kDates)).constData()), 0);
    // No first-profile editor; were one to open, it is answered, so the
    // test ends and shows what that profile would do to the link.
    bool editorShown = false;
    QTimer answerEditor;
    QObject::connect(&answerEditor, &QTimer::timeout, [&] {
        if (auto* editor = qobject_cast<ProfileEditor*>(QApplication::activeModalWidget())) {
            editorShown = true;
            editor->nameEdit->setText(QStringLiteral("Иван"));
            editor->accept();
        }
    });
    answerEditor.start(20);
    start();
    answerEditor.stop();

    EXPECT_FALSE(editorShown);
    ASSERT_EQ(reportedErrors().size(), 1u);
    EXPECT_TRUE(reportedErrors()[0].contains(target)) << reportedErrors()[0].toStdString();
    EXPECT_TRUE(form->isVisible());
    form->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(QFile::symLinkTarget(folder.file(kDates)), target);
    EXPECT_FALSE(folder.exists(QStringLiteral("stick")));
}

TEST_F(DamagedFilesAtStart, SettingsFileLinkedToNothingHidesNoProfileAndStaysALink)
{
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1),
                   makeRecord(QStringLiteral("Борис"), QStringLiteral("12.12.1985"))});
    QDir().mkpath(folder.file(QStringLiteral("stick")));
    const QString target = folder.file(QStringLiteral("stick/settings.qdn"));
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(folder.file(kSettings)).constData()), 0);
    start();

    ASSERT_EQ(reportedErrors().size(), 1u);
    EXPECT_TRUE(reportedErrors()[0].contains(target)) << reportedErrors()[0].toStdString();
    EXPECT_EQ(form->profileCombo->count(), 2);
    EXPECT_EQ(form->settings(), SettingsRecord{});
    EXPECT_TRUE(form->refinedAlgorithmAction->isChecked());

    // The profiles are saved; the settings cannot be, which is said, and the
    // person may still leave.
    reportedErrors().clear();
    prompter.answerYes();
    form->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(savedProfiles().size(), 2u);
    ASSERT_EQ(reportedErrors().size(), 1u);
    EXPECT_TRUE(reportedErrors()[0].contains(target)) << reportedErrors()[0].toStdString();
    EXPECT_EQ(QFile::symLinkTarget(folder.file(kSettings)), target);
    EXPECT_FALSE(QFileInfo::exists(target));
}

// A data folder where nothing can be created (read-only, a full disk):
// each start step says what failed, and the profiles still load.
TEST_F(DamagedFilesAtStart, EachStartStepReportsItsOwnErrorAndTheProfilesLoad)
{
    if (!InjectedFault::available())
        GTEST_SKIP() << "started without the fault library";
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    {
        InjectedFault readOnly("open", folder.file(QStringLiteral("data/*.velmora-*")), EROFS);
        start();
    }
    // The settings file and the templates could not be written.
    ASSERT_EQ(reportedErrors().size(), 2u);
    EXPECT_TRUE(reportedErrors()[0].contains(QStringLiteral("settings.qdn"))) << reportedErrors()[0].toStdString();
    EXPECT_TRUE(reportedErrors()[1].contains(QStringLiteral("table_beg.inc"))) << reportedErrors()[1].toStdString();
    EXPECT_EQ(form->profileCombo->count(), 1);
    EXPECT_TRUE(form->refinedAlgorithmAction->isChecked());
    EXPECT_TRUE(form->dayPanel->hasLevels());
}

// Temporary files of writes killed before their rename are removed at start
// from the tables folder and the autostart folder too, and only those.
TEST_F(DamagedFilesAtStart, LeftoversOfKilledWritesAreRemovedAtStart)
{
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    writeSettings(SettingsRecord{});
    const QString ended = QStringLiteral("2147483646"); // no such process
    const QString autostart = testConfigHome() + QStringLiteral("/autostart/");
    const QStringList removed = {
        folder.file(QStringLiteral("Таблицы/Биоритмы (15_03 на 7 дней) Анна.html.velmora-%1-abcDEF.tmp").arg(ended)),
        autostart + QStringLiteral("Quendal5.desktop.velmora-%1-abcDEF.tmp").arg(ended),
    };
    const QStringList kept = {
        folder.file(QStringLiteral("Таблицы/notes.txt")),
        folder.file(QStringLiteral("Таблицы/t.html.velmora-%1-abcDEF.tmp").arg(getpid())), // a running write
        autostart + QStringLiteral("other.desktop.velmora-%1-abcDEF.tmp").arg(ended),     // not our entry
    };
    for (const QString& path : removed + kept) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    start();
    for (const QString& path : removed)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept) {
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        QFile::remove(path);
    }
}

} // namespace
} // namespace velmora::test
