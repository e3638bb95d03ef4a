// The quick-entry sheet on the sample project: its 29 columns over the
// circuit's entered data, rows saved through the circuit commit in their
// undo step, the entry row making a circuit of its style, style changes,
// refused marks and busbars.
#include "catalogues/catalogue_databases.h"
#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "circuits/quick_entry_changes.h"
#include "circuits/quick_entry_commands.h"
#include "circuits/quick_entry_rules.h"
#include "circuits/srapide.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "editing/circuit_insertion.h"
#include "editing/protection_kinds_offered.h"
#include "sizing/quick_entry_rules_install.h"
#include "editing/circuit_sheet_entry.h"
#include "editing/sheet_services.h"
#include "editing/current_distrib_ops.h"
#include "globalcalc/calc_global.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"
#include "records/style_record.h"
#include "controls/fspread8.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/spread/spread_view.h"
#include "platform/window_messages.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "sample_project_fixture.h"
#include "shipped_data_module.h"

#include <QClipboard>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace fer;
using namespace fer::test;

namespace {

// Runs the quick-entry sheet against a copy of the sample project. Tests call Open themselves,
// then change data either through Save, which hands a row straight to the row store, or through
// the grid, with cell data, notifications, key events and clipboard text. Results are read back on
// three sides: the row (Row, Marks), the project's record (Circuit) and the undo journal (Steps).
// The row callbacks collect warnings and status lines in two lists, which stay filled until a test
// clears them.
struct QuickEntry : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    // Not owned: it is taken from the document of w, so it is good only as long as that window
    // lives. Open takes it afresh each time.
    TSRapide* sheet = nullptr;
    QStringList warnings, statuses;
    // Returns void because the ASSERT macros leave the function with a bare return. It can be
    // called again within a test, as the loops over styles do, to start from a fresh window and a
    // fresh project copy.
    void Open()
    {
        // The new window is built before the assignment destroys the one held, so on a second Open
        // both exist for a moment.
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        sheet = dynamic_cast<TSRapide*>(w->Document().FWorks[0]);
        // The sheet has to be the first entry of FWorks. With another kind of window there the
        // cast gives null, and this stops Open before the callbacks are set.
        ASSERT_TRUE(sheet);
        sheet->Rows().OnWarning = [this](const QString& t) { warnings << t; };
        sheet->Rows().OnStatus = [this](const QString& t) { statuses << t; };
    }
    TMDIChild& Doc() { return w->Document(); }
    // The newest action comes last, so tests compare last() for the name of the step just made and
    // size() to prove that a command made exactly one.
    QStringList Steps() { return Doc().FProjectUndo->Journal().ListeUndo(); }
    void Undo() { Doc().FProjectUndo->HandleUndoMessage(0); }
    TRecCir Row(int row)
    {
        // Value-initialised, so a field that ReadRow does not fill holds a defined value and not
        // stack garbage.
        TRecCir rec{};
        sheet->Rows().ReadRow(row, rec);
        return rec;
    }
    // The user's row as the grid hands it over: the circuit's data with `edit` applied.
    bool Save(int row, const std::function<void(TRecCir&)>& edit, bool changed = true)
    {
        // Starts from the row as it stands, so a test names just the fields it changes. For the
        // entry row, one past the last circuit, this is whatever ReadRow gives there.
        TRecCir rec = Row(row);
        edit(rec);
        uint8_t buffer[kRowBufferSize];
        // CompleteRow and SaveRow work on this separate copy, so what completion fills in does not
        // show in rec. A test has to read the row or the circuit again to see it.
        std::memcpy(buffer, RowBuffer(rec), sizeof buffer);
        // The grid completes only a row the user changed.
        TEmptyCols empty = TQuickEntryRows::EmptyColumnsOf(rec);
        // The set of empty columns is taken from the edited record before completion, while it
        // still tells what the user left blank. With changed false the buffer reaches SaveRow
        // exactly as it was read.
        if (changed)
            sheet->Rows().CompleteRow(row, buffer, empty);
        return sheet->Rows().SaveRow(row, buffer, uint16_t(sizeof buffer));
    }
    // Looks the mark up in the whole project and not in the sheet's rows, so it also reaches
    // circuits of another board, such as C7 while TGBT is shown.
    TRecCir Circuit(const QString& mark)
    {
        TRecCir rec{};
        Doc().LitCir(mark, rec);
        return rec;
    }
    QStringList Marks()
    {
        QStringList out;
        // Rows count from 1 and the bound is included. The entry row is Count() + 1 and so stays
        // out of the list.
        for (int r = 1; r <= sheet->Rows().Count(); ++r)
            out << Row(r).DataSais.RepCir.text();
        return out;
    }
};

