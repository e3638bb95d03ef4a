// The project node of the "Informations" group on the shipped sample: the
// project information shown in place of the views with the side-files grid
// below it; a title typed there is stored when the node is left, in one undo
// step, and the record shown carries the project's counts. The side files'
// rows: present beside the project or included in it, the enclosure row only
// with an enclosure session. The diagrams' menu rules and the preview kinds.
#include "controls/fspread8.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/navigation_groups.h"
#include "projectwindow/catalogue_files_host.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "projectwindow/project_files_actions.h"
#include "projectwindow/project_files_panels.h"
#include "projectwindow/project_info_group.h"
#include "projectwindow/project_info_page.h"
#include "projectwindow/project_window.h"
#include "sample_window_fixture.h"
#include "settings/complement_form.h"
#include "settings/project_info_form.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/undo_journal.h"
#include "projectwindow/project_undo.h"
#include "records/diagram_image.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QPointer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

using ProjectInfoPage = SampleWindowTest;

// Needs no window: the rows are worked out from the project's path, four inclusion flags, whether
// there is a session, and a function that tells if a file exists. A file counts as present when it
// is found beside the project or, for some rows, when its flag is set.
TEST(ComplementaryFiles, PresentBesideTheProjectOrIncluded)
{
    // This set answers for the disk, so no file is created and the paths need not exist.
    const QSet<QString> beside{QStringLiteral("/p/Projet.rap"), QStringLiteral("/p/Projet.sty")};
    const auto exists = [&beside](const QString& f) { return beside.contains(f); };
    const QList<TComplementRow> rows =
        ComplementaryFileRows(QStringLiteral("/p/Projet.afr"), {true, false, false, true}, false, exists);
    ASSERT_EQ(rows.size(), 4) << "no enclosure row without its session";
    // Listed in the order of the rows, as they are compared by position. Projet.bib is not in the
    // set and is present through the first flag alone. Projet.cfg is absent although the fourth
    // flag is set: that flag belongs to the enclosure row.
    const struct {
        const char* designation;
        const char* file;
        bool present;
    } expected[] = {{"Bibliothèque de symboles l'affaire", "Projet.bib", true},
                    {"Styles de l'affaire", "Projet.sty", true},
                    {"Rapport d'exécution", "Projet.rap", true},
                    {"Textes et images imprimés", "Projet.cfg", false}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].designation, QString::fromUtf8(expected[i].designation));
        EXPECT_EQ(rows[i].file, QString::fromUtf8(expected[i].file));
        EXPECT_EQ(rows[i].present, expected[i].present) << i;
    }
    // Same project with a session: a fifth row is added after the other four. Projet.dev is not in
    // the set either, so the fourth flag alone makes it present.
    const QList<TComplementRow> session =
        ComplementaryFileRows(QStringLiteral("/p/Projet.afr"), {false, false, false, true}, true, exists);
    ASSERT_EQ(session.size(), 5);
    EXPECT_EQ(session[4].designation, "Ferlan Armoire");
    EXPECT_EQ(session[4].file, "Projet.dev");
    EXPECT_TRUE(session[4].present) << "included in the project file";
    // The run report is present only as a file.
    EXPECT_FALSE(ComplementaryFileRows(QStringLiteral("/q/Projet.afr"), {true, true, true, true}, false, exists)[2].present);
}

// Through a link whose name differs from its file's (Alias.afr ->
// reel/Proj.afr), the page names the side files as the rule places them:
// after the file the link leads to, where it looks for them.
TEST(ComplementaryFiles, ThroughALinkOfAnotherNameTheyAreNamedAfterTheFileItLeadsTo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("reel")));
    // Alias.bib is there to mislead: it stands beside the link and bears its name. Had the rows
    // followed the link's name, the first would be Alias.bib and present; the table expects
    // Proj.bib, absent.
    for (const char* name : {"reel/Proj.afr", "reel/Proj.rap", "reel/Proj.sty", "Alias.bib"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString alias = dir.filePath(QStringLiteral("Alias.afr"));
    // The target is relative, so it is resolved from the folder that holds the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("reel/Proj.afr"), alias));
    // With the four flags off, a row can be present only because its file is found, here on the
    // real disk. The session is on, so Proj.dev is listed too, though absent.
    const QList<TComplementRow> rows = ComplementaryFileRows(alias, {false, false, false, false}, true,
                                                             [](const QString& f) { return QFileInfo::exists(f); });
    ASSERT_EQ(rows.size(), 5);
    const struct {
        const char* file;
        bool present;
    } expected[] = {{"Proj.bib", false}, {"Proj.sty", true}, {"Proj.rap", true}, {"Proj.cfg", false}, {"Proj.dev", false}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].file, QString::fromUtf8(expected[i].file)) << i;
        EXPECT_EQ(rows[i].present, expected[i].present) << i;
    }
}

