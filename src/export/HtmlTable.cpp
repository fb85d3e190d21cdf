/*
 * Builds the HTML table of biorhythm levels for a run of days starting at the viewed date, writes
 * it into the tables folder, and deletes such tables again. buildTable does no file work: it turns
 * the birth date into a 16-bit start day, computes each day's sines once, finds the extremes of
 * the summed rhythms and each column's min and max, then wraps generated rows in the five template
 * texts and derives the file name. makeHtmlTable runs buildTable before touching the disk, and
 * both it and deleteTables refuse a tables folder leading into the program's own folders. Page
 * words and file names follow the program language at the moment of each call.
 */
#include "export/HtmlTable.h"

#include "export/Templates.h"

#include "core/DateText.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/OutputTarget.h"
#include "core/TextCodec.h"
#include "core/DocumentOpener.h"
#include "core/ProgramLanguage.h"
#include "core/Prompter.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <vector>

namespace velmora {

namespace {


QString twoDigits(int value)
{
    // Zero-padded to two digits: 5 gives "05"; a value of 100 or more is not cut.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The page's own words follow the program's language; in Russian they are
// the texts tables were always made with, byte for byte.
bool englishTable()
{
    // Asked again on every call, so one table never mixes languages only if the language does not
    // change while it is built.
    return programLanguage() == Language::English;
}

QString monthAbbreviation(int month)
{
    // The C locale gives English month names whatever the system locale is, so English tables look
    // the same on every machine.
    return englishTable() ? QLocale::c().monthName(month, QLocale::ShortFormat) : russianMonthAbbreviation(month);
}

// "05 дек 2024", "05 Dec 2024"
QString extremeDateText(const QDate& date)
{
    // The year is padded to four digits, so year 999 prints as "0999".
    return twoDigits(date.day()) + QLatin1Char(' ') + monthAbbreviation(date.month()) + QLatin1Char(' ')
        + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

void appendTwoDigits(QString& out, int value)
{
    // Only the last two decimal digits are written: 2024 would give "24", 7 gives "07".
    out += QChar(char16_t(u'0' + value / 10 % 10));
    out += QChar(char16_t(u'0' + value % 10));
}

// "05.12.24", straight into the document; in English "Thu 05 Dec 2024",
// as a dotted date reads differently there.
void appendRowDate(QString& out, const QDate& date)
{
    if (englishTable()) {
        // dayOfWeek counts Monday as 1, the numbering QLocale::dayName expects.
        out += QLocale::c().dayName(date.dayOfWeek(), QLocale::ShortFormat);
        out += QLatin1Char(' ');
        out += extremeDateText(date);
        return;
    }
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    appendTwoDigits(out, day);
    out += QLatin1Char('.');
    appendTwoDigits(out, month);
    out += QLatin1Char('.');
    // Adding 100 before the second modulo keeps a negative year's digits non-negative: year -5
    // gives -5 % 100 = -5, then 95, printed "95"; 2024 gives "24".
    appendTwoDigits(out, ((year % 100) + 100) % 100);
}

// The title is the user's text; in the heading it must stay text.
QString escapeHtml(const QString& text)
{
    // Each character either passes through or becomes one of four entities; a single quote is
    // kept, which is enough for text inside an element.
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

// The title as it goes into the file name: a name too long for the file
// system keeps its start and its end (the birth date of a caption), so
// tables of different people still get different files.
QString fileNameTitle(const QString& title, int maxBytes)
{
    // Measured in the file system's encoding, not in characters, because the limit is in bytes.
    if (QFile::encodeName(title).size() <= maxBytes)
        return title;
    const QString mark = QStringLiteral("…");
    // The tail is at most 15 characters and at most half the title: a 40-character title keeps 15,
    // a 10-character one keeps 5.
    qsizetype tailLength = std::min<qsizetype>(15, title.size() / 2);
    // If the tail would begin with the second half of a surrogate pair, it is made one shorter so
    // no lone half starts it.
    if (tailLength > 0 && title.at(title.size() - tailLength).isLowSurrogate())
        --tailLength;
    const QString tail = title.right(tailLength);
    // The head gets what the ellipsis and tail leave of maxBytes, never below zero;
    // cutToFileNameBytes then shortens the head to that many bytes.
    const int headBytes = maxBytes - static_cast<int>(QFile::encodeName(mark + tail).size());
    return cutToFileNameBytes(title.left(title.size() - tailLength), std::max(headBytes, 0)) + mark + tail;
}

// The start day of a table counts days from the birth day in 16 bits.
std::uint16_t tableStartDay(const QString& birthDateText, const QDate& viewedDate)
{
    // Negative means the viewed date lies before the birth date; both out-of-range cases are
    // reported as RangeError before any table work starts.
    const std::int32_t day = computeDayNumber(birthDateText, viewedDate);
    if (day < 0)
        throw RangeError(
            QCoreApplication::translate("velmora::HtmlTable",
                                        "Таблицу на %1 составить нельзя: этот день раньше дня рождения (%2).")
                .arg(formatDateText(viewedDate), birthDateText));
    if (day > 65535) {
        // The message names the last allowed viewed date, birth date plus 65535 days; a day number
        // of 70000 is refused this way.
        const QDate last = parseDateText(birthDateText).addDays(65535);
        throw RangeError(
            QCoreApplication::translate("velmora::HtmlTable",
                                        "Таблицу на %1 составить нельзя: таблица начинается не позже чем через "
                                        "65535 дней (179 лет) после дня рождения (%2), то есть не позже %3.")
                .arg(formatDateText(viewedDate), birthDateText, formatDateText(last)));
    }
    return static_cast<std::uint16_t>(day);
}

void appendCell(QString& out, double value, double columnMin, double columnMax, const TableTemplates& templates)
{
    // Two decimals with a comma as separator, in both languages: 57.126 becomes "57,13".
    const QString number = QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    // Exact comparison is enough because the column bounds were taken from these same values. A
    // value equal to both bounds, as in a column with all cells equal, is marked as the maximum,
    // and every cell equal to a bound is marked, not only the first.
    const bool isMax = value == columnMax;
    if (!isMax && value != columnMin) {
        out += number;
        out += QLatin1Char('%');
        return;
    }
    out += QLatin1String("<font color=\"");
    out += isMax ? templates.maxColor : templates.minColor;
    out += QLatin1String("\">");
    out += number;
    out += isMax ? QLatin1String("%  [+] </font>") : QLatin1String("%  [-] </font>");
}

} // namespace

// Neither a folder separator nor NUL may reach the file name.
QString safeFileNamePart(const QString& text)
{
    QString result = text;
    // What is printed as the file's name is then what is written: no
    // control or direction character stands in a name.
    for (QChar& ch : result) {
        // NUL is an Other_Control character, so this one test also keeps NUL out; "a/b" becomes
        // "a_b". Length stays the same, one character in for one out.
        if (ch == QLatin1Char('/') || ch.category() == QChar::Other_Control || isDirectionControl(ch))
            ch = QLatin1Char('_');
    }
    return result;
}

QString tableDaysCapText()
{
    // Shown when a requested count above kMaxTableDays is capped.
    return QCoreApplication::translate("velmora::HtmlTable", "Больше 250 дней за раз мы не делаем!");
}

QString tableDaysRangeText(const QString& given)
{
    // The chained arg calls fill %1 with the cap and then %2 with the text as the user typed it.
    return QCoreApplication::translate("velmora::HtmlTable", "число дней таблицы — от 0 до %1, а не «%2»")
        .arg(kMaxTableDays)
        .arg(given);
}

TableTemplates tableTemplatesFromFiles(const QString& programFolder)
{
    // A missing file stands for the default the program would have written; an existing file, even
    // an empty one, is read as it is.
    const auto text = [&](const QString& name) {
        if (!QFileInfo::exists(dataFolderPath(programFolder) + name))
            return decodeCp1251(defaultTemplateBytes(name));
        return readTemplate(programFolder, QStringLiteral("data/") + name);
    };
    TableTemplates templates;
    // Only the three block texts get a closing CR LF; the two colours are pasted inside an
    // attribute value and must stay bare.
    templates.begin = text(kBeginTemplateFile) + QStringLiteral("\r\n");
    templates.head = text(kHeadTemplateFile) + QStringLiteral("\r\n");
    templates.end = text(kEndTemplateFile) + QStringLiteral("\r\n");
    templates.minColor = text(kMinColourTemplateFile);
    templates.maxColor = text(kMaxColourTemplateFile);
    return templates;
}

bool templatesComplete(const TableTemplates& templates)
{
    // Texts from tableTemplatesFromFiles can be empty here only in the two colours, as the other
    // three always carry an appended CR LF.
    for (const QString* text : {&templates.begin, &templates.end, &templates.head, &templates.maxColor,
                                &templates.minColor}) {
        if (text->isEmpty())
            return false;
    }
    return true;
}

QString missingTemplatesText()
{
    return QCoreApplication::translate("velmora::HtmlTable",
                                       "Для правильной работы данной функции необходимы файлы шаблонов *.inc или "
                                       "вручную заполненые все поля!");
}

QString tablesFolderPath(const QString& programFolder)
{
    // The tables folder is a fixed subfolder of the program folder.
    return QDir(programFolder).filePath(QStringLiteral("Таблицы"));
}

bool isTableFileName(const QString& name)
{
    // What buildTable names a table, in either language (a folder may hold
    // tables made under both): the title part may be anything a file name holds.
    static const QRegularExpression pattern(
        QStringLiteral("^(Биоритмы \\(\\d{2}_\\d{2} на \\d{1,3} дней\\)"
                       "|Biorhythms \\(\\d{2} [A-Za-z]{3}, \\d{1,3} days?\\)) .*\\.html$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The Russian form takes a "DD_MM" date, the English one "DD Mon" and "day" or "days"; up to
    // three digits covers counts up to kMaxTableDays. "Biorhythms (05 Dec, 1 day) x.html" matches,
    // as does any title part with a newline, since a dot matches every character.
    return pattern.match(name).hasMatch();
}

namespace {

// A tables folder that is a link into the program's own folders is refused
// before anything is written into it or removed from it.
void refuseOwnTablesFolder(const QString& programFolder, const QString& folder)
{
    // An empty reason means the folder may be used; any other text is put into the IoError
    // message.
    const QString why = ownFolderRefusal(programFolder, folder);
    if (!why.isEmpty())
        throw IoError(QCoreApplication::translate("velmora::HtmlTable", "Папка таблиц %1 не годится: %2.")
                          .arg(QDir::toNativeSeparators(folder), why));
}

} // namespace

TableDocument buildTable(const QString& title, int dayCount, const TableTemplates& templates,
                         const QDate& viewedDate, const QString& birthDateText, Algorithm algorithm)
{
    // An empty title is shown and named under a translated placeholder, so the heading and file
    // name are never blank.
    const QString shownTitle =
        title.isEmpty() ? QCoreApplication::translate("velmora::HtmlTable", "Неизвестный") : title;
    // Computed before the day count is checked, so a bad birth date or viewed date is reported
    // first.
    const std::uint16_t d0 = tableStartDay(birthDateText, viewedDate);
    if (dayCount < 0 || dayCount > kMaxTableDays)
        throw RangeError(QCoreApplication::translate("velmora::HtmlTable", "Таблица строится на 0–%1 дней, а не на %2")
                             .arg(kMaxTableDays)
                             .arg(dayCount));

    // Each day's sines serve both the sums and the levels.
    std::vector<DaySines> sines(static_cast<std::size_t>(std::max(dayCount, 1)));
    // sines holds at least one entry, so the pointer given to findSumExtremes points at a computed
    // day even for a zero-day table.
    for (int k = 0; k < static_cast<int>(sines.size()); ++k)
        sines[k] = rhythmSines(d0 + k, algorithm);
    const SumExtremes extremes = findSumExtremes(d0, sines.data(), dayCount - 1);
    // The extremes come back as day numbers; subtracting d0 turns them into offsets from the
    // viewed date: with d0 = 1000 and lowDay = 1003 the minimum date is three days after the
    // viewed date.
    const QDate minDate = viewedDate.addDays(extremes.lowDay - d0);
    const QDate maxDate = viewedDate.addDays(extremes.highDay - d0);

    std::vector<RhythmLevels> values(static_cast<std::size_t>(dayCount));
    // Each column's bounds are taken from the shown days, so the marked cells are that table's
    // extremes, not the rhythm's overall ones.
    std::array<double, 3> columnMin = {100.0, 100.0, 100.0};
    std::array<double, 3> columnMax = {0.0, 0.0, 0.0};
    for (int k = 0; k < dayCount; ++k) {
        values[k] = levelsFromSines(sines[k]);
        const double v[3] = {values[k].physical, values[k].emotional, values[k].intellectual};
        for (int c = 0; c < 3; ++c) {
            if (v[c] < columnMin[c])
                columnMin[c] = v[c];
            if (v[c] > columnMax[c])
                columnMax[c] = v[c];
        }
    }

    // The document is some 200 characters a day; it is built in one buffer.
    const QLatin1String crlf("\r\n");
    QString document;
    // The title is reserved six times over because one character can grow into "&quot;", six
    // characters; about 320 characters a day cover a row.
    document.reserve(templates.begin.size() + templates.head.size() + templates.end.size() + shownTitle.size() * 6
                     + 512 + dayCount * 320);
    document += templates.begin;
    document += crlf;
    document += QLatin1String("<h2>");
    document += escapeHtml(shownTitle);
    document += QLatin1String("</h2>");
    document += crlf;
    document += QLatin1String("<p>");
    document += QCoreApplication::translate("velmora::HtmlTable", "Ближайший минимум биоритмов - ");
    document += QLatin1String("<font color=\"");
    document += templates.minColor;
    document += QLatin1String("\">");
    document += extremeDateText(minDate);
    document += QLatin1String("</font><br>");
    document += crlf;
    document += QCoreApplication::translate("velmora::HtmlTable", "Ближайший максимум биоритмов - ");
    document += QLatin1String("<font color=\"");
    document += templates.maxColor;
    document += QLatin1String("\">");
    document += extremeDateText(maxDate);
    document += QLatin1String("</font><br></p>");
    document += crlf;
    document += templates.head;
    document += crlf;
    // One row per day: the date cell, then physical, emotional and intellectual cells in that
    // order, matching the header template's columns.
    for (int k = 0; k < dayCount; ++k) {
        document += crlf;
        document += QLatin1String("<tr>");
        document += crlf;
        document += QLatin1String("<td>&nbsp;");
        appendRowDate(document, viewedDate.addDays(k));
        document += QLatin1String("</td>");
        const double v[3] = {values[k].physical, values[k].emotional, values[k].intellectual};
        for (int c = 0; c < 3; ++c) {
            document += crlf;
            document += QLatin1String("<td align=center>");
            appendCell(document, v[c], columnMin[c], columnMax[c], templates);
            document += QLatin1String("</td>");
        }
        document += crlf;
        document += QLatin1String("</tr>");
    }
    document += crlf;
    document += templates.end;

    TableDocument result;
    // The Russian name never changed with the count ("на 1 дней"): every
    // Russian plural form is the same text.
    const QString nameDate = englishTable()
        ? twoDigits(viewedDate.day()) + QLatin1Char(' ') + monthAbbreviation(viewedDate.month())
        : twoDigits(viewedDate.day()) + QLatin1Char('_') + twoDigits(viewedDate.month());
    // The %n form passes dayCount as the plural count, so the English name reads "1 day" or "7
    // days".
    const QString namePrefix =
        QCoreApplication::translate("velmora::HtmlTable", "Биоритмы (%1 на %n дней) ", nullptr, dayCount).arg(nameDate);
    const QString nameSuffix = QStringLiteral(".html");
    // The title part gets what the fixed prefix and ".html" leave of the file-name byte limit.
    const int titleBytes = kMaxFileNameBytes - static_cast<int>(QFile::encodeName(namePrefix + nameSuffix).size());
    // Characters are replaced first and cut second, so the byte count is measured on the name that
    // is written.
    result.fileName = namePrefix + fileNameTitle(safeFileNamePart(shownTitle), titleBytes) + nameSuffix;
    result.bytes = encodeCp1251(document);
    return result;
}

QString makeHtmlTable(const QString& programFolder, const QString& title, int dayCount,
                  const TableTemplates& templates, const QDate& viewedDate, const QString& birthDateText,
                  Algorithm algorithm, DocumentOpener& opener)
{
    // Everything that can be refused is refused before the folder is touched.
    const TableDocument document = buildTable(title, dayCount, templates, viewedDate, birthDateText, algorithm);
    // The folder is checked for a link into the program's folders before ensureFolder could create
    // or follow it.
    const QString folder = tablesFolderPath(programFolder);
    refuseOwnTablesFolder(programFolder, folder);
    QString whyNot;
    if (!ensureFolder(folder, &whyNot))
        throw IoError(QCoreApplication::translate("velmora::HtmlTable", "Не удаётся создать папку таблиц %1: %2")
                          .arg(QDir::toNativeSeparators(folder), whyNot));
    const QString path = QDir(folder).filePath(document.fileName);
    // The path is opened only after the write has finished.
    writeFileAtomically(path, document.bytes);
    opener.openDocument(QUrl::fromLocalFile(path));
    return path;
}

void deleteTables(const QString& programFolder, Prompter& prompter)
{
    // dir keeps the unresolved path; it is used after the deletions to list what is left.
    const QString folder = tablesFolderPath(programFolder);
    QDir dir(folder);
    // With no tables folder the user gets a warning and nothing is asked or refused.
    if (!QFileInfo(folder).isDir()) {
        prompter.warning(QCoreApplication::translate("velmora::HtmlTable", "Ни одна таблица для удаления не найдена."));
        return;
    }
    refuseOwnTablesFolder(programFolder, folder);
    if (!prompter.ask(PromptKind::Confirmation,
                      QCoreApplication::translate("velmora::HtmlTable", "Удалить все созданые ранее таблицы?")))
        return;

    // Only what the program made goes: regular files named as tables, in
    // the folder the tables folder really is. A file that cannot be deleted
    // is left behind and named below.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    // If the canonical path cannot be found, the folder path as given is used instead.
    const QDir tables(resolved.isEmpty() ? folder : resolved);
    // NoSymLinks keeps links out of the list, so a link named like a table is never followed to
    // its target.
    const QStringList names = tables.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    int deleteError = 0;
    for (const QString& name : names) {
        if (!isTableFileName(name))
            continue;
        const QString path = tables.filePath(name);
        struct stat st {};
        // lstat checks again, just before deletion, that the entry is a regular file itself and
        // not a link.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Only the first failing error code is kept; it is the one named in the message.
        if (const int error = removeFile(path); error != 0 && deleteError == 0)
            deleteError = error;
    }
    // Temporary files of a killed write would keep the folder.
    removeStaleTempFiles(folder);

    // rmdir removes only an empty folder, so success means every entry is gone.
    if (::rmdir(QFile::encodeName(folder).constData()) == 0) {
        prompter.info(QCoreApplication::translate("velmora::HtmlTable", "Удаление успешно выполнено!"));
        return;
    }
    // errno is saved at once, before later calls can overwrite it.
    const int removeError = errno;
    const QString where = QDir::toNativeSeparators(folder);
    const QStringList left = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                           QDir::Name);
    // What stays, by name and cause: a restart would not change it.
    constexpr int kNamedFiles = 5;
    // At most five names are listed: with eight entries left the text is five names and "and 3
    // more", the count in the user's locale format.
    QString named = QStringList(left.mid(0, kNamedFiles)).join(QStringLiteral(", "));
    if (left.size() > kNamedFiles)
        named = QCoreApplication::translate("velmora::HtmlTable", "%1 и ещё %2")
                    .arg(named, QLocale().toString(static_cast<qlonglong>(left.size() - kNamedFiles)));
    // An empty folder that still could not be removed is reported with rmdir's error; otherwise a
    // failed deletion is reported with its error, and otherwise the remaining entries were never
    // tables.
    if (left.isEmpty())
        prompter.warning(
            QCoreApplication::translate("velmora::HtmlTable", "Таблицы удалены, но папку %1 удалить не удалось: %2")
                .arg(where, qt_error_string(removeError)));
    else if (deleteError != 0)
        prompter.warning(QCoreApplication::translate("velmora::HtmlTable",
                                                     "Не все таблицы удалось удалить из папки %1: %2. Осталось: %3.")
                             .arg(where, qt_error_string(deleteError), named));
    else
        prompter.warning(
            QCoreApplication::translate("velmora::HtmlTable",
                                        "Таблицы удалены, но папка %1 осталась: в ней есть и другие файлы — %2.")
                .arg(where, named));
}

} // namespace velmora
