/*
 * Runs the phase balancing as commands on a project document. For the current distribution, the
 * network is first balanced without a dialog, the board is then shown in its window, and on OK the
 * network is balanced again and the feeding circuit rewritten from the totals kept in the
 * document's balance state. The other two commands come down to one EquilibreReseau call with
 * different options. A TEquilPhaseScope has to stand around each run, and the undo step, where
 * there is one, around that scope.
 */
#include "studies/phasebalance/balancing_commands.h"
#include "document/balance_state.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "document/project_document.h"
#include "services/main_window_services.h"
#include "studies/phasebalance/board_balancing.h"
#include "studies/phasebalance/distrib_list.h"
#include "studies/common/distribution_fields.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/phasebalance/forms/equil_phase_dialog.h"
#include "studies/phasebalance/equil_run.h"
#include "studies/phasebalance/feeder_update.h"
#include "studies/phasebalance/network_balancing.h"
#include "studies/common/study_services.h"

namespace fer {

namespace {

const QString kUndoName = QStringLiteral("Equilibrage des phases");
constexpr uint32_t kMsgRefreshView = 1343;

// Opens the undo step and closes it on every path.
struct TUndoStep {
    TProjectDocument& doc;
    explicit TUndoStep(TProjectDocument& d) : doc(d) { doc.BeginUndo(kUndoName); }
    ~TUndoStep() { doc.EndUndo(); }
};

void SigmaIToutesDistrib(TProjectDocument& doc)
{
    doc.Tableaux().SigmaIComplet();
    doc.KanaPrefs().SigmaIComplet();
}

// The feeding circuit from the distribution's confirmed totals: for a circuit
// on both supplies, the backup then the normal network, keeping the larger
// current when the circuit had none.
void MajFeeder(TProjectDocument& doc, TDistRec& rec, uint8_t mode, TRecCir& cir)
{
    // A copy, so that the backup and the normal pass below start from the same totals.
    const TCumulLig cumul = BalanceState(doc).CumulICurDist;
    const bool majCir = cir.DataResult.IBC < 0.01f;
    if (cir.DataSais.ModeCir == 2) {
        const float ib0 = cir.DataResult.IBC;
        MajCircuitAmont(doc, rec, 3, cir, cumul, majCir, true, true);
        float ib3 = 0, cos3 = 0;
        if (ib0 < 0.01f) {
            // The backup result is set aside and the current zeroed, so that the normal pass again
            // finds a circuit without a current. If the backup pass leaves 40 and the normal one
            // 32, 40 is written back with the backup's power factor.
            ib3 = cir.DataResult.IBC;
            cos3 = cir.DataSais.CosPhi;
            cir.DataResult.IBC = 0;
        }
        MajCircuitAmont(doc, rec, 1, cir, cumul, cir.DataResult.IBC < 0.01f, true, true);
        if (ib0 < 0.01f && cir.DataResult.IBC < ib3)
            EcritCourantCir(doc, cir, majCir, cos3, ib3);
    } else {
        MajCircuitAmont(doc, rec, mode, cir, cumul, majCir, true, true);
    }
}

} // namespace

std::function<bool(TEquilPhase&)>& EquilPhaseShowHook()
{
    static std::function<bool(TEquilPhase&)> hook = [](TEquilPhase& model) { return ExecEquilPhaseDialog(model); };
    return hook;
}

void EquilibrageDistrib(TProjectDocument* pdoc)
{
    if (!pdoc)
        return;
    TProjectDocument& doc = *pdoc;
    // 1-3. The current distribution, the network balanced and its feeding circuit.
    TDistRec rec;
    const QString nom = doc.FCurDistrib.FName;
    if (nom.isEmpty() || !rec.Lit(doc, nom))
        return;
    // The balancing works on one network at a time: a board on both supplies (2) takes the active
    // one, 1 or 3, and any other value but 3 falls back to 1.
    uint8_t mode = rec.Mode();
    const bool normale = svc::SrcNormaleActive(doc);
    if (mode == 2)
        mode = normale ? 1 : 3;
    if (mode != 3)
        mode = 1;
    BalanceState(doc).ModeAlimActifPourBP = normale ? 0 : 1;
    TRecCir cirAmont{};
    LitCirAmontDistrib(doc, rec, mode, cirAmont);
    bool complete = false, change = false;
    int undoAvant = 0;
    {
        TUndoStep undo(doc);
        // Counted with the step already open: UndoLast runs at the end only if the count has
        // grown, as it could otherwise take back an earlier command.
        undoAvant = svc::UndoCount(doc);
        // Declared between the undo step and the window scope, hence destroyed between them: the
        // refresh goes out once the scope has ended but before the undo step closes.
        struct TFin {
            TProjectDocument& doc;
            bool& complete;
            bool& change;
            ~TFin()
            {
                if (complete && change)
                    doc.SendDocActive(kMsgRefreshView, 1, 0);
            }
        } fin{doc, complete, change};
        TEquilPhaseScope scope(doc);
        TEquilPhase& w = scope.Window();
        w.ShowModal = [](TEquilPhase& m) { return EquilPhaseShowHook() ? EquilPhaseShowHook()(m) : false; };
        w.ChargeClassesConso();
        const bool modifieAvant = doc.AffModified();
        BalanceState(doc).DistribEquilName = nom;
        BalanceState(doc).CumulICurDist = TCumulLig{};
        EquilibreReseau(doc, false, false, false, false);
        TEquilRun run(doc);
        TDistRec courant;
        // Read again because the network run may have rewritten the record since `rec` was read.
        // Leaving here keeps `complete` false, so what the step recorded is undone.
        if (!courant.Lit(doc, nom))
            return;
        EquilibreTableau(run, true, false, true, courant, doc.CurTabIdx().IdxDist, nom, change, mode, cirAmont, false,
                         false);
        doc.SetaEquilibrer(change || w.FOkClique);
        if (w.FOkClique) {
            LitCirAmontDistrib(doc, courant, mode, cirAmont);
            EquilibreReseau(doc, false, false, false, true);
            doc.SetaEquilibrer(false);
            if (courant.Lit(doc, nom)) {
                if (courant.Adjusted() || w.FAjusterAlaSortie) {
                    courant.SetAdjusted(true);
                    courant.Ecrit(doc);
                }
                // A destructor, so that the sums are renewed and the run counts as complete even
                // when MajFeeder throws.
                struct TSomme {
                    TProjectDocument& doc;
                    bool& complete;
                    ~TSomme()
                    {
                        SigmaIToutesDistrib(doc);
                        complete = true;
                    }
                } somme{doc, complete};
                MajFeeder(doc, courant, mode, cirAmont);
            }
        }
        doc.SetAffModified(change || modifieAvant);
    }
    // 7. A window closed without OK (or an error) gives every record back.
    if (!complete && svc::UndoCount(doc) > undoAvant)
        svc::UndoLast(doc);
}

void EquilibrerPhases(TProjectDocument* pdoc, bool avecDialogue, bool bilan, bool fromBP)
{
    if (!pdoc)
        return;
    TProjectDocument& doc = *pdoc;
    TMainWindowServices* main = MainWindowServices();
    struct TBusy {
        TMainWindowServices* main;
        explicit TBusy(TMainWindowServices* m) : main(m)
        {
            if (main)
                main->SetBusy(true);
        }
        ~TBusy()
        {
            if (main)
                main->SetBusy(false);
        }
    } busy(main);
    TUndoStep undo(doc);
    const bool modifie = doc.AffModified();
    TEquilPhaseScope scope(doc);
    doc.SetaEquilibrer(EquilibreReseau(doc, avecDialogue, bilan, fromBP, bilan));
    doc.SetAffModified(modifie);
    // The synoptic is refreshed in both cases, the view only when the call does not come with
    // `fromBP`.
    if (!fromBP)
        doc.SendDocActive(kMsgRefreshView, 1, 0);
    svc::RefreshSynoptic(doc);
}

bool EquilibreSilencieux(TProjectDocument& doc)
{
    TEquilPhaseScope scope(doc);
    return EquilibreReseau(doc, false, false, false, false);
}

} // namespace fer
