// The graph's structure as XML: kind, counts, identifier bounds, nodes and edges.
#include <cstdio>
#include <sstream>

#include <pugixml.hpp>

#include <qv/core/open_file.h>
#include <qv/core/utf8.h>

#include "utilities_imp.h"

namespace qv::core::graphs {

namespace {

// Identifiers can have gaps, so the bounds are written beside the counts; an empty graph has
// counts of 0 and bounds of -1. Values are not written. Nodes 0 and 1 with an edge between them
// give Node 1, Node 0, then the Edge.
void Build(QVGraph& graph, pugi::xml_document& doc)
{
    pugi::xml_node root = doc.append_child("Graph");
    root.append_attribute("Type") = graph.GetKind() == QVGraph::eDirected ? "Directed" : "Undirected";
    root.append_attribute("NodeCount") = graph.CountNodes();
    root.append_attribute("EdgeCount") = graph.CountEdges();
    root.append_attribute("MaxNodeId") = graph.GetMaxNodeId();
    root.append_attribute("MaxEdgeId") = graph.GetMaxEdgeId();
    for (std::int32_t n = graph.FirstNode(); n != -1; n = graph.NextNode(n))
        root.append_child("Node").append_attribute("Id") = n;
    for (std::int32_t e = graph.FirstEdge(); e != -1; e = graph.NextEdge(e)) {
        pugi::xml_node edge = root.append_child("Edge");
        edge.append_attribute("Id") = e;
        edge.append_attribute("IdNodeFrom") = graph.GetEdgeFrom(e);
        edge.append_attribute("IdNodeTo") = graph.GetEdgeTo(e);
    }
}

// Writes the document as the file `path` (a regular file or a new one,
// opened through core's one opening: nothing is written through a special
// file or a link leading to one).
bool WriteXmlFile(const pugi::xml_document& doc, const char* path)
{
    // The text is made in memory first, so a single length shows whether the write was complete.
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = out.str();
    int error = 0;
    std::FILE* file = OpenRegularStream(path, "wb", &error);
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close comes first in the condition so that the file is closed after a short write too;
    // its own result counts because buffered bytes may fail only at this point.
    return std::fclose(file) == 0 && written;
}

} // namespace

// Path and text are independent and either may be null. The checks come before any work, and a
// file that cannot be written ends the call with text unchanged.
QVResult QVBaseUtilitiesImp::SaveXml(const char* path, std::string* text, int flags)
{
    if (path && !IsValidUTF8(path))
        return QV_E_INVALIDUTF8;
    if (flags != 0)
        return QV_E_UNSUPPORTED;
    try {
        pugi::xml_document doc;
        Build(m_graph, doc);
        if (path && !WriteXmlFile(doc, path))
            return QV_E_FAIL;
        if (text) {
            std::ostringstream out;
            doc.save(out, "    ", pugi::format_default, pugi::encoding_utf8);
            *text = out.str();
        }
    } catch (const std::bad_alloc& e) {
        std::fprintf(stderr, "bad_alloc caught: %s\n", e.what());
        return QV_E_BADALLOC;
    }
    return QV_SUCCESS;
}

// An empty string means failure, since a successful export holds at least the Graph element.
std::string QVBaseUtilitiesImp::SaveXmlToString(int flags)
{
    std::string text;
    if (SaveXml(nullptr, &text, flags) < 0)
        return {};
    return text;
}

} // namespace qv::core::graphs
