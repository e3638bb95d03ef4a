// Member-by-member operations of the impedance and current sets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kelvra/qv_physics_calcs.h"
#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_sc_impedance_sets.h"

namespace qv::elec {
namespace {

using cx = std::complex<double>;
using Set = QVSCImpedanceSetModelSTP;
using Symm = QVSCSymmImpedanceSetModelSTP;

// The library's own infinite value in both parts, which is how an open branch is written in these
// sets.
cx Infinite()
{
    const double v = qv::mp::QVPhysicsCalcs::GetInfiniteEquivalentValue(qv::mp::PQT_IMPEDANCE);
    return cx(v, v);
}
// Both parts must be infinite, and the library's test is used rather than a comparison with
// Infinite().
bool IsInfinite(const cx& z)
{
    using qv::mp::QVPhysicsCalcs;
    return QVPhysicsCalcs::IsValueEquivalentToInfinite(z.real(), qv::mp::PQT_IMPEDANCE) &&
           QVPhysicsCalcs::IsValueEquivalentToInfinite(z.imag(), qv::mp::PQT_IMPEDANCE);
}

// Gives each member its own multiple of base, so a mix-up of members shows. With base 1, member 3
// (SubTransientMax) holds 4 and member 5 (SteadyMax) holds 6.
Set Filled(cx base)
{
    Set s;
    for (int i = 0; i < Set::kCount; ++i)
        s[i] = base * double(i + 1);
    return s;
}

TEST(ImpedanceSets, DefaultSetIsNullAndNegativeZeroStillCounts)
{
    Set s;
    EXPECT_TRUE(Set::IsNull(s));
    // -0.0 equals 0.0 in floating point, so the set is still null; a comparison of bytes would say
    // otherwise.
    s.TransientMax = cx(-0.0, 0.0);
    EXPECT_TRUE(Set::IsNull(s));
    // NaN is unequal to zero, so a set holding one is not taken for an empty set.
    s.SteadyMin = cx(std::numeric_limits<double>::quiet_NaN(), 0.0);
    EXPECT_FALSE(Set::IsNull(s));
}

TEST(ImpedanceSets, SymmetricalSetIsNotNullWhenOnlyZeroSequenceHoldsAValue)
{
    Symm s{};
    EXPECT_TRUE(Symm::IsNull(s));
    // Z1 and Z2 stay null, and 1e-9 is tiny: the check has to reach the last sequence and apply no
    // tolerance that would swallow it.
    s.Z0.SteadyMax = cx(0.0, 1e-9);
    EXPECT_FALSE(Symm::IsNull(s));
}

TEST(ImpedanceSets, SerieKeepsAnInfiniteMemberAndAddsTheOthers)
{
    Set a = Filled(cx(1, 2));
    a.SubTransientMax = Infinite();
    Set acc = Filled(cx(0.5, 0.5));
    // The second argument is both operand and result. For member 1 this gives (2+4j) + (1+1j) =
    // 3+5j.
    Set::Serie(a, acc);
    EXPECT_TRUE(IsInfinite(acc.SubTransientMax));
    // Index 3 is left out because it is SubTransientMax, checked above as infinite.
    for (int i : {0, 1, 2, 4, 5})
        EXPECT_EQ(acc[i], cx(1, 2) * double(i + 1) + cx(0.5, 0.5) * double(i + 1)) << i;
}

TEST(ImpedanceSets, ParallelOfAMotorLikeSetChangesOnlyItsFiniteMember)
{
    Set motor;
    for (int i = 0; i < Set::kCount; ++i)
        motor[i] = Infinite();
    motor.SubTransientMax = cx(2, 2);
    Set network = Filled(cx(2, 2));
    // Parallel overwrites network, so the copy is needed to show that the other members come back
    // exactly equal, not just close.
    const Set before = network;
    Set::Parallel(motor, network);
    for (int i = 0; i < Set::kCount; ++i) {
        // Member 3 of the network is 4 x (2+2j) = 8+8j; with 1+j taken out, 2 x 8 / (2 + 8) = 1.6.
        if (i == 3)
            EXPECT_NEAR(std::abs(network[i] - cx(1.6, 1.6)), 0.0, 1e-12); // 2+2j || 8+8j
        else
            EXPECT_EQ(network[i], before[i]) << i;
    }
}

TEST(ImpedanceSets, ParallelWithAZeroSumGivesZero)
{
    Set a = Filled(cx(1, 1));
    Set acc = Filled(cx(-1, -1));
    // Each pair sums to zero, which would divide by zero in ab / (a + b); the result is defined as
    // zero instead.
    Set::Parallel(a, acc);
    EXPECT_TRUE(Set::IsNull(acc));
}

TEST(ImpedanceSets, MultiplyByZeroNullsEvenInfiniteMembers)
{
    Symm s{};
    s.Z1 = Filled(cx(1, 1));
    s.Z1.SteadyMin = Infinite();
    s.Z0.TransientMin = Infinite();
    // A zero coefficient must win over the infinite value, which a series step would keep.
    Symm::MultiplyByCoefficient(s, 0.0);
    EXPECT_TRUE(Symm::IsNull(s));
    Set c = Filled(cx(1, 0));
    // The coefficient may be complex: SteadyMax is 6, and 6 x j gives 6j.
    Set::MultiplyByCoefficient(c, cx(0, 1));
    EXPECT_EQ(c.SteadyMax, cx(0, 6));
}

TEST(ImpedanceSets, StarDeltaConvertsEachMemberOnItsOwn)
{
    Set a = Filled(cx(1, 2)), b = Filled(cx(2, 1)), c = Filled(cx(3, 3));
    b.TransientMin = Infinite();
    // The conversions work in place, so the scalar reference needs its own copies of the inputs.
    Set ea = a, eb = b, ec = c;
    Set::StarToDelta(a, b, c);
    for (int i = 0; i < Set::kCount; ++i) {
        QVElecComputations::StarToDeltaImpedances(ea[i], eb[i], ec[i]);
        EXPECT_EQ(a[i], ea[i]) << i;
        EXPECT_EQ(b[i], eb[i]) << i;
        EXPECT_EQ(c[i], ec[i]) << i;
    }
    // Here ea, eb and ec already hold the delta values from the loop above, so both ways start the
    // return conversion from the same numbers.
    Set::DeltaToStar(a, b, c);
    for (int i = 0; i < Set::kCount; ++i) {
        QVElecComputations::DeltaToStarImpedances(ea[i], eb[i], ec[i]);
        EXPECT_EQ(a[i], ea[i]) << i;
    }
}

// expectedFraction is the part of each current that flows through branch A when A and B are in
// parallel.
struct DivisorCase {
    const char* name;
    bool zaNull;
    bool zbNull;
    double expectedFraction;
};

class ImpedanceDivisor : public ::testing::TestWithParam<DivisorCase> {};

TEST_P(ImpedanceDivisor, DividesEveryCurrent)
{
    const DivisorCase& c = GetParam();
    Symm z{};
    z.Z1 = Filled(cx(1, 3));
    z.Z2 = Filled(cx(1, 2));
    z.Z0 = Filled(cx(2, 5));
    const Symm za = c.zaNull ? Symm{} : z;
    const Symm zb = c.zbNull ? Symm{} : z;
    QVSCCurrentSetModelSTP currents{};
    // A different complex value per member, so that a current written to the wrong place is
    // noticed.
    for (int i = 0; i < QVSCCurrentSetModelSTP::kCount; ++i)
        currents[i] = cx(1000.0 * (i + 1), -50.0 * i);
    QVSCCurrentSetModelSTP out{};
    QVShortCircuitCurrentPoint::ImpedanceDivisor(currents, za, zb, out);
    // Must run before the in-place call below, which replaces the currents this loop compares
    // with.
    for (int i = 0; i < QVSCCurrentSetModelSTP::kCount; ++i)
        EXPECT_NEAR(std::abs(out[i] - currents[i] * c.expectedFraction), 0.0, 1e-9) << i;
    // In place: the record given as both input and output.
    QVShortCircuitCurrentPoint::ImpedanceDivisor(currents, za, zb, currents);
    for (int i = 0; i < QVSCCurrentSetModelSTP::kCount; ++i)
        EXPECT_NEAR(std::abs(out[i] - currents[i]), 0.0, 1e-9) << i;
}

// A null impedance acts as a direct path: if B is null it takes everything and A gets 0, if A is
// null it gets all. With both null the quotient would be 0/0, and the rule is 0.
INSTANTIATE_TEST_SUITE_P(Cases, ImpedanceDivisor,
                         ::testing::Values(DivisorCase{"EqualBranchesHalve", false, false, 0.5},
                                           DivisorCase{"NullBGivesZero", false, true, 0.0},
                                           DivisorCase{"BothNullGiveZero", true, true, 0.0},
                                           DivisorCase{"NullATakesAll", true, false, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImpedanceSets, DivisorUsesTheSequencesOfEachFaultType)
{
    // Z0 differs between the branches: only the earth-fault members feel it.
    Symm za{}, zb{};
    za.Z1 = zb.Z1 = Filled(cx(1, 0));
    za.Z2 = zb.Z2 = Filled(cx(1, 0));
    // zb.Z0 stays null, so the branches differ in the zero sequence alone.
    za.Z0 = Filled(cx(4, 0));
    QVSCCurrentSetModelSTP currents{};
    for (int i = 0; i < QVSCCurrentSetModelSTP::kCount; ++i)
        currents[i] = cx(1.0, 0.0);
    QVSCCurrentSetModelSTP out{};
    QVShortCircuitCurrentPoint::ImpedanceDivisor(currents, za, zb, out);
    // Three-phase and two-phase currents do not involve Z0, so the equal branches still share them
    // by halves.
    EXPECT_NEAR(out.Ik3SubTransientMax.real(), 0.5, 1e-12);
    EXPECT_NEAR(out.Ik2TransientMin.real(), 0.5, 1e-12);
    // Ik1 sub-transient max: S(A) = 4 + 4 + 16, S(B) = 4 + 4.
    EXPECT_NEAR(out.Ik1SubTransientMax.real(), 8.0 / 32.0, 1e-12);
}

} // namespace
} // namespace qv::elec
