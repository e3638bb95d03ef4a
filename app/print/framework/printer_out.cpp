/*
 * Runs printable documents page by page for counting, previewing and printing. Print opens a job,
 * counts the pages, shows the dialog, turns the chosen range into a page table and passes the
 * pages to BeginPage, which calls PrintPageView for the parts of a page. PrintPageView records
 * what the event handlers draw in a metafile and plays it onto the target; while counting, the
 * recording is dropped. State decides which units the metrics return and whether a page is played,
 * so it must be set before these calls. One hold slot is shared by all printer-outs.
 */
#include "print/framework/printer_out.h"
#include "helpers/dxf_export_flag.h"

#include "helpers/page_list.h"

#include "helpers/message_dialogs.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/deferred_page.h"
#include "print/framework/composite_printer_out.h"
#include "print/framework/preview_windows.h"
#include "print/framework/print_globals.h"
#include "print/framework/printer_out_folio.h"
#include "print/folio/folio.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fer {

namespace {

platform::TPrinterObject& printer() { return platform::Printer(); }

void alignPrinter(TPrinterOrientation o)
{
    // The printer is touched only when the orientation really differs.
    if (printer().Orientation() != o)
        printer().SetOrientation(o);
}

// The hourglass for a scope, when there is a screen.
class TWaitCursor {
public:
    TWaitCursor()
    {
        // Override cursors need a QApplication, which a console run lacks. The answer is kept so
        // that the destructor restores exactly what was set.
        m_on = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (m_on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TWaitCursor()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
    }

private:
    bool m_on;
};

bool isComposite(TCustomPrinterOut* p)
{
    return dynamic_cast<TCompositePrinterOut*>(p) || dynamic_cast<TCompositePrinterOutExt*>(p);
}

} // namespace

TCustomPrinterOut::TCustomPrinterOut(QObject* owner) : QObject(owner)
{
    // Ten dots at 300 per inch, converted to screen pixels: at 96 per inch 10 * 96 / 300 gives 3.
    // The result is at least 1.
    HRectMarges = std::max(1, platform::MulDiv(10, ScreenPixelsPerInch(), 300));
}

namespace {

// The owner is only compared, to tell whose hold it is; release carries the work of undoing it.
struct TPageHold {
    const TCustomPrinterOut* owner = nullptr;
    std::function<void()> release;
};

TPageHold& pageHold()
{
    // A single slot for the whole process, made on first use.
    static TPageHold hold;
    return hold;
}

} // namespace

TCustomPrinterOut::~TCustomPrinterOut()
{
    // The hold must not outlive its owner. The derived parts of the object are already destroyed
    // here, so a release that can still be pending at this point must not use them.
    if (pageHold().owner == this)
        ReleasePageHold();
}

void TCustomPrinterOut::HoldBetweenPages(std::function<void()> release)
{
    // Another printer's hold is undone before the slot is overwritten. The same printer's old
    // release is dropped without being run, so the new one must also cover what the old one would
    // have undone.
    if (pageHold().owner && pageHold().owner != this)
        ReleasePageHold();
    pageHold() = TPageHold{this, std::move(release)};
}

void TCustomPrinterOut::ReleasePageHold()
{
    // Taken out first: a release that prints or holds again starts from no hold.
    std::function<void()> release = std::move(pageHold().release);
    pageHold() = TPageHold{};
    // Calling an empty std::function would throw, and the slot is empty whenever nothing is held.
    if (release)
        release();
}

TPrintDialogEx* TCustomPrinterOut::PrintDlg()
{
    // The program's print dialog: the pages of the document are offered as a typed list.
    if (!m_printDlg) {
        // The dialog is a child of this object and is held by a QPointer: if it is deleted
        // elsewhere, the pointer turns null and the next read makes a new one.
        m_printDlg = new TPrintDialogEx(this);
        m_printDlg->SetTemplateDialogEx(QLatin1String(kProgramPrintTemplate));
    }
    return m_printDlg;
}

void TCustomPrinterOut::SetPrintDlg(TPrintDialogEx* dialog)
{
    // The dialog given here is not reparented. Its settings replace those of the printer-out; a
    // null dialog leaves them as they are, and the next PrintDlg() makes a default one.
    m_printDlg = dialog;
    if (!dialog)
        return;
    Collate = dialog->Collate;
    Copies = dialog->Copies();
    FromPage = dialog->FromPage;
    MinPage = dialog->MinPage;
    MaxPage = dialog->MaxPage;
    ListPages = dialog->ListePages;
    OrdreInverse = dialog->OrdreInverse;
    Options = dialog->Options;
    PrintToFile = dialog->PrintToFile;
    PrintRange = dialog->PrintRange;
    ToPage = dialog->ToPage;
}

TPageSetupDialogEx* TCustomPrinterOut::PageSetupDlg()
{
    if (!m_pageSetupDlg) {
        m_pageSetupDlg = new TPageSetupDialogEx(this);
        m_pageSetupDlg->SetPrinterOut(this);
    }
    return m_pageSetupDlg;
}

// Nothing is copied, unlike SetPrintDlg: the margins live in the dialog itself, and Margins()
// reads them there.
void TCustomPrinterOut::SetPageSetupDlg(TPageSetupDialogEx* dialog) { m_pageSetupDlg = dialog; }

TPageRect TCustomPrinterOut::Margins()
{
    // Only the answer is zero during an export. The dialog keeps its margins, and CheckMarginsFit
    // reads them there directly.
    if (IsExportGrf())
        return {};
    return PageSetupDlg()->Margins;
}

TCanvas* TCustomPrinterOut::Canvas() const
{
    // A lent canvas goes before the printer-out's own page canvas, so handlers that draw on
    // Canvas() reach the other printer's page without knowing it.
    if (m_lentCanvas)
        return m_lentCanvas;
    return m_pageCanvas ? &m_pageCanvas->canvas() : nullptr;
}

// ---- metrics

int TCustomPrinterOut::GetDeviceCaps(int index)
{
    // What the printer-out is, asked once (its class is complete by then).
    if (m_kind < 0)
        m_kind = isComposite(this) ? 2 : (dynamic_cast<TPrinterOutFolio*>(this) ? 1 : 0);
    // The printer object is shared, so another document may have turned it. It is turned back
    // before the query below, because width and height depend on the orientation. A composite
    // leaves the orientation alone, and so does a run that is printing.
    if (m_kind != 2 && (State == psCalcPage || State == psPreview))
        alignPrinter(m_orientation);
    int value = printer().GetDeviceCaps(index);
    if (m_kind != 0 && (index == platform::HORZRES || index == platform::VERTRES || index == platform::PHYSICALWIDTH ||
                        index == platform::PHYSICALHEIGHT)) {
        // A folio larger than the paper may widen the page up to its adjusted size, and never
        // shrinks it. With a width of 4960 and a folio of 7016, an adjustment of 6000 gives 6000,
        // while one of 4000 or 0 leaves 4960.
        if (TPrinterOutFolio* f = FolioPrinterOfPage(this)) {
            const bool width = index == platform::HORZRES || index == platform::PHYSICALWIDTH;
            const int folioSize = width ? f->Folio()->FFolioWidth : f->Folio()->FFolioHeight;
            const int adjust = width ? f->AjustePageWidth : f->AjustePageHeight;
            if (folioSize > value && adjust > 0)
                value = std::max(value, adjust);
        }
    }
    return value;
}

namespace {
// Turns printer pixels into screen pixels unless raw is set: 4800 at 600 per inch becomes 768 on a
// 96 per inch screen. A printer that reports no resolution gives 0 instead of a division by zero.
int scaled(TCustomPrinterOut& p, int value, int logIndex, bool raw)
{
    if (raw)
        return value;
    const int lp = p.GetDeviceCaps(logIndex);
    return lp > 0 ? platform::MulDiv(value, ScreenPixelsPerInch(), lp) : 0;
}
} // namespace

int TCustomPrinterOut::PageWidth()
{
    return scaled(*this, GetDeviceCaps(platform::HORZRES), platform::LOGPIXELSX, printingOrCounting());
}

int TCustomPrinterOut::PageHeight()
{
    return scaled(*this, GetDeviceCaps(platform::VERTRES), platform::LOGPIXELSY, printingOrCounting());
}

int TCustomPrinterOut::PhysicalPageWidth()
{
    return scaled(*this, GetDeviceCaps(platform::PHYSICALWIDTH), platform::LOGPIXELSX, printingOrCounting());
}

int TCustomPrinterOut::PhysicalPageHeight()
{
    return scaled(*this, GetDeviceCaps(platform::PHYSICALHEIGHT), platform::LOGPIXELSY, printingOrCounting());
}

int TCustomPrinterOut::PhysicalOfsX()
{
    const int v = GetDeviceCaps(platform::PHYSICALOFFSETX);
    // A zero or negative offset counts as none.
    return v <= 0 ? 0 : scaled(*this, v, platform::LOGPIXELSX, printingOrCounting());
}

int TCustomPrinterOut::PhysicalOfsY()
{
    const int v = GetDeviceCaps(platform::PHYSICALOFFSETY);
    return v <= 0 ? 0 : scaled(*this, v, platform::LOGPIXELSY, printingOrCounting());
}

TPageRect TCustomPrinterOut::PhysicalRectPage()
{
    int w = PhysicalPageWidth(), h = PhysicalPageHeight();
    // The zoom is a percentage and applies to screen units only: a width of 768 at 50 becomes 384.
    // It starts at 0, so the rectangle is empty until SetZoom has been called.
    if (!printingOrCounting()) {
        w = platform::MulDiv(w, m_zoom, 100);
        h = platform::MulDiv(h, m_zoom, 100);
    }
    return {0, 0, w, h};
}

TPageRect TCustomPrinterOut::PrinterRectPage()
{
    TPageRect r;
    GetPrinterRectPage(r);
    return r;
}

void TCustomPrinterOut::GetPrinterRectPage(TPageRect& rect)
{
    // These are printer pixels in every state, unlike PageWidth and PageHeight, which turn to
    // screen pixels outside printing, counting and saving.
    rect = {0, 0, GetDeviceCaps(platform::HORZRES), GetDeviceCaps(platform::VERTRES)};
}

int TCustomPrinterOut::ComputeSize(int size)
{
    // Depends on the printer having a document open, not on State, so sizes stay in screen pixels
    // during a count made before BeginDoc. While printing at 600 per inch, 8 pixels of a 96 per
    // inch screen become 50.
    if (!printer().Printing())
        return size;
    return platform::MulDiv(GetDeviceCaps(platform::LOGPIXELSY), size, ScreenPixelsPerInch());
}

int TCustomPrinterOut::Millimetres2PixelsX(int mm)
{
    // An inch is 254 tenths of a millimetre, which keeps the calculation in integers: 127 mm at
    // 600 per inch is 600 * 1270 / 254 = 3000 pixels.
    return platform::MulDiv(GetDeviceCaps(platform::LOGPIXELSX), mm * 10, 254);
}

int TCustomPrinterOut::Millimetres2PixelsY(int mm)
{
    return platform::MulDiv(GetDeviceCaps(platform::LOGPIXELSY), mm * 10, 254);
}

int TCustomPrinterOut::PixelsX2Millimetres(int px)
{
    // The inverse of Millimetres2PixelsX: 3000 pixels at 600 per inch give 127 mm.
    return platform::MulDiv(px, 254, GetDeviceCaps(platform::LOGPIXELSX) * 10);
}

int TCustomPrinterOut::PrinterPixelsX2Screen(int p)
{
    // Scales by the share of the physical page that the current page rectangle shows, so
    // SetRectPage must have run first.
    return platform::MulDiv(p, m_rectPage.Width(), GetDeviceCaps(platform::PHYSICALWIDTH));
}

int TCustomPrinterOut::PrinterPixelsY2Screen(int p)
{
    return platform::MulDiv(p, m_rectPage.Height(), GetDeviceCaps(platform::PHYSICALHEIGHT));
}

int TCustomPrinterOut::PixelToInch(int value, bool horiz)
{
    // The ratio tells how much the page rectangle shrinks or enlarges the printable area. With
    // 4800 printer pixels at 600 per inch shown 768 wide the ratio is 0.16, and 96 page pixels
    // give 96 / 600 * 1000 / 0.16 = 1000 thousandths of an inch.
    const TPageRect pr = PrinterRectPage();
    const float rx = pr.Right > 0 ? float(m_rectPage.Width()) / float(pr.Right) : 1.0f;
    const float ry = pr.Bottom > 0 ? float(m_rectPage.Height()) / float(pr.Bottom) : 1.0f;
    const int lp = GetDeviceCaps(horiz ? platform::LOGPIXELSX : platform::LOGPIXELSY);
    // Without a page rectangle or a resolution there is no scale; 1 is returned rather than
    // dividing by zero.
    if (rx == 0 || ry == 0 || lp <= 0)
        return 1;
    const float r = horiz ? rx : ry;
    return int(std::lround(double(value) / lp * 1000.0 / r));
}

int TCustomPrinterOut::InchToPixel(int value, bool horiz)
{
    const TPageRect pr = PrinterRectPage();
    const float rx = pr.Right > 0 ? float(m_rectPage.Width()) / float(pr.Right) : 1.0f;
    const float ry = pr.Bottom > 0 ? float(m_rectPage.Height()) / float(pr.Bottom) : 1.0f;
    const int lp = GetDeviceCaps(horiz ? platform::LOGPIXELSX : platform::LOGPIXELSY);
    const float r = horiz ? rx : ry;
    // Rounding comes before the integer division. In the example of PixelToInch, 1000 thousandths
    // give about 95999.998 in floating point, which rounds to 96000 and yields 96; truncating
    // first would lose a pixel. What remains below a whole pixel is cut off.
    return int(std::lround(double(value) * lp * r)) / 1000;
}

void TCustomPrinterOut::CalcRectDraw(TViews view, TPageRect& rect)
{
    // Stacks header, client and footer inside the margins. On a page from 0 to 1000 with vertical
    // margins of 96 pixels, a header of 50 and a footer of 30, the header takes 96 to 146, the
    // client 146 to 874 and the footer 874 to 904. With FWithHeadFoot off both sizes are 0 and the
    // client fills the whole height.
    const TPageRect m = Margins();
    const int l = InchToPixel(m.Left, true), r = InchToPixel(m.Right, true);
    const int t = InchToPixel(m.Top, false), b = InchToPixel(m.Bottom, false);
    const int h = GetHeaderSize(), f = GetFooterSize();
    const TPageRect& p = m_rectPage;
    switch (view) {
    case mvHeader:
        rect = {p.Left + l, p.Top + t, p.Right - r, p.Top + t + h};
        break;
    case mvFooter:
        rect = {p.Left + l, p.Bottom - b - f, p.Right - r, p.Bottom - b};
        break;
    default:
        rect = {p.Left + l, p.Top + t + h, p.Right - r, p.Bottom - b - f};
        break;
    }
}

// ---- margins, header and footer

void TCustomPrinterOut::SetMargins(const TPageRect& margins) { PageSetupDlg()->Margins = margins; }

// The stored size survives while headers and footers are switched off.
int TCustomPrinterOut::GetHeaderSize() { return FWithHeadFoot ? m_headerSize : 0; }

int TCustomPrinterOut::GetFooterSize() { return FWithHeadFoot ? m_footerSize : 0; }

void TCustomPrinterOut::SetHeaderSize(int value)
{
    // Ten is the smallest size kept, even for zero or negative values.
    m_headerSize = std::max(value, 10);
    CheckMarginsFit();
}

void TCustomPrinterOut::SetFooterSize(int value)
{
    m_footerSize = std::max(value, 10);
    CheckMarginsFit();
}

void TCustomPrinterOut::CheckMarginsFit()
{
    const int h = PrinterRectPage().Height();
    const TPageRect m = PageSetupDlg()->Margins;
    const int t = m.Top, b = m.Bottom;
    // The header gives way first, then the footer to what is left; neither goes below 10.
    if (t + b + m_headerSize > h)
        m_headerSize = std::max(10, h - t - b);
    if (t + b + m_headerSize + m_footerSize > h)
        m_footerSize = std::max(10, h - t - b - m_headerSize);
}

// ---- pages

void TCustomPrinterOut::ComputePageRange()
{
    // An empty document gets the range 0 to 0, any other starts at 1.
    MinPage = std::min(PageCount, 1);
    MaxPage = std::max(PageCount, 0);
    FTableauPages.clear();
    // A list this operation wrote itself for an earlier count is not the
    // user's: it is made again, so that pages added since are printed.
    if (!m_listFromRange.isEmpty() && ListPages == m_listFromRange)
        ListPages.clear();
    m_listFromRange.clear();
    // A list typed by the user wins over the range: the pages are parsed from it whatever
    // PrintRange says. The range only writes the list when there is none, so five pages with
    // prAllPages become "1-5", and pages 2 to 4 with prPageNums become "2-4".
    if (PrintRange == prAllPages) {
        FTrueFromPage = MinPage;
        FTrueToPage = MaxPage;
    } else if (ListPages.isEmpty()) {
        if (PrintRange == prPageNums) {
            FTrueFromPage = FromPage;
            FTrueToPage = ToPage;
        } else {
            FTrueFromPage = std::min(MinPage, FromPage);
            FTrueToPage = std::min(ToPage, MaxPage);
        }
    }
    if (ListPages.isEmpty()) {
        ListPages = QString::number(FTrueFromPage) + QLatin1Char('-') + QString::number(FTrueToPage);
        // The text is remembered so that the next call, and the print dialog, can tell it from a
        // list the user typed.
        m_listFromRange = ListPages;
    }
    FTableauPages = ParsePageList(ListPages, MaxPage, OrdreInverse);
}

bool TCustomPrinterOut::PageOk(int page)
{
    // This version accepts any page; calling it still matters, because it turns the printer to the
    // page's orientation.
    alignPrinter(GetOrientation());
    return true;
}

void TCustomPrinterOut::UpdatePrinterFontDPI()
{
    // The fonts of the pages follow the resolution of the page they are drawn on.
}

void TCustomPrinterOut::UpdatePageCount(bool resizingPage)
{
    // GetPageCount reads this flag to decide whether a resize needs a recount at all. The guard
    // below clears it even when counting throws, otherwise later counts could be skipped.
    ResizingRectPage = resizingPage;
    struct TReset {
        bool& flag;
        ~TReset() { flag = false; }
    } reset{ResizingRectPage};
    UpdatePrinterFontDPI();
    GetPageCount();
}

void TCustomPrinterOut::GetPageCount()
{
    // Only resets the totals; a document that counts its pages calls this first and then does its
    // own counting.
    alignPrinter(GetOrientation());
    PageCount = 0;
    FTrueToPage = 0;
    FTrueFromPage = 0;
}

void TCustomPrinterOut::DoPrinterChange()
{
    if (OnPrinterChange)
        OnPrinterChange(this);
}

void TCustomPrinterOut::DoAfterPrint()
{
    // The preview window may be closed by now: the QPointer is then null and the cast gives null.
    if (auto* preview = qobject_cast<TFrmStdPreview*>(FrmStdPreview.data()))
        preview->SetPPreview1Printing(false);
    if (OnAfterPrint)
        OnAfterPrint(this);
}

void TCustomPrinterOut::BeginPrintJob()
{
    TWaitCursor wait;
    if (OnBeforePrint)
        OnBeforePrint(this);
}

void TCustomPrinterOut::EndPrintJob()
{
    // The hold goes before OnAfterPrint is called, so its handlers no longer see the state left
    // between pages. Setting PageCount back to 0 makes the next Print start a job of its own and
    // count again.
    ReleasePageHold();
    DoAfterPrint();
    PageCount = 0;
    Continue = false;
}

bool TCustomPrinterOut::IsExportGrf() { return GraphicExportActive || !FileForExp.isEmpty(); }

void TCustomPrinterOut::SetSavingToFile(bool value)
{
    // The handler has the last word: its answer is stored, not the value asked for. Without a
    // handler the flag stays unchanged.
    if (OnSetSavingToFile)
        m_savingToFile = OnSetSavingToFile(this, value);
}

bool TCustomPrinterOut::PreparePen(int lineType, const QColor& color, QPen& pen)
{
    // Type 1 answers false but still leaves a usable solid pen of width 1 in the colour asked for.
    pen = QPen(color, 1);
    bool draws = true;
    switch (lineType) {
    case 0:
        pen.setStyle(Qt::NoPen);
        break;
    case 1:
        draws = false;
        break;
    case 2:
        pen.setStyle(Qt::DotLine);
        break;
    case 3:
        pen.setStyle(Qt::DashLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotLine);
        break;
    case 5:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case 7:
        pen.setStyle(Qt::SolidLine);
        if (!DxfExportFlag)
            pen.setWidth(2);
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    // Only solid pens grow with the printer's resolution: a width of 2 becomes 6 at 300 per inch
    // with a 96 per inch screen. The dotted and dashed ones keep width 1.
    if (pen.style() == Qt::SolidLine)
        pen.setWidth(ComputeSize(pen.width()));
    return draws;
}

void TCustomPrinterOut::SetClipRect(TCanvas& canvas, const TPageRect& rect) { canvas.SetClipRect(rect); }

void TCustomPrinterOut::ClipToRect(const TPageRect& rect)
{
    if (TCanvas* c = Canvas()) {
        // The earlier clip is removed so that the new rectangle replaces it. Outside a page view
        // there is no canvas and nothing happens.
        c->RemoveClip();
        c->SetClipRect(rect);
    }
}

void TCustomPrinterOut::AdaptCanvasFont(TCanvas& canvas)
{
    auto* folio = dynamic_cast<TPrinterOutFolio*>(this);
    if (!folio || !folio->Folio())
        return;
    TFolio& f = *folio->Folio();
    // Without a valid current language both the canvas and CurrentFolioCharSet are left alone, so
    // the global keeps the value of the last folio that set it.
    if (f.FLanguages.isEmpty() || f.FCurrentLanguage < 0 || f.FCurrentLanguage >= f.FLanguages.size())
        return;
    CurrentFolioCharSet = f.FLanguages.at(f.FCurrentLanguage)->FLocalCharSet;
    canvas.SetCharSet(CurrentFolioCharSet);
}

double TCustomPrinterOut::pageDpiY()
{
    const int lp = GetDeviceCaps(platform::LOGPIXELSY);
    const int ph = PrinterRectPage().Height();
    if (lp <= 0)
        return 96.0;
    if (ph <= 0 || m_rectPage.Height() <= 0)
        return lp;
    // Scales the printer's resolution by the share of the printable height that the page rectangle
    // takes: 6000 pixels at 600 per inch shown 960 high give 96.
    return double(lp) * m_rectPage.Height() / ph;
}

void TCustomPrinterOut::openPageCanvas(int width, int height)
{
    // The order matters: the previous canvas records into m_page, so it must be gone before the
    // metafile is cleared, and the size must be set before the new canvas opens on it. The
    // vertical resolution serves both directions.
    closePageCanvas();
    m_page.Clear();
    const double dpi = pageDpiY();
    m_page.SetSize(width, height, dpi, dpi);
    m_pageCanvas = std::make_unique<platform::TMetafileCanvas>(m_page, dpi, dpi);
    AdaptCanvasFont(m_pageCanvas->canvas());
}

void TCustomPrinterOut::closePageCanvas() { m_pageCanvas.reset(); }

void TCustomPrinterOut::stretchPage(TCanvas& canvas, const TPageRect& target)
{
    // The hook must see the page here, because the deferred path below moves it away.
    if (State == psPrinting)
        platform::PrintTestHook::pagePrinted(m_page, target.toQRectF());
    // A page painted later by the printer's own thread keeps the recorded page and plays it there.
    if (platform::TDeferredPage* later = platform::TDeferredPage::Of(canvas.painter())) {
        later->AddPlay(canvas.painter(), std::move(m_page), target.toQRectF());
        // A moved-from metafile has no state to rely on, so a fresh one takes its place for the
        // next view.
        m_page = platform::TMetafile();
        return;
    }
    platform::PlayMetafile(canvas.painter(), m_page, target.toQRectF());
}

bool TCustomPrinterOut::BeginPage(TCanvas& canvas, int page, const TPageRect& rect)
{
    // State left by another printer must be undone before this page draws; a hold of this printer
    // stays, which is what lets it last from page to page.
    if (pageHold().owner && pageHold().owner != this)
        ReleasePageHold();
    // Set before any handler runs, since the unit conversions measure against this rectangle.
    SetRectPage(rect);
    closePageCanvas();
    RectDraw = rect;
    SetActualPage(page);
    bool cancel = false;
    if (OnBeforePage)
        OnBeforePage(this, page, cancel);
    // A cancelled page draws nothing, and OnAfterPage is not called for it.
    if (cancel)
        return false;
    // Puts RectDraw back, as PrintPageView changes it, and then reports the page. This also
    // happens when drawing throws, and since it runs in a destructor, an OnAfterPage handler must
    // not let an exception out.
    struct TAfter {
        TCustomPrinterOut& p;
        TPageRect rect;
        int page;
        ~TAfter()
        {
            p.RectDraw = rect;
            if (p.OnAfterPage)
                p.OnAfterPage(&p, page);
        }
    } after{*this, rect, page};
    // Counting needs the client view only: that is where the document clears Continue on its last
    // page. Header, footer and decorations are left out.
    if (State != psPrinting && State != psPreview) {
        PrintPageView(canvas, page, mvClient);
        return true;
    }
    DrawSpecialText(canvas, page, RectDraw);
    if (FWithHeadFoot)
        PrintPageView(canvas, page, mvHeader);
    PrintPageView(canvas, page, mvClient);
    if (FWithHeadFoot)
        PrintPageView(canvas, page, mvFooter);
    DrawCopyRight(canvas, page);
    DrawTampon(canvas, page);
    return true;
}

void TCustomPrinterOut::PrintPageView(TCanvas& canvas, int page, TViews view)
{
    RectDraw = m_rectPage;
    if (RectDraw.IsEmpty())
        return;
    // Handlers draw from the origin whatever the page's place on the target: a rectangle of 20,
    // 30, 788, 990 becomes 0, 0, 768, 960 for them, and the original is used when playing. Each
    // view receives the whole page, not just its band.
    const TPageRect target = RectDraw;
    RectDraw = {0, 0, target.Width(), target.Height()};
    openPageCanvas(target.Width(), target.Height());
    // Covers handlers that throw. On the normal path the canvas is already closed below, and
    // closing twice does no harm.
    struct TClose {
        TCustomPrinterOut& p;
        ~TClose() { p.closePageCanvas(); }
    } close{*this};
    if (view == mvHeader) {
        if (OnPrintHeader)
            OnPrintHeader(this, page);
    } else if (view == mvFooter) {
        if (OnPrintFooter)
            OnPrintFooter(this, page);
    } else if (OnPrintClient) {
        OnPrintClient(this, page);
    } else {
        // With no one to draw the client area nobody could end the count, so the document stops
        // after this page.
        Continue = false;
    }
    // The canvas must be closed before the metafile is played, so that the recording is complete.
    closePageCanvas();
    if (State == psPrinting || State == psPreview)
        stretchPage(canvas, target);
}

bool TCustomPrinterOut::ExecutePrintDlg(bool bCanPreview, QWidget* parent)
{
    TPrintDialogEx* d = PrintDlg();
    const bool oldShow = d->ShowBtnPreview;
    d->ShowBtnPreview = bCanPreview;
    // The dialog works on copies: they come back only after OK, and a cancelled dialog leaves the
    // printer-out's settings as they were.
    d->Collate = Collate;
    d->SetCopies(Copies);
    d->FromPage = FromPage;
    d->MinPage = MinPage;
    d->MaxPage = MaxPage;
    // A list that the page range wrote itself is not offered as the user's.
    d->ListePages = ListPages == m_listFromRange ? QString() : ListPages;
    d->OrdreInverse = OrdreInverse;
    d->Options = Options;
    d->PrintToFile = PrintToFile;
    d->PrintRange = PrintRange;
    d->ToPage = ToPage;
    d->CurrentDocPrinted = Title;
    const bool ok = d->Execute(parent);
    d->ShowBtnPreview = oldShow;
    if (ok) {
        Collate = d->Collate;
        Copies = d->Copies();
        FromPage = d->FromPage;
        MinPage = d->MinPage;
        MaxPage = d->MaxPage;
        ListPages = d->ListePages;
        OrdreInverse = d->OrdreInverse;
        Options = d->Options;
        PrintToFile = d->PrintToFile;
        PrintRange = d->PrintRange;
        ToPage = d->ToPage;
        // The user may have chosen another printer or other settings in the dialog, so listeners
        // are told.
        DoPrinterChange();
    }
    return ok;
}

bool TCustomPrinterOut::Print(bool bCanPreview, bool bPrompt, QWidget* parentForm)
{
    // Events are processed during a run, so the user can ask for another print meanwhile; that
    // request is refused here.
    if (State != psNone)
        return false;
    // Pages already counted mean that someone else, such as a preview, has the job open. Print
    // then neither begins nor ends it, and the count stays valid afterwards.
    const bool counted = PageCount > 0;
    if (!counted)
        BeginPrintJob();
    bool result = false;
    try {
        if (!counted)
            UpdatePrinterFontDPI();
        TStateScope printing(*this, psPrinting);
        // Passing true lets a document whose page count does not depend on the page size keep its
        // count.
        if (counted)
            UpdatePageCount(true);
        else
            GetPageCount();
        result = bPrompt ? ExecutePrintDlg(bCanPreview, parentForm) : true;
        if (result && ConfirmOutput && !ConfirmOutput())
            result = false;
        if (result) {
            QCoreApplication::processEvents();
            // A document still open on the shared printer is dropped before this one begins.
            if (printer().Printing())
                printer().Abort();
            Continue = true;
            // The count made a page table too, but the dialog may have changed the range or the
            // list since.
            ComputePageRange();
            // Pages below 1 are never printed.
            QVector<int> pages;
            for (int p : FTableauPages)
                if (p >= 1)
                    pages << p;
            if (pages.isEmpty()) {
                ShowMessageEx(QStringLiteral("Aucune page à imprimer"));
                result = false;
            } else if (Continue) {
                printer().Title = Title;
                // The pages on the template's paper.
                printer().SetPagePaper(GetPaperSize());
                printer().BeginDoc();
                try {
                    // The canvas lives inside the inner try block, so it is destroyed before the
                    // printer ends or aborts the document.
                    TCanvas printerCanvas(*printer().Canvas());
                    for (int i = 0; i < pages.size(); ++i) {
                        QCoreApplication::processEvents();
                        // BeginDoc already supplies the first page, so three pages need two calls.
                        if (i > 0)
                            printer().NewPage();
                        // Each page starts from the same painter state, even after a page that
                        // threw.
                        printerCanvas.painter().save();
                        struct TRestore {
                            QPainter& p;
                            ~TRestore() { p.restore(); }
                        } restore{printerCanvas.painter()};
                        BeginPage(printerCanvas, pages[i], PrinterRectPage());
                    }
                } catch (...) {
                    // A run that failed leaves no part of a document.
                    if (!printer().Aborted())
                        printer().Abort();
                    throw;
                }
                // An aborted document must not be ended as well. A failure at the end shows the
                // printer's own error and makes Print answer false.
                if (!printer().Aborted() && !printer().EndDoc()) {
                    ShowMessageEx(printer().LastError());
                    result = false;
                }
            }
        }
    } catch (...) {
        // A job begun here is closed on failure too. State has been restored by then, because the
        // scope object ended with the try block.
        if (!counted)
            EndPrintJob();
        throw;
    }
    if (!counted)
        EndPrintJob();
    return result;
}

bool TCustomPrinterOut::PageSetup()
{
    // The dialog should open on this document's orientation, not on that of the last one printed.
    alignPrinter(GetOrientation());
    if (!PageSetupDlg()->Execute())
        return false;
    // The flag is true only while the job ends, so OnAfterPrint handlers can tell this restart
    // from the end of a print. Ending the job also zeroes PageCount, since new margins or paper
    // may change the number of pages.
    DonePrintingForNewPreview = true;
    EndPrintJob();
    DonePrintingForNewPreview = false;
    BeginPrintJob();
    DoPrinterChange();
    // An orientation chosen in the dialog is taken over by the document, otherwise the next
    // alignment would turn the printer back.
    if (printer().Orientation() != m_orientation)
        SetOrientation(printer().Orientation());
    return true;
}

// ---- TPrinterOut

void TPrinterOut::GetPageCount()
{
    // Leaves the count and the page table untouched when a resize cannot change them.
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    TCustomPrinterOut::GetPageCount();
    TWaitCursor wait;
    const TPrintState remembered = State;
    // Runs on every way out of the count: the caller's state comes back first, then the range is
    // computed from the final PageCount, and a printer turned by a page is turned back.
    struct TRestore {
        TPrinterOut& p;
        TPrintState state;
        ~TRestore()
        {
            p.State = state;
            p.ComputePageRange();
            platform::TPrinterObject& pr = platform::Printer();
            if (pr.Orientation() != p.GetOrientation())
                pr.SetOrientation(p.GetOrientation());
        }
    } restore{*this, remembered};
    State = psCalcPage;
    Documents.clear();
    Continue = true;
    PageCount = 0;
    // Only serves as a target for BeginPage. Nothing is played onto it while counting, so one unit
    // square is enough.
    platform::TMetafile scratch(1, 1);
    // The page is counted before it is drawn, so the page that clears Continue is included: if the
    // third one does, PageCount is 3. A document that never clears it stops at 999.
    while (Continue && PageCount < 999) {
        // Set again for each page, so a state changed by a handler or a processed event does not
        // carry over.
        State = psCalcPage;
        QCoreApplication::processEvents();
        ++PageCount;
        Documents << QStringLiteral("Page %1").arg(PageCount);
        platform::TMetafileCanvas counting(scratch);
        BeginPage(counting.canvas(), PageCount, PrinterRectPage());
    }
}

void TPrinterOut::Preview(bool showConfig) { RunStdPreview(*this, showConfig); }

} // namespace fer
