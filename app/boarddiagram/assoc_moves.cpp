/*
 * Works out the signed position of an associated circuit when its column is dropped elsewhere, and
 * shifts the rest of its group to match. Both move functions clamp the new position, put it in the
 * index entry and leave the record in `rec` to the caller. MoveAssociatedCircuit hands the
 * siblings to MajFreresAsso, which reads the new position from that index entry;
 * MoveIncomingAssociated renumbers them itself. Siblings go through WriteAssoPosition, which
 * updates index entry and record. No column changes place while this runs.
 */
#include "boarddiagram/assoc_moves.h"

#include "boarddiagram/board_model.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"

#include <QString>
#include <algorithm>

namespace fer {

namespace {

// Positions are stored in 8 bits: 128 becomes 127 here instead of wrapping round to -128.
int8_t ClampPosition(int position) { return int8_t(std::clamp(position, -128, 127)); }

int ColumnCount(const TBoardDiagram& model) { return model.SymbScr.Count(); }

bool HasColumn(const TBoardDiagram& model, int col) { return col >= 1 && col <= ColumnCount(model); }

const TUserData& Column(const TBoardDiagram& model, int col) { return model.SymbScr.At(col - 1); }

// `wNoCir` of an associated circuit is its list item plus kAssocCirBase. Null for a column out of
// range or not associated.
TIdx* AssoIdx(const TBoardDiagram& model, int col)
{
    if (!IsCirAsso(model, col, true))
        return nullptr;
    return model.Doc.CircuitsAsso().GetIdx(int(Column(model, col).wNoCir) - kAssocCirBase);
}

QString GroupOf(const TBoardDiagram& model, int col)
{
    const TIdx* idx = AssoIdx(model, col);
    return idx ? idx->Cir.RepAval.text() : QString();
}

bool SameGroup(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The column holds an associated circuit of group `group`.
bool IsSibling(const TBoardDiagram& model, int col, const QString& group)
{
    // A plain column reads as an empty group, so without the AssoIdx test it would match an empty
    // `group`.
    return AssoIdx(model, col) && SameGroup(GroupOf(model, col), group);
}

// The column holds a regular circuit whose reference is `group`.
bool IsMainOf(const TBoardDiagram& model, int col, const QString& group)
{
    if (!HasColumn(model, col) || IsCirAsso(model, col, true))
        return false;
    const TUserData& c = Column(model, col);
    if (c.TypR >= 11)
        return false;
    const TIdx* idx = model.Doc.Circuits().GetIdx(int(c.wNoCir));
    return idx && SameGroup(idx->Repere.text(), group);
}

} // namespace

bool IsCirAsso(const TBoardDiagram& model, int col, bool absolute)
{
    const int abs = absolute ? col : model.GetAbsCol(col);
    return HasColumn(model, abs) && Column(model, abs).IsAssociated();
}

int AssoPosition(const TBoardDiagram& model, int col)
{
    const TIdx* idx = AssoIdx(model, col);
    return idx ? int(idx->Cir.PosCirAss) : 0;
}

bool WriteAssoPosition(TBoardDiagram& model, int col, int position)
{
    TIdx* idx = AssoIdx(model, col);
    if (!idx)
        return false;
    const int8_t value = ClampPosition(position);
    idx->Cir.PosCirAss = value;
    const int item = int(Column(model, col).wNoCir) - kAssocCirBase;
    TRecCir rec{};
    if (!model.Doc.LitCirAss(item, rec))
        return false;
    rec.DataUnif.PosCirAss = value;
    return model.Doc.EcritCirAss(item, rec);
}

void MajFreresAsso(TBoardDiagram& model, int col, int newCol, int oldPos)
{
    const TIdx* moved = AssoIdx(model, col);
    if (!moved)
        return;
    const QString group = moved->Cir.RepAval.text();
    const int g = moved->Cir.PosCirAss;
    const int n = ColumnCount(model);
    if (g <= 0) {
        // Left of the main column.
        int start = newCol - 1;
        // It came from the right side: start left of the first column with TypR below 11 found
        // going left, not beside the drop.
        if (oldPos >= 1) {
            for (int c = std::min(col, newCol); c >= 1; --c) {
                if (Column(model, c).TypR < 11) {
                    start = c - 1;
                    break;
                }
            }
        }
        for (int c = start; c >= 1; --c) {
            if (c == col)
                continue;
            if (!IsSibling(model, c, group))
                break;
            // With g = -1 dropped at column 5, column 4 gets -2 and column 3 gets -3.
            WriteAssoPosition(model, c, g + c - newCol);
        }
        // A circuit gone from the right side leaves a gap: after 1 goes, 2 and 3 become 1 and 2.
        if (oldPos > 0) {
            for (int c = col + 1; c <= n; ++c)
                if (IsSibling(model, c, group))
                    WriteAssoPosition(model, c, AssoPosition(model, c) - 1);
        }
    } else {
        // Right of the main column.
        int h = newCol;
        if (oldPos < 0) {
            const int from = std::min(col, newCol);
            h = from;
            for (int c = from; c <= n - 1; ++c) {
                if (Column(model, c).TypR < 11) {
                    if (c < n - 1)
                        h = c + 1;
                    break;
                }
            }
        }
        for (int c = std::max(h, 1); c <= n; ++c) {
            if (c == col)
                continue;
            if (!IsSibling(model, c, group))
                break;
            // The drop goes before the column at `newCol`, so that column moves up one: g = 2 at
            // column 3 gives columns 3 and 4 the positions 3 and 4. When `col` equals `newCol` the
            // moved circuit fills that column itself, and the extra 1 is left out.
            WriteAssoPosition(model, c, col == newCol ? g + c - newCol : g + c - newCol + 1);
        }
        // The gap on the left side closes towards the main column: once -1 is gone, -3 and -2
        // become -2 and -1.
        if (oldPos < 0) {
            for (int c = col - 1; c >= 1; --c)
                if (IsSibling(model, c, group))
                    WriteAssoPosition(model, c, AssoPosition(model, c) + 1);
        }
    }
}

bool MoveAssociatedCircuit(TBoardDiagram& model, int col, int newCol, TRecCir& rec)
{
    TIdx* idx = AssoIdx(model, col);
    if (!idx)
        return false;
    // Kept before the index entry is overwritten; MajFreresAsso needs it to see whether the
    // circuit changed sides.
    const int oldPos = idx->Cir.PosCirAss;
    const QString group = idx->Cir.RepAval.text();
    int position = oldPos;
    bool changed = false;
    if (IsCirAsso(model, newCol, true)) {
        // 1. Onto an associated circuit: beside a sibling, or last of the group.
        if (IsSibling(model, newCol, group)) {
            const int p = AssoPosition(model, newCol);
            // One step further from the main circuit than the sibling: 2 gives 3, -2 gives -3, and
            // 0 counts as left and gives -1.
            position = p > 0 ? std::max(p + 1, 1) : std::min(p - 1, -1);
        } else {
            position = 127;
        }
        changed = true;
    } else if (IsMainOf(model, newCol, group)) {
        // 2. Onto its main circuit: just left of it.
        position = -1;
        changed = true;
    } else if (col < newCol) {
        // Moving right: after a sibling, or just right of the main circuit.
        if (IsSibling(model, newCol - 1, group)) {
            position = std::max(AssoPosition(model, newCol - 1) + 1, 1);
            changed = true;
        } else if (IsMainOf(model, newCol - 1, group)) {
            position = 1;
            changed = true;
        }
    }
    if (!changed)
        return false;
    // 3. Stored, the siblings renumbered around it.
    const int8_t value = ClampPosition(position);
    // Must precede MajFreresAsso, which counts the siblings from the position it finds in this
    // entry.
    idx->Cir.PosCirAss = value;
    MajFreresAsso(model, col, newCol, oldPos);
    rec.DataUnif.PosCirAss = value;
    return true;
}

bool MoveIncomingAssociated(TBoardDiagram& model, int col, int newCol, int newCol2, TRecCir& rec)
{
    TIdx* idx = AssoIdx(model, col);
    if (!idx)
        return false;
    const int n = model.FNbIdxArr;
    // 1. Dropped on the first circuit column: at the end of the incoming area.
    const bool atEnd = newCol == n + 1;
    // A drop just past the incoming area is treated as one on its last column; `atEnd` remembers
    // the difference for the position.
    if (atEnd) {
        --newCol;
        --newCol2;
    }
    if (!HasColumn(model, newCol))
        return false;
    TUserData moved = Column(model, col);
    const TUserData& target = Column(model, newCol);
    int position = 0;
    QString group;
    if (IsCirAsso(model, newCol, true)) {
        // 2. Onto an associated circuit: its incoming column and group.
        const int p = AssoPosition(model, newCol);
        moved.noArrSymboles = target.noArrSymboles;
        // Left of the group it goes one further out: -1 gives -2. On the right it takes the place
        // before, but not below 1: 3 gives 2 and 1 stays 1; at the end, 3 gives 4.
        position = p < 1 ? p - 1 : (atEnd ? p + 1 : std::max(p - 1, 1));
        group = GroupOf(model, newCol);
    } else {
        // 3. Onto an incoming column: the plain incoming columns up to it.
        int plain = 0;
        for (int c = 1; c <= std::min(newCol, n); ++c)
            if (!IsCirAsso(model, c, true))
                ++plain;
        // The incoming number counts plain columns only: for plain, associated, plain, a drop on
        // the third gives 2.
        moved.noArrSymboles = uint8_t(plain);
        position = atEnd ? 1 : -1;
        const TTRec& dist = model.Doc.DonDist;
        if (dist.DebR.tRec == kColKan)
            group = dist.Kan.KanData.CircAmontKan.text();
        else
            group = (target.ModeCir == 3 ? dist.Tab.TabData.CircAmontS : dist.Tab.TabData.CircAmontN).text();
    }
    const int8_t f = ClampPosition(position);
    idx->Cir.PosCirAss = f;
    // 4. The siblings on the same incoming column.
    const uint8_t incoming = moved.noArrSymboles;
    const auto sameIncoming = [&](int c) { return Column(model, c).noArrSymboles == incoming; };
    int k = 1;
    if (f <= 0) {
        // `k` grows only for renumbered circuits, so plain columns leave no hole: f = -1 gives -2,
        // then -3. Another incoming number ends the run.
        for (int c = newCol - 1; c >= 1 && sameIncoming(c); --c) {
            if (c != col && IsCirAsso(model, c, true))
                WriteAssoPosition(model, c, f - k++);
        }
    } else if (newCol < n) {
        for (int c = newCol; c <= n && sameIncoming(c); ++c) {
            if (c != col && IsCirAsso(model, c, true))
                WriteAssoPosition(model, c, f + k++);
        }
    }
    // 5. The column, the index entry and the record.
    moved.ModeCir = target.ModeCir;
    model.SymbScr.SetItems(col - 1, moved);
    idx->Cir.ModeCir = incoming;
    idx->Cir.RepAval.setText(group);
    rec.DataSais.ModeCir = target.ModeCir;
    rec.DataUnif.PosCirAss = f;
    rec.CtrlX2.RepAval.setText(group);
    rec.DataUnif.NumArr = incoming;
    return true;
}

} // namespace fer
