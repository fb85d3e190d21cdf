#pragma once
// The print dialog and the one page, with Qt's print support. Nothing of
// Qt's print headers shows here: the windows that print see only this.
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace velmora {

// Paper gets the drawing's one-pixel lines as lines of 1/150 inch: fine but
// plainly visible, where a printer's full resolution would leave hairlines.
inline constexpr int kPaperDpi = 150;

// Draws one page into `page`, in the printer's device pixels.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page)>;

// One page on `printer`, named docName, at kPaperDpi. Throws IoError when
// the printer cannot start; what paintPage throws is thrown once the page is
// finished.
void printPage(QPrinter& printer, const QString& docName, const PagePainter& paintPage);

// Prints as the print dialog left `printer`: to the printer, or to the
// file it names through the one write path, which refuses the program's
// own files before anything is printed. Throws as printPage, or IoError.
void printPageAsChosen(QPrinter& printer, const QString& docName, const PagePainter& paintPage);

// Asks for the printer (landscape by default) and prints the page unless the
// dialog is cancelled. Throws as printPage.
void printPageWithDialog(QWidget* parent, const QString& docName, const PagePainter& paintPage);

} // namespace velmora
