// The navigation pane's rules: its groups, their change, the header's width,
// the view buttons, the ribbon per view, and the keyboard and wheel rules.
#include "projectwindow/navigation_groups.h"

#include <gtest/gtest.h>

using namespace fer;
using V = TShowVision;

TEST(NavigationGroups, EightGroupsInTagOrderWithTheirCaptionsHintsAndClasses)
{
    // Rows stand in the order of the group numbers, so a row's index is also the group it
    // describes. "network" is the answer expected from IsGroupeReseauElecActive, not a field of
    // the definition.
    struct Row {
        const char* caption;
        const char* hint;
        bool visible, withTree, network;
    } rows[] = {
        {"Informations", "Informations sur l'affaire", true, false, false},
        {"Synoptique", "Synoptique des distributions", true, false, true},
        {"Etude", "Etude", true, true, true},
        {"Cheminement", "Cheminement", true, false, false},
        {"Nomenclature", "Nomenclature", true, true, false},
        {"Borniers", "Borniers", false, true, false},
        {"Armoire", "Composition de l'armoire", true, true, false},
        {"Tâches", "Tâches", false, true, false},
    };
    // The loop indexes both tables up to kNavGroupCount, so a differing size has to end the test
    // first.
    ASSERT_EQ(NavGroupDefs().size(), std::size(rows));
    for (int i = 0; i < kNavGroupCount; ++i) {
        const TNavGroupDef& d = NavGroupDefs()[size_t(i)];
        EXPECT_EQ(int(d.number), i);
        EXPECT_EQ(d.caption, QString::fromUtf8(rows[i].caption)) << i;
        EXPECT_EQ(d.hint, QString::fromUtf8(rows[i].hint)) << i;
        EXPECT_EQ(d.visible, rows[i].visible) << i;
        EXPECT_EQ(d.withTree, rows[i].withTree) << i;
        EXPECT_EQ(IsGroupeReseauElecActive(i), rows[i].network) << i;
    }
    // The count itself is the first index past the end, and it gives a null pointer rather than a
    // definition.
    EXPECT_EQ(NavGroupDef(kNavGroupCount), nullptr);
    EXPECT_FALSE(IsGroupeReseauElecActive(-1));
    // 256 + 2 cut down to one byte would be 2, the study group, which is a network group; the
    // index must be checked before any such narrowing.
    EXPECT_FALSE(IsGroupeReseauElecActive(256 + NBGroupEtude)) << "an index above 255 is no group";
    // The header pictures of the groups without the tree's node.
    EXPECT_EQ(NavGroupDef(NBGroupChemins)->headerImage, 24);
    EXPECT_EQ(NavGroupDef(NBGroupTaches)->headerImage, 28);
    EXPECT_EQ(NavGroupDef(NBGroupChemins)->view, V::tvChemins);
    EXPECT_FALSE(NavGroupDef(NBGroupTaches)->showsStudyPanel);
}

