/*
 * Prints through the entry that the printing part exports, and keeps exceptions from crossing into
 * it. The window's painter is wrapped so that anything it throws is caught and held. Once the part
 * returns, a held paint failure is rethrown first. Otherwise a false result from the part becomes
 * an IoError carrying the part's own error text.
 */
#include "ui/printing/PrintingPart.h"

#include "core/Errors.h"
#include "core/ProgramParts.h"

#include <exception>

namespace velmora {

namespace {

PrintingPartEntry loadPrintingPart(const std::string& partPath)
{
    // Loaded once and kept: Qt's print support stays registered with the
    // application, and the next print finds it loaded.
    std::string why;
    const auto entry = reinterpret_cast<PrintingPartEntry>(programPartEntry(partPath, kPrintingPartEntry, why));
    if (!entry)
        throw IoError(QStringLiteral("Не загружается часть программы для печати %1: %2")
                          .arg(QString::fromStdString(partPath), QString::fromLocal8Bit(why.c_str())));
    return entry;
}

} // namespace

void printThroughPart(const std::string& partPath, QWidget* parent, const QString& docName,
                      const PagePainter& paintPage)
{
    const PrintingPartEntry print = loadPrintingPart(partPath);
    std::exception_ptr paintFailure;
    PrintRequest request;
    request.parent = parent;
    request.docName = docName;
    // The lambda captures paintFailure and paintPage by reference. This is sound only because the
    // part calls it before print returns, all within this function.
    request.paintPage = [&](QPainter& painter, const QRectF& page) {
        try {
            paintPage(painter, page);
        } catch (...) {
            paintFailure = std::current_exception();
        }
    };
    QString error;
    const bool printed = print(request, error);
    // A paint failure is thrown even when the part reported success, since the page it finished is
    // then incomplete.
    if (paintFailure)
        std::rethrow_exception(paintFailure);
    if (!printed)
        throw IoError(error);
}

} // namespace velmora
