// The cutting of board diagrams into folios and the grid of a folio.
#include "folios/unif_tab_layout.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// An incoming column then `circuits` circuit columns numbered from 1.
std::vector<TUnifFolioColumn> Board(int circuits)
{
    // The incoming column takes index 0, so a circuit's index equals its number: cols[3] in the
    // tests is circuit 3, and Board(25) holds 26 columns.
    std::vector<TUnifFolioColumn> c{{-1, 0}};
    for (int i = 1; i <= circuits; ++i)
        c.push_back({i, 0});
    return c;
}

// Holds what CountBoardFolios writes through its reference parameters, so that a test can look at
// the results together or pass the same lists to a second call.
struct Count {
    std::vector<TUnifTabFolio> folios;
    QStringList names;
    int blank = 0, records = 0;
    std::vector<int> placed;
};

Count Cut(const std::vector<TUnifFolioColumn>& columns, int perPage)
{
    // Starts from empty lists and zero counters, so record and page numbers begin with this board.
    // The folio list test calls CountBoardFolios directly instead, because it needs two boards in
    // the same lists.
    Count c;
    CountBoardFolios("Unifilaire", "TGBT", columns, perPage, c.records, c.folios, c.names, c.blank, &c.placed);
    return c;
}

std::vector<int> Sizes(const Count& c)
{
    // Deb and Fin are both inclusive, hence the + 1. A blank folio comes out as 0, its Fin being
    // one less than its Deb.
    std::vector<int> s;
    for (const TUnifTabFolio& f : c.folios)
        s.push_back(f.Fin - f.Deb + 1);
    return s;
}

} // namespace

TEST(UnifTabFolios, ColumnsAreCutIntoFoliosOfTheTemplatesCount)
{
    // 25 circuits and the incoming column make 26 columns: 12 + 12 + 2. FirstColumn and LastColumn
    // count from 1 over the whole board, so the second folio begins at 13 and the third ends at
    // 26.
    const Count c = Cut(Board(25), 12);
    EXPECT_EQ(Sizes(c), (std::vector<int>{12, 12, 2}));
    ASSERT_EQ(c.folios.size(), 3u);
    EXPECT_TRUE(c.folios[0].PremierePage);
    EXPECT_FALSE(c.folios[1].PremierePage);
    EXPECT_FALSE(c.folios[2].PremierePage);
    EXPECT_EQ(c.folios[1].FirstColumn, 13);
    EXPECT_EQ(c.folios[2].LastColumn, 26);
    EXPECT_EQ(c.records, 26);
    EXPECT_EQ(c.names.at(1), QStringLiteral("Unifilaire TGBT (Page 2)"));
    // Six columns fit one folio.
    EXPECT_EQ(Sizes(Cut(Board(5), 12)), std::vector<int>{6});
}

TEST(UnifTabFolios, BlankFoliosComeBeforeTheFirstColumnWhenItAsksForThem)
{
    std::vector<TUnifFolioColumn> cols = Board(5);
    // In WfStPage the value 4 asks for blank folios and the bits from the fifth up hold how many:
    // 4 | (3 << 4) is 52, three blanks.
    cols[0].WfStPage = 4 | (3 << 4);
    const Count c = Cut(cols, 12);
    EXPECT_EQ(Sizes(c), (std::vector<int>{0, 0, 0, 6}));
    // The blank folios count as first pages too, and so does the folio with columns that follows
    // them.
    for (const TUnifTabFolio& f : c.folios)
        EXPECT_TRUE(f.PremierePage);
    EXPECT_EQ(c.blank, 3);
    // A blank flag without count stands for one folio.
    cols[0].WfStPage = 4;
    EXPECT_EQ(Sizes(Cut(cols, 12)), (std::vector<int>{0, 6}));
}

