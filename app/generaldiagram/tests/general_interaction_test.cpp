// Selecting, locking and moving circuits on the general diagram of the
// calculated sample (TGBT feeds C1-C5, C5 feeds TD1 with C6 and C7).
#include "boarddiagram/tests/calculated_sample.h"
#include "circuits/list_circuits.h"
#include "generaldiagram/general_clipboard.h"
#include "generaldiagram/general_creation.h"
#include "generaldiagram/general_diagram.h"
#include "generaldiagram/hover_card.h"
#include "generaldiagram/general_locks.h"
#include "generaldiagram/general_moves.h"
#include "generaldiagram/general_selection.h"
#include "generaldiagram/general_states.h"
#include "document/idx.h"
#include "controls/works.h"
#include "platform/window_messages.h"
#include "projectwindow/edit_install.h"
#include "projectwindow/project_undo.h"
#include "services/program_limits.h"
#include "circuits/style_service.h"
#include "editing/circuit_insertion.h"

#include <functional>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Each test works on its own copy of the sample: Open sets up the document, the undo journal and a
// diagram, in that order. The diagram is a picture of the project at the time Build ran, so a test
// that changes circuits and then wants to read the tree calls Build again. Pointers obtained from
// Cell or Feeder belong to the diagram of that moment and must be fetched again after a Build.
struct GeneralInteraction : test::CalculatedSample {
    std::unique_ptr<TGeneralDiagram> diagram;
    std::unique_ptr<TProjectUndo> undo;

    void Open()
    {
        OpenCopy();
        // The undo object is tied to *doc, so it can be made once OpenCopy has set the document up
        // and before the first edit, or that edit would leave no step to check.
        undo = std::make_unique<TProjectUndo>(*doc, dir.filePath("afr.und"));
        Build();
    }
    void Build()
    {
        // The former diagram, if there is one, is destroyed by this assignment, along with the
        // cells and nodes that tests may still point to.
        diagram = std::make_unique<TGeneralDiagram>(*doc);
        diagram->Labels = false;
        diagram->UpdateUnifGen();
    }
    void TearDown() override
    {
        // Both objects were built on *doc, so they go before the base class tears the sample down.
        diagram.reset();
        undo.reset();
        test::CalculatedSample::TearDown();
    }
    // Gives the first cell carrying the mark whose index is a plain circuit number. Busbar cells
    // hold their feeder's number plus kDistribIndex, so the range test leaves them out even if
    // they show the same text. Null when no cell matches, which callers check before using it.
    const TCirData* Cell(const QString& mark) const
    {
        const TCirData* found = nullptr;
        diagram->CirData.ForEach([&](const TCirData& c) {
            if (!found && c.Repere == mark && c.Index > 0 && c.Index < kDistribIndex)
                found = &c;
        });
        return found;
    }
    // Positions count from 1. A mark that is not in the project gives zero or less, which the
    // cutting test relies on to see that a circuit is gone.
    int No(const char* mark) const { return doc->Circuits().NoItem(QString::fromLatin1(mark)); }
    // The circuits' marks in the project's order.
    QStringList Order() const
    {
        QStringList marks;
        for (int i = 1; i <= doc->Circuits().Count(); ++i)
            marks << doc->Circuits().GetIdx(i)->Repere.text();
        return marks;
    }
    // Moves the circuit `mark` to position `to` of the project's list.
    void MoveInList(const char* mark, int to)
    {
        // The vector lists old positions in their new order. With seven circuits, sending the
        // first to position 7 collects 2 to 7 and then inserts 1 at offset 6, giving
        // 2,3,4,5,6,7,1. Taking the circuit out before inserting is what makes it land exactly on
        // `to`, whichever way it moves.
        std::vector<int> order;
        const int from = No(mark);
        for (int i = 1; i <= doc->Circuits().Count(); ++i)
            if (i != from)
                order.push_back(i);
        order.insert(order.begin() + (to - 1), from);
        // A failed ASSERT leaves this helper but not the calling test, so the caller checks the
        // resulting order itself.
        ASSERT_TRUE(doc->Circuits().Reorder(order));
        ASSERT_EQ(No(mark), to);
    }
    TRecCir Read(const char* mark) const
    {
        TRecCir rec{};
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A failed read is reported with the mark, and the test goes on with whatever the
        // zeroed record then holds.
        EXPECT_TRUE(doc->LitCir(No(mark), rec)) << mark;
        return rec;
    }
    void SetLock(const char* mark, bool value)
    {
        // The whole record is read, changed and written back, so the other entered values of the
        // circuit stay as they were.
        TRecCir rec = Read(mark);
        rec.DataSais.Verrou = value;
        ASSERT_TRUE(doc->EcritCir(No(mark), rec, false, nullptr));
    }
    // The names of the steps that can be undone, the latest last. Tests compare the size before
    // and after a command to show that it made a single step.
    QStringList Steps() const { return undo->Journal().ListeUndo(); }
    // The node feeding a distribution.
    const TCir* Feeder(const char* distrib) const
    {
        return diagram->CollCir.FindCirTab(nullptr, QString::fromLatin1(distrib), false, 0);
    }
};

} // namespace

TEST_F(GeneralInteraction, EachCellTellsTheKindOfItemItShows)
{
    Open();
    const TCirData* c3 = Cell("C3");
    ASSERT_TRUE(c3);
    EXPECT_EQ(GetActiveCellType(*diagram, c3->X, c3->Y), ckCircuit);
    // Not the active project: nothing.
    EXPECT_EQ(GetActiveCellType(*diagram, c3->X, c3->Y, false), ckNone);
    const TCir* td1 = Feeder("TD1");
    ASSERT_TRUE(td1);
    // A busbar has no number of its own: its cells carry the number of the circuit feeding it,
    // shifted by kDistribIndex.
    const TCirData* bus = diagram->CirData.FindFirstItemByIndex(td1->NoIndex + kDistribIndex);
    ASSERT_TRUE(bus);
    EXPECT_EQ(GetActiveCellType(*diagram, bus->X, bus->Y), ckDistrib);
    // The supply takes the number just above MaxCirs(), so its shifted index cannot meet that of a
    // busbar whose feeder is numbered within the limit.
    const TCirData* supply = diagram->CirData.FindFirstItemByIndex(MaxCirs() + 1 + kDistribIndex);
    ASSERT_TRUE(supply);
    EXPECT_EQ(GetActiveCellType(*diagram, supply->X, supply->Y), ckSupplyN);
    // The main board's busbar stands for the main board, whatever its index.
    const TCirData* main = nullptr;
    // Searched by its text instead of by index, since Cell would reject an index in the
    // distribution range.
    diagram->CirData.ForEach([&](const TCirData& c) {
        if (!main && c.Repere == "TGBT")
            main = &c;
    });
    ASSERT_TRUE(main);
    EXPECT_EQ(GetActiveCellType(*diagram, main->X, main->Y), ckDistrib);
    ASSERT_TRUE(NodeOfIndex(*diagram, main->Index));
    EXPECT_EQ(NodeOfIndex(*diagram, main->Index)->NomTab, "TGBT");
    EXPECT_EQ(MoveTargetOfNode(NodeOfIndex(*diagram, main->Index)).Tab, "TGBT");
    // An empty cell far right of the diagram.
    EXPECT_EQ(GetActiveCellType(*diagram, diagram->CirData.MaxX + 5, 1), ckNone);
}

