// The project window's four work views: made once with their panels in the
// document panel, one shown at a time, each showing the project's data.
#include "boarddiagram/unif_tab.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/metafile/gdi_types.h"
#include "platform/metafile/metafile.h"
#include "platform/sql/schema_upgrade.h"
#include "platform/sql/sql_connection.h"
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "controls/grid_rows.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "generaldiagram/general_zoom.h"
#include "generaldiagram/hover_card.h"
#include "generaldiagram/unif_gen.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "platform/spread/spread_view.h"
#include "platform/window_messages.h"
#include "project_file_fixture.h"
#include "projectwindow/project_window.h"
#include "projectwindow/work_views.h"
#include "sample_project_fixture.h"
#include "studies/routes/forms/cheminements.h"
#include "studies/routes/list_chemins.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct WorkViews : ProjectFolderTest {};

// Tab-separated rows as cells, each padded to `cols` cells.
std::vector<QStringList> PaddedRows(const QStringList& rows, int cols)
{
    std::vector<QStringList> out = SplitTabRows(rows);
    for (QStringList& r : out)
        while (r.size() < cols)
            r << QString();
    return out;
}

constexpr TShowVision kKinds[] = {TShowVision::tvTableur, TShowVision::tvUnifTab, TShowVision::tvUnifGen,
                                  TShowVision::tvChemins};

} // namespace

TEST_F(WorkViews, EachViewKindShowsItsOwnPanelAloneAndIsStoredAsTheLastView)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& c = w.Document();
    ASSERT_TRUE(dynamic_cast<TSRapide*>(c.FWorks[0]));
    ASSERT_TRUE(dynamic_cast<TUnifTab*>(c.FWorks[1]));
    ASSERT_TRUE(dynamic_cast<TUnifGen*>(c.FWorks[2]));
    ASSERT_TRUE(dynamic_cast<TCheminements*>(c.FWorks[3]));
    EXPECT_EQ(static_cast<TWorks*>(c.UnifTab), c.FWorks[1]);
    for (TShowVision kind : kKinds) {
        w.ShowView(kind);
        EXPECT_EQ(c.ShowGrid(), kind);
        EXPECT_EQ(c.FOptGen.OptLastUse.LastCurSel, kind);
        EXPECT_EQ(c.ActiveWorkView(), WorkView(c, kind));
        for (TShowVision other : kKinds) {
            QWidget* panel = WorkView(c, other)->Panel1;
            EXPECT_EQ(panel->parentWidget(), w.PanelDoc());
            EXPECT_EQ(panel->isHidden(), other != kind) << int(kind) << " " << int(other);
        }
    }
    // A kind without a work view hides them all.
    w.ShowView(TShowVision::tvArmoire);
    for (TShowVision other : kKinds)
        EXPECT_TRUE(WorkView(c, other)->Panel1->isHidden());
}

TEST_F(WorkViews, TheDiagramsShowTheCurrentBoardsCircuitsAndEveryDistribution)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& c = w.Document();
    auto* board = static_cast<TUnifTab*>(c.FWorks[1]);
    auto* general = static_cast<TUnifGen*>(c.FWorks[2]);
    w.ShowView(TShowVision::tvUnifTab);
    // The supply's incoming column, then the five circuits.
    EXPECT_EQ(board->UnifTabGrid->MaxCols(), 6);
    EXPECT_EQ(board->UnifTabGrid->GetData(1, platform::spread::SS_HEADER), "TGBT");
    EXPECT_EQ(board->UnifTabGrid->GetData(2, platform::spread::SS_HEADER), "C1");
    EXPECT_TRUE(board->UptoDate());
    // Another board in the tree: the diagram follows it (its feeder's column, two circuits).
    QTreeWidget* tree = w.DistributionTree();
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(board->UnifTabGrid->MaxCols(), 3);
    EXPECT_EQ(board->UnifTabGrid->GetData(3, platform::spread::SS_HEADER), "C7");

    w.ShowView(TShowVision::tvUnifGen);
    EXPECT_TRUE(general->UptoDate);
    EXPECT_FALSE(general->Updating);
    ASSERT_TRUE(general->FDiagram);
    EXPECT_GT(general->UnifGenGrid->MaxCols(), 2);
    EXPECT_GT(general->FDiagram->CirData.FindIndex("TD1"), 0);
    EXPECT_FALSE(c.AffModified()); // showing views changes nothing
}

