// The values the upstream data give: a supply's loop impedances, the ratio of
// an LV/LV transformer, the UPS data scaled to the circuit's side, the
// upstream short-circuit values and the contents a board receives.
#include "walk_fixture.h"

#include "boards/current_sums.h"
#include "calculation/upstream_services.h"
#include "protection/breaker_data.h"
#include "upstream/btbt_walk.h"
#include "upstream/upstream_short_circuit.h"

#include <cmath>
#include <cstring>

namespace fer::upstreamtest {
namespace {

// Rounds to three significant figures: 21.28 gives p = 10, then 213 / 10 = 21.3. Zero is returned
// first because its logarithm is not finite, and the sign is dropped only to find the scale.
double Sig3(double v)
{
    if (v == 0)
        return 0;
    const double p = std::pow(10.0, 2 - std::floor(std::log10(std::fabs(v))));
    return std::round(v * p) / p;
}

class Values : public WalkFixture {};

TEST_F(Values, LoopImpedancesOfATnsSupplyForcedToA630kVATransformer)
{
    // R = 3.47 mΩ and X = 10.6 mΩ of the transformer: the phase loop counts both ways.
    TRecSource& g = window->FNormale->FData;
    // XPhG is one way and XPhPhG both ways: the X0PhPh expected below is 2 × 10.64 = 21.28, shown
    // as 21.3, while R0PhPhG already holds the resistance of both conductors.
    g.R0PhPhG = 0.00694f, g.XPhG = 0.01064f, g.R1PhPhG = 0.00694f, g.XPhPhG = 0.02128f;
    g.R0PhNG = g.R0PhPeG = 0.00347f, g.XPhNGMin = g.XPhPeMinG = 0.01064f;
    g.R1PhNG = g.R1PhPeG = 0.00347f, g.XPhNG = g.XPhPeG = 0.01064f;
    TCAmontReseau a;
    const TSrce s = a.GetZHTBTSrce(*window, *window->FNormale, false, TContenu::tcNeant, false);
    struct Case {
        const char* name;
        float value;
        double mOhm;
    };
    for (const Case& c : {Case{"R0PhPh", s.R0PhPh, 6.94}, Case{"X0PhPh", s.X0PhPh, 21.3}, Case{"R0PhNe", s.R0PhNe, 3.47},
                          Case{"R0PhPe", s.R0PhPe, 3.47}, Case{"X0PhNe", s.X0PhNe, 10.6}, Case{"X0PhPe", s.X0PhPe, 10.6}})
        EXPECT_DOUBLE_EQ(Sig3(c.value * 1000.0), c.mOhm) << c.name;
}

// The factor is √3 / 2, about 0.866: the resistance goes from 0.01 to 0.00866 and the doubled
// reactance from 0.04 to 0.03464. With source kind 8 the resistance stays at 0.01 while the
// reactance is still scaled.
TEST_F(Values, ATwoPhaseSupplyScalesItsPhaseLoopButABatteryKeepsItsResistance)
{
    TRecSource& g = window->FNormale->FData;
    g.R0PhPhG = 0.01f, g.XPhG = 0.02f;
    g.NatureAlim = TContenu::tc2P;
    TCAmontReseau a;
    TSrce s = a.GetZHTBTSrce(*window, *window->FNormale, false, TContenu::tcNeant, false);
    EXPECT_NEAR(s.R0PhPh, 0.01 * std::sqrt(3.0) / 2, 1e-7);
    EXPECT_NEAR(s.X0PhPh, 2 * 0.02 * std::sqrt(3.0) / 2, 1e-7);
    // g refers to the project's own supply, so the next call sees the new kind without anything
    // being reloaded.
    g.NatSource = 8;
    s = a.GetZHTBTSrce(*window, *window->FNormale, false, TContenu::tcNeant, false);
    EXPECT_FLOAT_EQ(s.R0PhPh, 0.01f);
    EXPECT_NEAR(s.X0PhPh, 2 * 0.02 * std::sqrt(3.0) / 2, 1e-7);
}

TEST_F(Values, BehindADeltaTransformerTheNeutralLoopTakesThePhaseValues)
{
    TRecSource& g = window->FNormale->FData;
    // The neutral values 0.5 and 0.6 lie far from the phase values, so a loop read from the wrong
    // set shows at once. The reactance expected is 2 × 0.02 = 0.04.
    g.R0PhPhG = 0.01f, g.XPhG = 0.02f, g.R0PhNG = 0.5f, g.XPhNGMin = 0.6f;
    TCAmontReseau a;
    // Set by hand in place of a transformer walk; the last argument of the call below then says
    // the question comes from a transformer.
    a.BTBTAmont.FTranfoDeltaTrouveN = true;
    const TSrce s = a.GetZHTBTSrce(*window, *window->FNormale, false, TContenu::tc3PT, true);
    EXPECT_FLOAT_EQ(s.R0PhNe, 0.01f);
    EXPECT_FLOAT_EQ(s.X0PhNe, 0.04f);
}

TEST_F(Values, AGeneratorWithoutParallelCountAddsTheReactancePerMetre)
{
    TRecSource& g = window->FNormale->FData;
    g.NatSource = 2;
    // A count of 0 takes the branch that returns the reactance per metre, so the 50 m below do not
    // enter: 0.01 + 0.00008. The direct call with two in parallel does use them: 50 × 0.00008 / 2
    // = 0.002.
    g.NbPHG = 0;
    g.LTRTGBT = 50;
    g.CabMode = TModePol::MULTI;
    window->FRecCan.DefVar.REACT_MULT = 0.00008f;
    g.XPhPeMinG = 0.01f;
    TCAmontReseau a;
    const TSrce s = a.GetZHTBTSrce(*window, *window->FNormale, false, TContenu::tcNeant, false);
    EXPECT_NEAR(s.X0PhTe, 0.01 + 0.00008, 1e-7);
    EXPECT_NEAR(GetXLiaisonGroupe(*window, g, 50, 2), 50 * 0.00008 / 2, 1e-9);
}

TEST_F(Values, AnItSupplyWithNeutralTakesItsPeLoopFromTheNeutralSet)
{
    TRecSource& g = window->FNormale->FData;
    g.Schema = 4;
    g.NatureAlim = TContenu::tc3PNT;
    // The stored PE resistance of 0.9 is there to be passed over: 0.3 shows that the neutral set
    // was read.
    g.R0PhNG = 0.3f, g.XPhNGMin = 0.4f, g.R0PhPeG = 0.9f;
    TCAmontReseau a;
    const TSrce s = a.GetZHTBTSrce(*window, *window->FNormale, false, TContenu::tcNeant, false);
    EXPECT_FLOAT_EQ(s.R0PhPe, 0.3f);
    EXPECT_FLOAT_EQ(s.X0PhPe, 0.4f);
}

// TD2: an LV/LV transformer of 230 V fed phase-neutral by C7 from TD1 (400 V).
class Transformer : public WalkFixture {
protected:
    // Adds the feeder, then the board it feeds, then T1 on that board, so each record names one
    // that is already there.
    void SetUp() override
    {
        WalkFixture::SetUp();
        TRecCir c7 = Feeder("C7", "TD1", "TD2", 9);
        c7.DataSais.CabContenu = TContenu::tcPNT;
        c7.DataSais.ProtBase = 3;
        Add(c7);
        TRecTab t = Tab("TD2", "C7", 15, 0);
        t.DebR.tRec = 28;
        t.TabData.UsTab = 230;
        t.HorsData.ContenuTab = TContenu::tcPNT;
        t.TypeTransfo = 1;
        const int i = Add(t);
        TIdx* e = window->Tableaux().GetIdx(i);
        // The kind is set in the index entry as well as in the record, so that both say 28
        // whichever one a reader consults.
        e->Recept = 28;
        Add(Circuit("T1", "TD2"));
    }
};

TEST_F(Transformer, ASecondaryFedPhaseNeutralUnderA400VSupply)
{
    // The walk starts from the distribution loaded here, so this comes before SetDataBTBTAmont.
    window->LitTabKan("TD2", window->FRecFer.Amont);
    TCBTBTAmont b;
    SetDataBTBTAmont(b, *window, "TD2", 1);
    ASSERT_TRUE(b.GetTrBTExist(true));
    // U = round(√3 × 230) = 398.
    EXPECT_DOUBLE_EQ(Sig3(b.GetKuPrimSec(true, TContenu::tc3PT)), 0.990);
    EXPECT_EQ(b.GetUnSec(true), 230);
    EXPECT_EQ(b.GetPolesPrim(true), TContenu::tcPNT);
    EXPECT_EQ(b.FTypeTransfo, 1) << "the kind of this transformer, not the last one read";
    TCBTBTAmont fresh;
    // Preset to a kind other than TD2's, so that a walk copying the last kind instead of reading
    // this transformer's would give 2.
    fresh.FTypeLastTransfo = 2;
    SetDataBTBTAmont(fresh, *window, "TD2", 1);
    EXPECT_EQ(fresh.FTypeTransfo, 1);
}

// A run keeps the transformer data of a walk for the circuits after it; a
// board written, other supply data and the run's end make the next walk read
// the records again.
TEST_F(Transformer, ARunKeepsTheWalkUntilAWriteUpstreamOrItsEnd)
{
    window->LitTabKan("TD2", window->FRecFer.Amont);
    const int td2 = window->Tableaux().NoItem("TD2");
    // Returns the stored board with another secondary voltage and writes nothing itself; the
    // caller decides how it is stored.
    const auto secondary = [&](int16_t volts) {
        TRecTab t{};
        window->LitTab(td2, t);
        t.TabData.UsTab = volts;
        return t;
    };
    // Builds a new object at each call, so an old voltage can only come from what the run kept,
    // not from the object.
    const auto walked = [&] {
        TCBTBTAmont b;
        SetDataBTBTAmont(b, *window, "TD2", 1);
        return b;
    };
    {
        const TBreakerDataScope run;
        EXPECT_EQ(walked().GetUnSec(true), 230);
        // A change the walk is not told of (the version of what lies
        // upstream stays): the kept walk answers.
        const uint32_t version = window->FUpstreamVersion;
        ChangeTab("TD2", [](TRecTab& t) { t.TabData.UsTab = 240; });
        window->FUpstreamVersion = version;
        EXPECT_EQ(walked().GetUnSec(true), 230);
        // Written through the project, the board is upstream of the circuits.
        window->EcritTab(td2, secondary(250));
        EXPECT_EQ(walked().GetUnSec(true), 250);
        const double ku = walked().GetKuPrimSec(true, TContenu::tc3PT);
        // Changed directly in memory, without a write through the project: the kept walk has to
        // notice the supply's data itself.
        window->FNormale->FData.UTransfo = 230;
        EXPECT_NE(walked().GetKuPrimSec(true, TContenu::tc3PT), ku) << "the supply's voltage is read again";
        // Another mode is another walk.
        TCBTBTAmont backup;
        SetDataBTBTAmont(backup, *window, "TD2", 3);
        // The normal side must stay empty in mode 3; taking over the walk kept for mode 1 would
        // report a transformer here.
        EXPECT_FALSE(backup.GetTrBTExist(true));
        const uint32_t last = window->FUpstreamVersion;
        ChangeTab("TD2", [](TRecTab& t) { t.TabData.UsTab = 260; });
        // Putting the version back hides this change from the kept walks, so the 260 read below
        // can come only from the end of the run.
        window->FUpstreamVersion = last;
    }
    EXPECT_EQ(walked().GetUnSec(true), 260) << "the run's end forgets the kept walks";
    const TBreakerDataScope next;
    EXPECT_EQ(walked().GetUnSec(true), 260);
}

// In a run, a second feeder of the transformer walks the transformers from
// the transformer it feeds, not from its board as the circuit before it did.
TEST_F(Transformer, ASecondFeederInARunWalksTheTransformersFromWhatItFeeds)
{
    TRecCir x = Circuit("X", "TD1");
    x.DataSais.ProtBase = 3;
    Add(x);
    TRecCir f2 = Feeder("F2", "TD1", "TD2");
    f2.DataSais.ProtBase = 3;
    Add(f2);
    // (Added, a feeder of a board already fed is given a board of its own.)
    f2 = Cir("F2");
    // Set on the copy in hand, not in the project, so F2 has to be gathered from this copy and not
    // read again.
    f2.CtrlX2.RepAval.setText("TD2");
    // Takes the circuit by value, loads what it feeds and then gathers. The downstream record must
    // be loaded first, since the walk of the transformers starts from it. Invalidate makes the
    // object gather again; before the first gathering there is no object yet.
    const auto gathered = [&](TRecCir c) {
        window->LitAval(c.CtrlX2.RepAval.text());
        if (window->FAmont)
            amont().Invalidate();
        Gather(c);
        return std::pair(amont().FData.UnRefA, amont().BTBTAmont.GetTrBTExist(true));
    };
    // Gathered outside a run, this is the reference for the result inside one.
    const auto alone = gathered(f2);
    EXPECT_EQ(alone.first, 230) << "the transformer's secondary";
    EXPECT_EQ(gathered(Cir("X")).first, 400);
    const TBreakerDataScope run;
    // X hangs on TD1 as F2 does, so its walk is the one F2 could wrongly take over: it would give
    // 400 instead of 230.
    gathered(Cir("X"));
    EXPECT_EQ(gathered(f2), alone);
}

TEST_F(Transformer, TheReferenceVoltageIsTheSecondary)
{
    TRecCir t1 = Cir("T1");
    Gather(t1);
    EXPECT_EQ(amont().FData.UnRefA, 230);
}

// The rule follows the project's reference text at the moment of asking: it is changed after
// GetAllData and the answer changes without another gathering.
TEST_F(Values, TheCallersProjectDecidesTheUpsRules)
{
    TCAmontReseau a;
    TRecCir l1 = Cir("L1");
    window->LitTabKan("TD1", window->FRecFer.Amont);
    a.GetAllData(*window, &l1, false);
    EXPECT_FALSE(a.IsASI15500(false));
    window->FRecCan.DefVar.RefCalculIk.setText("C15 500 (2026)");
    EXPECT_TRUE(a.IsASI15500(false));
    EXPECT_TRUE(a.IsASI15500(true));
}

TEST_F(Values, ATrunkingsBackupEarthFaultIsItsOwnBackupEarthFaultCurrent)
{
    TTRec k{};
    k.DebR.tRec = 27;
    k.Kan.KanData.TypDistrKan = 1;
    // The three currents and the 400 of IZKanS all differ, so the result tells which field was
    // read: 900 for type 1, then 1200 for type 2.
    k.Kan.IfMaxExtrKS = 900, k.Kan.IfMaxTeteKS = 1200, k.Kan.IfMaxExtrKN = 800;
    TKanEx ex = k.Kan.KanEx;
    ex.IZKanS = 400;
    k.Kan.KanEx = ex;
    window->FRecFer.Amont = k;
    TRecCir c = Circuit("K1", "KA1");
    c.DataSais.CabContenu = TContenu::tc3PNT;
    c.DataSais.ModeCir = 3;
    EXPECT_FLOAT_EQ(GetZAmontTab(*window, c, 3), 900) << "the far end's backup earth fault, not IZKanS";
    k.Kan.KanData.TypDistrKan = 2;
    // The project holds its own copy of the record, so a change to k has to be assigned again
    // before it counts.
    window->FRecFer.Amont = k;
    EXPECT_FLOAT_EQ(GetZAmontTab(*window, c, 3), 1200);
    c.DataSais.ModeCir = 2;
    EXPECT_FLOAT_EQ(GetZAmontTab(*window, c, 3), 1200);
}

TEST_F(Values, ShortCircuitBlocksOfAModeOneCircuitAreIdentical)
{
    TTRec b{};
    window->LitTabKan("TD1", b);
    TTabNSData ns = b.Tab.NSData;
    // Board currents are in amperes and the blocks in kiloamperes: 10000 becomes 10 and 5000
    // becomes 5. The two-phase current is set equal to the three-phase one below to force the tie.
    ns.ICCMaxTabTriN = 10000, ns.ICCMaxTabMonoN = 6000, ns.IDTabN = 5000;
    b.Tab.NSData = ns;
    TTabEx ex = b.Tab.TabEx;
    ex.Ik2MaxN = 10000;
    b.Tab.TabEx = ex;
    window->FRecFer.Amont = b;
    TRecCir c5 = Cir("C5");
    // InitDonAmontCir is called directly here, without the gathering that would otherwise create
    // the upstream object.
    window->FAmont = std::make_unique<TCAmontReseau>();
    InitDonAmontCir(*window, c5);
    const TIkIcuIcm n = window->FRecCan.GIkIcuIcmN, s = window->FRecCan.GIkIcuIcmS;
    EXPECT_FLOAT_EQ(n.IkMax, 10);
    EXPECT_EQ(n.QuelIkMax, 3) << "three-phase wins a tie with two-phase";
    EXPECT_FLOAT_EQ(n.Ik23Max, 10);
    EXPECT_FLOAT_EQ(n.IfMax, 5);
    EXPECT_EQ(std::memcmp(&n, &s, sizeof n), 0);
    EXPECT_FLOAT_EQ(c5.IkMaxChoixProt, 10);
}

TEST_F(Values, ContentsABoardReceivesFromTwoFeeders)
{
    // The backup supply needs a mark so that the board can name it as its second feeder; the
    // contents then come from the two supplies.
    window->FSecours->FData.Repere.setText("SEC");
    using C = TContenu;
    struct Case {
        C n, s, expected;
    };
    for (const Case& c : {Case{C::tc3PN, C::tcPN, C::tc3PNT}, Case{C::tc3PPEN, C::tcPN, C::tcPN},
                          Case{C::tc2P, C::tc1P, C::tc2PT}, Case{C::tcPNT, C::tcPNT, C::tcPNT}}) {
        // A new board for each case, because GetPolariteAmont can write the contents into the
        // board it is given.
        TRecTab t = Board("TX", "SRC");
        t.TabData.CircAmontS.setText("SEC");
        window->FNormale->FData.NatureAlim = c.n;
        window->FSecours->FData.NatureAlim = c.s;
        EXPECT_EQ(GetPolariteAmont(*window, t, C::tc3PNT, false), c.expected) << int(c.n) << " " << int(c.s);
    }
    TRecTab same = Board("TX", "C5");
    // The same circuit on both sides counts as one feeder, so the default passed in comes back
    // unchanged.
    same.TabData.CircAmontS.setText("C5");
    EXPECT_EQ(GetPolariteAmont(*window, same, C::tc3P, false), C::tc3P) << "one feeder: the default";
}

TEST_F(Values, ABatteryNormalSupplyMakesABoardTwoPole)
{
    window->FNormale->FData.NatSource = 8;
    TRecTab t = Board("TX", "C5");
    TTabHorsData h = t.HorsData;
    h.ContenuTab = TContenu::tc3PNT;
    t.HorsData = h;
    // The return value is not looked at: what matters is the contents the call writes into the
    // board, from 3PNT to 2PT.
    GetPolariteAmont(*window, t, TContenu::tc3PNT, false);
    EXPECT_EQ(t.HorsData.ContenuTab, TContenu::tc2PT);
}

TEST_F(Values, TheUpsOperatingModeIsTheByteOfTheSideAndKindAsked)
{
    // Each byte tells which side and kind it was read from: 11..18 normal, 21..28 backup.
    auto fill = [](TCalculASI& c) {
        uint8_t n[8], s[8];
        for (int i = 0; i < 8; ++i)
            n[i] = uint8_t(11 + i), s[i] = uint8_t(21 + i);
        // Writes eight bytes from the first mode on, which relies on the modes of a side lying one
        // after another, one byte each, in the order of their kinds.
        std::memcpy(&c.ModeFncASIN, n, 8);
        std::memcpy(&c.ModeFncASIS, s, 8);
    };
    struct Case {
        uint8_t tRec;
        bool upsInIt, foundN, foundS;
    };
    TCAmontReseau a;
    EXPECT_EQ(a.GetModeFncASI(1, 1), 0) << "no project";
    // Set by hand since nothing is gathered here; without a project the answer is 0, as checked
    // just before.
    a.FCurDoc = window.get();
    for (const Case& c : {Case{26, false, true, true}, Case{27, false, true, true}, Case{28, false, true, false},
                          Case{26, false, false, true}, Case{27, false, false, false}, Case{26, true, true, true},
                          Case{28, true, true, true}, Case{27, true, true, true}}) {
        TTRec& r = window->FRecFer.Amont;
        r = TTRec{};
        r.DebR.tRec = c.tRec;
        // A record of kind 27 keeps its UPS data in the Kan part and the other kinds in the Tab
        // part, so the bytes go where the function will look.
        if (c.tRec == 27) {
            fill(r.Kan.CalculASI);
        } else {
            fill(r.Tab.CalculASI);
            r.Tab.HorsData.ASI_Oui = c.upsInIt;
        }
        a.FAsiTrouveN = c.foundN, a.FAsiTrouveS = c.foundS;
        // A UPS in the board itself gives 0, but kind 27 has no such flag set here, so its case
        // with upsInIt still expects a mode.
        const bool inIt = c.upsInIt && c.tRec != 27;
        for (const int mode : {0, 1, 2, 3, 4})
            for (int kind = -1; kind <= 10; ++kind) {
                const bool found = mode == 3 ? c.foundS : c.foundN;
                // Mode 3 alone reads the backup side: with the UPS found, kind 2 gives 22 in mode
                // 3 and 12 in modes 0, 1, 2 and 4.
                const int expected = (!found || inIt || kind < 1 || kind > 8) ? 0 : (mode == 3 ? 20 : 10) + kind;
                EXPECT_EQ(a.GetModeFncASI(mode, kind), expected)
                    << int(c.tRec) << " " << c.upsInIt << c.foundN << c.foundS << " mode " << mode << " kind " << kind;
            }
    }
}

} // namespace
} // namespace fer::upstreamtest
