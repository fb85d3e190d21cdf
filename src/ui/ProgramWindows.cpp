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

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;

std::unique_ptr<ProgramWindows> CreateProgramWindows(const QString& programFolder, Prompter& prompter,
                                                     DocumentOpener& opener, const Clock& clock)
{
    auto windows = std::make_unique<ProgramWindows>();
    windows->Form1 = std::make_unique<TForm1>(programFolder, prompter, opener, clock);
    TForm1& main = *windows->Form1;
    // The graph and special-days windows are top-level windows of their
    // own; the dialogs belong to the main window.
    windows->GraphForm = std::make_unique<TGraphForm>(main);
    windows->fmDateEdit = std::make_unique<TfmDateEdit>(main, main.imgLst, &main);
    windows->fmSpecDays = std::make_unique<TfmSpecDays>(main);
    windows->AboutBox = std::make_unique<TAboutBox>(&main);
    windows->ColorSelecDlg = std::make_unique<TColorSelecDlg>(&main);
    windows->fmCompare = std::make_unique<TfmCompare>(main, &main);
    windows->fmTable = std::make_unique<TfmTable>(main, &main);

    TForm1::Windows attached;
    attached.GraphForm = windows->GraphForm.get();
    attached.fmDateEdit = windows->fmDateEdit.get();
    attached.fmSpecDays = windows->fmSpecDays.get();
    attached.AboutBox = windows->AboutBox.get();
    attached.ColorSelecDlg = windows->ColorSelecDlg.get();
    attached.fmCompare = windows->fmCompare.get();
    attached.fmTable = windows->fmTable.get();
    main.attachWindows(attached);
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
