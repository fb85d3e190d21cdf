#pragma once
// The HTML table of coming days: a pure document builder and the steps that
// write it into the tables folder and clean that folder up.
#include "core/Calc.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace velmora {

class Prompter;
class DocumentOpener;

struct TableTemplates {
    QString begin;
    QString head;
    QString end;
    QString minColor;
    QString maxColor;
};

struct TableDocument {
    QString fileName;  // "Биоритмы (05_12 на 7 дней) <title>.html", "Biorhythms (05 Dec, 7 days) <title>.html"
    QByteArray bytes;  // Windows-1251
};

// The longest table made at once; a larger count is capped with this text.
inline constexpr int kMaxTableDays = 250;
QString tableDaysCapText();
// A count below zero, or no number at all, named as given.
QString tableDaysRangeText(const QString& given);

// The five texts a table is made from outside the window, as a start of
// the program and then its table dialog would have them: a missing file
// takes the default text the start writes, an existing one is read as the
// dialog reads it, and each box's text ends in a line break of its own.
TableTemplates tableTemplatesFromFiles(const QString& programFolder);
// False when a text is empty: no table is made, and this is said.
bool templatesComplete(const TableTemplates& templates);
QString missingTemplatesText();

QString tablesFolderPath(const QString& programFolder);
// True for a file name buildTable gives a table.
bool isTableFileName(const QString& name);

// A name as part of a file name: no folder separator, no control or
// direction character (each becomes "_").
QString safeFileNamePart(const QString& text);

// Throws RangeError when the start day is outside 0..65535,
// DateConversionError for a bad birth date.
TableDocument buildTable(const QString& title, int dayCount, const TableTemplates& templates,
                         const QDate& viewedDate, const QString& birthDateText, Algorithm algorithm);

// Builds the table, writes it into the tables folder (created when
// missing) and asks to open it. Returns the written path.
QString makeHtmlTable(const QString& programFolder, const QString& title, int dayCount,
                  const TableTemplates& templates, const QDate& viewedDate,
                  const QString& birthDateText, Algorithm algorithm, DocumentOpener& opener);

// "Удалить таблицы": deletes the tables (regular files named as tables) in
// the tables folder and the folder. A tables folder that leads into the
// program's own folders is refused (IoError), as makeHtmlTable refuses it.
void deleteTables(const QString& programFolder, Prompter& prompter);

} // namespace velmora
