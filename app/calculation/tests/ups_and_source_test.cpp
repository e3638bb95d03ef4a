// The UPS fault current, the check values it keeps and the impedances of a
// transformer supply from its rated data.
#include "calculation/c_amont.h"
#include "calculation/source_impedances.h"
#include "calculation/ups_fault_current.h"
#include "circuits/tests/circuit_fixture.h"

#include <cmath>

namespace fer {
namespace {

class UpsFaultCurrent : public circuittest::CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        // Two units at most and one at least: 300 A and 200 A per unit become 600 A and 400 A for
        // the maximum kinds 1-4, and stay 300 A and 200 A for the minimum kinds 5-8.
        window->FAmont->FDonAsiN.Data.ASI_NbreMax = 2;
        window->FAmont->FDonAsiN.Data.ASI_NbreMin = 1;
        window->FAmont->FDonAsiS.Data = window->FAmont->FDonAsiN.Data;
        // Record type 26 sends the codes to the Tab part of the record.
        dist.DebR.tRec = 26;
    }
    float Ik(int kind, float ilim, float inet, int path = 1, bool inCircuit = true)
    {
        // No case expects -1, so a call that returned early without writing its result would show.
        float ik = -1;
        CalculIkASI(*window, inCircuit, kind, dist, cir, 300, 200, path, inet, ilim, 0.01f, 0.02f, ik);
        return ik;
    }
    uint8_t Mode(int kind) const
    {
        // The modes are read as eight bytes, kind 1 in the first, which mirrors how StockeModeASI
        // writes them.
        uint8_t b[8];
        const TModeFncASI m = cir.DataASI.ModeFncASI;
        std::memcpy(b, &m, 8);
        return b[kind - 1];
    }
    TTRec dist{};
    TRecCir cir{};
};

