// The help page of each language names the program's menus, windows,
// buttons and messages as the program in that language shows them.
#include "MainWindowFixture.h"
#include "ShownTexts.h"
#include "core/ProgramLanguage.h"
#include "support/RecordingNotifier.h"
#include "ui/DailyCompanion.h"

#include <algorithm>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace velmora::test {
namespace {

// Reads the whole file as UTF-8. A file that cannot be opened gives an empty string, and both
// tests reject that through their ASSERT_FALSE on the page.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The markup's entities and the breaks of the source lines read as text.
QString plainText(const QString& html)
{
    // Parsing as HTML turns entities such as &amp; into their characters. simplified() then
    // collapses each run of whitespace, including a line break inside a name, into one space.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// Every text of the program in a language, as a whole-text pattern:
// placeholders match any text, mnemonic markers and soft hyphens are gone.
std::vector<QRegularExpression> catalogueTexts(Language language)
{
    // Both languages read the same catalogue. For Russian each message's source element is taken,
    // and for any other language its translation.
    const QString ts = readText(QStringLiteral(VELMORA_TRANSLATIONS_FOLDER "/velmora_en.ts"));
    // The lazy groups pair each source with the first translation after it. DotMatchesEverything
    // lets a message span several lines. Both patterns are static, so they are compiled once.
    static const QRegularExpression message(
        QStringLiteral("<source>(.*?)</source>.*?<translation[^>]*>(.*?)</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression form(QStringLiteral("<numerusform>(.*?)</numerusform>"));
    // These two texts are taken as program texts besides those read from the catalogue.
    QStringList texts = {QStringLiteral("OK"), QStringLiteral("Язык / Language")};
    for (auto it = message.globalMatch(ts); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (language == Language::Russian) {
            texts << m.captured(1);
            continue;
        }
        const QString translated = m.captured(2);
        // A plural message holds several numerus forms, and each form becomes a text of its own.
        // Any other translation is kept whole.
        if (!translated.contains(QLatin1String("<numerusform>"))) {
            texts << translated;
            continue;
        }
        for (auto forms = form.globalMatch(translated); forms.hasNext();)
            texts << forms.next().captured(1);
    }
    std::vector<QRegularExpression> patterns;
    for (QString text : texts) {
        // Each text is cleaned the same way as the help's quotes before it becomes a pattern, so
        // the two sides compare alike.
        text = shownCaption(plainText(text)).remove(QChar(0x00AD));
        QString pattern = QRegularExpression::escape(text);
        pattern.replace(QRegularExpression(QStringLiteral("\\\\%L?[0-9n]|%L?[0-9n]")), QStringLiteral(".+"));
        patterns.emplace_back(QRegularExpression::anchoredPattern(pattern));
    }
    return patterns;
}

class HelpNames : public MainWindowFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The language is installed before start() so the window is built with that language's
        // texts. TearDown puts Russian back for the tests that follow.
        installProgramLanguage(GetParam());
        writeProfiles({makeRecord(QStringLiteral("Anna"), QStringLiteral("01.01.1990"), 0, 1),
                       makeRecord(QStringLiteral("Boris"), QStringLiteral("05.06.1985"))});
        start();
        // The commands the daily companion adds to the menus.
        new DailyCompanion(*form, windows->specialDaysWindow, notifier, clock);
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        installProgramLanguage(Language::Russian);
    }

    QString helpPage() const
    {
        // A missing page reads as empty, and each test stops on it.
        return readText(QStringLiteral(VELMORA_HELP_FOLDER) + (GetParam() == Language::Russian
                                                                    ? QStringLiteral("/help.html")
                                                                    : QStringLiteral("/help_en.html")));
    }

    // The item a path such as "Settings → Reminders…" names, or null.
    const QAction* menuItem(const QStringList& path) const
    {
        // Walks the path one level at a time, starting at the menu bar. At each level the last
        // non-separator action whose shown caption equals the name is taken. An action without a
        // submenu leaves an empty next level, so a path that goes on past it finds nothing and
        // returns null.
        QList<QAction*> level = form->menuBar()->actions();
        const QAction* found = nullptr;
        for (const QString& name : path) {
            found = nullptr;
            for (const QAction* action : level) {
                if (!action->isSeparator() && shownCaption(action->text()) == name)
                    found = action;
            }
            if (!found)
                return nullptr;
            level = found->menu() ? found->menu()->actions() : QList<QAction*>();
        }
        return found;
    }

    // Handed to the daily companion in SetUp. As a member it exists for as long as the fixture.
    RecordingNotifier notifier;
};

TEST_P(HelpNames, EveryMenuPathOfTheHelpIsAMenuItem)
{
    const QString page = helpPage();
    ASSERT_FALSE(page.isEmpty());
    // In bold in the text, or in a cell of the settings table.
    static const QRegularExpression bold(QStringLiteral("<(?:b|td)>([^<]*→[^<]*)</(?:b|td)>"));
    int paths = 0;
    // The pattern's [^<]* keeps each match inside one element, so a bold path with markup inside
    // it is not looked at.
    for (auto it = bold.globalMatch(page); it.hasNext(); ++paths) {
        // Splitting on the arrow with its spaces relies on plainText having turned each run of
        // whitespace into a single space.
        const QStringList path = plainText(it.next().captured(1)).split(QStringLiteral(" → "));
        EXPECT_NE(menuItem(path), nullptr) << path.join(QStringLiteral(" → ")).toStdString();
    }
    // Guards against the pattern silently matching nothing, which would let every check above
    // pass.
    EXPECT_GT(paths, 5);
}

TEST_P(HelpNames, EveryQuotedNameIsAProgramText)
{
    const QString page = helpPage();
    ASSERT_FALSE(page.isEmpty());
    const std::vector<QRegularExpression> texts = catalogueTexts(GetParam());
    // Quotes that name no text of the program: letters, a sign, a word.
    const QStringList notNames = {QStringLiteral("+"),     QStringLiteral("Ł"),       QStringLiteral("Ә"),
                                  QStringLiteral("today"), QStringLiteral("сегодня"),
                                  QStringLiteral("Name - dd.mm.yyyy"), QStringLiteral("Имя - дд.мм.гггг")};
    // Either kind of quotes is matched, and the text between them may not hold a closing quote of
    // either kind.
    static const QRegularExpression quoted(QStringLiteral("[«“]([^»”]*)[»”]"));
    int names = 0;
    for (auto it = quoted.globalMatch(page); it.hasNext();) {
        const QString name = plainText(it.next().captured(1));
        if (notNames.contains(name))
            continue;
        ++names;
        // A name passes when any catalogue pattern matches it whole.
        const bool known = std::any_of(texts.begin(), texts.end(),
                                       [&](const QRegularExpression& text) { return text.match(name).hasMatch(); });
        EXPECT_TRUE(known) << name.toStdString();
    }
    EXPECT_GT(names, 10);
}

// The name generator gives each instance a readable suffix, Russian or English, instead of an
// index.
INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpNames, ::testing::Values(Language::Russian, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::Russian ? "Russian" : "English";
                         });

} // namespace
} // namespace velmora::test
