#include "circuits/list_indices.h"

#include "document/record_types.h"
#include "records/rec_indice.h"

namespace fer {

TListIndices::TListIndices(TAfrListOwner* owner) : TAfrRecordList(owner, 32766, kRecIndice) {}

int TListIndices::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    auto* rec = static_cast<TRecIndice*>(value);
    const QString indice = rec->Data.Indice.text();
    TIdx* item = IndexRecord(index, aSeek, value, kRecIndice, indice, QString(), indice);
    item->Ind.Date = rec->Data.Date;
    item->Ind.Objet.setText(rec->Data.Objet.text());
    return Count();
}

} // namespace fer
