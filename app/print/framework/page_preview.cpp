/*
 * Shows the pages of a printer object in a scroll area, lets the user drag margins and column
 * edges on them, and records a page as a metafile. Preview opens the print job and has the pages
 * counted, SetPageNumber chooses a page, and each repaint of the surface draws it again through
 * RenderPage. Zoom, surface size, page rectangle and margin lines depend on each other in that
 * order, so a change of zoom or window size has to run through them again. The mouse hit tests
 * leave their target in the preview, and the release applies the new size and recounts the pages
 * through UpdatePageCount.
 */
#include "print/framework/page_preview.h"

#include "platform/metafile/metafile_canvas.h"
#include "print/framework/composite_printer_out.h"
#include "print/framework/print_globals.h"
#include "print/framework/printer_out_folio.h"
#include "print/framework/table_printer.h"
#include "print/framework/wait_window.h"

#include <QApplication>
#include <QIODevice>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace fer {

namespace {

int rnd(double v) { return int(std::lround(v)); }

} // namespace

// ---- page surface

TPagePreview::TPagePreview(TPPreview* preview) : QWidget(preview), m_preview(preview)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

// Header, footer and margin lines are all read from and written to this part. Without one, the
// accessors below give 0 or an empty rectangle and ignore what is set.
TCustomPrinterOut* TPagePreview::owner() { return m_preview ? m_preview->marginsOwner() : nullptr; }

int TPagePreview::HeaderSize()
{
    TCustomPrinterOut* p = owner();
    return p ? p->GetHeaderSize() : 0;
}

int TPagePreview::FooterSize()
{
    TCustomPrinterOut* p = owner();
    return p ? p->GetFooterSize() : 0;
}

TPageRect TPagePreview::GetRectMarges(TMarges index)
{
    TCustomPrinterOut* p = owner();
    return p ? p->GetRectMarges(index) : TPageRect();
}

void TPagePreview::SetRectMarges(TMarges index, const TPageRect& r)
{
    if (TCustomPrinterOut* p = owner())
        p->SetRectMarges(index, r);
}

void TPagePreview::paintEvent(QPaintEvent*)
{
    TCustomPrinterOut* po = m_preview->PrinterOut();
    // Nothing is drawn outside a running preview. UpdatePageCount relies on this: it clears the
    // printing flag so that no page is painted while the pages are being counted again.
    if (!m_preview->Printing() || !po || po->State != psPreview)
        return;
    QPainter painter(this);
    // The last pixels on the right and at the bottom are kept for the frame and its shadow;
    // sizePage adds 4 to each side for them.
    painter.fillRect(QRect(0, 0, width() - 3, height() - 3), Qt::white);
    if (po->PageCount > 0) {
        TCanvas canvas(painter);
        // The page can leave any pen, clip or transform behind; restoring the painter keeps the
        // frame and the margins in surface coordinates.
        painter.save();
        m_preview->RenderPage(canvas);
        painter.restore();
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, width() - 3, height() - 3));
    painter.fillRect(QRect(width() - 2, 2, 2, height() - 2), palette().color(QPalette::Shadow));
    painter.fillRect(QRect(2, height() - 2, width() - 2, 2), palette().color(QPalette::Shadow));
    if (m_preview->ShowMargins())
        m_preview->drawMargins(painter);
}

void TPagePreview::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // The hit tests expect a point of the preview and map it back to the surface themselves.
    const QPoint inPreview = mapTo(m_preview, e->position().toPoint());
    // Column edges are tried before margins, so where both are in reach the column wins. The test
    // that succeeds also records which column or margin is dragged.
    if (m_preview->SurColonne(inPreview)) {
        m_preview->m_dragCol = true;
    } else if (m_preview->SurMarges(inPreview)) {
        m_preview->m_dragMargin = true;
    } else if (!m_preview->IsAtteindreFolio) {
        // A click on neither changes the zoom and returns before the mouse is grabbed.
        m_preview->ToggleZoom();
        return;
    }
    grabMouse();
    // A null point means that no guide line is drawn until the mouse has moved.
    m_preview->m_oldPt = QPoint();
}

