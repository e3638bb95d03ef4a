// Deletion of distributions and of the backup supply.
#include "editing/delete_distrib.h"

#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "editing/current_distrib_ops.h"
#include "editing/distribution_rows_hook.h"
#include "editing/recalc_marks.h"
#include "helpers/message_dialogs.h"
#include "platform/window_messages.h"
#include "records/tt_rec.h"
#include "services/main_window_services.h"

namespace fer {

namespace {

// Sets a flag (or a state) for a scope and restores it on every path.
template <typename T>
class TScoped {
public:
    // The old value is copied in the initialiser list, before the body overwrites the place. The
    // place is held by reference and must outlive the scope.
    TScoped(T& place, T value) : FPlace(place), FOld(place) { FPlace = value; }
    ~TScoped() { FPlace = FOld; }
    TScoped(const TScoped&) = delete;
    TScoped& operator=(const TScoped&) = delete;

private:
    T& FPlace;
    T FOld;
};

class TDocStateScope {
public:
    // The earlier state is read before the new one is set, and both changes go through
    // SetDocState, which is why TScoped is not used here.
    TDocStateScope(TProjectDocument& doc, TDocState state) : FDoc(doc), FOld(doc.DocState()) { doc.SetDocState(state); }
    ~TDocStateScope() { FDoc.SetDocState(FOld); }

private:
    TProjectDocument& FDoc;
    TDocState FOld;
};

// Both tests accept two families of codes: the receiver kinds of a circuit (7 for a trunking, 6
// and 9 for a board) and the record types of the lists.
bool IsKanType(uint8_t t) { return t == 7 || t == kRecKan; }
bool IsTabType(uint8_t t) { return t == 6 || t == 9 || t == kRecTab || t == kRecTransfo; }

void UpdateMenus()
{
    if (TMainWindowServices* main = MainWindowServices())
        main->UpdateMenuItems();
}

} // namespace

// Locked means at least one circuit and every circuit locked. With three circuits of which one is
// unlocked the answer is false, and a distribution without circuits is not locked either.
bool IsDistribVerrouille(TProjectDocument& doc, const QString& reference)
{
    TListCircuits& circuits = doc.Circuits();
    int count = 0;
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* item = circuits.GetIdx(i);
        if (!SameRef(item->Cir.TabAmont, reference))
            continue;
        TRecCir rec{};
        doc.LitCir(i, rec);
        if (!rec.DataSais.Verrou)
            return false;
        ++count;
    }
    return count > 0;
}

bool EffaceTab(TProjectDocument& doc, int index, uint8_t typeDistrib, bool forceDel)
{
    TAfrListItems* list = nullptr;
    if (IsTabType(typeDistrib))
        list = &doc.TableauxItems();
    else if (IsKanType(typeDistrib))
        list = &doc.KanaPrefsItems();
    if (!list)
        return false;
    const TIdx* item = list->GetIdx(index);
    if (!item)
        return false;
    // Copied now because the entry belongs to the list and may be gone after Efface, while the
    // GUID and the name are still needed for the clean-up.
    const QString guid = item->GUID.text();
    const QString name = item->Repere.text();
    const QString key = name.toUpper();
    // A deletion met again through a loop of distributions does not start again.
    if (doc.FDistribsEnSuppression.contains(key))
        return true;
    // The upper-case name marks this deletion as under way. It is taken off whether Efface returns
    // or throws; a name left behind would make a later deletion report success without doing
    // anything.
    doc.FDistribsEnSuppression.append(key);
    bool deleted = false;
    try {
        deleted = list->Efface(index, forceDel);
    } catch (...) {
        doc.FDistribsEnSuppression.removeAll(key);
        throw;
    }
    doc.FDistribsEnSuppression.removeAll(key);
    if (!deleted)
        return false;
    // What still names it: the associated circuits of its incoming side.
    TListCircuits& asso = doc.CircuitsAsso();
    // Walked from the end so that removing an entry does not shift those still to be visited.
    // Associated circuits are addressed by their position plus kAssocCirBase.
    for (int i = asso.Count(); i >= 1; --i)
        if (const TIdx* a = asso.GetIdx(i); a && SameRef(a->Cir.TabAmont, name))
            doc.EffaceCirRecord(static_cast<uint16_t>(i + kAssocCirBase));
    // Its enclosure sheet, its folios, then its UPS.
    DeleteDistributionRows(doc, guid);
    if (!guid.isEmpty())
        doc.EffaceASI(guid);
    return true;
}

