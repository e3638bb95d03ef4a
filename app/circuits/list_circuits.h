#pragma once
// The circuit list and the associated-circuit list of a project.
#include "project/afr_list_items.h"

namespace fer {

struct TRecCir;

class TListCircuits : public TAfrListItems {
public:
    TListCircuits(TAfrListOwner* owner, bool associated);

    bool Associated() const { return FAssociated; }
    // Index item of a circuit read from the file (index = Count + 1).
    int Add(int index, int32_t offset, TRecCir& rec);
    using TAfrListItems::Add;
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
