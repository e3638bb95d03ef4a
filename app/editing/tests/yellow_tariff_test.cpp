// A yellow-tariff project: a circuit's network type and calculation kind
// follow the network of its supply, the board it feeds takes its checks.
#include "editing/yellow_tariff.h"
#include "editing_fixture.h"
#include "records/tt_rec.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::edittest;

namespace {

// The two outcomes the cases tell apart: kUtility expects every check off and a reason given,
// kComplete expects the project's checks and no reason.
constexpr auto kUtility = TTypeCalcul::tc_AutreReferentiel;
constexpr auto kComplete = TTypeCalcul::tc_Complet;

// Each board N1 to N4 stands for one supply network, so a test chooses the network just by naming
// the supply of its circuit.
class YellowTariff : public EditFixture {
protected:
    // TGBT of network `boardType` on SRC, the boards N1 to N4 of networks 1
    // to 4 beside it, with the project's four checks on.
    void Build(uint8_t boardType)
    {
        AddBoard(Tab("TGBT", "SRC"), boardType);
        // TD1 hangs from C5, which Build does not create; the test of the board feeder adds it.
        AddBoard(Tab("TD1", "C5"), 1);
        for (uint8_t t = 1; t <= 4; ++t)
            AddBoard(Tab(QStringLiteral("N%1").arg(t), "SRC"), t);
        // A monitored-power connection.
        window->FNormale->FData.NatSource = 6;
        window->FCurDistrib.FName.clear();
        SetTabName(*window, "TGBT");
        TOptCalc& o = window->FOptCalc.OptCalc;
        // The source nature 6 set above is not the 8 that rules out the Icu check, so a circuit
        // under the standard is expected to have all five flags on.
        o.IsCalcSI = o.IsCalcDU = o.IsCalcCI = o.IsCalcCC = o.IsVerifIcu = true;
    }
    void AddBoard(TRecTab board, uint8_t type)
    {
        // The network type goes on the record before it is added and on the list item afterwards,
        // so that the two agree.
        board.TypeReseau = TTypeReseau(type);
        const int at = Add(board);
        // ASSERT_GT leaves only this helper, not the calling test; it keeps a failed addition from
        // reaching GetIdx.
        ASSERT_GT(at, 0);
        window->TableauxItems().GetIdx(at)->TypeReseau = type;
    }
    // Reads the stored record afresh and returns a copy, so a board kept by a test does not follow
    // later writes.
    TRecTab TD1()
    {
        TTRec rec{};
        window->LitTabKan("TD1", rec);
        return rec.Tab;
    }
};

} // namespace

TEST_F(YellowTariff, TheNetworkOfTheSupplyAndTheProtectionGiveTypeAndCalculation)
{
    // `supply` is the number of the N board, `kind` the receiver type and `prot` the base
    // protection. The old type and calculation are set before the call; the last three fields are
    // what it must give.
    struct Case {
        const char* what;
        uint8_t supply, kind, prot, oldType;
        TTypeCalcul oldCalc;
        uint8_t type;
        TTypeCalcul calc;
        bool changed;
    };
    // For the fuse feeder, supply 2 gives type 2 and protection 7 keeps the utility's setting, so
    // going from 0 to 2 counts as changed. In the case already of its network, the type stays 2
    // and the result is false although the calculation is rewritten.
    const Case cases[] = {
        {"a receiver under the standard, new", 1, 2, 0, 0, kComplete, 1, kComplete, true},
        {"back from the utility's domain", 1, 2, 0, 2, kUtility, 1, kComplete, true},
        {"a receiver in the utility's domain", 2, 2, 0, 0, kComplete, 2, kUtility, true},
        {"already of its network, its calculation rewritten", 2, 2, 0, 2, kComplete, 2, kUtility, false},
        {"a vital receiver behind a switch", 3, 2, 10, 0, kComplete, 4, kComplete, true},
        {"a board feeder with a fuse", 2, 6, 7, 0, kComplete, 2, kUtility, true},
        {"a board feeder with a breaker", 2, 6, 1, 0, kUtility, 1, kComplete, true},
        {"a board feeder with a switch", 2, 6, 10, 0, kUtility, 4, kComplete, true},
        {"a board feeder with a breaker in a vital network", 4, 6, 1, 0, kUtility, 4, kComplete, true},
        {"a busbar feeder of protection 11", 2, 10, 11, 0, kComplete, 3, kUtility, true},
    };
    Build(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The circuit is never added to the project: the function works on the record it is handed
        // and needs only the supply's name to find the network.
        TRecCir rec = Cir("C1", QStringLiteral("N%1").arg(c.supply), c.kind);
        rec.DataSais.ProtBase = c.prot;
        rec.TypeReseau = TTypeReseau(c.oldType);
        rec.CirCalcule = c.oldCalc;
        EXPECT_EQ(MajOptCalculTarifJaune(*window, rec, false), c.changed);
        EXPECT_EQ(uint8_t(rec.TypeReseau), c.type);
        EXPECT_EQ(rec.CirCalcule, c.calc);
        if (c.calc == kUtility) {
            EXPECT_EQ(rec.MotifNonCalcul.text(), "Liaison distributeur d'énergie");
            EXPECT_FALSE(rec.IsCalcSI || rec.IsCalcDU || rec.IsCalcCI || rec.IsCalcCC || rec.IsVerifIcu);
            EXPECT_EQ(rec.DataSais.CabContenu, TContenu::tc3PN);
        } else {
            EXPECT_TRUE(rec.MotifNonCalcul.text().isEmpty());
            EXPECT_TRUE(rec.IsCalcSI && rec.IsCalcDU && rec.IsCalcCI && rec.IsCalcCC && rec.IsVerifIcu)
                << "the project's checks";
        }
    }
}

