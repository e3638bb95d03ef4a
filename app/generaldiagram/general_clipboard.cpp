// The general diagram's circuits copied, cut, deleted and pasted.
#include "generaldiagram/general_clipboard.h"

#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "document/list_order_undo.h"
#include "document/project_document.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "generaldiagram/general_diagram.h"
#include "generaldiagram/general_moves.h"
#include "records/rec_asi.h"
#include "services/program_limits.h"

#include <QGuiApplication>

namespace fer {

namespace {

// Marks, board names and busbar names are matched through this, so a difference in case does not
// separate a circuit from its feeder.
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// MoveTree pairs kinds 6 and 9 with a record of type 26 or 28, and kind 7 with one of type 27.
// Kind 10, a sub-busbar, is tested apart because its circuits stay on the same board.
bool FeedsDistribution(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }
bool IsCircuit(uint8_t type) { return type >= 1 && type <= 10; }
bool IsAssociated(uint8_t type) { return type == 11 || type == 12; }

// The wait cursor for a scope.
struct TWaitCursor {
    // Qt stacks override cursors, so each set needs exactly one restore. The deleted copy
    // operations keep a second destructor from popping a cursor set elsewhere.
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Moves R (taken from `rest` at `at`) and its followers into `out` (step 3
// of the ordering): the record that followed R when it is R's distribution.
void MoveTree(std::vector<TTRec>& rest, std::vector<TTRec>& out, const TTRec r, size_t at)
{
    // R comes by value because the erasures below move the elements of `rest`. It goes out before
    // its followers, which gives the parent-first order.
    out.push_back(r);
    if (!IsCircuit(r.recordType()))
        return;
    const TCirDataSais& s = r.Cir.DataSais;
    const QString aval = r.Cir.CtrlX2.RepAval.text();
    const QString subBusbar = r.Cir.CtrlX2.JdBAval.text();
    // Its distribution's record next, and that distribution's UPS after it.
    if (at < rest.size() && (FeedsDistribution(s.TypRecepteur) || s.TypRecepteur == 10)) {
        // Only the record at `at` is examined: R was erased from there, so its follower has moved
        // into that place. A distribution further down the list is not picked up here.
        const TTRec& next = rest[at];
        const uint8_t t = next.recordType();
        bool isDistrib = false;
        // A feeder names its distribution in RepAval; a sub-busbar circuit names in JdBAval the
        // circuit expected to follow it.
        if (s.TypRecepteur == 6 || s.TypRecepteur == 9)
            isDistrib = (t == 26 || t == 28) && Same(next.Tab.TabData.RepTab.text(), aval);
        else if (s.TypRecepteur == 7)
            isDistrib = t == 27 && Same(next.Kan.KanData.RepKan.text(), aval);
        else
            isDistrib = IsCircuit(t) && Same(next.Cir.DataSais.RepCir.text(), subBusbar);
        if (isDistrib) {
            // Copied first, since the erase invalidates the reference `next`.
            const TTRec d = next;
            rest.erase(rest.begin() + std::ptrdiff_t(at));
            out.push_back(d);
            // With the board gone from `rest`, the same index holds the record that followed it.
            if ((t == 26 || t == 28) && d.Tab.HorsData.ASI_Oui && at < rest.size()) {
                out.push_back(rest[at]);
                rest.erase(rest.begin() + std::ptrdiff_t(at));
            }
        }
    }
    // Its associated circuits.
    const QString mark = s.RepCir.text();
    // The whole remaining list is searched, as associated circuits need not stand next to R. They
    // are leaves and go out without a recursive call.
    for (auto it = rest.begin(); it != rest.end();) {
        if (IsAssociated(it->recordType()) && Same(it->Ass.CtrlX2.RepAval.text(), mark)) {
            out.push_back(*it);
            it = rest.erase(it);
        } else {
            ++it;
        }
    }
    // Other receivers have nothing below them, which ends the recursion.
    if (!FeedsDistribution(s.TypRecepteur) && s.TypRecepteur != 10)
        return;
    // Then, depth first, what hangs under its distribution or sub-busbar.
    const QString upstream = s.TabAmont.text();
    for (size_t i = 0; i < rest.size();) {
        const TTRec& c = rest[i];
        bool under = false;
        if (IsCircuit(c.recordType())) {
            const TCirDataSais& cs = c.Cir.DataSais;
            // Under a distribution the upstream board alone decides. A sub-busbar shares its board
            // with the circuit that feeds it, so there the board and the busbar name must both
            // match.
            under = FeedsDistribution(s.TypRecepteur)
                        ? Same(cs.TabAmont.text(), aval)
                        : Same(cs.TabAmont.text(), upstream) && Same(cs.JdbAmont.text(), subBusbar);
        }
        if (!under) {
            ++i;
            continue;
        }
        // `c` refers into `rest` and does not survive the erase.
        const TTRec child = c;
        rest.erase(rest.begin() + std::ptrdiff_t(i));
        // In [D1, T2, C1, C2], where D1 feeds board T2 holding C1 and C2, D1 takes T2 along and
        // then C1 and C2 pass through here in turn. The index i is handed on because, with the
        // child erased, its own follower sits there. Each round removes at least one record, so
        // restarting the scan comes to an end.
        MoveTree(rest, out, child, i);
        i = 0; // what moved may have taken records before i
    }
}

} // namespace

// Works on its own copy of the records and uses it up: each pass makes the front record a root and
// MoveTree draws its followers out of the rest, so each record goes out exactly once. `array` is
// appended to, not cleared.
void OrderCirArray(std::vector<TTRec> records, TCirArray& array)
{
    std::vector<TTRec> out;
    out.reserve(records.size());
    while (!records.empty()) {
        const TTRec first = records.front();
        records.erase(records.begin());
        MoveTree(records, out, first, 0);
    }
    for (const TTRec& r : out)
        array.Add(r);
}

// Collects each circuit together with its dependents (feeder, distribution, UPS, then associated
// circuits) and leaves the tree order to OrderCirArray.
void SelectBlock2CirArray(TProjectDocument& doc, const TGeneralDiagram& diagram, const std::optional<QRect>& block,
                          int col, int row, TCirArray& out)
{
    // Both corners on the one cell make a rectangle of 1 by 1, so a single cell takes the same
    // path as a block.
    const QRect cells = block ? *block : QRect(QPoint(col, row), QPoint(col, row));
    std::vector<TTRec> collected;
    // A circuit counts as collected only when mark and receiver kind both agree; associated
    // records, types 11 and 12, are passed over.
    const auto collectedAlready = [&](const QString& mark, uint8_t kind) {
        for (const TTRec& r : collected)
            if (IsCircuit(r.recordType()) && r.Cir.DataSais.TypRecepteur == kind && Same(r.Cir.DataSais.RepCir.text(), mark))
                return true;
        return false;
    };
    for (int index : BlockSel2TabIdx(diagram, cells, 0)) {
        TRecCir rec{};
        // A circuit that cannot be read is not copied (an empty record would be).
        if (!doc.LitCir(index, rec))
            continue;
        const QString mark = rec.DataSais.RepCir.text();
        if (mark.isEmpty() || collectedAlready(mark, rec.DataSais.TypRecepteur))
            continue;
        collected.push_back(TTRec::from(rec));
        // The distribution goes in right behind its feeder because MoveTree looks for it only in
        // that place; likewise the UPS behind its board.
        if (FeedsDistribution(rec.DataSais.TypRecepteur)) {
            TTRec dist{};
            if (doc.LitTabKan(rec.CtrlX2.RepAval.text(), dist)) {
                collected.push_back(dist);
                const uint8_t t = dist.recordType();
                if ((t == 26 || t == 28) && dist.Tab.HorsData.ASI_Oui) {
                    TRecASI ups{};
                    if (doc.LitAsi(dist.Tab.TabEx.GUID.text(), ups))
                        collected.push_back(TTRec::from(ups));
                }
            }
        }
        TCirArray associated;
        doc.Circuits().AddCirAsso(mark, associated);
        for (int i = 0; i < associated.Count(); ++i)
            collected.push_back(associated.Items(i));
    }
    OrderCirArray(std::move(collected), out);
}

// Compares the further circuits with the first record, one flag per value: a style and a length
// that differ give 2 | 8 = 10. Distributions and other records that are not circuits do not take
// part.
TBlockBand BlockBandOfRecords(const TCirArray& records)
{
    TBlockBand band;
    if (records.Count() < 2)
        return band;
    const TRecCir head = records.Items(0).Cir;
    band.style = head.DataSais.Style.text();
    band.consumption = head.DataSais.Consommation.text().left(13);
    band.length = QString::number(head.DataSais.Longueur);
    for (int i = 1; i < records.Count(); ++i) {
        const TTRec r = records.Items(i);
        if (!IsCircuit(r.recordType()))
            continue;
        const TCirDataSais& s = r.Cir.DataSais;
        if (s.Style.text().compare(band.style, Qt::CaseInsensitive) != 0)
            band.flags |= 2;
        // Only the first 13 characters count, as in the band's own value, and case matters here,
        // unlike for the style.
        if (s.Consommation.text().left(13) != band.consumption)
            band.flags |= 4;
        // A sub-busbar has no cable of its own.
        if (s.Longueur != head.DataSais.Longueur && r.recordType() != 10)
            band.flags |= 8;
    }
    return band;
}

bool CopySelection(TProjectDocument& doc, const TGeneralDiagram& diagram, const std::optional<QRect>& block, int col,
                   int row)
{
    if (doc.GetModifInterdite())
        return false;
    TCirArray records;
    SelectBlock2CirArray(doc, diagram, block, col, row, records);
    // With nothing collected the test stops before the copy, so the clipboard is not touched.
    return records.Count() > 0 && DoCopyToClipBoard(doc, records, false);
}

bool DeleteSelection(TProjectDocument& doc, const TGeneralDiagram& diagram, const std::optional<QRect>& block,
                     TSelection& sel)
{
    if (doc.GetModifInterdite())
        return false;
    const TWaitCursor wait;
    TEditStep step(doc, QStringLiteral("Couper"));
    const bool wasDeferred = doc.DelNotUpdateTreeView;
    doc.DelNotUpdateTreeView = true;
    // Puts the flag back on each way out, to the value found rather than to false. Being declared
    // after `step`, it is destroyed first, so the flag is restored before the step closes.
    struct TRestore {
        TProjectDocument& d;
        bool v;
        ~TRestore() { d.DelNotUpdateTreeView = v; }
    } restore{doc, wasDeferred};
    // 2. The topmost circuit of each column, else the selected circuit.
    std::vector<int> taken;
    if (block) {
        // Cells that are empty or carry an index from kDistribIndex on are passed over and the
        // search goes on down the column. A circuit met in two columns is entered once.
        for (int c = block->left(); c <= block->right(); ++c)
            for (int r = block->top(); r <= block->bottom(); ++r) {
                const TCirData* cell = diagram.CirData.CirDataFindItem(c, r);
                if (cell && cell->Index >= 1 && cell->Index < kDistribIndex) {
                    if (std::find(taken.begin(), taken.end(), cell->Index) == taken.end())
                        taken.push_back(cell->Index);
                    break;
                }
            }
    } else if (sel.Typ == TTypeSelection::ts_Circuit && sel.Idx > 0 && sel.Idx < kDistribIndex) {
        taken.push_back(sel.Idx);
    }
    // The marks first: numbers shift as circuits go.
    QStringList marks;
    // Kept from before the deletion, as the board and busbar names are needed once the circuit is
    // gone.
    TRecCir last{};
    for (int index : taken) {
        TRecCir rec{};
        if (doc.LitCir(index, rec)) {
            marks << rec.DataSais.RepCir.text();
            last = rec;
        }
    }
    bool deleted = false;
    // The call stands left of ||, so it runs for each mark; the other way round, the first success
    // would skip the remaining deletions.
    for (const QString& mark : marks)
        deleted = doc.EffaceCir(mark) || deleted;
    // Nothing went, so `sel` stays as it was.
    if (!deleted)
        return false;
    // 3. The selection becomes the parent of the last circuit taken.
    if (doc.FRebuildTreeViewLater && doc.RebuildTreeView)
        doc.RebuildTreeView();
    const QString board = last.DataSais.TabAmont.text();
    const QString busbar = last.DataSais.JdbAmont.text();
    sel.Typ = busbar.isEmpty() ? TTypeSelection::ts_Tableau : TTypeSelection::ts_JDB;
    sel.Name = busbar.isEmpty() ? board : busbar;
    // No index is looked up for the parent: its type and name alone designate it from here on.
    sel.Idx = -1;
    sel.OldTabRect = QRect();
    doc.SetaEquilibrer(true);
    return true;
}

// Answers 0 without an active cell or a selected distribution, and the paste then goes after the
// last circuit. Otherwise the fallback is the node's own number, or 1 when that number exceeds
// MaxCirs().
int PastePosition(const TGeneralDiagram& diagram, const TSelection& sel, const std::optional<QPoint>& active)
{
    const TCir* node = NodeOfIndex(diagram, sel.Idx);
    if (!active || !node || sel.Idx < kDistribIndex)
        return 0;
    const int m = MaxCirs();
    const int own = node->NoIndex > m ? 1 : node->NoIndex;
    // A distribution without circuits yet: right after its feeder.
    if ((FeedsDistribution(node->Recept) || node->Recept == 10) && !node->Aval)
        return own;
    const TCirUnderCell under = FindCirUnderCell(diagram, active->x(), active->y(), sel.Idx, false);
    // When no circuit is found under the cell, the fallback position applies.
    return under.Found ? under.Position : own;
}

bool PasteCirArray(TProjectDocument& doc, TGeneralDiagram& diagram, const TSelection& sel, TCirArray& records,
                   const QRect& target, const std::optional<QPoint>& active)
{
    if (records.Count() == 0 || doc.GetModifInterdite())
        return false;
    if (sel.Idx < kDistribIndex || (sel.Typ != TTypeSelection::ts_Tableau && sel.Typ != TTypeSelection::ts_JDB))
        return false; // a circuit selected: nothing is pasted
    const TCir* node = NodeOfIndex(diagram, sel.Idx);
    if (!node)
        return false;
    TEditStep step(doc, QStringLiteral("Coller"));
    // A selected board is itself the target; for a sub-busbar the target is the board it sits on,
    // which the node holds.
    const QString board = sel.Typ == TTypeSelection::ts_Tableau ? sel.Name : node->EntryTabAmont;
    // DoPasteCirArray is handed no board, so the target has to be made the current distribution
    // first. The switch is skipped when it already is.
    if (board.isEmpty() || (!Same(doc.FCurDistrib.FName, board) && !SetCurrentDistribution(doc, board)))
        return false;
    if (sel.Typ == TTypeSelection::ts_JDB) {
        // The block's top circuits hang on the selected sub-busbar.
        QString top;
        for (int i = 0; i < records.Count(); ++i) {
            TTRec r = records.Items(i);
            if (!IsCircuit(r.recordType()))
                continue;
            if (top.isEmpty())
                top = r.Cir.DataSais.TabAmont.text();
            // Top circuits are those on the board of the first circuit found. Circuits on another
            // board, such as those below a pasted feeder, keep their busbar. The change is made on
            // a copy, hence the write back through SetItems.
            if (Same(r.Cir.DataSais.TabAmont.text(), top)) {
                r.Cir.DataSais.JdbAmont.setText(node->NomTab);
                records.SetItems(i, r);
            }
        }
    }
    // 2. Where: the place under the active cell.
    const int position = PastePosition(diagram, sel, active);
    // 3. Once onto one cell, else as many times as the columns hold copies.
    const int count =
        PasteTimes(records.nbCirs(), target.width(), target.width() == 1 && target.height() == 1);
    // The distribution's circuits are ordered after the paste: the undo gives
    // the list back in the order it had before the first insertion.
    JournalListOrder(doc, doc.Circuits());
    // A standard exception counts as a failed paste: it is not passed on, the ordering below still
    // runs and the answer is false.
    bool pasted = false;
    try {
        pasted = DoPasteCirArray(doc, records, position, count);
    } catch (const std::exception&) {
        pasted = false;
    }
    // 4. The distribution's circuits in the order of the diagram, and the
    // node's available current from the distribution's record.
    TriCirsSuivantSchema(doc, board);
    if (pasted)
        MajIDispoTab(diagram, sel.Name, doc.FCurDistrib.FName);
    return pasted;
}

} // namespace fer
