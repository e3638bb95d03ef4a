#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"
#include "sizing/clearing_time.h"
#include "sizing/conformity_values.h"
#include "sizing/verification_services.h"
#include "staged_catalogue_fixture.h"

#include <cmath>
#include <string>

namespace fer::calctest {
namespace {

class Conformity : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.Longueur = 100;
        rec.DataResult.IBC = 50;
        rec.DataHors.KSurC = 1;
        rec.CirConformite.InSurchToler = 68; // Iz of B.52.4 PVC B1 16 mm²
    }
    TRecCir rec{};
};

TEST_F(Conformity, OverloadConditionsOfABreakerAndOfAgGFuse)
{
    const struct {
        int kind;
        float insur, incc, i2;
        float irth;
        bool izIn, iz145;
    } rows[] = {
        {2, 63, 630, 1.45f * 63, 63.0f, false, false},       // C63: 91.4 A ≤ 1.45 × 68 = 98.6 A
        {7, 0, 63, 100.8f, 63 * 100.8f / 1.45f / 63, true, true}, // gG 63: I2 100.8 A
    };
    for (const auto& r : rows) {
        rec.DataSais.ProtBase = uint8_t(r.kind);
        rec.DataForc.INSUR = r.insur;
        rec.DataForc.INCC = r.incc;
        rec.DataForc.ProtCalibre = 63;
        rec.CirConformite.I2Prot = r.i2;
        CalculConformiteCir(*window, rec, 0);
        EXPECT_NEAR(rec.CirConformite.IrthForce, r.irth, 0.05) << r.kind;
        EXPECT_EQ(bool(rec.CirConformite.Iz_In), r.izIn) << r.kind;
        EXPECT_EQ(bool(rec.CirConformite.Iz145_I2), r.iz145) << r.kind;
        EXPECT_FALSE(rec.CirConformite.Irth_Ib) << r.kind;
    }
}

TEST_F(Conformity, AnUnknownLetThroughEnergyIsNotStoredAndToldOnce)
{
    // A breaker whose curves cannot be read (no device files): neither its
    // let-through energy nor its clearing time is known.
    window->FOptCalc.OptCalcProt.AvecLim = true;
    can().ProtFictiveCir = 2;
    rec.DataSais.ProtBase = 2;
    rec.DataForc.SPHForce = true; // the let-through energy applies
    rec.DataForc.INSUR = 63;
    rec.DataForc.INCC = 630;
    rec.DataForc.ProtCalibre = 63;
    rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
    rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = 16;
    rec.CtrlX1.ICC2Min = 900;
    rec.CtrlX1.ICC3 = 2100;
    rec.CtrlX1.ICC1 = 800;
    rec.CtrlX1.ICC1max = 1300;
    rec.CtrlX1.ID = 760;
    rec.DataHors.IfMax = 1200;
    rec.DataResult.EtatCir = 8;
    CalculConformiteCir(*window, rec, 0);
    EXPECT_EQ(rec.CirConformite.I2LimPH, 0);
    EXPECT_EQ(rec.CirConformite.I2LimNE, 0);
    EXPECT_EQ(rec.CirConformite.I2LimPE, 0);
    EXPECT_FALSE(rec.CirConformite.KS2PH_I2Lim || rec.CirConformite.KS2NE_I2Lim || rec.CirConformite.KS2PE_I2Lim);
    EXPECT_EQ(shown.count("Contrainte thermique: La courbe temps/courant est absente."), 1) << shown.join("|").toStdString();
}

TEST_F(Conformity, ShortCircuitsDoNotTouchTheOverloadFlagsOfAShortLink)
{
    rec.DataSais.ProtBase = 7;
    rec.DataForc.INCC = 63;
    rec.DataForc.ProtCalibre = 63;
    rec.CirConformite.I2Prot = 100.8f;
    rec.DataSais.Longueur = 0;
    rec.CirConformite.Iz145_I2 = false;
    CalculConformiteCir(*window, rec, 0);
    EXPECT_FALSE(rec.CirConformite.Iz145_I2) << "0.1 m or less keeps the flag as it was";
}

