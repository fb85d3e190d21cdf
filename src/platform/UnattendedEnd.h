#pragma once
// A close nobody started (the countdown, a termination signal, the end of
// the session) must never wait for a person: while it runs, what would be
// a message box is reported where it is seen later instead.
#include <QString>

#include <functional>

namespace velmora {

// From now until resetUnattendedEnd(), boxes become reports.
void beginUnattendedEnd();
bool unattendedEndRunning();
// A new main window (tests build many in one process) starts attended.
void resetUnattendedEnd();

// Where such reports go: standard error always, plus what `extra` does
// (a desktop notification in the program).
void setUnattendedReportExtra(std::function<void(const QString&)> extra);
void reportUnattended(const QString& text);

// Closes every open modal dialog and box as cancelled, so none keeps its
// own event loop running after the program has ended.
void cancelOpenDialogs();

} // namespace velmora
