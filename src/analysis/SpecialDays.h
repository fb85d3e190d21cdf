#pragma once
// Nearest days of minimal and maximal activity, their coincidences and the
// nearest triple day, as the texts the special-days window shows.
#include "core/Calc.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

namespace velmora {

enum class ExtremumKind { Minimum, Maximum };

bool IsMinimumDay(Rhythm rhythm, std::int32_t day, Algorithm algorithm);
bool IsMaximumDay(Rhythm rhythm, std::int32_t day, Algorithm algorithm);

struct SingleDayEntry {
    std::int32_t day = 0;
    Rhythm rhythm = Rhythm::Physical;
};

struct SpecialDaysList {
    std::array<SingleDayEntry, 30> singleEntries{};
    std::array<QString, 30> singles;       // "dd.mm.yyyy -  физ"
    std::array<QString, 10> coincidences;  // "dd.mm.yyyy -  физ+эмо"; empty under Refined
    QString tripleDay;                     // date text, far-away text, or empty under Refined
};

struct SpecialDaysResult {
    SpecialDaysList minimum;
    SpecialDaysList maximum;
};

// Throws DateConversionError for a birth date that is not a date.
SpecialDaysResult SpecialDaysSearch(const QString& birthDateText, const QDate& viewedDate,
                                    Algorithm algorithm);

// The same search evaluated step by step as written; kept as the oracle of
// the fast one.
SpecialDaysResult SpecialDaysSearchLiteral(const QString& birthDateText, const QDate& viewedDate,
                                           Algorithm algorithm);

} // namespace velmora
