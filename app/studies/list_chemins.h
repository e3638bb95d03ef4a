#pragma once
// The cable routes of a project.
#include "project/afr_list_items.h"

namespace fer {

struct TRecChem;

class TListChemins : public TAfrListItems {
public:
    explicit TListChemins(TAfrListOwner* owner);
    int Add(int index, int32_t offset, TRecChem& rec);
    using TAfrListItems::Add;
    int MajIdx(int index, int32_t aSeek, void* value) override;
    using TAfrListItems::NoItem;
    // Record number of the route between two ends, -1 when none.
    int NoItem(const QString& tenant, const QString& about) const;
};

} // namespace fer