void TPagePreview::mouseMoveEvent(QMouseEvent* e)
{
    if (m_preview->m_dragCol || m_preview->m_dragMargin) {
        // Moving only records the point for the guide line. Sizes change on release, which avoids
        // a page count at each step of the drag.
        m_preview->m_oldPt = e->position().toPoint();
        update();
    }
    TCustomPrinterOut* po = m_preview->PrinterOut();
    if (po && po->OnMouseMove) {
        // The flag is cleared before each call, so at the next click it is true only if it has
        // been set since this move.
        m_preview->IsAtteindreFolio = false;
        po->OnMouseMove(m_preview, Qt::NoButton, e->modifiers(), int(e->position().x()), int(e->position().y()));
    }
}

void TPagePreview::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    TCustomPrinterOut* po = m_preview->PrinterOut();
    const int X = int(e->position().x()), Y = int(e->position().y());
    if (m_preview->IsAtteindreFolio && po && po->OnMouseUp) {
        po->OnMouseUp(m_preview, e->button(), e->modifiers(), X, Y);
        return;
    }
    releaseMouse();
    if (m_preview->m_dragCol) {
        m_preview->m_dragCol = false;
        TTab2Print* tab = m_preview->Tab2Print();
        TCustomPrinterOut* part = m_preview->ActivePart();
        if (tab && part && m_preview->m_colMove > 0) {
            const TPageRect left = GetRectMarges(mgLeft);
            int ofs = 0;
            if (TPrinterOutFolio* f = FolioPrinterOfPage(po))
                ofs = part->InchToPixel(f->Folio()->FOffsetFolio.x());
            // Turns the pointer into a distance from the left edge of the table. The header column
            // and the earlier columns on the same horizontal page are then taken off: at 450, with
            // a header of 100 and a first column of 200, the second column becomes 150 wide.
            int width = part->PixelToInch(X - tab->FTableLeft - left.Left - ofs);
            if (tab->ShowRowHeaders)
                width -= tab->Tableau.Items(0).WidthCol;
            // A page number of 0 counts as the first horizontal page, as it does in SurColonne;
            // both must agree on which columns lie before the edge.
            const int page1 = std::max(1, tab->nColPageTraite);
            for (int i = 1; i < m_preview->m_colMove; ++i)
                if (tab->Tableau.Items(i).NoPageHoriz == page1)
                    width -= tab->Tableau.Items(i).WidthCol;
            TTabChamp& c = tab->Tableau.Items(m_preview->m_colMove);
            // A width that is unchanged, not above 10 pixels or not below the drawn table's right
            // limit is dropped, and the column stays as it was.
            if (width != c.WidthCol && width > part->PixelToInch(10) &&
                width < part->PixelToInch(tab->RectToDraw.Right)) {
                c.WidthCol = width;
                c.WidthColForce = true;
                // Only the part that prints this table is named for the recount, and the page size
                // has not changed.
                m_preview->UpdatePageCount(tab->PrinterOut, false);
            }
        }
        update();
        return;
    }
    if (m_preview->m_dragMargin) {
        m_preview->m_dragMargin = false;
        TCustomPrinterOut* part = m_preview->marginsOwner();
        if (!part)
            return;
        TPageRect m = part->Margins();
        const TPageRect r = m_preview->GetPageRect(true);
        const int offX = part->GetDeviceCaps(platform::PHYSICALOFFSETX);
        const int offY = part->GetDeviceCaps(platform::PHYSICALOFFSETY);
        switch (m_preview->m_margeMove) {
        case mgTop:
            // The pointer is measured from the edge of the sheet, so the strip the printer cannot
            // reach is taken off. It is converted from dots to thousandths of an inch: 60 dots at
            // 600 per inch make 100. A negative margin becomes 0.
            m.Top = std::max(0, part->PixelToInch(Y, false) -
                                    (offY > 0 ? platform::MulDiv(offY, 1000, part->GetDeviceCaps(platform::LOGPIXELSY)) : 0));
            break;
        case mgBottom:
            // Bottom and right margins are measured back from the far edges of the page rectangle,
            // so no printer offset is taken off.
            m.Bottom = std::max(0, part->PixelToInch(r.Bottom - Y, false));
            break;
        case mgLeft:
            m.Left = std::max(0, part->PixelToInch(X) -
                                     (offX > 0 ? platform::MulDiv(offX, 1000, part->GetDeviceCaps(platform::LOGPIXELSX)) : 0));
            break;
        case mgRight:
            m.Right = std::max(0, part->PixelToInch(r.Right - X));
            break;
        case mgHeader:
            // Header and footer sizes are distances from the top and bottom margin lines. They go
            // straight to the part and leave m unchanged.
            part->SetHeaderSize(Y - GetRectMarges(mgTop).Top);
            break;
        case mgFooter:
            part->SetFooterSize(GetRectMarges(mgBottom).Top - Y);
            break;
        default:
            break;
        }
        if (m != part->PageSetupDlg()->Margins) {
            part->PageSetupDlg()->Margins = m;
            // New margins can move content in the whole document, hence no single part and a
            // recount that resizes the page.
            m_preview->UpdatePageCount(nullptr, true);
        }
        update();
    }
}

