#include "analysis/CriticalDays.h"

#include "analysis/SpecialDays.h"
#include "core/DateText.h"
#include "core/Errors.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr Rhythm kRhythms[3] = {Rhythm::Physical, Rhythm::Emotional, Rhythm::Intellectual};

// A level is 50*sin(d*k)+50 with the product in 80-bit precision: for
// |d| < 2^31 its sign against 50 is that of the exact sine wherever d lies
// more than some 2e-10 day from a zero, and the zeros below are placed to
// about 1e-9 day. Within this distance of a whole day the calculator's own
// level decides.
constexpr long double kBorderline = 1.0e-6L;
constexpr long double kPi = 3.14159265358979323846264338327950288L;

int levelSide(Rhythm rhythm, std::int64_t day, Algorithm algorithm)
{
    const double level = RhythmLevel(rhythm, checkedInt32(day), algorithm);
    return (level > 50.0) - (level < 50.0);
}

// The critical days of one rhythm in ascending order, one per zero of its
// sine: the sine of d*k vanishes at d = m*pi/k for every whole m.
class ZeroWalker {
public:
    ZeroWalker(Rhythm rhythm, Algorithm algorithm, std::int64_t startDay)
        : rhythm_(rhythm)
        , algorithm_(algorithm)
        , halfPeriod_(kPi / AngularStep(rhythm, algorithm))
        , start_(startDay)
    {
        // A zero more than a day before the start gives only earlier days.
        zero_ = static_cast<std::int64_t>(ceill(static_cast<long double>(startDay - 1) / halfPeriod_));
        advance();
    }

    std::int64_t day() const { return day_; }

    void advance()
    {
        do {
            day_ = dayOfZero(zero_++);
        } while (day_ < start_);
    }

private:
    std::int64_t dayOfZero(std::int64_t m) const
    {
        const long double at = static_cast<long double>(m) * halfPeriod_;
        const long double whole = nearbyintl(at);
        if (fabsl(at - whole) >= kBorderline)
            return static_cast<std::int64_t>(floorl(at)); // passes 50 % between this day and the next
        // The zero sits on the day n itself. The days on either side are a
        // whole day from it, far on their sides; n's own level says whether
        // the level passes 50 % on n, after n (n critical) or before it
        // (n - 1 critical). The sine rises through even zeros.
        const auto n = static_cast<std::int64_t>(whole);
        const int after = (m % 2 == 0) ? 1 : -1;
        const int side = levelSide(rhythm_, n, algorithm_);
        return side == after ? n - 1 : n;
    }

    Rhythm rhythm_;
    Algorithm algorithm_;
    long double halfPeriod_;
    std::int64_t start_;
    std::int64_t zero_ = 0;
    std::int64_t day_ = 0;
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

bool IsCriticalDay(Rhythm rhythm, std::int32_t day, Algorithm algorithm)
{
    const double today = RhythmLevel(rhythm, day, algorithm);
    if (today == 50.0)
        return true;
    const double next = RhythmLevel(rhythm, checkedInt32(std::int64_t(day) + 1), algorithm);
    return (today < 50.0 && next > 50.0) || (today > 50.0 && next < 50.0);
}

std::vector<CriticalDay> NextCriticalDays(std::int32_t startDay, int count, Algorithm algorithm)
{
    std::vector<CriticalDay> days;
    if (count <= 0)
        return days;
    days.reserve(static_cast<std::size_t>(count));
    ZeroWalker walkers[3] = {ZeroWalker(kRhythms[0], algorithm, startDay),
                             ZeroWalker(kRhythms[1], algorithm, startDay),
                             ZeroWalker(kRhythms[2], algorithm, startDay)};
    while (static_cast<int>(days.size()) < count) {
        std::int64_t next = std::numeric_limits<std::int64_t>::max();
        for (const ZeroWalker& walker : walkers)
            next = std::min(next, walker.day());
        // The definition looks at the next day too; it must exist.
        checkedInt32(next + 1);
        bool critical[3] = {};
        for (int r = 0; r < 3; ++r) {
            if (walkers[r].day() == next) {
                critical[r] = true;
                walkers[r].advance();
            }
        }
        days.push_back({static_cast<std::int32_t>(next), critical[0], critical[1], critical[2]});
    }
    return days;
}

QString CriticalDayText(const QDate& birthDate, const CriticalDay& day)
{
    QString rhythms;
    for (Rhythm rhythm : kRhythms) {
        if (!day.has(rhythm))
            continue;
        if (!rhythms.isEmpty())
            rhythms += QLatin1Char('+');
        rhythms += RhythmAbbreviation(rhythm);
    }
    return formatDateText(birthDate.addDays(day.day)) + QStringLiteral(" -  ") + rhythms;
}

} // namespace velmora
