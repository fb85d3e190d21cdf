#include "analysis/CriticalDays.h"

#include "analysis/HalfPeriods.h"
#include "analysis/SpecialDays.h"
#include "core/DateText.h"
#include "core/Errors.h"

#include <QStringList>
#include <algorithm>

namespace velmora {

namespace {


// Rounding toward minus infinity, for a positive divisor; day numbers and
// their fixed-point products are negative before the birth day.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

std::int64_t ceilDiv(std::int64_t value, std::int64_t divisor)
{
    return -floorDiv(-value, divisor);
}

// The critical days of one rhythm in ascending order, one per multiple k*H
// of its half period H: the day that holds the moment k*H. A half period is
// longer than a day, so no two moments share a day. A product is at most
// 2^31 days at 10^5 units a day, far inside 64 bits.
class HalfPeriodWalker {
public:
    HalfPeriodWalker(Rhythm rhythm, Algorithm algorithm, std::int64_t startDay)
        : period_(fixedHalfPeriod(rhythm, algorithm))
        , moment_(ceilDiv(startDay * period_.unitsPerDay, period_.units))
    {
    }

    std::int64_t day() const { return floorDiv(moment_ * period_.units, period_.unitsPerDay); }
    void advance() { ++moment_; }

private:
    FixedHalfPeriod period_;
    std::int64_t moment_;
};

} // namespace

bool CriticalDay::has(Rhythm rhythm) const
{
    switch (rhythm) {
    case Rhythm::Physical: return physical;
    case Rhythm::Emotional: return emotional;
    case Rhythm::Intellectual: return intellectual;
    case Rhythm::Creative: break;
    }
    return false;
}

bool CriticalDay::operator==(const CriticalDay& other) const
{
    return day == other.day && physical == other.physical && emotional == other.emotional
        && intellectual == other.intellectual;
}

bool isCriticalDay(Rhythm rhythm, std::int32_t day, Algorithm algorithm)
{
    // The first moment at or after the start of the day falls before its end.
    const FixedHalfPeriod period = fixedHalfPeriod(rhythm, algorithm);
    const std::int64_t dayStart = std::int64_t(day) * period.unitsPerDay;
    return ceilDiv(dayStart, period.units) * period.units < dayStart + period.unitsPerDay;
}

std::vector<CriticalDay> nextCriticalDays(std::int32_t startDay, int count, Algorithm algorithm)
{
    std::vector<CriticalDay> days;
    if (count <= 0)
        return days;
    days.reserve(static_cast<std::size_t>(count));
    HalfPeriodWalker walkers[3] = {HalfPeriodWalker(kMainRhythms[0], algorithm, startDay),
                                   HalfPeriodWalker(kMainRhythms[1], algorithm, startDay),
                                   HalfPeriodWalker(kMainRhythms[2], algorithm, startDay)};
    while (static_cast<int>(days.size()) < count) {
        const std::int64_t dayOf[3] = {walkers[0].day(), walkers[1].day(), walkers[2].day()};
        const std::int64_t next = std::min({dayOf[0], dayOf[1], dayOf[2]});
        CriticalDay day{checkedInt32(next), dayOf[0] == next, dayOf[1] == next, dayOf[2] == next};
        for (int r = 0; r < 3; ++r) {
            if (dayOf[r] == next)
                walkers[r].advance();
        }
        days.push_back(day);
    }
    return days;
}

QString criticalDayText(const QDate& birthDate, const CriticalDay& day)
{
    QStringList names;
    for (Rhythm rhythm : kMainRhythms) {
        if (day.has(rhythm))
            names << rhythmAbbreviation(rhythm);
    }
    return listDateText(birthDate.addDays(day.day)) + QStringLiteral(" -  ") + names.join(QLatin1Char('+'));
}

} // namespace velmora
