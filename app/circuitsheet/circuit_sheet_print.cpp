/*
 * Prints one circuit's folio by temporarily changing state of the project, then undoing the
 * changes when the call ends. PrintCircuitSheet sets the circuit's index state, has the installed
 * factory build the folio, fills the shared datasets with the upstream distribution and hands the
 * folio to the caller's run function. A guard object restores the project on every exit after its
 * creation, and a file-wide flag refuses a second print while one is running.
 */
#include "circuitsheet/circuit_sheet_print.h"

#include "catalogues/field_references.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/idx.h"
#include "print/framework/pdf_output_file.h"
#include "print/framework/pdf_replacement.h"
#include "print/framework/printer_out.h"
#include "document/project_document.h"
#include "records/tt_rec.h"

#include <memory>

namespace fer {

namespace {

bool s_printing = false;

// Closing and reopening drops the rows of an earlier print. Returns null when the signature has no
// table, so callers test the result before filling it.
TJvKprFerDataset* emptied(const char* signature)
{
    TJvKprFerDataset* t = GetTableFromSignature(QString::fromLatin1(signature));
    if (t) {
        t->Close();
        t->Open();
    }
    return t;
}

} // namespace

// Returned by reference so that a folio printer can install itself by assignment. While it is
// empty, PrintCircuitSheet returns false before touching the project.
TSheetFolioFactory& SheetFolioFactory()
{
    static TSheetFolioFactory factory;
    return factory;
}

// The result refers into `models`, which must outlive its use.
const TModeleDoc& ModelForPage(const TSheetPrintModels& models, TSheetPrintPage page)
{
    switch (page) {
    case TSheetPrintPage::Coordination: return models.CourbeI2t;
    case TSheetPrintPage::Selectivity: return models.Selectivite;
    case TSheetPrintPage::Compliance: return models.Conformite;
    case TSheetPrintPage::Other: break;
    }
    return models.Ecran;
}

bool PrintCircuitSheet(TProjectDocument& child, const TRecCir& rec, const TModeleDoc& model, const TCircuitSheetPrintRun& r)
{
    if (model.IdxModel < 0 || s_printing || !SheetFolioFactory())
        return false;
    // 1. One print at a time.
    s_printing = true;
    // 3. The index state of the circuit becomes the one being edited.
    const QString rep = rec.DataSais.RepCir.text();
    const int no = child.Circuits().NoItem(rep);
    // A circuit absent from the list gives a null idx, and the index state is then neither changed
    // nor restored.
    TIdx* idx = no > 0 ? child.Circuits().GetIdx(no) : nullptr;
    const uint8_t savedState = idx ? idx->Etat : 0;
    const TOptPrintAfr savedParams = child.FParamImp;
    const bool savedModified = child.AffModified();
    std::unique_ptr<TPrinterOut> folio;
    // 10. Everything put back, also when the print fails.
    struct TRestore {
        TProjectDocument& child;
        TIdx* idx;
        uint8_t state;
        const TOptPrintAfr& params;
        bool modified;
        std::unique_ptr<TPrinterOut>& folio;
        // The folio is destroyed first, while the print's language and plan number are still in
        // place. The modified flag goes back last, after the other fields are restored.
        ~TRestore()
        {
            s_printing = false;
            folio.reset();
            child.FParamImp.LangueImp = params.LangueImp;
            child.FParamImp.NumeroPlan = params.NumeroPlan;
            for (const char* s : {"CI", "CONF", "TAB", "KAN", "ETD", "IND"})
                if (TJvKprFerDataset* t = GetTableFromSignature(QString::fromLatin1(s)))
                    t->Close();
            if (idx)
                idx->Etat = state;
            child.SetAffModified(modified);
        }
    } restore{child, idx, savedState, savedParams, savedModified, folio};
    // Set before the factory runs, so that a folio reading the index while being built finds the
    // edited state.
    if (idx)
        idx->Etat = rec.DataResult.EtatCir;
    // 4. 5. 6. 8. The folio of the model's kind, for this one circuit.
    folio = SheetFolioFactory()(child, model, rec);
    if (!folio)
        return false;
    folio->Title = model.TitreDocument;
    // Its PDF output goes where the project's dossier goes; the PDF of
    // another document is written over only when the user says so.
    NamePdfOutput(&child);
    AskBeforeReplacingOutput(*folio);
    // 7. The circuit's datasets emptied; the interface's language and the
    // upstream distribution's plan number.
    emptied("CI");
    emptied("CONF");
    child.FParamImp.LangueImp = r.interfaceLanguage;
    auto upstream = std::make_unique<TTRec>();
    // Record type 27 fills KAN, any other type TAB. When the upstream record can't be read, both
    // are left alone and the project's own plan number stays.
    if (child.LitTabKan(rec.DataSais.TabAmont.text(), *upstream)) {
        if (upstream->recordType() == 27) {
            child.FParamImp.NumeroPlan = upstream->Kan.TabOptions.NumeroPlan;
            if (TJvKprFerDataset* kans = emptied("KAN"))
                kans->SetRec(-1, &upstream->Kan, sizeof upstream->Kan);
        } else {
            child.FParamImp.NumeroPlan = upstream->Tab.TabOptions.NumeroPlan;
            if (TJvKprFerDataset* tabs = emptied("TAB"))
                tabs->SetRec(-1, &upstream->Tab, sizeof upstream->Tab);
        }
    }
    // 9.
    folio->PageCount = 0;
    if (r.run)
        r.run(*folio);
    return true;
}

} // namespace fer
