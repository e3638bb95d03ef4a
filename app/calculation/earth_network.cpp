#include "calculation/earth_network.h"

#include "document/project_document.h"
#include "records/cir_parts.h"

namespace fer {

bool AdapteContenuResTerre(TTypeReseauTerre kind, TContenu& contenu)
{
    if (kind != TTypeReseauTerre::rt_MesureTe && kind != TTypeReseauTerre::rt_CuNuTe)
        return false;
    switch (contenu) {
    case TContenu::tc3PT: contenu = TContenu::tc3P; break;
    case TContenu::tc3PNT: contenu = TContenu::tc3PN; break;
    case TContenu::tcPNT: contenu = TContenu::tcPN; break;
    case TContenu::tc3PPEN: contenu = TContenu::tc3PN; break;
    case TContenu::tc2PT: contenu = TContenu::tc2P; break;
    case TContenu::tc1PT: contenu = TContenu::tc1P; break;
    default: break;
    }
    return true;
}

void CalculRXElementTerre(const TProjectDocument& doc, const TElementResTerre& e, double& r, double& x)
{
    r = x = 0;
    if (double(e.Long) * double(e.Nbre) * double(e.SectionCu) <= 0)
        return;
    r = double(doc.FRecCan.DefVar.R0_20_CU) / 1000.0 * e.Long / e.Nbre / e.SectionCu;
    x = double(e.XTeParM) / 1000.0 * e.Long / e.Nbre;
}

void CalculRXResTerre(const TProjectDocument& doc, TResTerre& res, bool avecCP)
{
    res.Rte = res.Xte = 0;
    if (res.TypeResTerre == TTypeReseauTerre::rt_MesureTe) {
        // A measured network is known by its impedance only: leaving it out
        // would make every fault loop through it look stronger than it is.
        res.Rte = res.ZteMesure;
        return;
    }
    if (res.TypeResTerre != TTypeReseauTerre::rt_CuNuTe)
        return;
    double r = 0, x = 0, sr = 0, sx = 0;
    CalculRXElementTerre(doc, res.CPP1, r, x);
    sr += r, sx += x;
    CalculRXElementTerre(doc, res.CPP2, r, x);
    sr += r, sx += x;
    if (avecCP) {
        CalculRXElementTerre(doc, res.CP, r, x);
        sr += r, sx += x;
    }
    res.Rte = float(sr);
    res.Xte = float(sx);
}

namespace {

bool RemembersNetworks(const TProjectDocument& doc, const TResTerre& res)
{
    return doc.FOptCalc.OptCalcCab.PresenceReseauTerre &&
           (res.TypeResTerre == TTypeReseauTerre::rt_MesureTe || res.TypeResTerre == TTypeReseauTerre::rt_CuNuTe);
}

TElementResTerre* Elements(TResTerre& res, int i) { return i == 0 ? &res.CPP1 : i == 1 ? &res.CPP2 : &res.CP; }
const TElementResTerre* Elements(const TResTerre& res, int i)
{
    return i == 0 ? &res.CPP1 : i == 1 ? &res.CPP2 : &res.CP;
}

} // namespace

void MemoResTerre(TProjectDocument& doc, const TResTerre& res)
{
    if (!RemembersNetworks(doc, res))
        return;
    TLastResTerre& last = doc.FRecCan.LastResTerre;
    last.LastRte = res.Rte;
    last.LastXte = res.Xte;
    for (int i = 0; i < 3; ++i) {
        const TElementResTerre& e = *Elements(res, i);
        last.LastNte[i] = static_cast<uint8_t>(e.Nbre & 0xFF);
        last.LastSte[i] = e.SectionCu;
        last.XTeParM[i] = e.XTeParM;
    }
}

void InitResTerreDefaut(const TProjectDocument& doc, TResTerre& res)
{
    const float defaultX = doc.FOptCalc.OptCalcCab.XTeParM;
    if (!RemembersNetworks(doc, res)) {
        for (int i = 0; i < 3; ++i) {
            TElementResTerre& e = *Elements(res, i);
            if (!(e.XTeParM > 0))
                e.XTeParM = defaultX;
        }
        return;
    }
    const TLastResTerre& last = doc.FRecCan.LastResTerre;
    if (res.Rte * res.Xte == 0) {
        res.Rte = last.LastRte;
        res.Xte = last.LastXte;
    }
    for (int i = 0; i < 3; ++i) {
        TElementResTerre& e = *Elements(res, i);
        // The two integers are multiplied first, as the stored record does.
        if (float(int32_t(e.Long) * int32_t(e.Nbre)) * e.SectionCu == 0) {
            e.Nbre = last.LastNte[i];
            e.SectionCu = last.LastSte[i];
        }
        e.XTeParM = last.XTeParM[i] > 0 ? last.XTeParM[i] : defaultX;
    }
}

} // namespace fer