// ---- preview control

TPPreview::TPPreview(QWidget* parent) : QScrollArea(parent)
{
    m_surface = new TPagePreview(this);
    setWidget(m_surface);
    // The surface must not follow the window: sizePage gives it the size of the page at the
    // current zoom, and the scroll bars cover the rest.
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
}

TPPreview::~TPPreview() = default;

void TPPreview::SetPrinterOut(TCustomPrinterOut* printerOut)
{
    m_printerOut = printerOut;
    if (printerOut)
        Refresh();
}

int TPPreview::PageCount() const { return m_printerOut ? m_printerOut->PageCount : 0; }

TCustomPrinterOut* TPPreview::ActivePart() { return m_printerOut ? m_printerOut->GetPrinterOutActif() : nullptr; }

// When the parts of a composite have margins of their own, the active part answers; otherwise the
// printer as a whole does. Reading, dragging and drawing margins all go through here, so they work
// on the same object.
TCustomPrinterOut* TPPreview::marginsOwner()
{
    if (!m_printerOut)
        return nullptr;
    if (auto* c = dynamic_cast<TCompositePrinterOut*>(m_printerOut.data()))
        if (!c->MargesIdentiques && c->ActivePrinterOut())
            return c->ActivePrinterOut();
    return m_printerOut;
}

bool TPPreview::WithHeadFoot()
{
    TCustomPrinterOut* p = ActivePart();
    return p ? p->FWithHeadFoot : false;
}

void TPPreview::SetPrinting(bool value)
{
    if (m_printing == value)
        return;
    m_printing = value;
    Refresh();
}

void TPPreview::Preview(int orient)
{
    if (!m_printerOut || m_printing)
        return;
    TWaitLevel wait(QString(), false);
    TPageSetupDialogEx* setup = m_printerOut->PageSetupDlg();
    // The button state is kept because ClosePreview puts it back when the preview ends.
    m_oldPreviewButton = setup->ShowBtnPreview;
    setup->ShowBtnPreview = false;
    // A printer that already has a page count is shown as it is, without a new job or a change of
    // orientation.
    if (m_printerOut->PageCount == 0) {
        m_printerOut->BeginPrintJob();
        // 0 asks for portrait and 1 for landscape; from 2 on the current orientation is kept.
        if (orient < 2)
            m_printerOut->SetOrientation(orient == 0 ? platform::poPortrait : platform::poLandscape);
        if (m_printerOut->PageCount == 0)
            m_printerOut->UpdatePrinterFontDPI();
    }
    SetPrinting(true);
    QCoreApplication::processEvents();
    m_surface->update();
    if (m_printerOut && m_printerOut->PageCount == 0) {
        // Painting is held back while the pages are counted, since the counting changes the
        // printer the surface draws from.
        setUpdatesEnabled(false);
        m_printerOut->GetPageCount();
        setUpdatesEnabled(true);
    }
    // Tested again because processEvents and the count run other code, after which the printer may
    // be gone.
    if (!m_printerOut)
        return;
    m_printerOut->Continue = true;
    SetPageNumber(1);
    Refresh();
    m_surface->update();
}

bool TPPreview::ClosePreview()
{
    if (m_printing || m_printerOut) {
        // Printing is switched off first, so a repaint finds nothing to draw once the job has
        // ended.
        SetPrinting(false);
        if (m_printerOut) {
            m_printerOut->EndPrintJob();
            m_printerOut->PageSetupDlg()->ShowBtnPreview = m_oldPreviewButton;
        }
    }
    return true;
}

