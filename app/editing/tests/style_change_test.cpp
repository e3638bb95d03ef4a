// Receiver-kind changes of circuits and their replacement by another style.
#include "editing_fixture.h"

#include "editing/style_change.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"

namespace fer::edittest {
namespace {

using StyleChange = EditFixture;

// The verdict and the code are checked separately, because a refusal may also carry code 0, as for
// the locked circuit. The checks take the record itself, so the locked copy and the associated
// circuit are tried without being written to the project.
TEST_F(StyleChange, WhichKindsACircuitMayTake)
{
    Sample();
    TRecCir c5{}, c1{};
    ASSERT_TRUE(window->LitCir("C5", c5)); // feeds TD1, which has circuits
    ASSERT_TRUE(window->LitCir("C1", c1));
    // Only the copy is locked, so c1 can still serve as the unlocked case.
    TRecCir locked = c1;
    locked.DataSais.Verrou = true;
    TRecCir assoc = Cir("A1", "TGBT", 11);
    struct Case {
        const TRecCir* rec;
        uint8_t kind;
        bool possible;
        uint8_t code;
    } cases[] = {
        {&locked, 3, false, 0}, // locked: no code
        {&c1, 3, true, 0},      // one receiver kind for another
        {&c1, 11, false, 5},    // never an associated circuit
        {&c5, 2, false, 1},     // its board has circuits
        {&c5, 6, true, 0},      // but it stays a board feeder
        {&assoc, 2, false, 7},  // an associated circuit stays one
    };
    for (const Case& c : cases) {
        // No case expects 99, so a call that left the code unwritten would fail, even where 0 is
        // expected.
        uint8_t code = 99;
        EXPECT_EQ(ChgtReceptPossible(*window, c.kind, 1, *c.rec, code), c.possible)
            << c.rec->DataSais.RepCir.text().toStdString() << " -> " << int(c.kind);
        EXPECT_EQ(code, c.code) << c.rec->DataSais.RepCir.text().toStdString() << " -> " << int(c.kind);
    }
    EXPECT_TRUE(CanChgtStyleBase(*window, c1));
    EXPECT_TRUE(CanChgtStyleAss(*window, c1)) << "kind 12 is open to it";
    EXPECT_FALSE(CanChgtStyleAss(*window, locked));
    EXPECT_EQ(ErreurChgText(1), "Effacer auparavant les circuits issus de la distribution aval (C107)");
    // Not every code raises the exception: 255 does and 6 does not.
    EXPECT_THROW(TraiteErreurChg(255), ERepriseStyle);
    EXPECT_NO_THROW(TraiteErreurChg(6));
}

TEST_F(StyleChange, TheSameStyleChangesNothingAndClosesItsStep)
{
    Sample();
    TRecCir c1{};
    ASSERT_TRUE(window->LitCir("C1", c1));
    TCirArray a;
    a.Add(TTRec::from(c1));
    int k = 0;
    const undotest::Snapshot before = Take();
    // The style is passed in lower case, so it has to be recognised regardless of case. The empty
    // set of kinds does not stop the call, since the circuit keeps its style.
    EXPECT_TRUE(ChangeStyleCir(*window, a, k, {}, c1.DataSais.Style.text().toLower(), false, true));
    EXPECT_EQ(Take(), before);
    EXPECT_FALSE(undo->Journal().UndoInProgress()) << "the step was closed";
}

TEST_F(StyleChange, ANewKindKeepsTheMarkLengthAndPlaceAndUndoGivesTheOldBack)
{
    Sample();
    TRecCir c2{};
    ASSERT_TRUE(window->LitCir("C2", c2));
    c2.DataSais.Longueur = 42;
    // The length of 42 is stored before the snapshot is taken, so the undo at the end has to
    // return to 42 and not to the sample's own length.
    window->EcritCir(2, c2, false, nullptr);
    const undotest::Snapshot before = Take();
    TCirArray a;
    a.Add(TTRec::from(c2));
    int k = 0;
    // One bit for each value a uint8_t can hold, all set, so that the set of kinds rules out no
    // style.
    std::bitset<256> all;
    all.set();
    ASSERT_TRUE(ChangeStyleCir(*window, a, k, all, "Eclairage", false, true));
    EXPECT_EQ(window->Circuits().NoItem("C2"), 2) << "at its place";
    TRecCir now{};
    ASSERT_TRUE(window->LitCir("C2", now));
    EXPECT_EQ(now.DataSais.TypRecepteur, 3);
    EXPECT_EQ(now.DataSais.Longueur, 42);
    EXPECT_EQ(now.DataSais.Style.text(), "Eclairage");
    // The replacement must leave the neighbours and their order alone, with no second C2.
    EXPECT_EQ(CircuitsOf("TGBT"), (QStringList{"C1", "C2", "C3", "C4", "C5"}));
    // A single undo has to bring back the whole replacement: kind, style and the rest of the
    // snapshot.
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(StyleChange, AnUnknownStyleIsRefusedAndNothingChanges)
{
    Sample();
    TRecCir c2{};
    ASSERT_TRUE(window->LitCir("C2", c2));
    TCirArray a;
    a.Add(TTRec::from(c2));
    int k = 0;
    const undotest::Snapshot before = Take();
    // Emptied so that the text looked for below can only come from this call.
    shown.clear();
    EXPECT_FALSE(ChangeStyleCir(*window, a, k, {}, "Pas un style", false, true));
    EXPECT_TRUE(shown.join("|").contains("Ce style n'existe pas"));
    EXPECT_EQ(Take(), before);
}

} // namespace
} // namespace fer::edittest
