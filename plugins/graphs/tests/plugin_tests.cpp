/*
 * Tests the loading of plug-ins and follows a graph from its creation to its XML file. The failure
 * tests combine two scope guards: LogCapture makes a private file logger the active one, and
 * PluginDir sets the folder variable for the plug-in search. With both in place a test can check
 * the result code together with the line that was logged. Their destructors undo this at the end
 * of the test, so the order of the tests does not matter to them.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <qv/core/filesystem.h>
#include <qv/core/logger.h>

#include "graph_fixture.h"

using namespace qv;
using namespace qv::core;
using namespace graphtest;

namespace {

// Collects the plug-in manager's log lines in a private file logger.
struct LogCapture {
    // The process id keeps test programs running at the same time apart; two captures alive in one
    // process would share the folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("graphs-log-" + std::to_string(::getpid()));
    QVFileLogger* logger = nullptr;
    QVLogger* previous = nullptr;
    LogCapture()
    {
        std::filesystem::create_directories(folder);
        logger = QVFileLogger::Create("G", folder.string().c_str());
        previous = QVLogger::SetActiveLogger(logger);
    }
    std::string Text()
    {
        // Flushed first, so that lines still in the logger's buffer are in the file when it is
        // read back.
        logger->Flush();
        std::string name;
        logger->GetLogFileName(name);
        std::ifstream in(name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    ~LogCapture()
    {
        // The previous logger goes back before this one is destroyed, so the active logger is not
        // left pointing at a dead object.
        QVLogger::SetActiveLogger(previous);
        logger->Destroy();
        std::filesystem::remove_all(folder);
    }
};

struct PluginDir {
    // The last argument, 1, replaces a value that is already set.
    explicit PluginDir(const std::string& dir) { ::setenv("FERLAN_PLUGIN_DIR", dir.c_str(), 1); }
    ~PluginDir() { ::unsetenv("FERLAN_PLUGIN_DIR"); }
};

} // namespace

TEST(PluginsMgr, EachCallMakesANewPluginObject)
{
    QVResult result = 0;
    QVPlugin* a = GetPluginsMgr().CreatePlugin(0, result);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(result, QV_SUCCESS);
    QVPlugin* b = GetPluginsMgr().CreatePlugin(0);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // The caller owns the plug-in objects.
    delete AsGraphPlugin(a);
    delete AsGraphPlugin(b);
}

TEST(PluginsMgr, NumbersOutsideTheTableGiveNull)
{
    // 0 is the number the other tests create with; 1 is the first one above it.
    for (int number : {-1, 1, 1000}) {
        QVResult result = 0;
        EXPECT_EQ(GetPluginsMgr().CreatePlugin(number, result), nullptr) << number;
        EXPECT_EQ(result, QV_E_INVALIDARG);
    }
}

TEST(PluginsMgr, MissingLibraryGivesNullAndALogLine)
{
    LogCapture log;
    // Lies inside the log folder, so the destructor of LogCapture removes it too.
    std::filesystem::path empty = log.folder / "empty";
    std::filesystem::create_directories(empty);
    PluginDir dir(empty.string());
    QVResult result = 0;
    EXPECT_EQ(GetPluginsMgr().CreatePlugin(0, result), nullptr);
    EXPECT_EQ(result, QV_E_NOTFOUND);
    EXPECT_NE(log.Text().find("plug-in library 'graphs' cannot be loaded"), std::string::npos);
}

TEST(PluginsMgr, LibraryWithoutEntryGivesNullAndALogLine)
{
    LogCapture log;
    // This library loads but lacks the entry, hence QV_E_UNSUPPORTED here and QV_E_NOTFOUND in the
    // test before.
    PluginDir dir(GRAPHS_NO_ENTRY_DIR);
    QVResult result = 0;
    EXPECT_EQ(GetPluginsMgr().CreatePlugin(0, result), nullptr);
    EXPECT_EQ(result, QV_E_UNSUPPORTED);
    EXPECT_NE(log.Text().find("has no entry 'CreatePlugin'"), std::string::npos);
}

TEST(Library, LoadRefusesNullAndInvalidNames)
{
    EXPECT_EQ(QVLibrary::Load(nullptr), nullptr);
    // 0xC3 opens a two-byte UTF-8 sequence; alone it is not valid text.
    EXPECT_EQ(QVLibrary::Load("\xC3"), nullptr);
    EXPECT_EQ(QVLibrary::Load(""), nullptr);
    EXPECT_EQ(QVLibrary::Unload(nullptr), QV_NOTHING);
}

TEST(Library, LoadByBareNameFindsThePluginFolderBesideCore)
{
    void* handle = QVLibrary::Load("graphs");
    ASSERT_NE(handle, nullptr);
    EXPECT_NE(QVLibrary::GetSymbol(handle, "CreatePlugin"), nullptr);
    EXPECT_EQ(QVLibrary::Unload(handle), QV_SUCCESS); // the loader still counts other loads
}

// The whole road: plug-in from the stage tree, a graph, a path search, its XML.
TEST(GraphPlugin, BuildSearchAndWriteXml)
{
    GraphPtr g = MakeGraph(QVGraph::eUndirected);
    ASSERT_NE(g, nullptr);
    std::int32_t a = g->AddNode(100), b = g->AddNode(200), c = g->AddNode(300), d = g->AddNode(400);
    std::int32_t ab = g->AddEdge(a, b, 1), bc = g->AddEdge(b, c, 2);
    g->AddEdge(c, d, 3);
    g->AddEdge(d, a, 4);
    std::vector<std::int32_t> path;
    ASSERT_EQ(g->GetUtilities()->FindPath(a, c, QVGraph::eBreadthFirst, &path), QV_SUCCESS);
    ASSERT_EQ(path.size(), 2u);
    // The square has two routes of two edges from a to c, through b or through d. Either is right,
    // so another route than viaB must merely begin with an edge at a.
    std::vector<std::int32_t> viaB{ab, bc};
    if (path != viaB) {
        EXPECT_EQ(g->GetEdgeFrom(path[0]) == a || g->GetEdgeTo(path[0]) == a, true);
    }

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("graph-" + std::to_string(::getpid()) + ".xml");
    ASSERT_EQ(g->GetUtilities()->SaveXml(file.string().c_str(), nullptr, 0), QV_SUCCESS);
    std::ifstream in(file);
    std::string xml((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    // rfind from position 0 can match at the start alone, so this tests a prefix.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\"?>\n<Graph Type=\"Undirected\" NodeCount=\"4\" EdgeCount=\"4\" "
                        "MaxNodeId=\"3\" MaxEdgeId=\"3\">\n\t<Node Id=\"3\" />\n",
                        0),
              0u)
        << xml;
}
