// Editing logic: the kind of a board record and the favourites of distributions.
#include "circuits/list_circuits.h"
#include "document/mdi_child.h"
#include "document/record_types.h"

namespace fer {

uint8_t TMDIChild::GetTypeTab(const QString& cirAmontN, const QString& cirAmontS)
{
    for (const QString& mark : {cirAmontN, cirAmontS}) {
        if (mark.isEmpty() || !Circuits().Dic().ItemExists(mark))
            continue;
        TIdx* item = nullptr;
        Circuits().Dic().TryGetIdx(mark, item);
        return item && item->Recept == 9 ? kRecTransfo : kRecTab;
    }
    return kRecTab;
}

void TMDIChild::RenommerDistFav(const QString& oldName, const QString& newName)
{
    if (OnRenommerDistFav && !oldName.isEmpty())
        OnRenommerDistFav(oldName, newName);
}

} // namespace fer
