// The terminal-block names the circuit sheet offers and the new block it proposes.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/complementary_grid.h"
#include "circuitsheet/sheet_terminal_blocks.h"
#include "records/tt_rec.h"
#include "boardforms/terminal_block_validation.h"
#include "document/posted_actions.h"

namespace fer::circuittest {
namespace {

// Checks how the circuit sheet offers, picks and validates block names, with the project window's
// part played by lambdas. SheetTerminalBlocks() gives access to shared state whose Liste, NomLibre
// and SortieBornier hooks would last from one test to the next, so SetUp keeps a copy and TearDown
// puts it back. The tests install the hooks they need, call the functions on the fixture's window,
// and read either the returned names or the circuit held by the form model. The last test also
// follows the posted action that carries the changed circuit.
class SheetTerminalBlocksTest : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        // Copied before the test body installs its lambdas: some capture locals by reference, such
        // as proposed, and must not stay installed once the test returns.
        saved = SheetTerminalBlocks();
    }
    void TearDown() override
    {
        SheetTerminalBlocks() = saved;
        CircuitFixture::TearDown();
    }
    TSheetTerminalBlocks saved;
};

TEST_F(SheetTerminalBlocksTest, TheProjectsBlocksAreOfferedThenTheCircuitsOwnThenANewBlock)
{
    SheetTerminalBlocks() = {};
    EXPECT_TRUE(ChoixBorniers(*window, QStringLiteral("X1")).isEmpty()) << "no project window, no list";
    EXPECT_TRUE(BornierChoisi(*window, NouveauBornierEntry()).isEmpty()) << "no register, no name taken";
    EXPECT_EQ(BornierChoisi(*window, QStringLiteral("X2")), "X2");

    int proposed = 0;
    // The blank name and x1, which repeats X1 in another letter case, are both missing from the
    // expected offers: blanks are dropped and names are compared without regard to case, the first
    // spelling being kept.
    SheetTerminalBlocks().Liste = [](TProjectDocument&) {
        return QStringList{QString(), QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("x1")};
    };
    SheetTerminalBlocks().NomLibre = [&proposed](TProjectDocument&) {
        ++proposed;
        return QStringLiteral("X3");
    };
    // The circuit's own block is added only when the project's list lacks it. x2 matches X2 and
    // adds nothing, while XB goes after the project's names and before the entry for a new block.
    const struct {
        const char* current;
        QStringList offered;
    } cases[] = {
        {"", {"X1", "X2", "Nouveau bornier ..."}},
        {"x2", {"X1", "X2", "Nouveau bornier ..."}},
        {"XB", {"X1", "X2", "XB", "Nouveau bornier ..."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoixBorniers(*window, QLatin1String(c.current)), c.offered) << c.current;
    EXPECT_EQ(BornierChoisi(*window, QStringLiteral("X2")), "X2");
    // An ordinary name is returned without asking NomLibre for a free one; only the entry for a
    // new block calls it, and just once.
    EXPECT_EQ(proposed, 0);
    EXPECT_EQ(BornierChoisi(*window, NouveauBornierEntry()), "X3");
    EXPECT_EQ(proposed, 1);
}

// A circuit leaves its board through a power terminal block only when the
// board (or trunking) upstream wires its power circuits on terminals, the
// project window finds its conductors fit them, and it is not internal.
TEST_F(SheetTerminalBlocksTest, ACircuitUsesTerminalBlocksOnlyUnderABoardWiringItsPowerCircuitsOnThem)
{
    // puissance is the upstream flag, fits is the answer of the hook, and hook tells whether
    // SortieBornier is installed at all. Each refused row differs from the first row by a single
    // value, so a failure points at one condition.
    struct Case {
        uint8_t tRec;
        bool puissance, fits, interne, hook;
        bool uses;
    };
    const Case cases[] = {
        {26, true, true, false, true, true},   {28, true, true, false, true, true},
        {27, true, true, false, true, true},   {26, false, true, false, true, false},
        {26, true, false, false, true, false}, {26, true, true, true, true, false},
        {26, true, true, false, false, false}, {0, true, true, false, true, false},
    };
    for (const Case& k : cases) {
        // Cleared on each round, because the hook of the previous round refers to an asked string
        // that no longer exists, and the case without a hook needs an empty one.
        SheetTerminalBlocks() = {};
        QString asked;
        if (k.hook)
            SheetTerminalBlocks().SortieBornier = [&k, &asked](TProjectDocument&, const TRecCir& r) {
                asked = r.DataSais.TabAmont.text();
                return k.fits;
            };
        window->FRecFer.Amont = TTRec{};
        // The kind decides where the flag is read: 27 takes it from Kan, 26 and 28 from Tab. Kind
        // 0 also has the flag set in Tab, yet is refused.
        window->FRecFer.Amont.DebR.tRec = k.tRec;
        if (k.tRec == 27)
            window->FRecFer.Amont.Kan.Schematique.BornierPuissance = k.puissance;
        else
            window->FRecFer.Amont.Tab.Schematique.BornierPuissance = k.puissance;
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.CirInterne = k.interne;
        EXPECT_EQ(UsesTerminalBlocks(*window, c), k.uses) << int(k.tRec) << k.puissance << k.fits << k.interne;
        // The text recorded by the hook shows that it was consulted about this very circuit, fed
        // by TGBT. It is checked on accepted rows only, since a row without a hook leaves it
        // empty.
        if (k.uses) {
            EXPECT_EQ(asked, "TGBT");
        }
    }
}

TEST_F(SheetTerminalBlocksTest, TheBlockRowOffersTheListOfACircuitWiredOnTerminals)
{
    SheetTerminalBlocks().Liste = [](TProjectDocument&) { return QStringList{QStringLiteral("X1")}; };
    SheetTerminalBlocks().SortieBornier = [](TProjectDocument&, const TRecCir&) { return true; };
    window->FRecFer.Amont.DebR.tRec = 26;
    window->FRecFer.Amont.Tab.Schematique.BornierPuissance = true;
    TRecCir c = Circuit("C3", "TGBT", 1);
    c.Bornier.CablageBorne = true;
    // X7 is not in the list given by the hook, so the row has to add it after X1; otherwise the
    // circuit's present block could not be shown among the choices.
    c.Bornier.NumBornier.setText(QStringLiteral("X7"));
    TDonneesComplementaires g;
    g.Init(*window, c);
    const TCompRow* row = g.Row(QStringLiteral("dxInspNumBornier"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Enabled);
    EXPECT_EQ(row->Value, "X7");
    EXPECT_EQ(row->Choices, (QStringList{"X1", "X7", "Nouveau bornier ..."}));
}

// A block name validated: refused by the user, the circuit keeps its block;
// taken, the circuit's terminals are numbered again and the posted action
// carries the circuit as it now is.
TEST_F(SheetTerminalBlocksTest, ABlockNameRefusedKeepsTheBlockOneTakenIsPostedWithTheCircuit)
{
    TRecCir c = Circuit("C3", "TGBT", 1);
    c.Bornier.CablageBorne = true;
    c.Bornier.NumBornier.setText(QStringLiteral("X1"));
    c.Bornier.BorneNum.setText(QStringLiteral("1-4"));
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    QString initial, courant;
    // Plays a user who cancels. It keeps both names it is handed, and each must be X1, the block
    // held before the change, not the X2 being asked for.
    const auto refuse = [&](const QString& i, const QString& k) {
        initial = i;
        courant = k;
        return kBornierAnnule;
    };
    EXPECT_FALSE(ValideNomBornier(m, QStringLiteral("X2"), refuse));
    EXPECT_EQ(initial, "X1");
    EXPECT_EQ(courant, "X1");
    EXPECT_EQ(m.RecCir.Bornier.NumBornier.text(), "X1");
    EXPECT_EQ(m.RecCir.Bornier.BorneNum.text(), "1-4");
    EXPECT_FALSE(m.FModified);
    // Taken: the validation posts its action, which gets the circuit.
    FreePostEditAction(*window);
    // Plays a validation that accepts and posts its action in the first slot, without any circuit
    // in it. ValideNomBornier has to fill in the circuit after changing it, which is why Rec.Cir
    // is expected to hold X2 and not X1.
    const auto accepte = [&](const QString&, const QString&) {
        PostedActions(*window).resize(kPostedSlots);
        PostedActions(*window).front().Action = TPAction::paNewBornier;
        return kBornierAffecter;
    };
    EXPECT_TRUE(ValideNomBornier(m, QStringLiteral("X2"), accepte));
    EXPECT_EQ(m.RecCir.Bornier.NumBornier.text(), "X2");
    EXPECT_TRUE(m.RecCir.Bornier.BorneNum.isEmpty()) << "numbered again";
    EXPECT_TRUE(m.FModified);
    ASSERT_FALSE(PostedActions(*window).empty());
    EXPECT_EQ(PostedActions(*window).front().Rec.Cir.Bornier.NumBornier.text(), "X2");
    // The same name again asks nothing.
    int asked = 0;
    // x2 equals the current X2 once letter case is ignored, so the call returns false before it
    // reaches the validation.
    EXPECT_FALSE(ValideNomBornier(m, QStringLiteral("x2"), [&](const QString&, const QString&) {
        ++asked;
        return kBornierAffecter;
    }));
    EXPECT_EQ(asked, 0);
    FreePostEditAction(*window);
}

} // namespace
} // namespace fer::circuittest
