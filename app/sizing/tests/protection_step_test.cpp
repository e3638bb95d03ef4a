/*
 * Exercises three rules on a circuit's protection: the residual current device of socket outlets,
 * the breaking capacity of a single-pole breaker in TN, and the advice on cascading. The fixture
 * gives each test one circuit and one upstream device, whose fields are edited between calls. A
 * rule answers through the texts gathered in `shown`, and the breaking capacity rule also through
 * its return value and can().IErrDon. The tests reset these by hand, so a case must start from a
 * cleared state to count its own messages.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "sizing/protection_step.h"

namespace fer::calctest {
namespace {

class ProtectionStep : public CalcFixture {
protected:
    void SetUp() override
    {
        // Goes first because the lines below write through window and can(), both inherited from
        // the base fixture.
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        rec = Circuit("C1", "TD1", 2);
        rec.DataSais.ProtBase = 2;
        rec.DataSais.ProtUC = 1;
        can().ProtFictiveCir = 2;
    }
    TRecCir rec{};
};

TEST_F(ProtectionStep, ResidualCurrentDeviceOfSocketOutletCircuits)
{
    const QString c47 = "Différentiel 30 mA obligatoire (C47)";
    const QString dispense = "La dispense de DDR 30mA sur un circuit > 32A n'est autorisée que s'il n'y a pas de "
                             "présence d'eau (Risque AD4) et \rs'il ne s'agit pas d'une installation de chantier.";
    const QString facultatif = "Sur les circuits > 32A , la présence d'un DDR n'est pas obligatoire:\rs'il n'y a pas "
                               "de présence d'eau (Risque AD4) et \rs'il ne s'agit pas d'une installation de chantier.";
    // An empty expected text means silence. With device code 3 no sensitivity is entered and the
    // circuit still counts as having 30 mA, whereas with code 5 irDiff decides: 300 raises the
    // message, 30 does not.
    const struct {
        float insur;
        uint8_t uc;
        double irDiff, irDiffAmont;
        QString expected;
        const char* what;
    } rows[] = {
        {40, 1, 0, 0, dispense, "40 A without RCD: the dispensation notice"},
        {32, 1, 0, 0, c47, "32 A without RCD"},
        {32, 1, 0, 30, QString(), "30 mA upstream"},
        {32, 1, 0, 300, c47, "300 mA upstream does not count"},
        {32, 3, 0, 0, QString(), "its own 30 mA"},
        {32, 5, 300, 0, c47, "an adjustable device set to 300 mA"},
        {32, 5, 30, 0, QString(), "an adjustable device set to 30 mA"},
        {40, 3, 0, 0, facultatif, "its own 30 mA above 32 A"},
    };
    for (const auto& r : rows) {
        shown.clear();
        rec.DataForc.INSUR = r.insur;
        rec.DataSais.ProtUC = r.uc;
        rec.CtrlX1.zzIrDiff = r.irDiff;
        // The flag follows from the value, so the 300 mA row does have an upstream device; the
        // message still expected there shows that its sensitivity is compared, not just its
        // presence.
        window->FAmont->FData.IsDDRInDistA = r.irDiffAmont > 0;
        window->FAmont->FData.IrDiffA = r.irDiffAmont;
        VerifDDRPriseCourant(*window, rec);
        if (r.expected.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << r.what;
        } else {
            // Stops the test on a wrong count, as shown[0] is read next.
            ASSERT_EQ(shown.size(), 1) << r.what;
            // A dialog shows the text's first line as its instruction line.
            EXPECT_EQ(QString(shown[0]).replace("\r\n", "\r"), r.expected) << r.what;
        }
    }
    shown.clear();
    rec.DataForc.INSUR = 20;
    rec.DataSais.ProtUC = 1;
    window->FAmont->FData.IsDDRInDistA = false;
    rec.DataSais.TypRecepteur = 3;
    VerifDDRPriseCourant(*window, rec);
    EXPECT_TRUE(shown.isEmpty()) << "lighting circuits are not concerned";
    // Puts the receiver kind back, so that only the changed standard can explain the silence.
    rec.DataSais.TypRecepteur = 2;
    can().DefVar.CODE_NORME = 50;
    VerifDDRPriseCourant(*window, rec);
    EXPECT_TRUE(shown.isEmpty()) << "a standard without the rule";
}

TEST_F(ProtectionStep, SinglePoleBreakerChosenByHandInTN)
{
    rec.DataSais.CabContenu = TContenu::tcPNT;
    rec.CtrlX1.ModeChoixProtec = 3;
    rec.CtrlX1.ProtNeutre = 1;
    rec.IsVerifIcu = true;
    // Capacity is in kA but the upstream fault current in A: 3 kA against 4500 A = 4.5 kA is
    // refused, while the 6 kA by association below is enough.
    rec.CtrlX1.Icn = 3;
    window->FAmont->FData.UnCir = 230;
    window->FAmont->FData.IfMaxA = 4500;
    EXPECT_FALSE(VerifPdCMonoTN(*window, rec));
    EXPECT_EQ(can().IErrDon, 51);
    EXPECT_EQ(shown.value(0), "Le pouvoir de coupure du disjoncteur est insuffisant.");
    // Cleared so that the closing check covers both accepted calls.
    can().IErrDon = 0;
    rec.CtrlX1.IcuAsso400V = 6;
    EXPECT_TRUE(VerifPdCMonoTN(*window, rec)) << "by association";
    // Leaves 3 kA against 4.5 kA again, so only the voltage can make the next call pass.
    rec.CtrlX1.IcuAsso400V = 0;
    window->FAmont->FData.UnCir = 400;
    EXPECT_TRUE(VerifPdCMonoTN(*window, rec)) << "above 240 V";
    EXPECT_EQ(can().IErrDon, 0);
}

TEST_F(ProtectionStep, CoordinationAdvice)
{
    rec.DataResult.Filiation = 1;
    window->FAmont->FData.ProtCCA = 1;
    rec.DataSais.ProtBase = 11;
    ConseilCoordination(*window, rec);
    EXPECT_EQ(shown.size(), 1) << "a switch under a breaker";
    shown.clear();
    rec.DataSais.ProtBase = 2;
    ConseilCoordination(*window, rec);
    EXPECT_TRUE(shown.isEmpty()) << "a breaker under a breaker";
    window->FAmont->FData.ProtCCA = 7;
    ConseilCoordination(*window, rec);
    EXPECT_EQ(shown.size(), 1) << "a breaker under a fuse";
    shown.clear();
    // The same breaker under a fuse has just drawn the advice, so its absence now comes from
    // Filiation alone.
    rec.DataResult.Filiation = 0;
    ConseilCoordination(*window, rec);
    EXPECT_TRUE(shown.isEmpty()) << "no cascading";
}

} // namespace
} // namespace fer::calctest
