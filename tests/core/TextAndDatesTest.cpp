/*
 * Tests the text forms of dates, levels and month and weekday names, and the Windows-1251 codec.
 * formatDateText and parseDateText use a fixed dd.MM.yyyy form, and dayCount counts days from 30
 * December 1899. encodeCp1251 and decodeCp1251 map between QString and single bytes and refuse
 * characters the code page lacks. The display functions follow the language that LanguageScope
 * sets, while the format and russian ones give the same text under either language. weekStart
 * picks the first weekday from the language and a given locale.
 */
#include "core/ProgramLanguage.h"
#include "core/DateText.h"
#include "core/Errors.h"
#include "core/LevelText.h"
#include "core/TextCodec.h"
#include "support/LanguageScope.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::LanguageScope;

TEST(DateText, FixedTenCharacterForm)
{
    // Year 5 is padded to four digits, so the text stays ten characters long.
    EXPECT_EQ(formatDateText(QDate(1995, 8, 24)), QStringLiteral("24.08.1995"));
    EXPECT_EQ(formatDateText(QDate(5, 1, 2)), QStringLiteral("02.01.0005"));
    EXPECT_EQ(parseDateText(QStringLiteral("29.02.2000")), QDate(2000, 2, 29));
    // 2001 is not a leap year, so 29 February makes the parse throw.
    EXPECT_THROW(parseDateText(QStringLiteral("29.02.2001")), DateConversionError);
    try {
        parseDateText(QStringLiteral("завтра"));
        FAIL();
    } catch (const DateConversionError& e) {
        // The error text must quote the input that failed.
        EXPECT_TRUE(e.text().contains(QStringLiteral("завтра"))) << e.what();
    }
}

TEST(DateText, DayCountOriginAndMonthNames)
{
    EXPECT_EQ(dayCount(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(dateFromDayCount(1), QDate(1899, 12, 31));
    EXPECT_EQ(russianMonthAbbreviation(1), QStringLiteral("янв"));
    EXPECT_EQ(russianMonthAbbreviation(12), QStringLiteral("дек"));
    // Months run from 1 to 12, so 13 throws RangeError.
    EXPECT_THROW(russianMonthAbbreviation(13), RangeError);
}

TEST(TextCodec, EveryByteRoundTrips)
{
    // All 256 byte values are used, so every position of the code page must decode to some
    // character and encode back to the same byte.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(encodeCp1251(decodeCp1251(all)), all);
}

TEST(TextCodec, KnownCharacters)
{
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("Иван"), QByteArray("\xC8\xE2\xE0\xED")},
        {QStringLiteral("ёЁ№"), QByteArray("\xB8\xA8\xB9")},
        {QStringLiteral("—€"), QByteArray("\x97\x88")},
        {QStringLiteral("abc"), QByteArray("abc")},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(encodeCp1251(text), bytes) << text.toStdString();
        EXPECT_EQ(decodeCp1251(bytes), text);
    }
}

TEST(TextCodec, RefusesCharactersItCannotHoldInsteadOfWritingQuestionMarks)
{
    // A Polish letter, CJK text and an emoji outside the Basic Multilingual Plane are all absent
    // from the code page. The encoder must throw EncodingError for each instead of writing
    // question marks.
    for (const QString& text : {QStringLiteral("Łukasz"), QStringLiteral("日本"), QStringLiteral("😀")}) {
        EXPECT_FALSE(isCp1251Encodable(text));
        EXPECT_THROW(encodeCp1251(text), EncodingError) << text.toStdString();
    }
    EXPECT_TRUE(isCp1251Encodable(QStringLiteral("Пётр I")));
}

