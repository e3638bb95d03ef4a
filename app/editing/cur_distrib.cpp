/*
 * Refreshes the circuit numbers of the current distribution, then rebuilds from those rows the
 * busbar tree and the used busbar names, so FPCirDist must be filled before CreateJdbTree runs.
 */
#include "document/cur_distrib.h"

#include "circuits/list_circuits.h"
#include "document/mdi_child.h"

namespace fer {

void TCurDistrib::BuildIdxCir()
{
    if (!FOwner || FName.isEmpty())
        return;
    FOwner->Circuits().GetCircuits(FName, FPCirDist);
    FOwner->CreateJdbTree();
}

void TMDIChild::CreateJdbTree()
{
    TListCircuits& circuits = *FCircuits;
    circuits.ClearJdbTree();
    if (TAutoName* jdb = circuits.UsedNumbersJdb())
        jdb->Clear();
    const std::vector<int32_t>& rows = FCurDistrib.FPCirDist;
    // Row 0 is passed over; the walk starts at row 1.
    for (size_t i = 1; i < rows.size(); ++i) {
        const TIdx* item = circuits.GetIdx(rows[i]);
        if (!item || item->Recept != 10)
            continue;
        circuits.InsertJdb(item->Cir.JdbAmont.text(), item->Cir.JdBAval.text());
        circuits.SetUniqueNameJdb(item->Cir.JdBAval.text(), true);
    }
}

} // namespace fer
