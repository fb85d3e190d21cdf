// The cost of one day change in the main window with the graph and the
// special-days windows on the screen and with them closed, against a bare
// calendar's own day change; and of the two windows' halves on their own.
// Windows are shown (offscreen), so every label a person sees is refitted.
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "export/Templates.h"
#include "platform/Application.h"
#include "support/FixedClock.h"
#include "core/DocumentOpener.h"
#include "core/Prompter.h"
#include "ui/AppContext.h"
#include "ui/GraphWindow.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"
#include "ui/ProgramStyle.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/DailyCompanion.h"
#include "platform/Notifier.h"
#include "RatioReporter.h"

#include <QCheckBox>

#include <QCalendarWidget>
#include <QComboBox>
#include <QMainWindow>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace velmora;
using velmora::bench::RatioReporter;

namespace {

const QDate kBirth(1985, 4, 10);
const QDate kViewed(2024, 3, 5);

class SilentPrompter : public Prompter {
public:
    void show(PromptKind, const QString&, const QString&) override {}
    bool ask(PromptKind, const QString&) override { return false; }
    int choose(PromptKind, const QString&, const QStringList& choices) override { return choices.size() - 1; }
};

class NoOpener : public DocumentOpener {
public:
    bool openDocument(const QUrl&) override { return true; }
};

// The shared state of the main window, without the main window.
class BenchContext : public AppContext {
public:
    explicit BenchContext(Algorithm algorithm)
    {
        profiles_.push_back(makeProfile(QStringLiteral("Иван"), kBirth.toString(QStringLiteral("dd.MM.yyyy")), 0));
        settings_.Algorithm = algorithmToByte(algorithm);
    }
    QString programFolder() const override { return QString(); }
    SettingsRecord& settings() override { return settings_; }
    const SettingsRecord& settings() const override { return settings_; }
    const ProfileList& profiles() const override { return profiles_; }
    const LogoList& logos() const override { return logos_; }
    int currentProfileIndex() const override { return 0; }
    QString currentCaption() const override { return profileCaption(profiles_[0]); }
    QString currentBirthDate() const override { return profiles_[0].BirthDate; }
    QDate viewedDate() const override { return viewed; }
    Prompter& prompter() override { return prompter_; }
    DocumentOpener& documentOpener() override { return opener_; }