TEST_F(Conformity, ACircuitBehindAVariableSpeedDrive)
{
    const char* kSetting = "In/Irth protection circuit > In/Irth du variateur ou de sa protection. Vérifiez votre choix.";
    const char* kDriveProt = "Vérifiez In ou Irth de la protection du variateur et du moteur.";
    const char* kAbove = "Ib du circuit est supérieur Ib du variateur. Vérifiez vos paramètres.";
    const char* kBelow = "La consommation du circuit est inférieure à I variateur. Prévoir le cas échéant une protection "
                         "contre les surcharges sur le circuit.";
    const struct {
        int pos;
        float ibVariat, inSurVariat;
        uint8_t posVariat;
        float insur;
        const char* text;
    } rows[] = {
        {1, 50, 0, 0, 63, kSetting},   // 63 > 1.05 × 50
        {1, 60, 0, 0, 63, nullptr},    // 63 = 1.05 × 60
        {1, 0, 55, 0, 63, kSetting},   // against the drive's protection setting
        {1, 0, 0, 0, 63, kSetting},    // neither: against 1.2 × Ib = 60 A
        {1, 0, 0, 0, 60, nullptr},
        {2, 40, 45, 1, 0, kDriveProt}, // Ib 50 > 1.05 × 45
        {2, 40, 48, 1, 0, nullptr},
        {2, 40, 0, 0, 0, kAbove},      // Ib 50 > 1.05 × 40
        {2, 70, 0, 0, 0, kBelow},      // Ib 50 < 70 / 1.3
        {2, 60, 0, 0, 0, nullptr},
    };
    window->FAmont = std::make_unique<TCAmont>();
    for (const auto& r : rows) {
        TRecCir c = rec;
        c.StyleSpec = 2;
        c.PosThermique = uint8_t(r.pos);
        c.DataSais.ProtBase = r.pos == 1 ? 2 : 0;
        c.DataForc.INSUR = r.insur;
        c.DataForc.ProtCalibre = r.insur;
        c.DataForc.INCC = 10 * r.insur;
        TDonAmont& a = window->FAmont->FData;
        a.IBVariatA = r.ibVariat;
        a.InSurSurchA = r.inSurVariat;
        a.PosTherVariatA = r.posVariat;
        shown.clear();
        CalculConformiteCir(*window, c, 0);
        QStringList drive;
        for (const QString& t : shown)
            if (t.contains("variateur"))
                drive << t;
        if (!r.text) {
            EXPECT_TRUE(drive.isEmpty()) << r.pos << " " << r.ibVariat << " " << r.inSurVariat << " "
                                         << drive.join('|').toStdString();
            continue;
        }
        ASSERT_EQ(drive.size(), 1) << r.pos << " " << r.ibVariat << " " << r.inSurVariat;
        EXPECT_EQ(drive[0], QString::fromUtf8(r.text));
    }
    rec.CirVariateur = true; // the drive's own feeder is not checked against itself
    rec.StyleSpec = 2;
    rec.PosThermique = 1;
    rec.DataSais.ProtBase = 2;
    rec.DataForc.INSUR = 200;
    shown.clear();
    CalculConformiteCir(*window, rec, 0);
    for (const QString& t : shown)
        EXPECT_FALSE(t.contains("variateur")) << t.toStdString();
}

