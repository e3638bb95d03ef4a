// Positive-, negative- and zero-sequence equivalent networks seen from a fault.
#include <cmath>
#include <new>
#include <stdexcept>
#include <unordered_map>

#include "ikcalc_symm_comp/qve_network_init_impedance.h"
#include "ikcalc_symm_comp/qve_symmcalc.h"
#include "kelvra/qve_calc_network_tools.h"
#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_network_zones.h"

namespace qv::elec::detail {

namespace {

using Set = QVSCImpedanceSetModelSTP;
using Ctx = QVStandardSCC::QVDeviceZkComputationContext;
// Reduces a copy of the network to one equivalent impedance between its sources and a faulted
// node. SequenceReduction keeps the impedance sets of the edges and repeats on them each step the
// graph reduction takes, then stores the set of the last edge in the result record. The point
// functions run one reduction, while the all-nodes functions go block by block and add the
// impedance already found at the block's entry node. For the zero sequence, a breadth-first search
// from the faulted node first finds the earthed devices that act as sources.
constexpr const char* kZ1Z2Path = "src\\ikcalc_symm_comp\\qve_symmcalc_zeq_network_z1z2";
constexpr const char* kZ0Path = "src\\ikcalc_symm_comp\\qve_symmcalc_zeq_network_z0";

// Edge sets of one or two sequences, indexed by edge id.
bool IsFinite(const Set& set)
{
    for (int i = 0; i < Set::kCount; ++i)
        if (!std::isfinite(set[i].real()) || !std::isfinite(set[i].imag()))
            return false;
    return true;
}

// Slot 0 holds Z1 and slot 1 holds Z2, or slot 0 alone holds Z0. Every user of the class relies on
// this layout.
class SequenceSets {
public:
    explicit SequenceSets(int sequences) : m_sets(static_cast<size_t>(sequences)) {}
    // Ids may have gaps, so n must be the highest edge id plus one, not the number of edges.
    // Existing values are reset as well.
    void Size(size_t n)
    {
        for (auto& v : m_sets)
            v.assign(n, Set{});
    }
    size_t Count() const { return m_sets.size(); }
    // An edge id beyond the sized range throws, but the sequence index is not checked.
    Set& At(int sequence, int32_t edge) { return m_sets[static_cast<size_t>(sequence)].at(static_cast<size_t>(edge)); }

private:
    std::vector<std::vector<Set>> m_sets;
};

// Carries the impedances computed during initialization into the edge sets. It refers to sets
// owned by the caller, so it must not outlive them.
class EdgeSink final : public QVEdgeImpedanceSink {
public:
    // Sequences: 1 and 2 (two sets), or 0 (one set).
    EdgeSink(SequenceSets& sets, bool zeroSequence) : m_sets(sets), m_zero(zeroSequence) {}
    void ComputeEdgeImpedances(int32_t edge, const QVPowerElecCalcNetworkBranch& branch, QVStandard* standard,
                               const Ctx& context) override
    {
        if (m_zero) {
            branch.GetAllZ0(standard, context, m_sets.At(0, edge));
        } else {
            branch.GetAllZ1Z2(standard, context, m_sets.At(0, edge), m_sets.At(1, edge));
        }
    }
    void ScaleEdgeImpedances(int32_t edge, double k) override
    {
        // All sequences of an edge take the same factor, which keeps Z1 and Z2 on the same voltage
        // level.
        for (int s = 0; s < static_cast<int>(m_sets.Count()); ++s)
            ScaleKeepingOpenMembers(m_sets.At(s, edge), k);
    }

private:
    SequenceSets& m_sets;
    bool m_zero;
};

// Follows one graph reduction. The sets are sized and filled in OnStart, changed in place by the
// step callbacks, and copied to the record only at the end. A zero-sequence run touches only Z0
// and the other kind only Z1 and Z2, so both can fill the same record in turn.
class SequenceReduction final : public QVReductionVisitor {
public:
    SequenceReduction(QVGraph& work, QVSCPointResult& record, bool zeroSequence, double* outCoefficient,
                      ICalcEngineClient* client)
        : m_work(work),
          m_record(record),
          m_zero(zeroSequence),
          m_sets(zeroSequence ? 1 : 2),
          m_out(outCoefficient),
          m_client(client)
    {}

