#include "calcrules/tests/calc_fixture.h"

#include "catalogues/dta_cons.h"
#include "records/rec_kan.h"
#include "sizing/conformity_values.h"
#include "sizing/trunking_results.h"

namespace fer::calctest {
namespace {

// A feeder of a 50 m busbar trunking rated 100 A, peak withstand 10 kA,
// bars withstanding 0.5 kA²s (phases), 0.3 kA²s (neutral) and 0.2 kA²s (PE).
class TrunkingResults : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        rec = MultiCoreCircuit("C1", "TD1", 35);
        FeedFromTD1(rec, board);
        rec.DataSais.TypRecepteur = 7;
        rec.DataSais.DUmax = 2.5f;
        rec.DataResult.IBC = 80;
        rec.CirConformite.I2Prot = 1.45f * 100;
        rec.CirConformite.IrthForce = 100;
        rec.CirConformite.IpNonLimAval = 12; // kA
        rec.CtrlX1.ICCCrLimite = 8;          // kA
        rec.CtrlX1.ICC3 = 5000;
        rec.CtrlX1.ICC1max = 4000;
        rec.DataHors.IfMax = 3000;
        TRecKan k{};
        k.DebR.tRec = 27;
        k.KanData.RepKan.setText("KA1");
        k.KanData.LongKan = 50;
        k.KanData.ContenuKan = TContenu::tc3PNT;
        k.KanData.TypDistrKan = 1;
        TResultKan r = k.ResultKan;
        r.IZKan = 100;
        k.ResultKan = r;
        fer().Aval = TTRec::from(k);
        can().DtaCons = std::make_shared<TDtaCons>();
        TTypKan type{};
        type.Calibre = 100;
        type.ip_ph = 10;
        type.i2t_ph = 0.5f;
        type.i2t_ne = 0.3f;
        type.i2t_pe = 0.2f;
        can().DtaCons->Kan.Assign({type});
        can().DUamontN = 3; // the drop upstream already exceeds the circuit's 2.5 %
    }
    const TKanConformite Conf() const { return window->FRecFer.Aval.Kan.KanConformite; }
    TRecCir rec{};
    TRecTab board{};
};

TEST_F(TrunkingResults, DropOverloadAndPeakOfTheFedTrunking)
{
    ResultatsKanCir(*window, rec, 1, false);
    const TKanConformite kc = Conf();
    EXPECT_TRUE(kc.DUK_Seuil);
    EXPECT_GE(TResultKan(window->FRecFer.Aval.Kan.ResultKan).DUavalK, 3.0f);
    EXPECT_EQ(rec.DataResult.EtatCir, 4);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "La chute de tension totale est supérieure au seuil requis. Augmenter la section du câble "
                        "et/ou le calibre de la CEP manuellement.");
    EXPECT_FALSE(kc.Iz145K_I2) << "I2 = 1.45 × In of the trunking";
    EXPECT_FLOAT_EQ(kc.Cep145Iz, 145);
    EXPECT_FALSE(kc.InK_Ib);
    EXPECT_TRUE(kc.IpCal_IpCEP) << "12 kA against 10 kA";
    EXPECT_FALSE(kc.IpLim_IpCEP) << "8 kA limited";
    EXPECT_FLOAT_EQ(kc.IpCEP, 10000);
}

TEST_F(TrunkingResults, ThermalStressOfTheBarsWithAnUnreadableTime)
{
    // No curve: the time at each fault current is unknown and counts as failing.
    rec.DataResult.EtatCir = 8;
    ResultatsKanCir(*window, rec, 1, false);
    TKanConformite kc = Conf();
    EXPECT_TRUE(kc.Io2toPH_I2mxTpm);
    EXPECT_TRUE(kc.Io2toNE_I2mxTpm);
    EXPECT_TRUE(kc.Io2toPE_I2mxTpm);
    EXPECT_FLOAT_EQ(kc.Io2toPE, 0.2e6f + 1);
    // A circuit in state 0 keeps the values but raises no flag.
    rec.DataResult.EtatCir = 0;
    can().DUamontN = 0;
    rec.DataSais.DUmax = 100;
    ResultatsKanCir(*window, rec, 1, false);
    kc = Conf();
    EXPECT_FALSE(kc.Io2toPH_I2mxTpm);
    EXPECT_FLOAT_EQ(kc.Io2toPH, 0.5e6f + 1);
}

TEST_F(TrunkingResults, TheProtectiveBarUnderAResidualCurrentDelay)
{
    // A device taken as entered clears in 30 ms; an earth fault under the
    // circuit's residual-current device lasts at least the device's delay.
    rec.DataResult.EtatCir = 8;
    rec.DataSais.ProtBase = 2;
    rec.CtrlX1.ModeChoixProtec = 3;
    rec.CtrlX1.Tempo = 0;
    rec.DataHors.IfMax = 2000; // 2000² × 0.03 = 1.2e5 A²s against 2e5
    can().DUamontN = 0;
    rec.DataSais.DUmax = 100;
    const struct {
        uint8_t protUC;
        int16_t delayMs;
        uint8_t etat;
        bool flag;
    } rows[] = {
        {1, 500, 8, false}, // no residual-current device of its own
        {5, 0, 8, false},   // no delay: the 30 ms
        {5, 40, 8, false},  // 2000² × 0.04 = 1.6e5
        {5, 60, 8, true},   // 2.4e5
        {3, 500, 8, true},  // 2e6
        {3, 500, 0, false}, // a compliant circuit raises no flag
    };
    for (const auto& r : rows) {
        rec.DataSais.ProtUC = r.protUC;
        rec.CtrlX1.zzTempoDiff = r.delayMs;
        rec.DataResult.EtatCir = r.etat;
        ResultatsKanCir(*window, rec, 1, false);
        EXPECT_EQ(bool(Conf().Io2toPE_I2mxTdif), r.flag) << int(r.protUC) << " " << r.delayMs;
    }
    // A time beyond 5 s fails.
    rec.DataSais.ProtUC = 3;
    rec.CtrlX1.zzTempoDiff = 6000;
    rec.DataResult.EtatCir = 8;
    rec.DataHors.IfMax = 1;
    ResultatsKanCir(*window, rec, 1, false);
    EXPECT_TRUE(Conf().Io2toPE_I2mxTdif);
}

TEST_F(TrunkingResults, OnlyForATrunkingFeeder)
{
    rec.DataSais.TypRecepteur = 5;
    ResultatsKanCir(*window, rec, 1, false);
    EXPECT_FALSE(Conf().DUK_Seuil);
    EXPECT_EQ(rec.DataResult.EtatCir, 0);
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
} // namespace fer::calctest
