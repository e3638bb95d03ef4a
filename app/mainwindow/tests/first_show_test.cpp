// The first showing of the main window: a creation failure is reported once
// and closes the program; the start-up's view of the ribbon.
#include "services/creation_stages.h"
#include "services/fatal_quit.h"
#include "mainwindow/main_window.h"
#include "startup_fixture.h"

#include <QFile>
#include <QTabWidget>
#include <QToolBar>

using namespace fer;

namespace {

class FirstShow : public fer::test_support::StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        FatalQuitInProgress = false;
        StartupCode = 0;
        SaveLocaleOverride(QStringLiteral("FRA"));
        InitStartupConfig();
    }
    void TearDown() override
    {
        StartupCode = 0;
        FatalQuitInProgress = false;
        StartupFixture::TearDown();
    }
};

struct FailureCase {
    const char* label;
    int code;
    bool boxShown;
};

class CreationFailure : public FirstShow, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CreationFailure, IsReportedOnceAndStopsTheStart)
{
    const FailureCase& c = GetParam();
    TMainFerlan5 window;
    StartupCode = c.code;
    window.show();
    EXPECT_FALSE(window.FerlanInitialized);
    int boxes = 0;
    for (const QString& d : dialogs)
        if (d.contains(QStringLiteral("(Code: %1)").arg(c.code)))
            ++boxes;
    EXPECT_EQ(boxes, c.boxShown ? 1 : 0) << dialogs.join(QLatin1Char('|')).toStdString();
    if (c.boxShown)
        EXPECT_TRUE(dialogs.join(QLatin1Char('|')).contains(QStringLiteral("Erreur au chargement de Pravelo")));
    // Nothing opens afterwards.
    EXPECT_EQ(window.OpenOrCreateDocument(QString(), false, true), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Codes, CreationFailure,
                         ::testing::Values(FailureCase{"Menus1105", 1105, true}, FailureCase{"Stage1200", 1200, true},
                                           FailureCase{"Folders1001", 1001, false},
                                           FailureCase{"RequiredFile1020", 1020, false},
                                           FailureCase{"RequiredFile1023", 1023, false}),
                         [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.label); });

TEST_F(FirstShow, StartsOnTheHomeTabWithTheViewBarsHidden)
{
    const QString stale = install + QStringLiteral("Config/CustomTabbedDockingLayout.ini");
    touch(stale);
    TMainFerlan5 window;
    window.show();
    ASSERT_TRUE(window.FerlanInitialized);
    const TCommandSurfaces& s = window.Surfaces();
    EXPECT_EQ(s.ribbon->currentIndex(), s.tabIndex.value(QStringLiteral("dxRibbonAccueil")));
    for (const char* tab : {"dxRibbonFolios", "dxRibbonMeArmoire", "dxRibbonChemins"})
        EXPECT_FALSE(s.isVisible(QString::fromLatin1(tab))) << tab;
    for (const char* bar : {"dxBarRecherche", "dxBarDisp", "dxBarUGen"})
        EXPECT_FALSE(s.toolbars.value(QString::fromLatin1(bar))->isVisible()) << bar;
    EXPECT_FALSE(s.isVisible(QStringLiteral("ActSchemaFolios")));
    EXPECT_FALSE(QFile::exists(stale));
}

} // namespace
