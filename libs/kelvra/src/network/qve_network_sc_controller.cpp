// Data checks and short-circuit runs of a calculation network.
#include <cmath>
#include <limits>
#include <new>

#include "ikcalc_symm_comp/qve_symmcalc.h"
#include "kelvra/qve_elec_distribution.h"
#include "kelvra/qve_standard_scc.h"
#include "network/qve_calc_network_imp.h"

namespace qv::elec::detail {

namespace {

// About 2.2e-16, used as an absolute limit, so in effect it only separates a zero voltage from a
// real one.
constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr const char* kSourcePath = "src\\qve_network_sc_controller";

double Magnitude(const std::complex<double>& v) { return std::hypot(v.real(), v.imag()); }

} // namespace

// The context acquired here is given back by the destructor, one release for one acquire.
QVNetworkShortCircuitControllerImp::QVNetworkShortCircuitControllerImp(IQVPowerElecCalcNetwork& network,
                                                                       EngineClientContext* context)
    : m_network(network), m_context(AcquireEngineContext(context))
{}

QVNetworkShortCircuitControllerImp::~QVNetworkShortCircuitControllerImp() { ReleaseEngineContext(m_context); }

// Checks nodes, then device records, then branches. A finding sets the result to
// QVE_E_DATA_INCOMPLETE and nothing sets it back, while the loops run on so that later entities
// are checked as well. An empty network gives QVE_S_OK.
QVResult QVNetworkShortCircuitControllerImp::CheckNetworkData()
{
    QVResult result = QVE_S_OK;
    QVGraph& graph = *m_network.GetGraph();
    // Ids come from the graph's own iteration, which ends at -1; they need not be consecutive.
    for (int32_t n = graph.FirstNode(); n != -1; n = graph.NextNode(n)) {
        // The graph stores the record's address as a plain value, so it has to be cast back before
        // it can be wrapped.
        const QVPowerElecCalcNetworkNode node(reinterpret_cast<QVData*>(graph.GetNodeValue(n)));
        if (!node.IsValid()) {
            result = QVE_E_DATA_INCOMPLETE;
            continue;
        }
        const bool voltage = Magnitude(node.GetVoltage()) > kEps;
        // The answer 4 skips the remaining checks of this node. After any other answer the
        // standard is still checked, so one node can raise both issues; the node counts as
        // incomplete either way.
        if (!voltage && node.DealWithEntityIssue(QVE_E_VOLTAGE_UNUSABLE, 1) == 4) {
            result = QVE_E_DATA_INCOMPLETE;
            continue;
        }
        const bool standard = node.GetSCCstandard() != nullptr;
        if (!standard && node.DealWithEntityIssue(QVE_E_NO_STANDARD, 2) == 4) {
            result = QVE_E_DATA_INCOMPLETE;
            continue;
        }
        if (!voltage || !standard)
            result = QVE_E_DATA_INCOMPLETE;
    }
    // The device list is reached through the implementation class, so m_network must really be a
    // QVNetworkModelImp-style engine network, not another implementation of the interface.
    for (QVData* record : static_cast<QVPowerElecCalcNetworkImp&>(m_network).DeviceRecords()) {
        const QVElecDevice device(record);
        if (!device.IsValid()) {
            result = QVE_E_DATA_INCOMPLETE;
            continue;
        }
        const QVStandardSCC* standard = device.GetSCCstandard();
        // The order of the tests matters: the null test guards the series query, and the Zk
        // computer is asked only for an IEC 60909-0:2002 standard. A device with any other series
        // counts as incomplete.
        if (standard == nullptr || standard->GetSeriesID() != QV_STDID_SCC_IEC60909_0_2002 ||
            !standard->GetDeviceZkComputer()->AreDeviceDataValid(device))
            result = QVE_E_DATA_INCOMPLETE;
    }
    for (int32_t e = graph.FirstEdge(); e != -1; e = graph.NextEdge(e)) {
        const QVPowerElecCalcNetworkBranch branch(reinterpret_cast<QVData*>(graph.GetEdgeValue(e)));
        if (!branch.IsValid()) {
            result = QVE_E_DATA_INCOMPLETE;
            continue;
        }
        // The two ends of a branch with a device, such as a transformer, may differ in voltage, so
        // only branches without one are compared.
        if (branch.GetDeviceDataPtr() != nullptr)
            continue;
        const QVPowerElecCalcNetworkNode a(m_network.GetBranchNodeData(branch, 1));
        const QVPowerElecCalcNetworkNode b(m_network.GetBranchNodeData(branch, 2));
        if (!a.IsValid() || !b.IsValid())
            continue;
        const double v1 = Magnitude(a.GetVoltage()), v2 = Magnitude(b.GetVoltage());
        // The difference is taken relative to the higher voltage. 400 against 380 gives 20 / 400 =
        // 0.05 and passes, as the limit lies just above 0.05; 400 against 379 gives 0.0525 and is
        // reported at both ends. Ends at zero are left out, which also keeps the divisor above
        // zero; the node loop has already counted them.
        if (v1 > kEps && v2 > kEps && std::abs(v1 - v2) / std::max(v1, v2) > 0.050000000000000225) {
            a.DealWithEntityIssue(QVE_E_VOLTAGE_MISSING, 1);
            b.DealWithEntityIssue(QVE_E_VOLTAGE_MISSING, 1);
            result = QVE_E_DATA_INCOMPLETE;
        }
    }
    return result;
}

QVResult QVNetworkShortCircuitControllerImp::ComputeShortCircuitAt(const QVPowerElecCalcNetworkNode& node,
                                                                   QVSCPointResult& result,
                                                                   const QVBranchList* excluded)
{
    // The data pointer is tested before its network field is read. A node of another network is
    // refused, because its id would mean something else in this graph.
    if (node.GetData() == nullptr || node.GetData()->network != &m_network || !node.IsValid())
        return result.result = QVE_E_INVALID_ARG;
    // Nothing escapes to the host: failures are logged and kept in the record.
    try {
        return ComputeIkAtPoint(m_network, *m_network.GetGraph(), node, result, excluded, m_context);
    } catch (const std::bad_alloc& e) {
        // bad_alloc derives from std::exception, so its handler has to come first to keep the
        // separate out-of-memory code.
        LogFormatted(m_context, kEngineLogCategory, 0, 0, kSourcePath, __LINE__, kBadAllocMessage, e.what());
        return result.result = QVE_E_OUT_OF_MEMORY;
    } catch (const std::exception& e) {
        LogFormatted(m_context, kEngineLogCategory, 0, 0, kSourcePath, __LINE__, "Short circuit failed: %s", e.what());
        return result.result = QVE_E_FAIL;
    }
}

namespace {

// Shared by both all-node entry points so that they turn exceptions into the same codes. The code
// is only returned here, as the map has no single record to keep it in.
QVResult RunAllNodes(IQVPowerElecCalcNetwork& network, QVSCPointResultMap& results, const QVBranchList* excluded,
                     EngineClientContext* context)
{
    try {
        return ComputeIkAtAllNodes(network, *network.GetGraph(), results, excluded, context);
    } catch (const std::bad_alloc& e) {
        LogFormatted(context, kEngineLogCategory, 0, 0, kSourcePath, __LINE__, kBadAllocMessage, e.what());
        return QVE_E_OUT_OF_MEMORY;
    } catch (const std::exception& e) {
        LogFormatted(context, kEngineLogCategory, 0, 0, kSourcePath, __LINE__, "Short circuits failed: %s", e.what());
        return QVE_E_FAIL;
    }
}

} // namespace

QVResult QVNetworkShortCircuitControllerImp::ComputeShortCircuits(QVSCPointResultMap& results,
                                                                  const QVBranchList* excluded)
{
    // Results of an earlier run are cleared from the bound model before the new run starts. An
    // unbound network has no model to clear.
    if (m_network.IsBoundToModel())
        m_network.GetModelBinding()->ClearModelResults();
    return RunAllNodes(m_network, results, excluded, m_context);
}

QVResult QVNetworkShortCircuitControllerImp::SizeAndComputeShortCircuits(QVSCPointResultMap& results,
                                                                         const QVBranchList* excluded)
{
    // The list is held by value, so both passes below walk the same records in the same order.
    const auto devices = static_cast<QVPowerElecCalcNetworkImp&>(m_network).DeviceRecords();
    // Feeders are finished before the first connection is sized, wherever they stand in the list,
    // and both passes end before the short-circuit run. Merging the loops would make the outcome
    // depend on record order.
    for (QVData* record : devices) {
        const QVElecDevice device(record);
        if (device.IsValid() && device.GetDeviceType() == QV_DEVTYPE_NETWORK_FEEDER)
            QVNetworkFeeder(record).ComputeDeductedPropertyValues();
    }
    for (QVData* record : devices) {
        const QVElecDevice device(record);
        if (!device.IsValid() || device.GetDeviceType() != QV_DEVTYPE_POWER_CONNECTION)
            continue;
        // The admissible-current sizing comes first and the voltage-drop sizing then works on the
        // same record.
        QVPowerConnection(record).DoConductorSizing_AdmissibleCurrent();
        QVPowerConnection(record).DoConductorSizing_VoltageDrop();
    }
    return RunAllNodes(m_network, results, excluded, m_context);
}

} // namespace qv::elec::detail