TEST_F(WorkViews, TheBoardDiagramScrollsByTheWheelAndGivesTheRevisionIndex)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& c = w.Document();
    auto* board = static_cast<TUnifTab*>(c.FWorks[1]);
    w.ShowView(TShowVision::tvUnifTab);
    ASSERT_EQ(board->UnifTabGrid->MaxCols(), 6);
    board->UnifTabGrid->setFixedSize(260, 300);
    QApplication::processEvents();
    const auto left = [&] {
        int32_t col = 0, row = 0;
        board->UnifTabGrid->GetTopLeftCell(col, row);
        return col;
    };
    ASSERT_EQ(left(), 1);
    QWidget* cells = board->UnifTabGrid->View()->viewport();
    const auto turn = [&](int delta) {
        QWheelEvent e(QPointF(20, 20), cells->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cells, &e);
        QApplication::processEvents();
    };
    turn(-120); // towards the user: one column to the right
    EXPECT_EQ(left(), 2);
    turn(-120);
    EXPECT_EQ(left(), 3);
    turn(120);
    EXPECT_EQ(left(), 2);

    // The project's revision index goes to the circuit of the active column only.
    c.FInfos.IndiceG.setText(QStringLiteral("B"));
    board->UnifTabGrid->SetActiveCell({3, 1}); // C2
    board->Message(platform::WM_GIVE_REVISION_INDEX, 0, 0);
    TRecCir c1{}, c2{};
    ASSERT_TRUE(c.LitCir(QStringLiteral("C1"), c1));
    ASSERT_TRUE(c.LitCir(QStringLiteral("C2"), c2));
    EXPECT_EQ(c2.CtrlX2.Indice.text(), QStringLiteral("B"));
    EXPECT_NE(c1.CtrlX2.Indice.text(), QStringLiteral("B"));

    // The project window's selection follows a column, unless several columns are selected.
    std::vector<int> followed;
    c.EditServices.AffectSelectorCir = [&](int column, int) { followed.push_back(column); };
    board->Message(platform::WM_RESELECT_AFTER_CALC, 0, 4);
    EXPECT_EQ(followed, std::vector<int>{4});

    // The selection's circuits handed to the project window's calculation (the incoming column aside).
    std::vector<int32_t> asked;
    c.EditServices.CalculerCircuits = [&](const std::vector<int32_t>& list) { asked = list; };
    EXPECT_EQ(board->Message(1385, 0, 0), 0); // no block
    EXPECT_TRUE(asked.empty());
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({1, 1}, {3, 11}));
    EXPECT_EQ(board->Message(1385, 0, 1), 255); // only asked
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(board->Message(1385, 0, 0), 255);
    EXPECT_EQ(asked, (std::vector<int32_t>{2, c.Circuits().NoItem("C1"), c.Circuits().NoItem("C2")}));
    board->Message(platform::WM_RESELECT_AFTER_CALC, 0, 2);
    EXPECT_EQ(followed, std::vector<int>{4});
}

TEST_F(WorkViews, RedrawingAColumnBuildsItsSymbolLineAgain)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& c = w.Document();
    auto* board = static_cast<TUnifTab*>(c.FWorks[1]);
    w.ShowView(TShowVision::tvUnifTab);
    TRecCir c2{};
    ASSERT_TRUE(c.LitCir(QStringLiteral("C2"), c2));
    const TSymbolLine built = TSymbolLine::From(c2.DataUnif.Symboles);
    ASSERT_NE(built[2], built[10]);
    // A symbol put by hand in place of the line's second one.
    TSymbolLine chosen = built;
    chosen[2] = built[10];
    chosen.To(c2.DataUnif.Symboles);
    c.EcritCir(QStringLiteral("C2"), c2, nullptr);
    board->UnifTabGrid->SetActiveCell({3, 1});
    // Redrawn, the line keeps it; redrawn from the empty line (Shift), the line is the built one again.
    board->RedrawCir(false, false);
    ASSERT_TRUE(c.LitCir(QStringLiteral("C2"), c2));
    EXPECT_EQ(TSymbolLine::From(c2.DataUnif.Symboles), chosen);
    board->RedrawCir(false, true);
    ASSERT_TRUE(c.LitCir(QStringLiteral("C2"), c2));
    EXPECT_EQ(TSymbolLine::From(c2.DataUnif.Symboles), built);
    EXPECT_EQ(board->FModel->SymbScr.At(2).ColLine, built);
}

