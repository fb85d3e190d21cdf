// The HTML table builder with fuzzed templates, colours, title, day count,
// dates and algorithm: it refuses with an error of its own, or builds a
// document that starts with the begin text and ends with the end text.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/TextCodec.h"
#include "export/HtmlTable.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace velmora;
using velmora::fuzz::require;

namespace {

QString text(FuzzedDataProvider& in, std::size_t maxBytes)
{
    return decodeCp1251(QByteArray::fromStdString(in.ConsumeRandomLengthString(maxBytes)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int dayCount = in.ConsumeIntegralInRange<int>(-2, 252);
    const Algorithm algorithm = in.ConsumeBool() ? Algorithm::Refined : Algorithm::Ordinary;
    const QDate viewed = QDate(1900, 1, 1).addDays(in.ConsumeIntegralInRange<int>(0, 120000));
    // A birth date as typed: mostly a real date, sometimes anything.
    QString birth = in.ConsumeBool()
        ? QDate(1900, 1, 1).addDays(in.ConsumeIntegralInRange<int>(0, 80000)).toString(QStringLiteral("dd.MM.yyyy"))
        : text(in, 12);
    TableTemplates templates;
    templates.minColor = text(in, 16);
    templates.maxColor = text(in, 16);
    const QString title = text(in, 120);
    templates.head = text(in, 200);
    templates.end = text(in, 200);
    templates.begin = decodeCp1251(QByteArray::fromStdString(in.ConsumeRemainingBytesAsString()));

    TableDocument document;
    try {
        document = buildTable(title, dayCount, templates, viewed, birth, algorithm);
    } catch (const VelmoraError&) {
        return 0; // refused with a message
    }
    require(dayCount >= 0 && dayCount <= 250, "only 0 to 250 days are built");
    const QByteArray begin = encodeCp1251(templates.begin);
    require(document.bytes.startsWith(begin), "the document starts with the begin text");
    require(document.bytes.endsWith(encodeCp1251(templates.end)), "the document ends with the end text");
    require(document.fileName.endsWith(QStringLiteral(".html")) && !document.fileName.contains(QLatin1Char('/')),
            "a file name without folders");
    return 0;
}
