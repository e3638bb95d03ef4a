// The binding between a calculation network and a host's electrical model.
#pragma once

#include <map>

#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_elec_model.h"

namespace qv::elec::detail {

// Nodes and model items are looked up in both directions through paired maps, and device records
// likewise. Each pair has to be filled and emptied together, or a lookup one way finds an entry
// the other way no longer has.
class QVNetworkModelBinding final : public IQVNetworkModelBinding {
public:
    QVNetworkModelBinding(IQVPowerElecCalcNetwork& network, EngineClientContext* context);
    ~QVNetworkModelBinding() override;

    QVResult Build(qv::model::IQVElecModel* model) override;
    void ClearBinding() override;
    bool HasModel() const override { return m_model != nullptr; }
    QVResult ClearModelResults() override;
    QVResult WriteNodeResult(const QVPowerElecCalcNetworkNode& node, const QVSCPointResult& result) override;
    QVResult WriteResults(const QVSCPointResultMap& results) override;
    uint32_t GetItemIdOfNode(int32_t node) const override;
    QVItemKey GetItemKeyOfNode(QVItemKey& key, int32_t node) const override;
    int32_t FindNodeOfItemConnectionPoint(const qv::model::QVModelItem* item, uint8_t type,
                                          uint16_t index) const override;
    int32_t FindNodeOfItemKey(uint32_t itemId, uint32_t point) const override;
    uint32_t GetItemIdOfData(const QVData* data) const override;
    qv::model::QVModelItem* GetItemOfData(const QVData* data) const override;
    QVData* GetDataOfItem(uint32_t itemId) const override;

private:
    // The friend reaches the private maps and register methods directly, so renaming or retyping a
    // private member affects it too.
    friend class QVModelBuilders;

    int32_t NodeOfKey(QVItemKey key) const;
    // The node of an item at a link's connection point, or of the item as a whole.
    int32_t NodeAtPoint(uint32_t itemId, uint8_t type, uint16_t index) const;
    void RegisterNode(const QVPowerElecCalcNetworkNode& node, QVItemKey key);
    void RegisterData(QVData* record, uint32_t itemId);
    void BuildItem(qv::model::QVModelItem& item);
    void BuildLink(qv::core::QVGraph& topology, int32_t edge);
    void PropagateVoltages();
    // Writes a voltage magnitude into a voltage item's descriptor.
    void WriteItemVoltage(uint32_t itemId, double magnitude) const;
    QVResult WriteItemResults(uint32_t itemId, const QVSCPointResult& result) const;
    void NotifyHost(uint32_t itemId) const;

    // Held by reference, so the network must outlive this binding.
    IQVPowerElecCalcNetwork& m_network;
    // Null means no model is bound; HasModel tests nothing else.
    qv::model::IQVElecModel* m_model = nullptr;
    EngineClientContext* m_context = nullptr;
    QVStandard* m_sccStandard = nullptr;
    QVStandard* m_installStandard = nullptr;
    std::map<int32_t, QVItemKey> m_nodeToItem;
    // QVItemKey is the map key here, so its ordering decides which keys count as the same item.
    std::map<QVItemKey, int32_t> m_itemToNode;
    // Keyed by the record's address, not its content. An entry left behind after its record is
    // freed could match a later record at the same address.
    std::map<const QVData*, uint32_t> m_dataToItem;
    std::map<uint32_t, QVData*> m_itemToData;
};

} // namespace qv::elec::detail
