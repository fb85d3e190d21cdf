#include "analysis/CriticalDays.h"

#include "analysis/SpecialDays.h"
#include "core/DateText.h"
#include "core/Errors.h"

#include <QStringList>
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
        const long double first = static_cast<long double>(startDay - 1) / halfPeriod_;
        zero_ = llrintl(first);
        if (static_cast<long double>(zero_) < first)
            ++zero_;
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
        // llrintl rounds to nearest without touching the floating-point
        // environment, unlike nearbyintl, floorl and ceill, which made the
        // whole search several times slower.
        const long double at = static_cast<long double>(m) * halfPeriod_;
        const std::int64_t nearest = llrintl(at);
        // Well between two days: the level passes 50 % after the earlier one.
        if (fabsl(at - static_cast<long double>(nearest)) >= kBorderline)
            return static_cast<long double>(nearest) > at ? nearest - 1 : nearest;
        // The zero sits on the day n itself. The days on either side are a
        // whole day from it, far on their sides; n's own level says whether
        // the level passes 50 % on n, after n (n critical) or before it
        // (n - 1 critical). The sine rises through even zeros.
        const std::int64_t n = nearest;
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
    // The page refreshes with every day change: each text is built in one
    // allocation, the date as formatDateText writes it. Years outside
    // 0..9999 take the general path.
    static constexpr char16_t kNames[3][3] = {{u'ф', u'и', u'з'}, {u'э', u'м', u'о'}, {u'и', u'н', u'т'}};
    const QDate date = birthDate.addDays(day.day);
    int year = 0, month = 0, dayOfMonth = 0;
    date.getDate(&year, &month, &dayOfMonth);
    if (year < 0 || year > 9999 || day.rhythmCount() == 0) {
        QStringList names;
        for (Rhythm rhythm : kRhythms) {
            if (day.has(rhythm))
                names << RhythmAbbreviation(rhythm);
        }
        return formatDateText(date) + QStringLiteral(" -  ") + names.join(QLatin1Char('+'));
    }
    QString text(14 + 4 * day.rhythmCount() - 1, Qt::Uninitialized);
    QChar* out = text.data();
    const auto digit = [](int value) { return QChar(char16_t(u'0' + value)); };
    *out++ = digit(dayOfMonth / 10);
    *out++ = digit(dayOfMonth % 10);
    *out++ = QLatin1Char('.');
    *out++ = digit(month / 10);
    *out++ = digit(month % 10);
    *out++ = QLatin1Char('.');
    *out++ = digit(year / 1000);
    *out++ = digit(year / 100 % 10);
    *out++ = digit(year / 10 % 10);
    *out++ = digit(year % 10);
    for (char16_t c : u" -  ")
        if (c != 0)
            *out++ = QChar(c);
    bool first = true;
    for (int r = 0; r < 3; ++r) {
        if (!day.has(kRhythms[r]))
            continue;
        if (!first)
            *out++ = QLatin1Char('+');
        first = false;
        for (char16_t c : kNames[r])
            *out++ = QChar(c);
    }
    return text;
}

} // namespace velmora
