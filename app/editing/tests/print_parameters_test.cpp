// The print parameters brought back to what the configuration database holds,
// and the pole changes of a conductor kind.
#include "document/pose_conductors.h"
#include "editing/print_parameters.h"

#include "platform/sql/sql_connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Each test gets a new database file with small language, document and dossier tables. Params
// builds a request, ValidatedParamImp checks it against those tables, and the tests compare what
// comes back. The pole tests further down need no database and do not use this fixture.
class PrintParameters : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<platform::SqlConnection>(dir.filePath(QStringLiteral("Pravelo.fbt")));
        // The temporary folder starts empty, so creation has to be allowed before the connection
        // is opened.
        db->setCreateIfMissing(true);
        db->open();
        // FRA is there twice, so the lookups must cope with a duplicate row. DEU is inserted last
        // but has the lowest key, which shows that the first language for an export does not
        // follow insertion order.
        db->executeScript(QStringLiteral(
            "CREATE TABLE FieldList_Users (KeyLanguage INTEGER, Language TEXT);"
            "INSERT INTO FieldList_Users VALUES (1036, 'FRA'), (1036, 'FRA'), (2057, 'ENG'), (1031, 'DEU');"
            "CREATE TABLE Document (IDDocument INTEGER); INSERT INTO Document VALUES (7), (9);"
            "CREATE TABLE Dossiers (ID INTEGER); INSERT INTO Dossiers VALUES (3), (4);"));
    }
    TOptPrintAfr Params(int langue, int typeDoc, int idDoc)
    {
        // The braces zero the fields that the tests do not set.
        TOptPrintAfr p{};
        p.LangueImp = langue;
        p.TypeDoc = typeDoc;
        p.IDDoc = idDoc;
        return p;
    }
    // Declared before the connection and so destroyed after it: the database object is gone before
    // its folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<platform::SqlConnection> db;
};

TEST_F(PrintParameters, ADeletedLanguageFallsBackToTheInterfaceOneForPrintingAndTheFirstForExports)
{
    EXPECT_EQ(ValidatedParamImp(*db, Params(2057, 1, 7), "FRA", "Français", false).LangueImp, 2057) << "listed";
    EXPECT_EQ(ValidatedParamImp(*db, Params(1040, 1, 7), "FRA", "Français", false).LangueImp, 1036);
    // ITA is not in the table, so the next text, ENG, is looked up and gives 2057.
    EXPECT_EQ(ValidatedParamImp(*db, Params(1040, 1, 7), "ITA", "ENG", false).LangueImp, 2057) << "by name";
    EXPECT_EQ(ValidatedParamImp(*db, Params(1040, 1, 7), "ITA", "Italiano", false).LangueImp, 1040) << "stays";
    EXPECT_EQ(ValidatedParamImp(*db, Params(1040, 1, 7), "FRA", "Français", true).LangueImp, 1031)
        << "the export takes the first language (DEU)";
}

TEST_F(PrintParameters, DeletedDocumentsAndDossiersFallBack)
{
    struct Case {
        const char* name;
        int typeDoc, idDoc;
        const char* script;
        int wantType, wantId;
    };
    // A missing id takes the first one left: document 8 becomes 7 and dossier 5 becomes 3. With no
    // dossier left, the type drops from 2 to 1 and the id becomes document 7; with no document
    // left, both become 0. A negative id is kept although no row has it.
    const Case cases[] = {
        {"DocumentKept", 1, 9, "", 1, 9},
        {"DocumentDeleted", 1, 8, "", 1, 7},
        {"DossierDeleted", 2, 5, "", 2, 3},
        {"NoDossierLeft", 2, 3, "DELETE FROM Dossiers;", 1, 7},
        {"NoDocumentLeft", 1, 9, "DELETE FROM Document;", 0, 0},
        {"Negative", 1, -1, "", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.script)
            db->executeScript(QString::fromLatin1(c.script));
        const TOptPrintAfr p = ValidatedParamImp(*db, Params(1036, c.typeDoc, c.idDoc), "FRA", "", false);
        EXPECT_EQ(p.TypeDoc, c.wantType);
        EXPECT_EQ(p.IDDoc, c.wantId);
        // The cases share one database, so a case that emptied a table must refill it for the
        // next. Both tables are emptied first, or the untouched one would hold its rows twice.
        if (*c.script) {
            db->executeScript(QStringLiteral("DELETE FROM Document; INSERT INTO Document VALUES (7), (9);"
                                             "DELETE FROM Dossiers; INSERT INTO Dossiers VALUES (3), (4);"));
        }
    }
}

TEST(PolesOfAMethod, ListedStandardsSeeEveryChangeBetweenMultiAndSingleCore)
{
    EXPECT_TRUE(IsModifPoleCableForPose(10, TModePol::UNI_Trefle, TModePol::MULTI));
    EXPECT_FALSE(IsModifPoleCableForPose(10, TModePol::MULTI, TModePol::MULTI));
    // The same change as the first check, with only the standard's code different.
    EXPECT_FALSE(IsModifPoleCableForPose(13, TModePol::UNI_Trefle, TModePol::MULTI)) << "code 13 is not listed";
    EXPECT_TRUE(IsModifPoleCableForPose(13, TModePol::Cond_Isole, TModePol::MULTI)) << "insulated: every standard";
    EXPECT_TRUE(IsModifPoleCableForPose(226, TModePol::MULTI_et_T, TModePol::Rien2)) << "from no kind";
    EXPECT_FALSE(IsModifPoleCableForPose(226, TModePol::MULTI_et_T, TModePol::MULTI));
}

TEST(PolesOfAMethod, EachConductorKindFitsItsMethods)
{
    // Methods of conductor kind 0..8 that each cable kind takes.
    struct Case {
        TModePol kind;
        const char* fits; // one character a method kind, '1' when taken
    };
    // The position in the string is the method's conductor kind: "101010000" takes kinds 0, 2 and
    // 4. Mode 8 takes none, which is what triggers the full list in the installation methods test.
    const Case cases[] = {
        {TModePol::Rien2, "111111111"},      {TModePol::MULTI, "101010000"},  {TModePol::MIXTE, "101010000"},
        {TModePol::UNI_Trefle, "101101110"}, {TModePol::UNI_Separe, "101101110"}, {TModePol::Cond_Isole, "011100000"},
        {TModePol(8), "000000000"},
    };
    for (const Case& c : cases)
        for (int m = 0; m <= 8; ++m)
            EXPECT_EQ(IsPosesOk(c.kind, std::uint8_t(m)), c.fits[m] == '1') << int(c.kind) << " on " << m;
}

} // namespace
