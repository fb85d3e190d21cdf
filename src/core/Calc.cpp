/*
 * Turns day numbers, counted from a birth date, into rhythm levels, trends and sums of sines, all
 * computed through long double sines. angularStep gives each rhythm's step, 2π divided by its
 * period. A level is the sine of the day number times that step, mapped onto 0..100. rhythmTrends
 * and the sum search compare these values between days, and checked conversions throw RangeError
 * when a value leaves the target integer range. The creative rhythm exists only in the ordinary
 * algorithm; asking for it in the refined one throws.
 */
#include "core/Calc.h"

#include "core/DateText.h"
#include "core/Errors.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace velmora {

namespace {

// 2*pi / period, to 20 significant digits, kept in the 80-bit type.
constexpr long double kOrdinaryPhysical = 0.27318196987737332508L;
// Each step is 2π over the matching period in rhythmPeriod: for example, 2π / 23 ≈ 0.27318 for
// ordinary physical and 2π / 23.6884 ≈ 0.26524 for refined physical.
constexpr long double kOrdinaryEmotional = 0.22439947525641380275L;
constexpr long double kOrdinaryIntellectual = 0.19039955476301777203L;
constexpr long double kOrdinaryCreative = 0.16534698176788385466L;
constexpr long double kRefinedPhysical = 0.26524312774098657896L;
constexpr long double kRefinedEmotional = 0.22103578426796452827L;
constexpr long double kRefinedIntellectual = 0.18945914844437568906L;

long double extendedSine(std::int32_t day, long double step)
{
    return sinl(static_cast<long double>(day) * step);
}

// sine * 50 + 50 in extended precision, stored as a double.
double levelOf(long double sine)
{
    // Maps a sine of −1, 0 and 1 to 0, 50 and 100. The arithmetic stays in long double and is
    // rounded to a double once.
    return static_cast<double>(sine * 50.0L + 50.0L);
}

} // namespace

Algorithm algorithmFromByte(std::uint8_t value)
{
    // Only the byte 0 gives Ordinary; any other byte, not just 1, gives Refined.
    return value == 0 ? Algorithm::Ordinary : Algorithm::Refined;
}

std::uint8_t algorithmToByte(Algorithm algorithm)
{
    return algorithm == Algorithm::Ordinary ? 0 : 1;
}

long double angularStep(Rhythm rhythm, Algorithm algorithm)
{
    // Any case without a return falls through to the throw, which is how the refined algorithm
    // refuses the creative rhythm.
    if (algorithm == Algorithm::Ordinary) {
        switch (rhythm) {
        case Rhythm::Physical: return kOrdinaryPhysical;
        case Rhythm::Emotional: return kOrdinaryEmotional;
        case Rhythm::Intellectual: return kOrdinaryIntellectual;
        case Rhythm::Creative: return kOrdinaryCreative;
        }
    } else {
        switch (rhythm) {
        case Rhythm::Physical: return kRefinedPhysical;
        case Rhythm::Emotional: return kRefinedEmotional;
        case Rhythm::Intellectual: return kRefinedIntellectual;
        case Rhythm::Creative: break;
        }
    }
    throw RangeError(QCoreApplication::translate("velmora::Calc", "Творческий ритм есть только в обычном алгоритме"));
}

double rhythmPeriod(Rhythm rhythm, Algorithm algorithm)
{
    static constexpr double ordinary[] = {23, 28, 33, 38};
    static constexpr double refined[] = {23.6884, 28.4261, 33.1638};
    // The arrays are indexed by the rhythm's enum value, so their order must match the enum's. The
    // refined array has three entries, hence the Creative check before indexing it.
    const int i = static_cast<int>(rhythm);
    if (algorithm == Algorithm::Ordinary)
        return ordinary[i];
    if (rhythm == Rhythm::Creative)
        throw RangeError(QCoreApplication::translate("velmora::Calc",
                                                     "Творческий ритм есть только в обычном алгоритме"));
    return refined[i];
}

double RhythmLevels::operator[](Rhythm rhythm) const
{
    switch (rhythm) {
    case Rhythm::Physical: return physical;
    case Rhythm::Emotional: return emotional;
    case Rhythm::Intellectual: return intellectual;
    case Rhythm::Creative: break;
    }
    // Creative, or any value outside the cases, throws instead of returning a level.
    throw RangeError(QCoreApplication::translate("velmora::Calc", "У творческого ритма нет уровня на панели дня"));
}

std::int32_t computeDayNumber(const QString& birthDateText, const QDate& viewedDate)
{
    // The birth text is parsed first, so a bad birth date throws before the viewed date is
    // checked. The difference must fit in 32 bits or checkedInt32 throws.
    const QDate birth = parseDateText(birthDateText);
    if (!viewedDate.isValid())
        throw DateConversionError(QCoreApplication::translate("velmora::Calc", "Просматриваемая дата неправильна"));
    return checkedInt32(dayCount(viewedDate) - dayCount(birth));
}

double rhythmLevel(Rhythm rhythm, std::int32_t dayNumber, Algorithm algorithm)
{
    return levelOf(extendedSine(dayNumber, angularStep(rhythm, algorithm)));
}

RhythmLevels rhythmValues(std::int32_t dayNumber, Algorithm algorithm)
{
    return {rhythmLevel(Rhythm::Physical, dayNumber, algorithm),
            rhythmLevel(Rhythm::Emotional, dayNumber, algorithm),
            rhythmLevel(Rhythm::Intellectual, dayNumber, algorithm)};
}

