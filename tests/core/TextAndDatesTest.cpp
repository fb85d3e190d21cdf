#include "core/DateText.h"
#include "core/Errors.h"
#include "core/TextCodec.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(DateText, FixedTenCharacterForm)
{
    EXPECT_EQ(formatDateText(QDate(1995, 8, 24)), QStringLiteral("24.08.1995"));
    EXPECT_EQ(formatDateText(QDate(5, 1, 2)), QStringLiteral("02.01.0005"));
    EXPECT_EQ(parseDateText(QStringLiteral("29.02.2000")), QDate(2000, 2, 29));
    EXPECT_THROW(parseDateText(QStringLiteral("29.02.2001")), DateConversionError);
    try {
        parseDateText(QStringLiteral("завтра"));
        FAIL();
    } catch (const DateConversionError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("завтра"))) << e.what();
    }
}

TEST(DateText, DayCountOriginAndMonthNames)
{
    EXPECT_EQ(dayCount(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(dateFromDayCount(1), QDate(1899, 12, 31));
    EXPECT_EQ(russianMonthAbbreviation(1), QStringLiteral("янв"));
    EXPECT_EQ(russianMonthAbbreviation(12), QStringLiteral("дек"));
    EXPECT_THROW(russianMonthAbbreviation(13), RangeError);
}

TEST(TextCodec, EveryByteRoundTrips)
{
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
    for (const QString& text : {QStringLiteral("Łukasz"), QStringLiteral("日本"), QStringLiteral("😀")}) {
        EXPECT_FALSE(isCp1251Encodable(text));
        EXPECT_THROW(encodeCp1251(text), EncodingError) << text.toStdString();
    }
    EXPECT_TRUE(isCp1251Encodable(QStringLiteral("Пётр I")));
}
