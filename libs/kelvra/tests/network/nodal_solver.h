// Independent reference for equivalent impedances: nodal admittance equations
// solved by Gaussian elimination, the sources joined as the reference node.
#pragma once

#include <complex>
#include <cstdlib>
#include <set>
#include <vector>

namespace qv::elec::testing {

// NodalEquivalentImpedance divides by z, so zero impedances are not allowed there.
struct TestBranch {
    int a;
    int b;
    std::complex<double> z;
};

// Holds the sources at zero voltage, feeds 1 A into the target and reads its voltage, which equals
// the impedance: a single branch of 1+1j returns 1+1j. Each node needs a path to a source, or the
// matrix becomes singular.
inline std::complex<double> NodalEquivalentImpedance(int nodeCount, const std::vector<TestBranch>& branches,
                                                     const std::set<int>& sources, int target)
{
    using cx = std::complex<double>;
    if (sources.count(target) != 0)
        return cx(0, 0);
    // Index of each non-source node in the system; sources are the reference.
    std::vector<int> index(static_cast<size_t>(nodeCount), -1);
    int n = 0;
    for (int i = 0; i < nodeCount; ++i) {
        if (sources.count(i) == 0)
            index[static_cast<size_t>(i)] = n++;
    }
    std::vector<std::vector<cx>> y(static_cast<size_t>(n), std::vector<cx>(static_cast<size_t>(n + 1), cx(0, 0)));
    for (const auto& br : branches) {
        const cx g = cx(1, 0) / br.z;
        const int ia = index[static_cast<size_t>(br.a)], ib = index[static_cast<size_t>(br.b)];
        // A branch to a source adds only to the diagonal of its other end, the source's voltage
        // being zero.
        if (ia >= 0)
            y[ia][ia] += g;
        if (ib >= 0)
            y[ib][ib] += g;
        if (ia >= 0 && ib >= 0) {
            y[ia][ib] -= g;
            y[ib][ia] -= g;
        }
    }
    y[index[static_cast<size_t>(target)]][static_cast<size_t>(n)] = cx(1, 0);
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r) {
            if (std::abs(y[r][col]) > std::abs(y[pivot][col]))
                pivot = r;
        }
        // Swapping rows leaves the order of the unknowns alone, so t below still names the
        // target's column.
        std::swap(y[col], y[pivot]);
        // Clearing above the diagonal too leaves one unknown per row and makes back substitution
        // unnecessary.
        for (int r = 0; r < n; ++r) {
            if (r == col)
                continue;
            const cx f = y[r][col] / y[col][col];
            for (int k = col; k <= n; ++k)
                y[r][k] -= f * y[col][k];
        }
    }
    const int t = index[static_cast<size_t>(target)];
    return y[t][static_cast<size_t>(n)] / y[t][t];
}

} // namespace qv::elec::testing