// The sheet with the program's standard powers, which give a circuit its
// design current.
struct QuickEntryIb : QuickEntry {
    void SetUp() override
    {
        QuickEntry::SetUp();
        // Set before the test body runs, so the catalogue folder is already in place when the test
        // calls Open.
        SetCatalogueDatabasesFolder(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
    }
    void TearDown() override
    {
        // The window goes first: the project no longer exists when the databases it may have used
        // are closed.
        w.reset();
        CloseCatalogueDatabases();
        QuickEntry::TearDown();
    }
};

// The sheet with the program's data module: its list cells offer the
// program's labels.
struct QuickEntryLabels : QuickEntryIb {
    std::unique_ptr<TShippedDataModule> module;
    void SetUp() override
    {
        QuickEntryIb::SetUp();
        // Created after the base SetUp, with the catalogue folder already set, and before a test
        // opens its window, so the sheet's list cells find the labels when they are built.
        module = std::make_unique<TShippedDataModule>(QStringLiteral("FRA"));
    }
    void TearDown() override
    {
        // Takes down in the reverse order of use: window, module, then the base. The base resets w
        // again, which does nothing on an empty pointer.
        w.reset();
        module.reset();
        QuickEntryIb::TearDown();
    }
};

TEST(QuickEntryColumns, TheColumnsAreTheRecordsEnteredFieldsInOrder)
{
    // Qt needs an application object before the first widget is constructed, and this plain TEST
    // has no fixture to provide one.
    platform::test_support::app();
    QWidget form;
    TFSpread8 grid(&form);
    DefineQuickEntryColumns(grid, TQuickEntryLists::Defaults());
    grid.SetMaxRows(3);
    EXPECT_EQ(grid.MaxCols(), kQuickEntryColumns);
    // The last argument chooses the direction. With 0 and no buffer the call just answers the size
    // of one row; below, 2 puts a buffer into the row and 1 reads the row back.
    EXPECT_EQ(grid.TransferRows(1, nullptr, 0), kRowBufferSize);
    const QStringList titles = QuickEntryTitles();
    EXPECT_EQ(titles.first(), "Repère");
    // Column numbers start at 1 and the list of titles at 0, hence the subtraction.
    EXPECT_EQ(titles[qcDUMax - 1], "ΔU Max");
    EXPECT_EQ(titles.last(), "Verrou");
    // The receiver type has a column although the user does not see it: it must travel with the
    // row, or the comparison of bytes at the end would fail for TypRecepteur.
    EXPECT_TRUE(grid.IsColHidden(qcTypeRecepteur));
    EXPECT_FALSE(grid.IsColHidden(qcCosPhi));
    // A circuit's entered data goes through a row and comes back byte for byte.
    TRecCir rec{};
    rec.DataSais.RepCir.setText("C12");
    rec.DataSais.Style.setText("Eclairage");
    rec.DataSais.CabContenu = TContenu::tcPN;
    rec.DataSais.NbRecept = 3;
    rec.DataSais.Consommation.setText("2kW");
    rec.DataSais.ProtBase = 7;
    rec.DataSais.ModeCir = 2;
    rec.DataSais.zDesiCir.setText("Prises bureaux RDC");
    rec.DataSais.KT = 0.87f;
    rec.DataSais.CosPhi = 0.85f;
    rec.DataSais.TypRecepteur = 3;
    grid.TransferRows(2, RowBuffer(rec), 2);
    EXPECT_EQ(grid.GetData(qcDesignation, 2), "Prises bureaux RDC");
    TRecCir back{};
    grid.TransferRows(2, RowBuffer(back), 1);
    // Compares the whole buffer, fields left unset included. Both records are value-initialised,
    // so a difference comes from the passage through the grid. Values such as 0.87f and 0.85f must
    // return with the same bits, not merely close.
    EXPECT_EQ(std::memcmp(RowBuffer(back), RowBuffer(rec), kRowBufferSize), 0);
}

TEST(QuickEntryColumns, EachStateHasItsOwnRowColour)
{
    const uint8_t states[] = {0, 2, 4, 8, 16, 32};
    QSet<int32_t> colours;
    // A set drops duplicates, so two states sharing a colour would leave five entries instead of
    // six.
    for (uint8_t s : states)
        colours.insert(CirStateColor(s));
    EXPECT_EQ(colours.size(), 6);
    // The low byte is red in this order. Read as 0xRRGGBB the same number would be blue.
    EXPECT_EQ(CirStateColor(8), 0x0000FF) << "red, as 0xBBGGRR";
}

TEST(QuickEntryColumns, ZeroCoefficientsTakeTheirColumnsLowerBound)
{
    // A zero is replaced by the lower bound of its column: 0 becomes 0.4 for qcKTemp and 0.1 for
    // qcCosPhi. Where the bound is itself 0, as for qcDUMax and qcKUtil, zero stays zero. A value
    // other than zero passes unchanged, here 1.1.
    struct Case {
        int col;
        float in, out;
    } cases[] = {{qcKTemp, 0, 0.4f},  {qcKFoison, 0, 0.1f}, {qcDUMax, 0, 0},
                 {qcKUtil, 0, 0},     {qcKTemp, 1.1f, 1.1f}, {qcCosPhi, 0, 0.1f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DefaultCoefValue(c.col, c.in), c.out) << c.col;
    double lo = 0, hi = 0;
    // Both bounds come back through the reference arguments, so lo and hi are overwritten by the
    // next call and must be checked before it.
    QuickEntryBounds(qcDUMax, lo, hi);
    EXPECT_EQ(hi, 20.0) << "20, not the column's design value of 13";
    QuickEntryBounds(qcNb, lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 99);
}

TEST(QuickEntryCells, RefusedCountsAndFactorsPutTheOldValueBack)
{
    // A refused text gives way to the old one, and an old one that is itself no good gives way to
    // 1: "-2" over "0" ends as "1", and "x" over an empty cos φ also as "1". Zero is accepted for
    // qcKUtil but not for qcCosPhi. An accepted text is kept as typed, so "0,9" keeps its comma,
    // and a designation may be emptied.
    struct Case {
        int col;
        const char* typed;
        const char* old;
        const char* kept;
    } cases[] = {{qcNb, "0", "3", "3"},          {qcNb, "-2", "0", "1"},        {qcNb, "12", "3", "12"},
                 {qcNb, "abc", "2", "2"},        {qcKUtil, "0", "0.8", "0"},    {qcKUtil, "-1", "0.8", "0.8"},
                 {qcCosPhi, "0", "0.85", "0.85"}, {qcCosPhi, "0,9", "0.85", "0,9"}, {qcCosPhi, "x", "", "1"},
                 {qcCosPhi, "-0.5", "0.85", "0.85"},
                 {qcDesignation, "", "Atelier", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(TQuickEntryRows::CheckedCellText(c.col, c.typed, c.old), c.kept) << c.col << " " << c.typed;
}

TEST_F(QuickEntry, TheSheetShowsTheBoardsCircuitsAndAnEditIsOneUndoableStep)
{
    Open();
    EXPECT_EQ(Marks(), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    EXPECT_EQ(sheet->SpreadCircuits->GetData(qcRepere, 2), "C2");
    // Goes the full way of a user's edit, completion and save, and so must end both in the
    // project's record and in the journal, where the step carries the circuit's mark.
    ASSERT_TRUE(Save(2, [](TRecCir& r) { r.DataSais.zDesiCir.setText("Prises bureaux RDC"); }));
    EXPECT_EQ(Circuit("C2").DataSais.zDesiCir.text(), "Prises bureaux RDC");
    EXPECT_EQ(Steps().last(), "Saisie circuit C2");
    Undo();
    EXPECT_NE(Circuit("C2").DataSais.zDesiCir.text(), "Prises bureaux RDC");
}

TEST_F(QuickEntry, ACircuitSheetConfirmedClosesTheFirstReceiverDistanceOfACircuitOfOneReceiver)
{
    Open();
    const auto saved = CircuitSheetOpener().Show;
    // The restoring is done in a destructor because a failing ASSERT leaves the test early and
    // would skip a plain statement at its end.
    struct TRestore {
        decltype(CircuitSheetOpener().Show) show;
        ~TRestore() { CircuitSheetOpener().Show = show; }
    } restore{saved};
    int receivers = 1;
    // Plays the user confirming the sheet: it edits the record, reports a change through modified
    // and returns true. The receiver count is captured by reference, so the loop below changes
    // what the next confirmation enters.
    CircuitSheetOpener().Show = [&receivers](TProjectDocument&, TRecCir& rec, int, const QString&, bool& modified) {
        rec.DataSais.NbRecept = int16_t(receivers);
        rec.DataSais.Dist1erRecep = 10;
        modified = true;
        return true;
    };
    const int no = Doc().Circuits().NoItem(QStringLiteral("C3"));
    ASSERT_GT(no, 0);
    // SaisCir takes the number of the circuit in the project, the grid a row of the board shown.
    // The lock has to be looked up with the converted value.
    const int row = GlobalToLocal(Doc(), no);
    ASSERT_GT(row, 0);
    // Going 1, 3, 1 checks both directions: the distance cell closes for one receiver, opens for
    // three, and closes again.
    for (const int count : {1, 3, 1}) {
        SCOPED_TRACE(count);
        receivers = count;
        QString nom;
        ASSERT_TRUE(SaisCir(Doc(), no, nom));
        EXPECT_EQ(nom, "C3");
        EXPECT_EQ(Circuit("C3").DataSais.NbRecept, count);
        EXPECT_EQ(sheet->SpreadCircuits->GetLock(qcD1erApp, row), count == 1);
        EXPECT_EQ(Steps().last(), "Saisie circuit C3");
    }
}

TEST_F(QuickEntryIb, ACircuitSheetMovingACircuitToAnotherClassRanksTheCircuitsLeftInItsOldClass)
{
    Open();
    // Simultaneity by consumption class; class 1 of the shipped set: 1.0,
    // 0.8, 0.5 by decreasing current.
    TOptCalcul options = Doc().FOptCalc;
    // Changed on a copy of the options and then given back through SetOptCalc, so the document
    // takes the new setting by its own entry point.
    options.OptBilanPuis.TypeCoefSimult = 1;
    Doc().SetOptCalc(options);
    struct Member {
        const char* mark;
        float ib;
    };
    // By current the class first ranks C1 (32 A), C3 (20 A), C2 (16 A), so C2 is third and its
    // coefficient would be 0.5. Once C3 has left, C2 moves up to second place and takes 0.8, while
    // C1 stays first with 1.0.
    for (const Member& c : {Member{"C1", 32}, Member{"C2", 16}, Member{"C3", 20}}) {
        const int no = Doc().Circuits().NoItem(QString::fromUtf8(c.mark));
        ASSERT_GT(no, 0);
        TRecCir rec = Circuit(QString::fromUtf8(c.mark));
        rec.DataSais.ClasseConso = 1;
        // The three start with the same 0.5, which is the right value for neither C1 nor C2 at the
        // end. The expected 1.0 and 0.8 can therefore come only from a new ranking.
        rec.DataSais.KSimult = 0.5f;
        rec.DataResult.IBC = c.ib;
        ASSERT_TRUE(Doc().EcritCir(no, rec, false, nullptr));
    }
    const auto saved = CircuitSheetOpener().Show;
    struct TRestore {
        decltype(CircuitSheetOpener().Show) show;
        ~TRestore() { CircuitSheetOpener().Show = show; }
    } restore{saved};
    // Changes nothing but the class, so whatever happens to the coefficients of C1 and C2 follows
    // from the move of C3.
    CircuitSheetOpener().Show = [](TProjectDocument&, TRecCir& rec, int, const QString&, bool& modified) {
        rec.DataSais.ClasseConso = 2;
        modified = true;
        return true;
    };
    QString nom;
    ASSERT_TRUE(SaisCir(Doc(), Doc().Circuits().NoItem(QStringLiteral("C3")), nom));
    EXPECT_EQ(Circuit("C3").DataSais.ClasseConso, 2);
    EXPECT_FLOAT_EQ(Circuit("C1").DataSais.KSimult, 1.0f);
    EXPECT_FLOAT_EQ(Circuit("C2").DataSais.KSimult, 0.8f) << "second of the two left in class 1";
}

// The list editor the view shows (closed ones wait hidden until deleted).
QComboBox* OpenList(QWidget* view)
{
    // isHidden tells whether the box itself was hidden. isVisible would also be false for an open
    // editor whose parent window is not on the screen.
    for (QComboBox* box : view->findChildren<QComboBox*>())
        if (!box->isHidden())
            return box;
    // Null means that no list is open. Callers assert on it before they use the box.
    return nullptr;
}

TEST_F(QuickEntry, AListCellOfTheEntryRowOpenedAndLeftUntouchedMakesNoCircuit)
{
    Open();
    platform::spread::SpreadView* view = sheet->SpreadCircuits->View();
    ASSERT_TRUE(view);
    // The entry row follows the last circuit. The grid counts rows and columns from 1 and the
    // view's model from 0, which is why the indexes below are made with entry - 1 and col - 1.
    const int entry = sheet->Rows().Count() + 1;
    for (int col : {int(qcStyle), int(qcContenu), int(qcProtection), int(qcAlimentation)}) {
        const QModelIndex cell = view->model()->index(entry - 1, col - 1);
        view->setCurrentIndex(cell);
        view->edit(cell);
        QComboBox* box = OpenList(view->viewport());
        ASSERT_TRUE(box) << col;
        EXPECT_EQ(box->currentText(), "") << col;
        // Another row clicked: the editor closes and the row is left.
        view->setCurrentIndex(view->model()->index(1, 0));
        // Lets events already queued by the change of cell run, so that closing the editor and
        // leaving the row have taken effect before the rows are counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet->Rows().Count(), 5) << "column " << col << " made a circuit";
        EXPECT_EQ(sheet->SpreadCircuits->GetData(col, entry), "") << col;
    }
    // An item chosen on the entry row does make the circuit.
    const QModelIndex cell = view->model()->index(entry - 1, qcContenu - 1);
    view->setCurrentIndex(cell);
    view->edit(cell);
    QComboBox* box = OpenList(view->viewport());
    ASSERT_TRUE(box);
    // Choosing an item is the one thing that differs from the loop above: same cell, same way of
    // leaving. The sixth row thus comes from the choice and not from opening the list.
    box->setCurrentIndex(1);
    view->setCurrentIndex(view->model()->index(1, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet->Rows().Count(), 6);
}

TEST_F(QuickEntry, ABlocksBandFlagsTheValuesItsRowsDoNotShare)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    // Row 2 made like row 1 but for what each case changes.
    const auto like1 = [&g] {
        // Copies the compared columns and the receiver type. It runs before each case, so the
        // change of one case does not carry over into the next.
        for (int col : {int(qcStyle), int(qcConsommation), int(qcLongueur), int(qcTypeRecepteur)})
            g.SetData(col, 2, g.GetData(col, 1));
    };
    // The flags are bits that add up: 2 for the style, 4 for the consumption, 8 for the length. A
    // bit is set when the rows of the block differ in that value.
    struct Case {
        const char* what;
        std::function<void()> change;
        int flags;
    };
    const std::vector<Case> cases = {
        {"the same values", [] {}, 0},
        {"style in other case", [&g] { g.SetData(qcStyle, 2, g.GetData(qcStyle, 1).toUpper()); }, 0},
        {"another style", [&g] { g.SetData(qcStyle, 2, "Eclairage"); }, 2},
        {"another consumption", [&g] { g.SetData(qcConsommation, 2, "9kW"); }, 4},
        {"another length", [&g] { g.SetData(qcLongueur, 2, "99"); }, 8},
        {"a busbar feeder's length",
         [&g] {
             // The length differs as in the case before, which gave 8. Receiver type 10 on the row
             // takes its length out of the comparison, so the result is 0.
             g.SetData(qcLongueur, 2, "99");
             g.SetData(qcTypeRecepteur, 2, "10");
         },
         0},
    };
    for (const Case& c : cases) {
        like1();
        c.change();
        EXPECT_EQ(sheet->BandFlags(1, 2), c.flags) << c.what;
    }
    // The cases wrote into grid cells and did not save. Refreshing shows the project's own rows
    // again, which the next check and the band values rely on.
    sheet->RefreshRows();
    // -1 as the last row stands for the last circuit, so the whole board is compared.
    EXPECT_EQ(sheet->BandFlags(1, -1), 2 | 4 | 8) << "the sample's rows all differ";
    // The band and the button follow the block.
    QStringList band;
    // Takes the place of the editing bar's update and records its arguments, so what the sheet
    // sends can be compared directly.
    Doc().EditServices.InitializeBandeau = [&band](const QString& st, const QString& co, const QString& le, int m) {
        band << st << co << le << QString::number(m);
    };
    sheet->BlockSelected(1, 3);
    // The texts are those of the block's first row, and 14 is 2 + 4 + 8: rows 1 to 3 share neither
    // style nor consumption nor length.
    EXPECT_EQ(band, QStringList({"Moteur", "2.2kW", "35", "14"}));
    EXPECT_TRUE(Doc().FIsReplaceCir);
    ASSERT_TRUE(w->EditingBar());
    EXPECT_EQ(w->EditingBar()->NewCircuit()->text(), "Remplacer circuit");
    sheet->BlockDeselected();
    EXPECT_FALSE(Doc().FIsReplaceCir);
    EXPECT_EQ(w->EditingBar()->NewCircuit()->text(), "Nouveau circuit");
    // A block the sheet deselects itself (the new circuit's count asked) gives the button back too.
    sheet->SpreadCircuits->SetSelectBlock({1, 1}, {-1, 2});
    sheet->BlockSelected(1, 2);
    ASSERT_TRUE(Doc().FIsReplaceCir);
    // The message answers the number of rows and, as a side effect, drops the block. The checks
    // after it show that the replace state goes with it, although BlockDeselected was not called
    // from here.
    EXPECT_EQ(sheet->Message(platform::WM_SELECTED_ROWS, 0, 0), 2);
    EXPECT_FALSE(Doc().FIsReplaceCir);
    EXPECT_EQ(w->EditingBar()->NewCircuit()->text(), "Nouveau circuit");
}

TEST_F(QuickEntry, ASecondClickOnTheActiveCellWithinASecondOpensItsEditor)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    // Neither moving to a cell nor a single click opens its editor, even once
    // the grid has laid itself out again.
    sheet->RefreshRows();
    // Lays the view out at once, so that edit triggers set anew during layout would already show
    // in the checks below.
    g.View()->refreshNow();
    const auto triggers = g.View()->editTriggers();
    EXPECT_FALSE(triggers & QAbstractItemView::CurrentChanged);
    EXPECT_FALSE(triggers & QAbstractItemView::SelectedClicked);
    EXPECT_FALSE(triggers & QAbstractItemView::DoubleClicked);
    // Typing must still open the editor. Clicks are left to ClickOnCell, which is why the click
    // triggers have to be off: otherwise the view would open the editor on its own.
    EXPECT_TRUE(triggers & QAbstractItemView::AnyKeyPressed);
    g.SetActiveCell({qcDesignation, 2});
    EXPECT_EQ(g.View()->openEditor(), nullptr);
    // Returns whether the click opened the editor. The first click on the active cell returns
    // false and arms; the second, while still armed, returns true.
    EXPECT_FALSE(sheet->ClickOnCell({qcDesignation, 2})) << "a first click only arms";
    EXPECT_TRUE(sheet->SecondClickArmed());
    EXPECT_TRUE(sheet->ClickOnCell({qcDesignation, 2}));
    QWidget* editor = g.View()->openEditor();
    ASSERT_TRUE(editor);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        EXPECT_EQ(line->cursorPosition(), line->text().size()) << "the caret at the end";
        EXPECT_FALSE(line->hasSelectedText());
    }
    // The open editor has to be closed first, or the later checks for no open editor would find
    // this one.
    g.View()->finishEditing();
    // The second click after the timer ran out (a second and a half later): no editor.
    EXPECT_FALSE(sheet->ClickOnCell({qcDesignation, 2}));
    // Ends the armed state directly, as the timer would, so the test need not wait. The click
    // after it counts as a first click again.
    sheet->EndSecondClick();
    EXPECT_FALSE(sheet->ClickOnCell({qcDesignation, 2}));
    EXPECT_EQ(g.View()->openEditor(), nullptr);
    // A first click on another cell arms only.
    sheet->EndSecondClick();
    EXPECT_FALSE(sheet->ClickOnCell({qcDesignation, 3}));
    EXPECT_EQ(g.View()->openEditor(), nullptr);
}

TEST_F(QuickEntry, AnUnchangedRowWritesNothingAndOpensNoStep)
{
    Open();
    const QStringList before = Steps();
    // The false skips completion, so SaveRow gets the same bytes the row was read with. It must
    // still answer true: nothing to write is a success.
    EXPECT_TRUE(Save(3, [](TRecCir&) {}, false));
    EXPECT_EQ(Steps(), before);
}

TEST_F(QuickEntry, AMarkOfAnotherCircuitIsRefusedWithC98AndTheRowKeepsItsOwn)
{
    Open();
    // C6 is not among this board's marks, so the check for duplicates covers the whole project.
    // The save still returns true, because the row is kept with its own mark and just the typed
    // one is dropped.
    EXPECT_TRUE(Save(2, [](TRecCir& r) { r.DataSais.RepCir.setText("C6"); }));
    EXPECT_TRUE(warnings.join("|").contains("Le circuit 'C6' existe déjà. (C98)"));
    EXPECT_EQ(Marks(), QStringList({"C1", "C2", "C3", "C4", "C5"}));
}

TEST_F(QuickEntry, AnUpstreamBusbarTheBoardDoesNotHaveIsRefusedAndNothingIsWritten)
{
    Open();
    const QStringList before = Steps();
    // Two edits in one row, one good and one refused. Unlike a duplicate mark, an unknown busbar
    // fails the whole save, so Save returns false and the good designation opens no undo step
    // either.
    EXPECT_FALSE(Save(2, [](TRecCir& r) {
        r.DataSais.JdbAmont.setText("NOPE");
        r.DataSais.zDesiCir.setText("lost?");
    }));
    EXPECT_TRUE(warnings.join("|").contains("Jeu de barres amont incorrect (NOPE)."));
    EXPECT_TRUE(Circuit("C2").DataSais.JdbAmont.isEmpty());
    EXPECT_EQ(Steps(), before) << "no earlier action is undone either";
}

TEST_F(QuickEntry, TheEntryRowMakesACircuitOfTheBarsStyleWithTheTypedMark)
{
    Open();
    const int entry = sheet->Rows().Count() + 1;
    // A mark is all that is typed; the style and the receiver type checked below are filled in by
    // the save. The upstream board is the one the sheet shows.
    ASSERT_TRUE(Save(entry, [](TRecCir& r) { r.DataSais.RepCir.setText("C8"); }));
    EXPECT_EQ(Marks(), QStringList({"C1", "C2", "C3", "C4", "C5", "C8"}));
    const TRecCir c8 = Circuit("C8");
    EXPECT_EQ(c8.DataSais.TabAmont.text(), "TGBT");
    EXPECT_GE(c8.DataSais.TypRecepteur, 1);
    EXPECT_FALSE(c8.DataSais.Style.isEmpty());
    // Making the circuit and giving it the typed mark form one step, so a single undo removes the
    // row.
    Undo();
    EXPECT_EQ(Marks(), QStringList({"C1", "C2", "C3", "C4", "C5"}));
}

TEST_F(QuickEntry, ANameThatIsNoStyleOnTheEntryRowGivesTheBarsStyle)
{
    Open();
    const int entry = sheet->Rows().Count() + 1;
    // The typed text names no style, so it must not be stored as one. The row is not refused for
    // it: a circuit is made with a style that exists, which shows in a receiver type of at least
    // 1.
    ASSERT_TRUE(Save(entry, [](TRecCir& r) { r.DataSais.Style.setText("C8"); }));
    ASSERT_EQ(sheet->Rows().Count(), 6);
    const TRecCir made = Row(6);
    EXPECT_NE(made.DataSais.Style.text(), "C8");
    EXPECT_GE(made.DataSais.TypRecepteur, 1);
}

TEST_F(QuickEntry, AMarkTypedOnTheEntryRowAndLeftMakesACircuitInTheGrid)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    const int entry = sheet->Rows().Count() + 1;
    // SetData fills the cell without the notification that typing would bring, so the change is
    // announced by hand in the next statements.
    g.SetData(qcRepere, entry, "C8");
    platform::spread::SS_CellPacket change{qcRepere, entry};
    // The notification carries the packet's address as an integer, so the packet must live until
    // the call returns. The change has to come before the leave, which is what has the row saved.
    g.spreadNotify(platform::spread::SpreadMessage::DataChange, reinterpret_cast<intptr_t>(&change));
    // The fields are the cell left, the cell entered, and a flag. The new row differs from the old
    // one, so this leaves the row and not just the cell.
    platform::spread::SS_LeaveCellPacket leave{qcRepere, entry, qcRepere, 2, 0};
    g.spreadNotify(platform::spread::SpreadMessage::LeaveCell, reinterpret_cast<intptr_t>(&leave));
    QCoreApplication::processEvents();
    EXPECT_EQ(Marks(), QStringList({"C1", "C2", "C3", "C4", "C5", "C8"}));
    EXPECT_EQ(Row(entry).DataSais.NbRecept, 1);
    EXPECT_EQ(g.GetData(qcRepere, entry), "C8");
    EXPECT_EQ(g.GetData(qcNb, entry), "1") << "the row shows the circuit as stored";
    // Its length left empty: the style's when it gives one, else 0; never the blank value.
    TStyle style{};
    TEditStyles styles(Doc());
    ASSERT_TRUE(styles.Def().GetStyle(Row(entry).DataSais.Style.text(), style));
    // InitLong values 1 and 3 are those for which the style's own length is taken. For others the
    // circuit must have 0, which is why the expected value is computed from the style and not
    // fixed.
    const bool given = style.Cable.InitLong == 1 || style.Cable.InitLong == 3;
    EXPECT_EQ(Row(entry).DataSais.Longueur, given ? style.Cable.Long : 0);
    EXPECT_GE(Row(entry).DataSais.Longueur, 0);
    EXPECT_EQ(g.GetData(qcLongueur, entry), QString::number(Row(entry).DataSais.Longueur));
}

TEST_F(QuickEntry, AStyleTypedOnARowGivesTheCircuitItsKindAndKeepsMarkAndLength)
{
    Open();
    const TRecCir before = Circuit("C1");
    // The new style changes the receiver type to 3, yet the length must stay: it belongs to the
    // circuit already on the row and is not taken over from the style.
    ASSERT_TRUE(Save(1, [](TRecCir& r) { r.DataSais.Style.setText("Eclairage"); }));
    const TRecCir after = Circuit("C1");
    EXPECT_EQ(after.DataSais.TypRecepteur, 3);
    EXPECT_EQ(after.DataSais.Style.text(), "Eclairage");
    EXPECT_EQ(after.DataSais.Longueur, before.DataSais.Longueur);
    EXPECT_EQ(Marks().first(), "C1");
    Undo();
    EXPECT_EQ(Circuit("C1").DataSais.TypRecepteur, before.DataSais.TypRecepteur);
}

} // namespace

namespace {

TEST(QuickEntryFill, AFilledReferenceCountsOnFromItsTrailingNumber)
{
    // The number keeps its width in digits: "TD-009" plus 1 gives "TD-010", not "TD-10". It grows
    // when it must, so "C99" becomes "C100". A text without a trailing number gets the step
    // appended, and an empty one becomes the step alone.
    struct Case {
        const char* first;
        int k;
        const char* expected;
    } cases[] = {{"TD-009", 1, "TD-010"}, {"TD-009", 2, "TD-011"}, {"C09", 3, "C12"}, {"C1", 2, "C3"},
                 {"PRISE", 1, "PRISE1"},  {"PRISE", 2, "PRISE2"},  {"C99", 1, "C100"}, {"", 1, "1"}};
    for (const Case& c : cases)
        EXPECT_EQ(FilledReference(c.first, c.k), c.expected) << c.first << " + " << c.k;
}

TEST_F(QuickEntry, TheSupplysReferenceIsRefusedAsAMarkWhateverItsCase)
{
    Open();
    const QString supply = Doc().SourceNormale()->FData.Repere.text();
    ASSERT_FALSE(supply.isEmpty());
    // The mark is typed in lower case, so a comparison that minded the case would let it through.
    // Save's own answer is not looked at; the warning and the unchanged marks decide.
    Save(2, [&](TRecCir& r) { r.DataSais.RepCir.setText(supply.toLower()); });
    EXPECT_TRUE(warnings.join("|").contains("(C98)"));
    EXPECT_EQ(Marks(), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    // A pasted reference of another circuit or of the supply takes a new name.
    EXPECT_EQ(PastedReference(Doc(), "C2", "C2"), "C2") << "the row's own circuit";
    // The third argument is the mark of the row pasted into. C2 pasted on its own row stays, as
    // shown just above; pasted on the row of C3 it would be a duplicate and gets another name.
    EXPECT_NE(PastedReference(Doc(), "C2", "C3"), "C2");
    EXPECT_NE(PastedReference(Doc(), supply, QString()).toUpper(), supply.toUpper());
    EXPECT_EQ(PastedReference(Doc(), "C42", QString()), "C42");
}

TEST_F(QuickEntry, LocksApplyToTheSelectionOnlyWhereTheyDifferInOneStep)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    g.SetActiveCell({1, 1});
    // The offer depends on the circuits selected, or on the active row without a block. C1 is
    // unlocked, so locking is offered and unlocking is not.
    EXPECT_TRUE(sheet->LockCommands().lock);
    EXPECT_FALSE(sheet->LockCommands().unlock);
    // The first argument is the extent, 0 for the selection and 2 for the whole project; the
    // second is 1 to lock.
    sheet->Message(platform::WM_LOCK_CIRCUITS, 0, 1); // C1 alone
    EXPECT_TRUE(Circuit("C1").DataSais.Verrou);
    g.SetSelectBlock({1, 1}, {-1, 3});
    const TLockCommands mixed = sheet->LockCommands();
    // C1 is locked by now, C2 and C3 are not, so both commands have something to do and both are
    // offered.
    EXPECT_TRUE(mixed.lock && mixed.unlock);
    const QStringList before = Steps();
    sheet->Message(platform::WM_LOCK_CIRCUITS, 0, 1);
    for (const char* mark : {"C1", "C2", "C3"})
        EXPECT_TRUE(Circuit(mark).DataSais.Verrou) << mark;
    EXPECT_FALSE(Circuit("C4").DataSais.Verrou);
    EXPECT_EQ(Steps().size(), before.size() + 1);
    g.SetSelectBlock({1, 1}, {-1, 3});
    EXPECT_FALSE(sheet->LockCommands().lock);
    EXPECT_TRUE(sheet->LockCommands().unlock);
    Undo();
    // The step holds the circuits it changed. C1 already had its lock, so undoing takes the lock
    // from C2 but leaves that of C1.
    EXPECT_TRUE(Circuit("C1").DataSais.Verrou) << "locked before the step";
    EXPECT_FALSE(Circuit("C2").DataSais.Verrou);
    // The whole project.
    sheet->Message(platform::WM_LOCK_CIRCUITS, 2, 1);
    // C7 is on another board than the one shown, so its lock proves that extent 2 goes beyond the
    // sheet's rows.
    EXPECT_TRUE(Circuit("C7").DataSais.Verrou);
}

TEST_F(QuickEntry, TheMessagesMoveAndAnswerOnTheActiveRowAndTheSelection)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    // The messages speak in circuit numbers of the project, the test in rows of the board. This
    // converts one to the other and widens to the message's type.
    const auto global = [this](int row) { return intptr_t(Doc().NoCirLoc2Gbl(row)); };
    g.SetActiveCell({2, 1});
    EXPECT_EQ(sheet->Message(platform::WM_MOVE_TO_CIRCUIT, 0, 0), 0) << "no row before the first";
    EXPECT_EQ(g.ActiveRow(), 1);
    // First argument 1 moves down, 0 up. The answer packs two halves: 0xFFFF in the low word and
    // the number of the circuit reached in the high word. It is 0 when there is no row to move to,
    // as in the upward move before.
    EXPECT_EQ(sheet->Message(platform::WM_MOVE_TO_CIRCUIT, 1, 0), intptr_t(0xFFFF) | (global(2) << 16));
    EXPECT_EQ(g.ActiveRow(), 2);
    EXPECT_EQ(sheet->Message(platform::WM_CURRENT_CIRCUIT, 0, 0), global(2));
    // Answers the circuit before the one given, and 0 for the first. It does not depend on the
    // active row, which is 2 in both calls.
    EXPECT_EQ(sheet->Message(platform::WM_CIRCUIT_BEFORE, 0, global(2)), global(1));
    EXPECT_EQ(sheet->Message(platform::WM_CIRCUIT_BEFORE, 0, global(1)), 0);
    EXPECT_EQ(sheet->Message(platform::WM_LAST_CIRCUIT, 0, 0), global(5));
    sheet->Message(platform::WM_MAKE_CIRCUIT_CURRENT, 0, global(4));
    EXPECT_EQ(g.ActiveRow(), 4);
    // The selection's circuits, asked and handed to the calculation.
    std::vector<int32_t> calculated;
    // Records the list instead of calculating, so the test can see both what is handed over and
    // whether anything is handed over at all.
    Doc().EditServices.CalculerCircuits = [&](const std::vector<int32_t>& list) { calculated = list; };
    EXPECT_EQ(sheet->Message(1385, 0, 0), 0) << "no block: the whole calculation goes on";
    g.SetSelectBlock({1, 2}, {-1, 4});
    // The last argument 1 merely asks whether the selection would be handled; 0 hands it over. The
    // answer is 255 with a block and 0 without.
    EXPECT_EQ(sheet->Message(1385, 0, 1), 255);
    EXPECT_TRUE(calculated.empty()) << "only asked";
    EXPECT_EQ(sheet->Message(1385, 0, 0), 255);
    // The list starts with its own length: 3, then the numbers of the circuits in rows 2, 3 and 4.
    EXPECT_EQ(calculated, (std::vector<int32_t>{3, int32_t(global(2)), int32_t(global(3)), int32_t(global(4))}));
    // Counting the rows also drops the block, so the same message sent again answers 1, for the
    // active row alone.
    EXPECT_EQ(sheet->Message(platform::WM_SELECTED_ROWS, 0, 0), 3);
    EXPECT_FALSE(g.IsBlockSelected());
    EXPECT_EQ(sheet->Message(platform::WM_SELECTED_ROWS, 0, 0), 1);
}

} // namespace

