// The board diagram as a work view of its project window: assignments over
// its columns in one step, the commands a selected picture takes away, the
// circuit band told of a block, and the picture beside copied circuits.
#include "boarddiagram/board_drops.h"
#include "boarddiagram/image_list.h"
#include "boarddiagram/diagram_thumbnails.h"
#include "boarddiagram/launch_pad.h"
#include "boarddiagram/symbol_properties_dialog.h"
#include "boarddiagram/symbol_tools.h"
#include "projectwindow/tool_windows.h"
#include "controls/cir_button.h"
#include "boarddiagram/symbol_palette.h"
#include "boarddiagram/unif_tab.h"
#include "circuits/srapide.h"
#include "controls/cirs_drag_object.h"
#include "records/tt_rec.h"
#include "symbols/symbols.h"
#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "editing/diagram_order.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/window_messages.h"
#include "platform/metafile/metafile.h"
#include "platform/sql/schema_upgrade.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/state_wait.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "projectwindow/work_views.h"
#include "board_window_fixture.h"
#include "services/drag_in_progress.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QTableView>
#include <QMimeData>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Works the board diagram as a user or another window would: through assignments, messages to the
// selection, the clipboard, drops from palettes, pads and other projects, and picture commands.
// Open shows the TGBT distribution with the supply in column 1 and C1 to C5 in columns 2 to 6, so
// C3 is column 4. Grid cells count from 1, while SymbScr and the Qt model count from 0, hence the
// many Col(...) - 1. Results are read back from the records, the columns and the undo journal.
// Commands act on a selected block if there is one, else on the active column, so tests set one or
// the other first.
struct BoardWorkViewWindow : BoardWindowTest {
    void Open()
    {
        OpenBoard();
        ASSERT_TRUE(SetCurrentDistribution(Doc(), QStringLiteral("TGBT")));
        board->ChangeCurTab(true);
    }
    QString Designation(const char* mark)
    {
        TRecCir rec{};
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void; on failure the
        // designation of an empty record is returned.
        EXPECT_TRUE(Doc().LitCir(QString::fromLatin1(mark), rec));
        return rec.DataSais.zDesiCir.text();
    }
};

TEST_F(BoardWorkViewWindow, AnAssignmentChangesTheActiveColumnsCircuitInOneStepThatUndoTakesBack)
{
    Open();
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 4});
    const QString before = Designation("C3");
    std::vector<int> reached;
    // Called once for each circuit reached, with a record it may change and the circuit's number;
    // its result tells whether the circuit was written.
    const auto rename = [&](TRecCir& rec, int32_t num, int32_t) {
        reached.push_back(num);
        // Copied before the change, because rec is modified in place and EcritCir is given both
        // states.
        const TRecCir old = rec;
        rec.DataSais.zDesiCir.setText(QStringLiteral("Renamed"));
        return Doc().EcritCir(num, rec, true, &old);
    };
    const QStringList steps = Steps();
    // The first argument sets the reach: 0 is the active column, 1 as used further down is every
    // circuit column. The text becomes the name of the undo step.
    board->Affectation(0, 0, QStringLiteral("Indice de révision"), rename);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0], board->FModel->SymbScr.At(Col("C3") - 1).wNoCir);
    EXPECT_EQ(Designation("C3"), QStringLiteral("Renamed"));
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Indice de révision"));
    Undo();
    EXPECT_EQ(Designation("C3"), before);

    // Every circuit column of the board: C1 to C5, not the supply's column.
    reached.clear();
    // Returns false without writing, so this pass just counts the circuits reached and leaves the
    // records alone.
    board->Affectation(1, 0, QStringLiteral("Indice de révision"), [&](TRecCir&, int32_t num, int32_t) {
        reached.push_back(num);
        return false;
    });
    // Six columns less the supply's.
    EXPECT_EQ(reached.size(), 5u);
}

TEST_F(BoardWorkViewWindow, ASelectedPictureTakesAwayTheLockCommandsAndTheCircuitSelection)
{
    Open();
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 2});
    // Counts the supply's column along with the five circuits.
    EXPECT_EQ(board->GetNbCirsOnTab(), 6);
    EXPECT_TRUE(board->IsCircuitSelected());
    EXPECT_TRUE(board->LockCommands().lock);
    // Index 0 is already a picture, the first of the list; -1 is the value for none, so a test for
    // non-zero would miss this one.
    board->FImageSelected = 0;
    EXPECT_FALSE(board->IsCircuitSelected());
    EXPECT_FALSE(board->LockCommands().lock);
    EXPECT_FALSE(board->LockCommands().unlock);
    board->FImageSelected = -1;
}

