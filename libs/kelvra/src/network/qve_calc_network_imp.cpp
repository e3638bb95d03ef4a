// Calculation network: records, graph, registries and life cycle.
#include "network/qve_calc_network_imp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "kelvra/qve_elec_distribution.h"
#include "kelvra/qve_elec_model.h"
#include "kelvra/qve_network_zones.h"

namespace qv::elec {

// The destructors of the implementing classes call these, so they need a definition even where the
// interface declares them pure.
IQVPowerElecCalcNetwork::~IQVPowerElecCalcNetwork() = default;
IQVNetworkShortCircuitController::~IQVNetworkShortCircuitController() = default;
IQVNetworkVoltageZoneTools::~IQVNetworkVoltageZoneTools() = default;
IQVNetworkModelBinding::~IQVNetworkModelBinding() = default;

namespace {
constexpr const char* kSourcePath = "src\\qve_power_elec_calc_network";
}

// The graph is made first, since a network cannot work without one. The result is null if the
// graph or the memory is missing; otherwise the caller owns the network and ends it with Destroy.
IQVPowerElecCalcNetwork* IQVPowerElecCalcNetwork::Create(ICalcEngineClient* client)
{
    EngineClientContext* context = AcquireEngineContext(client);
    QVGraphPtr graph = CreateGraphOfKind(QVGraph::eUndirected);
    if (!graph) {
        LogFixed(context, "The graph plug-in is not available: no calculation network", kSourcePath, __LINE__);
        ReleaseEngineContext(context);
        return nullptr;
    }
    auto* network = new (std::nothrow) detail::QVPowerElecCalcNetworkImp(std::move(graph), context);
    // Gives back only the reference taken at the top of this function. The network has acquired
    // its own in its constructor, so the context stays alive for it.
    ReleaseEngineContext(context);
    return network;
}

namespace detail {

using qv::core::QVGraph;

// ---- sub-interfaces ----

QVNetworkVoltageZoneToolsImp::QVNetworkVoltageZoneToolsImp(IQVPowerElecCalcNetwork& network,
                                                           EngineClientContext* context)
    : m_network(network), m_context(AcquireEngineContext(context))
{}

// Matches the acquisition in the constructor. This object holds its own reference, because it is a
// member of the network and is destroyed after the body of the network's destructor has already
// released the network's one.
QVNetworkVoltageZoneToolsImp::~QVNetworkVoltageZoneToolsImp() { ReleaseEngineContext(m_context); }

QVResult QVNetworkVoltageZoneToolsImp::GetZoneNodes(const QVPowerElecCalcNetworkNode& start, QVNodeList& nodes)
{
    // A node of another network is refused, since its id would be looked up in the wrong graph.
    if (!start.IsValid() || &start.GetNetwork() != &m_network)
        return QVE_E_INVALID_ARG;
    try {
        return CollectZoneNodes(*m_network.GetGraph(), start, nodes, m_context);
    } catch (const std::bad_alloc& e) {
        LogFormatted(m_context, kEngineLogCategory, 0, 0, kSourcePath, __LINE__, kBadAllocMessage, e.what());
        return QVE_E_OUT_OF_MEMORY;
    }
}

QVResult QVNetworkVoltageZoneToolsImp::SetZoneVoltage(const QVPowerElecCalcNetworkNode& start, double voltage,
                                                      QVNodeList* out)
{
    if (!start.IsValid() || &start.GetNetwork() != &m_network)
        return QVE_E_INVALID_ARG;
    // The whole zone is collected before any voltage is written, so a failed collection leaves the
    // nodes unchanged.
    QVNodeList zone;
    try {
        if (CollectZoneNodes(*m_network.GetGraph(), start, zone, m_context) != QVE_S_OK)
            return QVE_E_FAIL;
    } catch (const std::bad_alloc& e) {
        LogFormatted(m_context, kEngineLogCategory, 0, 0, kSourcePath, __LINE__, kBadAllocMessage, e.what());
        return QVE_E_OUT_OF_MEMORY;
    }
    // The voltage is set as a real number, that is with angle 0.
    const std::complex<double> u(voltage, 0.0);
    for (auto& node : zone) {
        node.SetVoltage(u);
        // Nodes are appended: whatever the caller's list already holds stays in it.
        if (out != nullptr)
            out->push_back(node);
    }
    return QVE_S_OK;
}

// ---- network ----

QVPowerElecCalcNetworkImp::QVPowerElecCalcNetworkImp(QVGraphPtr graph, EngineClientContext* context)
    : m_graph(std::move(graph)),
      m_context(AcquireEngineContext(context)),
      m_dataMgr(m_context, 1000),
      m_propertyMgr(m_context, 10240),
      m_controller(*this, m_context),
      m_zoneTools(*this, m_context),
      m_binding(*this, m_context)
{}

// The lists own one reference to each standard and hold plain pointers, so clearing them alone
// would not release anything. The context goes last, as the standards were created with it.
QVPowerElecCalcNetworkImp::~QVPowerElecCalcNetworkImp()
{
    for (auto& [id, standard] : m_installStandards)
        standard->Release();
    m_installStandards.clear();
    for (auto& [id, standard] : m_sccStandards)
        standard->Release();
    m_sccStandards.clear();
    ReleaseEngineContext(m_context);
    m_context = nullptr;
}

void QVPowerElecCalcNetworkImp::Destroy() { delete this; }

// Tells whether a record is live and belongs to this network. The removal methods and the graph
// walks call it before they trust the id in a record, because an id has a meaning only within its
// own network.
bool QVPowerElecCalcNetworkImp::Owns(const QVData* record) const
{
    return record != nullptr && record->network == this && record->IsValid();
}

void QVPowerElecCalcNetworkImp::FreeRecord(QVData* record)
{
    // The properties are found through the record, so they are released while it still exists.
    m_propertyMgr.ReleaseProperties(record);
    m_dataMgr.FreeData(record);
}

// The model's standards are registered before the binding builds the network. A standard that
// cannot be added is skipped without stopping the build, and the result is that of the binding
// alone.
QVResult QVPowerElecCalcNetworkImp::BuildFromModel(qv::model::IQVElecModel* model)
{
    if (model == nullptr)
        return QVE_E_INVALID_ARG;
    for (uint16_t family : {uint16_t(QV_STDID_FAMILY_SHORT_CIRCUIT), uint16_t(QV_STDID_FAMILY_INSTALL_DESIGN)}) {
        std::vector<uint16_t> ids;
        if (model->GetStandardIds(family, &ids) == QVE_S_OK) {
            for (uint16_t id : ids)
                (void)AddStandard(id);
        }
    }
    return m_binding.Build(model);
}

// With removeAll false only the link to the model is dropped, and the nodes, branches and devices
// stay in the network.
void QVPowerElecCalcNetworkImp::ResetModelBinding(bool removeAll)
{
    m_binding.ClearBinding();
    if (removeAll)
        RemoveAll();
}

QVResult QVPowerElecCalcNetworkImp::NotifyClient(uint32_t code, uint32_t value)
{
    if (m_context == nullptr || m_context->Host() == nullptr)
        return QVE_S_UNCHANGED;
    ClientRequest request{};
    request.code = code;
    request.requester = m_context;
    // The value itself travels in the pointer field. It is not an address: the receiver has to
    // cast it back and must not dereference it.
    request.payload = reinterpret_cast<void*>(static_cast<uintptr_t>(value));
    return static_cast<QVResult>(m_context->Host()->Request(&request));
}

// A count of 0 skips that part. A failure returns at once and keeps what was reserved before it.
QVResult QVPowerElecCalcNetworkImp::Reserve(uint32_t nodes, uint32_t branches, uint32_t propertyBytes)
{
    QVResult r = QVE_S_OK;
    if (nodes != 0 && Failed(r = m_graph->ReserveNodes(nodes)))
        return r;
    if (branches != 0 && Failed(r = m_graph->ReserveEdges(branches)))
        return r;
    // Every node and every branch takes one record, so 100 nodes and 150 branches ask for 250.
    // Device and unit records come from the same pool but are not counted here.
    const uint32_t records = nodes + branches;
    if (records != 0) {
        while (m_dataMgr.Capacity() < records) {
            if (Failed(r = m_dataMgr.AddBlock(static_cast<int32_t>(records))))
                return r;
        }
    }
    if (propertyBytes != 0) {
        while (m_propertyMgr.Capacity() < propertyBytes) {
            if (Failed(r = m_propertyMgr.AddBlock(static_cast<int32_t>(propertyBytes))))
                return r;
        }
    }
    return QVE_S_OK;
}

QVData* QVPowerElecCalcNetworkImp::CreateNodeData(uint8_t type)
{
    QVData* record = m_dataMgr.AllocData(type, this);
    if (record == nullptr)
        return nullptr;
    // Links both ways: the graph node carries the record's address as its value, and the record
    // carries the graph's node id. RemoveNode relies on the two agreeing.
    record->id = m_graph->AddNode(reinterpret_cast<QVGraph::Value>(record));
    SetStateFlags(QV_NETWORK_MODIFIED);
    return record;
}

QVData* QVPowerElecCalcNetworkImp::CreateBranchData(const QVPowerElecCalcNetworkNode& from,
                                                    const QVPowerElecCalcNetworkNode& to, uint8_t type)
{
    // Both ends must be nodes of this network's graph.
    const QVData* a = from.GetData();
    const QVData* b = to.GetData();
    if (!Owns(a) || !Owns(b) || !m_graph->IsValidNode(a->id) || !m_graph->IsValidNode(b->id))
        return nullptr;
    // The record is allocated only after both ends have passed the checks, so a refused branch
    // leaves nothing to free.
    QVData* record = m_dataMgr.AllocData(type, this);
    if (record == nullptr)
        return nullptr;
    record->id = m_graph->AddEdge(a->id, b->id, reinterpret_cast<QVGraph::Value>(record));
    SetStateFlags(QV_NETWORK_MODIFIED);
    return record;
}

// Makes a record that is in neither the graph nor m_devices. The caller has to register it, as
// CreatePowerStationUnit does, or RemoveAll will not find it. The id of 0 stands until then.
QVData* QVPowerElecCalcNetworkImp::CreateData(uint8_t type)
{
    QVData* record = m_dataMgr.AllocData(type, this);
    if (record == nullptr)
        return nullptr;
    record->id = 0;
    SetStateFlags(QV_NETWORK_MODIFIED);
    return record;
}

QVData* QVPowerElecCalcNetworkImp::CreateDeviceData(uint8_t type)
{
    QVData* record = m_dataMgr.AllocData(type, this);
    if (record == nullptr)
        return nullptr;
    // Device ids come from their own counter and not from the graph, so a device and a node can
    // bear the same number. This is why the removal methods compare the record's address as well
    // as its id.
    record->id = static_cast<int32_t>(++m_lastDeviceId);
    m_devices[record->id] = record;
    SetStateFlags(QV_NETWORK_MODIFIED);
    return record;
}

namespace {

// Wraps a fresh record in its entity type and initialises it. A null record gives an entity
// without data, which is how the Create methods report failure.
template <typename Entity>
Entity BuildOver(QVData* record)
{
    Entity entity(record);
    if (record != nullptr)
        entity.Init(true);
    return entity;
}

} // namespace

QVPowerElecCalcNetworkNode QVPowerElecCalcNetworkImp::CreateNode()
{
    return BuildOver<QVPowerElecCalcNetworkNode>(CreateNodeData(QVPowerElecCalcNetworkNode::TYPE()));
}

QVPowerElecCalcNetworkBranch QVPowerElecCalcNetworkImp::CreateBranch(const QVPowerElecCalcNetworkNode& from,
                                                                     const QVPowerElecCalcNetworkNode& to)
{
    return BuildOver<QVPowerElecCalcNetworkBranch>(CreateBranchData(from, to, QVPowerElecCalcNetworkBranch::TYPE()));
}

QVPowerStationUnit QVPowerElecCalcNetworkImp::CreatePowerStationUnit()
{
    QVData* record = CreateData(QVPowerStationUnit::TYPE());
    QVPowerStationUnit unit = BuildOver<QVPowerStationUnit>(record);
    // A unit that could not be registered would be out of reach of the removal methods, so its
    // record is given back at once.
    if (record != nullptr && RegisterUnit(unit) == 0) {
        FreeRecord(record);
        return QVPowerStationUnit();
    }
    return unit;
}

// Models the transformer as three branches that run from a, b and c to an added star node, all
// pointing to one device record. FindDeviceBranches later finds them through that shared record.
QVTransformer3Windings QVPowerElecCalcNetworkImp::CreateTransformer3Windings(const QVPowerElecCalcNetworkNode& a,
                                                                             const QVPowerElecCalcNetworkNode& b,
                                                                             const QVPowerElecCalcNetworkNode& c)
{
    if (!a.IsValid() || !b.IsValid() || !c.IsValid() || !Owns(a.GetData()) || !Owns(b.GetData()) || !Owns(c.GetData()))
        return QVTransformer3Windings();
    QVPowerElecCalcNetworkNode star = CreateNode();
    if (!star.IsValid())
        return QVTransformer3Windings();
    // The star node is internal and has no data of its own, so it takes the voltage and the
    // short-circuit standard of the first winding's node.
    star.SetVoltage(a.GetVoltage());
    star.SetSCCstandard(a.GetSCCstandard());
    QVData* device = nullptr;
    QVPowerElecCalcNetworkBranch branches[3];
    const QVPowerElecCalcNetworkNode* ends[3] = {&a, &b, &c};
    const eDeviceBranchType types[3] = {QV_DBT_3W_A_STAR, QV_DBT_3W_B_STAR, QV_DBT_3W_C_STAR};
    for (int i = 0; i < 3; ++i) {
        branches[i] = BuildOver<QVPowerElecCalcNetworkBranch>(
            CreateBranchData(*ends[i], star, QVPowerElecCalcNetworkBranch::TYPE()));
        branches[i].SetDeviceBranchType(types[i]);
    }
    device = CreateDeviceData(QVTransformer3Windings::TYPE());
    for (auto& branch : branches)
        branch.SetDeviceDataPtr(device);
    return BuildOver<QVTransformer3Windings>(device);
}

// Takes things apart in order of dependence: units first, because unregistering them writes into
// generator and transformer records, then branches, then nodes, and devices last, when no branch
// points to them any more.
void QVPowerElecCalcNetworkImp::RemoveAll()
{
    RemoveAllPowerStationUnits();
    // The branches are listed before any is removed, because GetNextNetworkBranch needs the
    // current branch to be still in the graph.
    std::vector<QVPowerElecCalcNetworkBranch> branches;
    for (auto b = GetFirstNetworkBranch(); b.IsValid(); b = GetNextNetworkBranch(b))
        branches.push_back(b);
    // Edges the walk cannot see (records that are not valid branches) go too.
    for (auto it = branches.rbegin(); it != branches.rend(); ++it) {
        m_graph->RemoveEdge(it->GetId());
        FreeRecord(it->GetData());
    }
    // The walk above ends at the first branch that is not valid, so edges may be left. The first
    // edge is asked for again on each round, as the previous one is gone.
    while (m_graph->CountEdges() > 0) {
        const int32_t e = m_graph->FirstEdge();
        auto* record = reinterpret_cast<QVData*>(m_graph->GetEdgeValue(e));
        m_graph->RemoveEdge(e);
        // The graph's value may be null or belong elsewhere, so a record is freed only when it is
        // this network's own.
        if (Owns(record))
            FreeRecord(record);
    }
    std::vector<int32_t> nodes;
    for (int32_t n = m_graph->FirstNode(); n != -1; n = m_graph->NextNode(n))
        nodes.push_back(n);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        auto* record = reinterpret_cast<QVData*>(m_graph->GetNodeValue(*it));
        m_graph->RemoveNode(*it);
        if (Owns(record))
            FreeRecord(record);
    }
    while (!m_devices.empty()) {
        QVData* record = m_devices.begin()->second;
        // The map entry goes before the record is freed, so the map does not hold a dangling
        // pointer.
        m_devices.erase(m_devices.begin());
        FreeRecord(record);
    }
}

QVResult QVPowerElecCalcNetworkImp::AddStandard(uint16_t id)
{
    auto has = [id](const auto& list) {
        return std::any_of(list.begin(), list.end(), [id](const auto& e) { return e.first == id; });
    };
    // Adding a standard that is already held succeeds without creating a second instance, so an id
    // occurs at most once over both lists.
    if (has(m_installStandards) || has(m_sccStandards))
        return QVE_S_OK;
    QVStandard* standard = QVStandard::Create(id, m_context);
    if (standard == nullptr)
        return QVE_E_NO_STANDARD;
    const uint16_t family = standard->GetFamilyID();
    // The family decides the list, and the list takes over the reference from Create. A standard
    // of another family has no list, so it is released here.
    if (family == QV_STDID_FAMILY_INSTALL_DESIGN) {
        m_installStandards.emplace_back(id, standard);
    } else if (family == QV_STDID_FAMILY_SHORT_CIRCUIT) {
        m_sccStandards.emplace_back(id, standard);
    } else {
        standard->Release();
        return QVE_E_NO_STANDARD;
    }
    return QVE_S_OK;
}

QVResult QVPowerElecCalcNetworkImp::RemoveStandard(uint16_t id)
{
    for (auto* list : {&m_installStandards, &m_sccStandards}) {
        auto it = std::find_if(list->begin(), list->end(), [id](const auto& e) { return e.first == id; });
        if (it != list->end()) {
            // Released before the entry is erased, since the entry holds the only pointer this
            // network has to it.
            it->second->Release();
            list->erase(it);
            return QVE_S_OK;
        }
    }
    return QVE_E_NO_STANDARD;
}

uint32_t QVPowerElecCalcNetworkImp::GetStandardCount(uint16_t family) const
{
    if (family == QV_STDID_FAMILY_INSTALL_DESIGN)
        return static_cast<uint32_t>(m_installStandards.size());
    if (family == QV_STDID_FAMILY_SHORT_CIRCUIT)
        return static_cast<uint32_t>(m_sccStandards.size());
    return 0;
}

namespace {

// An index past the end gives the last entry: with two standards, index 5 becomes min(5, 1) = 1.
// An empty list gives null, which also keeps size() - 1 from wrapping round.
QVStandard* AtOrLast(const std::vector<std::pair<uint16_t, QVStandard*>>& list, uint32_t index)
{
    if (list.empty())
        return nullptr;
    return list[std::min<size_t>(index, list.size() - 1)].second;
}

} // namespace

QVStandard* QVPowerElecCalcNetworkImp::GetInstallDesignStandard(uint32_t index) const
{
    return AtOrLast(m_installStandards, index);
}

QVStandard* QVPowerElecCalcNetworkImp::GetSCCStandard(uint32_t index) const { return AtOrLast(m_sccStandards, index); }

QVResult QVPowerElecCalcNetworkImp::RemoveNode(const QVPowerElecCalcNetworkNode& node)
{
    QVData* record = node.GetData();
    // The graph must hold this very record under the id. Otherwise a device or branch record whose
    // id happens to equal a node id would remove a node that is not meant.
    if (!Owns(record) || !m_graph->IsValidNode(record->id) ||
        m_graph->GetNodeValue(record->id) != reinterpret_cast<QVGraph::Value>(record))
        return QVE_E_INVALID_ARG;
    // Branches keep their records: a node is removed only once none touches it.
    if (m_graph->CountIncidentEdges(record->id) > 0)
        return QVE_E_NODE_HAS_BRANCHES;
    m_graph->RemoveNode(record->id);
    FreeRecord(record);
    return QVE_S_OK;
}

QVResult QVPowerElecCalcNetworkImp::RemoveBranch(const QVPowerElecCalcNetworkBranch& branch)
{
    QVData* record = branch.GetData();
    // The same test as for nodes, made against the graph's edges. The device carried by the branch
    // is not touched and stays in m_devices until RemoveDevice or RemoveAll.
    if (!Owns(record) || !m_graph->IsValidEdge(record->id) ||
        m_graph->GetEdgeValue(record->id) != reinterpret_cast<QVGraph::Value>(record))
        return QVE_E_INVALID_ARG;
    m_graph->RemoveEdge(record->id);
    FreeRecord(record);
    return QVE_S_OK;
}

bool QVPowerElecCalcNetworkImp::IsCarriedByBranch(const QVData* device)
{
    // Walks the graph's edges directly and passes over invalid ones. GetNextNetworkBranch would
    // end a loop at the first invalid branch and could miss a later one that carries the device.
    for (int32_t e = m_graph->FirstEdge(); e != -1; e = m_graph->NextEdge(e)) {
        const QVPowerElecCalcNetworkBranch branch(reinterpret_cast<QVData*>(m_graph->GetEdgeValue(e)));
        if (branch.IsValid() && branch.GetDeviceDataPtr() == device)
            return true;
    }
    return false;
}

// Cuts the link between a device and its power station unit on both sides: the pointer in the
// device record and the entries in the composition. RemoveDevice calls it before freeing the
// record, as UnregisterUnit would otherwise write to a freed generator or transformer.
void QVPowerElecCalcNetworkImp::LeaveUnit(QVData* device)
{
    void* unitRecord = nullptr;
    if (device->entityType == QVSynchronousGenerator::TYPE()) {
        QVSynchronousGenerator g(device);
        unitRecord = g.GetPowerStationUnitDataPtr();
        g.SetPowerStationUnitDataPtr(nullptr);
    } else if (device->entityType == QVTransformer::TYPE()) {
        QVTransformer t(device);
        unitRecord = t.GetPowerStationUnitDataPtr();
        t.SetPowerStationUnitDataPtr(nullptr);
    }
    if (unitRecord == nullptr)
        return;
    // The id of the unit is not looked up; the device is taken out of every composition that lists
    // it.
    for (auto& [id, composition] : m_unitCompositions) {
        QVPSUComposition::Erase(composition->generators, device);
        QVPSUComposition::Erase(composition->transformers, device);
    }
}

QVResult QVPowerElecCalcNetworkImp::RemoveDevice(const QVElecDevice& device)
{
    QVData* record = device.GetData();
    if (!Owns(record))
        return QVE_E_INVALID_ARG;
    // Nodes, branches and units also have ids, so finding the number is not enough: the entry must
    // be this same record.
    auto it = m_devices.find(record->id);
    if (it == m_devices.end() || it->second != record)
        return QVE_E_INVALID_ARG;
    // A branch still pointing at the record would reach whatever the next
    // creation puts there.
    if (IsCarriedByBranch(record))
        return QVE_E_NODE_HAS_BRANCHES;
    LeaveUnit(record);
    m_devices.erase(it);
    FreeRecord(record);
    return QVE_S_OK;
}

// Gives the unit its id and its composition, and returns 0 when either the record or the memory is
// missing. The id is unique among units only, since it comes from their own counter.
uint32_t QVPowerElecCalcNetworkImp::RegisterUnit(QVPowerStationUnit& unit)
{
    if (unit.GetData() == nullptr)
        return 0;
    auto composition = std::unique_ptr<QVPSUComposition>(new (std::nothrow) QVPSUComposition());
    if (!composition)
        return 0;
    // The record gets a plain pointer while m_unitCompositions owns the object. Moving the
    // unique_ptr into the map does not change the address, so the pointer stays good until
    // UnregisterUnit erases the entry.
    unit.SetPtrPSUCompositionDataPtr(composition.get());
    const uint32_t id = m_lastUnitId + 1;
    unit.GetData()->id = static_cast<int32_t>(id);
    m_unitRecords[id] = unit.GetData();
    m_unitCompositions[id] = std::move(composition);
    m_lastUnitId = id;
    return id;
}

// Clears the members' pointers to the unit, then destroys the composition. The unit's own record
// still holds the composition's address afterwards, so the callers free that record next.
void QVPowerElecCalcNetworkImp::UnregisterUnit(uint32_t id)
{
    auto it = m_unitCompositions.find(id);
    if (it != m_unitCompositions.end()) {
        for (QVData* g : it->second->generators)
            QVSynchronousGenerator(g).SetPowerStationUnitDataPtr(nullptr);
        for (QVData* t : it->second->transformers)
            QVTransformer(t).SetPowerStationUnitDataPtr(nullptr);
        m_unitCompositions.erase(it);
    }
    m_unitRecords.erase(id);
}

QVResult QVPowerElecCalcNetworkImp::RemovePowerStationUnit(const QVPowerStationUnit& unit)
{
    QVData* record = unit.GetData();
    if (!Owns(record))
        return QVE_E_INVALID_ARG;
    // Matches the address as well as the id, so that a node or device with the same number is not
    // taken for a unit.
    auto it = m_unitRecords.find(static_cast<uint32_t>(record->id));
    if (it == m_unitRecords.end() || it->second != record)
        return QVE_E_INVALID_ARG;
    UnregisterUnit(static_cast<uint32_t>(record->id));
    FreeRecord(record);
    return QVE_S_UNCHANGED;
}

void QVPowerElecCalcNetworkImp::RemoveAllPowerStationUnits()
{
    while (!m_unitRecords.empty()) {
        // Id and record are copied out first, because UnregisterUnit erases the map entry they are
        // read from. That erasure is also what brings the loop to its end.
        const uint32_t id = m_unitRecords.begin()->first;
        QVData* record = m_unitRecords.begin()->second;
        UnregisterUnit(id);
        if (Owns(record))
            FreeRecord(record);
    }
}

uint32_t QVPowerElecCalcNetworkImp::CountNodes() const
{
    // A negative count from the graph is reported as 0, where the cast alone would turn it into a
    // huge number.
    return static_cast<uint32_t>(std::max(0, m_graph->CountNodes()));
}

uint32_t QVPowerElecCalcNetworkImp::CountBranches() const
{
    return static_cast<uint32_t>(std::max(0, m_graph->CountEdges()));
}

// Replaces the contents of the caller's set. Types derived from the synchronous generator are
// included.
QVResult QVPowerElecCalcNetworkImp::GetSynchronousGenerators(std::unordered_set<QVData*>& generators) const
{
    generators.clear();
    for (const auto& [id, record] : m_devices) {
        if (QVElecEntity(record).IsDerivedFromType(QVSynchronousGenerator::TYPE()))
            generators.insert(record);
    }
    return QVE_S_OK;
}

namespace {

// Collects the generators and step-up transformers reached from a generator
// without crossing a transformer.
class UnitMemberCollector final : public QVGraph::QVVisitor {
public:
    UnitMemberCollector(QVGraph& graph) : m_graph(graph) {}

