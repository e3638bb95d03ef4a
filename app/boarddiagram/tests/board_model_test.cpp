// The board diagram's columns built from the sample project: the incoming
// columns of a board fed by the supply and of a board fed by a circuit, the
// circuits in diagram order with the lines the builder gives them, and the
// mapping from grid columns to project items.
#include "boarddiagram/board_locks.h"
#include "boarddiagram/board_model.h"
#include "boarddiagram/board_navigation.h"
#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "document/record_store.h"
#include "document/tests/sample_project_fixture.h"
#include "circuits/list_circuits.h"
#include "editing/diagram_order.h"
#include "symbols/base_dao.h"

#include <algorithm>
#include <tuple>
#include <gtest/gtest.h>

using namespace fer;

namespace {

const QString kShippedConfig = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");

struct BoardModel : test::SampleProjectTest {
    std::unique_ptr<TBoardDiagram> model;
    void Open(const QString& board)
    {
        doc->SetDocState(tsOperational);
        ASSERT_TRUE(doc->Dao());
        doc->Dao()->FRepCfg = kShippedConfig;
        ASSERT_TRUE(SetCurrentDistribution(*doc, board));
        model = std::make_unique<TBoardDiagram>(*doc);
        model->BuildDonDist(true);
        for (int c = 1; c <= model->SymbScr.Count(); ++c)
            model->LoadCir(c);
    }
    uint8_t Id(int f, int k, int c, int t) const { return doc->Bibliot()->SearchID16(f, k, c, t); }
    QStringList Names() const
    {
        QStringList n;
        for (int i = 0; i < model->SymbScr.Count(); ++i)
            n << model->SymbScr.At(i).Name;
        return n;
    }
};

} // namespace