TEST(ComplementaryFiles, ColumnsNeverNarrowerThanTheirTextNorWiderThanTheyAre)
{
    // Each column takes the larger of its two widths: 80 and 120 give 120, 40 and 30 give 40, 200
    // and 60 give 200.
    EXPECT_EQ(FitComplementColumns({80, 40, 200}, {120, 30, 60}), (std::vector<int>{120, 40, 200}));
}

// The catalogue files' node embeds the panel its host makes, in place of the
// work views; leaving the node hands the panel back to be applied and freed.
TEST_F(ProjectInfoPage, TheCatalogueNodeEmbedsItsPanelAndClosesItWhenLeft)
{
    TCatalogueFilesPanelHost& host = CatalogueFilesPanelHost();
    // The host is reached by reference, so the functions set below are the ones the group calls.
    // They refer to locals of this test, and this copy is what the last line puts back in their
    // place.
    const TCatalogueFilesPanelHost saved = host;
    // A QPointer becomes null by itself when its widget is destroyed, which is how the test sees
    // that the panel was freed.
    QPointer<QWidget> made;
    int closed = 0;
    // The panel is created as a child of the area, added to the area's layout and returned; the
    // group gives back that same pointer through CataloguePanel.
    host.Show = [&made](TMDIChild&, QWidget& area) {
        made = new QWidget(&area);
        area.layout()->addWidget(made);
        return made.data();
    };
    // Deletes at once rather than later, so the pointer the group held is dangling when this
    // returns and the group has to drop it: CataloguePanel must then be null.
    host.Close = [&closed](TMDIChild&, QWidget* panel) {
        ++closed;
        delete panel;
    };
    TProjectInfoGroup* group = w->InfoGroup();
    QTreeWidget* tree = group->TVInfoAffaire();
    w->SetActiveGroup(NBGroupInfos);
    QApplication::processEvents();
    // Setting the item that is already current signals nothing in Qt. Passing through another node
    // first makes the next line a real change.
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeDocImp));
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeConstructeur));
    QApplication::processEvents();
    ASSERT_TRUE(made);
    EXPECT_EQ(group->CataloguePanel(), made.data());
    EXPECT_TRUE(made->isVisible());
    EXPECT_FALSE(w->PanelDoc()->isVisible());
    // Showing the panel must not close anything; the single call comes when the node is left.
    EXPECT_EQ(closed, 0);
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeDocImp));
    QApplication::processEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(made) << "the panel is freed";
    EXPECT_EQ(group->CataloguePanel(), nullptr);
    EXPECT_FALSE(group->CatalogueArea()->isVisible());
    host = saved;
}