TEST_F(BoardWorkViewWindow, ABlockOfCircuitsShowsItsValuesInTheBandAndTurnsTheButtonToReplace)
{
    Open();
    // Style and length are made equal on the three circuits and consumption differs on C4 alone,
    // which gives the band exactly one mixed value to report.
    for (const auto& [mark, consumption] : {std::pair{"C2", "100"}, {"C3", "100"}, {"C4", "250"}}) {
        TRecCir rec{};
        ASSERT_TRUE(Doc().LitCir(QString::fromLatin1(mark), rec));
        rec.DataSais.Style.setText(QStringLiteral("Prises"));
        rec.DataSais.Consommation.setText(QString::fromLatin1(consumption));
        rec.DataSais.Longueur = 25;
        ASSERT_TRUE(Doc().EcritCir(board->FModel->SymbScr.At(Col(mark) - 1).wNoCir, rec, false, nullptr));
    }
    QString style, consumption, length;
    int mixed = -1;
    QList<bool> button;
    // Takes the place of the band and keeps what it is told. The locals are captured by reference,
    // so the last call is the one checked.
    Doc().EditServices.InitializeBandeau = [&](const QString& s, const QString& c, const QString& l, int m) {
        style = s, consumption = c, length = l, mixed = m;
    };
    Doc().EditServices.BtnNewCaption = [&](bool isNew) { button << isNew; };
    board->UnifTabGridBlockSelected(Col("C2"), -1, Col("C4"), -1);
    EXPECT_EQ(style, QStringLiteral("Prises"));
    // Where the circuits differ the band gets the first one's value: 100 from C2, not 250 from C4.
    EXPECT_EQ(consumption, QStringLiteral("100"));
    EXPECT_EQ(length, QStringLiteral("25"));
    // With consumption the one value that differs, the mixed argument is 4.
    EXPECT_EQ(mixed, 4);
    EXPECT_EQ(button, QList<bool>{false});
    board->DeselectBlock();
    // False turned the button to replace; giving up the block adds a true, which turns it back to
    // new.
    EXPECT_EQ(button, (QList<bool>{false, true}));
    // The supply's column is no circuit to replace.
    button.clear();
    // Neither call may come for the supply's column: the button is not told anything, not even the
    // value it already has.
    board->UnifTabGridBlockSelected(1, -1, 1, -1);
    EXPECT_TRUE(button.isEmpty());
}

TEST_F(BoardWorkViewWindow, CopiedColumnsPutTheirPictureBesideTheCircuits)
{
    Open();
    ASSERT_TRUE(board->UnifTabGridCopy(Col("C2"), -1, Col("C4"), -1));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    const QString emf = platform::ClipboardFormatMime(platform::CF_ENHMETAFILE);
    ASSERT_TRUE(data->hasFormat(emf));
    platform::TMetafile picture;
    ASSERT_TRUE(picture.LoadFromEmf(data->data(emf)));
    // Three columns of 30 units make 90, and with pictures a column is three times as wide, so
    // 270. The height of 390 is the same in both modes.
    EXPECT_EQ(picture.Width(), board->FGeometry.displayImg ? 270 : 90);
    EXPECT_EQ(picture.Height(), 390);
    EXPECT_TRUE(picture.Texts().contains(QStringLiteral("C3")));
    // The circuits are still there to paste.
    const int circuits = Doc().Circuits().Count();
    // The column after C5 is the empty one, number 7, so the three copies are added at the end.
    ASSERT_TRUE(board->UnifTabGridPaste(Col("C5") + 1, 1, Col("C5") + 1, 1));
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 3);
}