TEST_F(GeneralInteraction, FootprintsCoverACircuitsColumnAndABusbarsRow)
{
    Open();
    const TCirData* c3 = Cell("C3");
    ASSERT_TRUE(c3);
    // From the circuit's first cell (its mark is written lower down) over six rows.
    const TCirData* first = diagram->CirData.FindItemByIndex(c3->Index);
    ASSERT_TRUE(first);
    const QRect cir = CalculEmpreinteCir(*diagram, nullptr, "C3");
    // A QRect made from two points includes both corners, so Y to Y + 5 is six rows: a circuit
    // starting on row 4 covers rows 4 to 9.
    EXPECT_EQ(cir, QRect(QPoint(first->X, first->Y), QPoint(first->X, first->Y + 5)));
    EXPECT_LE(first->Y, c3->Y);
    const TCir* td1 = Feeder("TD1");
    ASSERT_TRUE(td1);
    const QRect tab = CalculEmpreinteTab(*diagram, nullptr, false, QString(), "TD1");
    ASSERT_FALSE(tab.isEmpty());
    EXPECT_EQ(tab.height(), 1);
    // The width is compared with the node's own LargTab, so the footprint has to follow the layout
    // and not a fixed size.
    EXPECT_EQ(tab.width(), td1->LargTab);
    // A busbar partly scrolled out of view: its visible part alone.
    const int hiddenFrom = tab.left() + 1;
    const QRect seen = CalculEmpreinteTab(*diagram, nullptr, false, QString(), "TD1",
                                          [&](int col, int) { return col < hiddenFrom; });
    EXPECT_EQ(seen, QRect(tab.topLeft(), QPoint(tab.left(), tab.top())));
    EXPECT_FALSE(CalculEmpreinteSource(*diagram, diagram->SourceN.NomCir).isEmpty());
    // An unknown mark gives an empty rectangle, which callers can test without a separate error
    // path.
    EXPECT_TRUE(CalculEmpreinteCir(*diagram, nullptr, "NONE").isEmpty());
}

TEST_F(GeneralInteraction, ABlockGivesEachCircuitOnceInTheOrderMet)
{
    Open();
    const TCirData* c1 = Cell("C1");
    const TCirData* c3 = Cell("C3");
    ASSERT_TRUE(c1 && c3);
    // The block reaches three rows below C3's mark, so each circuit is met in several cells while
    // its index is expected once.
    const QRect block(QPoint(c1->X, c1->Y), QPoint(c3->X, c3->Y + 3));
    const std::vector<int> got = BlockSel2TabIdx(*diagram, block, 0);
    const std::vector<int> expected{c1->Index, Cell("C2")->Index, c3->Index};
    EXPECT_EQ(got, expected);
    // Without a block the index passed as last argument stands for the selection, and a negative
    // one means that nothing is selected.
    EXPECT_EQ(BlockSel2TabIdx(*diagram, std::nullopt, 7), std::vector<int>{7});
    EXPECT_TRUE(BlockSel2TabIdx(*diagram, std::nullopt, -1).empty());
}

TEST_F(GeneralInteraction, TheLockCommandsApplyByWhatIsLockedAmongTheSelection)
{
    Open();
    const std::vector<int> three{No("C1"), No("C2"), No("C3")};
    struct Case {
        std::vector<const char*> locked;
        bool lock, unlock;
    };
    // A command is offered when at least one selected circuit would change: with C2 alone locked,
    // C1 and C3 can still be locked and C2 can be unlocked, so both apply.
    const std::vector<Case> cases{
        {{}, true, false},
        {{"C2"}, true, true},
        {{"C1", "C2", "C3"}, false, true},
    };
    for (const Case& c : cases) {
        // Locks are written to the document and would carry over from the previous case, so all
        // three are cleared first.
        for (const char* m : {"C1", "C2", "C3"})
            SetLock(m, false);
        for (const char* m : c.locked)
            SetLock(m, true);
        const TLockCommands got = GetLockCommands(*doc, three);
        EXPECT_EQ(got.lock, c.lock) << c.locked.size();
        EXPECT_EQ(got.unlock, c.unlock) << c.locked.size();
    }
    // Nothing that reads as a circuit: neither applies.
    const TLockCommands none = GetLockCommands(*doc, {});
    EXPECT_FALSE(none.lock);
    EXPECT_FALSE(none.unlock);
}

