/*
 * Balances the currents of one distribution, a board or a busbar trunking, over its three phases,
 * and holds the state of the window where a user does it by hand. EquilibreDistribution is the
 * entry: it keeps pointers to the circuits of the network studied, lets the user work on a text
 * grid unless the run is automatic, then assigns the phases and hands the totals back. Grid row r
 * and lstCircLocale[r - 1] stand for the same circuit, so a sort of the list must be undone before
 * the grid is used again. CumulLig holds the running totals and restarts from FCumulITab, the
 * totals given on entry.
 */
#include "studies/phasebalance/equil_phase.h"
#include "document/balance_state.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calculation/power_rules.h"
#include "catalogues/classe_conso.h"
#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "helpers/balance_unit_text.h"
#include "helpers/message_dialogs.h"
#include "studies/phasebalance/compense_reactif.h"
#include "studies/phasebalance/distrib_currents.h"
#include "studies/common/distribution_fields.h"
#include "studies/common/phase_vectors.h"
#include "studies/common/study_services.h"

#include "platform/rtl/format.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

using namespace equilcol;

// Split on the tab, the title at position c - 1 becomes the title of column c. The order must
// therefore follow the column constants: "Ib (A)" is the 13th title and "Phase 1" the 15th.
const QString kTitres = QStringLiteral(
    "Circuits\tDésignation\tRécepteur\tType Récepteur\tJdB\tNb. Récepteurs\tConsommation\tK. Util.\tK. "
    "Foison.\tCl. Conso\tK. Simult.\tCos φ\tIb (A)\tF\tPhase 1\tPhase 2\tPhase 3\tContenu\tOrdre");

// Numbers typed in the grid, with a point or a comma.
float Nombre(const QString& text)
{
    // "2,50" gives 2.5. Text that is not a number as a whole, an empty cell included, counts as 0
    // and raises no error.
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const float v = t.toFloat(&ok);
    return ok ? v : 0.0f;
}

QString Reel(float v) { return platform::Format(QStringLiteral("%.2f"), {v}); }

bool Phase(int col) { return col >= Phase1 && col <= Phase3; }

} // namespace

// Gives the window that the innermost live TEquilPhaseScope registered for this document.
TEquilPhase* Equil_Phase(const TProjectDocument& doc) { return BalanceState(doc).EquilWindow; }

// Owns a window and makes it the document's current one for the life of the scope. The window
// registered before is remembered, so scopes can be nested.
TEquilPhaseScope::TEquilPhaseScope(TProjectDocument& doc) : FWindow(doc), FBefore(BalanceState(doc).EquilWindow)
{
    BalanceState(doc).EquilWindow = &FWindow;
}

TEquilPhaseScope::~TEquilPhaseScope()
{
    // The earlier window comes back only if this scope's window is still the registered one. A
    // registration made since by someone else is left alone.
    TBalanceState& state = BalanceState(FWindow.CurDoc);
    if (state.EquilWindow == &FWindow)
        state.EquilWindow = FBefore;
}

// The columns count from 1, hence the shift when the titles are copied. FormCreate runs at once,
// so the document's current distribution must already be the wanted one when the window is built.
TEquilPhase::TEquilPhase(TProjectDocument& doc) : CurDoc(doc)
{
    const QStringList t = kTitres.split(QLatin1Char('\t'));
    for (int c = 1; c <= Count && c <= t.size(); ++c)
        FVue.Titres[c] = t.at(c - 1);
    FormCreate();
}

void TEquilPhase::Changed()
{
    if (OnChange)
        OnChange();
}

QString TEquilPhase::Format(float v) const { return platform::Format(FFormatAff, {v}); }

QString TEquilPhase::FormatPuissance(const TRepPhCir& item, float v) const
{
    // Rows of type 8 show kVAr whatever display is chosen; the others take the format that
    // ValideTypeAff prepared.
    if (item.TypeRec == 8)
        return platform::Format(QStringLiteral("%.2fkVAr "), {v});
    return Format(v);
}

// ---------------------------------------------------------------- the window's life

void TEquilPhase::FormCreate()
{
    // The options come from the document's current distribution, whose index counts from 1. With
    // an index out of range the record stays zeroed and the options are read from that empty
    // record. The trunking type is set in both cases.
    const TCurDist cur = CurDoc.CurTabIdx();
    FVue.AjustCEP = cur.TypeDist == kRecKan;
    TTRec rec{};
    if (FVue.AjustCEP) {
        if (cur.IdxDist >= 1 && cur.IdxDist <= CurDoc.KanaPrefs().Count()) {
            TRecKan k{};
            CurDoc.KanaPrefs().GetItems(cur.IdxDist, k);
            rec = TTRec::from(k);
        }
    } else if (cur.IdxDist >= 1 && cur.IdxDist <= CurDoc.Tableaux().Count()) {
        TRecTab t{};
        CurDoc.Tableaux().GetItems(cur.IdxDist, t);
        rec = TTRec::from(t);
    }
    TDistRec d;
    d.R = rec;
    if (FVue.AjustCEP)
        d.R.DebR.tRec = kRecKan;
    // An availability of practically 0 means that the distribution has none of its own. It then
    // takes the project's DispoBP, except when IsFromBP is set, where it stays 0.
    float dispo = d.Disponibilite();
    if (dispo <= 0.0001f)
        dispo = BalanceState(CurDoc).IsFromBP ? 0.0f : float(CurDoc.FOptCalc.OptBilanPuis.DispoBP);
    FVue.Ajust = TEquilAjust{d.Adjusted(), dispo, d.ModeCalc(), d.SJBAdjusted(), d.BilVide()};
    FVue.OngletVisible = UniteElecBilan(CurDoc.FOptCalc.OptBilanPuis) != 1;
}

void TEquilPhase::FormActivate()
{
    FVue.EquilibrerEnabled = FEntree.EquilibreAFaire && !FEntree.IsBTBT;
    FVue.ToutForcerEnabled = FVue.EquilibrerEnabled && !FVue.Grille.empty();
    FVue.OngletVisible = UniteElecBilan(CurDoc.FOptCalc.OptBilanPuis) != 1;
    CalculeHauteursPhases();
}

