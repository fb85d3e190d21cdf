#pragma once
// The printing part's code, with Qt's print support: the print dialog and
// the one page. Linked into velmora-printing.so and into the tests that print.
#include "ui/printing/PrintingPart.h"

class QPrinter;

namespace velmora {

// One page on `printer`, named docName, at kPaperDpi. Throws IoError when
// the printer cannot start.
void printPage(QPrinter& printer, const QString& docName, const PagePainter& paintPage);

// Asks for the printer (landscape by default) and prints the page unless the
// dialog is cancelled. Throws as printPage.
void printPageWithDialog(QWidget* parent, const QString& docName, const PagePainter& paintPage);

} // namespace velmora
