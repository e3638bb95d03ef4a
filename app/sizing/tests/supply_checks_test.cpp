/*
 * Checks the rules that compare a protection's operating time with what a UPS or a generator can
 * hold, and two small functions that need no project. The circuit or source record goes through
 * one Verif function, which answers by a return code or a mark on the record and by messages
 * gathered in `shown`. That list grows from call to call, so it is cleared before each new count.
 * Some fixtures leave the protection without curves to reach the unknown-time answers;
 * UpsSelectivity loads a real breaker to get times from its curve.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "records/rec_source.h"
#include "services/folders.h"
#include "sizing/clearing_time.h"
#include "sizing/device_files_check.h"
#include "sizing/supply_checks.h"

namespace fer::calctest {
namespace {

TEST(SupplyChecks, UpsHoldingPoint)
{
    // Equality passes: 0.100 s against 100 ms. 0.0996 s is 99.6 ms and fails against 99 ms, so the
    // time is not cut down to whole milliseconds before the comparison. A negative time fails even
    // against 1000 ms: it must not count as a very short one.
    const struct {
        double seconds, holdingMs;
        bool pass;
    } rows[] = {{0.100, 100, true}, {0.100, 99, false}, {0.0996, 99, false}, {0.0985, 99, true},
                {0, 0, true},       {-1, 1000, false}};
    for (const auto& r : rows)
        EXPECT_EQ(PointMaintienASIPasse(r.seconds, r.holdingMs), r.pass) << r.seconds << " s / " << r.holdingMs << " ms";
}

TEST(SupplyChecks, SourceCharacteristicCodes)
{
    // A code that suits the kind comes back unchanged, as 5 for kind 1 or 8 for kind 2. Another is
    // replaced according to the kind: 3 becomes 4 for kind 1, 1 becomes 8 for kind 2. For kind 3
    // the name flag also counts: 5 becomes 2 with it and 1 without.
    const struct {
        uint8_t code, kind;
        bool name;
        uint8_t result;
    } rows[] = {{3, 1, false, 4}, {5, 1, false, 5}, {8, 2, false, 8}, {1, 2, false, 8},
                {2, 3, false, 2}, {5, 3, true, 2},  {5, 3, false, 1}, {0, 4, false, 4}};
    for (const auto& r : rows)
        EXPECT_EQ(ValideCaractSource(r.code, r.kind, r.name), r.result) << int(r.code) << " kind " << int(r.kind);
}

// A circuit behind a UPS found on the normal side. It gets a protection type but no device file or
// reference here, so the operating time reads as unknown.
class UpsChecks : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FAsiTrouveN = true;
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.ModeCir = 1;
        rec.DataSais.ProtBase = 2;
        rec.DataSais.Longueur = 20;
    }
    TRecCir rec{};
};

TEST_F(UpsChecks, AnUnreadableOperatingTimeFailsTheUpsPoints)
{
    TDataAsi& asi = window->FAmont->FDonAsiN.Data;
    asi.ISurchA = 150;
    asi.tSurchA = 60;
    asi.Icw = 2000;
    asi.Tcw = 100;
    // An unknown time counts as a failure, not as a point to skip. The message repeats the 60 s
    // and 150 A set above.
    EXPECT_EQ(VerifSurchargeASI(*window, rec), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "ASI Normal : T fonctionnement de la protection (inconnu) est supérieur ou égal au temps "
                        "admissible par l'ASI (60 s) pour I = 150.00 A.");
    shown.clear();
    VerifIcwASI(*window, rec);
    // This check answers through the state of the circuit, not through a return value read here.
    EXPECT_EQ(rec.DataResult.EtatCir, 8);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("T fonctionnement de la protection (inconnu)")) << shown[0].toStdString();
}

TEST_F(UpsChecks, NoProtectionBetweenTheUpsAndTheCircuit)
{
    rec.DataSais.ProtBase = 0;
    EXPECT_EQ(VerifSurchargeASI(*window, rec), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Il n'y a pas de protection entre l'ASI Normal et le circuit. Un défaut sur le circuit peut "
                        "provoquer le déclenchement de l'ASI Normal");
    // ProtBase is still 0, so the silence comes from the absence of a UPS alone: without one, a
    // missing protection is no matter.
    window->FAmont->FAsiTrouveN = false;
    shown.clear();
    EXPECT_EQ(VerifSurchargeASI(*window, rec), 0) << "no UPS";
    EXPECT_TRUE(shown.isEmpty());
}

class GeneratorChecks : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        // The checks depend on the standard's code: with 13 in its place, the last calls of the
        // first test below say nothing.
        can().DefVar.CODE_NORME = 'U';
        src.Repere.setText("GE");
        src.NatSource = 2;
        src.Ik2MinG = 1200;
        board = TnBoard("TGBT", "");
    }
    TRecSource src{};
    TRecTab board{};
};

TEST_F(GeneratorChecks, ThresholdAgainstTheTransientCurrentAndUnknownHoldingTime)
{
    // With a holding time of 0, two things can warn: a threshold above the 1200 A of Ik2MinG, and
    // a delay above 20 ms. The 20 and 21 ms rows fix that limit, 20 being still accepted.
    const struct {
        double delay, threshold;
        int kind;
        int16_t tp;
        const char* text;
    } rows[] = {
        {0, 1300, 2, 0, "Le seuil de fonctionnement de la protection (1300.00 A) est > I'd de l'alternateur (Ik2 min = "
                        "1200.00 A)."},
        {0, 1300, 7, 0, nullptr}, // a fuse has no threshold of its own here
        {0, 1000, 2, 0, nullptr},
        {20, 1000, 2, 0, nullptr},
        {21, 1000, 2, 0, "Le temps de maintien du générateur est inconnu (T' = 0). Sélectionner un disjoncteur non "
                         "retardé. (C15-500 §6.3.2)"},
    };
    for (const auto& r : rows) {
        shown.clear();
        // Reset on each row, so the check after the loop speaks of the last row, the unknown
        // holding time.
        src.ARecalculer = false;
        src.Trans = r.tp;
        VerifTempsMaintienGenerateur(*window, src, board, 1, r.delay, r.threshold, r.kind);
        if (!r.text) {
            EXPECT_TRUE(shown.isEmpty()) << r.delay << " ms, " << r.threshold << " A";
            continue;
        }
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], QString::fromUtf8(r.text));
    }
    EXPECT_TRUE(src.ARecalculer == false) << "an unknown holding time only warns";
    src.Trans = 0;
    src.NatSource = 4;
    shown.clear();
    // 5000 A is far above 1200 A and would warn for a generator under the first standard. The two
    // calls each change one condition, first the nature of the source, then the standard, and both
    // must stay silent.
    VerifTempsMaintienGenerateur(*window, src, board, 1, 0, 5000, 2);
    can().DefVar.CODE_NORME = 13;
    src.NatSource = 2;
    VerifTempsMaintienGenerateur(*window, src, board, 1, 0, 5000, 2);
    EXPECT_TRUE(shown.isEmpty()) << "not a generator, or a standard without these checks";
}

TEST_F(GeneratorChecks, AnUnreadableTripTimeFailsTheHoldingTime)
{
    // With a known holding time the trip time is really compared, and an unknown one counts as
    // longer than 300 ms.
    src.Trans = 300;
    board.TabData.ProtTabN = 2; // no curve file loaded: the trip time is unknown
    VerifTempsMaintienGenerateur(*window, src, board, 1, 0, 1000, 2);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Le temps de déclenchement de la protection(inconnu) est supérieur au temps de maintien du "
                        "générateur (T' = 300 ms). (C15-500 §6.3.2)");
    // Unlike an unknown holding time, this failure marks the source.
    EXPECT_TRUE(src.ARecalculer);
}

// The upstream data of a UPS whose operating mode is given for the
// three-phase fault only (kind 1); the other kinds are not tested.
class TAmontAsiModes : public TCAmont {
public:
    // The test changes it between calls. Other fault kinds answer 3, the mode for which no point
    // is tested.
    uint8_t Mode = 1;
    uint8_t GetModeFncASI(int, int typeIk) const override { return typeIk == 1 ? Mode : 3; }
};

// A C63 modular breaker of the shipped catalogue behind a UPS.
class UpsSelectivity : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        // The base folder is a setting that outlives the fixture, so it is kept here and put back
        // in TearDown.
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
        auto amont = std::make_unique<TAmontAsiModes>();
        // The window owns the object after the move; this plain pointer only gives access to Mode
        // and is valid as long as FAmont is not replaced.
        modes = amont.get();
        window->FAmont = std::move(amont);
        window->FAmont->FAsiTrouveN = true;
        TDataAsi& asi = window->FAmont->FDonAsiN.Data;
        asi.nI3Max = 630; // 10 In: 0.100 s on the breaker's curve
        asi.t3Max = 150;
        asi.nI3Min = 300; // under 5 In: the thermal part of the curve, far above 100 ms
        asi.t3Min = 100;
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.ModeCir = 1;
        rec.DataSais.Longueur = 20;
        rec.DataSais.CabContenu = TContenu::tc3PT;
        rec.DataSais.ProtBase = 2;
        rec.CtrlX1.FicConst.setText("DiziModulaires.dmi");
        rec.DataForc.RefInterne.setText("DZC63");
        rec.DataForc.ProtCalibre = 63;
        rec.DataForc.INSUR = 63;
        rec.DataForc.INCC = 630;
        ASSERT_TRUE(MajFichiersProtCir(*window, rec));
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    QString saved;
    TAmontAsiModes* modes = nullptr;
    TRecCir rec{};
};

TEST_F(UpsSelectivity, TheUpsModeDecidesWhichHoldingPointsAreTested)
{
    // In modes 1 and 2 the 630 A point passes, 0.100 s against 150 ms, and the 300 A point fails
    // against 100 ms: hence result 1, one message and 300 A kept. Modes 3 and 0 test nothing and
    // give 2 with no current.
    const struct {
        uint8_t mode;
        int result;
        float current; // the selectivity current kept: the last point tested
    } rows[] = {{1, 1, 300}, {2, 1, 300}, {3, 2, 0}, {0, 2, 0}};
    for (const auto& r : rows) {
        modes->Mode = r.mode;
        shown.clear();
        // The call writes into the record, so the 300 A kept by one row would otherwise still be
        // there for the rows that expect 0.
        rec.DataASI = TCirASI{};
        rec.DataResult.EtatCir = 0;
        EXPECT_EQ(VerifSelectiviteASI(*window, rec), r.result) << "mode " << int(r.mode);
        EXPECT_FLOAT_EQ(rec.DataASI.nILimSelASI, r.current) << "mode " << int(r.mode);
        ASSERT_EQ(shown.size(), r.result == 1 ? 1 : 0) << "mode " << int(r.mode);
        if (r.result == 1) {
            EXPECT_TRUE(shown[0].startsWith("ASI Normal : T fonctionnement de la protection (")) << shown[0].toStdString();
            EXPECT_TRUE(shown[0].endsWith("s) est supérieur ou égal au temps de maintien admissible (0.100 s) pour I "
                                          "surcharge (300.00 A) de l'ASI."))
                << shown[0].toStdString();
        }
    }
    // Held long enough at both points.
    window->FAmont->FDonAsiN.Data.t3Min = 30000;
    modes->Mode = 1;
    shown.clear();
    // Result 2 also comes when no point is tested; the current tells the two apart, 300 A here
    // against 0 in the loop.
    EXPECT_EQ(VerifSelectiviteASI(*window, rec), 2);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FLOAT_EQ(rec.DataASI.nILimSelASI, 300);
    EXPECT_GT(rec.DataASI.tSelASI, 100);
}

TEST_F(UpsSelectivity, WithoutAProtectionBetweenTheUpsAndTheCircuit)
{
    rec.DataSais.ProtBase = 0;
    EXPECT_EQ(VerifSelectiviteASI(*window, rec), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Il n'y a pas de protection entre l'ASI Normal et le circuit."));
    EXPECT_EQ(rec.DataResult.EtatCir, 0) << "no side had a protection to test";
    window->FAmont->FAsiTrouveN = false;
    // 0 means no UPS, as in VerifSurchargeASI, and again comes before the question of the
    // protection.
    EXPECT_EQ(VerifSelectiviteASI(*window, rec), 0);
}

} // namespace
} // namespace fer::calctest
