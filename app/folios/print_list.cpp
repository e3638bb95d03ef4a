/*
 * Builds the dossier's list of folios and makes it clickable in the preview. While pages are
 * counted, DoPrintClient calls ComputeListPages, which fixes MaxItems, the page count and
 * TabLFolio. DoBeforePage later copies one page's slice of TabLFolio into the LDF dataset. The
 * mouse handlers turn a point into a line with LineAt and read that record, so they depend on the
 * dataset staying open after the page; DoAfterPage closes only the title block's dataset.
 */
#include "folios/print_list.h"

#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "folios/fer_composite_printer.h"
#include "print/framework/page_preview.h"
#include "records/print_tables.h"

#include <QGuiApplication>
#include <QThread>
#include <QToolTip>
#include <cmath>

namespace fer {

namespace {

TJvKprFerDataset* folioTable() { return GetTableFromSignature(QStringLiteral("LDF")); }

QString pageName(const QString& title, int page)
{
    return title + QStringLiteral(" (") + QStringLiteral("Page %1").arg(page) + QLatin1Char(')');
}

} // namespace

TPrintList::TPrintList(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    ResizeNecessitePageCount = true;
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) { DoBeforePage(page); };
    OnAfterPage = [this](TCustomPrinterOut*, int) { DoAfterPage(); };
    OnPrintClient = [this](TCustomPrinterOut*, int page) { DoPrintClient(page); };
    OnMouseMove = [this](QWidget* control, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        DoMouseMove(control, x, y);
    };
    OnMouseUp = [this](QWidget* control, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        DoMouseUp(control, x, y);
    };
}

TPrintList::~TPrintList()
{
    if (TJvKprFerDataset* t = folioTable())
        t->Close();
}

// Divides the pages by the lines per page, adds a share for the list's own lines, and rounds up.
// With 40 other pages and 20 lines: 41 / 20 = 2.05, plus 2.05 / 20 gives about 2.15, so 3 pages.
// Both inputs are raised to at least 1, which rules out a division by zero.
int TPrintList::ListPageCount(int otherPages, int maxItems)
{
    const int items = std::max(maxItems, 1);
    const float p = float(std::max(otherPages + 1, 1));
    float x = p / float(items);
    x = x + x / float(items);
    const int whole = int(x);
    return whole + (x > float(whole) ? 1 : 0);
}

void TPrintList::ComputeListPages()
{
    // 1. 2. Lines per page.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct TCursor {
        ~TCursor() { QGuiApplication::restoreOverrideCursor(); }
    } cursor;
    MaxItems = FColNb * FRowNb;
    if (MaxItems <= 0)
        MaxItems = 1;
    // 3. The pages of the rest of the dossier, counted before the lists.
    TCompositePrinterOut* c = OwnerComposite();
    const int others = c ? c->PageCount : 0;
    PageCount = ListPageCount(others, MaxItems);
    // 4. The page names.
    Documents.clear();
    for (int n = 1; n <= PageCount; ++n)
        Documents << pageName(Title, n);
    // 5. One line per page of the dossier, written by each printer in order.
    TabLFolio = QVector<TLFolio>(others + PageCount);
    int position = 0;
    if (!c)
        return;
    // Items holds guarded pointers, so a printer already deleted reads as null and is skipped, as
    // is one that is not a folio printer.
    for (const QPointer<TPrinterOut>& held : c->Items)
        if (auto* printer = qobject_cast<TFerPrinterOutFolio*>(held.data()))
            printer->GetFolios(TabLFolio, position);
}

void TPrintList::DoPrintClient(int page)
{
    if (State != psCalcPage)
        return;
    ComputeListPages();
    Continue = page <= 0;
}

void TPrintList::DoBeforePage(int page)
{
    if (State == psCalcPage)
        return;
    InitCartouche(page);
    TJvKprFerDataset* t = folioTable();
    if (!t)
        return;
    t->Close();
    t->Open();
    TCompositePrinterOut* c = OwnerComposite();
    const int start = c ? c->StartPageNumber : 1;
    // Lines count from 1: with 20 lines per page, page 2 covers 21 to 40, cut at the end of
    // TabLFolio.
    const int first = (page - 1) * MaxItems + 1;
    const int last = std::min(page * MaxItems, int(TabLFolio.size()));
    for (int i = first; i <= last; ++i) {
        const TLFolio& line = TabLFolio[i - 1];
        TListFolio row{};
        row.Folio = start + i - 1;
        row.Libelle.setText(line.Title.left(100));
        row.Indice.setText(line.Indice.left(4));
        // Drops the time of day from the date; a negative value passes through unchanged.
        row.Date = line.DateIndice >= 0 ? std::floor(line.DateIndice) : line.DateIndice;
        t->SetRec(-1, row);
    }
}

