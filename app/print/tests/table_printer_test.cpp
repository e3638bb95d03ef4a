// The table printer: its page count, the lines and column page of each
// page in both orders, the shrinking of its fonts, and its cells on a page.
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/gdi_types.h"
#include "platform/metafile/metafile_canvas.h"
#include "print/framework/table_printer.h"
#include "print_test_support.h"

#include <QMap>

using namespace fer;
using namespace fer::print_test;

namespace {

// The table printer borrows out by address. Members are destroyed in reverse order, so out must
// stay declared before tab.
struct Table : PdfPrinterFixture {
    TPrinterOut out;
    TTab2Print tab;
    void SetUp() override
    {
        PdfPrinterFixture::SetUp();
        out.State = psPrinting;
        out.SetRectPage(out.PrinterRectPage());
        tab.PrinterOut = &out;
        tab.RectToDraw = out.RectPage();
        tab.OnGetTabData = [](TTab2Print*, int, int line, const QString& name) {
            return line == 0 ? name : QStringLiteral("%1-%2").arg(name).arg(line);
        };
    }
    // Columns of forced widths (thousandths of an inch).
    void columns(const QVector<int>& widths)
    {
        // This first column takes index 0, so the data columns start at 1 and C1 is Items(1).
        // Without it the first data column would be taken for the row header.
        tab.Tableau.Add(); // the row-header column
        for (int i = 0; i < widths.size(); ++i) {
            TTabChamp& c = tab.Tableau.Add();
            c.Name = QStringLiteral("C%1").arg(i + 1);
            c.WidthCol = widths[i];
            c.WidthColForce = true;
        }
    }
    // Measures on a throwaway metafile and returns the count that BeginPrinting writes into n. The
    // tests call it before they read NbPageX, NbPageY or LinesPerPage, and again after a change of
    // rows, widths or page order that affects them.
    int pages()
    {
        platform::TMetafile scratch(1, 1);
        platform::TMetafileCanvas c(scratch);
        int n = 0;
        tab.BeginPrinting(c.canvas(), n);
        return n;
    }
};

TEST_F(Table, PagesOfLinesAndOfColumns)
{
    columns({1500, 1500});
    tab.MaxRows = 0;
    EXPECT_EQ(pages(), 0);
    tab.MaxRows = 10;
    EXPECT_EQ(pages(), 1);
    EXPECT_EQ(tab.NbPageX, 1);
    const int perPage = tab.LinesPerPage();
    ASSERT_GT(perPage, 1);
    // Two full pages and one line more, so the last line needs a third page.
    tab.MaxRows = 2 * perPage + 1;
    EXPECT_EQ(pages(), 3);
}

TEST_F(Table, OnlyTheRowHeaderColumnGivesNoPage)
{
    tab.Tableau.Add();
    // Rows are present, so the count of 0 can come only from the lack of data columns.
    tab.MaxRows = 5;
    EXPECT_EQ(pages(), 0);
}

TEST_F(Table, ColumnsWiderThanThePageGoOnColumnPages)
{
    columns({6000, 6000}); // two columns of six inches on an A4 page
    tab.MaxRows = 1;
    // LinesPerPage is read after a first count with one row, then MaxRows is set to fill three
    // bands exactly. Twelve inches of columns do not fit an A4 width, so each band takes two
    // pages: 3 x 2 = 6.
    const int perPage = [&] {
        pages();
        return tab.LinesPerPage();
    }();
    tab.MaxRows = 3 * perPage;
    EXPECT_EQ(pages(), 6);
    EXPECT_EQ(tab.NbPageX, 2);
    EXPECT_EQ(tab.NbPageY, 3);
    // Across the column pages of a band, then the next band.
    EXPECT_EQ(tab.GetFirstAndLastLine(4), 5);
    // Pages 1 and 2 hold band 1 and pages 3 and 4 hold band 2. Page 4 is therefore the second
    // column page and starts just after the first perPage lines.
    EXPECT_EQ(tab.nColPageTraite, 2);
    EXPECT_EQ(tab.FirstOnPage, perPage + 1);
    // Down the bands of column page 1, then column page 2.
    tab.PagesByCols = true;
    EXPECT_EQ(tab.GetFirstAndLastLine(4), 4);
    EXPECT_EQ(tab.nColPageTraite, 2);
    EXPECT_EQ(tab.FirstOnPage, 1);
    EXPECT_EQ(tab.LastOnPage, perPage);
}

TEST_F(Table, StretchToFitShrinksTheFontsOnlyWhenTooWide)
{
    QFont cells(QStringLiteral("Arial"));
    cells.setPointSizeF(10);
    tab.SetFontCells(cells);
    QFont header = cells;
    header.setPointSizeF(12);
    tab.SetFontHeader(header);
    tab.FirstInit();
    tab.StretchToFit = true;
    // PixelToInch gives thousandths of an inch, the unit of WidthCol, so the two can be compared
    // directly.
    const int pageInches = out.PixelToInch(tab.RectToDraw.Width());
    tab.Tableau.Add();
    for (int i = 0; i < 2; ++i) {
        TTabChamp& c = tab.Tableau.Add();
        c.Name = QStringLiteral("C%1").arg(i);
        c.WidthCol = pageInches; // twice the page in all
        c.WidthColForce = true;
    }
    tab.MaxRows = 3;
    pages();
    // The columns need twice the page width, so the factor is 1/2: cells go from 10 to 5 points
    // and headers from 12 to 6.
    EXPECT_DOUBLE_EQ(tab.OriginalCellsSize(), 5);
    EXPECT_DOUBLE_EQ(tab.OriginalHeaderSize(), 6);
    // A table that fits keeps its fonts.
    tab.Tableau.Items(1).WidthCol = pageInches / 4;
    tab.Tableau.Items(2).WidthCol = pageInches / 4;
    pages();
    // Two quarters of the page fit. The size is back at 10, so shrinking must start from the fonts
    // that were set and not from the last shrunken size.
    EXPECT_DOUBLE_EQ(tab.OriginalCellsSize(), 10);
}

TEST_F(Table, LongCellsAreClippedToTheirColumn)
{
    columns({2000});
    const QString longText(3000, QLatin1Char('x'));
    tab.OnGetTabData = [&](TTab2Print*, int, int line, const QString&) {
        return line == 0 ? QStringLiteral("Désignation") : longText;
    };
    tab.MaxRows = 2;
    pages();
    // The metafile has the size of the page in pixels, so record boxes can be compared with
    // InchToPixel. The canvas is closed by the inner scope before the records are read.
    platform::TMetafile page(out.RectPage().Width(), out.RectPage().Height(), 600, 600);
    {
        platform::TMetafileCanvas c(page);
        tab.PrintClientPg(c.canvas(), 1);
    }
    int clipped = 0;
    for (const platform::TMetaRecord& r : page.Records())
        if (r.Type == platform::emr::EXTTEXTOUTW && r.Text == longText) {
            ++clipped;
            EXPECT_TRUE(r.Value & platform::gdi::ETO_CLIPPED);
            EXPECT_LE(r.Box.Width(), out.InchToPixel(2000) + 1);
        }
    // One data column on two lines gives two clipped texts.
    EXPECT_EQ(clipped, 2);
    EXPECT_TRUE(page.Texts().contains(QStringLiteral("Désignation")));
}

TEST_F(Table, TheSpacingFitOfAPreviewPageEnds)
{
    out.State = psPreview;
    columns({2000});
    QFont big(QStringLiteral("Arial"));
    // A 60 point header over 4 point cells on a titled table makes the spacing hard to fit. At
    // least one pass shows that the fit ran, and at most 20 that it stopped.
    big.setPointSizeF(60);
    tab.SetFontHeader(big);
    QFont tiny(QStringLiteral("Arial"));
    tiny.setPointSizeF(4);
    tab.SetFontCells(tiny);
    tab.FirstInit();
    tab.TitreTable = QStringLiteral("Liste des circuits");
    tab.MaxRows = 200;
    pages();
    platform::TMetafile page(out.RectPage().Width(), out.RectPage().Height(), 600, 600);
    platform::TMetafileCanvas c(page);
    tab.PrintClientPg(c.canvas(), 1);
    EXPECT_GE(tab.SpacingFitPasses, 1);
    EXPECT_LE(tab.SpacingFitPasses, 20);
}

TEST_F(Table, ColumnsByNameAndTheirDefaultNames)
{
    TTabChamp& a = tab.Tableau.Add();
    // An empty name is replaced by "Field" and the column's index, here Field0.
    tab.Tableau.SetName(0, QString());
    EXPECT_EQ(a.Name, QStringLiteral("Field0"));
    tab.Tableau.Add().Name = QStringLiteral("Ik3");
    EXPECT_EQ(tab.Tableau.IndexOfName(QStringLiteral("Ik3")), 1);
    // The search respects case, and -1 means no such column.
    EXPECT_EQ(tab.Tableau.IndexOfName(QStringLiteral("ik3")), -1);
    tab.ResetColumnWidths();
    EXPECT_TRUE(tab.SaveWidthCols);
}

} // namespace

