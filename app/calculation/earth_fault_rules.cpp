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
    const TCAmont* backup = doc.AmontS();
    // The circuit's own reasons first: any one of them leaves the current out.
    // A TT side, normal or backup, has no earth-fault loop to compute.
    if ((normal && normal->FSchemaA == kTT) || (backup && backup->FSchemaA == kTT))
        return true;
    const TCirDataSais& ds = rec.DataSais;
    if (!ContenuAvecPE(ds.CabContenu)) {
        TContenu contenu = ds.CabContenu;
        if (!AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, contenu))
            return true;
    }
    if (ds.ProtUC != 1 && ds.ProtUC != 6)
        return true;
    const TypPol pol = doc.FRecCan.CabPol;
    if ((pol == UNIPOL || pol == TSEPAREE) && doc.FerCables && doc.FerCables->DataDB().IsArme) {
        const TSourceData* source = doc.SourceNormale();
        if (!(source && source->FData.Frequence == 3))
            return true;
    }
    // Else an RCD or a link without PE upstream: on both sides when there is a backup.
    if (!normal || !DDROuSansPE(*normal))
        return false;
    return !backup || DDROuSansPE(*backup);
}

} // namespace fer