namespace {

TEST_F(QuickEntry, AReferenceFilledDownOverTwoRowsCountsOnAndTheClipboardIsGivenBack)
{
    Open();
    ASSERT_TRUE(Save(1, [](TRecCir& r) { r.DataSais.RepCir.setText("TD-009"); }));
    // Save went past the grid, so its cells still have to be loaded with the new mark before the
    // fill reads them.
    sheet->RefreshRows();
    // What the user had copied elsewhere: text, rich text, an image and a format of another program.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    auto* copied = new QMimeData;
    copied->setText(QStringLiteral("kept"));
    copied->setHtml(QStringLiteral("<b>kept</b>"));
    copied->setImageData(picture);
    copied->setData(QStringLiteral("application/x-other-program"), QByteArray("\x01\x02other"));
    // The clipboard takes over the object allocated above, which is why nothing deletes it here
    // and why the test asks for the data anew after the fill.
    QGuiApplication::clipboard()->setMimeData(copied);
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    g.SetActiveCell({1, 1});
    const platform::spread::TSS_SelBlock source{{1, 1}, {1, 1}};
    // The target is the dragged block without the source: source row 1 in rows 1 to 3 leaves 2 to
    // 3. Dragging upwards from row 3, as checked next, leaves 1 to 2.
    EXPECT_EQ(TSRapide::FillTarget(source, {{1, 1}, {1, 3}}), (platform::spread::TSS_SelBlock{{1, 2}, {1, 3}}));
    EXPECT_EQ(TSRapide::FillTarget({{1, 3}, {1, 3}}, {{1, 1}, {1, 3}}), (platform::spread::TSS_SelBlock{{1, 1}, {1, 2}}));
    ASSERT_TRUE(sheet->FillBlock(source, {{1, 1}, {1, 3}}));
    // The row's distance from the source is the step: row 2 takes 9 + 1 and row 3 takes 9 + 2,
    // with the three digits kept. Row 4, outside the target, keeps C4.
    EXPECT_EQ(Marks(), QStringList({"TD-009", "TD-010", "TD-011", "C4", "C5"}));
    const QMimeData* back = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text(), "kept");
    EXPECT_EQ(back->html(), "<b>kept</b>");
    EXPECT_EQ(back->data(QStringLiteral("application/x-other-program")), QByteArray("\x01\x02other"));
    ASSERT_TRUE(back->hasImage());
    // QImage can compare unequal when the formats differ, and a clipboard may give the picture
    // back in another one, so it is brought back to the format it had.
    EXPECT_EQ(qvariant_cast<QImage>(back->imageData()).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(g.ActiveRow(), 1) << "the origin cell is active again";
    EXPECT_FALSE(g.IsBlockSelected());
    // A filled reference another circuit holds takes a new name of its kind.
    g.SetActiveCell({1, 3});
    ASSERT_TRUE(sheet->FillBlock({{1, 3}, {1, 3}}, {{1, 3}, {1, 4}}));
    const QStringList marks = Marks();
    EXPECT_EQ(marks.value(3), "TD-012");
    // A set holds each mark once, so equal sizes mean that no two rows ended with the same mark.
    EXPECT_EQ(QSet<QString>(marks.begin(), marks.end()).size(), marks.size()) << marks.join(",").toStdString();
}

} // namespace