// Three ways out of an edit are followed in turn: a save that keeps the page open, a move to
// another node with a new title, and a change of group with nothing typed. The page object
// outlives them, while its form exists only as long as the node is shown.
TEST_F(ProjectInfoPage, TheProjectNodeShowsTheInformationAndStoresATitleWhenLeft)
{
    TProjectInfoGroup* group = w->InfoGroup();
    ASSERT_TRUE(group);
    QTreeWidget* tree = group->TVInfoAffaire();
    w->SetActiveGroup(NBGroupInfos);
    QApplication::processEvents();
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeDocImp));
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeAffaire));
    QApplication::processEvents();
    TProjectInfoPage* page = group->InfoPage();
    ASSERT_TRUE(page->FShowInfos);
    ASSERT_TRUE(page->InfoAffFrm());
    EXPECT_TRUE(group->InfoArea()->isVisible());
    EXPECT_FALSE(w->PanelDoc()->isVisible());
    EXPECT_TRUE(page->InfoAffFrm()->isVisible());
    // The form is a child inside the area and not a window of its own.
    EXPECT_FALSE(page->InfoAffFrm()->isWindow());
    // The side files below it: a header and four rows.
    TFSpread8& grid = *page->InfoAPrimFrm()->SpreadFichersComplementaires;
    // The header is not counted. Data rows start at 1 and the column comes first: column 1 holds
    // the designation, 2 the file name, 3 the presence as "Oui" or "Non".
    EXPECT_EQ(grid.MaxRows(), 4);
    EXPECT_EQ(grid.GetData(1, 1), QStringLiteral("Bibliothèque de symboles l'affaire"));
    // completeBaseName removes only the last extension, so a project "a.b.afr" would give
    // "a.b.cfg".
    EXPECT_EQ(grid.GetData(2, 4), QFileInfo(Doc().FileName()).completeBaseName() + QStringLiteral(".cfg"));
    EXPECT_TRUE(grid.GetData(3, 1) == QStringLiteral("Oui") || grid.GetData(3, 1) == QStringLiteral("Non"));

    // The record shown carries the project's counts.
    TInfoAfr rec{};
    LoadInfosAffaire(Doc(), rec);
    EXPECT_EQ(int(rec.nbCirs), Doc().Circuits().Count());
    EXPECT_EQ(int(rec.nbTabs), Doc().Tableaux().Count());

    // A title typed and the project saved: the page's edit goes in, the page stays.
    auto* title = qobject_cast<QLineEdit*>(page->InfoAffFrm()->Editor(QStringLiteral("Affaire")));
    ASSERT_TRUE(title);
    title->setText(QStringLiteral("Halle aux grains"));
    // In Qt setText does not emit textEdited, which is kept for the user's typing. It is emitted
    // by hand so the form takes the text as typed.
    emit title->textEdited(title->text());
    Doc().SaveChangesInNode();
    EXPECT_EQ(Doc().FInfos.Affaire.text(), QStringLiteral("Halle aux grains"));
    ASSERT_TRUE(page->FShowInfos);
    ASSERT_TRUE(page->InfoAffFrm());

    // Another title typed, then another node: stored in one undo step.
    title = qobject_cast<QLineEdit*>(page->InfoAffFrm()->Editor(QStringLiteral("Affaire")));
    ASSERT_TRUE(title);
    // The first title is already stored, so a different one is needed for leaving the node to have
    // something to store.
    title->setText(QStringLiteral("Ateliers du port"));
    emit title->textEdited(title->text());
    // Counted after the save above, so a step that the save may have recorded is not mistaken for
    // the one expected now. Without an undo journal the count is 0 and the check further down is
    // skipped.
    const int steps = Doc().FProjectUndo ? Doc().FProjectUndo->Journal().ListeUndo().size() : 0;
    Doc().SetAffModified(false);
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeImages));
    QApplication::processEvents();
    EXPECT_FALSE(page->FShowInfos);
    EXPECT_FALSE(page->InfoAffFrm());
    EXPECT_FALSE(group->InfoArea()->isVisible());
    EXPECT_EQ(Doc().FInfos.Affaire.text(), QStringLiteral("Ateliers du port"));
    EXPECT_TRUE(Doc().AffModified());
    if (Doc().FProjectUndo) {
        // An assertion, because last() must not be called on an empty list; steps + 1 is at least
        // 1.
        ASSERT_EQ(Doc().FProjectUndo->Journal().ListeUndo().size(), steps + 1);
        EXPECT_EQ(Doc().FProjectUndo->Journal().ListeUndo().last(), QStringLiteral("Informations sur l'affaire"));
    }

    // Shown again and left without a change: nothing stored, nothing marked.
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeAffaire));
    // Cleared once the page is shown, so a mark found afterwards could come only from leaving it.
    Doc().SetAffModified(false);
    w->SetActiveGroup(NBGroupEtude);
    QApplication::processEvents();
    EXPECT_FALSE(page->FShowInfos);
    EXPECT_FALSE(Doc().AffModified());
    EXPECT_TRUE(w->PanelDoc()->isVisible());
}

