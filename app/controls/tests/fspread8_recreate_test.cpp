// The grid across window re-creations: the column definitions go through
// their stream and come back whole; the sheet tab strip reaches the events.
#include "controls/fspread8.h"
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"
#include "platform/testing/test_application.h"

#include <QHeaderView>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

using namespace fer;
using namespace platform::spread;

namespace {

// Used as the first base of the fixture, so that the application is there before the form is
// constructed.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// The tests make their grids as local variables with this form as parent. They are destroyed at
// the end of the test body, before the fixture, and a destroyed child leaves its parent's list, so
// the form does not delete them a second time.
struct GridRecreate : AppInit, ::testing::Test {
    QWidget form;
};

// One column of every kind with settings away from their defaults.
void defineColumns(TColumns& cols)
{
    // Adds ten columns in a fixed order: edit, float, integer, combo box, check box, date, time,
    // picture mask, button and owner-drawn. The tests depend on this order. Grid calls number the
    // columns from 1, so the float is column 2, while Items() counts from 0 and has it at index 1.
    TColumn* c = cols.Add();
    c->SetText("Repère");
    c->SetColID("rep");
    c->cEdit()->SetMaxLength(25);
    c->cEdit()->CharCase = TCharCase::ecUpperCase;
    c->cEdit()->Style = esAutoHScroll | esReadOnly;
    c->AlignmentH = TAlignmentH::alHCenter;
    c->StrMsg = "Repère du circuit";
    c->Tag = 7;
    c->Categorie = "Départ";
    c->ValidEmpty = true;
    // Two entries far apart, so that a stream that kept only the low part of the set would be
    // noticed.
    c->FLstMasque.set(3).set(200);

    c = cols.Add();
    // The kind is chosen before its settings are touched. The accessor of a kind the column does
    // not have can be null, which is what expectSameColumns tests for.
    c->SetColumnType(TColType::coFloat);
    c->SetText("Ib");
    c->cFloat()->SetSubType(TReals::ftDouble);
    c->cFloat()->SetMaxValue(6300);
    c->cFloat()->SetMinValue(0.5);
    c->cFloat()->SetDecimals(2);
    c->cFloat()->Style = fsSeparator;
    // Read back through GetColWidth(2) once the window has been re-created.
    c->SetWidth(9);

    c = cols.Add();
    c->SetColumnType(TColType::coInteger);
    c->cInt()->SetSubType(TInts::itWord);
    c->cInt()->SetMaxValue(400);
    c->cInt()->Spin = true;
    c->cInt()->SpinInc = 5;
    // This lock on the column is checked later on one of its cells, at column 3, row 8.
    c->SetLocked(true);

    c = cols.Add();
    c->SetColumnType(TColType::coCombobox);
    c->cCombo()->SetPickList({"Cuivre", "Aluminium"});
    c->cCombo()->SetSubType(TTransfert::trsByte);
    c->cCombo()->Style = TComboStyle::scDown;
    c->cCombo()->SetDecimals(1);
    c->cCombo()->MaxRows = 6;

    c = cols.Add();
    c->SetColumnType(TColType::coCHECKBOX);
    c->cCheck()->SetSubType(TTransfertCheck::trcWord);
    c->cCheck()->Text = "Oui";
    c->cCheck()->Pictures[1] = QImage(4, 4, QImage::Format_ARGB32);
    // The constructor leaves the pixels undefined, and QImage compares by content, so the picture
    // is filled to make the comparison meaningful. The other picture slots are left as they were.
    c->cCheck()->Pictures[1].fill(Qt::red);

    c = cols.Add();
    c->SetColumnType(TColType::coDate);
    c->cDate()->MinDate = 36526;
    c->cDate()->Spin = false;

    c = cols.Add();
    c->SetColumnType(TColType::coTime);
    c->cTime()->SetSubType(TTimes::ttStr);
    c->cTime()->SetDispSeconds(true);
    c->cTime()->SetStyle(TStyleTime::ts24HOUR);
    c->cTime()->MaxTime = 0.75;

    c = cols.Add();
    c->SetColumnType(TColType::coPic);
    c->cPic()->SetMask("99-99");

    c = cols.Add();
    c->SetColumnType(TColType::coButton);
    c->cButton()->OptionalText = "...";
    c->cButton()->SetActif(true);
    c->cButton()->ButtonColors.ColorText = 0x0000FF;
    c->cButton()->Picture = {"btn.bmp", TPictureType::PICT_BITMAP};

    c = cols.Add();
    c->SetColumnType(TColType::coEdit);
    // The passage through coEdit matters: the owner-drawn column takes over the size the edit had,
    // and FSize and GetColSize() must both survive the stream.
    c->SetColumnType(TColType::coOWNERDRAW); // keeps the edit's size
    // The tenth column is the hidden one, which is why the record column count is 9 and not 10.
    c->SetVisible(false);
}

// Every definition of two collections, side by side.
void expectSameColumns(const TColumns& a, const TColumns& b)
{
    // An ASSERT leaves only this function, not the test that called it. It is enough here to keep
    // the loop from asking b for a column it does not have.
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i) {
        // Adds the column index to every failure message inside the loop; without it, a mismatch
        // would not say which column it belongs to.
        SCOPED_TRACE(i);
        const TColumn *x = a.Items(i), *y = b.Items(i);
        EXPECT_EQ(x->aColumnType(), y->aColumnType());
        EXPECT_EQ(x->Text(), y->Text());
        EXPECT_EQ(x->ColID(), y->ColID());
        EXPECT_EQ(x->FCol, y->FCol);
        EXPECT_EQ(x->FSize, y->FSize);
        EXPECT_EQ(x->Width(), y->Width());
        EXPECT_EQ(x->Visible(), y->Visible());
        EXPECT_EQ(x->Locked(), y->Locked());
        EXPECT_EQ(x->AlignmentH, y->AlignmentH);
        EXPECT_EQ(x->AlignmentV, y->AlignmentV);
        EXPECT_EQ(x->ValidEmpty, y->ValidEmpty);
        EXPECT_EQ(x->FLstMasque, y->FLstMasque);
        EXPECT_EQ(x->StrMsg, y->StrMsg);
        EXPECT_EQ(x->Tag, y->Tag);
        EXPECT_EQ(x->Categorie, y->Categorie);
        EXPECT_EQ(x->GetColSize(), y->GetColSize());
        // From here on, a block runs only if x has settings of that kind. A kind that only y had
        // would not be seen here, but it shows up in the column type comparison above. The ASSERT
        // in each block guards the use of y's pointer.
        if (x->cEdit()) {
            ASSERT_TRUE(y->cEdit());
            EXPECT_EQ(x->cEdit()->MaxLength(), y->cEdit()->MaxLength());
            EXPECT_EQ(x->cEdit()->CharCase, y->cEdit()->CharCase);
            EXPECT_EQ(x->cEdit()->Style, y->cEdit()->Style);
        }
        if (x->cFloat()) {
            ASSERT_TRUE(y->cFloat());
            EXPECT_EQ(x->cFloat()->aSubType(), y->cFloat()->aSubType());
            EXPECT_EQ(x->cFloat()->MaxValue(), y->cFloat()->MaxValue());
            EXPECT_EQ(x->cFloat()->MinValue(), y->cFloat()->MinValue());
            EXPECT_EQ(x->cFloat()->Decimals(), y->cFloat()->Decimals());
            EXPECT_EQ(x->cFloat()->Mantisse, y->cFloat()->Mantisse);
            EXPECT_EQ(x->cFloat()->Style, y->cFloat()->Style);
        }
        if (x->cInt()) {
            ASSERT_TRUE(y->cInt());
            EXPECT_EQ(x->cInt()->aSubType(), y->cInt()->aSubType());
            EXPECT_EQ(x->cInt()->MaxValue(), y->cInt()->MaxValue());
            EXPECT_EQ(x->cInt()->Spin, y->cInt()->Spin);
            EXPECT_EQ(x->cInt()->SpinInc, y->cInt()->SpinInc);
        }
        if (x->cCombo()) {
            ASSERT_TRUE(y->cCombo());
            EXPECT_EQ(x->cCombo()->PickList(), y->cCombo()->PickList());
            EXPECT_EQ(x->cCombo()->aSubType(), y->cCombo()->aSubType());
            EXPECT_EQ(x->cCombo()->Style, y->cCombo()->Style);
            EXPECT_EQ(x->cCombo()->Decimals(), y->cCombo()->Decimals());
            EXPECT_EQ(x->cCombo()->MaxRows, y->cCombo()->MaxRows);
        }
        if (x->cCheck()) {
            ASSERT_TRUE(y->cCheck());
            EXPECT_EQ(x->cCheck()->aSubType(), y->cCheck()->aSubType());
            EXPECT_EQ(x->cCheck()->Text, y->cCheck()->Text);
            // All six slots are compared, the unset ones too. Two null images are equal, so an
            // empty slot has to come back empty.
            for (int p = 0; p < 6; ++p)
                EXPECT_EQ(x->cCheck()->Pictures[p], y->cCheck()->Pictures[p]);
        }
        if (x->cDate()) {
            ASSERT_TRUE(y->cDate());
            EXPECT_EQ(x->cDate()->MinDate, y->cDate()->MinDate);
            EXPECT_EQ(x->cDate()->Spin, y->cDate()->Spin);
        }
        if (x->cTime()) {
            ASSERT_TRUE(y->cTime());
            EXPECT_EQ(x->cTime()->aSubType(), y->cTime()->aSubType());
            EXPECT_EQ(x->cTime()->DispSeconds(), y->cTime()->DispSeconds());
            EXPECT_EQ(x->cTime()->Style(), y->cTime()->Style());
            EXPECT_EQ(x->cTime()->MaxTime, y->cTime()->MaxTime);
        }
        if (x->cPic()) {
            ASSERT_TRUE(y->cPic());
            EXPECT_EQ(x->cPic()->Mask(), y->cPic()->Mask());
        }
        if (x->cButton()) {
            ASSERT_TRUE(y->cButton());
            EXPECT_EQ(x->cButton()->Actif(), y->cButton()->Actif());
            EXPECT_EQ(x->cButton()->OptionalText, y->cButton()->OptionalText);
            EXPECT_EQ(x->cButton()->ButtonColors.ColorText, y->cButton()->ButtonColors.ColorText);
            EXPECT_EQ(x->cButton()->Picture.Picture, y->cButton()->Picture.Picture);
            EXPECT_EQ(x->cButton()->Picture.PictureType, y->cButton()->Picture.PictureType);
        }
    }
}