TEST_F(GeneralInteraction, LockingTheFeederOfABoardMarksItsBusbarInOneStep)
{
    Open();
    const TCir* td1 = Feeder("TD1");
    ASSERT_TRUE(td1);
    // TD1's busbar cells are found through C5's number, which is why locking C5 has to reach them
    // too.
    const int busIndex = td1->NoIndex + kDistribIndex;
    const QStringList before = Steps();
    // The result is the number of circuits whose lock was changed.
    EXPECT_EQ(ApplyLock(*doc, diagram.get(), {No("C5")}, true), 1);
    EXPECT_TRUE(Read("C5").DataSais.Verrou);
    EXPECT_TRUE(GetVerrou(*diagram, "C5"));
    int busCells = 0;
    diagram->CirData.ForEach([&](const TCirData& c) {
        if (c.Index == busIndex) {
            ++busCells;
            EXPECT_TRUE(c.Locked) << c.X << "," << c.Y;
        }
    });
    // Without this count the test would pass if no cell carried the index, since the loop would
    // then check nothing.
    EXPECT_GT(busCells, 0);
    ASSERT_EQ(Steps().size(), before.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Verrou"));
    // Undoes the latest step. The document's record is what gets checked here, not the cells of
    // the diagram.
    undo->HandleUndoMessage(0);
    EXPECT_FALSE(Read("C5").DataSais.Verrou);
}

TEST_F(GeneralInteraction, ScopeOneTakesTheCircuitsOfTheCurrentDistribution)
{
    Open();
    // Scope 1 depends on the document's current distribution, so it is set by hand. Scope 2 takes
    // the whole project whatever that distribution is.
    doc->FCurDistrib.FName = QStringLiteral("TD1");
    std::vector<int> got = LockScope(*doc, 1, {});
    std::vector<int> expected{No("C6"), No("C7")};
    // Both lists are sorted because the test is about which circuits are taken, not the order they
    // come in.
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(int(LockScope(*doc, 2, {}).size()), doc->Circuits().Count());
}

TEST_F(GeneralInteraction, ACircuitDraggedOntoTheMainBusbarMovesThereInOneUndoableStep)
{
    Open();
    const TCir* tgbt = Feeder("TGBT");
    ASSERT_TRUE(tgbt);
    const TMoveTarget target = MoveTargetOfNode(tgbt);
    ASSERT_TRUE(target.Valid);
    EXPECT_EQ(target.Tab, "TGBT");
    const QStringList before = Steps();
    // The result lists the marks that really moved, which is how the tests tell a refused circuit
    // from a moved one.
    EXPECT_EQ(MoveDraggedCirs(*doc, {Read("C7")}, target), QStringList{"C7"});
    EXPECT_EQ(Read("C7").DataSais.TabAmont.text(), "TGBT");
    ASSERT_EQ(Steps().size(), before.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Déplacer"));
    // The move is written to the document, so a new diagram is needed to see C7 hanging under TGBT
    // in the tree.
    Build();
    const TCir* c7 = diagram->CollCir.FindCir("C7");
    ASSERT_TRUE(c7 && c7->TabAmont);
    EXPECT_EQ(c7->TabAmont->NomTab, "TGBT");
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Read("C7").DataSais.TabAmont.text(), "TD1");
}

TEST_F(GeneralInteraction, UndoingAMoveGivesTheCircuitsBackInTheirOrder)
{
    Open();
    // The project window's own commit of an edited circuit.
    InstallEditing(*doc);
    const QStringList before = Order();
    // If C6 did not come before C7 at the start, the order compared at the end would say little
    // about the move.
    ASSERT_LT(before.indexOf("C6"), before.indexOf("C7"));
    ASSERT_EQ(MoveDraggedCirs(*doc, {Read("C7")}, MoveTargetOfNode(Feeder("TGBT"))), QStringList{"C7"});
    // The diagram built again puts the list in its order: C7 after TGBT's circuits.
    Build();
    // The list was reordered by Build after the move was recorded, so the undo has to restore the
    // positions as well as C7's upstream board.
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Read("C7").DataSais.TabAmont.text(), "TD1");
    EXPECT_EQ(Order().join(','), before.join(','));
}

TEST_F(GeneralInteraction, UndoingACreationOrAPasteGivesTheCircuitsBackInTheirOrder)
{
    // A circuit on a board the project lacks: the diagram cannot order the
    // whole list, so a board's circuits may stand apart in it (one added
    // last, say). The step orders its board's circuits in one block; its
    // undo gives every circuit its place again.
    struct Case {
        const char* name;
        const char* moved; // the board's circuit put elsewhere in the list first
        int to;
        std::function<bool()> step;
    };
    Open();
    InstallEditing(*doc);
    {
        // C4 is hung on TGBX, a board that does not exist in the sample. This is what keeps the
        // later Build calls from putting the list back in order and hiding the scattered circuit.
        TRecCir lost = Read("C4");
        lost.DataSais.TabAmont.setText("TGBX");
        ASSERT_TRUE(doc->EcritCir(No("C4"), lost, false, nullptr));
    }
    Build();
    TEditStyles styles(*doc);
    // The steps capture by reference, so they read the diagram as it is when they run. This
    // matters because Build replaces it between the making of this table and each step.
    const Case cases[] = {
        {"creation", "C1", 7,
         [&] {
             const QString lighting = styles.Def().TypRecepteur2StyleStd(3);
             return CreateCircuits(*doc, TCreationTarget{"TGBT", QString()}, lighting, 1).size() == 1;
         }},
        {"paste", "C6", 1,
         [&] {
             const TCirData* c3 = Cell("C3");
             const TCir* td1 = Feeder("TD1");
             if (!c3 || !td1)
                 return false;
             TCirArray records;
             SelectBlock2CirArray(*doc, *diagram, std::nullopt, c3->X, c3->Y, records);
             TSelection onTD1;
             // A selected distribution is given by its busbar index. The plain feeder number would
             // point to the circuit instead.
             onTD1.Idx = td1->NoIndex + kDistribIndex;
             onTD1.Typ = TTypeSelection::ts_Tableau;
             onTD1.Name = "TD1";
             return records.Count() == 1 && PasteCirArray(*doc, *diagram, onTD1, records, QRect(1, 1, 1, 1));
         }},
    };
    for (const Case& c : cases) {
        MoveInList(c.moved, c.to);
        Build();
        const QStringList before = Order();
        // Confirms that the scattered circuit is still where it was put after Build. If the
        // diagram had tidied the list, the rest of the case would prove nothing.
        ASSERT_EQ(before.indexOf(c.moved), c.to - 1) << c.name << ": the diagram leaves the list as it is";
        const int steps = Steps().size();
        ASSERT_TRUE(c.step()) << c.name;
        ASSERT_EQ(Steps().size(), steps + 1) << c.name;
        QStringList kept = Order();
        // The new circuits are dropped so that what remains can be compared with the list before
        // the step. A difference then means that the step itself reordered existing circuits, and
        // that the undo really has something to restore.
        kept.removeIf([&](const QString& mark) { return !before.contains(mark); });
        ASSERT_NE(kept.join(','), before.join(',')) << c.name << ": the step orders the board's circuits";
        undo->HandleUndoMessage(0);
        EXPECT_EQ(Order().join(','), before.join(',')) << c.name;
        Build();
    }
}

