#pragma once
// The revision indices of a project.
#include "project/afr_list_items.h"

namespace fer {

struct TRecIndice;

class TListIndices : public TAfrListItems {
public:
    explicit TListIndices(TAfrListOwner* owner);
    int Add(int index, int32_t offset, TRecIndice& rec);
    using TAfrListItems::Add;
    int MajIdx(int index, int32_t aSeek, void* value) override;
};

} // namespace fer