// Dropped from outside: circuits of another project window with Ctrl held,
// a picture of the standard diagrams; only on the active cell.
TEST_F(BoardWorkViewWindow, CircuitsOfAnotherProjectDroppedWithCtrlArePastedOnTheActiveCellInOneStep)
{
    Open();
    // Declared before the source window so that it is destroyed after it: the project's folder
    // must still be there when that window closes.
    QTemporaryDir other;
    TProjectWindow source;
    ASSERT_TRUE(source.Open(CopySample(other)));
    auto* sheet = static_cast<TSRapide*>(source.Document().FWorks[0]);
    ASSERT_TRUE(sheet && sheet->SpreadCircuits->View());
    // The drag's source widget tells which project the circuits come from; this view belongs to
    // the other window, the one used for own below to this window.
    TCirsDragObject drag(sheet->SpreadCircuits->View());
    TRecCir c6{};
    ASSERT_TRUE(source.Document().LitCir(QStringLiteral("C6"), c6));
    drag.FCircuits.Add(TTRec::from(c6));
    // The project's own sheet is no source of a drop.
    TCirsDragObject own(static_cast<TSRapide*>(Doc().FWorks[0])->SpreadCircuits->View());
    own.FCircuits.Add(TTRec::from(c6));
    EXPECT_EQ(board->DropKindOf(&own, Qt::ControlModifier), TDropKind::None);
    // From another project the same drag is refused without Ctrl and taken with it, so both the
    // source and the key decide.
    EXPECT_EQ(board->DropKindOf(&drag, Qt::NoModifier), TDropKind::None);
    EXPECT_EQ(board->DropKindOf(&drag, Qt::ControlModifier), TDropKind::Circuits);

    QTableView* view = board->UnifTabGrid->View();
    // Turns a grid cell, counted from 1, into the pixel at its centre; the Qt model wants the row
    // first and counts from 0.
    const auto centre = [&](int col, int row) { return view->visualRect(view->model()->index(row - 1, col - 1)).center(); };
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C2"), 1});
    const int circuits = Doc().Circuits().Count();
    const QStringList steps = Steps();
    // Another cell than the active one: nothing but a repaint.
    EXPECT_FALSE(board->UnifTabGridDragDrop(&drag, Qt::ControlModifier, centre(Col("C3"), 1)));
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    // The events as the viewport gets them.
    ASSERT_TRUE(view->viewport()->acceptDrops());
    EXPECT_TRUE(board->UnifTabGridDragOver(TDropKind::Circuits, centre(Col("C2"), 1), true));
    EXPECT_EQ(board->UnifTabGrid->ActiveCell(), (TSS_CellCoord{Col("C2"), 1}));
    // Enter, move and drop follow one another as in a real drag and stay over the active cell,
    // since a drop on another cell was refused above.
    QDragEnterEvent enter(centre(Col("C2"), 1), Qt::CopyAction, &drag, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(centre(Col("C2"), 1), Qt::CopyAction, &drag, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(centre(Col("C2"), 1)), Qt::CopyAction, &drag, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(view->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Coller"));
    // Six columns and the pasted one.
    EXPECT_EQ(board->FModel->SymbScr.Count(), 7);
    // Both windows are opened on copies of the same sample, so the count taken here before the
    // drop is the source's count as well.
    EXPECT_EQ(source.Document().Circuits().Count(), circuits) << "the source project keeps its circuits";
}

TEST_F(BoardWorkViewWindow, APictureOfTheStandardDiagramsDroppedOnTheActiveCellIsInserted)
{
    Open();
    TMDIChild& c = Doc();
    ASSERT_TRUE(c.DB_CFG);
    // The pictures go into a table of this database, so it is opened and brought to the model's
    // schema before the first insertion.
    c.DB_CFG->open();
    platform::UpgradeSchemaFromModel(*c.DB_CFG, QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"));
    board->FGeometry.displayImg = true;
    // The cell sizes depend on displayImg, so they are worked out again before any cell centre is
    // taken.
    board->TailleCells();
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    const QString file = dir.filePath("forme.png");
    ASSERT_TRUE(image.save(file));
    QMimeData payload;
    // The drag carries the file's path as UTF-8 under the diagrams' own format, not as a list of
    // URLs.
    payload.setData(QString::fromLatin1(kDiagramFileMime), file.toUtf8());
    EXPECT_EQ(board->DropKindOf(&payload, Qt::NoModifier), TDropKind::Picture);
    QTableView* view = board->UnifTabGrid->View();
    const auto centre = [&](int col, int row) { return view->visualRect(view->model()->index(row - 1, col - 1)).center(); };
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 4});
    // Row 5 is beside the active cell in row 4, so the drop is refused although the column is
    // right.
    EXPECT_FALSE(board->UnifTabGridDragDrop(&payload, Qt::NoModifier, centre(Col("C3"), 5)));
    EXPECT_EQ(board->ImageListUnif->Count(), 0);
    EXPECT_TRUE(board->UnifTabGridDragDrop(&payload, Qt::NoModifier, centre(Col("C3"), 4)));
    ASSERT_EQ(board->ImageListUnif->Count(), 1);
    TInsertImgEx r;
    board->ImageListUnif->GetItem(0, r);
    EXPECT_TRUE(r.FileName.text().endsWith(QStringLiteral("forme.png")));
    // The text row takes nothing.
    board->UnifTabGrid->SetActiveCell({Col("C3"), 11});
    // The pointer is over the active cell this time, so the refusal comes from the row and not
    // from a wrong place.
    EXPECT_FALSE(board->UnifTabGridDragOver(TDropKind::Picture, centre(Col("C3"), 11), true));
    EXPECT_FALSE(board->UnifTabGridDragDrop(&payload, Qt::NoModifier, centre(Col("C3"), 11)));
    EXPECT_EQ(board->ImageListUnif->Count(), 1);
}

TEST_F(BoardWorkViewWindow, TheActiveCellFollowsThePointerOverACellSeenWholeAndMovesOnBeyondTheEdges)
{
    Open();
    QTableView* view = board->UnifTabGrid->View();
    const auto centre = [&](int col, int row) { return view->visualRect(view->model()->index(row - 1, col - 1)).center(); };
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C1"), 2});
    // The hover itself moves the active cell, from C1 row 2 to the cell under the pointer. A drop
    // needs this, as it is taken on the active cell.
    EXPECT_TRUE(board->UnifTabGridDragOver(TDropKind::Circuits, centre(Col("C3"), 3), true));
    EXPECT_EQ(board->UnifTabGrid->ActiveCell(), (TSS_CellCoord{Col("C3"), 3}));
    // Beyond the bottom: one row down, at most row 10.
    const QRect seen = view->viewport()->rect();
    // Starting one row above the limit, the three hovers must give 10, 10 and 10.
    board->UnifTabGrid->SetActiveCell({Col("C3"), 9});
    for (int i = 0; i < 3; ++i)
        board->UnifTabGridDragOver(TDropKind::Circuits, QPoint(centre(Col("C3"), 1).x(), seen.bottom() + 20), false);
    EXPECT_EQ(board->UnifTabGrid->ActiveCell(), (TSS_CellCoord{Col("C3"), 10}));
    // Beyond the left edge: one column left, at least the first.
    board->UnifTabGrid->SetActiveCell({2, 4});
    // The same at the left: from column 2 the first hover reaches column 1 and the two others must
    // stay there.
    for (int i = 0; i < 3; ++i)
        board->UnifTabGridDragOver(TDropKind::Circuits, QPoint(-20, centre(1, 4).y()), false);
    EXPECT_EQ(board->UnifTabGrid->ActiveCell(), (TSS_CellCoord{1, 4}));
}

// A style held still over the rightmost column seen: the replayed hover
// scrolls the grid on, pausing after each scroll; once the drag is over the
// replays stop.
TEST_F(BoardWorkViewWindow, APointerRestingOverTheRightmostColumnSeenScrollsTheGridOnWithAPauseAfterEachScroll)
{
    Open();
    // Narrow enough to hide columns on the right; at the full width there would be nothing to
    // scroll.
    w->resize(520, 900);
    QApplication::processEvents();
    QTableView* view = board->UnifTabGrid->View();
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(board->UnifTabGrid->GetTopLeftCell(left, top));
    ASSERT_TRUE(board->UnifTabGrid->GetBottomRightCell(right, bottom));
    const int columns = board->GetNbCirsOnTab();
    // Leaves at least three columns beyond the rightmost one seen, one for each of the three
    // scrolls awaited: with six columns, right may be 3 at most.
    ASSERT_LT(right + 2, columns) << "the narrow window hides columns on the right";
    // The window's right edge on the end of the rightmost column seen: it is seen whole.
    const int end = view->columnViewportPosition(right - 1) + view->columnWidth(right - 1);
    // Widens or narrows the window by the difference between the column's end and the viewport's
    // width. A column cut off by the edge would not count as seen whole.
    w->resize(w->width() + end - view->viewport()->width(), w->height());
    QApplication::processEvents();
    ASSERT_EQ(view->viewport()->width(), end);
    // Read again because the new width may have changed which column is the rightmost.
    ASSERT_TRUE(board->UnifTabGrid->GetBottomRightCell(right, bottom));
    const QRect rect = view->visualRect(view->model()->index(2, right - 1));
    const QPoint at = rect.center();
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({left, 3});
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> scrolls;
    // Context of the connection, declared after the list it fills. It is destroyed first, which
    // ends the connection before scrolls goes.
    QObject listening;
    QObject::connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, &listening,
                     [&](int) { scrolls.push_back(clock.elapsed()); });
    SetDragInProgress(true);
    // The flag is shared beyond this test, so it is cleared on every way out, also when an ASSERT
    // returns early.
    struct DragOver {
        ~DragOver() { SetDragInProgress(false); }
    } dragOver;
    // The pointer is really placed there, and a single enter event follows with no move after it.
    // Further scrolls can then come from the replayed hover alone.
    QCursor::setPos(view->viewport()->mapToGlobal(at));
    TStyleDragObject motor(QStringLiteral("Moteur"), &Doc());
    QDragEnterEvent enter(at, Qt::CopyAction, &motor, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    platform::test_support::EventsUntil([&scrolls] { return scrolls.size() >= 3; });
    ASSERT_GE(scrolls.size(), 3u) << "the grid goes on scrolling while the pointer rests";
    // The pause is 250 ms and the check asks for 200, which leaves room for the inexact timing of
    // the events.
    for (size_t i = 1; i < scrolls.size(); ++i)
        EXPECT_GE(scrolls[i] - scrolls[i - 1], 200) << "a pause of 250 ms after scroll " << i;
    // The drag over (no button held, no drag running): the replays stop, their timer with them.
    SetDragInProgress(false);
    const QTimer* replays = board->findChild<QTimer*>(QStringLiteral("DragDropTimer"));
    ASSERT_NE(replays, nullptr);
    // The timer finds out at one of its own ticks that the drag is over, so events must run until
    // it has stopped.
    platform::test_support::EventsUntil([replays] { return !replays->isActive(); });
    EXPECT_FALSE(replays->isActive()) << "the replays go on after the drag";
    // Taken after the timer has stopped: from here the count must not grow any more.
    const size_t seen = scrolls.size();
    QApplication::processEvents();
    EXPECT_EQ(scrolls.size(), seen);
    EXPECT_FALSE(replays->isActive());
}

// The circuit band's entries given to the selected columns' circuits.
TEST_F(BoardWorkViewWindow, ADesignationGoesToEverySelectedCircuitCutToFiftyCharactersInOneStep)
{
    Open();
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({Col("C2"), -1}, {Col("C3"), -1}));
    const QString before = Designation("C2");
    TRecCir carried{};
    // Sixty characters, of which the circuits must keep the first fifty.
    carried.DataSais.zDesiCir.setText(QString(60, QLatin1Char('x')));
    const QStringList steps = Steps();
    // The number says which entry of the carried record applies: 13 is the designation. The other
    // tests send 2 for the style, 5 for the consumption and 6 for the length.
    board->Message(platform::WM_APPLY_TO_SELECTION, 13, reinterpret_cast<intptr_t>(&carried));
    EXPECT_EQ(Designation("C2"), QString(50, QLatin1Char('x')));
    EXPECT_EQ(Designation("C3"), QString(50, QLatin1Char('x')));
    // C4 is outside the block and must not receive the text.
    EXPECT_NE(Designation("C4"), QString(50, QLatin1Char('x')));
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Saisie circuit"));
    // One undo is enough for both circuits, since the journal gained one step and not one per
    // circuit.
    Undo();
    EXPECT_EQ(Designation("C2"), before);
}

TEST_F(BoardWorkViewWindow, ALengthOfNoneReleasesTheCableMarkAndALengthGivenAgainTakesOne)
{
    Open();
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 2});
    const auto read = [&] {
        TRecCir rec{};
        EXPECT_TRUE(Doc().LitCir(QStringLiteral("C3"), rec));
        return rec;
    };
    const auto length = [&](int16_t metres) {
        TRecCir carried{};
        carried.DataSais.Longueur = metres;
        board->Message(platform::WM_APPLY_TO_SELECTION, 6, reinterpret_cast<intptr_t>(&carried));
    };
    // Writes the mark straight into the record, without the message under test. The record is read
    // first, so its other values stay as they are.
    const auto setMark = [&](const char* mark) {
        TRecCir rec = read();
        rec.DataSais.RepereCable.setText(QString::fromLatin1(mark));
        ASSERT_TRUE(Doc().EcritCir(board->FModel->SymbScr.At(Col("C3") - 1).wNoCir, rec, false, nullptr));
    };
    setMark("K3");
    // A length of 0 counts as no cable, so the mark K3 must go with it.
    length(0);
    TRecCir rec = read();
    EXPECT_EQ(rec.DataSais.Longueur, 0);
    EXPECT_TRUE(rec.DataSais.RepereCable.isEmpty());
    // A changed length leaves EtatCir at 2; an unchanged consumption, in the next test, leaves it
    // at 0.
    EXPECT_EQ(rec.DataResult.EtatCir, 2);
    length(12);
    rec = read();
    EXPECT_EQ(rec.DataSais.Longueur, 12);
    // With a single receiver the distance to the first one is the whole length, 12. With several
    // it need not be, so nothing is checked then.
    if (rec.DataSais.NbRecept == 1) {
        EXPECT_EQ(rec.DataSais.Dist1erRecep, 12);
    }
    // A length changed on a circuit that has its cable mark keeps it.
    setMark("K3");
    // From 12 to 15 without passing through 0, so the mark set just before must stay.
    length(15);
    EXPECT_EQ(read().DataSais.RepereCable.text(), QStringLiteral("K3"));
    EXPECT_EQ(read().DataSais.Longueur, 15);
}

