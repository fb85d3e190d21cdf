#include "app/TerminalCommands.h"

#include <QTextStream>

namespace velmora {

int runToday(const QString&, const TerminalRequest&, QDate, QTextStream&, QTextStream& err)
{
    err << "--today: not built yet\n";
    return TerminalBadRequest;
}

int runTable(const QString&, const TerminalRequest&, QDate, QTextStream&, QTextStream& err)
{
    err << "--table: not built yet\n";
    return TerminalBadRequest;
}

} // namespace velmora
