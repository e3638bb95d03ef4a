/*
 * Lays out a table over pages and draws it page by page. BeginPrinting comes first: it measures
 * the fonts, settles the line spacing, lines per page and column widths, may shrink the fonts to
 * fit the width, and returns the page count. PrintClientPg then draws one page from that shared
 * state: GetFirstAndLastLine picks the rows and the column page, DrawFrame draws the lines and
 * sets the centring offsets, and WriteLine writes the texts at CurPosYFloat and moves on to the
 * next row. Column widths are stored in the printer's PixelToInch units and turned back into
 * pixels for drawing.
 */
#include "print/framework/table_printer.h"
#include "helpers/dxf_export_flag.h"

#include "dxfexport/dxf_export.h"
#include "helpers/drawing_helpers.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "print/folio/folio.h"
#include "print/framework/print_globals.h"

#include <QFontMetricsF>
#include <cmath>

namespace fer {

namespace gdi = platform::gdi;

namespace {

// The spacing fit of a preview page stops after this many passes.
constexpr int kMaxSpacingPasses = 20;

double pointsOf(const QFont& f)
{
    // A font set in pixels is converted at 96 dpi, so 16 pixels are 12 points; a font with neither
    // size counts as 10 points.
    return f.pointSizeF() > 0 ? f.pointSizeF() : (f.pixelSize() > 0 ? f.pixelSize() * 72.0 / 96.0 : 10.0);
}

QFont withPoints(QFont f, double pt)
{
    // Qt refuses a point size of zero or less, so the size is kept at 1 or more.
    f.setPointSizeF(std::max(1.0, pt));
    return f;
}

// The width of "X" serves as the unit for column widths and cell margins, and the height is taken
// without the font's leading.
QSizeF extentOfX(const QFont& font, const QPaintDevice* device)
{
    const QFontMetricsF fm(font, device);
    return {fm.horizontalAdvance(QLatin1Char('X')), fm.ascent() + fm.descent()};
}

uint32_t textAlign(TTabAlignment a)
{
    switch (a) {
    case taRightJustify:
        return gdi::TA_RIGHT;
    case taCenter:
        return gdi::TA_CENTER;
    default:
        return gdi::TA_LEFT;
    }
}

} // namespace

// The ID comes from a running counter, not from the position in the list, and the default name is
// built from it, as in Field3.
TTabChamp& TTabChamps::Add()
{
    m_items.append(TTabChamp{});
    TTabChamp& c = m_items.last();
    c.ID = m_nextId++;
    c.Name = QStringLiteral("Field%1").arg(c.ID);
    c.NoPageHoriz = 0;
    return c;
}

// An empty name falls back to the default built from the field's ID, so the field can still be
// looked up by name.
void TTabChamps::SetName(int i, const QString& name)
{
    m_items[i].Name = name.isEmpty() ? QStringLiteral("Field%1").arg(m_items[i].ID) : name;
}

// The comparison is case-sensitive, the first of several equal names wins, and -1 means not found.
int TTabChamps::IndexOfName(const QString& name) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].Name == name)
            return i;
    return -1;
}

TTab2Print::TTab2Print(QObject* owner) : QObject(owner)
{
    m_fontHeader = QFont(QStringLiteral("Arial"));
    m_fontHeader.setPointSizeF(9);
    m_fontHeader.setBold(true);
    m_fontCells = QFont(QStringLiteral("Arial"));
    m_fontCells.setPointSizeF(8);
    // Two sizes are kept per font: the m_sOriginal ones are the base from which BeginPrinting
    // starts, and the m_original ones are the sizes in force for the job, which stretching may
    // reduce.
    m_originalHeaderSize = m_sOriginalHeaderSize = pointsOf(m_fontHeader);
    m_originalCellsSize = m_sOriginalCellsSize = pointsOf(m_fontCells);
}

// Updates the size in force but not the base size; BeginPrinting goes back to the base, so
// FirstInit has to run after a font change for the new size to count there.
void TTab2Print::SetFontHeader(const QFont& f)
{
    m_fontHeader = f;
    m_originalHeaderSize = pointsOf(f);
}

void TTab2Print::SetFontCells(const QFont& f)
{
    m_fontCells = f;
    m_originalCellsSize = pointsOf(f);
}