TEST_F(WorkViews, TheGeneralDiagramTakesItsStoredZoom)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& c = w.Document();
    auto* general = static_cast<TUnifGen*>(c.FWorks[2]);
    TPreferencesAfr prefs = c.FOptGen;
    prefs.OptGrids.UGZoom.setValIndex(5); // "50%"
    c.SetOptGenTemp(prefs);
    w.ShowView(TShowVision::tvUnifGen);
    ASSERT_GT(general->UnifGenGrid->MaxCols(), 2);
    EXPECT_EQ(general->CellSize, 15);
    EXPECT_EQ(general->UnifGenGrid->GetColWidthInPixels(1), 15);
    EXPECT_FALSE(general->VuePerso);
    // A zoom that is no item of the list becomes the custom zoom, stored.
    general->TrckbrZoomChange(75, false);
    EXPECT_EQ(general->CellSize, 22);
    EXPECT_TRUE(general->VuePerso);
    EXPECT_EQ(c.FOptGen.OptGrids.UGZoom.ValZoom(), 75);
    EXPECT_EQ(c.FOptGen.OptGrids.UGZoom.ValIndex(), 14);
    general->TrckbrZoomChange(200, false);
    EXPECT_EQ(general->CellSize, 60);
    EXPECT_FALSE(general->VuePerso);
    EXPECT_EQ(c.FOptGen.OptGrids.UGZoom.ValIndex(), 12);
    general->ZoomStep(false, 1, 1);
    EXPECT_EQ(general->CellSize, 48);
    EXPECT_TRUE(general->VuePerso);
}

TEST_F(WorkViews, TheSheetTellsWhetherACircuitPrecedesOrFollowsTheActiveRow)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    auto* sheet = static_cast<TSRapide*>(w.Document().FWorks[0]);
    ASSERT_EQ(sheet->SpreadCircuits->MaxEditRows(), 5);
    struct Case {
        int row;
        bool previous, next, circuit;
    } cases[] = {{1, false, true, true}, {3, true, true, true}, {5, true, false, true}};
    for (const Case& k : cases) {
        sheet->SpreadCircuits->SetActiveRow(k.row);
        const intptr_t answer = w.Document().SendToActiveView(1392, 0, 0);
        EXPECT_EQ((answer & 0xFFFF) != 0, k.previous) << k.row;
        EXPECT_EQ((answer >> 16) != 0, k.next) << k.row;
        EXPECT_EQ(sheet->IsCircuitSelected(), k.circuit) << k.row;
        TRecCir rec{};
        EXPECT_EQ(sheet->GetCurrentCir(0, rec) == 0, k.circuit) << k.row;
        if (k.circuit) {
            EXPECT_EQ(rec.DataSais.RepCir.text(), QString("C%1").arg(k.row));
        }
    }
}

// The board diagram answers the project window about its active cell: the
// cell's position, the circuit it designates, the moves to the next and
// previous circuits and the circuits either side.
TEST_F(WorkViews, TheBoardDiagramMovesFromCircuitToCircuit)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& c = w.Document();
    auto* board = static_cast<TUnifTab*>(c.FWorks[1]);
    w.ShowView(TShowVision::tvUnifTab);
    ASSERT_EQ(board->UnifTabGrid->MaxCols(), 6);
    const auto send = [&](uint32_t msg, intptr_t wp = 0, intptr_t lp = 0) { return c.SendToActiveView(msg, wp, lp); };
    // Column 3 (C2), row 4.
    send(1398, 0, (3 << 16) | 4);
    EXPECT_EQ(send(1397), (3 << 16) | 4);
    EXPECT_EQ(send(1405), 3);
    EXPECT_EQ(send(1394), c.Circuits().NoItem("C2"));
    EXPECT_EQ(send(1392), 1 | (1 << 16));
    // Next: C3, its number in the high word.
    const intptr_t moved = send(1391, 1);
    EXPECT_EQ(moved & 0xFFFF, 0xFFFF);
    EXPECT_EQ(moved >> 16, c.Circuits().NoItem("C3"));
    EXPECT_EQ(send(1397), (4 << 16) | 4);
    // Back to the incoming column: no circuit there, none on its left.
    send(1398, 0, (2 << 16) | 1);
    EXPECT_EQ(send(1391, 0) & 0xFFFF, 0xFFFF);
    EXPECT_EQ(send(1394), 0);
    EXPECT_EQ(send(1392), 1 << 16);
    EXPECT_EQ(send(1391, 0), 0); // nothing before the first column
    // C5 made current by its number keeps the row; two columns back by an offset.
    send(1390, 0, c.Circuits().NoItem("C5"));
    EXPECT_EQ(send(1397), (6 << 16) | 1);
    send(1465, -2);
    EXPECT_EQ(send(1405), 4);
    EXPECT_EQ(send(1396), c.Circuits().NoItem("C5"));
    EXPECT_EQ(send(1404), 1);
    // A changed circuit: its column is loaded again, the others stay; a mark
    // without a circuit leaves the rebuilding for the next showing.
    for (int col = 1; col <= 6; ++col)
        board->FModel->LoadCir(col);
    send(1343, 1, c.Circuits().NoItem("C2"));
    for (int col = 1; col <= 6; ++col)
        EXPECT_EQ(board->FModel->SymbScr.At(col - 1).IsLoaded, col != 3) << col;
    EXPECT_TRUE(board->UptoDate());
    send(1343, 0, 0);
    EXPECT_FALSE(board->UptoDate());
    send(1343, 1, -1);
    EXPECT_TRUE(board->UptoDate());
}

