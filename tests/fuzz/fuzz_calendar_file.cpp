// The .ics writer: whatever the name and the event texts hold, every line
// of the file ends in CRLF, is at most 75 octets and breaks no UTF-8
// character; unfolding gives the line back; a summary's escaped text holds
// no line end and unescapes to the text given (carriage returns dropped;
// in the file, control characters may be left out).
#include "FuzzSupport.h"
#include "export/CalendarFile.h"

#include <QStringDecoder>
#include <fuzzer/FuzzedDataProvider.h>

using namespace velmora;
using velmora::fuzz::require;

namespace {

QString text(FuzzedDataProvider& in, std::size_t maxBytes)
{
    return QString::fromUtf8(QByteArray::fromStdString(in.ConsumeRandomLengthString(maxBytes)));
}

QString unescaped(const QString& escaped)
{
    QString out;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        QChar ch = escaped.at(i);
        if (ch == QLatin1Char('\\') && i + 1 < escaped.size()) {
            ch = escaped.at(++i);
            if (ch == QLatin1Char('n') || ch == QLatin1Char('N'))
                ch = QLatin1Char('\n');
        }
        out += ch;
    }
    return out;
}

QString withoutControls(QString text)
{
    text.removeIf([](QChar ch) { return ch.category() == QChar::Other_Control; });
    return text;
}

// The content lines of folded text, CRLF after each; every physical line
// checked on the way.
QByteArray unfold(const QByteArray& folded)
{
    require(folded.endsWith("\r\n"), "the content ends in CRLF");
    QByteArray joined;
    const QList<QByteArray> lines = folded.left(folded.size() - 2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 < lines.size()) {
            require(line.endsWith('\r'), "every line ends in CRLF");
            line.chop(1);
        }
        require(!line.contains('\r'), "no carriage return inside a line");
        require(line.size() <= 75, "a line is at most 75 octets");
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)utf8.decode(line);
        require(!utf8.hasError(), "no UTF-8 character is split between lines");
        // A line starting with a blank continues the one before.
        if (i > 0 && line.startsWith(' '))
            line.remove(0, 1);
        else if (i > 0)
            joined += "\r\n";
        joined += line;
    }
    joined += "\r\n";
    return joined;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // A content line as the writer makes it: line ends are escaped before.
    const QString line = text(in, 400).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    require(unfold(foldCalendarLine(line)) == line.toUtf8() + "\r\n", "unfolding gives the line back");

    const QString summary = text(in, 200);
    const QString escaped = escapeCalendarText(summary);
    require(!escaped.contains(QLatin1Char('\n')) && !escaped.contains(QLatin1Char('\r')), "an escaped text is one line");
    // Control characters but the line break cannot stand in a text value: they go.
    QString kept = summary;
    kept.removeIf([](QChar ch) { return (ch.unicode() < 0x20 && ch != QLatin1Char('\n')) || ch.unicode() == 0x7f; });
    require(unescaped(escaped) == kept, "escaping is undone by unescaping, controls dropped");

    const QString name = text(in, 120);
    const QString birthDate = text(in, 12);
    std::vector<CalendarEvent> events;
    const int count = in.ConsumeIntegralInRange<int>(0, 4);
    for (int i = 0; i < count; ++i) {
        CalendarEvent event;
        event.date = QDate(2000, 1, 1).addDays(in.ConsumeIntegralInRange<int>(-700000, 2900000));
        event.kind = i % 2 ? QStringLiteral("critical") : QStringLiteral("max");
        event.summary = summary + text(in, 40);
        events.push_back(event);
    }
    const QByteArray file = calendarFileBytes(name, birthDate, events, QDateTime(QDate(2024, 3, 15), QTime(12, 0), Qt::UTC));
    const QByteArray unfolded = unfold(file);
    qsizetype summaries = 0;
    for (const QByteArray& content : unfolded.split('\n')) {
        if (!content.startsWith("SUMMARY:"))
            continue;
        const QString value = QString::fromUtf8(content.mid(8, content.size() - 9));
        // Control characters may be left out of a summary; nothing else is.
        require(withoutControls(unescaped(value)) == withoutControls(events[static_cast<std::size_t>(summaries)].summary),
                "a summary reads back as its text");
        ++summaries;
    }
    require(summaries == static_cast<qsizetype>(events.size()), "one summary per event");
    return 0;
}