void TTab2Print::FirstInit()
{
    m_originalHeaderSize = m_sOriginalHeaderSize = pointsOf(m_fontHeader);
    m_originalCellsSize = m_sOriginalCellsSize = pointsOf(m_fontCells);
}

QString TTab2Print::GetCellText(int page, int line, const QString& name)
{
    if (line == 0) {
        const int i = Tableau.IndexOfName(name);
        if (i >= 0 && !Tableau.Items(i).Caption.isEmpty())
            return Tableau.Items(i).Caption;
    }
    return OnGetTabData ? OnGetTabData(this, page, line, name) : QString();
}

// Without a canvas the fonts are measured on a scratch metafile at the printer's page resolution,
// so the layout does not depend on where the page is later drawn.
void TTab2Print::measure(TCanvas* canvas)
{
    platform::TMetafile scratch(1, 1);
    const double dpi = PrinterOut ? PrinterOut->PageDpi() : 96.0;
    platform::TMetafileDevice device(scratch, dpi, dpi);
    const QPaintDevice* target = canvas ? canvas->painter().device() : &device;
    TextExtCells = extentOfX(m_fontCells, target);
    TextExtHeader = extentOfX(m_fontHeader, target);
}

// With row headers both fonts share a line, so the taller one sets the spacing and up to a quarter
// of its height is added. Heights 16 and 14 differ by 2, less than 4, and give 16 + (4 - 2) = 18;
// equal heights of 16 give 20, the same as the 1.25 factor used without row headers.
void TTab2Print::calcLineSpacing()
{
    if (ShowRowHeaders) {
        const double m = std::max(TextExtHeader.height(), TextExtCells.height());
        const double d = std::abs(TextExtHeader.height() - TextExtCells.height());
        m_lineSpace = d < m / 4 ? m + (m / 4 - d) : m;
    } else {
        m_lineSpace = 1.25 * TextExtCells.height();
    }
    m_headerSpace = 1.25 * TextExtHeader.height();
}

int TTab2Print::topOfLines() const
{
    double top = RectToDraw.Top;
    if (ShowColHeaders)
        top += m_headerSpace;
    if (!TitreTable.isEmpty())
        top += m_headerSpace;
    return int(top);
}

void TTab2Print::calcLinesPerPage()
{
    double top = RectToDraw.Top;
    if (ShowColHeaders)
        top += m_headerSpace;
    if (!TitreTable.isEmpty())
        top += m_headerSpace;
    // Partial lines are dropped: with 880 pixels left and a spacing of 18, 48 lines fit. A spacing
    // of zero gives no lines.
    m_linesPerPage = m_lineSpace > 0 ? int((RectToDraw.Bottom - top) / m_lineSpace) : 0;
}

// Widths already set are kept on the first pass; the second pass, after the fonts have shrunk,
// computes them again except the forced ones. A column that would overrun the page opens the next
// horizontal page. With a page of 1000, a row header of 100 and three columns of 400, the sums are
// 500, 900 and 1300, so the third column goes to page 2.
void TTab2Print::calcColumns()
{
    AllPagesWidth = 0;
    if (Tableau.Count() == 0 || !PrinterOut)
        return;
    TCustomPrinterOut& po = *PrinterOut;
    TTabChamp& head = Tableau.Items(0);
    if (!head.WidthColForce && (head.WidthCol == 0 || m_deuxiemePassage)) {
        // The row header has room for the largest row number plus one character: 250 rows need 3
        // digits, so 4 widths of "X".
        const int digits = int(QString::number(MaxRows).size());
        head.WidthCol = po.PixelToInch(int(std::lround(TextExtHeader.width() * (digits + 1))));
    }
    int w = ShowRowHeaders ? head.WidthCol : 0;
    AllPagesWidth = w;
    int page = 1;
    const int pageWidth = po.PixelToInch(RectToDraw.Right);
    for (int i = 1; i < Tableau.Count(); ++i) {
        TTabChamp& c = Tableau.Items(i);
        // A caption obtained from the data event is stored in the column, so it is not asked for
        // again.
        if (c.Caption.isEmpty())
            c.Caption = GetCellText(0, 0, c.Name);
        if (!c.WidthColForce && (c.WidthCol == 0 || m_deuxiemePassage)) {
            platform::TMetafile scratch(1, 1);
            const double dpi = po.PageDpi();
            platform::TMetafileDevice device(scratch, dpi, dpi);
            const QFontMetricsF fm(m_fontHeader, &device);
            // The column takes the wider of its declared size plus one character and its caption
            // plus one character, measured in the header font.
            const double e = std::max(TextExtCells.width() * (c.Size + 1),
                                      fm.horizontalAdvance(c.Caption + QLatin1Char('X')) + 2);
            // A column wider than the drawing area gets what is left of the current page.
            if (e > RectToDraw.Right)
                c.WidthCol = pageWidth - w;
            else
                c.WidthCol = po.PixelToInch(int(std::lround(e)));
        }
        AllPagesWidth += c.WidthCol;
        w += c.WidthCol;
        if (w > pageWidth) {
            ++page;
            // The row header is repeated on the new page, so its width counts there again, whereas
            // AllPagesWidth includes it once.
            w = (ShowRowHeaders ? head.WidthCol : 0) + c.WidthCol;
        }
        // The page number is stored in 8 bits, so it is capped at 255 rather than wrapping round.
        c.NoPageHoriz = uint8_t(std::min(page, 255));
    }
}

