/*
 * Turns the program's arguments into one CommandLine value: an action, the data folder, the fields
 * a terminal command needs, or a one-line error. parseProgramArguments first refuses any argument
 * whose bytes do not come back unchanged through the file-name encoding. parseCommandLine then
 * runs parseArguments, and when that leaves no data folder (help, version or an error) it parses
 * again only to read --data-dir. Every parser here gets its options from Options::addTo, so
 * parsing, the folder lookup and --help accept the same words. Qt's parser errors are rebuilt in
 * the program's language from the arguments as typed.
 */
#include "app/CommandLine.h"

#include "analysis/CalendarDays.h"
#include "export/HtmlTable.h"
#include "core/OutputTarget.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

#ifndef VELMORA_VERSION
// Builds that define no version show this one in programVersion and versionText.
#define VELMORA_VERSION "0.0"
#endif

namespace velmora {

namespace {

// Every option the program knows; the descriptions make up --help.
struct Options {
    // With the single-dash mode set in addTo, "-help" is read as the long option, while "-h"
    // matches the short name.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                             QCoreApplication::translate("velmora::CommandLine", "Показать эту справку и выйти.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("velmora::CommandLine", "Показать версию программы и выйти.")};
    // parseArguments refuses an empty value, and namedDataFolder reads it again when the first
    // parse returns no folder.
    QCommandLineOption dataDir{
        QStringLiteral("data-dir"),
        QCoreApplication::translate("velmora::CommandLine",
                                    "Хранить данные в папке DIR (профили, настройки, логотипы, таблицы)."),
        QStringLiteral("DIR")};
    // A flag with no value; parserErrorText checks it with help and version when an argument gives
    // it "=value".
    QCommandLineOption today{
        QStringLiteral("today"),
        QCoreApplication::translate("velmora::CommandLine", "Показать биоритмы дня в терминале, не открывая окна.")};
    // parseArguments reads N: 0 is accepted, a negative count is refused, and a run of digits too
    // long for an int becomes the int maximum.
    QCommandLineOption table{
        QStringLiteral("table"),
        QCoreApplication::translate("velmora::CommandLine",
                                    "Записать HTML-таблицу на N дней, не открывая её, и вывести её путь."),
        QStringLiteral("N")};
    // Valid with --today, --table and --ics; with none of these, or with --export-profiles, it is
    // refused.
    QCommandLineOption profile{
        QStringLiteral("profile"),
        QCoreApplication::translate("velmora::CommandLine",
                                    "Профиль по имени (для --today, --table и --ics); по умолчанию выбранный."),
        QStringLiteral("NAME")};
    // Kept as text here; it is accepted only with --today or --table and is refused with --ics.
    QCommandLineOption date{
        QStringLiteral("date"),
        QCoreApplication::translate("velmora::CommandLine",
                                    "День в виде дд.мм.гггг (для --today и --table); по умолчанию сегодня."),
        QStringLiteral("dd.mm.yyyy")};
    // parseCompanionOptions accepts a DAYS value from 1 to kMaxCalendarDays and gives --ics
    // precedence when --export-profiles is also set.
    QCommandLineOption ics{QStringLiteral("ics"),
                            QCoreApplication::translate("velmora::CommandLine",
                                                        "Записать особые дни ближайших DAYS дней в календарь iCalendar "
                                                        "(в файл --out или в стандартный вывод)."),
                            QStringLiteral("DAYS")};
    // The backup file is this option's own value; --profile, --date and --out are refused
    // alongside it.
    QCommandLineOption exportProfiles{
        QStringLiteral("export-profiles"),
        QCoreApplication::translate("velmora::CommandLine", "Сохранить копию всех профилей с логотипами в FILE."),
        QStringLiteral("FILE")};
    // Refused with --today; with --ics or --table it is optional, but an empty value is refused.
    QCommandLineOption out{
        QStringLiteral("out"),
        QCoreApplication::translate("velmora::CommandLine",
                                    "Файл таблицы (для --table; по умолчанию папка таблиц) или календаря (для --ics)."),
        QStringLiteral("FILE")};

