// Initial branch impedances of a reduction, zone by zone across transformers.
#include "ikcalc_symm_comp/qve_network_init_impedance.h"

#include <cmath>
#include <vector>
#include <map>
#include <new>

#include "kelvra/qv_physics_calcs.h"
#include "kelvra/qve_elec_sources.h"

namespace qv::elec::detail {

namespace {

constexpr const char* kSourcePath = "src\\ikcalc_symm_comp\\qve_networkinitimpedance";
using Ctx = QVStandardSCC::QVDeviceZkComputationContext;

// One stretch of network between transformers, to be walked from start. The coefficient is the
// factor its edge impedances are scaled by, accumulated over the transformers crossed on the way;
// the first zone begins at 1.0.
struct Zone {
    int32_t start = -1;
    double coefficient = 1.0;
    // -1.0 means no transformer has set it yet. Magnitudes from std::hypot are never negative, so
    // no real voltage collides with the marker.
    double referenceVoltage = -1.0;
    std::map<const QVData*, uint16_t> unitLocations;
};

double Magnitude(const QVPowerElecCalcNetworkNode& n)
{
    const std::complex<double> v = n.GetVoltage();
    return std::hypot(v.real(), v.imag());
}

// Relative tolerance: 10000 and 10000.005 agree, since the limit is about 0.01, while 10000 and
// 10000.02 do not. Using <= rather than < lets two zero voltages agree.
bool SameVoltage(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b)); }

// The record of a usable power station unit the device points to, or null.
const QVData* UnitOf(void* pointer)
{
    const auto* unit = static_cast<const QVData*>(pointer);
    return unit != nullptr && unit->IsValid() ? unit : nullptr;
}

// State shared by all zones of one NetworkInitImpedance call. Both bool vectors are indexed by
// node id, and processed carries over from zone to zone, so a later zone does not return through
// nodes already handled.
struct Walk {
    QVGraph& graph;
    QVEdgeImpedanceSink& sink;
    std::vector<bool> sourceAdjacent;
    std::vector<bool> processed;
    std::vector<Zone> zones; // last pushed, first walked
    // Set only when zone voltages disagree; the caller reads it after Traverse returns.
    QVResult result = 0;
    double* outCoefficient = nullptr;
};

class ZoneVisitor final : public QVGraph::QVVisitor {
public:
    ZoneVisitor(Walk& walk, Zone& zone) : w(walk), zone(zone) {}

