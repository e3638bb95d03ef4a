// Deletion of a circuit with what hangs on it: associated circuits, the fed
// distribution or its other supply, the items of a busbar, a linked circuit.
#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "helpers/message_dialogs.h"
#include "records/tt_rec.h"

namespace fer {

namespace {

bool IsFeederKind(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

// The board (else busbar trunking) fed by circuit `mark`: its list and place.
int FedDistribution(TProjectDocument& doc, const QString& mark, TAfrListItems*& list)
{
    list = nullptr;
    if (mark.isEmpty())
        return 0;
    TAfrListItems& boards = doc.TableauxItems();
    for (int i = 1; i <= boards.Count(); ++i) {
        const TIdx* item = boards.GetIdx(i);
        if (SameRef(item->Distrib.AmontN, mark) || SameRef(item->Distrib.AmontS, mark)) {
            list = &boards;
            return i;
        }
    }
    TAfrListItems& kans = doc.KanaPrefsItems();
    for (int i = 1; i <= kans.Count(); ++i)
        if (SameRef(kans.GetIdx(i)->Distrib.AmontN.text(), mark)) {
            list = &kans;
            return i;
        }
    return 0;
}

// The distribution keeps its other supply: mode 3 without its normal feeder
// (the deleted circuit was the normal one), else mode 1 without its backup.
void KeepOtherSupply(TProjectDocument& doc, TAfrListItems& list, int g, uint8_t modeCir)
{
    const TIdx* item = list.GetIdx(g);
    if (!item)
        return;
    const QString name = item->Repere.text();
    const uint8_t mode = modeCir == 1 ? 3 : 1;
    if (doc.EditServices.MaJModeDist)
        doc.EditServices.MaJModeDist(name, mode);
    TRecordStore store(doc);
    TTRec rec{};
    if (!store.ReadRecord(list, g, &rec))
        return;
    if (list.TypeRec() != kRecKan && !rec.Tab.TabData.RepTab.text().isEmpty()) {
        rec.Tab.HorsData.ModeTab = mode;
        if (modeCir == 1)
            rec.Tab.TabData.CircAmontN.clear();
        else
            rec.Tab.TabData.CircAmontS.clear();
    } else if (list.TypeRec() == kRecKan && !rec.Kan.KanData.RepKan.text().isEmpty()) {
        rec.Kan.HorsData.ModeKan = mode;
    } else {
        return;
    }
    store.WriteRecord(list, g, &rec);
}

} // namespace

bool TListCircuits::Efface(int index, bool changeCurTab, bool inDragDrop, bool forceDel, bool toutEffacer)
{
    TProjectDocument& doc = *FCurDoc;
    if (FCirsAsso) {
        if (index < 1)
            return false;
        if (index > kMaxCirNumber)
            index -= kCirAssOffset;
        const TIdx* item = GetIdx(index);
        if (!item)
            return false;
        TRecCir rec{};
        doc.LitCirAss(index + kCirAssOffset, rec);
        const bool orphan = !doc.Circuits().Dic().ItemExists(item->Cir.RepAval.text());
        if (rec.DataSais.Verrou && !forceDel && !orphan)
            return false;
        return doc.EffaceCirRecord(static_cast<uint16_t>(index + kCirAssOffset));
    }
    if (index < 1)
        return true;
    const TIdx* found = GetIdx(index);
    if (!found)
        return false;
    const TIdx entry = *found;
    TRecCir rec{};
    doc.LitCir(index, rec);
    const QString mark = rec.DataSais.RepCir.text();
    if (!mark.isEmpty() && rec.DataSais.Verrou && !forceDel)
        return false;
    const uint8_t kind = entry.Recept;
    // A distribution that holds circuits goes only on the user's word.
    if (kind != 10 && !toutEffacer && CirAlimDistrib(entry)) {
        const QString text = QStringLiteral("La distribution '%1' comporte des circuits.\rEffacer la distribution et ses circuits.")
                                 .arg(rec.CtrlX2.RepAval.text().isEmpty() ? doc.TabSuivCir(mark) : rec.CtrlX2.RepAval.text());
        if (MessageDlgEx(text, mtConfirmation, mbYes | mbNo | mbHelp, 510) != mrYes)
            return false;
    }
    // The items of a busbar go first (nested busbars before their busbar).
    if (kind == 10 && CirAlimJdb(entry) > 0) {
        if (!inDragDrop && !toutEffacer &&
            MessageDlgEx(QStringLiteral("Supprimer les circuits issus de ce jeu de barres ? (C97)"), mtConfirmation,
                         mbYes | mbNo, 0) != mrYes)
            return false;
        const QString tab = entry.Cir.TabAmont.text();
        const QString jdb = entry.Cir.JdBAval.text();
        bool all = true;
        for (int i = Count(); i >= 1; --i) {
            const TIdx* item = GetIdx(i);
            if (!item || !SameRef(item->Cir.TabAmont, tab) || !SameRef(item->Cir.JdbAmont, jdb) ||
                SameRef(item->Repere, mark))
                continue;
            if (!Efface(i, false, true, false, true))
                all = false;
        }
        if (!all) {
            doc.Warning(mark, QStringLiteral("Impossible de supprimer un ou des circuits"), 0, mtInformation);
            return false;
        }
    }
    // The distribution the circuit feeds.
    if (IsFeederKind(kind)) {
        TAfrListItems* list = nullptr;
        const int g = FedDistribution(doc, mark, list);
        if (g > 0) {
            const TIdx* dist = list->GetIdx(g);
            const bool both = list->TypeRec() != kRecKan && dist->Distrib.ModeSecTab == 2 &&
                              !SameRef(dist->Distrib.AmontN, dist->Distrib.AmontS.text()) &&
                              !dist->Distrib.AmontN.text().isEmpty() && !dist->Distrib.AmontS.text().isEmpty();
            if (rec.DataSais.ModeCir == 2 || kind != 6 || !both) {
                const QString name = dist->Repere.text();
                if (doc.FDistribsEnSuppression.contains(name.toUpper())) {
                    // Met again through a loop of distributions: its deletion is under way.
                    doc.Warning(QString(), QStringLiteral("[%1] Bouclage de tableaux (C104)").arg(name), 304, mtError);
                } else if (!doc.EditServices.EffaceTab || !doc.EditServices.EffaceTab(g, kind, forceDel)) {
                    return false;
                }
            } else {
                KeepOtherSupply(doc, *list, g, rec.DataSais.ModeCir);
            }
        }
    }
    // The item itself (its place may have moved with the cascade).
    const int now = mark.isEmpty() ? index : NoItem(mark, entry.Cir.TabAmont.text());
    if (now <= 0)
        return true; // gone with its distribution through a loop of distributions
    if (!doc.EffaceCirRecord(static_cast<uint16_t>(now)))
        return false;
    doc.EffacerCircuitLieAsk(rec);
    // During a bulk deletion the rows are rebuilt once at its end.
    if (!doc.DelNotUpdateTreeView)
        BuildIdxCir(doc);
    if (changeCurTab)
        doc.SetCurTabIdx(doc.CurTabIdx());
    return true;
}

} // namespace fer