TEST_F(WorkViews, TheRouteViewShowsTheStoredGridsAndASaveKeepsThem)
{
    const TProjectOnDisk project = WriteProjectFile(dir.path());
    {
        TProjectWindow w;
        ASSERT_TRUE(w.Open(project.file));
        TMDIChild& c = w.Document();
        auto* routes = static_cast<TCheminements*>(c.FWorks[3]);
        w.ShowView(TShowVision::tvChemins);
        // The stored cells, in the grids' own columns (six and four).
        EXPECT_EQ(GridRows(*routes->SprCoupes), PaddedRows(project.coupes, 6));
        EXPECT_EQ(GridRows(*routes->SprItineraires), PaddedRows(project.itineraires, 4));
        EXPECT_EQ(routes->SprListe->MaxEditRows(), c.Chemins().Count());
        // A compacting save keeps the rows the view shows.
        c.FSaveSettings.fastSave = false;
        QString sameName;
        ASSERT_TRUE(c.WriteFile(sameName));
        c.SetAffModified(false);
    }
    TProjectWindow again;
    ASSERT_TRUE(again.Open(project.file));
    EXPECT_EQ(again.Document().FGridCoupes, project.coupes);
    EXPECT_EQ(again.Document().FGridItineraires, project.itineraires);
    again.ShowView(TShowVision::tvChemins);
    EXPECT_EQ(GridRows(*static_cast<TCheminements*>(again.Document().FWorks[3])->SprCoupes),
              PaddedRows(project.coupes, 6));
}

TEST(WorkViewRows, TabSeparatedRowsSplitIntoTheirCells)
{
    const std::vector<QStringList> rows = SplitTabRows({"S1\t25", "TGBT\tTD1\t12", ""});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], QStringList({"S1", "25"}));
    EXPECT_EQ(rows[1], QStringList({"TGBT", "TD1", "12"}));
    EXPECT_EQ(rows[2], QStringList({""}));
}