    // Registers the options on a parser; the order of the list below is the order --help prints
    // them in.
    void addTo(QCommandLineParser& parser) const
    {
        // "-today" is read as "--today" rather than as the letters t, o, d, a, y; optionName
        // strips one or two dashes to match this.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QCoreApplication::translate(
            "velmora::CommandLine", "Velmora — калькулятор биоритмов. Без параметров открывает окно программы."));
        parser.addOptions({help, version, dataDir, today, table, ics, exportProfiles, profile, date, out});
        // Qt's own window options stay accepted; the application object reads them.
        for (const char* name : {"platform", "style", "stylesheet", "display", "qwindowgeometry", "qwindowtitle"}) {
            // Qt's value-taking options are registered so that "-platform xcb" does not fail as an
            // unknown option; they are hidden from --help.
            QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qtOption);
        }
        for (const char* name : {"reverse", "nograb", "dograb", "sync"}) {
            // Qt's value-less window options, registered and hidden for the same reason.
            QCommandLineOption qtOption(QString::fromLatin1(name));
            qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qtOption);
        }
    }
};

// The error quotes what was typed; a control character in it (a line
// break) is shown as its code, so the error stays one line.
CommandLine failure(const QString& text)
{
    // All other fields keep their defaults, so dataDir stays empty and parseCommandLine looks up
    // --data-dir separately.
    CommandLine result;
    result.action = CommandAction::Error;
    result.error = terminalText(text);
    return result;
}

// Digits only, however many: a count too large for a number.
bool isWholeNumber(const QString& text)
{
    // An optional plus and then digits, after trimming: "99999999999" matches, but "-5" and "12a"
    // do not.
    static const QRegularExpression digits(QStringLiteral("^\\+?[0-9]+$"));
    return digits.match(text.trimmed()).hasMatch();
}

// --ics DAYS [--profile NAME] [--out FILE] and --export-profiles FILE.
CommandLine parseCompanionOptions(const QCommandLineParser& parser, const Options& o, CommandLine result)
{
    // When --ics and --export-profiles are both set, --ics is chosen, and the loop then reports
    // the pair as given together.
    const QCommandLineOption* const chosen = parser.isSet(o.ics) ? &o.ics : &o.exportProfiles;
    for (const QCommandLineOption* other : {&o.today, &o.table, &o.ics, &o.exportProfiles}) {
        if (other != chosen && parser.isSet(*other))
            return failure(QCoreApplication::translate("velmora::CommandLine", "--%1 и --%2 нельзя указывать вместе")
                               .arg(chosen->names().first(), other->names().first()));
    }
    // --ics may take --profile and --out; --export-profiles takes none of the three.
    const QList<const QCommandLineOption*> allowed =
        chosen == &o.ics ? QList<const QCommandLineOption*>{&o.profile, &o.out} : QList<const QCommandLineOption*>{};
    for (const QCommandLineOption* option : {&o.profile, &o.date, &o.out}) {
        if (parser.isSet(*option) && !allowed.contains(option))
            return failure(QCoreApplication::translate("velmora::CommandLine", "--%1 не действует вместе с --%2")
                               .arg(option->names().first(), chosen->names().first()));
    }
    // --export-profiles needs only its own file, so nothing else is read.
    if (chosen == &o.exportProfiles) {
        result.request.outFile = parser.value(o.exportProfiles);
        if (result.request.outFile.isEmpty())
            return failure(QCoreApplication::translate("velmora::CommandLine", "--export-profiles: файл не указан"));
        result.action = CommandAction::ExportProfiles;
        return result;
    }
    result.request.profileName = parser.value(o.profile);
    result.request.outFile = parser.value(o.out);
    // An explicit empty value, as in "--profile=", is refused rather than treated as the default
    // profile.
    if (parser.isSet(o.profile) && result.request.profileName.isEmpty())
        return failure(QCoreApplication::translate("velmora::CommandLine", "--profile: имя профиля не указано"));
    if (parser.isSet(o.out) && result.request.outFile.isEmpty())
        return failure(QCoreApplication::translate("velmora::CommandLine", "--out: файл не указан"));
    const QString days = parser.value(o.ics);
    bool ok = false;
    // Unlike --table, a count too large for an int makes toInt fail and is refused. For example,
    // "--ics 0" fails the lower bound.
    const int count = days.toInt(&ok);
    if (!ok || count < 1 || count > kMaxCalendarDays)
        return failure(QStringLiteral("--ics: ") + calendarDaysRangeText(days));
    result.request.calendarDays = count;
    result.action = CommandAction::Calendar;
    return result;
}

