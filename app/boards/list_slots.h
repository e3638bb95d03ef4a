#pragma once
// Slots of the distribution lists' records in the working copy.
#include "document/afr_list_owner.h"
#include "document/idx.h"

namespace fer {

// Hands the slot of a deleted entry to the owner's free list, journalled as
// the deletion of item (position, undo type) while the header is written.
void FreeDeletedSlot(TAfrListOwner* owner, const TIdx& entry, int position, uint16_t undoType);

// The slot of a new record of `kind`: one from the owner's free list, else the
// end of the working copy; 0 without an owner.
int32_t NewRecordSlot(TAfrListOwner* owner, uint8_t kind);

} // namespace fer