TEST(NavigationGroups, TheActiveGroupChangesOnlyWhenTheMainWindowIsFreeOrTheDocumentIsBeingSetUp)
{
    // A busy main window blocks a change in the operational state, and so does asking for the
    // group already in force. While the document is being initialized both refusals are lifted, so
    // the first set-up can apply a group even if it is the current one.
    struct Case {
        int to, from;
        TDocState state;
        bool busy, allowed;
    } cases[] = {
        {NBGroupEtude, NBGroupInfos, tsOperational, false, true},
        {NBGroupEtude, NBGroupInfos, tsOperational, true, false},
        {NBGroupEtude, NBGroupInfos, tsInitialize, true, true},
        {NBGroupEtude, NBGroupEtude, tsOperational, false, false},
        {NBGroupEtude, NBGroupEtude, tsInitialize, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupChangeAllowed(c.to, c.from, c.state, c.busy), c.allowed)
            << c.to << " from " << c.from << " state " << int(c.state) << " busy " << c.busy;
}

TEST(NavigationGroups, TheCaptionPanelIsTheWiderOfThePaneAndTheTextPlusTwenty)
{
    // The text counts as 1.2 times its width: 1.2 × 50 = 60 is less than 200, so the pane's 200
    // wins and 20 is added.
    EXPECT_EQ(CaptionPanelWidth(200, 50), 220) << "a narrow text: the pane's width plus 20";
    // 1.2 × 100 = 120 is wider than the pane's 100, and 120 + 20 = 140.
    EXPECT_EQ(CaptionPanelWidth(100, 100), 140) << "1.2 times the text";
    EXPECT_EQ(CaptionPanelWidth(0, 13), 36) << "15.6 rounds to 16";
}

TEST(NavigationGroups, ViewButtonsSwitchTheViewAndRunAVariantOnlyWhenAnotherIsChosen)
{
    // The variant already in force only switches the view.
    TViewButtonClick c = ViewButtonClick(V::tvTableur, V::tvUnifTab, 1, 1);
    EXPECT_TRUE(c.switchView);
    EXPECT_FALSE(c.changeVariant);
    // Another variant on the diagram shown: no switch, the command of the variant.
    c = ViewButtonClick(V::tvUnifTab, V::tvUnifTab, 0, 2);
    EXPECT_FALSE(c.switchView);
    EXPECT_TRUE(c.changeVariant);
    EXPECT_EQ(c.variant, 2);
    EXPECT_EQ(VariantCommand(vbUnifTab, c.variant), "ActSchemaFolios");
    // The button itself, not an item.
    c = ViewButtonClick(V::tvUnifGen, V::tvUnifGen, 1, -1);
    EXPECT_FALSE(c.switchView);
    EXPECT_FALSE(c.changeVariant);
    // Without a chosen item the result keeps the variant in force, so the caller can use the field
    // in every case tested here.
    EXPECT_EQ(c.variant, 1);
    EXPECT_EQ(VariantCommand(vbUnifTab, 0), "ActSchemaSimple");
    EXPECT_EQ(VariantCommand(vbUnifTab, 1), "ActSchemaComplet");
    EXPECT_EQ(VariantCommand(vbUnifGen, 0), "ActUGenSimple");
    EXPECT_EQ(VariantCommand(vbUnifGen, 1), "ActUGenEtiq");
    // A variant the button does not have, or a button without variants such as the sheet's, gives
    // an empty command name.
    EXPECT_TRUE(VariantCommand(vbUnifGen, 2).isEmpty());
    EXPECT_TRUE(VariantCommand(vbTableur, 0).isEmpty());
    // The variants from the project.
    EXPECT_EQ(UnifTabVariant(true, true), 2);
    EXPECT_EQ(UnifTabVariant(false, true), 1);
    EXPECT_EQ(UnifTabVariant(false, false), 0);
    EXPECT_EQ(UnifGenVariant(true), 1);
}

TEST(NavigationGroups, EachViewAsksForItsRibbonTabsAndItsPressedButton)
{
    const QString lv = "dxRibbonLV", folios = "dxRibbonFolios", enclosure = "dxRibbonMeArmoire",
                  routes = "dxRibbonChemins";
    // The shown and hidden tabs are compared as lists, so their order counts as well as their
    // content; that is why the rows name the same tabs in different orders.
    struct Case {
        V view;
        bool folio, images, labels;
        QString active;
        QStringList shown, hidden;
        TViewButton pressed;
        int variant;
        bool lowVoltage;
    } cases[] = {
        {V::tvTableur, false, false, false, lv, {}, {folios, enclosure, routes}, vbTableur, 0, true},
        {V::tvUnifTab, true, true, false, folios, {folios}, {enclosure, routes}, vbUnifTab, 2, true},
        {V::tvUnifTab, false, true, false, lv, {}, {enclosure, routes, folios}, vbUnifTab, 1, true},
        {V::tvUnifTab, false, false, false, lv, {}, {enclosure, routes, folios}, vbUnifTab, 0, true},
        {V::tvUnifGen, false, false, true, lv, {}, {enclosure, folios, routes}, vbUnifGen, 1, true},
        {V::tvChemins, false, false, false, routes, {routes}, {folios, enclosure}, vbNone, 0, false},
        {V::tvArmoire, false, false, false, enclosure, {enclosure}, {folios, routes}, vbNone, 0, false},
        {V::tvNomenclature, false, false, false, enclosure, {enclosure}, {folios, routes}, vbNone, 0, false},
    };
    for (const Case& c : cases) {
        const TNavBarDisp d = NavBarDispOf(c.view, c.folio, c.images, c.labels);
        EXPECT_TRUE(d.changes);
        EXPECT_EQ(d.activeTab, c.active) << int(c.view);
        EXPECT_EQ(d.shownTabs, c.shown) << int(c.view);
        EXPECT_EQ(d.hiddenTabs, c.hidden) << int(c.view);
        EXPECT_EQ(d.pressed, c.pressed) << int(c.view);
        EXPECT_EQ(d.variant, c.variant) << int(c.view);
        EXPECT_EQ(d.setUpLowVoltage, c.lowVoltage) << int(c.view);
    }
    // All three flags are set to show that they carry no weight without a view: the ribbon is left
    // as it stands.
    const TNavBarDisp none = NavBarDispOf(V::tvNone, true, true, true);
    EXPECT_FALSE(none.changes);
    EXPECT_TRUE(none.activeTab.isEmpty());
    EXPECT_TRUE(none.hiddenTabs.isEmpty());
}

TEST(NavigationGroups, KeysAndWheel)
{
    // The first argument is the Shift key. Rebuilding needs both Shift and the general diagram;
    // either one alone just redraws.
    EXPECT_EQ(F5Action(true, V::tvUnifGen), TF5Action::RebuildGeneralDiagram);
    EXPECT_EQ(F5Action(true, V::tvUnifTab), TF5Action::Redraw) << "Shift outside the general diagram redraws";
    EXPECT_EQ(F5Action(false, V::tvUnifGen), TF5Action::Redraw);
    // The first argument says that the project is read-only, the second that the search panel has
    // the keys. A key is swallowed when the first holds without the second.
    EXPECT_TRUE(KeySwallowedReadOnly(true, false));
    EXPECT_FALSE(KeySwallowedReadOnly(true, true)) << "the search panel takes keys in a read-only project";
    EXPECT_FALSE(KeySwallowedReadOnly(false, false));
    // Three steps queued at once: one move of 3; never out of the bar's range.
    EXPECT_EQ(WheelZoomPosition(10, 0, 20, 120, 2), 13);
    EXPECT_EQ(WheelZoomPosition(10, 0, 20, -120, 2), 7);
    EXPECT_EQ(WheelZoomPosition(10, 0, 20, 0, 0), 9) << "a delta of 0 zooms out";
    // Five steps from 19 would reach 24 and are held at 20; below, five steps down from 1 would
    // reach -4 and are held at 0.
    EXPECT_EQ(WheelZoomPosition(19, 0, 20, 120, 4), 20);
    EXPECT_EQ(WheelZoomPosition(1, 0, 20, -120, 4), 0);
}
