#include "analysis/SpecialDays.h"

#include "core/DateText.h"
#include "core/Errors.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr int kSingleCount = 30;
constexpr int kCoincidenceCount = 10;
// The triple search stops when its counter, started at 1, reaches this.
constexpr int kTripleLimit = 70000;
// No list looks further than this past the start day (the triple search
// stops at 69 999 days, the others end much sooner), plus one neighbour.
constexpr std::int64_t kFurthestReach = 100000;


QString farAwayText()
{
    return QCoreApplication::translate("velmora::SpecialDays", "Очень далеко!   (больше 200 лет)");
}

void checkStartDay(std::int32_t startDay)
{
    const std::int64_t s = startDay;
    if (s - 1 < std::numeric_limits<std::int32_t>::min()
        || s + kFurthestReach > std::numeric_limits<std::int32_t>::max())
        throw RangeError(QCoreApplication::translate("velmora::SpecialDays",
                                                     "День %1 слишком далёк от даты рождения для поиска")
                             .arg(startDay));
}

QString entryText(const QDate& birthDate, std::int32_t day, const QString& rhythms)
{
    return listDateText(birthDate.addDays(day)) + QStringLiteral(" -  ") + rhythms;
}

} // namespace

QString singleDayText(const QDate& birthDate, const SingleDayEntry& entry)
{
    return entryText(birthDate, entry.day, rhythmAbbreviation(entry.rhythm));
}

QString coincidenceDayText(const QDate& birthDate, const PairDayEntry& entry)
{
    // The first two rhythms are joined by "+", a third follows after a blank.
    const bool holds[3] = {entry.physical, entry.emotional, entry.intellectual};
    QString rhythms;
    int named = 0;
    for (int r = 0; r < 3; ++r) {
        if (!holds[r])
            continue;
        if (named == 1)
            rhythms += QLatin1Char('+');
        else if (named > 1)
            rhythms += QLatin1Char(' ');
        rhythms += rhythmAbbreviation(kMainRhythms[r]);
        ++named;
    }
    return entryText(birthDate, entry.day, rhythms);
}

QString listDateText(const QDate& date)
{
    // The format is the language's: Russian keeps the day first with dots.
    const QString format = QCoreApplication::translate("velmora::SpecialDays", "dd.MM.yyyy");
    if (format == QLatin1String("dd.MM.yyyy"))
        return formatDateText(date);
    return QLocale().toString(date, format);
}

namespace {

bool plainTest(ExtremumKind kind, Rhythm rhythm, std::int32_t day, Algorithm algorithm)
{
    return kind == ExtremumKind::Minimum ? isMinimumDay(rhythm, day, algorithm)
                                         : isMaximumDay(rhythm, day, algorithm);
}

// ---- the plain day-by-day search, over any test of one day -------------

// The single-rhythm list: `holds(r, q)` tests rhythm r on day q, and
// `nextDay(q)` gives the next day worth examining after q.
template <class Holds, class NextDay>
void collectSingles(SpecialDayNumbers& found, std::int32_t s, Holds&& holds, NextDay&& nextDay)
{
    int count = 0;
    bool listed[3] = {false, false, false};
    std::int32_t q = s;
    while (count < kSingleCount) {
        int hit = -1;
        for (int r = 0; r < 3 && hit < 0; ++r) {
            if (!listed[r] && holds(r, q))
                hit = r;
        }
        if (hit >= 0) {
            listed[hit] = true;
            found.singles[count++] = {q, kMainRhythms[hit]};
        } else {
            listed[0] = listed[1] = listed[2] = false;
            q = nextDay(q);
        }
    }
}

template <class Test>
void literalSingles(SpecialDayNumbers& found, std::int32_t s, Test&& test)
{
    collectSingles(found, s, [&](int r, std::int32_t q) { return test(kMainRhythms[r], q); },
                   [](std::int32_t q) { return q + 1; });
}

template <class Test>
void literalCoincidences(SpecialDayNumbers& found, std::int32_t s, Test&& test)
{
    std::int32_t q = s;
    for (int n = 0; n < kCoincidenceCount; ++n) {
        do {
            ++q;
        } while (!((test(Rhythm::Physical, q) && test(Rhythm::Emotional, q))
                   || (test(Rhythm::Physical, q) && test(Rhythm::Intellectual, q))
                   || (test(Rhythm::Emotional, q) && test(Rhythm::Intellectual, q))));
        found.coincidences[n] = {q, test(Rhythm::Physical, q), test(Rhythm::Emotional, q),
                                 test(Rhythm::Intellectual, q)};
    }
}

template <class Test>
void literalTriple(SpecialDayNumbers& found, std::int32_t s, Test&& test)
{
    std::int32_t q = s;
    int counter = 1;
    do {
        ++q;
        ++counter;
    } while (!((test(Rhythm::Physical, q) && test(Rhythm::Emotional, q) && test(Rhythm::Intellectual, q))
               || counter == kTripleLimit));
    found.tripleDay = q;
    found.tripleTooFar = counter == kTripleLimit;
}

// ---- the fast search ---------------------------------------------------------
//
// A level is 50*sin(d*k)+50 with the product and the sine in 80-bit precision;
// for |d| < 2^31 the stored double differs from 50*sin(d*k)+50, computed
// exactly, by less than 2e-9. With a period above 23 days the three-day test
// can then only hold within half a day (plus some 1e-8 day) of a true
// extreme of the sine. Days farther away are skipped without computing
// anything; days nearer are decided by the very same level comparisons as the
// literal test, so the results are identical.

class FastTests {
public:
    FastTests(ExtremumKind kind, Algorithm algorithm)
        : algorithm_(algorithm)
        , minimum_(kind == ExtremumKind::Minimum)
    {
        // Extremes of the level lie at (m + 3/4) periods (minima) or
        // (m + 1/4) periods (maxima).
        for (int r = 0; r < 3; ++r) {
            period_[r] = static_cast<double>(kTwoPi / angularStep(kMainRhythms[r], algorithm));
            phase_[r] = minimum_ ? 0.75 : 0.25;
            for (auto& slot : cache_[r])
                slot.day = kEmpty;
        }
    }