void TPPreview::SetPageNumber(int value)
{
    if (value == m_pageNumber || value < 1 || !m_printerOut)
        return;
    // The printer is told about the page before the active part is read below, since the table of
    // the column drag comes from the part of the new page.
    m_printerOut->PageOk(value);
    m_pageNumber = value;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    m_tab2Print = nullptr;
    // The part carries its table in a dynamic property. Without that property, or with an object
    // of another class, the pointer is null and SurColonne finds no edge.
    if (TCustomPrinterOut* part = ActivePart())
        m_tab2Print = qobject_cast<TTab2Print*>(part->property("Tab2Print").value<QObject*>());
}

void TPPreview::SetPage(int n)
{
    if (!m_printerOut || !m_printing)
        return;
    // std::clamp needs an upper bound that is not below the lower one, so an empty document counts
    // as one page here.
    n = std::clamp(n, 1, std::max(1, PageCount()));
    if (n != m_pageNumber) {
        SetPageNumber(n);
        m_surface->update();
    }
}

// Going past either end needs no test here because SetPage limits the number.
void TPPreview::NextPage() { SetPage(m_pageNumber + 1); }
void TPPreview::PrevPage() { SetPage(m_pageNumber - 1); }
void TPPreview::FirstPage() { SetPage(1); }
void TPPreview::LastPage() { SetPage(PageCount()); }

// Recounts the pages after a change of size and shows the same page again, or the last one if the
// document got shorter. Setting m_printing directly instead of through SetPrinting avoids a
// Refresh halfway.
void TPPreview::UpdatePageCount(TCustomPrinterOut* local, bool resizingPage)
{
    if (!m_printerOut)
        return;
    m_printing = false;
    m_tab2Print = nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TEnd {
        TPPreview& p;
        // Whatever happens in the count, painting is allowed again and the wait cursor removed;
        // each setOverrideCursor needs its own restore.
        ~TEnd()
        {
            p.m_printing = true;
            if (p.m_printerOut)
                p.m_printerOut->ResizingRectPage = false;
            QApplication::restoreOverrideCursor();
        }
    } end{*this};
    auto* ext = dynamic_cast<TCompositePrinterOutExt*>(m_printerOut.data());
    // The short way, counting one part, is taken only when a part is given and there is at most
    // one composite under the extended printer.
    if (!local || (ext && ext->Count() > 1)) {
        m_printerOut->UpdatePageCount(resizingPage);
    } else {
        const int before = local->PageCount;
        local->UpdatePageCount(resizingPage);
        if (local->PageCount != before && local != m_printerOut) {
            // Only the difference is carried up: with 12 pages in all, a part that grows from 4 to
            // 6 makes the total 14.
            m_printerOut->PageCount += local->PageCount - before;
            if (ext && ext->ActiveCompositePrinterOut())
                ext->ActiveCompositePrinterOut()->PageCount += local->PageCount - before;
        }
    }
    const int page = m_pageNumber;
    // SetPageNumber ignores the number it already has, so it is set to 0 to have the same page
    // selected and its table looked up again. From page 9 in a document now 7 pages long, page 7
    // is shown.
    m_pageNumber = 0;
    m_printing = true;
    SetPageNumber(PageCount() < page ? PageCount() : page);
    if (auto* c = dynamic_cast<TCompositePrinterOut*>(m_printerOut.data()))
        c->GetPrintOutPage(m_pageNumber);
    else if (ext)
        ext->GetPrintOutPage(m_pageNumber);
    m_surface->update();
}

void TPPreview::SetZoom(int value)
{
    // The zoom is refused while the printer is in no print or preview state, so m_zoom can still
    // be 0 after a call; Refresh allows for that.
    if (!m_printerOut || m_printerOut->State == psNone || value <= 0 || value == m_zoom)
        return;
    m_zoom = value;
    m_printerOut->SetZoom(value);
    updateLayout();
}

void TPPreview::SetZoomState(TZoomState state)
{
    if (state == m_zoomState)
        return;
    m_zoomState = state;
    updateLayout();
}

int TPPreview::GetToFitValue()
{
    if (!m_printerOut)
        return 100;
    const int pw = m_printerOut->PageWidth(), ph = m_printerOut->PageHeight();
    if (pw <= 0 || ph <= 0)
        return 100;
    const int vbar = verticalScrollBar()->sizeHint().width();
    const int hbar = horizontalScrollBar()->sizeHint().height();
    // Each side may take 95 percent of the room left beside the scroll bar, and the smaller zoom
    // wins so that the whole page is visible. With 800 free for a page 1000 wide and 600 for one
    // 1500 high, the values are 76 and 38, and 38 is used.
    return std::min(rnd(double(width() - vbar) / pw * 95), rnd(double(height() - hbar) / ph * 95));
}

