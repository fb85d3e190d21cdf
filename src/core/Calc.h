#pragma once
// The biorhythm calculator: day numbers, rhythm levels and sum extremes.
// Every level is a sine of the whole days since birth, evaluated in x86-64
// 80-bit extended precision and stored as a double.
#include <QDate>
#include <QString>
#include <cstdint>

namespace velmora {

enum class Rhythm { Physical = 0, Emotional = 1, Intellectual = 2, Creative = 3 };
enum class Algorithm : std::uint8_t { Ordinary = 0, Refined = 1 };

// The stored byte: 0 selects Ordinary, anything else Refined.
Algorithm algorithmFromByte(std::uint8_t value);
std::uint8_t algorithmToByte(Algorithm algorithm);

// 2*pi / period in radians per day, as 80-bit constants. Throws RangeError
// for the creative rhythm under Refined, which has no period.
long double angularStep(Rhythm rhythm, Algorithm algorithm);

// Period in days (23, 28, 33, 38 or 23.6884, 28.4261, 33.1638).
double rhythmPeriod(Rhythm rhythm, Algorithm algorithm);

// The three rhythms of the day panel, in their order everywhere.
inline constexpr Rhythm kMainRhythms[3] = {Rhythm::Physical, Rhythm::Emotional, Rhythm::Intellectual};

struct RhythmLevels {
    double physical = 0;
    double emotional = 0;
    double intellectual = 0;
    double operator[](Rhythm rhythm) const;
};

// Viewed date minus birth date in whole days. Throws DateConversionError
// when the birth date text is not a date, RangeError outside 32 bits.
std::int32_t computeDayNumber(const QString& birthDateText, const QDate& viewedDate);

// Percentages 0..100 of the three main rhythms on a day.
RhythmLevels rhythmValues(std::int32_t dayNumber, Algorithm algorithm);

// sin(day * step) * 50 + 50 in extended precision, stored as a double.
double rhythmLevel(Rhythm rhythm, std::int32_t dayNumber, Algorithm algorithm);

struct TrendFlags {
    bool physical = false;
    bool emotional = false;
    bool intellectual = false;
};

// Rising means the next day's level is strictly higher.
TrendFlags rhythmTrends(std::int32_t dayNumber, Algorithm algorithm);
// The same from levels already computed.
TrendFlags trendsBetween(const RhythmLevels& today, const RhythmLevels& next);

struct SumExtremes {
    std::int32_t lowDay = 0;
    std::int32_t highDay = 0;
};

// Days of the lowest and highest sum of the three sines over start..start+count.
SumExtremes findSumExtremes(std::int32_t start, std::int32_t count, Algorithm algorithm);

// The three extended-precision sines of a day, for callers that need both the
// levels and the sums of a run of days and should not compute them twice.
struct DaySines {
    long double physical = 0;
    long double emotional = 0;
    long double intellectual = 0;
};
DaySines rhythmSines(std::int32_t dayNumber, Algorithm algorithm);
// Exactly rhythmValues of the day the sines belong to.
RhythmLevels levelsFromSines(const DaySines& sines);
// findSumExtremes over sines[0..count], where sines[i] belongs to start + i.
SumExtremes findSumExtremes(std::int32_t start, const DaySines* sines, std::int32_t count);

// Decimal text, "-" for negatives, no grouping.
QString intText(std::int32_t value);

// Nearest integer, halves to the even neighbour.
long double roundHalfEven(long double value);
std::int64_t roundToInt64(long double value);
// Drop the fraction toward zero.
std::int64_t truncToInt64(long double value);

// Checked conversions: RangeError instead of a silent wrap.
std::int32_t checkedInt32(std::int64_t value);
std::uint16_t checkedUInt16(std::int64_t value);

} // namespace velmora
