// The calculation network: nodes, branches, devices and power station units
// over an undirected graph, with its short-circuit controller, voltage-zone
// tools and the binding to a host's electrical model.
#pragma once

#include <complex>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <qv/graphs/graph.h>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_elec_device.h"
#include "kelvra/qve_elec_sources.h"
#include "kelvra/qve_engine_client.h"
#include "kelvra/qve_sc_impedance_sets.h"
#include "kelvra/qve_sc_point_result.h"

namespace qv::model {
// Declarations are enough here because the interfaces below use both types only through pointers;
// code that looks inside a model or an item needs their full definitions.
class IQVElecModel;
struct QVModelItem;
} // namespace qv::model

namespace qv::elec {

using QVSCPointResultMap = std::unordered_map<QVData*, QVSCPointResult>;
using QVBranchList = std::vector<QVPowerElecCalcNetworkBranch>;
using QVNodeList = std::vector<QVPowerElecCalcNetworkNode>;

// Network state flag: some value of the network changed.
constexpr uint16_t QV_NETWORK_MODIFIED = 0x1;

// Runs the short-circuit calculations on the network it was obtained from. A caller gets it from
// GetShortCircuitController once the network has been built.
class KELVRA_API IQVNetworkShortCircuitController {
public:
    virtual QVResult CheckNetworkData() = 0;
    virtual QVResult ComputeShortCircuitAt(const QVPowerElecCalcNetworkNode& node, QVSCPointResult& result,
                                           const QVBranchList* excluded) = 0;
    // Results are keyed by the address of each node's data, so a key is useful only while that
    // data exists. The benchmark clears the map before each run and passes null for the excluded
    // branches.
    virtual QVResult ComputeShortCircuits(QVSCPointResultMap& results, const QVBranchList* excluded) = 0;
    virtual QVResult SizeAndComputeShortCircuits(QVSCPointResultMap& results, const QVBranchList* excluded) = 0;
    // The one virtual here that is not pure. It has no body in the header, so a source file of the
    // library must define it, and destroying a derived controller runs it.
    virtual ~IQVNetworkShortCircuitController();
};

class KELVRA_API IQVNetworkVoltageZoneTools {
public:
    virtual QVResult GetZoneNodes(const QVPowerElecCalcNetworkNode& start, QVNodeList& nodes) = 0;
    virtual QVResult SetZoneVoltage(const QVPowerElecCalcNetworkNode& start, double voltage, QVNodeList* nodes) = 0;
    virtual ~IQVNetworkVoltageZoneTools();
};

// Item key: item id in bits 0-31, connection-point type in byte 4, index in
// bits 48-63.
using QVItemKey = int64_t;
// Id 5, type 2, index 1 give 0x0001000200000005; bits 40-47 stay zero. Each part is widened to 64
// bits before its shift, because a shift by 32 or 48 would not fit in the int that the small types
// promote to. An index of 0x8000 or more sets the sign bit, so a negative key can be a real one.
constexpr QVItemKey MakeItemKey(uint32_t id, uint8_t type, uint16_t index)
{
    return static_cast<QVItemKey>(static_cast<uint64_t>(id) | (static_cast<uint64_t>(type) << 32) |
                                  (static_cast<uint64_t>(index) << 48));
}

// Translates both ways between the host's model items and the network's nodes and data, and
// carries results back to the model. An item can have several connection points, so an item id
// alone does not always identify one node.
class KELVRA_API IQVNetworkModelBinding {
public:
    virtual QVResult Build(qv::model::IQVElecModel* model) = 0;
    virtual void ClearBinding() = 0;
    virtual bool HasModel() const = 0;
    virtual QVResult ClearModelResults() = 0;
    virtual QVResult WriteNodeResult(const QVPowerElecCalcNetworkNode& node, const QVSCPointResult& result) = 0;
    virtual QVResult WriteResults(const QVSCPointResultMap& results) = 0;
    virtual uint32_t GetItemIdOfNode(int32_t node) const = 0;
    virtual QVItemKey GetItemKeyOfNode(QVItemKey& key, int32_t node) const = 0;
    virtual int32_t FindNodeOfItemConnectionPoint(const qv::model::QVModelItem* item, uint8_t type,
                                                  uint16_t index) const = 0;
    // Takes the plain item id and a separate point number, not a packed QVItemKey. The benchmark
    // finds a busbar's node with point 0 and passes the returned number to the graph's
    // GetNodeValue.
    virtual int32_t FindNodeOfItemKey(uint32_t itemId, uint32_t point) const = 0;
    virtual uint32_t GetItemIdOfData(const QVData* data) const = 0;
    virtual qv::model::QVModelItem* GetItemOfData(const QVData* data) const = 0;
    virtual QVData* GetDataOfItem(uint32_t itemId) const = 0;
    virtual ~IQVNetworkModelBinding();
};

// Central object of the engine: a caller creates it, fills it from a model or through the Create
// methods, computes through the controller, and ends with Destroy.
class KELVRA_API IQVPowerElecCalcNetwork {
public:
    // A new, empty network; null when memory runs out or without the graph
    // plug-in (logged).
    static IQVPowerElecCalcNetwork* Create(ICalcEngineClient* client);

