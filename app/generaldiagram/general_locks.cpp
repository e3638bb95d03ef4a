/*
 * Sets and reads the lock flag, keeping the diagram's nodes and cells in step with the circuit
 * records. Circuit numbers come from LockCandidates or LockScope; ApplyLock passes them to
 * LockCircuits, then rereads each record and carries its flag to the diagram by name through
 * SetVerrou. Cells are tied to nodes by index: NoIndex for the node itself, NoIndex +
 * kDistribIndex for the distribution it feeds.
 */
#include "generaldiagram/general_locks.h"

#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "generaldiagram/general_diagram.h"

#include <QSet>

namespace fer {

namespace {

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void LockCells(TGeneralDiagram& diagram, int index, bool value)
{
    diagram.CirData.ForEachMutable([&](TCirData& cell) {
        if (cell.Index == index)
            cell.Locked = value;
    });
}

// The node feeding the distribution of that name (any supply view).
TCir* DistribNode(const TGeneralDiagram& diagram, const QString& name)
{
    // The first match in collection order wins when several supply nodes carry the same name.
    for (int i = 0; i < diagram.CollCir.Count(); ++i) {
        TCir* n = diagram.CollCir.At(i);
        const uint8_t k = n->Recept;
        if ((k == 6 || k == 7 || k == 9 || k == 10) && Same(n->NomTab, name))
            return n;
    }
    return nullptr;
}

} // namespace

bool SetVerrou(TGeneralDiagram& diagram, const QString& repere, bool value)
{
    if (repere.isEmpty())
        return false;
    bool found = false;
    if (TCir* node = diagram.CollCir.FindCir(repere)) {
        node->Locked = value;
        LockCells(diagram, node->NoIndex, value);
        found = true;
    }
    // Tested even after a node was found, since one name may match both a node and a distribution.
    // Only cells change here; the feeder's own Locked stays as it was.
    if (TCir* feeder = DistribNode(diagram, repere)) {
        LockCells(diagram, feeder->NoIndex + kDistribIndex, value);
        found = true;
    }
    return found;
}

bool GetVerrou(const TGeneralDiagram& diagram, const QString& repere)
{
    const TCir* node = diagram.CollCir.FindCir(repere);
    return node && node->Locked;
}

std::vector<int> LockCandidates(const TGeneralDiagram& diagram, const std::optional<QRect>& block, int activeRow,
                                int selIdx)
{
    std::vector<int> out;
    if (!block) {
        if (selIdx > 0 && selIdx < kDistribIndex)
            out.push_back(selIdx);
        return out;
    }
    // QRect::right() is inclusive, so columns 3 to 5 give three lookups. Only activeRow is
    // searched, whatever rows the block spans, and an index found in two columns is listed twice.
    for (int col = block->left(); col <= block->right(); ++col) {
        const TCirData* cell = diagram.CirData.CirDataFindItem(col, activeRow);
        if (cell && cell->Index >= 1 && cell->Index <= 9999)
            out.push_back(cell->Index);
    }
    return out;
}

TLockCommands GetLockCommands(TProjectDocument& doc, const std::vector<int>& circuits)
{
    return LockCommandsFor(doc, circuits);
}

std::vector<int> LockScope(TProjectDocument& doc, int scope, const std::vector<int>& selection)
{
    if (scope == 0)
        return selection;
    std::vector<int> out;
    TListCircuits& list = doc.Circuits();
    const QString current = doc.FCurDistrib.FName;
    // Circuit numbers start at 1, so Count() itself is included.
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* idx = list.GetIdx(i);
        if (!idx)
            continue;
        if (scope == 2 || Same(idx->Cir.TabAmont.text(), current) || Same(idx->Cir.JdbAmont.text(), current))
            out.push_back(i);
    }
    return out;
}

int ApplyLock(TProjectDocument& doc, TGeneralDiagram* diagram, const std::vector<int>& circuits, bool value)
{
    LockCircuits(doc, circuits, value);
    int read = 0;
    for (int no : circuits) {
        TRecCir rec{};
        if (!doc.LitCir(no, rec))
            continue;
        ++read;
        if (!diagram)
            continue;
        // The reread flag is used instead of value, so the diagram follows the record. Empty names
        // are ignored by SetVerrou.
        SetVerrou(*diagram, rec.DataSais.RepCir.text(), rec.DataSais.Verrou);
        SetVerrou(*diagram, rec.CtrlX2.RepAval.text(), rec.DataSais.Verrou);
        SetVerrou(*diagram, rec.CtrlX2.JdBAval.text(), rec.DataSais.Verrou);
    }
    return read;
}

} // namespace fer
