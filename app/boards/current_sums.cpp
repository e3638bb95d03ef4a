/*
 * Adds up the currents of one distribution's circuits as active and reactive parts, then derives
 * the total current, power factor, available current and powers. CumulIPhases drives this: it
 * filters circuits by mode and board, has CalculIDispoSousJdB work out each kind 10 circuit, which
 * it writes back, and ends with IDisponibleBilan and PuissancesBilan. GetPolariteAmont is separate
 * and settles a board's contents from its two feeders. Results leave through reference parameters,
 * and circuit positions count from 1.
 */
#include "boards/current_sums.h"

#include "calculation/power_rules.h"
#include "circuits/list_circuits.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

// These kinds escape diversity: CumulIPhases weights them 1 where another circuit takes kFoist or
// a busbar factor.
bool IsFeeder(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

double Sin(double cosPhi) { return std::sqrt(std::max(0.0, 1.0 - cosPhi * cosPhi)); }

// A mark of an index entry equals `s` ignoring case (as SameRef), without copying it.
template <std::size_t N>
bool SameText(const WideText<N>& field, const QString& s)
{
    // The field's units may sit at an odd address: compared from an aligned copy.
    char16_t units[N];
    std::memcpy(units, static_cast<const void*>(field.chars), sizeof units);
    const QStringView view(units, qsizetype(field.length()));
    return view.compare(s, Qt::CaseInsensitive) == 0;
}

// The positions to look at for the circuits of board `tab`: its own while the
// list gathers them (a calculation run), else the whole list.
std::vector<int> CandidatePositions(TListCircuits& circuits, const QString& tab)
{
    // The whole list also holds other boards' circuits, so the caller must still compare the board
    // mark at each position.
    if (const std::vector<int>* own = circuits.CircuitsOfBoard(tab))
        return *own;
    std::vector<int> all(size_t(circuits.Count()));
    for (int i = 1; i <= circuits.Count(); ++i)
        all[size_t(i - 1)] = i;
    return all;
}

} // namespace

// Sets the result in `busbar` only; the caller has to write the record, as CumulIPhases does.
void CalculIDispoSousJdB(TProjectDocument& doc, TRecCir& busbar, const QString& repTab, double factor)
{
    TListCircuits& circuits = doc.Circuits();
    const QString tab = repTab.trimmed();
    const QString jdb = busbar.CtrlX2.JdBAval.text();
    double p = 0, q = 0;
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* item = circuits.GetIdx(i);
        if (!SameText(item->Cir.TabAmont, tab) || !SameText(item->Cir.JdbAmont, jdb))
            continue;
        try {
            TRecCir c; // GetItems clears the whole record before reading it
            circuits.GetItems(i, c);
            const double o = CoefPuissancePhases(c.DataSais.CabContenu);
            const double ib = c.DataResult.IBC;
            const double cosPhi = std::min(1.0, double(c.DataSais.CosPhi));
            if (!std::isfinite(o * ib * cosPhi * c.DataSais.kUtil))
                continue; // a circuit in error adds nothing
            // Kind 8 is purely reactive: it lowers q, leaves p alone and its power factor is not
            // used.
            if (c.DataSais.TypRecepteur == 8) {
                q -= o * ib * c.DataSais.kUtil;
            } else {
                p += o * ib * cosPhi * c.DataSais.kUtil;
                q += o * ib * Sin(cosPhi) * c.DataSais.kUtil;
            }
        } catch (const EFerError& e) {
            ShowMessageEx(e.message());
        }
    }
    double current = 0;
    // Below this floor the division by p is skipped and the current stays 0, leaving the busbar's
    // whole rounded current available.
    if (p >= 0.01) {
        const double cosPhi = std::sqrt(1.0 / ((q / p) * (q / p) + 1.0));
        current = p * factor / (CoefPuissancePhases(busbar.DataSais.CabContenu) * cosPhi) * busbar.DataSais.KSimult;
    }
    // Only the busbar's own current is rounded, so the result can carry decimals: 100.4 A at kUtil
    // 1 less 30.25 A gives 69.75. It turns negative when the circuits draw more.
    busbar.CirConformite.IDispoSousJdB =
        float(std::nearbyint(double(busbar.DataResult.IBC) * double(busbar.DataSais.kUtil)) - current);
}

