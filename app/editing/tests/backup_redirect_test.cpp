// The commands that move the backup supply: the redirection from the main
// window, the board of a selected backup feeder, a form's direct connection,
// and what the move carries over (columns, associated circuits, a new board).
#include "editing_fixture.h"

#include "boards/list_distributions.h"
#include "controls/works.h"
#include "editing/backup_redirect.h"
#include "editing/backup_supply.h"
#include "platform/window_messages.h"

namespace fer::edittest {
namespace {

// A view that answers the selected circuit.
class SelectionView : public TWorks {
public:
    SelectionView(TProjectDocument* owner, int selected) : TWorks(owner), FSelected(selected) {}
    // The commands under test are not given a circuit; they learn the selection by sending this
    // message to the view. Other messages get 0.
    intptr_t Message(uint32_t msg, intptr_t, intptr_t) override
    {
        return msg == platform::WM_CURRENT_CIRCUIT ? FSelected : 0;
    }
    void ActiveWork(bool) override {}
    void FocusWork() override {}
    void AfterChangeCurTab(const TCurDist&) override {}
    // Answers 0, leaving the message above as the one way this view gives its selection.
    int32_t GetCurrentCir(int32_t, TRecCir&) override { return 0; }
    void EditCir() override {}
    int32_t DistributionAval() override { return 0; }
    int FSelected;
};

// TGBT (SRC) feeds TD1 by C5 and TD3 by C8; the backup source GE is set, and
// TD1 feeds TD2 by C9. Each test adds the backup side it needs.
class BackupRedirect : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        window->FSecours->FData.Repere.setText("GE");
        window->FSecours->FData.Schema = 1;
        window->FSecours->FData.NatureAlim = TContenu::tc3PNT;
        Sample();
        Add(Tab("TD2", "C9"));
        Add(Tab("TD3", "C8"));
        Add(Feeder("C9", "TD1", "TD2"));
        Add(Feeder("C8", "TGBT", "TD3"));
    }
    void TearDown() override
    {
        // The window holds a plain pointer to the view, so the slot is emptied before the view is
        // destroyed. The view was built with the window as its owner, so it goes before the base
        // class tears down.
        window->FWorks[0] = nullptr;
        view.reset();
        EditFixture::TearDown();
    }
    // RepAval names the board being fed. Mode 1 is a normal feeder and 3 a backup-only one; the
    // board's own record must name this circuit too for the link to hold from both ends.
    TRecCir Feeder(const QString& rep, const QString& board, const QString& aval, uint8_t mode = 1)
    {
        TRecCir c = Cir(rep, board, 6, TContenu::tc3PNT);
        c.CtrlX2.RepAval.setText(aval);
        c.DataSais.ModeCir = mode;
        return c;
    }
    int No(const char* board) { return window->Tableaux().NoItem(board); }
    TRecTab Read(const char* board)
    {
        TRecTab t{};
        EXPECT_TRUE(window->LitTab(No(board), t)) << board;
        return t;
    }
    void Write(const char* board, const TRecTab& t)
    {
        // WriteRecord wants a record it may modify, so it gets a copy and the caller's stays
        // untouched.
        TRecTab copy = t;
        Store().WriteRecord(window->Tableaux(), No(board), &copy);
    }
    // A board fed in backup by `backup`: directly by the source, or by a feeder.
    void FeedInBackup(const char* board, const char* backup, uint8_t mode)
    {
        TRecTab t = Read(board);
        t.TabData.CircAmontS.setText(backup);
        t.HorsData.ModeTab = mode;
        // Mode 2 adds the backup to the existing normal supply. Mode 3 means backup only, so the
        // normal feeder must go as well, or the record would contradict its mode.
        if (mode == 3)
            t.TabData.CircAmontN.clear();
        Write(board, t);
    }
    // The backup-only main backup board fed directly by GE, without circuits.
    void AddTgbts()
    {
        TRecTab t = Tab("TGBTS", "");
        t.TabData.CircAmontS.setText("GE");
        t.HorsData.ModeTab = 3;
        // The protection and its calibre are given recognisable values, so that a test can tell
        // whether they moved along with the supply.
        t.TabData.ProtTabS = 2;
        t.NSData.CalProtS = 100;
        Add(t);
    }
    // Runs the fixture's own hooks by hand, giving each row of a table a new project. Board and
    // circuit numbers obtained before it must be looked up again.
    void Restart()
    {
        TearDown();
        SetUp();
    }
    void Select(int circuit)
    {
        // The fixture owns the view and the window only points to it, so it must live until
        // TearDown empties the slot.
        view = std::make_unique<SelectionView>(window.get(), circuit);
        window->FWorks[0] = view.get();
        window->SetShowGrid(TShowVision::tvTableur);
    }
    // A chooser that answers `board` (a new board past the list when not a board).
    TBackupBoardChooser Answer(const QString& board)
    {
        // Notes the question as "current|proposed" before answering. A name not in the list gets
        // the number just past the end, which asks for a new board: with four boards, the answer
        // is 5.
        return [this, board](const QString& current, const QString& proposed) {
            asked << current + "|" + proposed;
            const int no = window->Tableaux().NoItem(board);
            return TBackupBoardChoice{no > 0 ? no : window->Tableaux().Count() + 1, board};
        };
    }
    QStringList asked;
    std::unique_ptr<SelectionView> view;
};