    void Start(int32_t) override {}
    void Reach(int32_t) override {}
    void Process(int32_t) override {}
    // Decides, for each edge the walk meets, whether to go on past it. Edges without a valid
    // branch or device count as plain connections and are crossed. Transformers of either kind
    // answer QVE_S_UNCHANGED, which keeps the walk on the generators' side.
    QVResult Discover(int32_t edge, int32_t far) override
    {
        const QVPowerElecCalcNetworkBranch branch(reinterpret_cast<QVData*>(m_graph.GetEdgeValue(edge)));
        if (!branch.IsValid())
            return QVE_S_OK;
        auto* record = static_cast<QVData*>(branch.GetDeviceDataPtr());
        const QVElecDevice device(record);
        if (record == nullptr || !device.IsValid())
            return QVE_S_OK;
        if (device.IsDerivedFromType(QVTransformer::TYPE())) {
            const QVTransformer t(record);
            // Step-up means that the secondary no-load voltage is above the primary voltage.
            // Insert is called only if the walk also came from the low side, so a unit transformer
            // seen from the grid is left out.
            if (t.GetSecondaryNoLoadVoltage() > t.GetPrimaryVoltage() && ReachedFromLowSide(edge, far))
                QVPSUComposition::Insert(transformers, record);
            return QVE_S_UNCHANGED;
        }
        // A three-winding transformer bounds the walk but is not collected.
        if (device.IsDerivedFromType(QVTransformer3Windings::TYPE()))
            return QVE_S_UNCHANGED;
        if (device.IsDerivedFromType(QVSynchronousGenerator::TYPE()))
            QVPSUComposition::Insert(generators, record);
        return QVE_S_OK;
    }
    void Examine(int32_t, int32_t) override {}

