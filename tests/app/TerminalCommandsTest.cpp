/*
 * Tests the terminal commands runToday and runTable, which read the profile list and settings from
 * a data folder and work out the levels for a date. runToday prints a text panel, and runTable
 * writes an HTML table and prints its path. The fixture builds a folder with three profiles (the
 * second one selected, the first and third sharing a name) and settings for the ordinary
 * algorithm. run calls a command with that folder and the fixed kToday and captures the return
 * code and both streams. Tests check exact output, one-line errors with nothing on out, unchanged
 * data files, and --out refusing the program's own files however they are reached.
 */
#include "app/TerminalCommands.h"

#include "core/Calc.h"
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "export/HtmlTable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <unistd.h>

using namespace velmora;
using velmora::test::TempFolder;

namespace {

// The "today" passed to every command, so that output for the default date stays the same on every
// run.
const QDate kToday(2024, 3, 5);

struct CommandRun {
    // Holds -1 until run stores the command's return value.
    int code = -1;
    QString out;
    QString err;
};

// Every file under the folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Maps each relative path to its bytes; QMap keeps keys sorted, so two snapshots are equal
    // exactly when the same files hold the same contents.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

class TerminalCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data folder has to exist before writeProfiles writes the dates file into it.
        QDir().mkpath(folder.file(QStringLiteral("data")));
        // The first and third profiles share a name and differ only in birth date, which lets the
        // tests check how a name is matched by itself and inside a whole caption.
        ProfileList profiles{makeProfile(QStringLiteral("Анна"), QStringLiteral("15.06.1990"), 0),
                             makeProfile(QStringLiteral("Иван"), QStringLiteral("01.02.1980"), 0),
                             makeProfile(QStringLiteral("Анна"), QStringLiteral("03.03.2003"), 0)};
        // The selected profile is the one a request without a profile name uses; here that is the
        // second profile.
        profiles[1].Selected = 1;
        writeProfiles(datesFilePath(folder.path()), profiles);
        // Settings are written explicitly, because with no settings file the commands fall back to
        // the refined algorithm.
        setAlgorithm(Algorithm::Ordinary);
    }

    void setAlgorithm(Algorithm algorithm)
    {
        SettingsRecord settings;
        settings.Algorithm = algorithmToByte(algorithm);
        // A fresh SettingsRecord is saved with only Algorithm set, replacing whatever settings the
        // folder held before.
        saveSettings(folder.path(), settings);
    }

    using Command = int (*)(const QString&, const TerminalRequest&, QDate, QTextStream&, QTextStream&);
    CommandRun run(Command command, const TerminalRequest& request)
    {
        CommandRun result;
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        result.code = command(folder.path(), request, kToday, out, err);
        // QTextStream buffers its writes, so both streams are flushed before the strings are read;
        // without this, out and err could come back empty.
        out.flush();
        err.flush();
        return result;
    }

    static TerminalRequest request(const QString& profile, const QString& date, int days = 0,
                                   const QString& outFile = {})
    {
        // Fields in order: profile, date, day count, output file; an empty profile or date means
        // the selected profile or kToday.
        return TerminalRequest{profile, date, days, outFile};
    }

    TempFolder folder;
};

TEST_F(TerminalCommandsTest, TodayShowsLevelsTrendsExtremesAndTheNextCriticalDay)
{
    // Day 7 under the ordinary algorithm: the emotional level is full and
    // the panel shows it as "100 %"; the emotional maximum is the day itself.
    const CommandRun result = run(runToday, request({}, QStringLiteral("08.02.1980")));
    // The whole panel is compared at once, so the column padding, the decimal comma and the trend
    // arrows are all checked.
    EXPECT_EQ(result.code, TerminalOk);
    EXPECT_EQ(result.err, QString());
    EXPECT_EQ(result.out, QStringLiteral("Иван  -  01.02.1980\n"
                                         "08.02.1980, обычный алгоритм\n"
                                         "Физическая      97,11%  ↓   мин 18.02.1980   макс 01.03.1980\n"
                                         "Эмоциональная   100 %   ↓   мин 22.02.1980   макс 08.02.1980\n"
                                         "Интелектуальная 98,59%  ↑   мин 26.02.1980   макс 09.02.1980\n"
                                         "Критический день: 12.02.1980 -  физ\n"));
}

