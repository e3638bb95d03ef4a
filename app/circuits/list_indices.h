#pragma once
// The revision indices of a project.
#include "document/afr_list_items.h"
#include "records/rec_indice.h"

namespace fer {

class TListIndices : public TAfrRecordList<TRecIndice> {
public:
    explicit TListIndices(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;
};

} // namespace fer
