// The symbol library read from its table, found by identifier and by classification.
#include "boarddiagram/symbols.h"
#include "platform/sql/sql_connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Writes a small library file to a temporary folder and keeps its connection open for the tests.
// Members are destroyed in reverse order, so the connection closes before `dir` removes the
// folder.
struct SymbolLibrary : ::testing::Test {
    QTemporaryDir dir;
    QString file;
    std::unique_ptr<platform::SqlConnection> db;
    void SetUp() override
    {
        file = dir.filePath("afrbib.bib");
        db = std::make_unique<platform::SqlConnection>(file);
        db->setCreateIfMissing(true);
        db->open();
        db->executeScript(
            "CREATE TABLE BIBLIOT (NAME TEXT, GUID TEXT, FUNC INTEGER, GENRE INTEGER, COMPLEMENT INTEGER,"
            " CONTINUITE INTEGER, COMMENT TEXT);");
        // The names have gaps, so index and identifier differ: "8" stands at index 3 and "12" at
        // index 5. Rows 7 and 8 share one classification and differ by the GUID, and 7 comes
        // first, so a search that ignored the GUID would return 7.
        const QVariantList rows[] = {
            {"1", "{A}", 0, 1, 0, 16, "vertical"},  {"2", "{B}", 0, 2, 0, 0, "blank"},
            {"7", "", 3, 10, 1, 16, "no guid"},     {"8", "{C}", 3, 10, 1, 16, "return"},
            {"9", "{D}", 1, 4, 0, 6, "protection"}, {"12", "{E}", 3, 10, 4, 0, "alternate"},
        };
        for (const QVariantList& r : rows)
            db->execute("INSERT INTO BIBLIOT VALUES (?, ?, ?, ?, ?, ?, ?)", r);
    }
    TSymboles Opened()
    {
        TSymboles lib;
        lib.FDataBaseName = file;
        lib.SetDataBase(db.get());
        lib.Open();
        return lib;
    }
};

} // namespace

TEST_F(SymbolLibrary, OpensEveryRowInOrderAndFindsIdentifiers)
{
    const TSymboles lib = Opened();
    ASSERT_EQ(lib.FCount(), 6);
    EXPECT_EQ(lib.Get(3).Comment, "return");
    EXPECT_EQ(lib.GetSymb(8).FGenre, 10);
    EXPECT_EQ(lib.IndexOfName("12"), 5);
    // An absent identifier gives the empty placeholder.
    EXPECT_EQ(lib.GetSymb(200).FsFnc, 0);
    EXPECT_TRUE(lib.GetSymb(200).Name.isEmpty());
}

TEST_F(SymbolLibrary, SearchesByClassificationWithTheContinuityRules)
{
    const TSymboles lib = Opened();
    struct Case {
        int fnc, genre, caract, cont, expected;
    };
    // The expected value is the identifier, or 0 when nothing fits. A genre of 0 does not restrict
    // the search: the first case finds symbol 1, whose genre is 1. For protections, symbol 9 has
    // continuity 6, that is 4 + 2, so asking for 2 finds it and asking for 1 does not.
    const Case cases[] = {
        {0, 0, 0, 16, 1},  // vertical line
        {0, 2, 0, 0, 2},   // function 0 always tests the continuity: exactly 0
        {3, 10, 1, 16, 8}, // a symbol without GUID is never found
        {1, 0, 0, 2, 9},   // protection: the asked bits are set
        {1, 0, 0, 1, 0},   {5, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lib.SearchID(c.fnc, c.genre, c.caract, c.cont), c.expected)
            << c.fnc << "/" << c.genre << "/" << c.caract << "/" << c.cont;
}

TEST_F(SymbolLibrary, AMissingTableOrFileGivesAnEmptyLibrary)
{
    db->execute("DROP TABLE BIBLIOT");
    // The file and its connection are still good here and only the table is gone; Open must cope
    // without throwing.
    EXPECT_EQ(Opened().FCount(), 0);
    TSymboles none;
    none.FDataBaseName = dir.filePath("none.bib");
    // No connection is set this time: the library has only the name of a file that does not exist.
    none.Open();
    EXPECT_EQ(none.FCount(), 0);
}
