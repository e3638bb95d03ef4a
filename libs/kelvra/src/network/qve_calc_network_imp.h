// The calculation network's implementation.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "entities/qve_psu_composition.h"
#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_calc_network_tools.h"
#include "network/qve_network_model_binding.h"

namespace qv::elec::detail {

// Data checks and short-circuit runs of a network.
class QVNetworkShortCircuitControllerImp final : public IQVNetworkShortCircuitController {
public:
    QVNetworkShortCircuitControllerImp(IQVPowerElecCalcNetwork& network, EngineClientContext* context);
    ~QVNetworkShortCircuitControllerImp() override;
    QVResult CheckNetworkData() override;
    QVResult ComputeShortCircuitAt(const QVPowerElecCalcNetworkNode& node, QVSCPointResult& result,
                                   const QVBranchList* excluded) override;
    QVResult ComputeShortCircuits(QVSCPointResultMap& results, const QVBranchList* excluded) override;
    QVResult SizeAndComputeShortCircuits(QVSCPointResultMap& results, const QVBranchList* excluded) override;

private:
    // A reference cannot be reseated, so the network has to outlive this controller.
    IQVPowerElecCalcNetwork& m_network;
    EngineClientContext* m_context;
};

// Remembers no zone in its own fields: the caller passes the start node on each call and supplies
// the list that receives the nodes. SetZoneVoltage takes that list as a pointer, GetZoneNodes as a
// reference.
class QVNetworkVoltageZoneToolsImp final : public IQVNetworkVoltageZoneTools {
public:
    QVNetworkVoltageZoneToolsImp(IQVPowerElecCalcNetwork& network, EngineClientContext* context);
    ~QVNetworkVoltageZoneToolsImp() override;
    QVResult GetZoneNodes(const QVPowerElecCalcNetworkNode& start, QVNodeList& nodes) override;
    QVResult SetZoneVoltage(const QVPowerElecCalcNetworkNode& start, double voltage, QVNodeList* nodes) override;

private:
    IQVPowerElecCalcNetwork& m_network;
    EngineClientContext* m_context;
};

// Holds what makes up one network: the graph, the data and property managers, the device and unit
// registries and the standards. The controller, the zone tools and the model binding are plain
// members that keep a reference to a network interface, so they live and die with this object.
class QVPowerElecCalcNetworkImp final : public IQVPowerElecCalcNetwork {
public:
    QVPowerElecCalcNetworkImp(QVGraphPtr graph, EngineClientContext* context);
    ~QVPowerElecCalcNetworkImp() override;

    void Destroy() override;
    // This getter and the two below hand out addresses of members. The caller must not delete
    // them, and they dangle once the network is destroyed.
    IQVNetworkShortCircuitController* GetShortCircuitController() override { return &m_controller; }
    IQVNetworkVoltageZoneTools* GetVoltageZoneTools() override { return &m_zoneTools; }
    IQVNetworkModelBinding* GetModelBinding() override { return &m_binding; }
    QVResult BuildFromModel(qv::model::IQVElecModel* model) override;
    void ResetModelBinding(bool removeAll) override;
    bool IsBoundToModel() const override { return m_binding.HasModel(); }
    QVResult NotifyClient(uint32_t code, uint32_t value) override;
    // Adds nothing to NotifyClient, so a change to the handling there takes effect here as well.
    QVResult NotifyClient2(uint32_t code, uint32_t value) override { return NotifyClient(code, value); }
    // Answers an invalid-argument error while no model is bound. Records that map to no item of
    // the model are skipped without an error.
    QVResult WriteNodeResultsToModel(const QVSCPointResultMap& results) override
    {
        return m_binding.WriteResults(results);
    }
    QVResult Reserve(uint32_t nodes, uint32_t branches, uint32_t propertyBytes) override;
    qv::core::QVGraph* GetGraph() override { return m_graph.get(); }
    QVPowerElecCalcNetworkNode CreateNode() override;
    QVPowerElecCalcNetworkBranch CreateBranch(const QVPowerElecCalcNetworkNode& from,
                                              const QVPowerElecCalcNetworkNode& to) override;
    QVPowerStationUnit CreatePowerStationUnit() override;
    QVTransformer3Windings CreateTransformer3Windings(const QVPowerElecCalcNetworkNode& a,
                                                      const QVPowerElecCalcNetworkNode& b,
                                                      const QVPowerElecCalcNetworkNode& c) override;
    void RemoveAll() override;
    QVResult AddStandard(uint16_t id) override;
    QVResult RemoveStandard(uint16_t id) override;
    uint32_t GetStandardCount(uint16_t family) const override;
    QVStandard* GetInstallDesignStandard(uint32_t index) const override;
    QVStandard* GetSCCStandard(uint32_t index) const override;
    QVResult RemoveNode(const QVPowerElecCalcNetworkNode& node) override;
    QVResult RemoveBranch(const QVPowerElecCalcNetworkBranch& branch) override;
    QVResult RemoveDevice(const QVElecDevice& device) override;
    QVResult RemovePowerStationUnit(const QVPowerStationUnit& unit) override;
    void RemoveAllPowerStationUnits() override;
    // Ignores its argument and changes no state.
    void Unused27(int32_t) override {}
    uint32_t CountNodes() const override;
    uint32_t CountBranches() const override;
    // Counts registry entries instead of walking the graph, so the cost does not grow with the
    // network.
    uint32_t CountDevices() const override { return static_cast<uint32_t>(m_devices.size()); }
    uint32_t CountPowerStationUnits() const override { return static_cast<uint32_t>(m_unitRecords.size()); }
    // Adds bits and clears none. The answer is the argument, not the accumulated state: with 0x1
    // already set, passing 0x4 stores 0x5 and returns 0x4.
    uint16_t SetStateFlags(uint16_t bits) override
    {
        m_stateFlags |= bits;
        return bits;
    }
    // One common bit is enough. With a state of 0x5, testing 0x6 is true because 0x4 is shared,
    // while testing 0 is false for any state.
    bool TestStateFlags(uint16_t bits) const override { return (m_stateFlags & bits) != 0; }
    QVResult GetSynchronousGenerators(std::unordered_set<QVData*>& generators) const override;
    QVResult BuildPowerStationUnits(uint32_t* count) override;
    QVPowerElecCalcNetworkNode GetFirstNetworkNode() override;
    QVPowerElecCalcNetworkNode GetNextNetworkNode(const QVPowerElecCalcNetworkNode& node) override;
    QVPowerElecCalcNetworkBranch GetFirstNetworkBranch() override;
    QVPowerElecCalcNetworkBranch GetNextNetworkBranch(const QVPowerElecCalcNetworkBranch& branch) override;
    QVResult FindDeviceBranch(const QVElecDevice& device, QVPowerElecCalcNetworkBranch& branch) override;
    QVResult FindDeviceBranches(const QVElecDevice& device, QVBranchList& branches) override;
    QVResult FindDeviceNodes(const QVElecDevice& device, QVNodeList& nodes) override;
    QVPropertyBase* CreateProperty(QVData* data, uint32_t propertyId, uint32_t size) override;
    QVData* GetBranchNodeData(const QVPowerElecCalcNetworkBranch& branch, uint8_t end) override;
    QVData* GetBranchDataBetween(const QVPowerElecCalcNetworkNode& a, const QVPowerElecCalcNetworkNode& b) override;
    QVData* CreateNodeData(uint8_t type) override;
    QVData* CreateBranchData(const QVPowerElecCalcNetworkNode& from, const QVPowerElecCalcNetworkNode& to,
                             uint8_t type) override;
    QVData* CreateData(uint8_t type) override;
    QVData* CreateDeviceData(uint8_t type) override;

