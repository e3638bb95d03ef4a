/*
 * Builds the list of distributions a balancing run works on and keeps the phase texts of the
 * circuits in step with it. ConstruitListeDistrib must fill the list first; the propagation
 * functions then follow its upstream links down the tree and write the phases through
 * EcritPhasesCircuits. Beside them stand the resets of stored totals, the recalculation of circuit
 * currents and the lookups of a distribution's feeder or supply. List positions start at 1, and an
 * upstream of 0 means none.
 */
#include "studies/phasebalance/distrib_list.h"
#include "document/balance_state.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "studies/common/distribution_fields.h"
#include "studies/common/phase_vectors.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace fer {

namespace {

// Compares the records byte by byte. The callers pass a record and the copy taken before they
// changed it, so no list of fields has to be kept up here.
bool Modifie(const TRecCir& a, const TRecCir& b) { return std::memcmp(&a, &b, sizeof a) != 0; }

using TRepPhField = decltype(TRecCir{}.DataHors.RepPh);

// A circuit's phase text in the order its contents take: one phase for a
// single-phase circuit given two, the lower phase first for two phases.
void OrdonnePhases(TRepPhField& repPh, TContenu c)
{
    const QString ph = repPh.text();
    if (EstMonophase(c)) {
        // The phase kept is not simply the first: 12 gives 1, 23 gives 2 and 13 gives 3, so the
        // three pairs end on three different phases.
        if (ph == QLatin1String("13"))
            repPh.setText(QStringLiteral("3"));
        else if (ph == QLatin1String("23"))
            repPh.setText(QStringLiteral("2"));
        else if (ph == QLatin1String("12"))
            repPh.setText(QStringLiteral("1"));
    } else if (ph == QLatin1String("31")) {
        repPh.setText(QStringLiteral("13"));
    } else if (ph == QLatin1String("21")) {
        repPh.setText(QStringLiteral("12"));
    } else if (ph == QLatin1String("32")) {
        repPh.setText(QStringLiteral("23"));
    }
}

// The phases of a circuit that no transformer feeds, from its contents alone.
void PhasesDuContenu(TRepPhField& repPh, TContenu c)
{
    // Three-phase contents replace whatever text was there; OrdonnePhases then finds 123 and
    // leaves it alone.
    if (EstTriphase(c))
        repPh.setText(QStringLiteral("123"));
    OrdonnePhases(repPh, c);
}

// Whether the stored circuit `no` already holds the phases that
// InitPhasesCircuits gives it (not forcing them), told from its contents,
// receiver and phase fields read alone. False when the whole record is
// needed to tell: a transformer's three-phase feeder, a field that cannot be
// read so.
bool PhasesEnPlace(const TListCircuits& list, int no)
{
    uint8_t recepteur = 0;
    TContenu c{};
    TRepPhField repPh{};
    // A failed partial read answers false, which sends InitPhasesCircuits to the whole record. A
    // needless false costs only time, whereas a wrong true would leave the circuit with its old
    // phases.
    if (!list.ReadStoredPart(no, int32_t(offsetof(TRecCir, DataSais.TypRecepteur)), int32_t(sizeof recepteur),
                             &recepteur) ||
        !list.ReadStoredPart(no, int32_t(offsetof(TRecCir, DataSais.CabContenu)), int32_t(sizeof c), &c) ||
        !list.ReadStoredPart(no, int32_t(offsetof(TRecCir, DataHors.RepPh)), int32_t(sizeof repPh), &repPh))
        return false;
    if (recepteur == 9 && EstTriphase(c))
        return false;
    // Applies the rule of InitPhasesCircuits to a copy. Both must go on using PhasesDuContenu, or
    // circuits that need a change would be passed over.
    TRepPhField apres = repPh;
    PhasesDuContenu(apres, c);
    return std::memcmp(&apres, &repPh, sizeof repPh) == 0;
}

void AjouteItems(TEquilRun& run, TAfrListItems& list, bool kan, uint8_t mode)
{
    TProjectDocument& doc = run.doc;
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* e = list.GetIdx(i);
        if (!e || e->Repere.isEmpty())
            continue;
        const uint8_t m = e->Distrib.ModeSecTab;
        if (m != mode && m != 2)
            continue;
        const QString nom = e->Repere.text();
        // Items counts from 1, hence the one added to what Add returns.
        TPhasesDistrib& d = run.Lst.Items(run.Lst.Add() + 1);
        d.Nom.setText(nom);
        d.Mode = m;
        d.TypeRec = kan ? 7 : (doc.Tableaux().IsTransfo(nom) ? 9 : 6);
        d.Niveau = e->Distrib.NivTab;
        // Each item starts on 123 whatever its polarity. PropagePhasesReseau later replaces this
        // for single- and two-phase items fed by a three-phase one.
        SetRepPhFlot(d, QStringLiteral("123"));
        // A busbar trunking has one feeding circuit for both networks.
        const QString amont = (kan || mode == 1) ? e->Distrib.AmontN.text() : e->Distrib.AmontS.text();
        d.NoIdxAm = int16_t(amont.isEmpty() ? 0 : doc.Circuits().NoItem(amont));
        TDistRec rec;
        // If the record cannot be read, the item stays in the list with the KFoison it was created
        // with.
        if (rec.Lit(doc, nom))
            d.KFoison = rec.KFoist();
    }
}

} // namespace