TEST_F(TerminalCommandsTest, TodayNamesTheDayOfAnExactly50PercentLevelAsCritical)
{
    // Ordinary, born 01.02.1980: the emotional level is exactly 50 % on
    // 18.12.2026, and the emotional zero after 31.12.2026 is 01.01.2027.
    const CommandRun onTheDay = run(runToday, request({}, QStringLiteral("18.12.2026")));
    EXPECT_EQ(onTheDay.code, TerminalOk);
    EXPECT_TRUE(onTheDay.out.contains(QStringLiteral("\nЭмоциональная   50,00%"))) << onTheDay.out.toStdString();
    EXPECT_TRUE(onTheDay.out.endsWith(QStringLiteral("Критический день: 18.12.2026 -  эмо\n")))
        << onTheDay.out.toStdString();
    // Run a day early, the command looks forward and still names the day when the level is exactly
    // 50 %.
    const CommandRun dayBefore = run(runToday, request({}, QStringLiteral("17.12.2026")));
    EXPECT_TRUE(dayBefore.out.endsWith(QStringLiteral("Критический день: 18.12.2026 -  эмо\n")))
        << dayBefore.out.toStdString();
    // A physical critical day on the date itself comes before the emotional zero on the next day.
    const CommandRun newYearsEve = run(runToday, request({}, QStringLiteral("31.12.2026")));
    EXPECT_TRUE(newYearsEve.out.endsWith(QStringLiteral("Критический день: 31.12.2026 -  физ\n")))
        << newYearsEve.out.toStdString();
}

TEST_F(TerminalCommandsTest, TodayFollowsTheAlgorithmTheProfileAndTheDefaultDate)
{
    setAlgorithm(Algorithm::Refined);
    // The birth day: every level is exactly 50 % and critical, all rising.
    const CommandRun birthDay = run(runToday, request(QStringLiteral("Анна"), {}));
    const CommandRun named = run(runToday, request(QStringLiteral("Анна"), QStringLiteral("15.06.1990")));
    EXPECT_EQ(birthDay.code, TerminalOk);
    EXPECT_TRUE(birthDay.out.startsWith(QStringLiteral("Анна  -  15.06.1990\n05.03.2024, уточнённый алгоритм\n")))
        << birthDay.out.toStdString();
    EXPECT_TRUE(named.out.contains(QStringLiteral("Физическая      50,00%  ↑")));
    EXPECT_TRUE(named.out.endsWith(QStringLiteral("Критический день: 15.06.1990 -  физ+эмо+инт\n")));

    // A whole caption picks the second of two equal names.
    const CommandRun byCaption = run(runToday, request(QStringLiteral("Анна  -  03.03.2003"), {}));
    EXPECT_EQ(byCaption.code, TerminalOk);
    EXPECT_TRUE(byCaption.out.startsWith(QStringLiteral("Анна  -  03.03.2003\n")));
}

TEST_F(TerminalCommandsTest, UnknownProfilesAndBadDatesAreOneLineErrors)
{
    const struct {
        const char* profile;
        const char* date;
    } cases[] = {
        {"Пётр", ""},
        {"Иван", "31.02.2024"},
        {"", "2024-03-05"},
        {"", "5.3.2024"},
        {"", "сегодня"},
    };
    for (const auto& c : cases) {
        // Each bad request is run through both commands with a valid day count, so runTable fails
        // only because of the request itself.
        for (auto command : {runToday, runTable}) {
            const CommandRun result = run(command, request(QString::fromUtf8(c.profile), QString::fromUtf8(c.date), 3));
            EXPECT_EQ(result.code, TerminalBadRequest) << c.profile << " " << c.date;
            EXPECT_EQ(result.out, QString());
            // Exactly one newline, and it comes at the end: the error is a single line.
            EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
            EXPECT_TRUE(result.err.endsWith(QLatin1Char('\n')));
        }
    }
}

TEST_F(TerminalCommandsTest, NeitherCommandChangesProfilesOrSettings)
{
    const auto before = snapshot(folder.path());
    EXPECT_EQ(run(runToday, request({}, {})).code, TerminalOk);
    EXPECT_EQ(run(runTable, request({}, {}, 3, folder.file(QStringLiteral("t.html")))).code, TerminalOk);
    auto after = snapshot(folder.path());
    // The table is the only file a command may add, so it is dropped before the folder is compared
    // with its earlier state.
    after.remove(QStringLiteral("t.html"));
    EXPECT_EQ(after, before);

    // No settings file: the defaults are used, and none is written.
    QFile::remove(settingsFilePath(folder.path()));
    const CommandRun result = run(runToday, request({}, {}));
    EXPECT_EQ(result.code, TerminalOk);
    // With the settings file gone, the panel reports the refined algorithm.
    EXPECT_TRUE(result.out.contains(QStringLiteral("уточнённый алгоритм")));
    EXPECT_FALSE(QFileInfo::exists(settingsFilePath(folder.path())));
}

