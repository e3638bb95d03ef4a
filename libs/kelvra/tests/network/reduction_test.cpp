// Two-terminal reduction, block walk and the equivalent-impedance calculator,
// checked against nodal admittance solutions.
#include <gtest/gtest.h>

#include <map>

#include "kelvra/qve_calc_network_tools.h"
#include "kelvra/qve_equivalent_impedance_calculator.h"
#include "nodal_solver.h"

namespace qv::elec::testing {
namespace {

using cx = std::complex<double>;

struct CalculatorDeleter {
    void operator()(QVEquivalentImpedanceCalculator* c) const { c->Destroy(); }
};
using CalculatorPtr = std::unique_ptr<QVEquivalentImpedanceCalculator, CalculatorDeleter>;

// A calculator holding the nodes 0..n-1 (keys 1..n) and the branches.
struct Built {
    // ids[i] is the id that AddNode gave to node i; the calculator takes these ids, while result
    // maps use the key i + 1.
    CalculatorPtr calc;
    std::vector<int32_t> ids;
};

Built Build(int n, const std::vector<TestBranch>& branches)
{
    Built b{CalculatorPtr(QVEquivalentImpedanceCalculator::Create()), {}};
    EXPECT_TRUE(b.calc);
    // Keys begin at 1 because a node of key 0 gets no entry in the result map.
    for (int i = 0; i < n; ++i)
        b.ids.push_back(b.calc->AddNode(i + 1));
    for (const auto& br : branches)
        EXPECT_EQ(b.calc->AddBranch(b.ids[br.a], b.ids[br.b], br.z), QVE_S_OK);
    return b;
}

// Sources and target are node indices, translated to ids by the test; name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct MeshCase {
    const char* name;
    int nodes;
    std::vector<TestBranch> branches;
    std::set<int> sources;
    int target;
};

class MeshedNetworks : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MeshedNetworks, AgreeWithTheNodalSolution)
{
    const auto& c = GetParam();
    Built b = Build(c.nodes, c.branches);
    std::vector<int32_t> sources;
    for (int s : c.sources)
        sources.push_back(b.ids[s]);
    // (-1, -1) is no possible result here, so an output left unwritten fails the comparison.
    cx z(-1, -1);
    ASSERT_EQ(b.calc->ComputeEquivalentImpedance(sources, b.ids[c.target], &z), QVE_S_OK);
    const cx expected = NodalEquivalentImpedance(c.nodes, c.branches, c.sources, c.target);
    EXPECT_NEAR(std::abs(z - expected), 0.0, 1e-9 * std::abs(expected)) << z << " vs " << expected;
    // A second run (another star/delta start) gives the same value.
    cx again(0, 0);
    // Asking the same calculator again also shows that a run leaves the stored network usable.
    ASSERT_EQ(b.calc->ComputeEquivalentImpedance(sources, b.ids[c.target], &again), QVE_S_OK);
    EXPECT_NEAR(std::abs(again - expected), 0.0, 1e-9 * std::abs(expected));
}

// Distinct impedances keep the bridge out of balance: kA * kE = -1+3j and kB * kD = 5.5+4j differ,
// so current flows through kC and the star/delta step has an effect on the result.
const cx kA(1, 2), kB(2, 1), kC(0.5, 3), kD(3, 0.5), kE(1, 1);

