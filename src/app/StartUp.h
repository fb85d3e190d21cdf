#pragma once
// Start-up steps around the windows: answers that need no window, the
// display check, the program icon, bringing the window to the front for a
// second start.
#include "app/CommandLine.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace velmora {

class Clock;
class MainWindow;
class DocumentOpener;
class Prompter;
struct DataLocation;
struct ProgramWindows;
class SingleInstance;

// Whether a window can be shown at all: a platform was chosen or an X11 or
// Wayland display is set. Qt aborts the program when none is reachable.
bool displayAvailable();
QString noDisplayMessage();

// The program icon of every window, at first in the sizes title bars and
// task bars show (up to 64 px): an X11 window hands its window manager every
// size its icon has, and decoding the large ones took a tenth of the start.
void setProgramIcon();
// Runs `then` once, right after the first paint pass of `window`.
void afterFirstPaint(QWidget* window, std::function<void()> then);
// The large sizes (128, 256 px) join the icon once `window` has painted.
void offerLargeIconSizesAfterFirstPaint(QWidget* window);

// Creates the windows on the decided folder, the help page where the
// location says. The folder itself must exist.
std::unique_ptr<ProgramWindows> createWindows(const DataLocation& location, Prompter& prompter,
                                              DocumentOpener& opener, const Clock& clock);

// Why the data folder could not be made, in one sentence naming it.
QString dataFolderFailure(const QString& folder);

// For start-up measurements only: with this variable set, the program ends
// right after the first paint of `window`, saving nothing. The bare Qt
// program the start-up is measured against reads the same variable.
inline constexpr char kQuitAfterFirstPaintVariable[] = "VELMORA_QUIT_AFTER_FIRST_PAINT";
void quitAfterFirstPaintWhenAsked(QWidget* window);

// Closing `window` ends the program, also from inside a dialog's own event
// loop or before the main loop has started (the caller then skips it).
void endProgramWhenMainWindowCloses(MainWindow& window);

// Shows `window` (or the dialog it has open) in front, restored.
void bringToFront(QWidget* window, const QString& activationToken = QString());

// A second start on the same data brings `window` (or its open dialog) to
// the front.
void bringToFrontOnSecondStart(SingleInstance& instance, QWidget* window);

} // namespace velmora