void CumulIPhases(TProjectDocument& doc, const QString& repTab, TContenu contenu, float& irThSurIz, uint8_t modes,
                  TBilanPuissance& bilan, float us, bool vide, float iAutorise, float& iDispo, float& sigmaI,
                  float& cosPhi, float kFoist, float inSurch)
{
    // 1.
    const double k = CoefPuissancePhases(contenu);
    double irTh = 0;
    // Outputs are cleared first, so a board without matching circuits reports zero sums rather
    // than the caller's old values.
    iDispo = sigmaI = cosPhi = 0;
    bilan.CompensationPReactive = 0;
    double p = 0, q = 0;
    // 2.
    TListCircuits& circuits = doc.Circuits();
    const QString tab = repTab.trimmed();
    const std::vector<int> positions = CandidatePositions(circuits, tab);
    for (const int i : positions) {
        const TIdx* item = circuits.GetIdx(i);
        // Capping at 7 keeps the shift inside the 8-bit mask. With kModesNormal (binary 110), mode
        // 1 tests bit 2 and passes, while mode 3 tests bit 8 and is skipped.
        const uint8_t mode = std::min<uint8_t>(item->Cir.ModeCir, 7);
        if (!(modes & (1u << mode)) || !SameText(item->Cir.TabAmont, tab))
            continue;
        try {
            TRecCir c; // GetItems clears the whole record before reading it
            circuits.GetItems(i, c);
            const uint8_t kind = c.DataSais.TypRecepteur;
            // A busbar circuit adds nothing itself, since the circuits under it are summed in
            // their own right; counting both would double the load.
            if (kind == 10) {
                CalculIDispoSousJdB(doc, c, tab, 1.0);
                doc.EcritCir(i, c, true, &c);
                continue;
            }
            const double o = CoefPuissancePhases(c.DataSais.CabContenu);
            const double ib = c.DataResult.IBC;
            const double util = c.DataSais.kUtil, simult = c.DataSais.KSimult;
            const double cp = c.DataSais.CosPhi, sp = Sin(cp);
            // A circuit whose numbers are not finite (it ends in error) adds nothing to the balance.
            if (!std::isfinite(o * ib * util * simult * cp) || !std::isfinite(double(c.DataResult.IrthMax)))
                continue;
            if (kind == 8) {
                // The compensation gathered here is what PuissancesBilan later reads to work out
                // the uncompensated current.
                q -= o * ib * util;
                bilan.CompensationPReactive += c.PuisCir;
            } else if (!c.DataSais.JdbAmont.isEmpty()) {
                // A circuit under a busbar counts once, however many circuits
                // feed that busbar: with the largest diversity factor of them
                // (1 for a feeder); not at all when no circuit feeds it.
                const QString jdb = c.DataSais.JdbAmont.text();
                bool fed = false;
                double v = 0;
                // Searches the same positions for circuits whose downstream busbar is this one.
                // Two of them with KSimult 0.6 and 0.8 give v = 0.8. A feeder kind stops at the
                // first match, because its weight is fixed at 1.
                for (const int j : positions) {
                    const TIdx* bar = circuits.GetIdx(j);
                    if (!SameText(bar->Cir.TabAmont, tab) || !SameText(bar->Cir.JdBAval, jdb))
                        continue;
                    fed = true;
                    if (IsFeeder(kind)) {
                        v = 1;
                        break;
                    }
                    TRecCir b; // cleared by GetItems
                    circuits.GetItems(j, b);
                    v = std::max(v, double(b.DataSais.KSimult));
                }
                if (fed) {
                    p += o * ib * cp * util * simult * v;
                    q += o * ib * sp * util * simult * v;
                }
            } else {
                const double v = IsFeeder(kind) ? 1.0 : double(kFoist);
                p += o * ib * cp * util * simult * v;
                q += o * ib * sp * util * simult * v;
            }
            // Scaled from the circuit's phase coefficient to the board's: if o is a third of k, 30
            // A counts as 10 A.
            irTh += double(c.DataResult.IrthMax) * o / k;
        } catch (const EFerError& e) {
            ShowMessageEx(e.message());
            // An error ends the summing, yet the totals reached so far still go through the steps
            // below. CalculIDispoSousJdB instead goes on to the next circuit.
            break;
        }
    }
    // 3-5.
    if (p >= 0.01) {
        // With p = 3 and q = 4 the power factor is 0.6 and the current 5 / k. Since q is squared,
        // a surplus of compensation lowers the power factor just as a lack of it does.
        cosPhi = float(std::sqrt(1.0 / ((q / p) * (q / p) + 1.0)));
        sigmaI = float(p / (k * double(cosPhi)));
    }
    // Needs sigmaI, and the powers below need iDispo, sigmaI and cosPhi, so this order must hold.
    iDispo = IDisponibleBilan(vide, iAutorise, sigmaI);
    irThSurIz = inSurch > 1 ? float(irTh / inSurch) : 0.0f;
    // 6.
    PuissancesBilan(doc, us, contenu, iAutorise, iDispo, sigmaI, cosPhi, bilan);
}

