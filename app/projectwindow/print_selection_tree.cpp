/*
 * Lists the distributions as rows of name and depth, the normal supply first, then the backup. A
 * supply that has a source gives a root row at depth 0, followed by the tree composed from its
 * main board.
 */
#include "projectwindow/print_selection_tree.h"

#include "document/source_data.h"
#include "projectwindow/distribution_compose.h"
#include "projectwindow/mdi_child.h"

namespace fer {

QVector<TDistPrintNode> PrintSelectionNodes(TMDIChild& child, TTriNodes mode, TTriSens sens)
{
    QVector<TDistPrintNode> nodes;
    for (const bool normal : {true, false}) {
        if (!normal && !child.SecoursExiste())
            continue;
        const TSourceData* source = normal ? child.SourceNormale() : child.SourceSecours();
        if (!source)
            continue;
        nodes << TDistPrintNode{source->FData.Repere.text(), 0, false};
        const QString first = normal ? child.RepereTGBTN() : child.RepereTGBTS();
        if (first.isEmpty())
            continue;
        // Normal side: circuits fed normally or in both modes; backup side:
        // in both modes or on the backup.
        const std::vector<TElTreeNode> tree = ComposeElTree(child, first, SupplySetOf(normal), false, sens, mode, 6);
        std::vector<int> depth(tree.size(), 1);
        for (size_t i = 0; i < tree.size(); ++i) {
            const int parent = tree[i].parent;
            // A parent met earlier gives its depth plus one, so parents -1, 0, 1 become depths 1,
            // 2, 3. Any other parent index falls back to 1, directly under the supply.
            depth[i] = parent >= 0 && size_t(parent) < i ? depth[size_t(parent)] + 1 : 1;
            nodes << TDistPrintNode{tree[i].name, depth[i], false};
        }
    }
    return nodes;
}

} // namespace fer