TEST_F(BoardWorkViewWindow, ALockedCircuitKeepsItsValuesAndTheSameConsumptionChangesNothing)
{
    Open();
    TRecCir c2{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C2"), c2));
    c2.DataSais.Verrou = true;
    ASSERT_TRUE(Doc().EcritCir(board->FModel->SymbScr.At(Col("C2") - 1).wNoCir, c2, false, nullptr));
    // One locked circuit and one free circuit in the same block show that the lock is looked at
    // circuit by circuit.
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({Col("C2"), -1}, {Col("C3"), -1}));
    TRecCir c3{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), c3));
    // Its own consumption again: nothing to calculate again.
    c3.DataResult.EtatCir = 0;
    // Written as 0 first, so that a needless change of state would show.
    ASSERT_TRUE(Doc().EcritCir(board->FModel->SymbScr.At(Col("C3") - 1).wNoCir, c3, false, nullptr));
    TRecCir carried{};
    // The circuit's own value, so the message has nothing to change although it does reach C3.
    carried.DataSais.Consommation = c3.DataSais.Consommation;
    board->Message(platform::WM_APPLY_TO_SELECTION, 5, reinterpret_cast<intptr_t>(&carried));
    TRecCir after{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), after));
    EXPECT_EQ(after.DataResult.EtatCir, 0);
    // A new designation: the locked circuit keeps its own.
    carried.DataSais.zDesiCir.setText(QStringLiteral("Nouvelle"));
    board->Message(platform::WM_APPLY_TO_SELECTION, 13, reinterpret_cast<intptr_t>(&carried));
    // Compared with the record read before the messages: the lock skips C2 without stopping the
    // change for C3.
    EXPECT_EQ(Designation("C2"), c2.DataSais.zDesiCir.text());
    EXPECT_EQ(Designation("C3"), QStringLiteral("Nouvelle"));
}

