/*
 * Fills and searches the index of typical blocks: Add looks the reference up with ExistSchmTyp,
 * then refreshes the item at `index` or appends one, and both ways end in MajIdx, which copies the
 * header's fields and returns the count, not a position.
 */
#include "document/typical_block_list.h"

namespace fer {

int TListSchmType::Add(int index, int32_t aSeek, const TItemSType& value, bool isDCAutorise, uint8_t typeRecept)
{
    if (ExistSchmTyp(value.Name.text()) > 0)
        return MajIdx(index, aSeek, value, isDCAutorise, typeRecept);
    TAfrListItems::Add();
    return MajIdx(Count(), aSeek, value, isDCAutorise, typeRecept);
}

int TListSchmType::MajIdx(int index, int32_t aSeek, const TItemSType& value, bool isDCAutorise, uint8_t typeRecept)
{
    TAfrListItems::MajIdx(index, aSeek, nullptr);
    TIdx* item = GetIdx(index);
    if (!item) {
        // With 3 items, index 4 appends a fourth and 5 raises, so no gap opens in the 1-based
        // order.
        if (index != Count() + 1)
            RaiseIndexError(index);
        item = TAfrListItems::Add();
    }
    item->Recept = kRecSchmType;
    item->Repere.setText(value.Name.text());
    item->Sch.NbrCir = value.Nbre;
    item->Sch.Designation = value.Designat;
    item->Sch.Info = value.Info;
    item->Sch.TypeRecept1 = typeRecept;
    item->Sch.DCAutorise = isDCAutorise;
    item->IdxSeek = aSeek;
    return Count();
}

int TListSchmType::ExistSchmTyp(const QString& aRepere) const
{
    for (int i = 1; i <= Count(); ++i)
        if (GetIdx(i)->Repere.text().compare(aRepere, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace fer