// The general diagram's place among the project window's views: told that the
// circuits changed, it builds the diagram again.
class RebuildingView : public TWorks {
public:
    // The callback is kept by the view and may be run by any later message, so what it captures
    // must live as long as the view is registered.
    RebuildingView(TProjectDocument* owner, std::function<void()> rebuild) : TWorks(owner), FRebuild(std::move(rebuild))
    {
    }
    intptr_t Message(uint32_t msg, intptr_t wParam, intptr_t) override
    {
        // Other messages, and a refresh with a zero wParam, leave the diagram alone.
        if (msg == platform::WM_REFRESH_VIEW && wParam != 0)
            FRebuild();
        return 0;
    }
    // This and the following overrides do nothing: the test is concerned with the refresh message
    // alone.
    void ActiveWork(bool) override {}
    void FocusWork() override {}
    void AfterChangeCurTab(const TCurDist&) override {}
    int32_t GetCurrentCir(int32_t, TRecCir&) override { return 0; }
    void EditCir() override {}
    int32_t DistributionAval() override { return 0; }
    std::function<void()> FRebuild;
};

TEST_F(GeneralInteraction, TheGeneralDiagramIsBuiltAgainAfterAnUndoOfAMove)
{
    Open();
    auto* view = new RebuildingView(doc.get(), [this] { Build(); });
    // The slot of a view is its TShowVision value less one.
    doc->FWorks[int(TShowVision::tvUnifGen) - 1] = view;
    // Run once with the general diagram on screen and once with another view on screen, since the
    // rebuild must not depend on which one is shown.
    for (const TShowVision shown : {TShowVision::tvUnifGen, TShowVision::tvTableur}) {
        doc->SetShowGrid(shown);
        ASSERT_EQ(MoveDraggedCirs(*doc, {Read("C7")}, MoveTargetOfNode(Feeder("TGBT"))), QStringList{"C7"});
        Build();
        ASSERT_EQ(diagram->CollCir.FindCir("C7")->TabAmont->NomTab, "TGBT");
        // No Build is called after this line. The diagram can show C7 under TD1 again only if the
        // undo told the registered view to rebuild.
        undo->HandleUndoMessage(0);
        const TCir* c7 = diagram->CollCir.FindCir("C7");
        ASSERT_TRUE(c7 && c7->TabAmont) << int(shown);
        EXPECT_EQ(c7->TabAmont->NomTab, "TD1") << int(shown);
    }
    // The slot is emptied before the view is deleted, so the document is not left with a pointer
    // to a destroyed object.
    doc->FWorks[int(TShowVision::tvUnifGen) - 1] = nullptr;
    delete view;
}

TEST_F(GeneralInteraction, ALockedCircuitStaysWhileItsNeighbourMoves)
{
    Open();
    SetLock("C6", true);
    const TMoveTarget target = MoveTargetOfNode(Feeder("TGBT"));
    // A locked circuit is left out without stopping the others: C6 is skipped, C7 moves, and the
    // result names C7 alone.
    EXPECT_EQ(MoveDraggedCirs(*doc, {Read("C6"), Read("C7")}, target), QStringList{"C7"});
    EXPECT_EQ(Read("C6").DataSais.TabAmont.text(), "TD1");
    EXPECT_EQ(Read("C7").DataSais.TabAmont.text(), "TGBT");
    // Already there: nothing moves, and the step is still closed.
    const QStringList before = Steps();
    EXPECT_TRUE(MoveDraggedCirs(*doc, {Read("C7")}, target).isEmpty());
    // A move that changes nothing must not leave an empty step for the user to undo.
    EXPECT_EQ(Steps().size(), before.size());
    // A board may not go under what it feeds.
    const TMoveTarget underItself = MoveTargetOfNode(Feeder("TD1"));
    // C5 feeds TD1, so hanging it on TD1 would make the tree loop back on itself.
    EXPECT_TRUE(MoveDraggedCirs(*doc, {Read("C5")}, underItself).isEmpty());
    EXPECT_EQ(Read("C5").DataSais.TabAmont.text(), "TGBT");
}

TEST(GeneralPaste, ABlockIsPastedAsManyTimesAsItFitsTheTargetExactly)
{
    struct Case {
        int circuits, width;
        bool oneCell;
        int times;
    };
    // The target width is divided by the number of circuits when it divides exactly: 6 columns for
    // 2 circuits give 3 copies, while 5 columns give a single one. A single-cell target or an
    // empty clipboard also gives 1.
    for (const Case& c : std::vector<Case>{{2, 6, false, 3}, {2, 5, false, 1}, {2, 6, true, 1}, {1, 4, false, 4},
                                           {3, 3, false, 1}, {0, 4, false, 1}}) {
        EXPECT_EQ(PasteTimes(c.circuits, c.width, c.oneCell), c.times) << c.circuits << " over " << c.width;
    }
}

TEST_F(GeneralInteraction, TwoCircuitsOfAStyleAreCreatedOnABoardInOneStep)
{
    Open();
    TEditStyles styles(*doc);
    const QString lighting = styles.Def().TypRecepteur2StyleStd(3);
    ASSERT_FALSE(lighting.isEmpty());
    // Counted beforehand so that the test does not depend on how many circuits the sample hangs on
    // TD1.
    const int onTd1 = doc->Circuits().GetNbCirInTab("TD1");
    const QStringList before = Steps();
    const QStringList made = CreateCircuits(*doc, TCreationTarget{"TD1", QString()}, lighting, 2);
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(doc->Circuits().GetNbCirInTab("TD1"), onTd1 + 2);
    for (const QString& mark : made) {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(doc->Circuits().NoItem(mark), rec)) << mark.toStdString();
        EXPECT_EQ(rec.DataSais.TabAmont.text(), "TD1");
        // The style was looked up for receiver type 3, so circuits made from it must have that
        // type.
        EXPECT_EQ(rec.DataSais.TypRecepteur, 3);
    }
    ASSERT_EQ(Steps().size(), before.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Création circuit"));
    // The flag must be down again once the creation is over, or later edits would still be treated
    // as part of it.
    EXPECT_FALSE(doc->ProcessingPaste);
    undo->HandleUndoMessage(0);
    EXPECT_EQ(doc->Circuits().GetNbCirInTab("TD1"), onTd1);
}