TEST(DiagramMenu, EntriesByPageSelectionLockAndPresence)
{
    // The sub-items are, in order, the type, the board, the circuit and the presence. The two
    // other rows are copies with a single difference each, so a changed menu entry can be put down
    // to that difference.
    TFileListRow free;
    free.Caption = QStringLiteral("a.wmf");
    free.SubItems = {QStringLiteral("WMF"), QStringLiteral("TGBT"), QStringLiteral("C1"), QStringLiteral("Oui")};
    TFileListRow locked = free;
    locked.Locked = true;
    TFileListRow missing = free;
    missing.SubItems[3] = QStringLiteral("Non");
    // Two selected rows leave only the removal. A locked row loses replacement and removal but can
    // still be opened. A missing file loses just its properties. With nothing selected the row is
    // null, and no entry is enabled.
    const struct {
        bool usage;
        int selected;
        const TFileListRow* row;
        bool open, goTo, replace, remove, properties;
    } cases[] = {
        {true, 1, &free, true, true, true, true, true},      {true, 2, &free, false, false, false, true, false},
        {true, 1, &locked, true, true, false, false, true},  {true, 1, &missing, true, true, true, true, false},
        {true, 0, nullptr, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The word for "present" is passed in and matched with the row's fourth sub-item, so "Non"
        // in the missing row counts as absent.
        const TDiagramMenuState s = DiagramMenuState(c.usage, c.selected, c.row, QStringLiteral("Oui"));
        EXPECT_EQ(s.Open, c.open);
        EXPECT_EQ(s.GoTo, c.goTo);
        EXPECT_EQ(s.Replace, c.replace);
        EXPECT_EQ(s.Remove, c.remove);
        EXPECT_EQ(s.Properties, c.properties);
        // These two depend on the page and not on the selection: the usage page shows the first
        // and hides the second for each case, and the call after the loop finds the second shown
        // on the other page.
        EXPECT_TRUE(s.UsageVisible);
        EXPECT_FALSE(s.OpenVisible);
    }
    EXPECT_TRUE(DiagramMenuState(false, 0, nullptr, QStringLiteral("Oui")).OpenVisible);
    // Deleted from the last up, the locked ones left out.
    EXPECT_EQ(DiagramRowsToDelete({free, locked, missing, free}), (QList<int>{3, 2, 0}));
    // The question names the file from the caption and the circuit from the third sub-item.
    EXPECT_EQ(DeleteDiagramQuestion(free), QStringLiteral("Supprimer le schéma annexe a.wmf attachée au circuit C1"));
}

TEST(FilePreview, KindByExtensionWhateverItsCase)
{
    QTemporaryDir dir;
    // Each file gets the same one-letter content, so the kind can come only from the extension.
    // The file is closed when f goes out of scope, before the returned path is used.
    const auto make = [&dir](const char* name) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return f.fileName();
    };
    EXPECT_EQ(FilePreviewKind(make("a.TXT")), TFilePreviewKind::Text);
    EXPECT_EQ(FilePreviewKind(make("b.rtf")), TFilePreviewKind::Text);
    EXPECT_EQ(FilePreviewKind(make("c.Pdf")), TFilePreviewKind::Pdf);
    EXPECT_EQ(FilePreviewKind(make("d.wmf")), TFilePreviewKind::Picture);
    // The extension alone is not enough: a file that does not exist has no preview, whatever its
    // name, and neither does an empty path.
    EXPECT_EQ(FilePreviewKind(dir.filePath("absent.pdf")), TFilePreviewKind::None);
    EXPECT_EQ(FilePreviewKind(QString()), TFilePreviewKind::None);
}

} // namespace

