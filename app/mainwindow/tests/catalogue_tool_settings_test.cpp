// The outside catalogue tool's database password: no password is built into
// the program; the one a user put in the options is the one used.
#include "mainwindow/main_window.h"
#include "mainwindow/startup_configuration.h"
#include "platform/registry/registry.h"
#include "sample_projects_fixture.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

class CatalogueToolSettings : public fer::test_support::SampleProjectsFixture {};

TEST_F(CatalogueToolSettings, NoPasswordIsBuiltInOnlyTheOneAUserGaveIsUsed)
{
    EXPECT_TRUE(TMainWindowServices().CatalogueToolPassword().isEmpty());
    TMainFerlan5& w = shown();
    EXPECT_TRUE(w.CatalogueToolPassword().isEmpty());
    {
        platform::TRegistry reg(CfgRoot);
        ASSERT_TRUE(reg.OpenKey(OptionsRegKey(), true));
        reg.WriteString(QStringLiteral("TKRDatabasePassword"), QStringLiteral("mot-de-passe"));
    }
    EXPECT_EQ(w.CatalogueToolPassword(), QStringLiteral("mot-de-passe"));
}

} // namespace
