// The creation stages: the code of the failing stage, and the stages after it skipped.
#include "services/creation_stages.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace fer;

namespace {

class CreationStages : public ::testing::Test {
protected:
    // StartupCode outlives a test, so it is zeroed on both sides; a leftover code would survive a
    // failing stage that does not overwrite.
    void SetUp() override { StartupCode = 0; }
    void TearDown() override { StartupCode = 0; }
    QStringList announced;
    QStringList ran;
    std::function<void(const QString&)> splash = [this](const QString& t) { announced << t; };
    TCreationStage ok(const char* name, int32_t code, bool overwrite = false)
    {
        // The closure keeps the bare pointer, so names must outlive the stage, as string literals
        // do.
        return {QString::fromLatin1(name), code, overwrite, [this, name] { ran << QString::fromLatin1(name); }};
    }
    TCreationStage failing(const char* name, int32_t code, bool overwrite = false)
    {
        return {QString::fromLatin1(name), code, overwrite, [] { throw std::runtime_error("stage"); }};
    }
};

TEST_F(CreationStages, AllRunInOrderAndLeaveNoCode)
{
    EXPECT_TRUE(RunCreationStages({ok("a", 1200), ok("b", 1300)}, splash));
    EXPECT_EQ(ran, (QStringList{"a", "b"}));
    EXPECT_EQ(announced, (QStringList{"a", "b"}));
    EXPECT_FALSE(StartupFailed());
}

TEST_F(CreationStages, AFailureStopsTheLaterStagesAndKeepsAFinerCode)
{
    // The menu set-up left its finer code before failing: the outer code does not replace it.
    StartupCode = 1105;
    // A stage is announced before it runs: "menus" is announced although it fails, while "modules"
    // is neither announced nor run.
    EXPECT_FALSE(RunCreationStages({failing("menus", 1100), ok("modules", 1200)}, splash));
    EXPECT_EQ(StartupCode, 1105);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(announced, (QStringList{"menus"}));
}

TEST_F(CreationStages, OverwritingCodesReplaceAnEarlierOne)
{
    // The same earlier code as in the previous test, but the overwrite flag lets 1008 replace it.
    StartupCode = 1105;
    EXPECT_FALSE(RunCreationStages({failing("boxes", 1008, true)}, splash));
    EXPECT_EQ(StartupCode, 1008);
    StartupCode = 0;
    // The flag acts only on failure: "theme" succeeds and leaves 0, then the second stage sets
    // 1003. An empty splash callback and an empty title are accepted.
    EXPECT_FALSE(RunCreationStages({ok("theme", 1002, true), failing("", 1003, true)}, {}));
    EXPECT_EQ(StartupCode, 1003);
}

} // namespace