void TPPreview::ZoomToWidth()
{
    // A positive ZoomForce takes the place of the computed width. If neither gives a zoom, the
    // mode still changes and the next resize tries again.
    int z = ZoomForce;
    if (z <= 0 && m_printing && m_printerOut && m_printerOut->PageWidth() > 0)
        z = rnd(double(width() - verticalScrollBar()->sizeHint().width()) / m_printerOut->PageWidth() * 95);
    m_zoomState = tsZoomToWidth;
    if (z > 0)
        SetZoom(z);
}

void TPPreview::ZoomToFit()
{
    if (m_printing)
        SetZoom(GetToFitValue());
    m_zoomState = tsZoomToFit;
}

void TPPreview::ZoomToValue()
{
    SetZoom(ZoomForce);
    m_zoomState = tsZoomToWidth;
}

void TPPreview::ToggleZoom()
{
    m_zoomState = m_zoomState == tsZoomToFit ? tsZoomToWidth : tsZoomToFit;
    // A forced zoom would win in ZoomToWidth, so it is cleared to let the window decide.
    ZoomForce = 0;
    ZoomSwapped = true;
    QResizeEvent e(size(), size());
    // Called directly, the handler does all that a real resize does: zoom, page rectangle, margins
    // and repaint, finished on return.
    resizeEvent(&e);
}

TPageRect TPPreview::GetPageRect(bool printable)
{
    if (!m_printerOut)
        return {};
    TCustomPrinterOut& p = *m_printerOut;
    const int ox = p.PhysicalOfsX() > 0 ? rnd(p.PhysicalOfsX() * m_zoom / 100.0) : 0;
    const int oy = p.PhysicalOfsY() > 0 ? rnd(p.PhysicalOfsY() * m_zoom / 100.0) : 0;
    // For this folio version the whole sheet is used, less the offset on both sides: at zoom 50,
    // an offset of 50 and a sheet width of 2200 give 25 to 1075.
    if (!printable && p.GetFolioVersion() == 4)
        return {ox, oy, rnd(p.PhysicalPageWidth() * m_zoom / 100.0) - ox,
                rnd(p.PhysicalPageHeight() * m_zoom / 100.0) - oy};
    // The printable area starts at the offset and has the printable size: at zoom 50, an offset of
    // 50 and a width of 2000 give 25 to 1025.
    return {ox, oy, ox + rnd(p.PageWidth() * m_zoom / 100.0), oy + rnd(p.PageHeight() * m_zoom / 100.0)};
}

void TPPreview::sizePage()
{
    if (!m_printing || !m_printerOut)
        return;
    int w = rnd(m_printerOut->PhysicalPageWidth() / 100.0 * m_zoom) + 4;
    int h = rnd(m_printerOut->PhysicalPageHeight() / 100.0 * m_zoom) + 4;
    if (TPrinterOutFolio* f = FolioPrinterOfPage(m_printerOut)) {
        if (f->AjustePageWidth > 0 || f->AjustePageHeight > 0) {
            const TPageRect r = f->Folio()->SetMapRect({0, 0, w, h});
            // A folio that adjusts its page can change the proportions. A side that comes back
            // unchanged keeps the 4 extra pixels; a changed one gets its new limit plus 1.
            if (w != r.Right)
                w = r.Right + 1;
            if (h != r.Bottom)
                h = r.Bottom + 1;
        }
    }
    m_surface->resize(w, h);
}

void TPPreview::updateLayout()
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    sizePage();
}

