#pragma once
// The time line of the five nearest maxima and minima: mark texts and the
// horizontal layout of bars and labels.
#include "core/Calc.h"

#include <QString>
#include <array>

namespace velmora {

// Date text + LF CR + five blanks + abbreviation.
QString timeLineMarkText(const QString& singleEntry);

// The rhythm named by the entry's fifteenth character.
Rhythm timeLineMarkRhythm(const QString& singleEntry);

struct TimeLineRow {
    std::array<int, 5> barLeft{};
    std::array<int, 5> labelLeft{};
};

struct TimeLineLayout {
    TimeLineRow maxima;
    TimeLineRow minima;
};

// From the first five single entries of each kind (their dates are the
// first ten characters). Throws DateConversionError for a bad date text.
TimeLineLayout layoutTimeLine(const std::array<QString, 5>& maximumEntries,
                              const std::array<QString, 5>& minimumEntries);

} // namespace velmora
