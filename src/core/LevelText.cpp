#include "core/LevelText.h"

#include <QLocale>

namespace velmora {

namespace {
// Two decimals rounded; a full level has a space before its sign, the way
// the panel has always shown it.
QString withPercent(const QString& number, const QString& full)
{
    return number == full ? QStringLiteral("100 %") : number + QLatin1Char('%');
}
} // namespace

QString formatLevelText(double level)
{
    QString text = QString::number(level, 'f', 2);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return withPercent(text, QStringLiteral("100,00"));
}

QString displayLevelText(double level)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return withPercent(locale.toString(level, 'f', 2), locale.toString(100.0, 'f', 2));
}

} // namespace velmora
