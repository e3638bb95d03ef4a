// The short-circuit and protection-of-persons criteria of the link sizing,
// over stand-ins for the thermal-stress and clearing-time rules.
#include "link_fixture.h"
#include "sizing_fakes.h"

#include "calculation/c_amont.h"
#include "document/source_data.h"
#include "records/rec_cir.h"
#include "sizing/persons_criterion.h"
#include "sizing/short_circuit_criterion.h"

namespace fer::sizingtest {
namespace {

// The tests run the short-circuit and persons criteria on one prepared circuit, with FakeRules
// supplying stress, clearing time and fault current. Each test adjusts the circuit, the upstream
// data or a field of rules, calls a criterion, then reads the outcome from can(), the circuit
// record and the shown messages. The calls to the two sizing criteria within a test share deja and
// flag, so what one call records there reaches the next.
class FaultCriteria : public LinkFixture {
protected:
    // The can() fields are assigned after InitEtatCalculCir, so its initialisation cannot
    // overwrite them; keep that order.
    void SetUp() override
    {
        LinkFixture::SetUp();
        rec.DataSais.CabContenu = TContenu::tc3PT;
        rec.DataSais.Longueur = 80;
        rec.DataForc.INSUR = 63;
        rec.DataForc.INCC = 630;
        rec.DataSais.ProtUC = 1;
        InitEtatCalculCir(*window, rec);
        can().ProtFictiveCir = 1;
        can().INSURX = 63; // the protection the sizing copies into the circuit
        can().INCCX = 630;
        can().MaxCondParalManu = 2;
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
    }
    FakeRules rules;
    // Passed again on a repeated call, which is how the tests expect a message to appear once per
    // circuit.
    TErreursSignalees deja;
    bool flag = false;
};

TEST_F(FaultCriteria, ShortCircuitSizingOfShortCircuitsByStandard)
{
    rec.DataSais.Longueur = 3;
    struct Case {
        int code;
        bool sized;
    };
    // The case that must not be sized comes first: the loop resets stressCalls but not SCC, so a
    // section left by a sized case could otherwise be mistaken for its result.
    for (const Case c : {Case{1, false}, Case{120, true}, Case{232, true}}) {
        can().DefVar.CODE_NORME = uint8_t(c.code);
        rules.stressCalls = 0;
        CalculSectionCritereCC(*window, rec, flag, deja);
        EXPECT_EQ(rules.stressCalls > 0, c.sized) << c.code;
        EXPECT_EQ(can().SCC > 0, c.sized) << c.code;
    }
}

TEST_F(FaultCriteria, SectionThatWithstandsTheLetThroughStress)
{
    // The return value is not a success flag: it is 2 here although a section of 16 is found and
    // IErrDon stays 0.
    EXPECT_EQ(CalculSectionCritereCC(*window, rec, flag, deja), 2) << "the last failing state";
    EXPECT_EQ(can().SCC, 16);
    EXPECT_EQ(can().NBCCC, 1);
    EXPECT_EQ(can().IErrDon, 0);
}

TEST_F(FaultCriteria, ASwitchIsSizedWithTheUpstreamProtection)
{
    rec.DataSais.ProtBase = 11;
    window->FAmont->FData.ProtA = 15;
    rules.stressCalls = 0;
    CalculSectionCritereCC(*window, rec, flag, deja);
    EXPECT_EQ(rules.stressCalls, 0) << "no protection upstream either";
    // With a device upstream the result is the same 16 as with the circuit's own protection, so
    // the upstream one has taken its place.
    window->FAmont->FData.ProtA = 7;
    CalculSectionCritereCC(*window, rec, flag, deja);
    EXPECT_EQ(can().SCC, 16);
}

TEST_F(FaultCriteria, ForcedSectionTooSmallOncePerCircuit)
{
    rec.DataForc.SPHForce = true;
    rec.DataForc.NBCPHForce = true;
    // Free sizing needs 16 with one conductor, so a forced 6 must fail. Error 49 is still set
    // after the second call, but the message is not repeated.
    rec.DataForc.SPH = 6;
    rec.DataForc.NBCPH = 1;
    CalculSectionCritereCC(*window, rec, flag, deja);
    CalculSectionCritereCC(*window, rec, flag, deja);
    EXPECT_EQ(can().IErrDon, 49);
    EXPECT_EQ(rec.DataResult.Critere.text(), "#1");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("La section forcée est trop faible (C49)"));
}

TEST_F(FaultCriteria, NothingWithstandsWithinTheLimit)
{
    rules.clearing = 100;
    CalculSectionCritereCC(*window, rec, flag, deja);
    EXPECT_EQ(can().IErrDon, 46);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Hors calcul (court-circuit) (C46) (Magnét. trop haut)"));
}

TEST_F(FaultCriteria, CurveDNeverAdvises)
{
    can().ProtFictiveCir = 4;
    rec.DataResult.Magnetique = 1;
    window->FOptCalc.OptCalc.OptMagBas = 2;
    CalculSectionCritereCC(*window, rec, flag, deja);
    EXPECT_FALSE(flag);
    EXPECT_TRUE(shown.isEmpty());
    // The second half changes two inputs, the curve and tooSmall. The flag was checked as false
    // just before, so a true value comes from this call.
    can().ProtFictiveCir = 2;
    rules.tooSmall = 1;
    CalculSectionCritereCC(*window, rec, flag, deja);
    EXPECT_TRUE(flag) << "a curve C breaker growing beyond the other criteria";
}

TEST_F(FaultCriteria, TouchVoltageLimits)
{
    struct Case {
        int code;
        float ul;
    };
    // The argument is a code and the result is in volts, so code 1 means 50 V, not 1 V.
    for (const Case c : {Case{0, 50}, Case{1, 50}, Case{2, 25}, Case{3, 120}, Case{4, 60}})
        EXPECT_EQ(ValeurParType(c.code), c.ul) << c.code;
}

// An earth-network circuit cleared between the table's time and 5 s is judged
// on its touch voltage: the rule gives it in volts (ID × R), compared with UL
// as it is, never multiplied by the fault current again.
TEST_F(FaultCriteria, TheTouchVoltageOfAnEarthNetworkCircuitIsComparedWithUL)
{
    window->FOptCalc.OptCalcCab.PresenceReseauTerre = true;
    ASSERT_TRUE(window->SourceNormale());
    window->SourceNormale()->FData.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    rec.DataSais.ModeCir = 1;
    rec.DataSais.TypRecepteur = 5;
    rec.CtrlX2.ULMaxi = 1; // 50 V
    rules.clearing = 1;    // beyond the table's 0.4 s, within 5 s
    rules.id = 1000;
    struct Case {
        double ohms;
        bool tooLong;
    };
    // With 1000 A, 0.04 Ω gives 40 V, under the 50 V limit, and 0.06 Ω gives 60 V, over it.
    // Multiplying by the current again would turn 40 V into 40000 V and fail the first case.
    for (const Case c : {Case{0.04, false}, Case{0.06, true}}) {
        rules.rpe = c.ohms;
        VerifContactIndirect(*window, rec, false);
        EXPECT_EQ(bool(can().TfSupTAdmUC), c.tooLong) << c.ohms * rules.id << " V";
    }
}

TEST_F(FaultCriteria, PersonsSatisfiedWhenTheFaultCurrentReachesTheMagneticThreshold)
{
    can().TolCCDisj = 1.2;
    rules.id = 800; // above 630 × 1.2
    EXPECT_EQ(VerifMagnetiqueSection(*window, rec, deja, flag), 0);
    EXPECT_GT(can().SUC, 0);
    EXPECT_EQ(can().NBCUC, 1);
}

TEST_F(FaultCriteria, PersonsOutOfReachReportsTheHighMagneticThreshold)
{
    can().TolCCDisj = 1.2;
    // The threshold is 630 × 1.2 = 756 A, so 500 A cannot trip the magnetic release. The returned
    // 13 and the error number 16 are separate codes; the message quotes the latter.
    rules.id = 500;
    rec.DataResult.Magnetique = 1;
    EXPECT_EQ(VerifMagnetiqueSection(*window, rec, deja, flag), 13);
    EXPECT_EQ(can().IErrDon, 16);
    EXPECT_EQ(rec.DataResult.Critere.text(), "#3");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Hors calcul (condition de protection des personnes) (C16) (Magnét. trop haut)"));
}

TEST_F(FaultCriteria, SupplementaryBondingStopsAtOnce)
{
    rec.DataSais.ProtUC = 6;
    // This clearing time would be a failure for the short-circuit criterion; with bonding, the
    // need for it is recorded instead of error 16.
    rules.clearing = 100;
    VerifMagnetiqueSection(*window, rec, deja, flag);
    EXPECT_TRUE(can().LESnecessaire);
    EXPECT_NE(can().IErrDon, 16);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(FaultCriteria, LowMagneticAdviceOncePerCircuit)
{
    can().TolCCDisj = 1.2;
    rules.id = 500;
    rec.DataResult.Magnetique = 1;
    can().MagDemande = true;
    window->FOptCalc.OptCalc.OptMagBas = 2;
    VerifMagnetiqueSection(*window, rec, deja, flag);
    VerifMagnetiqueSection(*window, rec, deja, flag);
    // The filter counts the advice alone, because 500 A is also below the 756 A threshold and can
    // bring other messages.
    EXPECT_EQ(shown.filter("magnétique bas pourrait diminuer").size(), 1);
}

TEST_F(FaultCriteria, AMissingRuleIsAnErrorNeverAPass)
{
    // An empty service table leaves no rule to call. The criterion must then return a failing
    // state and keep SCC at 0, so that an absent rule is not read as a withstood stress.
    SizingServices() = TSizingServices{};
    EXPECT_NE(CalculSectionCritereCC(*window, rec, flag, deja), 0);
    EXPECT_EQ(can().SCC, 0);
    EXPECT_NE(can().IErrDon, 0);
    EXPECT_EQ(shown.filter("n'est pas disponible").size(), 1);
}

} // namespace
} // namespace fer::sizingtest
