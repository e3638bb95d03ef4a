// The information group of a project window on the shipped sample: its
// project tree shows the library grid, the files panel and the diagrams panel
// in place of the work views, fills them, and gives the views back when left;
// the folder replacement asks through its dialog.
#include "controls/fspread8.h"
#include "platform/testing/test_application.h"
#include "platform/sql/sql_connection.h"
#include "print/documents/compose_file_form.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/navigation_groups.h"
#include "projectwindow/project_files_panels.h"
#include "projectwindow/project_info_group.h"
#include "projectwindow/project_window.h"
#include "projectwindow/replace_path_dialog.h"
#include "projectwindow/symbol_library_grid.h"
#include "sample_window_fixture.h"
#include "shipped_data_module.h"
#include "symbols/symbols.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

using ProjectInfoGroup = SampleWindowTest;

// The group is made active first, then the tree's current item is moved. The panel checks come
// straight after each move, with no event processing in between, so a node has to swap the panels
// before setCurrentItem returns. Only a change of group is followed by processEvents here.
TEST_F(ProjectInfoGroup, TheNodesShowTheirPanelsInPlaceOfTheViews)
{
    TProjectInfoGroup* group = w->InfoGroup();
    ASSERT_TRUE(group);
    QTreeWidget* tree = group->TVInfoAffaire();
    // An assertion rather than an expectation: with another number of nodes the test stops before
    // it looks any of them up.
    ASSERT_EQ(tree->topLevelItemCount(), 6);
    EXPECT_EQ(group->Node(TProjectInfoGroup::NodeDocImp)->text(0), QStringLiteral("Documents pour l'impression"));
    w->SetActiveGroup(NBGroupInfos);
    QApplication::processEvents();
    EXPECT_TRUE(Doc().Views.InformationsGroupShown());

    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeDocImp));
    EXPECT_TRUE(group->FilesPanel()->isVisible());
    EXPECT_FALSE(w->PanelDoc()->isVisible());
    // Columns count from 0, so the nine run from 0 to 8 and the two checked below are the last
    // ones. Hidden columns keep their text: a later test finds its document through column 7.
    EXPECT_EQ(group->FilesPanel()->ListViewDocImp->columnCount(), 9);
    // The identifier columns stay hidden.
    EXPECT_TRUE(group->FilesPanel()->ListViewDocImp->isColumnHidden(7));
    EXPECT_TRUE(group->FilesPanel()->ListViewDocImp->isColumnHidden(8));

    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeImages));
    EXPECT_FALSE(group->FilesPanel()->isVisible());
    EXPECT_TRUE(group->DiagramsPanel()->isVisible());
    EXPECT_EQ(group->DiagramsPanel()->ListViewImages->headerItem()->text(2), QStringLiteral("Tableau"));

    // Another group gives the views back.
    w->SetActiveGroup(NBGroupEtude);
    QApplication::processEvents();
    EXPECT_FALSE(group->DiagramsPanel()->isVisible());
    EXPECT_TRUE(w->PanelDoc()->isVisible());
}

