// Project window: the main boards of the supplies.
#include "boards/board_list.h"
#include "document/mdi_child.h"
#include "sources/supply_names.h"

namespace fer {

namespace {

bool FedBySupply(TListTableaux& boards, const QString& board, const QString& supply, bool normal)
{
    TIdx* item = nullptr;
    if (supply.isEmpty() || !boards.Dic().TryGetIdx(board, item))
        return false;
    return SameRef(normal ? item->Distrib.AmontN.text() : item->Distrib.AmontS.text(), supply);
}

} // namespace

bool TMDIChild::TabIsTGBTN(const QString& board) const
{
    return FedBySupply(*FTableaux, board, SupplyName(FNormale.get()), true);
}

bool TMDIChild::TabIsTGBTS(const QString& board) const
{
    return FedBySupply(*FTableaux, board, SupplyName(FSecours.get()), false);
}

} // namespace fer
