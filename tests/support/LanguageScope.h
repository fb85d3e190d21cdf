#pragma once
// Runs part of a test in one of the program's languages, Russian again at
// its end. The catalogues need an application: a test program without one
// gets one from the first scope, lasting the run.
#include "core/ProgramLanguage.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace velmora::test {

class LanguageScope {
public:
    explicit LanguageScope(Language language)
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "velmora-test";
            static char* argv[] = {name, nullptr};
            static QCoreApplication* const app = new QCoreApplication(argc, argv);
            (void)app;
        }
        installProgramLanguage(language);
    }
    ~LanguageScope() { installProgramLanguage(Language::Russian); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

inline bool hasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

} // namespace velmora::test
