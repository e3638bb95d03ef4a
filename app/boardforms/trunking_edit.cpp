/*
 * Takes one trunking from lookup to recalculation. ShowKan opens the undo step, loads a copy of
 * the record and hands it to InfoKan, which refuses a trunking without a known feeder, runs the
 * form and copies its record back when the form was modified. ShowKan then writes the feeder and
 * the trunking under the mark they were loaded with, and only after that has the distribution
 * renamed. The recalculation comes last because it needs the mark that finally holds.
 */
#include "boardforms/trunking_edit.h"
#include "circuits/feeder_index.h"

#include "boardforms/trunking_form.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/posted_actions.h"
#include "document/project_document.h"
#include "editing/content_propagation.h"
#include "editing/pseudo_circuits.h"
#include "editing/recalc_marks.h"
#include "editing/rename_distrib.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"

namespace fer {

namespace {

// Closes the undo step and drops what was posted, whatever happens.
class TKanEditStep {
public:
    explicit TKanEditStep(TProjectDocument& doc) : FDoc(doc) { doc.BeginUndo(QStringLiteral("Saisie distribution")); }
    ~TKanEditStep()
    {
        FDoc.EndUndo();
        FreePostEditAction(FDoc);
    }
    TKanEditStep(const TKanEditStep&) = delete;
    TKanEditStep& operator=(const TKanEditStep&) = delete;

private:
    TProjectDocument& FDoc;
};

} // namespace

bool InfoKan(TKanEditContext& ctx, TRecKan& recKan, const QString& activePage)
{
    TProjectDocument& doc = ctx.Doc;
    // 1. A trunking hangs on a circuit, never on a source.
    const QString feeder = recKan.KanData.CircAmontKan.text();
    // Positions in the circuit list start at 1, so zero or less means that no circuit bears this
    // mark.
    if (feeder.isEmpty() || doc.Circuits().NoItem(feeder) <= 0) {
        MessageDlgEx(QStringLiteral("Canalisation préfabriquée erronée à supprimer (K2)"), mtError, btn(mbOK), 402,
                     doc.HostWidget());
        return false;
    }
    // 2. The sums, then the form on a private copy.
    ctx.Kanas.SigmaIK(recKan);
    TKanForm form(doc, doc.HostWidget());
    form.FirstInit(recKan, recKan.HorsData.ModeKan, true, nullptr);
    // 3. The head pseudo-circuit.
    TRecCir head{};
    Kan2Cir(doc, recKan, head, 1);
    // 4. The page asked for.
    if (!activePage.isEmpty())
        form.SelectPage(activePage);
    // 5.
    const bool confirmed = ctx.RunForm ? ctx.RunForm(form) : platform::ExecDialog(form) == QDialog::Accepted;
    bool result = false;
    if (confirmed) {
        result = form.ApplyOptChange();
        if (form.Modified()) {
            recKan = form.FDataKan;
            result = true;
        }
        if (result)
            doc.SetAffModified(true);
    }
    // 6.
    if (doc.EditServices.AffectSelectorCir)
        doc.EditServices.AffectSelectorCir(0, 2);
    return result;
}

bool ShowKan(TKanEditContext& ctx, const QString& kanName, const QString& activePage)
{
    TProjectDocument& doc = ctx.Doc;
    TKanEditStep step(doc);
    // 1. The trunking and its form.
    const int index = ctx.Kanas.NoItem(kanName);
    if (index <= 0)
        return false;
    TRecKan kan{};
    ctx.Kanas.GetItems(index, kan);
    if (kan.KanData.RepKan.isEmpty())
        return false;
    const QString formerMark = kan.KanData.RepKan.text();
    if (!InfoKan(ctx, kan, activePage))
        return false;
    // A new mark typed in the form is given by the renaming of the
    // distribution once the trunking is written (inside the same step).
    QString newMark = kan.KanData.RepKan.text();
    // The comparison minds case, so "k1" retyped as "K1" is a renaming. An empty newMark stands
    // for "nothing to rename" from here on, which also covers a mark that was blanked in the form.
    if (newMark.compare(formerMark, Qt::CaseSensitive) == 0)
        newMark.clear();
    // The feeder, the index and the stored record still know the trunking by its former mark, so
    // the copy goes back to it until RenommeDistribution has run.
    kan.KanData.RepKan.setText(formerMark);
    // 2.
    if (doc.FDistribARecalculer)
        kan.HorsData.ErroneKan = 2;
    // 3. The feeder feeds the trunking by its mark.
    const QString feeder = kan.KanData.CircAmontKan.text();
    if (const int no = doc.Circuits().NoItem(feeder); no > 0) {
        TRecCir cir{};
        // Read only now, after the form has closed: BtnOKClick may have just written the lock and
        // the receiver count to this same circuit, and an earlier copy would overwrite them.
        if (doc.LitCir(feeder, cir)) {
            const TRecCir old = cir;
            if (doc.FDistribARecalculer)
                doc.Circuits().SetEtatCir(cir, 2, no);
            cir.CtrlX2.RepAval.setText(formerMark);
            cir.CtrlX2.RepRecept.setText(formerMark);
            // The index entry holds its own copy of the fed mark, so it is set beside the record,
            // and the feeder index is told of it.
            if (TIdx* entry = doc.Circuits().GetIdx(no)) {
                entry->Cir.RepAval.setText(formerMark);
                feederindex::FedNameWritten(doc.Circuits());
            }
            doc.EcritCir(feeder, cir, &old);
        }
    }
    // 4. The trunking.
    ctx.Kanas.MajIdx(index, 0, &kan);
    TTRec distribution = TTRec::from(kan);
    AffectCabContenu(doc, &distribution);
    doc.EcritKan(index, kan);
    PostEditAction(doc);
    if (!newMark.isEmpty() && RenommeDistribution(doc, formerMark, newMark))
        kan.KanData.RepKan.setText(newMark);
    // 5.
    if (doc.FDistribARecalculer) {
        QString erreur;
        DistribARecalc(doc, kan.KanData.RepKan.text(), QString(), kan.HorsData.ModeKan, true, erreur, false);
        if (!erreur.isEmpty())
            MessageDlgEx(erreur, mtError, btn(mbOK), 0, doc.HostWidget());
    }
    // 6.
    return true;
}

} // namespace fer