    EngineClientContext* GetClientContext() const override { return m_context; }
    // There is a single flag per network and it is handed out by address, so nested or interleaved
    // iterations that use it see each other's changes.
    bool* GetBranchIterationFlag() override { return &m_iterationFlag; }

    // The device records in registry (creation) order.
    std::vector<QVData*> DeviceRecords() const
    {
        // A snapshot of the pointers: devices may be added or removed while the caller walks it,
        // but a record freed meanwhile leaves a dangling entry in the copy.
        std::vector<QVData*> records;
        records.reserve(m_devices.size());
        for (const auto& [id, record] : m_devices)
            records.push_back(record);
        return records;
    }

private:
    // A record handed out by this network and still in use.
    bool Owns(const QVData* record) const;
    void FreeRecord(QVData* record);
    uint32_t RegisterUnit(QVPowerStationUnit& unit);
    void UnregisterUnit(uint32_t id);
    // Takes the device out of the unit it belongs to.
    void LeaveUnit(QVData* device);
    bool IsCarriedByBranch(const QVData* device);

    uint16_t m_stateFlags = 0;
    QVGraphPtr m_graph;
    EngineClientContext* m_context = nullptr;
    bool m_iterationFlag = false;
    // Members are built from top to bottom and destroyed in reverse. Keeping both managers above
    // the controller, the tools and the binding means that those three are gone before the
    // managers are.
    QVDataMgr m_dataMgr;
    QVPropertyMgr m_propertyMgr;
    QVNetworkShortCircuitControllerImp m_controller;
    QVNetworkVoltageZoneToolsImp m_zoneTools;
    QVNetworkModelBinding m_binding;
    // The map is sorted by id, and DeviceRecords relies on that: its creation order holds only
    // while new devices get rising ids.
    std::map<int32_t, QVData*> m_devices;
    uint32_t m_lastDeviceId = 0;
    uint32_t m_lastUnitId = 0;
    // Plain pointers: erasing an entry here does not free the record.
    std::map<uint32_t, QVData*> m_unitRecords;
    // Owns the compositions, so erasing an entry destroys the object and any pointer taken from it
    // becomes invalid.
    std::map<uint32_t, std::unique_ptr<QVPSUComposition>> m_unitCompositions;
    // Unlike the maps above, both standard lists keep the order of insertion. The first number of
    // a pair is the standard's id; the pointers are not deleted by the vector.
    std::vector<std::pair<uint16_t, QVStandard*>> m_installStandards;
    std::vector<std::pair<uint16_t, QVStandard*>> m_sccStandards;
};

} // namespace qv::elec::detail