// Carries the ten columns from one grid to another through the stream, then looks at the second
// grid twice: at its column objects, and at the cells that were set up from them.
TEST_F(GridRecreate, ColumnStreamCarriesEveryDefinition)
{
    TFSpread8 a(&form), b(&form);
    defineColumns(*a.Columns());
    ASSERT_TRUE(b.Columns()->LoadFromStream(a.Columns()->SaveToStream()));
    expectSameColumns(*a.Columns(), *b.Columns());
    // The settings objects belong to their new columns.
    EXPECT_EQ(b.Columns()->Items(1)->cFloat()->FOwner, b.Columns()->Items(1));
    // Read back, the definitions reach the library.
    EXPECT_EQ(b.GetCellType(2, 3).Typ, SS_TYPE_FLOAT);
    EXPECT_EQ(b.GetData(1, SS_HEADER), "Repère");
    EXPECT_TRUE(b.IsColHidden(10));
}

TEST_F(GridRecreate, AStreamThatIsNotOneLeavesTheColumnsAsTheyAre)
{
    TFSpread8 grid(&form);
    grid.Columns()->Add()->SetText("Objet");
    // Bytes that are no column stream at all must be refused at once.
    EXPECT_FALSE(grid.Columns()->LoadFromStream(QByteArray("pas une définition")));
    QByteArray cut = grid.Columns()->SaveToStream();
    // This stream starts correctly and lacks only its last six bytes, so the error may show up
    // after much of it has been read. The existing column must still be intact, so a partial read
    // may not replace it.
    cut.chop(6);
    EXPECT_FALSE(grid.Columns()->LoadFromStream(cut));
    // Checked with ASSERT because the next line reads item 0.
    ASSERT_EQ(grid.Columns()->Count(), 1);
    EXPECT_EQ(grid.Columns()->Items(0)->Text(), "Objet");
}