namespace {

TEST_F(QuickEntry, ATextPasteIsOneStepAndAnErrorUndoesTheRowsItHadSaved)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    const QString c1 = Circuit("C1").DataSais.zDesiCir.text(), c2 = Circuit("C2").DataSais.zDesiCir.text();
    const QStringList before = Steps();
    // Throws at the third row, when the first two have already gone through. The paste has to take
    // those two back itself to leave the project as it was.
    g.OnChange = [](TCustomFSpread8*, int32_t, int32_t row) {
        if (row == 3)
            throw EFerError(QStringLiteral("Valeur incorrecte"));
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("Salle 1\r\nSalle 2\r\nSalle 3\r\n"));
    g.SetActiveCell({qcDesignation, 1});
    // The exception must not leave the paste: the call answers false, and the text of the error
    // reaches the user as a message.
    EXPECT_FALSE(g.PasteFromClipBoard());
    EXPECT_TRUE(shown.join("|").contains("Valeur incorrecte"));
    EXPECT_EQ(Circuit("C1").DataSais.zDesiCir.text(), c1);
    EXPECT_EQ(Circuit("C2").DataSais.zDesiCir.text(), c2);
    EXPECT_EQ(Steps(), before) << "nothing of the paste is left, nothing earlier is undone";
    // Without the error: the three rows in one step.
    g.OnChange = nullptr;
    g.SetActiveCell({qcDesignation, 1});
    // Same text and same start cell, now without the error. Three rows are saved, but the paste
    // wraps them in one step of its own instead of one step per row.
    EXPECT_TRUE(g.PasteFromClipBoard());
    EXPECT_EQ(Circuit("C3").DataSais.zDesiCir.text(), "Salle 3");
    EXPECT_EQ(Steps().size(), before.size() + 1);
    EXPECT_EQ(Steps().last(), "Coller");
}

