/*
 * Registers a global test environment that, before any UI test, picks the offscreen platform
 * unless one is set and points XDG_CONFIG_HOME at a temporary folder. It then builds the single
 * Application and appends each error it reports to a shared list. TearDown destroys the
 * application before deleting the folder; testConfigHome returns an empty string when no folder
 * exists.
 */
#include "UiEnvironment.h"

#include "core/ProgramLanguage.h"
#include "platform/Application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {

namespace {

QTemporaryDir* configHome = nullptr;

class UiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        configHome = new QTemporaryDir;
        // Set before the Application is constructed, so it sees the temporary folder from the
        // start.
        qputenv("XDG_CONFIG_HOME", configHome->path().toUtf8());
        app_ = std::make_unique<Application>(argc_, argv_);
        // The texts the tests assert are Russian, whatever the machine's locale.
        installProgramLanguage(Language::Russian);
        QCoreApplication::setApplicationName(QStringLiteral("Velmora!!!"));
        QApplication::setQuitOnLastWindowClosed(false);
        app_->setErrorSink([](const QString& text) { reportedErrors().push_back(text); });
    }

    void TearDown() override
    {
        // The application goes first, while the folder it may use still exists.
        app_.reset();
        delete configHome;
        configHome = nullptr;
    }

private:
    int argc_ = 1;
    // A writable array, since argv needs non-const char*; the seven letters plus the terminator
    // fill all eight chars.
    char name_[8] = "test_ui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
};

// Runs during static initialization; gtest takes ownership of the environment.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new UiEnvironment);

} // namespace

std::vector<QString>& reportedErrors()
{
    static std::vector<QString> errors;
    return errors;
}

QString testConfigHome()
{
    return configHome ? configHome->path() : QString();
}

} // namespace velmora::test
