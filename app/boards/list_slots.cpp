/*
 * Passes record slots between the distribution lists and the owner's free list: a deletion adds
 * the slot under its record's header, a creation asks for one by kind.
 */
#include "boards/list_slots.h"

#include "document/list_libre.h"
#include "document/project_file_container.h"
#include "document/project_file_layout.h"

namespace fer {

void FreeDeletedSlot(TAfrListOwner* owner, const TIdx& entry, int position, uint16_t undoType)
{
    TListLibre* libre = owner ? owner->RecLibre() : nullptr;
    if (!libre || entry.IdxSeek < kFixedPartSize)
        return;
    // Built from the entry's kind, this header serves when the stored one can't be read or lacks
    // the signature.
    TDebRec head = MakeDebRec(entry.Recept, 0);
    TDebRec stored{};
    if (owner->ReadAff(&stored, sizeof stored, entry.IdxSeek) && HasRecordSignature(stored))
        head = stored;
    owner->SetItemToDel({static_cast<int16_t>(position), static_cast<int16_t>(undoType)});
    libre->MajIdx(head, entry.IdxSeek, tcl_Add);
    owner->SetItemToDel({});
}

int32_t NewRecordSlot(TAfrListOwner* owner, uint8_t kind)
{
    TListLibre* libre = owner ? owner->RecLibre() : nullptr;
    return libre ? libre->GetRecLibre(MakeDebRec(kind, 0), kind) : (owner ? owner->AfrFileSize() : 0);
}

} // namespace fer
