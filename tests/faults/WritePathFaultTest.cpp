// The one write path of user files, with the file system failing under it.
#include "core/Autostart.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "support/LanguageScope.h"
#include "core/Logos.h"
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "export/HtmlTable.h"
#include "export/Templates.h"
#include "support/FaultInjection.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"
#include "ui/MainWindowFixture.h"
#include "ui/ProfileEditor.h"

#include <QDir>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sys/mount.h>

using namespace velmora;
using velmora::test::InjectedFault;
using velmora::test::LanguageScope;
using velmora::test::RecordingOpener;
using velmora::test::TempFolder;

namespace {

// Fixture for the write path tests: each test gets its own fresh TempFolder. Every test here that
// uses this fixture depends on the preloaded fault library.
class WritePathFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp ends the test before its body runs, so no test expects faults that
        // cannot be injected.
        if (!InjectedFault::available())
            GTEST_SKIP() << "started without the fault library";
    }

    // Runs the step and returns the text of the IoError it throws, or an empty string when the
    // step finishes without one. Any other exception type passes through to the test.
    QString errorOf(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const IoError& e) {
            return e.text();
        }
        return QString();
    }

    QStringList filesIn(const QString& relative) const
    {
        // Hidden files are listed too and the list is sorted by name, so a leftover temporary file
        // shows up in the comparison even if its name starts with a dot.
        return QDir(folder.file(relative)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    TempFolder folder;
};

// Builds count profiles that share one birth date and differ only by the index in the name. A
// larger count gives a larger file, as the 200 profiles in the tmpfs test need.
ProfileList someProfiles(int count)
{
    ProfileList list;
    for (int i = 0; i < count; ++i)
        list.push_back(makeProfile(QStringLiteral("Человек %1").arg(i), QStringLiteral("01.02.1990"), 0));
    return list;
}

// Each step of the write, failing with each error: the old file stays whole,
// the message names the file and the system's reason, no temporary file stays.
TEST_F(WritePathFaults, EveryFailingStepKeepsTheOldFileAndSaysWhy)
{
    struct Step {
        const char* op;
        // Byte budget for the shim's write fault. The shim only counts it for "write"; for the
        // other calls it stays 0.
        long long afterBytes;
    };
    // {"write", 0} fails the very first write. {"write", 150} lets 150 bytes through, makes the
    // write that crosses them short, and fails the next one, so the target's temporary copy is
    // left half written.
    const Step steps[] = {{"open", 0}, {"write", 0}, {"write", 150}, {"fsync", 0}, {"close", 0}, {"rename", 0}};
    // Six steps times two errors gives twelve runs, all against the same original file.
    const int errors[] = {ENOSPC, EIO};
    const QString path = folder.file(QStringLiteral("data/dates.qdn"));
    QDir().mkpath(folder.file(QStringLiteral("data")));
    // Written before any fault exists, so before holds a complete, loadable file to compare every
    // run against.
    writeProfiles(path, someProfiles(1));
    const QByteArray before = folder.read(QStringLiteral("data/dates.qdn"));

    for (const Step& step : steps) {
        for (const int error : errors) {
            // Label for failure output, e.g. "write after 150 bytes, No space left on device".
            const QString what = QStringLiteral("%1 after %2 bytes, %3").arg(QLatin1String(step.op)).arg(step.afterBytes).arg(QLatin1String(strerror(error)));
            QString message;
            {
                // The trailing * also matches names built by appending to the target path, so a
                // temporary file next to dates.qdn is hit too. The block ends the fault before the
                // checks read the folder.
                InjectedFault fault(step.op, QStringLiteral("*/data/dates.qdn*"), error, step.afterBytes);
                message = errorOf([&] { writeProfiles(path, someProfiles(3)); });
            }
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << what.toStdString() << ": " << message.toStdString();
            EXPECT_TRUE(message.contains(qt_error_string(error))) << what.toStdString() << ": " << message.toStdString();
            EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn")), before) << what.toStdString();
            // Only dates.qdn remains, which means no temporary file from the failed write is left
            // behind.
            EXPECT_EQ(filesIn(QStringLiteral("data")), QStringList{QStringLiteral("dates.qdn")}) << what.toStdString();
        }
    }
    // And once the disk is well again, the save goes through.
    writeProfiles(path, someProfiles(3));
    // Checks that the failed attempts left nothing in the way of a normal save.
    EXPECT_EQ(loadProfiles(path).size(), 3u);
}

// In English every step's failure is one English sentence naming the file
// and the system's reason, with no Russian step word left in it.
TEST_F(WritePathFaults, EveryFailingStepSaysWhyInEnglish)
{
    const char* const steps[] = {"open", "write", "fsync", "close", "rename"};
    const QString path = folder.file(QStringLiteral("data/dates.qdn"));
    QDir().mkpath(folder.file(QStringLiteral("data")));
    // Stays in force until the end of the test, so every message below is produced in English.
    const LanguageScope scope(Language::English);
    for (const char* step : steps) {
        QString message;
        {
            InjectedFault fault(step, QStringLiteral("*/data/dates.qdn*"), ENOSPC);
            message = errorOf([&] { writeFileAtomically(path, "bytes"); });
        }
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << step << ": " << message.toStdString();
        // This is the English system text for ENOSPC, which the English messages are expected to
        // carry as the reason.
        EXPECT_TRUE(message.contains(QStringLiteral("No space left on device"))) << step << ": " << message.toStdString();
        EXPECT_FALSE(velmora::test::hasCyrillic(message)) << step << ": " << message.toStdString();
    }
}

TEST_F(WritePathFaults, FailedFirstWriteLeavesNoFileAtAll)
{
    const QString path = folder.file(QStringLiteral("new.txt"));
    // "twelve bytes" has 12 bytes. The first write passes only 3 of them as a short write, and the
    // following write of the rest fails.
    InjectedFault fault("write", QStringLiteral("*/new.txt*"), ENOSPC, 3);
    EXPECT_FALSE(errorOf([&] { writeFileAtomically(path, "twelve bytes"); }).isEmpty());
    // Neither the target nor a temporary file may exist after a failed first write.
    EXPECT_TRUE(filesIn(QString()).isEmpty());
}

TEST_F(WritePathFaults, FolderThatCannotBeFlushedIsReported)
{
    const QString path = folder.file(QStringLiteral("a.txt"));
    // A pattern without wildcards matches only the folder's own path. So only an fsync on a
    // descriptor opened on the folder fails, and the file's own fsync passes.
    InjectedFault fault("fsync", folder.path(), EIO);
    const QString message = errorOf([&] { writeFileAtomically(path, "new"); });
    // The message must speak of the folder (the Russian word checked) and carry the EIO reason.
    EXPECT_TRUE(message.contains(QStringLiteral("папку")) && message.contains(qt_error_string(EIO))) << message.toStdString();
    // The file already holds the new bytes; only the folder flush after it failed.
    EXPECT_EQ(folder.read(QStringLiteral("a.txt")), QByteArray("new")); // the file itself is whole
}

// Every kind of user file goes through the same path and keeps its old
// content (or stays absent) when the disk is full.
TEST_F(WritePathFaults, EveryUserFileSurvivesAFullDisk)
{
    const QString program = folder.path();
    QDir().mkpath(folder.file(QStringLiteral("data")));
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // Redirects the autostart folder into the temporary folder. The old value is put back at the
    // end of the test.
    qputenv("XDG_CONFIG_HOME", folder.file(QStringLiteral("config")).toUtf8());
    QImage logo(24, 24, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(folder.file(QStringLiteral("source.bmp")), "BMP"));

    SettingsRecord settings;
    settings.TableDays = 30;
    // The stored settings start as the default record's bytes, and a failed save must leave
    // exactly those bytes in place.
    folder.write(QStringLiteral("data/settings.qdn"), SettingsRecord{}.toBytes());
    {
        // Lets 20 bytes of the settings write through before the disk is "full", so the temporary
        // copy is partly written.
        InjectedFault fault("write", QStringLiteral("*/settings.qdn*"), ENOSPC, 20);
        EXPECT_FALSE(errorOf([&] { saveSettings(program, settings); }).isEmpty());
    }
    EXPECT_EQ(folder.read(QStringLiteral("data/settings.qdn")), SettingsRecord{}.toBytes());

    {
        InjectedFault fault("write", QStringLiteral("*/logo/*"), ENOSPC, 100);
        LogoList logos;
        EXPECT_FALSE(errorOf([&] { importLogo(program, logos, folder.file(QStringLiteral("source.bmp"))); }).isEmpty());
        // The count stays at the one entry the fresh list already holds.
        EXPECT_EQ(logos.count(), 1); // nothing added
    }
    EXPECT_TRUE(filesIn(QStringLiteral("logo")).isEmpty());

    {
        // Matches the table file and any temporary name that extends it.
        InjectedFault fault("write", QStringLiteral("*.html*"), ENOSPC, 100);
        RecordingOpener opener;
        const TableTemplates templates{QStringLiteral("<html>"), QStringLiteral("<table>"), QStringLiteral("</html>"),
                                       QStringLiteral("#000033"), QStringLiteral("#FF0033")};
        EXPECT_FALSE(errorOf([&] {
                         makeHtmlTable(program, QStringLiteral("Анна"), 7, templates, QDate(2024, 3, 15),
                                   QStringLiteral("01.01.1990"), Algorithm::Refined, opener);
                     }).isEmpty());
        // A table that could not be written is not handed to the opener.
        EXPECT_TRUE(opener.opened.empty()); // no empty table opened in the browser
    }

    {
        InjectedFault fault("write", QStringLiteral("*/autostart/*"), ENOSPC, 10);
        velmora::test::RecordingPrompter prompter;
        const QString message = errorOf([&] { writeAutostartEntry(kAutostartEntryName, QStringLiteral("/opt/velmora"), prompter); });
        // The message must mention autostart (the Russian word checked) and the system's ENOSPC
        // text.
        EXPECT_TRUE(message.contains(QStringLiteral("автозагрузки")) && message.contains(qt_error_string(ENOSPC)))
            << message.toStdString();
        // The failure is reported only through the thrown error; the prompter, which collects the
        // plain dialog boxes, stays empty.
        EXPECT_TRUE(prompter.prompts.empty()); // not the plain "cannot open" message
    }
    EXPECT_FALSE(autostartEntryPresent(kAutostartEntryName));
    // No leftover temporary entry in the redirected autostart folder.
    EXPECT_TRUE(QDir(folder.file(QStringLiteral("config/autostart"))).entryList(QDir::Files).isEmpty());
    qputenv("XDG_CONFIG_HOME", configHome);
}

// A full disk on a first start leaves no empty templates: the next start
// writes every one of them with its default.
TEST_F(WritePathFaults, TemplatesOfAFirstStartOnAFullDiskAreWrittenNextTime)
{
    {
        // Every template write fails at its first byte.
        InjectedFault fault("write", QStringLiteral("*.inc*"), ENOSPC, 0);
        EXPECT_FALSE(errorOf([&] { ensureTemplateFiles(folder.path()); }).isEmpty());
    }
    // No template file is kept empty or half written, so the next start does not mistake one for
    // an existing file.
    EXPECT_TRUE(filesIn(QStringLiteral("data")).isEmpty());
    // Without the fault, the same call writes every template with its default bytes, as the loop
    // checks.
    ensureTemplateFiles(folder.path());
    for (const QString& name : kTemplateFiles)
        EXPECT_EQ(folder.read(QStringLiteral("data/") + name), defaultTemplateBytes(name)) << name.toStdString();
}

// A real small file system that fills up, where the machine lets the test mount one.
TEST(FullTmpfs, SaveOnAFullDiskKeepsTheOldFile)
{
    TempFolder folder;
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    // Mounting needs privileges, so on most machines this test skips. It uses a real full disk and
    // no injected fault.
    if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << strerror(errno);
    // The destructor detaches the mount on every exit, including a failed ASSERT. Because it is
    // declared after folder, it runs before the TempFolder is cleaned up.
    struct Unmount {
        QByteArray point;
        ~Unmount() { umount2(point.constData(), MNT_DETACH); }
    } unmount{mountPoint};

    const QString path = folder.file(QStringLiteral("data/dates.qdn"));
    QDir().mkpath(folder.file(QStringLiteral("data")));
    writeProfiles(path, someProfiles(2));
    const QByteArray before = folder.read(QStringLiteral("data/dates.qdn"));
    // Fill what is left, then ask for more than the room a last page gives.
    QFile filler(folder.file(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    // Appends 4 KiB blocks until a write comes back short or a flush fails, which leaves the tmpfs
    // with no room.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    QString message;
    try {
        // 200 profiles need more room than is left, so the real file system reports ENOSPC during
        // the save.
        writeProfiles(path, someProfiles(200));
    } catch (const IoError& e) {
        message = e.text();
    }
    EXPECT_TRUE(message.contains(qt_error_string(ENOSPC))) << message.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn")), before);
    // The filler sits outside data, so the list shows that no temporary file stayed in data.
    EXPECT_EQ(QDir(folder.file(QStringLiteral("data"))).entryList(QDir::Files), QStringList{QStringLiteral("dates.qdn")});
}

} // namespace

namespace velmora::test {
namespace {

// Main window tests in which saving the profile file fails.
class FailedProfileSave : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // Skips before the base SetUp, so no window is built when the fault library is absent.
        if (!InjectedFault::available())
            GTEST_SKIP() << "started without the fault library";
        MainWindowFixture::SetUp();
    }

    QStringList levelTexts() const
    {
        const DayPanel* panel = form->dayPanel;
        // The panel's three level texts, compared before and after the failed save and after
        // re-picking the profile.
        return {panel->physicalLabel->text(), panel->emotionalLabel->text(), panel->intellectualLabel->text()};
    }
};

// The profile the list shows after a save that failed is the one the panel
// shows: the same texts a later pick of that profile brings.
TEST_F(FailedProfileSave, ThePanelShowsTheProfileTheListShows)
{
    enum class Command { Add, Edit };
    // Both commands run in one test, each from a fresh start with the same two profiles.
    for (const Command command : {Command::Add, Command::Edit}) {
        SCOPED_TRACE(command == Command::Add ? "add" : "edit");
        writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1),
                       makeRecord(QStringLiteral("Борис"), QStringLiteral("05.06.1985"))});
        start();
        const QStringList before = levelTexts();
        // The editor opens as a modal inside trigger(). This handler fills it in with a new name
        // and birth date and confirms.
        onNextModal([](QWidget* modal) {
            auto* editor = qobject_cast<ProfileEditor*>(modal);
            ASSERT_NE(editor, nullptr);
            editor->nameEdit->setText(QStringLiteral("Пётр"));
            editor->birthDateField->setDate(QDate(2000, 2, 2));
            editor->okButton->click();
        });
        {
            // Only saving the profile file fails, from its first byte, while the command runs.
            InjectedFault fault("write", QStringLiteral("*/data/dates.qdn*"), ENOSPC, 0);
            if (command == Command::Add)
                form->newProfileAction->trigger();
            else
                form->editProfileAction->trigger();
        }
        EXPECT_FALSE(reportedErrors().empty());
        // The new profile stays selected in the list even though saving it failed.
        ASSERT_TRUE(form->profileCombo->currentText().startsWith(QStringLiteral("Пётр")))
            << form->profileCombo->currentText().toStdString();
        const QStringList shown = levelTexts();
        // A different birth date gives different level texts, so the panel must have been redrawn.
        EXPECT_NE(shown, before);

        const int peter = form->profileCombo->currentIndex();
        // Picking another profile and then Пётр again recomputes the panel, and the result must
        // match what was shown right after the failed save.
        form->profileCombo->setCurrentIndex(peter == 0 ? 1 : 0);
        form->profileCombo->setCurrentIndex(peter);
        EXPECT_EQ(levelTexts(), shown);
        // Closes the windows and clears the errors so that the next command starts like a new run.
        windows.reset();
        reportedErrors().clear();
    }
}

} // namespace
} // namespace velmora::test
