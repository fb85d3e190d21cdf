// What Orca says while a person uses the real program from the keyboard, in
// each language: the program, Orca and the keys run on a virtual display and
// a private session bus (orca/orca_speech.py types the keys and reads
// Orca's log). Where Orca cannot run, the test fails: it is not a check
// that may quietly be left out.
#include "core/ProfileStore.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <gtest/gtest.h>

#ifndef VELMORA_ORCA_SCRIPT
#error "VELMORA_ORCA_SCRIPT names the script that runs Orca"
#endif

namespace velmora {
namespace {

class OrcaSpeech : public ::testing::TestWithParam<const char*> {};

TEST_P(OrcaSpeech, WhatIsSaidAtEachKey)
{
    test::TempFolder data;
    ProfileRecord anna = makeProfile(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0);
    anna.Selected = 1;
    data.write(QStringLiteral("data/dates.qdn"),
               anna.toBytes() + makeProfile(QStringLiteral("Борис"), QStringLiteral("05.06.1985"), 0).toBytes());

    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("dbus-run-session"),
              {QStringLiteral("--"), QStringLiteral("/usr/bin/python3"), QStringLiteral(VELMORA_ORCA_SCRIPT),
               QStringLiteral(VELMORA_PROGRAM), data.path(), QString::fromLatin1(GetParam())});
    ASSERT_TRUE(run.waitForStarted(10000)) << "dbus-run-session cannot start (scripts/setup.sh installs dbus)";
    const bool ended = run.waitForFinished(600000);
    if (!ended)
        run.kill();
    const QString said = QString::fromUtf8(run.readAll());
    ASSERT_TRUE(ended) << said.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OrcaSpeech, ::testing::Values("ru", "en"));

} // namespace
} // namespace velmora
