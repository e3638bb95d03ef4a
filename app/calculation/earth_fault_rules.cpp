#include "calculation/earth_fault_rules.h"

#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "document/source_data.h"

namespace fer {

namespace {

bool ContenuAvecPE(TContenu c)
{
    switch (c) {
    case TContenu::tc3PT:
    case TContenu::tc3PNT:
    case TContenu::tcPNT:
    case TContenu::tc3PPEN:
    case TContenu::tc2PT:
    case TContenu::tc1PT: return true;
    default: return false;
    }
}

// An RCD upstream that clears the earth faults (outside IT), or a link without PE on the path.
bool DDROuSansPE(const TCAmont& amont)
{
    const uint8_t code = amont.FData.ProtUCA;
    const uint8_t schema = amont.FSchemaA;
    return (code >= 2 && code <= 5 && schema != 1 && schema != 4) || amont.FData.NotPEA;
}

} // namespace

bool IsIDefautCalcule(const TProjectDocument& doc, const TRecCir& rec)
{
    constexpr uint8_t kTT = 2;
    const TCAmont* normal = doc.Amont();
    bool a;
    TContenu contenu = rec.DataSais.CabContenu;
    const TCAmont* backup = doc.AmontS();
    // A TT side, normal or backup, has no earth-fault loop to compute.
    if ((normal && normal->FSchemaA == kTT) || (backup && backup->FSchemaA == kTT)) {
        a = true;
    } else if (!ContenuAvecPE(rec.DataSais.CabContenu) &&
               !AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, contenu)) {
        a = true;
    } else {
        const TSourceData* source = doc.SourceNormale();
        const bool courantContinu = source && source->FData.Frequence == 3;
        const bool arme = doc.FerCables && doc.FerCables->DataDB().IsArme;
        const TypPol pol = doc.FRecCan.CabPol;
        a = (!courantContinu && arme && (pol == UNIPOL || pol == TSEPAREE)) ||
            (rec.DataSais.ProtUC != 1 && rec.DataSais.ProtUC != 6);
    }
    const bool b = normal && DDROuSansPE(*normal);
    if (!backup)
        return a || b;
    if (a)
        return true;
    if (!b)
        return false;
    return DDROuSansPE(*backup);
}

} // namespace fer
