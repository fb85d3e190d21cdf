// The cost of one day change in the main window with the graph and the
// special-days windows open, and of its two halves on their own.
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "export/Templates.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/DocumentOpener.h"
#include "platform/Prompter.h"
#include "ui/AppContext.h"
#include "ui/GraphForm.h"
#include "ui/MainUnit.h"
#include "ui/ProgramWindows.h"
#include "ui/SpecDays.h"

#include <QCheckBox>

#include <QCalendarWidget>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace velmora;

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
    void openDocument(const QUrl&) override {}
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
    QString currentCaption() const override { return ProfileCaption(profiles_[0]); }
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
    TGraphForm graph(context);
    graph.cb4->setChecked(true);
    int day = 0;
    for (auto _ : state) {
        context.viewed = kViewed.addDays(day++ % 400);
        QImage image = graph.renderDrawing();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GraphRender)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SpecDaysRefresh(benchmark::State& state)
{
    BenchContext context(algorithmArg(state));
    TfmSpecDays window(context);
    int day = 0;
    for (auto _ : state) {
        context.viewed = kViewed.addDays(day++ % 400);
        window.refresh();
    }
}
BENCHMARK(BM_SpecDaysRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Graph repaint into an image plus the special-days refresh with the time
// line: the work a day change asks of the two windows.
void BM_GraphAndSpecDays(benchmark::State& state)
{
    BenchContext context(algorithmArg(state));
    TGraphForm graph(context);
    TfmSpecDays window(context);
    int day = 0;
    for (auto _ : state) {
        context.viewed = kViewed.addDays(day++ % 400);
        QImage image = graph.renderDrawing();
        window.refresh();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GraphAndSpecDays)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole program: a calendar click with both windows shown, until the
// windows have painted (offscreen).
void BM_DayChangeInProgram(benchmark::State& state)
{
    QTemporaryDir folder;
    EnsureDataFolder(folder.path());
    ProfileList profiles{makeProfile(QStringLiteral("Иван"), kBirth.toString(QStringLiteral("dd.MM.yyyy")), 0)};
    profiles[0].Selected = 1;
    WriteProfiles(DatesFilePath(folder.path()), profiles);
    SettingsRecord settings;
    settings.Algorithm = algorithmToByte(algorithmArg(state));
    SaveSettings(folder.path(), settings);

    SilentPrompter prompter;
    NoOpener opener;
    FixedClock clock(kViewed);
    auto windows = CreateProgramWindows(folder.path(), prompter, opener, clock);
    ShowMainWindow(*windows);
    TForm1& main = *windows->Form1;
    main.sbGraphClick();
    main.sbDaysClick();
    QCoreApplication::processEvents();

    int day = 0;
    for (auto _ : state) {
        main.Date2->setSelectedDate(kViewed.addDays(day++ % 400));
        main.Date2Click();
        QCoreApplication::processEvents();
    }
    windows->GraphForm->hide();
    windows->fmSpecDays->hide();
    main.SkipSaveOnClose = true;
    main.close();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_DayChangeInProgram)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
