// The data owner's saves at 10 000 profiles. A pick changes only the marks,
// and only they are written; the yardstick is the whole file written again,
// which is what every pick cost before. For instructions per pick:
//   valgrind --tool=callgrind --toggle-collect='*pickOnce*' \
//       build-bench/bench/bench_data --benchmark_filter=Pick --benchmark_min_time=0.01
// (and '*rewriteOnce*' with --benchmark_filter=Rewrite).
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "core/UserData.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace velmora;

constexpr int kProfiles = 10000;

ProfileList manyProfiles()
{
    ProfileList profiles;
    profiles.reserve(kProfiles);
    for (int i = 0; i < kProfiles; ++i)
        profiles.push_back(makeProfile(QStringLiteral("Человек %1").arg(i), QStringLiteral("01.02.1980"), 0));
    profiles[0].Selected = 1;
    return profiles;
}

[[gnu::noinline]] void pickOnce(UserData& data, int pick)
{
    data.writeProfiles(pick);
}

[[gnu::noinline]] void rewriteOnce(const QString& datesFile, ProfileList& profiles, int pick)
{
    saveProfiles(datesFile, profiles, pick);
}

void BM_ProfilePick10000(benchmark::State& state)
{
    QTemporaryDir folder;
    ensureDataFolder(folder.path());
    writeProfiles(datesFilePath(folder.path()), manyProfiles());
    UserData data(folder.path());
    data.readProfiles();
    int pick = 0;
    for (auto _ : state) {
        pick = (pick + 7919) % kProfiles;
        pickOnce(data, pick);
    }
}
BENCHMARK(BM_ProfilePick10000)->Unit(benchmark::kMillisecond);

void BM_ProfileRewrite10000(benchmark::State& state)
{
    QTemporaryDir folder;
    ensureDataFolder(folder.path());
    ProfileList profiles = manyProfiles();
    const QString datesFile = datesFilePath(folder.path());
    int pick = 0;
    for (auto _ : state) {
        pick = (pick + 7919) % kProfiles;
        rewriteOnce(datesFile, profiles, pick);
    }
}
BENCHMARK(BM_ProfileRewrite10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