    QVResult OnStart(int32_t svn, int32_t tvn) override
    {
        // Must come before the initialization, which writes to the entries by edge id.
        m_sets.Size(static_cast<size_t>(m_work.GetMaxEdgeId() + 1));
        EdgeSink sink(m_sets, m_zero);
        const QVResult r = NetworkInitImpedance(m_work, svn, tvn, sink, m_out, m_client);
        if (Failed(r))
            return r;
        // A branch without a finite impedance (NaN, infinite) has no current to give.
        for (int32_t e = m_work.FirstEdge(); e != -1; e = m_work.NextEdge(e))
            for (int s = 0; s < static_cast<int>(m_sets.Count()); ++s)
                if (!IsFinite(m_sets.At(s, e)))
                    return QVE_E_INVALID_PARAM;
        // Hands on the code of the initialization itself, so a success code other than QVE_S_OK is
        // not lost.
        return r;
    }
    // The kept edge takes up the impedance of the removed one, so kept must be the accumulating
    // second argument. The entry of the removed edge stays behind unchanged.
    void OnSerie(int32_t kept, int32_t removed) override
    {
        Each([&](int s) {
            Set& k = m_sets.At(s, kept);
            const Set& r = m_sets.At(s, removed);
            for (int i = 0; i < Set::kCount; ++i)
                QVElecComputations::SerieImpedance(r[i], k[i]);
        });
    }
    void OnMarkedEdgesMerged(const std::vector<int32_t>&) override {}
    void OnParallel(int32_t kept, int32_t removed) override
    {
        Each([&](int s) {
            Set& k = m_sets.At(s, kept);
            const Set& r = m_sets.At(s, removed);
            for (int i = 0; i < Set::kCount; ++i)
                QVElecComputations::ParallelImpedance(r[i], k[i]);
        });
    }
    void OnStarToDelta(int32_t a, int32_t b, int32_t c) override
    {
        // The three results go back under the same three edge ids, and the order of the arguments
        // decides which edge gets which impedance.
        Each([&](int s) { Set::StarToDelta(m_sets.At(s, a), m_sets.At(s, b), m_sets.At(s, c)); });
    }
    void OnDeltaToStar(int32_t a, int32_t b, int32_t c) override
    {
        Each([&](int s) { Set::DeltaToStar(m_sets.At(s, a), m_sets.At(s, b), m_sets.At(s, c)); });
    }
    void OnResult(int32_t edge) override
    {
        if (m_zero) {
            m_record.impedances.Z0 = m_sets.At(0, edge);
        } else {
            m_record.impedances.Z1 = m_sets.At(0, edge);
            m_record.impedances.Z2 = m_sets.At(1, edge);
        }
    }
    // Star and delta conversions overwrite the sets in place, so this copy is the only record of
    // the values before them. OnNotReducible solves from it.
    void OnBeforeStarDelta() override { m_beforeStarDelta = m_sets; }
    // Each member of each sequence by the nodal equations of the network as
    // the series and parallel steps left it.
    QVResult OnNotReducible(const std::vector<QVReductionEdge>& edges, int32_t svn, int32_t tvn) override
    {
        // Solved values are gathered here and copied to the record after all members succeed, so a
        // failure midway leaves the record's impedances as they were.
        Set solved[2];
        for (int s = 0; s < static_cast<int>(m_beforeStarDelta.Count()); ++s)
            for (int i = 0; i < Set::kCount; ++i) {
                const QVResult r = SolveEdgesImpedance(
                    edges, svn, tvn, [&](int32_t e) { return m_beforeStarDelta.At(s, e)[i]; }, solved[s][i]);
                if (Failed(r))
                    return r;
            }
        if (m_zero) {
            m_record.impedances.Z0 = solved[0];
        } else {
            m_record.impedances.Z1 = solved[0];
            m_record.impedances.Z2 = solved[1];
        }
        return QVE_S_OK;
    }

private:
    template <typename F>
    void Each(F f)
    {
        for (int s = 0; s < static_cast<int>(m_sets.Count()); ++s)
            f(s);
    }

