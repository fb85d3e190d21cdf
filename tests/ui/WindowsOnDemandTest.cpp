// The other windows are built when first opened and refreshed only while
// shown; what they show never depends on when they were built.
#include "MainWindowFixture.h"

#include "ui/AboutBox.h"
#include "ui/ColorDlg.h"
#include "ui/CompareDlg.h"
#include "ui/EditDlg.h"
#include "ui/GraphForm.h"
#include "ui/SpecDays.h"
#include "ui/TableDlg.h"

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
QStringList shownState(TfmSpecDays& window)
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
        state << QStringLiteral("bars %1 %2").arg(window.shMax[k]->x()).arg(window.shMin[k]->x());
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
    static void changeMany(TForm1& form)
    {
        for (int day = 1; day <= 40; ++day)
            form.Date2->setSelectedDate(QDate(2024, 3, 15).addDays(day * 17));
        form.cbName->setCurrentIndex(1);
        form.cbNameChange();
        form.NAlgNew->trigger();
        form.Date2->setSelectedDate(QDate(2031, 7, 2));
    }
};

TEST_F(WindowsOnDemandTest, OnlyTheMainWindowIsBuiltAtStartTheOthersWhenFirstOpened)
{
    start();
    EXPECT_EQ(windows->GraphForm.existing(), nullptr);
    EXPECT_EQ(windows->fmSpecDays.existing(), nullptr);
    EXPECT_EQ(windows->fmDateEdit.existing(), nullptr);
    EXPECT_EQ(windows->AboutBox.existing(), nullptr);
    EXPECT_EQ(windows->ColorSelecDlg.existing(), nullptr);
    EXPECT_EQ(windows->fmCompare.existing(), nullptr);
    EXPECT_EQ(windows->fmTable.existing(), nullptr);

    form->sbGraph->click();
    TGraphForm* graph = windows->GraphForm.existing();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    // Opened again: the same window, where the user left it.
    graph->close();
    form->sbGraph->click();
    EXPECT_EQ(windows->GraphForm.existing(), graph);
    graph->close();
}

TEST_F(WindowsOnDemandTest, AWindowFirstOpenedAfterManyChangesShowsWhatAnEarlyOneShows)
{
    // One program opens and closes both windows at once, the other never
    // opens them before the changes; both then open them.
    start();
    form->sbDays->click();
    form->sbGraph->click();
    windows->fmSpecDays->close();
    windows->GraphForm->close();
    changeMany(*form);
    form->sbDays->click();
    form->sbGraph->click();

    TempFolder lateFolder;
    lateFolder.write(kDates, folder.read(kDates));
    RecordingPrompter latePrompter;
    RecordingOpener lateOpener;
    auto late = CreateProgramWindows(lateFolder.path(), latePrompter, lateOpener, clock);
    ShowMainWindow(*late);
    QApplication::processEvents();
    changeMany(*late->Form1);
    ASSERT_EQ(late->fmSpecDays.existing(), nullptr);
    late->Form1->sbDays->click();
    late->Form1->sbGraph->click();

    EXPECT_EQ(late->Form1->viewedDate(), QDate(2031, 7, 2));
    const QStringList early = shownState(*windows->fmSpecDays.get());
    EXPECT_EQ(shownState(*late->fmSpecDays.get()), early);
    // And what a window built and refreshed right now shows.
    TfmSpecDays fresh(*late->Form1);
    fresh.refresh();
    fresh.show();
    EXPECT_EQ(shownState(fresh), early);
    EXPECT_TRUE(early.join('\n').contains(QStringLiteral("Для уточнённого алгоритма не актуально.")));

    EXPECT_EQ(late->GraphForm->renderDrawing(), windows->GraphForm->renderDrawing());
    EXPECT_FALSE(late->GraphForm->cb4->isVisible()); // no creative curve for the refined algorithm

    fresh.close();
    for (ProgramWindows* program : {windows.get(), late.get()}) {
        program->fmSpecDays->close();
        program->GraphForm->close();
    }
    late->Form1->SkipSaveOnClose = true;
    late->Form1->Timer1->stop();
    EXPECT_TRUE(latePrompter.prompts.empty());
}

TEST_F(WindowsOnDemandTest, AShownWindowFollowsEachChangeAClosedOneCatchesUpWhenShown)
{
    start();
    form->sbDays->click();
    TfmSpecDays& window = *windows->fmSpecDays.get();
    const QString before = window.minSingles[0]->text();
    form->Date2->setSelectedDate(QDate(2024, 9, 1));
    const QString followed = window.minSingles[0]->text();
    EXPECT_NE(followed, before);

    window.close();
    form->Date2->setSelectedDate(QDate(2025, 2, 1));
    form->sbDays->click();
    TfmSpecDays reference(*form);
    reference.refresh();
    EXPECT_EQ(window.minSingles[0]->text(), reference.minSingles[0]->text());
    EXPECT_NE(window.minSingles[0]->text(), followed);
    window.close();
}

TEST_F(WindowsOnDemandTest, LabelsOnPagesNobodyLooksAtAreSizedWhenTheirPageIsShown)
{
    start();
    form->sbDays->click();
    TfmSpecDays& window = *windows->fmSpecDays.get();
    ASSERT_EQ(window.PageControl1->currentWidget(), window.TabSheet3);
    QLabel* hidden = window.minPairs[0];
    ASSERT_FALSE(hidden->isVisible());
    window.PageControl1->setCurrentWidget(window.TabSheet1);
    ASSERT_TRUE(hidden->isVisible());
    EXPECT_EQ(hidden->size(), hidden->sizeHint());

    // Changed while its page is hidden: sized again when shown.
    window.PageControl1->setCurrentWidget(window.TabSheet3);
    form->NAlgNew->trigger();
    window.PageControl1->setCurrentWidget(window.TabSheet1);
    EXPECT_EQ(hidden->text(), QStringLiteral("Для уточнённого"));
    EXPECT_EQ(hidden->size(), hidden->sizeHint());
    // On the page shown, at once.
    form->NAlgOrd->trigger();
    EXPECT_EQ(hidden->size(), hidden->sizeHint());
    window.close();
}

} // namespace
} // namespace velmora::test