// A value under 1 means that the columns together are wider than the drawing area; 1 is also the
// answer when there is nothing to compare.
double TTab2Print::getStretchRatio()
{
    if (AllPagesWidth <= 0 || !PrinterOut)
        return 1;
    return double(PrinterOut->PixelToInch(RectToDraw.Width())) / AllPagesWidth;
}

void TTab2Print::BeginPrinting(TCanvas& canvas, int& pageCount)
{
    pageCount = 0;
    if (Tableau.Count() == 0)
        return;
    Rapport = 1;
    m_deuxiemePassage = false;
    // An earlier job may have left the fonts reduced, so they return to their base sizes before
    // anything is measured.
    m_fontHeader = withPoints(m_fontHeader, m_sOriginalHeaderSize);
    m_fontCells = withPoints(m_fontCells, m_sOriginalCellsSize);
    m_originalHeaderSize = m_sOriginalHeaderSize;
    m_originalCellsSize = m_sOriginalCellsSize;
    InitPrint(canvas);
    // The order matters: the spacing needs the measured heights, the lines per page need the
    // spacing, and the columns need the measured widths.
    measure(nullptr);
    calcLineSpacing();
    calcLinesPerPage();
    calcColumns();
    if (StretchToFit) {
        m_deuxiemePassage = true;
        Rapport = getStretchRatio();
        // Shrinks the fonts, not the widths directly; the columns then follow from the new
        // measurements. A ratio of 0.7 turns 9 points into trunc(6.3) = 6. The lower bound is 4,
        // scaled by the screen resolution against 96.
        if (Rapport < 1) {
            const int smallest = platform::MulDiv(4, ScreenPixelsPerInch(), 96);
            m_originalHeaderSize = std::max(std::trunc(m_originalHeaderSize * Rapport), double(smallest));
            m_originalCellsSize = std::max(std::trunc(m_originalCellsSize * Rapport), double(smallest));
            m_fontHeader = withPoints(m_fontHeader, m_originalHeaderSize);
            m_fontCells = withPoints(m_fontCells, m_originalCellsSize);
            measure(nullptr);
            calcLineSpacing();
            calcLinesPerPage();
            calcColumns();
        }
    }
    // With no room for a single line one page is still reported; PrintClientPg writes no rows on
    // it.
    if (m_linesPerPage <= 0) {
        pageCount = 1;
    } else {
        // Rounds up, so 250 rows at 48 per page need (250 + 47) / 48 = 6 pages. The last column's
        // horizontal page is the number of pages across, and two across make 12 pages in total.
        NbPageY = MaxRows == 0 ? 0 : (MaxRows + m_linesPerPage - 1) / m_linesPerPage;
        NbPageX = Tableau.Items(Tableau.Count() - 1).NoPageHoriz;
        pageCount = NbPageY * NbPageX;
    }
    FirstOnPage = LastOnPage = CurLine = 0;
    CurPosYFloat = 0;
}

