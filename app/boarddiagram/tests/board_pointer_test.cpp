// The pointer over the board diagram: the selection's border, presses inside
// the selected block, page-break hints and the tips.
#include "boarddiagram/board_pointer.h"

#include "boarddiagram/board_model.h"
#include "document/tests/sample_project_fixture.h"
#include "editing/diagram_order.h"
#include "symbols/base_dao.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The band is judged from the edges of the outline, three pixels outward and three inward. On the
// left that takes in x 97 to 102, so 96 and 103 both miss. On the right, where 139 is the last
// pixel of the outline, it reaches 142, and at the bottom 82.
TEST(BoardPointer, TheBorderBandReachesThreePixelsEitherSideOfTheOutline)
{
    const QRect outline(100, 50, 40, 30); // x 100..139, y 50..79
    struct Case {
        QPoint point;
        bool onBorder;
    } cases[] = {
        {{100, 60}, true}, {{97, 60}, true},  {{102, 60}, true},  {{96, 60}, false},
        {{103, 60}, false}, {{104, 60}, false}, // four pixels inside: not the border
        {{139, 60}, true}, {{142, 60}, true}, {{143, 60}, false}, {{120, 47}, true},
        {{120, 82}, true}, {{120, 83}, false}, {{120, 65}, false},
    };
    for (const Case& c : cases) {
        // The two flags choose the answer for the same hit: both false gives Cell, both true gives
        // Columns, and the first without the second gives None even on the band.
        const TBorderGrab cell = BorderGrab(c.point, outline, false, false);
        EXPECT_EQ(cell, c.onBorder ? TBorderGrab::Cell : TBorderGrab::None) << c.point.x() << "," << c.point.y();
        const TBorderGrab columns = BorderGrab(c.point, outline, true, true);
        EXPECT_EQ(columns, c.onBorder ? TBorderGrab::Columns : TBorderGrab::None) << c.point.x() << "," << c.point.y();
        // A block of cells that are not whole columns has no border.
        EXPECT_EQ(BorderGrab(c.point, outline, true, false), TBorderGrab::None);
    }
    // A default QRect has its left edge at 0 and its right edge at -1, so distance alone would put
    // (0, 0) on the border. An empty outline therefore has to be ruled out by itself.
    EXPECT_EQ(BorderGrab({0, 0}, QRect(), false, false), TBorderGrab::None);
}

// The value -1 has two meanings here: as the pressed row it is the header, as a row limit it
// leaves that side open. A header press at column 3 of a block over rows 2 to 6 counts as inside
// although -1 is below 2, so a plain range check on the row would refuse it.
TEST(BoardPointer, APressInsideTheBlockCountsHeadersAndOpenSides)
{
    struct Case {
        int col, row;
        int ulCol, ulRow, lrCol, lrRow;
        bool inside;
    } cases[] = {
        {3, 5, 2, -1, 4, -1, true},  // whole columns
        {3, -1, 2, -1, 4, -1, true}, // the header of a selected column
        {5, 5, 2, -1, 4, -1, false},
        {1, -1, 2, -1, 4, -1, false},
        {3, 5, 3, 2, 3, 6, true},
        {3, 7, 3, 2, 3, 6, false},
        {3, 1, 3, 2, 3, 6, false},
        {3, -1, 3, 2, 3, 6, true}, // a header press lies inside whenever its column does
        {3, 9, 3, 2, 3, -1, true}, // no limit below
    };
    for (const Case& c : cases)
        EXPECT_EQ(InsideBlock(c.col, c.row, c.ulCol, c.ulRow, c.lrCol, c.lrRow), c.inside) << c.col << "," << c.row;
}

