#pragma once
// --export-profiles: the profiles and their pictures as one backup file.
// Apart from the other terminal commands because reading the pictures needs
// Qt's image code.
#include "app/TerminalCommands.h"

namespace velmora {

// Writes the profile backup to request.outFile and prints its path.
int runExportProfiles(const QString& programFolder, const TerminalRequest& request, QTextStream& out,
                      QTextStream& err);

} // namespace velmora