// The grid belongs to the document and is shown inside the group's library area, so the test holds
// one reference to it throughout and checks its parent and its visibility. The typed comment is
// followed to the library's database, not just to the grid.
TEST_F(ProjectInfoGroup, TheLibraryNodeShowsTheLibraryGridAndLeavingItWritesThePendingEdit)
{
    TProjectInfoGroup* group = w->InfoGroup();
    ASSERT_TRUE(group);
    QTreeWidget* tree = group->TVInfoAffaire();
    ASSERT_TRUE(Doc().FSpreadBiblio);
    ASSERT_TRUE(Doc().FSymboles);
    TCustomFSpread8& grid = *Doc().FSpreadBiblio;
    w->SetActiveGroup(NBGroupInfos);
    QApplication::processEvents();

    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeBiblio));
    EXPECT_FALSE(w->PanelDoc()->isVisible());
    EXPECT_TRUE(group->LibraryArea()->isVisible());
    EXPECT_EQ(grid.parentWidget(), group->LibraryArea());
    EXPECT_TRUE(grid.isVisible());
    ASSERT_GT(Doc().FSymboles->Count(), 10);
    // One row per symbol, with no row counted for the header.
    ASSERT_EQ(grid.MaxRows(), Doc().FSymboles->Count());

    // A comment typed and the node left at once: the library keeps it.
    const QString id = QStringLiteral("2");
    int row = -1;
    // Rows count from 1 to MaxRows inclusive and GetValue takes the column before the row. The
    // loop ends as soon as row is set; if the identifier is nowhere, row stays -1 and the
    // assertion below stops the test before a cell is written.
    for (int r = 1; r <= grid.MaxRows() && row < 0; ++r)
        if (grid.GetValue(lgcId, r) == id)
            row = r;
    ASSERT_GT(row, 0);
    // The comment cell becomes the active one before it gets its text. Nothing here asks for a
    // save, so only leaving the node on the next step can bring the text into the library.
    grid.SetActiveCell({lgcComment, row});
    grid.SetValue(lgcComment, row, QStringLiteral("Noté en quittant"));
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeDocImp));
    EXPECT_FALSE(group->LibraryArea()->isVisible());
    EXPECT_FALSE(grid.isVisible());
    EXPECT_TRUE(group->FilesPanel()->isVisible());
    // A second symbol list on its own connection reads the library file again. The document's own
    // list could show the comment from memory without it having been written. The file name and
    // the connection are given before Open.
    TSymboles reread;
    platform::SqlConnection db(Doc().FWork.bib);
    reread.FDataBaseName = Doc().FWork.bib;
    reread.SetDataBase(&db);
    reread.Open();
    EXPECT_EQ(reread.GetSymbName(id).FComment, QStringLiteral("Noté en quittant"));

    // Back on the library, then another group: the views come back.
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeBiblio));
    EXPECT_TRUE(grid.isVisible());
    EXPECT_FALSE(group->FilesPanel()->isVisible());
    w->SetActiveGroup(NBGroupEtude);
    QApplication::processEvents();
    EXPECT_FALSE(grid.isVisible());
    EXPECT_TRUE(w->PanelDoc()->isVisible());
}

