#include "core/LevelText.h"

namespace velmora {

QString formatLevelText(double level)
{
    QString text = QString::number(level, 'f', 2);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    text += QLatin1Char('%');
    if (text == QStringLiteral("100,00%"))
        return QStringLiteral("100 %");
    return text;
}

} // namespace velmora