TEST_F(BackupRedirect, TheRedirectionIsRefusedWithItsReasonAndOnlyCheckedSilently)
{
    struct Case {
        const char* name;
        // Run only after Restart, since it changes the project that the row starts from.
        std::function<void()> setUp;
        const char* message; // empty: allowed
    } cases[] = {
        {"two separately fed boards",
         [&] {
             FeedInBackup("TD2", "GE", 2);
             FeedInBackup("TD3", "GE", 2);
         },
         "Plusieurs tableaux sont alimentés en N et S séparés."},
        {"fed separately by a circuit",
         [&] {
             Add(Feeder("C11", "TD1", "TD2", 3));
             FeedInBackup("TD2", "C11", 2);
         },
         "Rechercher le circuit : \"C11\" (C111)"},
        {"the backup board has receivers",
         [&] {
             AddTgbts();
             Add(Cir("C12", "TGBTS"));
         },
         "(C107)"},
        {"the backup board has only board feeders",
         [&] {
             // The feeder names no board at its far end, yet its presence on the backup board is
             // enough for a refusal.
             AddTgbts();
             Add(Feeder("C12", "TGBTS", "", 3));
         },
         "Impossible, le tableau \"TGBTS\" comporte des circuits. (C112)"},
        {"the backup board is empty", [&] { AddTgbts(); }, ""},
    };
    for (const Case& c : cases) {
        Restart();
        c.setUp();
        // Taken once the row is set up and compared after both calls, so a write by either the
        // check or the cancelled move would be seen.
        const undotest::Snapshot before = Take();
        shown.clear();
        // The second argument asks for the check alone. An empty chooser is passed because no
        // question may be put at this stage.
        EXPECT_EQ(RattacheSecoursGen(*window, true, {}), !*c.message) << c.name;
        EXPECT_TRUE(shown.isEmpty()) << c.name << ": the check alone says nothing";
        // The chooser returns an empty choice, as when the user cancels. The allowed row still
        // expects true here with the project unchanged, so the result says that the move was
        // permitted, not that a board was moved.
        const bool moved = RattacheSecoursGen(*window, false, [](const QString&, const QString&) {
            return TBackupBoardChoice{}; // cancelled
        });
        EXPECT_EQ(moved, !*c.message) << c.name;
        if (*c.message) {
            EXPECT_TRUE(shown.join("|").contains(QString::fromUtf8(c.message)))
                << c.name << ": " << shown.join("|").toStdString();
        }
        EXPECT_EQ(Take(), before) << c.name;
    }
}