void ConstruitListeDistrib(TEquilRun& run, uint8_t mode)
{
    run.Lst.Clear();
    AjouteItems(run, run.doc.TableauxItems(), false, mode);
    AjouteItems(run, run.doc.KanaPrefsItems(), true, mode);
    // A second pass is needed because an upstream distribution may stand later in the list than
    // the one it feeds, for instance a trunking that feeds a board.
    for (int k = 1; k <= run.Lst.Count(); ++k) {
        TPhasesDistrib& d = run.Lst.Items(k);
        if (d.NoIdxAm < 1)
            continue;
        const TIdx* cir = run.doc.Circuits().GetIdx(d.NoIdxAm);
        d.NoTabAmont = int16_t(cir ? run.Lst.NoItem(cir->Cir.TabAmont.text()) : 0);
    }
}

void RazBilansDistrib(TProjectDocument& doc)
{
    for (TAfrListItems* list : {&doc.TableauxItems(), &doc.KanaPrefsItems()})
        for (int i = 1; i <= list->Count(); ++i) {
            const TIdx* e = list->GetIdx(i);
            TDistRec rec;
            if (!e || !rec.Lit(doc, e->Repere.text()))
                continue;
            rec.SetPTotal(TPTotalDistEquil{});
            for (bool secours : {false, true}) {
                // The balance is read, changed and set back so that its other fields survive. The
                // power factor goes to 1, not 0, along with the zero current.
                TBilanPuissance b = rec.Bilan(secours);
                b.IbAbs = 0;
                b.CosPhiAbs = 1;
                rec.SetBilan(secours, b);
            }
            rec.Ecrit(doc);
        }
}

void RazTotauxDistrib(TProjectDocument& doc, TDistRec& rec, uint8_t mode)
{
    // Clears the currents of one network: the normal one for mode 1, the backup one for any other
    // mode. The power factors beside them are not reset.
    for (int k = 0; k < 3; ++k)
        rec.SetZZI(mode != 1, k, 0);
    rec.Ecrit(doc);
}

void EcritTotauxDistrib(TEquilRun& run, TDistRec& rec, int k, uint8_t mode, bool avecFixe)
{
    const TPhasesDistrib& d = run.Lst.Items(k);
    TContenu c = d.Polarite;
    // For a type 9 item found single- or two-phase, the record's own contents decide, and for a
    // type 7 item they decide in each case. If the outcome is three-phase, the function leaves
    // without touching the record.
    if (d.TypeRec == 9)
        c = EstMonoOuBi(d.Polarite) ? rec.Contenu() : d.Polarite;
    else if (d.TypeRec == 7)
        c = rec.Contenu();
    if (!EstMonoOuBi(c))
        return;
    const TPhaseGroup flot = LitGroupe(d, TGroupe::Flot);
    const TPhaseGroup fixe = LitGroupe(d, TGroupe::Fixe);
    for (int p = 0; p < 3; ++p) {
        // The magnitudes are added directly and the larger power factor is kept: 10 A at 0.8
        // floating with 5 A at 0.9 fixed gives 15 A at 0.9.
        rec.SetZZI(mode != 1, p, flot.I[p] + (avecFixe ? fixe.I[p] : 0.0f));
        rec.SetCosReel(mode != 1, p, avecFixe ? std::max(fixe.Cos[p], flot.Cos[p]) : flot.Cos[p]);
    }
    // Without the fixed part the record is changed in memory alone, and writing it is left to the
    // caller.
    if (avecFixe)
        rec.Ecrit(run.doc);
}

