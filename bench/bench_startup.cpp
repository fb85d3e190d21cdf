// Start-up as whole processes, Velmora against bare Qt programs, run in
// alternating pairs so that a busy machine slows both alike:
//
//   window    Velmora (full view, one profile) until the first paint of its
//             main window, against a bare QMainWindow with a QCalendarWidget
//             (605 x 358) until its first paint. Both end there, on the
//             spot once the paint pass is over (no tear-down, nothing saved),
//             because VELMORA_QUIT_AFTER_FIRST_PAINT is set.
//   --today   `velmora --today` on the same profile, against a bare
//             QCoreApplication that prints one line; likewise
//             `velmora --ics 3650`, the longest calendar there is.
//
// Each pair runs A then B, the next pair B then A. Reported per program:
// the median wall time from spawn to exit, the median CPU time (user +
// system, less sensitive to other load) and the median peak resident
// memory. The platform is offscreen unless QT_QPA_PLATFORM says otherwise
// (e.g. xcb under Xvfb). VELMORA_BENCH_PAIRS sets the number of pairs;
// --prepare=DIR writes the data folder alone and ends.
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace velmora;

namespace {

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
    bool ok = false;
};

Run runOnce(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto ended = std::chrono::steady_clock::now();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(ended - started).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss / 1024.0,
            WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Figures {
    std::vector<double> wall, cpu, peak;
    int failures = 0;
    void add(const Run& run)
    {
        if (!run.ok) {
            ++failures;
            return;
        }
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
        peak.push_back(run.peakMiB);
    }
};

// A data folder with `count` profiles, the first one selected, and default
// settings.
void writeProfileFolder(const QString& folder, int count = 1)
{
    QDir(folder).mkpath(QStringLiteral("data"));
    saveSettings(folder, SettingsRecord());
    ProfileList profiles{makeProfile(QStringLiteral("Иван"), QStringLiteral("24.08.1995"), 0)};
    for (int i = 1; i < count; ++i)
        profiles.push_back(makeProfile(QStringLiteral("Человек %1").arg(i), QStringLiteral("01.02.1980"), i % 3));
    profiles[0].Selected = 1;
    writeProfiles(datesFilePath(folder), profiles);
}

class ProfileFolder {
public:
    ProfileFolder() { writeProfileFolder(dir_.path()); }
    std::string path() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};

struct Comparison {
    const char* name;
    std::vector<std::string> velmora;
    std::vector<std::string> bare;
    const char* goal;
    double goalRatio;
    Figures a, b;
};

std::vector<Comparison>& comparisons()
{
    static std::vector<Comparison> all;
    return all;
}

int pairs()
{
    const char* text = std::getenv("VELMORA_BENCH_PAIRS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 30;
}

void BM_AlternatingPairs(benchmark::State& state, Comparison* comparison)
{
    // One start of each first: files the programs create once, caches.
    runOnce(comparison->velmora);
    runOnce(comparison->bare);
    int pair = 0;
    for (auto _ : state) {
        for (int n = 0; n < pairs(); ++n, ++pair) {
            if (pair % 2 == 0) {
                comparison->a.add(runOnce(comparison->velmora));
                comparison->b.add(runOnce(comparison->bare));
            } else {
                comparison->b.add(runOnce(comparison->bare));
                comparison->a.add(runOnce(comparison->velmora));
            }
        }
    }
    state.counters["velmora_ms"] = median(comparison->a.wall);
    state.counters["bare_ms"] = median(comparison->b.wall);
    state.counters["ratio"] = median(comparison->a.wall) / std::max(median(comparison->b.wall), 1e-9);
}

} // namespace

int main(int argc, char** argv)
{
    // --prepare=DIR [--profiles=N]: only write the data folder the runs use
    // (or one of N profiles), for measuring one program by hand (e.g. under
    // callgrind with --data-dir DIR, as scripts/bench.sh does).
    int profileCount = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--profiles=", 11) == 0)
            profileCount = std::max(1, std::atoi(argv[i] + 11));
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--prepare=", 10) == 0) {
            QDir().mkpath(QString::fromLocal8Bit(argv[i] + 10));
            writeProfileFolder(QString::fromLocal8Bit(argv[i] + 10), profileCount);
            return 0;
        }
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VELMORA_QUIT_AFTER_FIRST_PAINT", "1", 1);
    // Nobody answers a first-start question: the data folder has its profile.
    static ProfileFolder data;
    comparisons().push_back({"window to first paint",
                             {VELMORA_PROGRAM, "--data-dir", data.path()},
                             {BARE_PROGRAM},
                             "<= 1.10",
                             1.10,
                             {},
                             {}});
    comparisons().push_back({"--today",
                             {VELMORA_PROGRAM, "--data-dir", data.path(), "--today"},
                             {BARE_CORE_PROGRAM},
                             "<= 1.50",
                             1.50,
                             {},
                             {}});
    comparisons().push_back({"--ics 3650",
                             {VELMORA_PROGRAM, "--data-dir", data.path(), "--ics", "3650"},
                             {BARE_CORE_PROGRAM},
                             "<= 10",
                             10.0,
                             {},
                             {}});
    for (Comparison& comparison : comparisons())
        benchmark::RegisterBenchmark(comparison.name, BM_AlternatingPairs, &comparison)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmedians of %d alternating pairs, platform %s\n", pairs(), std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-22s %10s %10s %7s %10s %10s %7s %9s %9s %8s  %s\n", "", "velmora ms", "bare ms", "ratio",
                "vel cpu ms", "bare cpu", "ratio", "vel MiB", "bare MiB", "+MiB", "goal (wall)");
    for (const Comparison& c : comparisons()) {
        if (c.a.wall.empty() || c.b.wall.empty())
            continue;
        const double wallA = median(c.a.wall), wallB = median(c.b.wall);
        const double cpuA = median(c.a.cpu), cpuB = median(c.b.cpu);
        const double peakA = median(c.a.peak), peakB = median(c.b.peak);
        std::printf("%-22s %10.1f %10.1f %7.2f %10.1f %10.1f %7.2f %9.1f %9.1f %8.1f  %s%s\n", c.name, wallA, wallB,
                    wallA / wallB, cpuA, cpuB, cpuA / cpuB, peakA, peakB, peakA - peakB, c.goal,
                    c.a.failures + c.b.failures ? "  (some runs failed)" : "");
    }
    std::printf("window goal: peak memory <= bare + 3 MiB\n");
    return 0;
}
