/*
 * Sorts a circuit's earth faults into the kinds 1, 3 and 4 from its earth network, cable,
 * residual-current protection and upstream supply. Tests that give kind 1 come first, and only a
 * circuit that passes them all is divided between 3 and 4.
 */
#include "calcrules/earth_fault_kind.h"

#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "document/source_data.h"

namespace fer {

namespace {

bool ContenuSansPE(TContenu c)
{
    switch (c) {
    case TContenu::tcNeant:
    case TContenu::tc3P:
    case TContenu::tc3PN:
    case TContenu::tcPN:
    case TContenu::tc2P: return true;
    default: return false;
    }
}

bool CodeDDR(uint8_t code) { return (code >= 2 && code <= 5) || code == 7; }

} // namespace

int TypeProtDefaut(const TProjectDocument& doc, const TRecCir& rec)
{
    const TTypeReseauTerre terre = rec.ReseauTerre.TypeResTerre;
    TContenu contenu = rec.DataSais.CabContenu;
    const bool avecReseau = AdapteContenuResTerre(terre, contenu);
    // A zero PE section or a zero number of PE conductors is enough to count as no PE.
    if ((rec.DataForc.SPE == 0 || rec.DataForc.NBCPE == 0) && !avecReseau)
        return 1;
    const TSourceData* normale = doc.SourceNormale();
    const bool courantContinu = normale && normale->FData.Frequence == 3;
    const bool arme = doc.FerCables && doc.FerCables->DataDB().IsArme;
    const TypPol pol = doc.FRecCan.CabPol;
    if (arme && !courantContinu && (pol == UNIPOL || pol == TSEPAREE))
        return 1;

    const TCAmont* amont = doc.Amont();
    uint8_t codeDDR = rec.DataSais.ProtUC;
    int tempo = rec.CtrlX1.zzTempoDiff;
    // The upstream code and delay are taken together, so the tests below never mix one device's
    // code with another's delay.
    if (amont && rec.DataSais.ProtUC == 1 && (rec.DataSais.ProtBase == 15 || amont->FData.IsDDRInDistA)) {
        codeDDR = amont->FData.ProtUCA;
        tempo = amont->FData.TpDiffA;
    }
    // Every branch below gives 1, so their order does not affect the result.
    int result = 4;
    if (amont && amont->FSchemaA == 2 && tempo == 0)
        result = 1;
    else if (ContenuSansPE(contenu) && terre != TTypeReseauTerre::rt_CuNuTe)
        result = 1;
    else if (amont && amont->FData.NotPEA)
        result = 1;
    else if (CodeDDR(codeDDR))
        result = 1;
    // Kind 4 remains only with the short-circuit calculation on and an earth network that is not
    // rt_MesureTe.
    if (result == 4 && !(rec.IsCalcCC && terre != TTypeReseauTerre::rt_MesureTe))
        result = 3;
    return result;
}

} // namespace fer
