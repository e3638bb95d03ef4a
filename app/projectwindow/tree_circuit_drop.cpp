#include "projectwindow/tree_circuit_drop.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "controls/cirs_drag_object.h"
#include "document/source_data.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/network_types.h"
#include "platform/window_messages.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

namespace fer {

namespace {

// The source kind of an LV utility connection.
constexpr uint8_t kSourceBranchementBT = 6;
// The symbol line of the circuit is to be rebuilt.
constexpr uint8_t kSymbolLineToRebuild = 8;
// Calculation state: to recalculate.
constexpr uint8_t kEtatARecalculer = 2;

bool IsDistribution(TMDIChild& doc, const QString& name)
{
    return !name.isEmpty() && (doc.Tableaux().NoItem(name) > 0 || doc.KanaPrefs().NoItem(name) > 0);
}

TRecCir CircuitAt(const TCirArray& records, int index) { return records.Items(index).as<TRecCir>(); }

// Ctrl held: the records after the active row of the target's circuits.
bool CopyCircuits(TMDIChild& doc, const QString& target, TCirArray& records)
{
    TEditStep step(doc, QStringLiteral("Coller"));
    if (records.Count() == 0)
        return false;
    SetTabName(doc, target);
    const int posit = int(SendDocActive(doc, platform::WM_LAST_CIRCUIT, 1, 0));
    return InsertCirAt(doc, records, posit) > 0;
}

// Whether one of the dragged circuits feeds busbar `jdb`.
bool DraggedBusbar(const TCirArray& records, const QString& jdb)
{
    if (jdb.isEmpty())
        return false;
    for (int i = 0; i < records.Count(); ++i) {
        const TRecCir rec = CircuitAt(records, i);
        if (rec.DebR.tRec <= 12 && rec.CtrlX2.JdBAval.text().compare(jdb, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool MoveCircuits(TMDIChild& doc, const QString& target, TCirArray& records)
{
    TEditStep step(doc, QStringLiteral("Déplacer"));
    if (records.Count() == 0)
        return false;
    // The board the drag comes from, and the busbar its first circuit feeds.
    const TRecCir first = CircuitAt(records, 0);
    const QString fromBoard = first.DataSais.TabAmont.text();
    const QString firstBusbar = first.DebR.tRec == 10 ? first.CtrlX2.JdBAval.text() : QString();
    bool moved = false;
    TListCircuits& circuits = doc.Circuits();
    for (int i = 0; i < records.Count(); ++i) {
        TRecCir dragged = CircuitAt(records, i);
        const uint8_t type = dragged.DebR.tRec;
        // 1. What never moves.
        if (type > 12 || type == 11 || type == 12 || dragged.DataSais.Verrou ||
            !doc.AcceptAmont(dragged, target, QString(), false, false))
            continue;
        // 2. The circuit as the project holds it.
        const int no = circuits.NoItem(dragged.DataSais.RepCir.text());
        TRecCir rec{};
        if (no <= 0 || !doc.LitCir(no, rec))
            continue;
        doc.FRecFer.OldCur = rec;
        // 3. The board: a circuit of the first one's board goes under the
        // target, unless it hangs on the dragged busbar or is there already.
        if (rec.DataSais.TabAmont.text().compare(fromBoard, Qt::CaseInsensitive) == 0) {
            if (!firstBusbar.isEmpty() &&
                rec.DataSais.JdbAmont.text().compare(firstBusbar, Qt::CaseInsensitive) == 0)
                continue;
            const TIdx* item = circuits.GetIdx(no);
            if (item && item->Cir.TabAmont.text().compare(target, Qt::CaseInsensitive) == 0)
                continue;
            rec.DataSais.TabAmont.setText(target.left(25));
        }
        // 4. Its busbar, only when it moves with it.
        if (!DraggedBusbar(records, rec.DataSais.JdbAmont.text()))
            rec.DataSais.JdbAmont.clear();
        // 5. Its symbol line rebuilt, its results to recalculate.
        rec.DataUnif.WfStPage |= kSymbolLineToRebuild;
        rec.DataResult.EtatCir = kEtatARecalculer;
        // 6. A distribution fed by it is to recalculate.
        const uint8_t kind = rec.DataSais.TypRecepteur;
        if (kind == 6 || kind == 7 || kind == 9 || kind == 10)
            doc.FDistribARecalculer = true;
        // 7. Committed as an edited circuit.
        doc.EcritCirSais(rec, 0, true, true);
        moved = true;
    }
    if (moved && doc.RebuildTreeView)
        doc.RebuildTreeView();
    return moved;
}

} // namespace

bool TreeDropAccepted(TMDIChild& doc, const QString& target, const TCirsDragObject& drag, bool fromThisWindow,
                      bool copy)
{
    if (!drag.HasCircuits() || doc.GetModifInterdite() || !IsDistribution(doc, target))
        return false;
    if (fromThisWindow && !copy &&
        CircuitAt(drag.FCircuits, 0).DataSais.TabAmont.text().compare(target, Qt::CaseInsensitive) == 0)
        return false;
    if (!fromThisWindow && !copy)
        return false;
    const TSourceData* normal = doc.SourceNormale();
    if (normal && normal->FData.NatSource == kSourceBranchementBT) {
        if (TabIsC14100(doc, target, false))
            return !drag.HasReferentielCourant();
        return !drag.HasAutreReferentiel();
    }
    return true;
}

bool TreeDropCircuits(TMDIChild& doc, const QString& target, TCirArray& records, bool copy)
{
    if (!IsDistribution(doc, target) || doc.GetModifInterdite())
        return false;
    const bool done = copy ? CopyCircuits(doc, target, records) : MoveCircuits(doc, target, records);
    if (done) {
        BuildIdxCir(doc);
        SetCurTabIdxPrim(doc, doc.CurTabIdx());
        SendDocActive(doc, platform::WM_REFRESH_VIEW, 1, -1);
    }
    return done;
}

} // namespace fer
