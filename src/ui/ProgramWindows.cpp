#include "ui/ProgramWindows.h"

#include "ui/AboutBox.h"
#include "ui/ColorDlg.h"
#include "ui/CompareDlg.h"
#include "ui/EditDlg.h"
#include "ui/GraphForm.h"
#include "ui/MainUnit.h"
#include "ui/SpecDays.h"
#include "ui/TableDlg.h"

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

std::unique_ptr<ProgramWindows> CreateProgramWindows(const QString& programFolder, Prompter& prompter,
                                                     DocumentOpener& opener, const Clock& clock)
{
    auto windows = std::make_unique<ProgramWindows>();
    windows->Form1 = std::make_unique<TForm1>(programFolder, prompter, opener, clock);
    TForm1* main = windows->Form1.get();
    // The graph and special-days windows are top-level windows of their
    // own; the dialogs belong to the main window.
    TForm1::Windows attached;
    attached.GraphForm = buildOnFirstUse(windows->GraphForm, [main] { return new TGraphForm(*main); });
    attached.fmDateEdit =
        buildOnFirstUse(windows->fmDateEdit, [main] { return new TfmDateEdit(*main, main->imgLst, main); });
    attached.fmSpecDays = buildOnFirstUse(windows->fmSpecDays, [main] { return new TfmSpecDays(*main); });
    attached.AboutBox = buildOnFirstUse(windows->AboutBox, [main] { return new TAboutBox(main); });
    attached.ColorSelecDlg = buildOnFirstUse(windows->ColorSelecDlg, [main] { return new TColorSelecDlg(main); });
    attached.fmCompare = buildOnFirstUse(windows->fmCompare, [main] { return new TfmCompare(*main, main); });
    attached.fmTable = buildOnFirstUse(windows->fmTable, [main] { return new TfmTable(*main, main); });
    main->attachWindows(attached);
    return windows;
}

void ShowMainWindow(ProgramWindows& windows)
{
    windows.Form1->FormShow();
    // The first start may end in the profile editor.
    if (!windows.Form1->isClosed())
        windows.Form1->show();
}

} // namespace velmora
