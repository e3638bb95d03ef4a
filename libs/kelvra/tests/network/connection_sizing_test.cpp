// Conductor sizing of power connections by admissible current and voltage drop.
#include <cmath>

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_standard_install_design.h"
#include "network_fixture.h"

namespace qv::elec::testing {
namespace {

// Each test starts from the complete connection that Cable() builds and changes only what it is
// about. The install design standard belongs to the network, so `design` is a borrowed pointer.
class ConnectionSizing : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // If this fails, SetUp returns with `design` still null and GoogleTest skips the test
        // body, so no test runs without a standard.
        ASSERT_EQ(net->AddStandard(1001), QVE_S_OK);
        design = static_cast<QVStandardForInstallDesign*>(net->GetInstallDesignStandard(0));
    }
    QVPowerConnection Cable(uint16_t content, double current, double length = 30.0)
    {
        auto c = Device<QVPowerConnection>();
        c.SetInstallDesignStandard(design);
        c.SetLength(length);
        c.SetNominalVoltage(400);
        c.SetPWCNContent(2); // multi-core cable
        c.SetPWCNCoreMetal(1);
        c.SetPWCNCoreInsulation(17);
        c.SetDesignCurrent(current);
        c.SetPWCNInstallMethodID(design->GetCountValue());
        c.SetPWCNConductorLayout(1);
        c.SetPWCNPhaseContent(content);
        // The limit is a fraction of the nominal voltage: 0.05 of 400 V allows 20 V.
        c.SetRelativeDUMax(0.05);
        return c;
    }
    // Size values are codes, not areas, so tests that compare or add up conductors convert them to
    // sections first.
    static double Section(uint32_t size) { return QVElecBasicTools::SectionFromSize(size); }
    QVStandardForInstallDesign* design = nullptr;
};

// Without a length the sizing reports incomplete data and must leave the size set beforehand
// untouched.
TEST_F(ConnectionSizing, ZeroLengthKeepsItsConductors)
{
    auto c = Cable(3, 100.0, 0.0);
    c.SetPWCNPhCondSize(1003500u);
    EXPECT_EQ(c.DoConductorSizing_AdmissibleCurrent(), QVE_E_DATA_INCOMPLETE);
    EXPECT_EQ(c.GetPWCNPhCondSize(), 1003500u);
}

// A sizing that fails part-way must not leave half a result: size and parallel count both keep
// their earlier values. The three entry points report the missing standard differently, so callers
// cannot test for one common code.
TEST_F(ConnectionSizing, FailedSizingKeepsTheConductorsItHad)
{
    auto c = Cable(3, 100.0);
    c.SetInstallDesignStandard(nullptr);
    c.SetPWCNPhCondSize(1003500u);
    c.SetPWCNPhCondParalCount(2);
    EXPECT_LT(c.DoConductorSizing_AdmissibleCurrent(), 0);
    EXPECT_EQ(c.GetPWCNPhCondSize(), 1003500u);
    EXPECT_EQ(c.GetPWCNPhCondParalCount(), 2);
    EXPECT_EQ(c.DoConductorSizing_VoltageDrop(), QVE_E_MISSING_OBJECT);
    EXPECT_EQ(c.CheckConductorSizesConformity_AdmissibleCurrent(), QVE_E_NOT_IMPL);
}

// `neutral` and `pe` say which derived conductors the sizing must fill in. A combined neutral and
// PE is reported through the neutral fields alone, so its `pe` is false.
struct ContentCase {
    const char* name;
    uint16_t content;
    bool neutral;
    bool pe;
};

class DerivedConductors : public ConnectionSizing, public ::testing::WithParamInterface<ContentCase> {};

// The neutral copies both size and parallel count from the phases. The PE copies only the size and
// gets a count of its own, and absent conductors are reset to 0.
TEST_P(DerivedConductors, FollowTheCircuitContent)
{
    const auto& c = GetParam();
    auto cable = Cable(c.content, 150.0);
    ASSERT_EQ(cable.DoConductorSizing_AdmissibleCurrent(), QVE_S_OK);
    ASSERT_NE(cable.GetPWCNPhCondSize(), 0u);
    EXPECT_EQ(cable.GetSIzConformityStatus(), 2);
    EXPECT_EQ(cable.GetPWCNNtCondSize(), c.neutral ? cable.GetPWCNPhCondSize() : 0u);
    EXPECT_EQ(cable.GetPWCNNtCondParalCount(), c.neutral ? cable.GetPWCNPhCondParalCount() : 0);
    EXPECT_EQ(cable.GetPWCNPECondSize(), c.pe ? cable.GetPWCNPhCondSize() : 0u);
    if (c.pe) {
        // Table 54.2: the protective conductors reach the section the phases ask.
        const double s = Section(cable.GetPWCNPhCondSize());
        const double total = s * cable.GetPWCNPhCondParalCount();
        // Worked on the section of all parallel conductors together. Three of 95 mm² per phase
        // give 285, so 142.5 is required.
        const double required = total <= 16 ? total : total <= 35 ? 16 : total / 2;
        EXPECT_GE(s * cable.GetPWCNPECondParalCount(), required - 1e-9);
        // One conductor fewer must fall short, which makes the count the smallest that works: for
        // 142.5 mm² two of 95 are enough and one is not.
        EXPECT_LT(s * (cable.GetPWCNPECondParalCount() - 1), required);
    }
}