bool RecalculeIbCircuit(TProjectDocument& doc, int no, TRecCir& rec)
{
    const TIdx* e = doc.Circuits().GetIdx(no);
    // The index entry and the record must both be marked for recalculation; if they disagree, the
    // circuit is left alone. rec is changed in place, and the result tells the caller whether it
    // needs writing.
    if (!e || e->Etat != kEtatARecalculer || rec.DataResult.EtatCir != kEtatARecalculer)
        return false;
    const TRecCir old = rec;
    // Set before SetIB, so that the current is worked out with this factor.
    if (rec.DataSais.NbRecept <= 1)
        rec.DataSais.KFoison = 1;
    // Without PuisStd the current stays as it was, yet the result is still true if KFoison changed
    // above.
    if (doc.PuisStd)
        doc.PuisStd->SetIB(rec, false);
    return Modifie(rec, old);
}

bool CourantAvantCalcul(TProjectDocument& doc, int no, TRecCir& rec)
{
    // Limited to circuits with practically no current so far. The new values are left in rec for
    // the caller, and nothing is written to the project here.
    return rec.DataResult.IBC < 0.01f && RecalculeIbCircuit(doc, no, rec);
}

void RecalculeIbCircuits(TProjectDocument& doc)
{
    // Falls before the loop, even if no circuit turns out to change, because a balance made on the
    // former currents can no longer be relied on.
    BalanceState(doc).IsBilanFait = false;
    TListCircuits& list = doc.Circuits();
    for (int no = 1; no <= list.Count(); ++no) {
        // The state in the index is tested first, so that circuits not marked are never read
        // whole.
        const TIdx* e = list.GetIdx(no);
        if (!e || e->Etat != kEtatARecalculer)
            continue;
        TRecCir rec{};
        if (!doc.LitCir(no, rec))
            continue;
        const TRecCir old = rec;
        if (RecalculeIbCircuit(doc, no, rec))
            doc.EcritCir(no, rec, true, &old);
    }
}

void InitPhasesCircuits(TProjectDocument& doc, bool forcer)
{
    TListCircuits& list = doc.Circuits();
    for (int no = 1; no <= list.Count(); ++no) {
        // A circuit whose phases stand as they would be left is not read whole.
        if (!forcer && PhasesEnPlace(list, no))
            continue;
        TRecCir rec{};
        // A circuit with Verrou set keeps its phases, even when forcer is given.
        if (!doc.LitCir(no, rec) || rec.DataSais.Verrou)
            continue;
        const TRecCir old = rec;
        if (forcer)
            rec.DataHors.RepPhFor = true;
        const TContenu c = rec.DataSais.CabContenu;
        if (rec.DataSais.TypRecepteur == 9 && EstTriphase(c)) {
            const QString aval = rec.CtrlX2.RepAval.text();
            // The feeder gets 123 when the transformer's own contents are three-phase. Otherwise
            // it takes the phase text of the first circuit of that distribution, or keeps its own
            // if there is none or it cannot be read.
            if (EstTriphase(IsAmontTransfo(doc, aval, c))) {
                rec.DataHors.RepPh.setText(QStringLiteral("123"));
            } else {
                bool found = false;
                PourCircuitsDe(doc, aval, [&](int n, const TIdx&) {
                    TRecCir first{};
                    if (doc.LitCir(n, first))
                        rec.DataHors.RepPh.setText(first.DataHors.RepPh.text());
                    found = true;
                    return false;
                });
                (void)found;
            }
            OrdonnePhases(rec.DataHors.RepPh, c);
        } else {
            PhasesDuContenu(rec.DataHors.RepPh, c);
        }
        if (Modifie(rec, old))
            doc.EcritCir(no, rec, true, &old);
    }
}

bool NormaliseRepPhase(TContenu contenu, QString& text)
{
    // Only the length is checked, so a text of the right length passes whatever its characters
    // are. Otherwise the default for the contents is put in and false is returned: "2" on
    // two-phase contents becomes "12".
    if (EstMonophase(contenu) && (text.isEmpty() || text.length() >= 2)) {
        text = QStringLiteral("1");
        return false;
    }
    if (EstBiphase(contenu) && text.length() != 2) {
        text = QStringLiteral("12");
        return false;
    }
    if (EstTriphase(contenu) && text.length() != 3) {
        text = QStringLiteral("123");
        return false;
    }
    return true;
}

