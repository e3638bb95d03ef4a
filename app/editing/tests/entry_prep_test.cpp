// A circuit's records made ready for editing or calculation.
#include "editing_fixture.h"

#include "circuits/style_service.h"
#include "editing/circuit_entry_prep.h"
#include "editing/circuit_insertion.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"

namespace fer::edittest {
namespace {

using EntryPrep = EditFixture;

TEST_F(EntryPrep, AStoredCircuitIsCleanedAndItsBoardBecomesCurrent)
{
    Sample();
    const int no = window->Circuits().NoItem("C6");
    TRecCir c6{};
    window->LitCir(no, c6);
    // The stored values are deliberately out of range. A zero KSimult and a KFoison of 1.5 both
    // come back as 1, and PosThermique 0 comes back as 1.
    c6.DataSais.KSimult = 0;
    c6.DataSais.KFoison = 1.5f;
    c6.PosThermique = 0;
    c6.DataSais.ProtBase = 19;
    c6.KDeclFus = 1.6f;
    c6.DataResult.EtatCir = 4;
    window->EcritCir(no, c6, false, nullptr);
    // C6 belongs to TD1 while TGBT is current. Checking this first shows that the later change to
    // TD1 is made by PrepSaisCir.
    ASSERT_EQ(window->FCurDistrib.FName, "TGBT");
    TCirArray records;
    // Starting from 7 proves that kPos is set by the call; it becomes 0, the place of the single
    // record handed back.
    int kPos = 7;
    ASSERT_TRUE(PrepSaisCir(*window, no, records, kPos));
    EXPECT_EQ(kPos, 0);
    ASSERT_EQ(records.Count(), 1);
    const TRecCir prepared = records.Items(0).Cir;
    EXPECT_EQ(prepared.DataSais.RepCir.text(), "C6");
    EXPECT_EQ(prepared.DataSais.KSimult, 1.0f);
    EXPECT_EQ(prepared.DataSais.KFoison, 1.0f);
    EXPECT_EQ(prepared.PosThermique, 1);
    EXPECT_EQ(prepared.KDeclFus, 0.0f) << "a fuse factor that is not forced starts again";
    EXPECT_EQ(window->FCurDistrib.FName, "TD1");
    // OldCur keeps the circuit as it was before editing, and PositionCir its number in the list.
    // Both must belong to the circuit just prepared.
    EXPECT_EQ(window->FRecFer.OldCur.DataSais.RepCir.text(), "C6");
    EXPECT_EQ(window->PositionCir, no);
    // Nothing is written by the preparation.
    TRecCir stored{};
    window->LitCir(no, stored);
    EXPECT_EQ(stored.DataSais.KSimult, 0.0f);
}

TEST_F(EntryPrep, ACalculatedCircuitOfABoardToRecalculateIsToRecalculate)
{
    Sample();
    const int no = window->Circuits().NoItem("C6");
    TRecCir c6{};
    window->LitCir(no, c6);
    c6.DataResult.EtatCir = 0;
    window->EcritCir(no, c6, false, nullptr);
    // Board states 2 and 16 turn a calculated circuit (0) into one to recalculate (2). State 4 has
    // no such effect and the circuit stays at 0.
    struct Case {
        uint8_t board;
        uint8_t expected;
    } cases[] = {{0, 0}, {2, 2}, {16, 2}, {4, 0}};
    for (const Case& c : cases) {
        window->TableauxItems().GetIdx(window->TableauxItems().NoItem("TD1"))->Etat = c.board;
        // The circuit's state is put back to 0 on each pass, together with a new record array, so
        // that no case inherits the result of the one before.
        window->Circuits().GetIdx(no)->Etat = 0;
        TCirArray records;
        int kPos = 0;
        ASSERT_TRUE(PrepSaisCir(*window, no, records, kPos));
        EXPECT_EQ(records.Items(0).Cir.DataResult.EtatCir, c.expected) << int(c.board);
    }
}

TEST_F(EntryPrep, AFeederWhoseBoardIsMissingIsRefusedWithAWarning)
{
    Sample();
    // C5 feeds TD1, and the link is broken on the board's side only: TD1 will name C9 while C5 is
    // left as it is. The preparation has to notice that the two ends no longer agree.
    const int no = window->Circuits().NoItem("C5");
    // No board is fed by C5 any more.
    window->TableauxItems().GetIdx(window->TableauxItems().NoItem("TD1"))->Distrib.AmontN.setText("C9");
    TCirArray records;
    int kPos = 0;
    shown.clear();
    EXPECT_FALSE(PrepSaisCir(*window, no, records, kPos));
    EXPECT_TRUE(shown.join("|").contains("Circuit erroné : 'C5'")) << shown.join("|").toStdString();
    EXPECT_EQ(records.Count(), 1) << "the circuit read is handed back all the same";
    // A circuit that is not in the list is not read.
    EXPECT_FALSE(PrepSaisCir(*window, window->Circuits().Count() + 5, records, kPos));
}

TEST_F(EntryPrep, ANewCircuitTakesTheStyleAndTheCurrentBoard)
{
    Sample();
    TEditStyles styles(*window);
    // The style is looked up from kind 3 instead of being written as text. The test then follows
    // the path back: from the typed style the preparation must find kind 3 again.
    const QString lighting = styles.Def().TypRecepteur2StyleStd(3);
    TRecCir typed{};
    typed.DebR.tRec = 1;
    typed.DataSais.RepCir.setText("C9");
    typed.DataSais.Style.setText(lighting);
    typed.DataSais.zDesiCir.setText("Couloir");
    TCirArray records;
    records.Add(TTRec::from(typed));
    int kPos = 0;
    // Number 0 stands for a new circuit. Nothing is read from the list in that case; the record
    // typed by the user is passed in through the array and completed in place.
    ASSERT_TRUE(PrepSaisCir(*window, 0, records, kPos));
    const TRecCir prepared = records.Items(0).Cir;
    EXPECT_EQ(prepared.DataSais.TypRecepteur, 3);
    EXPECT_EQ(prepared.DataSais.TabAmont.text(), "TGBT");
    EXPECT_EQ(prepared.DataSais.RepCir.text(), "C9");
    EXPECT_EQ(prepared.DataSais.zDesiCir.text(), "Couloir") << "a typed designation is kept";
    EXPECT_EQ(prepared.DataResult.EtatCir, 16) << "a new circuit is not calculated yet";
    EXPECT_GT(prepared.DataSais.KSimult, 0.0f);
    // A new circuit has no place yet, so PositionCir is one past the end of the list. OldCur is
    // empty for the same reason: there is no earlier state to compare with.
    EXPECT_EQ(window->PositionCir, window->Circuits().Count() + 1);
    EXPECT_TRUE(window->FRecFer.OldCur.DataSais.RepCir.isEmpty());
}

} // namespace
} // namespace fer::edittest
