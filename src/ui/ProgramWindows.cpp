#include "ui/ProgramWindows.h"

#include "ui/AboutDialog.h"
#include "ui/CalendarDaysReading.h"
#include "ui/ComboBoxReading.h"
#include "ui/ColorSchemeDialog.h"
#include "ui/CompareDialog.h"
#include "ui/ProfileEditor.h"
#include "ui/GraphWindow.h"
#include "ui/MainWindow.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/TableDialog.h"

namespace velmora {

namespace {

template <class Window>
void destroyWindow(Window* window)
{
    delete window;
}

template <class Window, class Create>
WindowSlot<Window> buildOnFirstUse(LazyWindow<Window>& window, Create create)
{
    window.setFactory(std::move(create), &destroyWindow<Window>);
    return WindowSlot<Window>(window);
}

} // namespace

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;

std::unique_ptr<ProgramWindows> createProgramWindows(const QString& programFolder, Prompter& prompter,
                                                     DocumentOpener& opener, const Clock& clock)
{
    auto windows = std::make_unique<ProgramWindows>();
    // Before any calendar exists: a screen reader may already be asking.
    readCalendarDaysAsDates();
    readComboBoxesByName();
    windows->mainWindow = std::make_unique<MainWindow>(programFolder, prompter, opener, clock);
    MainWindow* main = windows->mainWindow.get();
    // The graph and special-days windows are top-level windows of their
    // own; the dialogs belong to the main window.
    MainWindow::Windows attached;
    attached.graphWindow = buildOnFirstUse(windows->graphWindow, [main] { return new GraphWindow(*main); });
    attached.profileEditor =
        buildOnFirstUse(windows->profileEditor, [main] { return new ProfileEditor(*main, main->data(), main); });
    attached.specialDaysWindow = buildOnFirstUse(windows->specialDaysWindow, [main] { return new SpecialDaysWindow(*main); });
    attached.aboutDialog = buildOnFirstUse(windows->aboutDialog, [main] { return new AboutDialog(main); });
    attached.colorSchemeDialog = buildOnFirstUse(windows->colorSchemeDialog, [main] { return new ColorSchemeDialog(main); });
    attached.compareDialog = buildOnFirstUse(windows->compareDialog, [main] { return new CompareDialog(*main, main); });
    attached.tableDialog = buildOnFirstUse(windows->tableDialog, [main] { return new TableDialog(*main, main); });
    main->attachWindows(attached);
    return windows;
}

void showMainWindow(ProgramWindows& windows)
{
    // A signal during the start may have closed it already.
    if (windows.mainWindow->isClosed())
        return;
    windows.mainWindow->prepareToShow();
    // The first start may end in the profile editor.
    if (!windows.mainWindow->isClosed())
        windows.mainWindow->show();
}

} // namespace velmora
