// The impedance between two nodes of a network by its nodal admittance
// equations: what the two-terminal reduction cannot reduce (a network that is
// not planar seen from its two terminals) is solved this way.
#include <cmath>
#include <functional>
#include <numeric>
#include <unordered_map>

#include "kelvra/qv_physics_calcs.h"
#include "kelvra/qve_calc_network_tools.h"

namespace qv::elec {

namespace {

using cx = std::complex<double>;
using qv::mp::QVPhysicsCalcs;

// Finds the impedance between two nodes from the voltage that one ampere causes.
// SolveEdgesImpedance turns graph node ids into consecutive indices and hands the branches to
// SolveTwoTerminalImpedance. That merges nodes joined by zero impedance, leaves out open branches,
// sets up one equation for each node the target reaches and solves them by elimination. A branch
// counts as open only when both parts of its impedance do, and an unreachable source is reported
// in the same form, with both parts set.
bool IsOpen(const cx& z)
{
    return QVPhysicsCalcs::IsValueEquivalentToInfinite(z.real(), qv::mp::PQT_IMPEDANCE) &&
           QVPhysicsCalcs::IsValueEquivalentToInfinite(z.imag(), qv::mp::PQT_IMPEDANCE);
}

// Disjoint sets of nodes that are electrically one. A root is its own parent and stands for its
// whole set.
struct Classes {
    std::vector<int32_t> parent;
    explicit Classes(int32_t n) : parent(static_cast<size_t>(n)) { std::iota(parent.begin(), parent.end(), 0); }
    // Shortens the path while it climbs: with parents {1, 2, 3, 3}, Find(0) points 0 at 2, moves
    // to 2 and ends at 3. Later lookups of 0 skip node 1.
    int32_t Find(int32_t x)
    {
        while (parent[static_cast<size_t>(x)] != x)
            x = parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        return x;
    }
    void Join(int32_t a, int32_t b) { parent[static_cast<size_t>(Find(a))] = Find(b); }
};

} // namespace

// z is written only when QVE_S_OK is returned.
QVResult SolveTwoTerminalImpedance(int32_t nodeCount, const std::vector<QVNodalBranch>& branches, int32_t source,
                                   int32_t target, std::complex<double>& z)
{
    if (nodeCount <= 0 || source < 0 || source >= nodeCount || target < 0 || target >= nodeCount)
        return QVE_E_INVALID_ARG;
    for (const QVNodalBranch& b : branches) {
        if (b.a < 0 || b.a >= nodeCount || b.b < 0 || b.b >= nodeCount)
            return QVE_E_INVALID_ARG;
        // An open branch must therefore come as the finite value that stands for infinite; a real
        // infinity or a NaN is refused.
        if (!std::isfinite(b.z.real()) || !std::isfinite(b.z.imag()))
            return QVE_E_INVALID_PARAM;
    }
    // Branches without impedance join their nodes into one; open ones are left out.
    Classes classes(nodeCount);
    for (const QVNodalBranch& b : branches)
        if (b.z == cx(0.0, 0.0))
            classes.Join(b.a, b.b);
    // Valid as roots only because all joins are done; a later Join could make either of them an
    // ordinary member.
    const int32_t s = classes.Find(source), t = classes.Find(target);
    if (s == t) {
        z = cx(0.0, 0.0);
        return QVE_S_OK;
    }
    // The nodes connected to the target; the source is the reference.
    std::vector<std::vector<size_t>> incident(static_cast<size_t>(nodeCount));
    for (size_t i = 0; i < branches.size(); ++i) {
        const QVNodalBranch& b = branches[i];
        // A branch with both ends in one class is shorted and carries no current.
        if (b.z == cx(0.0, 0.0) || IsOpen(b.z) || classes.Find(b.a) == classes.Find(b.b))
            continue;
        incident[static_cast<size_t>(classes.Find(b.a))].push_back(i);
        incident[static_cast<size_t>(classes.Find(b.b))].push_back(i);
    }
    std::vector<int32_t> index(static_cast<size_t>(nodeCount), -1);
    std::vector<int32_t> queue{t};
    index[static_cast<size_t>(t)] = 0;
    bool sourceReached = false;
    int32_t unknowns = 1;
    for (size_t q = 0; q < queue.size(); ++q) {
        for (const size_t i : incident[static_cast<size_t>(queue[q])]) {
            const int32_t a = classes.Find(branches[i].a), b = classes.Find(branches[i].b);
            const int32_t other = a == queue[q] ? b : a;
            // The source is noted but not queued, so the search does not go past it. Nodes that
            // hang only behind the source get no unknown, and neither do parts the target cannot
            // reach, whose equations would have no tie to the reference.
            if (other == s) {
                sourceReached = true;
            } else if (index[static_cast<size_t>(other)] < 0) {
                index[static_cast<size_t>(other)] = unknowns++;
                queue.push_back(other);
            }
        }
    }
    if (!sourceReached) {
        const double open = QVPhysicsCalcs::GetInfiniteEquivalentValue(qv::mp::PQT_IMPEDANCE);
        z = cx(open, open);
        return QVE_S_OK;
    }
    // Y V = I with one ampere into the target: V(target) is the impedance.
    const size_t n = static_cast<size_t>(unknowns);
    std::vector<cx> y(n * n, cx(0.0, 0.0)), v(n, cx(0.0, 0.0));
    const auto at = [&](size_t r, size_t c) -> cx& { return y[r * n + c]; };
    const auto unknown = [&](int32_t c) { return c == s ? -1 : index[static_cast<size_t>(c)]; };
    for (const QVNodalBranch& b : branches) {
        const int32_t ca = classes.Find(b.a), cb = classes.Find(b.b);
        if (ca == cb || b.z == cx(0.0, 0.0) || IsOpen(b.z))
            continue;
        const int32_t ia = unknown(ca), ib = unknown(cb);
        if (ia < 0 && ib < 0)
            continue; // a part the target does not reach
        // A branch with a single unknown ends at the source. The source is at zero volts, so the
        // branch adds only to the diagonal. For target -2 ohms- m -3 ohms- source the rows are
        // (0.5, -0.5) and (-0.5, 0.833), which give 3 volts at m and 5 at the target: 5 ohms.
        const cx g = cx(1.0, 0.0) / b.z;
        if (ia >= 0)
            at(static_cast<size_t>(ia), static_cast<size_t>(ia)) += g;
        if (ib >= 0)
            at(static_cast<size_t>(ib), static_cast<size_t>(ib)) += g;
        if (ia >= 0 && ib >= 0) {
            at(static_cast<size_t>(ia), static_cast<size_t>(ib)) -= g;
            at(static_cast<size_t>(ib), static_cast<size_t>(ia)) -= g;
        }
    }
    // The target was numbered 0, so the ampere enters in row 0. Pivoting swaps rows and not
    // unknowns, so v[0] is still the target's voltage at the end.
    v[0] = cx(1.0, 0.0);
    // Gaussian elimination with partial pivoting, then back substitution.
    for (size_t c = 0; c < n; ++c) {
        // A diagonal can be zero in a solvable network: branches of +j and -j ohms at one node
        // have admittances -j and +j, which cancel. A row swap then finds a usable pivot.
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::abs(at(r, c)) > std::abs(at(pivot, c)))
                pivot = r;
        // No usable pivot in the whole column means that the equations have no unique solution.
        if (at(pivot, c) == cx(0.0, 0.0))
            return QVE_E_DIV_BY_ZERO;
        if (pivot != c) {
            for (size_t k = c; k < n; ++k)
                std::swap(at(c, k), at(pivot, k));
            std::swap(v[c], v[pivot]);
        }
        for (size_t r = c + 1; r < n; ++r) {
            if (at(r, c) == cx(0.0, 0.0))
                continue;
            const cx f = at(r, c) / at(c, c);
            for (size_t k = c; k < n; ++k)
                at(r, k) -= f * at(c, k);
            v[r] -= f * v[c];
        }
    }
    // Runs from the last row up, since each row needs the voltages of the higher columns, which v
    // already holds by then.
    for (size_t c = n; c-- > 0;) {
        cx sum = v[c];
        for (size_t k = c + 1; k < n; ++k)
            sum -= at(c, k) * v[k];
        v[c] = sum / at(c, c);
    }
    if (!std::isfinite(v[0].real()) || !std::isfinite(v[0].imag()))
        return QVE_E_DIV_BY_ZERO;
    z = v[0];
    return QVE_S_OK;
}

QVResult SolveEdgesImpedance(const std::vector<QVReductionEdge>& edges, int32_t source, int32_t target,
                             const std::function<std::complex<double>(int32_t)>& impedance, std::complex<double>& z)
{
    std::unordered_map<int32_t, int32_t> index{{source, 0}};
    // The size is read before the insertion, so a new id gets the next free index. With source 7,
    // target 9 and an edge 7-4, the indices are 7:0, 9:1, 4:2.
    const auto node = [&](int32_t id) { return index.try_emplace(id, static_cast<int32_t>(index.size())).first->second; };
    // Registered before the edges, so a target that no edge touches still has a valid index and
    // the result is open instead of an argument error.
    const int32_t t = node(target);
    std::vector<QVNodalBranch> branches;
    branches.reserve(edges.size());
    for (const QVReductionEdge& e : edges) {
        const int32_t a = node(e.from), b = node(e.to);
        branches.push_back({a, b, impedance(e.edge)});
    }
    return SolveTwoTerminalImpedance(static_cast<int32_t>(index.size()), branches, 0, t, z);
}

} // namespace qv::elec
