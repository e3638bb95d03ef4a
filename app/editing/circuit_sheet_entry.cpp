#include "editing/circuit_sheet_entry.h"

#include "boards/board_list.h"
#include "calculation/earth_network.h"
#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "editing/assoc_lock.h"
#include "editing/assoc_positions.h"
#include "editing/backup_redirect.h"
#include "editing/circuit_entry_prep.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "editing/entry_updates.h"
#include "editing/sheet_services.h"
#include "helpers/rec_array.h"
#include "helpers/timing_log.h"

#include "platform/window_messages.h"

#include <cstring>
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

bool SaisCir(TProjectDocument& doc, int no, QString& nomCir, const QString& activePage)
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
        // 4. One undo step named after the circuit, closed on every way out.
        const TIdx* e = asso ? doc.CircuitsAsso().GetIdx(no - kAssocCirBase) : doc.Circuits().GetIdx(no);
        const QString repere = e ? e->Repere.text() : QString();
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
                // 6.3-6.4. The circuit on screen; the board it feeds.
                doc.FRecFer.DonEcranCir = records.Items(kPos).Cir;
                doc.FRecFer.NumTabSel = doc.FRecFer.DonEcranCir.DataSais.TypRecepteur == 6
                                            ? doc.Tableaux().NoItem(doc.FRecFer.Aval.Tab.TabData.RepTab.text())
                                            : -1;
                doc.FRecFer.bRaccordTabNenNS = false;
                // 6.6. The sheet, modally.
                doc.PositionCir = no;
                TRecCir rec = doc.FRecFer.DonEcranCir;
                bool modified = false;
                const bool ok = CircuitSheetOpener().Show(doc, rec, no, activePage, modified);
                // 6.7. Confirmed in a project that may be changed: committed.
                if (ok && !doc.GetModifInterdite()) {
                    result = AfterSaisCir(doc, doc.PositionCir, rec, modified);
                } else {
                    // 6.8. Cancelled: the distribution fed is read again.
                    doc.LitTabKan(doc.FRecFer.DonEcranCir.CtrlX2.RepAval.text(), doc.FRecFer.Aval);
                }
                // 6.10. Its earth network is the next circuit's default; the
                // view's selection follows the circuit.
                MemoResTerre(doc, doc.FRecFer.DonEcranCir.ReseauTerre);
                if (doc.EditServices.AffectSelectorCir)
                    doc.EditServices.AffectSelectorCir(0, 2);
            }
        } catch (...) {
            doc.LitCir(doc.PositionCir, doc.FRecFer.DonEcranCir);
            throw;
        }
        // 5. The circuit then current read again.
        doc.LitCir(doc.PositionCir, doc.FRecFer.DonEcranCir);
        nomCir = doc.FRecFer.DonEcranCir.DataSais.RepCir.text();
    }
    return result;
}

bool AfterSaisCir(TProjectDocument& doc, int no, const TRecCir& rec, bool modified)
{
    // 2. Nothing to write.
    if (!modified || doc.GetModifInterdite())
        return false;
    // 3. The sheet's record; the view's selection takes its lock.
    TRecCir& cir = doc.FRecFer.DonEcranCir;
    const TRecCir initial = cir;
    cir = rec;
    doc.SendDocActive(platform::WM_LOCK_CIRCUITS, 0, cir.DataSais.Verrou ? 1 : 0);
    // 4. The linked circuit.
    MajCircuitLie(doc);
    // 9. The associated circuits take the circuit's lock; a busbar circuit
    // passes a change of its drive attribute on.
    VerrouCirAsso(doc, cir.DataSais.RepCir.text(), cir.DataSais.Verrou);
    if (cir.DataSais.TypRecepteur == 10)
        CheckVariateurJdB(doc, initial, cir);
    // 10. The current distribution kept, the circuit written.
    const QString distribution = doc.FCurDistrib.FName;
    if (doc.EditServices.EcritCirSais)
        doc.EditServices.EcritCirSais(cir, GlobalToLocal(doc, no), true, cir.DataResult.EtatCir != 0);
    // The distribution fed, as the sheet left it, is stored with the circuit
    // when no check of the distribution fed is installed to store it: its
    // edits on the sheet would be lost. Only under its own mark.
    if (!doc.EditServices.ControleDistribAval) {
        const TTRec& aval = doc.FRecFer.Aval;
        const TTRec& avant = doc.FRecFer.OldAval;
        const uint8_t kind = cir.DataSais.TypRecepteur;
        const bool kan = avant.DebR.tRec == 27;
        const QString mark = kan ? avant.Kan.KanData.RepKan.text() : avant.Tab.TabData.RepTab.text();
        const QString now = kan ? aval.Kan.KanData.RepKan.text() : aval.Tab.TabData.RepTab.text();
        if ((kind == 6 || kind == 7 || kind == 9) && avant.DebR.tRec != 0 && aval.DebR.tRec == avant.DebR.tRec &&
            !mark.trimmed().isEmpty() && SameText(mark.trimmed(), now.trimmed()) &&
            std::memcmp(&aval, &avant, sizeof(TTRec)) != 0) {
            doc.EcritTabKan(mark.trimmed(), aval);
            doc.FRecFer.OldAval = aval;
        }
    }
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
    // 13. The view refreshed: the whole view when the circuit moved.
    const TRecCir& old = doc.FRecFer.OldCur;
    const bool toute = cir.DataSais.ModeCir != old.DataSais.ModeCir ||
                       !SameText(cir.DataSais.TabAmont.text(), old.DataSais.TabAmont.text()) ||
                       !SameText(cir.DataSais.JdbAmont.text(), old.DataSais.JdbAmont.text()) ||
                       cir.DataSais.CabContenu != old.DataSais.CabContenu;
    doc.SendDocActive(platform::WM_REFRESH_VIEW, 1, toute ? -1 : no);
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
    // 16. Cell editing left; the distribution's currents and the one fed.
    doc.SendDocActive(platform::WM_CIR_SAVED_FROM_SHEET, 0, 0);
    CurDistSigmaI(doc);
    MajBilanAval(doc, cir);
    // 17. The connection request ends with the commit.
    doc.FRecFer.bRaccordTabNenNS = false;
    return true;
}

} // namespace fer
