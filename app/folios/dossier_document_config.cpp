// The preview of a whole print run and its document action: the model of the
// page shown is configured, and the run is built anew from the models.
#include "catalogues/print_module.h"
#include "folios/fer_composite_printer.h"
#include "folios/fer_printer_out_folio.h"
#include "folios/print_unif_tab.h"
#include "helpers/message_dialogs.h"
#include "platform/print/printer.h"
#include "print/documents/compose_file_form.h"
#include "print/documents/compose_tab_form.h"
#include "print/documents/diagram_options_forms.h"
#include "print/documents/document_model.h"
#include "print/documents/page_file_options_form.h"
#include "print/documents/table_composition.h"
#include "print/framework/page_preview.h"
#include "print/framework/preview_windows.h"

#include <QAction>
#include <QSpinBox>
#include <QTimer>

namespace fer {

namespace {

bool configureByKind(QWidget* parent, const TModeleDoc& model, bool calculTailleFolio)
{
    if (model.IdxModel < 0)
        return false;
    if (IsDiagramOptionsKind(model.ModelType))
        return ConfigureDiagramDocument(parent, DocumentModelDatabase(), model.IdxModel, model.ModelType,
                                        calculTailleFolio);
    if (IsFileDocumentKind(model.ModelType))
        return ConfigureFileDocument(parent, DocumentModelDatabase(), model.IdxModel);
    if (!IsTableCompositionKind(model.ModelType))
        return false;
    TPrintModule1* module = PrintModule1();
    const QString language = module ? module->FCurrentLanguage : QStringLiteral("FRA");
    return ConfigureTableDocument(parent, DocumentModelDatabase(), model.IdxModel, language);
}

// The page of the folio printer is a board-diagram page replaced by a file document.
bool isAlternativePage(TFerPrinterOutFolio* printer, int page)
{
    auto* board = qobject_cast<TPrintUnifTab*>(printer);
    return board && page >= 1 && page <= board->TabRFolio.Count() && board->TabRFolio[page - 1].AltPrinterOut;
}

// The replacing document of a replaced page, when it is printed from a file.
TFerPrinterOutFolio* alternativeFilePrinter(TFerPrinterOutFolio* printer, int page)
{
    if (!isAlternativePage(printer, page))
        return nullptr;
    TFerPrinterOutFolio* alt = printer->TabRFolio[page - 1].AltPrinterOut;
    return IsFileDocumentKind(alt->FModele().ModelType) ? alt : nullptr;
}

// What a page keeps of its presentation, between a model and a page: a
// text's font and colour or a picture's scale, and the option flags.
template <typename From, typename To> void copyPresentation(const From& from, To& to, bool text)
{
    if (text) {
        to.LogFont = from.LogFont;
        to.FontColor = from.FontColor;
    } else {
        to.Scale = from.Scale;
    }
    to.wfFlags = from.wfFlags;
}

} // namespace

bool TFerCompositePrinterOutExt::ConfigAltFolioFile(TModeleDoc& model, TFolioData& folio, QWidget* parent)
{
    // The page's presentation first.
    const bool text = model.ModelType == 11;
    copyPresentation(folio, model, text);

    TOptFichierForm form(parent);
    form.InitData(model);
    if (!ShowOptFichierForm || !ShowOptFichierForm(form))
        return false;
    form.ReadBack(model);

    // Back into the page.
    copyPresentation(model, folio, text);
    return true;
}

std::function<bool(QWidget*, const TModeleDoc&, bool)> TFerCompositePrinterOutExt::ConfigureDocument = configureByKind;

TFerPrinterOutFolio* TFerCompositePrinterOutExt::activeFolioPrinter() const
{
    TCompositePrinterOut* part = ActiveCompositePrinterOut();
    return part ? qobject_cast<TFerPrinterOutFolio*>(part->ActivePrinterOut()) : nullptr;
}

void TFerCompositePrinterOutExt::Preview(bool showConfig)
{
    RunStdPreview(*this, showConfig, [this](TFrmStdPreview& window) {
        TFrmStdPreview* w = &window;
        connect(window.ActConfigDoc, &QAction::triggered, &window, [this, w] {
            w->EnableFrmStdPreviewButtons(false);
            try {
                ConfigDocExecute(w->PPreview1, w);
            } catch (const std::exception& e) {
                // A run that cannot be built again ends with its preview.
                ShowMessageEx(QString::fromUtf8(e.what()), w);
                DoAfterPrint();
                w->close();
                return;
            }
            w->EnableFrmStdPreviewButtons(true);
        });
        window.ConfigDocUpdate = [this, w] { w->ActConfigDoc->setEnabled(ConfigDocAvailable()); };
        // The action follows the page drawn, as the window's other commands
        // do when idle; never while the window's commands are held.
        auto* idle = new QTimer(&window);
        idle->setInterval(250);
        connect(idle, &QTimer::timeout, &window, [w] {
            if (w->Page->isEnabled() && w->ConfigDocUpdate)
                w->ConfigDocUpdate();
        });
        idle->start();
    });
}

bool TFerCompositePrinterOutExt::ConfigDocAvailable()
{
    TFerPrinterOutFolio* printer = activeFolioPrinter();
    if (!printer || printer->State != psPreview)
        return false;
    // A replaced page offers the presentation of its replacing file only.
    const int page = printer->GetActualPage();
    if (isAlternativePage(printer, page))
        return alternativeFilePrinter(printer, page) != nullptr;
    switch (printer->FModele().ModelType) {
    case 1:
    case 2:
    case 8:
    case 16:
    case 22:
    case 24:
    case 33:
        return false;
    default:
        return true;
    }
}

bool TFerCompositePrinterOutExt::ConfigDocExecute(TPPreview* preview, QWidget* parent)
{
    TFerPrinterOutFolio* printer = activeFolioPrinter();
    if (!printer)
        return false;
    const int page = printer->GetActualPage();
    // A page replaced by a file document: its presentation, for this page
    // of this run. Building the run again would lose it; the page is only
    // drawn again.
    if (TFerPrinterOutFolio* alt = alternativeFilePrinter(printer, page)) {
        if (!ConfigAltFolioFile(alt->ModeleOfRun(), printer->TabRFolio[page - 1].FolioData, parent))
            return false;
        if (preview)
            preview->Refresh();
        return true;
    }
    // The model of the page: that of its replacing document on a replaced page.
    const TModeleDoc& model = isAlternativePage(printer, page)
                                  ? printer->TabRFolio[page - 1].AltPrinterOut->FModele()
                                  : printer->FModele();
    const bool calculTailleFolio = printer->Folio() && (printer->Folio()->CalcWidth || printer->Folio()->CalcHeight);
    if (!ConfigureDocument || !ConfigureDocument(parent, model, calculTailleFolio))
        return false;
    // The run again from the models as they now stand, in the same printer
    // and orientation.
    const int printerIndex = platform::Printer().PrinterIndex();
    platform::Printer().SetOrientation(GetOrientation());
    EndPrintJob();
    platform::Printer().SetPrinterIndex(printerIndex);
    BeginPrintJob();
    DoPrinterChange();
    SetOrientation(platform::Printer().Orientation());
    // The preview stays on its page, or goes to the new last one.
    if (preview)
        preview->UpdatePageCount(nullptr, false);
    return true;
}

} // namespace fer
