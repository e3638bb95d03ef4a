// The commands' captions, hints and shortcuts, and how the surfaces show them.
#include "mainwindow/command_captions.h"
#include "mainwindow/command_surfaces.h"
#include "mainwindow/menu_setup.h"
#include "mainwindow/ribbon_layout.h"
#include "platform/testing/test_application.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

using namespace fer;

namespace {

// Names that begin with neither Act nor Export are passed over, so a command of another prefix may
// lack a caption or hint without failing here. The name is streamed into the message because the
// loop carries on after a failure and one run can report several commands.
TEST(CommandCaptions, EveryCommandOfTheSurfacesHasACaption)
{
    for (const QString& name : AllCommandNames()) {
        if (!name.startsWith(QLatin1String("Act")) && !name.startsWith(QLatin1String("Export")))
            continue;
        EXPECT_FALSE(CommandCaption(name).isEmpty()) << name.toStdString();
        EXPECT_FALSE(CommandHint(name).isEmpty()) << name.toStdString();
    }
}

// One row of the table. The caption and hint are read as UTF-8 and the name and keys as Latin-1,
// so accented text belongs in the first two only. An empty string in keys stands for a command
// without a shortcut.
struct CaptionCase {
    const char* name;
    const char* caption;
    const char* hint;
    const char* keys;
};

class CaptionTable : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTable, CaptionHintAndShortcut)
{
    const CaptionCase& c = GetParam();
    // fromUtf8 is needed for captions such as "&Nouveau à partir d’un modèle ...": read as
    // Latin-1, the à alone would become two characters and the comparison would fail.
    EXPECT_EQ(CommandCaption(QString::fromLatin1(c.name)), QString::fromUtf8(c.caption));
    EXPECT_EQ(CommandHint(QString::fromLatin1(c.name)), QString::fromUtf8(c.hint));
    EXPECT_EQ(CommandShortcut(QString::fromLatin1(c.name)), QString::fromLatin1(c.keys));
}

// The hint is often the caption without its mnemonic and dots, but it cannot be derived from it:
// ActZoomPlusMEA is captioned "Zoom plus" and hinted "Zoom +". The last row fixes the answer for
// an unknown name, which is three empty strings. Each name also becomes a test name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, CaptionTable,
    ::testing::Values(
        CaptionCase{"ActFileNew1", "&Nouveau", "Nouveau", ""},
        CaptionCase{"ActFileSave", "&Enregistrer", "Enregistrer", "Ctrl+S"}, CaptionCase{"ActFileOpen", "&Ouvrir...", "Ouvrir", ""},
        CaptionCase{"ActFileNew", "&Nouveau à partir d’un modèle ...", "Nouveau à partir d’un modèle", ""},
        CaptionCase{"ActCirCalcul", "&Calcul automatique...", "Calcul automatique", "F8"},
        CaptionCase{"ActFilePrint", "&Imprimer ...", "Imprimer", "Ctrl+P"},
        CaptionCase{"ActSrcNormale", "Source normale", "Source normale", "F2"},
        CaptionCase{"ActCirFind", "Rec&hercher...", "Rechercher", "Ctrl+F"},
        CaptionCase{"ActDistDel", "E&ffacer une distribution", "Effacer une distribution", ""},
        CaptionCase{"ActZoomPlusMEA", "Zoom plus", "Zoom +", ""},
        CaptionCase{"ActOutilStyles", "Styles...", "Styles", "Ctrl+Y"}, CaptionCase{"NoSuchCommand", "", "", ""}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// A single & goes, a doubled one leaves one & behind, and a blank before the dots goes with them:
// "&Imprimer ..." gives "Imprimer" with no trailing space.
TEST(CommandCaptions, PlainCaptionDropsMnemonicsAndEllipsis)
{
    EXPECT_EQ(PlainCaption(QStringLiteral("Rec&hercher...")), QStringLiteral("Rechercher"));
    EXPECT_EQ(PlainCaption(QStringLiteral("Bilan && total")), QStringLiteral("Bilan & total"));
    EXPECT_EQ(PlainCaption(QStringLiteral("&Imprimer ...")), QStringLiteral("Imprimer"));
    EXPECT_EQ(PlainCaption(QString()), QString());
}

class SurfacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object has to exist before the first widget is made, since Qt aborts
        // when a QWidget is built without one.
        platform::test_support::app();
        window = std::make_unique<QMainWindow>();
        BuildCommandSurfaces(*window, s);
    }
    // Members are destroyed in reverse order, so the surfaces go before the window they were built
    // on.
    std::unique_ptr<QMainWindow> window;
    TCommandSurfaces s;
};

TEST_F(SurfacesTest, ButtonsShowCaptionsAndHints)
{
    QAction* open = s.action(QStringLiteral("ActFileOpen"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("&Ouvrir..."));
    EXPECT_EQ(open->toolTip(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(open->statusTip(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(s.action(QStringLiteral("ActCirCalcul"))->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(s.action(QStringLiteral("ActFileSave"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // Folio fields of the ribbon are named, not shown by their object name.
    EXPECT_EQ(s.action(QStringLiteral("FolioFabArmoire"))->text(), QStringLiteral("Fab. armoire"));
}

TEST_F(SurfacesTest, MenuSetupFillsTheLayerComboAndTheToolbarList)
{
    ApplyMenuSetup(s, InitMenus({}));
    ASSERT_NE(s.layerCombo, nullptr);
    EXPECT_EQ(s.layerCombo->count(), 4);
    EXPECT_EQ(s.layerCombo->itemText(0), QStringLiteral("Châssis"));
    EXPECT_EQ(s.layerCombo->itemText(3), QStringLiteral("Porte"));
    QMenu* list = s.menus.value(QStringLiteral("dxBarToolbarsListItem1"));
    ASSERT_NE(list, nullptr);
    QStringList listed;
    // Only visible entries are collected, so a bar whose entry exists but is hidden counts as not
    // listed.
    for (QAction* a : list->actions())
        if (a->isVisible())
            listed << a->text();
    // The bars outside the ribbon are listed, but for those kept from customising.
    EXPECT_FALSE(listed.contains(QStringLiteral("Environnement")));
    EXPECT_TRUE(listed.contains(QStringLiteral("Fichier")));
    EXPECT_TRUE(listed.contains(QStringLiteral("Unifilaire Général")));
    // Both selectors sit in their groups and follow their commands.
    ASSERT_NE(s.curSrc, nullptr);
    EXPECT_EQ(s.curSrc->count(), 2);
    // The command is switched off and then on again, so a selector that merely started in the
    // right state cannot pass.
    s.action(QStringLiteral("ActSrcCur"))->setEnabled(false);
    EXPECT_FALSE(s.curSrc->isEnabled());
    s.action(QStringLiteral("ActSrcCur"))->setEnabled(true);
    EXPECT_TRUE(s.curSrc->isEnabled());
}

TEST_F(SurfacesTest, SelectivityCommandHiddenTakesItsButton)
{
    ShowSelectivityCommand(s, true);
    EXPECT_TRUE(s.action(QStringLiteral("ActDispSelectivite"))->isVisible());
    // Hiding must leave the action in the surfaces with its text: it is looked up again below
    // after the call.
    ShowSelectivityCommand(s, false);
    EXPECT_FALSE(s.action(QStringLiteral("ActDispSelectivite"))->isVisible());
    EXPECT_EQ(s.action(QStringLiteral("ActDispSelectivite"))->text(), QStringLiteral("Courbes de sélectivité"));
}

} // namespace
