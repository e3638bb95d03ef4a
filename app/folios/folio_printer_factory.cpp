// The folio printer of each document kind of a dossier.
#include "catalogues/field_references.h"
#include "circuits/list_indices.h"
#include "circuitsheet/circuit_sheet_print.h"
#include "controls/record_dataset.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_bill.h"
#include "folios/folio_chart_pages.h"
#include "folios/folio_files.h"
#include "folios/folio_screen_pages.h"
#include "folios/folio_study_pages.h"
#include "folios/folio_tree.h"
#include "folios/print_bp.h"
#include "folios/print_gchem.h"
#include "folios/print_list.h"
#include "folios/print_pdg.h"
#include "folios/print_tabs.h"
#include "folios/print_ugen.h"
#include "folios/print_unif_tab.h"
#include "projectwindow/mdi_child.h"
#include "sources/source_print.h"

#include <QFileInfo>
#include <memory>

namespace fer {

namespace {

// The project's revision indices and information for the title block.
void LoadTitleBlockData(TMDIChild& child)
{
    std::vector<TRecIndice> indices;
    for (int i = 1; i <= child.Indices().Count(); ++i) {
        TRecIndice ind{};
        child.Indices().GetItems(i, ind);
        indices.push_back(ind);
    }
    ChargeTableIndices(indices);
    if (TJvKprFerDataset* etude = GetTableFromSignature(QStringLiteral("ETD"))) {
        etude->Close();
        etude->Open();
        etude->SetRec(-1, &child.FInfos, sizeof child.FInfos);
    }
}

} // namespace

void InstallSheetFolioFactory()
{
    // The circuit sheet prints one circuit: a table model as a table, any
    // other as the screen page of that circuit.
    SheetFolioFactory() = [](TProjectDocument& doc, const TModeleDoc& model,
                             const TRecCir& rec) -> std::unique_ptr<TPrinterOut> {
        auto* child = qobject_cast<TMDIChild*>(&doc);
        if (!child)
            return nullptr;
        LoadTitleBlockData(*child);
        if (model.ModelType == 34) {
            auto tabs = std::make_unique<TPrintTabs>(nullptr, model);
            tabs->SetDocAff(child);
            return tabs;
        }
        // The curve and study folios of that circuit, else its screen page.
        std::unique_ptr<TPrintEcran> ecran;
        switch (model.ModelType) {
        case 21:
            ecran = std::make_unique<TPrintSel>(nullptr, model);
            break;
        case 23:
            ecran = std::make_unique<TPrintI2t>(nullptr, model);
            break;
        case 35:
            ecran = std::make_unique<TPrintEAF>(nullptr, model);
            break;
        case 36:
            ecran = std::make_unique<TPrintPJ>(nullptr, model);
            break;
        default:
            ecran = std::make_unique<TPrintEcran>(nullptr, model);
        }
        ecran->SetDocAff(child);
        ecran->FPrintEcran = true;
        ecran->FRecCirForPrint = rec;
        return ecran;
    };
}

namespace {

void InstallSourceFolioFactory()
{
    // The supply dialog prints the project's supplies as the screen page of
    // its model, the HV/LV selectivity curves as their chart.
    SourceFolioFactory() = [](TProjectDocument& doc, const TModeleDoc& model,
                              const QByteArray* graphParams) -> std::unique_ptr<TPrinterOut> {
        auto* child = qobject_cast<TMDIChild*>(&doc);
        if (!child)
            return nullptr;
        LoadTitleBlockData(*child);
        std::unique_ptr<TPrintEcran> ecran;
        if (model.ModelType == 32) {
            auto sel = std::make_unique<TPrintSelHTBT>(nullptr, model);
            if (graphParams)
                sel->SetGraphParams(*graphParams);
            ecran = std::move(sel);
        } else
            ecran = std::make_unique<TPrintEcran>(nullptr, model);
        ecran->SetDocAff(child);
        // Printed in the language of the project's print parameters as the
        // run sets them.
        ecran->OnBeforePrint = [folio = ecran.get()](TCustomPrinterOut*) { folio->InitCurrentLanguage(QString()); };
        return ecran;
    };
}

// Installed with the program's folio printers.
const bool s_sheetFolios = (InstallSheetFolioFactory(), InstallSourceFolioFactory(), true);
} // namespace

TPrinterOut* CreateDoc(const TModeleDoc& model, TFerCompositePrinterOut* dossier)
{
    switch (model.ModelType) {
    case 1:
        return new TPrintPdG(dossier, model);
    case 2:
        return new TPrintList(dossier, model);
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 25:
    case 31:
    case 34:
        return new TPrintTabs(dossier, model);
    case 21:
        return new TPrintSel(dossier, model);
    case 23:
        return new TPrintI2t(dossier, model);
    case 24:
        return new TPrintInfoArm(dossier, model);
    case 32:
        return new TPrintSelHTBT(dossier, model);
    case 35:
        return new TPrintEAF(dossier, model);
    case 36:
        return new TPrintPJ(dossier, model);
    case 8:
    case 22:
    case 33:
    case 254:
    case 255:
        return new TPrintEcran(dossier, model);
    case 11: {
        // A text, else a PDF file.
        const QString ext = QFileInfo(model.Fichier).suffix().toLower();
        if (ext == QLatin1String("rtf") || ext == QLatin1String("txt"))
            return new TPrintText(dossier, model);
        return new TPrintPDF(dossier, model);
    }
    case 12:
    case 26:
    case 27:
    case 28:
    case 29:
        return new TPrintGraphics(dossier, model);
    case 13:
        return new TPrintNom(dossier, model);
    case 15:
        return new TPrintBP(dossier, model);
    case 16:
        return new TPrintGraph(dossier, model);
    case 9:
        return new TPrintUGen(dossier, model);
    case 10:
        return new TPrintUnifTab(dossier, model);
    case 17:
        // The route kinds print as tables, the route diagram (kind 3) as its drawing.
        if (model.TypeChemin == 3)
            return new TPrintGChem(dossier, model);
        return new TPrintTabs(dossier, model);
    default:
        // The diagrams, curves, files and studies print through their own printers.
        return nullptr;
    }
}

} // namespace fer
