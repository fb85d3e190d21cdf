#pragma once
// The time line of the five nearest maxima and minima: mark texts and the
// horizontal layout of bars and labels.
#include "analysis/SpecialDays.h"
#include "core/Calc.h"

#include <QDate>
#include <QString>
#include <array>

namespace velmora {

// Date text + LF CR + five blanks + the rhythm's abbreviation.
QString timeLineMarkText(const QDate& date, Rhythm rhythm);

struct TimeLineRow {
    std::array<int, 5> barLeft{};
    std::array<int, 5> labelLeft{};
};

struct TimeLineLayout {
    TimeLineRow maxima;
    TimeLineRow minima;
};

// From the first five single entries of each kind, by their day numbers.
TimeLineLayout layoutTimeLine(const std::array<SingleDayEntry, 5>& maxima, const std::array<SingleDayEntry, 5>& minima);

} // namespace velmora
