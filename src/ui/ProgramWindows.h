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
class AboutDialog;
class ColorSchemeDialog;
class CompareDialog;
class ProfileEditor;
class SpecialDaysWindow;
class TableDialog;
class MainWindow;
class GraphWindow;

struct ProgramWindows {
    // Destroyed in reverse order: the main window, which the others read,
    // goes last.
    std::unique_ptr<MainWindow> mainWindow;
    LazyWindow<GraphWindow> graphWindow;
    LazyWindow<ProfileEditor> profileEditor;
    LazyWindow<SpecialDaysWindow> specialDaysWindow;
    LazyWindow<AboutDialog> aboutDialog;
    LazyWindow<ColorSchemeDialog> colorSchemeDialog;
    LazyWindow<CompareDialog> compareDialog;
    LazyWindow<TableDialog> tableDialog;

    ProgramWindows();
    ~ProgramWindows();
};

// Creates the main window (its create handler runs before any other window
// exists) and arranges for the others to be built when first opened.
std::unique_ptr<ProgramWindows> createProgramWindows(const QString& programFolder, Prompter& prompter,
                                                     DocumentOpener& opener, const Clock& clock);

// Runs the main window's show handler (the first profile, geometry, view)
// and shows it.
void showMainWindow(ProgramWindows& windows);

} // namespace velmora
