#pragma once
// The program's file dialogs. A save dialog refuses the program's own files
// (as the write path would) when the name is chosen, before Qt asks whether
// to replace the file; no dialog reads a file to guess its type, so a
// special file (a pipe, /proc/kmsg) shown in a folder cannot block it.
#include <QString>

class QWidget;

namespace velmora {

class Prompter;

// The file to write, or empty when cancelled. `filters` as QFileDialog
// takes them; `chosenFilter` (may be null) gets the filter picked. A name
// outputTargetRefusal refuses is said in an error box and the dialog stays.
QString chooseFileToSave(QWidget* parent, const QString& title, const QString& suggested, const QString& filters,
                         const QString& programFolder, Prompter& prompter, QString* chosenFilter = nullptr);

// An existing file to read, or empty when cancelled.
QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& folder, const QString& filters);

} // namespace velmora
