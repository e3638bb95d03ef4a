/*
 * Compares the XML of small graphs, character by character, with the expected text. The same graph
 * is written to a string, indented by four blanks, and to a file, indented by tabs. The failure
 * test passes a string with known content, to show that it stays as it was.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "graph_fixture.h"

using namespace qv;
using namespace graphtest;

TEST(GraphXml, EmptyDirectedGraph)
{
    GraphPtr g = MakeGraph(0);
    EXPECT_EQ(g->GetUtilities()->SaveXmlToString(0),
              "<?xml version=\"1.0\"?>\n"
              "<Graph Type=\"Directed\" NodeCount=\"0\" EdgeCount=\"0\" MaxNodeId=\"-1\" MaxEdgeId=\"-1\" />\n");
}

TEST(GraphXml, NodesNewestFirstThenEdgesWithTheirEnds)
{
    GraphPtr g = MakeGraph(1);
    for (int i = 0; i < 8; ++i)
        g->AddNode(i);
    // Nodes 0, 4 and 7 remain with their ids, so NodeCount is 3 while MaxNodeId is 7.
    for (int i : {1, 2, 3, 5, 6})
        g->RemoveNode(i);
    g->AddEdge(4, 7, 0);
    std::string expected =
        "<?xml version=\"1.0\"?>\n"
        "<Graph Type=\"Undirected\" NodeCount=\"3\" EdgeCount=\"1\" MaxNodeId=\"7\" MaxEdgeId=\"0\">\n"
        "    <Node Id=\"7\" />\n"
        "    <Node Id=\"4\" />\n"
        "    <Node Id=\"0\" />\n"
        "    <Edge Id=\"0\" IdNodeFrom=\"4\" IdNodeTo=\"7\" />\n"
        "</Graph>\n";
    // The old content must be replaced, not added to.
    std::string text = "old";
    ASSERT_EQ(g->GetUtilities()->SaveXml(nullptr, &text, 0), QV_SUCCESS);
    EXPECT_EQ(text, expected);

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("graphxml-" + std::to_string(::getpid()) + ".xml");
    ASSERT_EQ(g->GetUtilities()->SaveXml(file.string().c_str(), nullptr, 0), QV_SUCCESS);
    std::ifstream in(file, std::ios::binary);
    std::string written((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    std::string tabbed = expected;
    // Ends because a tab brings in no new blanks.
    for (std::size_t pos; (pos = tabbed.find("    ")) != std::string::npos;)
        tabbed.replace(pos, 4, "\t");
    EXPECT_EQ(written, tabbed);
}

TEST(GraphXml, FailuresLeaveTheTextAlone)
{
    GraphPtr g = MakeGraph(0);
    std::string text = "keep";
    // The byte 0xFF never occurs in UTF-8. The refused file also keeps the text from being
    // written.
    EXPECT_EQ(g->GetUtilities()->SaveXml("\xFF.xml", &text, 0), QVFailure(0x8002000A));
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(g->GetUtilities()->SaveXml(nullptr, &text, 1), QVFailure(0x80020003));
    EXPECT_EQ(g->GetUtilities()->SaveXmlToString(1), "");
    // No folder can be created under /proc, so opening the file fails.
    EXPECT_EQ(g->GetUtilities()->SaveXml("/proc/no/such/dir/g.xml", &text, 0), QVFailure(0x80020001));
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(g->GetUtilities()->SaveXml(nullptr, nullptr, 0), QV_SUCCESS);
}
