#include "ui/printing/PagePrinting.h"

#include "core/Errors.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace velmora {

void printPage(QPrinter& printer, const QString& docName, const PagePainter& paintPage)
{
    printer.setDocName(docName);
    printer.setResolution(kPaperDpi);
    QPainter painter;
    if (!painter.begin(&printer))
        throw IoError(QCoreApplication::translate("velmora::PagePrinting", "Не удаётся начать печать"));
    paintPage(painter, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())));
}

void printPageWithDialog(QWidget* parent, const QString& docName, const PagePainter& paintPage)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("velmora::PagePrinting", "Печать"));
    if (dialog.exec() == QDialog::Accepted)
        printPage(printer, docName, paintPage);
}

} // namespace velmora