TEST_F(YellowTariff, TheNetworkCheckOfTheProjectLeavesTheCableForcing)
{
    Build(1);
    for (const bool verifying : {false, true}) {
        window->FVerificationEnCours = verifying;
        TRecCir rec = Cir("C1", "TGBT");
        // In network 1 the settings are rewritten only for a circuit coming from the utility's
        // calculation or without a type. Starting from kUtility makes sure the code that clears
        // the forcings is reached.
        rec.CirCalcule = kUtility;
        rec.DataForc.NBCPHForce = rec.DataForc.SPEForce = true;
        MajOptCalculTarifJaune(*window, rec, false);
        EXPECT_EQ(bool(rec.DataForc.NBCPHForce), verifying) << "verifying " << verifying;
        EXPECT_EQ(bool(rec.DataForc.SPEForce), verifying);
    }
}

TEST_F(YellowTariff, TheBoardAFeederFeedsTakesItsChecksFromTheFeedersNetwork)
{
    Build(2);
    TRecCir c5 = Cir("C5", "TGBT", 6);
    c5.CtrlX2.RepAval.setText("TD1");
    c5.DataSais.ProtBase = 7;
    // Must differ from the type the call will give, 2 here; an unchanged type would leave TD1
    // unwritten.
    c5.TypeReseau = TTypeReseau::tr_Norme;
    ASSERT_GT(Add(c5), 0);
    EXPECT_TRUE(ControleTarifJaune(*window, c5)) << "the feeder enters the utility's domain";
    const TRecTab inDomain = TD1();
    EXPECT_FALSE(inDomain.IsCalcSI || inDomain.IsCalcDU || inDomain.IsCalcCI || inDomain.IsCalcCC);
    // The board's Icu check follows the project and the source, not the feeder's network, so it
    // stays on while the other four go off.
    EXPECT_TRUE(inDomain.IsVerifIcu);
    // MajOptCalculTableau reads the type from the record passed and does not work it out again, so
    // setting it by hand is enough.
    c5.TypeReseau = TTypeReseau::tr_Norme;
    MajOptCalculTableau(*window, c5, nullptr);
    const TRecTab standard = TD1();
    EXPECT_TRUE(standard.IsCalcSI && standard.IsCalcDU && standard.IsCalcCI && standard.IsCalcCC);
    // The sheet's own record is changed, not the stored one.
    TRecTab sheet = standard;
    c5.TypeReseau = TTypeReseau::tr_AutreReferentiel;
    MajOptCalculTableau(*window, c5, &sheet);
    EXPECT_FALSE(sheet.IsCalcSI);
    EXPECT_TRUE(TD1().IsCalcSI);
}