    void Start(int32_t) override {}
    void Reach(int32_t) override {}
    void Process(int32_t n) override
    {
        // Discover and Examine take this node as the near end of their edge, so it must be set
        // before they run for the node's edges.
        current = n;
        w.processed[static_cast<size_t>(n)] = true;
    }
    QVResult Discover(int32_t e, int32_t t) override
    {
        // Lets an edge be computed from one end only: once node 3 has handled its edge to node 5,
        // node 5 finds 3 processed and skips it.
        if (w.processed[static_cast<size_t>(t)])
            return QVE_S_UNCHANGED;
        const QVPowerElecCalcNetworkBranch branch(reinterpret_cast<QVData*>(w.graph.GetEdgeValue(e)));
        if (!branch.IsValid())
            return QVE_S_OK;
        const QVPowerElecCalcNetworkNode a(reinterpret_cast<QVData*>(w.graph.GetNodeValue(current)));
        const QVPowerElecCalcNetworkNode b(reinterpret_cast<QVData*>(w.graph.GetNodeValue(t)));
        if (!a.IsValid() || !b.IsValid())
            return QVE_S_OK;
        auto* deviceRecord = static_cast<QVData*>(branch.GetDeviceDataPtr());
        const QVElecDevice device(deviceRecord);
        if (deviceRecord == nullptr || !device.IsValid())
            return QVE_S_OK;
        const bool twoWinding = device.IsDerivedFromType(QVTransformer::TYPE());
        const bool threeWinding = device.IsDerivedFromType(QVTransformer3Windings::TYPE());
        if (!twoWinding && !threeWinding) {
            const Ctx context = PlainContext(device);
            w.sink.ComputeEdgeImpedances(e, branch, a.GetSCCstandard(), context);
            w.sink.ScaleEdgeImpedances(e, zone.coefficient);
            // The edge into a neighbour of the source has its impedance by now; only the return
            // value differs for such a node.
            return w.sourceAdjacent[static_cast<size_t>(t)] ? QVE_S_UNCHANGED : QVE_S_OK;
        }
        const double va = Magnitude(a), vb = Magnitude(b);
        uint16_t type = 1, location = 0;
        double ratio = 1.0;
        const QVData* unit = nullptr;
        if (twoWinding) {
            const QVTransformer tr(deviceRecord);
            type = tr.GetVoltageTransformationType();
            // Type 1 gives location 2 when going to the higher voltage, type 2 when going to the
            // lower. Equal voltages give 2 for both.
            if (type == 1)
                location = va <= vb ? 2 : 1;
            else if (type == 2)
                location = vb <= va ? 2 : 1;
            double unused = 1.0;
            // Needs the location chosen above, and fills in the ratio used for every factor below.
            tr.GetSCCParamValues(location, a.GetSCCstandard(), unused, ratio);
            unit = UnitOf(tr.GetPowerStationUnitDataPtr());
        } else {
            const QVTransformer3Windings tr(deviceRecord);
            switch (branch.GetDeviceBranchType()) {
            case QV_DBT_3W_AB:
            case QV_DBT_3W_B_STAR: location = va <= vb ? 2 : 1; break;
            case QV_DBT_3W_AC:
            case QV_DBT_3W_C_STAR: location = va <= vb ? 3 : 1; break;
            case QV_DBT_3W_A_STAR: location = 1; break;
            default: location = 0; break;
            }
            tr.GetBranchRatedTransformerRatio(branch.GetDeviceBranchType(), ratio);
        }
        // The transformers bounding one zone must agree on its voltage.
        if (zone.referenceVoltage == -1.0) {
            zone.referenceVoltage = va;
        } else if (!SameVoltage(zone.referenceVoltage, va)) {
            // The error travels through w.result because this return value is not a failure; the
            // zone loop stops on it once the traversal ends.
            w.result = QVE_E_VOLTAGE_MISSING;
            return QVE_S_UNCHANGED;
        }
        Zone next;
        next.start = t;
        // A copy taken at the crossing: units recorded later in this zone do not reach the next
        // one.
        next.unitLocations = zone.unitLocations;
        // Impedances transform with the square of the ratio. For type 1, ratio 10 and coefficient
        // 1, going from 10 to 100 gives the next zone 100; going back from there divides by 100
        // and gives 1 again.
        const double k = ratio * ratio;
        if (type == 1)
            next.coefficient = vb > va ? zone.coefficient * k : zone.coefficient / k;
        else if (type == 2)
            next.coefficient = va > vb ? zone.coefficient * k : zone.coefficient / k;
        uint16_t unitLocation = 0;
        // Recorded in both zones, so that PlainContext finds the same location for the unit's
        // generator on whichever side it is met.
        if (twoWinding && type == 2 && unit != nullptr) {
            unitLocation = vb > va ? 2 : 1;
            zone.unitLocations[unit] = unitLocation;
            next.unitLocations[unit] = unitLocation;
        }
        // Continuing the type 1 example, upward the location is 2 and the edge gets 1 * 100;
        // downward it is 1 and the edge keeps the zone's 100. The edge factor is thus the same
        // from either end.
        const double edgeCoefficient = (location == 2 || location == 3) ? zone.coefficient * k : zone.coefficient;
        Ctx context{};
        // With a usable unit the sink receives the unit location, which stays 0 unless the type is
        // 2; the edge factor above still follows the plain location.
        context.location = unit != nullptr ? unitLocation : location;
        const double nextCoefficient = next.coefficient;
        w.zones.push_back(std::move(next));
        w.sink.ComputeEdgeImpedances(e, branch, a.GetSCCstandard(), context);
        w.sink.ScaleEdgeImpedances(e, edgeCoefficient);
        if (w.outCoefficient != nullptr)
            *w.outCoefficient = nextCoefficient;
        return QVE_S_UNCHANGED;
    }
    void Examine(int32_t e, int32_t t) override
    {
        if (w.processed[static_cast<size_t>(t)])
            return;
        const QVPowerElecCalcNetworkBranch branch(reinterpret_cast<QVData*>(w.graph.GetEdgeValue(e)));
        const QVPowerElecCalcNetworkNode a(reinterpret_cast<QVData*>(w.graph.GetNodeValue(current)));
        if (!branch.IsValid() || !a.IsValid())
            return;
        const QVElecDevice device(static_cast<QVData*>(branch.GetDeviceDataPtr()));
        const Ctx context = device.GetData() != nullptr ? PlainContext(device) : Ctx{};
        w.sink.ComputeEdgeImpedances(e, branch, a.GetSCCstandard(), context);
        w.sink.ScaleEdgeImpedances(e, zone.coefficient);
    }

private:
    // Zero, except the unit location of a generator of a power station unit.
    Ctx PlainContext(const QVElecDevice& device)
    {
        Ctx context{};
        if (!device.IsValid() || !device.IsDerivedFromType(QVSynchronousGenerator::TYPE()))
            return context;
        const QVData* unit = UnitOf(QVSynchronousGenerator(device.GetData()).GetPowerStationUnitDataPtr());
        if (unit == nullptr)
            return context;
        auto it = zone.unitLocations.find(unit);
        // A unit not yet recorded, or recorded as 0, defaults to 2. Storing the default keeps
        // later lookups in this zone consistent.
        if (it == zone.unitLocations.end() || it->second == 0) {
            zone.unitLocations[unit] = 2;
            context.location = 2;
        } else {
            context.location = it->second;
        }
        return context;
    }