TEST_F(TerminalCommandsTest, MissingOrBrokenDataFilesAreFileErrors)
{
    // A settings file cut short is reported, not replaced.
    folder.write(QStringLiteral("data/settings.qdn"), QByteArray(10, '\1'));
    const CommandRun shortSettings = run(runToday, request({}, {}));
    EXPECT_EQ(shortSettings.code, TerminalFileError);
    EXPECT_EQ(shortSettings.err.count(QLatin1Char('\n')), 1);
    // The file still has its 10 bytes, so it was reported and left exactly as it was.
    EXPECT_EQ(folder.read(QStringLiteral("data/settings.qdn")).size(), 10);

    QFile::remove(settingsFilePath(folder.path()));
    QFile::remove(datesFilePath(folder.path()));
    // With no dates file, both commands report a file error instead of treating it as an empty
    // profile list.
    for (auto command : {runToday, runTable}) {
        const CommandRun noProfiles = run(command, request({}, {}, 3));
        EXPECT_EQ(noProfiles.code, TerminalFileError);
        EXPECT_EQ(noProfiles.out, QString());
        EXPECT_EQ(noProfiles.err.count(QLatin1Char('\n')), 1);
    }
    // Neither command recreated the files that were removed.
    EXPECT_FALSE(QFileInfo::exists(datesFilePath(folder.path())));
    EXPECT_FALSE(QFileInfo::exists(settingsFilePath(folder.path())));
}

// ---- the table ---------------------------------------------------------------

QString readCp1251(const QString& path)
{
    // Reads the file as CP1251 text; it returns an empty string when the file cannot be opened, so
    // the checks that follow fail instead of throwing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeCp1251(file.readAll());
}

TEST_F(TerminalCommandsTest, TableGoesIntoTheTablesFolderFromTheTemplateFilesAndItsPathIsPrinted)
{
    // An edited begin file is used; the missing ones take the built-in text
    // and are not written.
    folder.write(QStringLiteral("data/table_beg.inc"), encodeCp1251(QStringLiteral("<html><!-- своё -->\r\n")));
    folder.write(QStringLiteral("data/table_max.inc"), QByteArrayLiteral("#00FF00"));

    const CommandRun result = run(runTable, request({}, QStringLiteral("05.12.2023"), 3));
    ASSERT_EQ(result.code, TerminalOk) << result.err.toStdString();
    // With no --out, the table goes into a tables folder under the base folder, and its name is
    // built from the start day and month, the day count and the profile caption.
    const QString expectedPath = folder.file(QStringLiteral("Таблицы/Биоритмы (05_12 на 3 дней) Иван  -  01.02.1980.html"));
    EXPECT_EQ(result.out, expectedPath + QLatin1Char('\n'));

    const QString page = readCp1251(expectedPath);
    // The page begins with the edited begin file, then a blank line, then the caption as a
    // heading, with CRLF line ends throughout.
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html><!-- своё -->\r\n\r\n<h2>Иван  -  01.02.1980</h2>\r\n")))
        << page.left(80).toStdString();
    // One row per requested day: three here, the last one two days after the start and shown with
    // a two-digit year.
    EXPECT_EQ(page.count(QStringLiteral("<tr>\r\n<td>&nbsp;")), 3);
    EXPECT_TRUE(page.contains(QStringLiteral("<td>&nbsp;07.12.23</td>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<font color=\"#000033\">"))); // built-in minimum colour
    EXPECT_TRUE(page.contains(QStringLiteral("<font color=\"#00FF00\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("<th>Интелектуальная</th>")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</html>\r\n")));
    for (const char* file : {"table_head.inc", "table_end.inc", "table_min.inc"})
        EXPECT_FALSE(folder.exists(QStringLiteral("data/") + QString::fromUtf8(file))) << file;
}

