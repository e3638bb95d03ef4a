/*
 * Checks how the motor circuits under a supply add up to a contribution in kVA, and the reduction
 * factor kM derived from it and the supply's power. The two static functions are tested on plain
 * numbers; the other tests fill a project window with boards and circuits, then build a
 * TContribMoteurs on it. The circuits are added before that object is built, and its last argument
 * selects the normal supply (1) or the backup (2).
 */
#include "helpers/number_helpers.h"
#include "circuits/tests/circuit_fixture.h"

#include "sources/motor_contributions.h"

#include <cmath>

namespace fer::circuittest {
namespace {

// The power is 32 bits wide because installed power can pass 32767: 40000 held in a signed 16-bit
// integer would wrap to -25536.
struct KmCase {
    const char* name;
    int32_t power;
    float contribution;
    float km;
};

class GetkM : public ::testing::TestWithParam<KmCase> {};

TEST_P(GetkM, ReductionFactor)
{
    EXPECT_NEAR(TContribMoteurs::GetkM(GetParam().power, GetParam().contribution), GetParam().km, 5e-4f);
}

// The expected factors agree with 1 / (1 + 0.22 × contribution / power): 200 on 1000 gives 1 /
// 1.044 = 0.958. A zero or negative contribution, or no power, gives 1. The names become part of
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, GetkM,
                         ::testing::Values(KmCase{"s1000_m200", 1000, 200, 0.958f},
                                           KmCase{"s630_m69", 630, 69.282f, 0.976f}, KmCase{"no_motor", 630, 0, 1},
                                           KmCase{"no_power", 0, 200, 1}, KmCase{"negative", 630, -5, 1},
                                           KmCase{"installed_above_16_bits", 40000, 2000, 0.98912f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContribMoteurs, OlderFilesStoredARatio)
{
    // The power is divided by the stored ratio: 1000 / 4 = 250. Ratios 1 and 0 both mean no
    // contribution, so 1 does not give 1000 and 0 is never used as a divisor.
    EXPECT_EQ(TContribMoteurs::ConvertContribMotV55ToV56(1000, 4), 250.0f);
    EXPECT_EQ(TContribMoteurs::ConvertContribMotV55ToV56(1000, 1), 0.0f);
    EXPECT_EQ(TContribMoteurs::ConvertContribMotV55ToV56(1000, 0), 0.0f);
}

// TGBT at 400 V under a 630 kVA three-phase normal supply and a 250 kVA backup.
class MotorContributions : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        TSource& n = *window->FNormale;
        n.FData.PSource = 630;
        n.FData.NbSourceMax = 1;
        n.FData.NatureAlim = TContenu::tc3PPEN;
        TSource& s = *window->FSecours;
        s.FData.Repere.setText("SECOURS");
        s.FData.PSource = 250;
        s.FData.NbSourceMax = 1;
        TRecTab tgbt = Board("TGBT", "SRC");
        tgbt.TabData.UsTab = 400;
        tgbt.HorsData.ContenuTab = TContenu::tc3PNT;
        Add(tgbt);
    }
    // The current is written straight into the results, so no circuit calculation is needed. The 1
    // passed to Circuit makes it a motor; C1 below, made with 2, is not counted. Modes 1, 2 and 3
    // mean normal supply, both supplies and backup only.
    TRecCir Motor(const QString& rep, float ib, uint8_t mode = 1, TContenu contenu = TContenu::tc3PNT)
    {
        TRecCir c = Circuit(rep, "TGBT", 1);
        c.DataSais.CabContenu = contenu;
        c.DataSais.CosPhi = 0.8f;
        c.DataSais.kUtil = 1;
        c.DataSais.ModeCir = mode;
        c.DataResult.IBC = ib;
        c.DataResult.EtatCir = 0;
        return c;
    }
};

TEST_F(MotorContributions, AThreePhaseMotorUnderTheNormalSupply)
{
    Add(Motor("M1", 100));
    Add(Motor("M3", 100, 3)); // backup only
    TRecCir other = Circuit("C1", "TGBT", 2);
    other.DataResult.IBC = 500;
    Add(other);
    const TContribMoteurs c(*window, TContenu::tc3PPEN, 400, 1);
    // Only M1 counts: √3 × 0.4 kV × 100 A = 69.28 kVA.
    EXPECT_NEAR(c.Puissance(), 69.28f, 0.005f);
    EXPECT_NEAR(c.kM(), 0.976f, 5e-4f);
    EXPECT_EQ(c.PuissanceMoteurs(),
              "Contribution moteurs actuelle = 69kVA (kM = 0.98), non compte tenu de la simultanéité");
    // In a French interface the factor reads with the decimal comma.
    SetShownDecimalSeparator(QLatin1Char(','));
    const TContribMoteurs french(*window, TContenu::tc3PPEN, 400, 1);
    // The separator is shared state and would carry over into later tests. It is put back before
    // the text is read, yet the comma is still expected: the text is composed when the object is
    // built.
    SetShownDecimalSeparator(QChar());
    EXPECT_EQ(french.PuissanceMoteurs(),
              "Contribution moteurs actuelle = 69kVA (kM = 0,98), non compte tenu de la simultanéité");
}

TEST_F(MotorContributions, ModesAndExclusionsOfTheBackupSupply)
{
    Add(Motor("M1", 100));
    Add(Motor("M2", 100, 2));
    Add(Motor("M3", 100, 3));
    // M4 and M5 are in mode 3, so the backup supply would count them but for PosThermique and
    // StyleSpec; its total would then be four motors instead of two.
    TRecCir excluded = Motor("M4", 100, 3);
    excluded.PosThermique = 5;
    Add(excluded);
    TRecCir special = Motor("M5", 100, 3);
    special.StyleSpec = 2;
    Add(special);
    const TContribMoteurs backup(*window, TContenu::tc3PPEN, 400, 2);
    EXPECT_NEAR(backup.Puissance(), 2 * 69.28f, 0.01f) << "modes 2 and 3";
    const TContribMoteurs normal(*window, TContenu::tc3PPEN, 400, 1);
    EXPECT_NEAR(normal.Puissance(), 2 * 69.28f, 0.01f) << "modes 1 and 2";
}

TEST_F(MotorContributions, WithoutMotorsTheTextSaysZeroNeverNan)
{
    const TContribMoteurs c(*window, TContenu::tc3PPEN, 400, 1);
    EXPECT_EQ(c.PuissanceMoteurs(), "Contribution moteurs actuelle = 0kVA");
    EXPECT_EQ(c.Puissance(), 0.0f);
    // A factor of 1 leaves the supply unreduced, and the text omits kM altogether.
    EXPECT_EQ(c.kM(), 1.0f);
    EXPECT_FALSE(c.PuissanceMoteurs().contains("nan", Qt::CaseInsensitive));
}

TEST_F(MotorContributions, ASinglePhaseMotorOnAPhaseNeutralBoardAndNoSupplyPower)
{
    TRecTab td = Board("TD1", "F1");
    td.TabData.UsTab = 400; // given between phases: the phase-neutral board works at 231 V
    td.HorsData.ContenuTab = TContenu::tcPN;
    Add(td);
    TRecCir m = Motor("M1", 10, 1, TContenu::tcPN);
    // Motor places its circuits on TGBT, so this one is moved to the phase-neutral board before it
    // is added.
    m.DataSais.TabAmont.setText("TD1");
    Add(m);
    window->FNormale->FData.PSource = 0;
    const TContribMoteurs c(*window, TContenu::tc3PPEN, 400, 1);
    // a = 3, ratio 400/231: S = 3·10·0.8·(400/231)/3·√3·0.4/0.8.
    const float expected = 3.0f * 10 * 0.8f * (400.0f / 231.0f) / 3.0f * 1.7320508f * 0.4f / 0.8f;
    // The power factor cancels out, leaving about 12.0 kVA, which the text shows as 12kVA.
    EXPECT_NEAR(c.Puissance(), expected, 0.01f);
    EXPECT_EQ(c.PuissanceMoteurs(), QStringLiteral("Contribution moteurs actuelle = %1kVA").arg(expected, 0, 'f', 0))
        << "no kM without the supply's power";
}

} // namespace
} // namespace fer::circuittest
