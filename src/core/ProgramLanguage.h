#pragma once
// The language the program speaks: Russian (the texts as written) or
// English (translated), chosen by the system's locale unless the person
// picked one; the choice lives in data/language, beside settings.qdn.
#include <QLocale>
#include <QString>
#include <QStringList>

namespace velmora {

enum class Language { Russian, English };
enum class LanguageChoice { System, Russian, English };

QString languageChoiceFile(const QString& programFolder);
// The stored choice; System when there is none or it cannot be read.
LanguageChoice readLanguageChoice(const QString& programFolder);
// Stores the choice (System removes the file). Throws IoError.
void writeLanguageChoice(const QString& programFolder, LanguageChoice choice);

// Russian for a Russian locale (the first of the locale's languages that
// is Russian or English decides), English for every other language.
Language systemLanguage(const QStringList& uiLanguages = QLocale::system().uiLanguages());
Language languageFor(LanguageChoice choice);

// Installs the program's and Qt's catalogues for `language` and makes its
// locale the default one, so numbers, month and day names follow it. Needs
// a QCoreApplication; a second call replaces the first one's catalogues.
void installProgramLanguage(Language language);
// The language installed last (Russian before any).
Language programLanguage();
QLocale languageLocale(Language language);

// The first day of the calendars' weeks: Monday in Russian, the person's
// own locale's first day otherwise (Sunday in the United States).
Qt::DayOfWeek weekStart(Language language, const QLocale& system = QLocale::system());

// The help page of the program's language beside the Russian page
// `russianPage` while there is one; the Russian page otherwise.
QString helpPageInLanguage(const QString& russianPage);

} // namespace velmora
