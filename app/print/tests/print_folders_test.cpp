// The dossiers and models the page-setup dialog lists, read from a copy of
// the shipped program database, and the hint of a dossier.
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "print/documents/print_folders.h"
#include "print/documents/document_model.h"
#include "records/opt_print_afr.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Reads the dossier and model lists back from a database that each fixture test may alter freely.
// SetUp copies the shipped file into a temporary directory and makes the copy the source for the
// document functions, which take no path themselves; TearDown takes it back. A test changes rows
// through exec, then calls the reading functions and compares captions through texts. The hint and
// integer-list tests at the end are plain functions of their arguments and need no database.
struct PrintFolders : ::testing::Test {
    QTemporaryDir dir;
    QString file;
    void SetUp() override
    {
        platform::test_support::app();
        file = dir.filePath(QStringLiteral("Pravelo.fbt"));
        // A fatal failure here makes googletest skip the test body, so no test goes on without its
        // copy.
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), file));
        // QFile::copy carries the source's permissions over, and a read-only installed file would
        // make the updates of exec fail.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        SetDocumentModelDatabase(file);
    }
    // The temporary directory is deleted with the fixture, so the path must not stay set beyond
    // the test.
    void TearDown() override { SetDocumentModelDatabase(QString()); }
    void exec(const QString& sql, const QVariantList& values = {})
    {
        platform::SqlConnection c(file);
        c.open();
        c.execute(sql, values);
    }
    static QStringList texts(const QVector<TPrintFolderNode>& nodes)
    {
        QStringList out;
        for (const TPrintFolderNode& n : nodes)
            out << n.text;
        return out;
    }
};

TEST_F(PrintFolders, TheDossierComesFirstThenTheModelsAndTheProjectsChoiceIsSelected)
{
    TOptPrintAfr p{};
    // TypeDoc tells what IDDoc numbers: with 2 it is a dossier, with 1, as further down, a model.
    p.TypeDoc = 2;
    p.IDDoc = 1;
    // The three strings are the language, the kinds of project let through and the model types
    // left out.
    const TPrintFolderTree t = ReadPrintFolderTree({QStringLiteral("FRA"), QStringLiteral("0,1"), QStringLiteral("13")}, p);
    ASSERT_GE(t.nodes.size(), 10);
    EXPECT_TRUE(t.nodes[0].folder);
    EXPECT_EQ(t.nodes[0].text, QStringLiteral("Dossier d'étude"));
    EXPECT_EQ(t.nodes[1].text, QStringLiteral("Page de garde"));
    EXPECT_FALSE(t.nodes[1].folder);
    EXPECT_EQ(t.nodes[4].modelType, 3); // Circuits
    EXPECT_EQ(t.selected, 0);
    // A model chosen; in the folio mode nothing is selected.
    p.TypeDoc = 1;
    p.IDDoc = 4;
    const TPrintFolderTree m = ReadPrintFolderTree({QStringLiteral("FRA"), QStringLiteral("0,1"), QString()}, p);
    // Must be fatal: a selection of -1 would index outside the nodes on the next line.
    ASSERT_GE(m.selected, 0);
    EXPECT_EQ(m.nodes[m.selected].text, QStringLiteral("Circuits"));
    p.ModeFolioActif = true;
    EXPECT_EQ(ReadPrintFolderTree({QStringLiteral("FRA"), QStringLiteral("0,1"), QString()}, p).selected, -1);
}