void PropagePhasesReseau(TEquilRun& run)
{
    TProjectDocument& doc = run.doc;
    // The rotations come before the loop below, which reads phase texts from circuits that they
    // may have rewritten.
    if (const int k = run.Lst.NoItem(doc.RepereTGBTN()); k > 0 && !doc.RepereTGBTN().isEmpty())
        PropageRotations(run, k, RepPhFlot(run.Lst.Items(k)));
    const TSourceData* secours = doc.SourceSecours();
    if (secours && secours->FData.Schema != 0 && !doc.RepereTGBTS().isEmpty())
        if (const int k = run.Lst.NoItem(doc.RepereTGBTS()); k > 0)
            PropageRotations(run, k, RepPhFlot(run.Lst.Items(k)));
    for (int k = 1; k <= run.Lst.Count(); ++k) {
        const TPhasesDistrib& d = run.Lst.Items(k);
        if (!EstMonoOuBi(d.Polarite) || d.NoTabAmont <= 0 || d.NoTabAmont > run.Lst.Count())
            continue;
        const TPhasesDistrib& amont = run.Lst.Items(d.NoTabAmont);
        if (!EstTriphase(amont.Polarite))
            continue;
        const QString nom = d.Nom.text();
        QString repPh;
        bool trouve = false;
        PourCircuitsDe(doc, amont.Nom.text(), [&](int no, const TIdx& e) {
            if (!SameRef(e.Cir.RepAval, nom))
                return true;
            TRecCir cir{};
            if (doc.LitCir(no, cir)) {
                repPh = cir.DataHors.RepPh.text();
                trouve = true;
            }
            return false;
        });
        // The walk stops at the first circuit feeding the item, readable or not. If it could not
        // be read, the item and what lies below it keep their phases.
        if (!trouve)
            continue;
        // The feeder's phases go to the circuits of the item, to the item itself and then to the
        // distributions below it, as a single- or two-phase branch has no other phases to offer.
        EcritPhasesCircuits(doc, nom, QString(), repPh);
        SetRepPhFlot(run.Lst.Items(k), repPh);
        PropagePhasesAval(run, k, repPh);
    }
}

namespace {

// The tree of the list may hold a loop (a damaged project): a walk never
// goes deeper than the list is long.
void Rotations(TEquilRun& run, int k, const QString& text, int depth)
{
    if (depth > run.Lst.Count())
        return;
    for (int i = 1; i <= run.Lst.Count(); ++i) {
        TPhasesDistrib& d = run.Lst.Items(i);
        // A child whose text is not three characters long ends the descent on its branch; such
        // branches are handled by PropagePhasesAval.
        if (d.NoTabAmont != k || RepPhFlot(d).length() != 3)
            continue;
        if (!d.NotPermutable) {
            const QString own = RepPhFlot(d);
            TPhaseGroup flot = LitGroupe(d, TGroupe::Flot);
            TPhaseGroup inst = LitGroupe(d, TGroupe::FlotInst);
            // Both groups are turned with the same two texts, or the installed currents would end
            // up on other phases than the floating ones.
            const QString composed = ComposePhases(flot, own, text);
            ComposePhases(inst, own, text);
            if (!composed.isEmpty()) {
                EcritGroupe(d, TGroupe::Flot, flot);
                EcritGroupe(d, TGroupe::FlotInst, inst);
                SetRepPhFlot(d, composed);
                EcritPhasesCircuits(run.doc, d.Nom.text(), QString(), composed);
            }
        }
        // Passes on the child's text as it now stands, so that rotations add up from level to
        // level. A child with NotPermutable set passes on its unchanged text.
        Rotations(run, i, RepPhFlot(run.Lst.Items(i)), depth + 1);
    }
}

void Aval(TEquilRun& run, int k, const QString& text, int depth)
{
    if (depth > run.Lst.Count())
        return;
    TProjectDocument& doc = run.doc;
    for (int i = 1; i <= run.Lst.Count(); ++i) {
        TPhasesDistrib& d = run.Lst.Items(i);
        if (d.NoTabAmont != k)
            continue;
        // Unlike Rotations, this replaces the child's text outright and leaves its currents as
        // they are.
        SetRepPhFlot(d, text);
        const QString nom = d.Nom.text();
        // DonDist is a distribution record held in memory. If it is the one being changed, its
        // text is set as well, or it would disagree with the list and the circuits.
        TTRec& cur = doc.DonDist;
        const bool kan = cur.DebR.tRec == kRecKan;
        if (!nom.isEmpty() && (kan ? SameRef(cur.Kan.KanData.RepKan, nom) : SameRef(cur.Tab.TabData.RepTab, nom))) {
            if (kan)
                cur.Kan.HorsData.RepartiPhase.setText(text.left(3));
            else
                cur.Tab.HorsData.RepartiPhase.setText(text.left(3));
        }
        EcritPhasesCircuits(doc, nom, QString(), text);
        Aval(run, i, text, depth + 1);
    }
}

} // namespace

