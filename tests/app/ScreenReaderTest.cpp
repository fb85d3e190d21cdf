// The real program read through AT-SPI, as a screen reader reads it, on a
// private session bus and a virtual display.
#include "core/ProfileStore.h"
#include "support/TempFolder.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#ifndef VELMORA_SCREEN_READER_SCRIPT
#error "VELMORA_SCREEN_READER_SCRIPT names the AT-SPI walker"
#endif

namespace velmora {
namespace {

TEST(ScreenReader, EveryWindowIsReadAndNoControlIsUnnamed)
{
    // A missing tool skips the test instead of failing it, so machines without the virtual display
    // or session bus still pass.
    for (const char* tool : {"dbus-run-session", "Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it)";
    }
    if (!QFileInfo::exists(QStringLiteral("/usr/lib/python3/dist-packages/pyatspi")))
        GTEST_SKIP() << "python3-pyatspi is not installed (scripts/setup.sh installs it)";

    test::TempFolder data;
    // Two profiles go into the data file, Анна with Selected set to 1.
    ProfileRecord anna = makeProfile(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0);
    anna.Selected = 1;
    data.write(QStringLiteral("data/dates.qdn"),
               anna.toBytes() + makeProfile(QStringLiteral("Борис"), QStringLiteral("05.06.1985"), 0).toBytes());

    QProcess walker;
    walker.setProcessChannelMode(QProcess::MergedChannels);
    // dbus-run-session runs the walker on a session bus of its own and returns when the walker
    // does; the walker gets the program and the data folder.
    walker.start(QStringLiteral("dbus-run-session"),
                 {QStringLiteral("--"), QStringLiteral("/usr/bin/python3"), QStringLiteral(VELMORA_SCREEN_READER_SCRIPT),
                  QStringLiteral(VELMORA_PROGRAM), data.path()});
    ASSERT_TRUE(walker.waitForStarted(10000));
    // The walk may take up to four minutes; a walker still running then is killed, so its partial
    // output still reaches the failure message.
    const bool ended = walker.waitForFinished(240000);
    if (!ended)
        walker.kill();
    const QString said = QString::fromUtf8(walker.readAll());
    ASSERT_TRUE(ended) << said.toStdString();
    // The walker's exit code is the verdict; the merged output explains a failure.
    EXPECT_EQ(walker.exitCode(), 0) << said.toStdString();
}

} // namespace
} // namespace velmora
