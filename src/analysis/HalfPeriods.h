#pragma once
// Half periods of the three main rhythms in fixed point. Every period of
// both algorithms has at most five decimals of a day, so whole units of
// 1/unitsPerDay day hold each half period exactly and arithmetic on day
// counts with them is exact integer arithmetic.
#include "core/Calc.h"
#include "core/Errors.h"

#include <QCoreApplication>

#include <cstdint>

namespace velmora {

struct FixedHalfPeriod {
    std::int64_t unitsPerDay;
    std::int64_t units;
};

// Throws RangeError for the creative rhythm, which takes part in neither
// the comparison nor the critical days.
inline FixedHalfPeriod fixedHalfPeriod(Rhythm rhythm, Algorithm algorithm)
{
    const bool ordinary = algorithm == Algorithm::Ordinary;
    switch (rhythm) {
    case Rhythm::Physical: return {10000, ordinary ? 115000 : 118442};
    // 28.4261 / 2 needs one more digit.
    case Rhythm::Emotional: return {100000, ordinary ? 1400000 : 1421305};
    case Rhythm::Intellectual: return {10000, ordinary ? 165000 : 165819};
    case Rhythm::Creative: break;
    }
    throw RangeError(QCoreApplication::translate("velmora::HalfPeriods",
                                                 "У творческого ритма нет половины периода в целых долях дня"));
}

} // namespace velmora