TEST_F(GridRecreate, RecreatingTheWindowKeepsTheColumnModelAndSendsItAgain)
{
    TFSpread8 grid(&form);
    grid.resize(800, 300);
    defineColumns(*grid.Columns());
    // A second grid keeps the definitions as they were before the re-creation. Comparing the grid
    // with itself afterwards would not reveal a setting that was lost.
    TFSpread8 copy(&form);
    copy.Columns()->LoadFromStream(grid.Columns()->SaveToStream());
    grid.SetBorderStyle(TBorderStyle::bsNone); // re-creates the window
    expectSameColumns(*copy.Columns(), *grid.Columns());
    // The stream holds the definitions only while they wait for a window, so it has to be empty
    // once the new window has received them.
    EXPECT_TRUE(grid.ColStream().isEmpty());
    // The handle is fetched after the re-creation, since one taken earlier would belong to the
    // window that was replaced.
    HSS h = grid.Handle();
    EXPECT_EQ(SSGetColFromID(h, "rep"), 1);
    // The remaining checks ask the new window itself, not the column objects: types, lock, hidden
    // column and width must all have been sent to it again.
    EXPECT_EQ(grid.GetCellType(3, 4).Typ, SS_TYPE_INTEGER);
    EXPECT_EQ(grid.GetCellType(4, 1).Typ, SS_TYPE_COMBOBOX);
    EXPECT_EQ(grid.GetCellType(9, 1).Typ, SS_TYPE_BUTTON);
    EXPECT_TRUE(grid.GetLock(3, 8));
    EXPECT_TRUE(grid.IsColHidden(10));
    EXPECT_EQ(grid.GetColWidth(2), 9);
    EXPECT_EQ(grid.m_MaxEditCols, 9); // the hidden column holds no record data
}