TrendFlags rhythmTrends(std::int32_t dayNumber, Algorithm algorithm)
{
    // The day number plus one would overflow at the largest int32, so that day has no trend and
    // throws.
    if (dayNumber == std::numeric_limits<std::int32_t>::max())
        throw RangeError(QCoreApplication::translate("velmora::Calc",
                                                     "У дня номер %1 нет следующего дня").arg(dayNumber));
    return trendsBetween(rhythmValues(dayNumber, algorithm), rhythmValues(dayNumber + 1, algorithm));
}

TrendFlags trendsBetween(const RhythmLevels& today, const RhythmLevels& next)
{
    // Strictly greater: an equal next-day level counts as not rising.
    return {next.physical > today.physical, next.emotional > today.emotional,
            next.intellectual > today.intellectual};
}

namespace {

// The start day's sines are rounded to doubles before they are added;
// every later day is summed in extended precision and rounded once.
template <typename SinesOfDay>
SumExtremes sumExtremes(std::int32_t start, std::int32_t count, SinesOfDay sinesOf)
{
    // Index 0 is the start day itself, and the loop then looks at count further days. So count + 1
    // days are compared, and a count of 0 returns the start day for both extremes.
    const DaySines first = sinesOf(0, start);
    const double startSum = static_cast<double>(first.physical) + static_cast<double>(first.emotional)
        + static_cast<double>(first.intellectual);

    // Both extremes begin at the start day, and strict comparisons keep the earliest day on ties.
    SumExtremes result{start, start};
    double high = startSum;
    double low = startSum;
    for (std::int32_t i = 1; i <= count; ++i) {
        // A day past the int32 range throws from checkedInt32 instead of wrapping.
        const std::int32_t day = checkedInt32(static_cast<std::int64_t>(start) + i);
        const DaySines s = sinesOf(i, day);
        const double sum = static_cast<double>(s.physical + s.emotional + s.intellectual);
        if (sum > high) {
            high = sum;
            result.highDay = day;
        }
        if (sum < low) {
            low = sum;
            result.lowDay = day;
        }
    }
    return result;
}

} // namespace

DaySines rhythmSines(std::int32_t dayNumber, Algorithm algorithm)
{
    return {extendedSine(dayNumber, angularStep(Rhythm::Physical, algorithm)),
            extendedSine(dayNumber, angularStep(Rhythm::Emotional, algorithm)),
            extendedSine(dayNumber, angularStep(Rhythm::Intellectual, algorithm))};
}

RhythmLevels levelsFromSines(const DaySines& sines)
{
    return {levelOf(sines.physical), levelOf(sines.emotional), levelOf(sines.intellectual)};
}

SumExtremes findSumExtremes(std::int32_t start, std::int32_t count, Algorithm algorithm)
{
    // Computes each day's sines on demand; the index argument is ignored.
    return sumExtremes(start, count, [algorithm](std::int32_t, std::int32_t day) { return rhythmSines(day, algorithm); });
}

SumExtremes findSumExtremes(std::int32_t start, const DaySines* sines, std::int32_t count)
{
    // Reads precomputed sines, so the array must hold count + 1 entries, with the start day's
    // sines at index 0.
    return sumExtremes(start, count, [sines](std::int32_t i, std::int32_t) { return sines[i]; });
}

QString intText(std::int32_t value)
{
    return QString::number(value);
}

// Example: 2.5 rounds to 2 and 3.5 to 4, as long as the rounding mode has not been changed.
long double roundHalfEven(long double value)
{
    // The default floating-point rounding mode is to nearest, ties to even.
    return nearbyintl(value);
}

namespace {
std::int64_t toInt64Checked(long double value)
{
    // Both bounds, −2^63 and 2^63, are exact in long double. The upper one is excluded because
    // 2^63 itself does not fit in 64 bits. The negated test also throws for NaN, which fails every
    // comparison.
    if (!(value >= -9223372036854775808.0L && value < 9223372036854775808.0L))
        throw RangeError(QCoreApplication::translate("velmora::Calc",
                                                     "Значение вне диапазона 64-разрядных целых чисел"));
    return static_cast<std::int64_t>(value);
}
} // namespace

std::int64_t roundToInt64(long double value)
{
    // Rounds half to even before the range check, so 1.5 gives 2 and 0.5 gives 0.
    return toInt64Checked(roundHalfEven(value));
}

std::int64_t truncToInt64(long double value)
{
    // Drops the fraction toward zero, so −2.7 gives −2.
    return toInt64Checked(truncl(value));
}

std::int32_t checkedInt32(std::int64_t value)
{
    // Throws rather than wrapping; for example, 2147483648 is refused.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw RangeError(QCoreApplication::translate("velmora::Calc",
                                                     "Значение %1 вне диапазона 32-разрядных целых чисел").arg(value));
    return static_cast<std::int32_t>(value);
}

std::uint16_t checkedUInt16(std::int64_t value)
{
    // For example, −1 and 65536 throw, while 0 and 65535 pass.
    if (value < 0 || value > 65535)
        throw RangeError(QCoreApplication::translate("velmora::Calc",
                                                     "Значение %1 вне диапазона от 0 до 65535").arg(value));
    return static_cast<std::uint16_t>(value);
}

} // namespace velmora