    std::vector<QVData*> generators;
    std::vector<QVData*> transformers;

private:
    // A step-up transformer belongs to the generators of its low-voltage
    // side: one met from its high side (both end voltages known) does not.
    bool ReachedFromLowSide(int32_t edge, int32_t far) const
    {
        // The traversal gives only the far node, so the near one is worked out from the edge.
        const int32_t near = m_graph.GetOppositeNode(far, edge);
        const QVPowerElecCalcNetworkNode a(reinterpret_cast<QVData*>(m_graph.GetNodeValue(near)));
        const QVPowerElecCalcNetworkNode b(reinterpret_cast<QVData*>(m_graph.GetNodeValue(far)));
        if (!a.IsValid() || !b.IsValid())
            return true;
        const double un = std::abs(a.GetVoltage()), uf = std::abs(b.GetVoltage());
        constexpr double eps = std::numeric_limits<double>::epsilon();
        // A voltage of 0 or NaN counts as unknown, and the transformer is then accepted on its own
        // voltages alone.
        if (!(un > eps) || !(uf > eps))
            return true;
        // With 15 kV near and 225 kV far the walk comes from the low side and the answer is true;
        // the other way round, or with equal voltages, it is false. Magnitudes are compared, so
        // phase angles do not matter.
        return uf > un;
    }

