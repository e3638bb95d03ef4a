// The circuit sheet's earthing-network choice.
#include "circuitsheet/earth_network_field.h"

#include "calculation/earth_network.h"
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

} // namespace fer