    // The first day from `day` on that lies within the radius of an extreme
    // of rhythm r; only such days can pass the test. Double precision is
    // ample here: the positions are off by less than 1e-6 day.
    std::int64_t nextCandidate(int r, std::int64_t day) const
    {
        const double period = period_[r];
        // The first extreme not more than the radius before `day`.
        double m = std::ceil((static_cast<double>(day) - kRadius) / period - phase_[r]);
        for (;;) {
            const double at = (m + phase_[r]) * period;
            const std::int64_t first = std::max(day, static_cast<std::int64_t>(std::ceil(at - kRadius)));
            if (static_cast<double>(first) <= at + kRadius)
                return first;
            m += 1;
        }
    }

    bool candidate(int r, std::int64_t day) const { return nextCandidate(r, day) == day; }

    bool holds(int r, std::int32_t day)
    {
        if (!candidate(r, day))
            return false;
        // Well inside half a day of the extreme the day's level beats both
        // neighbours by at least 0.09 points, far above any rounding of the
        // levels: the comparison cannot come out otherwise, so it is skipped.
        const double period = period_[r];
        const double nearest = (std::nearbyint(static_cast<double>(day) / period - phase_[r]) + phase_[r]) * period;
        if (std::fabs(static_cast<double>(day) - nearest) < kSureDistance)
            return true;
        const double at = level(r, day);
        return minimum_ ? (level(r, day - 1) > at && at < level(r, day + 1))
                        : (level(r, day - 1) < at && at > level(r, day + 1));
    }

private:
    static constexpr long double kTwoPi = 6.28318530717958647692528676655900577L;
    // The test needs 0.5 day plus a rounding error of order 1e-9; the rest
    // is headroom for the positions computed here.
    static constexpr double kRadius = 0.5 + 1.0 / 64;
    static constexpr double kSureDistance = 0.45;
    static constexpr std::int64_t kEmpty = std::numeric_limits<std::int64_t>::min();
    static constexpr int kSlots = 64;

    struct Slot {
        std::int64_t day;
        double level;
    };

    // Each level is computed at most once while it stays in its slot.
    double level(int r, std::int32_t day)
    {
        Slot& slot = cache_[r][static_cast<std::uint32_t>(day) % kSlots];
        if (slot.day != day) {
            slot.day = day;
            slot.level = rhythmLevel(kMainRhythms[r], day, algorithm_);
        }
        return slot.level;
    }

