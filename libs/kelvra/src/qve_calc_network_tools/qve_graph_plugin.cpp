// The graph plug-in shared by the whole process.
#include <atomic>
#include <mutex>

#include <qv/core/plugin.h>

#include "kelvra/qve_calc_network_tools.h"

namespace qv::elec {

// Creates the graph plug-in on first use and makes graphs and default visitor behaviour available
// to the reductions. CreateGraphOfKind goes through GetGraphPlugin and returns an empty pointer
// when there is no plug-in.
QVGraph::QVGraphPlugin* GetGraphPlugin()
{
    static std::atomic<QVGraph::QVGraphPlugin*> plugin{nullptr};
    static std::mutex creation;
    if (QVGraph::QVGraphPlugin* p = plugin.load(std::memory_order_acquire))
        return p;
    std::lock_guard<std::mutex> lock(creation);
    // Checked again under the lock, as another thread may have created it meanwhile. A null
    // outcome is not final: the next call tries again.
    QVGraph::QVGraphPlugin* p = plugin.load(std::memory_order_relaxed);
    if (p == nullptr) {
        p = qv::core::AsGraphPlugin(qv::core::GetPluginsMgr().CreatePlugin(qv::core::QVPluginsMgr::eGraphs));
        plugin.store(p, std::memory_order_release);
    }
    return p;
}

QVGraphPtr CreateGraphOfKind(int16_t kind)
{
    QVGraph::QVGraphPlugin* plugin = GetGraphPlugin();
    return QVGraphPtr(plugin != nullptr ? plugin->CreateGraph(kind) : nullptr);
}

QVReductionVisitor::~QVReductionVisitor() = default;

void QVReductionVisitor::OnBeforeStarDelta() {}

// A visitor without a solution of its own ends with this error.
QVResult QVReductionVisitor::OnNotReducible(const std::vector<QVReductionEdge>&, int32_t, int32_t)
{
    return QVE_E_NOT_REDUCIBLE;
}
QVBlockNodeVisitor::~QVBlockNodeVisitor() = default;

} // namespace qv::elec
