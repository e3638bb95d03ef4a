// The style diagram editor: where the active cell goes after a symbol is
// placed, the limits of the circuit count and of the cell size, and the block
// drags that may not cross the main circuit.
#include "circuits/style_schema_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace fer;

namespace {

std::unique_ptr<TStyle> Diagram(int circuits, int main)
{
    auto s = std::make_unique<TStyle>();
    // All cells start at 0, so only the symbols a test sets are there.
    std::memset(s.get(), 0, sizeof(TStyle));
    s->BaseStd = 5;
    s->ExSchema.m_NbCir = uint8_t(circuits);
    s->ExSchema.m_CirPrinc = uint8_t(main);
    return s;
}

// Builds a Place callback that accepts every symbol and reports the given content code, so a test
// chooses how the active cell moves on. Rows count from 1, the array from 0. The code is captured
// by value because the callback outlives this call.
TStyleSchemaSources Sources(int content = 0)
{
    TStyleSchemaSources src;
    src.Place = [content](const TStyle&, int, int row, std::uint8_t symbol, std::uint8_t (&line)[10]) {
        line[row - 1] = symbol;
        TStyleSchemaSources::TPlaced p;
        p.placed = true;
        p.content = content;
        return p;
    };
    return src;
}

struct TMoveCase {
    int col, row;          // the active cell
    int content;           // the placed symbol's content code
    int nextCol, nextRow;  // the active cell afterwards
};

class StyleSchemaPlacing : public ::testing::TestWithParam<TMoveCase> {};

TEST_P(StyleSchemaPlacing, TheActiveCellMovesOn)
{
    const TMoveCase& k = GetParam();
    auto style = Diagram(3, 1);
    TStyleSchemaModel model(*style, Sources(k.content));
    model.Show();
    model.SetActiveCell(k.col, k.row);
    ASSERT_TRUE(model.PlaceSymbol(42));
    EXPECT_EQ(model.Symbol(k.col, k.row), 42);
    EXPECT_EQ(model.ActiveCol(), k.nextCol);
    EXPECT_EQ(model.ActiveRow(), k.nextRow);
}

// With content 0 the cell goes down, 4 to 5; from row 10 it goes to row 1 of the next column, or
// of the same one when column 3 is the last. Content 2 moves right in the same row, (1,3) to
// (2,3). Content 8 in the last column stays at (3,3).
INSTANTIATE_TEST_SUITE_P(Cases, StyleSchemaPlacing,
                         ::testing::Values(TMoveCase{1, 4, 0, 1, 5}, TMoveCase{2, 10, 0, 3, 1},
                                           TMoveCase{3, 10, 0, 3, 1}, TMoveCase{1, 3, 2, 2, 3},
                                           TMoveCase{3, 3, 8, 3, 3}));

TEST(StyleSchema, CountsAndSizesOutsideTheirRangeAreNotApplied)
{
    auto style = Diagram(3, 2);
    TStyleSchemaModel model(*style, Sources());
    model.Show();
    // The range is 1 to 9; a count outside it is ignored and not brought to the nearest limit, so
    // 3 stays.
    for (int count : {0, -1, 10, 255}) {
        model.SetCircuitCount(count);
        EXPECT_EQ(model.CircuitCount(), 3) << count;
    }
    model.SetCircuitCount(9);
    EXPECT_EQ(model.CircuitCount(), 9);
    model.SetCircuitCount(1);
    EXPECT_EQ(model.CircuitCount(), 1);
    EXPECT_EQ(model.MainCircuit(), 1) << "the main circuit follows a count below it";
    for (int size : {9, 0, 101, 1000})
        EXPECT_FALSE(model.SetCellSize(size)) << size;
    // The refused sizes left the starting size of 20; the limits 10 and 100 are themselves
    // accepted.
    EXPECT_EQ(model.CellSize(), 20);
    EXPECT_TRUE(model.SetCellSize(100));
    EXPECT_TRUE(model.SetCellSize(10));
    EXPECT_EQ(model.CellSize(), 10);
}

TEST(StyleSchema, ABlockDragAcrossTheMainCircuitIsCancelled)
{
    auto style = Diagram(3, 2);
    // The array counts from 0 and the model from 1: Symboles[2][4] is the cell at column 3, row 5.
    style->ExSchema.Symboles[0][0] = 11;
    style->ExSchema.Symboles[1][0] = 22;
    style->ExSchema.Symboles[2][4] = 33;
    TStyleSchemaModel model(*style, Sources());
    model.Show();
    // Circuit 2 is the main one. A drag with one end in it and the other outside is refused in
    // both directions, and no symbol moves.
    EXPECT_FALSE(model.DragBlock(1, 1, 2, 1));
    EXPECT_FALSE(model.DragBlock(2, 1, 3, 5));
    EXPECT_EQ(model.Symbol(1, 1), 11);
    EXPECT_EQ(model.Symbol(2, 1), 22);
    // Both ends lie outside the main circuit, so the drag is allowed although it passes over it.
    // The two cells change places: 11 and 33.
    EXPECT_TRUE(model.DragBlock(1, 1, 3, 5));
    EXPECT_EQ(model.Symbol(1, 1), 33);
    EXPECT_EQ(model.Symbol(3, 5), 11);
    EXPECT_TRUE(model.DragBlock(2, 1, 2, 6)) << "inside the main circuit";
    EXPECT_EQ(model.Symbol(2, 6), 22);
}

} // namespace