// Turns the margins of the page setup into lines one pixel thick at the current zoom. The lines
// are stored in the part, where drawing, hit tests and the release of a drag read them, so this
// must run after each change of zoom, page rectangle or margins.
void TPPreview::recomputeMargins()
{
    TCustomPrinterOut* part = marginsOwner();
    if (!part)
        return;
    const TPageRect m = part->PageSetupDlg()->Margins;
    const TPageRect R = GetPageRect(true);
    const int l = part->InchToPixel(m.Left), r = part->InchToPixel(m.Right);
    const int t = part->InchToPixel(m.Top, false), b = part->InchToPixel(m.Bottom, false);
    part->SetRectMarges(mgLeft, {R.Left + l, R.Top, R.Left + l + 1, R.Bottom});
    part->SetRectMarges(mgTop, {R.Left, R.Top + t, R.Right, R.Top + t + 1});
    part->SetRectMarges(mgRight, {R.Right - r, R.Top, R.Right - r + 1, R.Bottom});
    part->SetRectMarges(mgBottom, {R.Left, R.Bottom - b, R.Right, R.Bottom - b + 1});
    const int hs = m_surface->HeaderSize(), fs = m_surface->FooterSize();
    // The header line lies below the top margin: with the page at 20, a margin of 50 and a header
    // of 30 it is at 100. The footer is measured upwards from the bottom margin in the same way.
    part->SetRectMarges(mgHeader, {R.Left, R.Top + t + hs, R.Right, R.Top + t + hs + 1});
    part->SetRectMarges(mgFooter, {R.Left, R.Bottom - b - fs, R.Right, R.Bottom - b - fs + 1});
}

void TPPreview::drawMargins(QPainter& p)
{
    TCustomPrinterOut* part = marginsOwner();
    if (!part)
        return;
    p.save();
    p.setPen(QPen(palette().color(QPalette::Disabled, QPalette::Text), 1, Qt::DotLine));
    QList<TMarges> kinds = {mgLeft, mgTop, mgRight, mgBottom};
    if (WithHeadFoot()) {
        // A header or footer of no height falls on its margin line and is not drawn twice.
        if (!(part->GetRectMarges(mgHeader) == part->GetRectMarges(mgTop)))
            kinds << mgHeader;
        if (!(part->GetRectMarges(mgFooter) == part->GetRectMarges(mgBottom)))
            kinds << mgFooter;
    }
    for (TMarges k : kinds) {
        const TPageRect r = part->GetRectMarges(k);
        p.drawLine(r.Left, r.Top, r.Right, r.Bottom - 1);
    }
    if (!m_oldPt.isNull() && (m_dragMargin || m_dragCol)) {
        // A column is always dragged sideways, so m_margeMove is only asked during a margin drag.
        const bool vertical = m_dragCol || m_margeMove == mgLeft || m_margeMove == mgRight;
        if (vertical)
            p.drawLine(m_oldPt.x(), 0, m_oldPt.x(), m_surface->height());
        else
            p.drawLine(0, m_oldPt.y(), m_surface->width(), m_oldPt.y());
    }
    p.restore();
}

TPageRect TPPreview::Margins()
{
    TCustomPrinterOut* part = marginsOwner();
    return part ? part->PageSetupDlg()->Margins : TPageRect();
}

void TPPreview::SetMargins(const TPageRect& margins)
{
    TCustomPrinterOut* part = marginsOwner();
    if (!part)
        return;
    part->SetMargins(margins);
    recomputeMargins();
}

void TPPreview::SetShowMargins(bool value)
{
    if (value == m_showMargins)
        return;
    m_showMargins = value;
    if (value && m_printerOut) {
        m_printerOut->SetRectPage(GetPageRect(false));
        recomputeMargins();
    }
    m_surface->update();
}

bool TPPreview::SurMarges(const QPoint& point)
{
    // During a drag the first hit stays valid, so m_margeMove and the cursor do not change when
    // the pointer passes another line.
    if (m_dragMargin)
        return true;
    TCustomPrinterOut* part = marginsOwner();
    if (m_pageNumber < 1 || !part || !ActivePart() || !m_showMargins)
        return false;
    const QPoint pt = m_surface->mapFrom(this, point);
    if (!m_surface->rect().contains(pt))
        return false;
    const int tol = part->HRectMarges;
    QList<TMarges> horizontal = {mgTop, mgBottom};
    if (WithHeadFoot())
        horizontal << mgHeader << mgFooter;
    for (TMarges k : horizontal) {
        const TPageRect r = part->GetRectMarges(k);
        // The band reaches the tolerance on both sides of the line: 3 gives 7 pixels. Horizontal
        // lines are tested first and therefore win where two margins cross.
        if (QRect(0, r.Top - tol, m_surface->width(), 2 * tol + 1).contains(pt)) {
            m_margeMove = k;
            m_surface->setCursor(Qt::SizeVerCursor);
            return true;
        }
    }
    for (TMarges k : {mgLeft, mgRight}) {
        const TPageRect r = part->GetRectMarges(k);
        if (QRect(r.Left - tol, 0, 2 * tol + 1, m_surface->height()).contains(pt)) {
            m_margeMove = k;
            m_surface->setCursor(Qt::SizeHorCursor);
            return true;
        }
    }
    m_margeMove = mgNone;
    return false;
}

