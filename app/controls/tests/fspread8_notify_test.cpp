// Notifications of the library turned into events: tips, hot tracking of the
// headers, entering the grid, clipboard keys and the library's notification table.
#include "controls/fspread8.h"
#include "platform/spread/ss_api.h"
#include "platform/testing/test_application.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace fer;
using namespace platform::spread;

namespace {

// Sends library notifications straight into the grid and checks the events, texts and packet
// fields that come out. NotifyGrid holds two text columns with one record, and its send helper
// passes a packet's address as the notification's integer parameter. Answers come back either
// through the event handlers or in the packet itself, which the grid may change. The tests also
// cover header highlighting, scroll tips, panning steps and column hints.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

struct NotifyGrid : AppInit, ::testing::Test {
    QWidget form;
    TFSpread8 grid{&form};
    NotifyGrid()
    {
        grid.Columns()->Add()->cEdit()->SetMaxLength(10);
        grid.Columns()->Add()->cEdit()->SetMaxLength(10);
        grid.UpdateColumns();
        grid.SetMaxRows(200);
        grid.SetMaxCols(2);
        grid.SetData(1, 1, "a");
        grid.SetData(2, 1, "b");
        grid.SetMaxEditRows(1);
    }
    // For messages that take a packet. Those whose parameter is a plain number, such as key codes
    // or a restricted row, call spreadNotify directly.
    intptr_t send(SpreadMessage m, const void* p) { return grid.spreadNotify(m, reinterpret_cast<intptr_t>(p)); }
};

TEST_F(NotifyGrid, ScrollTipsShowTheRowNumberUnlessTheHostAnswers)
{
    grid.SetHasVTips(true);
    EXPECT_EQ(grid.ScrollTipText(true, 120), "120");
    EXPECT_EQ(grid.ScrollTipText(true, 0), "");
    EXPECT_EQ(grid.ScrollTipText(false, 5), ""); // no horizontal tips
    // An answer of true is final even when the caption is empty: the tip stays blank and does not
    // fall back to the row number.
    grid.OnVScrollTip = [](TCustomFSpread8*, int32_t, QString& caption) {
        caption.clear();
        return true;
    };
    EXPECT_EQ(grid.ScrollTipText(true, 120), "");
    grid.OnVScrollTip = [](TCustomFSpread8*, int32_t row, QString& caption) {
        caption = QStringLiteral("Circuit %1").arg(row);
        return true;
    };
    EXPECT_EQ(grid.ScrollTipText(true, 7), "Circuit 7");
}

struct PanCase {
    int32_t d, step;
};

class PanSteps : public ::testing::TestWithParam<PanCase> {};

TEST_P(PanSteps, DistanceToLines) { EXPECT_EQ(TCustomFSpread8::PanStep(GetParam().d), GetParam().step); }

// A line is 18 units and fractions are cut toward zero, so 53 gives 2 and -20 gives -1. From 54
// the result is larger than the plain quotient: 54 / 18 is 3, but the step is 6, with the same
// size on the negative side.
INSTANTIATE_TEST_SUITE_P(Distances, PanSteps,
                         ::testing::Values(PanCase{0, 0}, PanCase{17, 0}, PanCase{18, 1}, PanCase{53, 2},
                                           PanCase{54, 6}, PanCase{-54, -6}, PanCase{-20, -1}),
                         [](const auto& info) {
                             // Test names may not contain a minus sign, so -54 becomes "minus54".
                             return (info.param.d < 0 ? "minus" : "") + std::to_string(std::abs(info.param.d));
                         });

TEST_F(NotifyGrid, HotHeaderCellsSwapTheirStyleBits)
{
    // The active cell decides which headings light up: the one above column 2 and the one beside
    // row 1.
    grid.SetActiveCell({2, 1});
    grid.SetHotTrack(true);
    const TSS_CellType hot = grid.GetCellType(2, SS_HEADER);
    // Hot tracking sets one style bit and clears the other; switching it off reverses both.
    // Checking only one would miss a cell left with both set.
    EXPECT_TRUE(hot.Style & 0x200);
    EXPECT_FALSE(hot.Style & 0x80);
    EXPECT_TRUE(grid.GetCellType(SS_HEADER, 1).Style & 0x200);
    grid.SetHotTrack(false);
    const TSS_CellType cold = grid.GetCellType(2, SS_HEADER);
    EXPECT_FALSE(cold.Style & 0x200);
    EXPECT_TRUE(cold.Style & 0x80);
    EXPECT_EQ(grid.HotTrackCol(), -1);
}

TEST_F(NotifyGrid, EnteringTheGridOnTheLastEditedRowRaisesNothing)
{
    int rows = 0, cells = 0;
    grid.OnEnterRow = [&](TCustomFSpread8*, int32_t, bool) { ++rows; };
    grid.OnEnterCell = [&](TCustomFSpread8*, int32_t, int32_t) { ++cells; };
    grid.SetActiveCell({1, 1});
    grid.spreadCommand(SpreadCommand::SetFocus);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(cells, 1);
    EXPECT_EQ(grid.LastRowEdited, 1);
    // LastRowEdited is already 1, the active row, so entering again raises neither event. Losing
    // the focus sets it back to 0.
    grid.spreadCommand(SpreadCommand::SetFocus);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(cells, 1);
    grid.spreadCommand(SpreadCommand::KillFocus);
    EXPECT_EQ(grid.LastRowEdited, 0);
}

TEST_F(NotifyGrid, CtrlCCopiesItselfWhileCtrlInsertAsksTheHost)
{
    grid.SetAutoClipboard(false);
    int hostCopies = 0;
    grid.OnCopy = [&](TCustomFSpread8*, int32_t, int32_t, int32_t, int32_t, bool& handled) {
        ++hostCopies;
        handled = true;
        return true;
    };
    grid.SetActiveCell({2, 1});
    QGuiApplication::clipboard()->clear();
    // Ctrl+C arrives as control character 3, passed by address. The grid writes 0 into it to
    // swallow the key.
    char16_t ctrlC = 3;
    send(SpreadMessage::KeyPress, &ctrlC);
    EXPECT_EQ(ctrlC, 0);
    EXPECT_EQ(hostCopies, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "b\r\n");
    // Insert with modifier 2, Ctrl, in the upper half: 0x2002D. This route asks the host, which
    // marks the copy as handled.
    grid.spreadNotify(SpreadMessage::KeyDown, intptr_t(0x2D) | (intptr_t(2) << 16));
    EXPECT_EQ(hostCopies, 1);
}

TEST_F(NotifyGrid, CellNotificationsReachTheirEvents)
{
    std::vector<std::string> seen;
    auto cell = [&](const char* name) {
        // The name is captured by value because the outer lambda's parameter is gone by the time
        // the event fires; the list is shared by reference.
        return [&seen, name](TCustomFSpread8*, int32_t c, int32_t r) {
            seen.push_back(std::string(name) + std::to_string(c) + "," + std::to_string(r));
        };
    };
    grid.OnDblClick = cell("dbl");
    grid.OnClick = cell("click");
    grid.OnComboSelChange = cell("sel");
    grid.OnComboDropDown = cell("drop");
    grid.OnEditError = [&](TCustomFSpread8*, int32_t c, int32_t r, int kind) {
        seen.push_back("err" + std::to_string(kind) + ":" + std::to_string(c) + "," + std::to_string(r));
    };
    SS_CellPacket p{2, 3};
    send(SpreadMessage::DblClk, &p);
    send(SpreadMessage::Click, &p);
    send(SpreadMessage::ComboSelChange, &p);
    send(SpreadMessage::ComboDropDown, &p);
    send(SpreadMessage::EditError, &p);
    send(SpreadMessage::DataRestricted, &p);
    // These two carry only a row or a column number, so the event reports -1 for the other
    // coordinate.
    grid.spreadNotify(SpreadMessage::RowRestricted, 7);
    grid.spreadNotify(SpreadMessage::ColRestricted, 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"dbl2,3", "click2,3", "sel2,3", "drop2,3", "err1:2,3", "err3:2,3",
                                              "err4:-1,7", "err2:4,-1"}));
}