TEST_F(BoardModel, TheMainBoardShowsItsSupplyThenItsCircuits)
{
    Open("TGBT");
    ASSERT_EQ(model->SymbScr.Count(), 6);
    EXPECT_EQ(model->FNbIdxArr, 1);
    const TUserData& in = model->SymbScr.At(0);
    EXPECT_EQ(in.TypR, kColNormale);
    EXPECT_EQ(in.CirAmont, "SOURCE");
    EXPECT_TRUE(in.CirArrivee);
    EXPECT_EQ(in.noArriveeRelatif, 1);
    EXPECT_EQ(Names().mid(1), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    // The supply's incoming line: the board tee on top, its source below.
    EXPECT_EQ(in.ColLine[1], Id(3, 6, 2, 38));
    int source = 0;
    for (int p = 2; p <= 10; ++p)
        if (doc->Bibliot()->GetSymb(in.ColLine[p]).FsFnc == 6)
            source = p;
    EXPECT_GT(source, 2);
    EXPECT_EQ(doc->Bibliot()->GetSymb(in.ColLine[source]).FGenre, doc->SourceNormale()->FData.NatSource);
}

TEST_F(BoardModel, EachCircuitHasTeeBreakerContentAndReceiver)
{
    Open("TGBT");
    struct Case {
        const char* name;
        int breakerKind, content, receiverKind, receiverComplement;
    } cases[] = {// C1, a motor on P+N+PE, is drawn single-phase.
                 {"C1", 7, 5, 1, 3}, {"C2", 3, 5, 3, 1}, {"C3", 3, 2, 5, 1}, {"C4", 3, 2, 4, 1}, {"C5", 1, 2, 6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int i = model->SymbScr.IndexOf(QString::fromLatin1(c.name));
        ASSERT_GT(i, 0);
        const TSymbolLine& l = model->SymbScr.At(i).ColLine;
        EXPECT_EQ(l[1], Id(3, 6, 2, 38));
        EXPECT_EQ(l[2], Id(1, c.breakerKind, 1, 16));
        for (int p = 3; p <= 8; ++p)
            EXPECT_EQ(l[p], doc->Bibliot()->Idc_Vrt()) << p;
        EXPECT_EQ(l[9], Id(2, c.content, 0, 16));
        EXPECT_EQ(l[10], Id(3, c.receiverKind, c.receiverComplement, 16));
    }
}

TEST_F(BoardModel, ABoardFedByACircuitShowsItsFeeder)
{
    Open("TD1");
    EXPECT_EQ(Names(), QStringList({"TD1", "C6", "C7"}));
    EXPECT_EQ(model->SymbScr.At(0).TypR, kColTab);
    EXPECT_EQ(model->SymbScr.At(0).CirAmont, "C5");
}

TEST_F(BoardModel, GridColumnsMapOntoItems)
{
    Open("TGBT");
    TRecCir rec{};
    EXPECT_EQ(model->GetCurrentCir(2, rec), 0);
    EXPECT_EQ(rec.DataSais.RepCir.text(), "C1");
    // The incoming column is the supply's pseudo-circuit.
    EXPECT_EQ(model->GetCurrentCir(1, rec), 0);
    EXPECT_EQ(rec.DataSais.RepCir.text(), "SOURCE");
    EXPECT_EQ(rec.DebR.tRec, 29);
    // The empty column after the last: a zero record; beyond the last possible column: 1.
    EXPECT_EQ(model->GetCurrentCir(7, rec), 0);
    EXPECT_TRUE(rec.DataSais.RepCir.isEmpty());
    const int last = doc->CircuitsAsso().Count() + doc->Circuits().Count() + model->FNbIdxArr + 1;
    EXPECT_EQ(model->GetCurrentCir(last + 1, rec), 1);
    int num = 2, abs = 0;
    bool incoming = true;
    model->Col2Cir(num, abs, incoming);
    EXPECT_EQ(num, doc->Circuits().NoItem("C1"));
    EXPECT_FALSE(incoming);
}

TEST_F(BoardModel, BuildingTwiceWritesNothingAndLeavesTheProjectUnmodified)
{
    Open("TGBT");
    doc->SetAffModified(false);
    const TTRec before = doc->DonDist;
    model->BuildDonDist(true);
    for (int c = 1; c <= model->SymbScr.Count(); ++c)
        model->LoadCir(c);
    EXPECT_EQ(std::memcmp(&before, &doc->DonDist, sizeof(TTRec)), 0);
    EXPECT_FALSE(doc->AffModified());
}

// The page commands of a column, one after the other, on a circuit column and
// on the supply's incoming column: a page break and blank pages never stand
// together; what they set is written to the project and read back by the
// next building.
TEST_F(BoardModel, APageBreakAndBlankPagesReplaceEachOther)
{
    enum Action { Break, Blank };
    const struct Step {
        Action action;
        int count;
        bool pageBreak, blank;
        int pages;
    } steps[] = {
        {Break, 0, true, false, 0},  // a break set
        {Blank, 3, false, true, 3},  // 3 blank pages replace it
        {Break, 0, true, false, 0},  // a break removes the blank pages
        {Blank, 0, true, false, 0},  // answering 0 changes nothing
        {Break, 0, false, false, 0}, // the break removed
        {Blank, 15, false, true, 15},
        {Blank, 4, false, false, 0}, // on blank pages: removed, the number unused
    };
    // Column 1: the supply's incoming line; column 2: C1.
    for (const int col : {2, 1}) {
        SCOPED_TRACE(col);
        Open("TGBT");
        int n = 0;
        for (const Step& s : steps) {
            SCOPED_TRACE(++n);
            ASSERT_TRUE(s.action == Break ? model->TogglePageBreak(col) : model->ToggleBlankPages(col, s.count));
            EXPECT_EQ(model->HasBlankPages(col), s.blank);
            TRecCir rec{};
            ASSERT_EQ(model->GetCurrentCir(col, rec), 0);
            const uint8_t wf = rec.DataUnif.WfStPage;
            EXPECT_EQ(bool(wf & 1), s.pageBreak);
            EXPECT_EQ(bool(wf & 4), s.blank);
            EXPECT_EQ(wf >> 4, s.pages);
            // The column as the next building decodes it, and as the command left it.
            for (bool rebuilt : {false, true}) {
                if (rebuilt) {
                    model->BuildDonDist(true);
                    model->LoadCir(col);
                }
                const TUserData& c = model->SymbScr.At(col - 1);
                EXPECT_EQ(bool(c.IsTxt & kTxtPageBreak), s.pageBreak) << rebuilt;
                EXPECT_EQ(bool(c.IsTxt & kTxtBlankPages), s.blank) << rebuilt;
                EXPECT_EQ(c.NbPagesBlanches, s.pages) << rebuilt;
            }
        }
    }
    // No record beyond the columns.
    EXPECT_FALSE(model->TogglePageBreak(model->SymbScr.Count() + 1));
    EXPECT_FALSE(model->ToggleBlankPages(0, 2));
}

// Moving from column to column steps over the associated circuits, which
// designate the circuit they belong to.
TEST_F(BoardModel, MovesStepOverAssociatedCircuits)
{
    // A0 and A1 stand before C1 and C2, A2 after C5.
    for (const auto& [mark, base, after] : {std::tuple{"A0", "C1", false}, {"A1", "C2", false}, {"A2", "C5", true}}) {
        TRecCir a{};
        a.DebR.tRec = 11;
        a.DataSais.RepCir.setText(mark);
        a.DataSais.TabAmont.setText("TGBT");
        a.DataSais.TypRecepteur = 11;
        a.CtrlX2.RepAval.setText(base);
        a.DataUnif.PosCirAss = after ? 1 : 0;
        TRecordStore(*doc).AddRecord(doc->CircuitsAsso(), &a);
    }
    Open("TGBT");
    ASSERT_EQ(Names().mid(1), QStringList({"A0", "C1", "A1", "C2", "C3", "C4", "C5", "A2"}));
    const int n = model->SymbScr.Count(); // 9
    const auto number = [&](const char* mark) { return doc->Circuits().NoItem(QString::fromLatin1(mark)); };
    // The circuit each column designates.
    EXPECT_EQ(ColumnCircuit(*model, 1), 0);
    EXPECT_EQ(ColumnCircuit(*model, 2), number("C1"));
    EXPECT_EQ(ColumnCircuit(*model, 4), number("C2"));
    EXPECT_EQ(ColumnCircuit(*model, 5), number("C2"));
    EXPECT_EQ(ColumnCircuit(*model, 8), number("C5"));
    EXPECT_EQ(ColumnCircuit(*model, 9), number("C5"));
    EXPECT_EQ(ColumnCircuit(*model, n + 1), 0);
    // Next and previous moves (0: the cell stays).
    const struct {
        int from;
        bool next;
        int to;
    } moves[] = {{3, true, 5},   {7, true, 8},   {8, true, 10},  {10, true, 0}, {5, false, 3}, {3, false, 0},
                 {2, false, 1},  {1, false, 0},  {10, false, 8}, {8, false, 7}};
    for (const auto& m : moves)
        EXPECT_EQ(NeighbourColumn(*model, m.from, m.next), m.to) << m.from << (m.next ? " next" : " previous");
    // Circuits either side: bit 0 on the left, bit 16 on the right.
    const std::pair<int, uint32_t> flags[] = {{1, 1u << 16}, {3, 1u << 16}, {5, 1u | 1u << 16}, {8, 1u}, {9, 1u}, {0, 0u}};
    for (const auto& [col, want] : flags)
        EXPECT_EQ(NeighbourFlags(*model, col), want) << col;
    // The last column holds A2; the last one of a circuit, C5.
    EXPECT_GT(LastColumnNumber(*model, false), 32767);
    EXPECT_EQ(LastColumnNumber(*model, true), number("C5"));
    EXPECT_EQ(ColOfNoCir(*model, number("C3")), 6);
    EXPECT_EQ(ColOfNoCir(*model, 0), 0);
}

namespace {

// A0 before C1, A2 after C5 (associated circuits of TGBT).
void AddAssociated(TProjectDocument& doc)
{
    for (const auto& [mark, base, after] : {std::tuple{"A0", "C1", false}, {"A2", "C5", true}}) {
        TRecCir a{};
        a.DebR.tRec = 11;
        a.DataSais.RepCir.setText(mark);
        a.DataSais.TabAmont.setText("TGBT");
        a.DataSais.TypRecepteur = 11;
        a.CtrlX2.RepAval.setText(base);
        a.DataUnif.PosCirAss = after ? 1 : 0;
        TRecordStore(doc).AddRecord(doc.CircuitsAsso(), &a);
    }
}

} // namespace

TEST_F(BoardModel, ADroppedCircuitLandsBesideItsNeighbour)
{
    AddAssociated(*doc);
    Open("TGBT");
    ASSERT_EQ(Names().mid(1), QStringList({"A0", "C1", "C2", "C3", "C4", "C5", "A2"}));
    const auto number = [&](const char* mark) { return doc->Circuits().NoItem(QString::fromLatin1(mark)); };
    const int a0 = model->SymbScr.At(1).wNoCir, a2 = model->SymbScr.At(7).wNoCir;
    ASSERT_GT(a0, 32767);
    const struct {
        int number, from;
        const char* result;
    } cases[] = {
        {number("C3"), 5, "\tC2"},  // before the circuit on its left
        {number("C1"), 3, "\t"},    // nothing on its left but an associated circuit
        {number("C5"), 8, "\tC4"},  // over its own associated circuit
        {a2, 4, "\t\tC2"},         // placed after C5: the first other circuit on the right
        {a2, 7, "\t"},              // none right of C5 but its own
        {a0, 6, "\tC4"},            // placed before C1: searched leftwards
    };
    for (const auto& c : cases)
        EXPECT_EQ(DroppedCircuitNeighbour(*model, c.number, c.from), QString::fromLatin1(c.result))
            << c.number << " from " << c.from;
}

TEST_F(BoardModel, LockingColumnsWritesTheUnlockedCircuitsAndTheirAssociatedOnes)
{
    AddAssociated(*doc);
    {
        TRecCir c2{};
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C2"), c2));
        c2.DataSais.Verrou = true;
        doc->EcritCir(QStringLiteral("C2"), c2, nullptr);
    }
    Open("TGBT");
    const auto locked = [&](const char* mark) {
        TRecCir r{};
        EXPECT_TRUE(doc->LitCir(QString::fromLatin1(mark), r)) << mark;
        return bool(r.DataSais.Verrou);
    };
    const auto assoLocked = [&](int col) {
        TRecCir r{};
        EXPECT_TRUE(doc->LitCirAss(model->SymbScr.At(col - 1).wNoCir - kAssocCirBase, r));
        return bool(r.DataSais.Verrou);
    };
    ASSERT_TRUE(model->SymbScr.At(3).isLocked); // C2
    EXPECT_TRUE(ColumnLockCommands(*model, 3, 5).lock);
    EXPECT_TRUE(ColumnLockCommands(*model, 3, 5).unlock);
    EXPECT_FALSE(ColumnLockCommands(*model, 4, 4).lock);

    // C1, C2 (locked already) and C3: two circuits written, C1's associated A0 follows.
    const TLockChange change = LockColumns(*model, TLockRange::Columns, 3, 5, true);
    EXPECT_EQ(change.written, 2);
    EXPECT_FALSE(change.rebuild);
    EXPECT_TRUE(locked("C1") && locked("C2") && locked("C3"));
    EXPECT_FALSE(locked("C4"));
    EXPECT_TRUE(assoLocked(2));
    EXPECT_FALSE(assoLocked(8));
    for (int c : {2, 3, 4, 5})
        EXPECT_TRUE(model->SymbScr.At(c - 1).isLocked) << c;
    EXPECT_FALSE(model->SymbScr.At(5).isLocked);
    std::vector<int> cols = change.columns;
    std::sort(cols.begin(), cols.end());
    EXPECT_EQ(cols, (std::vector<int>{2, 3, 5}));
    EXPECT_FALSE(ColumnLockCommands(*model, 2, 5).lock);

    // The whole project unlocked: every circuit and associated circuit.
    LockColumns(*model, TLockRange::Project, 0, 0, false);
    for (const char* mark : {"C1", "C2", "C3", "C4", "C5", "C6", "C7"})
        EXPECT_FALSE(locked(mark)) << mark;
    EXPECT_FALSE(assoLocked(2));
    for (int c = 1; c <= model->SymbScr.Count(); ++c)
        EXPECT_FALSE(model->SymbScr.At(c - 1).isLocked) << c;
}

TEST(BoardColumns, ABlockDecodesItsTextsBreakAndBlankPages)
{
    struct Case {
        uint8_t wf;
        uint16_t bits;
        double pages;
    } cases[] = {{0x34, kTxtBlankPages, 3}, {0x04, kTxtBlankPages, 1}, {0x01, kTxtPageBreak, 0}, {0x00, 0, 0}};
    for (const Case& c : cases) {
        TCirDataUnif block{};
        block.WfStPage = c.wf;
        TUserData col;
        DecodeDataUnif(col, block, TInsertImg{});
        EXPECT_EQ(col.IsTxt, c.bits) << int(c.wf);
        EXPECT_EQ(col.NbPagesBlanches, c.pages) << int(c.wf);
    }
    TCirDataUnif texts{};
    texts.TxtGraph.setText(QStringLiteral("\tA\t\tC"));
    TUserData col;
    DecodeDataUnif(col, texts, TInsertImg{});
    EXPECT_EQ(col.IsTxt, 0x1 | 0x4);
}

TEST(BoardColumns, NamesAreFoundWholeWithoutCaseAndInPartWithIt)
{
    TUnifCirs list;
    for (const char* n : {"C1", "C12", "TD1"}) {
        TUserData d;
        d.Name = QString::fromLatin1(n);
        list.SetItems(list.Add(), d);
    }
    EXPECT_EQ(list.IndexOf(QStringLiteral("c12")), 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("c12"), -1, 0), -1); // contains, case-sensitive
    EXPECT_EQ(list.IndexOf(QStringLiteral("C1"), -1, 0), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("C1"), 0, 0), 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("T"), -1, 2), 2);
    EXPECT_EQ(list.IndexOf(QStringLiteral("C"), 3, 8 | 2), 1); // backwards
    TUserData a;
    a.wNoCir = uint16_t(32767 + 4);
    EXPECT_TRUE(a.IsAssociated());
}