TEST_F(BoardWorkViewWindow, TheReplaceButtonGivesTheSelectedCircuitsItsStyle)
{
    Open();
    // A block of one column is enough to make the message replace the style. The same message with
    // just an active cell makes a new circuit before that column.
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({Col("C3"), -1}, {Col("C3"), -1}));
    TRecCir before{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), before));
    // If C3 already had this style, the checks below would pass without any change.
    ASSERT_NE(before.DataSais.Style.text(), QStringLiteral("Eclairage"));
    TRecCir carried{};
    carried.DataSais.Style.setText(QStringLiteral("Eclairage"));
    board->Message(platform::WM_APPLY_TO_SELECTION, 2, reinterpret_cast<intptr_t>(&carried));
    TRecCir rec{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), rec));
    EXPECT_EQ(rec.DataSais.Style.text(), QStringLiteral("Eclairage"));
    EXPECT_EQ(rec.DataSais.TypRecepteur, 3);
    // The supply, C1 and C2 come before it, so it is still column 4; a new circuit put before it
    // would make this 5.
    EXPECT_EQ(Col("C3"), 4) << "the circuit keeps its column";
    // One step, which one undo takes back whole.
    EXPECT_EQ(Steps().last(), QStringLiteral("Saisie circuit"));
    Undo();
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), rec));
    EXPECT_EQ(rec.DataSais.Style.text(), before.DataSais.Style.text());
    // The receiver type came with the style, so undo has to bring back both.
    EXPECT_EQ(rec.DataSais.TypRecepteur, before.DataSais.TypRecepteur);
}

// A symbol of the palette applied to the active cell.
TEST_F(BoardWorkViewWindow, AConductorSymbolOnACircuitsRowNineChangesItsContentInOneStepThatUndoTakesBack)
{
    Open();
    QString conductor;
    const TSymboles& bib = board->FModel->Bib();
    // Looks the symbol up by family and kind instead of naming its identifier, and stops at the
    // first match.
    for (int i = 0; i < bib.Count() && conductor.isEmpty(); ++i)
        if (bib.Get(i).FsFnc == 2 && bib.Get(i).FGenre == 1)
            conductor = bib.Get(i).FGUID;
    ASSERT_FALSE(conductor.isEmpty());
    TRecCir before{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), before));
    // The chosen symbol's kind is 1 and becomes the cable's content, so the circuit must start
    // with another one for the change to show.
    ASSERT_NE(int(before.DataSais.CabContenu), 1);
    board->UnifTabGrid->DeSelectBlock();
    // Conductor symbols belong to row 9, whose symbol is ids[8] in the column's line as that array
    // counts from 0.
    board->UnifTabGrid->SetActiveCell({Col("C3"), 9});
    const QStringList steps = Steps();
    board->ApplySymbol(conductor);
    TRecCir after{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), after));
    EXPECT_EQ(int(after.DataSais.CabContenu), 1);
    EXPECT_EQ(after.DataResult.EtatCir, 2);
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    // A symbol's step is named with the circuit's mark, unlike the plain "Saisie circuit" of the
    // messages to the selection.
    EXPECT_EQ(Steps().last(), QStringLiteral("Saisie circuit C3"));
    // After the symbol is applied the active cell goes one row down, from 9 to 10, ready for the
    // next one.
    EXPECT_EQ(board->UnifTabGrid->ActiveCell(), (TSS_CellCoord{Col("C3"), 10}));
    // The column shows the symbol clicked.
    EXPECT_EQ(board->FModel->Bib().GetSymb(board->FModel->SymbScr.At(Col("C3") - 1).ColLine.ids[8]).FGUID, conductor);
    Undo();
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), after));
    EXPECT_EQ(after.DataSais.CabContenu, before.DataSais.CabContenu);
}

