#pragma once
// The program's eight windows, created hidden in start-up order and living
// until the program ends.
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
    std::unique_ptr<TGraphForm> GraphForm;
    std::unique_ptr<TfmDateEdit> fmDateEdit;
    std::unique_ptr<TfmSpecDays> fmSpecDays;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TColorSelecDlg> ColorSelecDlg;
    std::unique_ptr<TfmCompare> fmCompare;
    std::unique_ptr<TfmTable> fmTable;

    ProgramWindows();
    ~ProgramWindows();
};

// Creates the windows; the main window's create handler runs first, before
// any other window exists.
std::unique_ptr<ProgramWindows> CreateProgramWindows(const QString& programFolder, Prompter& prompter,
                                                     DocumentOpener& opener, const Clock& clock);

// Runs the main window's show handler (the first profile, geometry, view)
// and shows it.
void ShowMainWindow(ProgramWindows& windows);

} // namespace velmora