void TPrintList::DoAfterPage()
{
    if (TJvKprFerDataset* ca = GetTableFromSignature(QStringLiteral("CA")))
        ca->Close();
}

int TPrintList::LineAt(int x, int y)
{
    TFolio* folio = Folio();
    if (!folio)
        return 0;
    // MapRect gives the free area relative to the page, so it is shifted by the page's position in
    // the preview before being compared with the mouse point.
    TPageRect draw;
    CalcRectDraw(mvClient, draw);
    TPageRect r = folio->MapRect(folio->FreeRect(), false);
    r.Left += draw.Left;
    r.Right += draw.Left;
    r.Top += draw.Top;
    r.Bottom += draw.Top;
    const double ratioY = folio->FRatioY;
    if (r.Height() < FRowHeight || x < r.Left || x > r.Right || y < r.Top || y > r.Bottom)
        return 0;
    double dy = y - r.Top;
    const double dx = x - r.Left;
    if (dy <= FTitleHeight * ratioY)
        return 0;
    dy -= std::round((FTitleHeight - FRowHeight) * ratioY);
    int line = 0;
    if (FRowHeight * ratioY > 0)
        line = int(dy / (FRowHeight * ratioY));
    if (line > 0 && FColNb > 1) {
        if (line > FRowNb)
            return 0;
        line += int(dx / (double(r.Width()) / FColNb)) * FRowNb;
    }
    return line;
}

void TPrintList::DoMouseMove(QWidget* control, int x, int y)
{
    auto* preview = qobject_cast<TPPreview*>(control);
    if (!preview || preview->PrinterOut() == nullptr)
        return;
    // Runs on each return below: after a zoom change it clears the flag and waits 150 ms, so the
    // next move is handled normally.
    struct TPause {
        TPPreview* p;
        ~TPause()
        {
            if (p->ZoomSwapped) {
                p->ZoomSwapped = false;
                QThread::msleep(150);
            }
        }
    } pause{preview};
    if (preview->DragMargin())
        return;
    if (preview->ZoomSwapped) {
        preview->IsAtteindreFolio = false;
        return;
    }
    const int line = LineAt(x, y);
    TJvKprFerDataset* t = folioTable();
    const int rows = t && t->Active() ? t->RecordCount() : 0;
    // The hint is shown on entering a line; a further move within the same line hides it.
    if (line == OldLigne) {
        QToolTip::hideText();
    } else if (line > 0 && line <= rows && t->UpdateRec(line - 1)) {
        const QString text = QStringLiteral("Atteindre le folio: %1\r\n%2")
                                 .arg(t->GetStringField(QStringLiteral("Folio")),
                                      t->GetStringField(QStringLiteral("Libelle")));
        QToolTip::showText(control->mapToGlobal(QPoint(x, y)), text, control);
    } else {
        QToolTip::hideText();
    }
    OldLigne = line;
    // Set for a line that has a record, and cleared for blank rows and for points outside the
    // list.
    preview->IsAtteindreFolio = line > 0 && line <= rows;
}

void TPrintList::DoMouseUp(QWidget* control, int x, int y)
{
    QToolTip::hideText();
    auto* preview = qobject_cast<TPPreview*>(control);
    if (!preview)
        return;
    const int line = LineAt(x, y);
    TJvKprFerDataset* t = folioTable();
    const int rows = t && t->Active() ? t->RecordCount() : 0;
    // UpdateRec counts from 0 and makes the clicked line's record current, which the field read
    // below relies on.
    if (line <= 0 || line > rows || !t->UpdateRec(line - 1))
        return;
    int folio = t->GetStringField(QStringLiteral("Folio")).toInt();
    // When the dossier belongs to a larger run, its folio number is converted to the page number
    // of that run before the preview moves.
    if (auto* dossier = qobject_cast<TFerCompositePrinterOut*>(OwnerComposite()))
        if (auto* run = qobject_cast<TCompositePrinterOutExt*>(dossier->parent()))
            folio = run->GetAbsolutePage(folio);
    preview->SetPage(folio);
}

} // namespace fer
