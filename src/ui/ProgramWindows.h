#pragma once
// The program's eight windows. The main window is built at start; each of
// the others the first time it is opened, then it lives until the program
// ends.
#include "ui/LazyWindow.h"

#include <QString>
#include <memory>

namespace velmora {

class Clock;
class DocumentOpener;
class Prompter;
class TAboutBox;
class TColorSelecDlg;
class TfmCompare;
class TfmDateEdit;
class TfmSpecDays;
class TfmTable;
class TForm1;
class TGraphForm;

struct ProgramWindows {
    // Destroyed in reverse order: the main window, which the others read,
    // goes last.
    std::unique_ptr<TForm1> Form1;
    LazyWindow<TGraphForm> GraphForm;
    LazyWindow<TfmDateEdit> fmDateEdit;
    LazyWindow<TfmSpecDays> fmSpecDays;
    LazyWindow<TAboutBox> AboutBox;
    LazyWindow<TColorSelecDlg> ColorSelecDlg;
    LazyWindow<TfmCompare> fmCompare;
    LazyWindow<TfmTable> fmTable;

    ProgramWindows();
    ~ProgramWindows();
};

// Creates the main window (its create handler runs before any other window
// exists) and arranges for the others to be built when first opened.
std::unique_ptr<ProgramWindows> CreateProgramWindows(const QString& programFolder, Prompter& prompter,
                                                     DocumentOpener& opener, const Clock& clock);

// Runs the main window's show handler (the first profile, geometry, view)
// and shows it.
void ShowMainWindow(ProgramWindows& windows);

} // namespace velmora
