/*
 * Exercises the grid from both of its sides and checks that each sees what the other did. The view
 * tests set up the sheet through the SS functions, call refreshNow() to bring those settings to
 * the Qt view, then act through the model, the selection, key events or the delegate and read the
 * result back from the sheet. Small sinks set on the sheet record, answer or cancel what it
 * reports. The print tests need no view: they lay out, print or paint a SpreadSheet directly. The
 * SS functions take the column first and count from 1, while Qt indexes take the row first and
 * count from 0.
 */
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_player.h"
#include "platform/print/print_test_hook.h"
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"
#include "platform/testing/test_application.h"
#include "platform/testing/state_wait.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

using namespace platform::spread;

namespace {

QApplication& app() { return platform::test_support::app(); }

// Keeps the messages in the order they came, each with the numbers of its packet, so that a test
// can check both sequence and content. The fields stay empty for a message that carries no cell
// packet.
struct Recorder : SpreadNotifySink {
    std::vector<std::pair<SpreadMessage, std::vector<int32_t>>> seen;
    int32_t cancelLeaveCell = 0;
    intptr_t spreadNotify(SpreadMessage m, intptr_t lParam) override
    {
        std::vector<int32_t> fields;
        if (m == SpreadMessage::LeaveCell) {
            auto* p = reinterpret_cast<SS_LeaveCellPacket*>(lParam);
            fields = {p->Col, p->Row, p->NewCol, p->NewRow};
            // Written on each LeaveCell: 0 lets the move go on, 1 holds the current cell where it
            // is.
            p->Cancel = cancelLeaveCell;
        } else if (lParam && m != SpreadMessage::LeaveRow) {
            // Any other non-null lParam is read as a cell packet. LeaveRow is kept out of this
            // branch and is recorded by its message alone.
            auto* p = reinterpret_cast<const SS_CellPacket*>(lParam);
            fields = {p->Col, p->Row};
        }
        seen.emplace_back(m, fields);
        return 0;
    }
    bool has(SpreadMessage m) const
    {
        return std::any_of(seen.begin(), seen.end(), [m](const auto& s) { return s.first == m; });
    }
};

struct SpreadViewTest : ::testing::Test {
    // The constructor runs before the test body, so the application exists by the time a test
    // creates its first widget or posts its first event.
    SpreadViewTest() { app(); }
};

TEST_F(SpreadViewTest, EditingThroughTheViewSendsEditAndChangeNotifications)
{
    SpreadView view;
    Recorder rec;
    HSS h = view.sheet();
    h->setSink(&rec);
    SSSetMaxCols(h, 3);
    SSSetMaxRows(h, 10);
    TSS_CellType integer;
    SSSetTypeInteger(h, &integer, 0, 100);
    // Row -1 gives the type to the whole column, which is why the entry made in row 4 below is
    // held to integers.
    SSSetCellType(h, 2, -1, &integer);
    view.refreshNow();
    auto* m = view.tableModel();
    // Model row 3, column 1 is sheet column 2, row 4. Setting the data through the model goes the
    // way of a user's edit, so the edit mode messages come before the change.
    ASSERT_TRUE(m->setData(m->index(3, 1), "42", Qt::EditRole));
    EXPECT_EQ(SSGetData(h, 2, 4), "42");
    // Stops the test here if messages are lacking, since the lines below index the first three.
    ASSERT_GE(rec.seen.size(), 3u);
    EXPECT_EQ(rec.seen[0].first, SpreadMessage::EditModeOn);
    EXPECT_EQ(rec.seen[1].first, SpreadMessage::EditModeOff);
    EXPECT_EQ(rec.seen[2].first, SpreadMessage::DataChange);
    EXPECT_EQ(rec.seen[2].second, (std::vector<int32_t>{2, 4}));
    // Emptied so that the checks below see only what the refused entry sends. The DataChange of
    // the accepted one would otherwise still be found.
    rec.seen.clear();
    // A value the cell type refuses is reported and the cell keeps its content.
    EXPECT_FALSE(m->setData(m->index(3, 1), "abc", Qt::EditRole));
    EXPECT_EQ(SSGetData(h, 2, 4), "42");
    EXPECT_TRUE(rec.has(SpreadMessage::EditError));
    EXPECT_FALSE(rec.has(SpreadMessage::DataChange));
    // The recorder is declared after the view and so is destroyed before it. Detaching it keeps
    // the sheet from holding a pointer to a dead sink while the view goes down.
    h->setSink(nullptr);
}

TEST_F(SpreadViewTest, MovingTheCurrentCellSendsLeaveCellAndLeaveRowAndMayBeCancelled)
{
    SpreadView view;
    Recorder rec;
    HSS h = view.sheet();
    h->setSink(&rec);
    SSSetMaxCols(h, 3);
    SSSetMaxRows(h, 10);
    view.refreshNow();
    // Model row 4, column 2 is column 3, row 5. The current cell starts at column 1, row 1, hence
    // the packet 1, 1, 3, 5: the cell left, then the cell entered.
    view.setCurrentIndex(view.tableModel()->index(4, 2));
    ASSERT_FALSE(rec.seen.empty());
    EXPECT_EQ(rec.seen[0].first, SpreadMessage::LeaveCell);
    EXPECT_EQ(rec.seen[0].second, (std::vector<int32_t>{1, 1, 3, 5}));
    EXPECT_TRUE(rec.has(SpreadMessage::LeaveRow));
    int32_t c = 0, r = 0;
    SSGetActiveCell(h, c, r);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(r, 5);
    // From here the sink refuses to leave the cell. The move to the first cell is asked for, and
    // the active row must still be 5 afterwards.
    rec.cancelLeaveCell = 1;
    view.setCurrentIndex(view.tableModel()->index(0, 0));
    SSGetActiveCell(h, c, r);
    EXPECT_EQ(r, 5);
    h->setSink(nullptr);
}

TEST_F(SpreadViewTest, LayoutReachesTheView)
{
    SpreadView view;
    view.resize(500, 300);
    HSS h = view.sheet();
    SSSetMaxCols(h, 5);
    SSSetMaxRows(h, 50);
    // Anchored at column 2, row 2, two columns wide and three rows high: the view must report a
    // row span of 3 and a column span of 2 at its index 1, 1.
    SSAddCellSpan(h, 2, 2, 2, 3);
    SSShowCol(h, 4, false);
    SSSetColWidthInPixels(h, 1, 120);
    // With two header rows the model joins their texts with a line break. Column 1 gives both of
    // its texts. Column 2 has none set, so its first row falls back to the letter B and its second
    // stays empty, which gives "B" and a bare line break.
    SSSetColHeaderRows(h, 2);
    SSSetData(h, 1, SS_HEADER, "Circuit");
    SSSetData(h, 1, SS_HEADER + 1, "Repère");
    SSSetFreeze(h, 1, 0);
    view.refreshNow();
    EXPECT_EQ(view.rowSpan(1, 1), 3);
    EXPECT_EQ(view.columnSpan(1, 1), 2);
    EXPECT_TRUE(view.isColumnHidden(3));
    EXPECT_EQ(view.columnWidth(0), 120);
    EXPECT_EQ(view.tableModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Circuit\nRepère");
    EXPECT_EQ(view.tableModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "B\n");
    QRect rect;
    EXPECT_TRUE(SSGetCellRect(h, 1, 1, rect));
    // Column 9 lies beyond the five columns of the sheet, so there is no rectangle to give.
    // SSShowCell refuses column 6 below for the same reason.
    EXPECT_FALSE(SSGetCellRect(h, 9, 1, rect));
    EXPECT_TRUE(SSShowCell(h, 5, 50, 0));
    EXPECT_FALSE(SSShowCell(h, 6, 50, 0));
}

TEST_F(SpreadViewTest, PostedNotificationsArriveFromTheEventLoopAndNotAfterTheGridIsGone)
{
    Recorder rec;
    // Held by pointer so that the sheet can be destroyed while a notification is still waiting in
    // the event loop.
    auto sheet = std::make_unique<SpreadSheet>();
    sheet->setSink(&rec);
    SS_CellPacket p{2, 3};
    sheet->postNotify(SpreadMessage::Click, &p, sizeof p);
    p.Row = 99; // the packet was copied
    // Nothing may reach the sink inside postNotify itself; the message is delivered only once the
    // events are processed.
    EXPECT_TRUE(rec.seen.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(rec.seen.size(), 1u);
    EXPECT_EQ(rec.seen[0].second, (std::vector<int32_t>{2, 3}));
    // Posted and left pending while the sheet is destroyed. The count must stay at 1 after the
    // events run: a message outliving its sheet is dropped, not delivered.
    sheet->postNotify(SpreadMessage::Click, &p, sizeof p);
    sheet.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(rec.seen.size(), 1u);
}

} // namespace

namespace {

// Plays the host of a virtual grid with 1000 rows of data, each holding its own row number, and
// notes the first row of every request.
struct VirtualHost : SpreadNotifySink {
    HSS sheet = nullptr;
    std::vector<int32_t> asked;
    intptr_t spreadNotify(SpreadMessage m, intptr_t lParam) override
    {
        if (m != SpreadMessage::VQueryData)
            return 0;
        auto* p = reinterpret_cast<SS_VQueryDataPacket*>(lParam);
        asked.push_back(p->Row);
        // Writes the rows asked for but stops at row 1000. For a request of 50 rows from row 990
        // it fills 990 to 1000, reports min(50, 11) = 11 rows loaded, and sets AtBottom because
        // 990 + 50 exceeds 1000. A request of 50 from row 950 ends at 999 and leaves AtBottom
        // false.
        for (int32_t r = p->Row; r < p->Row + p->RowsNeeded && r <= 1000; ++r)
            SSSetData(sheet, 1, r, QString::number(r));
        p->RowsLoaded = std::min(p->RowsNeeded, 1000 - p->Row + 1);
        p->AtBottom = p->Row + p->RowsNeeded > 1000;
        return 0;
    }
};

TEST_F(SpreadViewTest, VirtualModeAsksTheHostForTheRowsThatBecomeVisible)
{
    SpreadView view;
    view.resize(400, 300);
    VirtualHost host;
    HSS h = view.sheet();
    // Set before the sink is attached, because the host writes its rows through this handle as
    // soon as it is asked.
    host.sheet = h;
    h->setSink(&host);
    SSSetMaxCols(h, 2);
    // More rows than the host has, so it is the host's answer and not this count that tells where
    // the data ends.
    SSSetMaxRows(h, 5000);
    SSVSetBufferSize(h, 50, 5);
    SSSetBool(h, 28, true);
    view.refreshNow();
    ASSERT_FALSE(host.asked.empty());
    EXPECT_EQ(host.asked.front(), 1);
    EXPECT_EQ(SSGetData(h, 1, 10), "10");
    host.asked.clear();
    ASSERT_TRUE(SSShowCell(h, 1, 500, 1));
    ASSERT_FALSE(host.asked.empty());
    // The last request must start at or before row 500. That alone does not prove the row was
    // covered, so its content is checked as well.
    EXPECT_LE(host.asked.back(), 500);
    EXPECT_EQ(SSGetData(h, 1, 500), "500");
    h->setSink(nullptr);
}

} // namespace

namespace {

// Works on the application's clipboard and replaces what it holds. The events are sent, not
// posted, so each key has been handled when sendEvent returns and the result can be checked at
// once.
TEST_F(SpreadViewTest, ClipboardKeysCopyAndPasteTabSeparatedText)
{
    SpreadView view;
    HSS h = view.sheet();
    SSSetMaxCols(h, 3);
    SSSetMaxRows(h, 10);
    SSSetData(h, 1, 1, "a");
    SSSetData(h, 2, 1, "b");
    SSSetBool(h, 25, true);
    view.refreshNow();
    SSSetSelectBlock(h, {1, 1}, {2, 1});
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(&view, &copy);
    // Cells are separated by a tab and the row ends with a carriage return and line feed, even for
    // a single row.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\r\n");
    SSDeSelectBlock(h);
    // The paste starts at the active cell and spreads to the right: "a" goes to column 2 and "b"
    // to column 3, the last column of the sheet.
    SSSetActiveCell(h, 2, 5);
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(&view, &paste);
    EXPECT_EQ(SSGetData(h, 2, 5), "a");
    EXPECT_EQ(SSGetData(h, 3, 5), "b");
}

} // namespace

#include "platform/spread/spread_print.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

TEST_F(SpreadViewTest, PrintingLaysTheRowsOnPagesAndHonoursTheAbort)
{
    SpreadSheet s;
    s.setMaxCols(3);
    s.setMaxRows(400);
    for (int r = 1; r <= 200; ++r)
        s.setData(1, r, QString::number(r));
    TSSPrintFormat f;
    const auto pages = SpreadPrinter::layout(s, f, QSize(500, 400));
    ASSERT_GT(pages.size(), 1u);
    EXPECT_EQ(pages.front().row1, 1);
    EXPECT_EQ(pages.back().row2, 200); // stops at the last row with data
    // Each page starts on the row after the last one of the page before, so no row is lost or
    // printed twice.
    for (size_t i = 1; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].row1, pages[i - 1].row2 + 1);
    // Asking for page 2 to 2 must give exactly one page. A start of 9999, past both the end asked
    // for and the pages there are, gives an empty layout and not the nearest page.
    f.dPrintType = SS_PRINTTYPE_PAGERANGE;
    f.nPageStart = 2;
    f.nPageEnd = 2;
    ASSERT_EQ(SpreadPrinter::layout(s, f, QSize(500, 400)).size(), 1u);
    f.nPageStart = 9999;
    EXPECT_TRUE(SpreadPrinter::layout(s, f, QSize(500, 400)).empty());

    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("grid.pdf"));
    EXPECT_TRUE(SSPrint(&s, "Grille", nullptr, 0, 0, nullptr, &pdf));
    EXPECT_GT(QFileInfo(dir.filePath("grid.pdf")).size(), 0);
    QPdfWriter pdf2(dir.filePath("stopped.pdf"));
    int asked = 0;
    // The callback counts its calls and answers true on page 2, which stops the print. SSPrint
    // then returns false, and the count of 2 shows that no further page was asked about.
    EXPECT_FALSE(SSPrint(
        &s, "Grille", nullptr, 0, 0, [&](int page) { return ++asked, page == 2; }, &pdf2));
    EXPECT_EQ(asked, 2);
    // With neither a format nor a device there is nothing to print on, and the call must fail
    // rather than report success.
    EXPECT_FALSE(SSPrint(&s, "Grille", nullptr, 0, 0, nullptr, nullptr));
    EXPECT_GE(SSGetPrintPageCount(&s), 2);
}

