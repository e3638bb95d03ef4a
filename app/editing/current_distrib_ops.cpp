// The current distribution of a project window and the undo steps of edits.
#include "editing/current_distrib_ops.h"

#include "editing/mark_registers.h"
#include "boards/list_distributions.h"
#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "controls/works.h"
#include "document/name_prefixes.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "platform/window_messages.h"
#include "services/main_window_services.h"

namespace fer {

namespace {

// A print under way counts as the bulk pass. Without a main window the answer is false, so the
// views are kept up to date.
bool BulkOperation()
{
    const TMainWindowServices* main = MainWindowServices();
    return main && main->Printing();
}

} // namespace

TWorks* DocSelActive(const TProjectDocument& doc)
{
    // The numbers 1 to 4 map to FWorks slots 0 to 3, so 2 gives FWorks[1]; any other number gives
    // no view.
    const int kind = int(doc.ShowGrid());
    return kind >= 1 && kind <= 4 ? doc.FWorks[kind - 1] : nullptr;
}

intptr_t SendDocActive(TProjectDocument& doc, uint32_t msg, intptr_t wParam, intptr_t lParam)
{
    TWorks* view = DocSelActive(doc);
    return view ? view->Message(msg, wParam, lParam) : 0;
}

void SetTabName(TProjectDocument& doc, const QString& value)
{
    TCurDistrib& cur = doc.FCurDistrib;
    if (value.isEmpty() || value.compare(cur.FName, Qt::CaseInsensitive) == 0)
        return;
    const QString n = value.trimmed().toUpper();
    const int board = doc.Tableaux().NoItem(n);
    cur.FName = n;
    // STabName hands the wanted name to SetCurTabIdxPrim, which copies it into FName. It is
    // emptied at the end of this method, otherwise a later selection by index would take this name
    // again.
    cur.STabName = n;
    if (board > 0) {
        SetCurTabIdxPrim(doc, {board, doc.Tableaux().GetIdx(board)->Recept});
    } else if (const int kan = doc.KanaPrefs().NoItem(n); kan > 0) {
        SetCurTabIdxPrim(doc, {kan, kRecKan});
    }
    cur.STabName.clear();
}

void SetCurTabIdxPrim(TProjectDocument& doc, const TCurDist& value)
{
    TCurDistrib& cur = doc.FCurDistrib;
    // An index beyond its list is refused.
    if ((value.TypeDist == kRecTab && value.IdxDist > doc.Tableaux().Count()) ||
        (value.TypeDist == kRecKan && value.IdxDist > doc.KanaPrefs().Count()))
        return;
    // Index and name are kept before anything is overwritten: they decide whether the selection
    // changed, and they are put back when the requested position holds no entry.
    const TCurDist previous = cur.FCurTabIdx;
    const QString previousName = cur.FName;
    bool change = value.IdxDist != previous.IdxDist || value.TypeDist != previous.TypeDist || !cur.FDistribs;
    // A bulk pass (a print) goes through the distributions without showing
    // them: the views, the menus and the tree are left as they are, and the
    // pass makes its first distribution current again when it ends, which
    // brings the views up to date once.
    const bool bulk = BulkOperation();
    // The folio view is never re-initialised here: a re-selection keeps the active cell.
    intptr_t activeCell = 0;
    if (!change && !bulk)
        activeCell = SendDocActive(doc, platform::WM_ACTIVE_CELL_POSITION, 0, 0);
    if (TWorks* view = bulk ? nullptr : DocSelActive(doc))
        view->BeforChangeCurTab(value);
    if (!cur.STabName.isEmpty())
        cur.FName = cur.STabName;
    // Low values are raised here and high ones lowered once the list is known: index 0 in a list
    // of 5 becomes 1, while an empty list brings it down to 0.
    cur.FCurTabIdx.IdxDist = std::max(1, value.IdxDist);
    cur.FCurTabIdx.TypeDist = std::max<uint8_t>(kRecTab, value.TypeDist);
    // The type picks the list that the index refers to; boards and transformers share one. An
    // unknown type keeps the list already in use, or takes the boards when there is none.
    if (value.TypeDist == kRecTab || value.TypeDist == kRecTransfo)
        cur.FDistribs = &doc.TableauxItems();
    else if (value.TypeDist == kRecKan)
        cur.FDistribs = &doc.KanaPrefsItems();
    else if (!cur.FDistribs)
        cur.FDistribs = &doc.TableauxItems();
    cur.FCurTabIdx.IdxDist = std::min(cur.FCurTabIdx.IdxDist, cur.FDistribs->Count());
    if (const TIdx* item = cur.FDistribs->GetIdx(cur.FCurTabIdx.IdxDist)) {
        cur.FName = item->Repere.text();
    } else {
        // Nothing to load: the previous distribution comes back.
        cur.FName = previousName.isEmpty() ? doc.FOptGen.OptLastUse.LastTabName.text().toUpper() : previousName;
        cur.FCurTabIdx = previous;
        if (!cur.FDistribs->GetIdx(previous.IdxDist))
            cur.FCurTabIdx.IdxDist = 0;
    }
    BuildIdxCir(doc);
    doc.ChargeCurTab();
    doc.FRecFer.Aval = TTRec{};
    // A copy of the circuit being edited is used to reload what it feeds, and only if it has a
    // reference and belongs to the distribution now current. Aval was emptied just before, so
    // nothing from the previous distribution stays in it.
    const TRecCir editing = doc.FRecFer.DonEcranCir;
    if (!editing.DataSais.RepCir.text().isEmpty() &&
        editing.DataSais.TabAmont.text().compare(cur.FName, Qt::CaseInsensitive) == 0)
        doc.ChargeAval(editing.DataSais.TypRecepteur, editing.DataSais.RepCir.text());
    doc.FRecFer.DonEcranCir = TRecCir{};
    // Outside the operational state the data is loaded but the view and the menus are not told.
    if (doc.DocState() == tsOperational && !bulk) {
        if (TWorks* view = DocSelActive(doc))
            view->AfterChangeCurTab(cur.FCurTabIdx);
        if (TMainWindowServices* main = MainWindowServices())
            main->UpdateMenuItems();
    }
    if (activeCell != 0)
        SendDocActive(doc, platform::WM_SET_ACTIVE_CELL_POSITION, 0, activeCell);
    if (doc.Views.ActiveTvNode && !bulk)
        doc.Views.ActiveTvNode(cur.FName);
    if (!bulk && !cur.FName.isEmpty() &&
        doc.FOptGen.OptLastUse.LastTabName.text().compare(cur.FName, Qt::CaseInsensitive) != 0) {
        // Kept for the next save; browsing the distributions does not mark the project modified.
        TPreferencesAfr pref = doc.FOptGen;
        pref.OptLastUse.LastTabName.setText(cur.FName.left(25));
        doc.SetOptGenTemp(pref);
    }
    // The name is compared too, because a deletion can put another distribution at the same index:
    // once board 2 is gone, the former board 3 answers to index 2.
    change = change || previousName.compare(cur.FName, Qt::CaseInsensitive) != 0;
    // Prefixes built from the distribution name must follow the new name. The numbering lists take
    // it first, then the cable and receiver references, each only if its option asks for it.
    if (change && !bulk) {
        const TOptPrefix prefix = doc.FOptGen.OptPrefix;
        if (prefix.PrefixBase.CirUseDistName || prefix.PrefixBase.CirAssoUseDistName)
            MajPrefixesCir(prefix, cur.FName,
                           {doc.Circuits().UsedCirNumbers(), doc.Circuits().UsedNumbersRepCable(),
                            doc.Circuits().UsedNumbersRepRecept(), doc.Circuits().UsedNumbersJdb(),
                            doc.CircuitsAsso().UsedNumbers()});
        if (prefix.PrefixEquip.CableUseDistName)
            MajRepereCable(doc, false);
        if (prefix.PrefixEquip.ReceptUseDistName)
            MajRepereRecept(doc, false);
    }
}

QString GetCurDistGUID(TProjectDocument& doc)
{
    // The index is looked up in whichever list was last selected, so nothing is returned until a
    // distribution has been made current.
    const TCurDistrib& cur = doc.FCurDistrib;
    if (!cur.FDistribs)
        return {};
    const TIdx* item = cur.FDistribs->GetIdx(cur.FCurTabIdx.IdxDist);
    return item ? item->GUID.text() : QString();
}

void SetCurrentCir(TProjectDocument& doc, const TRecCir& rec)
{
    doc.FRecFer.DonEcranCir = rec;
    if (doc.ListeCirClasseConso)
        doc.ListeCirClasseConso->PrepareListe(rec, false);
    if (doc.Views.InspectorSetRecord)
        doc.Views.InspectorSetRecord(rec);
    if (doc.Views.ShowResults)
        doc.Views.ShowResults(rec);
}

// Steps can nest: EffaceDistrib holds one open while EffaceTab by name opens another. Each
// destructor closes exactly the step its constructor began, innermost first.
TEditStep::TEditStep(TProjectDocument& doc, const QString& name) : FDoc(doc) { FDoc.BeginUndo(name); }

TEditStep::~TEditStep() { FDoc.EndUndo(); }

} // namespace fer