// C1 feeds busbar JB1, C2 on it feeds JB2 and C3 hangs on JB2: a cell right
// of C3 meets, going up from the row above it, the busbar of C3's path at
// that level.
TEST_F(BoardModel, TheBusbarAtARowIsTheLeftColumnsBusbarAtTheNearestLevelAbove)
{
    for (const auto& [mark, busbar, up, down] :
         {std::tuple{"C1", true, "", "JB1"}, {"C2", true, "JB1", "JB2"}, {"C3", false, "JB2", ""}}) {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(QString::fromLatin1(mark), rec));
        if (busbar)
            rec.DataSais.TypRecepteur = 10;
        rec.DataSais.JdbAmont.setText(up);
        rec.CtrlX2.JdBAval.setText(down);
        ASSERT_TRUE(doc->EcritCir(QString::fromLatin1(mark), rec, nullptr));
    }
    Open("TGBT");
    const auto col = [&](const char* mark) { return model->SymbScr.IndexOf(QString::fromLatin1(mark)) + 1; };
    ASSERT_EQ(col("C1"), model->FNbIdxArr + 1);
    ASSERT_GT(col("C4"), col("C3"));
    ASSERT_EQ(col("C4"), col("C3") + 1);
    const struct {
        int col, row;
        const char* busbar;
    } cases[] = {
        {col("C4"), 2, "JB1"}, // level 1 of C3's path
        {col("C4"), 3, "JB2"}, // level 2
        {col("C4"), 7, "JB2"}, // nothing deeper: the nearest level above
        {col("C4"), 1, ""},    // no row above
        {col("C1"), 5, ""},    // the first circuit column has only the incoming one on its left
        {col("C2"), 5, ""},    // C1 hangs on no busbar
        {model->SymbScr.Count() + 1, 5, ""}, // beyond the columns
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetJdbAtRow(*model, c.col, c.row), QString::fromLatin1(c.busbar)) << c.col << "," << c.row;
}