// The high word of wParam carries the count chosen in the command. (3 << 16) | 2 is 196610, whose
// high word is 3, so three circuits are made; a plain 2 has a high word of 0 and gives one. When
// there is a block its columns decide: columns 4 to 7 give four, or two when labels take their
// share, and a lone column still gives one.
TEST(GeneralCreation, TheCountComesFromTheCommandOrTheBlocksCircuitColumns)
{
    struct Case {
        uint32_t wParam;
        std::optional<QRect> block;
        bool labels;
        int count;
    };
    const auto cols = [](int from, int to) { return QRect(QPoint(from, 3), QPoint(to, 5)); };
    for (const Case& c : std::vector<Case>{{2, std::nullopt, false, 1},
                                           {(3u << 16) | 2u, std::nullopt, false, 3},
                                           {2, cols(4, 7), false, 4},
                                           {2, cols(4, 7), true, 2},
                                           {2, cols(3, 6), true, 2},
                                           {2, cols(3, 3), true, 1}}) {
        EXPECT_EQ(CreationCount(c.wParam, c.block, c.labels), c.count)
            << c.wParam << " " << (c.block ? c.block->left() : -1) << " " << c.labels;
    }
}

TEST_F(GeneralInteraction, TheHoverCardShowsACircuitOrASupplyAndNeverTakesAClick)
{
    Open();
    SetLock("C3", true);
    const THoverCardContent c3 = HoverCardContent(*doc, "C3");
    EXPECT_TRUE(c3.Shown);
    EXPECT_TRUE(c3.IsCircuit);
    EXPECT_TRUE(c3.Locked);
    // The mark stands alone on the first line and the calculation follows on the second.
    EXPECT_TRUE(c3.Text.startsWith(QStringLiteral("C3\nCalcul: "))) << c3.Text.toStdString();
    const THoverCardContent supply = HoverCardContent(*doc, diagram->SourceN.NomCir);
    EXPECT_TRUE(supply.Shown);
    EXPECT_FALSE(supply.IsCircuit);
    EXPECT_EQ(supply.Text, diagram->SourceN.NomCir);
    EXPECT_FALSE(HoverCardContent(*doc, "TD1").Shown); // a distribution: nothing drawn
    // With both flags false the card has five rows for a last argument of 10 and six for 3. The
    // second flag alone brings it down to no rows.
    EXPECT_EQ(HoverCardRows(false, false, 10), 5);
    EXPECT_EQ(HoverCardRows(false, false, 3), 6);
    EXPECT_EQ(HoverCardRows(true, false, 0), 5);
    EXPECT_EQ(HoverCardRows(false, true, 6), 0);

    QWidget grid;
    grid.resize(400, 300);
    // Declared after the grid, so it is destroyed first and leaves its parent before the parent
    // deletes its remaining children.
    TMyCustomControl card(&grid);
    EXPECT_TRUE(card.testAttribute(Qt::WA_TransparentForMouseEvents));
    card.SetaCir(doc.get(), "C3");
    card.Visibilite(true, 29, true);
    // The grid itself is not shown in the test, so isVisible would be false throughout.
    // isVisibleTo tells whether the card would appear along with its parent.
    EXPECT_FALSE(card.isVisibleTo(&grid)) << "below zoom 30";
    card.Visibilite(true, 100, false);
    EXPECT_FALSE(card.isVisibleTo(&grid)) << "the calculation kinds are not displayed: nothing changes";
    card.Visibilite(true, 100, true);
    EXPECT_TRUE(card.isVisibleTo(&grid));
    EXPECT_TRUE(card.Timer1->isActive());
    // The fade climbs from 55 to full opacity.
    for (int i = 0; i < 12; ++i)
        QMetaObject::invokeMethod(card.Timer1, "timeout");
    EXPECT_EQ(card.FAlphaBlendValue, 255);
    card.Visibilite(true, 20, true);
    EXPECT_FALSE(card.isVisibleTo(&grid));
}

namespace {

// Builds a minimal circuit record. The kind goes both into the record header, which tells how the
// record is to be read, and into the entered data. `aval` names the board the circuit feeds.
TTRec Circuit(const char* mark, uint8_t kind, const char* tab, const char* aval = "")
{
    TRecCir r{};
    r.DebR.tRec = kind;
    r.DataSais.TypRecepteur = kind;
    r.DataSais.RepCir.setText(QString::fromLatin1(mark));
    r.DataSais.TabAmont.setText(QString::fromLatin1(tab));
    r.CtrlX2.RepAval.setText(QString::fromLatin1(aval));
    return TTRec::from(r);
}

TTRec BoardRecord(const char* name)
{
    TRecTab t{};
    // 26 is the record type of a board, the value Names tests to choose between the board and the
    // circuit part of a record.
    t.DebR.tRec = 26;
    t.TabData.RepTab.setText(QString::fromLatin1(name));
    return TTRec::from(t);
}

TTRec Associated(const char* mark, const char* of)
{
    TTRec r = Circuit(mark, 11, "");
    // For an associated circuit this field holds the mark of the circuit it belongs to, not the
    // name of a board.
    r.Ass.CtrlX2.RepAval.setText(QString::fromLatin1(of));
    return r;
}

QStringList Names(const TCirArray& a)
{
    QStringList out;
    for (int i = 0; i < a.Count(); ++i) {
        const TTRec r = a.Items(i);
        // A TTRec holds one of several record kinds, and the mark sits in a different part for
        // each, so the type is checked before reading.
        out << (r.recordType() == 26 ? r.Tab.TabData.RepTab.text() : r.Cir.DataSais.RepCir.text());
    }
    return out;
}

QStringList Ordered(const std::vector<TTRec>& records)
{
    TCirArray a;
    OrderCirArray(records, a);
    return Names(a);
}

// When there is no block, the cell at col and row decides what is taken.
QStringList Selected(TProjectDocument& doc, const TGeneralDiagram& d, const std::optional<QRect>& block, int col, int row)
{
    TCirArray a;
    SelectBlock2CirArray(doc, d, block, col, row, a);
    return Names(a);
}

} // namespace

TEST(GeneralClipboard, RecordsFollowTheTreeDepthFirst)
{
    // F feeds TD; A2 under TD feeds TD2, whose B hangs under it; FA is F's
    // associated circuit; X hangs elsewhere.
    const std::vector<TTRec> collected = {Circuit("F", 6, "TGBT", "TD"), BoardRecord("TD"), Circuit("X", 1, "TGBT"),
                                          Circuit("A2", 6, "TD", "TD2"), BoardRecord("TD2"), Circuit("B", 1, "TD2"),
                                          Associated("FA", "F"), Circuit("A1", 1, "TD")};
    // After F comes its board's record, then its associated FA although it was collected near the
    // end, then TD's circuits. A2 brings TD2 and B along before A1 gets its turn. X, collected
    // third, waits until F's whole branch is done.
    EXPECT_EQ(Ordered(collected), (QStringList{"F", "TD", "FA", "A2", "TD2", "B", "A1", "X"}));
    // A board record that is not the next one stays in its place.
    EXPECT_EQ(Ordered({Circuit("F", 6, "TGBT", "TD"), Circuit("X", 1, "TGBT"), BoardRecord("TD")}),
              (QStringList{"F", "X", "TD"}));
}