TEST_F(NotifyGrid, TextTipTextGoesBackThroughThePacket)
{
    SS_TextTipPacket p;
    p.Col = 1;
    p.Row = 1;
    // The packet brings the cell's present tip text in this array. The handler's replacement goes
    // back through hText instead.
    p.TipText[0] = u'x';
    grid.OnTextTipFetch = [](TCustomFSpread8*, int32_t, int32_t, int16_t&, int16_t& width, QString& text, bool& show) {
        EXPECT_EQ(text, "x");
        text = "Longue note";
        width = 200;
        show = true;
    };
    send(SpreadMessage::TextTipFetch, &p);
    ASSERT_NE(p.hText, 0);
    // Read up to its terminating zero, so the grid has to end the text with one.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(p.hText)), "Longue note");
    EXPECT_EQ(p.TipWidth, 200);
    EXPECT_NE(p.ShowTip, 0);
}

TEST_F(NotifyGrid, AnExceptionOfAHandlerStopsAtTheGrid)
{
    std::vector<QString> warnings;
    TCustomFSpread8::s_warningHook = [&](const QString& t) { warnings.push_back(t); };
    // The exception must not travel back into the library. The grid catches it and shows its
    // message as a warning, which is read after events have run.
    grid.OnClick = [](TCustomFSpread8*, int32_t, int32_t) { throw EFerError("refus"); };
    SS_CellPacket p{1, 1};
    EXPECT_NO_THROW(send(SpreadMessage::Click, &p));
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings, (std::vector<QString>{"refus"}));
    TCustomFSpread8::s_warningHook = nullptr;
}