    Algorithm algorithm_;
    bool minimum_;
    double period_[3] = {};
    double phase_[3] = {};
    Slot cache_[3][kSlots];
};

void fastSingles(SpecialDayNumbers& found, std::int32_t s, FastTests& tests)
{
    collectSingles(found, s, [&](int r, std::int32_t q) { return tests.holds(r, q); },
                   [&](std::int32_t q) {
                       // Straight to the next day on which any rhythm may be at its extreme.
                       std::int64_t next = std::numeric_limits<std::int64_t>::max();
                       for (int r = 0; r < 3; ++r)
                           next = std::min(next, tests.nextCandidate(r, std::int64_t(q) + 1));
                       return static_cast<std::int32_t>(next);
                   });
}

void fastCoincidences(SpecialDayNumbers& found, std::int32_t s, FastTests& tests)
{
    std::int64_t q = s;
    for (int n = 0; n < kCoincidenceCount; ++n) {
        ++q;
        for (;;) {
            // A day with two rhythms at their extreme comes no earlier than the
            // second of the three next candidates.
            std::int64_t next[3];
            for (int r = 0; r < 3; ++r)
                next[r] = tests.nextCandidate(r, q);
            std::sort(next, next + 3);
            if (next[0] != next[1]) {
                q = next[1];
                continue;
            }
            q = next[0];
            const auto day = static_cast<std::int32_t>(q);
            const PairDayEntry entry{day, tests.holds(0, day), tests.holds(1, day), tests.holds(2, day)};
            if (int(entry.physical) + int(entry.emotional) + int(entry.intellectual) >= 2) {
                found.coincidences[n] = entry;
                break;
            }
            ++q;
        }
    }
}

void fastTriple(SpecialDayNumbers& found, std::int32_t s, FastTests& tests)
{
    // A triple day found on the counter's last day still counts as too far.
    const std::int64_t lastUseful = std::int64_t(s) + kTripleLimit - 2;
    std::int64_t q = std::int64_t(s) + 1;
    for (;;) {
        std::int64_t day = q;
        do {
            q = day;
            for (int r = 0; r < 3; ++r)
                day = tests.nextCandidate(r, day);
        } while (day != q && day <= lastUseful);
        if (day > lastUseful)
            break;
        const auto d = static_cast<std::int32_t>(q);
        if (tests.holds(0, d) && tests.holds(1, d) && tests.holds(2, d)) {
            found.tripleDay = d;
            return;
        }
        ++q;
    }
    // Where the literal search stops: the counter's last day.
    found.tripleDay = static_cast<std::int32_t>(lastUseful + 1);
    found.tripleTooFar = true;
}

} // namespace

QString rhythmAbbreviation(Rhythm rhythm)
{
    switch (rhythm) {
    case Rhythm::Physical: return QCoreApplication::translate("velmora::SpecialDays", "физ");
    case Rhythm::Emotional: return QCoreApplication::translate("velmora::SpecialDays", "эмо");
    case Rhythm::Intellectual: return QCoreApplication::translate("velmora::SpecialDays", "инт");
    case Rhythm::Creative: break;
    }
    throw RangeError(QCoreApplication::translate("velmora::SpecialDays", "Для творческого ритма нет особых дней"));
}

bool isMinimumDay(Rhythm rhythm, std::int32_t day, Algorithm algorithm)
{
    const std::int32_t before = checkedInt32(std::int64_t(day) - 1);
    const std::int32_t after = checkedInt32(std::int64_t(day) + 1);
    const double p0 = rhythmValues(before, algorithm)[rhythm];
    const double p1 = rhythmValues(day, algorithm)[rhythm];
    const double p2 = rhythmValues(after, algorithm)[rhythm];
    return p0 > p1 && p1 < p2;
}

bool isMaximumDay(Rhythm rhythm, std::int32_t day, Algorithm algorithm)
{
    const std::int32_t before = checkedInt32(std::int64_t(day) - 1);
    const std::int32_t after = checkedInt32(std::int64_t(day) + 1);
    const double p0 = rhythmValues(before, algorithm)[rhythm];
    const double p1 = rhythmValues(day, algorithm)[rhythm];
    const double p2 = rhythmValues(after, algorithm)[rhythm];
    return p0 < p1 && p1 > p2;
}

