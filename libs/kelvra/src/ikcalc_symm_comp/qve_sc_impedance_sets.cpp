// Member-by-member operations of the short-circuit impedance and current sets.
#include "kelvra/qve_sc_impedance_sets.h"

#include "kelvra/qve_elec_computations.h"

namespace qv::elec {

using cx = std::complex<double>;
using Set = QVSCImpedanceSetModelSTP;
using Symm = QVSCSymmImpedanceSetModelSTP;

// Applies the network operations to whole impedance sets, one member at a time, so that each
// member is reduced as a separate network. The series and parallel forms leave their first
// argument alone and accumulate into the second, while the star and delta forms overwrite all
// three arguments. The variants for symmetrical sets repeat the operation on Z1, Z2 and Z0
// independently. The last function uses these sets to split a fault current between two paths.
void Set::Serie(const Set& a, Set& acc)
{
    for (int i = 0; i < kCount; ++i)
        QVElecComputations::SerieImpedance(a[i], acc[i]);
}

void Set::Parallel(const Set& a, Set& acc)
{
    for (int i = 0; i < kCount; ++i)
        QVElecComputations::ParallelImpedance(a[i], acc[i]);
}

// The converted values replace the inputs in place. The status of each conversion is dropped, so a
// member that fails does not stop the others and the caller is not told.
void Set::StarToDelta(Set& a, Set& b, Set& c)
{
    for (int i = 0; i < kCount; ++i)
        (void)QVElecComputations::StarToDeltaImpedances(a[i], b[i], c[i]);
}

void Set::DeltaToStar(Set& a, Set& b, Set& c)
{
    for (int i = 0; i < kCount; ++i)
        (void)QVElecComputations::DeltaToStarImpedances(a[i], b[i], c[i]);
}

void Set::MultiplyByCoefficient(Set& set, double k)
{
    for (int i = 0; i < kCount; ++i)
        set[i] = cx(set[i].real() * k, set[i].imag() * k);
}

void Set::MultiplyByCoefficient(Set& set, const cx& k)
{
    for (int i = 0; i < kCount; ++i)
        set[i] = set[i] * k;
}

// A single nonzero part makes the set non-null, and so does a NaN, because it does not compare
// equal to zero.
bool Set::IsNull(const Set& set)
{
    for (int i = 0; i < kCount; ++i) {
        if (!(set[i].real() == 0.0) || !(set[i].imag() == 0.0))
            return false;
    }
    return true;
}

void Symm::Serie(const Symm& a, Symm& acc)
{
    Set::Serie(a.Z1, acc.Z1);
    Set::Serie(a.Z2, acc.Z2);
    Set::Serie(a.Z0, acc.Z0);
}

void Symm::Parallel(const Symm& a, Symm& acc)
{
    Set::Parallel(a.Z1, acc.Z1);
    Set::Parallel(a.Z2, acc.Z2);
    Set::Parallel(a.Z0, acc.Z0);
}

void Symm::StarToDelta(Symm& a, Symm& b, Symm& c)
{
    Set::StarToDelta(a.Z1, b.Z1, c.Z1);
    Set::StarToDelta(a.Z2, b.Z2, c.Z2);
    Set::StarToDelta(a.Z0, b.Z0, c.Z0);
}

void Symm::DeltaToStar(Symm& a, Symm& b, Symm& c)
{
    Set::DeltaToStar(a.Z1, b.Z1, c.Z1);
    Set::DeltaToStar(a.Z2, b.Z2, c.Z2);
    Set::DeltaToStar(a.Z0, b.Z0, c.Z0);
}

void Symm::MultiplyByCoefficient(Symm& set, double k)
{
    Set::MultiplyByCoefficient(set.Z1, k);
    Set::MultiplyByCoefficient(set.Z2, k);
    Set::MultiplyByCoefficient(set.Z0, k);
}

void Symm::MultiplyByCoefficient(Symm& set, const cx& k)
{
    Set::MultiplyByCoefficient(set.Z1, k);
    Set::MultiplyByCoefficient(set.Z2, k);
    Set::MultiplyByCoefficient(set.Z0, k);
}

// Null only when all three sequences are, so a point that merely lacks Z0 is not null.
bool Symm::IsNull(const Symm& set) { return Set::IsNull(set.Z1) && Set::IsNull(set.Z2) && Set::IsNull(set.Z0); }

namespace {

// The impedance sum of a fault type for one member of the current set.
cx FaultSum(const Symm& z, int member)
{
    // The index must follow the member order of the current set: 0 to 2 use Z1 alone, 3 and 4 add
    // Z2, and 5 to 8 add Z2 and Z0.
    switch (member) {
    case 0: return z.Z1.SubTransientMax;
    case 1: return z.Z1.TransientMax;
    case 2: return z.Z1.SteadyMax;
    case 3: return z.Z1.SubTransientMin + z.Z2.SubTransientMin;
    case 4: return z.Z1.TransientMin + z.Z2.TransientMin;
    case 5: return z.Z1.SubTransientMin + z.Z2.SubTransientMin + z.Z0.SubTransientMin;
    case 6: return z.Z1.TransientMin + z.Z2.TransientMin + z.Z0.TransientMin;
    case 7: return z.Z1.SubTransientMax + z.Z2.SubTransientMax + z.Z0.SubTransientMax;
    default: return z.Z1.TransientMax + z.Z2.TransientMax + z.Z0.TransientMax;
    }
}

} // namespace

// Gives the share of each current that flows through za when zb lies in parallel: the current
// times zb / (za + zb). With sums of 3 for za and 1 for zb, a current of 1000 leaves 250.
void QVShortCircuitCurrentPoint::ImpedanceDivisor(const QVSCCurrentSetModelSTP& currents, const Symm& za,
                                                  const Symm& zb, QVSCCurrentSetModelSTP& out)
{
    for (int i = 0; i < QVSCCurrentSetModelSTP::kCount; ++i) {
        const cx sb = FaultSum(zb, i);
        const cx divisor = FaultSum(za, i) + sb;
        cx q;
        // Where the sum cannot be divided by, the share becomes zero and the other members are
        // still computed.
        if (Failed(detail::CheckedComplexDivision(sb, divisor, q))) {
            out[i] = cx(0.0, 0.0);
            continue;
        }
        const cx current = currents[i];
        out[i] = q * current;
    }
}

} // namespace qv::elec