// An option given more than once is a mistake rather than "the last wins".
QString repeatedOption(const QCommandLineParser& parser, const QStringList& names)
{
    // Names are given without dashes. For example, "--out a --out b" gives two values, and the
    // first repeated name in the list is reported.
    for (const QString& name : names) {
        if (parser.values(name).size() > 1)
            return QCoreApplication::translate("velmora::CommandLine", "параметр --%1 указан больше одного раза")
                .arg(name);
    }
    return QString();
}

// The option an argument names ("--out=x" and "-out" name "out"); empty
// for an argument that is no option.
QString optionName(const QString& argument)
{
    // A lone "-" is taken as a value, not an option. Examples: "--out=x" gives "out", "-out" gives
    // "out", and "--" gives an empty name.
    if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-"))
        return QString();
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    return equals < 0 ? name : name.left(equals);
}

// The parser's own texts are English; this says the same in Russian, with
// the argument as it was typed. The parser fails in three ways only: an
// unknown option, a value given to an option that takes none, and an option
// at the end whose value is missing.
QString parserErrorText(const QCommandLineParser& parser, const QStringList& arguments)
{
    // Drops the program name, and cuts the list at "--" because everything after it is positional.
    QStringList options = arguments.mid(1);
    const qsizetype end = options.indexOf(QStringLiteral("--"));
    if (end >= 0)
        options = options.mid(0, end);
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        // If no argument matches, the option is quoted as "--" plus its name; otherwise it is
        // quoted as it was actually typed (for example "-foo=1").
        QString typed = QStringLiteral("--") + name;
        for (const QString& argument : options) {
            if (optionName(argument) == name) {
                typed = argument;
                break;
            }
        }
        return QCoreApplication::translate("velmora::CommandLine",
                                           "неизвестный параметр «%1»; список параметров: velmora --help")
            .arg(quotedText(typed));
    }
    const Options known;
    // For example, "--today=yes" gives a message quoting "--today" and "yes"; only the three
    // value-less flags are checked.
    for (const QString& argument : options) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        for (const QCommandLineOption* flag : {&known.help, &known.version, &known.today}) {
            if (flag->names().contains(optionName(argument)))
                return QCoreApplication::translate("velmora::CommandLine",
                                                   "параметр %1 не принимает значения, а указано «%2»")
                    .arg(quotedText(argument.left(equals)), quotedText(argument.mid(equals + 1)));
        }
    }
    // A value option at the end is missing its value. For the listed options the message also
    // names the value, such as dd.mm.yyyy for --date.
    if (!options.isEmpty() && !optionName(options.last()).isEmpty()) {
        for (const QCommandLineOption* option : {&known.dataDir, &known.table, &known.profile, &known.date, &known.out}) {
            if (option->names().contains(optionName(options.last())))
                return QCoreApplication::translate("velmora::CommandLine", "после %1 не указано значение %2")
                    .arg(options.last(), option->valueName());
        }
        return QCoreApplication::translate("velmora::CommandLine", "после %1 не указано значение").arg(options.last());
    }
    // When none of the cases above fits, Qt's own English text is passed on.
    return QCoreApplication::translate("velmora::CommandLine", "командная строка не разобрана: %1")
        .arg(parser.errorText());
}

// The folder --data-dir names, also on a command line with a mistake.
QString namedDataFolder(const QStringList& arguments)
{
    // A fresh parse whose result is not checked; value(0) is empty when --data-dir is absent.
    const Options o;
    QCommandLineParser parser;
    o.addTo(parser);
    parser.parse(arguments);
    return parser.values(o.dataDir).value(0);
}