TEST_F(BoardWorkViewWindow, ALockedCircuitTakesNoSymbolAndOnlyItsOwnPalettesSymbolsAreDropped)
{
    Open();
    const TSymboles& bib = board->FModel->Bib();
    QString conductor;
    for (int i = 0; i < bib.Count() && conductor.isEmpty(); ++i)
        if (bib.Get(i).FsFnc == 2 && bib.Get(i).FGenre == 1)
            conductor = bib.Get(i).FGUID;
    ASSERT_FALSE(conductor.isEmpty());
    TRecCir c3{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), c3));
    c3.DataSais.Verrou = true;
    ASSERT_TRUE(Doc().EcritCir(board->FModel->SymbScr.At(Col("C3") - 1).wNoCir, c3, false, nullptr));
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 9});
    const QStringList steps = Steps();
    board->ApplySymbol(conductor);
    TRecCir after{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C3"), after));
    EXPECT_EQ(after.DataSais.CabContenu, c3.DataSais.CabContenu);
    // The lock is checked before a step is opened, so the journal stays as it was and has no empty
    // entry.
    EXPECT_EQ(Steps(), steps);
    // A symbol of another project window's palette is refused; this one's is taken.
    int other = 0;
    // The owner is just an address to compare with the board's document, so any other object will
    // do for a foreign window.
    TSymbolDragObject foreign(conductor, &other);
    EXPECT_EQ(board->DropKindOf(&foreign, Qt::NoModifier), TDropKind::None);
    TSymbolDragObject own(conductor, &Doc());
    EXPECT_EQ(board->DropKindOf(&own, Qt::NoModifier), TDropKind::PaletteSymbol);
    // Hovering the empty column after the last: a symbol is not taken there.
    EXPECT_FALSE(HoverAccepted(TDropKind::PaletteSymbol, board->GetNbCirsOnTab() + 1, 3, board->GetNbCirsOnTab()));
}

// A circuit style of the launch pad dropped on the diagram.
TEST_F(BoardWorkViewWindow, AStyleDroppedAfterTheLastColumnIsANewCircuitInOneStepAndOnAColumnTakesItsPlace)
{
    Open();
    TStyleDragObject motor(QStringLiteral("Moteur"), &Doc());
    int other = 0;
    TStyleDragObject foreign(QStringLiteral("Moteur"), &other);
    EXPECT_EQ(board->DropKindOf(&motor, Qt::NoModifier), TDropKind::CircuitStyle);
    EXPECT_EQ(board->DropKindOf(&foreign, Qt::NoModifier), TDropKind::None);
    QTableView* view = board->UnifTabGrid->View();
    const int n = board->GetNbCirsOnTab();
    const QRect last = view->visualRect(view->model()->index(2, n - 1));
    // Twenty pixels right of the last column, at the height of row 3: this is where the grid's
    // empty column is.
    const QPoint after(last.right() + 20, last.center().y());
    // Makes sure that the point lies inside the viewport; outside it the hover would be one beyond
    // the edge, which moves the active cell instead.
    ASSERT_LT(after.x(), view->viewport()->width());
    const int circuits = Doc().Circuits().Count();
    const QStringList steps = Steps();
    // The same point is good for a style, which can make a new circuit, and not for a palette
    // symbol, which needs an existing one.
    EXPECT_TRUE(board->UnifTabGridDragOver(TDropKind::CircuitStyle, after, true));
    EXPECT_FALSE(board->UnifTabGridDragOver(TDropKind::PaletteSymbol, after, true));
    ASSERT_TRUE(board->UnifTabGridDragDrop(&motor, Qt::NoModifier, after));
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    ASSERT_EQ(board->GetNbCirsOnTab(), n + 1);
    TRecCir added{};
    // The new circuit is the last of n + 1 columns, so its index from 0 is n. The cast picks the
    // LitCir that takes a circuit's number.
    ASSERT_TRUE(Doc().LitCir(int(board->FModel->SymbScr.At(n).wNoCir), added));
    EXPECT_EQ(added.DataSais.TypRecepteur, 1);
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Nouveau circuit"));
    Undo();
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    // Undo brings back the records; the reload makes the columns match before C2 is looked up.
    board->ChangeCurTab(true);
    // On C2's column (the active cell): the new circuit comes before C2.
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C2"), 3});
    const QPoint onC2 = view->visualRect(view->model()->index(2, Col("C2") - 1)).center();
    ASSERT_TRUE(board->UnifTabGridDragDrop(&motor, Qt::NoModifier, onC2));
    EXPECT_EQ(Col("C2"), 4) << "C2 moves one column right";
    TRecCir taken{};
    // C2 is now column 4, so index 4 - 2 = 2 is column 3, just left of it, where the new circuit
    // must be.
    ASSERT_TRUE(Doc().LitCir(int(board->FModel->SymbScr.At(Col("C2") - 2).wNoCir), taken));
    EXPECT_EQ(taken.DataSais.TypRecepteur, 1);
}

} // namespace