bool operator==(const SpecialDayNumbers& a, const SpecialDayNumbers& b)
{
    for (int i = 0; i < kSingleCount; ++i) {
        if (a.singles[i].day != b.singles[i].day || a.singles[i].rhythm != b.singles[i].rhythm)
            return false;
    }
    for (int i = 0; i < kCoincidenceCount; ++i) {
        const PairDayEntry& x = a.coincidences[i];
        const PairDayEntry& y = b.coincidences[i];
        if (x.day != y.day || x.physical != y.physical || x.emotional != y.emotional
            || x.intellectual != y.intellectual)
            return false;
    }
    return a.tripleDay == b.tripleDay && a.tripleTooFar == b.tripleTooFar;
}

bool operator==(const SpecialDaysNumbers& a, const SpecialDaysNumbers& b)
{
    return a.algorithm == b.algorithm && a.minimum == b.minimum && a.maximum == b.maximum;
}

SpecialDaysNumbers findSpecialDaysLiteral(std::int32_t startDay, Algorithm algorithm, const ExtremeTest& test)
{
    checkStartDay(startDay);
    auto testOf = [&](ExtremumKind kind) {
        return [&, kind](Rhythm rhythm, std::int32_t day) {
            return test ? test(kind, rhythm, day) : plainTest(kind, rhythm, day, algorithm);
        };
    };
    const auto minimum = testOf(ExtremumKind::Minimum);
    const auto maximum = testOf(ExtremumKind::Maximum);

    SpecialDaysNumbers found;
    found.algorithm = algorithm;
    literalSingles(found.minimum, startDay, minimum);
    literalSingles(found.maximum, startDay, maximum);
    if (algorithm == Algorithm::Ordinary) {
        literalCoincidences(found.minimum, startDay, minimum);
        literalCoincidences(found.maximum, startDay, maximum);
        literalTriple(found.minimum, startDay, minimum);
        literalTriple(found.maximum, startDay, maximum);
    }
    return found;
}

SpecialDaysNumbers findSpecialDays(std::int32_t startDay, Algorithm algorithm)
{
    checkStartDay(startDay);
    FastTests minimum(ExtremumKind::Minimum, algorithm);
    FastTests maximum(ExtremumKind::Maximum, algorithm);

    SpecialDaysNumbers found;
    found.algorithm = algorithm;
    fastSingles(found.minimum, startDay, minimum);
    fastSingles(found.maximum, startDay, maximum);
    if (algorithm == Algorithm::Ordinary) {
        fastCoincidences(found.minimum, startDay, minimum);
        fastCoincidences(found.maximum, startDay, maximum);
        fastTriple(found.minimum, startDay, minimum);
        fastTriple(found.maximum, startDay, maximum);
    }
    return found;
}

SpecialDaysResult specialDaysTexts(const QDate& birthDate, const SpecialDaysNumbers& numbers)
{
    SpecialDaysResult result;
    const auto fill = [&](SpecialDaysList& list, const SpecialDayNumbers& found) {
        list.birthDate = birthDate;
        list.singleEntries = found.singles;
        for (int i = 0; i < kSingleCount; ++i)
            list.singles[i] = singleDayText(birthDate, found.singles[i]);
        if (numbers.algorithm != Algorithm::Ordinary)
            return;
        list.coincidenceEntries = found.coincidences;
        list.hasTriple = true;
        list.tripleDayNumber = found.tripleDay;
        list.tripleTooFar = found.tripleTooFar;
        for (int i = 0; i < kCoincidenceCount; ++i)
            list.coincidences[i] = coincidenceDayText(birthDate, found.coincidences[i]);
        list.tripleDay = found.tripleTooFar ? farAwayText() : listDateText(birthDate.addDays(found.tripleDay));
    };
    fill(result.minimum, numbers.minimum);
    fill(result.maximum, numbers.maximum);
    return result;
}

SpecialDaysResult specialDaysSearchLiteral(const QString& birthDateText, const QDate& viewedDate,
                                           Algorithm algorithm)
{
    const std::int32_t start = computeDayNumber(birthDateText, viewedDate);
    return specialDaysTexts(parseDateText(birthDateText), findSpecialDaysLiteral(start, algorithm));
}

SpecialDaysResult specialDaysSearch(const QString& birthDateText, const QDate& viewedDate,
                                    Algorithm algorithm)
{
    const std::int32_t start = computeDayNumber(birthDateText, viewedDate);
    return specialDaysTexts(parseDateText(birthDateText), findSpecialDays(start, algorithm));
}

} // namespace velmora
