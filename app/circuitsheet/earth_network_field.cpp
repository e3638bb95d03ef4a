// The circuit sheet's earthing-network choice.
#include "circuitsheet/earth_network_field.h"

#include "calculation/earth_network.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "calculation/supply_contents.h"
#include "records/rec_cir.h"

namespace fer {

TEarthNetworkChange EarthNetworkKindChanged(TProjectDocument& doc, TRecCir& rec, TTypeReseauTerre kind)
{
    TEarthNetworkChange out;
    // 1, 2. The previous kind and contents, then the new kind.
    const TTypeReseauTerre previous = rec.ReseauTerre.TypeResTerre;
    const TContenu before = rec.DataSais.CabContenu;
    rec.ReseauTerre.TypeResTerre = kind;
    // 3, 4. The contents follow: a network carries the protective conductor.
    TContenu contenu = before;
    if (kind == TTypeReseauTerre::rt_SansResTe) {
        contenu = ContenuAvecPE(before);
        // The conductors are sized again.
        rec.DataForc.NBCPHForce = false;
        rec.DataForc.NBCNForce = false;
        rec.DataForc.NBCPEForce = false;
        rec.DataForc.SPHForce = false;
        rec.DataForc.SNForce = false;
        rec.DataForc.SPEForce = false;
    } else {
        AdapteContenuResTerre(kind, contenu);
    }
    if (contenu != before) {
        rec.DataSais.CabContenu = contenu;
        out.contentsChanged = true;
    }
    // 5. A first network takes the project's remembered values where it has none.
    if (previous == TTypeReseauTerre::rt_SansResTe && kind != TTypeReseauTerre::rt_SansResTe) {
        InitResTerreDefaut(doc, rec.ReseauTerre);
        out.filled = true;
    }
    // 6. No network: the CP run has no length.
    if (kind == TTypeReseauTerre::rt_SansResTe && rec.ReseauTerre.CP.Long != 0)
        rec.ReseauTerre.CP.Long = 0;
    // 8. To recalculate.
    rec.DataResult.EtatCir = 2;
    return out;
}

bool SetTypeResTerre(TCirFormModel& model, TTypeReseauTerre kind)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite() ||
        kind == model.RecCir.ReseauTerre.TypeResTerre)
        return false;
    const TContenu before = model.RecCir.DataSais.CabContenu;
    const uint8_t etat = model.RecCir.DataResult.EtatCir;
    EarthNetworkKindChanged(model.CurDoc, model.RecCir, kind);
    // The sheet's own marking, which also reaches a distribution fed.
    model.RecCir.DataResult.EtatCir = etat;
    // The contents editor's own memory follows the contents changed here.
    if (model.RecCir.DataSais.CabContenu != before)
        model.OldCabContenu = before;
    model.SetModified(true);
    model.EstARecalculer();
    return true;
}

} // namespace fer
