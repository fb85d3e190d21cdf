// The other windows are built when first opened and refreshed only while
// shown; what they show never depends on when they were built.
#include "MainWindowFixture.h"

#include "ui/AboutDialog.h"
#include "ui/ColorSchemeDialog.h"
#include "ui/CompareDialog.h"
#include "ui/ProfileEditor.h"
#include "ui/GraphWindow.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/TableDialog.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace velmora::test {
namespace {

// Everything the special-days window shows: each label's text, place and
// (where it is on the screen) size, and the time-line bars.
QStringList shownState(SpecialDaysWindow& window)
{
    QStringList state;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QRect at = label->geometry();
        state << QStringLiteral("%1 %2 %3,%4").arg(label->objectName(), label->text()).arg(at.x()).arg(at.y());
        if (label->isVisible())
            state.last() += QStringLiteral(" %1x%2").arg(at.width()).arg(at.height());
        state.last() += QStringLiteral(" bold=%1").arg(label->font().bold());
    }
    for (int k = 0; k < 5; ++k)
        state << QStringLiteral("bars %1 %2").arg(window.maxMarks[k]->x()).arg(window.minMarks[k]->x());
    return state;
}

class WindowsOnDemandTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1),
                       makeRecord(QStringLiteral("Борис"), QStringLiteral("12.12.1985"))});
    }

    // Days, a profile and the algorithm changed as a person would.
    static void changeMany(MainWindow& form)
    {
        for (int day = 1; day <= 40; ++day)
            form.calendar->setSelectedDate(QDate(2024, 3, 15).addDays(day * 17));
        form.profileCombo->setCurrentIndex(1);
        form.onProfileChange();
        form.refinedAlgorithmAction->trigger();
        form.calendar->setSelectedDate(QDate(2031, 7, 2));
    }
};

TEST_F(WindowsOnDemandTest, OnlyTheMainWindowIsBuiltAtStartTheOthersWhenFirstOpened)
{
    start();
    EXPECT_EQ(windows->graphWindow.existing(), nullptr);
    EXPECT_EQ(windows->specialDaysWindow.existing(), nullptr);
    EXPECT_EQ(windows->profileEditor.existing(), nullptr);
    EXPECT_EQ(windows->aboutDialog.existing(), nullptr);
    EXPECT_EQ(windows->colorSchemeDialog.existing(), nullptr);
    EXPECT_EQ(windows->compareDialog.existing(), nullptr);
    EXPECT_EQ(windows->tableDialog.existing(), nullptr);

    form->graphButton->click();
    GraphWindow* graph = windows->graphWindow.existing();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    // Opened again: the same window, where the user left it.
    graph->close();
    form->graphButton->click();
    EXPECT_EQ(windows->graphWindow.existing(), graph);
    graph->close();
}

TEST_F(WindowsOnDemandTest, AWindowFirstOpenedAfterManyChangesShowsWhatAnEarlyOneShows)
{
    // One program opens and closes both windows at once, the other never
    // opens them before the changes; both then open them.
    start();
    form->specialDaysButton->click();
    form->graphButton->click();
    windows->specialDaysWindow->close();
    windows->graphWindow->close();
    changeMany(*form);
    form->specialDaysButton->click();
    form->graphButton->click();

    TempFolder lateFolder;
    lateFolder.write(kDates, folder.read(kDates));
    RecordingPrompter latePrompter;
    RecordingOpener lateOpener;
    auto late = createProgramWindows(lateFolder.path(), latePrompter, lateOpener, clock);
    showMainWindow(*late);
    QApplication::processEvents();
    changeMany(*late->mainWindow);
    ASSERT_EQ(late->specialDaysWindow.existing(), nullptr);
    late->mainWindow->specialDaysButton->click();
    late->mainWindow->graphButton->click();

    EXPECT_EQ(late->mainWindow->viewedDate(), QDate(2031, 7, 2));
    const QStringList early = shownState(*windows->specialDaysWindow.get());
    EXPECT_EQ(shownState(*late->specialDaysWindow.get()), early);
    // And what a window built and refreshed right now shows.
    SpecialDaysWindow fresh(*late->mainWindow);
    fresh.refresh();
    fresh.show();
    EXPECT_EQ(shownState(fresh), early);
    EXPECT_TRUE(early.join('\n').contains(QStringLiteral("Для уточнённого алгоритма не актуально.")));

    EXPECT_EQ(late->graphWindow->renderDrawing(), windows->graphWindow->renderDrawing());
    EXPECT_FALSE(late->graphWindow->creativeCheck->isVisible()); // no creative curve for the refined algorithm

    fresh.close();
    for (ProgramWindows* program : {windows.get(), late.get()}) {
        program->specialDaysWindow->close();
        program->graphWindow->close();
    }
    late->mainWindow->skipSaveOnClose = true;
    late->mainWindow->exitTimer->stop();
    EXPECT_TRUE(latePrompter.prompts.empty());
}

TEST_F(WindowsOnDemandTest, AShownWindowFollowsEachChangeAClosedOneCatchesUpWhenShown)
{
    start();
    form->specialDaysButton->click();
    SpecialDaysWindow& window = *windows->specialDaysWindow.get();
    const QString before = window.minSingles[0]->text();
    form->calendar->setSelectedDate(QDate(2024, 9, 1));
    const QString followed = window.minSingles[0]->text();
    EXPECT_NE(followed, before);

    window.close();
    form->calendar->setSelectedDate(QDate(2025, 2, 1));
    form->specialDaysButton->click();
    SpecialDaysWindow reference(*form);
    reference.refresh();
    EXPECT_EQ(window.minSingles[0]->text(), reference.minSingles[0]->text());
    EXPECT_NE(window.minSingles[0]->text(), followed);
    window.close();
}

TEST_F(WindowsOnDemandTest, LabelsOnPagesNobodyLooksAtAreSizedWhenTheirPageIsShown)
{
    start();
    form->specialDaysButton->click();
    SpecialDaysWindow& window = *windows->specialDaysWindow.get();
    ASSERT_EQ(window.pages->currentWidget(), window.timeLinePage);
    QLabel* hidden = window.minPairs[0];
    ASSERT_FALSE(hidden->isVisible());
    window.pages->setCurrentWidget(window.minimumPage);
    ASSERT_TRUE(hidden->isVisible());
    EXPECT_EQ(hidden->size(), hidden->sizeHint());

    // Changed while its page is hidden: sized again when shown.
    window.pages->setCurrentWidget(window.timeLinePage);
    form->refinedAlgorithmAction->trigger();
    window.pages->setCurrentWidget(window.minimumPage);
    EXPECT_EQ(hidden->text(), QStringLiteral("Для уточнённого"));
    EXPECT_EQ(hidden->size(), hidden->sizeHint());
    // On the page shown, at once.
    form->ordinaryAlgorithmAction->trigger();
    EXPECT_EQ(hidden->size(), hidden->sizeHint());
    window.close();
}

} // namespace
} // namespace velmora::test
