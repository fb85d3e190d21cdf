// Starting the program on damaged, emptied or foreign files in the data folder.
#include "ui/MainWindowFixture.h"

#include "core/Autostart.h"
#include "support/FaultInjection.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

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
    EXPECT_EQ(form->Settings, SettingsRecord{});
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
    EXPECT_FALSE(runValuePresent(kRunValueName));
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

} // namespace
} // namespace velmora::test
