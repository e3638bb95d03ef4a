/*
 * Chains the folio printers of a dossier and wraps a whole print run around the dossiers. The
 * run's Print opens the job, counts the pages, shows the dialog, prints and closes the job.
 * Between the opening and the closing it holds a copy of the project's preferences and diagram
 * state, which is given back at the end. The m_running flag makes the preparation happen once,
 * even when the job begins again inside the run. A dossier fills itself on its first job and
 * counts its folio lists after its other documents.
 */
#include "folios/fer_composite_printer.h"

#include "exchange/exchange_history.h"
#include "platform/files/disk_lookups.h"
#include "platform/gdi/text_widths.h"
#include "platform/print/printer.h"
#include "platform/rtl/date_time.h"
#include "print/framework/pdf_output_file.h"
#include "print/framework/print_dialogs.h"
#include "services/main_window_services.h"

#include <cstring>

#include "document/project_document.h"
#include "folios/print_job_state.h"
#include "folios/print_list.h"
#include "helpers/fer_exceptions.h"
#include "print/framework/wait_window.h"
#include "projectwindow/mdi_child.h"

#include <QCoreApplication>


namespace fer {

TFerCompositePrinterOut::TFerCompositePrinterOut(QObject* owner) : TCompositePrinterOut(owner)
{
    // The number is copied at construction; a later change on the run does not reach the dossier
    // through this line.
    if (auto* run = qobject_cast<TFerCompositePrinterOutExt*>(owner))
        StartPageNumber = run->StartPageNumber;
}

TProjectDocument* TFerCompositePrinterOut::FDocAff() const { return qobject_cast<TProjectDocument*>(m_doc.data()); }

void TFerCompositePrinterOut::SetDocAff(TProjectDocument* doc) { m_doc = doc; }

namespace {

// The project window of a printer's job: its own, else the active one.
TProjectDocument* jobDocument(TProjectDocument* own)
{
    if (own)
        return own;
    TMainWindowServices* services = MainWindowServices();
    return services ? services->ActiveChild() : nullptr;
}

// Compares raw bytes, so a field added to TOptPrintAfr is covered without a change here, provided
// it holds its data inline and not behind a pointer.
bool sameParams(const TOptPrintAfr& a, const TOptPrintAfr& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

void TFerCompositePrinterOut::BeginPrintJob()
{
    // The diagram's cells as they stand (inside a run, its print settings).
    TProjectDocument* own = FDocAff();
    // A dossier without its own document takes the run's. The active window is tried last, in
    // jobDocument.
    if (auto* run = qobject_cast<TFerCompositePrinterOutExt*>(parent()); !own && run)
        own = run->DocAff();
    if (TProjectDocument* doc = jobDocument(own); doc && GeneralDiagramPrinting().Cells) {
        const TGeneralDiagramCells cells = GeneralDiagramPrinting().Cells(*doc);
        SCellSize = int16_t(cells.cellSize);
        SWidthColEtiq = int16_t(cells.labelColumnWidth);
    }
    if (!Initialised && InitialisePrinting) {
        // Raised before the call, so a job that begins again does not fill the dossier a second
        // time.
        Initialised = true;
        InitialisePrinting(this);
    }
    TCompositePrinterOut::BeginPrintJob();
}

bool TFerCompositePrinterOut::ParamsChanged()
{
    const TProjectDocument* doc = jobDocument(FDocAff());
    return doc && !sameParams(m_params, doc->FParamImp);
}

// Counts in two passes over Items. Documents of 2, 5 and 1 pages bring PageCount to 8 in the first
// pass; a one-page list of folios, counted in the second, then finds those 8 pages and makes the
// total 9.
void TFerCompositePrinterOut::GetPageCount()
{
    TCustomPrinterOut::GetPageCount();
    PageCount = 0;
    FTrueFromPage = FTrueToPage = 0;
    const TPrintState state = State;
    // The resizing flag is lent to the item for this count and cleared after it, since the item's
    // own UpdatePrinterFontDPI and count may depend on it.
    const auto countOne = [this](TPrinterOut* item) {
        item->ResizingRectPage = ResizingRectPage;
        item->GetPageCount();
        item->ResizingRectPage = false;
        PageCount += item->PageCount;
    };
    {
        TStateScope counting(*this, psCalcPage);
        for (const QPointer<TPrinterOut>& held : Items) {
            TPrinterOut* item = held.data();
            if (!item || qobject_cast<TPrintList*>(item))
                continue;
            // Lets a click on the wait window's cancel button arrive before it is tested.
            // Cancelling leaves by exception with PageCount at a partial sum; Print closes the job
            // it opened when that exception passes through it.
            QCoreApplication::processEvents();
            if (AttenteAnnulee()) {
                FinAttente(true);
                throw EFerAbortPreview(QStringLiteral("Opération annulée"));
            }
            countOne(item);
        }
    }
    // The lists below are counted in the state found on entry, not in psCalcPage.
    State = state;
    // The lists of folios, when the others are counted.
    for (const QPointer<TPrinterOut>& held : Items)
        if (auto* list = qobject_cast<TPrintList*>(held.data()))
            countOne(list);
    // Nine pages give the range 1 to 9; no page gives 0 to 0.
    MinPage = std::min(PageCount, 1);
    MaxPage = std::max(PageCount, 0);
    FTrueFromPage = std::min(MinPage, 1);
    FTrueToPage = std::max(MaxPage, 0);
}

TFerCompositePrinterOutExt::TFerCompositePrinterOutExt(QObject* owner) : TCompositePrinterOutExt(owner)
{
    OnAfterPrintingJob = [this](TCustomPrinterOut*, TJobStatus status) { PrinterAfterPrintingJob(status); };
}

void TFerCompositePrinterOutExt::PrinterAfterPrintingJob(TJobStatus status)
{
    if (status == jsNoPrinted)
        return;
    TProjectDocument* doc = DocAff();
    if (!doc)
        return;
    TExchangeHistory entry;
    // Clears every byte, so the fields not set below stay zero.
    std::memset(&entry, 0, sizeof entry);
    entry.IONum = -1;
    TPrintDialogEx* dialog = PrintDlg();
    entry.IOType = dialog && dialog->PrintToFile ? TIOType::ioFile : TIOType::ioPrinter;
    entry.IOModele.setText((dialog ? dialog->CurrentDocPrinted : Title).left(50));
    entry.IONomFichier.setText(platform::Printer().PrinterName());
    entry.IODate = platform::Now();
    entry.IOIndiceG.setText(doc->FInfos.IndiceG.text());
    entry.IOStatus = status == jsOk ? 1 : 0;
    if (TMainWindowServices* services = MainWindowServices())
        entry.IOAuteur.setText(services->UserName().left(50));
    entry.IOPartiel = dialog && !dialog->ListePages.isEmpty();
    entry.IOCanceled = false;
    TGestionExchangeHistory::Of(doc).AddEntry(entry);
}

TFerCompositePrinterOutExt::~TFerCompositePrinterOutExt() = default;

TProjectDocument* TFerCompositePrinterOutExt::DocAff() const { return qobject_cast<TProjectDocument*>(m_doc.data()); }

void TFerCompositePrinterOutExt::SetDocAff(TProjectDocument* doc) { m_doc = doc; }

TProjectDocument* TFerCompositePrinterOutExt::documentOfRun() const { return jobDocument(DocAff()); }

void TFerCompositePrinterOutExt::keepProjectState()
{
    TProjectDocument* doc = documentOfRun();
    m_keptDoc = doc;
    if (!doc)
        return;
    m_keptPreferences = doc->FOptGen;
    if (GeneralDiagramPrinting().Keep)
        m_keptDiagram = GeneralDiagramPrinting().Keep(*doc);
}

void TFerCompositePrinterOutExt::restoreProjectState()
{
    // Moved out before the document is tested, so the kept diagram state is released even when the
    // project window closed during the run and m_keptDoc became null.
    std::unique_ptr<TKeptGeneralDiagram> diagram = std::move(m_keptDiagram);
    auto* doc = qobject_cast<TProjectDocument*>(m_keptDoc.data());
    m_keptDoc = nullptr;
    if (!doc)
        return;
    if (diagram)
        diagram->Restore();
    // Giving the preferences back leaves the project as modified as it was.
    const bool modified = doc->AffModified();
    doc->SetOptGen(m_keptPreferences);
    if (!modified && doc->AffModified())
        doc->SetAffModified(false);
}

bool TFerCompositePrinterOutExt::ParamsChanged()
{
    auto* doc = qobject_cast<TMDIChild*>(documentOfRun());
    if (!doc)
        return false;
    // The run numbers from 1 when the project stores a first page below 1.
    const bool changed =
        !sameParams(m_params, doc->FParamImp) || StartPageNumber != std::max(doc->FPrintStartPageNum, 1);
    if (doc->FParamImp.bDistri_Toutes)
        return changed;
    return changed || m_distToPrint != doc->ListDistToPrint || m_distToPrintSecours != doc->ListDistToPrintSecours;
}

void TFerCompositePrinterOutExt::BeginPrintJob()
{
    if (!m_running) {
        m_running = true;
        // Must come before PreparePrinting: the copy has to hold the project as it was before the
        // preparation changes it.
        keepProjectState();
        NamePdfOutput(DocAff());
        if (PreparePrinting)
            PreparePrinting(this);
    }
    TCompositePrinterOutExt::BeginPrintJob();
}

void TFerCompositePrinterOutExt::EndPrintJob()
{
    TCompositePrinterOutExt::EndPrintJob();
    // While a new preview is being prepared the run stays open: nothing is given back, and the
    // next BeginPrintJob skips the preparation.
    if (m_running && !DonePrintingForNewPreview) {
        m_running = false;
        restoreProjectState();
        if (DonePrinting)
            DonePrinting(this);
    }
}

void TFerCompositePrinterOutExt::GetPageCount()
{
    TCompositePrinterOutExt::GetPageCount();
    FPageCount = PageCount;
}

bool TFerCompositePrinterOutExt::Print(bool bCanPreview, bool bPrompt, QWidget* parentForm)
{
    m_previewChosen = false;
    if (State != psNone)
        return false;
    // The files the pages read (the protection tables of every circuit's
    // symbols, the templates) are looked up once for the whole run, and the
    // texts they print measured once in each font.
    const platform::DiskLookupScope lookups;
    const platform::TextWidthScope widths;
    // Pages already counted mean the job is not opened here, so it is not closed here either. Each
    // EndPrintJob below depends on this flag to keep the two calls paired.
    const bool counted = PageCount > 0;
    if (!counted) {
        BeginPrintJob();
        try {
            // The count lays out the pages (a board's diagram is built there
            // for its pages): the wait window shows how far it went.
            TWaitLevel counting(QStringLiteral("Mise en page : ") + Title, true);
            UpdatePrinterFontDPI();
            GetPageCount();
        } catch (...) {
            EndPrintJob();
            throw;
        }
    }
    // The preview button of the print dialog ends this run; the preview follows.
    TPrintDialogEx* dialog = PrintDlg();
    // The handler set below captures this printer, so the former one is put back on both ways out,
    // normal and by exception.
    const auto oldPreview = dialog->OnPreview;
    dialog->OnPreview = [this](TCustomPrintCommonDialog*) { m_previewChosen = true; };
    bool answer = false;
    try {
        answer = TCompositePrinterOutExt::Print(bCanPreview, bPrompt, parentForm);
    } catch (...) {
        dialog->OnPreview = oldPreview;
        if (!counted)
            EndPrintJob();
        throw;
    }
    dialog->OnPreview = oldPreview;
    if (!counted)
        EndPrintJob();
    return answer;
}

} // namespace fer
