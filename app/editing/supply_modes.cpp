// Supply modes carried down the distribution tree.
#include "editing/supply_modes.h"

#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "editing/distrib_walk.h"
#include "records/tt_rec.h"

namespace fer {

namespace {

bool FeedsDistribution(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

// One propagation: the distributions it entered, so that a loop ends it.
class TModeWalk {
public:
    explicit TModeWalk(TProjectDocument& doc) : FDoc(doc), FWalk(doc) {}

    void Dist(const QString& repTab, uint8_t mode);
    void Jdb(const QString& distrib, const QString& jdb, uint8_t mode);

private:
    TProjectDocument& FDoc;
    TDistribWalk FWalk;
    // Busbars already gone through. FWalk follows distributions only, so busbars that feed one
    // another in a ring need this set to end.
    QSet<QString> FBusbars;
};

// The item of a distribution in the board list, else in the trunking list.
TIdx* DistItem(TProjectDocument& doc, const QString& name, bool* isKan = nullptr)
{
    TIdx* item = nullptr;
    // A hit counts only when the item's own reference agrees with the name. When neither list has
    // it, `isKan` is left untouched, so callers set it beforehand.
    if (doc.TableauxItems().Dic().TryGetIdx(name, item) && SameRef(item->Repere, name)) {
        if (isKan)
            *isKan = false;
        return item;
    }
    if (doc.KanaPrefsItems().Dic().TryGetIdx(name, item) && SameRef(item->Repere, name)) {
        if (isKan)
            *isKan = true;
        return item;
    }
    return nullptr;
}

void TModeWalk::Dist(const QString& repTab, uint8_t mode)
{
    // A distribution already entered in this walk ends the branch here.
    if (repTab.isEmpty() || !FWalk.Enter(repTab))
        return;
    TListCircuits& circuits = FDoc.Circuits();
    // 1. The distributions fed from this one, depth first.
    for (TAfrListItems* list : {&FDoc.TableauxItems(), &FDoc.KanaPrefsItems()}) {
        for (int i = 1; i <= list->Count(); ++i) {
            const TIdx* item = list->GetIdx(i);
            const QString name = item->Repere.text();
            // The feeder in AmontN goes first; AmontS is used only when that is empty.
            QString feeder = item->Distrib.AmontN.text();
            if (feeder.isEmpty())
                feeder = item->Distrib.AmontS.text();
            TIdx* cir = nullptr;
            // Passes over a distribution without a known feeder, one whose feeder belongs to
            // another distribution, and one already in this mode. In the last case the walk does
            // not go down into it.
            if (feeder.isEmpty() || !circuits.Dic().TryGetIdx(feeder, cir) || !SameRef(cir->Repere, feeder) ||
                !SameRef(cir->Cir.TabAmont, repTab) || item->Distrib.ModeSecTab == mode)
                continue;
            if (FWalk.Seen(name)) {
                FWalk.Enter(name); // says the loop
                continue;
            }
            // The link is written before going down, so that the item already bears its new feeder
            // and mode while its own branch is walked.
            MajLienAmontDist(FDoc, mode, name, feeder);
            Dist(name, mode);
        }
    }
    // 2. A board of separate networks keeps its own mode.
    TTRec rec{};
    // Done after the loop above, so the distributions below received the incoming mode and only
    // this board's circuits get its own.
    if (FDoc.LitTabKan(repTab, rec) && NetSSepares(rec))
        mode = rec.Tab.HorsData.ModeTab;
    // 3. Its circuits.
    if (mode != 2)
        MajModeCirs(FDoc, repTab, 1, circuits.Count(), false, mode);
}

void TModeWalk::Jdb(const QString& distrib, const QString& jdb, uint8_t mode)
{
    // The tab keeps the two parts apart: "A" with "BC" and "AB" with "C" give different keys.
    // Upper case makes them ignore letter case.
    const QString key = distrib.toUpper() + QLatin1Char('\t') + jdb.toUpper();
    if (jdb.isEmpty() || FBusbars.contains(key))
        return;
    FBusbars.insert(key);
    TListCircuits& circuits = FDoc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* item = circuits.GetIdx(i);
        if (!SameRef(item->Cir.JdbAmont, jdb) || !SameRef(item->Cir.TabAmont, distrib))
            continue;
        // One circuit at a time, with `all` true because the loop has already checked its
        // distribution.
        if (mode != 2)
            MajModeCirs(FDoc, distrib, i, i, true, mode);
        // Fetched again because the circuit may have been written just above.
        item = circuits.GetIdx(i);
        const QString below = item->Cir.JdBAval.text();
        // A circuit with a downstream busbar is followed through that busbar; only one without is
        // looked at as the feeder of a distribution.
        if (!below.isEmpty()) {
            Jdb(distrib, below, mode);
        } else if (FeedsDistribution(item->Recept)) {
            const QString aval = item->Cir.RepAval.text();
            if (aval.isEmpty())
                continue;
            MajLienAmontDist(FDoc, mode, aval, item->Repere.text());
            Dist(aval, mode);
        }
    }
}

} // namespace

bool NetSSepares(const TTRec& rec)
{
    // A trunking has a single feeder field, so it cannot have separate networks.
    if (rec.DebR.tRec == kRecKan)
        return false;
    const QString n = rec.Tab.TabData.CircAmontN.text(), s = rec.Tab.TabData.CircAmontS.text();
    // Both feeders must be there and differ: "C1" and "C2" are separate networks, "C1" twice is
    // not.
    return !n.isEmpty() && !s.isEmpty() && !SameRef(n, s);
}

void MajModeCirs(TProjectDocument& doc, const QString& distrib, int first, int last, bool all, uint8_t mode)
{
    TListCircuits& circuits = doc.Circuits();
    last = std::min(last, circuits.Count());
    // Numbers start at 1 and the range is cut to the list, so callers may pass wider bounds.
    for (int i = std::max(first, 1); i <= last; ++i) {
        TIdx* item = circuits.GetIdx(i);
        if (!all && !SameRef(item->Cir.TabAmont, distrib))
            continue;
        const QString rep = item->Repere.text();
        TRecCir rec{};
        // The index entry and the record each hold the mode. A difference in either one rewrites
        // both, which brings them back into agreement.
        if (doc.LitCir(i, rec) && (rec.DataSais.ModeCir != mode || item->Cir.ModeCir != mode)) {
            item->Cir.ModeCir = mode;
            rec.DataSais.ModeCir = mode;
            doc.EcritCir(i, rec, false, nullptr);
        }
        // Called even when the circuit already had the mode, since its associated circuits may
        // not.
        MajModeCirsAsso(doc, distrib, rep, mode);
    }
}

void MajModeCirsAsso(TProjectDocument& doc, const QString& distrib, const QString& repCir, uint8_t mode)
{
    if (repCir.isEmpty() || !doc.Circuits().Dic().ItemExists(repCir))
        return;
    TListCircuits& assoc = doc.CircuitsAsso();
    for (int i = 1; i <= assoc.Count(); ++i) {
        TIdx* item = assoc.GetIdx(i);
        // An associated circuit names its main circuit in RepAval. Only the mode in the index
        // decides whether it is updated.
        if (!SameRef(item->Cir.TabAmont, distrib) || !SameRef(item->Cir.RepAval, repCir) || item->Cir.ModeCir == mode)
            continue;
        item->Cir.ModeCir = mode;
        TRecCir a{};
        if (doc.LitCirAss(i, a)) {
            a.DataSais.ModeCir = mode;
            doc.EcritCirAss(i, a);
        }
    }
}

void MajLienAmontDist(TProjectDocument& doc, uint8_t mode, const QString& distrib, const QString& repCir)
{
    if (distrib.isEmpty())
        return;
    TTRec rec{};
    const bool found = doc.LitTabKan(distrib, rec);
    bool isKan = false;
    TIdx* item = DistItem(doc, distrib, &isKan);
    // A board with separate networks imposes its own mode over the one asked for, and the rest of
    // the function works with that.
    if (found && NetSSepares(rec))
        mode = rec.Tab.HorsData.ModeTab;
    if (isKan || (found && rec.DebR.tRec == kRecKan)) {
        if (item) {
            // The trunking's one feeder goes into AmontN, and AmontS is emptied so that no earlier
            // feeder stays there.
            item->Distrib.AmontN.setText(repCir);
            item->Distrib.AmontS.clear();
            if (mode != 2)
                item->Distrib.ModeSecTab = mode;
        }
        rec.Kan.KanData.CircAmontKan.setText(repCir);
        if (mode != 2)
            rec.Kan.HorsData.ModeKan = mode;
    } else {
        // The index entry leads when there is one; its feeders are then copied into the record
        // too.
        QString n = item ? item->Distrib.AmontN.text() : rec.Tab.TabData.CircAmontN.text();
        QString s = item ? item->Distrib.AmontS.text() : rec.Tab.TabData.CircAmontS.text();
        const uint8_t itemMode = item ? item->Distrib.ModeSecTab : rec.Tab.HorsData.ModeTab;
        // Modes 1 and 3 put the feeder in one place and empty the other. Mode 2 only fills empty
        // places the distribution's present mode allows: with present mode 1 and both empty, N
        // alone is filled; with 2, both get repCir; with 0, neither.
        if (mode == 1) {
            n = repCir;
            s.clear();
        } else if (mode == 3) {
            s = repCir;
            n.clear();
        } else if (mode == 2) {
            if ((itemMode == 1 || itemMode == 2) && n.isEmpty())
                n = repCir;
            if ((itemMode == 2 || itemMode == 3) && s.isEmpty())
                s = repCir;
        }
        if (item) {
            item->Distrib.AmontN.setText(n);
            item->Distrib.AmontS.setText(s);
            // Mode 2 changes the feeders but is not stored, so the distribution keeps its present
            // mode.
            if (mode != 2)
                item->Distrib.ModeSecTab = mode;
        }
        rec.Tab.TabData.CircAmontN.setText(n);
        rec.Tab.TabData.CircAmontS.setText(s);
        if (mode != 2)
            rec.Tab.HorsData.ModeTab = mode;
    }
    // Without a stored record only the index entry changes.
    if (found)
        doc.EcritTabKanInterne(distrib, rec);
}

void MaJModeDist(TProjectDocument& doc, const QString& repTab, uint8_t mode)
{
    TModeWalk walk(doc);
    walk.Dist(repTab, mode);
}

void MajModeJdb(TProjectDocument& doc, const QString& distrib, const QString& jdb, uint8_t mode)
{
    TModeWalk walk(doc);
    walk.Jdb(distrib, jdb, mode);
}

uint8_t MaJModeArbo(TProjectDocument& doc, const QString& distrib, const QString& distAmont, const QString& jdbAv,
                    uint8_t modeCir, const QString& repCir, const QString& jdbAm)
{
    TListCircuits& circuits = doc.Circuits();
    uint8_t mode = modeCir;
    uint8_t itemMode = 0;
    // The mode comes from the upstream busbar when one is named, else from the distribution fed,
    // or the upstream one if none is fed. Only 1 and 3 replace the circuit's mode.
    if (!jdbAm.isEmpty()) {
        const int b = circuits.SearchJdb(distAmont, jdbAm);
        if (const TIdx* busbar = b > 0 ? circuits.GetIdx(b) : nullptr)
            if (busbar->Cir.ModeCir == 1 || busbar->Cir.ModeCir == 3)
                mode = busbar->Cir.ModeCir;
    } else {
        const TIdx* item = DistItem(doc, distrib.isEmpty() ? distAmont : distrib);
        itemMode = item ? item->Distrib.ModeSecTab : 0;
        // An item without a mode yet (0) gives none.
        if (item && (itemMode == 1 || itemMode == 3))
            mode = itemMode;
    }
    // The circuit is rewritten only when the mode found differs from the one it came with.
    if (mode != modeCir) {
        const TIdx* fed = distrib.isEmpty() ? nullptr : DistItem(doc, distrib);
        const bool twoFeeders = fed && !fed->Distrib.AmontN.isEmpty() && !fed->Distrib.AmontS.isEmpty() &&
                                !SameRef(fed->Distrib.AmontN.text(), fed->Distrib.AmontS.text()) &&
                                doc.DistribIsTab(distrib);
        const int no = circuits.NoItem(repCir);
        if (no > 0 && !(mode == 2 && twoFeeders))
            MajModeCirs(doc, distAmont, no, no, true, mode);
    }
    // One walk serves both branches, so a distribution reached below the busbar is not gone
    // through a second time.
    TModeWalk walk(doc);
    if (!jdbAv.isEmpty())
        walk.Jdb(distAmont, jdbAv, mode);
    if (!distrib.isEmpty()) {
        // The distribution's own mode wins here, 2 included: with modeCir 1 and a distribution in
        // mode 2, the circuit stays at 1 and 1 is returned, while the branch is handled with 2.
        const uint8_t distMode = itemMode != 0 ? itemMode : mode;
        MajLienAmontDist(doc, distMode, distrib, repCir);
        walk.Dist(distrib, distMode);
        const uint8_t shown = doc.FOptGen.OptAffiche.TypeArbo == 3 ? 3 : 1;
        const TIdx* fed = DistItem(doc, distrib);
        // Looked at after the walk, when the item has its final mode. The tree shows mode 2 and
        // one of 1 or 3, so a distribution in the other mode needs the tree rebuilt, if a callback
        // is set.
        const bool visible = fed && (fed->Distrib.ModeSecTab == 2 || fed->Distrib.ModeSecTab == shown);
        if (!visible && doc.RebuildTreeView)
            doc.RebuildTreeView();
    }
    return mode;
}

} // namespace fer