// Blank pages win over the break when both bits are set, and the page count is cut, not rounded:
// 3.7 gives 3. The plural hints start with a space and the singular does not, which the exact
// comparison keeps. A page count without either bit gives no hint.
TEST(BoardPointer, PageBreakHintsTellTheBlankPagesOrTheBreak)
{
    struct Case {
        uint16_t isTxt;
        double pages;
        const char* hint;
    } cases[] = {
        {kTxtBlankPages, 3, " 3 pages vierges"},
        {kTxtBlankPages, 3.7, " 3 pages vierges"},
        {kTxtBlankPages, 1, "1 page vierge"},
        {kTxtBlankPages | kTxtPageBreak, 2, " 2 pages vierges"},
        {kTxtPageBreak, 0, "Saut de page"},
        {0, 4, ""},
        {kTxtImage, 0, ""},
    };
    for (const Case& c : cases) {
        TUserData column;
        column.IsTxt = c.isTxt;
        column.NbPagesBlanches = c.pages;
        EXPECT_EQ(PageBreakHint(column), QString::fromLatin1(c.hint)) << c.isTxt << " " << c.pages;
    }
}

struct PointerTips : test::SampleProjectTest {
    std::unique_ptr<TBoardDiagram> model;
    // The fatal assertions of GoogleTest compile only in a function returning void, so Open hands
    // its result over through the model field.
    void Open()
    {
        doc->SetDocState(tsOperational);
        ASSERT_TRUE(doc->Dao());
        // The path is joined by the compiler, so FERLAN_STAGE_DIR has to expand to a string
        // literal.
        doc->Dao()->FRepCfg = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");
        ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TGBT")));
        model = std::make_unique<TBoardDiagram>(*doc);
        model->BuildDonDist(true);
    }
};

TEST_F(PointerTips, TheScrollTipNamesTheFeederOfAnIncomingColumnElseTheColumn)
{
    Open();
    ASSERT_EQ(model->FNbIdxArr, 1);
    EXPECT_EQ(HScrollTip(*model, 1), model->SymbScr.At(0).CirAmont);
    // Without this check the comparison above would also hold for two empty strings.
    EXPECT_FALSE(HScrollTip(*model, 1).isEmpty());
    // Tip columns count from 1 while SymbScr counts from 0: column 2 is entry 1, C1, and column 6
    // is entry 5, C5. Columns 0 and 7 lie just outside and give an empty tip.
    EXPECT_EQ(HScrollTip(*model, 2), QStringLiteral("C1"));
    EXPECT_EQ(HScrollTip(*model, 6), QStringLiteral("C5"));
    EXPECT_EQ(HScrollTip(*model, 7), QString());
    EXPECT_EQ(HScrollTip(*model, 0), QString());
}

TEST_F(PointerTips, ACellTipJoinsTheLinesOfItsRowText)
{
    TRecCir c3{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
    // Row 2 holds two lines (CR LF between them), row 4 one; row 3 is empty.
    c3.DataUnif.TxtGraph.setText(QStringLiteral("\t\tDépart\r\nbureaux\r\n\t\tprise"));
    // The record is written before Open so that the model built there starts from the changed
    // text.
    doc->EcritCir(QStringLiteral("C3"), c3, nullptr);
    Open();
    const int col = 4; // SOURCE, C1, C2, C3
    ASSERT_EQ(model->SymbScr.At(col - 1).Name, QStringLiteral("C3"));
    struct Case {
        int row;
        bool displayImg;
        const char* tip;
    } cases[] = {
        {2, false, "Départ\rbureaux"},
        {3, false, ""},
        {4, false, "prise"},
        {2, true, ""},   // no tips while pictures are shown
        {11, false, ""}, // the text row
        {0, false, ""},
    };
    // Within a tip the CR LF of the stored text becomes a lone CR, and the line end before the
    // next row's tabs is dropped.
    for (const Case& c : cases)
        EXPECT_EQ(CellTextTip(*model, col, c.row, c.displayImg), QString::fromUtf8(c.tip)) << c.row;
    EXPECT_EQ(CellTextTip(*model, model->SymbScr.Count() + 1, 2, false), QString());
}

} // namespace