TEST_F(BoardModel, TheSelectionIsToldACircuitColumnPlainlyAndTheOtherColumnsForced)
{
    AddAssociated(*doc);
    Open("TGBT");
    ASSERT_EQ(Names().mid(1), QStringList({"A0", "C1", "C2", "C3", "C4", "C5", "A2"}));
    ASSERT_EQ(model->FNbIdxArr, 1);
    const int n = model->SymbScr.Count();
    const int past = doc->CircuitsAsso().Count() + doc->Circuits().Count() + model->FNbIdxArr + 2;
    const struct {
        const char* name;
        int col;
        int number;
        int flags;
    } cases[] = {
        {"the incoming column", 1, 1, 15},
        {"an associated circuit", 2, 2, 0},
        {"a circuit", 3, 3, 0},
        {"the last column", n, n, 0},
        {"the empty column after the last", n + 1, n + 1, 15},
        {"beyond the empty column", n + 4, past, 15},
        {"no column", 0, 0, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TSelectorTarget t = SelectorTarget(*model, c.col);
        EXPECT_EQ(t.number, c.number);
        EXPECT_EQ(t.flags, c.flags);
    }
}

TEST(BoardLeaveCell, AnotherColumnIsFollowedAndARowOfAC14100BoardRefillsTheStyles)
{
    using F = TLeaveCellFollowUp;
    const struct {
        const char* name;
        int col, row, newCol, newRow;
        bool dialog, shown, several, c14100;
        F expected;
        bool askedC14100;
    } cases[] = {
        {"another column", 3, 2, 4, 2, false, true, false, false, F::Selection, false},
        {"another column and row", 3, 2, 5, 7, false, true, false, true, F::Selection, false},
        {"another column, several selected", 3, 2, 4, 2, false, true, true, false, F::None, false},
        {"a dialog open", 3, 2, 4, 2, true, true, false, false, F::Cancel, false},
        {"the diagram not shown", 3, 2, 4, 2, false, false, false, false, F::Cancel, false},
        {"the same cell's row on a C 14-100 board", 3, 2, 3, 5, false, true, false, true, F::StyleList, true},
        {"the same column's row on another board", 3, 2, 3, 5, false, true, false, false, F::None, true},
        {"the same cell", 3, 2, 3, 2, false, true, false, true, F::None, false},
        {"to no column, another row", 3, 2, 0, 4, false, true, false, true, F::StyleList, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        const F got = LeaveCellFollowUp(c.col, c.row, c.newCol, c.newRow, c.dialog, c.shown, c.several, [&] {
            asked = true;
            return c.c14100;
        });
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(asked, c.askedC14100);
    }
}

// The record datasets of the texts handed from a diagram to another board's
// and back: each diagram's texts read its own board, incoming columns and
// circuits, never those of the board they came from.
TEST_F(BoardModel, DatasetsHandedToAnotherBoardHoldThatBoardsRecords)
{
    Open("TGBT");
    const auto board = [](const TBoardDiagram& d) {
        return d.FerDSTabs ? d.FerDSTabs->FieldByName(QStringLiteral("RepTab")).AsString() : QStringLiteral("<none>");
    };
    ASSERT_EQ(board(*model), "TGBT");
    ASSERT_GT(model->FerDSCirs->RecordCount(), 1) << "the circuits loaded";
    TJvKprFerDataset* handed = model->FerDSCirs.get();
    ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TD1")));
    TBoardDiagram td1(*doc, model->TakeDatasets());
    EXPECT_FALSE(model->HasDatasets());
    td1.BuildDonDist(true);
    EXPECT_EQ(td1.FerDSCirs.get(), handed) << "the same datasets, not new ones";
    EXPECT_EQ(board(td1), "TD1");
    // Only TD1's incoming column until its circuits are loaded.
    EXPECT_EQ(td1.FerDSCirs->RecordCount(), td1.FNbIdxArr);
    td1.LoadCir(2);
    td1.FerDSCirs->SetRecNo(2);
    EXPECT_EQ(td1.FerDSCirs->FieldByName(QStringLiteral("RepCir")).AsString(), "C6");
    // Back to the main board: its own board and incoming column again, its circuits read again when drawn.
    ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TGBT")));
    model->GiveDatasets(td1.TakeDatasets());
    EXPECT_EQ(board(*model), "TGBT");
    EXPECT_EQ(model->FerDSCirs->RecordCount(), model->FNbIdxArr);
    EXPECT_FALSE(model->SymbScr.At(1).IsLoaded);
    model->LoadCir(2);
    model->FerDSCirs->SetRecNo(2);
    EXPECT_EQ(model->FerDSCirs->FieldByName(QStringLiteral("RepCir")).AsString(), "C1");
}