// Sets the row range and the column page for page p, counted from 1. With 6 pages down, 2 across,
// 48 lines per page and 250 rows, page 8 by columns is column page 2 with rows 49 to 96. In the
// other order it is column page 2, band 4, with rows 145 to 192, and the result is (2 - 1) * 6 + 4
// = 10, the number the same page has when counted by columns. A handler in OnGetFirstLast replaces
// all of this.
int TTab2Print::GetFirstAndLastLine(int p)
{
    if (OnGetFirstLast)
        return OnGetFirstLast(this, p, FirstOnPage, LastOnPage, nColPageTraite);
    int result;
    if (PagesByCols) {
        const int y = std::max(1, NbPageY);
        nColPageTraite = (p - 1) / y + 1;
        FirstOnPage = ((p - 1) % y) * m_linesPerPage + 1;
        result = p;
    } else {
        const int x = std::max(1, NbPageX);
        nColPageTraite = (p - 1) % x + 1;
        const int band = (p - 1) / x + 1;
        FirstOnPage = (band - 1) * m_linesPerPage + 1;
        result = (nColPageTraite - 1) * NbPageY + band;
    }
    // The last page of a band may be partly filled, so the range ends at MaxRows.
    LastOnPage = std::min(FirstOnPage + m_linesPerPage - 1, MaxRows);
    return result;
}

// Starts from the sizes settled by BeginPrinting, so what a handler changed on one page does not
// carry over to the next.
void TTab2Print::FontsSize(TCanvas* canvas)
{
    m_fontCells = withPoints(m_fontCells, m_originalCellsSize);
    m_fontHeader = withPoints(m_fontHeader, m_originalHeaderSize);
    // The page canvas carries the resolution of the page (printer or zoomed
    // screen): fonts in points keep their share of the page on it.
    measure(canvas);
}

int TTab2Print::pixelWidth(int column) const
{
    return PrinterOut ? PrinterOut->InchToPixel(Tableau.Items(column).WidthCol) : 0;
}

bool TTab2Print::selectPen(TCanvas& canvas, int type, const QColor& color)
{
    QPen pen;
    // PreparePen's answer is remembered in m_penSelected, and drawDotted follows it: true draws a
    // plain line with the pen, false composes the dots itself.
    m_penSelected = PrinterOut ? PrinterOut->PreparePen(type, color, pen) : true;
    // A DXF export gets a real dotted pen for type 1, so the line is passed on as one line instead
    // of separate dots.
    if (DxfExportFlag && type == 1) {
        pen = QPen(color, 1, Qt::DotLine);
        m_penSelected = true;
    }
    canvas.painter().setPen(pen);
    return m_penSelected;
}

void TTab2Print::drawDotted(TCanvas& canvas, int x0, int y0, int x1, int y1)
{
    if (m_penSelected) {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
        return;
    }
    DottedLineTo(canvas, x0, y0, x1, y1, 2);
}

