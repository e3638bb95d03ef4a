#pragma once
// The distribution-tree folios: every board and busbar trunking of the tree
// fed by the normal supply, then of the backup supply's tree, one row each
// with its upstream circuit, its branch in the tree and its designation;
// each tree starts on a page of its own.
#include "folios/fer_printer_out_folio.h"

#include <vector>

namespace fer {

struct TTreeRow {
    QString name, upstream, designation;
    int level = 1;       // the main board of a tree is level 1
    int parent = -1;     // row index of the feeding distribution, -1 at the top
    bool lastChild = true;
};

class TPrintGraph : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintGraph(QObject* owner, const TModeleDoc& model);

    // Index 0 the normal tree's placeholder, then its rows; index
    // NbDistNormal the backup tree's placeholder, then its rows.
    std::vector<TTreeRow> Rows;
    int NbDistNormal = 0, NbDistSecours = 0;
    int NbPagesNormal = 0, NbPagesSecours = 0;
    int DistriParPage = 1;

    // Both trees from the project (a loop of boards raises its error).
    void BuildTrees();
    // Pages of each tree for `rowsPerPage` rows a page (at least one row).
    void CountPages(int rowsPerPage);
    // The rows of page `page`; false for a page with none. `backup` tells the tree.
    bool PageRows(int page, int& first, int& last, bool& backup) const;

    void UpdatePrinterFontDPI() override;
    void GraphPrintClient(int page);

private:
    void drawPage(TCanvas& canvas, int page);
    TPageRect listRect();
};

} // namespace fer