TEST_F(WorkViews, APictureIsInsertedSelectedDraggedCopiedAndDeletedOnTheBoardDiagram)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& c = w.Document();
    auto* board = static_cast<TUnifTab*>(c.FWorks[1]);
    w.ShowView(TShowVision::tvUnifTab);
    w.resize(1200, 900);
    w.show();
    ASSERT_EQ(board->UnifTabGrid->MaxCols(), 6);
    // The working copy brought up to the program's model, as opening does when the model is installed.
    ASSERT_TRUE(c.DB_CFG);
    c.DB_CFG->open();
    platform::UpgradeSchemaFromModel(*c.DB_CFG, QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"));
    shown.clear();
    // Pictures shown.
    board->FGeometry.displayImg = true;
    board->TailleCells();
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString file = dir.filePath("plan.png");
    ASSERT_TRUE(picture.save(file));
    // On C3 from row 4: the default place, three rows down.
    board->UnifTabGrid->SetActiveCell({4, 4});
    board->DoInsertImage(file, 0, false, false);
    ASSERT_EQ(board->ImageListUnif->Count(), 1);
    TInsertImgEx r;
    board->ImageListUnif->GetItem(0, r);
    EXPECT_EQ(r.y0, 35);
    EXPECT_TRUE(c.AffModified());
    // Written to the project's picture table at once, without a word to the user.
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    ASSERT_TRUE(c.DB_CFG && c.DB_CFG->isOpen());
    EXPECT_EQ(c.DB_CFG->select(QStringLiteral("SELECT COUNT(*) FROM ImagesDoc")).value(0).toLongLong(), 1);
    QWidget* cells = board->UnifTabGrid->View()->viewport();
    // Painted, the picture knows where it lies.
    cells->grab();
    board->ImageListUnif->GetItem(0, r);
    platform::TRect where;
    std::memcpy(&where, r.RectBmp, sizeof where);
    ASSERT_GT(where.Right, where.Left);
    const QPoint inside((where.Left + where.Right) / 2, (where.Top + where.Bottom) / 2);
    EXPECT_EQ(board->ImageAt(inside), 0);
    const auto mouse = [&](QEvent::Type type, const QPoint& at) {
        QMouseEvent e(type, QPointF(at), cells->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cells, &e);
        cells->grab();
    };
    // The first press selects it; the second, on its body, drags it one row down.
    mouse(QEvent::MouseButtonPress, inside);
    mouse(QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(board->FImageSelected, 0);
    const int cell = board->FGeometry.cellHeight;
    mouse(QEvent::MouseButtonPress, inside);
    mouse(QEvent::MouseMove, inside + QPoint(0, cell));
    mouse(QEvent::MouseButtonRelease, inside + QPoint(0, cell));
    board->ImageListUnif->GetItem(0, r);
    EXPECT_EQ(r.y0, 45);
    EXPECT_EQ(r.x0, 5);
    // A press away from it leaves it.
    mouse(QEvent::MouseButtonPress, QPoint(2, 2));
    EXPECT_EQ(board->FImageSelected, -1);
    // Copied, then pasted on C4: a second picture of the same file.
    board->FImageSelected = 0;
    board->DoCopy();
    // Beside the record: the picture's file as text and the picture at its own size.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(QFileInfo(copied->text()).fileName(), QStringLiteral("plan.png"));
    platform::TMetafile emf;
    ASSERT_TRUE(emf.LoadFromEmf(copied->data(platform::ClipboardFormatMime(platform::CF_ENHMETAFILE))));
    EXPECT_EQ(emf.Width(), 40);
    EXPECT_EQ(emf.Height(), 20);
    EXPECT_FALSE(emf.IsEmpty());
    board->UnifTabGrid->SetActiveCell({5, 1});
    board->DoPaste();
    ASSERT_EQ(board->ImageListUnif->Count(), 2);
    TInsertImgEx pasted;
    board->ImageListUnif->GetItem(1, pasted);
    EXPECT_EQ(pasted.FileName.text(), r.FileName.text());
    EXPECT_NE(pasted.CircuitGUID.text(), r.CircuitGUID.text());
    // Deleted with the selection.
    board->FImageSelected = 0;
    EXPECT_TRUE(board->DoDelete());
    EXPECT_TRUE(board->ImageListUnif->GetImageToDel(0));
    EXPECT_EQ(board->FImageSelected, -1);
    // Saved, the table keeps the pasted one only.
    board->SaveImages();
    EXPECT_EQ(c.DB_CFG->select(QStringLiteral("SELECT COUNT(*) FROM ImagesDoc")).value(0).toLongLong(), 1);
}

TEST_F(WorkViews, TheGeneralDiagramDrawsFromTheBaseChosenInItsToolBarAndAnswersItsMessages)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& c = w.Document();
    auto* general = static_cast<TUnifGen*>(c.FWorks[2]);
    w.ShowView(TShowVision::tvUnifGen);
    ASSERT_TRUE(general->FDiagram && general->FDiagram->TabBase);
    const int whole = general->UnifGenGrid->MaxCols();
    // The tool bar lists the distributions a diagram may start from.
    QStringList bases;
    for (int i = 0; i < general->BaseUGen->count(); ++i)
        bases << general->BaseUGen->itemText(i);
    ASSERT_TRUE(bases.contains(QStringLiteral("TD1"))) << bases.join(',').toStdString();
    QStringList zooms;
    for (int i = 0; i < general->ZoomUGen->count(); ++i)
        zooms << general->ZoomUGen->itemText(i);
    EXPECT_TRUE(zooms.contains(QStringLiteral("Taille écran"))) << zooms.join(',').toStdString();
    // From TD1: its feeder and two circuits only, the choice kept by the project.
    general->CirBaseChange(QStringLiteral("TD1"));
    ASSERT_TRUE(general->FDiagram->TabBase);
    EXPECT_EQ(general->FDiagram->TabBase->NomTab, QStringLiteral("TD1"));
    EXPECT_LT(general->UnifGenGrid->MaxCols(), whole);
    EXPECT_EQ(c.FOptGen.OptGrids.UGNomTabBase.text(), QStringLiteral("TD1"));
    EXPECT_EQ(general->BaseUGen->currentText(), QStringLiteral("TD1"));
    // Rebuilt, it stays on that base.
    general->BtnReconstruireClick();
    EXPECT_EQ(general->FDiagram->TabBase->NomTab, QStringLiteral("TD1"));
    EXPECT_TRUE(general->UptoDate);

    // The active cell, low word its row and high word its column.
    ASSERT_GE(general->UnifGenGrid->MaxCols(), 4);
    general->UnifGenGrid->SetActiveCell({3, 3});
    EXPECT_EQ(general->Message(platform::WM_ACTIVE_CELL_POSITION, 0, 0), 3 * 65536 + 3);
    // The columns of the selected block, which goes.
    ASSERT_TRUE(general->UnifGenGrid->SetSelectBlock({2, 1}, {4, 2}));
    EXPECT_EQ(general->Message(platform::WM_SELECTED_ROWS, 0, 0), 3);
    EXPECT_FALSE(general->UnifGenGrid->IsBlockSelected());
    EXPECT_EQ(general->Message(platform::WM_SELECTED_ROWS, 0, 0), 1);
    // A change of circuit while another view is shown is kept for later.
    w.ShowView(TShowVision::tvTableur);
    general->Message(platform::WM_REFRESH_VIEW, 1, 3);
    EXPECT_TRUE(general->FRefresh.Queued());
    EXPECT_TRUE(general->UptoDate);
    // A change of a circuit reaches the general diagram through the board diagram too.
    auto* board = static_cast<TUnifTab*>(c.FWorks[1]);
    board->Message(platform::WM_REFRESH_VIEW, 1, -1);
    EXPECT_FALSE(general->UptoDate);
    EXPECT_FALSE(general->FRefresh.Queued());
}