// Cancel is the one answer that returns false. With nothing modified, or with `ok` false, there is
// no question and Resultat keeps the value it had, which EquilibreDistribution set to false before
// showing the window.
bool TEquilPhase::FormClose(bool ok)
{
    FSortie.AdjustModifie = false;
    if (!(FSortie.Modifie && ok))
        return true;
    const int r = MessageDlgEx(QStringLiteral("Bilan des intensités / Equilibrage des phases de %1\r"
                                              "Voulez-vous enregistrer les modifications ?")
                                   .arg(FEntree.Nom),
                               mtConfirmation, mbYes | mbNo | mbCancel, 0);
    if (r == mrYes) {
        FSortie.Resultat = true;
        // The adjustment options go into the distribution's record.
        TDistRec d;
        // The record is read again by name just before it is written, so the options land on the
        // document's present contents and the other fields keep their values. When the name is not
        // found nothing is written, yet Resultat stays true.
        if (d.Lit(CurDoc, FEntree.Nom)) {
            d.SetAdjusted(FVue.Ajust.Adjusted);
            d.SetDisponibilite(FVue.Ajust.Disponibilite);
            d.SetModeCalc(FVue.Ajust.ModeCalc);
            d.SetSJBAdjusted(FVue.Ajust.SJBAdjusted);
            d.SetBilVide(FVue.Ajust.BilVide);
            d.Ecrit(CurDoc);
        }
        FSortie.AdjustModifie = !FVue.AjusterEnabled;
        return true;
    }
    if (r == mrNo) {
        FSortie.Resultat = false;
        FSortie.OkClique = false;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- the engine's entry

bool TEquilPhase::EquilibreDistribution(const TEquilEntree& entree, TRepPhCirList& liste, TCumulLig& cumulITab)
{
    // lstCircLocale holds bare pointers to items that `liste` owns. The guard empties it on each
    // way out, the early return included, so that no pointer outlives the caller's list.
    struct TLibere {
        TEquilPhase& w;
        ~TLibere() { w.lstCircLocale.clear(); }
    } libere{*this};
    FEntree = entree;
    FVue.Caption = QStringLiteral("Bilan des intensités / Equilibrage des phases de %1").arg(entree.Nom);
    const float ib = FEntree.CirDistrib.DataResult.IBC;
    // A supply current of 0.01 A or less adds nothing to the caption. The power is added only when
    // the project's balance unit is not the one numbered 1, the same test that shows or hides the
    // second tab.
    if (ib > 0.01f) {
        if (UniteElecBilan(CurDoc.FOptCalc.OptBilanPuis) == 1) {
            FVue.Caption += platform::Format(QStringLiteral("  -  Ib = %0.2f A"), {ib});
        } else {
            const double p = CalculIPhaseEquil(CurDoc, entree.Us, entree.Contenu, false, ib,
                                               FEntree.CirDistrib.DataSais.CosPhi);
            FVue.Caption += platform::Format(QStringLiteral("  -  Ib = %0.2f A / P = %0.2f %s"),
                                             {ib, p, UniteTexteBilan(CurDoc.FOptCalc.OptBilanPuis)});
        }
    }
    FSortie.AdjustModifie = bClickmAffich = FSortie.Modifie = FSortie.Resultat = false;
    EquilForce = true;
    CumulLig = TCumulLig{};
    CumulMoyen = TCumul{};
    // The starting totals are copied before anything is added, because each later recalculation
    // begins again from them. CumulMoyen starts from their mean at a power factor of 0.85: with
    // 30, 36 and 24 A the mean is 30 A.
    FCumulITab = cumulITab;
    TRepPhCir moyen;
    moyen.Ib = (FCumulITab[0].Iabs + FCumulITab[1].Iabs + FCumulITab[2].Iabs) / 3;
    moyen.CosPhic = 0.85f;
    AjouteVecteur(true, CumulMoyen, moyen);
    ChargeListeLocale(liste);
    FVue.Grille.assign(lstCircLocale.size(), TEquilGridRow{});
    NbreCir = int(lstCircLocale.size());
    if (!entree.ModeAuto) {
        FVue.EquilibrerEnabled = NbreCir >= 2;
        FVue.AffichIntensite = true;
        FVue.Onglet = 0;
        FFormatAff = QStringLiteral("%.2fA");
        ValideTypeAff();
        InitTotaux();
        FVue.ModeTexte = svc::SrcNormaleActive(CurDoc) ? QStringLiteral("Normal") : QStringLiteral("Secours");
        FormActivate();
        // ShowModal is a callback. With none set OkClique is false, Resultat stays false and the
        // method returns without touching `cumulITab`.
        FSortie.OkClique = ShowModal ? ShowModal(*this) : false;
        // The document's current totals are updated before Resultat is tested, so they follow the
        // window even when the user gives up the changes.
        if (SameRef(BalanceState(CurDoc).DistribEquilName, entree.Nom))
            BalanceState(CurDoc).CumulICurDist = CumulLig;
        if (!FSortie.Resultat)
            return false;
        // The grid goes back into the items before the balancing, since EquilibreAuto reads the
        // forced and locked flags and the phases from the items and not from the cells.
        LitGrille();
    }
    // This step also runs after a manual session: forced and locked circuits keep their phases,
    // the others are placed again. In an automatic run without EquilibreAFaire Resultat is still
    // false here, so the call returns false and changes no totals.
    if (entree.EquilibreAFaire) {
        FSortie.Resultat = EquilibreAuto();
        RepercutePhasesJdb();
    }
    if (FSortie.Resultat)
        RenvoieForcages(liste, cumulITab);
    return FSortie.Resultat;
}

// ---------------------------------------------------------------- rows

void TEquilPhase::ChargeListeLocale(TRepPhCirList& liste)
{
    lstCircLocale.clear();
    for (auto& p : liste) {
        TRepPhCir& it = *p;
        // Items of mode 2 are taken for either network; the others only when their mode is the one
        // under study.
        if (it.Mode != 2 && it.Mode != FEntree.Mode)
            continue;
        // Pointers are stored, not copies: the phases assigned later reach the caller's list
        // directly, while the local list can be sorted without disturbing the caller's order.
        lstCircLocale.push_back(&it);
        if (EstMonoOuBi(it.Contenu) && !(EstCirDistrib(it.TypeRec) && !it.JdbAmont.isEmpty()))
            AjouteVecteur(true, CumulMoyen, it);
    }
}

// Copies one row between its item and its grid cells, towards the item when `versItem` is true.
// SpreadInitialized is false for the length of the copy, and the guard sets it back on both ways
// out.
void TEquilPhase::TransfereLigne(int row, bool versItem)
{
    if (!EstLigne(row) || size_t(row) > lstCircLocale.size())
        return;
    SpreadInitialized = false;
    struct TFin {
        bool& f;
        ~TFin() { f = true; }
    } fin{SpreadInitialized};
    TRepPhCir& it = *lstCircLocale[size_t(row - 1)];
    TEquilGridRow& g = FVue.Grille[size_t(row - 1)];
    if (versItem) {
        it.Repere = g.Cells[Repere];
        if (g.Cells[NbRecep].toInt() > 1) {
            if (FVue.AffichIntensite)
                it.Ib = Nombre(g.Cells[Ib]);
            else
                it.PuiSim = Nombre(g.Cells[Ib]);
        }
        it.Designation = g.Cells[Designation];
        it.RepereAval = g.Cells[Recepteur];
        it.CosPhic = Nombre(g.Cells[CosPhi]);
        it.Force = EstForce(row);
        it.Verrou = EstVerrouille(row);
        // The phases are read from which cells hold text, not from the values in them: text under
        // phases 1 and 3 gives "13". A phase that is not taken must therefore have an empty cell,
        // and a phase taken at 0 A must still show something.
        QString rep;
        for (int c = Phase1; c <= Phase3; ++c)
            if (!g.Cells[c].isEmpty())
                rep += QChar(u'1' + (c - Phase1));
        it.RepPhase = rep.left(3);
        it.Contenu = TContenu(g.Cells[Contenu].toInt());
        it.Ordre = int16_t(g.Cells[Ordre].toInt());
        it.ClasseConso = g.Cells[Classe].toInt();
        it.KSimult = Nombre(g.Cells[KSimult]);
        it.KFoisonTerm = Nombre(g.Cells[KFoison]);
        it.kUtil = Nombre(g.Cells[KUtil]);
        return;
    }
    g.Cells[Repere] = it.Repere;
    g.Cells[Ib] = FVue.AffichIntensite ? Format(it.IbAff) : FormatPuissance(it, it.PuiAff);
    g.Cells[Designation] = it.Designation;
    g.Cells[Recepteur] = it.RepereAval;
    g.Cells[TypeRec] = TStyleDef::BuiltInStyleName(it.TypeRec, false);
    g.Cells[Jdb] = it.Jdb;
    g.Cells[NbRecep] = QString::number(it.NbRecep);
    g.Cells[Consommation] = it.Consommation;
    g.Cells[KUtil] = Reel(it.kUtil);
    g.CellLocked[KUtil] = EstCirDistrib(it.TypeRec) || it.TypeRec == 10;
    g.Cells[KFoison] = Reel(it.KFoisonTerm);
    g.CellLocked[KFoison] = it.NbRecep < 2;
    g.Cells[KSimult] = Reel(it.KSimult);
    g.Cells[CosPhi] = Reel(it.CosPhic);
    g.Cells[Force] = it.Force ? QStringLiteral("1") : QStringLiteral("0");
    // The row's lock comes after the locks of the two coefficients above, because it closes all
    // the cells. The assignments below write some of these locks again, which is why they repeat
    // g.Locked.
    VerrouilleLigne(row, it.Verrou);
    for (int c = Phase1; c <= Phase3; ++c)
        g.Cells[c].clear();
    for (int c = Force; c <= Phase3; ++c)
        g.CellLocked[c] = !FEntree.EquilibreAFaire || g.Locked;
    // The class and its coefficient can be edited when the project works with TypeCoefSimult 1 or
    // the circuit already has a class, but not on a row that feeds a distribution nor on type 10.
    const bool classes = (CurDoc.FOptCalc.OptBilanPuis.TypeCoefSimult == 1 || it.ClasseConso != 0) &&
                         !EstCirDistrib(it.TypeRec) && it.TypeRec != 10;
    g.CellLocked[Classe] = g.CellLocked[KSimult] = !classes || g.Locked;
    g.Cells[Classe] = QString::number(it.ClasseConso);
    if (EstMonoOuBi(it.Contenu)) {
        // For a row feeding a distribution, the displayed figures are refreshed from Ib and PuiSim
        // before the phase cells are written, as these cells use them.
        if (EstCirDistrib(it.TypeRec)) {
            it.IbAff = it.Ib;
            it.PuiAff = it.PuiSim;
        }
        for (const QChar ch : it.RepPhase) {
            const int p = ch.digitValue();
            if (p >= 1 && p <= 3)
                AfficheValeurPhase(Phase1 + p - 1, row, it.IbAff, it.PuiAff);
        }
    } else {
        // Any other row shows the three phases of what it feeds. The Ib column then gives the mean
        // of the currents but the sum of the powers: 30, 36 and 24 A show 30 A, while 6, 7 and 5
        // kW show 18 kW.
        float v[3];
        LitPhasesDistribAval(it, FVue.AffichIntensite, v[0], v[1], v[2]);
        for (int p = 0; p < 3; ++p)
            g.Cells[Phase1 + p] = FVue.AffichIntensite ? Format(v[p]) : FormatPuissance(it, v[p]);
        g.Cells[Ib] = FVue.AffichIntensite ? Format((v[0] + v[1] + v[2]) / 3) : FormatPuissance(it, v[0] + v[1] + v[2]);
        g.Cells[Consommation] = it.Consommation;
        // With its current at 0 the row adds nothing when CumuleLigne passes over it, and
        // LitPhasesDistribAval works the current out again at the next display.
        it.Ib = 0;
    }
    g.Cells[Contenu] = QString::number(int(it.Contenu));
    g.Cells[Ordre] = QString::number(it.Ordre);
    g.Erreur = it.Etat != 0;
}

void TEquilPhase::LitGrille()
{
    for (int r = 1; r <= int(FVue.Grille.size()); ++r)
        TransfereLigne(r, true);
}

void TEquilPhase::RemplitGrille()
{
    for (int r = 1; r <= int(FVue.Grille.size()); ++r)
        TransfereLigne(r, false);
    Changed();
}

// Gives the three phase values of a row, as currents or powers, and refreshes the item's own Ib
// and PuiSim on the way. A plain circuit has the same value on the three phases; a distribution
// has the totals kept in its record for the network studied, and zeros when the record is not
// found.
void TEquilPhase::LitPhasesDistribAval(TRepPhCir& item, bool courant, float& v1, float& v2, float& v3) const
{
    float ib = item.Ib, pui = item.PuiSim;
    if (!EstCirDistrib(item.TypeRec)) {
        TRecCir cir{};
        if ((courant ? item.Ib <= 0.01f : item.PuiAff <= 0.01f) && CurDoc.LitCir(item.Repere, cir)) {
            item.Ib = cir.DataResult.IBC;
            item.PuiSim = PuissanceParPhase(item.Contenu, cir.PuisCir);
        }
        v1 = v2 = v3 = courant ? item.Ib : item.PuiSim;
        return;
    }
    TDistRec d;
    if (!d.Lit(CurDoc, item.RepereAval)) {
        v1 = v2 = v3 = 0;
        return;
    }
    const TITotalDistEquil t = d.ITotal();
    const TPTotalDistEquil p = d.PTotal();
    const bool n = FEntree.Mode == 1;
    const float i[3] = {n ? t.IPh1N : t.IPh1S, n ? t.IPh2N : t.IPh2S, n ? t.IPh3N : t.IPh3S};
    const float w[3] = {n ? p.PPh1N : p.PPh1S, n ? p.PPh2N : p.PPh2S, n ? p.PPh3N : p.PPh3S};
    // The mean of the phases replaces the item's figures, unless the distribution has BilVide set
    // and the item already carries a current. That current is then kept, although the phase values
    // still come from the record.
    if (!d.BilVide() || item.Ib <= 0.01f) {
        ib = (i[0] + i[1] + i[2]) / 3;
        pui = (w[0] + w[1] + w[2]) / 3;
    }
    v1 = courant ? i[0] : w[0];
    v2 = courant ? i[1] : w[1];
    v3 = courant ? i[2] : w[2];
    TRecCir cir{};
    // The consumption text is worked out only for an item that had no current. The test needs the
    // old value, so it must stay ahead of the assignment of Ib below.
    if (item.Ib <= 0.01f && CurDoc.PuisStd && CurDoc.LitCir(item.Repere, cir)) {
        CurDoc.PuisStd->SetConso(cir);
        item.Consommation = CurDoc.PuisStd->GetConsoText(cir, courant ? ib : pui);
    }
    item.Ib = ib;
    item.PuiSim = pui;
}

// Writes a phase cell and leaves it with text in both branches: when the value passed cannot be
// shown, the row's displayed current or power takes its place, even if it is 0. The other methods
// depend on this, as they take an empty cell for a phase that is not used.
void TEquilPhase::AfficheValeurPhase(int col, int row, float courant, float puissance)
{
    if (!EstLigne(row))
        return;
    const TRepPhCir& it = *lstCircLocale[size_t(row - 1)];
    QString& cell = Cell(col, row);
    cell.clear();
    const float v = FVue.AffichIntensite ? courant : puissance;
    const bool montre = v > 0.01f && !(EstCirDistrib(it.TypeRec) && !it.JdbAmont.isEmpty() && it.IbAff != 0) &&
                        !(it.TypeRec == 10 && EstTriphase(it.Contenu));
    if (montre)
        cell = FVue.AffichIntensite ? Format(courant) : FormatPuissance(it, puissance);
    else
        cell = FVue.AffichIntensite ? Format(it.IbAff) : FormatPuissance(it, it.PuiAff);
}

bool TEquilPhase::EstForce(int row) const { return EstLigne(row) && Cell(Force, row) == QLatin1String("1"); }

bool TEquilPhase::EstVerrouille(int row) const { return EstLigne(row) && FVue.Grille[size_t(row - 1)].Locked; }

// Locking closes all the cells of the row. Unlocking lowers only the row's flag: the cells keep
// their locks until TransfereLigne sets them again.
void TEquilPhase::VerrouilleLigne(int row, bool lock)
{
    if (!EstLigne(row))
        return;
    TEquilGridRow& g = FVue.Grille[size_t(row - 1)];
    g.Locked = lock;
    if (lock)
        for (bool& l : g.CellLocked)
            l = true;
}

// The phases are already in the caller's items through the shared pointers, so only the totals
// remain to be passed back. The list is first put back in its Ordre sequence, since the rows below
// are taken by position.
void TEquilPhase::RenvoieForcages(TRepPhCirList& liste, TCumulLig& cumul)
{
    TrieCircuits(Ordre);
    int dernier = -1;
    for (size_t i = 0; i < liste.size(); ++i)
        if (EstMonoOuBi(liste[i]->Contenu))
            dernier = int(i);
    // `dernier` is the index of the last single- or two-phase item in the caller's list. If such
    // an item sits at index 2 or beyond, the balanced totals replace the caller's as they are.
    if (dernier > 1) {
        cumul = CumulLig;
        return;
    }
    const int n = int(lstCircLocale.size());
    for (int r = 0; r < 3 && r < n; ++r) {
        if (r == 0 && dernier == -1)
            continue;
        const TRepPhCir& it = *lstCircLocale[size_t(r)];
        if (EstBiphase(it.Contenu) && EstTriphase(ContenuDistribAmont(it.Repere))) {
            cumul = CumulLig;
            return;
        }
    }
    for (int r = 0; r < 3 && r < n; ++r)
        AjouteVecteur(true, cumul[r], *lstCircLocale[size_t(r)]);
}

// Looks for the distribution upstream of a circuit among the boards first, and takes it for a
// trunking when no board has that name. An unknown circuit gives tcNeant, which the callers'
// three-phase test refuses.
TContenu TEquilPhase::ContenuDistribAmont(const QString& repCir)
{
    TIdx* e = nullptr;
    if (!CurDoc.Circuits().Dic().TryGetIdx(repCir, e) || !e)
        return TContenu::tcNeant;
    const QString amont = e->Cir.TabAmont.text();
    if (CurDoc.Tableaux().Dic().ItemExists(amont)) {
        TRecTab t{};
        LitTabDic(CurDoc.Tableaux().Dic(), amont, t);
        return t.HorsData.ContenuTab;
    }
    TRecKan k{};
    LitKanDic(CurDoc.KanaPrefs().Dic(), amont, k);
    return k.KanData.ContenuKan;
}

// ---------------------------------------------------------------- totals and phases by hand

void TEquilPhase::AjouteVecteur(bool ajout, TCumul& c, const TRepPhCir& item)
{
    // Currents are added as vectors, by active and reactive parts, because currents with different
    // power factors do not add up as plain numbers. A power factor of 0 or less makes the current
    // count against the reactive part. With parts of 8 and 6 the total is 10 A; adding 6 A at a
    // power factor of 0 brings the reactive part to 0 and the total down to 8 A.
    const float ib = item.Ib, cos = item.CosPhic;
    if (ajout) {
        if (cos > 0) {
            c.ICosPhi += ib * cos;
            c.ISinPhi += PartReactive(ib, cos);
        } else {
            c.ISinPhi -= ib;
        }
    } else if (cos > 0) {
        c.ICosPhi = std::fabs(c.ICosPhi - ib * cos);
        c.ISinPhi = std::fabs(c.ISinPhi - PartReactive(ib, cos));
    } else {
        c.ISinPhi += ib;
    }
    if (c.ICosPhi != 0)
        c.Iabs = std::sqrt(c.ICosPhi * c.ICosPhi + c.ISinPhi * c.ISinPhi);
    else if (!ajout)
        c.Iabs -= ib;
}

// Adds a row to the phases named in its text, or removes it: a two-phase row on "13" puts its full
// current on phase 1 and on phase 3. A row with no phase text changes nothing, and an index
// outside the list is ignored.
void TEquilPhase::CumuleLigne(TCumulLig& c, int index, bool ajout)
{
    if (index < 0 || size_t(index) >= lstCircLocale.size())
        return;
    const TRepPhCir& it = *lstCircLocale[size_t(index)];
    // A row hanging on a busbar counts only if the row that feeds this busbar is in the local list
    // and is three-phase. With no such feeder `feeder` stays tcNeant and the row is left out.
    if (!it.JdbAmont.isEmpty()) {
        TContenu feeder = TContenu::tcNeant;
        for (const TRepPhCir* o : lstCircLocale)
            if (o->RepereAval.compare(it.JdbAmont, Qt::CaseInsensitive) == 0) {
                feeder = o->Contenu;
                break;
            }
        if (!EstTriphase(feeder))
            return;
    }
    // Rows of type 8 stay out of the phase sums here; MajTotaux hands the whole list to
    // CompenseReactif afterwards.
    if (it.TypeRec == 8)
        return;
    for (int p = 0; p < 3; ++p)
        if (it.RepPhase.contains(QChar(u'1' + p)))
            AjouteVecteur(ajout, c[p], it);
}

// Used to share a total power among the phases. A distribution without contents counts as
// three-phase, so the divisor is never 0.
uint8_t TEquilPhase::NbPhasesDistrib() const
{
    TDistRec d;
    d.R = FEntree.DonDis;
    const TContenu c = d.Contenu();
    return EstTriphase(c) || c == TContenu::tcNeant ? 3 : EstBiphase(c) ? 2 : 1;
}

// Turns the availability, a percentage, into the divisor of the totals: 20 gives 0.8, and 80 A
// become 100 A. An availability of 0 or less, or of 100 or more, gives 1, which keeps the division
// away from zero and from negative factors.
float TEquilPhase::FacteurDispo(bool avecDispo) const
{
    if (!avecDispo || !FVue.Ajust.Adjusted)
        return 1;
    const float d = FVue.Ajust.Disponibilite;
    float f = d > 0 ? 1 - d / 100 : 1.0f;
    return f > 0 ? f : 1.0f;
}

// Rebuilds the phase totals, then the figures of the totals row and the bar heights. The
// availability is applied to CumulLig in place, so `recalcul` must be true for totals that already
// carry it; otherwise it would be applied a second time.
void TEquilPhase::MajTotaux(bool avecDispo, bool recalcul)
{
    const uint8_t nPh = NbPhasesDistrib();
    const float f = FacteurDispo(avecDispo);
    if (recalcul) {
        CumulLig = FCumulITab;
        for (int i = 0; i < int(lstCircLocale.size()); ++i)
            CumuleLigne(CumulLig, i, true);
    }
    for (int p = 0; p < 3; ++p) {
        CumulLig[p].Iabs /= f;
        CumulLig[p].ICosPhi /= f;
        CumulLig[p].ISinPhi /= f;
    }
    // Compensation comes after the division, so it works on totals that already include the
    // availability and is not itself enlarged by it.
    CumulLig = CompenseReactif(CurDoc, FEntree.DonDis, &lstCircLocale, FEntree.Mode, CumulLig);
    const bool transfo = FEntree.DonDis.DebR.tRec == kRecTransfo;
    for (int p = 0; p < 3; ++p) {
        const TCumul& c = CumulLig[p];
        float v = c.Iabs;
        // The power factor of a phase is its active part over its modulus, hence the test for a
        // current of 0. The function is given the current as that of the whole distribution, so
        // its result is divided by the number of phases.
        if (!FVue.AffichIntensite)
            v = c.Iabs > 0 ? float(CalculIPhaseEquil(CurDoc, FEntree.Us, FEntree.Contenu, transfo, c.Iabs, c.ICosPhi / c.Iabs)) / nPh
                           : 0.0f;
        FVue.Totaux[Phase1 + p] = Format(v);
    }
    int div = 3;
    if (!FEntree.EquilibreAFaire) {
        int n = 0;
        for (int p = 0; p < 3; ++p)
            n += CumulLig[p].Iabs > 0.01f;
        div = n >= 2 ? 2 : 1;
    }
    float sa = 0, sr = 0, sabs = 0;
    bool charge = false;
    for (int p = 0; p < 3; ++p) {
        sa += CumulLig[p].ICosPhi;
        sr += CumulLig[p].ISinPhi;
        sabs += CumulLig[p].Iabs;
        charge = charge || CumulLig[p].Iabs > 0.01f;
    }
    float total = 0;
    // Mode 0 takes the modulus of the summed vectors over the number of phases, any other mode the
    // most loaded phase. With 30, 36 and 24 A at a power factor of 1 and a divisor of 3, the first
    // gives 30 A and the second 36 A.
    if (FVue.Ajust.ModeCalc == 0) {
        total = std::sqrt(sa * sa + sr * sr) / div;
    } else {
        for (int p = 0; p < 3; ++p)
            total = std::max(total, std::sqrt(CumulLig[p].ICosPhi * CumulLig[p].ICosPhi +
                                              CumulLig[p].ISinPhi * CumulLig[p].ISinPhi));
    }
    if (!FVue.AffichIntensite) {
        // With no loaded phase the quotient would be 0 over 0, so 0.8 stands in for the power
        // factor.
        const float pf = charge ? (sa / div) / (sabs / div) : 0.8f;
        total = float(CalculIPhaseEquil(CurDoc, FEntree.Us, FEntree.Contenu, transfo, total, pf));
    }
    FVue.Totaux[Ib] = Format(total);
    CalculeHauteursPhases();
}

void TEquilPhase::InitTotaux()
{
    CumulIPourTitre = true;
    struct TFin {
        bool& f;
        ~TFin() { f = false; }
    } fin{CumulIPourTitre};
    CumulLig = FCumulITab;
    for (int r = 1; r <= int(FVue.Grille.size()); ++r) {
        // The row is filled before it is counted, because filling sets the item's current to 0 on
        // rows that are neither single- nor two-phase. Rows of type 10 are hidden but not removed,
        // so row numbers and list positions still agree.
        TransfereLigne(r, false);
        CumuleLigne(CumulLig, r - 1, true);
        FVue.Grille[size_t(r - 1)].Hidden = lstCircLocale[size_t(r - 1)]->TypeRec == 10;
    }
    MajTotaux(false, true);
    Changed();
}

void TEquilPhase::CalculeHauteursPhases()
{
    // Shares the header's height between the phases in proportion to their currents: 50 pixels for
    // 40, 30 and 30 A give 20, 15 and 15. The heights are cleared first, and stay at 0 when the
    // sum is zero, infinite or not a number.
    const float sum = CumulLig[0].Iabs + CumulLig[1].Iabs + CumulLig[2].Iabs;
    for (int p = 0; p < 3; ++p)
        FVue.HautPh[p] = 0;
    if (!(sum > 0) || !std::isfinite(sum))
        return;
    const float x = float(FVue.HauteurEntete) / sum;
    for (int p = 0; p < 3; ++p) {
        const float h = x * CumulLig[p].Iabs;
        FVue.HautPh[p] = std::isfinite(h) ? int(std::trunc(h)) : 0;
    }
}

// Writes the phase text for a column, unless `garder` asks to keep the present one. Column 15 is
// phase 1, hence the 14 taken off. A two-phase circuit takes the phase and the next one, "12" or
// "23", and column Phase3 gives "13" so that the digits stay in rising order. Contents that are
// neither single- nor two-phase get "123".
void TEquilPhase::AffecteRepPhase(bool garder, int col, int index)
{
    if (garder || index < 0 || size_t(index) >= lstCircLocale.size())
        return;
    TRepPhCir& it = *lstCircLocale[size_t(index)];
    const QChar d(u'0' + (col - 14));
    it.RepPhase = QString(d);
    if (EstBiphase(it.Contenu))
        it.RepPhase = col == Phase3 ? QStringLiteral("13") : QString(d) + QChar(u'0' + (col - 13));
    else if (!EstMonophase(it.Contenu))
        it.RepPhase = QStringLiteral("123");
}

// Applies an action on the active cell: the cells change first, then the item follows them, and
// the totals are rebuilt last. A phase taken while its cell was empty marks the row as forced when
// `toModif` is set.
bool TEquilPhase::TraiteLigne(bool toModif)
{
    const int c = FVue.ActiveCol, r = FVue.ActiveRow;
    if (!EstLigne(r))
        return false;
    TRepPhCir& it = *lstCircLocale[size_t(r - 1)];
    const int index = r - 1;
    bool change = false;
    auto retire = [&](int s) {
        TRepPhCir copy = it;
        AjouteVecteur(false, CumulLig[s - Phase1], copy);
        Cell(s, r).clear();
        change = true;
    };
    auto ajoute = [&](int s) {
        AjouteVecteur(true, CumulLig[s - Phase1], it);
        change = true;
    };
    if (Phase(c)) {
        if (toModif && Cell(c, r).isEmpty())
            Cell(Force, r) = QStringLiteral("1");
        if (EstMonophase(it.Contenu)) {
            for (int s = Phase1; s <= Phase3; ++s) {
                const QString t = Cell(s, r);
                if (!FVue.AffichIntensite ? !t.isEmpty() : t == QString(QChar(u'0' + (s - 14))))
                    retire(s);
                Cell(s, r).clear();
            }
            AfficheValeurPhase(c, r, it.IbAff, it.PuiAff);
            if (!(EstCirDistrib(it.TypeRec) && EstMonoOuBi(it.Contenu) && !it.JdbAmont.isEmpty()))
                ajoute(c);
        } else if (EstBiphase(it.Contenu)) {
            if (Cell(c, r).isEmpty())
                ajoute(c);
            // The pair: the clicked phase and its neighbour.
            const int a = c == Phase1 ? Phase2 : c == Phase2 ? Phase3 : Phase1;
            // `a` is the phase after the clicked one, going round, and `b` the remaining one. If
            // both are filled `b` gives way: with phases 1 and 2 shown, a click on 3 clears 2 and
            // leaves "13". If both are empty `a` completes the pair; if only one is filled it
            // stays.
            const int b = c == Phase1 ? Phase3 : c == Phase2 ? Phase1 : Phase2;
            if (!Cell(a, r).isEmpty()) {
                if (!Cell(b, r).isEmpty())
                    retire(b);
            } else if (Cell(b, r).isEmpty()) {
                ajoute(a);
                AfficheValeurPhase(a, r, it.IbAff, it.PuiAff);
            }
            AfficheValeurPhase(c, r, it.IbAff, it.PuiAff);
        }
    } else if (toModif) {
        if (c == Force && EstForce(r)) {
            bool texte = false;
            for (int s = Phase1; s <= Phase3; ++s)
                texte = texte || !Cell(s, r).isEmpty();
            Cell(Force, r) = texte ? QStringLiteral("1") : QStringLiteral("0");
        } else {
            Cell(Force, r) = QStringLiteral("0");
        }
    }
    if (toModif)
        it.Force = EstForce(r);
    bool texte = false;
    for (int s = Phase1; s <= Phase3; ++s)
        texte = texte || !Cell(s, r).isEmpty();
    // A row without any phase cannot stay forced, since there is nothing for the balancing to
    // keep.
    if (!texte) {
        Cell(Force, r) = QStringLiteral("0");
        it.Force = false;
    }
    if (Phase(c)) {
        // The item follows the cells (the pair a two-phase row now shows).
        AffecteRepPhase(false, c, index);
        // AffecteRepPhase knows only the clicked column, so the pair is read again from the cells.
        // On a row showing phases 1 and 3, a click on 1 would give "12", while the cells rightly
        // give "13". The text is replaced only when exactly two cells are filled.
        if (EstBiphase(it.Contenu)) {
            QString rep;
            for (int s = Phase1; s <= Phase3; ++s)
                if (!Cell(s, r).isEmpty())
                    rep += QChar(u'1' + (s - Phase1));
            if (rep.length() == 2)
                it.RepPhase = rep;
        }
    }
    // The totals are summed again from the items' phase texts, so this call must come after those
    // texts are set.
    MajTotaux(!FSortie.DejaAjuste, true);
    Changed();
    return change;
}

// Clears the cells only. EffacePhases does the same for the items, and the two go together when
// the phases are to disappear from both.
void TEquilPhase::EffaceNonForces()
{
    for (int r = 1; r <= int(FVue.Grille.size()); ++r)
        if (!EstForce(r) && !EstVerrouille(r))
            for (int c = Phase1; c <= Phase3; ++c)
                Cell(c, r).clear();
}

// After the free items lose their phases, the totals are the starting ones plus the forced and
// locked rows, which are the fixed base a new balancing builds on.
void TEquilPhase::EffacePhases()
{
    for (TRepPhCir* it : lstCircLocale)
        if (!it->Force && !it->Verrou)
            it->RepPhase.clear();
    CumulLig = FCumulITab;
    for (int i = 0; i < int(lstCircLocale.size()); ++i)
        if (lstCircLocale[size_t(i)]->Force || lstCircLocale[size_t(i)]->Verrou)
            CumuleLigne(CumulLig, i, true);
}

void TEquilPhase::bToutForceClick()
{
    QString valeur;
    // EquilForce says what the next click does: true forces, false releases. Only the text "1"
    // reads as forced, so the value used for releasing need not be "0".
    if (EquilForce) {
        FVue.ToutForcerCaption = QStringLiteral("&Tout Dé-Forcer");
        valeur = QStringLiteral("1");
        EquilForce = false;
    } else {
        FVue.ToutForcerCaption = QStringLiteral("&Tout Forcer");
        EquilForce = true;
    }
    for (int r = 1; r <= int(FVue.Grille.size()); ++r) {
        if (EstVerrouille(r))
            continue;
        bool texte = false;
        for (int c = Phase1; c <= Phase3; ++c)
            texte = texte || !Cell(c, r).isEmpty();
        // Locked rows and rows without a phase are passed over, in both directions.
        if (!texte)
            continue;
        Cell(Force, r) = valeur;
        lstCircLocale[size_t(r - 1)]->Force = valeur == QLatin1String("1");
        FSortie.Modifie = true;
    }
    Changed();
}

void TEquilPhase::bEffacerClick()
{
    EffaceNonForces();
    EffacePhases();
    MajTotaux(true, true);
    FSortie.Modifie = true;
    Changed();
}

// ---------------------------------------------------------------- automatic assignment

void TEquilPhase::ChoisitPaire(TContenu contenu, bool fixe, int col, int index, float i1, float i2, float i3)
{
    // A forced or locked circuit keeps its phases. For the others `col` is the least loaded phase,
    // and contents that are neither single- nor two-phase leave without a change.
    if (fixe)
        return;
    if (EstMonophase(contenu)) {
        AffecteRepPhase(false, col, index);
        return;
    }
    if (!EstBiphase(contenu))
        return;
    TRepPhCir& it = *lstCircLocale[size_t(index)];
    // The second phase of the pair is the less loaded of the two others, and the lower number wins
    // a tie. With 10, 25 and 18 A, phase 1 is the least loaded and 18 is below 25, so the pair is
    // "13".
    if (col == Phase1)
        it.RepPhase = i3 >= i2 ? QStringLiteral("12") : QStringLiteral("13");
    else if (col == Phase2)
        it.RepPhase = i3 >= i1 ? QStringLiteral("12") : QStringLiteral("23");
    else
        it.RepPhase = i2 >= i1 ? QStringLiteral("13") : QStringLiteral("23");
}

// Sorts by falling current for the assignment, or by Ordre to return to the grid's sequence;
// another column leaves the list as it is. The sort is stable, so equal circuits keep their
// relative order and the result can be repeated.
void TEquilPhase::TrieCircuits(int col)
{
    if (col == Ib)
        std::stable_sort(lstCircLocale.begin(), lstCircLocale.end(),
                         [](const TRepPhCir* a, const TRepPhCir* b) { return a->Ib > b->Ib; });
    else if (col == Ordre)
        std::stable_sort(lstCircLocale.begin(), lstCircLocale.end(),
                         [](const TRepPhCir* a, const TRepPhCir* b) { return a->Ordre < b->Ordre; });
}

namespace {

// The least loaded phase of the totals, as a column.
int MoinsCharge(const TCumulLig& t)
{
    // Tests the possible orders of the three currents one by one; what remains at the end is the
    // rising order, where phase 1 is the lowest. Ties fall to the first test that accepts them:
    // three equal currents give phase 3, and 5, 5 and 10 A give phase 2.
    const float i1 = t[0].Iabs, i2 = t[1].Iabs, i3 = t[2].Iabs;
    if (i1 >= i2 && i2 >= i3)
        return Phase3;
    if (i1 >= i2 && i3 >= i1)
        return Phase2;
    if (i3 >= i1 && i2 >= i3)
        return Phase1;
    if (i1 >= i3 && i3 >= i2)
        return Phase2;
    if (i1 >= i3 && i2 >= i1)
        return Phase3;
    return Phase1;
}

} // namespace

// Places the largest currents first, each on the phase least loaded at that moment, so that the
// small ones can even out what is left. From empty totals, single-phase circuits of 10, 8, 6 and 5
// A with the same power factor go to phases 3, 2, 1 and 1, which gives 11, 8 and 10 A.
bool TEquilPhase::EquilibreAuto()
{
    const int n = int(lstCircLocale.size());
    auto fixe = [](const TRepPhCir* it) { return it->Force || it->Verrou; };
    if (n <= 1) {
        CumulLig = FCumulITab;
        if (n == 1) {
            // A lone circuit goes to the phase with the lowest starting current. A tie goes to the
            // later phase, so three equal currents give phase 3.
            const float i1 = FCumulITab[0].Iabs, i2 = FCumulITab[1].Iabs, i3 = FCumulITab[2].Iabs;
            const int col = (i1 < i2 && i1 < i3) ? Phase1 : (i2 < i3 ? Phase2 : Phase3);
            TCumulLig t = FCumulITab;
            ChoisitPaire(lstCircLocale[0]->Contenu, fixe(lstCircLocale[0]), col, 0, i1, i2, i3);
            CumuleLigne(t, 0, true);
            CumulLig = t;
        }
        return true;
    }
    TrieCircuits(Ib);
    TCumulLig t = FCumulITab;
    int k = 0;
    // Forced and locked circuits are added before any other is placed, because the free ones must
    // be spread around the load these already impose.
    for (int i = 0; i < n; ++i)
        if (fixe(lstCircLocale[size_t(i)])) {
            CumuleLigne(t, i, true);
            ++k;
        }
    int debut = 0;
    // With three circuits, none of them fixed, and level starting totals, the phases are dealt out
    // in turn. Single-phase circuits get 1, 2 and 3 by falling current; two-phase ones get "12",
    // "23" and "13", so that each phase serves two of them.
    if (n - 2 * k == 3 && FCumulITab[0].Iabs == FCumulITab[1].Iabs && FCumulITab[1].Iabs == FCumulITab[2].Iabs) {
        for (int i = 0; i < 3; ++i)
            if (!fixe(lstCircLocale[size_t(i)])) {
                AffecteRepPhase(false, Phase1 + i, i);
                CumuleLigne(t, i, true);
            }
        debut = 3;
    }
    for (int i = debut; i < n; ++i) {
        const TRepPhCir* it = lstCircLocale[size_t(i)];
        if (fixe(it))
            continue;
        const int col = MoinsCharge(t);
        ChoisitPaire(it->Contenu, false, col, i, t[0].Iabs, t[1].Iabs, t[2].Iabs);
        CumuleLigne(t, i, true);
    }
    CumulLig = t;
    // Back to the Ordre sequence, without which grid rows and items would no longer match for the
    // methods that pair them by position.
    TrieCircuits(Ordre);
    return true;
}

void TEquilPhase::bEquilibreClick()
{
    EffaceNonForces();
    EquilibreAuto();
    // EquilibreAuto leaves totals without availability or compensation, so they are worked out
    // again from the new phases.
    MajTotaux(true, true);
    const bool deja = FSortie.DejaAjuste;
    // DejaAjuste is lowered while the phases are passed on and the grid is filled, then gets its
    // former value back.
    FSortie.DejaAjuste = false;
    RepercutePhasesJdb();
    RemplitGrille();
    FSortie.DejaAjuste = deja;
    EquilForce = true;
    Changed();
}

// ---------------------------------------------------------------- small commands

void TEquilPhase::ValideTypeAff()
{
    // The column's title names its unit, as the load schedules' headings do.
    const QString unite = UniteTexteBilan(CurDoc.FOptCalc.OptBilanPuis);
    // The first substitution puts the number of decimals into a format used later: 2 gives
    // "%.2fA". This must run after AffichIntensite changes and before any cell is written, since
    // Format uses the result.
    if (FVue.AffichIntensite) {
        FVue.Titres[Ib] = QStringLiteral("Ib (A)");
        FFormatAff = QStringLiteral("%.%1fA").arg(kDecimalesCourantLigne);
    } else {
        FVue.Titres[Ib] = QStringLiteral("P (%1)").arg(unite);
        FFormatAff = QStringLiteral("%.%1f").arg(kDecimalesPuissanceLigne) + unite;
    }
}

TChiffresLigne TEquilPhase::ChiffresLigne(int row) const
{
    TChiffresLigne out;
    if (!EstLigne(row) || size_t(row) > lstCircLocale.size())
        return out;
    // Column 13 of the row in each display, worked on a copy of its item:
    // the display the window shows is not touched.
    for (const bool courant : {true, false}) {
        // Each display starts from a fresh copy, because LitPhasesDistribAval writes the item's
        // current and power and the first pass would alter what the second one reads.
        TRepPhCir it = *lstCircLocale[size_t(row - 1)];
        float v = 0;
        if (EstMonoOuBi(it.Contenu)) {
            const bool distrib = EstCirDistrib(it.TypeRec);
            // A row feeding a distribution uses Ib and PuiSim directly: its displayed figures are
            // refreshed from them only when TransfereLigne fills the row.
            v = courant ? (distrib ? it.Ib : it.IbAff) : (distrib ? it.PuiSim : it.PuiAff);
        } else {
            float p[3];
            LitPhasesDistribAval(it, courant, p[0], p[1], p[2]);
            v = courant ? (p[0] + p[1] + p[2]) / 3 : p[0] + p[1] + p[2];
        }
        (courant ? out.Ib : out.P) = v;
    }
    return out;
}

void TEquilPhase::mAffichIntensiteClick()
{
    if (!FVue.OngletVisible)
        return;
    // While the flag is up OngletChange returns at once, so a change of tab made by this command
    // cannot switch the display back.
    bClickmAffich = true;
    FVue.AffichIntensite = !FVue.AffichIntensite;
    ValideTypeAff();
    RemplitGrille();
    FVue.Onglet = FVue.AffichIntensite ? 0 : 1;
    bClickmAffich = false;
    MajTotaux(true, true);
    Changed();
}

// Tab 0 shows currents, any other tab powers. Choosing the tab already shown does nothing.
void TEquilPhase::OngletChange(int index)
{
    if (bClickmAffich || !FVue.OngletVisible || index == FVue.Onglet)
        return;
    FVue.Onglet = index;
    FVue.AffichIntensite = index == 0;
    ValideTypeAff();
    MajTotaux(true, true);
    RemplitGrille();
}

void TEquilPhase::ChargeClassesConso()
{
    TClasseConso classes;
    // Entry 0, with a blank label, is put ahead of the project's classes so that a circuit can be
    // left without one.
    FVue.ListeClasses = QStringLiteral("0= \r\n") +
                   classes.ListeOfClassesConso(&CurDoc, CurDoc.FOptCalc.NameCons.ClConsoFichier.text(), 255, true,
                                               QString(), false);
}

// Gives the grid as text with tabs between columns and a line break after each row, a form
// spreadsheets accept. The caption heads the title line, the totals follow, then the numbered
// rows. Hidden rows are included, as nothing here tests for them.
QString TEquilPhase::CopieGrille() const
{
    QStringList lignes;
    QStringList t;
    for (int c = 0; c <= Count; ++c)
        t << (c == 0 ? FVue.Caption : FVue.Titres[c]);
    lignes << t.join(QLatin1Char('\t'));
    t.clear();
    for (int c = 0; c <= Count; ++c)
        t << (c == 0 ? QString() : FVue.Totaux[c]);
    lignes << t.join(QLatin1Char('\t'));
    for (int r = 1; r <= int(FVue.Grille.size()); ++r) {
        t.clear();
        t << QString::number(r);
        for (int c = 1; c <= Count; ++c)
            t << FVue.Grille[size_t(r - 1)].Cells[c];
        lignes << t.join(QLatin1Char('\t'));
    }
    return lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace fer
