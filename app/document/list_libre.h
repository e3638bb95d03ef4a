#pragma once
// The free record slots of the working copy, in the order of the free chain
// that their headers keep (LibreS = offset of the next slot, -1 for the last).
#include "document/afr_list_items.h"
#include "records/deb_rec.h"

namespace fer {

enum TTypAction : uint8_t { tcl_Create, tcl_Delete, tcl_Add };

inline constexpr int32_t kListLibreMaxItems = 10000;

class TListLibre : public TAfrListItems {
public:
    explicit TListLibre(TAfrListOwner* owner);

    using TAfrListItems::MajIdx;
    // 1-based position of the first item on which `proc` answers true, or -1.
    int FirstThat(const TIterProc& proc) override;

    bool IsLibre(int32_t value);
    // Next slot of the chain after the slot at `value`, -1 when not a free slot.
    int32_t LibreSuivant(int32_t value);
    // Offset of the first free slot of the size of tRec, else the working copy's size.
    int32_t PremRecLibre(uint8_t tRec);
    // Where a new record of typeRec goes: a free slot (taken out of the chain)
    // or the end of the working copy.
    int32_t GetRecLibre(const TDebRec& debRec, uint8_t typeRec);
    // Keeps the list and the chain in the headers in step; true when the list changed.
    bool MajIdx(const TDebRec& xDebRec, int32_t aSeek, TTypAction action);

    TIdxLibres Items(int index) const;
    void SetItems(int index, const TIdxLibres& value);

private:
    int FindPosition(int32_t offset);
    int32_t FileSize() const;
    void Trace(const QString& head, uint8_t typeRec, int32_t offset);
    bool Delete(int32_t aSeek);
    bool AddSlot(const TDebRec& xDebRec, int32_t aSeek);

    int32_t FSeekSearch = 0;
    uint8_t FTypeSearch = 0;
};

} // namespace fer
