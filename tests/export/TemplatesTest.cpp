/*
 * Tests the template files. ensureTemplateFiles writes the five defaults into the data subfolder,
 * only where a file is missing and in the language active at that moment. readTemplate loads one
 * file back as text. The defaults are CP1251 bytes, so expected text is written as UTF-8 literals
 * and passed through cp before comparing.
 */
#include "core/Errors.h"
#include "core/TextCodec.h"
#include "export/Templates.h"
#include "support/LanguageScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::TempFolder;

namespace {

// Converts a UTF-8 literal into the CP1251 bytes a template file holds.
QByteArray cp(const char* utf8) { return encodeCp1251(QString::fromUtf8(utf8)); }

TEST(Templates, FirstStartWritesTheFiveDefaultsByteForByte)
{
    TempFolder f;
    ensureTemplateFiles(f.path());
    // Neither the begin default nor the head default ends in a line break.
    const QByteArray beg = cp("<html>\r\n <head>\r\n"
                              "\t\t<meta http-equiv=\"Content-Type\" content=\"text/html\" charset=\"windows-1251\">\r\n"
                              "\t\t<title>-Ваши биоритмы-</title>\r\n"
                              "\t\t<style type=\"text/css\">\r\n"
                              "\t\t\t<!--\r\n"
                              "\t\t\t\tH2{color: #92304d};\r\n"
                              "\t\t\t\tbody{font-family:Tahoma; font-size: 14};\r\n"
                              "\t\t\t-->\r\n"
                              "\t\t</style>\r\n"
                              "\t</head>\r\n"
                              "<body bgcolor=\"#f9f7d9\" text=\"#000080\" link=\"#92304d\" vlink=\"#92304d\" alink=\"#fb99b6\">\r\n"
                              "\t<center>");
    const QByteArray head = cp("\t<p>Ваша активность:</p>\r\n"
                               "\t<table width=\"80%\" border=\"2\" align=\"center\" bordercolor=\"#33CC00\">\r\n"
                               "\t\t<tr align=center>\r\n"
                               "\t\t\t<th>Дата</th>\r\n"
                               "\t\t\t<th>Физическая</th>\r\n"
                               "\t\t\t<th>Эмоциональная</th>\r\n"
                               "\t\t\t<th>Интелектуальная</th>\r\n"
                               "\t\t</tr>");
    EXPECT_EQ(f.read(QStringLiteral("data/table_beg.inc")), beg);
    EXPECT_EQ(f.read(QStringLiteral("data/table_head.inc")), head);
    EXPECT_EQ(f.read(QStringLiteral("data/table_min.inc")), QByteArray("#000033"));
    EXPECT_EQ(f.read(QStringLiteral("data/table_max.inc")), QByteArray("#FF0033"));

    // The end default has seven lines joined by CR LF, with none after the last; splitting on LF
    // leaves each CR at a line's end.
    const QList<QByteArray> end = f.read(QStringLiteral("data/table_end.inc")).split('\n');
    ASSERT_EQ(end.size(), 7);
    EXPECT_EQ(end[0], "\t\t</table>\r");
    // Only the shape of the link lines is checked, not where they point.
    EXPECT_TRUE(end[1].startsWith("\t\t<p>") && end[1].endsWith("<br>\r"));
    EXPECT_TRUE(end[1].contains("target=\"_blank\""));
    EXPECT_TRUE(end[2].startsWith("\t\t") && end[2].contains("mailto:") && end[2].endsWith("<br>\r"));
    EXPECT_TRUE(end[3].startsWith("\t\t") && end[3].contains("target=\"_blank\"") && end[3].endsWith("</p>\r"));
    EXPECT_EQ(end[4], "\t</center>\r");
    EXPECT_EQ(end[5], "</body>\r");
    EXPECT_EQ(end[6], "</html>");
}

TEST(Templates, ExistingFilesAreNeverOverwritten)
{
    TempFolder f;
    // An existing file counts as present even when it is empty.
    f.write(QStringLiteral("data/table_head.inc"), "my own head");
    f.write(QStringLiteral("data/table_min.inc"), "");
    ensureTemplateFiles(f.path());
    EXPECT_EQ(f.read(QStringLiteral("data/table_head.inc")), QByteArray("my own head"));
    EXPECT_EQ(f.read(QStringLiteral("data/table_min.inc")), QByteArray());
    // Missing files are still written next to existing ones.
    EXPECT_EQ(f.read(QStringLiteral("data/table_max.inc")), QByteArray("#FF0033"));
}

// A first start under English writes English defaults; a later start in
// another language rewrites nothing the first one wrote.
TEST(Templates, DefaultsAreInTheLanguageOfTheFirstStartAndStayThere)
{
    TempFolder english;
    {
        const test::LanguageScope scope(Language::English);
        ensureTemplateFiles(english.path());
    }
    QByteArray written;
    // kTemplateFiles names the files in the data folder; their contents are joined so they can be
    // checked together.
    for (const QString& name : kTemplateFiles)
        written += english.read(QStringLiteral("data/") + name);
    EXPECT_FALSE(test::hasCyrillic(decodeCp1251(written))) << written.toStdString();
    EXPECT_TRUE(written.contains("<th>Physical</th>"));

    // A second run in the same folder changes nothing.
    ensureTemplateFiles(english.path());
    QByteArray again;
    for (const QString& name : kTemplateFiles)
        again += english.read(QStringLiteral("data/") + name);
    EXPECT_EQ(again, written);

    TempFolder russian;
    ensureTemplateFiles(russian.path());
    const QByteArray head = russian.read(QStringLiteral("data/table_head.inc"));
    const test::LanguageScope scope(Language::English);
    // Starting under English over Russian defaults leaves them as they are.
    ensureTemplateFiles(russian.path());
    EXPECT_EQ(russian.read(QStringLiteral("data/table_head.inc")), head);
}

TEST(Templates, DataFolderThatCannotBeCreated)
{
    TempFolder f;
    f.write(QStringLiteral("data"), "file");
    try {
        ensureTemplateFiles(f.path());
        // Reaching this line means no error was thrown.
        FAIL();
    } catch (const IoError& e) {
        // The message names the data folder with a trailing slash, then the path of the file
        // blocking it.
        EXPECT_EQ(e.text(), QStringLiteral("Не удаётся создать папку данных %1/data/: на месте папки %1/data находится файл")
                                .arg(f.path()));
    }
}

TEST(readTemplate, JoinsLinesDropsLeadingBlankLinesKeepsLaterOnes)
{
    TempFolder f;
    // Each case pairs file bytes with the expected text. Lines are joined with CR LF, leading
    // blank lines are dropped, inner ones kept, a final line break dropped, bytes decoded from
    // CP1251, and a bare LF turned into CR LF.
    const std::pair<QByteArray, QString> cases[] = {
        {"a\r\nb\r\n", QStringLiteral("a\r\nb")},
        {"\r\n\r\na\r\n\r\nb", QStringLiteral("a\r\n\r\nb")},
        {"", QString()},
        {"\xC4\xE0\xF2\xE0", QStringLiteral("Дата")},
        {"unix\nlines", QStringLiteral("unix\r\nlines")},
    };
    for (const auto& [bytes, text] : cases) {
        // The same file is overwritten for each case.
        f.write(QStringLiteral("data/t.inc"), bytes);
        EXPECT_EQ(readTemplate(f.path(), QStringLiteral("data/t.inc")), text) << bytes.toStdString();
    }
    // A missing file reads as an empty string, with no error.
    EXPECT_EQ(readTemplate(f.path(), QStringLiteral("data/missing.inc")), QString());
}

} // namespace
