// The project window's lists of outside files on the editing sample (TGBT
// with C1-C5 on SRC, TD1 with C6 and C7 on C5): what each picture belongs to
// and its lock, which document rows are listed and which removed, the files
// of a generic name, and the folder replacement of folio attachments.
#include "editing/tests/editing_fixture.h"
#include "platform/testing/test_application.h"
#include "projectwindow/project_file_lists.h"
#include "projectwindow/project_files_panels.h"

#include "boards/board_list.h"
#include "platform/sql/sql_connection.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

using namespace fer;
using namespace fer::edittest;

namespace {

// WriteOnly empties a file that already exists, so afterwards the file holds exactly the given
// number of bytes, and the size columns can be checked against it. The ASSERT leaves this helper
// only, not the test that called it.
void Touch(const QString& file, int bytes = 100)
{
    // QFile creates a file but not its folders, so paths such as img/moteur.png need the folder
    // made first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

// Fixture of the sample window joined to a configuration database on disk. The database starts
// without tables: each test creates those it reads, and does so before its first insert.
class ProjectFileLists : public EditFixture {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        EditFixture::SetUp();
        Sample();
        // The GUIDs are set to values that can be spelled out in the tests: the source gets {SRC},
        // and a board gets its mark between {T- and }, so TD1 becomes {T-TD1}. The picture rows
        // refer to these.
        window->FNormale->FData.GUID.setText("{SRC}");
        // GetIdx counts from 1, so the last board is at Count() itself.
        for (int i = 1; i <= window->Tableaux().Count(); ++i) {
            TIdx* item = window->Tableaux().GetIdx(i);
            item->GUID.setText(QStringLiteral("{T-") + item->Repere.text() + QStringLiteral("}"));
        }
        Touch(dir.filePath("project.cfg"), 0);
        cfg = std::make_unique<platform::SqlConnection>(dir.filePath("project.cfg"));
        cfg->open();
        // The window only borrows the connection; the fixture's cfg owns it.
        window->DB_CFG = cfg.get();
    }
    void TearDown() override
    {
        // The window lets go of the pointer before the connection is destroyed, and the base
        // fixture is torn down last, so the window never holds a dead connection.
        window->DB_CFG = nullptr;
        cfg.reset();
        EditFixture::TearDown();
    }
    // Reads the whole record, changes the one flag and writes it back, so the other fields of the
    // circuit keep their values.
    void Lock(const QString& mark)
    {
        const int n = window->Circuits().NoItem(mark);
        TRecCir rec{};
        ASSERT_TRUE(window->LitCir(n, rec));
        rec.DataSais.Verrou = true;
        Store().WriteRecord(window->Circuits(), n, &rec);
    }
    // Adds one row to ImagesDoc, which the test must have created. The values are bound in the
    // order of the column list.
    void Picture(int num, const QString& dist, const QString& circuit, const QString& file)
    {
        cfg->execute(QStringLiteral("INSERT INTO ImagesDoc (Num, DistributionGUID, CircuitGUID, FileName) "
                                    "VALUES (?, ?, ?, ?)"),
                     {num, dist, circuit, file});
    }
    std::unique_ptr<platform::SqlConnection> cfg;
};

TEST_F(ProjectFileLists, EachPictureShowsWhatItBelongsToAndItsLock)
{
    cfg->execute(QStringLiteral("CREATE TABLE ImagesDoc (Num INTEGER, DistributionGUID TEXT, CircuitGUID TEXT, "
                                "FileName TEXT)"));
    const QString shared = dir.filePath("img/moteur.png");
    Touch(shared);
    Picture(1, "{T-TD1}", "{G-C6}", shared);
    Picture(2, "{T-TD1}", "{G-C7}", shared);
    // A circuit GUID equal to the distribution GUID stands for a picture of the board itself: the
    // row shows TD1 in both columns and takes its lock from the circuit feeding the board.
    Picture(3, "{T-TD1}", "{T-TD1}", dir.filePath("img/missing.png"));
    Picture(4, "{T-TGBT}", "{SRC}", shared);
    Picture(5, "", "", shared);
    // Locking C6 must mark picture 1 alone. C7 sits on the same board and uses the same file, yet
    // its picture 2 stays unlocked, even with the feeder C5 locked below.
    Lock("C6");
    Lock("C5"); // TD1's feeder

    // With true the pictures come from the ImagesDoc table; the test of the circuit records passes
    // false and has no such table.
    const TPictureLists lists = PictureListRows(*window, true, {});
    ASSERT_EQ(lists.Images.size(), 5);
    struct Case {
        QString board, circuit, present, id;
        bool locked;
    };
    // In table order: by distribution GUID, then circuit GUID.
    const QList<Case> expected = {
        {"", "", "Oui", "5", false},
        {"TD1", "C6", "Oui", "1", true},
        {"TD1", "C7", "Oui", "2", false},
        {"TD1", "TD1", "Non", "3", true},
        {"TGBT", "SRC", "Oui", "4", false},
    };
    // The size was asserted above, so indexing lists.Images is within bounds here. SCOPED_TRACE
    // adds the row number to a failure message.
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const TFileListRow& row = lists.Images[i];
        EXPECT_EQ(row.Cell(1), expected[i].board);
        EXPECT_EQ(row.Cell(2), expected[i].circuit);
        EXPECT_EQ(row.Cell(3), expected[i].present);
        EXPECT_EQ(row.Cell(6), expected[i].id);
        EXPECT_EQ(row.Locked, expected[i].locked);
    }
    // A missing file has no size; a 100-byte file shows 1 Ko.
    EXPECT_EQ(lists.Images[3].Cell(5), QString());
    // Sizes are cut to whole units of 1024 bytes, with 1 as the least for a file that has content:
    // 100 bytes give 1 Ko, and 5000 bytes, about 4.9 units, give 4 Ko in the next test.
    EXPECT_EQ(lists.Images[1].Cell(5), QStringLiteral("1 Ko"));
    // Four pictures of one file give one line of the files list; the missing file none.
    ASSERT_EQ(lists.Files.size(), 1);
    EXPECT_EQ(lists.Files[0].Caption, QStringLiteral("moteur.png"));
    EXPECT_EQ(lists.Files[0].FullName, shared);
}