// A printed page as paper shows it: each cell's text at the grid's font size
// (Arial 8 here) on the printer's pages as on the grid's, inside its cell,
// a text too wide for its column cut with an ellipsis.
TEST_F(SpreadViewTest, APrintedCellsTextIsAtTheGridsFontSizeInsideItsCell)
{
    SpreadSheet s;
    s.setMaxCols(2);
    s.setMaxRows(3);
    s.setData(1, 1, QStringLiteral("C1"));
    s.setData(2, 1, QStringLiteral("12,7"));
    s.setData(1, 2, QStringLiteral("Disjoncteur différentiel tétrapolaire de tête de tableau"));
    s.setData(1, SS_HEADER, QStringLiteral("Repère"));
    TSSPrintFormat f;
    f.fShowColHeaders = 1;
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("grid.pdf"));
    // Far from the 96 per inch of the grid, so a text sized in the device's pixels instead of the
    // grid's would not pass the checks below.
    pdf.setResolution(600);
    platform::ScopedPrintAnswers answers(nullptr, platform::PrintedPages::Kept);
    ASSERT_TRUE(SSPrint(&s, "Grille", &f, 0, 0, nullptr, &pdf));
    ASSERT_EQ(platform::PrintTestHook::printedPages().size(), 1);
    const platform::PrintedPage& printed = platform::PrintTestHook::printedPages().front();
    // Played on the whole page of the device: the grid's pixels scaled to it.
    EXPECT_DOUBLE_EQ(printed.target.width(), pdf.width());
    EXPECT_NEAR(printed.page.DpiY(), 96.0, 0.5);
    // The picture itself is not looked at. The image only gives the painter something to work on
    // while the font and the clip are read from it, so its size does not matter.
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    QStringList texts;
    const QFont grid(QStringLiteral("Arial"), 8);
    // The target has the size of the page itself, so the records' coordinates are played one to
    // one and can be compared directly with the clip.
    platform::PlayMetafile(painter, printed.page, QRectF(0, 0, printed.page.Width(), printed.page.Height()),
                           [&](platform::TMetafilePlayer& player, platform::TMetaRecord& r) {
                               // The checks run at each text record, when the font and the clip
                               // set by the records before it are in force.
                               if (r.Type != platform::emr::EXTTEXTOUTW)
                                   return true;
                               // A negative font height in GDI means the height of the characters
                               // without their internal leading: 8 * 96 / 72 = 10.67, rounded to
                               // 11, gives the -11 expected below.
                               texts << r.Text;
                               // 8 points are 10.7 pixels of the grid (96 per inch).
                               EXPECT_EQ(player.SelectedFont().Height, -11) << r.Text.toStdString();
                               const QFontMetricsF fm(player.Canvas().Font());
                               EXPECT_TRUE(painter.hasClipping()) << r.Text.toStdString();
                               // The clip in force is taken as the cell. The text position is on
                               // the baseline, so the ascent is measured upwards and the descent
                               // downwards from it. One pixel of rounding is allowed on the right,
                               // top and bottom, none on the left.
                               const QRectF cell = painter.clipBoundingRect();
                               EXPECT_GE(r.P1.x(), cell.left()) << r.Text.toStdString();
                               EXPECT_LE(r.P1.x() + fm.horizontalAdvance(r.Text), cell.right() + 1)
                                   << r.Text.toStdString();
                               EXPECT_GE(r.P1.y() - fm.ascent(), cell.top() - 1) << r.Text.toStdString();
                               EXPECT_LE(r.P1.y() + fm.descent(), cell.bottom() + 1) << r.Text.toStdString();
                               return true;
                           });
    EXPECT_TRUE(texts.contains(QStringLiteral("Repère")));
    EXPECT_TRUE(texts.contains(QStringLiteral("12,7")));
    // Looked up by its beginning, since its end is cut off. Exactly one match also shows that the
    // text was drawn once, and the cut must end in the single ellipsis character, not in three
    // dots.
    const QStringList cut = texts.filter(QStringLiteral("Disjonct"));
    ASSERT_EQ(cut.size(), 1) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cut.front().endsWith(QChar(0x2026))) << cut.front().toStdString();
}

