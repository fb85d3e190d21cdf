/*
 * Chooses the language the program speaks and installs its translation catalogues. The choice is
 * kept as a small text file in the data folder. readLanguageChoice and languageFor turn it into a
 * Language, and systemLanguage decides when no choice is stored. installProgramLanguage then
 * replaces any earlier translators, sets the default locale and records the language in
 * installedLanguage, which programLanguage and helpPageInLanguage read back.
 */
#include "core/ProgramLanguage.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

// Q_INIT_RESOURCE may not be used inside a namespace, so the resource set is registered from this
// free function outside velmora.
static void initTranslationResources()
{
    Q_INIT_RESOURCE(velmora_translations);
}

namespace velmora {

namespace {

// The size limit handed to readWholeFile; a valid file holds only a two-letter code and a line
// end.
constexpr qint64 kLongestChoiceFile = 64;

Language installedLanguage = Language::Russian;
// QCoreApplication does not take ownership of installed translators. They are owned here and live
// until the next installProgramLanguage removes them.
std::vector<std::unique_ptr<QTranslator>>& installedTranslators()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString choiceText(LanguageChoice choice)
{
    return choice == LanguageChoice::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

void installCatalogue(const QString& name, const QString& folder, const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    // A catalogue that cannot be found or loaded is skipped without a message, and the texts then
    // stay as written.
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    installedTranslators().push_back(std::move(translator));
}

} // namespace

QString languageChoiceFile(const QString& programFolder)
{
    return dataFolderPath(programFolder) + QStringLiteral("language");
}

LanguageChoice readLanguageChoice(const QString& programFolder)
{
    const QString path = languageChoiceFile(programFolder);
    if (!QFile::exists(path))
        return LanguageChoice::System;
    try {
        // trimmed lets "ru\n", as writeLanguageChoice writes it, match, and a hand-edited " en "
        // match as well.
        const QString text = QString::fromUtf8(readWholeFile(path, kLongestChoiceFile)).trimmed();
        if (text == QLatin1String("ru"))
            return LanguageChoice::Russian;
        if (text == QLatin1String("en"))
            return LanguageChoice::English;
    } catch (const IoError&) {
        // An unreadable choice is no choice: the locale decides.
    }
    return LanguageChoice::System;
}

void writeLanguageChoice(const QString& programFolder, LanguageChoice choice)
{
    const QString path = languageChoiceFile(programFolder);
    if (choice == LanguageChoice::System) {
        // A missing file already means System, so only an existing file is removed. A nonzero
        // result from removeFile counts as failure.
        if (fileOrLinkExists(path) && removeFile(path, Writer::DataOwner) != 0)
            throw IoError(QCoreApplication::translate("velmora::ProgramLanguage",
                                                      "Не удаляется файл %1").arg(path));
        return;
    }
    // choiceText is reached here only for Russian or English.
    writeFileAtomically(path, (choiceText(choice) + QLatin1Char('\n')).toUtf8(), Writer::DataOwner);
}

Language systemLanguage(const QStringList& uiLanguages)
{
    // The first entry starting with ru or en wins: {"de-DE", "ru-RU", "en-US"} gives Russian, and
    // a list with neither gives English.
    for (const QString& name : uiLanguages) {
        if (name.startsWith(QLatin1String("ru"), Qt::CaseInsensitive))
            return Language::Russian;
        if (name.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
            return Language::English;
    }
    return Language::English;
}

Language languageFor(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Russian:
        return Language::Russian;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::System:
        break;
    }
    return systemLanguage();
}

QLocale languageLocale(Language language)
{
    return language == Language::Russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                         : QLocale(QLocale::English, QLocale::UnitedStates);
}

Qt::DayOfWeek weekStart(Language language, const QLocale& system)
{
    return language == Language::Russian ? Qt::Monday : system.firstDayOfWeek();
}

void installProgramLanguage(Language language)
{
    initTranslationResources();
    // Translators are removed from the application before the vector destroys them, so the
    // application never keeps a pointer to a deleted one.
    for (const auto& translator : installedTranslators())
        QCoreApplication::removeTranslator(translator.get());
    installedTranslators().clear();

    const QLocale locale = languageLocale(language);
    // Setting the default locale makes later QLocale() objects format numbers and names in this
    // language.
    QLocale::setDefault(locale);
    installedLanguage = language;
    // Russian needs only the plural forms of the program's texts (and the
    // texts Qt's catalogue lacks), plus Qt's catalogue of its standard
    // buttons and dialogs; Qt speaks English by itself.
    installCatalogue(QStringLiteral("velmora"), QStringLiteral(":/i18n"), locale);
    if (language != Language::English)
        installCatalogue(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath), locale);
}

Language programLanguage()
{
    return installedLanguage;
}

QString helpPageInLanguage(const QString& russianPage)
{
    if (installedLanguage == Language::Russian)
        return russianPage;
    // The English page is looked for in the Russian page's folder, under a fixed name.
    const QString own = QFileInfo(russianPage).dir().filePath(QStringLiteral("help_en.html"));
    return QFileInfo::exists(own) ? own : russianPage;
}

} // namespace velmora