INSTANTIATE_TEST_SUITE_P(
    Cases, MeshedNetworks,
    ::testing::Values(
        // 0 source; 1, 2 the bridge's middle; 3 target; 1-2 the bridge.
        MeshCase{"Bridge", 4, {{0, 1, kA}, {0, 2, kB}, {1, 2, kC}, {1, 3, kD}, {2, 3, kE}}, {0}, 3},
        MeshCase{"BridgeUnbalancedWithTail",
                 5,
                 {{0, 1, kA}, {0, 2, kB * 3.0}, {1, 2, kC}, {1, 3, kD}, {2, 3, kE}, {3, 4, cx(0.1, 0.2)}},
                 {0},
                 4},
        MeshCase{"RingWithChordTwoSources",
                 5,
                 {{0, 2, kA}, {2, 3, kB}, {3, 4, kC}, {4, 1, kD}, {1, 2, kE}, {2, 4, cx(2, 2)}},
                 {0, 1},
                 3},
        MeshCase{"Grid3x3",
                 9,
                 {{0, 1, kA},
                  {1, 2, kB},
                  {3, 4, kC},
                  {4, 5, kD},
                  {6, 7, kE},
                  {7, 8, kA},
                  {0, 3, kB},
                  {3, 6, kC},
                  {1, 4, kD},
                  {4, 7, kE},
                  {2, 5, kA},
                  {5, 8, kB}},
                 {0},
                 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Two branches of 1+1j give 0.5+0.5j side by side and 2+2j in a row. Two zero branches side by
// side would be 0/0 by product over sum, and the answer must still be exactly zero.
TEST(EquivalentImpedance, ParallelAndSeriesPairs)
{
    Built par = Build(2, {{0, 1, cx(1, 1)}, {0, 1, cx(1, 1)}});
    cx z;
    ASSERT_EQ(par.calc->ComputeEquivalentImpedance({par.ids[0]}, par.ids[1], &z), QVE_S_OK);
    EXPECT_NEAR(std::abs(z - cx(0.5, 0.5)), 0.0, 1e-12);
    Built ser = Build(3, {{0, 1, cx(1, 1)}, {1, 2, cx(1, 1)}});
    ASSERT_EQ(ser.calc->ComputeEquivalentImpedance({ser.ids[0]}, ser.ids[2], &z), QVE_S_OK);
    EXPECT_NEAR(std::abs(z - cx(2, 2)), 0.0, 1e-12);
    Built zero = Build(2, {{0, 1, cx(0, 0)}, {0, 1, cx(0, 0)}});
    // A value other than zero beforehand proves that the call writes the zero.
    z = cx(7, 7);
    ASSERT_EQ(zero.calc->ComputeEquivalentImpedance({zero.ids[0]}, zero.ids[1], &z), QVE_S_OK);
    EXPECT_EQ(z, cx(0, 0));
}

TEST(EquivalentImpedance, TargetAmongTheSourcesGivesZero)
{
    Built b = Build(2, {{0, 1, cx(1, 1)}});
    cx z(5, 5);
    ASSERT_EQ(b.calc->ComputeEquivalentImpedance({b.ids[0]}, b.ids[0], &z), QVE_S_OK);
    EXPECT_EQ(z, cx(0, 0));
}

// Node 2 has no branch: as a target it gives QVE_E_FAIL, while an empty source list or an unknown
// id, even beside a valid one, gives QVE_E_INVALID_ARG. In these failures z must keep its old
// value.
TEST(EquivalentImpedance, UnreachedTargetAndBadArguments)
{
    Built b = Build(3, {{0, 1, cx(1, 1)}});
    cx z(5, 5);
    EXPECT_EQ(b.calc->ComputeEquivalentImpedance({b.ids[0]}, b.ids[2], &z), QVE_E_FAIL);
    EXPECT_EQ(z, cx(5, 5));
    EXPECT_EQ(b.calc->ComputeEquivalentImpedance({}, b.ids[1], &z), QVE_E_INVALID_ARG);
    EXPECT_EQ(b.calc->ComputeEquivalentImpedance({b.ids[0]}, 99, &z), QVE_E_INVALID_ARG);
    EXPECT_EQ(b.calc->ComputeEquivalentImpedance({b.ids[0], 77}, b.ids[1], &z), QVE_E_INVALID_ARG);
    QVEquivalentImpedanceMap map;
    EXPECT_EQ(b.calc->ComputeEquivalentImpedances({}, map), QVE_E_INVALID_ARG);
    EXPECT_EQ(b.calc->ComputeEquivalentImpedances({42}, map), QVE_E_INVALID_ARG);
    EXPECT_EQ(z, cx(5, 5));
}

TEST(EquivalentImpedance, CompleteBipartiteNetworkIsSolvedByItsNodalEquations)
{
    // Source 0, four nodes 1-4, four nodes 5-8, target 9: every middle node
    // meets four distinct neighbours and no triangle exists, so the steps
    // cannot reduce it.
    std::vector<TestBranch> branches;
    for (int i = 1; i <= 4; ++i) {
        branches.push_back({0, i, cx(1, 1)});
        branches.push_back({i + 4, 9, cx(1, 1)});
        // Inner impedances are all different, 2-7 having 2+7j, so taking one branch for another
        // changes the result.
        for (int j = 5; j <= 8; ++j)
            branches.push_back({i, j, cx(i, j)});
    }
    Built b = Build(10, branches);
    cx z(5, 5);
    ASSERT_EQ(b.calc->ComputeEquivalentImpedance({b.ids[0]}, b.ids[9], &z), QVE_S_OK);
    const cx expected = NodalEquivalentImpedance(10, branches, {0}, 9);
    EXPECT_NEAR(std::abs(z - expected), 0.0, 1e-12 * std::abs(expected)) << z << " vs " << expected;
}

TEST(EquivalentImpedance, ThreeSourcesWithoutATriangle)
{
    // Sources 0, 1, 2 each joined to 3 and 4; 3 and 4 to the target 5. The
    // source virtual node is the only degree-3 node with three heavy neighbours.
    std::vector<TestBranch> branches;
    // Node 3 is fed through 1+1j, 2+1j and 3+1j, node 4 through 2+1j, 2+2j and 2+3j. With the
    // sources at one potential these act as two parallel groups.
    for (int s = 0; s < 3; ++s) {
        branches.push_back({s, 3, cx(1 + s, 1)});
        branches.push_back({s, 4, cx(2, 1 + s)});
    }
    branches.push_back({3, 5, cx(1, 0.5)});
    branches.push_back({4, 5, cx(0.5, 1)});
    Built b = Build(6, branches);
    cx z(5, 5);
    ASSERT_EQ(b.calc->ComputeEquivalentImpedance({b.ids[0], b.ids[1], b.ids[2]}, b.ids[5], &z), QVE_S_OK);
    const cx expected = NodalEquivalentImpedance(6, branches, {0, 1, 2}, 5);
    EXPECT_NEAR(std::abs(z - expected), 0.0, 1e-12 * std::abs(expected));
}

TEST(EquivalentImpedance, RadialNetworkGivesPathSums)
{
    // Source 0 feeds 1 and 2; 1 feeds 3 and 4; 2 feeds 5.
    const std::vector<TestBranch> branches = {
        {0, 1, cx(1, 1)}, {0, 2, cx(2, 0)}, {1, 3, cx(0, 3)}, {1, 4, cx(1, 2)}, {2, 5, cx(0.5, 0.5)}};
    Built b = Build(6, branches);
    // Key 4 starts with a stale value that the run must replace, and key 99 belongs to no node and
    // must survive.
    QVEquivalentImpedanceMap map{{99, cx(9, 9)}, {4, cx(7, 7)}};
    ASSERT_EQ(b.calc->ComputeEquivalentImpedances({b.ids[0]}, map), QVE_S_OK);
    // The key is the node index plus 1, and the source itself gets zero. Key 5, node 4, sums 0-1
    // and 1-4: (1+1j) + (1+2j) = 2+3j.
    const std::map<int, cx> expected = {{1, cx(0, 0)}, {2, cx(1, 1)}, {3, cx(2, 0)},
                                        {4, cx(1, 4)}, {5, cx(2, 3)}, {6, cx(2.5, 0.5)}};
    for (const auto& [key, z] : expected) {
        ASSERT_EQ(map.count(key), 1u) << key;
        EXPECT_NEAR(std::abs(map[key] - z), 0.0, 1e-12) << key;
    }
    EXPECT_EQ(map[99], cx(9, 9)) << "entries of other keys stay";
    EXPECT_EQ(map.size(), 7u);
}

// The entry node of leaf's block has key 0 and so no total in the map to add; leaf's entry is 1j
// and not the path sum 1+1j.
TEST(EquivalentImpedance, KeyZeroNodeGetsNoEntryAndCutsTheAccumulation)
{
    auto calc = CalculatorPtr(QVEquivalentImpedanceCalculator::Create());
    const int32_t s = calc->AddNode(1), hidden = calc->AddNode(0), leaf = calc->AddNode(3);
    calc->AddBranch(s, hidden, cx(1, 0));
    calc->AddBranch(hidden, leaf, cx(0, 1));
    QVEquivalentImpedanceMap map;
    ASSERT_EQ(calc->ComputeEquivalentImpedances({s}, map), QVE_S_OK);
    EXPECT_EQ(map.count(0), 0u);
    EXPECT_NEAR(std::abs(map[3] - cx(0, 1)), 0.0, 1e-12) << "only its own block";
}

// Nodes 2 to 4 lie in the bridge's block, which is entered at node 1, so each of their values must
// include the 0.2+0.1j of branch 0-1 once. The reference, solving the whole network in one go,
// checks that sum.
TEST(EquivalentImpedance, BlocksOfAMeshBehindACutNode)
{
    // Source 0 - 1 (cut node), then the bridge 1,2,3,4 to 4.
    const std::vector<TestBranch> branches = {{0, 1, cx(0.2, 0.1)}, {1, 2, kA}, {1, 3, kB},
                                              {2, 3, kC},           {2, 4, kD}, {3, 4, kE}};
    Built b = Build(5, branches);
    QVEquivalentImpedanceMap map;
    ASSERT_EQ(b.calc->ComputeEquivalentImpedances({b.ids[0]}, map), QVE_S_OK);
    for (int node = 1; node < 5; ++node) {
        const cx expected = NodalEquivalentImpedance(5, branches, {0}, node);
        EXPECT_NEAR(std::abs(map[node + 1] - expected), 0.0, 1e-9) << node;
    }
}

// ---- the tools themselves ----

struct GraphFixture : ::testing::Test {
    void SetUp() override
    {
        // A new empty graph for each test, as the reductions alter it in place.
        g = CreateGraphOfKind(QVGraph::eUndirected);
        ASSERT_TRUE(g);
    }
    QVGraphPtr g;
};

// Notes the steps and computes nothing, so the tests see the order and the edge ids that the
// reduction reports.
class RecordingReduction : public QVReductionVisitor {
public:
    QVResult OnStart(int32_t, int32_t) override { return startAnswer; }
    void OnSerie(int32_t kept, int32_t removed) override { series.push_back({kept, removed}); }
    void OnMarkedEdgesMerged(const std::vector<int32_t>& edges) override { marked.push_back(edges); }
    void OnParallel(int32_t kept, int32_t removed) override { parallels.push_back({kept, removed}); }
    void OnStarToDelta(int32_t, int32_t, int32_t) override { ++starToDelta; }
    void OnDeltaToStar(int32_t, int32_t, int32_t) override { ++deltaToStar; }
    void OnResult(int32_t edge) override { result = edge; }

    // Answer of OnStart; a test sets an error here to stop the reduction at its start.
    QVResult startAnswer = QVE_S_OK;
    std::vector<std::pair<int32_t, int32_t>> series, parallels;
    std::vector<std::vector<int32_t>> marked;
    int starToDelta = 0, deltaToStar = 0;
    int32_t result = -1;
};

using ReductionTools = GraphFixture;

TEST_F(ReductionTools, SeriesKeepsTheTargetEdge)
{
    const int32_t s = g->AddNode(1), x = g->AddNode(2), t = g->AddNode(3);
    g->AddEdge(s, x, 1);
    const int32_t toTarget = g->AddEdge(x, t, 2);
    RecordingReduction v;
    ASSERT_EQ(ReduceTwoTerminalNetwork(*g, {s}, t, v, nullptr), QVE_S_OK);
    // The series step must keep the edge at the target whichever way round it meets the pair, so
    // toTarget may not turn up as removed.
    for (const auto& [kept, removed] : v.series)
        EXPECT_NE(removed, toTarget);
    EXPECT_EQ(v.deltaToStar + v.starToDelta, 0);
    EXPECT_EQ(g->CountEdges(), 1);
}

// Merging two edges that both end at the target is announced through OnMarkedEdgesMerged with both
// ids, the kept one first; a visitor can thus follow which original edges fed the target.
TEST_F(ReductionTools, ParallelMergeOfTwoTargetEdgesReportsBoth)
{
    const int32_t s = g->AddNode(1), t = g->AddNode(2);
    const int32_t e1 = g->AddEdge(s, t, 1);
    const int32_t e2 = g->AddEdge(s, t, 2);
    RecordingReduction v;
    ASSERT_EQ(ReduceTwoTerminalNetwork(*g, {s}, t, v, nullptr), QVE_S_OK);
    ASSERT_FALSE(v.marked.empty());
    const auto& first = v.marked.front();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()), (std::set<int32_t>{e1, e2}));
    EXPECT_EQ(first[0], v.parallels.front().first) << "kept first";
}

// The code returned by OnStart must come back unchanged from the reduction.
TEST_F(ReductionTools, StartFailureEndsTheReduction)
{
    const int32_t s = g->AddNode(1), t = g->AddNode(2);
    g->AddEdge(s, t, 1);
    RecordingReduction v;
    v.startAnswer = QVE_E_INVALID_PARAM;
    EXPECT_EQ(ReduceTwoTerminalNetwork(*g, {s}, t, v, nullptr), QVE_E_INVALID_PARAM);
}

// The graph has no edge of its own, so the single series step works on edges that the reduction
// adds, and a result edge is still reported.
TEST_F(ReductionTools, SingleSourceThatIsTheTarget)
{
    const int32_t s = g->AddNode(1);
    RecordingReduction v;
    ASSERT_EQ(ReduceTwoTerminalNetwork(*g, {s}, s, v, nullptr), QVE_S_OK);
    EXPECT_EQ(v.series.size(), 1u);
    EXPECT_NE(v.result, -1);
}

// Either a triangle such as s-a-b becomes a star or the star around a or b becomes a delta; after
// one such step series and parallel steps finish the job. The sum leaves the choice open but
// forbids a second conversion.
TEST_F(ReductionTools, BridgeNeedsOneDeltaStarStep)
{
    const int32_t s = g->AddNode(1), a = g->AddNode(2), b = g->AddNode(3), t = g->AddNode(4);
    g->AddEdge(s, a, 1);
    g->AddEdge(s, b, 2);
    g->AddEdge(a, b, 3);
    g->AddEdge(a, t, 4);
    g->AddEdge(b, t, 5);
    RecordingReduction v;
    ASSERT_EQ(ReduceTwoTerminalNetwork(*g, {s}, t, v, nullptr), QVE_S_OK);
    EXPECT_EQ(v.deltaToStar + v.starToDelta, 1);
}

// Node and entry are ids of two different graphs, work and block, so the visits are recorded by
// node value, which can be compared across both.
class RecordingBlocks : public QVBlockNodeVisitor {
public:
    QVResult VisitNode(QVGraph& work, const std::vector<int32_t>& sources, int32_t node, QVGraph& block,
                       int32_t entry) override
    {
        visits.push_back({static_cast<int>(work.GetNodeValue(node)), static_cast<int>(block.GetNodeValue(entry)),
                          sources.size(), work.CountEdges()});
        return QVE_S_OK;
    }
    struct Visit {
        int node;
        int entry;
        size_t sources;
        int32_t edges;
    };
    std::vector<Visit> visits;
};

// In a tree each branch is a block of its own, so work holds one edge per visit. The five visits
// are the six nodes without the source.
TEST_F(ReductionTools, RadialBlockWalkVisitsEveryNodeOnceAfterItsEntry)
{
    std::vector<int32_t> n;
    for (int i = 0; i < 6; ++i)
        n.push_back(g->AddNode(100 + i));
    g->AddEdge(n[0], n[1], 1);
    g->AddEdge(n[1], n[2], 2);
    g->AddEdge(n[1], n[3], 3);
    g->AddEdge(n[3], n[4], 4);
    g->AddEdge(n[0], n[5], 5);
    const int32_t nodesBefore = g->CountNodes(), edgesBefore = g->CountEdges();
    RecordingBlocks v;
    ASSERT_EQ(ReduceNetworkByBlocks(*g, {n[0]}, v, nullptr), QVE_S_OK);
    EXPECT_EQ(g->CountNodes(), nodesBefore) << "the virtual node leaves again";
    EXPECT_EQ(g->CountEdges(), edgesBefore);
    ASSERT_EQ(v.visits.size(), 5u);
    std::set<int> visited;
    for (const auto& visit : v.visits) {
        EXPECT_TRUE(visited.insert(visit.node).second) << "once";
        EXPECT_EQ(visit.sources, 1u);
        EXPECT_EQ(visit.edges, 1);
        // Value 100 is the source, which gets no visit of its own. Another entry must come before
        // the nodes behind it, so that their totals can build on it; node 102, for example, waits
        // for 101.
        if (visit.entry != 100) {
            EXPECT_EQ(visited.count(visit.entry), 1u) << "the entry node was visited first";
        }
    }
}

// Node 2, value 3, belongs to both triangles. The multiset would show a second visit, where a set
// would hide it; value 1, the source, must be absent.
TEST_F(ReductionTools, CutNodeIsVisitedOnce)
{
    // Two triangles sharing node 2; source 0.
    std::vector<int32_t> n;
    for (int i = 0; i < 5; ++i)
        n.push_back(g->AddNode(i + 1));
    g->AddEdge(n[0], n[1], 1);
    g->AddEdge(n[1], n[2], 2);
    g->AddEdge(n[0], n[2], 3);
    g->AddEdge(n[2], n[3], 4);
    g->AddEdge(n[3], n[4], 5);
    g->AddEdge(n[2], n[4], 6);
    RecordingBlocks v;
    ASSERT_EQ(ReduceNetworkByBlocks(*g, {n[0]}, v, nullptr), QVE_S_OK);
    std::multiset<int> visited;
    for (const auto& visit : v.visits)
        visited.insert(visit.node);
    EXPECT_EQ(visited, (std::multiset<int>{2, 3, 4, 5}));
}

} // namespace
} // namespace qv::elec::testing
