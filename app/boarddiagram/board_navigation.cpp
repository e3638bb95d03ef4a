/*
 * Answers questions about the grid's columns by reading the column list of a TBoardDiagram, and
 * the project's circuit lists where a column's own record is not enough. Columns are 1-based while
 * SymbScr.At is 0-based, hence the "- 1" on the lookups. Columns up to FNbIdxArr are the incoming
 * ones, yet associated circuits can stand among them, so position alone does not tell what a
 * column holds. Nothing here alters the columns; moves and drops are only worked out for the
 * caller.
 */
#include "boarddiagram/board_navigation.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"

namespace fer {

int ColumnCircuit(TBoardDiagram& model, int col)
{
    if (col < 1 || col > model.SymbScr.Count())
        return 0;
    const TUserData& c = model.SymbScr.At(col - 1);
    // Tested before the incoming range, because an associated circuit among the incoming columns
    // still designates its circuit. Its wNoCir is kAssocCirBase plus its place in the associated
    // list: kAssocCirBase + 3 is entry 3.
    if (c.IsAssociated()) {
        const TIdx* idx = model.Doc.CircuitsAsso().GetIdx(c.wNoCir - kAssocCirBase);
        return idx ? std::max(0, model.Doc.Circuits().NoItem(idx->Cir.RepAval.text())) : 0;
    }
    return col <= model.FNbIdxArr ? 0 : c.wNoCir;
}

int NeighbourColumn(const TBoardDiagram& model, int col, bool next)
{
    const int n = model.SymbScr.Count();
    if (col < 1 || col > n + 1)
        return 0;
    if (next) {
        // Column n + 1 is the empty one; it is compared first so that At is not called past the
        // last column. Starting from n + 1 the loop does not run and the result is 0.
        for (int c = col + 1; c <= n + 1; ++c)
            if (c == n + 1 || !model.SymbScr.At(c - 1).IsAssociated())
                return c;
        return 0;
    }
    if (col < 2)
        return 0;
    // Remembers that an associated circuit column was stepped over. With 2 incoming columns and
    // associated circuits in 3 and 4, going back from 5 would reach column 2 and gives 0, whereas
    // from 3 it gives 2 because nothing was skipped.
    bool skipped = false;
    for (int c = col - 1; c >= 1; --c) {
        if (!model.SymbScr.At(c - 1).IsAssociated())
            return (c <= model.FNbIdxArr && skipped) ? 0 : c;
        skipped = skipped || c > model.FNbIdxArr;
    }
    return 0;
}

uint32_t NeighbourFlags(const TBoardDiagram& model, int col)
{
    const int n = model.SymbScr.Count();
    if (col < 1 || col > n)
        return 0;
    const auto circuit = [&](int c) { return !model.SymbScr.At(c - 1).IsAssociated(); };
    uint32_t flags = 0;
    for (int c = std::max(col - 1, 0); c > model.FNbIdxArr; --c)
        if (circuit(c)) {
            flags |= 1u;
            break;
        }
    // From an incoming column the search starts at the first circuit column: with 2 incoming
    // columns and col 1 it starts at 3, not 2.
    for (int c = std::max(col + 1, model.FNbIdxArr + 1); c <= n; ++c)
        if (circuit(c)) {
            flags |= 1u << 16;
            break;
        }
    return flags;
}

int LastColumnNumber(const TBoardDiagram& model, bool skipAssociated)
{
    const int n = model.SymbScr.Count();
    if (n == 0)
        return 0;
    int c = n;
    // Stops at column 1 even if it is associated, so there is always a column to read the number
    // from.
    if (skipAssociated)
        while (c > 1 && model.SymbScr.At(c - 1).IsAssociated())
            --c;
    return model.SymbScr.At(c - 1).wNoCir;
}

int ColOfNoCir(const TBoardDiagram& model, int number)
{
    if (number <= 0)
        return 0;
    // Compares the raw wNoCir, so a number above kAssocCirBase finds an associated circuit's
    // column. With duplicates the leftmost wins.
    for (int c = model.FNbIdxArr + 1; c <= model.SymbScr.Count(); ++c)
        if (model.SymbScr.At(c - 1).wNoCir == number)
            return c;
    return 0;
}

QString DroppedCircuitNeighbour(TBoardDiagram& model, int number, int from)
{
    QString out = QStringLiteral("\t");
    const int n = model.SymbScr.Count();
    const auto isCircuit = [&](int c) {
        const int no = model.SymbScr.At(c - 1).wNoCir;
        return no > 0 && no < kAssocCirBase;
    };
    int circuit = number;
    bool right = false;
    if (number > kAssocCirBase) {
        const TIdx* idx = model.Doc.CircuitsAsso().GetIdx(number - kAssocCirBase);
        // From here `circuit` is the circuit the associated one belongs to, which both searches
        // skip since it moves along. If the entry is not found it is 0, which excludes no column,
        // and the search goes left.
        circuit = idx ? model.Doc.Circuits().NoItem(idx->Cir.RepAval.text()) : 0;
        right = idx && idx->Cir.PosCirAss > 0;
    }
    if (right) {
        // The search to the right includes `from` itself and ends at the first column numbered 0.
        // A hit is written as two tabs and the name, against one tab and the name for the search
        // to the left.
        for (int c = std::max(from, 1); c <= n; ++c) {
            const int no = model.SymbScr.At(c - 1).wNoCir;
            if (no == 0)
                break;
            if (isCircuit(c) && no != circuit)
                return out + QStringLiteral("\t") + model.SymbScr.At(c - 1).Name;
        }
        return out;
    }
    for (int c = std::min(from, n); c > model.FNbIdxArr && c >= 1; --c)
        if (isCircuit(c) && model.SymbScr.At(c - 1).wNoCir != circuit)
            return out + model.SymbScr.At(c - 1).Name;
    return out;
}

QString GetJdbAtRow(TBoardDiagram& model, int col, int row)
{
    TProjectDocument& doc = model.Doc;
    TListCircuits& circuits = doc.Circuits();
    // The cell needs a circuit column on its left, so the first circuit column is refused as well
    // as the incoming ones. Row 1 has no level above it.
    if (circuits.Count() < 1 || col <= model.FNbIdxArr + 1 || col > model.SymbScr.Count() || row <= 1)
        return {};
    // Column col - 1, at 0-based index col - 2.
    const TUserData& left = model.SymbScr.At(col - 2);
    QString start;
    if (left.IsAssociated()) {
        const TIdx* entry = doc.CircuitsAsso().GetIdx(int(left.wNoCir) - kAssocCirBase);
        if (!entry)
            return {};
        if (entry->Recept == 12) {
            // A busbar's return: the busbar its circuit feeds.
            const int base = circuits.NoItem(entry->Cir.RepAval.text());
            const TIdx* feeder = base > 0 ? circuits.GetIdx(base) : nullptr;
            start = feeder ? feeder->Cir.JdBAval.text() : QString();
        } else {
            start = entry->Cir.JdbAmont.text();
        }
    } else if (const TIdx* entry = left.wNoCir > 0 ? circuits.GetIdx(left.wNoCir) : nullptr) {
        start = entry->Cir.JdbAmont.text();
    }
    // Climbs from the level just above the cell: for row 4 it tries 3, 2, then 1, and the first
    // busbar found is the nearest.
    for (int level = row - 1; level >= 1; --level)
        if (const QString jdb = circuits.GetJdbNiveau(start, level); !jdb.isEmpty())
            return jdb;
    return {};
}

TSelectorTarget SelectorTarget(TBoardDiagram& model, int col)
{
    const int n = model.SymbScr.Count();
    if (col < 1)
        return {0, 15};
    if (col > n + 1)
        return {model.Doc.CircuitsAsso().Count() + model.Doc.Circuits().Count() + model.FNbIdxArr + 2, 15};
    // `col > n` comes first so that the empty column n + 1 is not looked up. An associated circuit
    // counts as a circuit column wherever it stands.
    const bool incoming = col > n || (col <= model.FNbIdxArr && !model.SymbScr.At(col - 1).IsAssociated());
    return {col, incoming ? 15 : 0};
}

TLeaveCellFollowUp LeaveCellFollowUp(int col, int row, int newCol, int newRow, bool dialogOpen, bool diagramShown,
                                     bool severalColumnsSelected, const std::function<bool()>& c14100Board)
{
    if (dialogOpen || !diagramShown)
        return TLeaveCellFollowUp::Cancel;
    // A newCol below 1 is treated as staying in the column. The board's kind is asked for only
    // after a change of row, and an empty function counts as no.
    if (newCol == col || newCol < 1) {
        if (newRow != row && c14100Board && c14100Board())
            return TLeaveCellFollowUp::StyleList;
        return TLeaveCellFollowUp::None;
    }
    return severalColumnsSelected ? TLeaveCellFollowUp::None : TLeaveCellFollowUp::Selection;
}

} // namespace fer
