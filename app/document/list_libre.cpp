/*
 * Finds and reuses free record space through an in-memory list mirrored by links in the slot
 * headers. GetRecLibre asks PremRecLibre for an offset, then unlinks it through MajIdx, which
 * sends removals to Delete and insertions to AddSlot. Both relink the preceding item and, when it
 * can be read, its header, then set libre1 to the first slot's offset. An offset that matches no
 * slot stands for the end of the working copy, where the record is appended.
 */
#include "document/list_libre.h"

#include "document/project_file_layout.h"
#include "document/project_window_routines.h"
#include "document/record_types.h"

namespace fer {

TListLibre::TListLibre(TAfrListOwner* owner) : TAfrListItems(owner, kListLibreMaxItems, kRecLibre) {}

int TListLibre::FirstThat(const TIterProc& proc)
{
    SetSearchItem(QString::number(FTypeSearch));
    // The base result counts from 0 and is negative for no match; adding 1 lets callers test p > 0
    // and pass p straight to Items.
    const int p = TAfrListItems::FirstThat(proc);
    return p >= 0 ? p + 1 : -1;
}

TIdxLibres TListLibre::Items(int index) const
{
    const TIdx* item = GetIdx(index);
    if (!item)
        RaiseIndexError(index);
    return GetIdxLibres(*item);
}

void TListLibre::SetItems(int index, const TIdxLibres& value)
{
    TIdx* item = GetIdx(index);
    if (!item)
        RaiseIndexError(index);
    SetIdxLibres(*item, value);
}

int TListLibre::FindPosition(int32_t offset)
{
    FSeekSearch = offset;
    return FirstThat(
        [this](TAfrListItems*, TIdx* item, bool& result) { result = GetIdxLibres(*item).Position == FSeekSearch; });
}

bool TListLibre::IsLibre(int32_t value) { return FindPosition(value) > 0; }

int32_t TListLibre::LibreSuivant(int32_t value)
{
    // The last slot also answers -1, so only IsLibre tells it from an offset that is no slot.
    const int p = FindPosition(value);
    return p > 0 ? Items(p).Suivant : -1;
}

// Without a hook the size equals the lower bound PremRecLibre accepts, so no slot passes its range
// test.
int32_t TListLibre::FileSize() const { return OnGetFileSize ? OnGetFileSize() : kFixedPartSize; }

void TListLibre::Trace(const QString& head, uint8_t typeRec, int32_t offset)
{
    if (!FOwner || !FOwner->InDebug())
        return;
    QString label;
    TypeRecName(typeRec, label);
    FOwner->Warning(TraceRef(head, label), QString::number(offset), 0, mtTrace);
}

int32_t TListLibre::PremRecLibre(uint8_t tRec)
{
    const int32_t fileSize = FileSize();
    const int32_t wanted = SizeRec(tRec);
    int32_t result = -1;
    if (wanted > 0) {
        FTypeSearch = tRec;
        // Slots match by record size, not type: one freed by another type of equal size is reused.
        const int p = FirstThat(
            [wanted](TAfrListItems*, TIdx* item, bool& r) { r = SizeRec(GetIdxLibres(*item).TypeRec) == wanted; });
        if (p > 0) {
            const int32_t position = Items(p).Position;
            // A slot past the end of the working copy, or inside its fixed part,
            // is dropped from the chain rather than written to.
            if (position < fileSize && position >= kFixedPartSize)
                result = position;
            else
                MajIdx(TDebRec{0, 0, tRec}, position, tcl_Delete);
        }
    }
    Trace(QStringLiteral("Premier Libre: "), tRec, result);
    // With a size of 5000 and no match the answer is 5000; a match at 6000 is dropped and gives
    // 5000 too.
    return result >= 0 ? result : fileSize;
}

int32_t TListLibre::GetRecLibre(const TDebRec& debRec, uint8_t typeRec)
{
    if (FOwner && FOwner->DocState() == tsInitialize)
        return FOwner->AfrFileSize();
    // The offset is a slot or the file's end; only a slot is in the list and needs unlinking.
    int32_t result = PremRecLibre(typeRec);
    if (IsLibre(result))
        MajIdx(debRec, result, tcl_Delete);
    if (result <= 0)
        result = FOwner ? FOwner->AfrFileSize() : FileSize();
    return result;
}

bool TListLibre::MajIdx(const TDebRec& xDebRec, int32_t aSeek, TTypAction action)
{
    switch (action) {
    case tcl_Delete: return Delete(aSeek);
    case tcl_Add: return AddSlot(xDebRec, aSeek);
    case tcl_Create: Trace(QStringLiteral("Création Libre: "), xDebRec.tRec, aSeek); return false;
    }
    return false;
}

bool TListLibre::Delete(int32_t aSeek)
{
    const int p = FindPosition(aSeek);
    if (p <= 0)
        return false;
    const TIdxLibres taken = Items(p);
    // With slots 100, 200 and 300, deleting 200 makes 100 point to 300. The first slot has no
    // predecessor, so no header changes and only libre1 moves.
    if (p > 1) {
        TIdxLibres prev = Items(p - 1);
        prev.Suivant = taken.Suivant;
        SetItems(p - 1, prev);
        TDebRec header{};
        if (ReadItem(&header, prev.Position)) {
            header.LibreS = taken.Suivant;
            WriteItem(&header, prev.Position, true);
        }
    }
    Trace(QStringLiteral("Suppression Libre: "), taken.TypeRec, aSeek);
    FItems.erase(FItems.begin() + (p - 1));
    ItemsMoved();
    libre1 = Count() > 0 ? Items(1).Position : 0;
    return true;
}

bool TListLibre::AddSlot(const TDebRec& xDebRec, int32_t aSeek)
{
    // A slot already in the chain stays there once: chained twice, it would be
    // handed out again while the record given it the first time lives there.
    if (aSeek <= 0 || Count() >= kListLibreMaxItems || IsLibre(aSeek))
        return false;
    const bool initializing = !FOwner || FOwner->DocState() == tsInitialize;
    const bool wasModified = !initializing && FOwner->AffModified();
    if (Count() > 0) {
        // Relinking the previous last slot journals its 9-byte header only.
        const TItemToDel pending = FOwner ? FOwner->ItemToDel() : TItemToDel{};
        if (FOwner)
            FOwner->SetItemToDel({});
        TIdxLibres last = Items(Count());
        last.Suivant = aSeek;
        SetItems(Count(), last);
        TDebRec header{};
        if (ReadItem(&header, last.Position)) {
            header.LibreS = aSeek;
            WriteItem(&header, last.Position, false);
        }
        if (FOwner)
            FOwner->SetItemToDel(pending);
    }
    // The top bit is dropped: 0x85 is kept as 0x05.
    const auto typeRec = static_cast<uint8_t>(xDebRec.tRec & 0x7F);
    SetIdxLibres(*Add(), TIdxLibres{aSeek, typeRec, -1});
    libre1 = Items(1).Position;
    TDebRec header{};
    if (ReadItem(&header, aSeek)) {
        header.LibreS = -1;
        WriteItem(&header, aSeek, false);
    }
    Trace(QStringLiteral("Ajout Libre: "), typeRec, aSeek);
    // Puts back the flag read on entry, so chaining a slot leaves it unchanged. FOwner is not null
    // here, since a missing owner counts as initializing.
    if (!initializing)
        FOwner->SetAffModified(wasModified);
    return true;
}

} // namespace fer
