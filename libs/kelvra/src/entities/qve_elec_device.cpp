// The device base, network nodes and network branches.
#include "kelvra/qve_elec_device.h"

#include "kelvra/qve_calc_network.h"

namespace qv::elec {

namespace {

constexpr QVPropertySpec kDeviceSpecs[] = {
    {1, PropertyItemSize<uint16_t>()}, {2, PropertyItemSize<uint16_t>()},      {3, PropertyItemSize<void*>()},
    {4, PropertyItemSize<void*>()},    {5, PropertyItemSize<unsigned char>()},
};

constexpr QVPropertySpec kNodeSpecs[] = {
    {1, PropertyItemSize<std::complex<double>>()},
    {2, PropertyItemSize<void*>()},
};

constexpr QVPropertySpec kBranchSpecs[] = {
    {1, PropertyItemSize<void*>()},
    {2, PropertyItemSize<uint16_t>()},
};

template <size_t N>
constexpr size_t Count(const QVPropertySpec (&)[N])
{
    return N;
}

} // namespace

// ---- QVElecDevice ----

QVElecDevice::QVElecDevice(QVData* record) : QVElecEntity(record)
{
    if (IsBuilded()) {
        BindProperties(m_props, kDeviceSpecs, Count(kDeviceSpecs), false);
        AfterInit();
    }
}

void QVElecDevice::BindChain(bool build)
{
    BindProperties(m_props, kDeviceSpecs, Count(kDeviceSpecs), true);
    if (build && m_record && !IsBuilded())
        SetBuilded();
}

bool QVElecDevice::IsValid() const { return IsRecordUsable() && SlotsValid(m_props, 5); }

bool QVElecDevice::IsGenerator() const { return GetDeviceType() == QV_DEVTYPE_SYNCHRONOUS_GENERATOR; }

void QVElecDevice::GetAllZ0Imp(QVStandard*, const QVStandardSCC::QVDeviceZkComputationContext&, eDeviceBranchType,
                               QVSCImpedanceSetModelSTP& set) const
{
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

// The concrete device of the record, built for the call; null when the
// record's class is not a device.
std::unique_ptr<QVElecEntity> ConcreteDevice(const QVElecEntity& entity)
{
    std::unique_ptr<QVElecEntity> made = detail::QVElecEntityInstance::Shared().PrototypeFor(entity);
    if (made && !entity.IsDerivedFromType(QVElecDevice::TYPE()))
        made.reset();
    return made;
}

} // namespace

void QVElecDevice::GetAllZ0(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                            QVSCImpedanceSetModelSTP& set, eDeviceBranchType branchType) const
{
    set = QVSCImpedanceSetModelSTP{};
    if (auto made = ConcreteDevice(*this))
        static_cast<const QVElecDevice&>(*made).GetAllZ0Imp(standard, context, branchType, set);
}

void QVElecDevice::GetAllZ1(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                            QVSCImpedanceSetModelSTP& set, eDeviceBranchType branchType) const
{
    set = QVSCImpedanceSetModelSTP{};
    if (auto made = ConcreteDevice(*this))
        static_cast<const QVElecDevice&>(*made).GetAllZ1Imp(standard, context, branchType, set);
}

void QVElecDevice::GetAllZ2(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                            QVSCImpedanceSetModelSTP& set, eDeviceBranchType branchType) const
{
    set = QVSCImpedanceSetModelSTP{};
    if (auto made = ConcreteDevice(*this))
        static_cast<const QVElecDevice&>(*made).GetAllZ2Imp(standard, context, branchType, set);
}

void QVElecDevice::GetAllZ1Z2(QVStandard* standard, const QVStandardSCC::QVDeviceZkComputationContext& context,
                              QVSCImpedanceSetModelSTP& z1, QVSCImpedanceSetModelSTP& z2,
                              eDeviceBranchType branchType) const
{
    z1 = QVSCImpedanceSetModelSTP{};
    z2 = QVSCImpedanceSetModelSTP{};
    if (auto made = ConcreteDevice(*this)) {
        const auto& device = static_cast<const QVElecDevice&>(*made);
        device.GetAllZ1Imp(standard, context, branchType, z1);
        device.GetAllZ2Imp(standard, context, branchType, z2);
    }
}

int QVElecDevice::DealWithEntityPropertyIssue(int code, unsigned int propertyId) const
{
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

bool QVPowerElecCalcNetworkNode::IsValid() const { return IsRecordUsable() && SlotsValid(m_props, 2); }

unsigned int QVPowerElecCalcNetworkNode::GetBranchCount() const
{
    if (!m_record || m_record->network == nullptr || !IsValid())
        return 0;
    const int n = m_record->network->GetGraph()->CountIncidentEdges(m_record->id);
    return n < 0 ? 0u : static_cast<unsigned int>(n);
}

namespace {

QVPowerElecCalcNetworkBranch BranchOfEdge(qv::core::QVGraph* graph, int32_t edge)
{
    if (!graph->IsValidEdge(edge))
        return QVPowerElecCalcNetworkBranch();
    return QVPowerElecCalcNetworkBranch(reinterpret_cast<QVData*>(graph->GetEdgeValue(edge)));
}

} // namespace

QVPowerElecCalcNetworkBranch QVPowerElecCalcNetworkNode::GetFirstBranch()
{
    if (!m_record || m_record->network == nullptr || !IsValid())
        return QVPowerElecCalcNetworkBranch();
    IQVPowerElecCalcNetwork& network = *m_record->network;
    qv::core::QVGraph* graph = network.GetGraph();
    return BranchOfEdge(graph, graph->FirstIncidentEdge(m_record->id, network.GetBranchIterationFlag()));
}

QVPowerElecCalcNetworkBranch QVPowerElecCalcNetworkNode::GetNextBranch(const QVPowerElecCalcNetworkBranch& previous)
{
    if (!m_record || m_record->network == nullptr || !previous.IsValid())
        return QVPowerElecCalcNetworkBranch();
    IQVPowerElecCalcNetwork& network = *m_record->network;
    qv::core::QVGraph* graph = network.GetGraph();
    return BranchOfEdge(graph, graph->NextIncidentEdge(previous.GetId(), network.GetBranchIterationFlag()));
}

const char* QVPowerElecCalcNetworkNode::GetDebugText() const
{
    if (!m_record || m_record->network == nullptr)
        return "";
    const char* text = m_record->network->GetGraph()->GetNodeDebugText(m_record->id);
    return text != nullptr ? text : "";
}

void QVPowerElecCalcNetworkNode::SetDebugText(const char* text)
{
    if (m_record && m_record->network != nullptr)
        m_record->network->GetGraph()->SetNodeDebugText(m_record->id, text);
}

int QVPowerElecCalcNetworkNode::DealWithEntityIssue(int code, unsigned int propertyId) const
{
    const char* name = propertyId == 1 ? "RatedVoltage" : propertyId == 2 ? "SCCstandard" : "";
    return ReportIssue(code, propertyId, name, true);
}

// ---- QVPowerElecCalcNetworkBranch ----

QVPowerElecCalcNetworkBranch::QVPowerElecCalcNetworkBranch(QVData* record) : QVElecEntity(record)
{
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
    if (m_props[0] == nullptr)
        return QV_DEVTYPE_NONE;
    auto* record = static_cast<QVData*>(GetDeviceDataPtr());
    if (record == nullptr)
        return QV_DEVTYPE_NONE;
    const QVElecDevice device(record);
    return device.IsValid() ? device.GetDeviceType() : QV_DEVTYPE_NONE;
}

const char* QVPowerElecCalcNetworkBranch::GetDebugText() const
{
    if (!m_record || m_record->network == nullptr)
        return "";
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
    if (m_props[0] == nullptr || GetDeviceDataPtr() == nullptr)
        return;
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
    QVElecDevice(static_cast<QVData*>(GetDeviceDataPtr())).GetAllZ1Z2(standard, context, z1, z2, GetDeviceBranchType());
}

void QVPowerElecCalcNetworkBranch::GetAllZ2(QVStandard* standard,
                                            const QVStandardSCC::QVDeviceZkComputationContext& context,
                                            QVSCImpedanceSetModelSTP& set) const
{
    set = QVSCImpedanceSetModelSTP{};
    if (m_props[0] == nullptr || GetDeviceDataPtr() == nullptr)
        return;
    QVElecDevice(static_cast<QVData*>(GetDeviceDataPtr())).GetAllZ2(standard, context, set, GetDeviceBranchType());
}

} // namespace qv::elec
