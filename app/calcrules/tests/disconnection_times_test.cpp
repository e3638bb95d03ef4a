/*
 * Checks the longest time a protection may take to disconnect a fault, as chosen by standard,
 * earthing system, voltage, circuit kind and rated current. `TempsCoupureMax` is the general entry
 * and takes its choices from the window's options and records, while the individual tables are
 * also called directly with explicit values. The fixture sets up a circuit of kind 2 at 16 A under
 * a 400 V board. Tests then change one setting at a time, so the order of the assignments matters.
 */
#include "calc_fixture.h"

#include "calcrules/disconnection_times.h"
#include "calculation/c_amont.h"

namespace fer::calctest {
namespace {

class DisconnectionTimes : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        // Earthing system 3 is TN in these tests. The upstream record set below supplies the 400 V
        // from which the phase voltage is derived.
        window->FAmont->FSchemaA = 3;
        TRecTab up = Board("TD1", "");
        up.DebR.tRec = 26;
        up.TabData.UsTab = 400;
        up.HorsData.ContenuTab = TContenu::tc3PNT;
        fer().Amont = TTRec::from(up);
        rec = Circuit("C1", "TD1", 2);
        rec.CtrlX2.ULMaxi = 1;
        rec.DataForc.INSUR = 16;
    }
    TRecCir rec{};
};

TEST_F(DisconnectionTimes, GuideTableOfTheDefaultStandard)
{
    // The phase voltage is 400 / √3, not the nominal 230 passed to the calls that follow.
    EXPECT_NEAR(TensionU0Cir(*window), 230.94, 0.01);
    EXPECT_FLOAT_EQ(TempsCoupureMax(*window, rec, 230), 0.4f) << "TN, U0 231 V";
    TRecCir feeder = Feeder("F1", "TD1", "TD2");
    EXPECT_FLOAT_EQ(TempsCoupureMax(*window, feeder, 230), 5.0f) << "a distribution circuit";
    EXPECT_EQ(TempsCoupureMaxNorme(*window, feeder), 5);
    // The option is still on for the direct-current case below, which nevertheless gets the long
    // time.
    window->FOptCalc.OptCalc.TfMaxUC_Tab4AB = true;
    EXPECT_FLOAT_EQ(TempsCoupureMax(*window, feeder, 230), 0.4f) << "the table for distribution circuits too";
    can().DefVar.NrmFrequence = 0;
    EXPECT_FLOAT_EQ(TempsCoupureMax(*window, rec, 230), 5.0f) << "direct current";
}

TEST_F(DisconnectionTimes, GuideVoltageClassesAndSystems)
{
    // Each voltage class includes its upper limit, and the 230 V class reaches 231 V so that 400 /
    // √3 still falls in it. At 231.5 V in system 3 the time drops from 0.4 to 0.2 s, and at 401 V
    // from 0.2 to 0.1 s.
    const struct {
        int schema;
        double u0;
        bool ac;
        double t;
    } rows[] = {{3, 50, true, 5},     {3, 120, true, 0.8},  {3, 231, true, 0.4}, {3, 231.5, true, 0.2},
                {3, 400, true, 0.2},  {3, 401, true, 0.1},  {2, 120, true, 0.3}, {2, 231, true, 0.2},
                {2, 400, true, 0.07}, {2, 690, true, 0.04}, {2, 120, false, 5},  {2, 231, false, 0.4},
                {2, 400, false, 0.2}, {2, 690, false, 0.1}, {3, 120, false, 5},  {3, 231, false, 5},
                {3, 400, false, 0.4}, {1, 230, true, 0.4}};
    for (const auto& r : rows) {
        // A frequency of 0 selects the direct-current times.
        can().DefVar.NrmFrequence = r.ac ? 50 : 0;
        EXPECT_EQ(TempsCoupureGuide(*window, r.schema, 1, r.u0), r.t) << r.schema << " " << r.u0 << " " << r.ac;
    }
    can().DefVar.NrmFrequence = 0;
    can().DefVar.CODE_NORME = 112;
    EXPECT_EQ(TempsCoupureGuide(*window, 3, 1, 230), 1) << "1 s in direct current for these standards";
}

