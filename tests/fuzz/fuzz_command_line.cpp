// The command line and the date texts it carries. Any argument list is
// either a request or one line of Russian error text; a request that names a
// table or a calendar has a positive day count and every value a person
// gave. A date text is a date only in the form dd.mm.yyyy, and such a date
// prints back as the same text.
#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "core/DateText.h"
#include "core/Errors.h"

#include <QRegularExpression>
#include <fuzzer/FuzzedDataProvider.h>

using namespace velmora;
using velmora::fuzz::require;

namespace {

// Arguments built from the options the program knows, so that the fuzzer
// reaches the rules behind the parser, mixed with arbitrary words.
QString argument(FuzzedDataProvider& in)
{
    static const char* const words[] = {"--today", "--table", "--profile", "--date", "--out", "--data-dir",
                                        "--help", "--version", "--ics", "--export-profiles", "--ics=", "-h", "-v", "--", "-platform", "-reverse",
                                        "--table=", "--today=", "--out=", "-", "7", "250", "0", "-3",
                                        "01.02.2003", "31.02.2024"};
    if (in.ConsumeBool())
        return QString::fromUtf8(words[in.ConsumeIntegralInRange<std::size_t>(0, std::size(words) - 1)]);
    return QString::fromUtf8(QByteArray::fromStdString(in.ConsumeRandomLengthString(24)));
}

void checkDateText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d\\d\\d$"));
    QDate date;
    try {
        date = parseDateText(text);
    } catch (const DateConversionError& error) {
        require(!error.text().isEmpty(), "a refused date says so");
        return;
    }
    require(date.isValid(), "a parsed date is a real date");
    require(form.match(text).hasMatch(), "only dd.mm.yyyy is a date");
    require(formatDateText(date) == text, "a date prints back as its text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    QStringList arguments{QStringLiteral("velmora")};
    const int count = in.ConsumeIntegralInRange<int>(0, 8);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i)
        arguments << argument(in);

    const CommandLine result = parseCommandLine(arguments);
    if (result.action == CommandAction::Error) {
        static const QRegularExpression cyrillic(QStringLiteral("[а-яА-ЯёЁ]"));
        require(!result.error.isEmpty() && !result.error.contains(QLatin1Char('\n')), "an error is one line");
        require(result.error.contains(cyrillic), "an error is told in Russian");
    } else {
        require(result.error.isEmpty(), "a request carries no error");
        if (result.action == CommandAction::Table)
            require(result.request.tableDays >= 0, "a table has no negative days");
        if (result.action == CommandAction::Calendar)
            require(result.request.calendarDays > 0 && result.request.date.isEmpty(), "a calendar has days, no date");
        else
            require(result.request.calendarDays == 0, "days of a calendar belong to --ics");
        if (result.action == CommandAction::ExportProfiles)
            require(!result.request.outFile.isEmpty() && result.request.profileName.isEmpty()
                        && result.request.date.isEmpty(),
                    "the profiles go to the file named, all of them");
        const bool terminal = result.action == CommandAction::Today || result.action == CommandAction::Table
                              || result.action == CommandAction::Calendar
                              || result.action == CommandAction::ExportProfiles;
        if (!terminal)
            require(result.request.profileName.isEmpty() && result.request.date.isEmpty()
                        && result.request.outFile.isEmpty(),
                    "profile, date and file belong to the terminal commands");
    }
    for (const QString& text : arguments)
        checkDateText(text);
    checkDateText(QString::fromUtf8(QByteArray::fromStdString(in.ConsumeRemainingBytesAsString())));
    return 0;
}
