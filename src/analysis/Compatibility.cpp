/*
 * Scores two people's compatibility from the days between their birth dates. For each main rhythm,
 * stepRatio places the difference within two fixed half periods and measures its distance from
 * being half a period out of step. The per-rhythm ratios become rounded percents and a one-decimal
 * mean. rhythmCurvePoints gives the points of one person's small chart.
 */
#include "analysis/Compatibility.h"

#include "analysis/HalfPeriods.h"
#include "core/DateText.h"
#include "core/Errors.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <limits>
#include <cstdlib>

namespace velmora {

namespace {

// r / H of one rhythm: 1 in step, 0 half a period apart.
long double stepRatio(std::int64_t days, int rhythm, Algorithm algorithm, std::int64_t& halfPeriod)
{
    const FixedHalfPeriod c = fixedHalfPeriod(static_cast<Rhythm>(rhythm), algorithm);
    halfPeriod = c.units;
    std::int64_t scaled = 0;
    // Fixed-point units avoid floating error, and a product beyond 64 bits is refused.
    if (__builtin_mul_overflow(days, c.unitsPerDay, &scaled))
        throw RangeError(QCoreApplication::translate("velmora::Compatibility",
                                                     "Разница в днях слишком велика для сравнения: %1")
                             .arg(days));
    const std::int64_t m = scaled % (2 * halfPeriod);
    // Days are never negative here, so m lies in 0 to 2H-1 and r falls from H to 0 and rises back.
    // With H = 10, m = 4 gives r = 6 and a ratio of 0.6.
    const std::int64_t r = std::llabs(m - halfPeriod);
    return static_cast<long double>(r) / static_cast<long double>(halfPeriod);
}

QString percentText(int percent)
{
    return QString::number(percent) + QLatin1Char('%');
}

} // namespace

QString differenceText(std::int64_t days)
{
    // Two birth dates are less than 3.7 million days apart; a larger
    // count is named by the plural form of its last two digits.
    const int counted = days <= std::numeric_limits<int>::max() ? static_cast<int>(days)
                                                                  : static_cast<int>(days % 100 + 100);
    // Beyond int range, the count keeps its last two digits moved into 100 to 199, and the plural
    // is chosen as for that number.
    const auto text = [](int count) {
        return QCoreApplication::translate("velmora::Compatibility", "Разница в %n дней", nullptr, count);
    };
    // Written as the translation writes its count: grouped (%Ln) or plain (%n).
    const QLocale locale;
    // Grouped only when the locale groups thousands and the translated text for 1000 shows that
    // grouped form.
    const bool grouped = locale.toString(1000) != QLatin1String("1000") && text(1000).contains(locale.toString(1000));
    // The count written in the text is swapped for the real difference. A huge count therefore
    // shows all its digits, with the plural taken from counted.
    return text(counted).replace(QString::number(counted), grouped ? locale.toString(days) : QString::number(days));
}

std::int64_t birthDifference(const QString& birthDate1, const QString& birthDate2)
{
    const qint64 b1 = dayCount(parseDateText(birthDate1));
    const qint64 b2 = dayCount(parseDateText(birthDate2));
    return b1 > b2 ? b1 - b2 : b2 - b1;
}

CompatibilityResult computeCompatibility(std::int64_t days, Algorithm algorithm)
{
    if (days < 0)
        throw RangeError(QCoreApplication::translate("velmora::Compatibility",
                                                     "Разница в днях не может быть отрицательной: %1")
                             .arg(days));

    CompatibilityResult result;
    result.days = days;
    // Integer division: 9999 days keep size 12, and 10000 days drop to 10.
    result.differencePointSize = days / 10000 == 0 ? 12 : 10;
    result.differenceText = differenceText(days);

    long double ratios[3];
    int percents[3];
    for (int rhythm = 0; rhythm < 3; ++rhythm) {
        std::int64_t halfPeriod = 0;
        ratios[rhythm] = stepRatio(days, rhythm, algorithm, halfPeriod);
        percents[rhythm] = static_cast<int>(roundToInt64(ratios[rhythm] * 100));
    }
    result.physicalPercent = percents[0];
    result.emotionalPercent = percents[1];
    result.intellectualPercent = percents[2];
    result.physicalText = percentText(percents[0]);
    result.emotionalText = percentText(percents[1]);
    result.intellectualText = percentText(percents[2]);

    // The mean of the unrounded scores, kept to one decimal.
    const long double tenths = roundHalfEven((ratios[0] + ratios[1] + ratios[2]) * 1000 / 3);
    // The mean ratio times 1000 is in tenths of a percent, rounded half to even. Ratios 0.123,
    // 0.456 and 0.789 give 456 tenths, shown as 45.6.
    result.overall = static_cast<double>(tenths / 10);
    // The 'g' format drops trailing zeros, so 100.0 shows as 100.
    result.overallText = QLocale().toString(result.overall, 'g', 15) + QLatin1Char('%');
    return result;
}

int curvePointCount(Rhythm rhythm)
{
    switch (rhythm) {
    case Rhythm::Physical: return 24;
    case Rhythm::Emotional: return 29;
    case Rhythm::Intellectual: return 34;
    case Rhythm::Creative: break;
    }
    throw RangeError(QCoreApplication::translate("velmora::Compatibility", "Для творческого ритма нет графика совместимости"));
}

std::vector<QPoint> rhythmCurvePoints(Rhythm rhythm, std::int32_t dayNumber, Algorithm algorithm)
{
    const int n = curvePointCount(rhythm);
    const long double step = angularStep(rhythm, algorithm);
    std::vector<QPoint> points;
    points.reserve(n);
    for (int i = 1; i <= n; ++i) {
        const std::int32_t day = checkedInt32(std::int64_t(dayNumber) + i);
        const double v = static_cast<double>(sinl(static_cast<long double>(day) * step));
        // x runs to 193: with n = 24, i = 1 gives 12 and i = 24 gives 193.
        const auto x = truncToInt64(static_cast<long double>(i * 188) / n + 5);
        // y goes from 145 at the trough to 5 at the peak, and is 75 where the sine is zero.
        const auto y = truncToInt64(75 - 70 * static_cast<long double>(v));
        points.emplace_back(static_cast<int>(x), static_cast<int>(y));
    }
    return points;
}

Color secondPersonColor(Color background, Color rhythmColor)
{
    return background & rhythmColor;
}

} // namespace velmora
