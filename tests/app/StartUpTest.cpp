/*
 * Checks how the windows start for each data location. resolveDataLocation picks installed or
 * portable mode from the program folder. createWindows then builds the windows with a recording
 * prompter, a recording opener and a fixed clock. Triggering the help action must hand exactly one
 * help-page URL to the opener. Listings of files taken before and after show where start-up
 * writes, and the last test checks that the application icon gains larger sizes once a window has
 * painted.
 */
#include "app/DataLocation.h"
#include "support/LanguageScope.h"
#include "app/StartUp.h"
#include "core/ProgramLanguage.h"
#include "support/FixedClock.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TempFolder;

// Lists every file under folder, hidden ones included, at any depth, as paths relative to folder,
// so that two listings of the same tree compare equal.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator's order is not fixed, so the list is sorted to make the before-and-after
    // comparison depend only on which files exist.
    files.sort();
    return files;
}

// The windows of an installed program write their start-up files into the
// per-user folder, never into the prefix, and open the installed help page.
TEST(StartUp, InstalledWindowsWriteOnlyTheUserFolderAndOpenTheInstalledHelp)
{
    // The prefix holds a program file in bin and the help page in share/velmora; its listing is
    // taken before start-up so the end of the test can prove nothing was added or removed there.
    TempFolder prefix, home;
    prefix.write(QStringLiteral("bin/velmora"), "program");
    prefix.write(QStringLiteral("share/velmora/help.html"), "<html></html>");
    const QStringList installed = filesBelow(prefix.path());
    // Giving the prefix's bin folder as the program folder makes this resolve to Installed mode,
    // with the data folder placed under home.
    const DataLocation location =
        resolveDataLocation(QString(), prefix.file(QStringLiteral("bin")), home.path());
    ASSERT_EQ(location.mode, DataMode::Installed);
    // The test creates the per-user folder itself before building the windows.
    ASSERT_TRUE(QDir().mkpath(location.folder));

    test::RecordingPrompter prompter;
    test::RecordingOpener opener;
    FixedClock clock(QDate(2026, 12, 17));
    auto windows = createWindows(location, prompter, opener, clock);
    windows->mainWindow->helpContentsAction->trigger();

    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(prefix.file(QStringLiteral("share/velmora/help.html"))));
    EXPECT_EQ(filesBelow(prefix.path()), installed);
    // Start-up wrote its settings file into the data subfolder of the per-user folder.
    EXPECT_TRUE(filesBelow(location.folder).contains(QStringLiteral("data/settings.qdn")));
}

TEST(StartUp, PortableWindowsKeepTheHelpPageInTheirDataFolder)
{
    TempFolder program;
    program.write(QStringLiteral("data/help.html"), "<html></html>");
    // A data/help.html beside the program marks it as portable; home is a subfolder that does not
    // exist, so its absence afterwards shows that start-up never touched a per-user location.
    const DataLocation location = resolveDataLocation(QString(), program.path(), program.file(QStringLiteral("home")));
    ASSERT_EQ(location.mode, DataMode::Portable);

    test::RecordingPrompter prompter;
    test::RecordingOpener opener;
    FixedClock clock(QDate(2026, 12, 17));
    auto windows = createWindows(location, prompter, opener, clock);
    windows->mainWindow->helpContentsAction->trigger();

    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(program.file(QStringLiteral("data/help.html"))));
    EXPECT_FALSE(QDir(program.file(QStringLiteral("home"))).exists());
}

// Each language opens its own page where one is beside help.html.
TEST(StartUp, TheHelpPageIsTheLanguagesOwnWhileThereIsOne)
{
    TempFolder prefix, home, program;
    prefix.write(QStringLiteral("bin/velmora"), "program");
    prefix.write(QStringLiteral("share/velmora/help.html"), "<html></html>");
    prefix.write(QStringLiteral("share/velmora/help_en.html"), "<html></html>");
    program.write(QStringLiteral("data/help.html"), "<html></html>");
    const DataLocation installed = resolveDataLocation(QString(), prefix.file(QStringLiteral("bin")), home.path());
    const DataLocation portable = resolveDataLocation(QString(), program.path(), home.path());
    ASSERT_TRUE(QDir().mkpath(installed.folder));
    // Installed Russian has no page of its own and falls back to help.html, installed English
    // takes help_en.html, and portable English has no help_en.html, so it also falls back.
    const struct {
        Language language;
        const DataLocation* location;
        QString page;
    } cases[] = {
        {Language::Russian, &installed, prefix.file(QStringLiteral("share/velmora/help.html"))},
        {Language::English, &installed, prefix.file(QStringLiteral("share/velmora/help_en.html"))},
        {Language::English, &portable, program.file(QStringLiteral("data/help.html"))},
    };
    for (const auto& c : cases) {
        // Each case switches the program language and builds fresh recorders and windows, so
        // opened holds only this case's URL.
        const test::LanguageScope scope(c.language);
        test::RecordingPrompter prompter;
        test::RecordingOpener opener;
        FixedClock clock(QDate(2026, 12, 17));
        auto windows = createWindows(*c.location, prompter, opener, clock);
        windows->mainWindow->helpContentsAction->trigger();
        ASSERT_EQ(opener.opened.size(), 1u);
        EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(c.page));
    }
}

TEST(StartUp, EveryWindowCarriesTheProgramIconWithItsLargeSizesAfterTheFirstPaint)
{
    // Width of the widest size the application window icon offers, or 0 when it offers none.
    const auto largest = [] {
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        return sizes.isEmpty() ? 0 : std::max_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
            return a.width() < b.width();
        })->width();
    };
    setProgramIcon();
    // On its own, setProgramIcon offers sizes up to 64 only.
    EXPECT_EQ(largest(), 64);
    QWidget window;
    offerLargeIconSizesAfterFirstPaint(&window);
    window.show();
    QElapsedTimer waited;
    waited.start();
    // The larger sizes are added only after the first paint, which the event loop delivers; events
    // are pumped until 256 appears or 5 seconds pass, so a failure ends the test instead of
    // hanging it.
    while (largest() < 256 && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    EXPECT_EQ(largest(), 256);

    const QIcon icon = QApplication::windowIcon();
    for (const int size : {16, 32, 256}) {
        const QImage image = icon.pixmap(size, size).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        // The yellow face fills the middle.
        const QColor middle = image.pixelColor(size / 2, size / 3);
        EXPECT_GT(middle.red(), 200) << size;
        EXPECT_GT(middle.green(), 150) << size;
        EXPECT_LT(middle.blue(), 120) << size;
    }
}

} // namespace
} // namespace velmora
