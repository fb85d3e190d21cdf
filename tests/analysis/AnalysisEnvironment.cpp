// The analysis texts speak the program's language: the tests run under
// Russian, as the program does for a Russian reader, whatever the machine's
// locale; a test that checks English installs it and puts Russian back.
#include "core/ProgramLanguage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class AnalysisEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        velmora::installProgramLanguage(velmora::Language::Russian);
    }

    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "test_analysis";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new AnalysisEnvironment);

} // namespace