TEST_F(GridRecreate, ColumnChangesWhileTheWindowIsAwayAreKept)
{
    TFSpread8 grid(&form);
    grid.resize(600, 300);
    TColumn* c = grid.Columns()->Add();
    c->SetText("Repère");
    grid.Columns()->Add()->SetText("Section");
    // Takes the window away while the grid and its column objects live on.
    grid.DestroyWnd();
    EXPECT_FALSE(grid.HandleAllocated());
    // Destroying the window does not write the stream. It is filled by the first change that
    // follows, as the next lines show.
    EXPECT_TRUE(grid.ColStream().isEmpty());
    grid.Columns()->Items(1)->SetText("Section (mm²)");
    EXPECT_FALSE(grid.ColStream().isEmpty());
    grid.Columns()->Items(1)->SetColumnType(TColType::coFloat);
    grid.Columns()->Items(1)->AlignmentH = TAlignmentH::alHRight; // a plain field: no notification
    // The third column exists only in the model at this point; its number and ID can be looked up
    // in the sheet after CreateWnd.
    grid.Columns()->Add()->SetColID("pe");
    // Gives the waiting definitions to the new window and empties the stream. The columns must
    // come out with the latest changes, not as they were at DestroyWnd.
    grid.CreateWnd();
    EXPECT_TRUE(grid.ColStream().isEmpty());
    ASSERT_EQ(grid.Columns()->Count(), 3);
    EXPECT_EQ(grid.Columns()->Items(0)->Text(), "Repère");
    EXPECT_EQ(grid.Columns()->Items(1)->Text(), "Section (mm²)");
    EXPECT_EQ(grid.Columns()->Items(1)->aColumnType(), TColType::coFloat);
    EXPECT_EQ(grid.Columns()->Items(1)->AlignmentH, TAlignmentH::alHRight);
    EXPECT_EQ(grid.GetCellType(2, 1).Typ, SS_TYPE_FLOAT);
    // Two columns from before and one added without a window make three, so the ID "pe" is found
    // at column 3.
    EXPECT_EQ(grid.MaxCols(), 3);
    EXPECT_EQ(SSGetColFromID(grid.Handle(), "pe"), 3);
}

TEST_F(GridRecreate, ColumnsDefinedBeforeTheFirstWindowReachIt)
{
    // A plain QObject can own the grid but cannot be its parent widget, so the grid starts without
    // a window.
    QObject owner;
    TFSpread8 grid(&owner);
    TColumn* c = grid.Columns()->Add();
    c->SetColumnType(TColType::coInteger);
    c->SetText("Nombre");
    c->SetColID("nb");
    // With no window to receive them, the definitions are kept in the stream.
    EXPECT_FALSE(grid.ColStream().isEmpty());
    // Receiving a parent creates the window, which takes the type, heading and ID set above and
    // leaves the stream empty.
    grid.SetParentControl(&form);
    EXPECT_TRUE(grid.ColStream().isEmpty());
    ASSERT_EQ(grid.Columns()->Count(), 1);
    EXPECT_EQ(grid.GetCellType(1, 2).Typ, SS_TYPE_INTEGER);
    EXPECT_EQ(grid.GetData(1, SS_HEADER), "Nombre");
    EXPECT_EQ(SSGetColFromID(grid.Handle(), "nb"), 1);
}

