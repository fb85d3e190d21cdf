/*
 * Runs the three terminal commands: a glance at one day, an HTML table and a calendar file. Each
 * command's body is a lambda handed to answer together with err. The lambda returns either nothing
 * or a Refusal that pairs a TerminalExit code with a message. Each command first checks its own
 * counts, then calls readGlance, which takes the algorithm from the settings file, picks a profile
 * from the dates file and fixes the day. Only after that is anything computed or written. A file
 * named with --out must pass refuseOutFile before it is written atomically, and the path of each
 * written file is printed on out.
 */
#include "app/TerminalCommands.h"

#include "app/TerminalAnswer.h"

#include "analysis/CalendarDays.h"
#include "analysis/CriticalDays.h"
#include "analysis/SpecialDays.h"
#include "core/Calc.h"
#include "core/DateText.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/OutputTarget.h"
#include "core/LogoPaths.h"
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "export/HtmlTable.h"
#include "export/Templates.h"
#include "core/DocumentOpener.h"
#include "core/LevelText.h"
#include "export/CalendarExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <optional>


namespace velmora {

namespace {


// What both commands need: the settings' algorithm, the chosen profile and
// the day, read without writing anything.
struct Glance {
    // Overwritten by readGlance from the settings' algorithm byte: 0 gives Ordinary, any other
    // byte gives Refined.
    Algorithm algorithm = Algorithm::Refined;
    ProfileRecord profile;
    QDate day;
};

// Fills glance and returns nothing, or returns the first refusal it meets: a missing dates file,
// no matching profile, or a date that does not parse. After a refusal, glance may be partly filled
// and must not be used.
std::optional<Refusal> readGlance(const QString& programFolder, const TerminalRequest& request, QDate today,
                                  Glance& glance)
{
    // Settings and profiles are read as they are; a missing settings file
    // means the defaults, as at a first start.
    SettingsRecord settings;
    const QString settingsFile = settingsFilePath(programFolder);
    if (fileOrLinkExists(settingsFile)) // a link to nothing is an unreadable file, said so
        settings = SettingsRecord::fromBytes(readWholeFile(settingsFile));
    glance.algorithm = algorithmFromByte(settings.Algorithm);

    const QString datesFile = datesFilePath(programFolder);
    // Checked before loadProfiles, so a missing dates file becomes a refusal with its own message
    // rather than reaching the loader.
    if (auto refusal = refuseWithoutDatesFile(datesFile))
        return refusal;
    const ProfileList profiles = loadProfiles(datesFile);
    int index = -1;
    // With no name, the profile selected in the program is used; a negative index from there leads
    // to the no-profile refusal below.
    if (request.profileName.isEmpty()) {
        index = selectedProfileIndex(profiles);
    } else {
        // By name; a whole caption ("Имя  -  дата") tells equal names apart.
        for (int i = 0; i < static_cast<int>(profiles.size()) && index < 0; ++i) {
            if (profiles[i].Name == request.profileName)
                index = i;
        }
        for (int i = 0; i < static_cast<int>(profiles.size()) && index < 0; ++i) {
            if (profileCaption(profiles[i]) == request.profileName)
                index = i;
        }
    }
    // The message depends on whether a name was typed. Without one, a missing selection means
    // there are no profiles at all; with one, the typed name is quoted back.
    if (index < 0)
        return Refusal {TerminalBadRequest,
                        request.profileName.isEmpty()
                            ? QCoreApplication::translate("velmora::TerminalCommands", "нет ни одного профиля")
                            : QCoreApplication::translate("velmora::TerminalCommands", "профиль «%1» не найден")
                                  .arg(quotedText(request.profileName))};
    glance.profile = profiles[static_cast<std::size_t>(index)];

    // An empty date means the day passed in as today. A typed date is trimmed before parsing, but
    // the error message quotes it untrimmed, as it was typed.
    if (request.date.isEmpty()) {
        glance.day = today;
    } else {
        try {
            glance.day = parseDateText(request.date.trimmed());
        } catch (const DateConversionError&) {
            return Refusal{
                TerminalBadRequest,
                QCoreApplication::translate("velmora::TerminalCommands", "«%1» — неправильная дата, нужна дд.мм.гггг")
                    .arg(quotedText(request.date))};
        }
    }
    return std::nullopt;
}

// Any rhythm other than Physical and Emotional falls to the third word; in this file only
// kMainRhythms reach here.
QString rhythmWord(Rhythm rhythm)
{
    // The words of the HTML table's column heads, in the program's language.
    switch (rhythm) {
    case Rhythm::Physical: return QCoreApplication::translate("velmora::TerminalCommands", "Физическая");
    case Rhythm::Emotional: return QCoreApplication::translate("velmora::TerminalCommands", "Эмоциональная");
    default: return QCoreApplication::translate("velmora::TerminalCommands", "Интелектуальная");
    }
}

// The first day of a single-rhythm list that belongs to the rhythm.
std::int32_t firstOf(const SpecialDayNumbers& found, Rhythm rhythm)
{
    // Returns the earliest-listed entry for the rhythm, and runToday adds that day to the birth
    // date. A list without the rhythm throws RangeError rather than returning some day.
    for (const SingleDayEntry& entry : found.singles) {
        if (entry.rhythm == rhythm)
            return entry.day;
    }
    throw RangeError(QCoreApplication::translate("velmora::TerminalCommands", "в списке нет экстремума ритма «%1»")
                         .arg(rhythmAbbreviation(rhythm)));
}

QString padded(const QString& text, int width)
{
    // leftJustified pads with blanks up to width but never cuts a longer text, so an overlong word
    // or level only shifts the rest of its line. The width counts UTF-16 units, not screen
    // columns.
    return text.leftJustified(width, QLatin1Char(' '));
}

// The template texts as the table dialog holds them, refused as it refuses.
std::optional<Refusal> readTemplates(const QString& programFolder, TableTemplates& templates)
{
    templates = tableTemplatesFromFiles(programFolder);
    // Incomplete templates are refused with the file-error code before any table is built.
    if (!templatesComplete(templates))
        return Refusal{TerminalFileError, missingTemplatesText()};
    return std::nullopt;
}

// A file named by --out or --export-profiles that must not be written:
// one of the program's own files, a place among them, or a file the user
// may not write. Named as it was typed.
std::optional<Refusal> refuseOutFile(const QString& programFolder, const QString& option, const QString& typed)
{
    // An empty reason means the target may be written. The refusal names the option and the path
    // as typed, not its absolute form.
    const QString why = outputTargetRefusal(programFolder, typed);
    if (why.isEmpty())
        return std::nullopt;
    return Refusal{TerminalFileError, QStringLiteral("%1 %2: %3").arg(option, quotedText(typed), why)};
}

// The table is written, never opened.
class NoOpener : public DocumentOpener {
public:
    // Reports success without doing anything, so makeHtmlTable writes the table file and returns
    // its path without handing it to any viewer.
    bool openDocument(const QUrl&) override { return true; }
};

} // namespace

int runToday(const QString& programFolder, const TerminalRequest& request, QDate today, QTextStream& out,
             QTextStream& err)
{
    return answer(err, [&]() -> std::optional<Refusal> {
        Glance glance;
        if (auto refusal = readGlance(programFolder, request, today, glance))
            return refusal;
        // computeDayNumber parses BirthDate and throws on a bad one, so the later parseDateText of
        // the same text cannot fail once this line has passed.
        const std::int32_t day = computeDayNumber(glance.profile.BirthDate, glance.day);
        const RhythmLevels levels = rhythmValues(day, glance.algorithm);
        const TrendFlags trends = rhythmTrends(day, glance.algorithm);
        // Ordered like kMainRhythms, so rising[r] matches kMainRhythms[r] in the loop below. A
        // trend is rising only when the next day's level is strictly higher, so an equal level
        // prints ↓.
        const bool rising[3] = {trends.physical, trends.emotional, trends.intellectual};
        const SpecialDaysNumbers extremes = findSpecialDays(day, glance.algorithm);
        const QDate birth = parseDateText(glance.profile.BirthDate);
        // Only the nearest critical day from the viewed day number is asked for.
        const CriticalDay critical = nextCriticalDays(day, 1, glance.algorithm).front();

        out << terminalText(profileCaption(glance.profile)) << '\n';
        out << (glance.algorithm == Algorithm::Ordinary
                    ? QCoreApplication::translate("velmora::TerminalCommands", "%1, обычный алгоритм")
                    : QCoreApplication::translate("velmora::TerminalCommands", "%1, уточнённый алгоритм"))
                   .arg(listDateText(glance.day))
            << '\n';
        // The columns are as wide as the language's longest rhythm name.
        int wordWidth = 0;
        // Example: with the Russian words, the longest is the 15-letter third one, so every word
        // is padded to 16 and the levels start in one column.
        for (const Rhythm rhythm : kMainRhythms)
            wordWidth = std::max(wordWidth, static_cast<int>(rhythmWord(rhythm).size()));
        for (int r = 0; r < 3; ++r) {
            const Rhythm rhythm = kMainRhythms[r];
            // The minimum and maximum dates are the birth date plus the first day numbers that
            // findSpecialDays lists for this rhythm.
            out << padded(rhythmWord(rhythm), wordWidth + 1) << padded(displayLevelText(levels[rhythm]), 8)
                << (rising[r] ? QStringLiteral("↑") : QStringLiteral("↓"))
                << QCoreApplication::translate("velmora::TerminalCommands", "   мин %1   макс %2")
                       .arg(listDateText(birth.addDays(firstOf(extremes.minimum, rhythm))),
                            listDateText(birth.addDays(firstOf(extremes.maximum, rhythm))))
                << '\n';
        }
        out << QCoreApplication::translate("velmora::TerminalCommands", "Критический день: %1")
                   .arg(criticalDayText(birth, critical))
            << '\n';
        // Flushed inside the lambda, so the text reaches the device before the command returns its
        // code.
        out.flush();
        return std::nullopt;
    });
}

int runTable(const QString& programFolder, const TerminalRequest& request, QDate today, QTextStream& out,
             QTextStream& err)
{
    knowProgramFolder(programFolder);
    return answer(err, [&]() -> std::optional<Refusal> {
        // Counts are checked before any file is read. A negative count is refused, while a count
        // above kMaxTableDays is noted on err and cut to the maximum.
        if (request.tableDays < 0)
            return Refusal{TerminalBadRequest, tableDaysRangeText(QString::number(request.tableDays))};
        int days = request.tableDays;
        if (days > kMaxTableDays) {
            // The table dialog caps a larger count the same way.
            report(err, tableDaysCapText());
            days = kMaxTableDays;
        }
        Glance glance;
        if (auto refusal = readGlance(programFolder, request, today, glance))
            return refusal;
        TableTemplates templates;
        if (auto refusal = readTemplates(programFolder, templates))
            return refusal;

        // The profile caption is the table's title in both branches.
        const QString title = profileCaption(glance.profile);
        QString path;
        // Without --out, the table goes where makeHtmlTable puts it, and that path is printed.
        // With --out, the document is built first and then written to the typed path, made
        // absolute against the current folder.
        if (request.outFile.isEmpty()) {
            NoOpener opener;
            path = makeHtmlTable(programFolder, title, days, templates, glance.day, glance.profile.BirthDate,
                             glance.algorithm, opener);
        } else {
            const TableDocument document =
                buildTable(title, days, templates, glance.day, glance.profile.BirthDate, glance.algorithm);
            path = QFileInfo(request.outFile).absoluteFilePath();
            // The check uses the text as typed and runs before anything is written, so a refused
            // target leaves no file behind.
            if (auto refusal = refuseOutFile(programFolder, QStringLiteral("--out"), request.outFile))
                return refusal;
            writeFileAtomically(path, document.bytes);
        }
        out << terminalText(QDir::toNativeSeparators(path)) << '\n';
        out.flush();
        return std::nullopt;
    });
}

int runCalendar(const QString& programFolder, const TerminalRequest& request, QDate today, QDateTime stamp,
                QIODevice& calendar, QTextStream& out, QTextStream& err)
{
    knowProgramFolder(programFolder);
    return answer(err, [&]() -> std::optional<Refusal> {
        // Unlike the table count, an out-of-range calendar count is refused outright rather than
        // capped; zero is out of range.
        if (request.calendarDays < 1 || request.calendarDays > kMaxCalendarDays)
            return Refusal{TerminalBadRequest, calendarDaysRangeText(QString::number(request.calendarDays))};
        Glance glance;
        if (auto refusal = readGlance(programFolder, request, today, glance))
            return refusal;
        // The target is checked before the calendar bytes are made, so a refused file costs no
        // work.
        if (!request.outFile.isEmpty()) {
            if (auto refusal = refuseOutFile(programFolder, QStringLiteral("--out"), request.outFile))
                return refusal;
        }
        const QByteArray bytes = profileCalendarBytes(glance.profile.Name, glance.profile.BirthDate, glance.day,
                                                      request.calendarDays, glance.algorithm, stamp);
        // A non-empty cut text is a note printed on err after the calendar has been written, in
        // both branches.
        const QString cut = calendarCutText(glance.day, request.calendarDays);
        if (request.outFile.isEmpty()) {
            // Without --out, the bytes go to the calendar device and no path is printed. A short
            // write is refused with the device's own error text.
            if (calendar.write(bytes) != bytes.size())
                return Refusal {TerminalFileError,
                                QCoreApplication::translate("velmora::TerminalCommands",
                                                            "календарь не выведен в стандартный вывод: %1")
                                    .arg(calendar.errorString())};
            if (!cut.isEmpty())
                report(err, cut);
            return std::nullopt;
        }
        // Made absolute against the current folder, as in runTable.
        const QString path = QFileInfo(request.outFile).absoluteFilePath();
        writeFileAtomically(path, bytes);
        if (!cut.isEmpty())
            report(err, cut);
        out << terminalText(QDir::toNativeSeparators(path)) << '\n';
        out.flush();
        return std::nullopt;
    });
}

} // namespace velmora
