// Associated circuits dragged in the board diagram: their new position in the
// group of their main circuit and their siblings renumbered.
#include "boarddiagram/assoc_moves.h"

#include "boarddiagram/board_model.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "document/tests/sample_project_fixture.h"
#include "editing/diagram_order.h"
#include "symbols/base_dao.h"

#include <tuple>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

using namespace fer;

namespace {

const QString kShippedConfig = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");

// Add writes circuits into the document and Open builds the model from it, so a test calls Add
// first. The checks compare two views: AssoPosition asks the model, StoredPosition reads the
// record back from the document.
struct AssoMoves : test::SampleProjectTest {
    std::unique_ptr<TBoardDiagram> model;

    // Associated circuits of TGBT: mark, main circuit, position.
    void Add(const std::vector<std::tuple<const char*, const char*, int>>& circuits)
    {
        for (const auto& [mark, base, position] : circuits) {
            TRecCir a{};
            a.DebR.tRec = 11;
            a.DataSais.RepCir.setText(mark);
            a.DataSais.TabAmont.setText("TGBT");
            a.DataSais.TypRecepteur = 11;
            a.CtrlX2.RepAval.setText(base);
            a.DataUnif.PosCirAss = int8_t(position);
            TRecordStore(*doc).AddRecord(doc->CircuitsAsso(), &a);
        }
    }
    void Open()
    {
        doc->SetDocState(tsOperational);
        ASSERT_TRUE(doc->Dao());
        doc->Dao()->FRepCfg = kShippedConfig;
        ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TGBT")));
        model = std::make_unique<TBoardDiagram>(*doc);
        model->BuildDonDist(true);
    }
    QStringList Names() const
    {
        QStringList n;
        for (int i = 0; i < model->SymbScr.Count(); ++i)
            n << model->SymbScr.At(i).Name;
        return n;
    }
    // Columns count from 1, the first being the incoming one, and an unknown mark gives 0 because
    // indexOf returns -1.
    int Column(const char* mark) const { return int(Names().indexOf(QString::fromLatin1(mark))) + 1; }
    // The position stored in the record of the associated circuit of a column.
    int StoredPosition(int col) const
    {
        // The column becomes a zero-based index, and the circuit number less kAssocCirBase is the
        // record number that LitCirAss takes.
        TRecCir r{};
        EXPECT_TRUE(doc->LitCirAss(model->SymbScr.At(col - 1).wNoCir - kAssocCirBase, r));
        return r.DataUnif.PosCirAss;
    }
};

TEST_F(AssoMoves, ASiblingDroppedOnItsRightNeighbourOnTheLeftSide)
{
    Add({{"A1", "C5", -3}, {"A2", "C5", -2}, {"A3", "C5", -1}});
    Open();
    ASSERT_EQ(Names().mid(1), QStringList({"C1", "C2", "C3", "C4", "A1", "A2", "A3", "C5"}));
    const int a1 = Column("A1"), a2 = Column("A2"), a3 = Column("A3");
    TRecCir rec{};
    // A1 takes -2, just left of A3, which keeps -1, and A2 moves out from -2 to -3. The moved
    // circuit's new number comes back in rec; those of the siblings are read from their records.
    ASSERT_TRUE(MoveAssociatedCircuit(*model, a1, a3, rec));
    EXPECT_EQ(rec.DataUnif.PosCirAss, -2);
    EXPECT_EQ(AssoPosition(*model, a1), -2);
    EXPECT_EQ(AssoPosition(*model, a2), -3);
    EXPECT_EQ(StoredPosition(a2), -3);
    EXPECT_EQ(AssoPosition(*model, a3), -1);
    EXPECT_EQ(StoredPosition(a3), -1);
}

TEST_F(AssoMoves, ASiblingDroppedOnItsLastNeighbourOnTheRightSide)
{
    Add({{"B1", "C1", 1}, {"B2", "C1", 2}, {"B3", "C1", 3}});
    Open();
    ASSERT_EQ(Names().mid(1), QStringList({"C1", "B1", "B2", "B3", "C2", "C3", "C4", "C5"}));
    const int b1 = Column("B1"), b2 = Column("B2"), b3 = Column("B3");
    TRecCir rec{};
    // B1 takes 4, one past B3's 3, and B3 is pushed on to 5, while B2 keeps 2. By number the order
    // becomes B2, B1, B3, and the gap at 3 is accepted.
    ASSERT_TRUE(MoveAssociatedCircuit(*model, b1, b3, rec));
    EXPECT_EQ(rec.DataUnif.PosCirAss, 4);
    EXPECT_EQ(StoredPosition(b3), 5);
    EXPECT_EQ(StoredPosition(b2), 2);
}

TEST_F(AssoMoves, TheNewPositionFollowsWhereItIsDropped)
{
    Add({{"B1", "C1", 1}, {"B2", "C1", 2}, {"D1", "C4", -1}});
    Open();
    ASSERT_EQ(Names().mid(1), QStringList({"C1", "B1", "B2", "C2", "C3", "D1", "C4", "C5"}));
    // The field changed is the expected return value, and position is what rec must hold
    // afterwards. A refused move leaves the starting position: 1 for B1 and -1 for D1. B1 dropped
    // on C2 has B2 at 2 on its left and so takes 3; D1 dropped on C5 crosses its main circuit C4
    // and changes sign.
    struct Case {
        const char* dragged;
        const char* target; // column dropped on
        bool changed;
        int position;
    } cases[] = {
        {"B2", "C1", true, -1},  // onto its main circuit
        {"D1", "C5", true, 1},   // right, its main circuit just left of the drop
        {"B1", "C3", false, 1},  // right, neither sibling nor main circuit left of the drop
        {"B1", "C2", true, 3},   // right, B2 just left of the drop
        {"B1", "D1", true, 127}, // onto another group's circuit
        {"D1", "C2", false, -1}, // left, onto a circuit of no concern
    };
    for (const Case& c : cases) {
        // Every case starts from the positions above.
        const int from = Column(c.dragged);
        const int to = Column(c.target);
        const int before = AssoPosition(*model, from);
        TRecCir rec{};
        // Filled with the present position, so that a refused move can be seen to leave it alone.
        rec.DataUnif.PosCirAss = int8_t(before);
        EXPECT_EQ(MoveAssociatedCircuit(*model, from, to, rec), c.changed) << c.dragged << " to " << c.target;
        EXPECT_EQ(rec.DataUnif.PosCirAss, c.position) << c.dragged << " to " << c.target;
        // A move may renumber siblings, so the three starting positions are written back before
        // the next case.
        for (const auto& [mark, position] : {std::pair{"B1", 1}, {"B2", 2}, {"D1", -1}})
            WriteAssoPosition(*model, Column(mark), position);
    }
}

// The position is kept as an int8_t, which holds -128 to 127. The starting numbers lie close to
// both ends, so that a single move reaches the limit.
TEST_F(AssoMoves, PositionsStopAtTheEndsOfTheirRangeInsteadOfWrapping)
{
    Add({{"B1", "C1", 126}, {"B2", "C1", 127}, {"D1", "C4", -127}, {"D2", "C4", -126}});
    Open();
    ASSERT_EQ(Names().mid(1), QStringList({"C1", "B1", "B2", "C2", "C3", "D1", "D2", "C4", "C5"}));
    {
        TRecCir rec{};
        ASSERT_TRUE(MoveAssociatedCircuit(*model, Column("B1"), Column("B2"), rec));
        EXPECT_EQ(rec.DataUnif.PosCirAss, 127); // 128 would wrap to -128, left of C1
        EXPECT_EQ(StoredPosition(Column("B2")), 127);
    }
    {
        TRecCir rec{};
        // One below D1's -127 is -128, the last value that fits.
        ASSERT_TRUE(MoveAssociatedCircuit(*model, Column("D2"), Column("D1"), rec));
        EXPECT_EQ(rec.DataUnif.PosCirAss, -128);
    }
    // A value out of range still counts as written; it is stored as the nearest end of the range.
    EXPECT_TRUE(WriteAssoPosition(*model, Column("D1"), -300));
    EXPECT_EQ(StoredPosition(Column("D1")), -128);
    EXPECT_EQ(AssoPosition(*model, Column("D1")), -128);
}

TEST_F(AssoMoves, OnlyColumnsOfAssociatedCircuitsAnswer)
{
    Add({{"B1", "C1", 1}});
    Open();
    const int n = model->SymbScr.Count();
    // Columns run from 1 to n, so 0 and n + 1 test just outside both ends.
    EXPECT_FALSE(IsCirAsso(*model, 0));
    EXPECT_FALSE(IsCirAsso(*model, 1));          // the incoming column
    EXPECT_FALSE(IsCirAsso(*model, Column("C1")));
    EXPECT_TRUE(IsCirAsso(*model, Column("B1")));
    EXPECT_FALSE(IsCirAsso(*model, n + 1));
    // C1 is not an associated circuit, so both the write and the move below are refused.
    EXPECT_FALSE(WriteAssoPosition(*model, Column("C1"), 3));
    TRecCir rec{};
    EXPECT_FALSE(MoveAssociatedCircuit(*model, Column("C1"), Column("C3"), rec));
    // A circuit column given as dragged column changes nothing.
    MajFreresAsso(*model, Column("C2"), Column("B1"), 1);
    EXPECT_EQ(StoredPosition(Column("B1")), 1);
}

} // namespace