// What a person reads follows the language: decimal comma or point, month
// and weekday names of the language.
TEST(DisplayTexts, FollowTheLanguage)
{
    const struct {
        Language language;
        double level;
        const char* levelText;
        const char* month;  // August, abbreviated
        const char* monthName;
        const char* monday; // long and short
        const char* mondayShort;
        const char* longDate; // 24 August 1995
    } cases[] = {
        {Language::Russian, 63.4949, "63,49%", "авг", "август", "понедельник", "пн", "четверг, 24 августа 1995"},
        {Language::English, 63.4949, "63.49%", "Aug", "August", "Monday", "Mon", "Thursday, 24 August 1995"},
        {Language::Russian, -7.5, "-7,50%", "авг", "август", "понедельник", "пн", "четверг, 24 августа 1995"},
        {Language::English, -7.5, "-7.50%", "Aug", "August", "Monday", "Mon", "Thursday, 24 August 1995"},
        {Language::English, 99.996, "100 %", "Aug", "August", "Monday", "Mon", "Thursday, 24 August 1995"},
    };
    for (const auto& c : cases) {
        const LanguageScope scope(c.language);
        const std::string in = c.language == Language::Russian ? "Russian" : "English";
        // Levels are rounded to two decimals, so 63.4949 gives 63.49. 99.996 rounds up to 100,
        // which has its own form without decimals.
        EXPECT_EQ(displayLevelText(c.level), QString::fromUtf8(c.levelText)) << in;
        EXPECT_EQ(displayMonthAbbreviation(8), QString::fromUtf8(c.month)) << in;
        EXPECT_EQ(displayMonthName(8), QString::fromUtf8(c.monthName)) << in;
        EXPECT_EQ(displayWeekdayName(1), QString::fromUtf8(c.monday)) << in;
        EXPECT_EQ(displayWeekdayName(1, QLocale::ShortFormat), QString::fromUtf8(c.mondayShort)) << in;
        EXPECT_EQ(displayLongDate(QDate(1995, 8, 24)), QString::fromUtf8(c.longDate)) << in;
        // Month 13 and weekday 0 are out of range in both languages; weekday 1 is Monday.
        EXPECT_THROW(displayMonthAbbreviation(13), RangeError);
        EXPECT_THROW(displayWeekdayName(0), RangeError);
    }
}

// In Russian the screen shows exactly the fixed texts it always showed; the
// fixed texts (files, the table) are the same under either language.
TEST(DisplayTexts, RussianIsTheFixedFormAndTheFixedFormNeverChanges)
{
    // Index 0 collects the Russian run and index 1 the English run, chosen by the bool language ==
    // English.
    QStringList fixed[2];
    for (const Language language : {Language::Russian, Language::English}) {
        const LanguageScope scope(language);
        QStringList& texts = fixed[language == Language::English];
        // Steps of 0.3183 from -100 reach many different hundredths. In Russian, the displayed
        // level must equal the fixed text for each of them.
        for (double level = -100.0; level <= 100.0; level += 0.3183) {
            texts << formatLevelText(level);
            if (language == Language::Russian)
                EXPECT_EQ(displayLevelText(level), formatLevelText(level)) << level;
        }
        // The ends, a value that rounds up to 100, a small negative value and zero are added as
        // edge cases.
        for (const double level : {100.0, -100.0, 99.995, -0.001, 0.0})
            texts << formatLevelText(level);
        for (int month = 1; month <= 12; ++month) {
            texts << russianMonthAbbreviation(month);
            if (language == Language::Russian)
                EXPECT_EQ(displayMonthAbbreviation(month), russianMonthAbbreviation(month)) << month;
        }
        texts << formatDateText(QDate(1995, 8, 24)) << formatDateText(parseDateText(QStringLiteral("29.02.2000")));
    }
    // Equal lists mean the language never changes the fixed texts. The first entry is -100 with a
    // decimal comma, so the fixed form is the Russian one.
    EXPECT_EQ(fixed[0], fixed[1]);
    EXPECT_EQ(fixed[0].front(), QStringLiteral("-100,00%"));
}

TEST(DateText, EnglishErrorNamesTheText)
{
    const LanguageScope scope(Language::English);
    try {
        parseDateText(QStringLiteral("tomorrow"));
        FAIL();
    } catch (const DateConversionError& e) {
        // The English message puts the input in curly quotes.
        EXPECT_EQ(e.text(), QStringLiteral("“tomorrow” is not a valid date"));
    }
}

namespace {

// Russian weeks start on Monday wherever the person lives; English ones
// where the person's locale starts them.
TEST(weekStart, RussianMondayOtherwiseTheLocalesDay)
{
    const struct {
        velmora::Language language;
        QLocale system;
        Qt::DayOfWeek first;
    } cases[] = {
        {velmora::Language::Russian, QLocale(QLocale::English, QLocale::UnitedStates), Qt::Monday},
        {velmora::Language::English, QLocale(QLocale::English, QLocale::UnitedStates), Qt::Sunday},
        {velmora::Language::English, QLocale(QLocale::English, QLocale::UnitedKingdom), Qt::Monday},
        {velmora::Language::English, QLocale::c(), Qt::Monday},
    };
    // The Russian case uses a US locale to show that Russian ignores the locale; QLocale::c()
    // gives Monday.
    for (const auto& c : cases)
        EXPECT_EQ(velmora::weekStart(c.language, c.system), c.first) << c.system.name().toStdString();
}

} // namespace
