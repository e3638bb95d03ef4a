// The pages of a dossier saved instead of printed: each page as a metafile
// file, each page as a DXF file, or all pages as one DXF drawing laid out
// side by side or stacked on tabs. The pages are drawn as for printing,
// in the preview state and with the saving flag set.
#include "dxfexport/dxf_export.h"
#include "helpers/message_dialogs.h"
#include "platform/files/disk_lookups.h"
#include "platform/gdi/text_widths.h"
#include "platform/metafile/metafile_canvas.h"
#include "print/framework/composite_printer_out.h"
#include "print/framework/dxf_wait_hooks.h"
#include "print/framework/print_globals.h"
#include "print/framework/printer_out_folio.h"
#include "print/framework/rotated_text.h"
#include "print/framework/wait_window.h"

#include <QCoreApplication>
#include <cmath>

namespace fer {

namespace {

QString exportCancelled() { return QStringLiteral("Exportation annulée"); }

// The pages of the table that are printed (page numbers from 1).
QVector<int> printablePages(const QVector<int>& table)
{
    QVector<int> pages;
    for (int p : table)
        if (p >= 1)
            pages << p;
    return pages;
}

// Page numbers inside a part start at 1 and the Documents list at 0, hence the shift. A number
// outside the list gives an empty caption instead of an index error.
QString captionOf(TCustomPrinterOut* active, int local)
{
    if (!active || local < 1 || local > active->Documents.size())
        return QString();
    return active->Documents.at(local - 1);
}

// The list must not be empty, as first and last are read at once; the exports return before this
// when there is no page. With first page 3 and last page 7, page 5 gives 2 / 5 = 40 percent and
// page 7 gives 80, so the bar is not full while the last page is still being drawn.
void progress(const QVector<int>& pages, int p, const QString& caption)
{
    const int first = pages.first(), last = pages.last();
    const int percent = int(std::lround(double(p - first) / (last - first + 1) * 100.0));
    AttenteProgression(QStringLiteral("Création de la page :\r%1").arg(caption), percent);
}

// Stops the export when the user asked to and confirms.
void checkStop()
{
    if (AttenteAnnulee()) {
        // The wait window is ended before the exception leaves, which is why the callers tell
        // their own wait level to forget it. The message travels as UTF-8 and is read back with
        // fromUtf8.
        FinAttente(true);
        throw EAbortExportDxfReader(exportCancelled().toStdString());
    }
}

// The size of a page in a DXF drawing (0.1 mm, or 0.01 mm for printers of a
// fine resolution unless `fine` is false).
QSize dxfPageSize(TCustomPrinterOut* active, TPrinterOrientation orientation, bool fine = true)
{
    // Without a folio the page is an A4 sheet in tenths of a millimetre; a folio replaces both
    // sides with its own size.
    int w = orientation == platform::poLandscape ? 2970 : 2100;
    int h = orientation == platform::poLandscape ? 2100 : 2970;
    if (auto* folio = dynamic_cast<TPrinterOutFolio*>(active)) {
        w = folio->Folio()->FFolioWidth;
        h = folio->Folio()->FFolioHeight;
    }
    // One physical dimension of 11880 or less is enough to multiply both sides by ten: 2100 by
    // 2970 becomes 21000 by 29700. Callers pass fine as false to get the size before this step and
    // so find the factor that was applied.
    if (fine && active && (active->PhysicalPageHeight() <= 11880 || active->PhysicalPageWidth() <= 11880)) {
        w *= 10;
        h *= 10;
    }
    return {w, h};
}

} // namespace

int DxfColumns(int nbCols, int pages)
{
    // -1 asks for a grid close to a square: 10 pages have a root of 3.16, which gives 4 columns.
    if (nbCols == -1)
        return std::max(1, int(std::ceil(std::sqrt(double(pages)))));
    // One column more than there are pages means the last column is never reached, so Place never
    // starts a second row.
    if (nbCols == 0)
        return pages + 1;
    // The result is at least 1 because Place takes a remainder by it.
    return std::max(1, nbCols);
}

// Gives the top left corner of the next page and moves on, so calls must follow the page order on
// one layout object. With 2 columns and pages of 100 by 200, the corners are (0, 0), (250, 0) and
// (0, 250): the cell is 200 and the gap 50. In a presentation other than p_Etalee, c stays 1 and
// every page lands on the same corner.
QPoint TDxfLayout::Place(int index, int columns, int width, int height, TDXFPresentation presentation)
{
    int c = 1;
    if (presentation == p_Etalee) {
        c = (index + 1) % columns;
        if (c == 0)
            c = columns;
    }
    // The cell is a square on the longest side met so far and it never shrinks, so a mix of
    // portrait and landscape pages does not overlap along a row.
    cell = std::max(cell, std::max(width, height));
    QPoint corner;
    if (c == 1) {
        x = 0;
        corner = QPoint(0, y);
    } else {
        corner = QPoint(x, y);
        // The row advances when its last column is placed; x goes back to 0 only at the next page,
        // in column 1.
        if (c == columns)
            y += cell + 50;
    }
    x += cell + 50;
    return corner;
}

bool TCompositePrinterOut::SaveToWmfFile()
{
    // The files the pages read are looked up once for the whole export, the
    // texts they print measured once in each font.
    const platform::DiskLookupScope lookups;
    const platform::TextWidthScope widths;
    // An export started while another print or preview is running is refused without a message,
    // and ExportError keeps its former text.
    if (State != psNone)
        return false;
    ExportError.clear();
    SavedFiles.clear();
    if (FileVers != 0 && FileVers != 1) {
        ExportError = QStringLiteral("Format d'exportation inconnu (%1) : les pages sont enregistrées en .wmf (0) ou "
                                     "en .emf (1).")
                          .arg(FileVers);
        ShowMessageEx(ExportError);
        return false;
    }
    // Under the extended composite the job is already open, since exportEach began it. It is then
    // neither begun nor ended here, so that one item does not close the job of the items after it.
    const bool outer = !ownedByExt();
    if (outer) {
        BeginPrintJob();
    }
    struct TEnd {
        TCompositePrinterOut& p;
        bool outer;
        // Runs on every way out, exceptions included. Locals are destroyed in reverse order, so
        // the saving flag and the preview state are put back before the job ends.
        ~TEnd()
        {
            if (outer)
                p.EndPrintJob();
        }
    } end{*this, outer};
    if (outer)
        UpdatePrinterFontDPI();
    TStateScope preview(*this, psPreview);
    SetSavingToFile(true);
    struct TSaving {
        TCompositePrinterOut& p;
        ~TSaving() { p.SetSavingToFile(false); }
    } saving{*this};
    // The pages are counted first and the range computed next; FTableauPages is read only after
    // both.
    GetPageCount();
    QCoreApplication::processEvents();
    Continue = true;
    ComputePageRange();
    const QVector<int> pages = printablePages(FTableauPages);
    if (pages.isEmpty()) {
        ExportError = NoPageToPrintMessage();
        ShowMessageEx(ExportError);
        return false;
    }
    TWaitLevel wait(QString(), true);
    platform::TMetafile page;
    for (int p : pages) {
        try {
            checkStop();
        } catch (...) {
            // checkStop has already ended the wait window when it throws, so this level is dropped
            // first. The exception then goes on to the caller: unlike the two DXF exports, this
            // method does not turn a cancellation into a false result.
            wait.Forget();
            throw;
        }
        // Converts the page number of the whole document into one inside its part. It has to come
        // before ActivePrinterOut, which is read for the part this page belongs to.
        const int local = GetPrintOutPage(p);
        TCustomPrinterOut* active = ActivePrinterOut();
        if (!active)
            continue;
        TPageRect r = active->RectPage();
        r.Right = active->PhysicalPageWidth();
        r.Bottom = active->PhysicalPageHeight();
        active->SetRectPage(r);
        const QString caption = captionOf(active, local);
        progress(pages, p, caption);
        page.Clear();
        // The resolution is scaled like the page: 600 dots per inch with a rectangle 3500 high on
        // a printer page 7000 high gives 300. When the device reports no resolution or the page
        // has no height, 96 is used.
        const double dpi = active->GetDeviceCaps(platform::LOGPIXELSY) > 0 && active->PrinterRectPage().Height() > 0
                               ? double(active->GetDeviceCaps(platform::LOGPIXELSY)) * r.Height() /
                                     active->PrinterRectPage().Height()
                               : 96.0;
        page.SetSize(r.Width(), r.Height(), dpi, dpi);
        {
            // The canvas lives in a block of its own so that it is destroyed, and the recording
            // finished, before the page is saved.
            platform::TMetafileCanvas canvas(page, dpi, dpi);
            BeginPage(canvas.canvas(), p, active->RectPage());
        }
        // FileForExp is put in front as it stands, with no separator added. Only the caption is
        // cleaned, since replacing characters in the prefix would break its folder separators.
        const QString name = FileForExp + ReplaceInvalidFileChars(caption, QLatin1Char('_'));
        QCoreApplication::processEvents();
        const QString file = name + (FileVers == 0 ? QStringLiteral(".wmf") : QStringLiteral(".emf"));
        QString error;
        // The first file that cannot be written stops the export. The files written before it stay
        // on disk and in SavedFiles.
        if (!page.SaveToFile(file, &error)) {
            ExportError = error;
            ShowMessageEx(error);
            return false;
        }
        SavedFiles << file;
    }
    return true;
}

bool TCompositePrinterOut::SaveToDxfFile()
{
    // The files the pages read are looked up once for the whole export, the
    // texts they print measured once in each font.
    const platform::DiskLookupScope lookups;
    const platform::TextWidthScope widths;
    if (State != psNone)
        return false;
    ExportError.clear();
    SavedFiles.clear();
    // The flag holds until the method returns, whichever return is taken, so code that draws the
    // pages can read it throughout.
    TFlagScope exporting(GraphicExportActive, true);
    InstallDxfWaitHooks();
    BeginPrintJob();
    struct TEnd {
        TCompositePrinterOut& p;
        // Also serves the early return without pages and the cancelled export: the state and the
        // saving flag are reset before the job is ended.
        ~TEnd()
        {
            p.State = psNone;
            p.SetSavingToFile(false);
            p.EndPrintJob();
        }
    } end{*this};
    UpdatePrinterFontDPI();
    State = psPreview;
    SetSavingToFile(true);
    GetPageCount();
    QCoreApplication::processEvents();
    Continue = true;
    ComputePageRange();
    const QVector<int> pages = printablePages(FTableauPages);
    if (pages.isEmpty()) {
        ExportError = NoPageToPrintMessage();
        ShowMessageEx(ExportError);
        return false;
    }
    TWaitLevel wait(QString(), true);
    platform::TMetafile page;
    QString previous;
    try {
        for (int i = 0; i < pages.size(); ++i) {
            const int p = pages[i];
            checkStop();
            page.Clear();
            const int local = GetPrintOutPage(p);
            TCustomPrinterOut* active = ActivePrinterOut();
            const QSize size = dxfPageSize(active, m_orientation);
            if (local < 1 || !active)
                continue;
            TPageRect r = active->RectPage();
            r.Right = r.Left + size.width();
            r.Bottom = r.Top + size.height();
            active->SetRectPage(r);
            // Tenths of a millimetre, or hundredths: the resolution follows the units.
            const double dpi = 254.0 * size.width() / std::max(1, dxfPageSize(active, m_orientation, false).width());
            page.SetSize(r.Width(), r.Height(), dpi, dpi);
            const QString caption = captionOf(active, local);
            progress(pages, p, caption);
            bool drawn;
            {
                platform::TMetafileCanvas canvas(page);
                drawn = BeginPage(canvas.canvas(), p, active->RectPage());
            }
            // BeginPage answers false when the page was not drawn, and no file is written for it.
            if (!drawn)
                continue;
            QString name = FileForExp + ReplaceInvalidFileChars(caption + QStringLiteral(".dxf"), QLatin1Char('_'));
            // Consecutive pages can share a caption, and the second would overwrite the first.
            // Three pages called A in positions 0, 1 and 2 give A.dxf, A1.dxf and A2.dxf, because
            // previous keeps the plain name.
            if (name == previous)
                name = FileForExp +
                       ReplaceInvalidFileChars(caption + QString::number(i) + QStringLiteral(".dxf"), QLatin1Char('_'));
            else
                previous = name;
            QString error;
            if (!SaveMetafileToDXF(name, page, FileVers, &error)) {
                ExportError = error;
                ShowMessageEx(error);
                return false;
            }
            SavedFiles << name;
            if (auto* folio = dynamic_cast<TPrinterOutFolio*>(active))
                folio->Folio()->ClearBlockAttrib();
        }
        // Only a loop that ran to its end shows 100 percent.
        AttenteProgression(QString(), 100);
    } catch (const EAbortExportDxfReader& e) {
        // A cancellation ends as a false result with its text in ExportError. Other exceptions
        // pass through, and the destructors above still restore the state and end the job.
        wait.Forget();
        ExportError = QString::fromUtf8(e.what());
        ShowMessageEx(ExportError);
        return false;
    }
    return true;
}

bool TCompositePrinterOut::SaveToDxfFileP(TDXFPresentation presentation, int nbCols)
{
    // The files the pages read are looked up once for the whole export, the
    // texts they print measured once in each font.
    const platform::DiskLookupScope lookups;
    const platform::TextWidthScope widths;
    Presentation = presentation;
    if (State != psNone)
        return false;
    ExportError.clear();
    SavedFiles.clear();
    const bool outer = !ownedByExt();
    TFlagScope exporting(GraphicExportActive, true);
    InstallDxfWaitHooks();
    if (outer)
        BeginPrintJob();
    struct TEnd {
        TCompositePrinterOut& p;
        bool outer;
        ~TEnd()
        {
            // The state and the saving flag are reset in both cases; only the end of the job
            // depends on who opened it.
            p.State = psNone;
            p.SetSavingToFile(false);
            if (outer)
                p.EndPrintJob();
        }
    } end{*this, outer};
    UpdatePrinterFontDPI();
    State = psPreview;
    SetSavingToFile(true);
    GetPageCount();
    QCoreApplication::processEvents();
    Continue = true;
    ComputePageRange();
    const QVector<int> pages = printablePages(FTableauPages);
    const int n = int(pages.size());
    if (n == 0) {
        ExportError = NoPageToPrintMessage();
        ShowMessageEx(ExportError);
        return false;
    }
    // Stacked pages take one tab each, so 255 pages are accepted and 256 are not. The answer is
    // true although nothing is written: a caller that needs to know whether a drawing exists must
    // look at SavedFiles, which is empty here.
    if (n >= 256 && presentation == p_Empilee) {
        MessageDlgEx(QStringLiteral("L'exportation comporte trop de pages (%1).\rLe format dxf supporte %2 onglets au "
                                    "maximum.\rVous devez décomposer votre fichier en plusieurs exportations.")
                         .arg(n)
                         .arg(255),
                     mtError, btn(mbOK), 0);
        return true;
    }
    // The question comes from 101 pages on. A refusal also answers true with SavedFiles empty.
    if (n >= 101 &&
        MessageDlgEx(QStringLiteral("L'exportation comporte plus de %1 pages (%2).\rIl est déconseillé d'exporter de "
                                    "très gros fichiers dxf.\rVous pouvez décomposer votre fichier en plusieurs "
                                    "exportations.\rContinuer ?")
                         .arg(100)
                         .arg(n),
                     mtError, mbYes | mbNo, 0) != mrYes)
        return true;
    const QString name = FileForExp + ReplaceInvalidFileChars(Title + QStringLiteral(".dxf"), QLatin1Char('_'));
    // The drawing collects the pages during the loop and is written once, by SaveDXF at the end,
    // so a cancelled export leaves before that write.
    TSaveDXFParTab drawing(this, FileVers, name);
    platform::TMetafile page;
    TWaitLevel wait(QString(), true);
    const int columns = DxfColumns(nbCols, n);
    TDxfLayout layout;
    TCustomPrinterOut* lastActive = nullptr;
    try {
        for (int i = 0; i < n; ++i) {
            const int p = pages[i];
            checkStop();
            page.Clear();
            const int local = GetPrintOutPage(p);
            TCustomPrinterOut* active = ActivePrinterOut();
            if (local < 1 || !active)
                continue;
            lastActive = active;
            // A page without a folio template takes the A4 sheet of its orientation.
            const QSize size = dxfPageSize(active, m_orientation);
            const int w = size.width(), h = size.height();
            // The rectangle of the part is moved to the corner found by the layout, so the page is
            // drawn at its final place in the common drawing.
            const QPoint corner = layout.Place(i, columns, w, h, presentation);
            active->SetRectPage({corner.x(), corner.y(), corner.x() + w, corner.y() + h});
            const double dpi = 254.0 * w / std::max(1, dxfPageSize(active, m_orientation, false).width());
            // The metafile reaches from the origin to the far corner of the page, not just over
            // the page: at corner (250, 0) with a width of 100 it is 350 wide.
            page.SetSize(corner.x() + w, corner.y() + h, dpi, dpi);
            progress(pages, p, captionOf(active, local));
            {
                platform::TMetafileCanvas canvas(page);
                // This marker gives the corner and the page number, and its counterpart after
                // BeginPage closes the page. Both must be recorded on the same canvas as the page,
                // around its drawing.
                canvas.canvas().Comment(DxfMarker(dxfBeginDxf) + QStringLiteral("%1 %2 %3")
                                                                     .arg(corner.x())
                                                                     .arg(corner.y())
                                                                     .arg(p));
                BeginPage(canvas.canvas(), p, active->RectPage());
                canvas.canvas().Comment(DxfMarker(dxfEndDxf) + QStringLiteral("0 0 %1").arg(p));
            }
            // Called after the canvas is gone, so the page is completely recorded when the drawing
            // takes it.
            drawing.AddWMF2DXF(page, p);
            if (auto* folio = dynamic_cast<TPrinterOutFolio*>(active))
                folio->Folio()->ClearBlockAttrib();
        }
        AttenteProgression(QString(), 100);
    } catch (const EAbortExportDxfReader& e) {
        wait.Forget();
        ExportError = QString::fromUtf8(e.what());
        ShowMessageEx(ExportError);
        return false;
    }
    const TPageRect last = lastActive ? lastActive->RectPage() : TPageRect();
    if (!drawing.SaveDXF(last.Bottom, last.Right)) {
        ExportError = drawing.Error();
        ShowMessageEx(ExportError);
        return false;
    }
    SavedFiles << name;
    return true;
}

// ---- the extended composite: every composite in turn

bool TCompositePrinterOutExt::exportEach(const std::function<bool(TCompositePrinterOut*)>& save)
{
    // The files the pages read are looked up once for the whole export, the
    // texts they print measured once in each font.
    const platform::DiskLookupScope lookups;
    const platform::TextWidthScope widths;
    if (State != psNone)
        return false;
    // One job covers all the items, and it is ended once, after the last of them.
    BeginPrintJob();
    struct TEnd {
        TCompositePrinterOutExt& p;
        ~TEnd() { p.EndPrintJob(); }
    } end{*this};
    UpdatePrinterFontDPI();
    bool answer = true;
    for (int i = 0; i < Items.size(); ++i) {
        TCompositePrinterOut* item = Items[i];
        if (!item)
            continue;
        m_active = item;
        ActiveCompositePrinterOutIndex = i;
        // The call stands on the left of the operator so that every item is exported even after
        // one has failed; the other way round, the first false would skip the rest.
        answer = save(item) && answer;
    }
    return answer;
}

bool TCompositePrinterOutExt::SaveToWmfFile()
{
    return exportEach([](TCompositePrinterOut* c) { return c->SaveToWmfFile(); });
}

bool TCompositePrinterOutExt::SaveToDxfFile()
{
    return exportEach([](TCompositePrinterOut* c) { return c->SaveToDxfFile(); });
}

bool TCompositePrinterOutExt::SaveToDxfFileP(TDXFPresentation presentation, int nbCols)
{
    // The files the pages read are looked up once for the whole export, the
    // texts they print measured once in each font.
    const platform::DiskLookupScope lookups;
    const platform::TextWidthScope widths;
    if (State != psNone)
        return false;
    TWaitLevel wait(QString(), false);
    // Declared after the wait level, the job guard is destroyed before it, so the job ends while
    // this wait level still exists.
    BeginPrintJob();
    struct TEnd {
        TCompositePrinterOutExt& p;
        ~TEnd() { p.EndPrintJob(); }
    } end{*this};
    UpdatePrinterFontDPI();
    bool answer = false;
    for (int i = 0; i < Items.size(); ++i) {
        TCompositePrinterOut* item = Items[i];
        if (!item)
            continue;
        // The item is made the active one before its export runs. Each item writes a drawing of
        // its own.
        m_active = item;
        ActiveCompositePrinterOutIndex = i;
        answer = item->SaveToDxfFileP(presentation, nbCols);
    }
    return answer;
}

} // namespace fer
