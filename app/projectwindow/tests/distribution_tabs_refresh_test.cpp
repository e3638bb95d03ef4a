// The tab strip's changes come in bursts: the first posts the refresh, the
// others only change the tabs; the refresh rebuilds the tree once, and only
// for the active project once it is open.
#include "projectwindow/mdi_child.h"
#include "services/main_window_services.h"

#include <QCoreApplication>

#include "platform/testing/test_application.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "project_file_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fer;

namespace {

class ActiveServices : public TMainWindowServices {
public:
    TProjectDocument* active = nullptr;
    QStringList selector;
    int selectorUpdates = 0;
    TProjectDocument* ActiveChild() const override { return active; }
    void SetDistribSelector(const QStringList& items, const QString&) override
    {
        selector = items;
        ++selectorUpdates;
    }
};

struct DistributionTabsRefresh : ::testing::Test {
    void SetUp() override
    {
        c.SetFileName(QString());
        c.SetDocState(tsOperational);
        c.TabSet1 = QStringList{"TGBT"};
        c.RebuildTreeView = [this] { ++rebuilt; };
        services.active = &c;
    }
    void TearDown() override { platform::DialogTestHook::reset(); }
    // The application, the answered dialogs and the configuration folder
    // come before the project window.
    QApplication& application = platform::test_support::app();
    QTemporaryDir dir;
    QStringList shown;
    int answer = mrNo;
    bool configured = [this] {
        platform::AnswerDialogsFrom(shown, answer);
        fer::test::SetUpConfigFolder(dir.filePath("cfg"));
        return true;
    }();
    TMDIChild c;
    ActiveServices services;
    TMainWindowServicesScope scope{&services};
    int rebuilt = 0;
};

} // namespace

TEST_F(DistributionTabsRefresh, TenBoardsAddedInARowRebuildTheTreeOnce)
{
    services.selectorUpdates = 0;
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(c.MajFSection(QString(), QStringLiteral("TD%1").arg(i), 1));
    EXPECT_TRUE(c.FDiffereMajCurdistPost);
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(services.selectorUpdates, 10);
    EXPECT_EQ(services.selector.size(), 11);
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilt, 1);
    EXPECT_FALSE(c.FDiffereMajCurdistPost);
}

TEST_F(DistributionTabsRefresh, EachKindOfChangeKeepsTheTabOrder)
{
    struct Case {
        const char* item;
        const char* newItem;
        int typMaj;
        bool result;
        QStringList tabs;
        int rebuilds;
    };
    const Case cases[] = {
        {"", "TD1", 1, true, {"TGBT", "TD2", "TD1"}, 1},
        {"", "td2", 1, true, {"TGBT", "TD2"}, 1}, // already a tab: none added, still refreshed
        {"TD2", "", 2, true, {"TGBT"}, 1},
        {"TGBT", "TG", 3, true, {"TG", "TD2"}, 1}, // renamed in place
        {"TGBT", "X", 4, false, {"TGBT", "TD2"}, 0}, // nothing changed, no rebuild
    };
    for (const Case& k : cases) {
        c.TabSet1 = QStringList{"TGBT", "TD2"};
        rebuilt = 0;
        services.selectorUpdates = 0;
        EXPECT_EQ(c.MajFSection(QString::fromUtf8(k.item), QString::fromUtf8(k.newItem), k.typMaj), k.result);
        EXPECT_EQ(c.TabSet1, k.tabs) << k.typMaj;
        EXPECT_EQ(services.selectorUpdates, 1);
        EXPECT_TRUE(c.FDiffereMajCurdistPost);
        QCoreApplication::processEvents();
        EXPECT_EQ(rebuilt, k.rebuilds) << k.typMaj;
        EXPECT_FALSE(c.FDiffereMajCurdistPost);
    }
}

TEST_F(DistributionTabsRefresh, AProjectBeingOpenedOrInactiveOnlyClearsThePendingRefresh)
{
    for (const bool opening : {true, false}) {
        c.SetDocState(opening ? tsInitialize : tsOperational);
        services.active = opening ? &c : nullptr;
        rebuilt = 0;
        c.MajFSection(QString(), QStringLiteral("TD9"), 1);
        EXPECT_TRUE(c.FDiffereMajCurdistPost);
        QCoreApplication::processEvents();
        EXPECT_EQ(rebuilt, 0);
        EXPECT_FALSE(c.FDiffereMajCurdistPost);
    }
}

TEST_F(DistributionTabsRefresh, ATreeBuiltAfterTheBurstsLastChangeIsNotBuiltAgain)
{
    // Built after the burst (as the opening's window does): nothing more to show.
    c.MajFSection(QString(), QStringLiteral("TD1"), 1);
    c.MajFSection(QString(), QStringLiteral("TD2"), 1);
    c.TreeBuilt();
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilt, 0);
    EXPECT_FALSE(c.FDiffereMajCurdistPost);
    // A change after that build, in the same burst, is still shown.
    c.MajFSection(QString(), QStringLiteral("TD3"), 1);
    c.TreeBuilt();
    c.MajFSection(QString(), QStringLiteral("TD4"), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(c.TabSet1, (QStringList{"TGBT", "TD1", "TD2", "TD3", "TD4"}));
}
