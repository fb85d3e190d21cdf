#pragma once
// Where the profile pictures lie: logo/1.bmp, 2.bmp, ... in the program
// folder. Paths only, so the terminal commands need no image code.
#include <QString>

namespace velmora {

QString logoFolderPath(const QString& programFolder);
QString logoFilePath(const QString& programFolder, int number);

} // namespace velmora
