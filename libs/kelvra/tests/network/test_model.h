// A host's electrical model for tests: items with byte descriptors, a topology
// graph of the graph plug-in, and the standards the model names.
#pragma once

#include <cstring>
#include <deque>
#include <unordered_map>
#include <vector>

#include "kelvra/qve_calc_network_tools.h"
#include "kelvra/qve_elec_model.h"

namespace qv::elec::testing {

// Builds host items in memory and serves them through the model interface. Add appends an Entry,
// writes the head of its descriptor, adds a graph node whose value is the item's address and
// registers the element under the descriptor's pointer, so that GetItem, GetTopologyNode and
// GetTopology lead to the same entry. Ids are positions in m_items plus one and stay good because
// no item is removed. Link looks up the nodes of both items, so add the items first.
class TestModel final : public qv::model::IQVElecModel {
public:
    static constexpr size_t kDescriptorBytes = 256;

    TestModel() : m_topology(CreateGraphOfKind(QVGraph::eUndirected)) {}

    // A new item with the descriptor's head; answers its id (1, 2, ...).
    uint32_t Add(uint32_t kind, uint32_t category, uint32_t subKind, uint32_t variant)
    {
        Entry& e = m_items.emplace_back();
        // The buffer gets its full size here and keeps it: item.data points into it and is also
        // the key in m_elements.
        e.bytes.assign(kDescriptorBytes, 0);
        e.item.id = static_cast<uint32_t>(m_items.size());
        e.item.data = reinterpret_cast<qv::model::QVModelItemData*>(e.bytes.data());
        Set<uint32_t>(e.item.id, 4, kind);
        Set<uint32_t>(e.item.id, 8, category);
        Set<uint32_t>(e.item.id, 12, subKind);
        Set<uint32_t>(e.item.id, 16, variant);
        e.node = m_topology->AddNode(reinterpret_cast<QVGraph::Value>(&e.item));
        e.element.node = static_cast<uint32_t>(e.node);
        m_elements[e.item.data] = &e.element;
        return e.item.id;
    }

    // Kinds of items used by the tests.
    uint32_t Feeder(double u) { return With(Add(2, 1, 2, 0), 24, u); }
    uint32_t Generator(double u) { return With(Add(2, 1, 1, 2), 24, u); }
    uint32_t Busbar(double u) { return With(Add(2, 2, 3, 0), 32, u); }
    uint32_t Plain() { return Add(1, 3, 0, 0); }
    uint32_t Cable(double length, double u) { return With(With(Add(2, 2, 4, 0), 24, length), 32, u); }
    uint32_t Motor(double u) { return With(Add(2, 6, 11, 11), 160, u); }
    uint32_t Transformer(double u1, double u2) { return With(With(Add(2, 7, 14, 12), 56, u1), 104, u2); }

    void Link(uint32_t a, uint32_t b, uint32_t flags = 0) { m_topology->AddEdge(NodeOf(a), NodeOf(b), flags); }
    // The type takes the low four bits and the index the bits above: Point(2, 1) is 2 | 16 = 18.
    // Keep the type below 16, or it runs into the index.
    static uint32_t Point(uint32_t type, uint32_t index) { return type | (index << 4); }

    template <typename T>
    void Set(uint32_t id, size_t offset, T value)
    {
        // Copied as bytes, so an offset need not be aligned for T. The id must come from Add, and
        // offset + sizeof(T) must stay within kDescriptorBytes: a double fits at 248 at the
        // latest.
        std::memcpy(m_items[id - 1].bytes.data() + offset, &value, sizeof(T));
    }
    template <typename T>
    T Get(uint32_t id, size_t offset) const
    {
        T v;
        std::memcpy(&v, m_items[id - 1].bytes.data() + offset, sizeof(T));
        return v;
    }
    int32_t NodeOf(uint32_t id) const { return m_items[id - 1].node; }

    bool ready = true;
    std::vector<uint16_t> sccStandards;
    std::vector<uint16_t> installStandards;

    bool IsReadyForNetwork() override { return ready; }
    qv::model::QVModelItem* GetItem(uint32_t id) override
    {
        // Id 0 and ids past the last item answer null.
        return id >= 1 && id <= m_items.size() ? &m_items[id - 1].item : nullptr;
    }
    const qv::model::QVTopologyElement* GetTopologyNode(qv::model::QVModelItemData* data) override
    {
        auto it = m_elements.find(data);
        return it == m_elements.end() ? nullptr : it->second;
    }
    QVGraph* GetTopology() override { return m_topology.get(); }
    QVResult GetStandardIds(uint16_t family, std::vector<uint16_t>* ids) override
    {
        *ids = family == 2000 ? sccStandards : installStandards;
        return QVE_S_OK;
    }

private:
    struct Entry {
        qv::model::QVModelItem item{};
        std::vector<unsigned char> bytes;
        int32_t node = -1;
        qv::model::QVTopologyElement element{};
    };

    uint32_t With(uint32_t id, size_t offset, double value)
    {
        Set<double>(id, offset, value);
        return id;
    }

    QVGraphPtr m_topology;
    // A deque, because emplace_back leaves earlier entries where they are; the graph's node values
    // and m_elements hold addresses inside them.
    std::deque<Entry> m_items;
    std::unordered_map<const qv::model::QVModelItemData*, const qv::model::QVTopologyElement*> m_elements;
};

} // namespace qv::elec::testing
