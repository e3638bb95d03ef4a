/*
 * Checks how a board's currents and powers are summed from its circuits, and the power rules
 * beneath those sums. Tests put circuits on the board TD1, read its record, pass it to SigmaIT or
 * SigmaITN and look at the values filled in. Those calls work on the caller's record but may also
 * write to stored ones, so some tests read the file again afterwards.
 */
#include "circuits/tests/circuit_fixture.h"

#include "boards/board_list.h"
#include "boards/current_sums.h"
#include "calculation/power_rules.h"

#include <cmath>

namespace fer::circuittest {
namespace {

class BoardSums : public CircuitFixture {
protected:
    // TD1 is a 400 V board with an allowed current of 160 A, the figure from which the available
    // current is worked out.
    void SetUp() override
    {
        CircuitFixture::SetUp();
        window->FRecCan.DefVar.NrmFrequence = 50;
        window->FOptCalc.OptBilanPuis.UniteBilan = 3; // the option's "kVA"
        TRecTab td1 = Board("TD1", "F1");
        td1.TabData.UsTab = 400;
        td1.HorsData.ContenuTab = TContenu::tc3PNT;
        td1.BilanData.IAutoriseTab = 160;
        td1.TabData.kFoistT = 1;
        Add(td1);
    }
    // Both the utilisation and simultaneity factors are 1, so a circuit counts with its full
    // current unless a test changes them; mode 1 puts it in the normal sum.
    TRecCir Load(const QString& rep, TContenu contenu, float ib, float cosPhi, uint8_t mode = 1)
    {
        TRecCir c = Circuit(rep, "TD1", 5);
        c.DataSais.CabContenu = contenu;
        c.DataResult.IBC = ib;
        c.DataSais.CosPhi = cosPhi;
        c.DataSais.kUtil = 1;
        c.DataSais.KSimult = 1;
        c.DataSais.ModeCir = mode;
        return c;
    }
    TRecTab ReadBoard(int i)
    {
        TRecTab t{};
        window->Tableaux().GetItems(i, t);
        return t;
    }
};

TEST_F(BoardSums, ThreePhaseAndSinglePhaseCircuitsSummedAsComponents)
{
    Add(Load("C1", TContenu::tc3PNT, 100, 0.8f));
    Add(Load("C2", TContenu::tcPN, 20, 1.0f));
    Add(Load("C3", TContenu::tc3PNT, 500, 0.8f, 3)); // backup only: not in the normal sum
    TRecTab rec = ReadBoard(1);
    window->Tableaux().SigmaIT(rec);
    const TTabBilanData b = rec.BilanData;
    // C1 gives 80 A active and 60 A reactive. C2, single-phase, counts for a third: 20 / 3 = 6.67
    // A active. The root of 86.67² + 60² is 105.41 A, and 86.67 / 105.41 gives cos φ 0.8222.
    EXPECT_NEAR(b.SigmaITab, 105.41f, 0.005f);
    EXPECT_NEAR(b.CosPhiTab, 0.8222f, 0.00005f);
    // 160 - 105.41 leaves 54.59 A, reported as the whole number 55.
    EXPECT_EQ(b.IDispoTab, 55.0f);
    const TBilanPuissance p = rec.BilanPuissancePN;
    // 160 A × 400 V × √3 / 1000 is about 110.85 kVA.
    EXPECT_NEAR(p.PAutorise, 160 * 400 * std::sqrt(3.0) / 1000, 0.01) << "kVA, cos φ not applied";
    EXPECT_EQ(p.INonCompense, 160.0f);
    EXPECT_EQ(rec.BilanSecours.SigmaITabS, 0.0f) << "a normal-only board has no backup sum";
}

TEST_F(BoardSums, CapacitorsOnlyLeaveTheAllowedCurrentAvailable)
{
    TRecCir cap = Load("Q1", TContenu::tc3P, 50, 0);
    cap.DataSais.TypRecepteur = 8;
    cap.PuisCir = 30;
    Add(cap);
    // The copy needs its own mark and GUID to stand as a second circuit.
    TRecCir cap2 = cap;
    cap2.DataSais.RepCir.setText("Q2");
    cap2.CirEx.GUID.setText("{Q2}");
    cap2.PuisCir = 20;
    Add(cap2);
    TRecTab rec = ReadBoard(1);
    window->Tableaux().SigmaIT(rec);
    // The 50 A of each capacitor stay out of the current sum; their powers are added separately,
    // 30 + 20 = 50.
    EXPECT_EQ(rec.BilanData.SigmaITab, 0.0f);
    EXPECT_EQ(rec.BilanData.CosPhiTab, 0.0f);
    EXPECT_EQ(rec.BilanData.IDispoTab, 160.0f);
    EXPECT_EQ(rec.BilanPuissancePN.CompensationPReactive, 50.0f);
    // With the same circuits, the empty-board flag alone turns the available current from 160 to
    // 0.
    rec.BilTabVide = true;
    window->Tableaux().SigmaIT(rec);
    EXPECT_EQ(rec.BilanData.IDispoTab, 0.0f) << "an empty board shows nothing available";
}

TEST_F(BoardSums, BusbarCircuitsAreLeftOutAndTheirItemsCountedPerFeedingBusbar)
{
    TRecCir bus = Busbar("B1", "TD1", "J1");
    bus.DataSais.CabContenu = TContenu::tc3PNT;
    bus.DataResult.IBC = 80;
    bus.DataSais.kUtil = 1;
    // The busbar's simultaneity applies to what hangs under it: 40 A × 0.5 = 20 A.
    bus.DataSais.KSimult = 0.5f;
    bus.DataSais.ModeCir = 1;
    Add(bus);
    TRecCir on = Load("C1", TContenu::tc3PNT, 40, 1.0f);
    on.DataSais.JdbAmont.setText("J1");
    Add(on);
    TRecTab rec = ReadBoard(1);
    window->Tableaux().SigmaITN(rec);
    EXPECT_NEAR(rec.BilanData.SigmaITab, 20.0f, 1e-4f)
        << "40 A under a busbar of simultaneity 0.5; the busbar's own 80 A not added";
    // Read after the sum, because SigmaITN also stores the remaining current in the busbar's own
    // record: 80 - 20 = 60 A.
    TRecCir b = Read(circuits(), 1);
    EXPECT_NEAR(b.CirConformite.IDispoSousJdB, 80 - 20, 1e-4f) << "80 A less the busbar's items (40 A × 0.5)";
}

TEST_F(BoardSums, CircuitUnderABusbarFedTwiceIsCountedOnce)
{
    // Two busbar circuits feed the same J1. Counting C1 under each would give 20 + 32 = 52 A
    // instead of 32.
    for (const auto& [rep, simult] : {std::pair{"B1", 0.5f}, std::pair{"B2", 0.8f}}) {
        TRecCir bus = Busbar(rep, "TD1", "J1");
        bus.CirEx.GUID.setText(QStringLiteral("{%1}").arg(rep));
        bus.DataSais.CabContenu = TContenu::tc3PNT;
        bus.DataResult.IBC = 80;
        bus.DataSais.kUtil = 1;
        bus.DataSais.KSimult = simult;
        bus.DataSais.ModeCir = 1;
        Add(bus);
    }
    TRecCir on = Load("C1", TContenu::tc3PNT, 40, 1.0f);
    on.DataSais.JdbAmont.setText("J1");
    Add(on);
    TRecTab rec = ReadBoard(1);
    window->Tableaux().SigmaITN(rec);
    EXPECT_NEAR(rec.BilanData.SigmaITab, 32.0f, 1e-4f) << "40 A once, with the larger simultaneity 0.8";
}

TEST_F(BoardSums, ThermalRatioNeedsAnOverloadSettingAboveOne)
{
    TRecCir c = Load("C1", TContenu::tc3PNT, 100, 0.8f);
    // The ratio is this largest thermal setting over the board's overload setting: 90 / 180 = 0.5.
    // With a setting of 1 the result stays 0 rather than 90.
    c.DataResult.IrthMax = 90;
    Add(c);
    TRecTab rec = ReadBoard(1);
    rec.NSData.InSurchProtN = 1;
    window->Tableaux().SigmaITN(rec);
    EXPECT_EQ(rec.BilanData.IrThSurIZ, 0.0f);
    rec.NSData.InSurchProtN = 180;
    window->Tableaux().SigmaITN(rec);
    EXPECT_NEAR(rec.BilanData.IrThSurIZ, 0.5f, 1e-6f);
}

TEST_F(BoardSums, BoardWithoutContentsOrModeTakesThemFromItsFeeder)
{
    TRecCir f = Feeder("F1", "TGBT", "TD1");
    f.DataSais.CabContenu = TContenu::tc3PN;
    f.DataSais.ModeCir = 2;
    Add(f);
    TRecTab rec = ReadBoard(1);
    // Contents and mode are blanked in the local record only, so the values seen after the sum
    // come from the feeder F1.
    rec.HorsData.ContenuTab = TContenu::tcNeant;
    rec.HorsData.ModeTab = 0;
    window->Tableaux().SigmaITN(rec);
    EXPECT_EQ(rec.HorsData.ContenuTab, TContenu::tc3PN);
    EXPECT_EQ(rec.HorsData.ModeTab, 2);
    // This board is not in the list and its feeder doesn't exist, which leaves the default
    // contents as the last resort.
    TRecTab orphan = Board("TD9", "NONE");
    window->Tableaux().SigmaITN(orphan);
    EXPECT_EQ(orphan.HorsData.ContenuTab, TContenu::tc3PNT)
        << "no contents and no feeder: three phases, neutral, earth";
}

TEST_F(BoardSums, StaleNormalBalanceOfABackupOnlyBoardIsClearedInTheFileOnly)
{
    TRecTab rec = ReadBoard(1);
    rec.HorsData.ModeTab = 3;
    rec.BilanData.SigmaITab = 42;
    // The stale 42 A must be stored before the sum, since it is the stored record that gets
    // cleared.
    window->Tableaux().SetItems(1, rec);
    window->Tableaux().SigmaIT(rec);
    EXPECT_EQ(rec.BilanData.SigmaITab, 42.0f) << "the caller's record keeps its values";
    EXPECT_EQ(ReadBoard(1).BilanData.SigmaITab, 0.0f);
}

struct PowerCase {
    uint8_t unit; // the option's choice, from 0: "Ampère", "kW", "W", "kVA", "VA", "kvar"
    TContenu contenu;
    double current, cosPhi, expected;
};

class PowerUnits : public CircuitFixture, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerUnits, PowerOfACurrent)
{
    window->FRecCan.DefVar.NrmFrequence = 50;
    window->FOptCalc.OptBilanPuis.UniteBilan = GetParam().unit;
    EXPECT_NEAR(CalculIPhaseEquil(*window, 400, GetParam().contenu, false, GetParam().current, GetParam().cosPhi),
                GetParam().expected, 1e-6);
}

// At 400 V and 10 A, three phases give 4 × √3 = 6.93 kVA, or 5.54 kW with cos φ 0.8, and PN gives
// 400 × 10 × 0.8 = 3200 W. Unit 0 returns the current itself. In the last row 0.0055 kW is small
// enough to come out as 0.
INSTANTIATE_TEST_SUITE_P(Table, PowerUnits,
                         ::testing::Values(PowerCase{0, TContenu::tc3PNT, 10, 0.8, 10},
                                           PowerCase{1, TContenu::tc3PNT, 10, 0.8, 4 * std::sqrt(3.0) * 0.8},
                                           PowerCase{2, TContenu::tcPN, 10, 0.8, 3200},
                                           PowerCase{3, TContenu::tc3PNT, 10, 0.8, 4 * std::sqrt(3.0)},
                                           PowerCase{1, TContenu::tc3PNT, 0.01, 0.8, 0}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(PowerRules, PhaseCoefficientsAndCompensatedCurrent)
{
    EXPECT_EQ(CoefPuissancePhases(TContenu::tcNeant), 3.0);
    EXPECT_EQ(CoefPuissancePhases(TContenu::tc3PPEN), 3.0);
    EXPECT_EQ(CoefPuissancePhases(TContenu::tc2PT), std::sqrt(3.0));
    EXPECT_EQ(CoefPuissancePhases(TContenu::tcPN), 1.0);
    EXPECT_EQ(CalculCourantCosPhi(400, TContenu::tc3P, 0.8, 10, 0), 0.0);
    // Without a voltage the capacitors' power can't be turned into a current, so the 50 A come
    // back uncorrected.
    EXPECT_EQ(CalculCourantCosPhi(0, TContenu::tc3P, 0.8, 10, 50), 50.0);
    // 100 A at cos φ 0.8 less 20 kvar at 400 V three-phase.
    const double r = 60 - 20 * 1000 / 400.0 / std::sqrt(3.0);
    // 20 kvar is 28.87 A, which lowers the reactive part from 60 to 31.13 A; with 80 A active the
    // result is about 85.84 A.
    EXPECT_NEAR(CalculCourantCosPhi(400, TContenu::tc3P, 0.8, 20, 100), std::sqrt(80 * 80 + r * r), 1e-9);
}

} // namespace
} // namespace fer::circuittest