    Walk& w;
    Zone& zone;
    int32_t current = -1;
};

} // namespace

// Scales each member by k, except those whose real and imaginary parts both count as infinite.
// Scaling these by a small k could turn an open circuit into a finite impedance. A member with
// just one infinite part is scaled.
void ScaleKeepingOpenMembers(QVSCImpedanceSetModelSTP& set, double k)
{
    using qv::mp::QVPhysicsCalcs;
    for (int i = 0; i < QVSCImpedanceSetModelSTP::kCount; ++i) {
        const bool open = QVPhysicsCalcs::IsValueEquivalentToInfinite(set[i].real(), qv::mp::PQT_IMPEDANCE) &&
                          QVPhysicsCalcs::IsValueEquivalentToInfinite(set[i].imag(), qv::mp::PQT_IMPEDANCE);
        if (!open)
            set[i] = std::complex<double>(set[i].real() * k, set[i].imag() * k);
    }
}

// Walks breadth first from tvn inside a zone, while each transformer met pushes its far side as a
// new zone, until none is left or one fails. Edges handed to the sink before a failure are not
// undone.
QVResult NetworkInitImpedance(QVGraph& graph, int32_t svn, int32_t tvn, QVEdgeImpedanceSink& sink,
                              double* outCoefficient, ICalcEngineClient* client)
{
    EngineClientContext* context = AcquireEngineContext(client);
    QVResult result = QVE_S_OK;
    try {
        Walk w{graph, sink, {}, {}, {}, 0, outCoefficient};
        // Ids serve directly as indexes, so a highest id of 7 needs 8 entries.
        const size_t n = static_cast<size_t>(graph.GetMaxNodeId() + 1);
        w.sourceAdjacent.assign(n, false);
        w.processed.assign(n, false);
        bool dir = false;
        for (int32_t e = graph.FirstIncidentEdge(svn, &dir); e != -1; e = graph.NextIncidentEdge(e, &dir)) {
            // A negative id would become a huge index after the cast, hence the check.
            const int32_t far = graph.GetOppositeNode(svn, e);
            if (far >= 0)
                w.sourceAdjacent[static_cast<size_t>(far)] = true;
        }
        // Marked before any walk so that edges leading to the source are skipped and the walk does
        // not pass through it.
        w.processed[static_cast<size_t>(svn)] = true;
        Zone first;
        first.start = tvn;
        w.zones.push_back(std::move(first));
        while (!w.zones.empty()) {
            // Moved out of the vector first: the visitor keeps a reference to this zone while
            // Discover pushes new ones, and a reallocation would leave a reference into the vector
            // dangling.
            Zone zone = std::move(w.zones.back());
            w.zones.pop_back();
            ZoneVisitor visitor(w, zone);
            const int32_t start = zone.start;
            const QVResult r = graph.GetUtilities()->Traverse(visitor, QVGraph::eBreadthFirst, &start, nullptr);
            // Checked before r, since a voltage mismatch does not show in the traversal's own
            // result.
            if (Failed(w.result)) {
                result = w.result;
                break;
            }
            if (Failed(r)) {
                result = r;
                break;
            }
        }
    } catch (const std::bad_alloc& e) {
        // Running out of memory becomes a result code and falls through to the release below; any
        // other exception releases the context here and goes on to the caller.
        LogFormatted(context, kEngineLogCategory, 0, 0, kSourcePath, 522, kBadAllocMessage, e.what());
        result = QVE_E_OUT_OF_MEMORY;
    } catch (...) {
        ReleaseEngineContext(context);
        throw;
    }
    ReleaseEngineContext(context);
    return result;
}

} // namespace qv::elec::detail