TEST_F(Conformity, TheOverloadDeviceOfACircuitWithoutItsOwn)
{
    window->FAmont = std::make_unique<TCAmont>();
    TDonAmont& a = window->FAmont->FData;
    a.ProtSurchA = 2;
    a.INSurMaxA = 40;
    a.CalibreSurchA = 40;
    a.InSurSurchDecA = 40;
    rec.DataSais.ProtBase = 0;
    rec.PosThermique = 2;
    TDonneesSurcharge d;
    DonneesProtSurcharge(*window, rec, d);
    EXPECT_EQ(d.kind, 2);
    EXPECT_DOUBLE_EQ(d.setting, 40);
    EXPECT_DOUBLE_EQ(d.rating, 40);
    CalculConformiteCir(*window, rec, 0);
    EXPECT_FLOAT_EQ(rec.CirConformite.IrthForce, 40);
    EXPECT_EQ(rec.DataResult.EtatCir, 8) << "the upstream setting is below Ib 50 A";
    EXPECT_TRUE(shown.contains("Vérifier que le réglage de la protection surcharges en Amont est ≥ à Ib du circuit."));

    // The forced incoming device of the fed board (position 3), backup side in supply mode 3.
    TRecTab t = TnBoard("TD2", "C1");
    t.NSData.ProtecForceS = true;
    t.TabData.ProtTabS = 2;
    t.NSData.InSurchProtS = 80;
    t.NSData.CalProtS = 80;
    t.NSData.INCCProtS = 800;
    t.CalibreDeclasseS = 80;
    fer().Aval = TTRec::from(t);
    rec.PosThermique = 3;
    rec.DataSais.TypRecepteur = 6;
    d = TDonneesSurcharge{};
    rec.DataSais.ModeCir = 1;
    DonneesProtSurcharge(*window, rec, d);
    EXPECT_EQ(d.kind, 15) << "the normal side is not forced: Ib × KSurC stands for it";
    EXPECT_DOUBLE_EQ(d.setting, 50);
    d = TDonneesSurcharge{};
    rec.DataSais.ModeCir = 3;
    DonneesProtSurcharge(*window, rec, d);
    EXPECT_EQ(d.kind, 2);
    EXPECT_DOUBLE_EQ(d.setting, 80);
    EXPECT_DOUBLE_EQ(d.incc, 800);
}

TEST(ThermalStressCompare, FusesFlagTheMinimumCurrentOnlyBeyondFiveSeconds)
{
    const struct {
        double tMin, i2tMin;
        bool flag;
    } rows[] = {{4.0, 100 * 100 * 4.0, false}, {6.0, 1.1 * 30000, true}, {-1, 1.1 * 30000, true}};
    for (const auto& r : rows) {
        TContrainteConducteur c;
        c.fusible = true;
        c.etatCalcule = true;
        c.ks2 = 30000;
        c.iMin = 100;
        c.tMin = r.tMin;
        CompareContrainteThermique(c);
        EXPECT_DOUBLE_EQ(c.i2tMin, r.i2tMin) << r.tMin;
        EXPECT_EQ(c.flagMin, r.flag) << r.tMin;
    }
    TContrainteConducteur c;
    c.fusible = true;
    c.etatCalcule = false;
    c.ks2 = 30000;
    c.iMin = 100;
    c.tMin = 6;
    CompareContrainteThermique(c);
    EXPECT_FALSE(c.flagMin) << "a circuit of state 0 gets no flag";
    EXPECT_DOUBLE_EQ(c.i2tMin, 33000) << "the value is still stored";
}

TEST(ThermalStressCompare, BreakersAtTheMinimumAndMaximumCurrents)
{
    TContrainteConducteur c;
    c.etatCalcule = true;
    c.ks2 = 29756; // 1.5 mm² copper PVC
    c.iMin = 400;
    c.tMin = 0.01;
    c.iMag = 630;
    c.iAmont = 2000;
    c.tAmont = 0.01;
    c.iMax = 2000;
    c.tMax = 0.01;
    CompareContrainteThermique(c);
    EXPECT_TRUE(c.flagMag) << "the minimum current is under the magnetic threshold";
    EXPECT_TRUE(c.flagMax) << "2000² × 0.01 = 40000 > 29756";
    c = TContrainteConducteur{};
    c.etatCalcule = true;
    c.ks2 = 82656;
    c.iMin = 700;
    c.tMin = 0.01;
    c.iMag = 630;
    c.iAmont = c.iMax = 2000;
    c.tAmont = c.tMax = 0.01;
    CompareContrainteThermique(c);
    EXPECT_FALSE(c.flagMag);
    EXPECT_FALSE(c.flagMax);
    c.tMax = -1;
    c.i2tMax = 0;
    CompareContrainteThermique(c);
    EXPECT_TRUE(c.flagMax) << "a time that cannot be read never passes";
}

} // namespace
} // namespace fer::calctest

