/*
 * Refreshes the rows of the current distribution, then rebuilds the busbar tree from them, so
 * CreateJdbTree relies on FPCirDist being current. The tree and the name register are cleared
 * first, so no earlier busbar lingers.
 */
#include "circuits/current_distribution.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"

namespace fer {

void BuildIdxCir(TProjectDocument& doc)
{
    TCurDistrib& current = doc.FCurDistrib;
    if (current.FName.isEmpty())
        return;
    doc.Circuits().GetCircuits(current.FName, current.FPCirDist);
    CreateJdbTree(doc);
}

void CreateJdbTree(TProjectDocument& doc)
{
    TListCircuits& circuits = doc.Circuits();
    circuits.ClearJdbTree();
    if (TAutoName* jdb = circuits.UsedNumbersJdb())
        jdb->Clear();
    const std::vector<int32_t>& rows = doc.FCurDistrib.FPCirDist;
    // Row 0 is the 0 that GetCircuits puts first.
    for (size_t i = 1; i < rows.size(); ++i) {
        const TIdx* item = circuits.GetIdx(rows[i]);
        if (!item || item->Recept != 10)
            continue;
        circuits.InsertJdb(item->Cir.JdbAmont.text(), item->Cir.JdBAval.text());
        circuits.SetUniqueNameJdb(item->Cir.JdBAval.text(), true);
    }
}

} // namespace fer