TEST(UnifTabFolios, BreaksStartANewFolioAfterTheCircuitBeforeThem)
{
    std::vector<TUnifFolioColumn> cols = Board(5);
    // Value 1 is a plain break. The incoming column and circuits 1 and 2 stay on the first folio,
    // circuits 3 to 5 go to the second, three columns each.
    cols[3].WfStPage = 1; // a break before circuit 3
    EXPECT_EQ(Sizes(Cut(cols, 12)), (std::vector<int>{3, 3}));
    // Blank folios before circuit 3.
    cols[3].WfStPage = 4 | (2 << 4);
    const Count c = Cut(cols, 12);
    EXPECT_EQ(Sizes(c), (std::vector<int>{3, 0, 0, 3}));
    EXPECT_EQ(c.blank, 2);
    // A flag after a column without number is not seen; that column takes a place but is not printed.
    std::vector<TUnifFolioColumn> gap = Board(5);
    // Number 0 takes the column out of the print. Its neighbour's break is then ignored, so the
    // six columns stay on one folio with five records, and `placed` skips position 3 while the
    // later columns keep positions 4 to 6.
    gap[2].wNoCir = 0;
    gap[3].WfStPage = 1;
    const Count g = Cut(gap, 12);
    EXPECT_EQ(Sizes(g), std::vector<int>{5});
    EXPECT_EQ(g.placed, (std::vector<int>{1, 2, 4, 5, 6}));
}

TEST(UnifTabFolios, WithoutAColumnCountEachColumnTakesAFolio)
{
    // Three circuits and the incoming column are four columns, hence four folios of one; a count
    // of 0 must not end up as a divisor.
    EXPECT_EQ(Sizes(Cut(Board(3), 0)), (std::vector<int>{1, 1, 1, 1}));
}

TEST(UnifTabFolios, TheGridFillsTheFreeAreaWithTenRowsOfSquares)
{
    // The height is shared among ten rows: 1650 / 10 = 165 for a symbol. The origin moves left by
    // half a symbol in whole units, 165 / 2 = 82, giving x = 128. Column 3 is two cells of 320
    // further on, row 2 one symbol further down.
    const TUnifLayout l = ComputeUnifLayout(QRect(210, 110, 3880, 1650), 320, 1.0, 1.0, 10);
    EXPECT_TRUE(l.bToDrawCol);
    EXPECT_EQ(l.Cell, QSize(320, 320));
    EXPECT_EQ(l.SizeSymb, 165);
    EXPECT_EQ(l.DebDraw, QPoint(210 - 82, 110));
    EXPECT_EQ(l.FRayonBorne, 20);
    EXPECT_EQ(l.ColumnX(3), 128 + 640);
    EXPECT_EQ(l.RowY(2), 110 + 165);
    // A free area one unit high draws no columns.
    EXPECT_FALSE(ComputeUnifLayout(QRect(0, 0, 500, 1), 320, 1, 1, 10).bToDrawCol);
    // A stored count of 0 or 11 falls back to 10 rows, while 6 and 10 are kept as they are.
    for (const auto& [stored, rows] : std::vector<std::pair<int, int>>{{0, 10}, {11, 10}, {6, 6}, {10, 10}})
        EXPECT_EQ(SymbolRowsOf(stored), rows) << stored;
}

namespace {

// Type 10 is a diagram row and carries no model. Another type gets 40 + index, so the row at index
// 1 has model 41 and the test can tell that an inserted folio took its model from its row.
TBoardFolio ListRow(int index, int type, const QString& title, bool kept = true, const QString& revision = {})
{
    TBoardFolio b;
    b.Index = index;
    b.Record.FolioType = type;
    b.Record.ModeleID = type == 10 ? 0 : 40 + index;
    b.Record.RevisionIndex.setText(revision);
    b.Title = title;
    b.Kept = kept;
    return b;
}

} // namespace

