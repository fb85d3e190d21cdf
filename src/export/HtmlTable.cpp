#include "export/HtmlTable.h"

#include "core/DateText.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/TextCodec.h"
#include "platform/DocumentOpener.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <array>
#include <vector>

namespace velmora {

namespace {

constexpr int kMaxDays = 250;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "05 дек 2024"
QString extremeDateText(const QDate& date)
{
    return twoDigits(date.day()) + QLatin1Char(' ') + russianMonthAbbreviation(date.month()) + QLatin1Char(' ')
        + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

// "05.12.24"
QString rowDateText(const QDate& date)
{
    return twoDigits(date.day()) + QLatin1Char('.') + twoDigits(date.month()) + QLatin1Char('.')
        + twoDigits(((date.year() % 100) + 100) % 100);
}

// The title is the user's text; in the heading it must stay text.
QString escapeHtml(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'&': result += QStringLiteral("&amp;"); break;
        case u'<': result += QStringLiteral("&lt;"); break;
        case u'>': result += QStringLiteral("&gt;"); break;
        case u'"': result += QStringLiteral("&quot;"); break;
        default: result += ch;
        }
    }
    return result;
}

// Neither a folder separator nor NUL may reach the file name.
QString safeFileNamePart(const QString& text)
{
    QString result = text;
    for (QChar& ch : result) {
        if (ch == QLatin1Char('/') || ch == QChar(u'\0'))
            ch = QLatin1Char('_');
    }
    return result;
}

QString cellText(double value, double columnMin, double columnMax, const TableTemplates& templates)
{
    const QString number = QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    if (value == columnMax)
        return QStringLiteral("<font color=\"") + templates.maxColor + QStringLiteral("\">") + number
            + QStringLiteral("%  [+] </font>");
    if (value == columnMin)
        return QStringLiteral("<font color=\"") + templates.minColor + QStringLiteral("\">") + number
            + QStringLiteral("%  [-] </font>");
    return number + QLatin1Char('%');
}

} // namespace

QString TablesFolder(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Таблицы"));
}

TableDocument BuildTable(const QString& title, int dayCount, const TableTemplates& templates,
                         const QDate& viewedDate, const QString& birthDateText, Algorithm algorithm)
{
    const QString shownTitle = title.isEmpty() ? QStringLiteral("Неизвестный") : title;
    const std::uint16_t d0 = checkedUInt16(ComputeDayNumber(birthDateText, viewedDate));
    if (dayCount < 0 || dayCount > kMaxDays)
        throw RangeError(QStringLiteral("Таблица строится на 0–%1 дней, а не на %2").arg(kMaxDays).arg(dayCount));

    const SumExtremes extremes = FindSumExtremes(d0, dayCount - 1, algorithm);
    const QDate minDate = viewedDate.addDays(extremes.lowDay - d0);
    const QDate maxDate = viewedDate.addDays(extremes.highDay - d0);

    std::vector<RhythmLevels> values(static_cast<std::size_t>(dayCount));
    std::array<double, 3> columnMin = {100.0, 100.0, 100.0};
    std::array<double, 3> columnMax = {0.0, 0.0, 0.0};
    for (int k = 0; k < dayCount; ++k) {
        values[k] = RhythmValues(d0 + k, algorithm);
        const double v[3] = {values[k].physical, values[k].emotional, values[k].intellectual};
        for (int c = 0; c < 3; ++c) {
            if (v[c] < columnMin[c])
                columnMin[c] = v[c];
            if (v[c] > columnMax[c])
                columnMax[c] = v[c];
        }
    }

    const QString crlf = QStringLiteral("\r\n");
    QString rows;
    for (int k = 0; k < dayCount; ++k) {
        rows += crlf + QStringLiteral("<tr>") + crlf + QStringLiteral("<td>&nbsp;")
            + rowDateText(viewedDate.addDays(k)) + QStringLiteral("</td>");
        const double v[3] = {values[k].physical, values[k].emotional, values[k].intellectual};
        for (int c = 0; c < 3; ++c)
            rows += crlf + QStringLiteral("<td align=center>") + cellText(v[c], columnMin[c], columnMax[c], templates)
                + QStringLiteral("</td>");
        rows += crlf + QStringLiteral("</tr>");
    }

    const QString extremesText = QStringLiteral("<p>Ближайший минимум биоритмов - <font color=\"")
        + templates.minColor + QStringLiteral("\">") + extremeDateText(minDate) + QStringLiteral("</font><br>")
        + crlf + QStringLiteral("Ближайший максимум биоритмов - <font color=\"") + templates.maxColor
        + QStringLiteral("\">") + extremeDateText(maxDate) + QStringLiteral("</font><br></p>");

    const QString document = templates.begin + crlf + QStringLiteral("<h2>") + escapeHtml(shownTitle)
        + QStringLiteral("</h2>") + crlf + extremesText + crlf + templates.head + crlf + rows + crlf + templates.end;

    TableDocument result;
    result.fileName = QStringLiteral("Биоритмы (") + twoDigits(viewedDate.day()) + QLatin1Char('_')
        + twoDigits(viewedDate.month()) + QStringLiteral(" на ") + QString::number(dayCount)
        + QStringLiteral(" дней) ") + safeFileNamePart(shownTitle) + QStringLiteral(".html");
    result.bytes = encodeCp1251(document);
    return result;
}

QString MakeTable(const QString& programFolder, const QString& title, int dayCount,
                  const TableTemplates& templates, const QDate& viewedDate, const QString& birthDateText,
                  Algorithm algorithm, DocumentOpener& opener)
{
    // Everything that can be refused is refused before the folder is touched.
    const TableDocument document = BuildTable(title, dayCount, templates, viewedDate, birthDateText, algorithm);
    const QString folder = TablesFolder(programFolder);
    if (!ensureFolder(folder))
        throw IoError(QStringLiteral("Не удаётся создать папку %1").arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir(folder).filePath(document.fileName);
    writeFileAtomically(path, document.bytes);
    opener.openDocument(QUrl::fromLocalFile(path));
    return path;
}

void DeleteTables(const QString& programFolder, Prompter& prompter)
{
    const QString folder = TablesFolder(programFolder);
    QDir dir(folder);
    if (!QFileInfo(folder).isDir()) {
        prompter.warning(QStringLiteral("Ни одна таблица для удаления не найдена."));
        return;
    }
    if (!prompter.ask(PromptKind::Confirmation, QStringLiteral("Удалить все созданые ранее таблицы?")))
        return;

    // The wildcard matched any attributes and any letter case; a file that
    // cannot be deleted is simply left behind.
    const QStringList names = dir.entryList({QStringLiteral("*.html")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        QFile::remove(dir.filePath(name));

    if (!QDir().rmdir(folder))
        prompter.warning(
            QStringLiteral("Немогу удалить каталог. (?)\rПопробуйте ещё раз после перезапуска программы."));
    else
        prompter.info(QStringLiteral("Удаление успешно выполнено!"));
}

} // namespace velmora