namespace fer::calctest {
namespace {

// The touch-voltage block on the shipped catalogues: a TN circuit without
// residual-current device whose protection clears the earth fault ID after
// the allowed time tUC is flagged, a fuse (`Tuc_Tfus`, state 8) or a breaker
// (`Tuc_Tfm`); just inside the time, neither.
class TouchVoltageTimes : public StagedCatalogueFixture {
protected:
    void SetUp() override
    {
        StagedCatalogueFixture::SetUp();
        // A three-phase 400 V board upstream, in TN.
        window->FAmont->FSchemaA = 3;
        TTRec& amont = window->FRecFer.Amont;
        amont.DebR.tRec = 26;
        amont.Tab.TabData.UsTab = 400;
        amont.Tab.HorsData.ContenuTab = TContenu::tc3PNT;
        amont.Tab.TabData.TabNeutre = 3;
    }
    // A 3PNT circuit of 16 mm² conductors without residual-current device,
    // protected by a gG 63 A fuse, its fault currents to be set.
    TRecCir FusibleGG63()
    {
        TRecCir rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.Longueur = 30;
        rec.DataSais.ProtBase = 7;
        rec.DataSais.ProtUC = 1;
        can().ProtFictiveCir = 7;
        rec.CtrlX1.FicConst.setText(QStringLiteral("DiziGG.fsb"));
        rec.DataForc.ProtCalibre = 63;
        rec.DataForc.INCC = 63;
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = 16;
        rec.DataResult.IBC = 40;
        rec.DataHors.KSurC = 1;
        rec.DataResult.EtatCir = 0;
        return rec;
    }
};

TEST_F(TouchVoltageTimes, AClearingTimeBeyondTheAllowedTimeIsFlagged)
{
    struct Case {
        const char* what;
        int kind;
        const char* file;
        const char* ref;
        double rating, incc, id;
        bool tfus, tfm;
    } cases[] = {
        // gG 63 A: 0.4 s at 550 A (the published disconnection current).
        {"gG 63 at 540 A", 7, "DiziGG.fsb", "", 63, 63, 540, true, false},
        {"gG 63 at 560 A", 7, "DiziGG.fsb", "", 63, 63, 560, false, false},
        // C50: the magnetic release clears within 0.1 s from 10 In; at 5 In it may not act and the
        // thermal one takes seconds.
        {"C50 at 250 A", 2, "DiziModulaires.dmi", "DZC50", 50, 500, 250, false, true},
        {"C50 at 520 A", 2, "DiziModulaires.dmi", "DZC50", 50, 500, 520, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRecCir rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tcPNT;
        rec.DataSais.Longueur = 30;
        rec.DataSais.ProtBase = uint8_t(c.kind);
        rec.DataSais.ProtUC = 1; // no residual-current device
        can().ProtFictiveCir = uint8_t(c.kind);
        rec.CtrlX1.FicConst.setText(QLatin1String(c.file));
        rec.DataForc.RefInterne.setText(QLatin1String(c.ref));
        rec.DataForc.ProtCalibre = c.rating;
        rec.DataForc.INSUR = c.kind == 7 ? 0 : float(c.rating);
        rec.DataForc.INCC = float(c.incc);
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = 16;
        rec.DataResult.IBC = 40;
        rec.DataHors.KSurC = 1;
        rec.CtrlX1.ID = c.id;
        rec.DataResult.EtatCir = 0;
        CalculConformiteCir(*window, rec, 0);
        ASSERT_EQ(rec.CtrlX1.tUC, 400) << "ms: TN, 230 V, a final circuit";
        EXPECT_EQ(bool(rec.CirConformite.Tuc_Tfus), c.tfus);
        EXPECT_EQ(bool(rec.CirConformite.Tuc_Tfm), c.tfm);
        EXPECT_EQ(rec.DataResult.EtatCir, c.tfus ? 8 : 0);
        EXPECT_EQ(rec.CtrlX1.tMaxProt > 400, c.tfus || c.tfm) << rec.CtrlX1.tMaxProt << " ms";
    }
}

// The times a conformity check reads at the circuit's fault currents, some
// of them equal: each current's energy is reckoned with that current's own
// time, as read alone on the device (a gG 63 A fuse, every time within 5 s).
TEST_F(TouchVoltageTimes, EachFaultCurrentTakesItsOwnTimeWhenSomeAreEqual)
{
    const struct {
        double icc2Min, icc1, id; // A: the least currents of the phases, the neutral and the PE
    } cases[] = {
        {600, 800, 800},   // the neutral's fault is the earth fault
        {800, 800, 800},   // all three alike
        {600, 700, 800},   // none alike
        {800, 600, 600},
    };
    const auto alone = [&](const TRecCir& rec, double current) {
        double t = 0;
        EXPECT_TRUE(GetTempsCoupureArc(*window, rec, kTempsProtCircuit, false, current, t));
        return t;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.icc2Min) + " " + std::to_string(c.icc1) + " " + std::to_string(c.id));
        TRecCir rec = FusibleGG63();
        rec.CtrlX1.ICC2Min = float(c.icc2Min);
        rec.CtrlX1.ICC3 = 3000;
        rec.CtrlX1.ICC1 = float(c.icc1);
        rec.CtrlX1.ICC1max = 2500;
        rec.CtrlX1.ID = float(c.id);
        rec.DataHors.IfMax = 2500;
        const TRecCir before = rec;
        CalculConformiteCir(*window, rec, 0);
        const TCirConformite& conf = rec.CirConformite;
        const double tPh = alone(before, c.icc2Min), tNe = alone(before, c.icc1), tPe = alone(before, c.id);
        ASSERT_TRUE(tPh > 0 && tPh <= 5 && tNe > 0 && tNe <= 5 && tPe > 0 && tPe <= 5);
        EXPECT_FLOAT_EQ(conf.I2miTfuPH, float(c.icc2Min * c.icc2Min * tPh));
        EXPECT_FLOAT_EQ(conf.I2miTfuNE, float(c.icc1 * c.icc1 * tNe));
        EXPECT_FLOAT_EQ(conf.I2miTfuPE, float(c.id * c.id * tPe));
        EXPECT_EQ(rec.CtrlX1.tMaxProt, int16_t(std::lrint(tPe * 1000.0)));
    }
}

// A calculation error that stops the readings of times, set while the check
// runs (here by the search of the least fault current the phases' let-through
// energy asks for), holds for the currents asked after it, one asked before
// included.
TEST_F(TouchVoltageTimes, AnErrorThatStopsTheReadingsHoldsForACurrentAskedAgain)
{
    TRecCir rec = FusibleGG63();
    window->FOptCalc.OptCalcProt.LimitationFus = true;
    rec.CtrlX1.ICC2Min = rec.CtrlX1.ICC1 = 800; // the neutral's least current is the phases'
    rec.CtrlX1.ICC3 = rec.CtrlX1.ICC1max = 3000;
    rec.CtrlX1.ID = 600;
    rec.DataHors.IfMax = 2500;
    TVerifServices& services = VerifServices();
    const auto saved = services.IccMinProtection;
    services.IccMinProtection = [](TProjectDocument& doc, TRecCir&, int32_t&, bool) {
        doc.FRecCan.IErrDon = 11;
        return 0.0;
    };
    CalculConformiteCir(*window, rec, 0);
    services.IccMinProtection = saved;
    const TCirConformite& conf = rec.CirConformite;
    EXPECT_FLOAT_EQ(conf.I2miTfuPH, float(800.0 * 800.0 * [&] {
        double t = 0;
        can().IErrDon = 0;
        EXPECT_TRUE(GetTempsCoupureArc(*window, rec, kTempsProtCircuit, false, 800, t));
        return t;
    }())) << "read before the error";
    EXPECT_FLOAT_EQ(conf.I2miTfuNE, float(1.1 * double(conf.KS2NE))) << "no time after it";
}

} // namespace
} // namespace fer::calctest