TEST_F(QuickEntry, AStyleSentWithACountOfThreeMakesThreeCircuits)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    g.SetActiveCell({1, sheet->Rows().Count() + 1});
    TRecCir carried{};
    carried.DataSais.Style.setText("Eclairage");
    // The first argument packs the number of circuits in the high word and the column in the low
    // word, so (3 << 16) | qcStyle means three circuits from the style. The record goes as an
    // address and must live during the call.
    sheet->Message(platform::WM_APPLY_TO_SELECTION, (3 << 16) | qcStyle, reinterpret_cast<intptr_t>(&carried));
    ASSERT_EQ(sheet->Rows().Count(), 8);
    for (int r = 6; r <= 8; ++r)
        EXPECT_EQ(Row(r).DataSais.Style.text(), "Eclairage") << r;
    EXPECT_EQ(Steps().last(), "Nouveau circuit");
    // Five circuits plus three make eight, so the entry row has moved to 9 and the active row has
    // followed it.
    EXPECT_EQ(g.ActiveRow(), 9) << "the entry row again";
    // At a circuit's row the new ones go in before it, in order.
    g.SetActiveCell({1, 2});
    carried.DataSais.Style.setText("Chauffage");
    // Inserted before the active row 2, the two take rows 2 and 3 and push C2 down to row 4, where
    // the active row goes with it.
    sheet->Message(platform::WM_APPLY_TO_SELECTION, (2 << 16) | qcStyle, reinterpret_cast<intptr_t>(&carried));
    ASSERT_EQ(sheet->Rows().Count(), 10);
    EXPECT_EQ(Row(1).DataSais.RepCir.text(), "C1");
    EXPECT_EQ(Row(2).DataSais.Style.text(), "Chauffage");
    EXPECT_EQ(Row(3).DataSais.Style.text(), "Chauffage");
    EXPECT_EQ(Row(4).DataSais.RepCir.text(), "C2");
    EXPECT_EQ(g.ActiveRow(), 4) << "the row below the new circuits";
    // A length given to a block of rows.
    g.SetSelectBlock({1, 1}, {-1, 2});
    carried.DataSais.Longueur = 12;
    // With the high word 0 and a block selected the message makes no circuit: it gives the carried
    // length to rows 1 and 2. Row 2 is one of the circuits just inserted, so C2, now in row 4,
    // must not change.
    sheet->Message(platform::WM_APPLY_TO_SELECTION, qcLongueur, reinterpret_cast<intptr_t>(&carried));
    EXPECT_EQ(Circuit("C1").DataSais.Longueur, 12);
    EXPECT_EQ(Row(2).DataSais.Longueur, 12);
    EXPECT_NE(Row(3).DataSais.Longueur, 12);
    EXPECT_NE(Circuit("C2").DataSais.Longueur, 12);
}

} // namespace

namespace {

TEST_F(QuickEntry, ANewProtectionKindForgetsTheChosenDeviceAndNoProtectionItsFiles)
{
    Open();
    // C2 with a chosen device and catalogue files.
    ASSERT_TRUE(Save(2, [](TRecCir& r) { r.DataSais.ProtBase = 2; }));
    TRecCir c2 = Circuit("C2");
    TCirResultForc f = c2.DataForc;
    f.ProtecForce = true;
    f.ProtCalibre = 16;
    f.RefInterne.setText("REF16");
    c2.DataForc = f;
    c2.CtrlX1.FicConst.setText("DISJ.fsb");
    c2.CtrlX1.FicDTH.setText("DISJ.itr");
    c2.DataSais.ProtUC = 3;
    // Written straight to the project, because the device and its files are not typed in the
    // sheet. The row saves below then start from a circuit that has them.
    ASSERT_TRUE(Doc().EcritCir(Doc().Circuits().NoItem("C2"), c2, false, nullptr));
    // Kind 7 drops the chosen device but keeps ProtUC at 3. Kind 15 stands for no protection: it
    // also empties the catalogue files and sets ProtUC to 1.
    struct Case {
        uint8_t kind;
        uint8_t protUC;
    } cases[] = {{7, 3}, {15, 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Save(2, [&](TRecCir& r) { r.DataSais.ProtBase = c.kind; })) << int(c.kind);
        const TRecCir now = Circuit("C2");
        EXPECT_FALSE(now.DataForc.ProtecForce) << int(c.kind);
        EXPECT_EQ(double(now.DataForc.ProtCalibre), 0) << int(c.kind);
        EXPECT_TRUE(now.DataForc.RefInterne.isEmpty()) << int(c.kind);
        if (c.kind == 15) {
            EXPECT_TRUE(now.CtrlX1.FicConst.isEmpty() && now.CtrlX1.FicDTH.isEmpty());
        }
        EXPECT_EQ(now.DataSais.ProtUC, c.protUC) << int(c.kind);
        // State 2 is the one of a circuit still to be calculated: results found for the former
        // protection no longer hold.
        EXPECT_EQ(now.DataResult.EtatCir, 2);
    }
}

TEST_F(QuickEntry, ADesignationLeavesTheCalculationAsItIs)
{
    Open();
    TRecCir c3 = Circuit("C3");
    // Starts from state 0, so that a save which marks the circuit for calculation can be told from
    // one which leaves it alone.
    c3.DataResult.EtatCir = 0;
    ASSERT_TRUE(Doc().EcritCir(Doc().Circuits().NoItem("C3"), c3, false, nullptr));
    ASSERT_TRUE(Save(3, [](TRecCir& r) { r.DataSais.zDesiCir.setText("Atelier"); }));
    EXPECT_EQ(Circuit("C3").DataSais.zDesiCir.text(), "Atelier");
    EXPECT_EQ(Circuit("C3").DataResult.EtatCir, 0);
    // The counterpart: a length enters the calculation, so the same way of saving moves the state
    // from 0 to 2.
    ASSERT_TRUE(Save(3, [](TRecCir& r) { r.DataSais.Longueur = 44; }));
    EXPECT_EQ(Circuit("C3").DataResult.EtatCir, 2);
}

TEST(QuickEntryBusbar, ABusbarFeedersTwoCoefficientsAreShownExchanged)
{
    TRecCir rec{};
    // Receiver type 10 is the busbar feeder, the one kind whose coefficients are swapped: 0.8 and
    // 0.6 become 0.6 and 0.8. With type 5 the second call leaves them so, where another swap would
    // bring 0.8 back.
    rec.DataSais.TypRecepteur = 10;
    rec.DataSais.KFoison = 0.8f;
    rec.DataSais.KSimult = 0.6f;
    ExchangeBusbarCoefficients(rec);
    EXPECT_EQ(rec.DataSais.KFoison, 0.6f);
    EXPECT_EQ(rec.DataSais.KSimult, 0.8f);
    rec.DataSais.TypRecepteur = 5;
    ExchangeBusbarCoefficients(rec);
    EXPECT_EQ(rec.DataSais.KFoison, 0.6f) << "other circuits as they are";
}

} // namespace

