// The layout of the command surfaces and the menu set-up's decisions.
#include "services/creation_stages.h"
#include "mainwindow/menu_setup.h"
#include "mainwindow/ribbon_layout.h"

#include <QSet>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace fer;

namespace {

// Checks the fixed tables behind the ribbon, toolbars and menus, then what InitMenus decides from
// given inputs. InitMenus can also take a callback that receives section codes and a sink for
// trace lines; tests throw from the callback to make a chosen section fail. StartupCode is shared
// with the code under test, so the fixture clears it around each test and the failure tests read
// it afterwards to learn which section was running.
TEST(RibbonLayout, IndicesTabsAndMenusAreComplete)
{
    // Asserted rather than expected, because the checks below index up to 35 and a shorter table
    // would be read out of range.
    ASSERT_EQ(ToolbarDefs().size(), 36u);
    // Captions are pinned by position: a toolbar inserted at 12 would leave this check passing but
    // shift those at 15, 27 and 35.
    EXPECT_EQ(ToolbarDefs()[11].caption, QStringLiteral("Tableurs"));
    EXPECT_EQ(ToolbarDefs()[15].caption, QStringLiteral("Boîtes à calculs"));
    EXPECT_EQ(ToolbarDefs()[27].caption, QStringLiteral("Accès rapide"));
    EXPECT_EQ(ToolbarDefs()[35].caption, QStringLiteral("Modèles d'impression"));
    ASSERT_EQ(RibbonTabDefs().size(), 9u);
    ASSERT_EQ(MainMenuDefs().size(), 10u);
    ASSERT_EQ(CategoryCaptions().size(), 26);
    EXPECT_EQ(CategoryCaptions()[13], QStringLiteral("Boîtes à calculs"));
    // Every ribbon group is a known toolbar.
    QSet<QString> names;
    for (const TToolbarDef& t : ToolbarDefs())
        names.insert(QString::fromLatin1(t.name));
    // The check runs one way: a group missing from the toolbar names fails, while a toolbar that
    // no tab uses passes.
    for (const TRibbonTabDef& tab : RibbonTabDefs())
        for (const QString& g : tab.groups)
            EXPECT_TRUE(names.contains(g)) << g.toStdString();
    // Every command once.
    const QStringList all = AllCommandNames();
    // The set drops duplicates, so a list such as A, B, A would give 2 against 3.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    EXPECT_TRUE(all.contains(QStringLiteral("ActFileOpen")));
    EXPECT_FALSE(all.contains(QStringLiteral("Boite1")));
}

TEST(RibbonLayout, UserToolbarsKeepTheirGroupCaption)
{
    // The second argument counts only for a name without a caption of its own: "x" is ignored
    // here, while "Custom 1" takes "Mes outils".
    EXPECT_EQ(GroupCaption(QStringLiteral("Imprimer"), QStringLiteral("x")), QStringLiteral("Imprimer"));
    EXPECT_EQ(GroupCaption(QStringLiteral("Custom 1"), QStringLiteral("Mes outils")), QStringLiteral("Mes outils"));
}

class MenuSetup : public ::testing::Test {
protected:
    void SetUp() override { StartupCode = 0; }
    // The failure tests end with 1105 or 1109 in StartupCode, which would otherwise stay set for
    // later tests in the same process.
    void TearDown() override { StartupCode = 0; }
};

TEST_F(MenuSetup, DefaultDecisions)
{
    const TMenuSetupResult r = InitMenus({});
    EXPECT_FALSE(r.isVisible(QStringLiteral("Boite1")));
    EXPECT_TRUE(r.isVisible(QStringLiteral("FileImportExportItem")));
    EXPECT_FALSE(r.isVisible(QStringLiteral("FileExportNEM")));
    EXPECT_FALSE(r.isVisible(QStringLiteral("ActHelpDistributeur")));
    EXPECT_FALSE(r.isVisible(QStringLiteral("ActChangerTarif")));
    EXPECT_FALSE(r.isVisible(QStringLiteral("ActImpFBim")));
    // The partner product's export only with its model set.
    EXPECT_FALSE(r.isVisible(QStringLiteral("ActExpLumet")));
    // A second set of inputs differing in one flag ties the change in visibility to that flag.
    TMenuSetupInputs withExport;
    withExport.exportLumetVisible = true;
    EXPECT_TRUE(InitMenus(withExport).isVisible(QStringLiteral("ActExpLumet")));
    EXPECT_TRUE(r.isVisible(QStringLiteral("ActSchemaFolios")));
    EXPECT_TRUE(r.isVisible(QStringLiteral("dxBarSubItem6")));
    EXPECT_FALSE(r.printerWarning);
    EXPECT_EQ(r.captions.value(QStringLiteral("ActHelpAbout")), QStringLiteral("&A propos de Pravelo"));
    EXPECT_EQ(r.hiddenTabs.size(), 4);
    EXPECT_TRUE(r.unlistedToolbars.contains(QStringLiteral("Tableurs")));
    EXPECT_FALSE(r.unlistedToolbars.contains(QStringLiteral("Boîtes à calculs")));
    EXPECT_EQ(r.layerItems.size(), 4);
    // A run that reaches its end leaves no section code behind.
    EXPECT_EQ(StartupCode, 0);
}

TEST_F(MenuSetup, InputsDecideTheirCommands)
{
    TMenuSetupInputs in;
    // The three inputs change together, so the expectations below hold for the combination.
    in.boxInited = 2;
    in.hasDefaultPrinter = false;
    in.distributorPage = QStringLiteral("https://example.org");
    const TMenuSetupResult r = InitMenus(in);
    EXPECT_TRUE(r.isVisible(QStringLiteral("Boite1")));
    EXPECT_FALSE(r.isVisible(QStringLiteral("ActSchemaFolios")));
    EXPECT_FALSE(r.isVisible(QStringLiteral("dxbarBtnSchemaFolios")));
    EXPECT_TRUE(r.printerWarning);
    EXPECT_TRUE(r.isVisible(QStringLiteral("ActHelpDistributeur")));
}

TEST_F(MenuSetup, AFailingSectionLeavesItsCode)
{
    EXPECT_THROW(InitMenus({},
                           [](int code) {
                               if (code == 1105)
                                   throw std::runtime_error("section");
                           }),
                 std::runtime_error);
    // The code must survive the exception leaving InitMenus, since it tells which section failed.
    EXPECT_EQ(StartupCode, 1105);
    // Creation's outer code does not replace it.
    EXPECT_FALSE(RunCreationStages({{QString(), 1100, false,
                                     [] {
                                         // Here the exception stops at RunCreationStages, which
                                         // returns false instead of passing it on; the stage's own
                                         // code is 1100, the nested section's 1105.
                                         InitMenus({}, [](int c) {
                                             if (c == 1105)
                                                 throw std::runtime_error("s");
                                         });
                                     }}},
                                   {}));
    EXPECT_EQ(StartupCode, 1105);
}

TEST_F(MenuSetup, TheTraceFramesTheMenuSectionsAndNamesTheDisplayItems)
{
    QStringList lines;
    InitMenus({}, {}, [&](const QString& line) { lines << line; });
    const QString rule(49, QLatin1Char('='));
    for (const char* title :
         {"Initialize File Menu", "Initialize Edit Menu", "Initialize Display Menu", "Initialize Tools Menu"}) {
        const qsizetype at = lines.indexOf(QString::fromLatin1(title));
        // indexOf gives -1 for a missing title, so this bound catches that and also keeps the
        // access at two lines before in range.
        ASSERT_GE(at, 2) << title;
        EXPECT_TRUE(lines.at(at - 2).isEmpty()) << title;
        EXPECT_EQ(lines.at(at - 1), rule) << title;
        EXPECT_EQ(lines.at(at + 1), rule) << title;
    }
    // Each display item is named before it is decided and passed after.
    for (const char* item : {"ActEditSheetFind", "PrinterEx", "ActDispSelectivite", "ActDispStateBar"}) {
        const qsizetype at = lines.indexOf(QString::fromLatin1(item));
        ASSERT_GE(at, 0) << item;
        // value gives an empty string past the end, so an item on the last line fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(lines.value(at + 1), QStringLiteral("Passed")) << item;
    }
    const qsizetype end = lines.indexOf(QStringLiteral("1109 Passed"));
    // Also fails when the closing line is missing, as -1 cannot exceed the index of an item
    // already found.
    ASSERT_GT(end, lines.indexOf(QStringLiteral("ActDispStateBar")));
    EXPECT_EQ(lines.value(end + 1), QStringLiteral("-------"));
    EXPECT_LT(end, lines.indexOf(QStringLiteral("Initialize Tools Menu")));
}

TEST_F(MenuSetup, ATracedFailingSectionStopsTheTraceThere)
{
    QStringList lines;
    EXPECT_THROW(InitMenus({},
                           [](int code) {
                               // The callback for 1109 runs after the section's title is traced
                               // and before its first item, which is why the title is present
                               // below and ActEditSheetFind is not.
                               if (code == 1109)
                                   throw std::runtime_error("display");
                           },
                           [&](const QString& line) { lines << line; }),
                 std::runtime_error);
    EXPECT_EQ(StartupCode, 1109);
    EXPECT_TRUE(lines.contains(QStringLiteral("Initialize Display Menu")));
    EXPECT_FALSE(lines.contains(QStringLiteral("ActEditSheetFind")));
    EXPECT_FALSE(lines.contains(QStringLiteral("Initialize Tools Menu")));
}

} // namespace