bool TPPreview::SurColonne(const QPoint& point)
{
    if (m_dragCol)
        return true;
    TCustomPrinterOut* part = ActivePart();
    TTab2Print* tab = m_tab2Print;
    if (m_pageNumber < 1 || !m_printerOut || !part || !tab)
        return false;
    QPoint pt = m_surface->mapFrom(this, point);
    const TPageRect left = part->GetRectMarges(mgLeft), top = part->GetRectMarges(mgTop);
    // The point is brought step by step into the table: the margins come off first, then the folio
    // offset, then the position of the table. The release of the drag subtracts the same
    // horizontal parts.
    pt -= QPoint(left.Left, top.Top);
    if (TPrinterOutFolio* f = FolioPrinterOfPage(m_printerOut))
        pt -= QPoint(part->InchToPixel(f->Folio()->FOffsetFolio.x()), part->InchToPixel(f->Folio()->FOffsetFolio.y(), false));
    pt -= QPoint(tab->FTableLeft, tab->FTableTop);
    if (pt.x() < 0 || pt.y() < 0 || pt.x() > tab->RectToDraw.Right || pt.y() > tab->RectToDraw.Bottom)
        return false;
    const int x = part->PixelToInch(pt.x());
    const int tolX = part->PixelToInch(5);
    const int tolY = part->PixelToInch(2 * int(tab->p_FHeaderSpace()), false);
    const int yInch = part->PixelToInch(pt.y(), false);
    // Edges can be caught only in a strip at the top of the table, twice the header space high, so
    // clicks further down keep their other meanings.
    if (yInch < 0 || yInch > tolY)
        return false;
    int edge = tab->ShowRowHeaders && tab->Tableau.Count() > 0 ? tab->Tableau.Items(0).WidthCol : 0;
    const int page1 = std::max(1, tab->nColPageTraite);
    for (int i = 1; i < tab->Tableau.Count(); ++i) {
        if (tab->Tableau.Items(i).NoPageHoriz != page1)
            continue;
        // The edge is the running sum of the widths on this horizontal page: a header of 100 and
        // columns of 200 and 150 put the edges at 300 and 450. Columns of other pages add nothing.
        edge += tab->Tableau.Items(i).WidthCol;
        if (std::abs(x - edge) <= tolX) {
            m_colMove = i;
            m_surface->setCursor(Qt::SizeHorCursor);
            return true;
        }
    }
    return false;
}

void TPPreview::RenderPage(TCanvas& canvas)
{
    if (!m_printerOut)
        return;
    const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
    // Tells the printer which area is visible, widened by 5 percent of the scroll position:
    // scrolled to 200, it starts at 190 and ends 10 past the window width.
    m_printerOut->PreviewRect = {h - int(0.05 * h), v - int(0.05 * v), h + width() + int(0.05 * h),
                                 v + height() + int(0.05 * v)};
    m_printerOut->BeginPage(canvas, m_pageNumber, m_printerOut->RectPage());
    DoShowPage();
}

void TPPreview::DoShowPage()
{
    if (OnShowPage)
        OnShowPage(this);
}

void TPPreview::Refresh()
{
    // A zoom of 0 means that none has been set yet, and the page is fitted to the window. If
    // SetZoom refuses it, the layout below is skipped.
    if (m_printing && m_zoom == 0)
        SetZoom(GetToFitValue());
    if (m_zoom) {
        updateLayout();
        m_surface->update();
    }
    if (m_printerOut) {
        if (m_printing)
            m_printerOut->SetRectPage(GetPageRect(true));
        recomputeMargins();
    }
}