// What a message quotes cannot break or turn its line: controls and
// direction characters show as their codes, a long text is cut. A table's
// file name holds no control character, so the path printed is the file.
TEST_F(TerminalCommandsTest, QuotedTextsAreReadableAndThePrintedTablePathIsTheFile)
{
    // A tab inside the name must not reach the file name; the tab becomes an underscore, so the
    // printed path names a real file.
    ProfileRecord tab = makeProfile(QStringLiteral("Анна\tМария"), QStringLiteral("15.06.1990"), 0);
    tab.Selected = 1;
    // The single record's bytes become the whole dates file, so this profile is the only one and
    // is selected.
    folder.write(QStringLiteral("data/dates.qdn"), tab.toBytes());
    const CommandRun table = run(runTable, request({}, QStringLiteral("05.12.2023"), 3));
    ASSERT_EQ(table.code, TerminalOk) << table.err.toStdString();
    const QString printed = table.out.trimmed();
    EXPECT_TRUE(QFileInfo(printed).isFile()) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Анна_Мария"))) << printed.toStdString();

    const QString turned = QStringLiteral("data/txt.\u202Ehtml");
    const CommandRun refused = run(runTable, request({}, QStringLiteral("05.12.2023"), 3, folder.file(turned)));
    EXPECT_EQ(refused.code, TerminalFileError);
    EXPECT_FALSE(refused.err.contains(QChar(0x202e))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("\\u202e"))) << refused.err.toStdString();

    // An unknown name of 128 Ki characters is quoted in a cut form, which keeps the message under
    // 400 characters and on one line.
    const CommandRun missing = run(runToday, request(QString(128 * 1024, QLatin1Char('x')), {}));
    EXPECT_EQ(missing.code, TerminalBadRequest);
    EXPECT_LT(missing.err.size(), 400) << missing.err.left(400).toStdString();
    EXPECT_EQ(missing.err.count(QLatin1Char('\n')), 1);
}

TEST_F(TerminalCommandsTest, TableGoesWhereOutSaysAndNowhereElse)
{
    const QString out = folder.file(QStringLiteral("моя таблица.html"));
    // A count of 0 gives a table with no day rows, and an explicit --out means no tables folder is
    // created.
    const CommandRun result = run(runTable, request(QStringLiteral("Анна"), QStringLiteral("20.06.1990"), 0, out));
    ASSERT_EQ(result.code, TerminalOk) << result.err.toStdString();
    EXPECT_EQ(result.out, out + QLatin1Char('\n'));
    const QString page = readCp1251(out);
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>Анна  -  15.06.1990</h2>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<td>&nbsp;")));
    EXPECT_FALSE(folder.exists(QStringLiteral("Таблицы")));
}

TEST_F(TerminalCommandsTest, TableRefusals)
{
    const struct {
        const char* name;
        TerminalRequest request;
        QByteArray minColour; // contents of table_min.inc
        int code;
    } cases[] = {
        // A day before the birth day has no table (its day count is not 0..65535).
        {"before birth", request({}, QStringLiteral("31.01.1980"), 3), "#000033", TerminalBadRequest},
        {"negative count", request({}, {}, -1), "#000033", TerminalBadRequest},
        {"empty colour file", request({}, {}, 3), "", TerminalFileError},
        {"no such folder", request({}, {}, 3, folder.file(QStringLiteral("nowhere/t.html"))), "#000033",
         TerminalFileError},
    };
    for (const auto& c : cases) {
        // Each case rewrites the minimum-colour template before running, so the empty-colour case
        // is the only one with a broken template.
        folder.write(QStringLiteral("data/table_min.inc"), c.minColour);
        const CommandRun result = run(runTable, c.request);
        EXPECT_EQ(result.code, c.code) << c.name << ": " << result.err.toStdString();
        // The table dialog's answer to an empty template.
        if (c.minColour.isEmpty())
            EXPECT_TRUE(result.err.contains(missingTemplatesText())) << result.err.toStdString();
        EXPECT_EQ(result.out, QString()) << c.name;
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << c.name;
    }
    // No refused request created the default tables folder.
    EXPECT_FALSE(folder.exists(QStringLiteral("Таблицы")));
}

TEST_F(TerminalCommandsTest, TableCountAboveTheCapIsCappedWithTheDialogsMessage)
{
    const QString out = folder.file(QStringLiteral("t.html"));
    // The 400 days asked for are cut to 250 rows; the warning goes to err while the command still
    // returns TerminalOk.
    const CommandRun result = run(runTable, request({}, QStringLiteral("05.12.2023"), 400, out));
    ASSERT_EQ(result.code, TerminalOk);
    EXPECT_TRUE(result.err.contains(QStringLiteral("Больше 250 дней за раз мы не делаем!")));
    EXPECT_EQ(readCp1251(out).count(QStringLiteral("<tr>\r\n<td>&nbsp;")), 250);
}

