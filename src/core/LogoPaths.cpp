/*
 * Builds the logo folder path and numbered bitmap paths by joining text, e.g.
 * "<folder>/logo/3.bmp"; it does no checks.
 */
#include "core/LogoPaths.h"

namespace velmora {

QString logoFolderPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/logo");
}

QString logoFilePath(const QString& programFolder, int number)
{
    return logoFolderPath(programFolder) + QLatin1Char('/') + QString::number(number) + QStringLiteral(".bmp");
}

} // namespace velmora
