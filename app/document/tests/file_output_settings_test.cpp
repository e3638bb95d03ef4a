// The file-output settings a project's configuration database keeps are read
// with the project; a missing table or connection leaves none.
#include "document/file_output_settings.h"

#include "platform/sql/sql_connection.h"
#include "sample_project_fixture.h"

using namespace fer;
using namespace fer::test;

namespace {

// Fills the settings table of the project's configuration database by hand, loads it and checks
// the rows kept in the document. It then loads without a connection and without the table, each of
// which must leave the list empty.
TEST_F(SampleProjectTest, TheFileOutputSettingsOfTheConfigurationDatabaseAreRead)
{
    ASSERT_NE(doc->DB_CFG, nullptr);
    EXPECT_TRUE(doc->FParamFichier.empty()) << "the sample keeps no setting, or no table of them";
    if (!doc->DB_CFG->isOpen())
        doc->DB_CFG->open();
    if (!doc->DB_CFG->tableExists(QStringLiteral("ParamFichier")))
        doc->DB_CFG->execute(QStringLiteral("CREATE TABLE ParamFichier (IDDossier INTEGER NOT NULL, IDDoc INTEGER "
                                            "NOT NULL, NomGenerique TEXT(255), Extension TEXT(10))"));
    doc->DB_CFG->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, NomGenerique, Extension) "
                                        "VALUES (?, ?, ?, ?)"),
                         {2, 31, QStringLiteral("Bilan"), QStringLiteral("pdf")});
    // Extension is left out, so this row also checks that a setting with a null column is still
    // read.
    doc->DB_CFG->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, NomGenerique) VALUES (?, ?, ?)"),
                         {1, 40, QStringLiteral("Notes")});
    LoadParamFichier(*doc, doc->DB_CFG);
    ASSERT_EQ(doc->FParamFichier.size(), 2u);
    // Notes was inserted last but comes first: the row of IDDossier 1 stands before that of
    // IDDossier 2, whatever the order of insertion.
    EXPECT_EQ(doc->FParamFichier[0].value(QStringLiteral("NomGenerique")).toString(), "Notes");
    EXPECT_EQ(doc->FParamFichier[1].value(QStringLiteral("IDDoc")).toInt(), 31);
    EXPECT_EQ(doc->FParamFichier[1].value(QStringLiteral("Extension")).toString(), "pdf");

    // The list holds two settings at this point, so a load without a connection must clear it, not
    // merely add nothing.
    LoadParamFichier(*doc, nullptr);
    EXPECT_TRUE(doc->FParamFichier.empty());
    doc->DB_CFG->execute(QStringLiteral("DROP TABLE ParamFichier"));
    // The list is already empty here; what counts is that a missing table raises no exception and
    // brings nothing back.
    LoadParamFichier(*doc, doc->DB_CFG);
    EXPECT_TRUE(doc->FParamFichier.empty());
}

} // namespace
