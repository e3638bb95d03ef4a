// The parameters of the documents printed from outside files, on a copy of
// the program database: nothing written before a confirmed change, the
// composed name's proposal, the scale of 0, the stored form of the fixed
// file written with the macro of its folder and the dossiers' rows following the model; the dialog walked.
#include "program_database_fixture.h"
#include "print/documents/compose_file_form.h"
#include "services/folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct FileDocument : print_test::ProgramDatabaseTest {
    QString folios;
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        if (HasFatalFailure())
            return;
        // A text document (kind 11) and a picture document (kind 12).
        db->execute(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                                   "Position) VALUES (90, 0, 10, '', 0, 90), (91, 0, 11, '', 0, 91)"));
        folios = Folders().RepFolios();
        Folders().SetRepFolios(dir.path() + QStringLiteral("/"));
    }
    void TearDown() override { Folders().SetRepFolios(folios); }
    int rows(int id)
    {
        auto rs = db->select(QStringLiteral("SELECT COUNT(*) FROM ParamFichier WHERE IDDoc = ?"), {id});
        return int(rs.value(0).toInt());
    }
    QVariant stored(int id, int dossier, const QString& column)
    {
        auto rs = db->select(QStringLiteral("SELECT %1 FROM ParamFichier WHERE IDDoc = ? AND IDDossier = ?").arg(column),
                             {id, dossier});
        return rs.isEmpty() ? QVariant(QStringLiteral("<no row>")) : rs.value(0);
    }
};

TEST_F(FileDocument, ANewRowIsWrittenOnlyWhenAChangeIsConfirmedAndAComposedNameIsProposed)
{
    {
        TFileDocumentComposition c(*db, 90);
        ASSERT_TRUE(c.Open());
        EXPECT_TRUE(c.FichierTexte());
        EXPECT_FALSE(c.Modified());
        EXPECT_TRUE(c.Save()) << "nothing to save";
    }
    EXPECT_EQ(rows(90), 0);
    TFileDocumentComposition c(*db, 90);
    ASSERT_TRUE(c.Open());
    c.SetComposed(true);
    EXPECT_EQ(c.Template(false), QStringLiteral("[Proj][Dist]"));
    EXPECT_EQ(c.Extension(false), QStringLiteral(".txt"));
    ASSERT_TRUE(c.Save());
    EXPECT_EQ(stored(90, 0, QStringLiteral("NomGenerique")).toString(), QStringLiteral("[Proj][Dist]"));
    EXPECT_EQ(stored(90, 0, QStringLiteral("Extension")).toString(), QStringLiteral(".txt"));
    EXPECT_FALSE(stored(90, 0, QStringLiteral("FontLog")).toByteArray().isEmpty()) << "the text's default font";
}

TEST_F(FileDocument, AScaleOfZeroShowsAndSavesAHundredAndTheFixedFileKeepsItsFolderMacro)
{
    db->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, Scale, wfFlags) VALUES (0, 91, 0, 4)"));
    db->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, Scale) VALUES (1, 91, 50)"));
    TFileDocumentComposition c(*db, 91);
    ASSERT_TRUE(c.Open());
    EXPECT_EQ(c.Scale(), 100);
    EXPECT_TRUE(c.Modified()) << "the raised scale counts as a change";
    EXPECT_FALSE(c.Centred()) << "one centring bit alone";
    c.SetCentred(true);
    c.SetFichier(dir.filePath(QStringLiteral("Plan.png")));
    ASSERT_TRUE(c.Save());
    EXPECT_EQ(stored(91, 0, QStringLiteral("Scale")).toInt(), 100);
    EXPECT_EQ(stored(91, 0, QStringLiteral("wfFlags")).toInt(), 6);
    EXPECT_EQ(stored(91, 0, QStringLiteral("NomFic")).toString(), QStringLiteral("Plan.png"));
    EXPECT_TRUE(stored(91, 0, QStringLiteral("CheminFic")).toString().startsWith(QStringLiteral("$[")))
        << stored(91, 0, QStringLiteral("CheminFic")).toString().toStdString();
    // The dossier's row of the same model follows it.
    EXPECT_EQ(stored(91, 1, QStringLiteral("Scale")).toInt(), 100);
    EXPECT_EQ(stored(91, 1, QStringLiteral("NomFic")).toString(), QStringLiteral("Plan.png"));
    TFileDocumentComposition again(*db, 91);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.Fichier(), dir.filePath(QStringLiteral("Plan.png")));
    EXPECT_TRUE(again.Centred());
}

TEST_F(FileDocument, TheDialogShowsTheTextOptionsForATxtOnlyAndSavesTheProportionalText)
{
    TFileDocumentComposition c(*db, 90);
    ASSERT_TRUE(c.Open());
    TF_ComposeFicExt form(c);
    form.show();
    EXPECT_FALSE(form.Tabs->isTabVisible(form.Tabs->indexOf(form.ImageTab)));
    EXPECT_FALSE(form.Tabs->isTabVisible(form.Tabs->indexOf(form.TextTab))) << "no file yet";
    form.ChooseFile = [&] { return dir.filePath(QStringLiteral("Notes.txt")); };
    for (QPushButton* b : form.findChildren<QPushButton*>())
        if (b->text() == QLatin1String("..."))
            b->click();
    EXPECT_TRUE(form.Tabs->isTabVisible(form.Tabs->indexOf(form.TextTab)));
    form.Proportional->setChecked(true);
    form.PrintPage->click();
    form.OkButton->click();
    EXPECT_TRUE(form.UneModif());
    EXPECT_EQ(stored(90, 0, QStringLiteral("NomFic")).toString(), QStringLiteral("Notes.txt"));
    EXPECT_EQ(stored(90, 0, QStringLiteral("wfFlags")).toInt() & 8, 8);
    EXPECT_TRUE(stored(90, 0, QStringLiteral("AllwaysImpPgFichier")).toBool());
}

} // namespace