bool EffaceTab(TProjectDocument& doc, const QString& name, bool forceDel)
{
    TEditStep step(doc, QStringLiteral("Saisie distribution ") + name);
    // Boards are searched first, so a name present in both lists designates the board.
    // Transformers are found here too, as they share the board list.
    if (const int b = doc.TableauxItems().NoItem(name); b > 0)
        return EffaceTab(doc, b, kRecTab, forceDel);
    if (const int k = doc.KanaPrefsItems().NoItem(name); k > 0)
        return EffaceTab(doc, k, kRecKan, forceDel);
    return false;
}

void EffacerAval(TProjectDocument& doc, const TRecCir& rec)
{
    // Without a reference there is nothing to look up, and the search must not run with an empty
    // name against distributions that have no feeder.
    const QString mark = rec.DataSais.RepCir.text();
    if (mark.isEmpty())
        return;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    QString aval;
    // The circuit does not name what it feeds; the distribution names its feeder, so the list is
    // searched for it. A board may be fed on its normal or its backup side, a trunking is matched
    // on its normal side alone. The first match ends the search.
    if (kind == 6 || kind == 9) {
        TAfrListItems& boards = doc.TableauxItems();
        for (int i = 1; i <= boards.Count() && aval.isEmpty(); ++i)
            if (SameRef(boards.GetIdx(i)->Distrib.AmontN.text(), mark) ||
                SameRef(boards.GetIdx(i)->Distrib.AmontS.text(), mark))
                aval = boards.GetIdx(i)->Repere.text();
    } else if (kind == 7) {
        TAfrListItems& kans = doc.KanaPrefsItems();
        for (int i = 1; i <= kans.Count() && aval.isEmpty(); ++i)
            if (SameRef(kans.GetIdx(i)->Distrib.AmontN.text(), mark))
                aval = kans.GetIdx(i)->Repere.text();
    }
    if (!aval.isEmpty())
        EffaceTab(doc, aval, false);
}

