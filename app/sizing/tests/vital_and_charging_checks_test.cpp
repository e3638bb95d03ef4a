/*
 * Tests the checks on safety and critical circuits and on the residual current device of a vehicle
 * charging point. Each test prepares one circuit and the upstream earthing scheme, calls the
 * check, then looks at two results: the messages shown and the state left in DataResult.EtatCir.
 * Both outlive a call, so tests that call a check again clear the messages, and reset the state
 * where a new value is expected.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "helpers/cir_predicates.h"
#include "sizing/vital_and_charging_checks.h"

namespace fer::calctest {
namespace {

class VitalCircuits : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PT;
        rec.DataSais.Longueur = 20;
        rec.DataSais.NbRecept = 1;
    }
    QString Shown(int i) const { return QString(shown.value(i)).replace("\r\n", "\r"); }
    TRecCir rec{};
};

TEST_F(VitalCircuits, SafetyCircuitsInITAreLimitedTo500V)
{
    TCirVital v = rec.CirVital;
    v.VitalCir = TTypeVital::tvSecurite;
    v.VitalCable = TTypeVitalCable::tvcFR;
    v.VitalCableFR = TTypeFR1FR2::tfrFR;
    v.VitalAlimSecurite = TTypeAlimCircuitVital::tavAlimLocale;
    rec.CirVital = v;
    window->FAmont->FSchemaA = 1;
    const struct {
        int16_t u;
        uint8_t etat;
    } rows[] = {{500, 0}, {501, 4}};
    // 500 V is still allowed and 501 V is not. The message and state 4 must come together, so the
    // second expectation also proves that no message appears at 500 V.
    for (const auto& r : rows) {
        shown.clear();
        rec.DataResult.EtatCir = 0;
        window->FAmont->FData.UnCir = r.u;
        VerifCircuitVital(*window, rec);
        EXPECT_EQ(rec.DataResult.EtatCir, r.etat) << r.u;
        EXPECT_EQ(shown.contains("Pour un circuit Sécurité/critique, en IT, la tension ne peut pas être de plus de 500 V."),
                  r.etat == 4)
            << r.u;
    }
}

TEST_F(VitalCircuits, CriticalMotorWithLocalSupplyOnlyGetsTheOverloadNote)
{
    rec.DataSais.TypRecepteur = 1;
    TCirVital v = rec.CirVital;
    v.VitalCir = TTypeVital::tvCritique;
    v.VitalAlimSecurite = TTypeAlimCircuitVital::tavAlimLocale;
    v.VitalCable = TTypeVitalCable::tvcFR;
    v.VitalCableFR = TTypeFR1FR2::tfrFR;
    rec.CirVital = v;
    VerifCircuitVital(*window, rec);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "En service non permanent, la protection surcharge peut être omise si Ib <= 2xIr <Iz.");
    shown.clear();
    // The other vital fields stay filled in: the kind of circuit alone must silence the check.
    v.VitalCir = TTypeVital::tvNeant;
    rec.CirVital = v;
    VerifCircuitVital(*window, rec);
    EXPECT_TRUE(shown.isEmpty()) << "an ordinary circuit";
}

class ChargingPoint : public VitalCircuits {
protected:
    void SetUp() override
    {
        VitalCircuits::SetUp();
        rec.DataSais.TypRecepteur = 5;
        rec.CirAttr1 = 10;
        // Guards the tests that expect silence, which could otherwise pass because the record was
        // not taken for a charging point. A fatal failure here also keeps the test body from
        // running.
        ASSERT_TRUE(IsCirType5Attr10(rec));
        rec.IsCalcCI = true;
        rec.DataSais.ProtUC = 3; // 30 mA
    }
};

TEST_F(ChargingPoint, TypeBWhenThePointDoesNotDetectDirectCurrent)
{
    rec.BorneIRVE.IrveDifferentielCC = 0;
    rec.BorneIRVE.IrveTypeDifferentiel = 3; // type A
    VerifDDRBorneIRVE(*window, rec, 3);
    EXPECT_EQ(rec.DataResult.EtatCir, 16);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Borne IRVE : Le circuit doit être protégée par DDR de type B"));
    shown.clear();
    rec.DataResult.EtatCir = 0;
    // Only the device type passed in changes, from 3 to 5: the same point, still without direct
    // current detection, is now satisfied.
    VerifDDRBorneIRVE(*window, rec, 5);
    EXPECT_TRUE(shown.isEmpty()) << "a type-B device";
    EXPECT_EQ(rec.DataResult.EtatCir, 0);
}

TEST_F(ChargingPoint, ITForbiddenAndTheStandardCited)
{
    // In IT the ban must be the only message, with no device type advice added to it.
    window->FAmont->FSchemaA = 1;
    VerifDDRBorneIRVE(*window, rec, 3);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Borne IRVE : Le régime de neutre IT est interdit.");
    EXPECT_EQ(rec.DataResult.EtatCir, 16);

    shown.clear();
    window->FAmont->FSchemaA = 3;
    rec.DataResult.EtatCir = 0;
    // The point now detects direct current itself, so type B is no longer asked for; in this
    // protection mode the user is only told to verify the device against the standard.
    rec.BorneIRVE.IrveDifferentielCC = 1;
    rec.BorneIRVE.IrveTypeDifferentiel = 1;
    rec.CtrlX1.ModeChoixProtec = 3;
    VerifDDRBorneIRVE(*window, rec, 0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Borne IRVE : Vérifier que le DDR protégeant la borne est conforme aux règles de l'IEC "
                        "60364-7-722.");

    shown.clear();
    rec.CtrlX1.ModeChoixProtec = 0;
    rec.DataSais.ProtUC = 5;
    rec.CtrlX1.zzIrDiff = 300;
    // With this check on, the earlier cases set state 16. Here the message still appears but the
    // state must stay at the 0 set before the previous call.
    rec.IsCalcCI = false;
    VerifDDRBorneIRVE(*window, rec, 3);
    ASSERT_EQ(shown.size(), 1) << "an adjustable device at 300 mA is no 30 mA protection";
    EXPECT_TRUE(shown[0].contains("type A ou F"));
    EXPECT_EQ(rec.DataResult.EtatCir, 0) << "information only without the indirect-contact check";
}

} // namespace
} // namespace fer::calctest