namespace {
struct GeneralDiagramWalk : ProjectFolderTest {
    // The sample open in `w`, its general diagram shown and built.
    TUnifGen* ShowGeneral(TProjectWindow& w)
    {
        if (!w.Open(CopySample(dir)))
            return nullptr;
        auto* general = static_cast<TUnifGen*>(w.Document().FWorks[2]);
        w.ShowView(TShowVision::tvUnifGen);
        w.resize(1200, 900);
        w.show();
        QApplication::processEvents();
        return general->FDiagram ? general : nullptr;
    }
    // A cell of a distribution's busbar.
    static const TCirData* BusbarCell(const TGeneralDiagram& d, const QString& distribution)
    {
        const TCirData* bus = nullptr;
        d.CirData.ForEach([&](const TCirData& c) {
            if (bus || GetActiveCellType(d, c.X, c.Y) != ckDistrib)
                return;
            const TCir* n = NodeOfIndex(d, c.Index);
            if (n && n->NomTab == distribution)
                bus = &c;
        });
        return bus;
    }
};
} // namespace

// The general diagram walked as a user would: the pointer over its cells, a
// cell chosen, a circuit's cell dropped on another board's busbar, the lock
// from the menu's message.
TEST_F(GeneralDiagramWalk, ThePointerSelectionDropAndLockWorkOnTheView)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& c = w.Document();
    auto* general = static_cast<TUnifGen*>(c.FWorks[2]);
    TPreferencesAfr prefs = c.FOptGen;
    prefs.OptGrids.UGDisplayCalculType = true;
    c.SetOptGenTemp(prefs);
    w.ShowView(TShowVision::tvUnifGen);
    w.resize(1200, 900);
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(general->FDiagram);
    QTableView* view = general->UnifGenGrid->View();
    ASSERT_TRUE(view);
    // The pointer moved over every part of the view.
    for (int y = 5; y < view->viewport()->height(); y += 13)
        for (int x = 5; x < view->viewport()->width(); x += 17) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), view->viewport()->mapToGlobal(QPointF(x, y)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &move);
        }
    ASSERT_TRUE(general->HoverCard);
    // C7's first cell chosen, then dropped on TGBT's busbar.
    const TCir* c7 = general->FDiagram->CollCir.FindCir("C7");
    ASSERT_TRUE(c7);
    const TCirData* cell = general->FDiagram->CirData.FindItemByIndex(c7->NoIndex);
    ASSERT_TRUE(cell);
    general->SelectCell(cell->X, cell->Y);
    EXPECT_EQ(general->Sel.Typ, TTypeSelection::ts_Circuit);
    EXPECT_EQ(general->Sel.Name, "C7");
    // A cell of TGBT's busbar.
    const TCirData* bus = nullptr;
    general->FDiagram->CirData.ForEach([&](const TCirData& d) {
        if (bus || GetActiveCellType(*general->FDiagram, d.X, d.Y) != ckDistrib)
            return;
        const TCir* n = NodeOfIndex(*general->FDiagram, d.Index);
        if (n && n->NomTab == "TGBT")
            bus = &d;
    });
    ASSERT_TRUE(bus);
    platform::spread::SS_DragDropPacket drop{cell->X, cell->Y, cell->X, cell->Y, bus->X, bus->Y, bus->X, bus->Y, 0, 0, 0, 0};
    general->UnifGenGridDragDropBlock(drop);
    EXPECT_EQ(drop.Cancel, 1);
    TRecCir rec{};
    ASSERT_TRUE(c.LitCir(c.Circuits().NoItem("C7"), rec));
    EXPECT_EQ(rec.DataSais.TabAmont.text(), "TGBT");
    // The busbar chosen: a lock of its feeder's circuit from the menu's message.
    const TCir* c5 = general->FDiagram->CollCir.FindCir("C5");
    ASSERT_TRUE(c5);
    const TCirData* c5cell = general->FDiagram->CirData.FindItemByIndex(c5->NoIndex);
    general->SelectCell(c5cell->X, c5cell->Y);
    general->Message(platform::WM_LOCK_CIRCUITS, 0, 1);
    ASSERT_TRUE(c.LitCir(c.Circuits().NoItem("C5"), rec));
    EXPECT_TRUE(rec.DataSais.Verrou);
}