namespace {

using DiagramsPanel = SampleWindowTest;

// Serves for boards and circuits alike, as both lists are taken through the same base. Gives the
// first item whose Repere equals ref, or an empty string when there is none, which a caller has to
// check.
QString GuidOf(TAfrListItems& list, const QString& ref)
{
    // Positions run from 1 to Count inclusive, and a position without an item is passed over.
    for (int i = 1; i <= list.Count(); ++i)
        if (const TIdx* idx = list.GetIdx(i); idx && idx->Repere.text() == ref)
            return idx->GUID.text();
    return QString();
}

// Two pictures of the sample's first board deleted from the usage list: one
// question per row from the last up; the one refused stays, the project is
// marked changed.
TEST_F(DiagramsPanel, EachDiagramIsAskedForAndOnlyTheAcceptedOneGoes)
{
    platform::SqlConnection* cfg = Doc().DB_CFG;
    ASSERT_TRUE(cfg);
    if (!cfg->isOpen())
        cfg->open();
    // The table has to come with the sample; it is not created here, and the test stops if it is
    // absent.
    ASSERT_TRUE(cfg->tableExists(QStringLiteral("ImagesDoc")));
    const QString board = GuidOf(Doc().TableauxItems(), QStringLiteral("TGBT"));
    ASSERT_FALSE(board.isEmpty());
    QFile picture(dir.filePath(QStringLiteral("plan.wmf")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    int num = 0;
    // C1 gets number 901 and C2 902. Numbers above 900 mark the rows of this test in the list and
    // in the final count.
    for (const char* circuit : {"C1", "C2"})
        cfg->execute(QStringLiteral("INSERT INTO ImagesDoc (Num, DistributionGUID, CircuitGUID, FileName) "
                                    "VALUES (?, ?, ?, ?)"),
                     {900 + ++num, board, GuidOf(Doc().Circuits(), QString::fromLatin1(circuit)), picture.fileName()});
    TProjectDiagramsPanel& panel = *w->InfoGroup()->DiagramsPanel();
    panel.RefreshImagesList();
    QTreeWidget& list = *panel.ListViewImages;
    int ours = 0;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (list.topLevelItem(i)->text(7).toInt() > 900) {
            list.topLevelItem(i)->setSelected(true);
            ++ours;
        }
    // More than two would mean that the sample has pictures numbered above 900 itself, and the
    // counts below would no longer hold.
    ASSERT_EQ(ours, 2);
    QStringList asked;
    // Takes the place of the message box. The question is added before the size is read, so the
    // first call sees 1 and accepts, the second sees 2 and refuses.
    panel.Confirm = [&asked](const QString& q) {
        asked << q;
        return asked.size() == 1; // the first asked (the last row) goes
    };
    Doc().SetAffModified(false);
    panel.Supprimer2Click();
    ASSERT_EQ(asked.size(), 2);
    // The comparison stops at the "C" of the circuit, since the order in which C1 and C2 are
    // listed is not laid down here.
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Supprimer le schéma annexe plan.wmf attachée au circuit C")));
    platform::SqlRecordset left = cfg->select(QStringLiteral("SELECT COUNT(*) FROM ImagesDoc WHERE Num > 900"));
    EXPECT_EQ(left.value(0).toInt(), 1);
    EXPECT_TRUE(Doc().AffModified());
}

// "Propriétés du schéma" on one present picture: a cancelled edit writes
// nothing, a confirmed one writes the record back to the project's table.
TEST_F(DiagramsPanel, ThePropertiesOfADiagramAreWrittenBackWhenConfirmed)
{
    platform::SqlConnection* cfg = Doc().DB_CFG;
    ASSERT_TRUE(cfg);
    if (!cfg->isOpen())
        cfg->open();
    ASSERT_NE(Doc().UnifTab, nullptr);
    const QString board = GuidOf(Doc().TableauxItems(), QStringLiteral("TGBT"));
    QFile picture(dir.filePath(QStringLiteral("plan.wmf")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    // x0 starts at 5 and is the one field the test follows, from the table to the editor and back.
    cfg->execute(QStringLiteral("INSERT INTO ImagesDoc (Num, DistributionGUID, CircuitGUID, FileName, x0) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {950, board, GuidOf(Doc().Circuits(), QStringLiteral("C1")), picture.fileName(), 5});
    TProjectDiagramsPanel& panel = *w->InfoGroup()->DiagramsPanel();
    panel.RefreshImagesList();
    QTreeWidget& list = *panel.ListViewImages;
    // Sets the state of each row, on or off, so a row selected before is released and only number
    // 950 remains.
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        list.topLevelItem(i)->setSelected(list.topLevelItem(i)->text(7).toInt() == 950);
    ASSERT_EQ(list.selectedItems().size(), 1);
    // Queries the table on each call, so it tells what was really written and not what the panel
    // holds.
    const auto x0 = [cfg] {
        platform::SqlRecordset r = cfg->select(QStringLiteral("SELECT x0 FROM ImagesDoc WHERE Num = 950"));
        return r.value(0).toInt();
    };
    int asked = 0;
    // The record is changed to 77 on both calls, the cancelled one included. The second call must
    // find 5 again, so the panel may neither store nor keep what a cancelled edit left in the
    // record. The result is false for the first call and true for the second.
    panel.EditDiagramProperties = [&asked](TInsertImgEx& image, const QString& file) {
        ++asked;
        EXPECT_TRUE(file.endsWith(QStringLiteral("plan.wmf"))) << file.toStdString();
        EXPECT_EQ(image.x0, 5);
        image.x0 = 77;
        return asked > 1; // the first edit is cancelled
    };
    Doc().SetAffModified(false);
    EXPECT_FALSE(panel.ActImagePropertiesExecute());
    EXPECT_EQ(x0(), 5);
    EXPECT_FALSE(Doc().AffModified());
    // Selected again so that the second attempt does not depend on what the first left of the
    // selection.
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        list.topLevelItem(i)->setSelected(list.topLevelItem(i)->text(7).toInt() == 950);
    EXPECT_TRUE(panel.ActImagePropertiesExecute());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(x0(), 77);
    EXPECT_TRUE(Doc().AffModified());
}

} // namespace
