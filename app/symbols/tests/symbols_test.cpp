// The symbol library read from its table: lookups by id, GUID and name, the
// searches by meaning, the special ids, and the writing back by GUID.
#include "platform/metafile/metafile_canvas.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "symbols/symbols.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// A metafile of one line.
QByteArray Drawing()
{
    platform::TMetafile page(100, 100);
    {
        platform::TMetafileCanvas canvas(page);
        canvas.painter().drawLine(50, 0, 50, 100);
    }
    return page.SaveToEmf();
}

struct SymbolLibrary : ::testing::Test {
    QTemporaryDir dir;
    QString file;
    std::unique_ptr<platform::SqlConnection> db;
    void SetUp() override
    {
        platform::test_support::app();
        file = dir.filePath("afrbib.bib");
        db = std::make_unique<platform::SqlConnection>(file);
        db->setCreateIfMissing(true);
        db->open();
        // An older table: no COMMENT column, columns in another order.
        db->executeScript("CREATE TABLE BIBLIOT (NAME TEXT, GUID TEXT, FUNC INTEGER, GENRE INTEGER, COMPLEMENT INTEGER,"
                          " CONTINUITE INTEGER, BMP BLOB, CODE TEXT, DATE_CREATION TEXT, DATE_MODIF TEXT);");
        const QVariantList rows[] = {
            {"1", "{A}", 0, 1, 1, 16, Drawing()}, {"2", "{B}", 0, 2, 1, 0, QVariant()},
            {"7", "", 3, 10, 1, 16, QVariant()},    {"8", "{C}", 3, 10, 1, 16, QByteArray("not a drawing")},
            {"9", "{D}", 1, 4, 1, 6, QVariant()},   {"9", "{E}", 1, 5, 1, 16, QVariant()},
            {"20", "{F}", 3, 6, 2, 38, QVariant()}, {"30", "{G}", 6, 3, 1, 16, QVariant()},
        };
        for (const QVariantList& r : rows)
            db->execute("INSERT INTO BIBLIOT (NAME, GUID, FUNC, GENRE, COMPLEMENT, CONTINUITE, BMP) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)",
                        r);
    }
    std::unique_ptr<TSymboles> Opened(bool system = false)
    {
        auto lib = std::make_unique<TSymboles>(system);
        lib->FDataBaseName = file;
        lib->SetDataBase(db.get());
        lib->Open();
        return lib;
    }
};

} // namespace

TEST_F(SymbolLibrary, ReadsEveryRowAndAddsTheCommentColumn)
{
    const auto lib = Opened();
    ASSERT_EQ(lib->Count(), 8);
    EXPECT_EQ(lib->GetSymb(8).FGenre, 10);
    EXPECT_EQ(lib->IndexOf(QStringLiteral("{c}")), 3); // GUIDs compare without letter case
    EXPECT_EQ(lib->IndexOfName("20"), 6);
    bool comment = false;
    for (const platform::SqlColumn& c : db->tableColumns("BIBLIOT"))
        comment = comment || c.name == "COMMENT";
    EXPECT_TRUE(comment);
}

