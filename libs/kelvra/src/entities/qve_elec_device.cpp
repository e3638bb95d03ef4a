// The device base, network nodes and network branches.
#include "kelvra/qve_elec_device.h"

#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_elec_distribution.h"
#include "kelvra/qve_elec_sources.h"

namespace qv::elec {

namespace {

// Each row pairs a property identifier with the size of its value. The number of rows must agree
// with the 5 that IsValid passes to SlotsValid.
constexpr QVPropertySpec kDeviceSpecs[] = {
    {1, PropertyItemSize<uint16_t>()}, {2, PropertyItemSize<uint16_t>()},      {3, PropertyItemSize<void*>()},
    {4, PropertyItemSize<void*>()},    {5, PropertyItemSize<unsigned char>()},
};

// Property 1 is the voltage and 2 the standard, the same numbers that DealWithEntityIssue turns
// into names.
constexpr QVPropertySpec kNodeSpecs[] = {
    {1, PropertyItemSize<std::complex<double>>()},
    {2, PropertyItemSize<void*>()},
};

// The first row is the device record pointer, which the branch methods test as m_props[0]; moving
// it would break those tests.
constexpr QVPropertySpec kBranchSpecs[] = {
    {1, PropertyItemSize<void*>()},
    {2, PropertyItemSize<uint16_t>()},
};

// The length is deduced from the array type, so it follows the table when rows are added, and
// passing a plain pointer does not compile.
template <size_t N>
constexpr size_t Count(const QVPropertySpec (&)[N])
{
    return N;
}

} // namespace

// ---- QVElecDevice ----

QVElecDevice::QVElecDevice(QVData* record) : QVElecEntity(record)
{
    // Properties are bound here just for a record that is already built. For a new record the
    // object stays unbound until it is initialised, which is why WithConcreteDevice calls Init on
    // each device it creates.
    if (IsBuilded()) {
        BindProperties(m_props, kDeviceSpecs, Count(kDeviceSpecs), false);
        AfterInit();
    }
}

void QVElecDevice::BindChain(bool build)
{
    // The last argument is true here and false in the constructor, which handles records that are
    // already built.
    BindProperties(m_props, kDeviceSpecs, Count(kDeviceSpecs), true);
    // The mark is set after the binding, because constructors rely on it to find properties that
    // are already there.
    if (build && m_record && !IsBuilded())
        SetBuilded();
}

bool QVElecDevice::IsValid() const { return IsRecordUsable() && SlotsValid(m_props, 5); }

bool QVElecDevice::IsGenerator() const { return GetDeviceType() == QV_DEVTYPE_SYNCHRONOUS_GENERATOR; }

void QVElecDevice::GetAllZ0Imp(QVStandard*, const QVStandardSCC::QVDeviceZkComputationContext&, eDeviceBranchType,
                               QVSCImpedanceSetModelSTP& set) const
{
    // Default for devices without impedances of this sequence: an empty set. Classes that have
    // some override the method.
    set = QVSCImpedanceSetModelSTP{};
}

void QVElecDevice::GetAllZ1Imp(QVStandard*, const QVStandardSCC::QVDeviceZkComputationContext&, eDeviceBranchType,
                               QVSCImpedanceSetModelSTP& set) const
{
    set = QVSCImpedanceSetModelSTP{};
}

void QVElecDevice::GetAllZ2Imp(QVStandard*, const QVStandardSCC::QVDeviceZkComputationContext&, eDeviceBranchType,
                               QVSCImpedanceSetModelSTP& set) const
{
    set = QVSCImpedanceSetModelSTP{};
}

namespace {

// Calls f with the record's concrete device class, built on the stack for the
// call; nothing for a record whose class is not a device.
template <typename F>
void WithConcreteDevice(QVData* record, F f)
{
    // The generic lambda keeps the concrete type of its argument, so the virtual GetAll...Imp
    // calls made by f reach that class's override. The device is destroyed when run returns, so f
    // must not keep the reference.
    auto run = [&](auto device) {
        // Initialisation must come before f, since the constructor leaves the properties of an
        // unbuilt record unbound.
        device.Init(true);
        f(static_cast<const QVElecDevice&>(device));
    };
    if (record == nullptr)
        return;
    // The entity type decides the class, so each case must name the class that matches its record.
    // A new device class needs a case here; otherwise it falls to default, f is not called and its
    // impedances stay empty.
    switch (record->entityType) {
    case 4: run(QVElecDevice(record)); break;
    case 5: run(QVImpedance(record)); break;
    case 6: run(QVNetworkFeeder(record)); break;
    case 7: run(QVTransformer(record)); break;
    case 8: run(QVTransformer3Windings(record)); break;
    case 9: run(QVAsynchronousMotor(record)); break;
    case 10: run(QVSynchronousMotor(record)); break;
    case 11: run(QVSynchronousGenerator(record)); break;
    case 13: run(QVPowerConnection(record)); break;
    case 14: run(QVElecDistribution(record)); break;
    case 15: run(QVBusbar(record)); break;
    default: break;
    }
}

} // namespace

void QVElecDevice::GetAllZ0(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                            QVSCImpedanceSetModelSTP& set, eDeviceBranchType branchType) const
{
    // Needed because WithConcreteDevice may not call the function at all, for a null record or an
    // entity type that is not a device; the caller then gets an empty set instead of old contents.
    set = QVSCImpedanceSetModelSTP{};
    WithConcreteDevice(m_record.Get(),
                       [&](const QVElecDevice& d) { d.GetAllZ0Imp(standard, context, branchType, set); });
}

void QVElecDevice::GetAllZ1(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                            QVSCImpedanceSetModelSTP& set, eDeviceBranchType branchType) const
{
    set = QVSCImpedanceSetModelSTP{};
    // This object may be a plain QVElecDevice around a transformer record, whose own virtual
    // methods would give the empty default. Going through the record's entity type reaches the
    // transformer's version.
    WithConcreteDevice(m_record.Get(),
                       [&](const QVElecDevice& d) { d.GetAllZ1Imp(standard, context, branchType, set); });
}

void QVElecDevice::GetAllZ2(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                            QVSCImpedanceSetModelSTP& set, eDeviceBranchType branchType) const
{
    set = QVSCImpedanceSetModelSTP{};
    WithConcreteDevice(m_record.Get(),
                       [&](const QVElecDevice& d) { d.GetAllZ2Imp(standard, context, branchType, set); });
}

void QVElecDevice::GetAllZ1Z2(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                              QVSCImpedanceSetModelSTP& z1, QVSCImpedanceSetModelSTP& z2,
                              eDeviceBranchType branchType) const
{
    z1 = QVSCImpedanceSetModelSTP{};
    z2 = QVSCImpedanceSetModelSTP{};
    // Both sequences are read from one concrete device, which saves building and initialising it
    // twice. z1 and z2 must be different objects, as the second call would otherwise overwrite the
    // first result.
    WithConcreteDevice(m_record.Get(), [&](const QVElecDevice& device) {
        device.GetAllZ1Imp(standard, context, branchType, z1);
        device.GetAllZ2Imp(standard, context, branchType, z2);
    });
}

int QVElecDevice::DealWithEntityPropertyIssue(int code, unsigned int propertyId) const
{
    // The property name comes from the classification, unlike in the node version below, which has
    // its own two names.
    return ReportIssue(code, propertyId, GetClassificationEntityPropertyId(propertyId), false);
}

// ---- QVPowerElecCalcNetworkNode ----

QVPowerElecCalcNetworkNode::QVPowerElecCalcNetworkNode(QVData* record) : QVElecEntity(record)
{
    if (IsBuilded()) {
        BindProperties(m_props, kNodeSpecs, Count(kNodeSpecs), false);
        AfterInit();
    }
}

void QVPowerElecCalcNetworkNode::BindChain(bool build)
{
    BindProperties(m_props, kNodeSpecs, Count(kNodeSpecs), true);
    if (build && m_record && !IsBuilded())
        SetBuilded();
}

// The 2 is the number of rows in kNodeSpecs and has to change with it.
bool QVPowerElecCalcNetworkNode::IsValid() const { return IsRecordUsable() && SlotsValid(m_props, 2); }

unsigned int QVPowerElecCalcNetworkNode::GetBranchCount() const
{
    if (!m_record || m_record->network == nullptr || !IsValid())
        return 0;
    const int n = m_record->network->GetGraph()->CountIncidentEdges(m_record->id);
    // A negative answer from the graph becomes 0. Converted directly, -1 would turn into
    // 4294967295 branches with a 32-bit unsigned int.
    return n < 0 ? 0u : static_cast<unsigned int>(n);
}

namespace {

QVPowerElecCalcNetworkBranch BranchOfEdge(qv::core::QVGraph* graph, int32_t edge)
{
    // An invalid edge, as at the end of a walk, gives an empty branch, so the iteration methods
    // need no separate end signal.
    if (!graph->IsValidEdge(edge))
        return QVPowerElecCalcNetworkBranch();
    // The graph stores the address of the branch record as the value of the edge, so the cast is
    // right just for graphs whose edge values were set that way.
    return QVPowerElecCalcNetworkBranch(reinterpret_cast<QVData*>(graph->GetEdgeValue(edge)));
}

} // namespace

QVPowerElecCalcNetworkBranch QVPowerElecCalcNetworkNode::GetFirstBranch()
{
    if (!m_record || m_record->network == nullptr || !IsValid())
        return QVPowerElecCalcNetworkBranch();
    IQVPowerElecCalcNetwork& network = *m_record->network;
    qv::core::QVGraph* graph = network.GetGraph();
    // Starts a walk over the branches at this node, which GetNextBranch continues. The iteration
    // flag is read from the network at each step, so changing it during a walk would mix two
    // selections.
    return BranchOfEdge(graph, graph->FirstIncidentEdge(m_record->id, network.GetBranchIterationFlag()));
}

QVPowerElecCalcNetworkBranch QVPowerElecCalcNetworkNode::GetNextBranch(const QVPowerElecCalcNetworkBranch& previous)
{
    // Here it is the previous branch that must be valid, so passing on the empty branch from the
    // end of a walk gives an empty branch again.
    if (!m_record || m_record->network == nullptr || !previous.IsValid())
        return QVPowerElecCalcNetworkBranch();
    IQVPowerElecCalcNetwork& network = *m_record->network;
    qv::core::QVGraph* graph = network.GetGraph();
    // Just the previous edge and the flag go to the graph, not the identifier of this node, so
    // previous should come from a walk begun on the same node.
    return BranchOfEdge(graph, graph->NextIncidentEdge(previous.GetId(), network.GetBranchIterationFlag()));
}

const char* QVPowerElecCalcNetworkNode::GetDebugText() const
{
    if (!m_record || m_record->network == nullptr)
        return "";
    const char* text = m_record->network->GetGraph()->GetNodeDebugText(m_record->id);
    // Null is replaced by an empty string, so callers can print the result without a test.
    return text != nullptr ? text : "";
}

void QVPowerElecCalcNetworkNode::SetDebugText(const char* text)
{
    // Without a record or network there is no graph to hold the text, and the call does nothing.
    if (m_record && m_record->network != nullptr)
        m_record->network->GetGraph()->SetNodeDebugText(m_record->id, text);
}

int QVPowerElecCalcNetworkNode::DealWithEntityIssue(int code, unsigned int propertyId) const
{
    // The numbers match the rows of kNodeSpecs; another identifier is reported with an empty name.
    const char* name = propertyId == 1 ? "RatedVoltage" : propertyId == 2 ? "SCCstandard" : "";
    return ReportIssue(code, propertyId, name, true);
}

// ---- QVPowerElecCalcNetworkBranch ----

QVPowerElecCalcNetworkBranch::QVPowerElecCalcNetworkBranch(QVData* record) : QVElecEntity(record)
{
    // Same rule as for devices and nodes: bind now if the record is built, otherwise leave it to
    // the later initialisation.
    if (IsBuilded()) {
        BindProperties(m_props, kBranchSpecs, Count(kBranchSpecs), false);
        AfterInit();
    }
}

void QVPowerElecCalcNetworkBranch::BindChain(bool build)
{
    BindProperties(m_props, kBranchSpecs, Count(kBranchSpecs), true);
    if (build && m_record && !IsBuilded())
        SetBuilded();
}

bool QVPowerElecCalcNetworkBranch::IsValid() const { return IsRecordUsable() && SlotsValid(m_props, 2); }

eDeviceType QVPowerElecCalcNetworkBranch::GetDeviceType() const
{
    // The slot is tested before the device pointer is fetched, because on an unbound branch there
    // is no property to read.
    if (m_props[0] == nullptr)
        return QV_DEVTYPE_NONE;
    auto* record = static_cast<QVData*>(GetDeviceDataPtr());
    if (record == nullptr)
        return QV_DEVTYPE_NONE;
    const QVElecDevice device(record);
    // The type is given just when the device is valid, so a branch with a half-built device
    // reports QV_DEVTYPE_NONE, the same as one without a device.
    return device.IsValid() ? device.GetDeviceType() : QV_DEVTYPE_NONE;
}

const char* QVPowerElecCalcNetworkBranch::GetDebugText() const
{
    if (!m_record || m_record->network == nullptr)
        return "";
    // Branches are edges of the graph, so their text is kept by edge identifier, apart from the
    // texts of the nodes.
    const char* text = m_record->network->GetGraph()->GetEdgeDebugText(m_record->id);
    return text != nullptr ? text : "";
}

void QVPowerElecCalcNetworkBranch::SetDebugText(const char* text)
{
    if (m_record && m_record->network != nullptr)
        m_record->network->GetGraph()->SetEdgeDebugText(m_record->id, text);
}

void QVPowerElecCalcNetworkBranch::GetAllZ0(QVStandard* standard,
                                            const QVStandardSCC::QVDeviceZkComputationContext& context,
                                            QVSCImpedanceSetModelSTP& set) const
{
    set = QVSCImpedanceSetModelSTP{};
    // A branch without a device adds no impedance of its own and leaves the set empty, which is
    // not reported as an error.
    if (m_props[0] == nullptr || GetDeviceDataPtr() == nullptr)
        return;
    // The temporary device serves to reach QVElecDevice::GetAllZ0, which picks the concrete class
    // from the record. The branch type goes along because a device can span several branches, as a
    // three-winding transformer does.
    QVElecDevice(static_cast<QVData*>(GetDeviceDataPtr())).GetAllZ0(standard, context, set, GetDeviceBranchType());
}

void QVPowerElecCalcNetworkBranch::GetAllZ1(QVStandard* standard,
                                            const QVStandardSCC::QVDeviceZkComputationContext& context,
                                            QVSCImpedanceSetModelSTP& set) const
{
    set = QVSCImpedanceSetModelSTP{};
    if (m_props[0] == nullptr || GetDeviceDataPtr() == nullptr)
        return;
    QVElecDevice(static_cast<QVData*>(GetDeviceDataPtr())).GetAllZ1(standard, context, set, GetDeviceBranchType());
}

void QVPowerElecCalcNetworkBranch::GetAllZ1Z2(QVStandard* standard,
                                              const QVStandardSCC::QVDeviceZkComputationContext& context,
                                              QVSCImpedanceSetModelSTP& z1, QVSCImpedanceSetModelSTP& z2) const
{
    z1 = QVSCImpedanceSetModelSTP{};
    z2 = QVSCImpedanceSetModelSTP{};
    if (m_props[0] == nullptr || GetDeviceDataPtr() == nullptr)
        return;
    // Asks for both sequences in one call, so the concrete device is built once; calling GetAllZ1
    // and GetAllZ2 in turn would build it twice.
    QVElecDevice(static_cast<QVData*>(GetDeviceDataPtr())).GetAllZ1Z2(standard, context, z1, z2, GetDeviceBranchType());
}

void QVPowerElecCalcNetworkBranch::GetAllZ2(QVStandard* standard,
                                            const QVStandardSCC::QVDeviceZkComputationContext& context,
                                            QVSCImpedanceSetModelSTP& set) const
{
    // Cleared before the early return below, so a set reused from one branch to the next cannot
    // carry over the values of the previous one.
    set = QVSCImpedanceSetModelSTP{};
    if (m_props[0] == nullptr || GetDeviceDataPtr() == nullptr)
        return;
    QVElecDevice(static_cast<QVData*>(GetDeviceDataPtr())).GetAllZ2(standard, context, set, GetDeviceBranchType());
}

} // namespace qv::elec
