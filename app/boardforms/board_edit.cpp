#include "boardforms/board_edit.h"
#include "circuits/feeder_index.h"

#include "boardforms/board_form.h"
#include "boardforms/transformer_form.h"
#include "boards/board_list.h"
#include "boards/ups_list.h"
#include "circuits/list_circuits.h"
#include "document/posted_actions.h"
#include "document/project_document.h"
#include "editing/backup_redirect.h"
#include "editing/content_propagation.h"
#include "editing/recalc_marks.h"
#include "editing/rename_distrib.h"
#include "helpers/message_dialogs.h"
#include "helpers/misc_helpers.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/rtl/float_text.h"

namespace fer {

namespace {

constexpr int kUpsMarkLength = 25;

bool SameMark(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QString SourceMark(const TProjectDocument& doc, bool normale)
{
    const TSourceData* source = normale ? doc.SourceNormale() : doc.SourceSecours();
    return source ? source->FData.Repere.text() : QString();
}

bool IsCircuit(TProjectDocument& doc, const QString& mark)
{
    return !mark.isEmpty() && doc.Circuits().NoItem(mark) > 0;
}

// Closes the undo step and drops what was posted, whatever happens.
class TEditStepScope {
public:
    explicit TEditStepScope(TProjectDocument& doc) : FDoc(doc) { doc.BeginUndo(QStringLiteral("Saisie distribution")); }
    ~TEditStepScope()
    {
        FDoc.EndUndo();
        FreePostEditAction(FDoc);
    }
    TEditStepScope(const TEditStepScope&) = delete;
    TEditStepScope& operator=(const TEditStepScope&) = delete;

private:
    TProjectDocument& FDoc;
};

// The state of the board and of its UPS read for the edit.
struct TBoardEdit {
    int index = 0;
    bool isTransfo = false;
    TRecTab tab{};
    TRecASI asi{};
    int asiIndex = 0; // 0: the board has no UPS record yet
};

bool ReadBoard(TBoardEditContext& ctx, const QString& mark, TBoardEdit& edit)
{
    edit.index = ctx.Tableaux.NoItem(mark);
    if (edit.index <= 0 || !ctx.Doc.LitTab(edit.index, edit.tab))
        return false;
    ctx.Doc.FRecFer.bRaccordTabNenNS = false;
    const TIdx* entry = ctx.Tableaux.GetIdx(edit.index);
    edit.isTransfo = entry && entry->Recept == 28;
    if (edit.tab.HorsData.ASI_Oui) {
        edit.asiIndex = ctx.AsiList.NoItemByGUID(edit.tab.TabEx.GUID.text());
        if (edit.asiIndex > 0)
            ctx.Doc.LitAsi(edit.asiIndex, edit.asi);
    }
    return true;
}

// The feeder circuit of one side takes the board's mark as what it feeds.
void UpdateFeeder(TBoardEditContext& ctx, const TBoardEdit& edit, bool normal)
{
    TProjectDocument& doc = ctx.Doc;
    const QString feeder = normal ? edit.tab.TabData.CircAmontN.text() : edit.tab.TabData.CircAmontS.text();
    const QString mark = edit.tab.TabData.RepTab.text();
    if (feeder.isEmpty())
        return;
    if (SameMark(feeder, SourceMark(doc, normal))) {
        TSourceData* source = normal ? doc.SourceNormale() : doc.SourceSecours();
        if (doc.FDistribARecalculer && source) {
            source->SetRecalculerSource(true);
            doc.EcritSource(normal);
        }
        return;
    }
    const int no = doc.Circuits().NoItem(feeder);
    if (no <= 0)
        return;
    TRecCir cir{};
    if (!doc.LitCir(feeder, cir))
        return;
    const TRecCir old = cir;
    if (doc.FDistribARecalculer)
        doc.Circuits().SetEtatCir(cir, 2, no);
    cir.CtrlX2.RepAval.setText(mark);
    cir.CtrlX2.RepRecept.setText(mark);
    if (TIdx* entry = doc.Circuits().GetIdx(no)) {
        entry->Cir.RepAval.setText(mark);
        feederindex::FedNameWritten(doc.Circuits());
    }
    if (normal && cir.DataSais.TypRecepteur == 9 && cir.CirAttr1 != 4)
        cir.DataSais.Consommation.setText(
            (platform::FormatFloat(QStringLiteral("0.00"), edit.tab.BilanData.PTrBT) + QStringLiteral("kVA")).left(12));
    doc.EcritCir(feeder, cir, &old);
}

void WriteUps(TBoardEditContext& ctx, TBoardEdit& edit)
{
    if (!edit.tab.HorsData.ASI_Oui)
        return;
    const int position = edit.asiIndex > 0 ? edit.asiIndex : ctx.AsiList.Count() + 1;
    if (edit.asi.AsiData.GUIDTab.isEmpty() || edit.asi.AsiData.RepTab.isEmpty()) {
        const QString mark = edit.asi.AsiData.ASI_Repere.text();
        InitRecASI(edit.tab.TabEx.GUID.text(), edit.tab.TabData.RepTab.text(), edit.tab.TabData.UsTab,
                   edit.tab.HorsData.ContenuTab, edit.tab.TabData.TabNeutre, false,
                   ctx.Doc.FOptCalc.NameCons.CatalogueASI.text(), TTypeAlimSecuriteVital{}, 0, edit.asi);
        edit.asi.AsiData.ASI_Repere.setText(mark.left(kUpsMarkLength));
    }
    ctx.AsiList.MajIdx(position, 0, &edit.asi);
    if (ctx.EcritAsi)
        ctx.EcritAsi(position, edit.asi);
}

} // namespace

bool InfoTab(TBoardEditContext& ctx, TRecTab& recTab, TRecASI& recAsi, const QString& activePage, bool isTransfo)
{
    TProjectDocument& doc = ctx.Doc;
    // 1. A board that hangs on nothing.
    const QString amontN = recTab.TabData.CircAmontN.text();
    const QString amontS = recTab.TabData.CircAmontS.text();
    // An empty feeder mark is no supply's, even when the backup supply has no mark.
    if (!IsCircuit(doc, amontN) && !IsCircuit(doc, amontS) && !SameMark(amontN, SourceMark(doc, true)) &&
        !SameMark(amontS, SourceMark(doc, false))) {
        MessageDlgEx(QStringLiteral("Tableau erroné à supprimer (T1)"), mtError, btn(mbOK), 501, doc.HostWidget());
        return false;
    }
    // 2. The sums of the board.
    if (doc.Circuits().Count() > 0)
        ctx.Tableaux.SigmaIT(recTab);
    // 3-4. The transformer or board form on private copies; the UPS page
    // asked for gives the board a UPS.
    if (!activePage.isEmpty() && activePage.compare(QStringLiteral("TSASI"), Qt::CaseInsensitive) == 0 &&
        !recTab.HorsData.ASI_Oui)
        recTab.HorsData.ASI_Oui = true;
    std::unique_ptr<TDistributionFormBase> form;
    if (isTransfo) {
        auto tr = std::make_unique<TTrForm>(doc, doc.HostWidget());
        tr->FirstInit(recTab, recAsi, nullptr, false, true);
        form = std::move(tr);
    } else {
        auto tab = std::make_unique<TTabForm>(doc, doc.HostWidget());
        tab->SetIsTabAval(true);
        tab->FirstInit(recTab, recAsi, recTab.HorsData.ModeTab);
        form = std::move(tab);
    }
    if (!activePage.isEmpty())
        form->SelectPage(activePage);
    const bool confirmed =
        ctx.RunForm ? ctx.RunForm(*form) : platform::ExecDialog(*form) == QDialog::Accepted;
    bool result = false;
    if (confirmed) {
        result = form->ApplyOptChange();
        if (form->Modified()) {
            recTab = form->DataTab;
            recAsi = form->DataASi;
            result = true;
        }
        if (result && isTransfo && recTab.TypeTransfo == 0)
            doc.Warning(recTab.TabData.RepTab.text(),
                        QStringLiteral("La chute de tension en amont est négligée à partir de ce transfo. (C99)"),
                        299, mtInformation);
        if (result)
            doc.SetAffModified(true);
    }
    if (doc.EditServices.AffectSelectorCir)
        doc.EditServices.AffectSelectorCir(0, 2);
    return result;
}

bool ShowBoard(TBoardEditContext& ctx, const QString& boardMark, const QString& activePage)
{
    TProjectDocument& doc = ctx.Doc;
    TEditStepScope step(doc);
    // 1. The board and its UPS.
    TBoardEdit edit;
    if (!ReadBoard(ctx, boardMark, edit))
        return false;
    const QString formerMark = edit.tab.TabData.RepTab.text();
    // 2. The form.
    if (!InfoTab(ctx, edit.tab, edit.asi, activePage, edit.isTransfo))
        return false;
    // 3. Connected in normal and backup by the form: the board keeps its mark.
    // A new mark typed in the form is given by the renaming of the
    // distribution once the board is written, so that its circuits, its
    // feeders and the tree follow it (inside the same step).
    QString newMark = edit.tab.TabData.RepTab.text();
    if (doc.FRecFer.bRaccordTabNenNS || newMark.compare(formerMark, Qt::CaseSensitive) == 0)
        newMark.clear();
    edit.tab.TabData.RepTab.setText(formerMark);
    if (doc.FDistribARecalculer)
        edit.tab.HorsData.ErroneTab = 2;
    // 4-5. The feeders.
    UpdateFeeder(ctx, edit, true);
    UpdateFeeder(ctx, edit, false);
    // 6. The UPS.
    WriteUps(ctx, edit);
    // 7. The board.
    ctx.Tableaux.MajIdx(edit.index, 0, &edit.tab);
    TTRec distribution = TTRec::from(edit.tab);
    AffectCabContenu(doc, &distribution);
    if (ctx.EcritTab)
        ctx.EcritTab(edit.index, edit.tab);
    PostEditAction(doc);
    if (!newMark.isEmpty() && RenommeDistribution(doc, formerMark, newMark))
        edit.tab.TabData.RepTab.setText(newMark);
    // 8. What the board feeds goes to recalculate.
    if (doc.FDistribARecalculer) {
        QString erreur;
        DistribARecalc(doc, edit.tab.TabData.RepTab.text(), QString(), edit.tab.HorsData.ModeTab, true, erreur, true);
        if (!erreur.isEmpty())
            MessageDlgEx(erreur, mtError, btn(mbOK), 0, doc.HostWidget());
    }
    // 9. The backup supply connected directly to the normal main board.
    RaccTabNaSDirect(doc);
    return true;
}

} // namespace fer