// A board's folio list among its three diagram folios (another board's folio
// before them): a diagram row retitles the folio of its rank, any other row
// is a folio of its own at its rank, the page names after it renumbered.
TEST(UnifTabFolios, TheBoardsFolioListRetitlesOrInsertsFoliosAtTheirRank)
{
    // The list of a case holds a single row, since the checks below read list[0] for the inserted
    // folio.
    struct TCase {
        const char* name;
        std::vector<TBoardFolio> list;
        std::vector<QString> names;
        int inserted; // the position of the inserted folio, -1 without one
    };
    const QString other = QStringLiteral("Unifilaire tableau TD1 (Page 1)");
    // Page numbers run on through the boards: TD1 takes page 1, so the three folios of TGBT are
    // pages 2 to 4 before its list is applied.
    const std::vector<TCase> cases{
        {"a diagram row at rank 1 retitles the board's second folio",
         {ListRow(1, 10, QStringLiteral("Départs éclairage"))},
         {other, "Unifilaire tableau TGBT (Page 2)", "Départs éclairage TGBT (Page 3)", "Unifilaire tableau TGBT (Page 4)"},
         -1},
        {"a diagram row without a title of its own keeps the model's",
         {ListRow(0, 10, QString())},
         {other, "Unifilaire tableau TGBT (Page 2)", "Unifilaire tableau TGBT (Page 3)", "Unifilaire tableau TGBT (Page 4)"},
         -1},
        {"a diagram row beyond the board's folios changes nothing",
         {ListRow(5, 10, QStringLiteral("Hors"))},
         {other, "Unifilaire tableau TGBT (Page 2)", "Unifilaire tableau TGBT (Page 3)", "Unifilaire tableau TGBT (Page 4)"},
         -1},
        {"another row at rank 1 is inserted before the second folio",
         {ListRow(1, 11, QStringLiteral("Notice"), true, QStringLiteral("B"))},
         {other, "Unifilaire tableau TGBT (Page 2)", "Notice TGBT (Page 3)", "Unifilaire tableau TGBT (Page 4)",
          "Unifilaire tableau TGBT (Page 5)"},
         2},
        {"a row far beyond the folios goes last",
         {ListRow(9, 24, QStringLiteral("Armoire"))},
         {other, "Unifilaire tableau TGBT (Page 2)", "Unifilaire tableau TGBT (Page 3)", "Unifilaire tableau TGBT (Page 4)",
          "Armoire TGBT (Page 5)"},
         4},
        {"a row whose file is refused is dropped",
         {ListRow(1, 12, QStringLiteral("Plan"), false)},
         {other, "Unifilaire tableau TGBT (Page 2)", "Unifilaire tableau TGBT (Page 3)", "Unifilaire tableau TGBT (Page 4)"},
         -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Count before;
        CountBoardFolios("Unifilaire tableau", "TD1", Board(2), 12, before.records, before.folios, before.names,
                         before.blank);
        // Must be read between the two counts: it is the position of the board's first folio, from
        // which the ranks are counted. Here it is 1, so a row of rank 1 lands at position 2, which
        // is page 3.
        const int first = int(before.folios.size());
        CountBoardFolios("Unifilaire tableau", "TGBT", Board(25), 12, before.records, before.folios, before.names,
                         before.blank);
        InsertBoardFolios(c.list, QStringLiteral("Unifilaire tableau"), QStringLiteral("TGBT"), first, before.records,
                          before.folios, before.names);
        EXPECT_EQ(before.names, QStringList(c.names.begin(), c.names.end()));
        ASSERT_EQ(before.folios.size(), c.names.size());
        for (int i = 0; i < int(before.folios.size()); ++i) {
            const TUnifTabFolio& f = before.folios[size_t(i)];
            if (i == c.inserted) {
                // An inserted folio prints no columns. Its Deb is the record count, one past the
                // last record if records are numbered from 0, and its model, list index and
                // revision come from the row.
                EXPECT_FALSE(f.HasColumns());
                EXPECT_FALSE(f.PremierePage);
                EXPECT_EQ(f.Deb, before.records);
                EXPECT_EQ(f.AltModelId, c.list[0].Record.ModeleID);
                EXPECT_EQ(f.FolioRecIndex, c.list[0].Index);
                EXPECT_EQ(f.Indices, c.list[0].Record.RevisionIndex.text().isEmpty()
                                         ? QStringList()
                                         : QStringList{c.list[0].Record.RevisionIndex.text()});
                ASSERT_TRUE(f.FolioData.has_value());
            } else {
                // The board's own folios keep their columns and take no other model, even when a
                // row has retitled one of them.
                EXPECT_TRUE(f.HasColumns()) << i;
                EXPECT_EQ(f.AltModelId, 0) << i;
            }
        }
    }
    // A diagram row keeps its record on the folio it names.
    Count c;
    CountBoardFolios("U", "TGBT", Board(25), 12, c.records, c.folios, c.names, c.blank);
    // The title is empty on purpose: the name stays the model's, yet the record must still reach
    // the folio of rank 2, and no other row touches folio 1.
    TBoardFolio row = ListRow(2, 10, QString());
    row.Record.FolioGUID.setText(QStringLiteral("{F3}"));
    InsertBoardFolios({row}, QStringLiteral("U"), QStringLiteral("TGBT"), 0, c.records, c.folios, c.names);
    ASSERT_TRUE(c.folios[2].FolioData.has_value());
    EXPECT_EQ(c.folios[2].FolioData->FolioGUID.text(), QStringLiteral("{F3}"));
    EXPECT_FALSE(c.folios[1].FolioData.has_value());
}
