/*
 * Works out the earth network that stands in for a cable's protective conductor: resistance and
 * reactance of its three runs, their smallest section, the contents to show and the values carried
 * from one circuit to the next. For the impedances a run counts when length × number × section is
 * positive. The section functions share PlusPetiteSection. MemoResTerre saves a network in the
 * document, and InitResTerreDefaut later fills the gaps of another from it.
 */
#include "calculation/earth_network.h"

#include "document/project_document.h"
#include "records/cir_parts.h"
#include "records/rec_cir.h"

namespace fer {

// The result tells whether the network kind replaces the conductor, not whether `contenu` changed:
// tc3P stays as it is and still gives true.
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

namespace {

bool Present(const TElementResTerre& e) { return double(e.Long) * double(e.Nbre) * double(e.SectionCu) > 0; }

} // namespace

// Conductors in parallel divide both values. With a coefficient of 18, a length of 100 and 2
// conductors of section 50, r = 18 / 1000 × 100 / 2 / 50 = 0.018. The reactance per metre is taken
// as it stands, without the default.
void CalculRXElementTerre(const TProjectDocument& doc, const TElementResTerre& e, double& r, double& x)
{
    r = x = 0;
    if (double(e.Long) * double(e.Nbre) * double(e.SectionCu) <= 0)
        return;
    r = double(doc.FRecCan.DefVar.R0_20_CU) / 1000.0 * e.Long / e.Nbre / e.SectionCu;
    x = double(e.XTeParM) / 1000.0 * e.Long / e.Nbre;
}

// On a run that is present, 0 means "not given", so a reactance of exactly 0 cannot be kept.
void DefautXTeParM(const TProjectDocument& doc, TElementResTerre& e)
{
    if (Present(e) && e.XTeParM == 0)
        e.XTeParM = doc.FOptCalc.OptCalcCab.XTeParM;
}

void CalculRXResTerre(const TProjectDocument& doc, TResTerre& res, bool avecCP)
{
    // The runs only: a measured network's impedance is the fault loop's to
    // take (Zboucle), not a resistance added in series.
    const double rho = doc.FRecCan.DefVar.R0_20_CU;
    double rte = 0, xte = 0;
    // Each run is changed in a copy and written back, so the default reactance stays in the
    // record. Without avecCP, CP is neither added nor modified.
    for (int i = 0; i < (avecCP ? 3 : 2); ++i) {
        TElementResTerre e = i == 0 ? res.CPP1 : i == 1 ? res.CPP2 : res.CP;
        DefautXTeParM(doc, e);
        if (Present(e)) {
            rte += e.Long * rho / e.Nbre / e.SectionCu;
            xte += double(e.XTeParM) / 1000.0 * e.Long / e.Nbre;
        }
        if (i == 0)
            res.CPP1 = e;
        else if (i == 1)
            res.CPP2 = e;
        else
            res.CP = e;
    }
    if (rte > 0)
        rte /= 1000;
    res.Rte = float(rte);
    res.Xte = float(xte);
}

// Covers the CP run alone and leaves the record untouched: no default is filled in, so an XTeParM
// of 0 gives x = 0.
void CalculRXCPResTerre(const TProjectDocument& doc, const TResTerre& res, double& r, double& x)
{
    r = x = 0;
    const TElementResTerre cp = res.CP;
    if (res.TypeResTerre == TTypeReseauTerre::rt_SansResTe || !Present(cp))
        return;
    r = cp.Long * double(doc.FRecCan.DefVar.R0_20_CU) / cp.Nbre / cp.SectionCu / 1000;
    x = double(cp.XTeParM) / 1000.0 * cp.Long / cp.Nbre;
}

// The reactances per metre and the totals Rte and Xte keep their values.
void EffaceElementsResTerre(TResTerre& res)
{
    for (TElementResTerre* e : {&res.CPP1, &res.CPP2, &res.CP})
        e->Long = 0, e->Nbre = 0, e->SectionCu = 0;
}

namespace {

// Starting value of the search for a minimum and mark of an absent run. It is compared for exact
// equality, so it must be assigned as is, never computed.
constexpr double kSansElement = 2147483647.0;

// Number × section of each run (0 without length), the sentinel when not
// positive; the least of them and the first run holding it.
double PlusPetiteSection(const TResTerre& res, int minLong, int& limitant, int& dernier)
{
    // For 1 × 50, 2 × 25 and 1 × 95 the least is 50, `limitant` is 1 and `dernier` is 2.
    double least = kSansElement;
    limitant = dernier = 0;
    for (int i = 0; i < 3; ++i) {
        const TElementResTerre e = i == 0 ? res.CPP1 : i == 1 ? res.CPP2 : res.CP;
        double v = e.Long >= minLong ? double(e.Nbre) * double(e.SectionCu) : 0.0;
        if (!(v > 0))
            v = kSansElement;
        if (v < least) {
            least = v, limitant = i + 1, dernier = i + 1;
        } else if (v == least && v != kSansElement) {
            dernier = i + 1; // a tie goes to the later run
        }
    }
    return least;
}

} // namespace

double SectionMinResTerre(const TResTerre& res)
{
    int first = 0, last = 0;
    const double least = PlusPetiteSection(res, 1, first, last);
    return least == kSansElement ? 0.0 : least;
}

// While a theoretical section is being calculated, the stored sections only decide which run
// limits. The result is then SteTheo times that run's number: 35 with 2 conductors gives 70.
double SectionCuResTerre(const TProjectDocument& doc, const TResTerre& res)
{
    int first = 0, last = 0;
    const double least = PlusPetiteSection(res, 1, first, last);
    if (least == kSansElement)
        return 0;
    if (doc.FRecCan.IsCalcSteTheoEnCours) {
        const TElementResTerre e = first == 1 ? res.CPP1 : first == 2 ? res.CPP2 : res.CP;
        return double(res.SteTheo) * static_cast<uint8_t>(e.Nbre & 0xFF);
    }
    return least;
}

// Gives a position, not a yes or no: 1 for CPP1, 2 for CPP2, 3 for CP, the later one on a tie, and
// 0 when no run counts.
uint8_t SectionTerreSuffisante(const TResTerre& res)
{
    int first = 0, last = 0;
    const double least = PlusPetiteSection(res, 1, first, last);
    return least == kSansElement ? 0 : uint8_t(last);
}

TContenu ContenuAfficheAvecTerre(const TRecCir& rec, TContenu contenu)
{
    // The adapted copy is dropped; the call only tests the network kind. The answer depends on
    // `contenu`, and whatever the switch does not list shows as tc3PNT.
    TContenu c = rec.DataSais.CabContenu;
    if (!AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, c))
        return contenu;
    switch (contenu) {
    case TContenu::tc3P: return TContenu::tc3PT;
    case TContenu::tcPN: return TContenu::tcPNT;
    case TContenu::tc2P: return TContenu::tc2PT;
    case TContenu::tc1P: return TContenu::tc1PT;
    default: return TContenu::tc3PNT;
    }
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

// Lengths are not remembered, since InitResTerreDefaut restores only numbers, sections and
// reactances for the runs.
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
    // Without remembering, only a missing reactance is filled in; numbers, sections and totals
    // stay as they are.
    if (!RemembersNetworks(doc, res)) {
        for (int i = 0; i < 3; ++i) {
            TElementResTerre& e = *Elements(res, i);
            if (!(e.XTeParM > 0))
                e.XTeParM = defaultX;
        }
        return;
    }
    const TLastResTerre& last = doc.FRecCan.LastResTerre;
    // One zero replaces the pair: Rte 0.5 with Xte 0 takes both remembered values, so the two come
    // from the same network.
    if (res.Rte * res.Xte == 0) {
        res.Rte = last.LastRte;
        res.Xte = last.LastXte;
    }
    for (int i = 0; i < 3; ++i) {
        TElementResTerre& e = *Elements(res, i);
        // The two integers are multiplied first, as the stored record does.
        if (float(int32_t(e.Long) * int32_t(e.Nbre)) * e.SectionCu == 0) {
            // A run of length 0 comes here even if its number and section were given. Its length
            // stays 0, so it remains absent until one is entered.
            e.Nbre = last.LastNte[i];
            e.SectionCu = last.LastSte[i];
        }
        e.XTeParM = last.XTeParM[i] > 0 ? last.XTeParM[i] : defaultX;
    }
}

} // namespace fer