TEST_F(GeneralInteraction, TheFeederOfABoardIsCopiedWithItsBoardAndItsCircuits)
{
    Open();
    const QRect all(QPoint(1, 1), QPoint(diagram->CirData.MaxX, diagram->CirData.MaxY));
    const QStringList names = Selected(*doc, *diagram, all, 1, 1);
    const qsizetype c5 = names.indexOf("C5");
    ASSERT_GE(c5, 0) << names.join(' ').toStdString();
    // mid() shortens its result silently at the end of the list, so the length is checked first to
    // make a missing record easier to see.
    ASSERT_LT(c5 + 3, names.size()) << names.join(' ').toStdString();
    EXPECT_EQ(names.mid(c5, 4), (QStringList{"C5", "TD1", "C6", "C7"}));
    // C5 fills several cells of the block but must be copied once.
    EXPECT_EQ(names.count("C5"), 1);
    // One cell: its circuit alone.
    const TCirData* c3 = Cell("C3");
    ASSERT_TRUE(c3);
    EXPECT_EQ(Selected(*doc, *diagram, std::nullopt, c3->X, c3->Y), QStringList{"C3"});
}

TEST_F(GeneralInteraction, CuttingABlockDeletesTheTopCircuitOfEachColumnInOneStep)
{
    Open();
    const TCirData* c1 = Cell("C1");
    const TCirData* c2 = Cell("C2");
    ASSERT_TRUE(c1 && c2);
    // The two columns are taken over the full height, so the block also covers cells that are not
    // circuits. The count checked below shows that the cut removed two circuits and nothing more.
    const QRect block(QPoint(std::min(c1->X, c2->X), 1), QPoint(std::max(c1->X, c2->X), diagram->CirData.MaxY));
    const int before = doc->Circuits().Count();
    const QStringList steps = Steps();
    TSelection sel;
    EXPECT_TRUE(DeleteSelection(*doc, *diagram, block, sel));
    EXPECT_EQ(doc->Circuits().Count(), before - 2);
    EXPECT_LE(No("C1"), 0);
    EXPECT_LE(No("C2"), 0);
    EXPECT_GT(No("C3"), 0);
    // The cut circuits can no longer be selected, so the selection passes to the board that fed
    // them.
    EXPECT_EQ(sel.Typ, TTypeSelection::ts_Tableau);
    EXPECT_EQ(sel.Name, "TGBT");
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    EXPECT_EQ(Steps().last(), "Couper");
    undo->HandleUndoMessage(0);
    EXPECT_GT(No("C1"), 0);
    EXPECT_GT(No("C2"), 0);
}

TEST_F(GeneralInteraction, CircuitsPasteUnderTheSelectedBoardNeverOnACircuit)
{
    Open();
    const TCirData* c3 = Cell("C3");
    ASSERT_TRUE(c3);
    TCirArray records;
    SelectBlock2CirArray(*doc, *diagram, std::nullopt, c3->X, c3->Y, records);
    ASSERT_EQ(records.Count(), 1);
    const QStringList steps = Steps();
    TSelection onCircuit;
    // A circuit is selected by its plain number, without kDistribIndex.
    onCircuit.Idx = No("C3");
    onCircuit.Typ = TTypeSelection::ts_Circuit;
    EXPECT_FALSE(PasteCirArray(*doc, *diagram, onCircuit, records, QRect(c3->X, c3->Y, 1, 1)));
    // The refusal comes before any step is opened, so the undo list is unchanged.
    EXPECT_EQ(Steps(), steps);

    const TCir* td1 = Feeder("TD1");
    ASSERT_TRUE(td1);
    TSelection onTD1;
    onTD1.Idx = td1->NoIndex + kDistribIndex;
    onTD1.Typ = TTypeSelection::ts_Tableau;
    onTD1.Name = "TD1";
    // GetNbCirs fills this in through its second argument; the test makes no use of the value.
    int notCalculated = 0;
    const int before = doc->Circuits().GetNbCirs("TD1", notCalculated);
    EXPECT_TRUE(PasteCirArray(*doc, *diagram, onTD1, records, QRect(1, 1, 1, 1)));
    const int once = doc->Circuits().GetNbCirs("TD1", notCalculated);
    EXPECT_EQ(once, before + 1);
    EXPECT_EQ(Steps().last(), "Coller");
    // Over three columns with one circuit: three copies.
    EXPECT_TRUE(PasteCirArray(*doc, *diagram, onTD1, records, QRect(1, 1, 3, 1)));
    EXPECT_EQ(doc->Circuits().GetNbCirs("TD1", notCalculated), once + 3);
}

namespace {

// A board "TDX" fed by circuit 5, its busbar on row 2 over columns 1-3, its
// circuits 6 and 7 hanging in columns 1 and 3, an empty piece under column
// 2, column 4 its label column; above column 1 a cell of circuit 8 that
// feeds nothing.
struct PlaceUnderCell : GeneralInteraction {
    TCir* feeder = nullptr;
    TCir* first = nullptr;
    TCir* second = nullptr;
    TCir* other = nullptr;
    // The cells keep a pointer to this node, which is not in the diagram's own collection. As a
    // member it outlives the diagram, which TearDown releases first.
    TCir empty;
    void SetUp() override
    {
        GeneralInteraction::SetUp();
        OpenCopy();
        diagram = std::make_unique<TGeneralDiagram>(*doc);
        TListCollCir& nodes = diagram->CollCir;
        const auto node = [&](int no, const char* mark, uint8_t kind, TCir* parent) {
            TCir* n = nodes.Add();
            n->NoIndex = no;
            n->NomCir = QString::fromLatin1(mark);
            n->Recept = kind;
            n->Amont = parent;
            return n;
        };
        feeder = node(5, "F5", 6, nullptr);
        feeder->NomTab = "TDX";
        first = node(6, "C6X", 1, feeder);
        second = node(7, "C7X", 1, feeder);
        other = node(8, "C8X", 1, nullptr);
        // Tells that the distribution has circuits. The paste test clears it to get an empty one.
        feeder->Aval = first;
        // The nodes were added before they had a number or a mark, so the lookup tables are
        // rebuilt once both are set.
        nodes.RebuildDictionaries();
        // A value other than IdcNul, which is how the circuits' pieces differ here from the empty
        // one in column 2.
        const int piece = diagram->IdcNul + 1;
        TListCirData& cells = diagram->CirData;
        for (int c = 1; c <= 3; ++c)
            cells.SetData(c, 2, QString(), feeder, piece, true);
        // Six rows for each circuit, the height the footprint test also finds.
        for (int r = 3; r <= 8; ++r) {
            cells.SetData(1, r, "C6X", first, piece);
            cells.SetData(3, r, "C7X", second, piece);
        }
        cells.SetData(2, 3, QString(), &empty, diagram->IdcNul);
        cells.SetData(1, 1, "C8X", other, piece);
    }
};

} // namespace

