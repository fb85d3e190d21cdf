/*
 * Tests the HTML table export. buildTable turns a title, a day count, the five templates, a start
 * date, a birth date and an algorithm into CP1251 bytes plus a file name. makeHtmlTable writes
 * that document into the tables folder under the program folder and passes its URL to an opener.
 * deleteTables clears that folder after asking a prompter. The recording opener and prompter keep
 * what was opened or asked, so each test can check side effects. Expected pages come from fixture
 * files, and language scopes switch the words used in names, headings and dates.
 */
#include "export/HtmlTable.h"
#include "export/Templates.h"
#include "support/LanguageScope.h"
#include "core/Errors.h"
#include "core/ProgramLanguage.h"
#include "core/TextCodec.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

using namespace velmora;
using velmora::test::RecordingOpener;
using velmora::test::RecordingPrompter;
using velmora::test::TempFolder;

namespace {

const QString kBirth = QStringLiteral("01.02.1980");
const QString kTitle = QStringLiteral("Иван  -  01.02.1980");

// Templates in field order: begin, head, end, minimum colour, maximum colour. The colours reappear
// in the font tags of marked cells.
TableTemplates sampleTemplates()
{
    // As the dialog holds them: every block ends with its own CR LF.
    return {QStringLiteral("<html>\r\n<body>\r\n"),
            QStringLiteral("<table border=1>\r\n<tr><th>Дата</th><th>Физ</th><th>Эмо</th><th>Инт</th></tr>\r\n"),
            QStringLiteral("</table>\r\n</body>\r\n</html>\r\n"), QStringLiteral("#000033"),
            QStringLiteral("#FF0033")};
}

QByteArray expectedFile(const QString& name)
{
    // Reads a fixture from the test data folder. An unreadable file gives an empty array, which
    // callers assert against, so a missing fixture fails plainly rather than as a byte mismatch.
    QFile file(QStringLiteral(VELMORA_EXPORT_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString documentText(const TableDocument& document)
{
    // Documents are held as CP1251 bytes, so text checks decode them first.
    return decodeCp1251(document.bytes);
}

TEST(HtmlTable, WholeDocument)
{
    // Three days from day 5: the summed rhythms are lowest on the first day
    // and highest on the last, while each column marks its own extremes.
    const TableDocument doc =
        buildTable(kTitle, 3, sampleTemplates(), QDate(1980, 2, 6), kBirth, Algorithm::Ordinary);
    const QByteArray expected = expectedFile(QStringLiteral("table_3_days.html"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(doc.bytes, expected) << doc.bytes.toStdString();
    // The file name takes the start day as dd_MM, then the count, then the title unchanged, double
    // spaces included.
    EXPECT_EQ(doc.fileName, QStringLiteral("Биоритмы (06_02 на 3 дней) Иван  -  01.02.1980.html"));
}

TEST(HtmlTable, FileName)
{
    const TableDocument doc =
        buildTable(kTitle, 7, sampleTemplates(), QDate(2024, 12, 5), kBirth, Algorithm::Refined);
    EXPECT_EQ(doc.fileName, QStringLiteral("Биоритмы (05_12 на 7 дней) Иван  -  01.02.1980.html"));
}

TEST(HtmlTable, NoDays)
{
    const TableTemplates t = sampleTemplates();
    const TableDocument doc = buildTable(kTitle, 0, t, QDate(1980, 2, 6), kBirth, Algorithm::Ordinary);
    // With no rows the page is begin, a CR LF, the heading, the extremes paragraph with both dates
    // on the start day, a CR LF, head, two CR LF and end. These CR LFs come on top of those the
    // blocks already end with.
    const QString expected = t.begin + QStringLiteral("\r\n<h2>Иван  -  01.02.1980</h2>\r\n")
        + QStringLiteral("<p>Ближайший минимум биоритмов - <font color=\"#000033\">06 фев 1980</font><br>\r\n"
                         "Ближайший максимум биоритмов - <font color=\"#FF0033\">06 фев 1980</font><br></p>")
        + QStringLiteral("\r\n") + t.head + QStringLiteral("\r\n\r\n") + t.end;
    EXPECT_EQ(documentText(doc), expected);
    EXPECT_EQ(doc.fileName, QStringLiteral("Биоритмы (06_02 на 0 дней) Иван  -  01.02.1980.html"));
}

TEST(HtmlTable, OneDayIsBothExtremes)
{
    // The single value of each column is its minimum and its maximum; the
    // maximum form wins. Day 7 under Ordinary: emotional exactly 100.
    const TableDocument doc = buildTable(kTitle, 1, sampleTemplates(), QDate(1980, 2, 8), kBirth, Algorithm::Ordinary);
    const QString text = documentText(doc);
    // Cells show two decimals with a comma and a [+] or [-] marker inside a font tag coloured from
    // the templates; the date cell is dd.MM.yy.
    EXPECT_TRUE(text.contains(QStringLiteral("<td>&nbsp;08.02.80</td>"
                                             "\r\n<td align=center><font color=\"#FF0033\">97,11%  [+] </font></td>"
                                             "\r\n<td align=center><font color=\"#FF0033\">100,00%  [+] </font></td>"
                                             "\r\n<td align=center><font color=\"#FF0033\">98,59%  [+] </font></td>"
                                             "\r\n</tr>")))
        << text.toStdString();
    // No cell takes the minimum form, since the maximum form wins for a single value.
    EXPECT_FALSE(text.contains(QStringLiteral("[-]")));
}

TEST(HtmlTable, EveryDayReachingAnExtremeIsMarked)
{
    // Days 7 to 35 under Ordinary: the emotional rhythm is exactly 100 on
    // days 7 and 35 and exactly 0 on day 21.
    const TableDocument doc = buildTable(kTitle, 29, sampleTemplates(), QDate(1980, 2, 8), kBirth, Algorithm::Ordinary);
    const QString text = documentText(doc);
    // 08.02.1980 through 07.03.1980 is 29 rows, days 7 to 35 after birth. Every tie is marked, so
    // the emotional column has two maxima and one minimum, and the other columns add two more [+]
    // and two more [-].
    EXPECT_EQ(text.count(QStringLiteral("100,00%  [+] </font>")), 2);
    EXPECT_EQ(text.count(QStringLiteral("0,00%  [-] </font>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("<td>&nbsp;")), 29);
    EXPECT_EQ(text.count(QStringLiteral("[+]")), 4);
    EXPECT_EQ(text.count(QStringLiteral("[-]")), 3);
    // The last row is the 35th day after birth, since February 1980 has 29 days.
    EXPECT_TRUE(text.contains(QStringLiteral("<td>&nbsp;07.03.80</td>")));
}

TEST(HtmlTable, TitleIsEscapedInTheHeadingAndSafeInTheFileName)
{
    TableTemplates t = sampleTemplates();
    // The begin template is copied raw, while the title is escaped.
    t.begin = QStringLiteral("<b>raw & kept</b>\r\n");
    // The title holds every HTML-special character, slashes and a NUL.
    const QString title = QStringLiteral("A&B <i>\"x\"</i> 1/2") + QChar(u'\0') + QStringLiteral("z");
    const TableDocument doc = buildTable(title, 0, t, QDate(1980, 2, 6), kBirth, Algorithm::Ordinary);
    const QString text = documentText(doc);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<b>raw & kept</b>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<h2>A&amp;B &lt;i&gt;&quot;x&quot;&lt;/i&gt; 1/2")));
    // In the file name only the slashes and the NUL become underscores; ampersand, angle brackets
    // and quotes are kept.
    EXPECT_EQ(doc.fileName, QStringLiteral("Биоритмы (06_02 на 0 дней) A&B <i>\"x\"<_i> 1_2_z.html"));
}

TEST(HtmlTable, EmptyTitleIsUnknown)
{
    const TableDocument doc = buildTable(QString(), 2, sampleTemplates(), QDate(1980, 2, 6), kBirth, Algorithm::Refined);
    // An empty title is shown as the unknown-person word, in the heading and the file name alike.
    EXPECT_TRUE(documentText(doc).contains(QStringLiteral("<h2>Неизвестный</h2>")));
    EXPECT_EQ(doc.fileName, QStringLiteral("Биоритмы (06_02 на 2 дней) Неизвестный.html"));
}

TEST(HtmlTable, RefusedInputs)
{
    const TableTemplates t = sampleTemplates();
    // The day before the birth, and more than 65535 days after it.
    EXPECT_THROW(buildTable(kTitle, 7, t, QDate(1980, 1, 31), kBirth, Algorithm::Ordinary), RangeError);
    EXPECT_THROW(buildTable(kTitle, 7, t, QDate(2160, 1, 1), kBirth, Algorithm::Ordinary), RangeError);
    EXPECT_NO_THROW(buildTable(kTitle, 7, t, QDate(1980, 2, 1).addDays(65535), kBirth, Algorithm::Ordinary));
    // Negative day counts and 251 are refused.
    EXPECT_THROW(buildTable(kTitle, -1, t, QDate(1980, 2, 6), kBirth, Algorithm::Ordinary), RangeError);
    EXPECT_THROW(buildTable(kTitle, 251, t, QDate(1980, 2, 6), kBirth, Algorithm::Ordinary), RangeError);
    // A birth date without leading zeros is refused as unconvertible.
    EXPECT_THROW(buildTable(kTitle, 7, t, QDate(1980, 2, 6), QStringLiteral("1.2.1980"), Algorithm::Ordinary),
                 DateConversionError);
    // A character CP1251 cannot hold makes the title unencodable.
    EXPECT_THROW(buildTable(QStringLiteral("Ван 王"), 7, t, QDate(1980, 2, 6), kBirth, Algorithm::Ordinary),
                 EncodingError);
}

TEST(HtmlTable, RefusalsAreRussian)
{
    const TableTemplates t = sampleTemplates();
    const std::function<void()> refused[] = {
        [&] { buildTable(kTitle, 7, t, QDate(1977, 1, 31), kBirth, Algorithm::Ordinary); },
        [&] { buildTable(kTitle, 7, t, QDate(2160, 1, 1), kBirth, Algorithm::Ordinary); },
        [&] { buildTable(kTitle, 251, t, QDate(1980, 2, 6), kBirth, Algorithm::Ordinary); },
        [&] { buildTable(kTitle, 7, t, QDate(1980, 2, 6), QStringLiteral("1.2.1980"), Algorithm::Ordinary); },
    };
    // Two Latin letters in a row would mean an untranslated word in a Russian message.
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    for (const auto& build : refused) {
        try {
            build();
            // Reaching this line means the build did not throw, which is itself a failure.
            ADD_FAILURE() << "expected a refusal";
        } catch (const VelmoraError& e) {
            EXPECT_FALSE(e.text().contains(latinWord)) << e.text().toStdString();
        }
    }
}

// Before the birth day and past the 16-bit start day, the reason is told
// in words with the dates, not as a bare number out of range.
TEST(HtmlTable, DaysOutsideTheTableRangeSayWhich)
{
    // Each viewed day is paired with the phrases its message must contain: the date, and either
    // the birth day it precedes or the span in years and the last allowed day.
    const struct {
        QDate viewed;
        QStringList said;
    } cases[] = {
        {QDate(1977, 1, 31), {QStringLiteral("31.01.1977"), QStringLiteral("раньше дня рождения (01.02.1980)")}},
        {QDate(1980, 1, 31), {QStringLiteral("31.01.1980"), QStringLiteral("раньше дня рождения")}},
        {QDate(2160, 1, 1),
         {QStringLiteral("01.01.2160"), QStringLiteral("179 лет"), QStringLiteral("не позже 07.07.2159")}},
    };
    for (const auto& c : cases) {
        QString message;
        // If nothing is thrown the message stays empty, and every contains check fails.
        try {
            buildTable(kTitle, 7, sampleTemplates(), c.viewed, kBirth, Algorithm::Ordinary);
        } catch (const RangeError& e) {
            message = e.text();
        }
        for (const QString& part : c.said)
            EXPECT_TRUE(message.contains(part)) << message.toStdString() << " / " << part.toStdString();
        // The bare range form built on the number 65535 must not appear.
        EXPECT_FALSE(message.contains(QStringLiteral("65535 вне"))) << message.toStdString();
    }
}

// A long name: the file name keeps within the file system's 255 bytes,
// keeps the start of the name and the birth date, and the table is written.
TEST(makeHtmlTable, LongNamesStillMakeATable)
{
    TempFolder program;
    RecordingOpener opener;
    // A title of 80 letters fits whole. The longer ones must lose letters between the kept start
    // and the kept birth-date end.
    for (const int letters : {80, 85, 93, 99}) {
        const QString title = QString(letters, QChar(u'Ж')) + QStringLiteral("  -  01.02.1980");
        const TableDocument doc = buildTable(title, 3, sampleTemplates(), QDate(1980, 2, 6), kBirth, Algorithm::Ordinary);
        // The limit is checked on the encoded name the file system receives, not on the character
        // count.
        EXPECT_LE(QFile::encodeName(doc.fileName).size(), 255) << letters;
        EXPECT_TRUE(doc.fileName.startsWith(QStringLiteral("Биоритмы (06_02 на 3 дней) ЖЖЖ"))) << letters;
        EXPECT_TRUE(doc.fileName.endsWith(QStringLiteral("  -  01.02.1980.html"))) << doc.fileName.toStdString();
        // The heading keeps the whole title, whatever the file name drops.
        EXPECT_TRUE(decodeCp1251(doc.bytes).contains(QStringLiteral("<h2>") + title + QStringLiteral("</h2>")));
        QString path;
        EXPECT_NO_THROW(path = makeHtmlTable(program.path(), title, 3, sampleTemplates(), QDate(1980, 2, 6), kBirth,
                                         Algorithm::Ordinary, opener))
            << letters;
        EXPECT_EQ(QFileInfo(path).fileName(), doc.fileName);
        EXPECT_TRUE(QFileInfo(path).isFile()) << letters;
    }
    // A name that fits is used whole.
    const QString fitting = QString(80, QChar(u'Ж')) + QStringLiteral("  -  01.02.1980");
    EXPECT_TRUE(buildTable(fitting, 3, sampleTemplates(), QDate(1980, 2, 6), kBirth, Algorithm::Ordinary)
                    .fileName.contains(fitting));
    // Four titles must leave four files, so the shortened names stay distinct. Hidden files are
    // counted too, so a leftover temporary file would show.
    EXPECT_EQ(QDir(tablesFolderPath(program.path())).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST(makeHtmlTable, WritesIntoTheTablesFolderAndOpensIt)
{
    TempFolder program;
    RecordingOpener opener;
    const QString cwd = QDir::currentPath();
    const TableTemplates t = sampleTemplates();
    const QString path =
        makeHtmlTable(program.path(), kTitle, 3, t, QDate(1980, 2, 6), kBirth, Algorithm::Ordinary, opener);

    const QString name = QStringLiteral("Биоритмы (06_02 на 3 дней) Иван  -  01.02.1980.html");
    // The table lands in the Таблицы subfolder of the program folder, under the built file name.
    EXPECT_EQ(path, program.file(QStringLiteral("Таблицы/") + name));
    EXPECT_EQ(program.read(QStringLiteral("Таблицы/") + name), expectedFile(QStringLiteral("table_3_days.html")));
    ASSERT_EQ(opener.opened.size(), 1u);
    // The opener is called once, with the local URL of the written file.
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path));
    // Writing and opening leave the current directory unchanged.
    EXPECT_EQ(QDir::currentPath(), cwd);

    // The same day, count and profile again: the file is replaced.
    TableTemplates changed = t;
    changed.end = QStringLiteral("</table>\r\n");
    makeHtmlTable(program.path(), kTitle, 3, changed, QDate(1980, 2, 6), kBirth, Algorithm::Ordinary, opener);
    // Same name, new end: the file is replaced, not added beside the old one.
    EXPECT_TRUE(program.read(QStringLiteral("Таблицы/") + name).endsWith("</table>\r\n"));
    // Exactly one file remains, so nothing is left over from the rewrite.
    EXPECT_EQ(QDir(tablesFolderPath(program.path())).entryList(QDir::Files).size(), 1);
}

TEST(makeHtmlTable, NothingHappensOnARefusedRun)
{
    TempFolder program;
    RecordingOpener opener;
    // Both refusals come before anything is written.
    EXPECT_THROW(makeHtmlTable(program.path(), kTitle, 7, sampleTemplates(), QDate(1980, 1, 31), kBirth,
                           Algorithm::Ordinary, opener),
                 RangeError);
    EXPECT_THROW(makeHtmlTable(program.path(), QStringLiteral("王"), 7, sampleTemplates(), QDate(1980, 2, 6), kBirth,
                           Algorithm::Ordinary, opener),
                 EncodingError);
    // The folder is not even created, and nothing is opened.
    EXPECT_FALSE(program.exists(QStringLiteral("Таблицы")));
    EXPECT_TRUE(opener.opened.empty());
}

TEST(makeHtmlTable, TablesFolderThatCannotBeCreated)
{
    TempFolder program;
    // A plain file in place of the folder makes creating the folder fail.
    program.write(QStringLiteral("Таблицы"), "a file where the folder should be");
    RecordingOpener opener;
    const QString cwd = QDir::currentPath();
    EXPECT_THROW(makeHtmlTable(program.path(), kTitle, 7, sampleTemplates(), QDate(1980, 2, 6), kBirth,
                           Algorithm::Ordinary, opener),
                 IoError);
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(QDir::currentPath(), cwd);
    // The blocking file is still the only file in the program folder.
    EXPECT_EQ(QDir(program.path()).entryList(QDir::Files).size(), 1);
}

// ---- "Удалить таблицы" --------------------------------------------------------

const QString kNothingToDelete = QStringLiteral("Ни одна таблица для удаления не найдена.");
const QString kConfirm = QStringLiteral("Удалить все созданые ранее таблицы?");
const QString kDone = QStringLiteral("Удаление успешно выполнено!");

TEST(deleteTables, NoFolder)
{
    TempFolder program;
    RecordingPrompter prompter;
    // With no tables folder there is nothing to confirm, only a single warning.
    deleteTables(program.path(), prompter);
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Warning);
    EXPECT_EQ(prompter.prompts[0].text, kNothingToDelete);
}

TEST(deleteTables, AnsweredNo)
{
    TempFolder program;
    program.write(QStringLiteral("Таблицы/a.html"), "x");
    RecordingPrompter prompter;
    // Answering no keeps the files, and only the confirmation was asked.
    prompter.answerNo();
    deleteTables(program.path(), prompter);
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_TRUE(prompter.prompts[0].asked);
    EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Confirmation);
    EXPECT_EQ(prompter.prompts[0].text, kConfirm);
    EXPECT_TRUE(program.exists(QStringLiteral("Таблицы/a.html")));
}

TEST(deleteTables, EmptyFolderIsRemoved)
{
    TempFolder program;
    QDir(program.path()).mkdir(QStringLiteral("Таблицы"));
    RecordingPrompter prompter;
    prompter.answerYes();
    // After a yes even an empty folder goes, followed by the done message.
    deleteTables(program.path(), prompter);
    EXPECT_FALSE(program.exists(QStringLiteral("Таблицы")));
    ASSERT_EQ(prompter.prompts.size(), 2u);
    EXPECT_EQ(prompter.prompts[1].kind, PromptKind::Information);
    EXPECT_EQ(prompter.prompts[1].text, kDone);
}

TEST(deleteTables, TablesAreDeletedOtherFilesStay)
{
    TempFolder program;
    RecordingOpener opener;
    // Tables made under either language go; a page or a file the program
    // did not make stays, whatever its name ends with.
    makeHtmlTable(program.path(), kTitle, 3, sampleTemplates(), QDate(1980, 2, 6), kBirth, Algorithm::Ordinary, opener);
    {
        // Inside this block the table is made under English, so its name differs from the Russian
        // one and two files result.
        const test::LanguageScope english(Language::English);
        makeHtmlTable(program.path(), kTitle, 1, sampleTemplates(), QDate(1980, 2, 6), kBirth, Algorithm::Ordinary,
                      opener);
    }
    ASSERT_EQ(QDir(tablesFolderPath(program.path())).entryList(QDir::Files).size(), 2);
    // Hidden, upper-case and non-HTML files are added afterwards and must survive.
    program.write(QStringLiteral("Таблицы/.hidden.html"), "x");
    program.write(QStringLiteral("Таблицы/UPPER.HTML"), "x");
    program.write(QStringLiteral("Таблицы/notes.txt"), "keep me");
    RecordingPrompter prompter;
    prompter.answerYes();
    deleteTables(program.path(), prompter);

    const QStringList stays{QStringLiteral(".hidden.html"), QStringLiteral("UPPER.HTML"), QStringLiteral("notes.txt")};
    // The survivors are listed by name, hidden ones included, and the same sorted list appears in
    // the warning.
    EXPECT_EQ(QDir(tablesFolderPath(program.path())).entryList(QDir::Files | QDir::Hidden, QDir::Name), stays);
    ASSERT_EQ(prompter.prompts.size(), 2u);
    // The second prompt is a warning, not the done message, because the folder stays.
    EXPECT_EQ(prompter.prompts[1].kind, PromptKind::Warning);
    // What keeps the folder is named; a restart would not help.
    EXPECT_EQ(prompter.prompts[1].text,
              QStringLiteral("Таблицы удалены, но папка %1 осталась: в ней есть и другие файлы — %2.")
                  .arg(tablesFolderPath(program.path()), stays.join(QStringLiteral(", "))));

    // With the stray files gone, the next clean-up removes the folder.
    for (const QString& name : stays)
        QFile::remove(program.file(QStringLiteral("Таблицы/") + name));
    // The recorded prompts are cleared before the answer is set again.
    prompter.clear();
    prompter.answerYes();
    deleteTables(program.path(), prompter);
    EXPECT_FALSE(program.exists(QStringLiteral("Таблицы")));
    EXPECT_EQ(prompter.texts(), (std::vector<QString>{kConfirm, kDone}));
}

// A write killed before its rename leaves a temporary file, which must not
// keep the folder from being removed.
TEST(deleteTables, LeftoversOfAKilledWriteDoNotKeepTheFolder)
{
    TempFolder program;
    const QString table = QStringLiteral("Таблицы/Биоритмы (06_02 на 3 дней) a.html");
    program.write(table, "x");
    // The temporary file carries the table's name plus a suffix ending in .tmp.
    program.write(table + QStringLiteral(".velmora-2147483646-abcDEF.tmp"), "partial");
    RecordingPrompter prompter;
    prompter.answerYes();
    deleteTables(program.path(), prompter);
    // The table and its leftover both go, so the folder is removed.
    EXPECT_FALSE(program.exists(QStringLiteral("Таблицы")));
    EXPECT_EQ(prompter.texts(), (std::vector<QString>{kConfirm, kDone}));
}

} // namespace

namespace {

// A table made from the templates a first start writes: in Russian it is,
// by name and byte for byte, the table always made; in English no Russian
// word is left but the person's own name.
struct MadeTable {
    // Path relative to the temporary program folder, so it can be compared with a fixed string.
    QString relativePath;
    QByteArray bytes;
};

MadeTable madeAtFirstStart(Language language, const QString& title)
{
    // The language holds for the template writing and the table making that follow.
    const test::LanguageScope scope(language);
    TempFolder folder;
    RecordingOpener opener;
    // Default templates are written first and then read back, as on a first start.
    ensureTemplateFiles(folder.path());
    const QString path = makeHtmlTable(folder.path(), title, 31, tableTemplatesFromFiles(folder.path()),
                                       QDate(2024, 12, 5), kBirth, Algorithm::Refined, opener);
    QFile file(path);
    // A failed open is reported, and the empty bytes are still returned.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return {QDir(folder.path()).relativeFilePath(path), file.readAll()};
}

TEST(HtmlTable, RussianTablesAreTheBytesTheyAlwaysWere)
{
    const MadeTable russian = madeAtFirstStart(Language::Russian, QString());
    // An empty title under Russian gives the unknown-person name, and the bytes must match the
    // stored fixture.
    EXPECT_EQ(russian.relativePath, QStringLiteral("Таблицы/Биоритмы (05_12 на 31 дней) Неизвестный.html"));
    EXPECT_EQ(russian.bytes, expectedFile(QStringLiteral("table_31_days_default_ru.html")));
    // One day keeps the old "1 дней" too.
    const TableDocument one = buildTable(kTitle, 1, sampleTemplates(), QDate(1980, 2, 8), kBirth, Algorithm::Ordinary);
    // The count keeps the plural word even for one day.
    EXPECT_EQ(one.fileName, QStringLiteral("Биоритмы (08_02 на 1 дней) Иван  -  01.02.1980.html"));
}

TEST(HtmlTable, EnglishTablesHaveNoRussianWordButTheName)
{
    const MadeTable unnamed = madeAtFirstStart(Language::English, QString());
    // The folder name stays Russian while the file name is English.
    EXPECT_EQ(unnamed.relativePath, QStringLiteral("Таблицы/Biorhythms (05 Dec, 31 days) Unknown.html"));
    const QString text = decodeCp1251(unnamed.bytes);
    // Any Cyrillic in the page would mean an untranslated word.
    EXPECT_FALSE(test::hasCyrillic(text)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<p>Next biorhythm low: <font color=\"#000033\">04 Jan 2025</font>")))
        << text.toStdString();
    // English date cells carry a weekday and a month name.
    EXPECT_TRUE(text.contains(QStringLiteral("<td>&nbsp;Thu 05 Dec 2024</td>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<th>Intellectual</th>")));

    const MadeTable named = madeAtFirstStart(Language::English, kTitle);
    EXPECT_EQ(named.relativePath, QStringLiteral("Таблицы/Biorhythms (05 Dec, 31 days) Иван  -  01.02.1980.html"));
    QString page = decodeCp1251(named.bytes);
    // The name appears once, in the heading; once it is removed, no Cyrillic is left.
    EXPECT_EQ(page.count(QStringLiteral("Иван")), 1);
    EXPECT_FALSE(test::hasCyrillic(page.remove(QStringLiteral("Иван")))) << page.toStdString();

    const test::LanguageScope scope(Language::English);
    const TableDocument one = buildTable(kTitle, 1, sampleTemplates(), QDate(1980, 2, 8), kBirth, Algorithm::Ordinary);
    // English uses the singular for one day.
    EXPECT_EQ(one.fileName, QStringLiteral("Biorhythms (08 Feb, 1 day) Иван  -  01.02.1980.html"));
}

} // namespace