void TTab2Print::PrintClientPg(TCanvas& canvas, int page)
{
    if (DxfExportFlag)
        canvas.Comment(DxfMarker(dxfDrawTable));
    FontsSize(&canvas);
    // When the handler reports true, the cell font is measured again, because the extents from
    // FontsSize may no longer match it.
    if (OnControleFontSize && OnControleFontSize(this))
        TextExtCells = extentOfX(m_fontCells, canvas.painter().device());
    auto topA = [this]() {
        double a = RectToDraw.Top;
        if (ShowColHeaders)
            a += m_headerSpace;
        if (!TitreTable.isEmpty())
            a += m_headerSpace;
        return a;
    };
    double a = topA();
    SpacingFitPasses = 0;
    // On screen the spacing is stretched so that the settled number of lines fills the page. The
    // header space follows the line space and in turn moves the top of the lines, so the two are
    // repeated until they agree. With Bottom 990, Top 0, 38 lines, equal fonts and both spaces at
    // 25, the line space becomes 965 / 38 = 25.39, then 25.38, and the loop ends after two passes.
    // The pass limit guards against values that do not settle.
    if (!platform::Printer().Printing()) {
        double old;
        do {
            old = m_lineSpace;
            if (m_linesPerPage != 0)
                m_lineSpace = (RectToDraw.Bottom - a) / m_linesPerPage;
            if (TextExtCells.height() != 0)
                m_headerSpace = TextExtHeader.height() * m_lineSpace / TextExtCells.height();
            a = topA();
            ++SpacingFitPasses;
        } while (std::abs(m_lineSpace - old) >= 0.2 && SpacingFitPasses < kMaxSpacingPasses);
    }
    if (m_linesPerPage > 0 && Tableau.Count() > 0) {
        canvas.SetFont(m_fontCells);
        // A handler takes over the drawing of the page and receives the top of the first data
        // line.
        if (OnPrintClientPg) {
            OnPrintClientPg(this, canvas, page, int(a));
        } else {
            // Called for the members it sets rather than for its result: DrawFrame needs the row
            // range and the column page.
            GetFirstAndLastLine(page);
            CurLine = FirstOnPage;
            // DrawFrame takes its upper edge from CurPosYFloat, so it is set below the title
            // first, and DrawFrame then supplies the offsets used by the texts.
            CurPosYFloat = RectToDraw.Top + (TitreTable.isEmpty() ? 0 : m_headerSpace);
            DrawFrame(canvas, page);
            canvas.SetBkMode(gdi::TRANSPARENT);
            canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);
            if (!TitreTable.isEmpty()) {
                canvas.SetFont(m_fontHeader);
                const int y = int(RectToDraw.Top + m_ofsVCentre);
                if (HCentre) {
                    canvas.SetTextAlign(gdi::TA_CENTER | gdi::TA_TOP);
                    canvas.TextOut(RectToDraw.Left + RectToDraw.Width() / 2, y, TitreTable);
                    canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);
                } else {
                    canvas.TextOut(RectToDraw.Left, y, TitreTable);
                }
                canvas.SetFont(m_fontCells);
                CurPosYFloat = y + m_headerSpace;
            } else {
                CurPosYFloat = RectToDraw.Top + m_ofsVCentre;
            }
            if (ShowColHeaders)
                WriteHeaderCol(canvas, page);
            else if (CurLine == 0)
                CurLine = 1;
            // The rows start from the computed top, not from wherever the title and headings left
            // the position, so they match the frame's lines.
            CurPosYFloat = a + m_ofsVCentre;
            // WriteLine advances CurLine, which is what ends this loop.
            while (CurLine <= LastOnPage)
                WriteLine(canvas, page);
        }
    }
    if (DxfExportFlag)
        canvas.Comment(DxfMarker(dxfEndDrawTable));
}

// Must run before the texts are written, because it sets m_ofsHCentre and m_ofsVCentre. The height
// covers the rows of this page plus the heading line, and the width covers the row header plus the
// columns of this horizontal page.
void TTab2Print::DrawFrame(TCanvas& canvas, int page)
{
    if (DxfExportFlag)
        canvas.Comment(DxfMarker(dxfBeginTableau));
    const double h = (LastOnPage - FirstOnPage + 1) * m_lineSpace + (ShowColHeaders ? m_headerSpace : 0);
    m_ofsVCentre = VOffset;
    // Half of the free height goes above the table, and 0 is used when the table is taller than
    // the space. Without VCentre the offset is VOffset, which CalcCentage can prepare.
    if (VCentre)
        m_ofsVCentre = std::max(0.0, (RectToDraw.Bottom - CurPosYFloat - h) / 2);
    const int page1 = std::max(1, nColPageTraite);
    int widthThou = ShowRowHeaders && Tableau.Count() > 0 ? Tableau.Items(0).WidthCol : 0;
    for (int i = 1; i < Tableau.Count(); ++i)
        if (Tableau.Items(i).NoPageHoriz == page1)
            widthThou += Tableau.Items(i).WidthCol;
    const int w = PrinterOut ? PrinterOut->InchToPixel(widthThou) : 0;
    m_ofsHCentre = 0;
    if (HCentre)
        m_ofsHCentre = std::max(0.0, (RectToDraw.Width() - w) / 2.0);
    canvas.painter().setBrush(Qt::NoBrush);
    const int x0 = RectToDraw.Left + int(m_ofsHCentre);
    const int x1 = RectToDraw.Left + int(w + m_ofsHCentre);
    const int y0 = int(CurPosYFloat + m_ofsVCentre);
    const int y1 = int(CurPosYFloat + h + m_ofsVCentre);
    FTableLeft = x0;
    FTableTop = y0;
    if (TypBord != 0) {
        selectPen(canvas, TypBord, ClBord);
        // Type 1 is drawn side by side through drawDotted, which can compose the dots itself;
        // other types use a polygon with the selected pen.
        if (TypBord == 1) {
            drawDotted(canvas, x0, y0, x1, y0);
            drawDotted(canvas, x1, y0, x1, y1);
            drawDotted(canvas, x1, y1, x0, y1);
            drawDotted(canvas, x0, y1, x0, y0);
        } else {
            canvas.Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        }
        if (ShowColHeaders) {
            const int yh = int(CurPosYFloat + m_ofsVCentre + m_headerSpace);
            drawDotted(canvas, x0, yh, x1, yh);
        }
    }
    if (TypVLine != 0) {
        selectPen(canvas, TypVLine, ClVLine);
        int x = x0;
        if (ShowRowHeaders && Tableau.Count() > 0) {
            x += pixelWidth(0);
            // The separator after the row header belongs to the border and uses its pen, so the
            // column pen has to be selected again afterwards.
            selectPen(canvas, TypBord, ClBord);
            drawDotted(canvas, x, y0, x, y1);
            selectPen(canvas, TypVLine, ClVLine);
        }
        for (int i = 1; i <= Tableau.Count() - 2; ++i) {
            // A separator is drawn where two neighbouring columns share this page, which leaves
            // the last column's right side to the frame.
            if (Tableau.Items(i).NoPageHoriz == page1 && Tableau.Items(i + 1).NoPageHoriz == page1) {
                x += pixelWidth(i);
                drawDotted(canvas, x, y0, x, y1);
            }
        }
    }
    if (TypHLine != 0) {
        selectPen(canvas, TypHLine, ClHLine);
        double y = CurPosYFloat + m_ofsVCentre + (ShowColHeaders ? m_headerSpace : 0);
        // There is one line fewer than there are rows, as the frame closes the bottom. y advances
        // before the test, so a skipped line still takes up its place.
        for (int k = 1; k <= LastOnPage - FirstOnPage; ++k) {
            y += m_lineSpace;
            // An empty user row header marks a row that continues the one above, so no line
            // separates the two.
            if (UserRowHeader && Tableau.Count() > 0 &&
                GetCellText(page, FirstOnPage + k, Tableau.Items(0).Name).isEmpty())
                continue;
            drawDotted(canvas, x0, int(y), x1, int(y));
        }
    }
    if (DxfExportFlag)
        canvas.Comment(DxfMarker(dxfEndTableau));
}