// A circuit's cell dropped with Ctrl on another board's busbar: a copy goes
// there in one step "Coller", the circuit itself stays.
TEST_F(GeneralDiagramWalk, ACtrlDropCopiesTheCircuitsUnderTheBoardDroppedOn)
{
    TProjectWindow w;
    TUnifGen* general = ShowGeneral(w);
    ASSERT_TRUE(general);
    TMDIChild& c = w.Document();
    const TCir* c7 = general->FDiagram->CollCir.FindCir("C7");
    ASSERT_TRUE(c7);
    const TCirData* cell = general->FDiagram->CirData.FindItemByIndex(c7->NoIndex);
    const TCirData* bus = BusbarCell(*general->FDiagram, "TGBT");
    ASSERT_TRUE(cell && bus);
    const QPoint from(cell->X, cell->Y), to(bus->X, bus->Y);
    int notCalculated = 0;
    const int onTgbt = c.Circuits().GetNbCirs("TGBT", notCalculated);
    const int onTd1 = c.Circuits().GetNbCirs("TD1", notCalculated);
    ASSERT_TRUE(general->CopyBlock(QRect(from, from), to.x(), to.y()));
    EXPECT_EQ(c.Circuits().GetNbCirs("TGBT", notCalculated), onTgbt + 1);
    EXPECT_EQ(c.Circuits().GetNbCirs("TD1", notCalculated), onTd1);
    TRecCir rec{};
    ASSERT_TRUE(c.LitCir(c.Circuits().NoItem("C7"), rec));
    EXPECT_EQ(rec.DataSais.TabAmont.text(), "TD1");
    ASSERT_TRUE(c.FProjectUndo);
    EXPECT_EQ(c.FProjectUndo->Journal().ListeUndo().last(), "Coller");
}

