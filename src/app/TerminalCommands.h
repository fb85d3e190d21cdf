#pragma once
// Commands that answer in the terminal without opening a window: a glance at
// one day and an HTML table written from the template files. They read the
// same data folder as the program and never write profiles or settings.
#include <QDate>
#include <QDateTime>
#include <QString>

class QIODevice;
class QTextStream;

namespace velmora {

struct TerminalRequest {
    QString profileName; // empty: the profile selected in the program
    QString date;        // dd.MM.yyyy as typed; empty: today
    int tableDays = 0;   // days of the table (--table N)
    QString outFile;     // where the table goes; empty: the tables folder
    int calendarDays = 0; // days of the calendar (--ics DAYS)
};

// Exit codes of the terminal commands.
enum TerminalExit { TerminalOk = 0, TerminalFileError = 1, TerminalBadRequest = 2 };

// Prints the profile caption, the date, the three levels with a rising or
// falling mark, the nearest minimum and maximum of each rhythm and the next
// critical day.
int runToday(const QString& programFolder, const TerminalRequest& request, QDate today, QTextStream& out,
             QTextStream& err);

// Writes the HTML table and prints its path.
int runTable(const QString& programFolder, const TerminalRequest& request, QDate today, QTextStream& out,
             QTextStream& err);

// Writes the calendar of the coming days (critical, minimum and maximum
// days) to request.outFile and prints its path, or prints it to `calendar`.
int runCalendar(const QString& programFolder, const TerminalRequest& request, QDate today, QDateTime stamp,
                QIODevice& calendar, QTextStream& out, QTextStream& err);

} // namespace velmora