TEST_F(GridRecreate, SheetTabsRaiseTheGridsSheetEvents)
{
    TFSpread8 grid(&form);
    grid.resize(600, 300);
    grid.Sheets()->SetSheetCount(3);
    // Brings the view up to date with the new sheet count before the tab strip is examined.
    grid.View()->refreshNow();
    std::vector<std::tuple<std::string, int, int>> seen;
    // Builds one handler per event, all writing to the same list. The list is captured by
    // reference and the label by value, because the parameter is gone when the handler runs.
    auto record = [&seen](const char* what) {
        return [&seen, what](TCustomFSpread8*, int prev, int next) { seen.emplace_back(what, prev, next); };
    };
    grid.OnSheetChanging = record("changing");
    grid.OnSheetChanged = record("changed");
    grid.OnTabScrolling = record("scrolling");
    grid.OnTabScrolled = record("scrolled");
    SpreadTabStrip* strip = grid.View()->tabStrip();
    ASSERT_FALSE(strip->isHidden());
    // Goes from sheet 1 to sheet 3, so both events carry 1 and 3.
    ASSERT_TRUE(strip->selectSheet(3));
    EXPECT_EQ(grid.Sheets()->ActiveSheet(), 3);
    // Moves the left end of the strip from sheet 1 to sheet 2 without changing the active sheet.
    ASSERT_TRUE(strip->scrollTabs(2));
    EXPECT_EQ(grid.Sheets()->TabStripLeftSheet(), 2);
    const std::vector<std::tuple<std::string, int, int>> expected = {
        {"changing", 1, 3}, {"changed", 1, 3}, {"scrolling", 1, 2}, {"scrolled", 1, 2}};
    // Comparing the whole list checks the order as well: each "-ing" event comes before its "-ed"
    // event, and selecting a sheet raises no scroll event.
    EXPECT_EQ(seen, expected);
    // The shown sheet and the strip's left sheet outlive a window re-creation.
    grid.SetOptions(opNORESIZE);
    EXPECT_EQ(grid.Sheets()->ActiveSheet(), 3);
    EXPECT_EQ(grid.Sheets()->TabStripLeftSheet(), 2);
    // The new view is refreshed and asked for its tab strip again; the pointer held in strip dates
    // from before the re-creation.
    grid.View()->refreshNow();
    EXPECT_FALSE(grid.View()->tabStrip()->isHidden());
}

} // namespace

namespace {

// What a grid shows of its window: its style, fonts, sizes, colours and locks.
std::string WindowState(TFSpread8& grid)
{
    // Everything is written into one text, so two grids can be compared with a single check and a
    // difference shows up next to its surroundings.
    std::ostringstream out;
    SpreadView* view = grid.View();
    // The three flags are written without separators: row headers hidden, column headers shown and
    // grid lines shown give 101.
    out << grid.Options() << ' ' << view->verticalHeader()->isHidden() << view->horizontalHeader()->isHidden()
        << view->showGrid() << ' ' << grid.MaxCols() << 'x' << grid.MaxRows() << '\n';
    // Pairs of column and row, where -1 stands for all. After two ordinary cells come the header
    // row, the header column and the whole sheet, so defaults are compared as well as single
    // cells.
    const std::pair<int32_t, int32_t> cells[] = {{1, 1}, {3, 2}, {-1, SS_HEADER}, {SS_HEADER, -1}, {-1, -1}};
    for (const auto& [col, row] : cells) {
        // Set to zero so that a colour the call does not fill in still prints the same for both
        // grids.
        TColor back = 0, fore = 0;
        grid.GetCellColor(col, row, back, fore);
        out << col << ',' << row << ' ' << SSGetFont(grid.Handle(), col, row).toString().toStdString() << ' ' << back
            << ' ' << fore << ' ' << grid.GetLock(col, row) << '\n';
    }
    out << grid.GetColWidthInPixels(1) << ' ' << grid.GetColWidthInPixels(2) << ' ' << grid.GetRowHeightInPixels(1)
        << ' ' << grid.FontCells().toString().toStdString() << ' ' << grid.FontHeaders().toString().toStdString();
    return out.str();
}

} // namespace

TEST_F(GridRecreate, AGridGivenItsOptionsBeforeItsWindowIsTheOneMadeAgainForThem)
{
    // The second set adds two options to the first, so the comparison is made with and without
    // them.
    for (const TOptionsSet options : {TOptionsSet(opPROTECTDOC | opHIDEROWHEADERS),
                                      TOptionsSet(opNOGRIDLINES | opNORESIZE | opPROTECTDOC | opHIDEROWHEADERS)}) {
        // Options given to a grid with its window make that window again.
        TFSpread8 again(&form);
        again.SetOptions(options);
        // Given before the window, with the fonts sent as a parented grid sends them.
        auto* once = new TFSpread8(nullptr);
        once->SetOptions(options);
        // Makes sure the options really are given before the window; otherwise both grids would
        // take the same path and the comparison would prove nothing.
        ASSERT_FALSE(once->HandleAllocated());
        // The window is created here, with the options already in place.
        once->SetParentControl(&form);
        once->SetFontHeaders(once->FontHeaders());
        once->SetFontCells(once->FontCells());
        EXPECT_EQ(once->parentWidget(), &form);
        // The options are added to the message, since the loop runs the same check for both sets.
        EXPECT_EQ(WindowState(*once), WindowState(again)) << options;
        // The form owns this grid by now. Deleting it here takes it off the form, so the next
        // round starts without it.
        delete once;
    }
}