bool EffaceDistrib(TProjectDocument& doc, QString delName,
                   bool forced, const std::function<bool(const QStringList& names, QString& chosen)>& choose)
{
    // Taken before any deletion, to tell later whether removing the feeders already took the
    // distribution away.
    const int totalBefore = doc.TableauxItems().Count() + doc.KanaPrefsItems().Count();
    if (delName.isEmpty()) {
        QString chosen;
        if (!choose || !choose(doc.TabSet1, chosen) || chosen.isEmpty())
            return false;
        delName = chosen;
    }
    // Boards recognised by either test are refused even when the deletion is forced.
    if (doc.TabIsTGBTN(delName) || doc.TabIsTGBTS(delName))
        return false;
    TIdx* item = nullptr;
    const bool isBoard = doc.TableauxItems().Dic().TryGetIdx(delName, item) && item;
    if (!isBoard && !(doc.KanaPrefsItems().Dic().TryGetIdx(delName, item) && item))
        return false;
    // The stored spelling replaces the one passed in, for the messages and the searches that
    // follow.
    delName = item->Repere.text();
    if (!forced && IsDistribVerrouille(doc, delName)) {
        MessageDlgEx(QStringLiteral("La distribution %1 est verrouillée, elle ne peut être supprimée").arg(delName),
                     mtWarning, mbOK | mbHelp, 0);
        return false;
    }
    const QString question =
        doc.Circuits().TabAlimCir(delName) > 0
            ? QStringLiteral("La distribution '%1' comporte des circuits.\rEffacer la distribution et ses circuits.")
                  .arg(delName)
            : QStringLiteral("Effacer la distribution '%1'.").arg(delName);
    // Forcing skips the lock test above but not this confirmation.
    if (MessageDlgEx(question, mtConfirmation, mbYes | mbNo | mbHelp, 510) != mrYes)
        return false;
    const bool wasCurrent = SameRef(delName, doc.FCurDistrib.FName);
    // The feeder references are copied while the entry still exists; the deletions below may
    // remove it.
    const QString amontN = item->Distrib.AmontN.text();
    const QString amontS = item->Distrib.AmontS.text();
    bool result = true;
    {
        // Declared first and so destroyed last: the tree flag and the document state are restored
        // before the undo step closes.
        TEditStep step(doc, QStringLiteral("Suppression d'une distribution ") + delName);
        TDocStateScope state(doc, tsInitialize);
        TScoped<bool> noTree(doc.DelNotUpdateTreeView, true);
        TListCircuits& circuits = doc.Circuits();
        // The backup feeder goes first, and only if it differs from the normal one, so a circuit
        // feeding both sides is deleted once. A feeder that is not in the list is no failure, but
        // a refused deletion stops the steps that follow.
        if (isBoard && !amontS.isEmpty() && !SameRef(amontS, amontN))
            if (const int s = circuits.NoItem(amontS); s > 0)
                result = doc.EffaceCir(static_cast<uint16_t>(s), false, true, forced, false);
        if (result && !amontN.isEmpty())
            if (const int n = circuits.NoItem(amontN); n > 0)
                result = doc.EffaceCir(static_cast<uint16_t>(n), false, true, forced, false);
        const int totalNow = doc.TableauxItems().Count() + doc.KanaPrefsItems().Count();
        // Deleting a feeder can remove what it feeds. With 7 distributions before and 6 now, the
        // work is done; still 7 means that it must be deleted directly, as when it has no feeder.
        if (result && totalNow == totalBefore)
            result = EffaceTab(doc, delName, forced);
    }
    // Run on failure as well, since some circuits may already have gone.
    BuildIdxCir(doc);
    if (result) {
        doc.SetAffModified(true);
        doc.FRebuildTreeViewLater = false;
        if (wasCurrent) {
            // The distribution before it in the lists becomes current.
            doc.FCurDistrib.FName.clear();
            const int count = doc.TableauxItems().Count();
            // The index steps back by one and is kept within the boards that are left: from 3 with
            // 4 left it gives 2, from 1 it stays at 1.
            if (count > 0)
                doc.SetCurTabIdx({std::min(count, std::max(1, doc.CurTabIdx().IdxDist - 1)),
                                  doc.TableauxItems().GetIdx(std::min(count, std::max(1, doc.CurTabIdx().IdxDist - 1)))->Recept});
        } else {
            // The deletion may have shifted the current board, so its index is looked up again by
            // name: board 5 is found at 4 once board 2 is gone. A name that is not among the
            // boards keeps its index.
            SetCurTabIdxPrim(doc, {doc.TableauxItems().NoItem(doc.FCurDistrib.FName) > 0
                                       ? doc.TableauxItems().NoItem(doc.FCurDistrib.FName)
                                       : doc.CurTabIdx().IdxDist,
                                   doc.CurTabIdx().TypeDist});
        }
        if (!doc.FDiffereMajCurdistPost && doc.RebuildTreeView)
            doc.RebuildTreeView();
        SendDocActive(doc, platform::WM_REFRESH_VIEW, 1, -1);
        // A synoptic on screen draws the distributions that are left.
        if (doc.Views.DessineOrgChart)
            doc.Views.DessineOrgChart();
    } else if (doc.FRebuildTreeViewLater && doc.RebuildTreeView) {
        doc.FRebuildTreeViewLater = false;
        doc.RebuildTreeView();
    }
    UpdateMenus();
    return result;
}