void TPPreview::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    if (!m_printing)
        return;
    // The zoom and the new layout would otherwise repaint the page in between; one update at the
    // end draws it once.
    setUpdatesEnabled(false);
    if (m_zoomState == tsZoomToFit)
        ZoomToFit();
    else
        ZoomToWidth();
    if (m_printerOut) {
        // Must follow the zoom, because GetPageRect scales with it, and the margin lines in turn
        // start from the new page.
        m_printerOut->SetRectPage(GetPageRect(true));
        recomputeMargins();
    }
    setUpdatesEnabled(true);
    m_surface->update();
}

void TPPreview::keyPressEvent(QKeyEvent* e)
{
    if (OnKeyDown) {
        OnKeyDown(e);
        // Qt delivers key events already accepted, so a handler that wants the scroll area to have
        // the key must call ignore on it.
        if (e->isAccepted())
            return;
    }
    QScrollArea::keyPressEvent(e);
}

void TPPreview::wheelEvent(QWheelEvent* e)
{
    // The wheel scrolls only in the width mode and when there is something to scroll, that is when
    // the maximum is above 0. Otherwise it turns pages: up for the previous one, down for the
    // next.
    if (m_zoomState == tsZoomToWidth && height() < verticalScrollBar()->maximum() + height()) {
        QScrollArea::wheelEvent(e);
    } else if (e->angleDelta().y() > 0) {
        PrevPage();
    } else if (e->angleDelta().y() < 0) {
        NextPage();
    }
    e->accept();
}

void TPPreview::SaveToMetaFile(platform::TMetafile& metafile)
{
    if (!m_printerOut)
        return;
    m_printerOut->DoBeforeDXFxport();
    m_printerOut->SetSavingToFile(true);
    // Puts the screen rectangle back and clears the saving flag on every way out. It is declared
    // before the canvas, which is therefore destroyed first.
    struct TEnd {
        TPPreview& p;
        TPageRect rect;
        ~TEnd()
        {
            if (p.m_printerOut) {
                p.m_printerOut->SetRectPage(rect);
                p.m_printerOut->SetSavingToFile(false);
            }
        }
    } end{*this, m_printerOut->RectPage()};
    // Drawing on a page ten times larger gives the recorded integer coordinates a finer step than
    // the printer's own units.
    const TPageRect wide(0, 0, 10 * m_printerOut->PhysicalPageWidth(), 10 * m_printerOut->PhysicalPageHeight());
    m_printerOut->SetRectPage(wide);
    metafile.Clear();
    metafile.SetSize(wide.Width(), wide.Height(), 960, 960);
    platform::TMetafileCanvas canvas(metafile);
    RenderPage(canvas.canvas());
}

bool TPPreview::SaveToFile(const QString& fileName, QString* error)
{
    if (!m_printerOut)
        return false;
    m_printerOut->SetSavingToFile(true);
    struct TEnd {
        TPPreview& p;
        TPageRect rect;
        ~TEnd()
        {
            if (p.m_printerOut) {
                p.m_printerOut->SetRectPage(rect);
                p.m_printerOut->SetSavingToFile(false);
            }
        }
    } end{*this, m_printerOut->RectPage()};
    // The file takes the size of the physical sheet at the printer's resolution, so the zoom on
    // screen does not affect it.
    const TPageRect page(0, 0, m_printerOut->PhysicalPageWidth(), m_printerOut->PhysicalPageHeight());
    m_printerOut->SetRectPage(page);
    const double dpi = m_printerOut->PageDpi();
    platform::TMetafile mf(page.Width(), page.Height(), dpi, dpi);
    {
        // The canvas must be gone before the metafile is written, so it has its own block.
        platform::TMetafileCanvas canvas(mf);
        RenderPage(canvas.canvas());
    }
    // The extension says the format (".wmf" the 16-bit one).
    return mf.SaveToFile(fileName, error);
}

void TPPreview::SaveToStream(QIODevice& stream)
{
    if (!m_printerOut)
        return;
    m_printerOut->SetSavingToFile(true);
    // The page rectangle is used as it stands, so the size of the recorded page follows the
    // current zoom; the stream receives EMF data.
    const TPageRect r = m_printerOut->RectPage();
    platform::TMetafile mf(r.Width(), r.Height(), m_printerOut->PageDpi(), m_printerOut->PageDpi());
    {
        platform::TMetafileCanvas canvas(mf);
        RenderPage(canvas.canvas());
    }
    m_printerOut->SetSavingToFile(false);
    stream.write(mf.SaveToEmf());
}

} // namespace fer
