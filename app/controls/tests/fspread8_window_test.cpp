/*
 * Checks that the grid control, its settings objects and the SS library beneath them agree. Values
 * are set through one layer and read through another, with grid.Handle() giving the tests direct
 * access to the library. The settings need a window: a grid whose owner has none answers with
 * empty values until SetParentControl gives it a parent. Changing the options afterwards keeps
 * columns, contents and sheets but puts several library settings back to their defaults.
 */
#include "controls/fspread8.h"
#include "controls/grid_cursors.h"
#include "platform/testing/test_application.h"

#include <QPalette>
#include <gtest/gtest.h>

using namespace fer;
using namespace platform::spread;

namespace {

// The application exists before any widget member of a fixture.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// The grids are locals of the test bodies, so they are destroyed before the form that is their
// parent.
struct GridWindow : AppInit, ::testing::Test {
    QWidget form;
};

TEST_F(GridWindow, OwnedByAFormTheGridHasItsWindowAndSheets)
{
    TFSpread8 grid(&form);
    EXPECT_TRUE(grid.HandleAllocated());
    ASSERT_NE(grid.Sheets(), nullptr);
    EXPECT_EQ(grid.Sheets()->SheetCount(), 1);
    EXPECT_EQ(grid.Sheets()->TabStripFont().pointSize(), 8);
    EXPECT_EQ(grid.FontCells().family(), "Arial");
    EXPECT_EQ(ScreenCursorName(5), "crDrag");
    EXPECT_EQ(ScreenCursorName(19), "crPanning_SE");
    EXPECT_EQ(ScreenCursor(11).shape(), Qt::SizeAllCursor);
    EXPECT_TRUE(ScreenCursorName(20).isEmpty());
}

TEST_F(GridWindow, WithoutAWindowedOwnerThereIsNoWindowUntilAParentComes)
{
    // A plain QObject can own the grid but offers no window to place it in.
    QObject owner;
    TFSpread8 grid(&owner);
    EXPECT_FALSE(grid.HandleAllocated());
    EXPECT_EQ(grid.Sheets(), nullptr);
    EXPECT_EQ(grid.MaxRows(), 0);
    EXPECT_TRUE(grid.GetData(1, 1).isEmpty());
    grid.SetData(1, 1, "x"); // nothing to write to, no crash
    grid.SetParentControl(&form);
    EXPECT_TRUE(grid.HandleAllocated());
    EXPECT_NE(grid.Sheets(), nullptr);
}

TEST_F(GridWindow, OwnBooleanOptionsStayInTheControl)
{
    TFSpread8 grid(&form);
    EXPECT_FALSE(grid.GetBool(40));
    grid.SetBool(40, true);
    EXPECT_TRUE(grid.GetBool(40));
    EXPECT_FALSE(SSGetBool(grid.Handle(), 37));
    // Options 60 and 70 are ignored: the stored set stays equal to this copy. Option 7, in
    // contrast, is passed on and can be read from the library itself.
    const auto before = grid.m_SetSSB;
    grid.SetBool(60, true);
    grid.SetBool(70, true);
    EXPECT_EQ(grid.m_SetSSB, before);
    EXPECT_FALSE(grid.GetBool(60));
    grid.SetBool(7, true);
    EXPECT_TRUE(SSGetBool(grid.Handle(), 7));
}

TEST_F(GridWindow, SystemColoursReachTheLibraryAsRgb)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    // Red is the low byte and blue the high one: red 0xC0, green 0x10 and blue 0x20 give 0x2010C0.
    // Values that name no system colour pass through unchanged.
    EXPECT_EQ(SysColorToRGB(clBtnFace), TColor(face.red() | face.green() << 8 | face.blue() << 16));
    EXPECT_EQ(SysColorToRGB(clNone), clNone);
    EXPECT_EQ(SysColorToRGB(0x123456), 0x123456);
    EXPECT_EQ(SysColorToRGB(-1), -1);
    TFSpread8 grid(&form);
    grid.Grid()->SetColor(clBtnFace);
    EXPECT_EQ(grid.Grid()->Color(), SysColorToRGB(clBtnFace));
}

TEST_F(GridWindow, ScrollBarsSetTheTwoLibraryBooleans)
{
    TFSpread8 grid(&form);
    grid.SetScrollBars(TScrollStyle::ssVertical);
    EXPECT_FALSE(grid.GetBool(10));
    EXPECT_TRUE(grid.GetBool(11));
    // The same value again sends nothing: a library change made meanwhile stays.
    grid.SetBool(11, false);
    grid.SetScrollBars(TScrollStyle::ssVertical);
    EXPECT_FALSE(grid.GetBool(11));
}