// Declared here so that parseCommandLine can call it; the definition is in the anonymous namespace
// further down.
CommandLine parseArguments(const QStringList& arguments);

} // namespace

QString terminalText(const QString& text)
{
    return controlsShownAsCodes(text);
}

CommandLine parseProgramArguments(int argc, char** argv)
{
    // Starts at 1, so the program name is not checked. decodeName followed by encodeName returns
    // the same bytes only for text that is valid in the file-name encoding.
    for (int i = 1; i < argc; ++i) {
        const QByteArray typed(argv[i]);
        if (QFile::encodeName(QFile::decodeName(typed)) == typed)
            continue;
        QString shown;
        for (const char byte : typed) {
            const auto code = static_cast<unsigned char>(byte);
            // Control bytes and bytes from 0x7f up are shown as two-digit lower-case hex, so 0xff
            // shows as "\xff" while "a" stays "a".
            shown += code < 0x20 || code >= 0x7f ? QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'))
                                                 : QString(QLatin1Char(byte));
        }
        // The shown text is cut at 400 characters, followed by an ellipsis.
        return failure(QCoreApplication::translate("velmora::CommandLine",
                                                   "аргумент «%1» — не текст в кодировке UTF-8: "
                                                   "имя файла или профиля с такими байтами не принимается")
                           .arg(shown.size() > 400 ? shown.left(400) + QChar(0x2026) : shown));
    }
    // Reached only when every argument passed the round-trip check.
    return parseCommandLine(argumentList(argc, argv));
}

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    // Index 0 is included, because parseCommandLine expects the program name first.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine result = parseArguments(arguments);
    // The language of --help and of an error is the data folder's too.
    if (result.dataDir.isEmpty())
        result.dataDir = namedDataFolder(arguments);
    return result;
}

namespace {

CommandLine parseArguments(const QStringList& arguments)
{
    // Checks in this order: parser errors, stray positionals, repeats, help and version, data
    // folder, --ics or --export-profiles, then --today or --table.
    const Options o;
    QCommandLineParser parser;
    o.addTo(parser);
    if (!parser.parse(arguments))
        return failure(parserErrorText(parser, arguments));
    // Positionals include anything after "--"; the first one is quoted.
    if (!parser.positionalArguments().isEmpty())
        return failure(QCoreApplication::translate("velmora::CommandLine", "лишний аргумент «%1»")
                           .arg(quotedText(parser.positionalArguments().first())));
    // Only the options that take a value are listed.
    const QString repeated = repeatedOption(parser, {QStringLiteral("data-dir"), QStringLiteral("table"),
                                                     QStringLiteral("profile"), QStringLiteral("date"),
                                                     QStringLiteral("out"), QStringLiteral("ics"),
                                                     QStringLiteral("export-profiles")});
    if (!repeated.isEmpty())
        return failure(repeated);

    // --help and --version answer whatever else was given, as most programs do.
    CommandLine result;
    // --help is checked before --version, so when both are given, --help wins.
    if (parser.isSet(o.help)) {
        result.action = CommandAction::Help;
        return result;
    }
    if (parser.isSet(o.version)) {
        result.action = CommandAction::Version;
        return result;
    }

    // When the option is not given the value is empty, which means the usual place.
    result.dataDir = parser.value(o.dataDir);
    if (parser.isSet(o.dataDir) && result.dataDir.isEmpty())
        return failure(QCoreApplication::translate("velmora::CommandLine", "--data-dir: папка не указана"));

    // parseCompanionOptions itself refuses --today and --table when they are given alongside.
    if (parser.isSet(o.ics) || parser.isSet(o.exportProfiles))
        return parseCompanionOptions(parser, o, result);

    const bool today = parser.isSet(o.today);
    const bool table = parser.isSet(o.table);
    if (today && table)
        return failure(
            QCoreApplication::translate("velmora::CommandLine", "--today и --table нельзя указывать вместе"));
    // With no terminal action the result keeps the default Window action, unless --profile, --date
    // or --out was given on its own.
    if (!today && !table) {
        for (const QCommandLineOption* option : {&o.profile, &o.date, &o.out}) {
            if (parser.isSet(*option))
                return failure(QCoreApplication::translate("velmora::CommandLine",
                                                           "--%1 действует только вместе с --today или --table")
                                   .arg(option->names().first()));
        }
        return result;
    }
    if (today && parser.isSet(o.out))
        return failure(QCoreApplication::translate("velmora::CommandLine", "--out действует только вместе с --table"));

    result.request.profileName = parser.value(o.profile);
    result.request.date = parser.value(o.date);
    result.request.outFile = parser.value(o.out);
    if (parser.isSet(o.profile) && result.request.profileName.isEmpty())
        return failure(QCoreApplication::translate("velmora::CommandLine", "--profile: имя профиля не указано"));
    if (parser.isSet(o.date) && result.request.date.isEmpty())
        return failure(QCoreApplication::translate("velmora::CommandLine", "--date: дата не указана"));
    if (parser.isSet(o.out) && result.request.outFile.isEmpty())
        return failure(QCoreApplication::translate("velmora::CommandLine", "--out: файл не указан"));

    // For --today the date stays unparsed text in the request.
    if (today) {
        result.action = CommandAction::Today;
        return result;
    }
    const QString days = parser.value(o.table);
    bool ok = false;
    int count = days.toInt(&ok);
    // The digit-only fallback turns "--table 99999999999" into an int-maximum count instead of an
    // error.
    if (!ok && isWholeNumber(days)) {
        // Too many days for a number: capped like any count above the cap.
        count = std::numeric_limits<int>::max();
        ok = true;
    }
    // The table dialog makes a table of no days from a count of 0.
    if (!ok || count < 0)
        return failure(QStringLiteral("--table: ") + tableDaysRangeText(days));
    result.action = CommandAction::Table;
    result.request.tableDays = count;
    return result;
}

} // namespace

