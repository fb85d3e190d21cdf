#include "ui/printing/PrintingPart.h"

#include "core/Errors.h"

#include <dlfcn.h>
#include <exception>

namespace velmora {

namespace {

PrintingPartEntry loadPrintingPart(const std::string& partPath)
{
    // Never closed: Qt's print support stays registered with the
    // application once loaded, and the next print finds it loaded.
    void* part = dlopen(partPath.c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto entry = part ? reinterpret_cast<PrintingPartEntry>(dlsym(part, kPrintingPartEntry)) : nullptr;
    if (!entry) {
        const char* why = dlerror();
        throw IoError(QStringLiteral("Не загружается часть программы для печати %1: %2")
                          .arg(QString::fromStdString(partPath),
                               why ? QString::fromLocal8Bit(why) : QStringLiteral("нет входа")));
    }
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
    request.paintPage = [&](QPainter& painter, const QRectF& page) {
        try {
            paintPage(painter, page);
        } catch (...) {
            paintFailure = std::current_exception();
        }
    };
    QString error;
    const bool printed = print(request, error);
    if (paintFailure)
        std::rethrow_exception(paintFailure);
    if (!printed)
        throw IoError(error);
}

} // namespace velmora
