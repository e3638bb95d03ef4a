// Project window: the main boards of the supplies.
#include "boards/board_list.h"
#include "projectwindow/mdi_child.h"
#include "circuits/supply_names.h"
#include "document/source_data.h"

namespace fer {

namespace {

bool FedBySupply(TListTableaux& boards, const QString& board, const QString& supply, bool normal)
{
    TIdx* item = nullptr;
    if (supply.isEmpty() || !boards.Dic().TryGetIdx(board, item))
        return false;
    return SameRef(normal ? item->Distrib.AmontN.text() : item->Distrib.AmontS.text(), supply);
}

// The same for the supply's own record: its name and the board's stored
// upstream compared in place, ignoring case as SameRef does.
bool FedBySource(TListTableaux& boards, const QString& board, const TSourceData* source, bool normal)
{
    TIdx* item = nullptr;
    if (!source || source->FData.Repere.isEmpty() || !boards.Dic().TryGetIdx(board, item))
        return false;
    const auto& upstream = normal ? item->Distrib.AmontN : item->Distrib.AmontS;
    return upstream.equals(source->FData.Repere, Qt::CaseInsensitive);
}

QString MainBoardOf(TListTableaux& boards, const QString& supply, bool normal)
{
    for (int i = 1; i <= boards.Count(); ++i) {
        const QString rep = boards.GetIdx(i)->Repere.text();
        if (FedBySupply(boards, rep, supply, normal))
            return rep;
    }
    return {};
}

} // namespace

QString TMDIChild::RepereTGBTN() const { return MainBoardOf(*FTableaux, SupplyName(FNormale.get()), true); }

QString TMDIChild::RepereTGBTS() const { return MainBoardOf(*FTableaux, SupplyName(FSecours.get()), false); }

bool TMDIChild::TabIsTGBTN(const QString& board) const
{
    return FedBySource(*FTableaux, board, FNormale.get(), true);
}

bool TMDIChild::TabIsTGBTS(const QString& board) const
{
    return FedBySource(*FTableaux, board, FSecours.get(), false);
}

} // namespace fer