TEST_F(ProjectFileLists, PicturesKeptInTheCircuitRecords)
{
    const QString file = dir.filePath("plan.wmf");
    Touch(file, 5000);
    const int n = window->Circuits().NoItem("C7");
    TRecCir rec{};
    ASSERT_TRUE(window->LitCir(n, rec));
    // The bit is added with OR so that the other bits of the field survive.
    rec.DataUnif.WfStPage |= 2;
    rec.Img.FileName.setText(file);
    Store().WriteRecord(window->Circuits(), n, &rec);
    // The index entry has a WfStPage of its own, which is brought in line with the stored record.
    window->Circuits().GetIdx(n)->Cir.WfStPage |= 2;

    const TPictureLists lists = PictureListRows(*window, false, {});
    ASSERT_EQ(lists.Images.size(), 1);
    EXPECT_EQ(lists.Images[0].Caption, QStringLiteral("plan.wmf"));
    EXPECT_EQ(lists.Images[0].Cell(1), QStringLiteral("TD1"));
    EXPECT_EQ(lists.Images[0].Cell(2), QStringLiteral("C7"));
    EXPECT_EQ(lists.Images[0].Cell(5), QStringLiteral("4 Ko"));
    ASSERT_EQ(lists.Files.size(), 1);
}

// Adds the shared database to the project's one and fills the sources that DocumentListRows reads.
// The sources hold plain pointers to connections owned by the fixture.
class DocumentLists : public ProjectFileLists {
protected:
    void SetUp() override
    {
        ProjectFileLists::SetUp();
        Touch(dir.filePath("Pravelo.fbt"), 0);
        shared = std::make_unique<platform::SqlConnection>(dir.filePath("Pravelo.fbt"));
        shared->open();
        // One definition serves both databases, since ParamFichier has the same columns in each.
        // Titles differ: the project keeps them in NameDoc by document and dossier, the shared
        // database in NameEntity by entity number and type.
        const char* param = "CREATE TABLE ParamFichier (IDDossier INTEGER, IDDoc INTEGER, CheminFic TEXT, NomFic TEXT, "
                            "NomGenerique TEXT, Extension TEXT, NomGeneriqueAppExterne TEXT, DefiniAfr BOOLEAN)";
        shared->executeScript(QString::fromLatin1(param) +
                              QStringLiteral(";CREATE TABLE Document (IDDocument INTEGER, ModelType SMALLINT);"
                                             "CREATE TABLE NameEntity (IDEntity INTEGER, DisplayLabel TEXT, "
                                             "Langue TEXT, TypeEntity SMALLINT);"));
        cfg->executeScript(QString::fromLatin1(param) +
                           QStringLiteral(";CREATE TABLE NameDoc (IdDoc INTEGER, IdDossier INTEGER, Langue TEXT, "
                                          "DisplayLabel TEXT);"));
        // Models 1-4 and 6 print an outside file, 5 is a table.
        for (int id : {1, 2, 3, 4, 6})
            shared->execute(QStringLiteral("INSERT INTO Document VALUES (?, 10)"), {id});
        // The second column tells the models apart: those with 10 are listed as outside files,
        // while this one with 2 is left out and reported in Skipped.
        shared->execute(QStringLiteral("INSERT INTO Document VALUES (5, 2)"));
        // TypeEntity separates dossiers (1) from documents (2), so entity 7 here is the title of
        // dossier 7.
        shared->execute(QStringLiteral("INSERT INTO NameEntity VALUES (7, 'Dossier B', 'FRA', 1)"));
        shared->execute(QStringLiteral("INSERT INTO NameEntity VALUES (2, 'Plan partagé', 'FRA', 2)"));
        shared->execute(QStringLiteral("INSERT INTO NameEntity VALUES (4, 'Plans des tableaux', 'FRA', 2)"));
        sources.Project = cfg.get();
        sources.Shared = shared.get();
        sources.Language = sources.LanguageShort = QStringLiteral("FRA");
        // Only the path is given; no such file is created. The files of the generic name test lie
        // in this same folder, and their row has no CheminFic.
        sources.ProjectFile = dir.filePath("Proj.afr");
        // TD2 has no file in the tests, so it must add no row to the generic list.
        sources.BoardRefs = {"TGBT", "TD1", "TD2"};
        sources.TrunkingRefs = {"KA1"};
    }
    // Puts title, file name and presence in one string per row, for instance
    // "Notice:notice.pdf:Oui", so that a single comparison checks content and order.
    QStringList Titles(const QList<TFileListRow>& rows)
    {
        QStringList out;
        for (const TFileListRow& r : rows)
            out << r.Caption + ":" + r.Cell(0) + ":" + r.Cell(2);
        return out;
    }
    std::unique_ptr<platform::SqlConnection> shared;
    TDocumentSources sources;
};

