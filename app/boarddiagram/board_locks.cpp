#include "boarddiagram/board_locks.h"

#include "circuits/list_circuits.h"
#include "circuits/quick_entry_commands.h"
#include "document/project_document.h"

namespace fer {

namespace {

// The lock a column's record holds now.
bool ColumnLock(TBoardDiagram& m, const TUserData& col, bool current)
{
    TRecCir rec{};
    if (col.IsAssociated())
        return m.Doc.LitCirAss(col.wNoCir - kAssocCirBase, rec) ? bool(rec.DataSais.Verrou) : current;
    if (col.wNoCir > 0 && col.wNoCir < kAssocCirBase)
        return m.Doc.LitCir(col.wNoCir, rec) ? bool(rec.DataSais.Verrou) : current;
    return current;
}

} // namespace

TLockChange LockColumns(TBoardDiagram& m, TLockRange range, int first, int last, bool lock)
{
    TLockChange out;
    const int n = m.SymbScr.Count();
    if (range == TLockRange::Project) {
        // Every circuit of the project, with its associated circuits.
        std::vector<int> all;
        for (int i = 1; i <= m.Doc.Circuits().Count(); ++i)
            all.push_back(i);
        out.written = int(LockCircuits(m.Doc, all, lock).size());
        for (int c = 1; c <= n; ++c)
            m.SymbScr.At(c - 1).isLocked = lock;
        return out;
    }
    if (range == TLockRange::Diagram) {
        first = m.FNbIdxArr + 1;
        last = n;
    }
    first = std::max(first, 1);
    last = std::min(last, n);
    // The circuits of the range go through the circuits' own lock (their
    // associated circuits follow); incoming and associated columns are written
    // through their column.
    std::vector<int> circuits;
    for (int c = first; c <= last; ++c) {
        TUserData& col = m.SymbScr.At(c - 1);
        if (col.isLocked == lock)
            continue;
        if (c > m.FNbIdxArr && !col.IsAssociated()) {
            circuits.push_back(col.wNoCir);
            continue;
        }
        TRecCir rec{};
        m.GetCurrentCir(c, rec);
        rec.DataSais.Verrou = lock;
        m.SetCurrentCir(c, rec);
        ++out.written;
        col.isLocked = lock;
        out.columns.push_back(c);
        if (!col.IsAssociated() && col.noArrSymboles != 0)
            out.rebuild = true;
    }
    out.written += int(LockCircuits(m.Doc, circuits, lock).size());
    // The columns follow their records (the associated circuits' columns too).
    if (!circuits.empty())
        for (int c = m.FNbIdxArr + 1; c <= n; ++c) {
            TUserData& col = m.SymbScr.At(c - 1);
            const bool now = ColumnLock(m, col, col.isLocked);
            if (now != col.isLocked) {
                col.isLocked = now;
                out.columns.push_back(c);
            }
        }
    return out;
}

TLockCommands ColumnLockCommands(const TBoardDiagram& m, int first, int last)
{
    TLockCommands out;
    if (m.Doc.GetModifInterdite())
        return out;
    for (int c = std::max(first, 1); c <= std::min(last, m.SymbScr.Count()); ++c)
        (m.SymbScr.At(c - 1).isLocked ? out.unlock : out.lock) = true;
    return out;
}

} // namespace fer
