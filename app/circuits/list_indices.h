#pragma once
// The revision indices of a project.
#include "project/afr_list_items.h"
#include "project/records/rec_indice.h"

namespace fer {

class TListIndices : public TAfrRecordList<TRecIndice> {
public:
    explicit TListIndices(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;
};

} // namespace fer