// The pages counted before a print (the print dialog's range, the "n/N" of
// each page) are the pages printed, in either orientation.
TEST_F(SpreadViewTest, ThePagesCountedAreThePagesPrintedInEitherOrientation)
{
    // Eight wide columns: one page wide on landscape paper, two on portrait.
    SpreadSheet s;
    s.setMaxCols(8);
    s.setMaxRows(40);
    for (int c = 1; c <= 8; ++c)
        s.setColWidth(c, 16);
    for (int r = 1; r <= 40; ++r)
        for (int c = 1; c <= 8; ++c)
            s.setData(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
    std::vector<size_t> printed;
    for (const int16_t orientation : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(orientation);
        TSSPrintFormat f;
        f.wOrientation = orientation;
        // Stores the format on the sheet for SSGetPrintPageCount, which takes none of its own.
        // SSPrint is handed the same format below, so both work from the same orientation.
        ASSERT_TRUE(SSSetPrintOptions(&s, &f, 0, 0));
        QTemporaryDir dir;
        QPdfWriter pdf(dir.filePath("grid.pdf"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        platform::ScopedPrintAnswers answers(nullptr, platform::PrintedPages::Kept);
        ASSERT_TRUE(SSPrint(&s, "Grille", &f, 0, 0, nullptr, &pdf));
        printed.push_back(size_t(platform::PrintTestHook::printedPages().size()));
        EXPECT_EQ(size_t(SSGetPrintPageCount(&s)), printed.back());
    }
    // Without this the test would also pass if the orientation were ignored in both the count and
    // the print.
    EXPECT_NE(printed[0], printed[1]);
}

TEST_F(SpreadViewTest, EveryColumnHeaderRowHeadsEachPrintedPage)
{
    SpreadSheet s;
    s.setMaxCols(2);
    s.setMaxRows(40);
    for (int r = 1; r <= 40; ++r)
        s.setData(1, r, QStringLiteral("C%1").arg(r));
    s.setData(1, SS_HEADER, QStringLiteral("Repère"));
    s.setData(2, SS_HEADER, QStringLiteral("Ib"));
    TSSPrintFormat f;
    f.fShowRowHeaders = 1;
    const int rowH = s.rowHeightPixels(1);
    // Room for exactly ten rows: one header row leaves nine for data, so the first page ends at
    // row 9. With two header rows it ends at row 8.
    const QSize area(500, rowH * 10);
    const auto oneHeader = SpreadPrinter::layout(s, f, area);
    ASSERT_FALSE(oneHeader.empty());
    EXPECT_EQ(oneHeader.front().row2, 9);

    // A second header row (the totals of a balancing grid) takes a row of each page.
    s.settings.colHeaderRows = 2;
    s.setData(1, SS_HEADER + 1, QStringLiteral("Total"));
    s.setData(2, SS_HEADER + 1, QStringLiteral("12,7 A"));
    const auto twoHeaders = SpreadPrinter::layout(s, f, area);
    // At least two pages are needed, because the painting below takes page index 1, the second
    // one.
    ASSERT_GE(twoHeaders.size(), 2u);
    EXPECT_EQ(twoHeaders.front().row2, 8);
    // The second header row is painted on the second page too: its band
    // changes with its texts, the first data row of the page follows it.
    const auto paint = [&](const SpreadSheet& sheet) {
        QImage image(500, rowH * 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        // Drawn at scale 1.0 onto an area as high as the one laid out, so a band of the image can
        // be found by counting row heights from the top.
        SpreadPrinter::paintPage(sheet, f, twoHeaders, 1, p, QRectF(0, 0, 500, rowH * 10), 1.0, nullptr, 0);
        return image;
    };
    const QImage withTotals = paint(s);
    // Only the texts go; the sheet still has two header rows. The second band keeps its height and
    // the data below it does not shift, which the last comparison relies on.
    s.setData(2, SS_HEADER + 1, QString());
    s.setData(1, SS_HEADER + 1, QString());
    const QImage withoutTotals = paint(s);
    // The bands compared are the second header row, which must differ, then the first header row
    // and the eight data rows from 2 * rowH down, which must be the same pixel for pixel.
    EXPECT_NE(withTotals.copy(0, rowH, 500, rowH), withoutTotals.copy(0, rowH, 500, rowH));
    EXPECT_EQ(withTotals.copy(0, 0, 500, rowH), withoutTotals.copy(0, 0, 500, rowH));
    EXPECT_EQ(withTotals.copy(0, 2 * rowH, 500, rowH * 8), withoutTotals.copy(0, 2 * rowH, 500, rowH * 8));
}

} // namespace

namespace {

// Records the command codes in order and lets every notification pass with the answer 0.
struct CommandRecorder : SpreadNotifySink {
    std::vector<SpreadCommand> codes;
    intptr_t spreadNotify(SpreadMessage, intptr_t) override { return 0; }
    void spreadCommand(SpreadCommand code) override { codes.push_back(code); }
};

// Moving from cell to cell opens each cell's editor: the focus stays within
// the grid, which the owner must not see as the grid losing its focus (that
// ends the row's edit and saves it half typed). Leaving for another widget does.
TEST_F(SpreadViewTest, TheFocusGoingToACellsEditorIsNoLossOfFocus)
{
    QWidget window;
    // The window is the parent of both widgets and deletes them, so neither is freed here.
    auto* view = new SpreadView(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 220);
    view->resize(300, 200);
    CommandRecorder rec;
    HSS h = view->sheet();
    SSSetMaxCols(h, 3);
    SSSetMaxRows(h, 3);
    view->refreshNow();
    window.show();
    window.activateWindow();
    // Qt gives the keyboard focus to a widget only in the active window, and activation may take a
    // few turns of the event loop. Without the wait the focus checks below would depend on timing.
    ASSERT_TRUE(platform::test_support::EventsUntil([&window] { return window.isActiveWindow(); }));
    view->setFocus();
    QCoreApplication::processEvents();
    // Attached only once the view has its focus, so that nothing from showing and activating the
    // window is recorded.
    h->setSink(&rec);
    const auto kills = [&rec] { return std::count(rec.codes.begin(), rec.codes.end(), SpreadCommand::KillFocus); };
    auto* m = view->tableModel();
    for (int col = 0; col < 3; ++col) {
        view->setCurrentIndex(m->index(0, col));
        view->edit(m->index(0, col));
        QCoreApplication::processEvents();
        // Shows that the focus really is on a widget inside the view and not on the view itself.
        // If no editor had opened, the count of zero below would prove nothing.
        ASSERT_TRUE(view->isAncestorOf(QApplication::focusWidget())) << col;
    }
    EXPECT_EQ(kills(), 0);
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(kills(), 1);
    h->setSink(nullptr);
}

TEST_F(SpreadViewTest, CommandChannelReportsBlocksAndScrolling)
{
    SpreadView view;
    view.resize(300, 200);
    CommandRecorder rec;
    HSS h = view.sheet();
    h->setSink(&rec);
    SSSetMaxCols(h, 5);
    SSSetMaxRows(h, 200);
    view.refreshNow();
    auto* m = view.tableModel();
    // Three rows by two columns at first, then four rows: the first selection is reported as a new
    // block, the larger one as a change to it, and the clearing as its end.
    view.selectionModel()->select(QItemSelection(m->index(0, 0), m->index(2, 1)), QItemSelectionModel::ClearAndSelect);
    view.selectionModel()->select(QItemSelection(m->index(0, 0), m->index(3, 1)), QItemSelectionModel::ClearAndSelect);
    view.selectionModel()->clearSelection();
    ASSERT_GE(rec.codes.size(), 3u);
    EXPECT_EQ(rec.codes[0], SpreadCommand::BlockSelected);
    EXPECT_EQ(rec.codes[1], SpreadCommand::BlockChanged);
    EXPECT_EQ(rec.codes.back(), SpreadCommand::BlockDeselected);
    rec.codes.clear();
    // Row 150 is far below what a view 200 pixels high can show, so bringing it into sight has to
    // change the top row.
    SSShowCell(h, 1, 150, 1);
    ASSERT_FALSE(rec.codes.empty());
    EXPECT_EQ(rec.codes.back(), SpreadCommand::TopRowChange);
    h->setSink(nullptr);
}

} // namespace

namespace {

// An entry typed in a list cell whose editor lets the user type: the cell
// takes the entry typed, not a longer one that begins the same way, nor the
// entry it held.
TEST_F(SpreadViewTest, AListCellTakesTheEntryTypedInItsEditor)
{
    SpreadView view;
    HSS h = view.sheet();
    SSSetMaxCols(h, 1);
    SSSetMaxRows(h, 3);
    TSS_CellType combo;
    // The entries are chosen to mislead a search by first letters: three share "Disjonct. ", and
    // "Fusible gG+Th" stands before "Fusible gG", which is the whole of its beginning.
    SSSetTypeComboBox(h, &combo, SS_CB_DROPDOWN,
                      QStringLiteral("Disjonct. C\tDisjonct. B\tDisjonct. D\tFusible gG+Th\tFusible gG\tFusible aM"));
    SSSetCellType(h, 1, -1, &combo);
    view.refreshNow();
    struct Case {
        const char* before;
        const char* typed;
    } cases[] = {{"Disjonct. C", "Disjonct. D"}, {"Disjonct. C", "Fusible gG"}, {"Fusible gG", "Fusible gG+Th"},
                 {"Disjonct. D", "Disjonct. B"}};
    auto* m = view.tableModel();
    // The delegate is driven by hand through the steps of an edit: create the editor, load it from
    // the cell, type, write it back.
    QAbstractItemDelegate* d = view.itemDelegate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The cases share one cell, so each first puts back the entry it starts from.
        ASSERT_TRUE(SSSetData(h, 1, 1, QString::fromUtf8(c.before)));
        const QModelIndex index = m->index(0, 0);
        QStyleOptionViewItem option;
        // Owned here although its parent is the viewport: deleting it at the end of the case also
        // takes it off the parent, so it is not deleted twice.
        std::unique_ptr<QWidget> editor(d->createEditor(view.viewport(), option, index));
        ASSERT_TRUE(editor);
        d->setEditorData(editor.get(), index);
        editor->show();
        editor->setFocus();
        // The keys go to the widget that takes the focus on the editor's behalf if it has one,
        // otherwise to the editor itself.
        QWidget* target = editor->focusProxy() ? editor->focusProxy() : editor.get();
        for (const QChar ch : QString::fromUtf8(c.typed)) {
            // The key code is 0 and only the text is given, so the editor has to work from the
            // character typed.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &release);
        }
        d->setModelData(editor.get(), m, index);
        EXPECT_EQ(SSGetData(h, 1, 1), QString::fromUtf8(c.typed));
    }
}

} // namespace

namespace {

// A list editor opened on a cell whose text then changes behind it (the row's
// completion lays its style's values): left untouched, it keeps the new text
// and, once the view refreshes, shows it; an item the user picks still goes in.
TEST_F(SpreadViewTest, AnUntouchedListEditorNeverPutsBackTheTextItWasOpenedWith)
{
    SpreadView view;
    HSS h = view.sheet();
    SSSetMaxCols(h, 1);
    SSSetMaxRows(h, 3);
    TSS_CellType combo;
    SSSetTypeComboBox(h, &combo, 0, QStringLiteral("3P+PE\tP+N+PE\t3P+N+PE"));
    SSSetCellType(h, 1, -1, &combo);
    view.refreshNow();
    auto* m = view.tableModel();
    QAbstractItemDelegate* d = view.itemDelegate();
    // Item 0 is the text the editor was opened with. It is picked only after a refresh has moved
    // the box to "P+N+PE"; without one the box would still stand on item 0, and choosing it again
    // would change nothing.
    struct Case {
        bool refreshed;   // the view refreshed while the editor was open
        int picked;       // the item the user picks, -1 for none
        const char* cell; // the cell afterwards
    } cases[] = {{false, -1, "P+N+PE"}, {true, -1, "P+N+PE"}, {true, 2, "3P+N+PE"}, {true, 0, "3P+PE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        ASSERT_TRUE(SSSetData(h, 1, 1, QStringLiteral("3P+PE")));
        const QModelIndex index = m->index(0, 0);
        QStyleOptionViewItem option;
        std::unique_ptr<QWidget> editor(d->createEditor(view.viewport(), option, index));
        auto* box = qobject_cast<QComboBox*>(editor.get());
        ASSERT_TRUE(box);
        d->setEditorData(box, index);
        ASSERT_EQ(box->currentText(), "3P+PE");
        // Changes the cell behind the open editor, which at this point still shows "3P+PE".
        ASSERT_TRUE(SSSetData(h, 1, 1, QStringLiteral("P+N+PE")));
        if (c.refreshed) {
            view.refreshNow();
            EXPECT_EQ(box->currentText(), "P+N+PE") << "the untouched editor follows its cell";
        }
        if (c.picked >= 0)
            box->setCurrentIndex(c.picked);
        // Called in every case, even when nothing was picked: it is up to the delegate to tell an
        // untouched editor from a used one and leave the cell alone.
        d->setModelData(box, m, index);
        EXPECT_EQ(SSGetData(h, 1, 1), QString::fromUtf8(c.cell));
    }
}

} // namespace