QString programVersion()
{
    return QStringLiteral(VELMORA_VERSION);
}

QString versionText()
{
    return QStringLiteral("Velmora %1\n").arg(programVersion());
}

QString commandLineHelp(const QString& programName)
{
    const Options o;
    QCommandLineParser parser;
    o.addTo(parser);
    // helpText() names the running executable; a fixed name reads the same
    // from a build folder and from an installed copy. Its headings are Qt's,
    // in whatever language Qt's catalogue has them, and are put in the
    // program's words (the context is no literal, so they stay out of the
    // program's catalogue).
    QString text = parser.helpText();
    const char* const qt = "QCommandLineParser";
    // Qt's translated usage line with an empty argument, which is the prefix that stands before
    // the executable name.
    const QString usage = QCoreApplication::translate(qt, "Usage: %1").arg(QString());
    if (text.startsWith(usage)) {
        // The first space after the prefix ends the executable name, which is replaced by the
        // program's own usage words and programName.
        const qsizetype end = text.indexOf(QLatin1Char(' '), usage.size());
        text.replace(0, end, QCoreApplication::translate("velmora::CommandLine", "Запуск: %1").arg(programName));
        const QString options = QLatin1Char(' ') + QCoreApplication::translate(qt, "[options]");
        const qsizetype at = text.indexOf(options);
        // " [options]" is replaced only when it falls on the first line.
        if (at >= 0 && at < text.indexOf(QLatin1Char('\n')))
            text.replace(at, options.size(),
                         QLatin1Char(' ') + QCoreApplication::translate("velmora::CommandLine", "[параметры]"));
    }
    // Only the heading on a line of its own is renamed.
    text.replace(QLatin1Char('\n') + QCoreApplication::translate(qt, "Options:") + QLatin1Char('\n'),
                 QLatin1Char('\n') + QCoreApplication::translate("velmora::CommandLine", "Параметры:")
                     + QLatin1Char('\n'));
    return text;
}

} // namespace velmora
