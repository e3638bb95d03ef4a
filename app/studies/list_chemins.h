#pragma once
// The cable routes of a project.
#include "document/afr_list_items.h"
#include "records/rec_chem.h"

namespace fer {

class TListChemins : public TAfrRecordList<TRecChem> {
public:
    explicit TListChemins(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;
    using TAfrListItems::NoItem;
    // Record number of the route between two ends, -1 when none.
    int NoItem(const QString& tenant, const QString& about) const;
};

} // namespace fer
