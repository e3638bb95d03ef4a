// Topological reductions over graphs of the graph plug-in: a two-terminal
// reduction by series, parallel and star/delta steps, and a walk over the
// biconnected blocks seen from a set of sources. The numbers live in the
// caller's visitors, which are told every step by edge id. What the steps
// cannot reduce is solved by the nodal equations of the network.
#pragma once

#include <complex>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <qv/graphs/graph.h>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_engine_client.h"
#include "kelvra/qve_result_codes.h"

namespace qv::elec {

using qv::core::QVGraph;

// The process's graph plug-in, created on first need and kept; null while the
// plug-in library cannot be loaded (the next call tries again).
KELVRA_API QVGraph::QVGraphPlugin* GetGraphPlugin();

struct QVGraphRelease {
    void operator()(QVGraph* graph) const
    {
        if (graph != nullptr)
            graph->Destroy();
    }
};
using QVGraphPtr = std::unique_ptr<QVGraph, QVGraphRelease>;

// A new graph of the kind (0 directed, 1 undirected) from the shared plug-in,
// or null.
KELVRA_API QVGraphPtr CreateGraphOfKind(int16_t kind);

struct QVReductionEdge {
    int32_t edge;
    int32_t from;
    int32_t to;
};

class KELVRA_API QVReductionVisitor {
public:
    // A negative answer ends the reduction with that code.
    virtual QVResult OnStart(int32_t sourceVirtualNode, int32_t targetVirtualNode) = 0;
    // Kept stands afterwards for both edges in series.
    virtual void OnSerie(int32_t kept, int32_t removed) = 0;
    // The target edges among the two edges of the parallel merge that follows.
    virtual void OnMarkedEdgesMerged(const std::vector<int32_t>& edges) = 0;
    // Kept stands afterwards for both edges in parallel.
    virtual void OnParallel(int32_t kept, int32_t removed) = 0;
    // With P = z1 z2 + z2 z3 + z3 z1: e1 = P / z2, e2 = P / z3, e3 = P / z1.
    virtual void OnStarToDelta(int32_t e1, int32_t e2, int32_t e3) = 0;
    // With S = za + zb + zc: a = za zb / S, b = zb zc / S, c = zc za / S.
    virtual void OnDeltaToStar(int32_t a, int32_t b, int32_t c) = 0;
    // The one edge left between the two virtual nodes.
    virtual void OnResult(int32_t edge) = 0;
    // Before the first star/delta step, when the series and parallel steps
    // are done: what the visitor keeps now of its edges' values is what
    // OnNotReducible works on. By default nothing.
    virtual void OnBeforeStarDelta();
    // The steps left more than one edge (the network seen from its two
    // terminals is not planar): `edges` are the edges as they stood before
    // the first star/delta step, equivalent to the network between the
    // virtual nodes. The answer ends the reduction; by default 0x800A012D.
    virtual QVResult OnNotReducible(const std::vector<QVReductionEdge>& edges, int32_t sourceVirtualNode,
                                    int32_t targetVirtualNode);
    virtual ~QVReductionVisitor();
};

class KELVRA_API QVBlockNodeVisitor {
public:
    // `work` is a fresh copy of the node's block, to consume; `sources` its
    // ids to reduce from; `block` the unreduced copy and `entry` the id in it
    // of the node through which the block was reached.
    virtual QVResult VisitNode(QVGraph& work, const std::vector<int32_t>& sources, int32_t node, QVGraph& block,
                               int32_t entry) = 0;
    virtual ~QVBlockNodeVisitor();
};

// Reduces the part of `graph` between the sources and the target to one edge
// (the graph is consumed). 2; 0x80020001 when no path joins them; 0x800A012D
// when the steps leave more than one edge and the visitor solves nothing
// (OnNotReducible); 0x80020005 out of memory. The steps are the same on every
// run, so an identical network gives identical bits.
KELVRA_API QVResult ReduceTwoTerminalNetwork(QVGraph& graph, const std::vector<int32_t>& sources, int32_t target,
                                             QVReductionVisitor& visitor, ICalcEngineClient* client);

// Visits every node reached from the sources once, block by block outwards,
// each after the node through which its block is reached. The graph keeps
// its topology.
KELVRA_API QVResult ReduceNetworkByBlocks(QVGraph& graph, const std::vector<int32_t>& sources,
                                          QVBlockNodeVisitor& visitor, ICalcEngineClient* client);

struct QVNodalBranch {
    int32_t a;
    int32_t b;
    std::complex<double> z;
};

// The impedance seen between `source` and `target` (0 <= ids < nodeCount) of
// a network of branches, by the nodal admittance equations with the source as
// reference: branches of zero impedance join their nodes, open ones (1e20 and
// more) are left out, a target that no branch joins to the source sees an open
// impedance. 0x800A0005 when an impedance is not finite; 0x80020050 when the
// equations are singular.
KELVRA_API QVResult SolveTwoTerminalImpedance(int32_t nodeCount, const std::vector<QVNodalBranch>& branches,
                                              int32_t source, int32_t target, std::complex<double>& z);
// The same over edges of a graph (any node ids), `impedance` giving each edge's.
KELVRA_API QVResult SolveEdgesImpedance(const std::vector<QVReductionEdge>& edges, int32_t source, int32_t target,
                                        const std::function<std::complex<double>(int32_t)>& impedance,
                                        std::complex<double>& z);

} // namespace qv::elec
