/*
 * Checks resolveDataLocation, which chooses the data folder and the help page from an explicit
 * --data-dir, the program's own folder and a per-user data home. Each case lays out files in a
 * TempFolder, lists every entry, resolves the location, then requires the listing to be unchanged,
 * so deciding never creates anything. The cases show the rule. An explicit folder wins. A
 * share/velmora/help.html next to the program's bin folder marks an installed program, whose data
 * lives in a Velmora folder under the user data home. Any other layout uses the folder beside the
 * program.
 */
#include "app/DataLocation.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TempFolder;

// Lists every entry below folder, hidden ones included, as paths relative to it. It recurses into
// subfolders and sorts the result, so two listings are equal exactly when the tree holds the same
// names.
QStringList everything(const QString& folder)
{
    QStringList names;
    QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        names << info.fileName();
        if (info.isDir())
            for (const QString& inner : everything(info.filePath()))
                names << info.fileName() + QLatin1Char('/') + inner;
    }
    names.sort();
    return names;
}

// "what" labels the case in failure messages. Every entry in "files" is written with the content
// "x". helpFile is relative to the root, like folder.
struct LocationCase {
    const char* what;
    const char* executableFolder; // relative to the temporary root
    std::vector<const char*> files;
    const char* dataDir;          // --data-dir, relative to the root; "" when not given
    DataMode mode;
    const char* folder;           // expected, relative to the root
    const char* helpFile;
};

class DataLocationRule : public ::testing::TestWithParam<LocationCase> {};

TEST_P(DataLocationRule, DecidesTheFolderWithoutTouchingAnything)
{
    const LocationCase& c = GetParam();
    TempFolder root;
    for (const char* file : c.files)
        root.write(QString::fromUtf8(file), "x");
    // The program folder is created before the first listing even when no file lies in it, so its
    // creation is not counted as a change.
    QDir().mkpath(root.file(QString::fromUtf8(c.executableFolder)));
    const QStringList before = everything(root.path());

    // An empty dataDir means no --data-dir was given, so a null QString is passed. The
    // "stick/../stick/data" case expects the resolver to remove the ".." part from the folder it
    // reports.
    const QString explicitFolder = *c.dataDir ? root.file(QString::fromUtf8(c.dataDir)) : QString();
    // Passing the user data home explicitly keeps the installed cases inside the temporary root.
    const DataLocation location = resolveDataLocation(explicitFolder, root.file(QString::fromUtf8(c.executableFolder)),
                                                      root.file(QStringLiteral("home/.local/share")));

    EXPECT_EQ(location.mode, c.mode) << c.what;
    // installed must be true exactly when the expected help page comes from share/velmora.
    EXPECT_EQ(location.installed, QString::fromUtf8(c.helpFile).contains(QStringLiteral("share/velmora"))) << c.what;
    EXPECT_EQ(location.folder, root.file(QString::fromUtf8(c.folder))) << c.what;
    EXPECT_EQ(location.helpFile, root.file(QString::fromUtf8(c.helpFile))) << c.what;
    EXPECT_EQ(everything(root.path()), before) << c.what << ": deciding must create nothing";
}

// The second and third rows show that a data folder or a share/velmora folder alone is not enough;
// only share/velmora/help.html marks an installed program. A portable copy's help page is expected
// under data even when that file does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataLocationRule,
    ::testing::Values(
        LocationCase{"build folder", "build/src", {"build/src/velmora", "build/src/data/help.html"}, "",
                     DataMode::Portable, "build/src", "build/src/data/help.html"},
        LocationCase{"unpacked copy in a bin folder without the share folder", "stick/bin",
                     {"stick/bin/velmora", "stick/bin/data/dates.qdn"}, "", DataMode::Portable, "stick/bin",
                     "stick/bin/data/help.html"},
        LocationCase{"share folder without the help page", "usr/bin", {"usr/bin/velmora", "usr/share/velmora/x"}, "",
                     DataMode::Portable, "usr/bin", "usr/bin/data/help.html"},
        LocationCase{"installed", "usr/bin", {"usr/bin/velmora", "usr/share/velmora/help.html"}, "",
                     DataMode::Installed, "home/.local/share/Velmora", "usr/share/velmora/help.html"},
        LocationCase{"installed, data beside it left by an older copy", "usr/bin",
                     {"usr/bin/velmora", "usr/bin/data/dates.qdn", "usr/share/velmora/help.html"}, "",
                     DataMode::Installed, "home/.local/share/Velmora", "usr/share/velmora/help.html"},
        LocationCase{"--data-dir with an installed program", "usr/bin",
                     {"usr/bin/velmora", "usr/share/velmora/help.html"}, "stick/../stick/data", DataMode::Explicit,
                     "stick/data", "usr/share/velmora/help.html"},
        LocationCase{"--data-dir with a build folder", "build/src", {"build/src/velmora"}, "elsewhere",
                     DataMode::Explicit, "elsewhere", "build/src/data/help.html"}));

// Without a third argument the resolver finds the user data home through XDG_DATA_HOME, so the
// test points that variable into the root. The odd application name must not change the folder
// name.
TEST(DataLocation, InstalledUsesTheUserDataHomeUnderTheFixedNameWhateverTheApplicationName)
{
    TempFolder root;
    root.write(QStringLiteral("p/share/velmora/help.html"), "x");
    QDir().mkpath(root.file(QStringLiteral("p/bin")));
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    const QString oldName = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", root.file(QStringLiteral("xdg")).toUtf8());
    // The window title's name must not leak into the folder name.
    QCoreApplication::setApplicationName(QStringLiteral("Velmora!!!"));

    const DataLocation location = resolveDataLocation(QString(), root.file(QStringLiteral("p/bin")));

    // Both the name and the variable are restored right after the call, before any check, so
    // nothing leaks into later tests.
    QCoreApplication::setApplicationName(oldName);
    // A null value means the variable was unset before, so it is removed rather than set to an
    // empty string.
    if (oldHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldHome);
    EXPECT_EQ(location.mode, DataMode::Installed);
    EXPECT_EQ(location.folder, root.file(QStringLiteral("xdg/Velmora")));
}

} // namespace
} // namespace velmora
