#include "analysis/TimeLine.h"

#include "analysis/SpecialDays.h"
#include "core/DateText.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kMarks = 5;

using Lefts = std::array<int, kMarks>;

// Lays out one row; `days` are the marks' day counts, in order.
TimeLineRow layoutRow(const std::array<qint64, kMarks>& days, qint64 axisStart, long double scale)
{
    Lefts bar{};
    Lefts label{};
    for (int k = 0; k < kMarks; ++k) {
        bar[k] = static_cast<int>(truncToInt64(static_cast<long double>(days[k] - axisStart) * scale)) + 70;
        // Labels start from the bar's own place, before bars are pushed apart.
        label[k] = bar[k] - 25;
        const int unpushedLabel = label[k];
        if (k == 0)
            continue;
        if (bar[k] < bar[k - 1] + 16)
            bar[k] = bar[k - 1] + 17;
        if (label[k] < label[k - 1] + 65) {
            if (k == kMarks - 1 && unpushedLabel > 500)
                label[k - 1] -= 26;
            else
                label[k - 1] -= 14;
            label[k] = label[k - 1] + 68;
            if (k == kMarks - 1 && label[k] > 520) {
                label[k] = 525;
                label[k - 1] = 457;
            }
            for (int j = k - 1; j >= 1; --j) {
                if (label[j] < label[j - 1] + 65)
                    label[j - 1] = label[j] - 68;
            }
        }
    }
    return {bar, label};
}

} // namespace

QString timeLineMarkText(const QDate& date, Rhythm rhythm)
{
    return listDateText(date) + QStringLiteral("\n\r     ") + rhythmAbbreviation(rhythm);
}

TimeLineLayout layoutTimeLine(const std::array<SingleDayEntry, 5>& maxima, const std::array<SingleDayEntry, 5>& minima)
{
    std::array<qint64, kMarks> maxDays{};
    std::array<qint64, kMarks> minDays{};
    for (int k = 0; k < kMarks; ++k) {
        maxDays[k] = maxima[k].day;
        minDays[k] = minima[k].day;
    }
    const qint64 axisStart = std::min(maxDays[0], minDays[0]);
    const qint64 axisEnd = std::max(maxDays[kMarks - 1], minDays[kMarks - 1]);
    // Five single entries always span two days or more; guard anyway so a
    // hand-made list cannot divide by zero.
    const qint64 span = axisEnd == axisStart ? 1 : axisEnd - axisStart;
    const long double scale = 465.0L / static_cast<long double>(span);
    return {layoutRow(maxDays, axisStart, scale), layoutRow(minDays, axisStart, scale)};
}

} // namespace velmora
