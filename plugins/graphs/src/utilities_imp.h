#pragma once
// Algorithms over one graph: traversal, path searches, biconnected components, copies
// and the XML export.
#include <cstdint>
#include <string>
#include <vector>

#include <qv/graphs/graph.h>

#include "lemon_graph.h"

namespace qv::core::graphs {

template <class G>
class QVGraphImp;

// Parts shared by both graph kinds; they work through the QVGraph interface only.
class QVBaseUtilitiesImp : public QVGraph::QVUtilities {
public:
    explicit QVBaseUtilitiesImp(QVGraph& graph) : m_graph(graph) {}
    QVResult Traverse(QVGraph::QVVisitor& visitor, std::int16_t kind, const std::int32_t* start,
                      const std::int32_t* target) override;
    bool PathExists(std::int32_t from, std::int32_t to, std::int16_t kind) override;
    QVResult SaveXml(const char* path, std::string* text, int flags) override;
    std::string SaveXmlToString(int flags) override;

protected:
    QVGraph& m_graph;
};

template <class G>
class QVUtilitiesImp final : public QVBaseUtilitiesImp {
public:
    explicit QVUtilitiesImp(QVGraphImp<G>& graph) : QVBaseUtilitiesImp(graph), m_imp(graph) {}
    QVResult FindPath(std::int32_t from, std::int32_t to, std::int16_t kind, std::vector<std::int32_t>* path) override;
    QVResult GetBiconnectedComponents(std::vector<std::int32_t>& components, std::int32_t* count) override;
    QVResult PartitionEdgesBetween(std::int32_t from, std::int32_t to, std::vector<std::int32_t>* inside,
                                   std::vector<std::int32_t>* outside) override;
    void ReduceToEdgesBetween(std::int32_t from, std::int32_t to) override;
    QVResult CopyTo(QVGraph& target, std::vector<std::int32_t>* nodeMap, std::vector<std::int32_t>* edgeMap,
                    const std::vector<bool>* filter) override;

private:
    // Component number of every edge identifier (0 for removed ones) and their count.
    void Components(std::vector<std::int32_t>& components, std::int32_t& count);
    // Adds a temporary edge from-to, computes the components, removes the edge again;
    // returns the temporary edge's component.
    std::int32_t ComponentBetween(std::int32_t from, std::int32_t to, std::vector<std::int32_t>& components);

    QVGraphImp<G>& m_imp;
};

} // namespace qv::core::graphs

namespace qv::core::graphs {
extern template class QVUtilitiesImp<lemon::ListDigraph>;
extern template class QVUtilitiesImp<lemon::ListGraph>;
} // namespace qv::core::graphs