    QVGraph& m_work;
    QVSCPointResult& m_record;
    bool m_zero;
    SequenceSets m_sets;
    SequenceSets m_beforeStarDelta{0};
    double* m_out;
    ICalcEngineClient* m_client;
};

// ---- zero-sequence source search ----

struct GroundingCount {
    // The count rises at the first code and at each change of code. Codes 2, 2 give count 1, and
    // 2, 2, 3 give count 2 with code 3. A count of 1 therefore means that all codes met were the
    // same.
    uint32_t count = 0;
    uint16_t code = 0;
    void Add(uint16_t c)
    {
        if (count == 0 || c != code)
            ++count;
        code = c;
    }
};

bool IsEarthed(uint16_t code) { return code >= 1 && code <= 4; }

// Walks outward from the faulted node and collects the far ends of earthed feeders, generators and
// transformers. Other devices, and edges without a valid device, add neither a source nor a
// grounding code.
class EarthedSourceSearch final : public QVGraph::QVVisitor {
public:
    EarthedSourceSearch(QVGraph& work, std::vector<int32_t>& sources, GroundingCount* count)
        : m_work(work), m_sources(sources), m_count(count)
    {}
    void Start(int32_t) override { m_sources.clear(); }
    void Reach(int32_t) override {}
    // Discover receives only the edge and the far node, so the near node is remembered here for
    // the transformer case.
    void Process(int32_t n) override { m_current = n; }
    QVResult Discover(int32_t e, int32_t t) override
    {
        auto* branchRecord = reinterpret_cast<QVData*>(m_work.GetEdgeValue(e));
        if (branchRecord == nullptr)
            return QVE_S_OK;
        const QVPowerElecCalcNetworkBranch branch(branchRecord);
        auto* deviceRecord = branch.IsValid() ? static_cast<QVData*>(branch.GetDeviceDataPtr()) : nullptr;
        const QVElecDevice device(deviceRecord);
        if (deviceRecord == nullptr || !device.IsValid())
            return QVE_S_OK;
        uint16_t code = 0;
        if (device.IsDerivedFromType(QVNetworkFeeder::TYPE())) {
            code = QVNetworkFeeder(deviceRecord).GetGroundingMethod();
        } else if (device.IsDerivedFromType(QVSynchronousGenerator::TYPE())) {
            code = QVSynchronousGenerator(deviceRecord).GetGroundingMethod();
        } else if (device.IsDerivedFromType(QVTransformer::TYPE())) {
            const QVPowerElecCalcNetworkNode a(reinterpret_cast<QVData*>(m_work.GetNodeValue(m_current)));
            const QVPowerElecCalcNetworkNode b(reinterpret_cast<QVData*>(m_work.GetNodeValue(t)));
            const double va = std::abs(a.GetVoltage()), vb = std::abs(b.GetVoltage());
            const QVTransformer tr(deviceRecord);
            // The grounding is taken on the side the search comes from. Going from a 400 V node to
            // a 20 kV node picks GetGroundingMethod2, and the opposite direction
            // GetGroundingMethod1, as do equal voltages.
            code = vb > va ? tr.GetGroundingMethod2() : tr.GetGroundingMethod1();
        } else {
            return QVE_S_OK;
        }
        // Unearthed codes are counted too, so a mix of earthed and unearthed devices raises the
        // count above 1.
        if (m_count != nullptr)
            m_count->Add(code);
        if (IsEarthed(code))
            m_sources.push_back(t);
        return QVE_S_UNCHANGED;
    }
    void Examine(int32_t, int32_t) override {}

private:
    QVGraph& m_work;
    std::vector<int32_t>& m_sources;
    GroundingCount* m_count;
    int32_t m_current = -1;
};

// Computes Z1 and Z2 of a node as the impedance inside its block plus that of the block's entry
// node. The entry node must therefore have its result before the nodes behind it are visited.
class Z1Z2NodeVisitor final : public QVBlockNodeVisitor {
public:
    Z1Z2NodeVisitor(QVSCPointResultMap& results, ICalcEngineClient* client) : m_results(results), m_client(client) {}
    QVResult VisitNode(QVGraph& w, const std::vector<int32_t>& s, int32_t n, QVGraph& b, int32_t p) override
    {
        auto* record = reinterpret_cast<QVData*>(w.GetNodeValue(n));
        if (record == nullptr)
            return QVE_S_OK;
        QVSCPointResult& r = m_results[record];
        // Receives the coefficient of the initialization and starts at 1, which leaves the
        // upstream impedance unscaled if nothing sets it.
        double c = 1.0;
        SequenceReduction reduction(w, r, false, &c, m_client);
        r.result = ReduceTwoTerminalNetwork(w, s, n, reduction, m_client);
        auto* entry = reinterpret_cast<QVData*>(b.GetNodeValue(p));
        if (entry != nullptr) {
            // A copy, because the entry's own result must not be scaled: it is used again for
            // other nodes. With an upstream impedance of 0.4 and a coefficient of 0.25, 0.1 is
            // added.
            QVSCPointResult upstream = m_results[entry];
            Set::MultiplyByCoefficient(upstream.impedances.Z1, c);
            Set::MultiplyByCoefficient(upstream.impedances.Z2, c);
            Set::Serie(upstream.impedances.Z1, r.impedances.Z1);
            Set::Serie(upstream.impedances.Z2, r.impedances.Z2);
        }
        // A failed reduction is kept in the node's record and not returned, so that the walk goes
        // on to the other nodes.
        return QVE_S_OK;
    }

private:
    QVSCPointResultMap& m_results;
    ICalcEngineClient* m_client;
};

// Computes Z0 of a node from the earthed sources in its own block or, if there are none, from the
// grounding known at the block's entry node. The counts are kept per node for the whole walk, so
// that nodes further on can look up their entry.
class Z0NodeVisitor final : public QVBlockNodeVisitor {
public:
    Z0NodeVisitor(QVSCPointResultMap& results, ICalcEngineClient* client) : m_results(results), m_client(client) {}
    QVResult VisitNode(QVGraph& w, const std::vector<int32_t>& s, int32_t n, QVGraph& b, int32_t p) override
    {
        auto* record = reinterpret_cast<QVData*>(w.GetNodeValue(n));
        if (record == nullptr)
            return QVE_S_OK;
        QVSCPointResult& r = m_results[record];
        if (Failed(r.result))
            return QVE_S_OK; // its positive sequence failed: the failure stays
        GroundingCount& g = m_counts[record];
        std::vector<int32_t> earthed;
        EarthedSourceSearch search(w, earthed, &g);
        const int32_t start = n;
        r.result = w.GetUtilities()->Traverse(search, QVGraph::eBreadthFirst, &start, nullptr);
        if (Failed(r.result))
            return QVE_S_OK;
        auto* entry = reinterpret_cast<QVData*>(b.GetNodeValue(p));
        // Earthed devices found in the block take precedence: the reduction starts from them
        // instead of from the block's sources s.
        if (!earthed.empty()) {
            r.impedances.Z0 = Set{};
            SequenceReduction reduction(w, r, true, nullptr, m_client);
            r.result = ReduceTwoTerminalNetwork(w, earthed, n, reduction, m_client);
            if (Failed(r.result))
                return QVE_S_OK;
            if (entry != nullptr) {
                const Set upstream = m_results[entry].impedances.Z0;
                Set::Serie(upstream, r.impedances.Z0);
            }
            return QVE_S_OK;
        }
        if (entry == nullptr)
            return QVE_S_OK;
        // Uses find rather than the index operator, so that an entry node without a count ends the
        // visit instead of gaining an empty one.
        auto it = m_counts.find(entry);
        if (it == m_counts.end())
            return QVE_S_OK;
        // A node that met no grounding device takes over the entry's count if that is unambiguous.
        // With only lines in the block and a single earthed feeder code 1 at the entry, g becomes
        // count 1 with code 1 and the next test passes. It also lets nodes behind this one inherit
        // in turn.
        if (it->second.count == 1 && g.count == 0)
            g = it->second;
        // The search found no earthed device here, so an earthed code at this point comes from the
        // entry. The path then runs from the block's sources to the node, with the entry's Z0
        // added behind it.
        if (g.count == 1 && IsEarthed(g.code)) {
            double c = 1.0;
            SequenceReduction reduction(w, r, true, &c, m_client);
            r.result = ReduceTwoTerminalNetwork(w, s, n, reduction, m_client);
            Set upstream = m_results[entry].impedances.Z0;
            Set::MultiplyByCoefficient(upstream, c);
            Set::Serie(upstream, r.impedances.Z0);
        }
        return QVE_S_OK;
    }

private:
    QVSCPointResultMap& m_results;
    std::unordered_map<const QVData*, GroundingCount> m_counts;
    ICalcEngineClient* m_client;
};

template <typename F>
QVResult Guarded(ICalcEngineClient* client, const char* path, int line, F f)
{
    // The context is released on each way out: after a normal return, after an allocation failure
    // turned into a result code, and before any other exception is passed on. The allocation
    // failure is logged first, while the context is still held.
    EngineClientContext* context = AcquireEngineContext(client);
    QVResult r = QVE_E_FAIL;
    try {
        r = f(context);
    } catch (const std::bad_alloc& e) {
        LogFormatted(context, kEngineLogCategory, 0, 0, path, line, kBadAllocMessage, e.what());
        r = QVE_E_OUT_OF_MEMORY;
    } catch (...) {
        ReleaseEngineContext(context);
        throw;
    }
    ReleaseEngineContext(context);
    return r;
}

} // namespace

QVResult ComputeZ1Z2AtPoint(QVGraph& graph, const std::vector<int32_t>& contributors, int32_t fault,
                            QVSCPointResult& record, ICalcEngineClient* client)
{
    return Guarded(client, kZ1Z2Path, 480, [&](EngineClientContext* context) -> QVResult {
        QVGraphPtr work = CreateGraphOfKind(graph.GetKind());
        if (!work)
            return QVE_E_FAIL;
        std::vector<int32_t> sources;
        int32_t target = -1;
        // The reduction alters the graph it works on, hence the copy. Contributors and fault are
        // given in ids of the original graph and come back as ids of the copy.
        QVResult r = CopyGraphWithNodeMap(graph, *work, &contributors, &sources, &fault, &target);
        if (Failed(r))
            return r;
        // Works on a copy of the record, so a failed reduction leaves the caller's impedances
        // unchanged.
        QVSCPointResult computed = record;
        SequenceReduction reduction(*work, computed, false, nullptr, context);
        r = ReduceTwoTerminalNetwork(*work, sources, target, reduction, context);
        if (Failed(r))
            return r;
        record.impedances.Z1 = computed.impedances.Z1;
        record.impedances.Z2 = computed.impedances.Z2;
        return QVE_S_OK;
    });
}

QVResult ComputeZ1Z2AtAllNodes(QVGraph& graph, const std::vector<int32_t>& contributors, QVSCPointResultMap& results,
                               ICalcEngineClient* client)
{
    return Guarded(client, kZ1Z2Path, 536, [&](EngineClientContext* context) -> QVResult {
        QVGraphPtr work = CreateGraphOfKind(graph.GetKind());
        if (!work)
            return QVE_E_FAIL;
        std::vector<int32_t> sources;
        QVResult r = CopyGraphWithNodeMap(graph, *work, &contributors, &sources, nullptr, nullptr);
        if (Failed(r))
            return r;
        Z1Z2NodeVisitor visitor(results, context);
        // The returned code speaks for the walk over the blocks. Whether a single node failed has
        // to be read from its own entry in results.
        return ReduceNetworkByBlocks(*work, sources, visitor, context);
    });
}

QVResult ComputeZ0AtPoint(QVGraph& graph, int32_t fault, QVSCPointResult& record, ICalcEngineClient* client)
{
    return Guarded(client, kZ0Path, 525, [&](EngineClientContext* context) -> QVResult {
        QVGraphPtr work = CreateGraphOfKind(graph.GetKind());
        if (!work)
            return QVE_E_FAIL;
        int32_t target = -1;
        QVResult r = CopyGraphWithNodeMap(graph, *work, nullptr, nullptr, &fault, &target);
        if (Failed(r))
            return r;
        std::vector<int32_t> earthed;
        EarthedSourceSearch search(*work, earthed, nullptr);
        // The search needs the edges and their devices still in place, so it has to run before the
        // reduction.
        r = work->GetUtilities()->Traverse(search, QVGraph::eBreadthFirst, &target, nullptr);
        if (Failed(r))
            return r;
        record.impedances.Z0 = Set{};
        // A network without an earthed source is not an error. Z0 has been cleared just before,
        // and the current calculator then stops ahead of the earth-fault currents.
        if (earthed.empty())
            return QVE_S_OK;
        SequenceReduction reduction(*work, record, true, nullptr, context);
        r = ReduceTwoTerminalNetwork(*work, earthed, target, reduction, context);
        return Failed(r) ? r : QVE_S_OK;
    });
}

QVResult ComputeZ0AtAllNodes(QVGraph& graph, const std::vector<int32_t>& sources, QVSCPointResultMap& results,
                             ICalcEngineClient* client)
{
    return Guarded(client, kZ0Path, 575, [&](EngineClientContext* context) -> QVResult {
        QVGraphPtr work = CreateGraphOfKind(graph.GetKind());
        if (!work)
            return QVE_E_FAIL;
        std::vector<int32_t> mapped;
        QVResult r = CopyGraphWithNodeMap(graph, *work, &sources, &mapped, nullptr, nullptr);
        if (Failed(r))
            return r;
        // The visitor is created anew for each call, so no grounding counts carry over from an
        // earlier calculation.
        Z0NodeVisitor visitor(results, context);
        return ReduceNetworkByBlocks(*work, mapped, visitor, context);
    });
}

} // namespace qv::elec::detail