TEST_F(DocumentLists, ProjectRowsThenSharedRowsOfOutsideFileModels)
{
    Touch(dir.filePath("docs/notice.pdf"));
    // The project's rows: its own document 1 in dossier 7, a row whose model is
    // gone (9), and its copy of the shared document 2.
    cfg->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, CheminFic, NomFic) VALUES "
                                "(7, 1, ?, 'notice.pdf'), (0, 9, '', 'old.pdf'), (0, 2, '', 'copie.pdf')"),
                 {dir.filePath("docs")});
    // Document 2 has a title in both databases. The list must show the project's "Copie" and
    // copie.pdf, once, and neither "Plan partagé" nor partage.pdf.
    cfg->execute(QStringLiteral("INSERT INTO NameDoc VALUES (1, 7, 'FRA', 'Notice'), (2, 0, 'FRA', 'Copie')"));
    // The shared rows: document 2 (the project holds it), 3 of no title, 5 a table model.
    shared->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, NomFic) VALUES "
                                   "(0, 2, 'partage.pdf'), (0, 3, 'autre.pdf'), (0, 5, 'tableau.pdf')"));

    // The call does more than read: it also deletes project rows whose document no longer exists,
    // which is why both databases are queried afterwards.
    const TDocumentLists lists = DocumentListRows(sources);
    EXPECT_TRUE(lists.Error.isEmpty()) << lists.Error.toStdString();
    // Sorted on the dossier: no dossier first.
    EXPECT_EQ(Titles(lists.DocImp),
              QStringList({"Copie:copie.pdf:Non", ":autre.pdf:Non", "Notice:notice.pdf:Oui"}));
    const TFileListRow& notice = lists.DocImp.last();
    // Cells 5, 6 and 7 hold the dossier title, the document number and the dossier number.
    // FileDocumentTarget relies on this same layout.
    EXPECT_EQ(notice.Cell(5), QStringLiteral("Dossier B"));
    EXPECT_EQ(notice.Cell(6), QStringLiteral("1"));
    EXPECT_EQ(notice.Cell(7), QStringLiteral("7"));
    EXPECT_EQ(notice.FullName, dir.filePath("docs/notice.pdf"));
    // The project's row of a document gone is removed from the project only;
    // the shared table model is left in the shared database.
    EXPECT_EQ(cfg->select(QStringLiteral("SELECT * FROM ParamFichier WHERE IDDoc = 9")).rowCount(), 0);
    EXPECT_EQ(shared->select(QStringLiteral("SELECT * FROM ParamFichier WHERE IDDoc = 5")).rowCount(), 1);
    // An entry is the dossier number, a bar, then the document number: dossier 0, document 5.
    EXPECT_EQ(lists.Skipped, QStringList({"0|5"}));
}