namespace {

// The pixels of the state colour in the glyph cell of a row.
int StatePixels(TSRapide& sheet, int row, uint8_t state)
{
    // Painted off screen on white, at a fixed size, so that the counts of different states can be
    // compared with one another.
    QImage image(80, 18, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has ended before the pixels are read.
        QPainter p(&image);
        sheet.PaintRowGlyphs(p, image.rect(), row);
    }
    // Takes the colour apart from its 0xBBGGRR order: for state 8, 0x0000FF gives red 255, green
    // 0, blue 0.
    const int32_t bgr = CirStateColor(state);
    const QColor colour(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    // Counts exact matches only. Pixels blended at the edge of a shape do not count, so the
    // callers compare sizes and do not expect fixed numbers.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == colour ? 1 : 0;
    return n;
}

TEST_F(QuickEntry, TheGlyphsOfARowShowItsStateAndTheEntryRowNone)
{
    Open();
    TIdx* c1 = Doc().Circuits().GetIdx(Doc().Circuits().NoItem("C1"));
    // The state is set in the project's index, which the painting is expected to read; no row is
    // saved or refreshed in between.
    c1->Etat = 0;
    const int compliant = StatePixels(*sheet, 1, 0);
    c1->Etat = 2;
    const int toCalculate = StatePixels(*sheet, 1, 2);
    c1->Etat = 8;
    const int protection = StatePixels(*sheet, 1, 8);
    EXPECT_GT(compliant, toCalculate) << "the circle";
    EXPECT_GT(protection, toCalculate) << "the triangle";
    EXPECT_GT(toCalculate, 0);
    // The row after the last circuit has no state to show, so not one pixel of the colour may
    // appear.
    EXPECT_EQ(StatePixels(*sheet, sheet->Rows().Count() + 1, 2), 0) << "the entry row";
}

} // namespace

namespace {

TEST_F(QuickEntry, TheVoltageDropLimitTakes20AndRefuses20Point1)
{
    Open();
    platform::spread::SpreadView* view = sheet->SpreadCircuits->View();
    const QModelIndex cell = view->model()->index(0, qcDUMax - 1);
    struct Case {
        const char* typed;
        bool accepted;
    } cases[] = {{"20", true}, {"20.1", false}, {"19.5", true}};
    for (const Case& c : cases) {
        const QString before = sheet->SpreadCircuits->GetData(qcDUMax, 1);
        // Goes through the model in the edit role, as a cell editor does when it hands its value
        // over, so the column's bounds apply. The result tells whether the value was taken.
        const bool ok = view->model()->setData(cell, QString::fromLatin1(c.typed), Qt::EditRole);
        const QString after = sheet->SpreadCircuits->GetData(qcDUMax, 1);
        EXPECT_EQ(ok, c.accepted) << c.typed;
        if (c.accepted) {
            // Compared as numbers, because the cell may show the value with another number of
            // digits than was typed.
            EXPECT_DOUBLE_EQ(after.toDouble(), QString::fromLatin1(c.typed).toDouble()) << c.typed;
        } else {
            EXPECT_EQ(after, before) << c.typed << " leaves the cell as it was";
        }
    }
}

TEST_F(QuickEntry, AStyleTypedOverARowsStyleReplacesIt)
{
    Open();
    platform::spread::SpreadView* view = sheet->SpreadCircuits->View();
    view->setCurrentIndex(view->model()->index(0, qcStyle - 1));
    // The first key opens the list cell's editor: it replaces the text shown.
    QKeyEvent first(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("E"));
    QCoreApplication::sendEvent(view, &first);
    QComboBox* box = OpenList(view->viewport());
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->lineEdit());
    // The other letters go to the line edit itself, since the key that opened the list is already
    // in it. They are plain inserted text, so the key code can be 0.
    for (const QChar c : QStringLiteral("clairage")) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box->lineEdit(), &k);
    }
    EXPECT_EQ(box->currentText(), "Eclairage");
    // Moving to another row closes the editor and saves the row. Until then the project still has
    // the old style.
    view->setCurrentIndex(view->model()->index(2, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(Circuit("C1").DataSais.Style.text(), "Eclairage");
    EXPECT_EQ(Circuit("C1").DataSais.TypRecepteur, 3);
}

TEST_F(QuickEntry, WithCtrlHeldTheNumberOfNewCircuitsIsAskedAndCancellingMakesNone)
{
    Open();
    // Replaces the query of the real keyboard, which a test cannot hold down. The guard below sets
    // it back to null at the end, also when an assertion ends the test.
    TSRapide::KeyState = [] { return Qt::KeyboardModifiers(Qt::ControlModifier); };
    struct Restore {
        ~Restore() { TSRapide::KeyState = nullptr; }
    } restore;
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    TRecCir carried{};
    carried.DataSais.Style.setText("Eclairage");
    // Confirming a count of 0 has the same effect as cancelling: no circuit. A count of 2 makes
    // two.
    struct Case {
        int result;
        const char* typed;
        int made;
    } cases[] = {{mrCancel, "", 0}, {mrOk, "2", 2}, {mrOk, "0", 0}};
    for (const Case& c : cases) {
        QStringList asked;
        // Answers the dialog without showing it and notes its text. The comparison after the
        // message thus also proves that the question came exactly once.
        platform::DialogTestHook::setHandler([&asked, &c](const platform::DialogSnapshot& s) {
            asked << s.content;
            return platform::DialogAnswer{c.result, std::nullopt, QString::fromLatin1(c.typed)};
        });
        const int before = sheet->Rows().Count();
        g.SetActiveCell({1, before + 1});
        // No count in the high word here: with Ctrl held the number comes from the dialog.
        sheet->Message(platform::WM_APPLY_TO_SELECTION, qcStyle, reinterpret_cast<intptr_t>(&carried));
        EXPECT_EQ(asked, QStringList({"Nombre de circuits à créer"})) << c.typed;
        EXPECT_EQ(sheet->Rows().Count() - before, c.made) << c.typed;
    }
}

TEST_F(QuickEntry, AnAffectationRunsOverTheSelectionTheDistributionOrTheProject)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    g.SetSelectBlock({1, 2}, {-1, 3});
    // Extent 0 is the selection, 1 the distribution shown, 2 the whole project. The function
    // collects the project numbers it is called with, in order, and checks that the value 7 is
    // passed on unchanged.
    const auto run = [this](uint8_t extent) {
        std::vector<int> seen;
        sheet->Affectation(extent, 7, QStringLiteral("Affecter"), [&seen](TRecCir& rec, int32_t no, int32_t value) {
            EXPECT_EQ(value, 7);
            EXPECT_FALSE(rec.DataSais.RepCir.isEmpty());
            seen.push_back(no);
            return true;
        });
        return seen;
    };
    EXPECT_EQ(run(0), std::vector<int>({Doc().NoCirLoc2Gbl(2), Doc().NoCirLoc2Gbl(3)}));
    // The block of rows 2 and 3 is still selected, yet this extent covers the five circuits of the
    // board.
    EXPECT_EQ(run(1).size(), 5u);
    EXPECT_EQ(int(run(2).size()), Doc().Circuits().Count());
}

TEST_F(QuickEntry, EndWithShiftOrCtrlSelectsOrMovesToTheLastCircuit)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    const auto press = [&g](Qt::KeyboardModifiers keys) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_End, keys);
        QCoreApplication::sendEvent(g.View(), &e);
    };
    g.SetActiveCell({2, 2});
    press(Qt::ShiftModifier);
    ASSERT_TRUE(g.IsBlockSelected());
    // Shift alone extends the selection along the row, so the lower right corner stays in row 2
    // and reaches the last column shown. With Ctrl added, further down, it goes on to row 5, the
    // last circuit.
    EXPECT_EQ(g.SelBlock().LR.Row, 2);
    EXPECT_EQ(g.SelBlock().LR.Col, kQuickEntryShownColumns);
    g.DeSelectBlock();
    g.SetActiveCell({2, 2});
    press(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(g.SelBlock().LR.Row, 5);
    g.DeSelectBlock();
    // Ctrl alone moves and selects nothing. It stops two columns before the last one shown.
    press(Qt::ControlModifier);
    EXPECT_EQ(g.ActiveCell().Row, 5);
    EXPECT_EQ(g.ActiveCell().Col, kQuickEntryShownColumns - 2);
}

} // namespace

namespace {

// The design current follows the conductors: P / (U0 cos φ) on one phase,
// P / (√3 U cos φ) on three, whatever the row held before.
TEST_F(QuickEntryIb, ANewContentGivesTheDesignCurrentOfItsPhases)
{
    // The voltage between phase and neutral, 400 / √3 = 230.94 V. C3's 7500 W at cos φ 0.85 on one
    // phase gives 7500 / (230.94 × 0.85) = 38.21 A.
    const double u0 = 400 / std::sqrt(3.0);
    struct Case {
        int row;
        TContenu contenu;
        const char* conso; // empty: the consumption is kept
        double ib;
    } cases[] = {
        {1, TContenu::tc3PT, "11kW", 11000 / (std::sqrt(3.0) * 400 * 0.85)}, // 18.68 A, not 56.0 A
        {1, TContenu::tc3PNT, "", 2200 / (std::sqrt(3.0) * 400 * 0.85)},     // the content alone changes
        {3, TContenu::tcPNT, "", 7500 / (u0 * 0.85)},                        // 38.21 A, not 12.74 A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Opened again for each case: two of them use row 1, and the second must find the
        // consumption the sample gives it and not the 11kW of the first.
        Open();
        const QString mark = Row(c.row).DataSais.RepCir.text();
        // The circuit as it stood on the three phases of the board.
        TRecCir before = Circuit(mark);
        before.DataHors.RepPh.setText(QStringLiteral("123"));
        ASSERT_TRUE(Doc().EcritCir(Doc().Circuits().NoItem(mark), before, false, nullptr));
        ASSERT_TRUE(Save(c.row, [&](TRecCir& r) {
            r.DataSais.CabContenu = c.contenu;
            // An empty text means that the content alone is edited. The current must then be
            // worked out again from the 2200 W already there: 2200 / (√3 × 400 × 0.85) = 3.74 A.
            if (*c.conso)
                r.DataSais.Consommation.setText(QLatin1String(c.conso));
        }));
        const TRecCir now = Circuit(mark);
        EXPECT_EQ(now.DataSais.CabContenu, c.contenu);
        // The tolerance is relative, a thousandth of the expected current. That is wide enough for
        // single precision and far below the factor of three between the wrong and the right
        // number of phases.
        EXPECT_NEAR(now.DataResult.IBC, c.ib, c.ib * 1e-3);
        EXPECT_EQ(now.DataResult.EtatCir, 2);
        // A single-phase circuit no longer sits on the three phases; the main
        // board names none, so the phase balancing gives it its phase.
        if (c.contenu == TContenu::tcPNT) {
            EXPECT_NE(now.DataHors.RepPh.text(), QStringLiteral("123"));
        }
    }
}

// A content pasted into the Contenu column takes the same way.
TEST_F(QuickEntryIb, APastedContentGivesTheDesignCurrentOfItsPhases)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    // The label is read from a cell that already has this content, so the pasted text is spelled
    // the way the list expects it.
    const QString single = g.GetData(qcContenu, 1); // C1's P+N+PE
    ASSERT_FALSE(single.isEmpty());
    QGuiApplication::clipboard()->setText(single + QStringLiteral("\r\n"));
    g.SetActiveCell({qcContenu, 3});
    ASSERT_TRUE(g.PasteFromClipBoard());
    const TRecCir c3 = Circuit("C3");
    EXPECT_EQ(c3.DataSais.CabContenu, TContenu::tcPNT);
    const double ib = 7500 / (400 / std::sqrt(3.0) * 0.85);
    EXPECT_NEAR(c3.DataResult.IBC, ib, ib * 1e-3);
}

} // namespace