// The buttons of the launch pads dragged onto the diagram.
TEST_F(BoardWorkViewWindow, ALaunchPadButtonOfThisWindowIsTakenAsAStyleOrABlockByItsPad)
{
    Open();
    // Declared before the pads it is the parent of: they are destroyed first and take themselves
    // off its list of children, so nothing is deleted twice.
    QWidget host;
    // The two pads differ in name alone, and that is what makes their buttons a style or a block
    // further down.
    TLaunchPadCir styles(QStringLiteral("LaunchPadStyles"), &Doc(), &host);
    TLaunchPadCir blocks(QStringLiteral("LaunchPadBlocs"), &Doc(), &host);
    TCirArray none;
    TCirButton* motorButton = styles.AddButton(QSize(68, 180), none, QStringLiteral("Moteur"));
    motorButton->BtnName = QStringLiteral("Moteur");
    TCirButton* blockButton = blocks.AddButton(QSize(68, 180), none, QStringLiteral("Bloc"));
    // A block button is known by its block's number, a style button by its name.
    blockButton->BtnIndex = 2;
    int other = 0;
    struct Case {
        const TCirButton* button;
        const void* owner;
        TDropKind kind;
    } cases[] = {
        {motorButton, &Doc(), TDropKind::CircuitStyle},
        {blockButton, &Doc(), TDropKind::CircuitBlock},
        {motorButton, &other, TDropKind::None},
        {blockButton, &other, TDropKind::None},
    };
    for (const Case& c : cases) {
        TCirButtonDragObject drag(c.button, c.owner);
        EXPECT_EQ(board->DropKindOf(&drag, Qt::NoModifier), c.kind);
    }
    // A block goes, like a style, on any column up to the empty one after the last.
    const int n = board->GetNbCirsOnTab();
    // With six columns the empty one, number 7, is taken and number 8 is not.
    EXPECT_TRUE(HoverAccepted(TDropKind::CircuitBlock, n + 1, 3, n));
    EXPECT_FALSE(HoverAccepted(TDropKind::CircuitBlock, n + 2, 3, n));
    // The style button dropped after the last column: a new motor circuit in one step.
    QTableView* view = board->UnifTabGrid->View();
    const QRect last = view->visualRect(view->model()->index(2, n - 1));
    const QPoint after(last.right() + 20, last.center().y());
    const int circuits = Doc().Circuits().Count();
    const QStringList steps = Steps();
    TCirButtonDragObject motor(motorButton, &Doc());
    ASSERT_TRUE(board->UnifTabGridDragDrop(&motor, Qt::NoModifier, after));
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    Undo();
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    // Without the block file the block button inserts nothing and opens no step.
    board->ChangeCurTab(true);
    TCirButtonDragObject block(blockButton, &Doc());
    EXPECT_FALSE(board->UnifTabGridDragDrop(&block, Qt::NoModifier, after));
    // The journal is compared with the list taken before the motor was dropped; Undo has removed
    // that step, so the two must be equal again.
    EXPECT_EQ(Steps(), steps);
}

// Circuits dragged from a view are known by its project window (pads take only their own window's).
TEST_F(BoardWorkViewWindow, ACircuitDragIsKnownByTheProjectWindowOfItsView)
{
    Open();
    // The board is a widget inside the project window, so its project is found from there; a
    // widget outside any such window, or none at all, gives null.
    EXPECT_EQ(DragSourceProject(board), &Doc());
    QWidget stray;
    EXPECT_EQ(DragSourceProject(&stray), nullptr);
    EXPECT_EQ(DragSourceProject(nullptr), nullptr);
}

// A standard diagram of the library window double-clicked: in click mode it
// becomes a picture of the board diagram's active column; in drag mode nothing.
TEST_F(BoardWorkViewWindow, AStandardDiagramDoubleClickedInClickModeIsAPictureOfTheActiveColumn)
{
    Open();
    TMDIChild& c = Doc();
    ASSERT_TRUE(c.DB_CFG);
    c.DB_CFG->open();
    platform::UpgradeSchemaFromModel(*c.DB_CFG, QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"));
    TFrmSymbTools* tools = w->ToolWindows()->SymbTools();
    ASSERT_NE(tools, nullptr);
    // The files are looked up in the delivered folder, so the test does not depend on one
    // particular diagram's name.
    const QStringList shipped = DiagramFiles(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Schemas/"),
                                             DiagramFilterOf(QStringLiteral("AutoCAD Files")));
    ASSERT_FALSE(shipped.isEmpty());
    TThumbView* view = tools->ThumbSchema();
    view->SetFilter(DiagramFilterOf(QStringLiteral("AutoCAD Files")));
    view->SetFolder(QFileInfo(shipped.first()).absolutePath());
    ASSERT_GT(view->count(), 0);
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 4});
    const int before = board->ImageListUnif->Count();
    // Drag mode comes first, when the list must stay as it was. The same call on the same file
    // then works in click mode, so the mode alone decides.
    tools->SetDrawSymbMode(TDrawingSymb::dsm_Drag);
    view->OnOpen(view->FileAt(0));
    EXPECT_EQ(board->ImageListUnif->Count(), before);
    tools->SetDrawSymbMode(TDrawingSymb::dsm_Click);
    view->OnOpen(view->FileAt(0));
    ASSERT_EQ(board->ImageListUnif->Count(), before + 1);
    TInsertImgEx r;
    // The list counts from 0, so the old count is the index of the new picture.
    board->ImageListUnif->GetItem(before, r);
    // File names are compared without their folders, since the stored path need not be the one the
    // file was taken from.
    EXPECT_EQ(QFileInfo(r.FileName.text()).fileName(), QFileInfo(view->FileAt(0)).fileName());
}

