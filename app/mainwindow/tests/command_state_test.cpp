// Keys swallowed while busy, menu enabling and the summary state of the projects.
#include "mainwindow/command_state.h"

#include <Qt>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(CommandState, DocsStateIsTheFirstNotOperational)
{
    // With no project in the list there is no state to report, so the summary is tsNone.
    EXPECT_EQ(DocsState({}), tsNone);
    EXPECT_EQ(DocsState({tsOperational, tsOperational}), tsOperational);
    // List order decides, not severity: tsStoring at the second place wins over tsInitialize at
    // the third.
    EXPECT_EQ(DocsState({tsOperational, tsStoring, tsInitialize}), tsStoring);
}

struct KeyCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* label;
    int key;
    TShortCutState state;
    TShortCutAction action;
};

TShortCutState operational()
{
    TShortCutState s;
    s.hasActiveChild = true;
    s.activeState = tsOperational;
    return s;
}
// Works on its own copy of the state and overwrites all four flags, so a flag set beforehand does
// not survive the call.
TShortCutState with(TShortCutState s, bool process, bool dialog, bool ctrl = false, bool alt = false)
{
    s.processInProgress = process;
    s.printingOrDialog = dialog;
    s.ctrlDown = ctrl;
    s.leftAltDown = alt;
    return s;
}
TShortCutState storing()
{
    TShortCutState s = operational();
    s.activeState = tsStoring;
    return s;
}

class ShortCuts : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ShortCuts, FollowTheState) { EXPECT_EQ(FilterShortCut(GetParam().key, GetParam().state), GetParam().action); }

// Cases for one key differ in a single condition: F1 still gives Help in a dialog but is swallowed
// during a process, and Alt+F4 quits unless a dialog is open.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortCuts,
    ::testing::Values(
        KeyCase{"f5_in_dialog", Qt::Key_F5, with(operational(), false, true), TShortCutAction::Swallow},
        KeyCase{"f5_free", Qt::Key_F5, operational(), TShortCutAction::Pass},
        KeyCase{"f1_in_dialog", Qt::Key_F1, with(operational(), false, true), TShortCutAction::Help},
        KeyCase{"f1_free", Qt::Key_F1, operational(), TShortCutAction::Help},
        KeyCase{"ctrl_in_dialog", Qt::Key_S, with(operational(), false, true, true), TShortCutAction::Swallow},
        KeyCase{"escape_in_process", Qt::Key_Escape, with(operational(), true, false), TShortCutAction::Pass},
        KeyCase{"f1_in_process", Qt::Key_F1, with(operational(), true, false), TShortCutAction::Swallow},
        KeyCase{"any_while_storing", Qt::Key_A, storing(), TShortCutAction::Swallow},
        KeyCase{"alt_f4", Qt::Key_F4, with(operational(), false, false, false, true), TShortCutAction::Quit},
        KeyCase{"alt_f4_in_dialog", Qt::Key_F4, with(operational(), false, true, false, true),
                TShortCutAction::Swallow}),
    [](const ::testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.label); });

TEST(CommandState, MenusFollowTheActiveProject)
{
    TMenuState s;
    TMenuEnabling e = MenuEnabling(s);
    EXPECT_FALSE(e.edit || e.windows || e.circuits || e.paste);
    // The same state is built up from here on, so each check relies on the flags set before it.
    s.hasActiveChild = true;
    s.clipboardHasData = true;
    e = MenuEnabling(s);
    EXPECT_TRUE(e.edit && e.windows && e.paste);
    EXPECT_FALSE(e.circuits);
    s.operational = true;
    s.networkGroup = true;
    e = MenuEnabling(s);
    EXPECT_TRUE(e.circuits && e.distributions && e.sources);
    EXPECT_FALSE(e.insertion);
    s.view = TShowVision::tvUnifTab;
    s.treeNodeSelected = true;
    EXPECT_TRUE(MenuEnabling(s).insertion);
    // The clipboard still has data here; the synoptic group alone takes paste away.
    s.synopticGroup = true;
    EXPECT_FALSE(MenuEnabling(s).paste);
}

TEST(CommandState, StatusPanelKeepsItsLeastWidth)
{
    // The panel gets what the others leave: 1000 - (100 + 50 + 50) = 800.
    EXPECT_EQ(StatusPanelWidth(1000, {100, 50, 50}, 96), 800);
    // Only 300 - 150 = 150 is left, so the least width of 200 at 96 dpi applies.
    EXPECT_EQ(StatusPanelWidth(300, {100, 50}, 96), 200);
    // The least width scales with the resolution: 200 * 144 / 96 = 300.
    EXPECT_EQ(StatusPanelWidth(300, {100, 50}, 144), 300);
}

} // namespace
