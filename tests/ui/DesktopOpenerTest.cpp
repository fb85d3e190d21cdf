// Opening files and addresses on a system without a desktop launcher.
#include "platform/DesktopOpener.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// No xdg-open and no browser the toolkit could fall back on.
class NoLauncher {
public:
    // Each of the three variables is saved with whether it was set at all. PATH then points at an
    // empty temporary folder, so no launcher program can be found by name.
    NoLauncher()
    {
        for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"})
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("PATH", empty_.path().toLocal8Bit());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    ~NoLauncher()
    {
        // A variable that was unset before is unset again rather than set to an empty value, since
        // code that tests for its presence would see the two differently.
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    // Built before the constructor body runs, so its path is ready when PATH is replaced.
    TempFolder empty_;
    std::vector<Saved> saved_;
};

TEST(DesktopOpener, WithoutALauncherSaysWhatCouldNotBeOpenedAndWhereItIs)
{
    TempFolder folder;
    folder.write(QStringLiteral("Таблицы/Анна.html"), "<html></html>");
    const QString file = folder.file(QStringLiteral("Таблицы/Анна.html"));
    struct Case {
        QUrl url;
        QString named; // in the message
    } const cases[] = {
        {QUrl::fromLocalFile(file), QDir::toNativeSeparators(file)},
        {QUrl(QStringLiteral("https://velmora.example.org")), QStringLiteral("https://velmora.example.org")},
        {QUrl(QStringLiteral("mailto:author@velmora.example.org")), QStringLiteral("author@velmora.example.org")},
    };
    // Made after the file is written and kept for the whole loop; its destructor restores the
    // environment even when an ASSERT ends the test early.
    NoLauncher noLauncher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        RecordingPrompter prompter;
        DesktopOpener opener(prompter);
        EXPECT_FALSE(opener.openDocument(c.url));
        // An ASSERT returns from the whole test, so a wrong prompt count skips the remaining
        // cases.
        ASSERT_EQ(prompter.prompts.size(), 1u);
        EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Error);
        // For the local file the message must name the path with native separators, not the URL
        // form.
        EXPECT_TRUE(prompter.prompts[0].text.contains(c.named)) << prompter.prompts[0].text.toStdString();
        EXPECT_TRUE(prompter.prompts[0].text.contains(QStringLiteral("xdg-utils")));
    }
}

} // namespace
} // namespace velmora::test
