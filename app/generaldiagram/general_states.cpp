/*
 * Keeps a node's calculation state and kind in step with the grid cells drawn for it, matching
 * cells by the node's index. The setters write the node first, then walk the cells.
 * RefreshCirState only reads the project, works out one state and hands it to SetErrone, so the
 * state is written in one place.
 */
#include "generaldiagram/general_states.h"

#include "calculation/distribution_state.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "generaldiagram/general_diagram.h"

namespace fer {

namespace {

// For these kinds ForNodeCells also takes the cells whose index is the node's plus kDistribIndex:
// with an offset of 10000, node 12 reaches cells 12 and 10012.
bool FeedsBusbar(uint8_t recept) { return recept == 6 || recept == 7 || recept == 9 || recept == 10; }

// The node's cells, and for a feeder the cells of the busbar it feeds.
template <typename F>
void ForNodeCells(TGeneralDiagram& diagram, const TCir& node, F&& f)
{
    const bool feeder = FeedsBusbar(node.Recept);
    diagram.CirData.ForEachMutable([&](TCirData& cell) {
        if (cell.Index == node.NoIndex || (feeder && cell.Index == node.NoIndex + kDistribIndex))
            f(cell);
    });
}

} // namespace

uint8_t GetErrone(const TGeneralDiagram& diagram, const QString& repere)
{
    const TCir* node = diagram.CollCir.FindCir(repere);
    return node ? node->aRecalc : 0;
}

bool SetErrone(TGeneralDiagram& diagram, const QString& repere, uint8_t value)
{
    TCir* node = repere.isEmpty() ? nullptr : diagram.CollCir.FindCir(repere);
    if (!node)
        return false;
    node->aRecalc = value;
    ForNodeCells(diagram, *node, [value](TCirData& cell) { cell.Errone = value; });
    return true;
}

TTypeCalcul GetTypeCalculCir(const TGeneralDiagram& diagram, const QString& repere)
{
    const TCir* node = diagram.CollCir.FindCir(repere);
    return node ? node->TypeCalculCir : TTypeCalcul::tc_Complet;
}

bool SetTypeCalculCir(TGeneralDiagram& diagram, const QString& repere, TTypeCalcul value)
{
    TCir* node = repere.isEmpty() ? nullptr : diagram.CollCir.FindCir(repere);
    if (!node)
        return false;
    node->TypeCalculCir = value;
    diagram.CirData.ForEachMutable([&](TCirData& cell) {
        // Only the node's own cells take the kind; unlike the state, it does not spread to the
        // busbar the node feeds.
        if (cell.Index == node->NoIndex)
            cell.TypeCalculCir = value;
    });
    return true;
}

bool RefreshCirState(TProjectDocument& doc, TGeneralDiagram& diagram, const QString& repere)
{
    const TCir* node = repere.isEmpty() ? nullptr : diagram.CollCir.FindCir(repere);
    if (!node)
        return false;
    const int no = doc.Circuits().NoItem(repere);
    const TIdx* entry = no > 0 ? doc.Circuits().GetIdx(no) : nullptr;
    if (!entry)
        return false;
    uint8_t state = entry->Etat;
    // A non-zero state of the entry itself wins. Otherwise the upstream distribution decides: its
    // 2 gives the circuit 2, its 4 or 8 gives 0.
    if (state == 0) {
        // A circuit calculated is shown as its distribution stands, its non-conformities aside.
        const uint8_t mode = entry->Cir.ModeCir == 2 ? 0 : entry->Cir.ModeCir;
        state = GetEtatDistribution(doc, mode, entry->Cir.TabAmont.text());
        if (state == 4 || state == 8)
            state = 0;
    }
    return SetErrone(diagram, repere, state);
}

} // namespace fer