namespace {

// A value typed in a cell of row `row` and the cell left for another row, as
// the user does: the cell's editor hands the text over, the row is left.
bool TypeAndLeave(TSRapide& sheet, int col, int row, const QString& text)
{
    platform::spread::SpreadView* view = sheet.SpreadCircuits->View();
    const QModelIndex cell = view->model()->index(row - 1, col - 1);
    view->setCurrentIndex(cell);
    QCoreApplication::processEvents();
    // The result tells whether the cell took the text. Checks made when the row is left come
    // later, so a true here does not mean that the circuit was changed.
    const bool taken = view->model()->setData(cell, text, Qt::EditRole);
    // Goes to row 3 from row 1 and to row 1 from elsewhere, in the same column. The target is thus
    // never the row just edited, and the row is really left.
    view->setCurrentIndex(view->model()->index(row == 1 ? 2 : 0, col - 1));
    QCoreApplication::processEvents();
    return taken;
}

TEST_F(QuickEntry, BadInputIsRefusedOrChangedWithItsReasonAndTheCircuitKeepsItsValue)
{
    Open();
    const TRecCir c2 = Circuit("C2");
    // The reason is looked for in one of two places, chosen by warning: a duplicate mark is told
    // by a warning, the others by the status line. refused is false where the value is changed or
    // dropped without asking the user to correct it.
    struct Case {
        int col;
        const char* typed;
        const char* shown;  // the cell afterwards (empty: as before)
        const char* reason; // a part of the status-line message or the warning
        bool warning;
        bool refused = true; // the cell is made current again for a correction
    } cases[] = {
        {qcConsommation, "abc", "", "Consommation refusée (abc)", false},
        {qcConsommation, "0kW", "", "Consommation refusée (0kW)", false},
        {qcConsommation, "-3kW", "", "Consommation refusée", false},
        {qcConsommation, "5 lux", "", "Consommation refusée", false},
        {qcConsommation, "1000000000kW", "999999kW", "ramenée à 999999kW", false, false},
        {qcLongueur, "-20", "", "Longueur : valeur refusée, de 0 à 9999", false},
        {qcLongueur, "abc", "", "Longueur : valeur refusée", false},
        {qcNb, "0", "", "Nb : un nombre entier de récepteurs supérieur à 0", false},
        {qcCosPhi, "-0.5", "", "Cos φ : valeur refusée, de 0.1 à 1", false},
        {qcRepere, "", "", "Un circuit garde un repère", false},
        {qcRepere, "C3", "", "Le circuit 'C3' existe déjà. (C98)", true, false},
    };
    for (const Case& c : cases) {
        const QString before = sheet->SpreadCircuits->GetData(c.col, 2);
        // Cleared before each entry, because the check below wants the reason exactly once and an
        // earlier case can give the same text.
        statuses.clear();
        warnings.clear();
        TypeAndLeave(*sheet, c.col, 2, QString::fromUtf8(c.typed));
        const QString shown = *c.shown ? QString::fromUtf8(c.shown) : before;
        EXPECT_EQ(sheet->SpreadCircuits->GetData(c.col, 2), shown) << c.col << " " << c.typed;
        const QStringList& told = c.warning ? warnings : statuses;
        EXPECT_EQ(told.filter(QString::fromUtf8(c.reason)).size(), 1)
            << c.col << " " << c.typed << ": " << (statuses + warnings).join('|').toStdString();
        // The refused cell is made current again after the row was left, so queued events get
        // another turn before the active cell is read.
        QCoreApplication::processEvents();
        if (c.refused) {
            const TSS_CellCoord at = sheet->SpreadCircuits->ActiveCell();
            EXPECT_TRUE(at.Col == c.col && at.Row == 2) << c.col << " " << c.typed << ": the cell kept, at " << at.Col
                                                        << "," << at.Row;
        }
    }
    const TRecCir after = Circuit("C2");
    EXPECT_EQ(after.DataSais.RepCir.text(), "C2");
    EXPECT_EQ(after.DataSais.Longueur, c2.DataSais.Longueur);
    EXPECT_EQ(after.DataSais.NbRecept, c2.DataSais.NbRecept);
    EXPECT_EQ(after.DataSais.CosPhi, c2.DataSais.CosPhi);
    // The excessive consumption was cut to the largest value and stored, and the cases after it
    // did not touch it. It is the one entry of the table that reached the circuit.
    EXPECT_EQ(after.DataSais.Consommation.text(), "999999kW") << "the one value changed, and said so";
    // A good value goes in without a word.
    statuses.clear();
    TypeAndLeave(*sheet, qcConsommation, 2, QStringLiteral("2,5kW"));
    EXPECT_TRUE(statuses.isEmpty()) << statuses.join('|').toStdString();
    EXPECT_EQ(Circuit("C2").DataSais.Consommation.text(), "2,5kW");
}

TEST_F(QuickEntry, AListCellOfACircuitOpenedAndLeftUntouchedKeepsItsValue)
{
    Open();
    platform::spread::SpreadView* view = sheet->SpreadCircuits->View();
    const TRecCir before = Circuit("C2");
    for (int col : {int(qcContenu), int(qcProtection), int(qcProtCI), int(qcAlimentation), int(qcPole)}) {
        const QString text = sheet->SpreadCircuits->GetData(col, 2);
        // An empty cell would make the comparison worthless: a list that opens blank could not be
        // told from one showing the cell's value.
        ASSERT_FALSE(text.isEmpty()) << col;
        const QModelIndex cell = view->model()->index(1, col - 1);
        view->setCurrentIndex(cell);
        view->edit(cell);
        QComboBox* box = OpenList(view->viewport());
        ASSERT_TRUE(box) << col;
        EXPECT_EQ(box->currentText(), text) << "the list shows the cell's value, column " << col;
        view->setCurrentIndex(view->model()->index(3, 0));
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet->SpreadCircuits->GetData(col, 2), text) << col;
    }
    // The texts matched already; this checks the codes stored behind them, since leaving the row
    // could have saved another list entry.
    const TRecCir after = Circuit("C2");
    EXPECT_EQ(after.DataSais.ProtBase, before.DataSais.ProtBase);
    EXPECT_EQ(after.DataSais.ProtUC, before.DataSais.ProtUC);
    EXPECT_EQ(after.DataSais.CabContenu, before.DataSais.CabContenu);
    EXPECT_EQ(after.DataSais.ModeCir, before.DataSais.ModeCir);
}

// The two ways of making a circuit of a style: its name typed on the sheet's
// entry row, and the "Nouveau" command with the style selected.
TEST_F(QuickEntryLabels, BothRoutesMakeTheSameCircuitOfAStyle)
{
    // The receiver styles the program ships: motor, socket outlets, lighting, heating, other.
    for (int k = 1; k <= 5; ++k) {
        // Kept in a variable because style points into its bytes and is used until the end of the
        // round.
        const QByteArray name = BuiltInStyleName(k, false).toUtf8();
        const char* style = name.constData();
        SCOPED_TRACE(style);
        Open();
        // The circuit a step adds to the project.
        const auto added = [this](const std::function<void()>& step) {
            // The new circuit is found by comparing marks before and after the step, so neither
            // route needs to know its number or the mark it was given.
            QSet<QString> before;
            for (int i = 1; i <= Doc().Circuits().Count(); ++i)
                before << Doc().Circuits().GetIdx(i)->Repere.text();
            step();
            // Stays empty if the step added nothing. The two assertions on the marks further down
            // catch that before the fields are compared.
            TRecCir rec{};
            for (int i = 1; i <= Doc().Circuits().Count(); ++i)
                if (!before.contains(Doc().Circuits().GetIdx(i)->Repere.text())) {
                    EXPECT_TRUE(Doc().LitCir(i, rec));
                }
            return rec;
        };
        // The style typed in its cell of the entry row, and the row left.
        const TRecCir typed = added([&] {
            TCustomFSpread8& g = *sheet->SpreadCircuits;
            const int entry = sheet->Rows().Count() + 1;
            g.SetActiveCell({qcStyle, entry});
            g.SetData(qcStyle, entry, QString::fromUtf8(style));
            platform::spread::SS_CellPacket change{qcStyle, entry};
            g.spreadNotify(platform::spread::SpreadMessage::DataChange, reinterpret_cast<intptr_t>(&change));
            platform::spread::SS_LeaveCellPacket leave{qcStyle, entry, qcStyle, entry + 1, 0};
            g.spreadNotify(platform::spread::SpreadMessage::LeaveCell, reinterpret_cast<intptr_t>(&leave));
            QCoreApplication::processEvents();
        });
        // Made in the same project as the typed one, so the two have different marks. The mark is
        // therefore left out of the comparison.
        const TRecCir made = added([&] { ASSERT_GT(CirNew(Doc(), QString::fromUtf8(style)), 0); });
        ASSERT_FALSE(typed.DataSais.RepCir.isEmpty());
        ASSERT_FALSE(made.DataSais.RepCir.isEmpty());
        const TCirDataSais& a = typed.DataSais;
        const TCirDataSais& b = made.DataSais;
        EXPECT_EQ(a.Style.text(), QString::fromUtf8(style));
        EXPECT_EQ(a.TypRecepteur, b.TypRecepteur);
        EXPECT_EQ(a.ProtBase, b.ProtBase);
        EXPECT_EQ(a.ProtUC, b.ProtUC);
        EXPECT_EQ(a.CabContenu, b.CabContenu);
        EXPECT_EQ(a.CabMode, b.CabMode);
        EXPECT_EQ(a.TypCable.text(), b.TypCable.text());
        EXPECT_EQ(a.Pose.text(), b.Pose.text());
        EXPECT_EQ(float(a.CosPhi), float(b.CosPhi));
        EXPECT_EQ(a.Consommation.text(), b.Consommation.text());
        EXPECT_EQ(a.Longueur, b.Longueur);
    }
}

} // namespace