TEST_F(NotifyGrid, TopLeftChangeReportsTheOldAndNewCells)
{
    std::vector<int32_t> seen;
    grid.OnTopLeftChange = [&](TCustomFSpread8*, int32_t ol, int32_t ot, int32_t nl, int32_t nt) {
        seen = {ol, ot, nl, nt};
    };
    grid.spreadCommand(SpreadCommand::TopLeftChange);
    // The list is filled only if the event fired, so its size is checked before it is indexed.
    ASSERT_EQ(seen.size(), 4u);
    // The old column is 0 because no earlier position had been reported.
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[2], grid.LeftCol());
}

TEST_F(NotifyGrid, ColumnTextsGoToTheStatusBarOrElseToTheHintHandler)
{
    // Items(0) is column 1 in the calls below.
    grid.Columns()->Items(0)->StrMsg = QStringLiteral("Repère du circuit");
    QStringList hints;
    grid.OnHintChange = [&](TCustomFSpread8*, const QString& t) { hints << t; };
    grid.ShowColumnHint(1);
    grid.ShowColumnHint(2); // a column without text clears it
    EXPECT_EQ(hints, QStringList({QStringLiteral("Repère du circuit"), QString()}));
    // A status bar without panels shows the text as its message; the handler is no longer asked.
    QStatusBar bar;
    grid.SetStatusBar(&bar);
    grid.ShowColumnHint(1);
    EXPECT_EQ(bar.currentMessage(), QStringLiteral("Repère du circuit"));
    EXPECT_EQ(hints.size(), 2);
    // With panels, the chosen one; a panel out of range changes nothing.
    auto* first = new QLabel;
    auto* second = new QLabel;
    // Adding a label hands its ownership to the bar, which deletes both at the end of the test.
    bar.addPermanentWidget(first);
    bar.addPermanentWidget(second);
    // Panels count from 0, so 1 is the second label.
    grid.SetStatusPanel(1);
    grid.ShowColumnHint(1);
    EXPECT_EQ(second->text(), QStringLiteral("Repère du circuit"));
    EXPECT_TRUE(first->text().isEmpty());
    grid.SetStatusPanel(5);
    grid.ShowColumnHint(2);
    EXPECT_EQ(second->text(), QStringLiteral("Repère du circuit"));
    // The bar is a local and dies before the fixture's grid, so the grid must let go of it here.
    grid.SetStatusBar(nullptr);
}

} // namespace