TEST_F(UpsFaultCurrent, WithoutTheGuideTheUnitsOrTheNetworkDecide)
{
    // With 5000 A from the network, kind 1 takes the network's current because it exceeds 600 A;
    // kind 5 keeps 200 A because a minimum takes the smaller. In the last row 0.00005 A passes the
    // test for a missing input but is too small to compete, and the 900 A limit is ignored without
    // the guide.
    struct Case {
        int kind;
        float ilim, inet, ik;
        uint8_t code;
    };
    // 2 units (1 at least) of 300 A maximum and 200 A minimum per unit.
    for (const Case& c : {Case{1, 0, 5000, 5000, maReseau}, Case{1, 0, 100, 600, maUPSMax},
                          Case{5, 0, 5000, 200, maUPSMin}, Case{5, 0, 150, 150, maReseau},
                          Case{4, 900, 0.00005f, 600, maUPSMax}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_FLOAT_EQ(Ik(c.kind, c.ilim, c.inet), c.ik);
        EXPECT_EQ(Mode(c.kind), c.code);
    }
}

TEST_F(UpsFaultCurrent, UnderTheGuideTheUpsImpedanceCurrentCounts)
{
    window->FRecCan.DefVar.RefCalculIk.setText("C15 500 (2020)");
    // For kind 1 the bounds are 600 A and 400 A: a limit of 1000 gives 600, 400 gives 400, 250
    // lies below both and is kept, and 0 means no limit, hence 600. For kind 5 the bounds are 300
    // A and 200 A, so 250 gives 200 and 150 stays 150.
    struct Case {
        int kind;
        float ilim, inet, ik;
        uint8_t code;
    };
    for (const Case& c : {Case{1, 0, 100, 600, maUPSMax}, Case{1, 400, 100, 400, maUPSMin},
                          Case{1, 250, 100, 250, maImpedanceASI}, Case{5, 150, 5000, 150, maImpedanceASI},
                          Case{5, 250, 5000, 200, maUPSMin}, Case{1, 1000, 100, 600, maUPSMax}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.ilim);
        EXPECT_FLOAT_EQ(Ik(c.kind, c.ilim, c.inet), c.ik);
        EXPECT_EQ(Mode(c.kind), c.code);
    }
    // The lower-case "c" matches no edition, so the 400 A limit is replaced by the units' 600 A.
    window->FRecCan.DefVar.RefCalculIk.setText("c15 500 (2020)");
    EXPECT_FLOAT_EQ(Ik(1, 400, 100), 600) << "the guide's name is compared exactly";
    window->FOptCalc.OptCalc.CalculsSuivantC15500 = true;
    EXPECT_FLOAT_EQ(Ik(1, 400, 100), 400) << "the project's option turns the rules on";
}

TEST_F(UpsFaultCurrent, AMissingInputChangesNothing)
{
    // The value 7 must survive both calls: the first lacks nMax, the second the network current.
    float ik = 7;
    CalculIkASI(*window, true, 1, dist, cir, 0, 200, 1, 5000, 0, 0, 0, ik);
    EXPECT_EQ(ik, 7);
    CalculIkASI(*window, true, 1, dist, cir, 300, 200, 1, 0, 0, 0, 0, ik);
    EXPECT_EQ(ik, 7);
    EXPECT_EQ(Mode(1), 0);
}

TEST_F(UpsFaultCurrent, TheDistributionSideReceivesTheCode)
{
    // Path 3 outside a circuit writes the backup side, and kind 6 is the slot read as ModI2Min.
    // The normal side must stay at 0.
    Ik(6, 0, 5000, 3, false);
    const TModeFncASI s = dist.Tab.CalculASI.ModeFncASIS, n = dist.Tab.CalculASI.ModeFncASIN;
    EXPECT_EQ(s.ModI2Min, maUPSMin);
    EXPECT_EQ(n.ModI2Min, 0);
    TTRec kan{};
    // A type other than 26 or 28 stores its codes in the Kan part.
    kan.DebR.tRec = 27;
    float ik = 0;
    CalculIkASI(*window, false, 2, kan, cir, 300, 200, 1, 5000, 0, 0, 0, ik);
    const TModeFncASI k = kan.Kan.CalculASI.ModeFncASIN;
    EXPECT_EQ(k.ModI2Max, maReseau);
}

TEST_F(UpsFaultCurrent, CheckValuesGoToTheOppositeExtremeOfTheCallersProject)
{
    // Kind 1 has index 0, so its currents go to slot 0 and its loop to slot 4. Kind 8 on path 3
    // has index 7 and puts its loop in slot 3 of the backup side.
    StockeResASI(*window, 1, 1, 5000, 600, 0.01f, 0.02f);
    StockeResASI(*window, 8, 3, 4000, 200, 0.03f, 0.04f);
    const TRecCan& c = window->FRecCan;
    EXPECT_EQ(c.Res2.N.Ik[0], 5000);
    EXPECT_EQ(c.ResASI.N.Ik[0], 600);
    EXPECT_FLOAT_EQ(c.ResASI.N.R[4], 0.01f) << "R3MinN";
    EXPECT_FLOAT_EQ(c.ResASI.N.X[4], 0.02f);
    EXPECT_FLOAT_EQ(c.ResASI.S.R[3], 0.03f) << "RfMaxS";
    EXPECT_EQ(c.Res2.S.Ik[7], 4000);
}

class SourceImpedances : public circuittest::CircuitFixture {
protected:
    bool Z(uint8_t caract, double pkrt, uint8_t couplage, TContenu contenu = TContenu::tc3PNT)
    {
        // The routine takes the coupling by reference and may change it, so a copy is kept for the
        // tests to read back.
        couplageOut = couplage;
        return CalculZGroupe(*window, caract, 420, 0, 630, 4, pkrt, false, contenu, couplageOut, z, 0);
    }
    TZGroupe z;
    uint8_t couplageOut = 0;
};

// Values to 3 significant figures, in mΩ.
double Sig3(double ohm)
{
    const double v = ohm * 1000;
    // Zero has no logarithm and must leave before the scale is worked out. For 0.01064 ohm, v is
    // 10.64, p is 10, and 106.4 rounds to 106, giving 10.6.
    if (v == 0)
        return 0;
    const double p = std::pow(10.0, 2 - std::floor(std::log10(std::fabs(v))));
    return std::round(v * p) / p;
}

TEST_F(SourceImpedances, RatedDataOfA630kVATransformer)
{
    // Xpe follows the coupling: for code 13 it is 4 X, 0.8 X or X for couplings 2, 3 and 1; for
    // code 100 with the CENELEC flag it is 5 X or 0.7 X for couplings 2 and 3, and without the
    // flag 4 X for coupling 2. Given losses set R, 4600 × 420² / 630 000² = 2.04 mΩ; with zero
    // losses the last row falls back to the R and X of the first rows.
    struct Case {
        int code;
        bool cenelec;
        uint8_t caract;
        double pkrt;
        uint8_t couplage;
        double r, x, xpe;
    };
    // Zd = 420² × 0.04 / 630 000 = 11.2 mΩ.
    for (const Case& c : {Case{13, false, 1, 0, 2, 3.47, 10.6, 42.6}, Case{13, false, 1, 0, 3, 3.47, 10.6, 8.51},
                          Case{13, false, 1, 0, 1, 3.47, 10.6, 10.6}, Case{100, true, 4, 4.6, 2, 2.04, 11.0, 55.1},
                          Case{100, true, 4, 4.6, 3, 2.04, 11.0, 7.71}, Case{100, false, 4, 4.6, 2, 2.04, 11.0, 44.0},
                          Case{100, true, 4, 0, 1, 3.47, 10.6, 10.6}}) {
        SCOPED_TRACE(testing::Message() << c.code << " caract " << int(c.caract) << " couplage " << int(c.couplage));
        window->FRecCan.DefVar.CODE_NORME = uint8_t(c.code);
        window->FRecCan.DefVar.BCENELEC = c.cenelec;
        ASSERT_TRUE(Z(c.caract, c.pkrt, c.couplage));
        EXPECT_DOUBLE_EQ(Sig3(z.R), c.r);
        EXPECT_DOUBLE_EQ(Sig3(z.X), c.x);
        EXPECT_DOUBLE_EQ(Sig3(z.Xpe), c.xpe);
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(SourceImpedances, LossesAboveTheShortCircuitPowerGiveNoImpedanceAndFail)
{
    window->FRecCan.DefVar.CODE_NORME = 100;
    window->FRecCan.DefVar.BCENELEC = true;
    // The limit is 630 × 4 / 100 = 25.2 kW, so 30 kW of losses would leave no real value for X.
    EXPECT_FALSE(Z(4, 30, 2));
    EXPECT_EQ(z.R, 0);
    EXPECT_EQ(z.X, 0);
    EXPECT_EQ(z.Xpe, 0) << "never a perfect source taken for a result";
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(
        "Erreur de saisie: Pkrt (30.00 kW) ne peut pas être ≥ à Srt × Ukrt /100 (25.20 kW)"))
        << shown[0].toStdString();
}

TEST_F(SourceImpedances, EnteredImpedancesKeepTheirValues)
{
    window->FRecCan.DefVar.CODE_NORME = 13;
    // Kind 5 takes R, X and X0 as entered and derives Xpe alone: 4 × 0.01 for code 13, then 5 ×
    // 0.01 with the CENELEC flag.
    z.R = 0.002, z.X = 0.01, z.X0 = 0.004;
    ASSERT_TRUE(Z(5, 0, 2));
    EXPECT_EQ(z.R, 0.002);
    EXPECT_EQ(z.X, 0.01);
    EXPECT_EQ(z.X0, 0.004);
    EXPECT_DOUBLE_EQ(z.Xpe, 0.04);
    window->FRecCan.DefVar.CODE_NORME = 100;
    window->FRecCan.DefVar.BCENELEC = true;
    ASSERT_TRUE(Z(5, 0, 2));
    EXPECT_DOUBLE_EQ(z.Xpe, 0.05);
}

TEST_F(SourceImpedances, SingleSupplyContentsForceTheCouplingAndTheLossesSplit)
{
    window->FRecCan.DefVar.CODE_NORME = 100;
    ASSERT_TRUE(Z(4, 4.6, 3, TContenu::tcPNT));
    EXPECT_EQ(couplageOut, 1) << "Dzn cannot apply to a single-phase source";
    // l = 1, m = 1: In = 630 000 / 420 = 1500 A, R = 4600 / 1500² = 2.04 mΩ.
    EXPECT_DOUBLE_EQ(Sig3(z.R), 2.04);
    EXPECT_DOUBLE_EQ(Sig3(z.Xpe), Sig3(z.X));
}

TEST_F(SourceImpedances, NoPowerGivesNothing)
{
    uint8_t couplage = 2;
    // Zero power counts as success with zero impedances, unlike excessive losses, which return
    // false.
    EXPECT_TRUE(CalculZGroupe(*window, 1, 420, 0, 0, 4, 0, false, TContenu::tc3PNT, couplage, z, 0));
    EXPECT_EQ(z.R, 0);
    EXPECT_EQ(z.Xpe, 0);
}

TEST_F(SourceImpedances, ACatalogueTransformerGivesItsOwnImpedances)
{
    window->FRecCan.DefVar.CODE_NORME = 100;
    TTypTR tr{};
    // The impedances are in mΩ and come back in ohms. The tolerance absorbs the float rounding of
    // 1.95 and 10.49.
    tr.Ukr = 6, tr.Rt = 1.95f, tr.Xt = 10.49f;
    window->FRecCan.DtaCons2.TabTR = {tr};
    uint8_t couplage = 1;
    ASSERT_TRUE(CalculZGroupe(*window, 1, 420, 1, 630, 4, 0, false, TContenu::tc3PNT, couplage, z, 0));
    EXPECT_NEAR(z.R, 0.00195, 1e-7) << "the catalogue's mΩ";
    EXPECT_NEAR(z.X, 0.01049, 1e-7);
}

} // namespace
} // namespace fer
