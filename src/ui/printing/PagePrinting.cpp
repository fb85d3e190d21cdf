#include "ui/printing/PagePrinting.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/OutputTarget.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <exception>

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

void printPageAsChosen(QPrinter& printer, const QString& docName, const PagePainter& paintPage)
{
    const QString target = printer.outputFileName();
    if (target.isEmpty()) {
        printPage(printer, docName, paintPage);
        return;
    }
    // Printed to a file: refused before printing when it is one of the
    // program's own, then made aside and put in place through the one write
    // path, so Qt's printing never writes the file itself.
    const QString why = outputTargetRefusal(QString(), target);
    if (!why.isEmpty())
        throw IoError(notWrittenText(target, why));
    QTemporaryDir aside;
    if (!aside.isValid())
        throw IoError(QCoreApplication::translate("velmora::PagePrinting", "Не удаётся начать печать"));
    printer.setOutputFileName(aside.filePath(QStringLiteral("page.pdf")));
    // A page whose drawing failed is still finished and put in place, as
    // on paper; the failure is told after that.
    std::exception_ptr failure;
    try {
        printPage(printer, docName, paintPage);
    } catch (...) {
        failure = std::current_exception();
    }
    printer.setOutputFileName(target);
    const QString page = aside.filePath(QStringLiteral("page.pdf"));
    if (!failure || QFileInfo::exists(page))
        writeFileAtomically(target, readWholeFile(page));
    if (failure)
        std::rethrow_exception(failure);
}

void printPageWithDialog(QWidget* parent, const QString& docName, const PagePainter& paintPage)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("velmora::PagePrinting", "Печать"));
    if (dialog.exec() == QDialog::Accepted)
        printPageAsChosen(printer, docName, paintPage);
}

} // namespace velmora
