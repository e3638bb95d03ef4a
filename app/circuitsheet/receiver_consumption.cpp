#include "circuitsheet/receiver_consumption.h"

#include "catalogues/catalogue_files.h"
#include "catalogues/fic_const.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"

#include <cstring>

namespace fer {

void MajConsommation(TCirFormModel& model)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TRecCir& r = model.RecCir;
    // 2. One receiver or none: no diversity; one: at the end of the line.
    if (r.DataSais.NbRecept <= 1)
        r.DataSais.KFoison = 1;
    if (r.DataSais.NbRecept == 1)
        r.DataSais.Dist1erRecep = r.DataSais.Longueur;
    // 10. The cable is sized again.
    r.DataResult.Cable.clear();
    model.SetModified(true);
}

bool ProduitIrveVisible(const TRecCir& rec) { return !rec.BorneIRVE.IrveReferenceInterne.text().trimmed().isEmpty(); }

TValidationCatalogue ValideCatalogueIrve(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                         const QString& rowValue, const QStringList& recents)
{
    TValidationCatalogue v;
    // 1. The trimmed text.
    v.DisplayValue = text.trimmed();
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite() || !list)
        return v;
    TRecCir& r = model.RecCir;
    const QString name = v.DisplayValue;
    QString fichier;
    if (!name.isEmpty()) {
        // 3-4. Only a file of the list, a bare name of the catalogue folder.
        const int index = list->IndexOf(name);
        const THeaderFicConst* entry = index >= 0 ? list->Objects(index) : nullptr;
        if (!entry || !TCatalogueFiles::IsPlainFileName(entry->FileName)) {
            v.Error = QStringLiteral("Fichier %1 non trouvé").arg(name);
            v.DisplayValue = !rowValue.isEmpty() ? rowValue : recents.isEmpty() ? QString() : recents.first();
            return v;
        }
        fichier = entry->FileName;
        v.Changed = fichier.compare(r.BorneIRVE.IrveFichierConst.text(), Qt::CaseInsensitive) != 0;
    } else {
        v.Changed = true;
    }
    if (!v.Changed)
        return v;
    // 5. Another catalogue: no charging point chosen from it yet.
    TBorneIRVE borne;
    std::memset(&borne, 0, sizeof borne);
    borne.IrveFichierConst.setText(fichier.left(25));
    r.BorneIRVE = borne;
    r.NomRecepteur.clear();
    r.DataSais.Consommation.clear();
    r.ReceptCodeConstTKR.clear();
    model.SetModified(true);
    model.EstARecalculer();
    return v;
}

} // namespace fer
