#include "sources/source_print.h"

#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "print/documents/model_documents.h"
#include "print/framework/pdf_output_file.h"
#include "print/framework/pdf_replacement.h"

namespace fer {

namespace {

bool s_printing = false;

} // namespace

std::function<TSourceFolioModels(bool normal)> SourceFolioModelsOf;

TSourceFolioModels SourceFolioModelsFor(bool normal)
{
    if (SourceFolioModelsOf)
        return SourceFolioModelsOf(normal);
    // The models the main window chose for each side.
    const TSourcePrintModels& m = SourcePrintModels();
    return normal ? TSourceFolioModels{m.SourceN, m.Source_DCN, m.SelectiviteHTN, m.ConformiteHTN}
                  : TSourceFolioModels{m.SourceS, m.Source_DCS, m.SelectiviteHTS, m.ConformiteHTS};
}

QVector<TSourcePrintItem> SourcePrintItems(const TSourceFolioModels& models, const TRecSource& s,
                                           const TRecSelectiviteHT& h, bool htApplique, bool selectiviteOfferte)
{
    QVector<TSourcePrintItem> items;
    const bool calculee = !s.ARecalculer;
    const bool batterie = s.NatSource == 8;
    // 1. The sheet of an AC supply; 2. that of a battery.
    if (models.Source.IdxModel >= 0 && !batterie)
        items.append({TSourcePrintKind::Source, models.Source, calculee, true, 7});
    if (models.SourceDC.IdxModel >= 0 && batterie)
        items.append({TSourcePrintKind::SourceDC, models.SourceDC, calculee, true, 7});
    // 3. The HV folios of a transformer whose HV data apply.
    if (s.NatSource != 1 || !htApplique)
        return items;
    // 4. The HV/LV selectivity.
    if (selectiviteOfferte && models.SelectiviteHT.IdxModel >= 0)
        items.append({TSourcePrintKind::SelectiviteHT, models.SelectiviteHT, calculee, false, 28});
    // 5. The HV pages: a cable, data of an HV design project or the HV box program.
    if (models.ConformiteHT.IdxModel >= 0)
        items.append({TSourcePrintKind::ConformiteHT, models.ConformiteHT,
                      h.CableHT.LongueurCableHT > 0 && (h.ckFerlanHT != 0 || h.ckBoxHT != 0), false, 29});
    return items;
}

TSourceFolioFactory& SourceFolioFactory()
{
    static TSourceFolioFactory factory;
    return factory;
}

TSourcePrintHost& SourcePrintHost()
{
    static TSourcePrintHost host;
    return host;
}

bool SourceFolioPrinting()
{
    const TSourcePrintHost& host = SourcePrintHost();
    return s_printing || (host.printing && host.printing());
}

namespace {

void setPrinting(bool on)
{
    s_printing = on;
    if (const TSourcePrintHost& host = SourcePrintHost(); host.setPrinting)
        host.setPrinting(on);
}

} // namespace

bool PrintSourceFolio(TProjectDocument& doc, const TModeleDoc& model, const TSourcePrintRun& r)
{
    // 1. Nothing without a model; one print at a time.
    if (model.IdxModel < 0 || SourceFolioPrinting() || !SourceFolioFactory())
        return false;
    // 2. The program prints.
    setPrinting(true);
    const TOptPrintAfr savedParams = doc.FParamImp;
    const bool savedModified = doc.AffModified();
    std::unique_ptr<TPrinterOut> folio;
    // 8. Whatever happens: the flag cleared, the printer freed, the print
    // parameters given back and the print datasets closed.
    struct TRestore {
        TProjectDocument& doc;
        const TOptPrintAfr& params;
        bool modified;
        std::unique_ptr<TPrinterOut>& folio;
        ~TRestore()
        {
            setPrinting(false);
            folio.reset();
            doc.FParamImp.LangueImp = params.LangueImp;
            for (const char* s : {"ETD", "IND"})
                if (TJvKprFerDataset* t = GetTableFromSignature(QString::fromLatin1(s)))
                    t->Close();
            doc.SetAffModified(modified);
        }
    } restore{doc, savedParams, savedModified, folio};
    // 4. 5. The printer of the model's kind, with its template and title.
    folio = SourceFolioFactory()(doc, model, r.graphParams);
    if (!folio)
        return false;
    folio->Title = model.TitreDocument;
    if (const TSourcePrintHost& host = SourcePrintHost(); host.margins)
        folio->SetMargins(host.margins());
    // Its PDF output goes where the project's dossier goes.
    NamePdfOutput(&doc);
    AskBeforeReplacingOutput(*folio);
    // 6. Printed in the interface's language.
    doc.FParamImp.LangueImp = r.interfaceLanguage;
    // 7. Shown or printed.
    folio->PageCount = 0;
    if (r.run)
        r.run(*folio);
    return true;
}

} // namespace fer