    QDate viewed = kViewed;

private:
    SettingsRecord settings_;
    ProfileList profiles_;
    LogoList logos_;
    SilentPrompter prompter_;
    NoOpener opener_;
};

Algorithm algorithmArg(const benchmark::State& state)
{
    return state.range(0) == 0 ? Algorithm::Ordinary : Algorithm::Refined;
}

void BM_GraphRender(benchmark::State& state)
{
    BenchContext context(algorithmArg(state));
    GraphWindow graph(context);
    graph.creativeCheck->setChecked(true);
    int day = 0;
    for (auto _ : state) {
        context.viewed = kViewed.addDays(day++ % 400);
        QImage image = graph.renderDrawing();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GraphRender)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The special-days window on the screen: its labels are refitted to their
// texts, which a hidden window leaves for its showing.
void BM_SpecDaysRefresh(benchmark::State& state)
{
    BenchContext context(algorithmArg(state));
    SpecialDaysWindow window(context);
    window.show();
    QCoreApplication::processEvents();
    int day = 0;
    for (auto _ : state) {
        context.viewed = kViewed.addDays(day++ % 400);
        window.refresh();
    }
}
BENCHMARK(BM_SpecDaysRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One selection change of a calendar until everything shown has painted.
// Its own function, so that an instruction count can be limited to it
// (valgrind --tool=callgrind --toggle-collect='*changeDayOnce*').
long g_dayChanges = 0;

__attribute__((noinline)) void changeDayOnce(QCalendarWidget* calendar, const QDate& day)
{
    ++g_dayChanges;
    calendar->setSelectedDate(day);
    QCoreApplication::processEvents();
}

// A program folder with one profile and the algorithm of the run.
class ProgramFolder {
public:
    explicit ProgramFolder(Algorithm algorithm)
    {
        ensureDataFolder(folder_.path());
        ProfileList profiles{makeProfile(QStringLiteral("Иван"), kBirth.toString(QStringLiteral("dd.MM.yyyy")), 0)};
        profiles[0].Selected = 1;
        writeProfiles(datesFilePath(folder_.path()), profiles);
        SettingsRecord settings;
        settings.Algorithm = algorithmToByte(algorithm);
        saveSettings(folder_.path(), settings);
    }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// The program's windows on a folder, shown as at start; closed at the end
// without saving, so the next run finds the folder as it was.
struct RunningProgram {
    explicit RunningProgram(const QString& folder)
        : windows(createProgramWindows(folder, prompter, opener, clock))
    {
        showMainWindow(*windows);
    }
    ~RunningProgram()
    {
        windows->mainWindow->skipSaveOnClose = true;
        windows->mainWindow->close();
        QCoreApplication::processEvents();
    }

    SilentPrompter prompter;
    NoOpener opener;
    FixedClock clock{kViewed};
    std::unique_ptr<ProgramWindows> windows;
};

// The whole program: one calendar click (the calendar's own selection
// change drives the refresh) until every shown window has painted.
void dayChangeInProgram(benchmark::State& state, bool windowsOpen)
{
    ProgramFolder folder(algorithmArg(state));
    RunningProgram program(folder.path());
    ProgramWindows* windows = program.windows.get();
    MainWindow& main = *windows->mainWindow;
    // Opened once either way; closed again for the main window alone.
    main.onGraph();
    main.onSpecialDays();
    QCoreApplication::processEvents();
    if (!windowsOpen) {
        windows->graphWindow->hide();
        windows->specialDaysWindow->hide();
        QCoreApplication::processEvents();
    }

    // A first change loads what every later one reuses.
    main.calendar->setSelectedDate(kViewed.addDays(-1));
    QCoreApplication::processEvents();
    int day = 0;
    for (auto _ : state)
        changeDayOnce(main.calendar, kViewed.addDays(1 + day++ % 400));
    windows->graphWindow->hide();
    windows->specialDaysWindow->hide();
}

void BM_DayChangeWindowsOpen(benchmark::State& state)
{
    dayChangeInProgram(state, true);
}
BENCHMARK(BM_DayChangeWindowsOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DayChangeWindowsClosed(benchmark::State& state)
{
    dayChangeInProgram(state, false);
}
BENCHMARK(BM_DayChangeWindowsClosed)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Picking another profile in a list of 10 000: the pick is saved at once
// (the two marks that changed, in place, through the checked write path)
// and the panel recomputed. Goal: under 5 ms.
long g_profilePicks = 0;

__attribute__((noinline)) void pickProfileOnce(MainWindow& main, int pick)
{
    ++g_profilePicks;
    main.profileCombo->setCurrentIndex(pick);
    main.onProfileChange();
}

void BM_ProfileSwitch10000(benchmark::State& state)
{
    QTemporaryDir folder;
    ensureDataFolder(folder.path());
    ProfileList profiles;
    profiles.reserve(10000);
    for (int i = 0; i < 10000; ++i)
        profiles.push_back(makeProfile(QStringLiteral("Человек %1").arg(i), QStringLiteral("01.02.1980"), 0));
    profiles[0].Selected = 1;
    writeProfiles(datesFilePath(folder.path()), profiles);
    saveSettings(folder.path(), SettingsRecord{});
    RunningProgram program(folder.path());
    MainWindow& main = *program.windows->mainWindow;
    QCoreApplication::processEvents();
    int pick = 0;
    for (auto _ : state) {
        pick = (pick + 7919) % 10000;
        pickProfileOnce(main, pick);
    }
}
BENCHMARK(BM_ProfileSwitch10000)->Unit(benchmark::kMillisecond);

// A folder of `count` profiles, the first one picked.
void writeManyProfiles(const QString& folder, int count, const QDate& today)
{
    ensureDataFolder(folder);
    ProfileList profiles;
    profiles.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Born on days that put each one's critical days in the coming week.
        profiles.push_back(makeProfile(QStringLiteral("Человек %1").arg(i),
                                       today.addDays(-230 + i % 7).toString(QStringLiteral("dd.MM.yyyy")), i % 3));
    }
    profiles[0].Selected = 1;
    writeProfiles(datesFilePath(folder), profiles);
    saveSettings(folder, SettingsRecord{});
}

// Opening the profile list of 10 000 profiles, until it has painted.
long g_listOpenings = 0;

__attribute__((noinline)) void openProfileListOnce(QComboBox* combo)
{
    ++g_listOpenings;
    combo->showPopup();
    QCoreApplication::processEvents();
    combo->hidePopup();
    QCoreApplication::processEvents();
}

void BM_ProfileListOpen10000(benchmark::State& state)
{
    QTemporaryDir folder;
    writeManyProfiles(folder.path(), 10000, kViewed);
    RunningProgram program(folder.path());
    QComboBox* combo = program.windows->mainWindow->profileCombo;
    QCoreApplication::processEvents();
    for (auto _ : state)
        openProfileListOnce(combo);
}
BENCHMARK(BM_ProfileListOpen10000)->Unit(benchmark::kMillisecond);

// A notification service that never answers: nothing is remembered as
// shown, so each run finds the same reminders due.
class UnansweredNotifier : public Notifier {
public:
    void notify(const QString&, const QString&, Done) override { ++sent; }
    long sent = 0;
};

// The reminders after the first paint when they cover all of 3 000
// profiles, each of them with a critical day in the coming week.
long g_reminderRuns = 0;

__attribute__((noinline)) void showRemindersOnce(DailyCompanion& companion)
{
    ++g_reminderRuns;
    companion.showDueReminders();
}

void BM_RemindersAllProfiles3000(benchmark::State& state)
{
    QTemporaryDir folder;
    writeManyProfiles(folder.path(), 3000, kViewed);
    QFile reminders(QDir(folder.path()).filePath(QStringLiteral("data/reminders.txt")));
    reminders.open(QIODevice::WriteOnly);
    reminders.write("VELMORA-REMINDERS\t1\nenabled\t1\ndays\t7\nprofiles\tall\n");
    reminders.close();
    RunningProgram program(folder.path());
    UnansweredNotifier notifier;
    DailyCompanion companion(*program.windows->mainWindow, program.windows->specialDaysWindow, notifier,
                             program.clock);
    QCoreApplication::processEvents();
    for (auto _ : state)
        showRemindersOnce(companion);
    state.counters["notices"] = static_cast<double>(notifier.sent) / std::max<long>(1, state.iterations());
}
BENCHMARK(BM_RemindersAllProfiles3000)->Unit(benchmark::kMillisecond);

// The yardstick: a bare main window with a calendar (605 x 358), one
// selection change until it has painted.
void BM_BareCalendarDayChange(benchmark::State& state)
{
    QMainWindow window;
    auto* calendar = new QCalendarWidget(&window);
    window.setCentralWidget(calendar);
    window.resize(605, 358);
    window.show();
    QCoreApplication::processEvents();
    calendar->setSelectedDate(kViewed.addDays(-1));
    QCoreApplication::processEvents();
    int day = 0;
    for (auto _ : state)
        changeDayOnce(calendar, kViewed.addDays(1 + day++ % 400));
}
BENCHMARK(BM_BareCalendarDayChange)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The program's own style, as the program runs with it.
    installProgramStyle();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto us = [&](const std::string& name) {
        const auto found = reporter.seconds.find(name);
        return found == reporter.seconds.end() ? 0.0 : found->second * 1e6;
    };
    const double bare = us("BM_BareCalendarDayChange");
    std::printf("\none day change (medians), bare calendar %.1f us\n", bare);
    std::printf("%-10s %14s %16s %14s\n", "algorithm", "windows open", "windows closed", "closed/bare");
    for (const char* algorithm : {"0", "1"}) {
        const double open = us(std::string("BM_DayChangeWindowsOpen/") + algorithm);
        const double closed = us(std::string("BM_DayChangeWindowsClosed/") + algorithm);
        if (open == 0 || closed == 0 || bare == 0)
            continue;
        std::printf("%-10s %11.1f us %13.1f us %14.2f\n", algorithm[0] == '0' ? "ordinary" : "refined", open, closed,
                    closed / bare);
    }
    std::printf("goals: windows open <= 1000 us, closed/bare <= 3\n");
    std::printf("day changes made: %ld\n", g_dayChanges);
    std::printf("profile list openings: %ld\n", g_listOpenings);
    std::printf("reminder runs: %ld\n", g_reminderRuns);
    std::printf("profile picks: %ld\n", g_profilePicks);
    benchmark::Shutdown();
    return 0;
}