float IDisponibleBilan(bool vide, float iAutorise, float sigmaI)
{
    // The difference is rounded, not its terms: 100 less 37.5 is 62.5, which becomes 62. An
    // overloaded side gives a negative value.
    return vide ? 0.0f : float(std::nearbyint(double(iAutorise) - double(sigmaI)));
}

void PuissancesBilan(const TProjectDocument& doc, float us, TContenu contenu, float iAutorise, float iDispo,
                     float sigmaI, float cosPhi, TBilanPuissance& bilan)
{
    auto power = [&](double i) { return float(CalculIPhaseEquil(doc, us, contenu, false, i, cosPhi)); };
    // Without compensation the uncompensated figures equal the allowed ones. With it, the current
    // must be set before the power computed from it.
    if (bilan.CompensationPReactive > 1e-4f) {
        bilan.INonCompense = float(CalculCourantCosPhi(us, contenu, cosPhi, bilan.CompensationPReactive, iAutorise));
        bilan.PNonCompense = power(bilan.INonCompense);
    } else {
        bilan.INonCompense = iAutorise;
        bilan.PNonCompense = power(iAutorise);
    }
    bilan.PAutorise = power(iAutorise);
    bilan.PDisponible = power(iDispo);
    bilan.SigmaPTab = power(sigmaI);
}

// Returns the contents and leaves `rec` unchanged, except that a normal source with NatSource 8
// also rewrites its ContenuTab.
TContenu GetPolariteAmont(TProjectDocument& doc, TRecTab& rec, TContenu defaut, bool backup)
{
    using C = TContenu;
    const QString refN = rec.TabData.CircAmontN.text().trimmed(), refS = rec.TabData.CircAmontS.text().trimmed();
    C result = defaut;
    if (!refN.isEmpty() && !refS.isEmpty() && refN.compare(refS, Qt::CaseInsensitive) != 0) {
        // `defaut` belongs to the side asked for; the other starts at tcNeant so that `side` looks
        // it up.
        C n = backup ? C::tcNeant : defaut, s = backup ? defaut : C::tcNeant;
        auto side = [&](const QString& ref, const TSourceData* src, C& c) {
            // A matching source overrides even the default, while a feeder circuit is read only
            // for a side still at tcNeant.
            if (src && ref.compare(src->FData.Repere.text(), Qt::CaseInsensitive) == 0) {
                c = src->FData.NatureAlim;
            } else if (c == C::tcNeant) {
                TRecCir feeder{};
                if (doc.LitCir(ref, feeder))
                    c = feeder.DataSais.CabContenu;
            }
        };
        side(refN, doc.SourceNormale(), n);
        side(refS, doc.SourceSecours(), s);
        auto either = [&](C a, C b) { return n == a || n == b || s == a || s == b; };
        // When just one side is tc3PPEN the other wins: tc3PPEN with tc3PN gives tc3PN. The later
        // tests run in priority order, so tc3PN with tc2P gives tc3PNT.
        if ((n == C::tc3PPEN) != (s == C::tc3PPEN))
            result = n == C::tc3PPEN ? s : n;
        else if (n == s)
            result = n;
        else if (either(C::tc3PNT, C::tc3PN))
            result = C::tc3PNT;
        else if (either(C::tcPNT, C::tcPN))
            result = C::tcPNT;
        else if (either(C::tc2P, C::tc2PT))
            result = C::tc2PT;
        else
            result = n;
    }
    // A direct-current battery feeds two poles.
    const TSourceData* normal = doc.SourceNormale();
    // Applies to `defaut` too, when no feeders were combined. Values 8 to 11 pass unchanged;
    // otherwise tc3PNT becomes tc2PT and tc3PN becomes tc2P.
    if (normal && normal->FData.NatSource == 8) {
        auto dc = [](C c) {
            const uint8_t v = static_cast<uint8_t>(c);
            if (v >= 8 && v <= 11)
                return c;
            const bool pe = c == C::tc3PT || c == C::tc3PNT || c == C::tcPNT || c == C::tc3PPEN;
            return pe ? C::tc2PT : C::tc2P;
        };
        TTabHorsData h = rec.HorsData;
        h.ContenuTab = dc(h.ContenuTab);
        rec.HorsData = h;
        result = dc(result);
    }
    return result;
}

} // namespace fer