TEST_F(DisconnectionTimes, TablesByCodeCurrentAnd25Volts)
{
    // At the same voltage, raising the third argument from 1 to 2 to 3 shortens the time from 0.4
    // to 0.2 to 0.1 s.
    EXPECT_EQ(TempsCoupureCode(1, 3, 1, 230), 0.4);
    EXPECT_EQ(TempsCoupureCode(1, 3, 2, 230), 0.2);
    EXPECT_EQ(TempsCoupureCode(1, 3, 2, 128), 0.35);
    EXPECT_EQ(TempsCoupureCode(5, 3, 2, 125), 0.2) << "set B: 120 V class";
    EXPECT_EQ(TempsCoupureCode(1, 4, 1, 230), 0.8);
    EXPECT_EQ(TempsCoupureCode(1, 4, 2, 230), 0.5);
    EXPECT_EQ(TempsCoupureCode(5, 4, 2, 230), 0.4);
    EXPECT_EQ(TempsCoupureCode(1, 2, 1, 230), 0.1);
    EXPECT_EQ(TempsCoupureCode(1, 3, 3, 230), 0.1);

    can().DefVar.CODE_NORME = 97;
    EXPECT_EQ(LimiteCourantCircuitFinal(*window, 2), 63);
    EXPECT_EQ(LimiteCourantCircuitFinal(*window, 3), 32);
    // The limit is inclusive: 63 A still counts as a final circuit for kind 2, while the same
    // current exceeds the 32 A of kind 3. Beyond the limit, system 3 allows 5 s and system 2 only
    // 1 s.
    EXPECT_EQ(TempsCoupureCourant(*window, 3, 1, false, 2, 63, 230), 0.4);
    EXPECT_EQ(TempsCoupureCourant(*window, 3, 1, false, 3, 63, 230), 5) << "above the final-circuit limit";
    EXPECT_EQ(TempsCoupureCourant(*window, 2, 1, false, 3, 63, 230), 1);
    EXPECT_EQ(TempsCoupureCourant(*window, 3, 1, true, 3, 63, 230), 0.4) << "an earth network";
    can().DefVar.CODE_NORME = 90;
    EXPECT_EQ(TempsCoupureCourant(*window, 1, 1, false, 2, 16, 400), 0.3);

    can().DefVar.CODE_NORME = 43;
    EXPECT_EQ(TempsCoupure25V(*window, 4, 2, 230), 0.4);
    EXPECT_EQ(TempsCoupure25V(*window, 3, 2, 230), 0.2);
    // Only the standard changes here, and the same arguments drop from 0.2 to 0.02 s.
    can().DefVar.CODE_NORME = 1;
    EXPECT_EQ(TempsCoupure25V(*window, 3, 2, 230), 0.02);
}

TEST_F(DisconnectionTimes, TrunkingThatDistributesIsADistributionCircuit)
{
    rec.DataSais.TypRecepteur = 7;
    // The decision rests on the downstream trunking record, not on the circuit alone, so that
    // record must be in place before the call.
    fer().Aval.Kan.KanData.TypDistrKan = 2;
    EXPECT_TRUE(IsCircuitDistribution(*window, rec));
    EXPECT_FLOAT_EQ(TempsCoupureMax(*window, rec, 230), 5.0f);
    fer().Aval.Kan.KanData.TypDistrKan = 3;
    EXPECT_FALSE(IsCircuitDistribution(*window, rec));
}

TEST_F(DisconnectionTimes, LongTimeOfTheVdeRuleOnlyAbove32Amperes)
{
    can().DefVar.IsVdeTuc5s = true;
    EXPECT_FLOAT_EQ(TempsCoupureMax(*window, rec, 230), 0.4f) << "a 16 A socket circuit keeps 0.4 s";
    rec.DataForc.INSUR = 40;
    EXPECT_FLOAT_EQ(TempsCoupureMax(*window, rec, 230), 5.0f);
    // A circuit of kind 3 gets 5 s even at 16 A, so the rated current makes the difference only
    // for the kind 2 circuit above.
    rec.DataSais.TypRecepteur = 3;
    rec.DataForc.INSUR = 16;
    EXPECT_FLOAT_EQ(TempsCoupureMax(*window, rec, 230), 5.0f);
}

TEST_F(DisconnectionTimes, CurveMethodWithoutCurveAndFireTemperature)
{
    // This value selects the contact-voltage curve, which the fixture does not provide. The 0 s
    // result means that no time is known, and the separate check reports the missing curve.
    can().DefVar.CALCUL_UC = 1;
    EXPECT_FLOAT_EQ(TempsCoupureMax(*window, rec, 230), 0.0f) << "no curve: no time, never a pass";
    VerifCourbeUC(*window, rec);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("La courbe de tension de contact est absente."));
    // A negative duration gives the same starting temperature as 0.
    EXPECT_EQ(TemperatureIncendie(0), 20);
    EXPECT_EQ(TemperatureIncendie(30), 842);
    EXPECT_EQ(TemperatureIncendie(22), 800);
    EXPECT_EQ(TemperatureIncendie(-5), 20);
}

} // namespace
} // namespace fer::calctest
