/*
 * Joins several print jobs into one continuously numbered document, at two levels: a composite
 * holds single documents, and the extended composite holds composites. GetPrintOutPage turns a
 * page number of the whole into an item and a page local to it by walking the items' page counts,
 * and makes that item the active one. Orientation, paper size and folio version are then answered
 * by the active item, so a page must be selected before they are read for it. Print begins the
 * job, updates the font resolution, counts the pages, computes the range, then selects, opens and
 * draws page after page. Both levels work on the one shared printer object, whose orientation
 * follows the selected page.
 */
#include "print/framework/composite_printer_out.h"

#include "helpers/message_dialogs.h"
#include "helpers/pace_timer.h"
#include "print/framework/preview_windows.h"
#include "print/framework/print_globals.h"
#include "print/framework/wait_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <cmath>

namespace fer {

namespace {

platform::TPrinterObject& printer() { return platform::Printer(); }

// Compares first, so a printer already in the wanted orientation gets no call to its setter.
void alignPrinter(TPrinterOrientation o)
{
    if (printer().Orientation() != o)
        printer().SetOrientation(o);
}

// Runs an operation on every item, its errors ignored so that the others still run.
template <class ItemList, class Op>
void eachIgnoringErrors(const ItemList& items, Op op)
{
    // An entry whose pointer is null is skipped. Only exceptions derived from std::exception are
    // swallowed; any other kind leaves the loop and reaches the caller.
    for (const auto& held : items) {
        auto* item = held.data();
        if (!item)
            continue;
        try {
            op(item);
        } catch (const std::exception&) {
        }
    }
}

// The sum of the items' page counts; the composite's state and the printer's
// orientation come back on every path. With `progress`, an open wait window
// shows the share of the items counted.
template <class ItemList>
int countItems(TCustomPrinterOut& composite, const ItemList& items, bool pumpEvents, bool progress = false)
{
    // The guard copies the orientation and state before the next statement overwrites the state,
    // so it has to stay above it. Its destructor also runs when an item throws while it is being
    // counted.
    struct TRestore {
        TCustomPrinterOut& p;
        TPrinterOrientation orientation;
        TPrintState state;
        ~TRestore()
        {
            p.State = state;
            platform::Printer().SetOrientation(orientation);
        }
    } restore{composite, platform::Printer().Orientation(), composite.State};
    composite.State = psCalcPage;
    int total = 0;
    qsizetype done = 0;
    for (const auto& held : items) {
        auto* item = held.data();
        // The share is computed before the counter moves, so four items show 0, 25, 50 and 75.
        // Null items count as done too, which keeps the share in step with the size of the list.
        if (progress && GetFormAttente())
            AttenteProgression(QString(), int(done * 100 / items.size()));
        ++done;
        if (!item)
            continue;
        if (pumpEvents)
            QCoreApplication::processEvents();
        // The item borrows the composite's resizing flag for its own count only; it is lowered
        // again before the next item is taken.
        item->ResizingRectPage = composite.ResizingRectPage;
        item->GetPageCount();
        item->ResizingRectPage = false;
        total += item->PageCount;
    }
    return total;
}

// Without a form given, the owner is used if it is a widget. repaint() draws at once instead of
// queuing a paint event, so the area that the closed dialog covered is redrawn before the long
// work of printing starts.
void repaintParent(TCustomPrinterOut& p, QWidget* parentForm)
{
    QWidget* form = parentForm ? parentForm : qobject_cast<QWidget*>(p.parent());
    if (form)
        form->repaint();
}

} // namespace

QString NoPageToPrintMessage() { return QStringLiteral("Aucune page à imprimer"); }

// ---- TCompositePrinterOut

TCompositePrinterOut::TCompositePrinterOut(QObject* owner) : TCustomPrinterOut(owner) { FileVers = 14; }

TCompositePrinterOut::~TCompositePrinterOut() = default;

// The active item goes with the list: left set, it would keep receiving the forwarded calls
// although it no longer belongs to the composite.
void TCompositePrinterOut::ClearItems()
{
    Items.clear();
    m_active = nullptr;
}

// Tells UpdatePrinterFontDPI whether an empty composite is an error by itself or just one member
// of a larger job.
bool TCompositePrinterOut::ownedByExt() const { return dynamic_cast<TCompositePrinterOutExt*>(parent()) != nullptr; }

// With items of 3 and 2 pages, page 4 passes the first item (0 + 3 < 4), then matches the second
// (3 + 2 >= 4) and returns local page 1. An item of no pages never matches, since the running sum
// is still below the page wanted. A page under 1 or past the end returns -1 and leaves no active
// item.
int TCompositePrinterOut::GetPrintOutPage(int page)
{
    if (page <= 0 || Items.isEmpty()) {
        m_active = nullptr;
        return -1;
    }
    TCustomPrinterOut* before = m_active;
    int sum = 0;
    for (int i = 0; i < Items.size(); ++i) {
        TPrinterOut* item = Items[i];
        if (!item)
            continue;
        if (sum + item->PageCount >= page) {
            m_active = item;
            ActivePrinterOutIndex = i;
            const int local = page - sum;
            item->PreparePage(local);
            const TPrinterOrientation o = item->GetOrientation();
            // The orientation is sent when the printer reports another one, and also when the item
            // active before had another one, even if the printer already reports the right value.
            const TPrinterOrientation previous = before ? before->GetOrientation() : o;
            if (o != printer().Orientation() || o != previous)
                printer().SetOrientation(o);
            return local;
        }
        sum += item->PageCount;
    }
    m_active = nullptr;
    return -1;
}

// Shifts the page by the starting number: the third page of a document that starts at 10 is
// numbered 3 + 10 - 1 = 12. A start of 1 changes nothing.
int TCompositePrinterOut::GetActualPage() { return m_actualPage + StartPageNumber - 1; }

double TCompositePrinterOut::GetFolioVersion() { return m_active ? m_active->GetFolioVersion() : -1; }

TCustomPrinterOut* TCompositePrinterOut::GetPrinterOutActif()
{
    return m_active ? m_active->GetPrinterOutActif() : nullptr;
}

// Only moves a selection that exists: with no active item the call does nothing, and
// GetPrintOutPage itself must be called to make the first selection.
void TCompositePrinterOut::PreparePage(int page)
{
    if (m_active)
        GetPrintOutPage(page);
}

void TCompositePrinterOut::SetZoom(int value)
{
    TCustomPrinterOut::SetZoom(value);
    eachIgnoringErrors(Items, [value](auto* item) { item->SetZoom(value); });
}

// With an active item the composite's own orientation is left as it was; that value is set and
// read only while nothing is selected.
void TCompositePrinterOut::SetOrientation(TPrinterOrientation value)
{
    if (m_active)
        m_active->SetOrientation(value);
    else
        TCustomPrinterOut::SetOrientation(value);
}

TPrinterOrientation TCompositePrinterOut::GetOrientation()
{
    return m_active ? m_active->GetOrientation() : TCustomPrinterOut::GetOrientation();
}

QPageSize TCompositePrinterOut::GetPaperSize() { return m_active ? m_active->GetPaperSize() : QPageSize(); }

// The index is set before each item begins, so it already points to the item at work. Unlike in
// EndPrintJob, an item's exception is not caught here and stops the loop.
void TCompositePrinterOut::BeginPrintJob()
{
    TCustomPrinterOut::BeginPrintJob();
    for (int i = 0; i < Items.size(); ++i) {
        if (!Items[i])
            continue;
        ActivePrinterOutIndex = i;
        Items[i]->BeginPrintJob();
    }
}

// One item failing to close does not keep the others open, and the handler runs once they have all
// been asked to end.
void TCompositePrinterOut::EndPrintJob()
{
    eachIgnoringErrors(Items, [](auto* item) { item->EndPrintJob(); });
    if (OnAfterPrint)
        OnAfterPrint(this);
    Continue = false;
}

// Errors do not leave this method: an exception becomes a false result, with LastPageFailed and
// LastPageError set for the caller to read. A page that belongs to no item draws nothing and
// returns true. While the printer is printing, its own page rectangle replaces the one passed in.
bool TCompositePrinterOut::BeginPage(TCanvas& canvas, int page, const TPageRect& rect)
{
    LastPageFailed = false;
    try {
        const int local = GetPrintOutPage(page);
        SetActualPage(page);
        const TPageRect r = printer().Printing() ? PrinterRectPage() : rect;
        TCustomPrinterOut* item = m_active;
        if (!item)
            return true;
        // With identical margins the composite's header and footer sizes are imposed on the item,
        // and this has to precede the item's drawing.
        if (MargesIdentiques) {
            item->SetHeaderSize(m_headerSize);
            item->SetFooterSize(m_footerSize);
        }
        item->State = State;
        item->PreviewRect = PreviewRect;
        return item->BeginPage(canvas, local, r);
    } catch (const std::exception& e) {
        LastPageFailed = true;
        LastPageError = QString::fromUtf8(e.what());
        return false;
    }
}

// Each item is made active while it is updated, so that calls forwarded by the composite reach it.
// The selection then returns to the first non-null item, and the printer takes that item's
// orientation.
void TCompositePrinterOut::UpdatePrinterFontDPI()
{
    TCustomPrinterOut::UpdatePrinterFontDPI();
    TPrinterOut* first = nullptr;
    for (int i = 0; i < Items.size(); ++i) {
        TPrinterOut* item = Items[i];
        if (!item)
            continue;
        m_active = item;
        ActivePrinterOutIndex = i;
        item->ResizingRectPage = ResizingRectPage;
        item->SetZoom(m_zoom);
        item->UpdatePrinterFontDPI();
        item->ResizingRectPage = false;
        if (!first)
            first = item;
    }
    if (!first) {
        // An empty composite inside an extended one is no error, since its neighbours may have
        // pages; the extended composite throws by itself when it holds no composite at all.
        if (!ownedByExt())
            throw platform::EPrinter(NoPageToPrintMessage().toStdString());
        return;
    }
    m_active = first;
    ActivePrinterOutIndex = int(Items.indexOf(first));
    alignPrinter(first->GetOrientation());
}

void TCompositePrinterOut::SetSavingToFile(bool value)
{
    m_savingToFile = value;
    eachIgnoringErrors(Items, [value](auto* item) { item->SetSavingToFile(value); });
}

// The range follows the total: 7 pages give 1 to 7, and no page gives 0 to 0. Print drops page
// numbers under 1, so the empty range prints nothing.
void TCompositePrinterOut::GetPageCount()
{
    TCustomPrinterOut::GetPageCount();
    const int total = countItems(*this, Items, true);
    PageCount = total;
    MinPage = std::min(PageCount, 1);
    MaxPage = std::max(PageCount, 0);
    FTrueFromPage = MinPage;
    FTrueToPage = MaxPage;
}

// Printing lets events through, so a second request can arrive during a run; the state test turns
// it away.
bool TCompositePrinterOut::Print(bool bCanPreview, bool bPrompt, QWidget* parentForm)
{
    if (State != psNone)
        return false;
    // A count above zero means that the job was already begun and counted. This call then skips
    // BeginPrintJob and the font update, and leaves EndPrintJob to whoever began it. The value is
    // kept in a local because the counting below changes PageCount.
    const bool counted = PageCount > 0;
    if (bPrompt) {
        const bool ok = ExecutePrintDlg(bCanPreview, parentForm);
        repaintParent(*this, parentForm);
        if (!ok)
            return false;
    }
    QCoreApplication::processEvents();
    if (!counted)
        BeginPrintJob();
    bool ended = false;
    try {
        if (!counted)
            UpdatePrinterFontDPI();
        TStateScope printing(*this, psPrinting);
        if (counted)
            UpdatePageCount(true);
        else
            GetPageCount();
        if (printer().Printing())
            printer().Abort();
        Continue = true;
        ComputePageRange();
        QVector<int> pages;
        for (int p : FTableauPages)
            if (p >= 1)
                pages << p;
        if (pages.isEmpty()) {
            ShowMessageEx(NoPageToPrintMessage());
        } else {
            printer().Title = Title;
            // Each page is laid out in its document's orientation, on its
            // template's paper, before it begins.
            GetPrintOutPage(pages[0]);
            // GetPaperSize answers for the active item, so the page must be selected first, and
            // the paper must be set before the document opens its first page.
            printer().SetPagePaper(GetPaperSize());
            printer().BeginDoc();
            TCanvas printerCanvas(*printer().Canvas());
            for (int i = 0; i < pages.size(); ++i) {
                QCoreApplication::processEvents();
                if (printer().Aborted())
                    break;
                // BeginDoc has already opened the first page; NewPage is needed from the second
                // one on.
                if (i > 0) {
                    GetPrintOutPage(pages[i]);
                    printer().SetPagePaper(GetPaperSize());
                    printer().NewPage();
                }
                // Saving and restoring the painter keeps a page's transform, clipping and pens
                // from carrying over to the next page.
                printerCanvas.painter().save();
                BeginPage(printerCanvas, pages[i], PrinterRectPage());
                printerCanvas.painter().restore();
            }
            if (!printer().Aborted()) {
                ended = printer().EndDoc();
                if (!ended)
                    ShowMessageEx(printer().LastError());
            }
        }
    } catch (...) {
        // A run that failed leaves no part of a document (nor a PDF file in place of the previous one).
        if (printer().Printing())
            printer().Abort();
        if (!counted)
            EndPrintJob();
        throw;
    }
    if (!counted)
        EndPrintJob();
    // The caller learns whether the document was ended.
    return ended;
}

void TCompositePrinterOut::Preview(bool showConfig) { RunStdPreview(*this, showConfig); }

void TCompositePrinterOut::DoBeforeDXFxport()
{
    eachIgnoringErrors(Items, [](auto* item) { item->DoBeforeDXFxport(); });
}

// With identical margins the composite converts with its own measures, so the result does not
// depend on the selected item.
int TCompositePrinterOut::PixelToInch(int value, bool horiz)
{
    if (!MargesIdentiques && m_active)
        return m_active->PixelToInch(value, horiz);
    return TCustomPrinterOut::PixelToInch(value, horiz);
}

int TCompositePrinterOut::InchToPixel(int value, bool horiz)
{
    if (!MargesIdentiques && m_active)
        return m_active->InchToPixel(value, horiz);
    return TCustomPrinterOut::InchToPixel(value, horiz);
}

// This test has a side effect: a page that passes the base check is selected, and the printer may
// change orientation. The base check comes first so that a page it refuses leaves the selection
// alone.
bool TCompositePrinterOut::PageOk(int page) { return TCustomPrinterOut::PageOk(page) && GetPrintOutPage(page) != -1; }

// ---- TCompositePrinterOutExt

TCompositePrinterOutExt::TCompositePrinterOutExt(QObject* owner) : TCustomPrinterOut(owner) { FileVers = 14; }

TCompositePrinterOutExt::~TCompositePrinterOutExt() = default;

void TCompositePrinterOutExt::ClearItems()
{
    Items.clear();
    m_active = nullptr;
}

// A page past the end returns -1 but keeps the composite selected before. There is no lower bound:
// page 0 matches the first composite and comes back as local page 0, so callers must check that
// the result is positive.
int TCompositePrinterOutExt::GetPrintOutPage(int page)
{
    int sum = 0;
    for (int i = 0; i < Items.size(); ++i) {
        TCompositePrinterOut* item = Items[i];
        if (!item)
            continue;
        if (sum + item->PageCount >= page) {
            m_active = item;
            ActiveCompositePrinterOutIndex = i;
            const int local = page - sum;
            item->PreparePage(local);
            alignPrinter(item->GetOrientation());
            return local;
        }
        sum += item->PageCount;
    }
    return -1;
}

// The reverse of GetPrintOutPage for the active composite: with composites of 3 and 2 pages and
// the second one active, local page 2 is page 5 of the whole.
int TCompositePrinterOutExt::GetAbsolutePage(int page)
{
    int sum = 0;
    for (int i = 0; i < ActiveCompositePrinterOutIndex && i < Items.size(); ++i)
        if (Items[i])
            sum += Items[i]->PageCount;
    return page + sum;
}

void TCompositePrinterOutExt::SetMargins(const TPageRect& margins)
{
    TCustomPrinterOut::SetMargins(margins);
    for (TCompositePrinterOut* item : Items)
        if (item)
            item->SetMargins(margins);
}

double TCompositePrinterOutExt::GetFolioVersion() { return m_active ? m_active->GetFolioVersion() : -1; }

TCustomPrinterOut* TCompositePrinterOutExt::GetPrinterOutActif()
{
    return m_active ? m_active->GetPrinterOutActif() : nullptr;
}

void TCompositePrinterOutExt::SetZoom(int value)
{
    TCustomPrinterOut::SetZoom(value);
    for (TCompositePrinterOut* item : Items)
        if (item)
            item->SetZoom(value);
}

void TCompositePrinterOutExt::SetOrientation(TPrinterOrientation value)
{
    if (m_active)
        m_active->SetOrientation(value);
    else
        TCustomPrinterOut::SetOrientation(value);
}

TPrinterOrientation TCompositePrinterOutExt::GetOrientation()
{
    return m_active ? m_active->GetOrientation() : TCustomPrinterOut::GetOrientation();
}

QPageSize TCompositePrinterOutExt::GetPaperSize() { return m_active ? m_active->GetPaperSize() : QPageSize(); }

void TCompositePrinterOutExt::SetRectPage(const TPageRect& rect)
{
    TCustomPrinterOut::SetRectPage(rect);
    for (TCompositePrinterOut* item : Items)
        if (item)
            item->SetRectPage(rect);
}

void TCompositePrinterOutExt::BeginPrintJob()
{
    TCustomPrinterOut::BeginPrintJob();
    TWaitLevel wait(QString(), false);
    for (int i = 0; i < Items.size(); ++i) {
        if (!Items[i])
            continue;
        ActiveCompositePrinterOutIndex = i;
        Items[i]->BeginPrintJob();
    }
}

// Zeroing the page count makes the next Print treat the job as not begun, so it begins and counts
// again.
void TCompositePrinterOutExt::EndPrintJob()
{
    eachIgnoringErrors(Items, [](auto* item) { item->EndPrintJob(); });
    DoAfterPrint();
    PageCount = 0;
    Continue = false;
}

bool TCompositePrinterOutExt::BeginPage(TCanvas& canvas, int page, const TPageRect& rect)
{
    try {
        const int local = GetPrintOutPage(page);
        SetActualPage(page);
        const TPageRect r = printer().Printing() ? PrinterRectPage() : rect;
        TCompositePrinterOut* item = m_active;
        if (!item)
            return true;
        if (item->MargesIdentiques) {
            item->SetHeaderSize(item->GetHeaderSize());
            item->SetFooterSize(item->GetFooterSize());
        }
        item->State = State;
        item->PreviewRect = PreviewRect;
        // The composite catches its own drawing errors, so a failure shows in LastPageFailed
        // rather than as an exception. The page is recorded under its number in the whole job, and
        // the method still returns true; false is left for errors raised outside that inner call.
        item->BeginPage(canvas, local, r);
        if (item->LastPageFailed)
            FailedPages << page;
        return true;
    } catch (const std::exception&) {
        FailedPages << page;
        return false;
    }
}

void TCompositePrinterOutExt::UpdatePrinterFontDPI()
{
    TCustomPrinterOut::UpdatePrinterFontDPI();
    TCompositePrinterOut* first = nullptr;
    for (int i = 0; i < Items.size(); ++i) {
        TCompositePrinterOut* item = Items[i];
        if (!item)
            continue;
        m_active = item;
        ActiveCompositePrinterOutIndex = i;
        item->ResizingRectPage = ResizingRectPage;
        item->SetZoom(m_zoom);
        item->UpdatePrinterFontDPI();
        item->ResizingRectPage = false;
        if (!first)
            first = item;
    }
    if (!first)
        throw platform::EPrinter(NoPageToPrintMessage().toStdString());
    m_active = first;
    ActiveCompositePrinterOutIndex = int(Items.indexOf(first));
    alignPrinter(first->GetOrientation());
}

void TCompositePrinterOutExt::SetSavingToFile(bool value)
{
    m_savingToFile = value;
    eachIgnoringErrors(Items, [value](auto* item) { item->SetSavingToFile(value); });
}

void TCompositePrinterOutExt::GetPageCount()
{
    TCustomPrinterOut::GetPageCount();
    // Here the count shows its progress in the wait window and does not pump events itself, the
    // opposite of the inner composite's choice.
    const int total = countItems(*this, Items, false, true);
    PageCount = total;
    MinPage = std::min(PageCount, 1);
    MaxPage = std::max(PageCount, 0);
    FTrueFromPage = MinPage;
    FTrueToPage = MaxPage;
}

bool TCompositePrinterOutExt::Print(bool bCanPreview, bool bPrompt, QWidget* parentForm)
{
    if (State != psNone)
        return false;
    const bool counted = PageCount > 0;
    // Set before the early returns, so a cancelled dialog or a refused confirmation leaves the
    // status at not printed, and no failed pages from an earlier run.
    JobStatus = jsNoPrinted;
    FailedPages.clear();
    if (bPrompt) {
        const bool ok = ExecutePrintDlg(bCanPreview, parentForm);
        repaintParent(*this, parentForm);
        if (!ok)
            return false;
    }
    // Asked before the job begins, so a refusal has nothing to close.
    if (ConfirmOutput && !ConfirmOutput())
        return false;
    if (!counted)
        BeginPrintJob();
    bool ended = false;
    try {
        if (!counted)
            UpdatePrinterFontDPI();
        {
            TStateScope printing(*this, psPrinting);
            if (counted)
                UpdatePageCount(true);
            else
                GetPageCount();
            QCoreApplication::processEvents();
            if (printer().Printing())
                printer().Abort();
            Continue = true;
            ComputePageRange();
            QVector<int> pages;
            for (int p : FTableauPages)
                if (p >= 1)
                    pages << p;
            if (pages.isEmpty()) {
                ShowMessageEx(NoPageToPrintMessage());
            } else {
                printer().Title = Title;
                // Each page is laid out in its document's orientation, on its
                // template's paper, before it begins.
                const auto orient = [this](int page) {
                    // Selection takes two steps: first the composite, then the document inside it.
                    // The inner call is made explicitly because PreparePage does nothing in a
                    // composite that has no active item yet, and the paper size read next comes
                    // from that inner document.
                    const int local = GetPrintOutPage(page);
                    if (TCompositePrinterOut* c = ActiveCompositePrinterOut(); c && local > 0)
                        c->GetPrintOutPage(local);
                    printer().SetPagePaper(GetPaperSize());
                };
                orient(pages[0]);
                // The pages are painted on the PDF output by its own thread
                // while the next ones are drawn.
                printer().BeginDoc(true);
                TCanvas printerCanvas(*printer().Canvas());
                // The wait window shows the share of the pages printed; the
                // events (its paints, a stop asked) are let through at most
                // every kWaitPassageMs, not at every page.
                TWaitLevel wait(QStringLiteral("Impression : ") + Title, true);
                TPaceTimer passage;
                for (int i = 0; i < pages.size(); ++i) {
                    if (GetFormAttente()) {
                        // The product is computed in 64 bits so that it cannot overflow an int.
                        // Page index 30 of 120 shows 25, and the last page stays below 100.
                        AttenteProgression(QString(), int(qint64(i) * 100 / pages.size()));
                    } else if (!passage.isValid() || passage.hasExpired(kWaitPassageMs)) {
                        QCoreApplication::processEvents();
                        passage.start();
                    }
                    // Tested after the events, because a request to stop may arrive through them,
                    // and before a new page is opened.
                    if (printer().Aborted())
                        break;
                    if (i > 0) {
                        orient(pages[i]);
                        printer().NewPage();
                    }
                    printerCanvas.painter().save();
                    BeginPage(printerCanvas, pages[i], PrinterRectPage());
                    printerCanvas.painter().restore();
                }
                // The status and the result can differ: if page 2 of 3 fails to draw but the
                // document closes, Print returns true while the status stays at not printed.
                if (printer().Aborted()) {
                    JobStatus = jsPrintCanceled;
                } else if (printer().EndDoc()) {
                    ended = true;
                    JobStatus = FailedPages.isEmpty() ? jsOk : jsNoPrinted;
                } else {
                    JobStatus = jsNoPrinted;
                    ShowMessageEx(printer().LastError());
                }
            }
        }
    } catch (...) {
        // A run that failed leaves no part of a document (nor a PDF file in place of the previous one).
        if (printer().Printing())
            printer().Abort();
        if (!counted)
            EndPrintJob();
        // The handler is told only if the document had already been ended when the exception came;
        // a run that broke off earlier reports through the exception alone.
        if (ended && OnAfterPrintingJob)
            OnAfterPrintingJob(this, JobStatus);
        throw;
    }
    if (!counted)
        EndPrintJob();
    // Shown after the job is closed. The document was not stopped by these pages; they are listed
    // so that the user knows which ones to print again.
    if (!FailedPages.isEmpty()) {
        QStringList numbers;
        for (int p : FailedPages)
            numbers << QString::number(p);
        ShowMessageEx(QStringLiteral("Impression incomplète\rCes pages n'ont pas pu être dessinées : %1")
                          .arg(numbers.join(QStringLiteral(", "))));
    }
    if (ended && OnAfterPrintingJob)
        OnAfterPrintingJob(this, JobStatus);
    return ended;
}

void TCompositePrinterOutExt::Preview(bool showConfig) { RunStdPreview(*this, showConfig); }

bool TCompositePrinterOutExt::PageSetup()
{
    // The dialog opens on the orientation of the active document rather than on what the last job
    // left in the printer.
    alignPrinter(GetOrientation());
    // Copied before the dialog runs, since it may change these margins; the copy is what tells a
    // real change from a plain confirmation.
    const TPageRect margins = PageSetupDlg()->Margins;
    if (!PageSetupDlg()->Execute())
        return false;
    if (!ParamsChanged() && PageSetupDlg()->Margins == margins)
        return false;
    // The flag is up only while the old job ends, so code called from EndPrintJob can tell a
    // restart from a final end. The old job must end before the new one begins, because ending it
    // resets the page count.
    DonePrintingForNewPreview = true;
    EndPrintJob();
    DonePrintingForNewPreview = false;
    // The wait level of the recount is closed on every path here.
    TWaitLevel wait(QString(), false);
    BeginPrintJob();
    DoPrinterChange();
    // Takes the orientation chosen in the dialog from the printer and hands it to the active
    // composite, or keeps it here if there is none.
    SetOrientation(printer().Orientation());
    return true;
}

void TCompositePrinterOutExt::DoBeforeDXFxport()
{
    eachIgnoringErrors(Items, [](auto* item) { item->DoBeforeDXFxport(); });
}

int TCompositePrinterOutExt::PixelToInch(int value, bool horiz)
{
    return m_active ? m_active->PixelToInch(value, horiz) : TCustomPrinterOut::PixelToInch(value, horiz);
}

int TCompositePrinterOutExt::InchToPixel(int value, bool horiz)
{
    return m_active ? m_active->InchToPixel(value, horiz) : TCustomPrinterOut::InchToPixel(value, horiz);
}

bool TCompositePrinterOutExt::PageOk(int page)
{
    return TCustomPrinterOut::PageOk(page) && GetPrintOutPage(page) != -1;
}

} // namespace fer
