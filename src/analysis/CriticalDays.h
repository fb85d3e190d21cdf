#pragma once
// Critical days: the days on which a rhythm's level passes 50 %.
//
// A day is critical for a rhythm when its level is exactly 50 %, or when the
// level lies on one side of 50 % on that day and on the other side on the
// next day. Levels are the calculator's own, under either algorithm.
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

// The definition itself, from the levels of the day and the next day.
// Throws RangeError when the next day leaves the 32-bit range.
bool IsCriticalDay(Rhythm rhythm, std::int32_t day, Algorithm algorithm);

// The first `count` days from startDay on (the start day included) that are
// critical for at least one of the three main rhythms, in ascending order,
// each with every rhythm critical on it. Found from the zeros of the sines,
// at whole multiples of half a period, without scanning the days between.
// Throws RangeError when a day found would leave the 32-bit range.
std::vector<CriticalDay> NextCriticalDays(std::int32_t startDay, int count, Algorithm algorithm);

// "dd.mm.yyyy -  физ"; two or three rhythms joined by "+":
// "dd.mm.yyyy -  физ+эмо", "dd.mm.yyyy -  физ+эмо+инт".
QString CriticalDayText(const QDate& birthDate, const CriticalDay& day);

} // namespace velmora