// Each symbol keeps its own date: rows that share a date text, rows of
// another date, and a row without one.
TEST_F(SymbolLibrary, EachSymbolReadsItsOwnDate)
{
    db->execute("UPDATE BIBLIOT SET DATE_MODIF = '2026-01-01T00:00:00.000' WHERE NAME IN ('1', '2')");
    db->execute("UPDATE BIBLIOT SET DATE_MODIF = '2026-06-15T12:30:00.500' WHERE NAME = '9'");
    db->execute("UPDATE BIBLIOT SET DATE_MODIF = NULL WHERE NAME = '20'");
    const auto lib = Opened();
    const struct {
        int id;
        double date;
    } cases[] = {{1, 46023.0}, {2, 46023.0}, {9, 46188.0 + (12 * 3600 + 30 * 60 + 0.5) / 86400.0}, {20, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(lib->GetSymb(uint8_t(c.id)).FDateModif, c.date, 1e-9) << c.id;
}

TEST_F(SymbolLibrary, UnknownIdsGiveThePlaceholderAndTheFirstNameWins)
{
    const auto lib = Opened();
    for (int id : {0, 255, 200}) {
        const TSymbole& s = lib->GetSymb(uint8_t(id));
        EXPECT_TRUE(s.FName.isEmpty()) << id;
        EXPECT_TRUE(s.FIsEmpty) << id;
        EXPECT_EQ(s.FsFnc, 0) << id;
    }
    EXPECT_EQ(lib->GetSymb(9).FGUID, "{D}");
    EXPECT_EQ(&lib->GetSymbEx("{none}"), &lib->BadSymbole());
}

TEST_F(SymbolLibrary, AnUnreadableDrawingEmptiesItsOwnSymbolOnly)
{
    const auto lib = Opened();
    EXPECT_FALSE(lib->GetSymb(1).FIsEmpty);
    EXPECT_TRUE(lib->GetSymb(1).GetIsWMF());
    EXPECT_TRUE(lib->GetSymb(8).FIsEmpty); // the bad blob
    EXPECT_EQ(lib->GetSymb(8).FGUID, "{C}");
    EXPECT_TRUE(lib->GetSymb(2).FIsEmpty); // no drawing at all
    EXPECT_EQ(lib->GetSymb(30).FsFnc, 6);  // the rows after the bad one are read
}

TEST_F(SymbolLibrary, SearchesByMeaningWithTheContinuityRules)
{
    const auto lib = Opened();
    struct Case {
        int fnc, genre, caract, cont, expected;
    };
    const Case cases[] = {
        {0, 0, 0, 16, 1},  // the vertical line
        {0, 0, 0, 0, 2},   // function 0 tests the continuity always: the blank cell's is 0
        {0, 1, 0, 0, 1},   // no kind-1 connection of continuity 0: the vertical line
        {3, 10, 1, 16, 8}, // a symbol without GUID is never found
        {1, 0, 0, 2, 9},   // a protection: the bits asked are set
        {1, 0, 0, 16, 9},  // and the first in list order wins
        {1, 5, 0, 16, 9},  // kind 5 is the second "9", whose id is 9 too
        {6, 9, 0, 16, 1},  // nothing found: the vertical line
    };
    for (const Case& c : cases)
        EXPECT_EQ(lib->SearchID16(c.fnc, c.genre, c.caract, c.cont), c.expected)
            << c.fnc << "/" << c.genre << "/" << c.caract << "/" << c.cont;
    EXPECT_EQ(lib->SearchID(6, 9, 0, 16), "{A}");
}

TEST_F(SymbolLibrary, SpecialIdsOfAProjectLibraryOnly)
{
    const auto lib = Opened();
    EXPECT_EQ(lib->Idc_Vrt(), 1);
    EXPECT_EQ(lib->Idc_Nul(), 2);
    EXPECT_EQ(lib->Idc_Rtout(), 8); // the first return symbol that has a GUID
    EXPECT_EQ(lib->ArrivGen()[1], 20);
    EXPECT_EQ(lib->ArrivGen()[6], 30); // no "Arrivée": the board by Ik
    EXPECT_EQ(lib->ArrivTab()[6], 30);
    EXPECT_EQ(lib->ArrivTab()[3], 1);
    EXPECT_EQ(lib->ArrivTab()[7], 0);
    EXPECT_EQ(lib->ArrivTransfo()[6], 1);
    EXPECT_EQ(lib->SArrivGen()[0], "{F}");
    const auto sys = Opened(true);
    EXPECT_EQ(sys->Idc_Vrt(), 0);
    EXPECT_EQ(sys->ArrivGen()[1], 0);
}

TEST_F(SymbolLibrary, WithoutAVerticalLineEveryFailedSearchGivesZero)
{
    db->execute("DELETE FROM BIBLIOT WHERE NAME = '1'");
    const auto lib = Opened();
    EXPECT_EQ(lib->Idc_Vrt(), 0);
    EXPECT_EQ(lib->SearchID16(6, 9, 0, 16), 0);
    EXPECT_TRUE(lib->SearchID(6, 9, 0, 16).isEmpty());
}

TEST_F(SymbolLibrary, AMissingTableOrFileGivesAnEmptyLibrary)
{
    db->execute("DROP TABLE BIBLIOT");
    EXPECT_EQ(Opened()->Count(), 0);
    TSymboles none;
    none.FDataBaseName = dir.filePath("none.bib");
    none.Open();
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.Idc_Vrt(), 0);
    EXPECT_EQ(none.SearchID16(0, 0, 0, 16), 0);
}

TEST_F(SymbolLibrary, SaveWritesChangedSymbolsByGuidAndNamesNewOnes)
{
    auto lib = Opened();
    TSymbole& s = lib->Get(lib->IndexOfName("20"));
    s.FComment = QStringLiteral("tenant");
    s.FDateModif = 46000.5;
    auto added = std::make_unique<TSymbole>();
    added->FName = QStringLiteral("40");
    added->FGUID = QStringLiteral("{X}' OR '1'='1"); // a GUID is a value, never SQL text
    added->FsFnc = 2;
    added->FGenre = 5;
    added->FDateModif = 46000.0;
    lib->Add(std::move(added));
    auto nameless = std::make_unique<TSymbole>();
    nameless->FGUID = QStringLiteral("{NONE}");
    lib->Add(std::move(nameless));
    lib->Save();
    EXPECT_EQ(db->select("SELECT COMMENT FROM BIBLIOT WHERE GUID = '{F}'").value(0).toString(), "tenant");
    const platform::SqlRecordset added40 = db->select("SELECT GUID, FUNC, GENRE, CODE FROM BIBLIOT WHERE NAME = '40'");
    ASSERT_EQ(added40.rowCount(), 1);
    EXPECT_TRUE(added40.value(0).toString().startsWith('{')); // a new GUID of its own
    EXPECT_EQ(added40.value(1).toInt(), 2);
    EXPECT_EQ(added40.value(2).toInt(), 5);
    EXPECT_EQ(db->select("SELECT COUNT(*) FROM BIBLIOT").value(0).toInt(), 9);
    // Read again, the saved dates are the symbol's.
    const auto again = Opened();
    EXPECT_DOUBLE_EQ(again->GetSymb(20).FDateModif, 46000.5);
}