INSTANTIATE_TEST_SUITE_P(Contents, DerivedConductors,
                         ::testing::Values(ContentCase{"ThreePhases", 1, false, false},
                                           ContentCase{"WithNeutralAndPE", 3, true, true},
                                           ContentCase{"CombinedNeutralPE", 4, true, false},
                                           ContentCase{"SeparatePEOnly", 5, false, true},
                                           ContentCase{"SinglePhaseWithPE", 9, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The current is high enough to need several conductors per phase, and the ASSERT_GT keeps the
// test from passing without that. As the PE has the phase size, five phase conductors would need
// at least three PE conductors.
TEST_F(ConnectionSizing, ProtectiveConductorsForManyParallelPhases)
{
    auto c = Cable(3, 1500.0);
    ASSERT_EQ(c.DoConductorSizing_AdmissibleCurrent(), QVE_S_OK);
    ASSERT_GT(c.GetPWCNPhCondParalCount(), 1);
    const double s = Section(c.GetPWCNPhCondSize());
    EXPECT_GE(s * c.GetPWCNPECondParalCount(), s * c.GetPWCNPhCondParalCount() / 2 - 1e-9);
}

// Voltage drop sizing starts from the conductors already there, so it runs after the admissible
// current sizing. At 5 m the drop is far below the limit and it only fills in the drop and its
// status.
TEST_F(ConnectionSizing, VoltageDropNeverShrinksTheAdmissibleCurrentResult)
{
    auto c = Cable(3, 150.0, 5.0);
    ASSERT_EQ(c.DoConductorSizing_AdmissibleCurrent(), QVE_S_OK);
    const uint32_t size = c.GetPWCNPhCondSize();
    const uint16_t count = c.GetPWCNPhCondParalCount();
    ASSERT_EQ(c.DoConductorSizing_VoltageDrop(), QVE_S_OK);
    EXPECT_EQ(c.GetPWCNPhCondSize(), size);
    EXPECT_EQ(c.GetPWCNPhCondParalCount(), count);
    EXPECT_EQ(c.GetSDUConformityStatus(), 2);
    EXPECT_GT(c.GetRelativeDU(), 0.0);
    EXPECT_LT(c.GetRelativeDU(), 0.05);
}

TEST_F(ConnectionSizing, LongRunIsEnlargedForItsDrop)
{
    auto c = Cable(3, 100.0, 400.0);
    ASSERT_EQ(c.DoConductorSizing_AdmissibleCurrent(), QVE_S_OK);
    // Size times count is compared because the enlargement may raise either one.
    const double before = Section(c.GetPWCNPhCondSize()) * c.GetPWCNPhCondParalCount();
    ASSERT_EQ(c.DoConductorSizing_VoltageDrop(), QVE_S_OK);
    EXPECT_GT(Section(c.GetPWCNPhCondSize()) * c.GetPWCNPhCondParalCount(), before);
    EXPECT_LE(c.GetRelativeDU(), 0.05 + 1e-9);
    // Enlarging must stay within the same size system and not jump to a section from another one.
    EXPECT_EQ(QVElecBasicTools::GetConductorSizeSystemFromSize(c.GetPWCNPhCondSize()),
              QVElecBasicTools::GetConductorSizeSystemFromSize(1024000u));
}

TEST_F(ConnectionSizing, SinglePhaseDropCountsBothConductors)
{
    auto three = Cable(1, 32.0, 50.0);
    auto single = Cable(8, 32.0, 50.0);
    single.SetNominalVoltage(230);
    for (auto* c : {&three, &single}) {
        c->SetPWCNPhCondSize(1000600u);
        c->SetPWCNPhCondParalCount(1);
        // A 50 % limit keeps the sizing from enlarging either cable. The ratio below means
        // something only while both still have the same conductor, which the ASSERT_EQ confirms.
        c->SetRelativeDUMax(0.5);
        ASSERT_EQ(c->DoConductorSizing_VoltageDrop(), QVE_S_OK);
        ASSERT_EQ(c->GetPWCNPhCondSize(), 1000600u);
    }
    // Same conductor and current: the single-phase loop drops 2 dU over 230 V,
    // the three-phase circuit sqrt(3) dU over 400 V.
    EXPECT_NEAR(single.GetRelativeDU() / three.GetRelativeDU(), (2.0 / 230.0) / (std::sqrt(3.0) / 400.0), 0.02);
}

} // namespace
} // namespace qv::elec::testing
