#pragma once
// Critical days: the days on which a rhythm passes 50 %.
//
// A rhythm of period P passes 50 % at the moments t = k*P/2 after birth
// (k whole); day d is critical for it when such a moment lies within the
// day, d <= t < d + 1. Decided in whole numbers with the half periods in
// fixed point, so no day depends on rounding: under the ordinary algorithm
// a day whose level is exactly 50 % is that day itself.
#include "core/Calc.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace velmora {

struct CriticalDay {
    std::int32_t day = 0;
    bool physical = false;
    bool emotional = false;
    bool intellectual = false;

    int rhythmCount() const { return int(physical) + int(emotional) + int(intellectual); }
    bool has(Rhythm rhythm) const;
    bool operator==(const CriticalDay& other) const;
};

// The definition itself, for the three main rhythms (RangeError for the
// creative one).
bool isCriticalDay(Rhythm rhythm, std::int32_t day, Algorithm algorithm);

// The first `count` days from startDay on (the start day included) that are
// critical for at least one of the three main rhythms, in ascending order,
// each with every rhythm critical on it. Found from the multiples of the
// half periods, without scanning the days between. Throws RangeError only
// when fewer than `count` such days are left before the end of the 32-bit
// day range.
std::vector<CriticalDay> nextCriticalDays(std::int32_t startDay, int count, Algorithm algorithm);

// In the program's language, from the day's data:
// "dd.mm.yyyy -  физ"; two or three rhythms joined by "+":
// "dd.mm.yyyy -  физ+эмо", "dd.mm.yyyy -  физ+эмо+инт".
QString criticalDayText(const QDate& birthDate, const CriticalDay& day);

} // namespace velmora
