#pragma once
// The UPS units of a project: one entry per UPS record, keyed by the mark of
// the board that carries it (found by the board's GUID), with unique UPS names.
#include "document/afr_list_items.h"
#include "records/rec_asi.h"

#include <QString>

namespace fer {

class TListASI : public TAfrRecordList<TRecASI> {
public:
    explicit TListASI(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;
    // Frees the slot (journalled as the deletion) and the UPS name.
    int DeleteItem(int index, bool forceDel) override;
    bool DeleteFreesSlot() const override { return true; }

    // Outside loading, a UPS whose board GUID is known updates entry `no`; else it is appended.
    int Add(int no, int32_t aSeek, TRecASI& rec);
    using TAfrListItems::Add;
    // IndexOf: the first entry carried by board `mark`.
    // First entry of UPS name `name`, 0 when none.
    int NoASI(const QString& name);
    bool RepereASIExite(const QString& name) const;
};

} // namespace fer