    virtual void Destroy() = 0;
    virtual IQVNetworkShortCircuitController* GetShortCircuitController() = 0;
    virtual IQVNetworkVoltageZoneTools* GetVoltageZoneTools() = 0;
    virtual IQVNetworkModelBinding* GetModelBinding() = 0;
    // Check the result before using the network: the benchmark looks up nodes and computes only
    // after QVE_S_OK.
    virtual QVResult BuildFromModel(qv::model::IQVElecModel* model) = 0;
    virtual void ResetModelBinding(bool removeAll) = 0;
    virtual bool IsBoundToModel() const = 0;
    virtual QVResult NotifyClient(uint32_t code, uint32_t value) = 0;
    virtual QVResult NotifyClient2(uint32_t code, uint32_t value) = 0;
    // Computing and writing back are separate steps: this takes the kind of map that
    // ComputeShortCircuits fills.
    virtual QVResult WriteNodeResultsToModel(const QVSCPointResultMap& results) = 0;
    virtual QVResult Reserve(uint32_t nodes, uint32_t branches, uint32_t propertyBytes) = 0;
    // The value stored at a graph node is, once cast, the QVData pointer that keys the result map;
    // the benchmark goes from item to node to value to result this way.
    virtual qv::core::QVGraph* GetGraph() = 0;
    virtual QVPowerElecCalcNetworkNode CreateNode() = 0;
    virtual QVPowerElecCalcNetworkBranch CreateBranch(const QVPowerElecCalcNetworkNode& from,
                                                      const QVPowerElecCalcNetworkNode& to) = 0;
    virtual QVPowerStationUnit CreatePowerStationUnit() = 0;
    virtual QVTransformer3Windings CreateTransformer3Windings(const QVPowerElecCalcNetworkNode& a,
                                                              const QVPowerElecCalcNetworkNode& b,
                                                              const QVPowerElecCalcNetworkNode& c) = 0;
    virtual void RemoveAll() = 0;
    virtual QVResult AddStandard(uint16_t id) = 0;
    virtual QVResult RemoveStandard(uint16_t id) = 0;
    virtual uint32_t GetStandardCount(uint16_t family) const = 0;
    virtual QVStandard* GetInstallDesignStandard(uint32_t index) const = 0;
    virtual QVStandard* GetSCCStandard(uint32_t index) const = 0;
    virtual QVResult RemoveNode(const QVPowerElecCalcNetworkNode& node) = 0;
    virtual QVResult RemoveBranch(const QVPowerElecCalcNetworkBranch& branch) = 0;
    virtual QVResult RemoveDevice(const QVElecDevice& device) = 0;
    virtual QVResult RemovePowerStationUnit(const QVPowerStationUnit& unit) = 0;
    virtual void RemoveAllPowerStationUnits() = 0;
    // Holds position 27 in the declaration order, counting Destroy as 0. Removing it would shift
    // the virtual table slots of the methods after it and break callers built against the earlier
    // layout.
    virtual void Unused27(int32_t value) = 0;
    virtual uint32_t CountNodes() const = 0;
    virtual uint32_t CountBranches() const = 0;
    virtual uint32_t CountDevices() const = 0;
    virtual uint32_t CountPowerStationUnits() const = 0;
    virtual uint16_t SetStateFlags(uint16_t bits) = 0;
    virtual bool TestStateFlags(uint16_t bits) const = 0;
    // The set holds each generator once and has no defined order, so do not rely on the sequence
    // when walking it.
    virtual QVResult GetSynchronousGenerators(std::unordered_set<QVData*>& generators) const = 0;
    virtual QVResult BuildPowerStationUnits(uint32_t* count) = 0;
    virtual QVPowerElecCalcNetworkNode GetFirstNetworkNode() = 0;
    // Continues from the node passed in, so a loop that removes nodes should fetch the next one
    // before removing the current one.
    virtual QVPowerElecCalcNetworkNode GetNextNetworkNode(const QVPowerElecCalcNetworkNode& node) = 0;
    virtual QVPowerElecCalcNetworkBranch GetFirstNetworkBranch() = 0;
    virtual QVPowerElecCalcNetworkBranch GetNextNetworkBranch(const QVPowerElecCalcNetworkBranch& branch) = 0;
    virtual QVResult FindDeviceBranch(const QVElecDevice& device, QVPowerElecCalcNetworkBranch& branch) = 0;
    // A branch has two ends, while a three-winding transformer joins three nodes, so a single
    // branch cannot describe such a device.
    virtual QVResult FindDeviceBranches(const QVElecDevice& device, QVBranchList& branches) = 0;
    virtual QVResult FindDeviceNodes(const QVElecDevice& device, QVNodeList& nodes) = 0;
    virtual QVPropertyBase* CreateProperty(QVData* data, uint32_t propertyId, uint32_t size) = 0;
    virtual QVData* GetBranchNodeData(const QVPowerElecCalcNetworkBranch& branch, uint8_t end) = 0;
    virtual QVData* GetBranchDataBetween(const QVPowerElecCalcNetworkNode& a, const QVPowerElecCalcNetworkNode& b) = 0;
    virtual QVData* CreateNodeData(uint8_t type) = 0;
    virtual QVData* CreateBranchData(const QVPowerElecCalcNetworkNode& from, const QVPowerElecCalcNetworkNode& to,
                                     uint8_t type) = 0;
    virtual QVData* CreateData(uint8_t type) = 0;
    virtual QVData* CreateDeviceData(uint8_t type) = 0;
    virtual ~IQVPowerElecCalcNetwork();

    // The engine client context of the network (null without a host).
    virtual EngineClientContext* GetClientContext() const = 0;
    // Direction state of the node branch walks.
    virtual bool* GetBranchIterationFlag() = 0;
};

} // namespace qv::elec
