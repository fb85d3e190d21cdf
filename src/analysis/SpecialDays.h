#pragma once
// Nearest days of minimal and maximal activity, their coincidences and the
// nearest triple day, as the texts the special-days window shows.
#include "core/Calc.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace velmora {

enum class ExtremumKind { Minimum, Maximum };

bool isMinimumDay(Rhythm rhythm, std::int32_t day, Algorithm algorithm);
bool isMaximumDay(Rhythm rhythm, std::int32_t day, Algorithm algorithm);

struct SingleDayEntry {
    std::int32_t day = 0;
    Rhythm rhythm = Rhythm::Physical;
};

// A day on which two or all three rhythms are at the extreme together.
struct PairDayEntry {
    std::int32_t day = 0;
    bool physical = false;
    bool emotional = false;
    bool intellectual = false;
};

// What one kind's list shows: the found days, and their texts in the
// program's language, made when the list was.
struct SpecialDaysList {
    QDate birthDate;
    std::array<SingleDayEntry, 30> singleEntries{};
    std::array<PairDayEntry, 10> coincidenceEntries{}; // Ordinary only
    bool hasTriple = false;                            // Ordinary only
    std::int32_t tripleDayNumber = 0;
    bool tripleTooFar = false;
    std::array<QString, 30> singles;       // "dd.mm.yyyy -  физ"
    std::array<QString, 10> coincidences;  // "dd.mm.yyyy -  физ+эмо"; empty under Refined
    QString tripleDay;                     // date text, far-away text, or empty under Refined
};

struct SpecialDaysResult {
    SpecialDaysList minimum;
    SpecialDaysList maximum;
};

// "физ", "эмо", "инт" in the program's language.
QString rhythmAbbreviation(Rhythm rhythm);

// A date as the lists show it: "dd.mm.yyyy" in Russian, the language's
// own format (with its month names) otherwise.
QString listDateText(const QDate& date);

// "dd.mm.yyyy -  физ": an entry's date is the birth date plus its day.
QString singleDayText(const QDate& birthDate, const SingleDayEntry& entry);
// "dd.mm.yyyy -  физ+эмо", three rhythms "физ+эмо инт".
QString coincidenceDayText(const QDate& birthDate, const PairDayEntry& entry);

// Throws DateConversionError for a birth date that is not a date.
SpecialDaysResult specialDaysSearch(const QString& birthDateText, const QDate& viewedDate,
                                    Algorithm algorithm);

// The same search evaluated day by day; the fast one is checked against it.
SpecialDaysResult specialDaysSearchLiteral(const QString& birthDateText, const QDate& viewedDate,
                                           Algorithm algorithm);

// ---- the same searches in day numbers --------------------------------------

// What one kind's search finds, before it becomes texts.
struct SpecialDayNumbers {
    std::array<SingleDayEntry, 30> singles{};
    std::array<PairDayEntry, 10> coincidences{}; // Ordinary only
    std::int32_t tripleDay = 0;                  // Ordinary only
    bool tripleTooFar = false;                   // the triple search ran out of its counter
};

struct SpecialDaysNumbers {
    Algorithm algorithm = Algorithm::Refined;
    SpecialDayNumbers minimum;
    SpecialDayNumbers maximum;
};

bool operator==(const SpecialDayNumbers& a, const SpecialDayNumbers& b);
bool operator==(const SpecialDaysNumbers& a, const SpecialDaysNumbers& b);

// Both searches from a start day number. Throw RangeError for a start day so
// close to the ends of the 32-bit range that the searched days would not fit.
SpecialDaysNumbers findSpecialDays(std::int32_t startDay, Algorithm algorithm);

// One extreme test as the literal search asks it: kind, rhythm, day.
using ExtremeTest = std::function<bool(ExtremumKind, Rhythm, std::int32_t)>;

// The literal search over a given test (isMinimumDay / isMaximumDay when
// empty), so a caller can answer from a table of the very same results.
SpecialDaysNumbers findSpecialDaysLiteral(std::int32_t startDay, Algorithm algorithm,
                                          const ExtremeTest& test = {});

// The texts of found days; an entry's date is the birth date plus its day.
SpecialDaysResult specialDaysTexts(const QDate& birthDate, const SpecialDaysNumbers& numbers);

} // namespace velmora
