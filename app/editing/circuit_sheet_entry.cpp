#include "editing/circuit_sheet_entry.h"

#include "boards/board_list.h"
#include "catalogues/classe_conso.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "circuits/quick_entry_columns.h"
#include "controls/fspread8.h"
#include "document/posted_actions.h"
#include "document/project_views.h"
#include "calculation/earth_network.h"
#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "document/list_order_undo.h"
#include "document/project_document.h"
#include "editing/assoc_lock.h"
#include "editing/assoc_positions.h"
#include "editing/backup_redirect.h"
#include "editing/circuit_entry_prep.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "editing/entry_updates.h"
#include "editing/rename_distrib.h"
#include "editing/sheet_services.h"
#include "helpers/rec_array.h"
#include "helpers/timing_log.h"
#include "editing/delete_distrib.h"
#include "services/goto_preference.h"
#include "services/selectivity_curves_display.h"
#include "curves/sel_crb_frm.h"

#include "platform/window_messages.h"

#include <cstring>
#include <exception>
#include <iterator>

namespace fer {

namespace {

// One circuit sheet at a time.
bool gSheetOpen = false;

struct TSheetOpenFlag {
    TSheetOpenFlag() { gSheetOpen = true; }
    ~TSheetOpenFlag() { gSheetOpen = false; }
};

bool SameText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// The quick-entry grid when it is the view shown; none otherwise.
TCustomFSpread8* GrilleSaisieRapide(TProjectDocument& doc)
{
    if (doc.ShowGrid() != TShowVision::tvTableur || !doc.Views.DialogGrid)
        return nullptr;
    return doc.Views.DialogGrid(TShowVision::tvTableur);
}

// After the sheet confirmed `cir` (loaded as `initial`; `actionsPostees`:
// terminal-block actions were posted): whether the whole view is drawn
// again rather than the circuit's row.
bool RafraichirToutApres(TProjectDocument& doc, const TRecCir& initial, const TRecCir& cir, bool actionsPostees)
{
    const TCirDataSais& a = initial.DataSais;
    const TCirDataSais& b = cir.DataSais;
    if (a.ModeCir != b.ModeCir || !SameText(a.TabAmont.text(), b.TabAmont.text()) ||
        !SameText(a.JdbAmont.text(), b.JdbAmont.text()) || a.CabContenu != b.CabContenu)
        return true;
    if (doc.FRecFer.bRaccordTabNenNS || actionsPostees)
        return true;
    const uint8_t kind = a.TypRecepteur;
    if ((kind == 6 || kind == 9) && initial.CirAttr1 != cir.CirAttr1)
        return true;
    if (kind == 5 && initial.CirAttr1 != cir.CirAttr1 && (initial.CirAttr1 == 10 || cir.CirAttr1 == 10))
        return true;
    const TTRec& avant = doc.FRecFer.OldAval;
    const TTRec& apres = doc.FRecFer.Aval;
    const auto tableau = [](const TTRec& t) { return t.DebR.tRec == 26 || t.DebR.tRec == 28; };
    if (tableau(avant) && tableau(apres) && bool(avant.Tab.HorsData.ASI_Oui) != bool(apres.Tab.HorsData.ASI_Oui))
        return true;
    if (kind == 9 || kind == 7) {
        const bool kan = apres.DebR.tRec == 27;
        const int16_t u0 = kan ? avant.Kan.KanData.UsKan : avant.Tab.TabData.UsTab;
        const int16_t u1 = kan ? apres.Kan.KanData.UsKan : apres.Tab.TabData.UsTab;
        if (u0 != u1)
            return true;
    }
    return false;
}

// The distribution the circuit of receiver kind `kind` feeds, as the sheet
// left it (FRecFer.Aval, loaded as FRecFer.OldAval), stored: under a new mark
// the distribution is renamed first, its own circuits following it.
void EcritDistributionAval(TProjectDocument& doc, uint8_t kind)
{
    TTRec& aval = doc.FRecFer.Aval;
    const TTRec& avant = doc.FRecFer.OldAval;
    if ((kind != 6 && kind != 7 && kind != 9) || avant.DebR.tRec == 0 || aval.DebR.tRec != avant.DebR.tRec)
        return;
    const bool kan = avant.DebR.tRec == 27;
    auto& repere = kan ? aval.Kan.KanData.RepKan : aval.Tab.TabData.RepTab;
    const QString mark = (kan ? avant.Kan.KanData.RepKan.text() : avant.Tab.TabData.RepTab.text()).trimmed();
    QString now = repere.text().trimmed();
    if (mark.isEmpty() || now.isEmpty())
        return;
    TTRec stocke = avant;
    if (!SameText(mark, now)) {
        if (!RenommeDistribution(doc, mark, now) || !doc.LitTabKan(now, stocke))
            return;
        repere.setText(now);
    }
    if (std::memcmp(&aval, &stocke, sizeof(TTRec)) != 0) {
        doc.EcritTabKan(now, aval);
        doc.FRecFer.OldAval = aval;
    }
}

// The circuits of the class `avant` belonged to, without it (it now has class
// `nouvelle`), take the factors of their new ranks.
void ReclasseAncienneClasse(TProjectDocument& doc, const TRecCir& avant, int16_t nouvelle)
{
    TListeCirClasseConso liste(&doc);
    liste.PrepareListe(avant, true);
    TRecCir sorti = avant;
    sorti.DataSais.ClasseConso = nouvelle;
    liste.AddReplaceCirListe(sorti, true);
    float ignore = 0;
    TClasseConso().AffecterCoef2Cirs(&doc, liste, avant.DataSais.ClasseConso, QString(), ignore);
    liste.ApplyCoeffSimultaneite();
}

// Going to a circuit: the tab and the tree node of the current distribution
// selected; true when the sheet is then to open (the user's preference), the
// panels and the active view being refreshed first.
bool AtteindreOuvreFiche(TProjectDocument& doc)
{
    if (doc.Views.ActiveTvNode)
        doc.Views.ActiveTvNode(doc.FCurDistrib.FName);
    if (!AtteindreOpenDlg())
        return false;
    doc.SendDocActive(platform::WM_REFRESH_VIEW, 1, -1);
    return true;
}

// The associated circuit `no` (32767 and above) edited in its dialog and
// committed on OK.
bool SaisCirAsso(TProjectDocument& doc, int no)
{
    // 7.1. The circuit read, made current; the record before the edit kept.
    doc.PositionCir = no;
    TRecCir& cir = doc.FRecFer.DonEcranCir;
    if (!doc.LitCir(no, cir))
        return false;
    doc.SendDocActive(platform::WM_MAKE_CIRCUIT_CURRENT, 0, no);
    doc.FRecFer.OldCur = cir;
    const int item = no - kAssocCirBase;
    const TIdx* e = doc.CircuitsAsso().GetIdx(item);
    if (e == nullptr)
        return false;
    const QString baseAvant = e->Cir.RepAval.text();
    const int8_t positionAvant = e->Cir.PosCirAss;
    // 7.2. The circuits beside it, told by the active view when the base
    // circuit hangs on the same distribution.
    QString voisins;
    const int base = doc.Circuits().NoItem(baseAvant);
    if (const TIdx* b = base > 0 ? doc.Circuits().GetIdx(base) : nullptr;
        b != nullptr && SameText(b->Cir.TabAmont.text(), e->Cir.TabAmont.text())) {
        doc.SendDocActive(platform::WM_CIRCUIT_REFERENCES, no, reinterpret_cast<intptr_t>(&voisins));
        voisins = voisins.left(55);
    }
    // 7.3-7.4. Shown; confirmed in a project that may be changed: committed.
    TRecCir rec = cir;
    if (!CircuitSheetOpener().ShowAsso(doc, rec, voisins) || doc.GetModifInterdite())
        return false;
    cir = rec;
    PostEditAction(doc);
    const bool deplace = !SameText(cir.CtrlX2.RepAval.text(), baseAvant);
    if (deplace) {
        // Moved to another base circuit: placed beside its associated circuits,
        // on the side it stood.
        TCirArray autres;
        CirAssoOf(doc, cir.DataSais.TabAmont.text(), cir.CtrlX2.RepAval.text(), autres);
        cir.DataUnif.PosCirAss = int8_t(positionAvant > 0 ? PosCirAssPrecedente(autres) : PosCirAssSuivante(autres));
    }
    doc.CircuitsAsso().MajIdx(item, doc.CircuitsAsso().GetIdx(item)->IdxSeek, &cir);
    const bool written = doc.EcritCir(no, cir, true, &doc.FRecFer.OldCur);
    doc.SendDocActive(platform::WM_REFRESH_VIEW, 0, deplace ? -1 : no);
    return written;
}

} // namespace

TCircuitSheetOpener& CircuitSheetOpener()
{
    static TCircuitSheetOpener opener;
    return opener;
}

QString NomVueTravail(TShowVision vue)
{
    static const char* const kNoms[] = {"tvNone",    "tvTableur", "tvUnifTab",      "tvUnifGen",
                                        "tvChemins", "tvArmoire", "tvNomenclature"};
    const auto i = size_t(vue);
    return i < std::size(kNoms) ? QLatin1String(kNoms[i]) : QString::number(int(vue));
}

bool SaisCir(TProjectDocument& doc, int no, QString& nomCir, const QString& activePage, bool atteindre)
{
    // 1. The opening timed in the log, with the work view it comes from.
    struct TLogOuverture {
        explicit TLogOuverture(const TProjectDocument& d)
        {
            if (!TimingLog)
                return;
            TimingLog->TempsDebut(QStringLiteral("DEBUT Ouverture fiche circuit"));
            TimingLog->Ajouter_ligne(QStringLiteral("      Editeur ") + NomVueTravail(d.ShowGrid()));
        }
    } log(doc);
    // 2. A number beyond its list.
    const bool asso = no >= kAssocCirBase;
    if (no <= 0 || (asso && no - kAssocCirBase > doc.CircuitsAsso().Count()) ||
        (!asso && no > doc.Circuits().Count()))
        return false;
    doc.RefreshSpread = false;
    // 3. No second sheet; none without a sheet installed.
    if (gSheetOpen || (asso ? !CircuitSheetOpener().ShowAsso : !CircuitSheetOpener().Show))
        return false;
    const TSheetOpenFlag open;
    bool result = false;
    {
        // 4. One undo step named after the circuit, closed on every way out;
        // the terminal-block actions still posted are then dropped.
        const TIdx* e = asso ? doc.CircuitsAsso().GetIdx(no - kAssocCirBase) : doc.Circuits().GetIdx(no);
        const QString repere = e ? e->Repere.text() : QString();
        struct TActionsLibres {
            TProjectDocument& d;
            ~TActionsLibres() { FreePostEditAction(d); }
        } actionsLibres{doc};
        TEditStep step(doc, QStringLiteral("Saisie circuit ") + repere);
        if (asso) {
            // 7. The associated circuit's own dialog.
            result = SaisCirAsso(doc, no);
            nomCir = doc.FRecFer.DonEcranCir.DataSais.RepCir.text();
            return result;
        }
        try {
            // 5-6.1. The records prepared.
            TCirArray records;
            int kPos = 0;
            if (PrepSaisCir(doc, no, records, kPos)) {
                // 6.2. The active view makes the circuit current.
                doc.SendDocActive(platform::WM_MAKE_CIRCUIT_CURRENT, 0, no);
                // 6.3-6.4. The circuit on screen, the circuits of its board
                // sharing its consumption class, the board it feeds.
                doc.FRecFer.DonEcranCir = records.Items(kPos).Cir;
                if (doc.ListeCirClasseConso)
                    doc.ListeCirClasseConso->PrepareListe(doc.FRecFer.DonEcranCir, true);
                doc.FRecFer.NumTabSel = doc.FRecFer.DonEcranCir.DataSais.TypRecepteur == 6
                                            ? doc.Tableaux().NoItem(doc.FRecFer.Aval.Tab.TabData.RepTab.text())
                                            : -1;
                doc.FRecFer.bRaccordTabNenNS = false;
                // 6.5. Going to the circuit: its distribution's tab and node
                // are selected; the sheet opens only when the user asked for it.
                if (atteindre && !AtteindreOuvreFiche(doc)) {
                    doc.LitCir(doc.PositionCir, doc.FRecFer.DonEcranCir);
                    nomCir = doc.FRecFer.DonEcranCir.DataSais.RepCir.text();
                    return false;
                }
                // 6.6. The sheet, modally.
                doc.PositionCir = no;
                TRecCir rec = doc.FRecFer.DonEcranCir;
                bool modified = false;
                CircuitSheetOpener().CoeffSimultaneiteChanged = false;
                CircuitSheetOpener().TabAEffacer = false;
                CircuitSheetOpener().RegenGraphDistrib = false;
                // The distribution shown in the window: the sheet may make
                // another current while the circuit is moved on it.
                const QString distributionAffichee = doc.FCurDistrib.FName;
                // A sheet failing while shown or freed: its message shown,
                // nothing it held committed, the way out taken as a cancel.
                bool ok = false;
                try {
                    ok = CircuitSheetOpener().Show(doc, rec, no, activePage, modified);
                } catch (const std::exception& e) {
                    ok = false;
                    doc.ShowMessageEx(QString::fromUtf8(e.what()));
                }
                // 6.7. Confirmed in a project that may be changed: committed.
                if (ok && !doc.GetModifInterdite()) {
                    result = AfterSaisCir(doc, doc.PositionCir, rec, modified,
                                          CircuitSheetOpener().CoeffSimultaneiteChanged);
                } else {
                    // 6.8. Cancelled: the distribution fed is read again, and
                    // the distribution the window showed is current again.
                    doc.LitTabKan(doc.FRecFer.DonEcranCir.CtrlX2.RepAval.text(), doc.FRecFer.Aval);
                    if (!distributionAffichee.isEmpty())
                        SetTabName(doc, distributionAffichee);
                }
                // 6.10. Its earth network is the next circuit's default; the
                // view's selection follows the circuit.
                MemoResTerre(doc, doc.FRecFer.DonEcranCir.ReseauTerre);
                if (doc.EditServices.AffectSelectorCir)
                    doc.EditServices.AffectSelectorCir(0, 2);
                // 6.9. The curves window shows the circuit as it now stands.
                if (doc.SelCrbFrm) {
                    TRecCir ecran;
                    if (doc.LitCir(doc.PositionCir, ecran))
                        doc.SelCrbFrm->SetRecCir(ecran);
                }
                // 6.12. It shows as the main window's command says.
                if (doc.SelCrbFrm)
                    doc.SelCrbFrm->SetVisible(SelectivityCurvesShown());
            }
        } catch (...) {
            doc.LitCir(doc.PositionCir, doc.FRecFer.DonEcranCir);
            throw;
        }
        // 5. The circuit then current read again; the results window shows
        // what the project now holds of it (a cancelled edit's figures go).
        doc.LitCir(doc.PositionCir, doc.FRecFer.DonEcranCir);
        nomCir = doc.FRecFer.DonEcranCir.DataSais.RepCir.text();
        if (doc.Views.ShowResults && !nomCir.isEmpty())
            doc.Views.ShowResults(doc.FRecFer.DonEcranCir);
    }
    return result;
}

bool AfterSaisCir(TProjectDocument& doc, int no, const TRecCir& rec, bool modified, bool coeffSimultaneite)
{
    // 2. Nothing to write; the terminal-block actions the sheet posted are
    // carried out first (kept in mind for the view's refresh).
    if (!modified)
        return false;
    const bool actionsPostees = !PostedActions(doc).empty();
    PostEditAction(doc);
    if (doc.GetModifInterdite())
        return false;
    // 3. The sheet's record; the view's selection takes its lock.
    TRecCir& cir = doc.FRecFer.DonEcranCir;
    const TRecCir initial = cir;
    cir = rec;
    doc.SendDocActive(platform::WM_LOCK_CIRCUITS, 0, cir.DataSais.Verrou ? 1 : 0);
    // 4. The linked circuit.
    MajCircuitLie(doc);
    // 5. The factors the sheet gave the other circuits of its class are written.
    if (coeffSimultaneite && doc.ListeCirClasseConso)
        doc.ListeCirClasseConso->ApplyCoeffSimultaneite();
    // 6. A circuit that left its class: the circuits still in the old class
    // are ranked again without it.
    const TRecCir& avant = doc.FRecFer.OldCur;
    const int16_t ancienneClasse = avant.DataSais.ClasseConso;
    if (ancienneClasse > 0 && ancienneClasse != cir.DataSais.ClasseConso)
        ReclasseAncienneClasse(doc, avant, cir.DataSais.ClasseConso);
    // 7. The quick-entry rows shown again.
    TCustomFSpread8* grille = GrilleSaisieRapide(doc);
    if (doc.RefreshSpread) {
        if (grille)
            grille->VSetRefreshRows(1, grille->MaxEditRows());
        doc.RefreshSpread = false;
    }
    // 9. The distribution fed before, when the sheet asked for its deletion;
    // the associated circuits take the circuit's lock; a busbar circuit
    // passes a change of its drive attribute on.
    if (CircuitSheetOpener().TabAEffacer) {
        CircuitSheetOpener().TabAEffacer = false;
        // The deletion's walk leaves the record on screen as the sheet gave it.
        const TRecCir ecran = cir;
        EffacerAval(doc, doc.FRecFer.OldCur);
        cir = ecran;
    }
    VerrouCirAsso(doc, cir.DataSais.RepCir.text(), cir.DataSais.Verrou);
    if (cir.DataSais.TypRecepteur == 10)
        CheckVariateurJdB(doc, initial, cir);
    // 10. The current distribution kept, the circuit written. A view that
    // keeps the diagram's order may sort the distribution's circuits below:
    // the undo gives the list back in the order it had before the write.
    const QString distribution = doc.FCurDistrib.FName;
    if (doc.FaTrier && doc.ShowGrid() != TShowVision::tvTableur)
        JournalListOrder(doc, doc.Circuits());
    if (doc.EditServices.EcritCirSais)
        doc.EditServices.EcritCirSais(cir, GlobalToLocal(doc, no), true, cir.DataResult.EtatCir != 0);
    // The distribution fed, as the sheet left it, is stored with the circuit
    // when no check of the distribution fed is installed to store it: its
    // edits on the sheet would be lost. A new mark typed for it on the sheet
    // renames it first, so that the circuit never names a distribution that
    // does not exist.
    if (!doc.EditServices.ControleDistribAval)
        EcritDistributionAval(doc, cir.DataSais.TypRecepteur);
    // A normal board chosen on the sheet for the backup feeder: the backup
    // supply moves there now that the circuit is written; the request clears.
    // 11. The backup branches left under the board it fed before are checked.
    const bool raccord = doc.FRecFer.bRaccordTabNenNS;
    if (raccord)
        RaccTabNaSDirect(doc);
    if (raccord && doc.FRecFer.NumTabSel > 0)
        CheckSecoursArbo(doc, doc.FRecFer.OldCur.CtrlX2.RepAval.text());
    // 12. A circuit moved to another distribution makes the current one set again.
    if (!SameText(cir.DataSais.TabAmont.text(), distribution))
        doc.bSetCurTab = true;
    // 13. The view refreshed: the whole view when the circuit moved, when a
    // distribution was connected or actions are pending, or when what the
    // diagram draws of the distribution fed changed; else the circuit's row.
    doc.SendDocActive(platform::WM_REFRESH_VIEW, 1,
                      RafraichirToutApres(doc, initial, cir, actionsPostees) ? -1 : no);
    // 14. A row beyond the distribution's circuits also sets it again: the
    // distribution and its busbars reloaded and, a circuit moved in the
    // diagram's order, the distribution kept above sorted again; the circuit
    // on screen stays.
    if (GlobalToLocalPrim(doc, no) >= int(doc.CirDistrib().size()))
        doc.bSetCurTab = true;
    if (doc.bSetCurTab) {
        const TRecCir ecran = cir;
        doc.SetCurTabIdx(doc.CurTabIdx());
        CreateJdbTree(doc);
        if (doc.FaTrier && doc.ShowGrid() != TShowVision::tvTableur)
            TriCirsSuivantSchema(doc, distribution);
        doc.FRecFer.DonEcranCir = ecran;
    }
    // 15. In the quick-entry sheet, the distance to the first receiver is
    // closed to a circuit of one receiver.
    if (const int ligne = GlobalToLocal(doc, no); grille && ligne > 0)
        grille->SetLock(qcD1erApp, ligne, cir.DataSais.NbRecept == 1);
    // 16. Cell editing left; the distribution's currents and the one fed.
    doc.SendDocActive(platform::WM_CIR_SAVED_FROM_SHEET, 0, 0);
    CurDistSigmaI(doc);
    MajBilanAval(doc, cir);
    // 17. A circuit moved on the sheet: the distribution tree built again,
    // unless a deferred refresh of the tabs will do it; the connection
    // request ends with the commit.
    if (CircuitSheetOpener().RegenGraphDistrib && !doc.FDiffereMajCurdistPost) {
        if (doc.RebuildTreeView)
            doc.RebuildTreeView();
        CircuitSheetOpener().RegenGraphDistrib = false;
    }
    doc.FRecFer.bRaccordTabNenNS = false;
    return true;
}

} // namespace fer
