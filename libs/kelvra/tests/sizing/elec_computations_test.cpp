// The formula library against values worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "kelvra/qv_physics_calcs.h"
#include "kelvra/qve_elec_computations.h"

namespace qv::elec {
namespace {

using C = QVElecComputations;
using cx = std::complex<double>;

// Calls the static formulas with inputs simple enough to work by hand and checks both the status
// and the outputs. Many outputs are set to a marker such as -1 or 9 before a call, because whether
// a failing formula leaves, zeroes or partly writes its output is part of what is tested. Some
// tests feed one call's result into the next, so the order of calls inside them matters. Inf
// supplies the library's value for an infinite impedance, in both parts, for the open-branch
// cases.
cx Inf()
{
    const double v = qv::mp::QVPhysicsCalcs::GetInfiniteEquivalentValue(qv::mp::PQT_IMPEDANCE);
    return {v, v};
}

TEST(ElecComputations, PowersBySupplyType)
{
    EXPECT_DOUBLE_EQ(C::ActivePower(1, 230.0, 10.0, 0.8), 1840.0);
    EXPECT_DOUBLE_EQ(C::ActivePower(3, 400.0, 10.0, 1.0), 4000.0 * kSqrt3);
    // A cosine of 0.8 has a sine of 0.6, so type 2 gives 400 * 10 * 0.6 = 2400 without the root of
    // 3 that types 3 and 4 take.
    EXPECT_DOUBLE_EQ(C::ReactivePower(2, 400.0, 10.0, 0.8), 400.0 * 10.0 * 0.6000000000000001);
    // A cosine above 1 has no angle; the answer is 0 and not NaN.
    EXPECT_EQ(C::ReactivePower(1, 230.0, 10.0, 1.2), 0.0);
    EXPECT_EQ(C::ApparentPower(5, 230.0, 10.0), 0.0);
    EXPECT_EQ(C::ActivePower(10, 230.0, 10.0, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(C::ApparentPower(4, 400.0, 10.0), 4000.0 * 1.7320508075688772);
    EXPECT_DOUBLE_EQ(C::DCPower(48.0, 2.5), 120.0);
}

TEST(ElecComputations, CurrentFromApparentPower)
{
    double i = -1.0;
    EXPECT_EQ(C::CpteCurrentFromS(1000.0, 3, 400.0, i), QVE_S_OK);
    EXPECT_DOUBLE_EQ(i, 1000.0 / (400.0 * 1.7320508075688772));
    for (uint16_t t : {5, 10}) {
        // Reset in each round, so the 0.0 below must have been written by the failing call itself.
        i = -1.0;
        EXPECT_EQ(C::CpteCurrentFromS(1000.0, t, 400.0, i), QVE_E_SUPPLY_TYPE);
        EXPECT_EQ(i, 0.0);
    }
    i = 7.0;
    EXPECT_EQ(C::CpteCurrentFromS(1000.0, 1, 0.0, i), QVE_E_DIV_BY_ZERO);
    // A zero voltage leaves the output alone, unlike a refused supply type, which sets it to 0.
    EXPECT_EQ(i, 7.0);
}

TEST(ElecComputations, CurrentFromReactivePowerChecksDomainFirst)
{
    double i = 3.0;
    EXPECT_EQ(C::CpteCurrentFromQcos(100.0, 7, 230.0, 1.2, i), QVE_E_MATH_DOMAIN);
    // A cosine of 1 means a sine of 0, which makes the divisor zero.
    EXPECT_EQ(C::CpteCurrentFromQcos(100.0, 1, 230.0, 1.0, i), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(i, 3.0);
    // 600 / (100 * 0.6) = 10 A, with the sine 0.6 belonging to cosine 0.8.
    EXPECT_EQ(C::CpteCurrentFromQcos(600.0, 1, 100.0, 0.8, i), QVE_S_OK);
    EXPECT_NEAR(i, 10.0, 1e-12);
    double u = 0.0;
    EXPECT_EQ(C::CpteVoltageFromQIcos(600.0, 1, 10.0, 0.8, u), QVE_S_OK);
    EXPECT_NEAR(u, 100.0, 1e-12);
    EXPECT_EQ(C::CpteCurrentFromPcos(8000.0, 1, 100.0, 0.8, i), QVE_S_OK);
    EXPECT_DOUBLE_EQ(i, 100.0);
}

TEST(ElecComputations, DirectCurrentAndTangent)
{
    double v = 0.0;
    EXPECT_EQ(C::CpteDCCurrentFromPU(100.0, 0.0, v), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(C::CpteDCCurrentFromUR(12.0, 4.0, v), QVE_S_OK);
    EXPECT_EQ(v, 3.0);
    EXPECT_EQ(C::CpteDCVoltageFromRI(2.0, 5.0, v), QVE_S_OK);
    EXPECT_EQ(v, 10.0);
    // The tangent is Q / P with P given first, so no active power is refused, and 3 / 4 gives
    // 0.75.
    EXPECT_EQ(C::CpteTanPhiFromPQ(0.0, 1.0, v), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(C::CpteTanPhiFromPQ(4.0, 3.0, v), QVE_S_OK);
    EXPECT_EQ(v, 0.75);
}

TEST(ElecComputations, ComplexDivisionAndZeroDivisor)
{
    cx q(9.0, 9.0);
    EXPECT_EQ(C::CpteCurrentFromcxUZ(cx(10.0, 0.0), cx(0.0, 0.0), q), QVE_E_DIV_BY_ZERO);
    // The quotient is written only on success, so the marker is still there.
    EXPECT_EQ(q, cx(9.0, 9.0));
    // 10 / (3 + 4i) = 10 * (3 - 4i) / 25 = 1.2 - 1.6i.
    EXPECT_EQ(C::CpteCurrentFromcxUZ(cx(10.0, 0.0), cx(3.0, 4.0), q), QVE_S_OK);
    EXPECT_NEAR(q.real(), 1.2, 1e-15);
    EXPECT_NEAR(q.imag(), -1.6, 1e-15);
    // A NaN divisor passes the zero test and gives NaN.
    EXPECT_EQ(detail::CheckedComplexDivision(cx(1.0, 0.0), cx(std::nan(""), 0.0), q), QVE_S_OK);
    EXPECT_TRUE(std::isnan(q.real()) && std::isnan(q.imag()));
}

TEST(ElecComputations, ReactiveCompensation)
{
    double qc = 0.0;
    // P = 400 * 10 * 0.6 = 2400 W; tan(acos 0.6) = 4/3, tan(acos 0.8) = 3/4.
    EXPECT_EQ(C::ReactivePowerCompensation(1, 400.0, 10.0, 0.6, 0.8, qc), QVE_S_OK);
    EXPECT_NEAR(qc, 2400.0 * (4.0 / 3.0 - 0.75), 1e-9);
    // Type 9 is no error here: the call succeeds with 0.
    EXPECT_EQ(C::ReactivePowerCompensation(9, 400.0, 10.0, 0.6, 0.8, qc), QVE_S_OK);
    EXPECT_EQ(qc, 0.0);
}

TEST(ElecComputations, UnitConversionByConsumption)
{
    double i = -1, p = -1, q = -1, s = -1;
    // The second argument tells what the value is, 1 being a current. It is multiplied by the
    // factor first: 5 * 2 = 10 A. With supply type 10 the three powers come out as 0.
    EXPECT_EQ(C::UnitConversion(10, 1, 230.0, 5.0, 2.0, 0.8, &i, &p, &q, &s), QVE_S_OK);
    EXPECT_EQ(i, 10.0);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(q, 0.0);
    EXPECT_EQ(s, 0.0);

    i = p = q = s = -1;
    // Kind 0 converts nothing: the outputs keep their -1.
    EXPECT_EQ(C::UnitConversion(1, 0, 230.0, 5.0, 2.0, 0.8, &i, &p, &q, &s), 0);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(p, -1);

    // 10 kW on 400 V three-phase at 0.8.
    EXPECT_EQ(C::UnitConversion(3, 2, 400.0, 10.0, 1000.0, 0.8, &i, &p, &q, &s), QVE_S_OK);
    EXPECT_DOUBLE_EQ(p, 10000.0);
    EXPECT_DOUBLE_EQ(i, 10000.0 / (kSqrt3 * 400.0 * 0.8));
    // S = 10000 / 0.8 = 12500 VA, and Q = 12500 * 0.6 = 7500 var.
    EXPECT_NEAR(s, 12500.0, 1e-9);
    EXPECT_NEAR(q, 7500.0, 1e-9);

    // The given quantity is written before the supply check.
    p = -1;
    EXPECT_EQ(C::UnitConversion(5, 2, 400.0, 10.0, 1.0, 0.8, &i, &p, nullptr, nullptr), QVE_E_SUPPLY_TYPE);
    EXPECT_EQ(p, 10.0);
    s = -1;
    // The same order holds for apparent power (kind 4): s is already 10 when the current fails on
    // the zero voltage.
    EXPECT_EQ(C::UnitConversion(1, 4, 0.0, 10.0, 1.0, 0.8, nullptr, nullptr, nullptr, &s), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(s, 10.0);
    // Null outputs are skipped.
    EXPECT_EQ(C::UnitConversion(1, 3, 100.0, 600.0, 1.0, 0.8, &i, nullptr, nullptr, nullptr), QVE_S_OK);
    EXPECT_NEAR(i, 10.0, 1e-12);
}

TEST(ElecComputations, ImpedanceReferral)
{
    cx z(1.0, 2.0), out;
    // Equal voltages need no division, so even 0 to 0 succeeds and gives z back.
    EXPECT_EQ(C::ConvertImpedanceValue(z, 0.0, 0.0, out), QVE_S_OK);
    EXPECT_EQ(out, z);
    EXPECT_EQ(C::ConvertImpedanceValue(z, 0.0, 400.0, out), QVE_E_DIV_BY_ZERO);
    // The factor is the square of the voltage ratio: (400 / 20000)^2 = 0.0004, applied to both
    // parts.
    EXPECT_EQ(C::ConvertImpedanceValue(z, 20000.0, 400.0, out), QVE_S_OK);
    EXPECT_DOUBLE_EQ(out.real(), 0.0004);
    EXPECT_DOUBLE_EQ(out.imag(), 0.0008);
    double k = 0.0;
    EXPECT_EQ(C::RatedTransformationRatio(20000.0, 400.0, k), QVE_S_OK);
    // The second voltage over the first, 400 / 20000, not the other way round.
    EXPECT_DOUBLE_EQ(k, 0.02);
}

TEST(ElecComputations, ImpedanceArithmetic)
{
    EXPECT_DOUBLE_EQ(C::Impedance(3.0, 4.0), 5.0);
    EXPECT_DOUBLE_EQ(C::Reactance(5.0, 3.0), 4.0);
    // With the total below the reactance the root is of 9 - 25 = -16, and the NaN reaches the
    // caller.
    EXPECT_TRUE(std::isnan(C::Resistance(3.0, 5.0)));

    cx acc(2.0, 2.0);
    // The second argument is both an operand and the result, so calls can be chained. Two equal
    // branches give half of one.
    C::ParallelImpedance(cx(2.0, 2.0), acc);
    EXPECT_NEAR(acc.real(), 1.0, 1e-15);
    EXPECT_NEAR(acc.imag(), 1.0, 1e-15);
    // The two impedances add up to zero, where product over sum cannot be formed; the result is
    // set to 0.
    acc = cx(-1.0, -3.0);
    C::ParallelImpedance(cx(1.0, 3.0), acc);
    EXPECT_EQ(acc, cx(0.0, 0.0));
    // An infinite branch in parallel carries nothing, so the other one remains, whichever of the
    // two is infinite.
    acc = Inf();
    C::ParallelImpedance(cx(1.0, 3.0), acc);
    EXPECT_EQ(acc, cx(1.0, 3.0));
    C::ParallelImpedance(Inf(), acc);
    EXPECT_EQ(acc, cx(1.0, 3.0));

    C::SerieImpedance(cx(1.0, 1.0), acc);
    EXPECT_EQ(acc, cx(2.0, 4.0));
    // In series infinity wins and stays: adding a finite impedance afterwards must give exactly
    // the same value again.
    C::SerieImpedance(Inf(), acc);
    EXPECT_EQ(acc, Inf());
    C::SerieImpedance(cx(1.0, 1.0), acc);
    EXPECT_EQ(acc, Inf());
}

TEST(ElecComputations, DeltaStarConversions)
{
    // Equal delta branches of 3 ohms become star branches of 1 ohm.
    cx a(3.0, 0.0), b(3.0, 0.0), c(3.0, 0.0);
    EXPECT_EQ(C::DeltaToStarImpedances(a, b, c), QVE_S_OK);
    EXPECT_NEAR(a.real(), 1.0, 1e-15);
    EXPECT_NEAR(c.real(), 1.0, 1e-15);
    // Goes back from the star just computed: (1 + 1 + 1) / 1 = 3 ohms per branch. The tolerance is
    // wider since two conversions have rounded.
    EXPECT_EQ(C::StarToDeltaImpedances(a, b, c), QVE_S_OK);
    EXPECT_NEAR(a.real(), 3.0, 1e-14);
    EXPECT_NEAR(b.real(), 3.0, 1e-14);

    // The limit for an open delta branch a: ab / sum tends to b = 1, bc / sum to 0 and ca / sum to
    // c = 2.
    a = Inf(), b = cx(1.0, 0.0), c = cx(2.0, 0.0);
    EXPECT_EQ(C::DeltaToStarImpedances(a, b, c), QVE_S_OK);
    EXPECT_EQ(a, cx(1.0, 0.0));
    EXPECT_EQ(b, cx(0.0, 0.0));
    EXPECT_EQ(c, cx(2.0, 0.0));

    // With star branch a open, the two delta branches that depend on it are open too, and the
    // third is b + c = 3.
    a = Inf(), b = cx(1.0, 0.0), c = cx(2.0, 0.0);
    EXPECT_EQ(C::StarToDeltaImpedances(a, b, c), QVE_S_OK);
    EXPECT_EQ(a, Inf());
    EXPECT_EQ(b, Inf());
    EXPECT_EQ(c, cx(3.0, 0.0));

    // The sum 1 - 1 + 0 is the divisor of all three star branches, so a is still unchanged after
    // the refusal.
    a = cx(1.0, 0.0), b = cx(-1.0, 0.0), c = cx(0.0, 0.0);
    EXPECT_EQ(C::DeltaToStarImpedances(a, b, c), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(a, cx(1.0, 0.0));
    // Star to delta with a zero branch: the first division (by B) succeeds.
    a = cx(1.0, 0.0), b = cx(2.0, 0.0), c = cx(0.0, 0.0);
    EXPECT_EQ(C::StarToDeltaImpedances(a, b, c), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(a, cx(1.0, 0.0)); // N / B = 2 / 2
    EXPECT_EQ(b, cx(2.0, 0.0)); // unchanged
}

TEST(ElecComputations, Divisors)
{
    // Here 1 + (-1) = 0 answers 0 instead of dividing; the next case is 2 * 3 / (1 + 3) = 1.5.
    EXPECT_EQ(C::CpteImpedanceDivisor(cx(1, 0), cx(1, 0), cx(-1, 0)), cx(0, 0));
    EXPECT_EQ(C::CpteImpedanceDivisor(cx(2, 0), cx(1, 0), cx(3, 0)), cx(1.5, 0));
    const uint16_t b1 = 1, b2 = 2, b3 = 3;
    // Each branch takes its share by the other's impedance: 10 * 4 / 5 = 8 in branch 1 and 10 * 1
    // / 5 = 2 in branch 2. A branch number of 3 gives 0.
    EXPECT_EQ(C::CpteCurrentDivisor(cx(10, 0), cx(1, 0), cx(4, 0), b1), cx(8, 0));
    EXPECT_EQ(C::CpteCurrentDivisor(cx(10, 0), cx(1, 0), cx(4, 0), b2), cx(2, 0));
    EXPECT_EQ(C::CpteCurrentDivisor(cx(10, 0), cx(1, 0), cx(4, 0), b3), cx(0, 0));
}

TEST(ElecComputations, PerUnit)
{
    cx out;
    EXPECT_EQ(C::GetZpu(cx(1.0, 2.0), 1e6, 0.0, out), QVE_E_DIV_BY_ZERO);
    // Z * S / U^2 with 1e6 / 1000^2 = 1, so the value stays as it is.
    EXPECT_EQ(C::GetZpu(cx(1.0, 2.0), 1e6, 1000.0, out), QVE_S_OK);
    EXPECT_EQ(out, cx(1.0, 2.0));
    // The base power is a divisor here, so 0 is refused although the voltage is good.
    EXPECT_EQ(C::GetIpu(cx(100.0, 0.0), 0.0, 400.0, out), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(C::GetVpu(cx(230.0, 0.0), 0.0, out), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(C::GetVpu(cx(230.0, 115.0), 230.0, out), QVE_S_OK);
    EXPECT_EQ(out, cx(1.0, 0.5));
}

TEST(ElecComputations, AdmissibleCurrentFormulas)
{
    double iz = 0.0;
    EXPECT_EQ(C::CpteIzMin1cWithCorrections(100.0, 0.8, 2, iz), QVE_S_OK);
    // 100 / (0.8 * 2) = 62.5 A for each of the two conductors.
    EXPECT_DOUBLE_EQ(iz, 62.5);
    EXPECT_EQ(C::CpteIzMin1cWithCorrections(100.0, 0.8, 0, iz), QVE_E_DIV_BY_ZERO);
    uint16_t n = 0;
    // 250 / 100 = 2.5 is rounded up to 3, while an exact 2 below must not become 3.
    EXPECT_EQ(C::CpteParalCondCountFromI(250.0, 100.0, 1.0, n), QVE_S_OK);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(C::CpteParalCondCountFromI(200.0, 100.0, 1.0, n), QVE_S_OK);
    EXPECT_EQ(n, 2);
    // A count of 1e9 does not fit the 16-bit output, so it is a failure and not a wrapped number.
    EXPECT_EQ(C::CpteParalCondCountFromI(1e9, 1.0, 1.0, n), QVE_E_FAIL);
    EXPECT_EQ(C::CpteParalCondCountFromI(1.0, 0.0, 1.0, n), QVE_E_DIV_BY_ZERO);

    // Iz = 15 S^0.625: at 16 mm² 15 * 2^2.5 = 84.852...
    EXPECT_DOUBLE_EQ(C::Iz_Formula1(16.0, 15.0, 0.625), 15.0 * std::pow(16.0, 0.625));
    double s = 0.0;
    EXPECT_EQ(C::CpteSectionFromI_Formula1(15.0 * 32.0, 15.0, 0.625 * 2.0, s), QVE_S_OK); // (32)^(1/1.25) = 16
    EXPECT_NEAR(s, 16.0, 1e-12);
    // The coefficient divides the current and the exponent divides 1, so each of them is refused
    // when zero.
    EXPECT_EQ(C::CpteSectionFromI_Formula1(10.0, 0.0, 0.5, s), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(C::CpteSectionFromI_Formula1(10.0, 1.0, 0.0, s), QVE_E_DIV_BY_ZERO);
}

TEST(ElecComputations, SectionFromTwoTermFormula)
{
    double s = -1.0;
    // B = 0: the one-term answer.
    EXPECT_EQ(C::CpteSectionFromI_Formula2(100.0, 10.0, 0.5, 0.0, 0.3, s), QVE_S_OK);
    EXPECT_NEAR(s, 100.0, 1e-12);
    // I <= 0.004 rounds to 0: no stepping.
    EXPECT_EQ(C::CpteSectionFromI_Formula2(0.004, 10.0, 0.5, 1.0, 0.3, s), QVE_S_OK);
    EXPECT_DOUBLE_EQ(s, std::pow(0.004 / 10.0, 2.0));
    // Iz = 10 S^0.5 - 1 S^0.25; for 100 A start at S = 100 (F = 96.84), step 0.05 until F >= 100.
    EXPECT_EQ(C::CpteSectionFromI_Formula2(100.0, 10.0, 0.5, 1.0, 0.25, s), QVE_S_OK);
    double ref = 100.0;
    for (;;) {
        const double f = std::round(100.0 * (10.0 * std::sqrt(ref) - std::pow(ref, 0.25))) / 100.0;
        // The step is added before the test, so the result lies one step past the first section
        // that reaches the current. Adding 0.05 again and again also repeats the rounding of the
        // stepping, which 100 + n * 0.05 would not.
        ref += 0.05;
        if (f >= 100.0)
            break;
    }
    EXPECT_DOUBLE_EQ(s, ref);
    // One step back is the section that passed. Its value was rounded to hundredths, so it may lie
    // slightly below 100.
    EXPECT_GT(10.0 * std::sqrt(s - 0.05) - std::pow(s - 0.05, 0.25), 99.99);
    // A formula that never reaches the current ends with a failure.
    EXPECT_EQ(C::CpteSectionFromI_Formula2(100.0, 1.0, 0.5, 1.0, 0.6, s), QVE_E_FAIL);
    EXPECT_EQ(C::CpteSectionFromI_Formula2(100.0, 0.0, 0.5, 1.0, 0.6, s), QVE_E_DIV_BY_ZERO);
}

TEST(ElecComputations, TemperatureAndScaling)
{
    // Equal temperatures return the resistance as given; the NaN coefficient would show if it were
    // used.
    EXPECT_EQ(C::GetResistAtNewTemperature(20.0, 0.123, 20.0, std::nan("")), 0.123);
    // 1 * (1 + 0.004 * (70 - 20)) = 1.2.
    EXPECT_DOUBLE_EQ(C::GetResistAtNewTemperature(70.0, 1.0, 20.0, 0.004), 1.2);
    double out = 0.0;
    // Equal second and third arguments give the value back before any division, so 0 and 0
    // succeed; 0 and 1 do not.
    EXPECT_EQ(C::Lambda(5.0, 0.0, 0.0, out), QVE_S_OK);
    EXPECT_EQ(out, 5.0);
    EXPECT_EQ(C::Lambda(5.0, 0.0, 1.0, out), QVE_E_DIV_BY_ZERO);
    // Scales by the third argument over the second: 5 * 60 / 50 = 6.
    EXPECT_EQ(C::Lambda(5.0, 50.0, 60.0, out), QVE_S_OK);
    EXPECT_DOUBLE_EQ(out, 6.0);
}

TEST(ElecComputations, ThermalStress)
{
    using TS = C::QVThermalStress;
    double s = 0.0;
    // 10 kA for 0.04 s, k = 115: 10000 * 0.2 / 115 = 17.39 mm².
    EXPECT_EQ(TS::Section(10000.0, 1, 115.0, 0.04, s), QVE_S_OK);
    EXPECT_DOUBLE_EQ(s, 10000.0 * 0.2 / 115.0);
    EXPECT_EQ(TS::Section(10000.0, 0, 115.0, 0.04, s), QVE_E_DIV_BY_ZERO);
    uint16_t n = 0;
    EXPECT_EQ(TS::ConductorParallelCount(50000.0, 115.0, 1.0, 240.0, n), QVE_S_OK);
    EXPECT_EQ(n, 2); // 50000 / 27600 = 1.81

    // The markers -1 and 99 show which of the two fields a failing call has written.
    TS::QVConductorsDataResult r{-1.0, 99};
    EXPECT_EQ(TS::SizingConductors({50000.0, 1.0, 115.0, 240.0}, r), QVE_S_OK);
    EXPECT_EQ(r.parallelCount, 2);
    // The current is shared by the two conductors found: 50000 / (115 * 2) = 217.39 mm².
    EXPECT_DOUBLE_EQ(r.section, 50000.0 / 230.0);
    r = {-1.0, 99};
    // No current needs 0 conductors. That count is stored first, then the section fails on
    // dividing by it and keeps its marker.
    EXPECT_EQ(TS::SizingConductors({0.0, 1.0, 115.0, 240.0}, r), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(r.parallelCount, 0);
    EXPECT_EQ(r.section, -1.0);
    r = {-1.0, 99};
    // A zero third field already stops the count, so neither field is written.
    EXPECT_EQ(TS::SizingConductors({1.0, 1.0, 0.0, 240.0}, r), QVE_E_DIV_BY_ZERO);
    EXPECT_EQ(r.parallelCount, 99);
}

} // namespace
} // namespace qv::elec
