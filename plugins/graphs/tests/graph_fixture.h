#pragma once
// Graphs made through the plug-in as core's plug-in manager loads it from the stage tree.
#include <memory>

#include <gtest/gtest.h>

#include <qv/core/plugin.h>
#include <qv/graphs/graph.h>

namespace graphtest {

using qv::core::QVGraph;

inline QVGraph::QVGraphPlugin* Plugin()
{
    static QVGraph::QVGraphPlugin* plugin =
        qv::core::AsGraphPlugin(qv::core::GetPluginsMgr().CreatePlugin(qv::core::QVPluginsMgr::eGraphs));
    return plugin;
}

struct GraphDeleter {
    void operator()(QVGraph* g) const
    {
        if (g)
            g->Destroy();
    }
};
using GraphPtr = std::unique_ptr<QVGraph, GraphDeleter>;

inline GraphPtr MakeGraph(std::int16_t kind) { return GraphPtr(Plugin() ? Plugin()->CreateGraph(kind) : nullptr); }

} // namespace graphtest
