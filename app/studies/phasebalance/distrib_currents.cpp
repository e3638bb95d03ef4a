/*
 * Works out the phase currents of the distributions in a balancing run and carries them into their
 * records. CalculIDistrib fills a list item from its three-phase circuits and from the items it
 * feeds, so those must hold their groups before the item above them is computed. The sums of an
 * item are made on cumuls and turned back into currents and power factors when they are stored.
 * Compensation, mean current and record totals then start from these stored groups, while other
 * functions give the totals of a feeder, a supply or a board.
 */
#include "studies/phasebalance/distrib_currents.h"
#include "document/balance_state.h"

#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "studies/phasebalance/distrib_list.h"
#include "studies/common/distribution_fields.h"
#include "studies/phasebalance/phase_rows.h"
#include "studies/common/phase_vectors.h"
#include "studies/common/study_services.h"

#include <cmath>
#include <exception>

namespace fer {

namespace {

void Ajoute(TCumulLig& into, const TPhaseGroup& g)
{
    for (int p = 0; p < 3; ++p)
        AjouteCumul(false, into[p], into[p], g.Cos[p], g.I[p]);
}

TPhaseGroup EnGroupe(const TCumulLig& c)
{
    TPhaseGroup g;
    CumulVersIPhases(c, g.I, g.Cos);
    return g;
}

} // namespace

bool CourantsEquilibres(const TPhaseGroup& g)
{
    // 0.1 A between the currents as they were typed: 10.1 and 10.0 stored as
    // singles differ by 0.10000038, which is still 0.1 A.
    constexpr float kEcart = 0.1f + 1e-4f;
    // The three pairs are all compared because the tolerance does not carry over: 10.0, 10.1 and
    // 10.2 A pass as neighbours, but the first and last differ by 0.2 A and fail.
    return std::fabs(g.I[0] - g.I[1]) <= kEcart && std::fabs(g.I[0] - g.I[2]) <= kEcart &&
           std::fabs(g.I[1] - g.I[2]) <= kEcart;
}

int NoDistribEquil(const TEquilRun& run, const QString& ref)
{
    if (ref.isEmpty())
        return 0;
    for (int k = 1; k <= run.Lst.Count(); ++k)
        if (run.Lst.Items(k).Nom.equals(ref, Qt::CaseInsensitive))
            return k;
    return 0;
}

float KSimultCirAmont(TProjectDocument& doc, const QString& tab, const QString& jdb)
{
    float k = 1;
    PourCircuitsDe(doc, tab, [&](int no, const TIdx& e) {
        if (!SameRef(e.Cir.JdBAval, jdb))
            return true;
        TRecCir rec{};
        if (doc.LitCir(no, rec))
            k = rec.DataSais.KSimult;
        // Returning false ends the walk at the first circuit that feeds the sub-busbar. If that
        // circuit cannot be read, k keeps its value of 1.
        return false;
    });
    return k;
}

// Sums in local cumuls and overwrites the groups of item k, so a second call does not add to the
// first. The groups are stored again after each circuit that counts; an item without such a
// circuit keeps the groups it had.
void CalculIDistrib(TEquilRun& run, const QString& ref, int k, uint8_t mode)
{
    if (k < 1 || k > run.Lst.Count())
        return;
    TProjectDocument& doc = run.doc;
    TCumulLig flot, fixe, term, flotI, fixeI, termI;
    const float k0 = run.Lst.Items(k).KFoison;
    PourCircuitsDe(doc, ref, [&](int no, const TIdx& e) {
        const uint8_t m = e.Cir.ModeCir;
        if (m != 2 && m != mode)
            return true;
        TRecCir rec{};
        if (!doc.LitCir(no, rec) || !EstTriphase(rec.DataSais.CabContenu) || rec.DataSais.TypRecepteur == 10)
            return true;
        const uint8_t type = rec.DataSais.TypRecepteur;
        if (EstCirDistrib(type)) {
            const int j = NoDistribEquil(run, rec.CtrlX2.RepAval.text());
            if (j > 0) {
                const TPhasesDistrib& aval = run.Lst.Items(j);
                const TPhaseGroup af = LitGroupe(aval, TGroupe::Flot);
                const TPhaseGroup afi = LitGroupe(aval, TGroupe::FlotInst);
                // Turning the phases of three nearly equal currents changes next to nothing, so
                // they join the fixed part. The installed currents follow the same choice, which
                // is made on af alone, to keep both sets of groups built alike.
                if (CourantsEquilibres(af)) {
                    Ajoute(fixe, af);
                    Ajoute(fixeI, afi);
                } else {
                    Ajoute(flot, af);
                    Ajoute(flotI, afi);
                }
                Ajoute(fixe, LitGroupe(aval, TGroupe::Fixe));
                Ajoute(fixeI, LitGroupe(aval, TGroupe::FixeInst));
            }
        } else {
            const bool capa = type == 8;
            float kf = k0;
            // Capacitors are not reduced. Another circuit on a sub-busbar takes the KSimult of the
            // circuit that feeds the busbar, in place of the item's own KFoison.
            if (capa)
                kf = 1;
            else if (!rec.DataSais.JdbAmont.isEmpty())
                kf = KSimultCirAmont(doc, ref, rec.DataSais.JdbAmont.text());
            const float cos = CosPhiEquil(rec);
            // With IBC 100, kUtil 0.8, kf 0.9 and KSimult 1 this gives 72 A; ii leaves kf out and
            // gives 80 A.
            const float i = rec.DataResult.IBC * rec.DataSais.kUtil * kf * rec.DataSais.KSimult;
            const float ii = rec.DataResult.IBC * rec.DataSais.kUtil * rec.DataSais.KSimult;
            // term holds the circuits without the downstream distributions. CumulLigneDistrib adds
            // those from their own items and would count them twice if they were included here.
            AjouteTriphase(term, capa, i, cos);
            AjouteTriphase(fixe, capa, i, cos);
            AjouteTriphase(termI, capa, ii, cos);
            AjouteTriphase(fixeI, capa, ii, cos);
        }
        TPhasesDistrib& d = run.Lst.Items(k);
        EcritGroupe(d, TGroupe::Flot, EnGroupe(flot));
        EcritGroupe(d, TGroupe::Fixe, EnGroupe(fixe));
        EcritGroupe(d, TGroupe::FlotInst, EnGroupe(flotI));
        EcritGroupe(d, TGroupe::FixeInst, EnGroupe(fixeI));
        const TPhaseGroup t = EnGroupe(term), ti = EnGroupe(termI);
        d.ITriTerm = t.I[2];
        d.CosTriTerm = t.Cos[2];
        d.ITriTermInst = ti.I[2];
        d.CosTriTermInst = ti.Cos[2];
        return true;
    });
}

TCumulLig CumulLigneDistrib(const TEquilRun& run, int k)
{
    TCumulLig out;
    for (int j = 1; j <= run.Lst.Count(); ++j) {
        const TPhasesDistrib& d = run.Lst.Items(j);
        if (d.NoTabAmont != k || !EstTriphase(d.Polarite))
            continue;
        Ajoute(out, LitGroupe(d, TGroupe::Flot));
        Ajoute(out, LitGroupe(d, TGroupe::Fixe));
    }
    // A k outside the list is accepted: the loop above still collects the items that name it as
    // their upstream, and only the terminal loads are left out.
    if (k >= 1 && k <= run.Lst.Count()) {
        const TPhasesDistrib& d = run.Lst.Items(k);
        AjouteTriphase(out, false, d.ITriTerm, d.CosTriTerm);
    }
    return out;
}

void AffecteRepPhDistrib(TEquilRun& run, const TRepPhCir& row, const QString& ref)
{
    const int j = NoDistribEquil(run, ref);
    if (j == 0)
        return;
    TPhasesDistrib& d = run.Lst.Items(j);
    SetRepPhFlot(d, row.RepPhase);
    TPhaseGroup flot, inst;
    // With BilDistVide set, the item takes the phases of the row but not its current.
    if (!d.BilDistVide) {
        // At most two characters are used: "13" puts the row's current on phases 1 and 3. A
        // character that is not a digit counts as phase 1, and a digit outside 1 to 3 is passed
        // over.
        for (int c = 0; c < 2 && c < row.RepPhase.length(); ++c) {
            const QChar ch = row.RepPhase.at(c);
            const int p = ch.isDigit() ? ch.digitValue() : 1;
            if (p < 1 || p > 3)
                continue;
            flot.I[p - 1] = row.Ib;
            flot.Cos[p - 1] = row.CosPhic;
            inst.I[p - 1] = row.IbInst;
            inst.Cos[p - 1] = row.CosPhic;
        }
    }
    EcritGroupe(d, TGroupe::Flot, flot);
    EcritGroupe(d, TGroupe::FlotInst, inst);
}

TCumulLig CumulAlimentation(TProjectDocument& doc, const QString& ref, uint8_t mode, const QString& phases)
{
    TCumulLig out;
    TListCircuits& list = doc.Circuits();
    for (int no = 1; no <= list.Count(); ++no) {
        const TIdx* e = list.GetIdx(no);
        if (!e || !SameRef(e->Cir.RepAval, ref) || (e->Cir.ModeCir != 2 && e->Cir.ModeCir != mode))
            continue;
        TRecCir rec{};
        if (!doc.LitCir(no, rec))
            continue;
        AjouteCharge(rec.DataHors.RepPh.text(), rec.DataSais.CabContenu, rec.DataSais.TypRecepteur == 8, out,
                     rec.DataSais.CosPhi, rec.DataResult.IBC);
        return out;
    }
    // Reached only when no readable circuit feeds the distribution in this mode. The supply's
    // current is then placed on the caller's phases with a power factor of 0.8.
    const TSourceData* src = mode == 1 ? doc.SourceNormale() : doc.SourceSecours();
    if (src)
        AjouteCharge(phases, src->FData.NatureAlim, false, out, 0.8f, src->FData.InConso);
    return out;
}

TCumulLig LitCumulITab(TProjectDocument& doc, const TDistRec& rec, uint8_t mode, bool interactif)
{
    TCumulLig out = BalanceState(doc).CumulITab;
    if (!interactif)
        return out;
    try {
        TDistRec stored;
        if (!stored.Lit(doc, rec.Repere()))
            return out;
        for (int p = 0; p < 3; ++p)
            AjouteCumul(false, out[p], out[p], stored.CosReel(mode != 1, p), stored.ZZI(mode != 1, p));
    } catch (const std::exception& e) {
        // The exception is shown to the user and goes no further; out keeps what was added before
        // it.
        ShowMessageEx(QString::fromUtf8(e.what()) + QStringLiteral("\r\nErreur dans la structure du réseau"));
    }
    return out;
}

namespace {

// Shares the compensation current over the phases in proportion to their active parts.
void Compense(TPhaseGroup& fixe, TPhaseGroup& flot, float iar, float& sumP, float& sumQ)
{
    sumP = sumQ = 0;
    for (int p = 0; p < 3; ++p) {
        const float pf = fixe.I[p] * fixe.Cos[p];
        float qf = PartReactive(fixe.I[p], fixe.Cos[p]);
        const float pl = flot.I[p] * flot.Cos[p];
        float ql = PartReactive(flot.I[p], flot.Cos[p]);
        // The share goes by active current: with pf 6, pl 2 and iar 4, the fixed part loses 3 A of
        // reactive current and the floating part 1 A. A phase with almost no active current is
        // left as it is, which also avoids a division by zero.
        if (pf + pl > 0.01f) {
            qf -= pf * iar / (pf + pl);
            ql -= pl * iar / (pf + pl);
        }
        fixe.I[p] = std::sqrt(pf * pf + qf * qf);
        flot.I[p] = std::sqrt(pl * pl + ql * ql);
        // A current near zero keeps its former power factor, as the quotient could divide by zero.
        if (fixe.I[p] > 0.01f)
            fixe.Cos[p] = pf / fixe.I[p];
        if (flot.I[p] > 0.01f)
            flot.Cos[p] = pl / flot.I[p];
        sumP += pf + pl;
        sumQ += qf + ql;
    }
}

} // namespace

TPhasesDistrib CompensePhasesDistrib(TProjectDocument& doc, const TPhasesDistrib& item)
{
    TPhasesDistrib out = item;
    const float iar = item.IAr;
    if (iar <= 0.01f)
        return out;
    float sumP = 0, sumQ = 0;
    TPhaseGroup fixe = LitGroupe(item, TGroupe::Fixe), flot = LitGroupe(item, TGroupe::Flot);
    Compense(fixe, flot, iar, sumP, sumQ);
    EcritGroupe(out, TGroupe::Fixe, fixe);
    EcritGroupe(out, TGroupe::Flot, flot);
    // Must stand before the second Compense, which resets both sums. The warning comes when active
    // current remains but the mean reactive current per phase has fallen below 0.01 A, so that the
    // compensation has used it up or gone past it.
    if (sumP / 3 > 0.01f && sumQ / 3 < 0.01f)
        doc.Warning(item.Nom.text(), QStringLiteral("Puissance réactive trop importante."), 0, mtError);
    TPhaseGroup fixeI = LitGroupe(item, TGroupe::FixeInst), flotI = LitGroupe(item, TGroupe::FlotInst);
    Compense(fixeI, flotI, iar, sumP, sumQ);
    EcritGroupe(out, TGroupe::FixeInst, fixeI);
    EcritGroupe(out, TGroupe::FlotInst, flotI);
    return out;
}

float IMoyenInstal(const TPhasesDistrib& item, float factor)
{
    const TPhaseGroup flot = LitGroupe(item, TGroupe::FlotInst), fixe = LitGroupe(item, TGroupe::FixeInst);
    float sa = 0, sr = 0;
    for (int p = 0; p < 3; ++p) {
        float i = 0, c = 0;
        AjouteICos(i, c, flot.Cos[p], flot.I[p]);
        AjouteICos(i, c, fixe.Cos[p], fixe.I[p]);
        i *= factor;
        sa += i * c;
        sr += PartReactive(i, c);
    }
    // The divisor is the number of phases the polarity carries. Three phases of 10 A at power
    // factor 1 give sa = 30, hence a mean of 10 A.
    const float n = EstTriphase(item.Polarite) ? 3.0f : EstMonophase(item.Polarite) ? 1.0f : 2.0f;
    return std::sqrt(sa * sa + sr * sr) / n;
}

void EcritTotauxEquil(TEquilRun& run, int k, TDistRec& rec, uint8_t mode)
{
    const TPhasesDistrib& d = run.Lst.Items(k);
    float factor = 1;
    if (EstBiphase(d.Polarite) && d.NoTabAmont > 0 && d.NoTabAmont <= run.Lst.Count() &&
        EstTriphase(run.Lst.Items(d.NoTabAmont).Polarite) &&
        (EstCirDistrib(d.TypeRec) || d.TypeRec == 10)) {
        // A two-phase item on a pair of phases of a three-phase one is scaled by about 1.155, so
        // 10 A counts as 11.55 A. toInt gives 0 for a text that is not a number, which leaves the
        // factor at 1.
        const int n = RepPhFlot(d).toInt();
        if (n == 12 || n == 13 || n == 23)
            factor = 2.0f / std::sqrt(3.0f);
    }
    const bool secours = mode != 1;
    // Starts from the totals already in the record, so that the figures of the other network
    // survive when one set is replaced below.
    TITotalDistEquil t = rec.ITotal();
    float i[3]{}, c[3]{};
    if (rec.BilVide()) {
        const TPhaseGroup fixe = LitGroupe(d, TGroupe::Fixe);
        for (int p = 0; p < 3; ++p)
            AjouteICos(i[p], c[p], fixe.Cos[p], fixe.I[p]);
    } else {
        const TPhaseGroup flot = LitGroupe(d, TGroupe::FlotInst), fixe = LitGroupe(d, TGroupe::FixeInst);
        for (int p = 0; p < 3; ++p) {
            AjouteICos(i[p], c[p], flot.Cos[p], flot.I[p]);
            AjouteICos(i[p], c[p], fixe.Cos[p], fixe.I[p]);
        }
    }
    for (int p = 0; p < 3; ++p)
        i[p] *= factor;
    if (secours) {
        t.IPh1S = i[0], t.CosComp1S = c[0], t.IPh2S = i[1], t.CosComp2S = c[1], t.IPh3S = i[2], t.CosComp3S = c[2];
    } else {
        t.IPh1N = i[0], t.CosComp1N = c[0], t.IPh2N = i[1], t.CosComp2N = c[1], t.IPh3N = i[2], t.CosComp3N = c[2];
    }
    rec.SetITotal(t);
    rec.SetIMoyInstal(secours, IMoyenInstal(d, factor));
    // Comes last so that the record handed over already has its new totals and mean current.
    if (rec.IsKan())
        svc::TensionReseauKan(run.doc, rec.R.Kan);
    else
        svc::TensionReseauTab(run.doc, rec.R.Tab);
}

} // namespace fer