TEST_F(ProjectInfoGroup, TheFolderActionAsksAndChangesOnlyForAnotherFolder)
{
    platform::SqlConnection* cfg = Doc().DB_CFG;
    ASSERT_TRUE(cfg);
    // The project's connection may be closed when the test starts, and the statements below need
    // it open.
    if (!cfg->isOpen())
        cfg->open();
    if (!cfg->tableExists(QStringLiteral("Folios")))
        cfg->execute(QStringLiteral("CREATE TABLE Folios (FolioGUID TEXT, DistribAttache TEXT, FolioID INTEGER, "
                                    "FichierAttache TEXT)"));
    // The test makes the folder "plans" with an empty file in it. It makes no folder "autres", the
    // one typed later, so the row has to accept a folder that this test never created.
    QDir().mkpath(dir.filePath("plans"));
    QFile file(dir.filePath("plans/a.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The path is bound as a parameter, so a quote in the temporary folder's name cannot break the
    // statement. The identifier {FA} is what finds this row again, in the list and in the final
    // query.
    cfg->execute(QStringLiteral("INSERT INTO Folios (FolioGUID, DistribAttache, FolioID, FichierAttache) "
                                "VALUES ('{FA}', 'TGBT', 99, ?)"),
                 {dir.filePath("plans/a.pdf")});
    TProjectFilesPanel& panel = *w->InfoGroup()->FilesPanel();
    // The row went straight into the database, so the lists have to be filled before it can be
    // selected.
    panel.ExtractDocImp();
    QTreeWidget& folios = *panel.ListViewFolios;
    // Looks the row up by the identifier in column 9 and selects it, or returns false when it is
    // not listed. It searches on each call and keeps no item pointer, because filling the lists
    // again replaces the items.
    auto select = [&folios] {
        for (int i = 0; i < folios.topLevelItemCount(); ++i)
            if (folios.topLevelItem(i)->text(9) == QLatin1String("{FA}")) {
                folios.topLevelItem(i)->setSelected(true);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(select());

    // The dialog proposes the row's folder; typed again, nothing changes.
    QString proposed;
    // Must be called before the action: the dialog is modal and holds the action until it closes,
    // so the answer waits in a zero timer that runs in the dialog's own event loop. The typed text
    // is captured by value because the lambda outlives this call. Without the dialog, proposed
    // stays empty and the comparison below fails.
    auto answer = [&proposed](const QString& typed) {
        QTimer::singleShot(0, [&proposed, typed] {
            if (auto* d = qobject_cast<TReplacePathFrm*>(QApplication::activeModalWidget())) {
                // Read before the text is replaced, so this is the folder the dialog offered and
                // not the typed one.
                proposed = d->Folder();
                d->DEdtRepBD->setText(typed);
                d->accept();
            }
        });
    };
    answer(dir.filePath("plans"));
    // Cleared just before the action, so the flag read afterwards tells about this action alone.
    Doc().SetAffModified(false);
    panel.ActChangePathExecute();
    EXPECT_EQ(proposed.toStdString(), dir.filePath("plans").toStdString());
    EXPECT_FALSE(Doc().AffModified());

    answer(dir.filePath("autres"));
    ASSERT_TRUE(select()); // the lists were filled again
    panel.ActChangePathExecute();
    platform::SqlRecordset rs = cfg->select(QStringLiteral("SELECT FichierAttache FROM Folios WHERE FolioGUID = '{FA}'"));
    ASSERT_FALSE(rs.isEmpty());
    // Only the end of the path is compared, with either separator: from "plans/a.pdf" the folder
    // is replaced and the file name a.pdf kept.
    EXPECT_TRUE(rs.asString(QStringLiteral("FichierAttache")).endsWith(QStringLiteral("autres/a.pdf")) ||
                rs.asString(QStringLiteral("FichierAttache")).endsWith(QStringLiteral("autres\\a.pdf")))
        << rs.asString(QStringLiteral("FichierAttache")).toStdString();
    EXPECT_TRUE(Doc().AffModified());
}

// A text document of the project's dossier 1, listed from the project's
// file parameters, opened through "Remplacer le fichier" in project mode: the
// dialog shows the project's title read-only, OK writes the project's row and
// marks the project modified, and the lists are filled again.
TEST_F(ProjectInfoGroup, ReplacingTheFileOpensTheProjectsParametersOfTheFocusedDocument)
{
    // Declared first because program refers to a connection inside it and is still queried at the
    // end of the test.
    TShippedDataModule shipped(QStringLiteral("FRA"));
    platform::SqlConnection& program = shipped.module.TranslateDataBase;
    ASSERT_TRUE(program.isOpen());
    ASSERT_TRUE(QFileInfo::exists(shipped.module.FerlanDatabaseName));
    program.execute(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                                   "FolioName, Position, VerouOrvo) VALUES (90, 0, 10, '', 0, '', 90, 0)"));
    // The program calls document 90 "Notice" while the project calls it "Notice du projet". The
    // two labels differ on purpose for the check: the title read in the dialog shows which of the
    // two it came from.
    program.execute(QStringLiteral("INSERT INTO NameEntity (IDEntity, DisplayLabel, Langue, TypeEntity) "
                                   "VALUES (90, 'Notice', 'FRA', 2)"));
    platform::SqlConnection* cfg = Doc().DB_CFG;
    ASSERT_TRUE(cfg);
    if (!cfg->isOpen())
        cfg->open();
    // The layout of an older project: the composition adds the newer columns.
    if (!cfg->tableExists(QStringLiteral("ParamFichier")))
        cfg->execute(QStringLiteral("CREATE TABLE ParamFichier (IDDossier INTEGER NOT NULL, IDDoc INTEGER NOT NULL, "
                                    "CheminFic TEXT(255), NomFic TEXT(255), AllwaysImpPgFichier BIT)"));
    // Allows one row per document in a dossier, also when the table was already there without this
    // index.
    cfg->execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS pk_ParamFichier ON ParamFichier (IDDossier, IDDoc)"));
    if (!cfg->tableExists(QStringLiteral("NameDoc")))
        cfg->execute(QStringLiteral("CREATE TABLE NameDoc (IDDoc INTEGER NOT NULL, Langue TEXT(3) NOT NULL, "
                                    "DisplayLabel TEXT(50))"));
    QFile notes(dir.filePath("Notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Notice");
    notes.close();
    // The folder is stored with its closing slash and the file name apart; joined, they give the
    // path of the Notes.txt written above.
    cfg->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, NomFic, CheminFic) VALUES (1, 90, "
                                "'Notes.txt', ?)"),
                 {dir.path() + QLatin1Char('/')});
    cfg->execute(QStringLiteral("INSERT INTO NameDoc (IDDoc, Langue, DisplayLabel) VALUES (90, 'FRA', "
                                "'Notice du projet')"));

    TProjectInfoGroup* group = w->InfoGroup();
    w->SetActiveGroup(NBGroupInfos);
    QApplication::processEvents();
    group->TVInfoAffaire()->setCurrentItem(group->Node(TProjectInfoGroup::NodeDocImp));
    TProjectFilesPanel& panel = *group->FilesPanel();
    panel.ExtractDocImp();
    QTreeWidget& list = *panel.ListViewDocImp;
    // Column 7 holds the document's identifier. The row is made the current item, not merely a
    // selected one, since the dialog opens on the focused document.
    const auto select = [&list] {
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            if (list.topLevelItem(i)->text(7) == QLatin1String("90")) {
                list.setCurrentItem(list.topLevelItem(i));
                return true;
            }
        return false;
    };
    ASSERT_TRUE(select());

    // The action follows the page shown and its selection.
    struct Case {
        QWidget* page;
        bool selected, enabled;
    };
    // The second case clears the selection, which in Qt leaves the current item in place, so a
    // current row alone must not enable the action. In the third a document is still selected, but
    // on the page that is not shown, and the action stays disabled.
    for (const Case& c : {Case{panel.ListViewDocImp, true, true}, Case{panel.ListViewDocImp, false, false},
                          Case{panel.ListViewFolios, true, false}}) {
        panel.PCFichiers->setCurrentWidget(c.page);
        if (c.selected)
            ASSERT_TRUE(select());
        else
            list.clearSelection();
        // The update both returns the state and sets it on the action, and the two must agree.
        EXPECT_EQ(panel.ActFileRemplacerUpdate(), c.enabled);
        EXPECT_EQ(panel.ActFileRemplacer->isEnabled(), c.enabled);
    }
    // The last case left the other page in front, where the action is disabled.
    panel.PCFichiers->setCurrentWidget(panel.ListViewDocImp);
    ASSERT_TRUE(select());

    QString title;
    bool readOnly = false, seen = false;
    // Queued before the click below, which returns only once the dialog is closed; that is why the
    // lambda can refer to these locals. If another window or none is active, seen stays false and
    // the test stops at its assertion.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TF_ComposeFicExt*>(QApplication::activeModalWidget());
        if (!d)
            return;
        seen = true;
        if (d->TitleEdit) {
            title = d->TitleEdit->text();
            readOnly = d->TitleEdit->isReadOnly();
        }
        // Gives the dialog a change to store, which is looked for in wfFlags afterwards.
        d->Proportional->setChecked(true);
        d->OkButton->click();
    });
    Doc().SetAffModified(false);
    panel.PropertieMenuItem3Click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, QStringLiteral("Notice du projet"));
    EXPECT_TRUE(readOnly);
    // The table made above has no wfFlags column, so on such a project this query also needs the
    // column to have been added on the way.
    platform::SqlRecordset rs = cfg->select(
        QStringLiteral("SELECT wfFlags FROM ParamFichier WHERE IDDossier = 1 AND IDDoc = 90"));
    ASSERT_FALSE(rs.isEmpty());
    // Only the bit of value 8 is looked at: 9 & 8 gives 8, 1 & 8 gives 0, so other flags may be
    // set or not.
    EXPECT_EQ(rs.value(0).toInt() & 8, 8) << "a proportional text";
    EXPECT_TRUE(Doc().AffModified());
    EXPECT_TRUE(select()) << "the document is listed again";
    // The program's database has a table of the same name, so a write to the wrong connection
    // would show up here as a count of 1.
    platform::SqlRecordset other =
        program.select(QStringLiteral("SELECT COUNT(*) FROM ParamFichier WHERE IDDoc = 90"));
    EXPECT_EQ(other.value(0).toInt(), 0) << "the program's rows are untouched";
}

} // namespace