TEST_F(BoardWorkViewWindow, ThePalettesPropertiesBrowserTellsItsProjectWindowAroundItsDrawing)
{
    Open();
    TFrmSymbTools* tools = w->ToolWindows()->SymbTools();
    ASSERT_NE(tools, nullptr);
    TSymbPanel* palette = tools->SymbPanel();
    ASSERT_NE(palette, nullptr);
    palette->SetsFnc(palette->Family());
    palette->SetDrawSymbMode(TDrawingSymb::dsm_Drag);
    palette->PressCell(0, 0);
    ASSERT_FALSE(palette->ActiveSymb().isEmpty());
    // An arbitrary value that can be recognised: the drawing changes it for a while and must put
    // it back.
    Doc().CellToDraw = 7;
    int during = 0, cellAfter = 0;
    bool shown = false, notified = false;
    // Queued before the dialog opens, because ShowCurSymb does not return until the dialog closes.
    // The timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        if (auto* form = qobject_cast<TSymbPropForm*>(QApplication::activeModalWidget())) {
            shown = true;
            // A copy of the window's handler, kept so that the wrapper installed below can still
            // call it and look at CellToDraw right after.
            auto notify = form->FOnNotifyPaint;
            notified = bool(notify);
            if (notify)
                form->FOnNotifyPaint = [&, notify](int v) {
                    const int answer = notify(v);
                    if (v == -2)
                        during = Doc().CellToDraw;
                    return answer;
                };
            // Grabbing the widget makes it paint at once, so the handler has run by the next line.
            form->PaintBox1->grab();
            cellAfter = Doc().CellToDraw;
            // Closes the dialog; without it ShowCurSymb would go on waiting.
            form->reject();
        }
    });
    palette->ShowCurSymb();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(notified);
    // While the symbol is drawn the project window's CellToDraw is -2, and the next check finds
    // the 7 again once the drawing is done.
    EXPECT_EQ(during, -2);
    EXPECT_EQ(cellAfter, 7);
}

// The older mode where each column keeps its own picture in its circuit.
TEST_F(BoardWorkViewWindow, WithPicturesInTheCircuitsTheWindowsPictureCommandsWorkOnTheColumns)
{
    Open();
    // From here a picture belongs to its circuit's record and not to the list, so the same
    // commands must read and write the columns.
    board->ImagesInDB = false;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString file = dir.filePath("plan.png");
    ASSERT_TRUE(picture.save(file));
    const auto circuit = [&](const char* mark) {
        TRecCir rec{};
        EXPECT_TRUE(Doc().LitCir(QString::fromLatin1(mark), rec));
        return rec;
    };
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 4});
    // In this mode there may be no picture list at all, hence the check for null here and below.
    const int pictures = board->ImageListUnif ? board->ImageListUnif->Count() : 0;
    board->DoInsertImage(file, 0, false, false);
    // Stored relative to the project's folder.
    const QString stored = QStringLiteral("$[CURAFR]plan.png");
    EXPECT_EQ(circuit("C3").Img.FileName.text(), stored);
    EXPECT_EQ(circuit("C3").Img.y0, 35);
    EXPECT_EQ(Steps().last(), QStringLiteral("Insérer schéma annexe"));
    // If there is a list it must not have grown: the picture went to the circuit alone.
    if (board->ImageListUnif) {
        EXPECT_EQ(board->ImageListUnif->Count(), pictures);
    }
    // Its properties: the place edited, one step that undo takes back.
    board->FImageSelected = Col("C3");
    // In this mode FImageSelected holds a grid column, 4 for C3, and not an index in the list. The
    // handler stands in for the dialog, and returning true accepts the edit.
    board->OnEditColumnImage = [](TPropSchemaModel& model) {
        model.SetX0(60);
        return true;
    };
    board->Propritsduschma1Click();
    EXPECT_EQ(circuit("C3").Img.x0, 60);
    EXPECT_EQ(Steps().last(), QStringLiteral("Modification schéma annexe"));
    Undo();
    EXPECT_NE(circuit("C3").Img.x0, 60);
    // Copied: the column's record, the file as text; pasted on C4.
    board->FImageSelected = Col("C3");
    board->DoCopy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The record goes to the clipboard with a fixed size, so a changed layout would show here.
    EXPECT_EQ(copied->data(QStringLiteral("FERLAN5 UNIFTAB IMAGE FORMAT")).size(), 539);
    // The text is the file's full path, while the record keeps the form with the project folder's
    // macro.
    EXPECT_EQ(copied->text(), file);
    // The paste goes to the active column, whichever column the picture was copied from.
    board->UnifTabGrid->SetActiveCell({Col("C4"), 1});
    board->DoPaste();
    EXPECT_EQ(circuit("C4").Img.FileName.text(), stored);
    // Deleted with the selection.
    board->FImageSelected = Col("C3");
    EXPECT_TRUE(board->DoDelete());
    EXPECT_TRUE(circuit("C3").Img.FileName.isEmpty());
    EXPECT_EQ(Steps().last(), QStringLiteral("Suppression schéma annexe"));
    // The picture is gone, so the selection must go back to none; otherwise the lock commands and
    // the circuit selection would stay off.
    EXPECT_EQ(board->FImageSelected, -1);
}