void TTab2Print::WriteHeaderCol(TCanvas& canvas, int page)
{
    if (!ShowColHeaders)
        return;
    // A DXF export uses letters 2 points smaller, for the headings here and for the cells that
    // follow, but not under 1 point.
    QFont f = m_fontHeader;
    if (DxfExportFlag)
        f.setPointSizeF(std::max(1.0, f.pointSizeF() - 2));
    canvas.SetFont(f);
    canvas.SetTextColor(FontHeaderColor);
    const int saved = CurLine;
    CurLine = 0;
    WriteLine(canvas, page);
    CurLine = saved == 0 ? 1 : saved;
    // The rows that follow rely on this font and colour being selected, since WriteLine does not
    // choose them for data cells.
    QFont c = m_fontCells;
    if (DxfExportFlag)
        c.setPointSizeF(std::max(1.0, c.pointSizeF() - 2));
    canvas.SetFont(c);
    canvas.SetTextColor(FontCellsColor);
}

void TTab2Print::WriteLine(TCanvas& canvas, int page)
{
    const uint32_t savedAlign = canvas.TextAlign();
    int x = RectToDraw.Left + int(m_ofsHCentre);
    const int page1 = std::max(1, nColPageTraite);
    // The spare height of a line over its font; half of it goes above the text to centre it
    // vertically.
    const double gHeader = m_headerSpace - TextExtHeader.height();
    const double gCells = m_lineSpace - TextExtCells.height();
    const int inset = PrinterOut ? PrinterOut->ComputeSize(2) : 2;
    // The heading line leaves this cell blank but still moves x past it, so the captions stay
    // above their columns.
    if (ShowRowHeaders && Tableau.Count() > 0) {
        if (CurLine > 0) {
            const TTabChamp& head = Tableau.Items(0);
            const QString text =
                UserRowHeader ? GetCellText(page, CurLine, head.Name) : QString::number(CurLine);
            // The row header has its own font and colour, and the cells after it depend on the
            // previous ones being restored.
            const QFont cells = canvas.Font();
            const QColor cellsColor = canvas.TextColor();
            canvas.SetFont(m_fontHeader);
            canvas.SetTextColor(FontHeaderColor);
            const int w = pixelWidth(0);
            canvas.SetTextAlign(textAlign(head.Alignment) | gdi::TA_TOP);
            const int ax = head.Alignment == taLeftJustify ? x + inset
                           : head.Alignment == taRightJustify ? x + w - inset
                                                              : x + w / 2;
            const int ay = int(CurPosYFloat + int(std::max(gHeader, gCells) / 2));
            canvas.ExtTextOut(ax, ay, gdi::ETO_CLIPPED, &RectToDraw, text);
            canvas.SetFont(cells);
            canvas.SetTextColor(cellsColor);
        }
        x += pixelWidth(0);
    }
    for (int i = 1; i < Tableau.Count(); ++i) {
        const TTabChamp& c = Tableau.Items(i);
        if (c.NoPageHoriz != page1)
            continue;
        const int w = pixelWidth(i);
        const QString text = GetCellText(page, CurLine, c.Name);
        // An empty cell draws nothing, but its width must still be added or the following cells
        // would slide left.
        if (text.isEmpty()) {
            x += w;
            continue;
        }
        const double halfX = TextExtHeader.width() / 2;
        int ax;
        TTabAlignment align = c.Alignment;
        // Headings are centred whatever the column's alignment; data cells keep half an "X" from
        // the side they are aligned to.
        if (CurLine == 0) {
            ax = x + w / 2;
            align = taCenter;
        } else if (c.Alignment == taLeftJustify) {
            ax = int(x + halfX);
        } else if (c.Alignment == taRightJustify) {
            ax = int(x + w - halfX);
        } else {
            ax = x + w / 2;
        }
        const double g = CurLine == 0 ? gHeader : (ShowRowHeaders ? std::max(gHeader, gCells) : gCells);
        const int ay = int(CurPosYFloat) + int(g) / 2;
        // An anchor outside the drawing area ends the row's cells, as the columns after it lie
        // further right; the position still moves on to the next row.
        if (ax < RectToDraw.Left || ax > RectToDraw.Right || ay < RectToDraw.Top || ay > RectToDraw.Bottom)
            break;
        const int bottom = int(CurPosYFloat + std::max(m_headerSpace, m_lineSpace));
        const TPageRect rich(int(x + halfX), ay - 1, int(x + w - halfX), bottom);
        const Qt::Alignment qa = align == taRightJustify ? Qt::AlignRight
                                 : align == taCenter     ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
        // Rich text is tried first within the cell's margins; when it is refused, the plain text
        // is drawn, clipped to the cell so that it does not run into its neighbours.
        if (!TryDrawRichText(text, canvas, rich, qa)) {
            canvas.SetTextAlign(textAlign(align) | gdi::TA_TOP);
            const TPageRect clip(x, int(CurPosYFloat), x + w, bottom);
            canvas.ExtTextOut(ax + 1, ay, gdi::ETO_CLIPPED, &clip, text);
        }
        x += w;
    }
    canvas.SetTextAlign(savedAlign);
    CurPosYFloat += CurLine == 0 ? m_headerSpace : m_lineSpace;
    ++CurLine;
}

