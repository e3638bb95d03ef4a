// Voltage-drop sizing against values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_vd_sizing.h"

namespace qv::elec {
namespace {

struct VD {
    explicit VD(uint16_t id, uint16_t mode = 0) : standard(id != 0 ? QVStandard::Create(id, nullptr) : nullptr)
    {
        object.reset(CreateNewVDSizingObject(standard, mode, nullptr));
    }
    ~VD()
    {
        object.reset();
        if (standard != nullptr)
            standard->Release();
    }
    QVVDSizing* operator->() const { return object.get(); }
    QVStandard* standard;
    std::unique_ptr<QVVDSizing> object;
};

QVVDSizingData ThreePhase400(double percent)
{
    QVVDSizingData d{};
    d.length = 100.0;
    d.temperature = 20.0;
    d.current = 100.0;
    d.cosPhi = 1.0;
    d.frequency = 50.0;
    d.maxDrop = percent;
    d.maxDropUnit = 1;
    d.referenceSection = 35.0;
    d.wiringSystemType = 2;
    d.layout = 1;
    d.material = 1;
    d.supplyType = 3;
    d.voltage = 400.0;
    d.voltageKind = 1;
    return d;
}

TEST(VDSizing, PureFormulas)
{
    VD vd(0); // without standard the formulas still work
    double du = -1;
    EXPECT_EQ(vd->VoltageDropApprox(100.0, 1.0, 0.1, 0.5, 2, du), QVE_S_OK);
    EXPECT_DOUBLE_EQ(du, 5.0);
    EXPECT_EQ(vd->VoltageDropApprox(100.0, 1.0, 0.1, 0.0, 0, du), QVE_E_DIV_BY_ZERO);
    double exact = -1;
    EXPECT_EQ(vd->VoltageDropExact(230.0, 100.0, 1.0, 0.1, 0.0, 2, exact), QVE_S_OK);
    EXPECT_DOUBLE_EQ(exact, 5.0);
    // cos 0.8: approx (0.1 * 0.8 + 0.08 * 0.6) * 100 = 12.8 V; exact adds the quadrature term.
    EXPECT_EQ(vd->VoltageDropApprox(100.0, 0.8, 0.1, 0.08, 1, du), QVE_S_OK);
    EXPECT_NEAR(du, 12.8, 1e-12);
    // Quadrature term 100 x (0.08 x 0.8 - 0.1 x 0.6) = 0.4 V: 230 + 12.8 - sqrt(230² - 0.4²) = 12.8003478 V.
    EXPECT_EQ(vd->VoltageDropExact(230.0, 100.0, 0.8, 0.1, 0.08, 1, exact), QVE_S_OK);
    EXPECT_NEAR(exact, 12.8003478263, 1e-9);
    EXPECT_EQ(vd->VoltageDropExact(1.0, 100.0, 0.0, 1.0, 0.0, 1, exact), QVE_E_FAIL);

    double c = -1;
    EXPECT_EQ(vd->CircuitVoltageDrop(2.0, 1, c), QVE_S_OK);
    EXPECT_EQ(c, 4.0);
    EXPECT_EQ(vd->CircuitVoltageDrop(2.0, 2, c), QVE_S_OK);
    EXPECT_EQ(c, 4.0);
    EXPECT_EQ(vd->CircuitVoltageDrop(2.0, 3, c), QVE_S_OK);
    EXPECT_EQ(c, 3.4641016151377544);
    EXPECT_EQ(vd->CircuitVoltageDrop(2.0, 4, c), QVE_E_NOT_IMPL);
    EXPECT_EQ(c, 0.0);
    EXPECT_EQ(vd->RelativeVoltageDrop(4.0, 0.0, c), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(vd->RelativeVoltageDrop(4.0, 400.0, c), QVE_S_OK);
    EXPECT_EQ(c, 1.0);

    // 100 m of 35 mm² copper (0.01851) at 100 A, cos 1: 5.2886 V per conductor.
    EXPECT_EQ(vd->VoltageDropFromSection(400.0, 100.0, 1.0, 100.0, 35.0, 0.01851, 0.00008, 1, du), QVE_S_OK);
    EXPECT_NEAR(du, 100.0 * 100.0 * 0.01851 / 35.0, 1e-12);
    EXPECT_EQ(vd->VoltageDropFromSize(400.0, 100.0, 1.0, 100.0, MetricSize(50), 0.01851, 0.0, 1, du), QVE_S_OK);
    EXPECT_NEAR(du, 100.0 * 100.0 * 0.01851 / 47.5, 1e-12); // the 50 mm² code is 47.5 mm²
    EXPECT_EQ(vd->VoltageDropFromSection(400.0, 100.0, 1.0, 100.0, 0.0, 0.01851, 0.0, 1, du), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(du, 0.0);
    EXPECT_EQ(vd->VoltageDropFromLineConstants(400.0, 100.0, 1.0, 200.0, 0.5, 0.08, 1, du), QVE_S_OK);
    EXPECT_NEAR(du, 10.0, 1e-12);

    uint16_t n = 9;
    EXPECT_EQ(vd->ParallelCountApprox(4.0, 100.0, 1.0, 0.01851, 0.0, 35.0, 100.0, n), QVE_S_OK);
    EXPECT_EQ(n, 2); // 5.2886 / 4
    EXPECT_EQ(vd->ParallelCountApprox(0.0, 100.0, 1.0, 0.01851, 0.0, 35.0, 100.0, n), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(n, 0);
    double s = -1;
    EXPECT_EQ(vd->SectionApprox(5.0, 100.0, 1.0, 0.01851, 0.0, 100.0, 1, s), QVE_S_OK);
    EXPECT_NEAR(s, 37.02, 1e-12);
    EXPECT_EQ(vd->SectionApprox(5.0, 0.0, 1.0, 0.01851, 0.0, 100.0, 1, s), QVE_E_DIV_BY_ZERO);
    // The reactance alone exceeds the admitted drop: no section.
    EXPECT_EQ(vd->SectionApprox(1.0, 100.0, 0.0, 0.01851, 0.001, 100.0, 1, s), QVE_E_FAIL);
    double exactS = -1;
    EXPECT_EQ(vd->SectionExact(5.0, 230.0, 100.0, 1.0, 0.01851, 0.0, 100.0, 1, exactS), QVE_S_OK);
    EXPECT_NEAR(exactS, 37.02, 1e-9);
    double l = -1;
    EXPECT_EQ(vd->LengthApprox(5.0, 100.0, 1.0, 0.01851, 0.0, 1, 37.02, l), QVE_S_OK);
    EXPECT_NEAR(l, 100.0, 1e-9);
    EXPECT_EQ(vd->ParallelCountExact(4.0, 230.0, 100.0, 1.0, 0.01851, 0.0, 35.0, 100.0, n), QVE_S_OK);
    EXPECT_EQ(n, 2);
}

TEST(VDSizing, ExactSectionWithReactanceWorkedByHand)
{
    VD vd(0);
    // 230 V, 100 A, cos 0.8 (sin 0.6), 100 m, copper 0.0225, 0.08 mΩ/m, 8 V admitted:
    // d = 222 V, X' = 0.8 V; D = 230² − (222·0.6)² − 0.8² − 2·222·0.8·0.6 = 34944;
    // I'·R = √34944 − 222·0.8 = 9.3331431 V, so S = 0.0225·100·100 / 9.3331431 = 24.10763 mm².
    double s = -1;
    ASSERT_EQ(vd->SectionExact(8.0, 230.0, 100.0, 0.8, 0.0225, 0.00008, 100.0, 1, s), QVE_S_OK);
    EXPECT_NEAR(s, 225.0 / (std::sqrt(34944.0) - 177.6), 1e-9);
    EXPECT_NEAR(s, 24.107634, 1e-6);
    // The exact drop over that section gives back the admitted 8 V.
    double du = -1;
    ASSERT_EQ(vd->VoltageDropExact(230.0, 100.0, 0.8, 0.0225 * 100.0 / s, 0.008, 1, du), QVE_S_OK);
    EXPECT_NEAR(du, 8.0, 1e-9);
    // The approximate section: 0.018 / (8 / 10000 − 0.000048) = 23.93617 mm², a little smaller.
    double approx = -1;
    ASSERT_EQ(vd->SectionApprox(8.0, 100.0, 0.8, 0.0225, 0.00008, 100.0, 1, approx), QVE_S_OK);
    EXPECT_NEAR(approx, 0.018 / 0.000752, 1e-9);
    // Two conductors share the current: each takes half, and the section halves with it.
    double two = -1;
    ASSERT_EQ(vd->SectionExact(8.0, 230.0, 200.0, 0.8, 0.0225, 0.00008, 100.0, 2, two), QVE_S_OK);
    EXPECT_NEAR(two, s, 1e-9);
}

TEST(VDSizing, ExactSectionFailsWhenTheReactanceAloneExceedsTheDrop)
{
    VD vd(0);
    // X'·sin φ = 0.0002·100·100·0.6 = 1.2 V above the 1 V admitted: no section keeps the drop,
    // as the approximate formula already says.
    double s = -1;
    EXPECT_EQ(vd->SectionApprox(1.0, 100.0, 0.8, 0.0225, 0.0002, 100.0, 1, s), QVE_E_FAIL);
    s = -1;
    EXPECT_EQ(vd->SectionExact(1.0, 230.0, 100.0, 0.8, 0.0225, 0.0002, 100.0, 1, s), QVE_E_FAIL);
    EXPECT_EQ(s, 0.0);
    // In the exact mode the sizing with an imposed count reports the failure.
    VD nec(1051);
    ASSERT_EQ(nec->GetFormulaMode(), QV_VD_MODE_EXACT);
    double section = -1;
    EXPECT_EQ(nec->SectionForDrop(1.0, 230.0, 100.0, 0.8, 0.0225, 0.0002, 100.0, 1, section), QVE_E_FAIL);
    EXPECT_EQ(section, 0.0);
}

TEST(VDSizing, NegativeAdmittedDropHasNoCount)
{
    VD vd(0);
    // 5.2886 V over −100 V admitted would round up to zero conductors.
    uint16_t n = 9;
    EXPECT_EQ(vd->ParallelCountApprox(-100.0, 100.0, 1.0, 0.01851, 0.0, 35.0, 100.0, n), QVE_E_FAIL);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(vd->ParallelCountExact(-100.0, 230.0, 100.0, 1.0, 0.01851, 0.0, 35.0, 100.0, n), QVE_E_FAIL);
    EXPECT_EQ(n, 0);
}

TEST(VDSizing, ModesAndBusbars)
{
    VD iec(1001), nec(1051), forced(1001, 7);
    EXPECT_EQ(iec->GetFormulaMode(), QV_VD_MODE_APPROX);
    EXPECT_EQ(nec->GetFormulaMode(), QV_VD_MODE_EXACT);
    EXPECT_EQ(forced->GetFormulaMode(), 7);
    double du = 0, l = 0, s = 0;
    uint16_t n = 0;
    EXPECT_EQ(forced->VoltageDrop(230.0, 10.0, 1.0, 0.1, 0.0, 1, du), QVE_E_MODE_NOT_SUPPORTED);
    EXPECT_EQ(forced->SectionForDrop(5.0, 230.0, 10.0, 1.0, 0.0185, 0.0, 10.0, 1, s), QVE_E_MODE_NOT_SUPPORTED);
    EXPECT_EQ(forced->ParallelCountForDrop(5.0, 230.0, 10.0, 1.0, 0.0185, 0.0, 10.0, 10.0, n),
              QVE_E_MODE_NOT_SUPPORTED);
    EXPECT_EQ(nec->LengthForDrop(5.0, 230.0, 10.0, 1.0, 0.0185, 0.0, 1, 10.0, l), QVE_E_MODE_NOT_SUPPORTED);
    // Busbar of 50 m, r = 0.1 Ω/km: 200 A fed at one end 1 V, fed at the middle 0.5 V.
    EXPECT_EQ(iec->BusbarVoltageDrop(400.0, 200.0, 1.0, 1, 50.0, 0.1, 0.0, du), QVE_S_OK);
    EXPECT_NEAR(du, 1.0, 1e-12);
    EXPECT_EQ(iec->BusbarVoltageDrop(400.0, 200.0, 1.0, 2, 50.0, 0.1, 0.0, du), QVE_S_OK);
    EXPECT_NEAR(du, 0.5, 1e-12);
    EXPECT_EQ(iec->BusbarVoltageDrop(400.0, 200.0, 1.0, 3, 50.0, 0.1, 0.0, du), QVE_E_MODE_NOT_SUPPORTED);
    EXPECT_EQ(iec->BusbarVoltageDrop(400.0, 200.0, 1.0, 1, 0.0, 0.1, 0.0, du), QVE_E_MODE_NOT_SUPPORTED);
    QVStandard* af = QVStandard::Create(3001, nullptr);
    EXPECT_EQ(CreateNewVDSizingObject(af, 0, nullptr), nullptr);
    af->Release();
}

TEST(VDSizing, AdmittedDropPerConductor)
{
    VD iec(1001);
    // 4 % of 400 V line-to-line, three-phase: 16 / √3 V per conductor; imposed count 1.
    QVVDSizingData d = ThreePhase400(4.0);
    d.flags = QV_VDS_IMPOSED_COUNT;
    d.imposedCount = 1;
    d.wiringSystemType = 1;
    QVVDSizingResults r{};
    ASSERT_EQ(iec->DoVoltageDropSizing(d, r), QVE_S_OK);
    const double duc = 16.0 / 1.7320508075688772;
    EXPECT_NEAR(duc, 9.2376, 1e-4);
    const double x = 0.00008; // trefoil single-core
    EXPECT_NEAR(r.section, 0.01851 / (duc / (100.0 * 100.0) - x * 0.0), 1e-12);
    EXPECT_EQ(r.parallelCount, 1);
    // 4 % of 230 V phase-to-neutral, single-phase: 4.6 V per conductor.
    d.supplyType = 1;
    d.voltage = 230.0;
    d.voltageKind = 2;
    ASSERT_EQ(iec->DoVoltageDropSizing(d, r), QVE_S_OK);
    EXPECT_NEAR(r.section, 0.01851 * 100.0 * 100.0 / 4.6, 1e-9);
    // Volts: 9 V on a two-phase circuit is 4.5 V per conductor.
    d.supplyType = 2;
    d.maxDropUnit = 0;
    d.maxDrop = 9.0;
    ASSERT_EQ(iec->DoVoltageDropSizing(d, r), QVE_S_OK);
    EXPECT_NEAR(r.section, 0.01851 * 100.0 * 100.0 / 4.5, 1e-9);
    d.maxDropUnit = 2;
    EXPECT_EQ(iec->DoVoltageDropSizing(d, r), QVE_E_FAIL);
    d.maxDropUnit = 1;
    d.voltageKind = 3;
    EXPECT_EQ(iec->DoVoltageDropSizing(d, r), QVE_E_FAIL);
    d.voltageKind = 1;
    d.supplyType = 6;
    EXPECT_EQ(iec->DoVoltageDropSizing(d, r), QVE_E_FAIL);
}

TEST(VDSizing, ResistivityByStandardAndTemperature)
{
    // 90 °C copper: the IEC base procedure corrects 0.01851 (1 + 0.004 · 70) = 0.0236928.
    QVVDSizingData d = ThreePhase400(4.0);
    d.temperature = 90.0;
    d.flags = QV_VDS_IMPOSED_COUNT;
    d.imposedCount = 1;
    const double duc = 16.0 / 1.7320508075688772;
    const double x = 0.00008;
    auto approx = [&](double rho) { return rho / (duc / (100.0 * 100.0)); };
    QVVDSizingResults r{};
    {
        VD iec(1001);
        ASSERT_EQ(iec->DoVoltageDropSizing(d, r), QVE_S_OK);
        EXPECT_NEAR(r.section, approx(0.01851 * (1.0 + 0.004 * 70.0)), 1e-9);
        (void)x;
    }
    {
        VD nfc(1022);
        ASSERT_EQ(nfc->DoVoltageDropSizing(d, r), QVE_S_OK);
        EXPECT_NEAR(r.section, approx(0.01851), 1e-9);
        d.flags |= QV_VDS_TEMPERATURE_CORRECTION;
        ASSERT_EQ(nfc->DoVoltageDropSizing(d, r), QVE_S_OK);
        EXPECT_NEAR(r.section, approx(0.0236928), 1e-9);
        d.supplyType = 4;
        EXPECT_EQ(nfc->DoVoltageDropSizing(d, r), QVE_E_FAIL);
        d.supplyType = 3;
    }
    {
        VD hv(1012);
        ASSERT_EQ(hv->DoVoltageDropSizing(d, r), QVE_S_OK);
        EXPECT_NEAR(r.section, approx(0.0225), 1e-9);
        d.material = 3;
        EXPECT_EQ(hv->DoVoltageDropSizing(d, r), QVE_E_UNKNOWN_MATERIAL);
        d.material = 1;
    }
    {
        // NEC: coefficient only at 20 and 75 °C.
        VD nec(1051, QV_VD_MODE_APPROX);
        d.temperature = 75.0;
        d.frequency = 60.0;
        ASSERT_EQ(nec->DoVoltageDropSizing(d, r), QVE_S_OK);
        const double rho = 0.017241 * (1.0 + 0.004 * 55.0);
        EXPECT_NEAR(r.section, rho / (duc / (100.0 * 100.0)), 1e-9);
    }
}

TEST(VDSizing, CountAndSizeProcedures)
{
    VD iec(1001);
    QVVDSizingData d = ThreePhase400(1.0); // 4 V line, 2.3094 V per conductor
    QVVDSizingResults r{};
    // Reference section 35 mm²: 5.2886 V at 100 m and 100 A needs 3 conductors.
    d.frequency = 50.0;
    ASSERT_EQ(iec->DoVoltageDropSizing(d, r), QVE_S_OK);
    EXPECT_EQ(r.parallelCount, 3);
    const double duc = 4.0 / 1.7320508075688772;
    EXPECT_NEAR(r.section, 0.01851 / (3 * duc / (100.0 * 100.0)), 1e-12);
    // Imposed size 95 mm²: one conductor.
    d.flags = QV_VDS_IMPOSED_SIZE;
    d.imposedSize = MetricSize(95);
    ASSERT_EQ(iec->DoVoltageDropSizing(d, r), QVE_S_OK);
    EXPECT_EQ(r.parallelCount, 1);
    EXPECT_EQ(r.section, 95.0);
    d.flags = QV_VDS_IMPOSED_SIZE | QV_VDS_IMPOSED_COUNT;
    EXPECT_EQ(iec->DoVoltageDropSizing(d, r), QVE_E_FAIL);
    VD none(0);
    d.flags = 0;
    EXPECT_EQ(none->DoVoltageDropSizing(d, r), QVE_E_FAIL);
    // An unknown single-core layout of the standard is returned.
    d.wiringSystemType = 1;
    d.layout = 3;
    EXPECT_EQ(iec->DoVoltageDropSizing(d, r), QVE_E_UNKNOWN_LAYOUT);
}

} // namespace
} // namespace qv::elec

namespace qv::elec {
namespace {

TEST(VDSizing, ExactModeUsesThePhaseVoltage)
{
    VD nec(1051);                          // exact formulas
    QVVDSizingData d = ThreePhase400(3.0); // 12 V line, 12 / √3 per conductor
    d.cosPhi = 0.85;
    d.frequency = 60.0;
    d.flags = QV_VDS_IMPOSED_COUNT;
    d.imposedCount = 2;
    QVVDSizingResults r{};
    ASSERT_EQ(nec->DoVoltageDropSizing(d, r), QVE_S_OK);
    const double duc = 12.0 / 1.7320508075688772;
    double expected = 0.0;
    ASSERT_EQ(nec->SectionExact(duc, 400.0 / 1.7320508075688772, 100.0, 0.85, 0.017241, 0.00015, 100.0, 2, expected),
              QVE_S_OK);
    EXPECT_DOUBLE_EQ(r.section, expected);
    EXPECT_EQ(r.parallelCount, 2);
    // The section found gives back the admitted drop with the exact drop formula.
    double du = 0.0;
    ASSERT_EQ(
        nec->VoltageDropFromSection(400.0 / 1.7320508075688772, 100.0, 0.85, 100.0, expected, 0.017241, 0.00015, 2, du),
        QVE_S_OK);
    EXPECT_NEAR(du, duc, 1e-9);
}

} // namespace
} // namespace qv::elec