TEST_F(GridWindow, ChangingOptionsKeepsSettingsColumnsAndContentsButRestoresLibraryDefaults)
{
    TFSpread8 grid(&form);
    grid.resize(600, 300);
    TColumn* c = grid.Columns()->Add();
    c->SetText("Repère");
    grid.Columns()->Add()->SetColumnType(TColType::coInteger);
    grid.SetMaxRows(20);
    grid.SetData(1, 3, "C12");
    grid.SetProtect(true);
    // Unlike the protection and the texts, the next three settings are lost in SetOptions. Each
    // gets a value other than its default, so that the reset can be seen: 0x0000FF reads 0xC0C0C0
    // afterwards.
    grid.Grid()->SetColor(0x0000FF);
    grid.Style()->SetAppearance(TAppearance::ap3D);
    grid.SetEditEnterAction(TEditEnterAction::eaENTERACTION_DOWN);
    grid.Sheets()->SetSheetCount(2);
    grid.Sheets()->SetSheetName(2, "Second");
    grid.SetOptions(opNOSELECTBLOCK);
    EXPECT_EQ(grid.Sheets()->SheetCount(), 2);
    EXPECT_EQ(grid.Sheets()->GetSheetName(2), "Second");
    EXPECT_EQ(grid.MaxRows(), 20);
    EXPECT_EQ(grid.MaxCols(), 2);
    EXPECT_TRUE(grid.Protect());
    EXPECT_EQ(grid.GetData(1, 3), "C12");
    EXPECT_EQ(grid.GetData(1, SS_HEADER), "Repère");
    EXPECT_EQ(grid.GetCellType(2, 5).Typ, SS_TYPE_INTEGER);
    EXPECT_EQ(grid.Grid()->Color(), 0xC0C0C0);
    EXPECT_EQ(grid.Style()->Appearance(), TAppearance::apFlat);
    EXPECT_EQ(grid.EditEnterAction(), TEditEnterAction::eaENTERACTION_SAME);
    EXPECT_EQ(grid.Grid()->GrayAreaBackColor(), 0xFFFFFF);
    EXPECT_EQ(grid.ButtonDrawMode(), TButtonDrawMode::bdmCURRENTCELL);
}

TEST_F(GridWindow, UnknownLibraryCodesReadAsDefaultMembers)
{
    TFSpread8 grid(&form);
    // Set directly in the library, since the enum has no member for 9. The fallback differs by
    // property: an unknown button mode reads as bdmALWAYS.
    SSSetAppearance(grid.Handle(), 9);
    EXPECT_EQ(grid.Style()->Appearance(), TAppearance::apDefault);
    SSSetButtonDrawMode(grid.Handle(), 3);
    EXPECT_EQ(grid.ButtonDrawMode(), TButtonDrawMode::bdmALWAYS);
    SSSetHighlightStyle(grid.Handle(), 7);
    EXPECT_EQ(grid.Style()->HighlightStyle(), THighlightStyle::hsDefault);
}

TEST_F(GridWindow, SettingsObjectsKeepTheOtherHalfOfTheirPairs)
{
    TFSpread8 grid(&form);
    // Each pair is set one half at a time and the first half is read last. A setter that filled in
    // a default for the other half would lose the 5.
    grid.Grid()->SetStartingColNumber(5);
    grid.Grid()->SetStartingRowNumber(7);
    EXPECT_EQ(grid.Grid()->StartingColNumber(), 5);
    grid.Grid()->SetShadowDark(0x111111);
    grid.Grid()->SetShadowText(0x222222);
    EXPECT_EQ(grid.Grid()->ShadowDark(), 0x111111);
    grid.Style()->SetHighlightAlphaBlendValue(40);
    grid.Style()->SetHighlightAlphaBlendColor(0x00FF00);
    EXPECT_EQ(grid.Style()->HighlightAlphaBlendValue(), 40);
    grid.Sheets()->SetSheetCount(3);
    grid.Sheets()->SetSheetName(2, "Départs");
    EXPECT_EQ(grid.Sheets()->GetSheetName(2), "Départs");
    grid.Sheets()->SetActiveSheet(2);
    EXPECT_EQ(grid.Sheets()->GetSheet(), 2);
}

TEST_F(GridWindow, WarningIsShownLaterOutsideTheCall)
{
    TFSpread8 grid(&form);
    QString shown;
    // The hook is static and captures a local by reference. It must be cleared before the test
    // ends, or a later warning would write to a dead string.
    TCustomFSpread8::s_warningHook = [&](const QString& t) { shown = t; };
    grid.Avertir("Attention");
    EXPECT_TRUE(shown.isEmpty());
    // Runs the queued warning; until then the hook has not been called.
    QApplication::processEvents();
    EXPECT_EQ(shown, "Attention");
    TCustomFSpread8::s_warningHook = nullptr;
}

} // namespace
