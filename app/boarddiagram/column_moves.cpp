#include "boarddiagram/column_moves.h"

#include "boarddiagram/assoc_moves.h"
#include "boarddiagram/board_model.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/list_order_undo.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/assoc_positions.h"
#include "editing/current_distrib_ops.h"
#include "records/tt_rec.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

namespace fer {

namespace {

bool HasColumn(const TBoardDiagram& model, int col) { return col >= 1 && col <= model.SymbScr.Count(); }

const TUserData& Column(const TBoardDiagram& model, int col) { return model.SymbScr.At(col - 1); }

// A symbol move stays inside the ten symbols, and the receiver keeps its row.
bool SymbolMoveAllowed(const TBoardDiagram& model, const TColumnDrop& d)
{
    const TUserData& c = Column(model, d.Col);
    if (c.TypR == 12 || d.Row > 10 || d.NewRow > 10)
        return false;
    const uint8_t target = c.ColLine[d.NewRow];
    return model.Bib().GetSymb(target).FsFnc != sfRecepteur;
}

// The place of an incoming column's symbol line and article identifiers: the
// supply's block for a source column, the board's normal or backup side,
// the busbar trunking's own block.
TCirDataUnif* IncomingBlock(TProjectDocument& doc, const TUserData& col, TTRec& dist, TSourceData*& source)
{
    source = nullptr;
    if (col.TypR == kColNormale || col.TypR == kColSecours) {
        source = col.TypR == kColNormale ? doc.SourceNormale() : doc.SourceSecours();
        const int r = col.noArriveeRelatif;
        if (!source || r < 1 || r > 6)
            return nullptr;
        return &source->FData.DataUnif[r - 1];
    }
    if (dist.DebR.tRec == kColKan)
        return &dist.Kan.DataUnif;
    return col.ModeCir == 3 ? &dist.Tab.DataUnifS : &dist.Tab.DataUnifN;
}

// The column's line as drawn (the builder's, when the stored one is empty)
// with the symbol moved, written into the block with the article identifiers.
void MoveInBlock(TCirDataUnif& block, int row, int newRow, TUserData& col)
{
    TSymbolLine line = col.ColLine;
    int32_t ids[10];
    std::memcpy(ids, block.IdArticles, sizeof ids);
    MoveSymbolInLine(line, ids, row, newRow);
    std::memcpy(block.IdArticles, ids, sizeof ids);
    line.To(block.Symboles);
    // Placed by hand: the builder leaves the line as it is.
    block.WfStPage &= uint8_t(~8u);
    col.ColLine = line;
}

// The circuit columns' entries of the circuit list turned by one place between
// the dragged column and the target: the dragged circuit takes the target's
// place, those between shift towards the origin.
bool RotateCircuits(TBoardDiagram& model, int col, int newCol)
{
    std::vector<int> numbers;
    for (int c = std::min(col, newCol); c <= std::max(col, newCol); ++c) {
        const TUserData& u = Column(model, c);
        if (c > model.FNbIdxArr && !u.IsAssociated() && u.wNoCir > 0)
            numbers.push_back(u.wNoCir);
    }
    TListCircuits& circuits = model.Doc.Circuits();
    if (numbers.size() < 2)
        return false;
    std::vector<int> order(size_t(circuits.Count()));
    std::iota(order.begin(), order.end(), 1);
    const size_t last = numbers.size() - 1;
    for (const int n : numbers)
        if (n < 1 || n > circuits.Count())
            return false;
    if (col < newCol) {
        for (size_t i = 0; i < last; ++i)
            order[size_t(numbers[i] - 1)] = numbers[i + 1];
        order[size_t(numbers[last] - 1)] = numbers[0];
    } else {
        for (size_t i = last; i >= 1; --i)
            order[size_t(numbers[i] - 1)] = numbers[i - 1];
        order[size_t(numbers[0] - 1)] = numbers[last];
    }
    // The order replaced, for the undo.
    JournalListOrder(model.Doc, circuits);
    if (!circuits.Reorder(order))
        return false;
    model.Doc.SetCurTabIdx(model.Doc.CurTabIdx());
    model.Doc.SetAffModified(true);
    if (model.Doc.RebuildTreeView)
        model.Doc.RebuildTreeView();
    return true;
}

} // namespace

TColumnDropKind AcceptColumnDrop(const TBoardDiagram& model, TColumnDrop& d, int width)
{
    // 1. Only columns of the diagram are dragged.
    if (!HasColumn(model, model.GetAbsCol(d.Col)))
        return TColumnDropKind::Cancel;
    // 2. The selection's width.
    width = std::max(width, 1);
    // 3. A cell dragged inside its column moves its symbol; a cell is never
    // dropped on another column, nor where the symbol move is refused.
    if (d.Row >= 1 || d.NewRow >= 1) {
        if (d.NewCol == d.Col && d.Row >= 1 && d.NewRow >= 1 && d.Row2 >= 1 && SymbolMoveAllowed(model, d))
            return TColumnDropKind::SymbolMove;
        return TColumnDropKind::Cancel;
    }
    // 4. Whole columns.
    const int n = model.FNbIdxArr;
    const int abs = model.GetAbsCol(d.Col), newAbs = model.GetAbsCol(d.NewCol);
    const bool draggedAsso = IsCirAsso(model, d.Col);
    // 4.1 An associated circuit of an incoming column inside the incoming area.
    if (d.NewCol != d.Col && d.NewCol != d.Col + 1 && abs <= n && d.Col2 == d.Col && d.Row2 == -1 && draggedAsso &&
        newAbs <= n + 1)
        return TColumnDropKind::IncomingAssociated;
    // 4.2 One column, into the circuit area; a circuit only from the circuit area.
    const int limit = model.SymbScr.Count() + (draggedAsso ? 1 : 0);
    if (width != 1 || newAbs <= n || newAbs > limit || abs <= n)
        return TColumnDropKind::Cancel;
    const bool targetAsso = IsCirAsso(model, d.NewCol);
    // 4.3 Circuit onto circuit.
    if (!draggedAsso && !targetAsso)
        return TColumnDropKind::CircuitMove;
    // 4.4 Circuit onto an associated circuit: the nearest circuit towards the origin.
    if (!draggedAsso) {
        const int step = d.NewCol < d.Col ? 1 : -1;
        for (int c = d.NewCol; c != d.Col; c += step) {
            if (!IsCirAsso(model, c)) {
                d.NewCol = c;
                return TColumnDropKind::CircuitMove;
            }
        }
        return TColumnDropKind::Cancel;
    }
    // 4.5 An associated circuit in its group.
    return TColumnDropKind::AssociatedMove;
}

void MoveSymbolInLine(TSymbolLine& line, int32_t (&ids)[10], int row, int newRow)
{
    if (row < 1 || row > 10 || newRow < 1 || newRow > 10 || row == newRow)
        return;
    const uint8_t symbol = line[row];
    const int32_t id = ids[row - 1];
    if (newRow < row) {
        for (int r = row; r > newRow; --r) {
            line[r] = line[r - 1];
            ids[r - 1] = ids[r - 2];
        }
    } else {
        for (int r = row; r < newRow; ++r) {
            line[r] = line[r + 1];
            ids[r - 1] = ids[r];
        }
    }
    line[newRow] = symbol;
    ids[newRow - 1] = id;
}

int RebuildBusbarAssoLine(TBoardDiagram& model, const TRecCir& busbar)
{
    if (busbar.DataSais.TypRecepteur != 10)
        return 0;
    TProjectDocument& doc = model.Doc;
    const int item = doc.CircuitsAsso().NoItem(busbar.CtrlX2.JdBAval.text(), busbar.DataSais.TabAmont.text());
    TRecCir asso{};
    if (item <= 0 || !doc.LitCirAss(item, asso))
        return 0;
    QString removed;
    const bool onBoard = doc.CurTabIdx().TypeDist != kColKan;
    if (!model.Dao().BuildCir(asso, onBoard, removed, false) || !doc.EcritCirAss(item, asso))
        return 0;
    // Its column drawn again from the record.
    const int at = model.SymbScr.IndexOf(asso.DataSais.RepCir.text());
    if (at < 0)
        return 0;
    TUserData column = model.SymbScr.GetItems(at);
    column.IsLoaded = false;
    model.SymbScr.SetItems(at, column);
    return at + 1;
}

TColumnDropResult ExecuteColumnDrop(TBoardDiagram& model, TColumnDropKind kind, const TColumnDrop& d)
{
    TColumnDropResult result;
    if (kind == TColumnDropKind::Cancel || !HasColumn(model, d.Col))
        return result;
    TProjectDocument& doc = model.Doc;
    const int col = model.GetAbsCol(d.Col);
    // The column's line as drawn.
    model.LoadCir(col);
    TUserData column = Column(model, col);
    // 1. One undo step, closed on every path.
    TEditStep step(doc, kind == TColumnDropKind::CircuitMove
                            ? QStringLiteral("Déplacer")
                            : QStringLiteral("Saisie circuit ") + doc.CurrentCir().DataSais.RepCir.text());
    // 2. The dragged column's record; locked circuits stay as they are.
    const bool associated = column.IsAssociated();
    const bool incoming = col <= model.FNbIdxArr && !associated;
    const int assoItem = int(column.wNoCir) - kAssocCirBase;
    TRecCir rec{};
    TTRec dist{};
    if (associated) {
        if (!doc.LitCirAss(assoItem, rec))
            return result;
    } else if (incoming) {
        if (!doc.LitTabKan(doc.FCurDistrib.FName, dist))
            return result;
    } else if (!doc.LitCir(int(column.wNoCir), rec)) {
        return result;
    }
    if (!incoming && rec.DataSais.Verrou)
        return result;
    if (incoming && column.isLocked)
        return result;
    // 3. The move, then the record written back.
    switch (kind) {
    case TColumnDropKind::IncomingAssociated:
        result.changed = MoveIncomingAssociated(model, col, model.GetAbsCol(d.NewCol), model.GetAbsCol(d.NewCol2), rec);
        break;
    case TColumnDropKind::SymbolMove:
        if (d.NewCol != d.Col)
            return result;
        if (incoming) {
            TSourceData* source = nullptr;
            TCirDataUnif* block = IncomingBlock(doc, column, dist, source);
            if (!block)
                return result;
            MoveInBlock(*block, d.Row, d.NewRow, column);
            if (source)
                doc.EcritSource(source == doc.SourceNormale());
            else
                doc.EcritTabKan(doc.FCurDistrib.FName, dist);
        } else {
            const TRecCir old = rec;
            MoveInBlock(rec.DataUnif, d.Row, d.NewRow, column);
            if (associated)
                doc.EcritCirAss(assoItem, rec);
            else
                doc.EcritCir(int(column.wNoCir), rec, false, &old);
        }
        model.SymbScr.SetItems(col - 1, column);
        // A busbar's move reaches the line of the associated circuit it feeds.
        if (!incoming && !associated)
            result.busbarColumn = RebuildBusbarAssoLine(model, rec);
        result.changed = true;
        return result;
    case TColumnDropKind::CircuitMove:
        result.changed = RotateCircuits(model, col, model.GetAbsCol(d.NewCol));
        result.rebuild = result.changed;
        return result;
    case TColumnDropKind::AssociatedMove:
        result.changed = MoveAssociatedCircuit(model, col, model.GetAbsCol(d.NewCol), rec);
        break;
    case TColumnDropKind::Cancel:
        return result;
    }
    if (result.changed) {
        doc.EcritCirAss(assoItem, rec);
        CheckPosCirAssoOf(doc, doc.FCurDistrib.FName, rec.CtrlX2.RepAval.text());
        doc.SetAffModified(true);
        result.rebuild = true;
    }
    return result;
}

} // namespace fer