void SupprimeScr(TProjectDocument& doc)
{
    TEditStep step(doc, QStringLiteral("Suppression du secours"));
    TScoped<bool> noTree(doc.DelNotUpdateTreeView, true);
    TListCircuits& circuits = doc.Circuits();
    TRecordStore store(doc);
    // Three passes in a fixed order: backup-only circuits and distributions are deleted, the
    // remaining distributions are turned to normal-only, then the remaining circuits are.
    for (TAfrListItems* list : {&doc.TableauxItems(), &doc.KanaPrefsItems()}) {
        if (list->Count() == 0)
            continue;
        const bool kan = list->TypeRec() == kRecKan;
        {
            TDocStateScope state(doc, tsInitialize);
            // Backup-only circuits of distributions with a backup side, then backup-only distributions.
            for (int p = 1; p <= list->Count();) {
                const TIdx* item = list->GetIdx(p);
                const uint8_t mode = item->Distrib.ModeSecTab;
                const QString name = item->Repere.text();
                if (mode == 2 || mode == 3)
                    for (int c = circuits.Count(); c >= 1; --c) {
                        const TIdx* cir = circuits.GetIdx(c);
                        if (cir && SameRef(cir->Cir.TabAmont, name) && cir->Cir.ModeCir == 3)
                            doc.EffaceCir(static_cast<uint16_t>(c), false, true, true, false);
                    }
                // Deleting circuits may have changed this list, so the name at the position is
                // checked again before it is deleted. A refused deletion falls through to the
                // increment, which keeps the loop from repeating forever.
                if (mode == 3 && list->GetIdx(p) && SameRef(list->GetIdx(p)->Repere.text(), name) &&
                    EffaceTab(doc, p, list->TypeRec(), true))
                    continue;
                ++p;
            }
        }
        // The others become normal-only.
        for (int p = 1; p <= list->Count(); ++p) {
            TIdx* item = list->GetIdx(p);
            if (!item || item->Distrib.ModeSecTab == 1)
                continue;
            const QString name = item->Repere.text();
            TTRec rec{};
            // A record that cannot be read is left as it is, index entry included.
            if (!store.ReadRecord(*list, p, &rec))
                continue;
            QString feederN;
            // Boards lose their backup feeder and the settings that go with it; for a trunking
            // just the mode and the state change, and its single feeder is read.
            if (kan) {
                rec.Kan.HorsData.ErroneKan = 2;
                rec.Kan.HorsData.ModeKan = 1;
                feederN = rec.Kan.KanData.CircAmontKan.text();
            } else {
                rec.Tab.TabData.CircAmontS.clear();
                rec.Tab.TabData.ProtTabS = 15;
                rec.Tab.TabData.ProtUCS = 1;
                rec.Tab.HorsData.ModeTab = 1;
                rec.Tab.HorsData.ErroneTab = 2;
                feederN = rec.Tab.TabData.CircAmontN.text();
            }
            // A distribution fed directly by the normal source means that this source has to be
            // calculated again.
            if (TSourceData* n = doc.SourceNormale(); n && SameRef(feederN, n->FData.Repere.text()))
                n->SetRecalculerSource(true);
            store.WriteRecord(*list, p, &rec);
            // Fetched again after the write instead of reusing the earlier pointer. The index
            // entry must repeat what the record now says, as the searches in this code read the
            // entry and not the record.
            if ((item = list->GetIdx(p))) {
                item->Distrib.ModeSecTab = 1;
                item->Distrib.AmontS.clear();
                item->Etat = 2;
            }
            doc.FDistribARecalculer = true;
            QString erreur;
            DistribARecalc(doc, name, QString(), 1, false, erreur, false);
        }
    }
    for (int c = 1; c <= circuits.Count(); ++c) {
        TIdx* item = circuits.GetIdx(c);
        if (!item || item->Cir.ModeCir == 1)
            continue;
        TRecCir rec{};
        if (!doc.LitCir(c, rec))
            continue;
        // The unchanged copy is passed to EcritCir along with the new record, so it must be taken
        // before the mode is altered.
        const TRecCir old = rec;
        rec.DataSais.ModeCir = 1;
        circuits.SetEtatCir(rec, 2, c);
        if ((item = circuits.GetIdx(c)))
            item->Cir.ModeCir = 1;
        doc.EcritCir(c, rec, true, &old);
    }
    if (TSourceData* s = doc.SourceSecours()) {
        // The source record is emptied but keeps its GUID, so it is set aside before the reset and
        // put back after it.
        const QString guid = s->FData.GUID.text();
        s->FData = TRecSource{};
        s->FData.TypeGen = 2;
        s->FData.GUID.setText(guid.left(40));
    }
    doc.EcritSource(true);
    doc.EcritSource(false);
    const QString current = doc.FCurDistrib.FName;
    if (doc.Views.SynopticGroupShown && doc.Views.SynopticGroupShown()) {
        if (doc.Views.DessineOrgChart)
            doc.Views.DessineOrgChart();
    } else {
        // SetTabName does nothing when asked for the name already current. Emptying the name first
        // forces a full reload of the same distribution.
        doc.FCurDistrib.FName.clear();
        SetTabName(doc, current);
    }
    doc.FRebuildTreeViewLater = false;
    if (doc.RebuildTreeView)
        doc.RebuildTreeView();
    SendDocActive(doc, platform::WM_REFRESH_VIEW, 1, -1);
    MessageDlgEx(QStringLiteral("Le Secours est supprimé, faire un calcul aval de l'affaire..."), mtInformation,
                 btn(mbOK), 0);
}

} // namespace fer