TEST_F(DocumentLists, AGenericNameStandsForTheNumberedFilesOfEachDistribution)
{
    // The first three names match TD1 bare or with a number after "_" or "-". Plan-TD1b.pdf has a
    // letter there and Plan-TGBT.txt another extension, so both must be left out.
    for (const char* f : {"Plan-TD1.pdf", "Plan-TD1_2.pdf", "Plan-TD1-3.pdf", "Plan-TD1b.pdf", "Plan-KA1.pdf",
                          "Plan-TGBT.txt"})
        Touch(dir.filePath(QString::fromLatin1(f)));
    shared->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, NomGenerique, Extension) VALUES "
                                   "(0, 4, 'Plan-[Dist]', '.pdf')"));
    sources.Project = nullptr; // a project without configuration database: the shared rows

    const TDocumentLists lists = DocumentListRows(sources);
    EXPECT_TRUE(lists.Error.isEmpty()) << lists.Error.toStdString();
    ASSERT_EQ(lists.DocImp.size(), 1);
    EXPECT_EQ(lists.DocImp[0].Cell(0), QStringLiteral("Plan-[Dist].pdf"));
    // A generic name stands for several files, so the row shows "?" instead of Oui or Non.
    EXPECT_EQ(lists.DocImp[0].Cell(2), QStringLiteral("?"));
    QStringList files;
    for (const TFileListRow& r : lists.Generic) {
        EXPECT_EQ(r.Caption, QStringLiteral("Plans des tableaux"));
        EXPECT_EQ(r.Cell(2), QStringLiteral("Oui"));
        // Without a dossier column the document number moves up to cell 5; in the model rows it is
        // in cell 6.
        EXPECT_EQ(r.Cell(5), QStringLiteral("4"));
        files << r.Cell(0);
    }
    // Boards come before trunkings, hence KA1 last. Within TD1 the names follow character codes:
    // "-" comes before ".", and "." before "_".
    EXPECT_EQ(files, QStringList({"Plan-TD1-3.pdf", "Plan-TD1.pdf", "Plan-TD1_2.pdf", "Plan-KA1.pdf"}));
}

TEST_F(DocumentLists, NoSharedDatabaseListsNothing)
{
    sources.Shared = nullptr;
    cfg->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, NomFic) VALUES (0, 1, 'a.pdf')"));
    const TDocumentLists lists = DocumentListRows(sources);
    EXPECT_TRUE(lists.DocImp.isEmpty());
    // The Document table exists only in the shared database. Without it no row can be judged
    // orphaned, so the project's row must survive.
    EXPECT_EQ(cfg->select(QStringLiteral("SELECT * FROM ParamFichier")).rowCount(), 1);
}

