// The nodal solution of what the two-terminal reduction cannot reduce: on
// random meshed networks it agrees with the reduction wherever the reduction
// applies, and with the tests' own nodal reference everywhere; identical
// networks give identical bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "kelvra/qve_calc_network_tools.h"
#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_equivalent_impedance_calculator.h"
#include "nodal_solver.h"

namespace qv::elec::testing {
namespace {

using cx = std::complex<double>;

// Branch ends are indices from 0 to nodes - 1. Several branches may join the same pair of nodes,
// so they are told apart by their position in the vector.
struct RandomNetwork {
    int nodes;
    std::vector<TestBranch> branches;
};

// A random spanning tree from node 0, then random chords; impedances of
// cables and lines (R and X from 1 to 50 mOhm). Source 0, target the last node.
RandomNetwork Meshed(std::mt19937& random)
{
    std::uniform_int_distribution<int> size(6, 14);
    std::uniform_real_distribution<double> ohms(0.001, 0.05);
    RandomNetwork n{size(random), {}};
    // Joining node i to one of the nodes 0 to i - 1 keeps the network connected whatever the
    // chords do; node 4 hangs on one of 0 to 3. The reference needs this, as an unconnected node
    // would make its matrix singular.
    for (int i = 1; i < n.nodes; ++i)
        n.branches.push_back({std::uniform_int_distribution<int>(0, i - 1)(random), i, cx(ohms(random), ohms(random))});
    // With 10 nodes this draws 5 to 30 chords, so that both sparse networks and dense ones turn
    // up; the test below requires reducible and irreducible ones.
    const int chords = std::uniform_int_distribution<int>(n.nodes / 2, 3 * n.nodes)(random);
    for (int c = 0; c < chords; ++c) {
        const int a = std::uniform_int_distribution<int>(0, n.nodes - 1)(random);
        const int b = std::uniform_int_distribution<int>(0, n.nodes - 1)(random);
        if (a != b)
            n.branches.push_back({a, b, cx(ohms(random), ohms(random))});
    }
    return n;
}

// The reduction alone, with the impedances of the branches (edge value: the
// branch's index + 1; 0, the reduction's own edges, no impedance).
class ImpedanceSteps final : public QVReductionVisitor {
public:
    ImpedanceSteps(QVGraph& graph, const std::vector<TestBranch>& branches) : g(graph), b(branches) {}
    QVResult OnStart(int32_t, int32_t) override
    {
        // Indexed by edge id and sized once: the steps must work on ids that exist at this point,
        // since no later callback grows the vector.
        z.assign(static_cast<size_t>(g.GetMaxEdgeId() + 1), cx(0, 0));
        // An edge of value 3 takes the impedance of branches[2]; edges of value 0 keep zero, which
        // changes nothing in series.
        for (int32_t e = g.FirstEdge(); e != -1; e = g.NextEdge(e))
            if (const auto v = g.GetEdgeValue(e); v > 0)
                z[static_cast<size_t>(e)] = b[static_cast<size_t>(v - 1)].z;
        return QVE_S_OK;
    }
    // The kept edge goes in second place and its slot carries the combined impedance on, because
    // later steps and OnResult look values up by the surviving id.
    void OnSerie(int32_t k, int32_t r) override { QVElecComputations::SerieImpedance(z[r], z[k]); }
    void OnMarkedEdgesMerged(const std::vector<int32_t>&) override {}
    void OnParallel(int32_t k, int32_t r) override { QVElecComputations::ParallelImpedance(z[r], z[k]); }
    void OnStarToDelta(int32_t x, int32_t y, int32_t w) override
    {
        QVElecComputations::StarToDeltaImpedances(z[x], z[y], z[w]);
    }
    void OnDeltaToStar(int32_t x, int32_t y, int32_t w) override
    {
        QVElecComputations::DeltaToStarImpedances(z[x], z[y], z[w]);
    }
    void OnResult(int32_t e) override { result = z[static_cast<size_t>(e)]; }
    // Negative start value that no network of positive resistances can yield, so a missing
    // OnResult shows up in a comparison.
    cx result{-1, -1};

private:
    QVGraph& g;
    const std::vector<TestBranch>& b;
    std::vector<cx> z;
};

// Builds a fresh graph for each call, since the reduction rewrites the graph it is given; z means
// something only when the result is QVE_S_OK.
QVResult Reduce(const RandomNetwork& n, cx& z)
{
    QVGraphPtr g = CreateGraphOfKind(QVGraph::eUndirected);
    EXPECT_TRUE(g);
    std::vector<int32_t> ids;
    for (int i = 0; i < n.nodes; ++i)
        ids.push_back(g->AddNode(i + 1));
    // The value i + 1 is what OnStart turns back into a branch index; starting from 0 would make
    // the first branch look like one of the reduction's own edges.
    for (size_t i = 0; i < n.branches.size(); ++i)
        g->AddEdge(ids[size_t(n.branches[i].a)], ids[size_t(n.branches[i].b)], QVGraph::Value(i + 1));
    ImpedanceSteps steps(*g, n.branches);
    const QVResult r = ReduceTwoTerminalNetwork(*g, {ids[0]}, ids.back(), steps, nullptr);
    z = steps.result;
    return r;
}

std::vector<QVNodalBranch> Nodal(const RandomNetwork& n)
{
    std::vector<QVNodalBranch> out;
    for (const auto& b : n.branches)
        out.push_back({b.a, b.b, b.z});
    return out;
}

double Relative(const cx& a, const cx& b) { return std::abs(a - b) / std::abs(b); }

TEST(NodalSolution, RandomMeshedNetworksAgreeWithTheReductionWhereItAppliesAndAreAllSolved)
{
    std::mt19937 random(2026);
    int reduced = 0, solvedOnly = 0;
    double worstAgainstReduction = 0, worstAgainstReference = 0;
    for (int trial = 0; trial < 120; ++trial) {
        SCOPED_TRACE(trial);
        const RandomNetwork n = Meshed(random);
        const cx reference = NodalEquivalentImpedance(n.nodes, n.branches, {0}, n.nodes - 1);
        cx nodal;
        ASSERT_EQ(SolveTwoTerminalImpedance(n.nodes, Nodal(n), 0, n.nodes - 1, nodal), QVE_S_OK);
        worstAgainstReference = std::max(worstAgainstReference, Relative(nodal, reference));
        cx steps;
        const QVResult r = Reduce(n, steps);
        // Only a network that is not reducible may fail here; another code ends the test, so each
        // completed trial counts in exactly one of the two totals.
        if (r == QVE_S_OK) {
            ++reduced;
            worstAgainstReduction = std::max(worstAgainstReduction, Relative(nodal, steps));
        } else {
            ASSERT_EQ(r, QVE_E_NOT_REDUCIBLE);
            ++solvedOnly;
        }
        // The calculator: the reduction, its rest solved by the nodal equations.
        QVEquivalentImpedanceCalculator* calc = QVEquivalentImpedanceCalculator::Create();
        ASSERT_NE(calc, nullptr);
        std::vector<int32_t> ids;
        for (int i = 0; i < n.nodes; ++i)
            ids.push_back(calc->AddNode(i + 1));
        for (const auto& b : n.branches)
            calc->AddBranch(ids[size_t(b.a)], ids[size_t(b.b)], b.z);
        cx z;
        // An EXPECT lets the trial go on to Destroy after a failure, where an ASSERT would return
        // first and leak the calculator.
        EXPECT_EQ(calc->ComputeEquivalentImpedance({ids[0]}, ids.back(), &z), QVE_S_OK);
        EXPECT_LT(Relative(z, reference), 1e-12);
        calc->Destroy();
    }
    // If no network were reduced, the worst difference against the reduction would stay at 0 and
    // pass; the other bound makes sure that irreducible networks reach the calculator too.
    EXPECT_GT(reduced, 10);
    EXPECT_GT(solvedOnly, 10);
    EXPECT_LT(worstAgainstReduction, 1e-13);
    EXPECT_LT(worstAgainstReference, 1e-13);
    std::printf("%d reduced, %d by the nodal equations only; worst relative difference %.1e against the "
                "reduction, %.1e against the reference\n",
                reduced, solvedOnly, worstAgainstReduction, worstAgainstReference);
}

// The last case joins 0 and 1 by j and -j, whose admittances -j and j add up to zero: branches do
// connect the terminals, yet the equations have no solution, so an error is due and not the open
// value.
TEST(NodalSolution, ShortsOpensAndUnjoinedTerminals)
{
    const double open = 1e20;
    cx z;
    // 0 -short- 1 -(1+1j)- 2, an open branch 0-2 beside it.
    ASSERT_EQ(SolveTwoTerminalImpedance(3, {{0, 1, cx(0, 0)}, {1, 2, cx(1, 1)}, {0, 2, cx(open, open)}}, 0, 2, z),
              QVE_S_OK);
    // Exact equality holds because the open branch's admittance, about 5e-21, vanishes in double
    // precision beside the 0.5 of the 1+1j branch.
    EXPECT_EQ(z, cx(1, 1));
    ASSERT_EQ(SolveTwoTerminalImpedance(3, {{0, 1, cx(0, 0)}, {1, 2, cx(1, 1)}}, 0, 1, z), QVE_S_OK);
    EXPECT_EQ(z, cx(0, 0)) << "joined by a short";
    ASSERT_EQ(SolveTwoTerminalImpedance(3, {{0, 1, cx(1, 0)}, {2, 2, cx(1, 1)}}, 0, 2, z), QVE_S_OK);
    EXPECT_EQ(z, cx(open, open)) << "nothing joins them: open";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(SolveTwoTerminalImpedance(2, {{0, 1, cx(nan, 1)}}, 0, 1, z), QVE_E_INVALID_PARAM);
    EXPECT_EQ(SolveTwoTerminalImpedance(2, {{0, 1, cx(1, std::numeric_limits<double>::infinity())}}, 0, 1, z),
              QVE_E_INVALID_PARAM);
    // Node 5 lies outside 0 to 1: a bad index has another error code than a bad impedance.
    EXPECT_EQ(SolveTwoTerminalImpedance(2, {{0, 5, cx(1, 1)}}, 0, 1, z), QVE_E_INVALID_ARG);
    // Two branches that cancel: no solution.
    EXPECT_EQ(SolveTwoTerminalImpedance(3, {{0, 1, cx(0, 1)}, {0, 1, cx(0, -1)}, {1, 2, cx(1, 0)}}, 0, 2, z),
              QVE_E_DIV_BY_ZERO);
}

TEST(NodalSolution, IdenticalNetworksGiveIdenticalBits)
{
    // Networks that need several star/delta passes, each reduced three times:
    // the passes start at the same node every time, whatever ran before.
    std::mt19937 random(60909);
    int compared = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const RandomNetwork n = Meshed(random);
        cx first;
        if (Reduce(n, first) != QVE_S_OK)
            continue;
        ++compared;
        for (int again = 0; again < 2; ++again) {
            cx z;
            ASSERT_EQ(Reduce(n, z), QVE_S_OK);
            // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 as equal.
            EXPECT_EQ(std::memcmp(&z, &first, sizeof z), 0) << trial << ": " << z << " vs " << first;
        }
    }
    EXPECT_GT(compared, 5);
}

} // namespace
} // namespace qv::elec::testing