TEST_F(BackupRedirect, ALockedBackupSourceIsSaidOnlyWhenActing)
{
    AddTgbts();
    window->FSecours->FData.Verrou = true;
    EXPECT_TRUE(RattacheSecoursGen(*window, true, {}));
    // A chooser is supplied, but `asked` must stay empty: the lock stops the command before any
    // board is requested.
    EXPECT_FALSE(RattacheSecoursGen(*window, false, Answer("TD3")));
    EXPECT_TRUE(shown.join("|").contains("La source GE est verrouillée.\r\nImpossible de modifier le raccordement du secours."));
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(BackupRedirect, TheBackupOfAnEmptyBackupBoardMovesToTheChosenBoardInOneStepThatUndoes)
{
    AddTgbts();
    // Planted so that the return to 0 after the move can be seen.
    window->FSecours->FNumTableau = 3;
    const undotest::Snapshot before = Take();
    // TD3 already has a normal supply, so taking the backup puts it in mode 2. It also receives
    // the protection of TGBTS, 2 with a calibre of 100.
    ASSERT_TRUE(RattacheSecoursGen(*window, false, Answer("TD3")));
    EXPECT_EQ(asked, QStringList{"TGBTS|TGBTS"}) << "a backup-only board is proposed by its own name";
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Re direction du secours");
    EXPECT_EQ(window->FSecours->FNumTableau, 0);
    EXPECT_EQ(No("TGBTS"), 0) << "the empty backup-only board went";
    const TRecTab td3 = Read("TD3");
    EXPECT_EQ(td3.HorsData.ModeTab, 2);
    EXPECT_EQ(td3.TabData.CircAmontS.text(), "GE");
    EXPECT_EQ(td3.TabData.ProtTabS, 2);
    EXPECT_EQ(double(td3.NSData.CalProtS), 100);
    // TGBTS has been deleted, so no record may still refer to it.
    EXPECT_TRUE(DanglingReferences().isEmpty()) << DanglingReferences().join(", ").toStdString();
    // A single undo must bring back the deleted board, its supply, TD3 as it was and the source's
    // board number.
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(BackupRedirect, AMainBoardFedByBothSourcesGivesItsBackupToANewBoardWithItsBackupColumns)
{
    // TGBT fed by SRC and GE; its diagram: column 1 normal, column 2 backup,
    // with an associated circuit in each.
    FeedInBackup("TGBT", "GE", 2);
    TRecTab tgbt = Read("TGBT");
    tgbt.TypColArr.set(1, 1);
    tgbt.TypColArr.set(2, 3);
    TCirDataUnif unif = tgbt.DataUnifS;
    // A marker: the same 7 is looked for in the backup data of the new board.
    unif.Symboles[0] = 7;
    tgbt.DataUnifS = unif;
    Write("TGBT", tgbt);
    for (const auto& [rep, column] : {std::pair{"A1", 1}, std::pair{"A2", 2}}) {
        TRecCir a = Cir(rep, "TGBT", 11);
        a.CtrlX2.RepAval.setText("C1");
        TCirDataUnif u = a.DataUnif;
        // NumArr ties the associated circuit to a column of the diagram, and this alone decides
        // which of the two moves: both are otherwise on TGBT with C1 as their base.
        u.NumArr = uint8_t(column);
        a.DataUnif = u;
        a.DataResult.EtatCir = 2; // not calculated yet: the move's marks change nothing

        // The number returned may carry an offset of 32767, which is removed to get the place in
        // the list: 32769 would give 2. The index item then gets the same state as the record, so
        // that the two agree before the snapshot.
        const int at = Store().AddRecord(window->CircuitsAsso(), &a);
        window->CircuitsAsso().GetIdx(at > 32767 ? at - 32767 : at)->Etat = 2;
    }
    const undotest::Snapshot before = Take();
    // No TGBTS exists yet, so the answer carries a number past the end of the list and the board
    // has to be created.
    ASSERT_TRUE(RattacheSecoursGen(*window, false, Answer("TGBTS")));
    EXPECT_EQ(asked, QStringList{"TGBT|TGBTS"}) << "a board fed in both modes proposes a new TGBTS";
    const TRecTab old = Read("TGBT");
    // TGBT keeps its normal supply only: mode 2 becomes 1 and its backup feeder is emptied.
    EXPECT_EQ(old.HorsData.ModeTab, 1);
    EXPECT_TRUE(old.TabData.CircAmontS.isEmpty());
    ASSERT_GT(No("TGBTS"), 0);
    const TRecTab created = Read("TGBTS");
    EXPECT_EQ(created.HorsData.ModeTab, 3) << "fed by the backup source only";
    EXPECT_EQ(created.TabData.CircAmontS.text(), "GE");
    EXPECT_TRUE(created.TabData.CircAmontN.isEmpty());
    EXPECT_EQ(created.HorsData.ContenuTab, TContenu::tc3PNT);
    EXPECT_EQ(created.TabData.UsTab, 400);
    EXPECT_EQ(created.TypColArr.at(1), 11) << "the backup column comes first on a board without normal columns";
    EXPECT_EQ(created.DataUnifS.Symboles[0], 7);
    EXPECT_EQ(created.DataUnifS.WfStPage, 8);
    EXPECT_EQ(window->Tableaux().GetIdx(No("TGBTS"))->Distrib.AmontS.text(), "GE");
    TListCircuits& asso = window->CircuitsAsso();
    // Still two circuits: the one from the backup column is moved, not copied.
    ASSERT_EQ(asso.Count(), 2);
    TRecCir a1{}, a2{};
    ASSERT_TRUE(window->LitCirAss(1, a1) && window->LitCirAss(2, a2));
    EXPECT_EQ(a1.DataSais.TabAmont.text(), "TGBT") << "a normal column's circuit stays";
    EXPECT_EQ(a1.DataUnif.NumArr, 1);
    EXPECT_EQ(a2.DataSais.TabAmont.text(), "TGBTS");
    EXPECT_EQ(asso.GetIdx(2)->Cir.TabAmont.text(), "TGBTS");
    // Column 2 of TGBT is column 1 of the new board, so the circuit's column number has to follow.
    EXPECT_EQ(a2.DataUnif.NumArr, 1);
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(BackupRedirect, TheBoardOfASelectedBackupFeederTakesTheBackupSupply)
{
    // TGBTS is fed in backup by C11, a backup-only board feeder of TD1.
    AddTgbts();
    // AddTgbts connected the board to GE; this puts C11 in its place, and the feeder added next
    // names the board in return.
    FeedInBackup("TGBTS", "C11", 3);
    const int c11 = Add(Feeder("C11", "TD1", "TGBTS", 3));
    Select(c11);
    EXPECT_TRUE(RattacheSecours(*window, true, {}));
    const undotest::Snapshot before = Take();
    ASSERT_TRUE(RattacheSecours(*window, false, Answer("TD3")));
    // The board in question is TGBTS, the one fed by the selected circuit, and not TD1 where that
    // circuit stands.
    EXPECT_EQ(asked, QStringList{"TGBTS|TGBTS"});
    EXPECT_EQ(No("TGBTS"), 0);
    const TRecTab td3 = Read("TD3");
    EXPECT_EQ(td3.HorsData.ModeTab, 2);
    EXPECT_EQ(td3.TabData.CircAmontS.text(), "C11");
    TRecCir feeder{};
    ASSERT_TRUE(window->LitCir("C11", feeder));
    // The supply comes from a feeder here, so both ends must change: TD3 names C11 and C11 names
    // TD3. If only one were written, the link would be broken.
    EXPECT_EQ(feeder.CtrlX2.RepAval.text(), "TD3");
    EXPECT_TRUE(DanglingReferences().isEmpty()) << DanglingReferences().join(", ").toStdString();
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);

    // A locked feeder, and one whose board has circuits.
    feeder = TRecCir{};
    // The undo has put C11 back on TGBTS, while the local record still names TD3; writing that one
    // would undo the restoration.
    ASSERT_TRUE(window->LitCir("C11", feeder));
    feeder.DataSais.Verrou = true;
    Store().WriteRecord(window->Circuits(), c11, &feeder);
    EXPECT_FALSE(RattacheSecours(*window, false, Answer("TD3")));
    EXPECT_TRUE(shown.join("|").contains("Le circuit C11 est verrouillé."));
    EXPECT_TRUE(RattacheSecours(*window, true, {})) << "the check does not look at the lock";
    Add(Cir("C12", "TGBTS"));
    // Removes the message about the lock, so that the silence of the check can be verified.
    shown.clear();
    EXPECT_FALSE(RattacheSecours(*window, true, {}));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(BackupRedirect, AFormsDirectConnectionAsksConfirmsOrRefusesAndIsMadeOnceStored)
{
    // Read before the first Restart and kept as a plain copy. It stays valid for the whole table
    // because the same project is built again for each row.
    const TRecTab td3 = Read("TD3");
    // `neutre`, `tabOk` and the user's `answer` go in. A result of 2 means the connection is
    // accepted and 1 that it is not. After a refusal the name returns to TGBTS, except when the
    // picked board itself is unsuitable, by its neutral or its error: then TD3 stays.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* picked;
        uint8_t neutre;
        bool tabOk;
        int answer;
        uint8_t result;
        const char* nwRepAfter;
        const char* message;
    } cases[] = {
        {"confirmed", [] {}, "TD3", td3.TabData.TabNeutre, true, mrYes, 2, "TD3", "Raccorder le tableau TD3 au réseau secours ?"},
        {"declined", [] {}, "TD3", td3.TabData.TabNeutre, true, mrNo, 1, "TGBTS", "Raccorder le tableau TD3"},
        {"backup board not calculated", [] {}, "TD3", td3.TabData.TabNeutre, false, mrYes, 1, "TGBTS",
         "Le tableau TGBTS doit être calculé pour effectuer le raccordement du secours"},
        {"another neutral", [] {}, "TD3", uint8_t(td3.TabData.TabNeutre + 1), true, mrYes, 1, "TD3", ""},
        {"picked board in error",
         [&] {
             TRecTab t = Read("TD3");
             t.HorsData.ErroneTab = 1;
             Write("TD3", t);
         },
         "TD3", td3.TabData.TabNeutre, true, mrYes, 1, "TD3", "Le tableau TD3 doit être calculé"},
        {"backup board with circuits", [&] { Add(Cir("C12", "TGBTS")); }, "TD3", td3.TabData.TabNeutre, true, mrYes, 1,
         "TGBTS", "(C107)|Raccordement impossible: Le tableau TGBTS comporte des circuits en aval"},
    };
    for (const Case& c : cases) {
        Restart();
        AddTgbts();
        c.setUp();
        // Tells the command which board is being edited. The number is looked up here because the
        // project has just been rebuilt.
        window->FRecFer.NumTabSel = No("TGBTS");
        answer = c.answer;
        shown.clear();
        QString nwRep = c.picked;
        // No board can have this number, so a value that was never set would fail the check made
        // when the result is 2.
        int tabNARac = -9;
        EXPECT_EQ(RattacheSecoursDirect(*window, "TGBTS", nwRep, td3.TabData.UsTab, TContenu::tc3PNT, c.neutre,
                                        tabNARac, c.tabOk),
                  c.result)
            << c.name;
        EXPECT_EQ(nwRep, c.nwRepAfter) << c.name;
        // A bar separates pieces that must all appear among the messages. An empty text gives no
        // pieces, so the silent row is checked on its own below.
        for (const QString& part : QString::fromUtf8(c.message).split('|', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(shown.join("|").contains(part)) << c.name << ": " << shown.join("|").toStdString();
        }
        if (!*c.message) {
            EXPECT_TRUE(shown.isEmpty()) << c.name;
        }
        if (c.result == 2) {
            EXPECT_EQ(tabNARac, No("TD3"));
        }
    }
    Restart();
    AddTgbts();
    // The edited board fed in both modes: the user's yes is enough.
    window->FRecFer.NumTabSel = No("TD3");
    FeedInBackup("TD3", "GE", 2);
    QString nwRep = "TD1";
    // Only the result and the number of the picked board matter here; TD1 is accepted although the
    // neutral passed is 0.
    int tabNARac = 0;
    answer = mrYes;
    EXPECT_EQ(RattacheSecoursDirect(*window, "TD3", nwRep, 400, TContenu::tc3PNT, 0, tabNARac, true), 2);
    EXPECT_EQ(tabNARac, No("TD1"));

    // The pending connection once the board is stored.
    window->FRecFer.NumTabS = No("TGBTS");
    // The call below takes no boards; it relies on these three fields. NumTabS is the board that
    // gives up the backup and NumTabN the one that receives it.
    window->FRecFer.NumTabN = No("TD1");
    window->FRecFer.bRaccordTabNenNS = true;
    // Takes back the backup given to TD3 above, leaving TGBTS as the board connected directly to
    // GE.
    FeedInBackup("TD3", "", 1);
    RaccTabNaSDirect(*window);
    EXPECT_EQ(No("TGBTS"), 0);
    EXPECT_EQ(Read("TD1").TabData.CircAmontS.text(), "GE");
    // The request is cleared once carried out, so that storing another board later does not find
    // it still pending.
    EXPECT_EQ(window->FRecFer.NumTabS, 0);
    EXPECT_EQ(window->FRecFer.NumTabN, 0);
    EXPECT_FALSE(window->FRecFer.bRaccordTabNenNS);
}

} // namespace
} // namespace fer::edittest
