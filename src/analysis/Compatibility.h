#pragma once
// Two-person compatibility: per-rhythm and overall scores from the
// difference of the birth dates, and the points of the small charts.
#include "core/Calc.h"
#include "core/SettingsStore.h"

#include <QDate>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

namespace velmora {

struct CompatibilityResult {
    std::int64_t days = 0;          // D
    QString differenceText;         // "Разница в 14 дней"
    int differencePointSize = 12;   // 12, or 10 from 10000 days on
    int physicalPercent = 0;
    int emotionalPercent = 0;
    int intellectualPercent = 0;
    QString physicalText;           // "22%"
    QString emotionalText;
    QString intellectualText;
    double overall = 0;             // T, one decimal
    QString overallText;            // "12,3%", "100%" (the language's decimal sign)
};

// |b1 - b2| in whole days. Throws DateConversionError.
std::int64_t birthDifference(const QString& birthDate1, const QString& birthDate2);

// "Разница в 14 дней" in the program's language, with the count's plural.
QString differenceText(std::int64_t days);

CompatibilityResult computeCompatibility(std::int64_t days, Algorithm algorithm);

// Number of chart points: 24, 29, 34 for the three rhythms.
int curvePointCount(Rhythm rhythm);

// The N points of one person's curve in a 200x150 chart, for i = 1..N.
std::vector<QPoint> rhythmCurvePoints(Rhythm rhythm, std::int32_t dayNumber, Algorithm algorithm);

// The second person's curve colour: background AND rhythm colour.
Color secondPersonColor(Color background, Color rhythmColor);

} // namespace velmora