TEST_F(PlaceUnderCell, TheCircuitBelowTheActiveCellGivesThePlaceOfNewCircuits)
{
    struct Case {
        int col, row, selIdx;
        bool exact;
        const TCir* cir;
        int position;
        bool found;
    };
    // F5's busbar has index 10005. Over column 2 the circuit on the left is number 6, so the place
    // is 7, or 6 when exact. From the label column the last circuit is number 7, so the place is
    // 8. With 10007 selected, the place 7 would be the feeder's own number, hence 8. From (1, 1)
    // the search passes the busbar and meets C6X, which hangs under F5 and not under C8X, so it is
    // returned with Found false.
    const Case cases[] = {
        // Straight below on the busbar: that circuit, exact or not.
        {1, 2, 10005, false, first, 6, true},
        {1, 2, 10005, true, first, 6, true},
        // An empty piece below: the circuit on its left, one further unless exact.
        {2, 2, 10005, false, first, 7, true},
        {2, 2, 10005, true, first, 6, true},
        // The label column stands for the busbar on its left: after its last circuit.
        {4, 2, 10005, false, second, 8, true},
        {4, 2, 10005, true, second, 8, true},
        // A position landing on the selected distribution's feeder goes one further.
        {2, 2, 10007, false, first, 8, true},
        // Distribution cells are passed over; a circuit not under the active node is no place.
        {1, 1, 10005, false, first, 6, false},
        // Nothing below nor on the left.
        {6, 9, 10005, false, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        const TCirUnderCell under = FindCirUnderCell(*diagram, c.col, c.row, c.selIdx, c.exact);
        const QString at = QStringLiteral("(%1, %2) exact %3").arg(c.col).arg(c.row).arg(c.exact);
        EXPECT_EQ(under.Cir, c.cir) << qPrintable(at);
        EXPECT_EQ(under.Found, c.found) << qPrintable(at);
        // Where no circuit is expected the position has no meaning and is not compared.
        if (c.cir) {
            EXPECT_EQ(under.Position, c.position) << qPrintable(at);
        }
    }
    // The nodes keep their numbers.
    EXPECT_EQ(first->NoIndex, 6);
    EXPECT_EQ(second->NoIndex, 7);
}

TEST_F(PlaceUnderCell, UnderAMainBoardAnyCircuitBelowIsAPlace)
{
    // C8X now feeds the main board. The same search from (1, 1) that gave Found false in the
    // previous test now accepts C6X, although C6X still hangs under F5.
    other->NomTab = doc->RepereTGBTN();
    ASSERT_FALSE(other->NomTab.isEmpty());
    const TCirUnderCell under = FindCirUnderCell(*diagram, 1, 1, 10005, false);
    EXPECT_EQ(under.Cir, first);
    EXPECT_TRUE(under.Found);
}

TEST_F(PlaceUnderCell, APasteOntoADistributionWithoutCircuitsGoesRightAfterItsFeeder)
{
    TSelection sel;
    sel.Idx = feeder->NoIndex + kDistribIndex;
    sel.Typ = TTypeSelection::ts_Tableau;
    sel.Name = "TDX";
    // Without an active cell: after the distribution's last circuit.
    EXPECT_EQ(PastePosition(*diagram, sel, std::nullopt), 0);
    // Over circuits: the place under the active cell, else the feeder's number.
    EXPECT_EQ(PastePosition(*diagram, sel, QPoint(4, 2)), 8);
    // Cell (6, 9) has nothing below it or on its left, so the place falls back on the feeder's
    // number, 5.
    EXPECT_EQ(PastePosition(*diagram, sel, QPoint(6, 9)), 5);
    // Without circuits the active cell no longer counts: (4, 2), which gave 8 just above, now
    // gives 5.
    feeder->Aval = nullptr;
    EXPECT_EQ(PastePosition(*diagram, sel, QPoint(4, 2)), 5);
}

TEST_F(GeneralInteraction, APasteOnABusbarGoesUnderTheActiveCellAndTheBoardShowsItsAvailableCurrent)
{
    Open();
    const TCirData* c1 = Cell("C1");
    const TCir* td1 = Feeder("TD1");
    ASSERT_TRUE(c1 && td1);
    TCirArray records;
    SelectBlock2CirArray(*doc, *diagram, std::nullopt, c1->X, c1->Y, records);
    ASSERT_EQ(records.Count(), 1);
    TSelection onTD1;
    onTD1.Idx = td1->NoIndex + kDistribIndex;
    onTD1.Typ = TTypeSelection::ts_Tableau;
    onTD1.Name = "TD1";
    // The busbar cell right above C6's column.
    const TCir* c6node = diagram->CollCir.FindCir("C6");
    const TCirData* bus = diagram->CirData.FindFirstItemByIndex(td1->NoIndex + kDistribIndex);
    ASSERT_TRUE(c6node && bus);
    QPoint active;
    // Walks along the busbar until the cell just below belongs to C6. A null QPoint, that is (0,
    // 0), stands for not found and also ends the loop once a cell is set. The width is taken as at
    // least one so that the first cell is looked at in any case.
    for (int x = bus->X; x < bus->X + std::max(1, td1->LargTab) && active.isNull(); ++x) {
        const TCirData* below = diagram->CirData.CirDataFindItem(x, bus->Y + 1);
        if (below && below->Index == c6node->NoIndex)
            active = QPoint(x, bus->Y);
    }
    ASSERT_FALSE(active.isNull());
    ASSERT_EQ(GetActiveCellType(*diagram, active.x(), active.y()), ckDistrib);
    TCir* node = diagram->CollCir.FindCirTab(nullptr, "TD1", false, 0);
    // A value no calculation would plausibly give. If it is still there after the paste, the node
    // was not refreshed from the board's record.
    node->IDispoTab = -12345;
    ASSERT_TRUE(PasteCirArray(*doc, *diagram, onTD1, records, QRect(active, active), active));
    std::vector<int32_t> list;
    doc->Circuits().GetCircuits("TD1", list);
    QStringList order;
    // Entry 0 of the list is passed over; the circuits are read from entry 1 on.
    for (size_t i = 1; i < list.size(); ++i)
        if (const TIdx* idx = doc->Circuits().GetIdx(list[i]))
            order << idx->Repere.text();
    // C6, the pasted circuit and C7. With C6 first and C7 last, the new one must stand between
    // them, so its mark need not be known.
    ASSERT_EQ(order.size(), 3) << qPrintable(order.join(','));
    EXPECT_EQ(order.first(), "C6");
    EXPECT_EQ(order.last(), "C7");
    TTRec board{};
    // The board's record is read back from the document, so the node is compared with the stored
    // value and not with a figure worked out in the test.
    ASSERT_TRUE(doc->LitTabKan("TD1", board));
    EXPECT_FLOAT_EQ(node->IDispoTab, board.Tab.BilanData.IDispoTab);
}

TEST(GeneralBlockBand, TheBandFlagsWhatTheSelectedCircuitsDoNotShare)
{
    const auto circuit = [](uint8_t kind, const char* style, const char* consumption, float length) {
        TRecCir r{};
        r.DebR.tRec = kind;
        r.DataSais.TypRecepteur = kind;
        r.DataSais.Style.setText(QString::fromLatin1(style));
        r.DataSais.Consommation.setText(QString::fromLatin1(consumption));
        r.DataSais.Longueur = length;
        return TTRec::from(r);
    };
    struct Case {
        std::vector<TTRec> records;
        int flags;
    };
    // A different style sets 2, a different consumption 4 and a different length 8, and the values
    // add up: 2kW against 1kW together with 12 against 10 gives 12. Styles that differ in letter
    // case alone count as the same.
    const Case cases[] = {
        {{circuit(1, "Eclairage", "1kW", 10)}, 0}, // one record: no band
        {{circuit(1, "Eclairage", "1kW", 10), circuit(1, "ECLAIRAGE", "1kW", 10)}, 0},
        {{circuit(1, "Eclairage", "1kW", 10), circuit(1, "Prise", "1kW", 10)}, 2},
        {{circuit(1, "Eclairage", "1kW", 10), circuit(1, "Eclairage", "2kW", 12)}, 4 | 8},
        // A sub-busbar's length is its own business.
        {{circuit(1, "Eclairage", "1kW", 10), circuit(10, "Eclairage", "1kW", 0)}, 0},
    };
    for (const Case& c : cases) {
        TCirArray a;
        for (const TTRec& r : c.records)
            a.Add(r);
        const TBlockBand band = BlockBandOfRecords(a);
        EXPECT_EQ(band.flags, c.flags) << c.records.size();
        // The values shown are those of the first record even when a flag says that the others
        // differ. A single record has no band, so only its flags are checked.
        if (c.records.size() > 1) {
            EXPECT_EQ(band.style, "Eclairage");
            EXPECT_EQ(band.consumption, "1kW");
            EXPECT_EQ(band.length, "10");
        }
    }
}

// A circuit's state read again after an edit: its cells take it, and a
// feeder's state also goes to the busbar it feeds.
TEST_F(GeneralInteraction, ACircuitsStateReadAgainGoesToItsCellsAndToTheBusbarItFeeds)
{
    Open();
    // Gathers the state of every cell with the index, so that a test can check both that there are
    // such cells and that they all agree.
    const auto cellsOf = [&](int index) {
        std::vector<uint8_t> states;
        diagram->CirData.ForEach([&](const TCirData& c) {
            if (c.Index == index)
                states.push_back(c.Errone);
        });
        return states;
    };
    for (const auto& [mark, state] : {std::pair{"C3", uint8_t(2)}, {"C5", uint8_t(16)}}) {
        SCOPED_TRACE(mark);
        TIdx* entry = doc->Circuits().GetIdx(No(mark));
        ASSERT_TRUE(entry);
        // The state is set straight in the project's index, without writing the circuit, so the
        // diagram can learn of it only through RefreshCirState.
        entry->Etat = state;
        ASSERT_TRUE(RefreshCirState(*doc, *diagram, QString::fromLatin1(mark)));
        const TCir* node = diagram->CollCir.FindCir(QString::fromLatin1(mark));
        ASSERT_TRUE(node);
        EXPECT_EQ(node->aRecalc, state);
        EXPECT_EQ(GetErrone(*diagram, QString::fromLatin1(mark)), state);
        const std::vector<uint8_t> own = cellsOf(node->NoIndex);
        ASSERT_FALSE(own.empty());
        for (const uint8_t s : own)
            EXPECT_EQ(s, state);
        // C5 feeds TD1: its busbar follows; C3 feeds nothing, nothing else changes.
        const bool feeder = std::string(mark) == "C5";
        const std::vector<uint8_t> busbar = cellsOf(node->NoIndex + kDistribIndex);
        // C3 is number 3 and feeds nothing, yet 3 + kDistribIndex is 10003, an index the base
        // board's cells already carry. Cells are therefore found for it as well, and the next loop
        // checks that they did not take C3's state.
        EXPECT_EQ(!busbar.empty(), feeder || node->NoIndex == 3); // 10003 is also the base board's index
        for (const uint8_t s : busbar)
            EXPECT_EQ(s == state, feeder);
    }
    // The calculation kind by mark.
    ASSERT_TRUE(SetTypeCalculCir(*diagram, "C6", TTypeCalcul::tc_Partiel));
    EXPECT_EQ(GetTypeCalculCir(*diagram, "C6"), TTypeCalcul::tc_Partiel);
    EXPECT_EQ(Cell("C6")->TypeCalculCir, TTypeCalcul::tc_Partiel);
    // A mark the diagram does not know is reported by false, for reading a state again as for
    // setting one.
    EXPECT_FALSE(RefreshCirState(*doc, *diagram, "NONE"));
    EXPECT_FALSE(SetErrone(*diagram, "NONE", 2));
}
