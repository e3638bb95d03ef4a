/*
 * Verifies the powers shown for boards, trunkings and circuits, which are derived from stored
 * currents, the distribution voltage, the power factor and the unit chosen in the options. Some
 * tests convert a single record in memory. Others add records to the project, trigger a
 * recomputation and read them back, since the results are written to the stored records. The last
 * part covers the choice between line and phase voltage and the units used under a battery source.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/displayed_powers.h"
#include "calculation/power_rules.h"
#include "records/rec_kan.h"

#include <cmath>

namespace fer::calctest {
namespace {

class DisplayedPowers : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FNormale->FData.UTransfo = 400;
        window->FNormale->FData.NatureAlim = TContenu::tc3PNT;
        window->FOptCalc.OptBilanPuis.UniteBilan = 1; // the option's "kW"
    }
    static TRecTab Loaded(const QString& rep)
    {
        // The nested data are copied, changed and assigned back as a whole; edits to the local
        // copy alone would not reach the record. The currents are consistent with each other: 100
        // A allowed less 60 A summed leaves 40 A available. No power is filled in, so a power that
        // is not zero later proves a computation.
        TRecTab t = TnBoard(rep, "");
        TTabBilanData b = t.BilanData;
        b.IAutoriseTab = 100;
        b.SigmaITab = 60;
        b.IDispoTab = 40;
        b.CosPhiTab = 0.8f;
        t.BilanData = b;
        TITotalDistEquil i{};
        i.IPh1N = 10;
        i.CosComp1N = 0.8f;
        t.ITotalDistEquil = i;
        return t;
    }
};

TEST_F(DisplayedPowers, PowerOfACurrentInTheBalanceUnit)
{
    // The option's choice, from 0: "Ampère", "kW", "W", "kVA", "VA", "kvar" (a
    // balance in kVA without the power factor); the current itself in amperes.
    const struct {
        // 10 A at 400 V three-phase and a power factor of 0.8 gives 400 × √3 × 10 × 0.8 = 5542.56
        // W. Units 3 and 5 leave out the 0.8 and give 6.93.
        uint8_t unit;
        double p;
    } rows[] = {{1, 5.54}, {2, 5542.56}, {5, 6.93}, {3, 6.93}, {0, 10}};
    for (const auto& r : rows) {
        window->FOptCalc.OptBilanPuis.UniteBilan = r.unit;
        EXPECT_NEAR(CalculIPhaseEquil(*window, 400, TContenu::tc3PNT, false, 10, 0.8), r.p, 0.01) << int(r.unit);
    }
    EXPECT_DOUBLE_EQ(CalculCourantCosPhi(400, TContenu::tc3PNT, 0.8, 0, 100), 100);
    // Equal power factors on both sides leave nothing to compensate. The tolerance absorbs
    // rounding.
    EXPECT_NEAR(CalculCompensation(TContenu::tc3PNT, 400, 100, 0.8, 0.8), 0, 1e-9);
}

TEST_F(DisplayedPowers, ABoardsPowersFromItsCurrents)
{
    TRecTab t = Loaded("TD1");
    TensionReseauTab(*window, t);
    const TBilanPuissance b = t.BilanPuissancePN;
    // Kilowatts per ampere for the three-phase board, about 0.554, so the allowed 100 A must show
    // as about 55.4 kW.
    const double k = 400 * 0.8 * std::sqrt(3.0) / 1000;
    EXPECT_NEAR(b.PAutorise, 100 * k, 0.01);
    EXPECT_NEAR(b.SigmaPTab, 60 * k, 0.01);
    EXPECT_NEAR(b.PDisponible, 40 * k, 0.01);
    // Without compensation the current without it is the allowed one, as the
    // calculation's sums write it (a display used to put the summed current there).
    EXPECT_FLOAT_EQ(b.INonCompense, 100);
    EXPECT_NEAR(b.PNonCompense, 100 * k, 0.01);
    // The phase voltage is the rounded 231 V. The tolerance is tight enough to tell it from 400 /
    // √3, which would give 1.8475 instead of 1.848 kW.
    EXPECT_NEAR(TPTotalDistEquil(t.PTotalDistEquil).PPh1N, 10 * 231 * 0.8 / 1000, 1e-4)
        << "a phase at the phase voltage";
    EXPECT_FLOAT_EQ(TBilanPuissance(t.BilanPuissancePS).PAutorise, 0) << "no backup source";
}

TEST_F(DisplayedPowers, ATrunkingHasNoCompensationPower)
{
    TRecKan k{};
    k.DebR.tRec = 27;
    k.KanData.UsKan = 400;
    k.KanData.ContenuKan = TContenu::tc3PNT;
    TResultKan r = k.ResultKan;
    r.IAutoriseKan = 250;
    k.ResultKan = r;
    TKanHorsData h = k.HorsData;
    h.CosPhiK = 1;
    k.HorsData = h;
    TBilanPuissance bp = k.BilanPuissancePN;
    // Starts from a value other than zero, so the 0 expected below shows that the call overwrites
    // it.
    bp.CompensationPReactive = 12;
    k.BilanPuissancePN = bp;
    TensionReseauKan(*window, k);
    EXPECT_NEAR(TBilanPuissance(k.BilanPuissancePN).PAutorise, 250 * 400 * std::sqrt(3.0) / 1000, 0.01);
    EXPECT_FLOAT_EQ(TBilanPuissance(k.BilanPuissancePN).CompensationPReactive, 0);
}

TEST_F(DisplayedPowers, TheWholeProjectAgainAfterAChangeOfUnit)
{
    // The board goes in first, becoming record 1, and the circuit takes its voltage from it by
    // name.
    Add(Loaded("TD1"));
    TRecCir c = Circuit("C1", "TD1", 5);
    c.DataSais.CabContenu = TContenu::tcPNT;
    c.DataResult.IBC = 10;
    c.DataSais.CosPhi = 1;
    const int n = Add(c);
    RecalculAffichagePuissance(*window);
    // The local `c` does not receive the result; the recomputed power has to be read from the
    // project.
    TRecCir out{};
    ASSERT_TRUE(window->LitCir(n, out));
    EXPECT_NEAR(out.PuisCir, 10 * 231 / 1000.0, 1e-4) << "a single-phase circuit at the phase voltage of TD1";
    TRecTab t{};
    ASSERT_TRUE(window->LitTab(1, t));
    EXPECT_NEAR(TBilanPuissance(t.BilanPuissancePN).PAutorise, 100 * 400 * 0.8 * std::sqrt(3.0) / 1000, 0.01);
}

TEST_F(DisplayedPowers, NewOptionsWithAnotherUnitRecomputeTheShownPowers)
{
    Add(Loaded("TD1"));
    // A change of unit triggers the recomputation in this state, while the initialising state set
    // further down suppresses it.
    window->SetDocState(tsOperational);
    // Reads the stored record again on each call, so every check sees what the last change of
    // options left there.
    const auto autorise = [&] {
        TRecTab t{};
        EXPECT_TRUE(window->LitTab(1, t));
        return double(TBilanPuissance(t.BilanPuissancePN).PAutorise);
    };
    TOptCalcul opt = window->FOptCalc;
    opt.OptCalc.IsCalcDU = !opt.OptCalc.IsCalcDU; // another option, the same unit
    window->SetOptCalc(opt);
    EXPECT_EQ(autorise(), 0) << "nothing recomputed";
    opt.OptBilanPuis.UniteBilan = 3; // kVA: the power factor is left out
    window->SetOptCalc(opt);
    EXPECT_NEAR(autorise(), 100 * 400 * std::sqrt(3.0) / 1000, 0.01);
    // While a project is read its options come in without any recomputation.
    window->SetDocState(tsInitialize);
    opt.OptBilanPuis.UniteBilan = 1;
    window->SetOptCalc(opt);
    // Still the 69.3 of the kVA unit. A recomputation in kW would have brought the power factor
    // back and given 55.4.
    EXPECT_NEAR(autorise(), 100 * 400 * std::sqrt(3.0) / 1000, 0.01);
}

TEST_F(DisplayedPowers, VoltageOfTheDistributionAndUnitsUnderABattery)
{
    Add(Loaded("TD1"));
    TRecCir c = Circuit("C1", "TD1", 5);
    c.DataSais.CabContenu = TContenu::tc3PNT;
    // Three-phase contents get the line voltage of the circuit's board and single-phase contents
    // the phase voltage. An unknown board name falls back to the source, which the fixture also
    // sets to 400 V.
    EXPECT_EQ(GetUnDistrib(*window, c, QString()), 400);
    c.DataSais.CabContenu = TContenu::tc1PT;
    EXPECT_EQ(GetUnDistrib(*window, c, QString()), 231);
    EXPECT_EQ(GetUnDistrib(*window, c, "NOWHERE"), 231) << "the normal source";
    // With the fixture's source the unit comes back unchanged. The mapping below appears only once
    // the source is set to 8.
    EXPECT_EQ(AdapteUConsomDC(*window, 4), 4);
    window->FNormale->FData.NatSource = 8;
    // Units 4 and 6 both become 2, and 5 becomes 3, while 1 and 2 stay as they are.
    const struct {
        uint8_t in, out;
    } rows[] = {{4, 2}, {6, 2}, {5, 3}, {1, 1}, {2, 2}};
    for (const auto& r : rows)
        EXPECT_EQ(AdapteUConsomDC(*window, r.in), r.out) << int(r.in);
}

} // namespace
} // namespace fer::calctest