// Computes the vertical offset ahead of the drawing and turns VCentre off, so that DrawFrame uses
// VOffset instead of centring again. Rows 1 to 10 at spacing 20 with a heading line of 25 take
// 225; in a free height of 1000 the offset is 387.5. For several tables the heading share is
// multiplied, with an extra header space for each: two of them here count 2 * (25 + 25) = 100.
void TTab2Print::CalcCentage(int first, int last, int nbTabs)
{
    double x = (ShowColHeaders ? m_headerSpace : 0) + (TitreTable.isEmpty() ? 0 : m_headerSpace);
    if (nbTabs > 1)
        x = nbTabs * (m_headerSpace + x);
    m_ofsVCentre = 0;
    VOffset = std::max(0.0, (RectToDraw.Bottom - CurPosYFloat - ((last - first + 1) * m_lineSpace + x)) / 2);
    VCentre = false;
}

// A width of 0 makes calcColumns compute the column anew, and clearing WidthColForce is needed
// because forced widths are skipped there.
void TTab2Print::ResetColumnWidths()
{
    for (int i = 0; i < Tableau.Count(); ++i) {
        Tableau.Items(i).WidthCol = 0;
        Tableau.Items(i).WidthColForce = false;
    }
    SaveWidthCols = true;
}

} // namespace fer
