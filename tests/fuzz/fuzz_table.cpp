// The HTML table builder with fuzzed templates, colours, title, day count,
// dates and algorithm. A valid request (0 to 250 days, a real birth date, a
// start day 0 to 65535 days after it) must give a document that starts with
// the begin text, ends with the end text and holds a row per day; any other
// request must be refused with an error of the program's own.
#include "FuzzSupport.h"
#include "core/DateText.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/TextCodec.h"
#include "export/HtmlTable.h"

#include <QFile>
#include <fuzzer/FuzzedDataProvider.h>

using namespace velmora;
using velmora::fuzz::require;

namespace {

QString text(FuzzedDataProvider& in, std::size_t maxBytes)
{
    return decodeCp1251(QByteArray::fromStdString(in.ConsumeRandomLengthString(maxBytes)));
}

bool validRequest(int dayCount, const QString& birth, const QDate& viewed)
{
    if (dayCount < 0 || dayCount > kMaxTableDays)
        return false;
    QDate birthDate;
    try {
        birthDate = parseDateText(birth);
    } catch (const DateConversionError&) {
        return false;
    }
    const qint64 startDay = birthDate.daysTo(viewed);
    return startDay >= 0 && startDay <= 65535;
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
    const QString title = text(in, 240);
    templates.head = text(in, 200);
    templates.end = text(in, 200);
    templates.begin = decodeCp1251(QByteArray::fromStdString(in.ConsumeRemainingBytesAsString()));

    const bool valid = validRequest(dayCount, birth, viewed);
    TableDocument document;
    try {
        document = buildTable(title, dayCount, templates, viewed, birth, algorithm);
    } catch (const VelmoraError& error) {
        if (valid) {
            std::fprintf(stderr, "refused: %s\n", error.what());
            require(false, "a valid request is never refused");
        }
        return 0;
    }
    require(valid, "an invalid request is refused");
    const QByteArray begin = encodeCp1251(templates.begin);
    require(document.bytes.startsWith(begin), "the document starts with the begin text");
    require(document.bytes.endsWith(encodeCp1251(templates.end)), "the document ends with the end text");
    require(decodeCp1251(document.bytes).count(QStringLiteral("\r\n<tr>\r\n<td>&nbsp;"))
                >= dayCount, "a row for every day");
    require(document.fileName.endsWith(QStringLiteral(".html")) && !document.fileName.contains(QLatin1Char('/'))
                && !document.fileName.contains(QChar(u'\0')),
            "a file name without folders");
    require(QFile::encodeName(document.fileName).size() <= kMaxFileNameBytes, "a file name the disk takes");
    return 0;
}