void PropageRotations(TEquilRun& run, int k, const QString& text) { Rotations(run, k, text, 0); }

void PropagePhasesAval(TEquilRun& run, int k, const QString& text) { Aval(run, k, text, 0); }

void EcritPhasesCircuits(TProjectDocument& doc, const QString& dist, const QString& jdb, const QString& text)
{
    if (dist.isEmpty())
        return;
    PourCircuitsDe(doc, dist, [&](int no, const TIdx& e) {
        // An empty jdb selects the circuits of the whole distribution.
        if (!jdb.isEmpty() && !SameRef(e.Cir.JdbAmont, jdb))
            return true;
        TRecCir rec{};
        if (!doc.LitCir(no, rec))
            return true;
        const QString ph = rec.DataHors.RepPh.text();
        const bool force = rec.DataHors.RepPhFor;
        QString nouveau = ph;
        bool nouveauForce = force;
        // A text of fewer than three characters is imposed on the circuit, and a forced mark is
        // dropped if the phases differ. A full text is a rotation to translate through, and
        // circuits with forced phases are exempt from it.
        if (text.length() < 3) {
            if (force && ph != text)
                nouveauForce = false;
            nouveau = text;
        } else if (!force) {
            nouveau = TraduitPhases(ph, text);
        }
        if (nouveau != ph || nouveauForce != force) {
            const TRecCir old = rec;
            rec.DataHors.RepPh.setText(nouveau);
            rec.DataHors.RepPhFor = nouveauForce;
            doc.EcritCir(no, rec, true, &old);
        }
        return true;
    });
}

QString ComposePhases(TPhaseGroup& group, const QString& own, const QString& upstream)
{
    if (own.length() != 3 || upstream.length() != 3)
        return {};
    // Reads from a copy, since the loop overwrites entries that later positions still need.
    const TPhaseGroup old = group;
    QString result(3, QLatin1Char(' '));
    for (int i = 0; i < 3; ++i) {
        int p = upstream.at(i).unicode() - u'1';
        // A character outside 1 to 3 leaves its position unturned.
        if (p < 0 || p > 2)
            p = i;
        // With own "123" and upstream "231", position 0 has p = 1 and takes the second phase and
        // its current: 10, 20, 30 A become 20, 30, 10 A and the text becomes "231".
        result[i] = own.at(p);
        group.I[i] = old.I[p];
        group.Cos[i] = old.Cos[p];
    }
    return result;
}

QString TraduitPhases(const QString& a, const QString& t)
{
    QString out;
    for (int i = 1; i <= 3; ++i) {
        const QChar c(u'0' + i);
        const int pos = t.indexOf(c);
        // The new phase is the place the old one holds in t: with t "231", phase 1 becomes 3 and
        // phase 2 becomes 1, so "12" gives "31". This matches ComposePhases, which moves the
        // currents the same way. A phase missing from t is dropped.
        if (a.contains(c) && pos >= 0)
            out += QChar(u'1' + pos);
    }
    return out;
}

bool AucunCirSurJdb(TProjectDocument& doc, const QString& dist, const QString& jdb, int n, bool triOnly)
{
    // n is the index of the last character kept, counted from 0: n = 2 keeps three characters.
    const QString nom = jdb.left(n + 1);
    bool aucun = true;
    PourCircuitsDe(doc, dist, [&](int no, const TIdx& e) {
        if (e.Cir.JdbAmont.isEmpty() || !SameRef(e.Cir.JdbAmont, nom))
            return true;
        // With triOnly, a circuit that is not three-phase or cannot be read does not count as
        // being on the busbar, and the search goes on.
        if (triOnly) {
            TRecCir rec{};
            if (!doc.LitCir(no, rec) || !EstTriphase(rec.DataSais.CabContenu))
                return true;
        }
        aucun = false;
        return false;
    });
    return aucun;
}