namespace {

TEST_F(Table, HeadersAndCellsPrintInTheirTextColours)
{
    columns({1500, 1500});
    tab.ShowRowHeaders = true;
    tab.FontHeaderColor = QColor(0, 0, 200);
    tab.FontCellsColor = QColor(200, 0, 0);
    tab.MaxRows = 2;
    pages();
    platform::TMetafile page(out.RectPage().Width(), out.RectPage().Height(), 600, 600);
    {
        platform::TMetafileCanvas c(page);
        // The header and lines are written directly, without PrintClientPg, so the test has to set
        // the line counter and the vertical position itself.
        tab.CurLine = 0;
        tab.CurPosYFloat = tab.RectToDraw.Top;
        tab.WriteHeaderCol(c.canvas(), 1);
        // The loop relies on WriteLine moving CurLine forward; 2 is the last data line, as set in
        // MaxRows.
        while (tab.CurLine <= 2)
            tab.WriteLine(c.canvas(), 1);
    }
    // Each text in the colour last set before it.
    uint32_t colour = 0;
    QMap<QString, uint32_t> colours;
    for (const platform::TMetaRecord& r : page.Records()) {
        if (r.Type == platform::emr::SETTEXTCOLOR)
            colour = r.Value;
        else if (r.Type == platform::emr::EXTTEXTOUTW)
            colours[r.Text] = colour;
    }
    const uint32_t header = platform::ColorRef(tab.FontHeaderColor), cells = platform::ColorRef(tab.FontCellsColor);
    // The fallback 1 equals neither colour, so a text that was never printed fails the check.
    EXPECT_EQ(colours.value(QStringLiteral("C1"), 1), header);
    EXPECT_EQ(colours.value(QStringLiteral("C2"), 1), header);
    EXPECT_EQ(colours.value(QStringLiteral("1"), 1), header) << "a row header";
    EXPECT_EQ(colours.value(QStringLiteral("C1-1"), 1), cells);
    EXPECT_EQ(colours.value(QStringLiteral("C2-2"), 1), cells);
}

} // namespace