// --out never replaces one of the program's own files, however it is
// named: straight, through a linked folder, through a link to the file, as a
// hard link, or a template that is not there yet. Nothing is changed.
TEST_F(TerminalCommandsTest, OutRefusesTheProgramsOwnFiles)
{
    folder.write(QStringLiteral("data/table_beg.inc"), "<html>");
    // Set up every route to a program file: a template, a logo, a symlink to the data folder, a
    // symlink to the settings file and a hard link to the dates file.
    folder.write(QStringLiteral("logo/1.bmp"), "BM");
    const QString linkedFolder = folder.file(QStringLiteral("linked"));
    ASSERT_EQ(symlink(QFile::encodeName(folder.file(QStringLiteral("data"))).constData(),
                      QFile::encodeName(linkedFolder).constData()), 0);
    ASSERT_EQ(symlink(QFile::encodeName(settingsFilePath(folder.path())).constData(),
                      QFile::encodeName(folder.file(QStringLiteral("settings-link.html"))).constData()), 0);
    ASSERT_EQ(link(QFile::encodeName(datesFilePath(folder.path())).constData(),
                   QFile::encodeName(folder.file(QStringLiteral("hard.html"))).constData()), 0);
    const QStringList outs = {
        datesFilePath(folder.path()),
        settingsFilePath(folder.path()),
        folder.file(QStringLiteral("data/table_beg.inc")),
        folder.file(QStringLiteral("data/table_head.inc")), // not written yet: the next start would read it
        linkedFolder + QStringLiteral("/dates.qdn"),
        linkedFolder + QStringLiteral("/../data/settings.qdn"),
        folder.file(QStringLiteral("settings-link.html")),
        folder.file(QStringLiteral("hard.html")),
        folder.file(QStringLiteral("logo/1.bmp")),
    };
    // Every path in outs must fail with the same message, and the folder must stay byte-for-byte
    // the same.
    const auto before = snapshot(folder.path());
    for (const QString& out : outs) {
        const CommandRun result = run(runTable, request({}, QStringLiteral("05.12.2023"), 3, out));
        EXPECT_EQ(result.code, TerminalFileError) << out.toStdString();
        EXPECT_EQ(result.out, QString());
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("файл данных программы"))) << result.err.toStdString();
    }
    EXPECT_EQ(snapshot(folder.path()), before);
    // The symlink is still a link; it was not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("settings-link.html"))).isSymLink());

    // Nothing new goes into the data folder either; a file of its own
    // beside it is written as before.
    const QString inData = folder.file(QStringLiteral("data/my-table.html"));
    // A new file inside the data folder is refused too, while the same name beside it is written.
    EXPECT_EQ(run(runTable, request({}, QStringLiteral("05.12.2023"), 3, inData)).code, TerminalFileError);
    EXPECT_FALSE(QFileInfo::exists(inData));
    const QString own = folder.file(QStringLiteral("my-table.html"));
    EXPECT_EQ(run(runTable, request({}, QStringLiteral("05.12.2023"), 3, own)).code, TerminalOk);
    EXPECT_TRUE(QFileInfo(own).isFile());
}

// An existing file the user may not write is not replaced behind his back.
TEST_F(TerminalCommandsTest, OutRefusesAFileTheUserCannotWrite)
{
    // Root can write to a read-only file, so the refusal cannot be tested under root.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const QString out = folder.file(QStringLiteral("kept.html"));
    folder.write(QStringLiteral("kept.html"), "mine");
    // Leaving only read permission for the owner makes the existing file one the user cannot
    // write.
    ASSERT_TRUE(QFile::setPermissions(out, QFileDevice::ReadOwner));
    const CommandRun result = run(runTable, request({}, QStringLiteral("05.12.2023"), 3, out));
    EXPECT_EQ(result.code, TerminalFileError);
    EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("защищён от записи"))) << result.err.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("kept.html")), QByteArray("mine"));
}

// A data file that is a link to nothing is unreadable and says which target
// is missing; it is not taken for "no profiles" or "default settings".
TEST_F(TerminalCommandsTest, LinksToNothingNameTheMissingTarget)
{
    for (const QString& file : {datesFilePath(folder.path()), settingsFilePath(folder.path())}) {
        // SetUp is called again so that each pass starts from the full fixture, with both data
        // files present.
        SetUp();
        // The target lies in a stick folder that is never created, so the link points to nothing.
        const QString target = folder.file(QStringLiteral("stick/") + QFileInfo(file).fileName());
        QFile::remove(file);
        ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(file).constData()), 0);
        const CommandRun result = run(runToday, request({}, {}));
        EXPECT_EQ(result.code, TerminalFileError) << file.toStdString();
        EXPECT_TRUE(result.err.contains(target)) << result.err.toStdString();
        EXPECT_TRUE(QFileInfo(file).isSymLink());
        // The dangling link is removed before the next pass builds the folder again.
        QFile::remove(file);
    }
}

} // namespace
