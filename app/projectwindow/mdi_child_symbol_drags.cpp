// The project window and its library window: a symbol chosen in the palette,
// the end of a drag that started there.
#include "boarddiagram/unif_tab.h"
#include "projectwindow/mdi_child.h"
#include "services/drag_in_progress.h"

namespace fer {

namespace {

TUnifTab* ShownBoardDiagram(TMDIChild& doc)
{
    if (doc.ShowGrid() != TShowVision::tvUnifTab)
        return nullptr;
    return dynamic_cast<TUnifTab*>(doc.FWorks[int(TShowVision::tvUnifTab) - 1]);
}

} // namespace

void TMDIChild::SymbSelectCell(const QString& guid)
{
    if (TUnifTab* board = ShownBoardDiagram(*this))
        board->ApplySymbol(guid);
}

void TMDIChild::SymbEndDrag()
{
    if (TUnifTab* board = ShownBoardDiagram(*this))
        board->UnifTabGridEndDrag();
    else
        SetDragInProgress(false);
}

} // namespace fer
