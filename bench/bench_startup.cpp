// Start-up to the first shown main window, as a whole process: Velmora in a
// program folder whose settings hold ShortView = 1 and ExitDelay = 0 (it
// shows itself and closes at once), against a bare Qt program with a
// calendar. Reports wall time and peak memory of each.
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace velmora;

namespace {

struct RunFigures {
    double seconds = 0;
    double peakMiB = 0;
};

RunFigures runOnce(const QByteArray& program)
{
    char* argv[] = {const_cast<char*>(program.constData()), nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto ended = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(ended - started).count(), usage.ru_maxrss / 1024.0};
}

// A program folder with one profile and settings that close the short view at once.
class ProgramFolder {
public:
    ProgramFolder()
    {
        QDir(dir_.path()).mkpath(QStringLiteral("data"));
        program_ = dir_.path() + QStringLiteral("/velmora");
        QFile::copy(QStringLiteral(VELMORA_PROGRAM), program_);
        QFile::setPermissions(program_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SettingsRecord settings;
        settings.ShortView = 1;
        settings.ExitDelay = 0;
        SaveSettings(dir_.path(), settings);
        ProfileRecord profile = makeProfile(QStringLiteral("Иван"), QStringLiteral("24.08.1995"), 0);
        profile.Selected = 1;
        WriteProfiles(DatesFilePath(dir_.path()), {profile});
    }
    QByteArray program() const { return program_.toLocal8Bit(); }

private:
    QTemporaryDir dir_;
    QString program_;
};

RunFigures g_velmora;
RunFigures g_bare;

// Reports the median run: a start-up now and then is slowed by the machine.
void measure(benchmark::State& state, const QByteArray& program, RunFigures& figures)
{
    std::vector<double> times;
    double peak = 0;
    for (auto _ : state) {
        const RunFigures run = runOnce(program);
        state.SetIterationTime(run.seconds);
        times.push_back(run.seconds);
        peak = std::max(peak, run.peakMiB);
    }
    std::sort(times.begin(), times.end());
    figures = {times[times.size() / 2], peak};
    state.counters["median_ms"] = figures.seconds * 1000;
    state.counters["peak_MiB"] = peak;
}

void BM_VelmoraStartup(benchmark::State& state)
{
    static ProgramFolder folder;
    measure(state, folder.program(), g_velmora);
}

void BM_BareQtStartup(benchmark::State& state)
{
    measure(state, QByteArray(BARE_PROGRAM), g_bare);
}

BENCHMARK(BM_BareQtStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_VelmoraStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_bare.seconds > 0 && g_velmora.seconds > 0) {
        std::printf("\nstart-up (median): velmora %.1f ms, bare Qt %.1f ms, ratio %.2f (goal <= 1.30)\n",
                    g_velmora.seconds * 1000, g_bare.seconds * 1000, g_velmora.seconds / g_bare.seconds);
        std::printf("peak memory: velmora %.1f MiB, bare Qt %.1f MiB, difference %.1f MiB (goal <= 10)\n",
                    g_velmora.peakMiB, g_bare.peakMiB, g_velmora.peakMiB - g_bare.peakMiB);
    }
    return 0;
}