TEST_F(PrintFolders, TheProjectsKindAndTheHiddenTypesFilterModelsButNeverDossiers)
{
    // A DC-only dossier and a DC-only model; an AC project sees neither,
    // a DC project both. The hidden type 3 takes the circuits away.
    exec(QStringLiteral("INSERT INTO Dossiers (ID, ACDCDoc, Position, VerouOrvo) VALUES (2, 2, 2, 0)"));
    exec(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES (2, 'FRA', 1, 'Vide CC')"));
    // Document 8 is the model the checks below look for as "ASI". Kind 2 is in the list "0,2" but
    // not in "0,1".
    exec(QStringLiteral("UPDATE Document SET ACDCDoc=2 WHERE IDDocument=8"));
    const TOptPrintAfr p{};
    const QStringList ac = texts(ReadPrintFolderTree({QStringLiteral("FRA"), QStringLiteral("0,1"), QString()}, p).nodes);
    EXPECT_FALSE(ac.contains(QStringLiteral("Vide CC")));
    EXPECT_FALSE(ac.contains(QStringLiteral("ASI")));
    const QStringList dc =
        texts(ReadPrintFolderTree({QStringLiteral("FRA"), QStringLiteral("0,2"), QStringLiteral("3")}, p).nodes);
    // The empty dossier is listed all the same.
    EXPECT_TRUE(dc.contains(QStringLiteral("Vide CC")));
    EXPECT_TRUE(dc.contains(QStringLiteral("ASI")));
    EXPECT_FALSE(dc.contains(QStringLiteral("Circuits")));
    // Text in the lists is never taken into the query.
    EXPECT_TRUE(ReadPrintFolderTree({QStringLiteral("FRA"), QStringLiteral("0) OR (1=1"), QString()}, p)
                    .nodes.size() <= ac.size());
}

TEST_F(PrintFolders, ADossiersModelsAreCountedInOrderAndListedInItsHint)
{
    const QVector<TPrintFolderNode> models = FolderDocuments(1, QStringLiteral("FRA"), QStringLiteral("13"));
    EXPECT_EQ(texts(models), (QStringList{QStringLiteral("Page de garde"), QStringLiteral("Liste des folios"),
                                          QStringLiteral("Sources"), QStringLiteral("Tableaux"),
                                          QStringLiteral("Bilan de puissance"),
                                          QStringLiteral("Circuits"), QStringLiteral("Fiches circuits"),
                                          QStringLiteral("Nomenclature des câbles"),
                                          QStringLiteral("Nomenclature des protections"),
                                          QStringLiteral("Arbre des distributions"), QStringLiteral("Unifilaire tableau"),
                                          QStringLiteral("Unifilaire général")}));
    // Every model but the supplies' (3), the power balance's counted.
    EXPECT_EQ(CountFolderDocuments(1, QStringLiteral("FRA"), QStringLiteral("3")), 11);
    // An unknown dossier counts as empty, not as an error.
    EXPECT_EQ(CountFolderDocuments(99, QStringLiteral("FRA"), QString()), 0);
}

TEST(FolderHint, ModelsAreIndentedAndTheLastBreakBecomesTheHintSeparator)
{
    const QVector<TPrintFolderNode> models{{QStringLiteral("A"), 10, 0, false}, {QStringLiteral("B"), 11, 0, false}};
    // Starts true so that the first call proves the flag is written, not merely left alone.
    bool current = true;
    // The star of the caption is dropped and handed to the model with the current number; 0 is
    // neither 10 nor 11, so none gets it and the flag turns false.
    EXPECT_EQ(FolderHintText(QStringLiteral("*F"), models, 0, &current), QStringLiteral("F\r   A\r   B|"));
    EXPECT_FALSE(current);
    EXPECT_EQ(FolderHintText(QStringLiteral("*F"), models, 11, &current), QStringLiteral("F\r   A\r   *B|"));
    EXPECT_TRUE(current);
    // Without a star on the caption, model 11 is not marked although its number matches.
    EXPECT_EQ(FolderHintText(QStringLiteral("F"), models, 11, &current), QStringLiteral("F\r   A\r   B|"));
    EXPECT_EQ(FolderHintText(QStringLiteral("F"), {}, 0), QStringLiteral("F|"));
}

TEST(IntegerLists, OnlyNumbersReachTheQueries)
{
    EXPECT_EQ(IntegerList(QStringLiteral("0,1,2")), (QVector<int>{0, 1, 2}));
    // A piece counts whole or not at all: the leading 1 of "1) OR (1=1" is not rescued.
    EXPECT_EQ(IntegerList(QStringLiteral("13, 17,x,1) OR (1=1")), (QVector<int>{13, 17}));
    EXPECT_TRUE(IntegerList(QString()).isEmpty());
}

} // namespace
