#pragma once
// The circuit list and the associated-circuit list of a project.
#include "project/afr_list_items.h"
#include "project/records/rec_cir.h"

namespace fer {

class TListCircuits : public TAfrRecordList<TRecCir> {
public:
    TListCircuits(TAfrListOwner* owner, bool associated);

    bool Associated() const { return FAssociated; }
    int MajIdx(int index, int32_t aSeek, void* value) override;
    using TAfrListItems::NoItem;
    // Position of the circuit `repere` on board `tableau`; in the associated
    // list a found position is returned plus 32767.
    int NoItem(const QString& repere, const QString& tableau);

    // Dictionary key of an associated circuit: its reference and its board.
    static QString AssocKey(const QString& repere, const QString& tableau);

private:
    bool FAssociated;
};

} // namespace fer
