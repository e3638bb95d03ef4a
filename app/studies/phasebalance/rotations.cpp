/*
 * Chooses which phase of each downstream distribution goes on which phase of the board.
 * ListeItemsEquil builds the items, and BalanceRotations sorts them by spread and places them one
 * after another against a running total. The whole arrangement is then turned so that the fixed
 * loads are back on their own phases, and the totals are taken again without them. The steps
 * depend on their order: AffectePhases expects entries already sorted by EcartPhases.
 */
#include "studies/phasebalance/rotations.h"
#include "document/balance_state.h"

#include "document/project_document.h"
#include "studies/common/phase_vectors.h"

#include <cmath>
#include <utility>

namespace fer {

namespace {

const QString kFixes = QStringLiteral("Fixes");

TCumul Vecteur(float i, float cos)
{
    TCumul v;
    AjouteCumul(false, v, v, cos, i);
    return v;
}

// A factor of 0.01 or less counts the whole current as reactive; otherwise 10 A at 0.8 has an
// active part of 8. An entry of 0.01 A or less is skipped and leaves its totals as they were, so
// callers clear them first where that matters.
void VecteursPhases(TRepPhCirTriList& liste)
{
    for (auto& it : liste)
        for (int i = 0; i < 3; ++i) {
            const float ib = it->RepPhase[i].IbPh;
            if (!(ib > 0.01f))
                continue;
            const float c = it->RepPhase[i].CosFiPh;
            it->CumulLigne[i] = TCumul{ib, ib * c, c <= 0.01f ? ib : PartReactive(ib, c)};
            const float j = it->RepPhaseInst[i].IbPh;
            it->CumulLigneInst[i] =
                TCumul{j, j * c, it->RepPhaseInst[i].CosFiPh <= 0.01f ? j : PartReactive(j, c)};
        }
}

// Adds to the items after `from` as well; Decale overwrites their totals when their turn comes.
void CumulPhases(TRepPhCirTriList& liste, size_t from)
{
    for (size_t q = from; q < liste.size(); ++q) {
        TRepPhCirTri& it = *liste[q];
        for (int i = 0; i < 3; ++i)
            AjouteCumul(false, it.CumulLigne[i], it.CumulLigne[i], it.RepPhase[i].CosFiPh, it.RepPhase[i].IbPh);
    }
}

// Seeds the running total, overwriting what the first item held.
void PremierCumul(TRepPhCirTri& it)
{
    for (int i = 0; i < 3; ++i)
        it.CumulLigne[i] = Vecteur(it.RepPhase[i].IbPh, it.RepPhase[i].CosFiPh);
}

// Item P takes the total of the items before it, which gives its place to the running total.
void Decale(TRepPhCirTriList& liste, size_t p, TCumulLig& t)
{
    // With 10, 20 and 30 A on a phase, alternating this with CumulPhases leaves 0, 10 and 60: the
    // last item ends with the full total, the others with the sum of those before them.
    liste[p]->CumulLigne = liste[p - 1]->CumulLigne;
    liste[p - 1]->CumulLigne = t;
    t = liste[p]->CumulLigne;
}

int TrouveFixes(const TRepPhCirTriList& liste)
{
    for (size_t q = 0; q < liste.size(); ++q)
        if (liste[q]->Repere == kFixes)
            return int(q);
    return -1;
}

} // namespace

void InitRepPhCirTri(TRepPhCirTri& item) { item = TRepPhCirTri{}; }

int ListeItemsEquil(TEquilRun& run, TRepPhCirTriList& liste, int noTab)
{
    // A number outside the list adds nothing, not even the item of the fixed loads.
    if (noTab < 1 || noTab > run.Lst.Count())
        return int(liste.size());
    run.Lst.Items(noTab).NotPermutable = false;
    auto entries = [](TPhases (&out)[3], const TPhaseGroup& g) {
        for (int i = 0; i < 3; ++i)
            out[i] = TPhases{QChar(u'1' + i), g.I[i], g.Cos[i]};
    };
    for (int j = 1; j <= run.Lst.Count(); ++j) {
        const TPhasesDistrib& d = run.Lst.Items(j);
        if (d.NoTabAmont != noTab || !EstTriphase(d.Polarite))
            continue;
        const TPhaseGroup flot = LitGroupe(d, TGroupe::Flot);
        // Compared in whole amperes: 10.2, 10.9 and 10.0 count as even, and such a distribution
        // gets no item, as turning it would gain next to nothing.
        const auto t1 = std::trunc(flot.I[0]), t2 = std::trunc(flot.I[1]), t3 = std::trunc(flot.I[2]);
        if (t1 == t2 && t1 == t3)
            continue;
        auto it = std::make_unique<TRepPhCirTri>();
        it->Repere = d.Nom.text();
        entries(it->RepPhase, flot);
        entries(it->RepPhaseInst, LitGroupe(d, TGroupe::FlotInst));
        liste.push_back(std::move(it));
    }
    const TPhasesDistrib& tab = run.Lst.Items(noTab);
    auto fixes = std::make_unique<TRepPhCirTri>();
    fixes->Repere = kFixes;
    entries(fixes->RepPhase, LitGroupe(tab, TGroupe::Fixe));
    entries(fixes->RepPhaseInst, LitGroupe(tab, TGroupe::FixeInst));
    liste.push_back(std::move(fixes));
    return int(liste.size());
}

// Sorts the entries in place, largest first, each keeping its own phase number. Currents of 12, 30
// and 20 become 30, 20, 12 from phases 2, 3, 1, a spread of 18.
float EcartPhases(TRepPhCirTri& item)
{
    TPhases* e = item.RepPhase;
    if (e[1].IbPh > e[0].IbPh)
        std::swap(e[0], e[1]);
    if (e[2].IbPh > e[0].IbPh)
        std::swap(e[0], e[2]);
    if (e[1].IbPh < e[2].IbPh)
        std::swap(e[1], e[2]);
    return e[0].IbPh - e[2].IbPh;
}

// Totals of 5, 9 and 7 give the ranks 1, 2, 0.
void OrdrePhasesTotal(const TCumulLig& total, int rang[3])
{
    rang[0] = 0, rang[1] = 1, rang[2] = 2;
    if (total[1].Iabs > total[0].Iabs)
        std::swap(rang[0], rang[1]);
    if (total[2].Iabs > total[rang[0]].Iabs)
        std::swap(rang[0], rang[2]);
    if (total[rang[1]].Iabs < total[rang[2]].Iabs)
        std::swap(rang[1], rang[2]);
}

void AffectePhases(TRepPhCirTri& item, const TCumulLig& total)
{
    int rang[3];
    OrdrePhasesTotal(total, rang);
    // A copy is needed because the assignments overwrite the entries they read. On totals of 5, 9
    // and 7, entries of 30, 20 and 12 land as 30, 12, 20.
    const TPhases old[3] = {item.RepPhase[0], item.RepPhase[1], item.RepPhase[2]};
    item.RepPhase[rang[0]] = old[2];
    item.RepPhase[rang[1]] = old[1];
    item.RepPhase[rang[2]] = old[0];
}

int BalanceRotations(TEquilRun& run, TRepPhCirTriList& liste, int noTab, uint8_t mode)
{
    // In the backup pass an item of mode 2 is not rotated; its totals are taken with the phases as
    // they stand.
    const bool rotate =
        mode == 1 || (mode == 3 && noTab >= 1 && noTab <= run.Lst.Count() && run.Lst.Items(noTab).Mode != 2);
    const int n = ListeItemsEquil(run, liste, noTab);
    // A single item is the fixed loads alone: nothing to rotate, and no totals are computed.
    if (n <= 1)
        return n;
    TCumulLig t;
    VecteursPhases(liste);
    if (rotate) {
        for (auto& it : liste)
            it->EcartMax = EcartPhases(*it);
        // A bubble sort by decreasing spread that keeps equal spreads in their order.
        for (size_t end = liste.size(); end > 1; --end)
            for (size_t q = 1; q < end; ++q)
                if (liste[q]->EcartMax > liste[q - 1]->EcartMax)
                    std::swap(liste[q], liste[q - 1]);
    }
    PremierCumul(*liste[0]);
    int fixes = -1;
    if (rotate && (liste.back()->EcartMax > 0 || liste.back()->IbMoyenTab <= 0.01f)) {
        for (size_t p = 1; p < liste.size(); ++p) {
            Decale(liste, p, t);
            AffectePhases(*liste[p], liste[p]->CumulLigne);
            CumulPhases(liste, p);
        }
        fixes = TrouveFixes(liste);
        if (fixes >= 0) {
            // Copied by value, as the loop below rewrites the fixed item too.
            const TPhases ref[3] = {liste[size_t(fixes)]->RepPhase[0], liste[size_t(fixes)]->RepPhase[1],
                                    liste[size_t(fixes)]->RepPhase[2]};
            BalanceState(run.doc).MemRepFixe = QString(ref[0].NuPh) + ref[1].NuPh + ref[2].NuPh;
            for (auto& it : liste) {
                const TRepPhCirTri old = *it;
                for (int p = 0; p < 3; ++p) {
                    // With the fixed loads in the order "231", the entry in place 1 moves to 2, 2
                    // to 3 and 3 to 1. The same turn applies to each item, so what shares a phase
                    // still shares it. A number outside 1 to 3 leaves the entry in place.
                    int to = ref[p].NuPh.unicode() - u'1';
                    if (to < 0 || to > 2)
                        to = p;
                    it->RepPhase[to] = old.RepPhase[p];
                    it->CumulLigne[to] = old.CumulLigne[p];
                }
            }
        }
    } else {
        fixes = TrouveFixes(liste);
    }
    // The totals of the chosen rotations, the fixed loads left out.
    t = TCumulLig{};
    // Emptied rather than removed, so the item count returned still holds.
    if (fixes >= 0)
        InitRepPhCirTri(*liste[size_t(fixes)]);
    // Needed because VecteursPhases skips tiny currents and would leave the totals of the first
    // round there.
    for (auto& it : liste)
        it->CumulLigne = TCumulLig{};
    VecteursPhases(liste);
    PremierCumul(*liste[0]);
    for (size_t p = 1; p < liste.size(); ++p) {
        Decale(liste, p, t);
        CumulPhases(liste, p);
    }
    return n;
}

} // namespace fer