    QVGraph& m_graph;
};

} // namespace

// Groups generators with the step-up transformers they feed, one unit per connected group.
// Existing units are removed first, including those made by hand through CreatePowerStationUnit.
QVResult QVPowerElecCalcNetworkImp::BuildPowerStationUnits(uint32_t* count)
{
    RemoveAllPowerStationUnits();
    if (count != nullptr)
        *count = 0;
    // Generators in device-id order, so that the grouping does not depend on addresses.
    std::vector<QVData*> generators;
    for (const auto& [id, record] : m_devices) {
        if (QVElecEntity(record).IsDerivedFromType(QVSynchronousGenerator::TYPE()))
            generators.push_back(record);
    }
    // Generators already reached from an earlier one. With two generators on one busbar, the walk
    // from the first finds both and the second is skipped, so they share one unit and do not form
    // two.
    std::unordered_set<QVData*> visited;
    for (QVData* g : generators) {
        if (visited.count(g) != 0)
            continue;
        QVPowerElecCalcNetworkBranch branch;
        // A generator that no branch carries has no place in the graph to start from.
        if (Failed(FindDeviceBranch(QVElecDevice(g), branch)) || !branch.IsValid())
            continue;
        const int32_t start = m_graph->GetEdgeFrom(branch.GetId());
        UnitMemberCollector collector(*m_graph);
        (void)m_graph->GetUtilities()->Traverse(collector, QVGraph::eBreadthFirst, &start, nullptr);
        for (QVData* member : collector.generators)
            visited.insert(member);
        // Generators without a step-up transformer form no unit, but they stay marked as visited,
        // so the same group is not walked again.
        if (collector.generators.empty() || collector.transformers.empty())
            continue;
        QVPowerStationUnit unit = CreatePowerStationUnit();
        auto* composition = static_cast<QVPSUComposition*>(unit.GetPtrPSUCompositionDataPtr());
        if (!unit.IsValid() || composition == nullptr)
            continue;
        // Membership is written on both sides, in the composition and in the device record,
        // because LeaveUnit starts from the device and UnregisterUnit from the composition.
        for (QVData* member : collector.generators) {
            QVPSUComposition::Insert(composition->generators, member);
            QVSynchronousGenerator(member).SetPowerStationUnitDataPtr(unit.GetData());
        }
        for (QVData* member : collector.transformers) {
            QVPSUComposition::Insert(composition->transformers, member);
            QVTransformer(member).SetPowerStationUnitDataPtr(unit.GetData());
        }
    }
    if (count != nullptr)
        *count = CountPowerStationUnits();
    return QVE_S_OK;
}

QVPowerElecCalcNetworkNode QVPowerElecCalcNetworkImp::GetFirstNetworkNode()
{
    const int32_t n = m_graph->FirstNode();
    if (n == -1)
        return QVPowerElecCalcNetworkNode();
    return QVPowerElecCalcNetworkNode(reinterpret_cast<QVData*>(m_graph->GetNodeValue(n)));
}

// The current node must still be in the graph, since its id is where the search goes on. Removing
// a node inside such a loop therefore ends it; list the nodes first, as RemoveAll does. An entity
// without data marks the end.
QVPowerElecCalcNetworkNode QVPowerElecCalcNetworkImp::GetNextNetworkNode(const QVPowerElecCalcNetworkNode& node)
{
    if (!Owns(node.GetData()) || !m_graph->IsValidNode(node.GetId()))
        return QVPowerElecCalcNetworkNode();
    const int32_t n = m_graph->NextNode(node.GetId());
    if (n == -1)
        return QVPowerElecCalcNetworkNode();
    return QVPowerElecCalcNetworkNode(reinterpret_cast<QVData*>(m_graph->GetNodeValue(n)));
}

QVPowerElecCalcNetworkBranch QVPowerElecCalcNetworkImp::GetFirstNetworkBranch()
{
    const int32_t e = m_graph->FirstEdge();
    if (e == -1)
        return QVPowerElecCalcNetworkBranch();
    return QVPowerElecCalcNetworkBranch(reinterpret_cast<QVData*>(m_graph->GetEdgeValue(e)));
}

// Works like GetNextNetworkNode. A loop on IsValid also stops at an edge whose record is not a
// valid branch, not only at the last edge.
QVPowerElecCalcNetworkBranch QVPowerElecCalcNetworkImp::GetNextNetworkBranch(const QVPowerElecCalcNetworkBranch& branch)
{
    if (!Owns(branch.GetData()) || !m_graph->IsValidEdge(branch.GetId()))
        return QVPowerElecCalcNetworkBranch();
    const int32_t e = m_graph->NextEdge(branch.GetId());
    if (e == -1)
        return QVPowerElecCalcNetworkBranch();
    return QVPowerElecCalcNetworkBranch(reinterpret_cast<QVData*>(m_graph->GetEdgeValue(e)));
}

namespace {

// The device type is compared first, which settles most branches without reading the device
// record. The ids are then enough, as CreateDeviceData numbers the devices of a network in one
// sequence.
bool CarriesDevice(const QVPowerElecCalcNetworkBranch& branch, const QVElecDevice& device, eDeviceType type)
{
    if (branch.GetDeviceType() != type)
        return false;
    auto* record = static_cast<QVData*>(branch.GetDeviceDataPtr());
    if (record == nullptr)
        return false;
    const QVElecDevice carried(record);
    return carried.IsValid() && carried.GetId() == device.GetId();
}

} // namespace

QVResult QVPowerElecCalcNetworkImp::FindDeviceBranch(const QVElecDevice& device, QVPowerElecCalcNetworkBranch& out)
{
    // The result is cleared first, so a failed search does not leave an earlier branch in the
    // caller's variable.
    out = QVPowerElecCalcNetworkBranch();
    if (!device.IsValid())
        return QVE_E_NOT_FOUND;
    const eDeviceType type = device.GetDeviceType();
    for (auto b = GetFirstNetworkBranch(); b.IsValid(); b = GetNextNetworkBranch(b)) {
        if (CarriesDevice(b, device, type)) {
            out = b;
            return QVE_S_OK;
        }
    }
    return QVE_E_NOT_FOUND;
}

QVResult QVPowerElecCalcNetworkImp::FindDeviceBranches(const QVElecDevice& device, QVBranchList& branches)
{
    branches.clear();
    if (!device.IsValid())
        return QVE_E_NOT_FOUND;
    const eDeviceType type = device.GetDeviceType();
    // The device says how many branches its model uses, and the walk stops once that many are
    // found. Finding fewer is still a success; only an empty result is an error.
    const size_t wanted = device.GetSLGModelBranchCount();
    for (auto b = GetFirstNetworkBranch(); b.IsValid() && branches.size() < wanted; b = GetNextNetworkBranch(b)) {
        if (CarriesDevice(b, device, type))
            branches.push_back(b);
    }
    return branches.empty() ? QVE_E_NOT_FOUND : QVE_S_OK;
}

QVResult QVPowerElecCalcNetworkImp::FindDeviceNodes(const QVElecDevice& device, QVNodeList& nodes)
{
    nodes.clear();
    QVBranchList branches;
    if (Failed(FindDeviceBranches(device, branches)))
        return QVE_E_NOT_FOUND;
    for (const auto& b : branches) {
        for (uint8_t end : {uint8_t(1), uint8_t(2)}) {
            const QVPowerElecCalcNetworkNode node(GetBranchNodeData(b, end));
            if (!node.IsValid())
                continue;
            // Branches of one device can share a node. Three branches that meet in a star node
            // have six ends but give four nodes.
            const bool listed =
                std::any_of(nodes.begin(), nodes.end(), [&](const auto& n) { return n.GetId() == node.GetId(); });
            if (!listed)
                nodes.push_back(node);
        }
    }
    return nodes.empty() ? QVE_E_NOT_FOUND : QVE_S_OK;
}

QVPropertyBase* QVPowerElecCalcNetworkImp::CreateProperty(QVData* data, uint32_t propertyId, uint32_t size)
{
    return m_propertyMgr.AddProperty(data, propertyId, size);
}

// End 1 is the node the branch was created from and end 2 the node it runs to. Another end number,
// or a branch that is no longer in the graph, gives null.
QVData* QVPowerElecCalcNetworkImp::GetBranchNodeData(const QVPowerElecCalcNetworkBranch& branch, uint8_t end)
{
    if (!branch.IsValid() || (end != 1 && end != 2) || !m_graph->IsValidEdge(branch.GetId()))
        return nullptr;
    const int32_t n = end == 1 ? m_graph->GetEdgeFrom(branch.GetId()) : m_graph->GetEdgeTo(branch.GetId());
    return m_graph->IsValidNode(n) ? reinterpret_cast<QVData*>(m_graph->GetNodeValue(n)) : nullptr;
}

// Returns one branch even when several run in parallel between the two nodes. It gives null when
// there is none, or when a node is not of this network.
QVData* QVPowerElecCalcNetworkImp::GetBranchDataBetween(const QVPowerElecCalcNetworkNode& a,
                                                        const QVPowerElecCalcNetworkNode& b)
{
    if (!Owns(a.GetData()) || !Owns(b.GetData()) || !m_graph->IsValidNode(a.GetId()) ||
        !m_graph->IsValidNode(b.GetId()))
        return nullptr;
    const int32_t e = m_graph->FindEdge(a.GetId(), b.GetId(), -1);
    return m_graph->IsValidEdge(e) ? reinterpret_cast<QVData*>(m_graph->GetEdgeValue(e)) : nullptr;
}

} // namespace detail

} // namespace qv::elec
