// Records inserted at a board diagram column of a project window: circuits
// before or after a column's circuit, new associated circuits, and typical
// blocks saved from the selected columns and inserted again.
#include "boarddiagram/block_clipboard.h"
#include "boarddiagram/launch_pad.h"
#include "boarddiagram/symbol_tools.h"
#include "circuits/style_chooser_project.h"
#include "document/typical_block_list.h"
#include "projectwindow/tool_windows.h"
#include "records/typical_block_header.h"
#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "document/idx.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/schema_upgrade.h"
#include "platform/sql/sql_connection.h"
#include "platform/window_messages.h"
#include "services/folders.h"
#include "records/tt_rec.h"
#include "board_window_fixture.h"
#include "services/main_window_services.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QGuiApplication>
#include <QScreen>
#include <QMenu>
#include <QTableView>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace fer;
using namespace fer::test;

namespace {

// Drives the board diagram's insert commands on a copy of the sample project and checks the
// records, the order of the columns and the undo journal. Open shows the TGBT distribution, whose
// circuit columns are C1 to C5 after one incoming column, and has dialogs answered with OK while
// their texts collect in shown. A test puts the active cell or a block on a column, calls the
// board or sends it a window message, then reads the result back through Doc() and Columns().
// Cases that insert something are undone and the tab is reloaded, so that the next case starts
// from the same columns.
struct BoardInsertion : BoardWindowTest {
    QStringList shown;
    void Open()
    {
        // Installed before the window opens, so a dialog raised during opening is answered too
        // instead of waiting for a user. Its text also lands in shown, which is why tests that
        // count messages clear the list first.
        platform::AnswerDialogsWith(shown, mrOk);
        OpenBoard();
        // A failed ASSERT leaves Open alone and not the calling test, and it compiles here because
        // Open returns void.
        ASSERT_TRUE(SetCurrentDistribution(Doc(), QStringLiteral("TGBT")));
        // Loads the columns of the distribution just made current; Col and Columns read them from
        // FModel, so they mean nothing before this call.
        board->ChangeCurTab(true);
        // Without a block the commands work on the active column. With one, a style would replace
        // the style of the block's circuits instead of making new ones.
        board->UnifTabGrid->DeSelectBlock();
    }
    // The hook is static state and works with this object's shown list, so it must be reset before
    // the object goes.
    void TearDown() override { platform::DialogTestHook::reset(); }
    // The names under the circuit columns, left to right.
    QStringList Columns() const
    {
        QStringList names;
        // Starting at FNbIdxArr skips the incoming columns, so index 0 is the first circuit. With
        // one incoming column C3 has index 2 here and grid column 2 + 1 + 1 = 4.
        for (int i = board->FModel->FNbIdxArr; i < board->FModel->SymbScr.Count(); ++i)
            names << board->FModel->SymbScr.At(i).Name;
        return names;
    }
    // The records: one circuit like `mark`.
    void CircuitLike(const char* mark, TCirArray& records)
    {
        // The copy still carries the mark of the circuit it was read from; giving it a mark of its
        // own is left to the insertion, and the first test checks that.
        TRecCir rec{};
        EXPECT_TRUE(Doc().LitCir(QString::fromLatin1(mark), rec));
        records.Clear();
        records.Add(TTRec::from(rec));
    }
};

TEST_F(BoardInsertion, ACircuitGoesBeforeOrAfterTheColumnsCircuitOrAtTheEndOnTheEmptyColumn)
{
    Open();
    const QStringList start = Columns();
    ASSERT_EQ(start, QStringList({"C1", "C2", "C3", "C4", "C5"}));
    struct Case {
        const char* where;
        bool after;
        // Before C3 the new circuit takes index 2 and after it index 3, before C1 it takes index
        // 0, and on the empty column it follows the five others at index 5.
        int at; // the new circuit's place among the circuit columns
    } cases[] = {{"C3", false, 2}, {"C3", true, 3}, {"C1", false, 0}, {"", true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // An empty mark picks the empty column after the last one: six columns are shown, so the
        // grid column is 7.
        const int col = *c.where ? Col(QString::fromLatin1(c.where)) : board->FModel->SymbScr.Count() + 1;
        board->UnifTabGrid->SetActiveCell({col, 3});
        TCirArray records;
        CircuitLike("C2", records);
        const QStringList steps = Steps();
        {
            // The inner braces end the edit step before the journal is read, so that the insertion
            // counts as one entry.
            TEditStep step(Doc(), QStringLiteral("Coller"));
            // InsertCirArrayAt returns the number of circuits it inserted, here the single record
            // passed.
            EXPECT_EQ(board->InsertCirArrayAt(col, records, 0, c.after), 1);
        }
        const QStringList now = Columns();
        // Has to stop the case on failure, because c.at indexes the list just below.
        ASSERT_EQ(now.size(), 6);
        // The record was copied from C2, so a name outside the starting list shows that the
        // insertion gave the new circuit its own mark.
        EXPECT_FALSE(start.contains(now[c.at])) << now.join(QLatin1Char(' ')).toStdString();
        // With the new name taken out, the old ones must stand in their old order: nothing was
        // moved, renamed or lost.
        QStringList rest = now;
        rest.removeAt(c.at);
        EXPECT_EQ(rest, start);
        // After C3 in column 4, the new circuit stands in column 5 and the active cell is expected
        // there. The two other kinds of case, before a circuit and on the empty column, make no
        // claim about the active cell.
        if (c.after && *c.where) {
            EXPECT_EQ(board->UnifTabGrid->ActiveCell().Col, col + 1) << "the active cell stays on its circuit";
        }
        // One more entry means that the single Undo below takes back the whole insertion.
        ASSERT_EQ(Steps().size(), steps.size() + 1);
        Undo();
        // Undo restores the records; the columns are then reloaded before they are compared, and
        // the next case relies on them.
        board->ChangeCurTab(true);
        EXPECT_EQ(Columns(), start);
    }
}

TEST_F(BoardInsertion, OnlyAssociatedCircuitsGoOnAnIncomingColumn)
{
    Open();
    // Column 1 is used below as an incoming column, which holds only if the distribution has at
    // least one.
    ASSERT_GE(board->FModel->FNbIdxArr, 1);
    const int circuits = Doc().Circuits().Count();
    TCirArray records;
    CircuitLike("C2", records);
    shown.clear();
    // The refusal shows twice, as a count of 0 inserted and as one message to the user, while the
    // circuit list keeps its length.
    EXPECT_EQ(board->InsertCirArrayAt(1, records, 0, false), 0);
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(kPasteOnIncoming)) << shown[0].toStdString();
}

TEST_F(BoardInsertion, ANewAssociatedCircuitBelongsToTheActiveColumnsCircuitAndIsOneUndoStep)
{
    Open();
    const int col = Col("C3");
    // The message carries no column, so the active cell decides which circuit the new one is
    // associated with.
    board->UnifTabGrid->SetActiveCell({col, 2});
    const int associated = Doc().CircuitsAsso().Count();
    const QStringList steps = Steps();
    // The last argument gives the side: 1 inserts after the active circuit, 0 before it, as the
    // second half of the test does.
    EXPECT_EQ(board->Message(platform::WM_INSERT_ASSOCIATED, 0, 1), 0);
    ASSERT_EQ(Doc().CircuitsAsso().Count(), associated + 1);
    // GetIdx counts from 1, so the entry just added at the end is number associated + 1. If there
    // were none before, that is number 1.
    const TIdx* idx = Doc().CircuitsAsso().GetIdx(associated + 1);
    ASSERT_NE(idx, nullptr);
    // The link to the parent is kept by name: RepAval of the associated circuit holds the mark C3.
    EXPECT_EQ(idx->Cir.RepAval.text(), QStringLiteral("C3"));
    ASSERT_EQ(Steps().size(), steps.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Saisie circuit"));
    // Inserted after its circuit: the active cell stays on C3.
    EXPECT_EQ(board->UnifTabGrid->ActiveCell().Col, Col("C3"));
    Undo();
    EXPECT_EQ(Doc().CircuitsAsso().Count(), associated);
    // Before its circuit: C3 moves one column right.
    board->ChangeCurTab(true);
    board->UnifTabGrid->SetActiveCell({col, 2});
    EXPECT_EQ(board->Message(platform::WM_INSERT_ASSOCIATED, 0, 0), 0);
    // Here col is the column C3 had before, and Col looks the mark up again: from column 4 it has
    // moved to 5.
    EXPECT_EQ(Col("C3"), col + 1);
}

TEST_F(BoardInsertion, TheBlocksPadListsEachOfItsBlocksOnceInTheNewCircuitMenu)
{
    BlockStore store;
    // Makes the in-memory store the main window's services while the test runs, so it comes before
    // the window is opened.
    TMainWindowServicesScope scope(&store);
    Open();
    TCirArray motor;
    CircuitLike("C2", motor);
    store.AddTypicalBlock(motor);
    store.AddTypicalBlock(motor);
    store.AddTypicalBlock(motor);
    // Block 2 is of a kind the pad never offers (an inverter, 14).
    TListSchmType index;
    // Indexed by block number less one: blocks 1 and 3 are of a kind the pad offers, block 2 is
    // not.
    const uint8_t kinds[] = {1, 14, 1};
    for (int n = 1; n <= 3; ++n) {
        TItemSType head{};
        head.Name.setText(QStringLiteral("B%1").arg(n));
        head.Designat.setText(QStringLiteral("Bloc %1").arg(n));
        if (n == 3)
            head.Info.setText(QStringLiteral("un moteur"));
        head.Nbre = 1;
        index.Add(n, 0, head, true, kinds[n - 1]);
    }
    // The lambda refers to the local index, so it is taken out again as soon as the pad has been
    // filled.
    StyleChooserProject().TypicalBlocks = [&index]() -> const TListSchmType* { return &index; };
    TFrmSymbTools* tools = w->ToolWindows()->SymbTools();
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(Doc().MenuBlocs);
    // Filled twice (a block renamed, deleted): still one entry per block.
    tools->InitLPCShemaType();
    // The second call must replace the entries of the first; if it added to them, the menu would
    // hold four actions instead of two.
    tools->InitLPCShemaType();
    StyleChooserProject().TypicalBlocks = nullptr;
    QStringList captions, hints;
    QList<int> numbers;
    for (QAction* a : Doc().MenuBlocs->actions()) {
        captions << a->text();
        hints << a->statusTip();
        // The action carries the block's number and not its place in the menu: the second entry
        // has 3, since block 2 is left out.
        numbers << a->data().toInt();
    }
    // The caption comes from Designat and not from Name, and Info becomes the hint, which stays
    // empty for a block without one.
    EXPECT_EQ(captions, (QStringList{"Bloc 1", "Bloc 3"}));
    EXPECT_EQ(hints, (QStringList{"", "un moteur"}));
    EXPECT_EQ(numbers, (QList<int>{1, 3}));
    EXPECT_EQ(tools->BlocksPad()->Count(), 2);
}

TEST_F(BoardInsertion, ATypicalBlockSavedFromColumnsIsInsertedAsManyTimesAsAskedWithShiftHeld)
{
    BlockStore store;
    TMainWindowServicesScope scope(&store);
    Open();
    // The block covers C2 and C3, so the saved typical block must hold two records in column
    // order, C2 first.
    board->UnifTabGrid->SetSelectBlock({Col("C2"), 1}, {Col("C3"), -1});
    ASSERT_TRUE(board->WriteSType());
    ASSERT_EQ(store.blocks.size(), 1u);
    ASSERT_EQ(store.blocks[0].size(), 2u);
    EXPECT_EQ(store.blocks[0][0].Cir.DataSais.RepCir.text(), QStringLiteral("C2"));
    // The selection has served to save the block; from here the insertion place comes from the
    // active cell.
    board->UnifTabGrid->DeSelectBlock();

    struct Case {
        Qt::KeyboardModifiers keys;
        const char* answer; // the number asked for; null when nothing is asked
        // The saved block holds two circuits, so the count is twice the number asked for: 1 x 2 =
        // 2 with no key held, 3 x 2 = 6 with Shift, and 0 for an answer of 0.
        int added;
    } cases[] = {{Qt::NoModifier, nullptr, 2}, {Qt::ShiftModifier, "3", 6}, {Qt::ControlModifier, "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "no question");
        // Stands in for the keyboard, so no real key is needed. It refers to the loop's c and is
        // therefore replaced right after the loop.
        board->KeyState = [&c] { return c.keys; };
        board->UnifTabGrid->SetActiveCell({Col("C4"), 3});
        if (c.answer)
            platform::DialogTestHook::push(platform::DialogAnswer{mrOk, std::nullopt, QString::fromLatin1(c.answer)});
        const int circuits = Doc().Circuits().Count();
        const QStringList steps = Steps();
        // The first argument is the block's number, counted from 1 as in ReadTypicalBlock, so this
        // is the block saved above.
        board->Message(platform::WM_INSERT_TYPICAL_BLOCK, 1, 0);
        EXPECT_EQ(Doc().Circuits().Count(), circuits + c.added);
        // An answer of 0 must not open a step either. The case ends here because an Undo would
        // take back something older than this case.
        if (c.added == 0) {
            EXPECT_EQ(Steps(), steps);
            continue;
        }
        ASSERT_EQ(Steps().size(), steps.size() + 1);
        EXPECT_EQ(Steps().last(), QStringLiteral("Insertion de bloc"));
        // C4 starts at index 3 and moves right by the circuits put before it: to 5 for two of
        // them, to 9 for six.
        EXPECT_EQ(Columns().indexOf(QStringLiteral("C4")), 3 + c.added) << "before the active column's circuit";
        Undo();
        board->ChangeCurTab(true);
    }
    // Ordinary circuits are refused on an incoming column.
    board->KeyState = [] { return Qt::KeyboardModifiers(); };
    board->UnifTabGrid->SetActiveCell({1, 3});
    const int circuits = Doc().Circuits().Count();
    shown.clear();
    board->Message(platform::WM_INSERT_TYPICAL_BLOCK, 1, 0);
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(kPasteOnIncoming));
}

TEST_F(BoardInsertion, AStyleWithoutABlockMakesAsManyNewCircuitsAsAskedBeforeTheActiveColumn)
{
    Open();
    TRecCir carried{};
    carried.DataSais.Style.setText(QStringLiteral("Eclairage"));
    struct Case {
        Qt::KeyboardModifiers keys;
        // The optional and the pointer in it give three states: no question expected, a cancelled
        // dialog, or the text of an answer.
        std::optional<const char*> answer; // none: nothing asked; null: cancelled
        int count;                         // the message's number of circuits
        int added;
    } cases[] = {{Qt::NoModifier, std::nullopt, 0, 1}, {Qt::NoModifier, std::nullopt, 2, 2},
                 {Qt::ControlModifier, "3", 0, 3},     {Qt::ShiftModifier, "0", 0, 0},
                 {Qt::ControlModifier, nullptr, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        board->KeyState = [&c] { return c.keys; };
        board->UnifTabGrid->SetActiveCell({Col("C3"), 3});
        // Tests the optional, not the pointer in it, so a null pointer still pushes an answer, the
        // cancelling one.
        if (c.answer)
            platform::DialogTestHook::push(*c.answer ? platform::DialogAnswer{mrOk, std::nullopt, QString::fromLatin1(*c.answer)}
                                                     : platform::DialogAnswer{mrCancel, std::nullopt, QString()});
        const int circuits = Doc().Circuits().Count();
        const QStringList steps = Steps();
        // The low 16 bits say what to apply, 2 for the style, and the high 16 bits give the number
        // of circuits: 2 of them make 2 + 2 x 65536 = 131074. A count of 0 makes one circuit
        // unless a key brings up the question. The record travels as a pointer and must outlive
        // the call.
        board->Message(platform::WM_APPLY_TO_SELECTION, 2 | (c.count << 16), reinterpret_cast<intptr_t>(&carried));
        EXPECT_EQ(Doc().Circuits().Count(), circuits + c.added);
        if (c.added == 0) {
            EXPECT_EQ(Steps(), steps);
            continue;
        }
        const QStringList columns = Columns();
        // C3 starts at index 2, so three new circuits push it to index 5, and index 2 then holds a
        // new one, read back just below.
        EXPECT_EQ(columns.indexOf(QStringLiteral("C3")), 2 + c.added) << "made before C3";
        TRecCir made{};
        ASSERT_TRUE(Doc().LitCir(columns[2], made));
        EXPECT_EQ(made.DataSais.Style.text(), QStringLiteral("Eclairage"));
        // The carried record sets the style alone, so the receiver type 3 must have come from the
        // style.
        EXPECT_EQ(made.DataSais.TypRecepteur, 3);
        ASSERT_EQ(Steps().size(), steps.size() + 1);
        EXPECT_EQ(Steps().last(), QStringLiteral("Saisie circuit"));
        Undo();
        board->ChangeCurTab(true);
        EXPECT_EQ(Columns(), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    }
    // An ordinary style makes nothing on an incoming column.
    board->KeyState = [] { return Qt::KeyboardModifiers(); };
    board->UnifTabGrid->SetActiveCell({1, 3});
    const int circuits = Doc().Circuits().Count();
    board->Message(platform::WM_APPLY_TO_SELECTION, 2, reinterpret_cast<intptr_t>(&carried));
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
}

TEST_F(BoardInsertion, ThePopupsNewCircuitMenuMakesACircuitOfTheChosenStyleOrReplacesABlocksStyle)
{
    // Records the page asked for instead of opening a dialog; -1 tells that nothing was asked.
    struct Preferences : TMainWindowServices {
        int page = -1;
        void ExecutePreferencesAt(int p) override { page = p; }
    } preferences;
    TMainWindowServicesScope scope(&preferences);
    Open();
    board->UnifTabGrid->SetActiveCell({Col("C2"), 3});
    QTableView* view = board->UnifTabGrid->View();
    // The Qt model counts from 0 and the grid's cells from 1, so index(2, Col - 1) is row 3 of C2,
    // the active cell.
    const QPoint onC2 = view->visualRect(view->model()->index(2, Col("C2") - 1)).center();
    board->PopupMenu1Popup(onC2);
    ASSERT_NE(board->NouveauCircuit1, nullptr);
    // "Options de saisie" opens the preferences on the board diagram's page.
    ASSERT_TRUE(board->Optionsoutilsaisie->isEnabled());
    board->Optionsoutilsaisie->trigger();
    EXPECT_EQ(preferences.page, 4);
    // The current distribution's form is the project window's.
    EXPECT_TRUE(board->InformationsDistribution1->isEnabled());
    EXPECT_TRUE(board->NouveauCircuit1->isEnabled());
    EXPECT_EQ(board->NouveauCircuit1->title(), QStringLiteral("Nouveau circuit"));
    QAction* lighting = nullptr;
    // Searches through nested menus as well, and leaves out an action that itself opens a menu
    // under the same text.
    for (QAction* a : board->NouveauCircuit1->findChildren<QAction*>())
        if (a->text() == QLatin1String("Eclairage") && !a->menu())
            lighting = a;
    ASSERT_NE(lighting, nullptr);
    const int circuits = Doc().Circuits().Count();
    lighting->trigger();
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    // C2 moves from index 1 to 2, so the new circuit was made before it.
    EXPECT_EQ(Columns().indexOf(QStringLiteral("C2")), 2);
    EXPECT_EQ(Steps().last(), QStringLiteral("Saisie circuit"));
    // On a block the chosen style replaces its circuits' and makes none.
    board->ChangeCurTab(true);
    ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({Col("C3"), -1}, {Col("C4"), -1}));
    // The popup opens over C2, outside the block, yet the style must go to C3 and C4: the
    // selection decides, not the point clicked. The action is looked up again since the menu was
    // prepared anew.
    board->PopupMenu1Popup(onC2);
    lighting = nullptr;
    for (QAction* a : board->NouveauCircuit1->findChildren<QAction*>())
        if (a->text() == QLatin1String("Eclairage") && !a->menu())
            lighting = a;
    ASSERT_NE(lighting, nullptr);
    lighting->trigger();
    // Still the one circuit added earlier, which was not undone: the block has gained none.
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    for (const char* mark : {"C3", "C4"}) {
        TRecCir rec{};
        ASSERT_TRUE(Doc().LitCir(QString::fromLatin1(mark), rec));
        EXPECT_EQ(rec.DataSais.Style.text(), QStringLiteral("Eclairage")) << mark;
    }
}

TEST_F(BoardInsertion, TheDragPictureOfSelectedColumnsIsTenPixelsACellAndElevenCellsHigh)
{
    Open();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Ten pixels at 96 dots per inch, scaled with the screen: 12.5 at 120.
    const double u = 10.0 * (screen ? screen->logicalDotsPerInchX() : 96.0) / 96.0;
    for (const bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        board->FGeometry.displayImg = pictures;
        ASSERT_TRUE(board->UnifTabGrid->SetSelectBlock({Col("C2"), -1}, {Col("C4"), -1}));
        const QPixmap three = board->GetDragImages();
        ASSERT_FALSE(three.isNull());
        // A cell is three times as wide with pictures: at 96 dots per inch three columns give 30
        // pixels without and 90 with them. Rounding comes last: at 120 dots per inch 37.5 gives
        // 38, where rounding each cell would give 39.
        EXPECT_EQ(three.width(), int(std::lround(u * (pictures ? 3.0 : 1.0) * 3)));
        EXPECT_EQ(three.height(), int(std::lround(u * 11)));
        // Without a block: the active column alone.
        board->UnifTabGrid->DeSelectBlock();
        board->UnifTabGrid->SetActiveCell({Col("C2"), 3});
        EXPECT_EQ(board->GetDragImages().width(), int(std::lround(u * (pictures ? 3.0 : 1.0))));
    }
}

TEST_F(BoardInsertion, AStandardDiagramChosenInThePickerIsInsertedOnTheActiveColumnUnlessCancelledOrLocked)
{
    Open();
    // The working copy's picture table, as opening does when the program's model is installed.
    ASSERT_TRUE(Doc().DB_CFG);
    Doc().DB_CFG->open();
    platform::UpgradeSchemaFromModel(*Doc().DB_CFG, QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QString file = dir.filePath("schema.png");
    ASSERT_TRUE(picture.save(file));
    QString asked;
    QString answer;
    // Replaces the picker. Both variables are captured by reference, so answer can change between
    // two triggers; left null it counts as a cancel.
    board->OnChooseStandardDiagram = [&](const QString& folder) {
        asked = folder;
        return answer;
    };
    board->UnifTabGrid->SetActiveCell({Col("C3"), 4});
    QTableView* view = board->UnifTabGrid->View();
    const QPoint onC3 = view->visualRect(view->model()->index(3, Col("C3") - 1)).center();
    board->PopupMenu1Popup(onC3);
    ASSERT_TRUE(board->InsererImageFerlan->isEnabled());
    // Cancelled: nothing.
    board->InsererImageFerlan->trigger();
    EXPECT_EQ(asked, Folders().RepSchFer());
    EXPECT_EQ(board->ImageListUnif->Count(), 0);
    answer = file;
    board->InsererImageFerlan->trigger();
    ASSERT_EQ(board->ImageListUnif->Count(), 1);
    TInsertImgEx r;
    board->ImageListUnif->GetItem(0, r);
    // Stored beside the project, under the project folder's macro.
    EXPECT_TRUE(r.FileName.text().endsWith(QStringLiteral("schema.png"))) << r.FileName.text().toStdString();
    // A locked column takes none and the item is off.
    TRecCir c4{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C4"), c4));
    c4.DataSais.Verrou = true;
    ASSERT_TRUE(Doc().EcritCir(QStringLiteral("C4"), c4, nullptr));
    // Reloads the columns so that the board sees the lock just written to the record.
    board->ChangeCurTab(true);
    board->UnifTabGrid->SetActiveCell({Col("C4"), 4});
    // Called directly, so that the command itself has to refuse and not just its menu item. The
    // picker would still answer with a valid file, so the unchanged count comes from the lock.
    board->InsertSchemaFerlan();
    EXPECT_EQ(board->ImageListUnif->Count(), 1);
    board->PopupMenu1Popup(view->visualRect(view->model()->index(3, Col("C4") - 1)).center());
    EXPECT_FALSE(board->InsererImageFerlan->isEnabled());
}

} // namespace
