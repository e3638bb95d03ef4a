// The plug-in object and the library's only export, CreatePlugin.
#include <new>

#include <qv/graphs/graph.h>

#include "graph_imp.h"

#define QV_GRAPHS_API __attribute__((visibility("default")))

namespace qv::core {

class QVGraphPluginLemon final : public QVGraph::QVGraphPlugin {
public:
    QVGraph* CreateGraph(std::int16_t kind) override { return graphs::NewGraph(kind); }
};

} // namespace qv::core

extern "C" QV_GRAPHS_API qv::core::QVPlugin* CreatePlugin()
{
    return new (std::nothrow) qv::core::QVGraphPluginLemon();
}