namespace {

// Whole rows selected and cut: the circuits leave the board, they are on the
// clipboard, and one undo step brings them back.
TEST_F(QuickEntry, CutRowsLeaveTheBoardAreOnTheClipboardAndOneUndoBringsThemBack)
{
    Open();
    struct Case {
        const char* board;
        int first, last; // -1: the last row
        QStringList before, after, cut;
    };
    const std::vector<Case> cases = {
        {"TGBT", 2, 3, {"C1", "C2", "C3", "C4", "C5"}, {"C1", "C4", "C5"}, {"C2", "C3"}},
        {"TGBT", 4, 4, {"C1", "C2", "C3", "C4", "C5"}, {"C1", "C2", "C3", "C5"}, {"C4"}},
        {"TD1", 1, -1, {"C6", "C7"}, {}, {"C6", "C7"}},
    };
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    for (const Case& c : cases) {
        // Switches the sheet to the board of the case. The rows selected below are counted on that
        // board.
        SetTabName(Doc(), QString::fromLatin1(c.board));
        ASSERT_EQ(Marks(), c.before) << c.board;
        // Emptied first, so that what is read after the cut cannot be left from the case before.
        QGuiApplication::clipboard()->clear();
        const QStringList steps = Steps();
        g.SetSelectBlock({1, c.first}, {-1, c.last});
        EXPECT_TRUE(g.CutToClipBoard()) << c.board << " " << c.first;
        // The last case cuts the whole of TD1, so a board without a single circuit has to be shown
        // as well.
        EXPECT_EQ(Marks(), c.after) << c.board << " " << c.first;
        for (const QString& mark : c.cut)
            EXPECT_EQ(Doc().Circuits().NoItem(mark), 0) << mark.toStdString() << " left the project";
        TCirArray onClipboard;
        ASSERT_TRUE(CirArrayFromClipBoard(Doc(), onClipboard)) << c.board << " " << c.first;
        QStringList copied;
        // The clipboard array can hold records of other kinds. Those with tRec from 1 to 10 are
        // taken as circuits, and the rest is passed over.
        for (int i = 0; i < onClipboard.Count(); ++i)
            if (onClipboard.Items(i).DebR.tRec >= 1 && onClipboard.Items(i).DebR.tRec <= 10)
                copied << onClipboard.Items(i).Cir.DataSais.RepCir.text();
        EXPECT_EQ(copied, c.cut) << c.board << " " << c.first;
        ASSERT_EQ(Steps().size(), steps.size() + 1) << "one step";
        EXPECT_EQ(Steps().last(), "Couper");
        Undo();
        // The board is chosen again so that the rows compared are those of the case, wherever the
        // undo left the sheet.
        SetTabName(Doc(), QString::fromLatin1(c.board));
        EXPECT_EQ(Marks(), c.before) << c.board << " " << c.first << " back";
        // The undone step is gone from the list, so the next case starts with the journal this one
        // found.
        EXPECT_EQ(Steps(), steps);
    }
}

// A protection typed in its list cell of a circuit's row lands as typed,
// whatever other entry begins the same way.
// The protection cell of a circuit's row offers the kinds its circuit may
// take: the whole list but the kinds the calculation's rule hides for it
// (here, without catalogue files, every kind that needs one), its own kind
// kept; entered again without the rule, the whole list.
TEST_F(QuickEntryLabels, TheProtectionListOfARowLeavesOutTheKindsItsCircuitMayNotTake)
{
    // The rules are shared by the whole process and not tied to a window. They are installed here
    // before the project is opened and retired further down.
    InstallQuickEntryRules();
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    // Reads the entries from the cell's own type, so a list set for one row can differ from that
    // of the column.
    const auto offered = [&g](int row) {
        TSS_CellType ct;
        EXPECT_TRUE(g.GetCellTypeOk(qcProtection, row, ct));
        return ct.ComboBox.Items;
    };
    // Plays the arrival from the mark's cell in the same row. The list is made when the cell is
    // entered, so a change of the rule shows only after this is called again.
    const auto enter = [&g] {
        g.SetActiveCell({qcProtection, 2});
        platform::spread::SS_LeaveCellPacket leave{qcRepere, 2, qcProtection, 2, 0};
        g.spreadNotify(platform::spread::SpreadMessage::LeaveCell, reinterpret_cast<intptr_t>(&leave));
    };
    const QStringList all = offered(2);
    ASSERT_EQ(all.size(), 20);
    enter();
    const TRecCir c2 = Circuit(Row(2).DataSais.RepCir.text());
    std::bitset<256> hidden = ProtectionKindsHidden(Doc(), c2);
    ASSERT_TRUE(hidden.test(c2.DataSais.ProtBase)) << "no catalogue file for the circuit's own kind either";
    // The rule hides the circuit's own kind too, yet the cell must go on offering it, or its
    // present value would not be in its list.
    hidden.reset(c2.DataSais.ProtBase);
    QStringList expected;
    // Kind codes run from 1 to 20 and the labels are in the same order from index 0, so code 7 is
    // all[6].
    for (int code = 1; code <= 20; ++code)
        if (!hidden.test(size_t(code)))
            expected << all[code - 1];
    ASSERT_LT(expected.size(), all.size());
    EXPECT_EQ(offered(2), expected);
    RetireQuickEntryRules();
    // A rule that hides nothing: the full list must come back, which shows that the shorter one
    // was not kept in the cell.
    QuickEntryRules().ProtectionsMasquees = [](TProjectDocument&, const TRecCir&) { return std::bitset<256>(); };
    enter();
    EXPECT_EQ(offered(2), all);
    // Takes the rule set above away again, so that it does not reach the tests run later in the
    // same process.
    RetireQuickEntryRules();
}

TEST_F(QuickEntryLabels, AListCellTakesTheEntryTyped)
{
    // "Fusible gG" is also the beginning of "Fusible gG+Th". Matching by the first letters could
    // take the wrong one, so the pair checks that the whole text decides: 7 for the one, 9 for the
    // other.
    struct Case {
        const char* typed;
        uint8_t protBase;
    } cases[] = {{"Fusible gG", 7}, {"Fusible gG+Th", 9}, {"Disjonct. D", 4}, {"Disjonct. B", 3}, {"Disjonct. C", 2}};
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        g.SetActiveCell({qcProtection, 2});
        g.SetData(qcProtection, 2, QLatin1String(c.typed));
        platform::spread::SS_CellPacket change{qcProtection, 2};
        g.spreadNotify(platform::spread::SpreadMessage::DataChange, reinterpret_cast<intptr_t>(&change));
        platform::spread::SS_LeaveCellPacket leave{qcProtection, 2, qcProtection, 3, 0};
        g.spreadNotify(platform::spread::SpreadMessage::LeaveCell, reinterpret_cast<intptr_t>(&leave));
        QCoreApplication::processEvents();
        EXPECT_EQ(Circuit("C2").DataSais.ProtBase, c.protBase);
        // The cell must show the typed label after the save too, so the stored code and the
        // displayed text are checked as a pair.
        EXPECT_EQ(g.GetData(qcProtection, 2), QLatin1String(c.typed));
    }
}

} // namespace

namespace {

// On the entry row, what the user typed outweighs the style; the style gives
// the rest.
TEST_F(QuickEntryLabels, WhatIsTypedOnTheEntryRowOutweighsTheStyle)
{
    struct Case {
        const char* style;
        const char* protection;
        uint8_t protBase;
    } cases[] = {{"Moteur", "Fusible gG", 7}, {"Eclairage", "Disjonct. D", 4}, {"Chauffage", "Disjonct. B", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Open();
        TCustomFSpread8& g = *sheet->SpreadCircuits;
        const int entry = sheet->Rows().Count() + 1;
        // Fills a cell and announces the change but does not leave the row, so several cells can
        // be typed before the circuit is made.
        const auto type = [&](int col, const char* text) {
            g.SetActiveCell({col, entry});
            g.SetData(col, entry, QLatin1String(text));
            platform::spread::SS_CellPacket change{col, entry};
            g.spreadNotify(platform::spread::SpreadMessage::DataChange, reinterpret_cast<intptr_t>(&change));
        };
        // The style comes first and the protection second, and the row is left after both. The
        // save must therefore keep the typed kind when it fills the rest from the style.
        type(qcStyle, c.style);
        type(qcProtection, c.protection);
        platform::spread::SS_LeaveCellPacket leave{qcProtection, entry, qcProtection, entry + 1, 0};
        g.spreadNotify(platform::spread::SpreadMessage::LeaveCell, reinterpret_cast<intptr_t>(&leave));
        QCoreApplication::processEvents();
        // The former entry row number equals the new count: one circuit was made and it stands in
        // the row typed in.
        ASSERT_EQ(sheet->Rows().Count(), entry);
        const TRecCir made = Row(entry);
        EXPECT_EQ(made.DataSais.Style.text(), QLatin1String(c.style));
        EXPECT_EQ(made.DataSais.ProtBase, c.protBase);
    }
}

} // namespace

namespace {

// F8 with the rows of circuits selected in the sheet: the whole project is
// calculated from its supply, through the calculation dialog, every time.
TEST_F(QuickEntry, TheCalculationCommandCalculatesTheWholeProjectWhateverIsSelected)
{
    Open();
    TCustomFSpread8& g = *sheet->SpreadCircuits;
    g.SetSelectBlock({1, 1}, {kQuickEntryColumns, 1}); // row 1 selected
    ASSERT_TRUE(g.IsBlockSelected());
    int opened = 0;
    QTimer closer;
    // The dialog is modal, so CalculerAffaire does not return while it is open. A timer of
    // interval 0 still fires in the dialog's own event loop and can close it from there.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        // Nothing is done while no modal window is open or another kind is. The count therefore
        // stands for the global calculation's dialog alone.
        if (auto* dialog = qobject_cast<TFCalcGlobal*>(QApplication::activeModalWidget())) {
            ++opened;
            dialog->reject();
        }
    });
    closer.start();
    // Run twice with the row still selected from the start, to show that a cancelled calculation
    // does not keep the next one from opening its dialog.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        Doc().CalculerAffaire();
        EXPECT_EQ(opened, run) << "the global calculation's dialog";
        // Rejecting the dialog must also clear the mark of a running calculation.
        EXPECT_FALSE(Doc().FCalculEnCours);
    }
}

} // namespace