// Zoom-window mode: the block drawn fills the window once and the mode ends;
// zoom-centre mode: a click zooms in around the cell.
TEST_F(GeneralDiagramWalk, TheZoomModesZoomToTheBlockDrawnOrAroundTheCellClicked)
{
    TProjectWindow w;
    TUnifGen* general = ShowGeneral(w);
    ASSERT_TRUE(general);
    bool ended = false;
    general->OnZoomModeEnded = [&] { ended = true; };
    general->SetZoomMode(TUnifGen::TZoomMode::Window);
    const int before = general->CellSize;
    const QSize client = general->UnifGenGrid->View()->viewport()->size();
    general->UnifGenGridBlockSelected(1, 1, 4, 4);
    QApplication::processEvents();
    EXPECT_TRUE(ended);
    EXPECT_EQ(general->ZoomMode, TUnifGen::TZoomMode::None);
    EXPECT_EQ(general->CellSize, std::max(2, ZoomToBlockCell(client, 4, 4)));
    EXPECT_NE(general->CellSize, before);
    EXPECT_TRUE(general->VuePerso);
    EXPECT_FALSE(general->DragBlock.has_value());
    // Outside the mode a block is the one a drag starts from.
    general->UnifGenGridBlockSelected(1, 1, 2, 2);
    EXPECT_TRUE(general->DragBlock.has_value());
    general->SetZoomMode(TUnifGen::TZoomMode::Centre);
    const int cell = general->CellSize;
    ASSERT_TRUE(general->UnifGenGrid->OnClick);
    general->UnifGenGrid->OnClick(general->UnifGenGrid, 2, 2);
    EXPECT_EQ(general->CellSize, ZoomStepCell(cell, true));
}

// A double click edits what the cell shows: a circuit in its sheet, a
// distribution's busbar in the distribution's form; an empty cell nothing.
TEST_F(GeneralDiagramWalk, ADoubleClickEditsTheCircuitOrTheDistributionOfTheCell)
{
    TProjectWindow w;
    TUnifGen* general = ShowGeneral(w);
    ASSERT_TRUE(general);
    TMDIChild& c = w.Document();
    QList<int> sheets;
    QStringList forms;
    c.SaisCir = [&](int no) {
        sheets << no;
        return false;
    };
    general->OnInfoDistrib = [&](const QString& name) {
        forms << name;
        return false;
    };
    const TCir* c3 = general->FDiagram->CollCir.FindCir("C3");
    ASSERT_TRUE(c3);
    const TCirData* cell = general->FDiagram->CirData.FindItemByIndex(c3->NoIndex);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(general->UnifGenGridDblClick(cell->X, cell->Y));
    EXPECT_EQ(sheets, QList<int>{c.Circuits().NoItem(QStringLiteral("C3"))});
    const TCirData* bus = BusbarCell(*general->FDiagram, "TD1");
    ASSERT_TRUE(bus);
    general->UnifGenGridDblClick(bus->X, bus->Y);
    EXPECT_EQ(forms, QStringList{"TD1"});
    EXPECT_EQ(c.FCurDistrib.FName, "TD1");
    general->UnifGenGridDblClick(general->FDiagram->GridColumns + 3, 1);
    EXPECT_EQ(sheets.size(), 1);
    EXPECT_EQ(forms.size(), 1);
}

TEST_F(WorkViews, AColumnChosenInTheBoardDiagramBecomesTheProjectWindowsSelectedCircuit)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& c = w.Document();
    auto* board = static_cast<TUnifTab*>(c.FWorks[1]);
    w.ShowView(TShowVision::tvUnifTab);
    QTableView* view = board->UnifTabGrid->View();
    ASSERT_TRUE(view);
    ASSERT_GE(board->UnifTabGrid->MaxCols(), 4);
    const auto choose = [&](int col, int row) {
        view->setCurrentIndex(view->model()->index(row - 1, col - 1));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    // The user moves onto C3's column (the fourth): once the move is handled, C3 is selected.
    choose(4, 2);
    EXPECT_EQ(board->UnifTabGrid->ActiveCell().Col, 4);
    EXPECT_FALSE(board->FAffectUSelectCirEnCours);
    EXPECT_EQ(c.FRecFer.DonEcranCir.DataSais.RepCir.text(), QStringLiteral("C3"));
    // Down the same column: the selection stays.
    choose(4, 6);
    EXPECT_EQ(c.FRecFer.DonEcranCir.DataSais.RepCir.text(), QStringLiteral("C3"));
    // Onto C1's column.
    choose(2, 6);
    EXPECT_EQ(c.FRecFer.DonEcranCir.DataSais.RepCir.text(), QStringLiteral("C1"));
    // Shown no longer, the diagram keeps its cell and tells nothing.
    w.ShowView(TShowVision::tvUnifGen);
    const QString selected = c.FRecFer.DonEcranCir.DataSais.RepCir.text();
    choose(4, 6);
    EXPECT_EQ(board->UnifTabGrid->ActiveCell().Col, 2);
    EXPECT_EQ(c.FRecFer.DonEcranCir.DataSais.RepCir.text(), selected);
}