TCumulLig VecteursPhasesDistrib(const TEquilRun& run, int k, const TCumulLig& base, float x)
{
    const TPhasesDistrib& d = run.Lst.Items(k);
    const TPhaseGroup flot = LitGroupe(d, TGroupe::Flot);
    const TPhaseGroup fixe = LitGroupe(d, TGroupe::Fixe);
    TCumulLig out = base;
    for (int p = 0; p < 3; ++p) {
        // x divides the currents and leaves the power factors alone, so it must not be zero: with
        // x = 2, 10 A counts as 5 A.
        AjouteCumul(false, out[p], out[p], flot.Cos[p], flot.I[p] / x);
        AjouteCumul(false, out[p], out[p], fixe.Cos[p], fixe.I[p] / x);
    }
    return out;
}

void LitCirAmontDistrib(TProjectDocument& doc, const TDistRec& rec, uint8_t mode, TRecCir& out)
{
    const QString ref = rec.CircAmont(mode != 1);
    // A feeder that is named but absent from the circuits, or that cannot be read, is treated like
    // no feeder at all.
    if (!ref.isEmpty() && doc.Circuits().Dic().ItemExists(ref) && doc.LitCir(ref, out))
        return;
    // Fed straight by its supply: the supply's current, power factor and contents.
    out = TRecCir{};
    const TSourceData* src = mode == 1 ? doc.SourceNormale() : doc.SourceSecours();
    // Without a supply the caller gets an empty record, with nothing left of what it passed in.
    if (!src)
        return;
    out.DataSais.CosPhi = src->FData.CosPhi;
    out.DataResult.IBC = float(src->FData.NbSourceMax) * src->FData.InConso;
    out.DataSais.CabContenu = src->FData.NatureAlim;
}

float CosPhiEquil(const TRecCir& rec)
{
    // A consumption in VA or kVA gives the apparent current; it is composed
    // with the circuit's own power factor, as the calculation sums its board,
    // so that the feeder the balancing sets draws what the board draws.
    return std::min(1.0f, float(rec.DataSais.CosPhi));
}

TContenu IsAmontTransfo(TProjectDocument& doc, const QString& amont, TContenu defaut)
{
    // An empty name or a distribution that is not a transformer gets the caller's default back.
    if (amont.isEmpty() || !doc.Tableaux().IsTransfo(amont))
        return defaut;
    TRecTab t{};
    LitTabDic(doc.Tableaux().Dic(), amont, t);
    return t.HorsData.ContenuTab;
}

void MajCompensationReactive(TProjectDocument& doc, TDistRec& rec)
{
    TBilanPuissance n = rec.Bilan(false), s = rec.Bilan(true);
    // The sums restart from zero, so that repeated calls do not pile up.
    n.CompensationPReactive = 0;
    s.CompensationPReactive = 0;
    bool trouve = false;
    PourCircuitsDe(doc, rec.Repere(), [&](int no, const TIdx& e) {
        if (e.Recept != 8)
            return true;
        TRecCir cir{};
        // Written as a negated comparison so that a power that is not a number is passed over too.
        if (!doc.LitCir(no, cir) || !(cir.PuisCir >= 0.01f))
            return true;
        trouve = true;
        const uint8_t m = cir.DataSais.ModeCir;
        // Mode 1 counts for the normal network, 3 for the backup one and 2 for both, so a bank of
        // 5 in mode 2 raises each sum by 5.
        if (m == 1 || m == 2)
            n.CompensationPReactive += cir.PuisCir;
        if (m == 2 || m == 3)
            s.CompensationPReactive += cir.PuisCir;
        return true;
    });
    rec.SetBilan(false, n);
    rec.SetBilan(true, s);
    // If no bank was found, the zeros are in rec but the stored record is not rewritten.
    if (trouve)
        rec.Ecrit(doc);
}

TContenu ContenuCirAmontTransfo(TProjectDocument& doc, const QString& dist, uint8_t mode, TContenu defaut)
{
    TIdx* e = nullptr;
    if (dist.isEmpty() || !doc.Tableaux().IsTransfo(dist) || !doc.Tableaux().Dic().TryGetIdx(dist, e) || !e)
        return defaut;
    QString feeder;
    // In mode 2 the normal feeder comes first, and the backup one is used only when the normal one
    // is not among the circuits.
    if ((mode == 1 || mode == 2) && doc.Circuits().Dic().ItemExists(e->Distrib.AmontN.text()))
        feeder = e->Distrib.AmontN.text();
    else if ((mode == 2 || mode == 3) && doc.Circuits().Dic().ItemExists(e->Distrib.AmontS.text()))
        feeder = e->Distrib.AmontS.text();
    if (feeder.isEmpty())
        return defaut;
    TRecCir cir{};
    GetDicItem(doc.Circuits().Dic(), feeder, &cir);
    return cir.DataSais.CabContenu;
}

} // namespace fer