TEST_F(ProjectFileLists, OnlyTheSelectedFoliosMoveToTheNewFolder)
{
    cfg->execute(QStringLiteral("CREATE TABLE Folios (FolioGUID TEXT, DistribAttache TEXT, FolioID INTEGER, "
                                "FolioType INTEGER, RepereFolio TEXT, DesignationFolio TEXT, FichierAttache TEXT, "
                                "RevisionIndex TEXT)"));
    const QString old = dir.filePath("plans");
    for (const char* f : {"a.pdf", "b.pdf", "c.pdf"})
        Touch(old + "/" + f);
    cfg->execute(QStringLiteral("INSERT INTO Folios VALUES ('{F1}', 'TGBT', 1, 11, 'F1', 'Plan A', ?, 'A'), "
                                "('{F2}', 'TGBT', 2, 11, 'F2', 'Plan B', ?, ''), "
                                "('{F3}', 'TS1', 1, 11, 'F3', 'Plan C', ?, ''), "
                                "('{F4}', 'TS1', 2, 10, 'F4', 'Sans fichier', '', '')"),
                 {old + "/a.pdf", old + "/b.pdf", old + "/c.pdf"});
    TProjectFilesPanel panel(*window);
    panel.ExtractDocImp();
    QTreeWidget& folios = *panel.ListViewFolios;
    ASSERT_EQ(folios.topLevelItemCount(), 3); // the folio without a file is not listed
    EXPECT_EQ(folios.topLevelItem(0)->text(0), QStringLiteral("Plan A"));
    EXPECT_EQ(folios.topLevelItem(0)->text(6), old);
    EXPECT_EQ(folios.topLevelItem(0)->text(9), QStringLiteral("{F1}"));
    // Nothing is selected yet, so the action is refused; it becomes available once folios are
    // selected.
    EXPECT_FALSE(panel.ActChangePathUpdate());
    folios.topLevelItem(0)->setSelected(true);
    // The first and third rows are selected and the second is not, so a replacement that took the
    // whole list or a continuous range would show up in Plan B.
    folios.topLevelItem(2)->setSelected(true);
    EXPECT_TRUE(panel.ActChangePathUpdate());
    // Clears the flag so that the check after the replacement proves the replacement itself set
    // it.
    window->SetAffModified(false);

    const QString moved = dir.filePath("nouveau") + "/";
    // Only the stored paths change. The folder "nouveau" is never created, and the files stay
    // where they are.
    panel.ReplaceExternalFilePath(moved);

    QStringList stored;
    platform::SqlRecordset rs = cfg->select(QStringLiteral("SELECT FichierAttache FROM Folios ORDER BY FolioGUID"));
    for (; !rs.eof(); rs.next())
        stored << rs.asString(QStringLiteral("FichierAttache"));
    // Ordered by GUID, the rows are F1 to F4: F1 and F3 have the new folder with their file names
    // kept, F2 is untouched, and F4 still has no file.
    EXPECT_EQ(stored.join("\n").toStdString(),
              QStringList({moved + "a.pdf", old + "/b.pdf", moved + "c.pdf", ""}).join("\n").toStdString());
    EXPECT_TRUE(window->AffModified());
    // The lists were filled again: the moved files are missing there.
    ASSERT_EQ(folios.topLevelItemCount(), 3);
    // The column shows the folder without the closing slash that was passed in.
    EXPECT_EQ(folios.topLevelItem(0)->text(6).toStdString(), dir.filePath("nouveau").toStdString());
    EXPECT_EQ(folios.topLevelItem(1)->text(6), old);
}

// A model document's row names its document and dossier; a generic
// document's row has no dossier column and a row without a document number
// opens nothing.
TEST(FileDocumentTarget, TheRowsDocumentDossierFileAndFolder)
{
    // doc and dossier are compared only when opens is true; the refused cases fill them with
    // zeros.
    struct Case {
        QStringList subItems;
        bool opens;
        int doc, dossier;
    };
    // Eight cells, with the document number at index 6 and the dossier at 7. The generic row stops
    // at index 5, and the blank one has all eight but an empty index 6, so neither can name a
    // document.
    const QStringList model = {"Notes.txt", "Texte", "Oui", "/p/", "1 Ko", "Dossier d'étude", "90", "1"};
    const QStringList generic = {"Notes.txt", "Texte", "Oui", "/p/", "1 Ko", "90"};
    const QStringList blank = {"Notes.txt", "Texte", "Oui", "/p/", "1 Ko", "Dossier", "", "1"};
    for (const Case& c : {Case{model, true, 90, 1}, Case{generic, false, 0, 0}, Case{blank, false, 0, 0}}) {
        TFileListRow row;
        row.Caption = QStringLiteral("Notice");
        row.SubItems = c.subItems;
        // A new target for each row, so no value carries over from the previous case.
        TFileDocumentTarget t;
        ASSERT_EQ(FileDocumentTarget(row, t), c.opens) << c.subItems.join(QLatin1Char('|')).toStdString();
        if (!c.opens)
            continue;
        EXPECT_EQ(t.IdDoc, c.doc);
        EXPECT_EQ(t.IdDossier, c.dossier);
        EXPECT_EQ(t.NomFic, QStringLiteral("Notes.txt"));
        EXPECT_EQ(t.CheminFic, QStringLiteral("/p/"));
    }
}

} // namespace
