#include "document/record_store.h"

#include "document/afr_list_items.h"
#include "document/list_libre.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <cstring>
#include <memory>
#include <vector>

namespace fer {

namespace {

// The record of a list, copied out of raw bytes (packed fields are copied by value).
template <typename T>
T As(const void* rec)
{
    T r;
    std::memcpy(&r, rec, sizeof r);
    return r;
}

} // namespace

uint16_t TRecordStore::WriteUndoType(const TAfrListItems& list) { return UndoType(list.TypeRec(), false); }

TAfrListItems* TRecordStore::ListOfMother(uint16_t mother) const
{
    switch (mother) {
    case kUndoCir:
    case kUndoCirAss:
    case kUndoTab:
    case kUndoKan:
    case kUndoChem:
    case kUndoIndice:
    case kUndoASI: return FWindow.ListOfUndoType(mother);
    default: return nullptr;
    }
}

TAfrListItems* TRecordStore::ListOfRecType(uint8_t tRec) const
{
    if (tRec >= kRecCirFirst && tRec <= kRecCirLast)
        return FWindow.ListOfUndoType(kUndoCir);
    switch (tRec) {
    case kRecCirAss:
    case kRecCirAssJdb: return FWindow.ListOfUndoType(kUndoCirAss);
    case kRecTab:
    case kRecTransfo:
    case kRecJdb: return FWindow.ListOfUndoType(kUndoTab);
    case kRecKan: return FWindow.ListOfUndoType(kUndoKan);
    case kRecChem: return FWindow.ListOfUndoType(kUndoChem);
    case kRecIndice: return FWindow.ListOfUndoType(kUndoIndice);
    case kRecASI: return FWindow.ListOfUndoType(kUndoASI);
    default: return nullptr;
    }
}

int32_t TRecordStore::MajIdxOf(TAfrListItems& list, int index, int32_t seek, const void* rec)
{
    std::vector<uint8_t> copy(static_cast<const uint8_t*>(rec), static_cast<const uint8_t*>(rec) + list.Size());
    // Only the index follows the record: no renaming is carried into other records.
    const bool annuler = FWindow.FAnnulerRenommerEncours, noChild = FWindow.NoControleChildAss;
    FWindow.FAnnulerRenommerEncours = true;
    FWindow.NoControleChildAss = true;
    struct Restore {
        TProjectDocument& w;
        bool a, n;
        ~Restore()
        {
            w.FAnnulerRenommerEncours = a;
            w.NoControleChildAss = n;
        }
    } restore{FWindow, annuler, noChild};
    return MajIdx(list, index, seek, copy.data());
}

int32_t TRecordStore::MajIdx(TAfrListItems& list, int index, int32_t seek, void* rec)
{
    list.MajIdx(index, seek, rec);
    TIdx* item = list.GetIdx(index);
    if (!item)
        return 0;
    // Mode and state of a distribution follow its record too.
    switch (list.TypeRec()) {
    case kRecTab: {
        const auto r = As<TRecTab>(rec);
        item->Distrib.ModeSecTab = r.HorsData.ModeTab;
        item->Etat = r.HorsData.ErroneTab;
        break;
    }
    case kRecKan: {
        const auto r = As<TRecKan>(rec);
        item->Distrib.AmontS.clear();
        item->Distrib.ModeSecTab = r.HorsData.ModeKan;
        item->Etat = r.HorsData.ErroneKan;
        break;
    }
    default: break;
    }
    return item->IdxSeek;
}

int TRecordStore::AddRecord(TAfrListItems& list, void* rec)
{
    if (list.Size() <= 0 || list.Count() >= list.MaxItems())
        return 0;
    const int index = list.Count() + 1;
    // The list takes a slot (free or at the end), marks the item new and stamps the header.
    list.MajIdx(index, 0, rec);
    TIdx* item = list.GetIdx(index);
    if (!item)
        return 0;
    const int32_t seek = item->IdxSeek;
    // A new board carries its network type from the start, as every stored
    // board does; its index entry is in place, so that its supply is known.
    // Under a monitored-power supply (kind 6) the type depends on feeders that
    // may not be written yet: it stays to be determined.
    const TSourceData* normal = FWindow.SourceNormale();
    const bool monitored = normal && normal->FData.NatSource == 6;
    if (list.TypeRec() == kRecTab && !monitored && FWindow.EditServices.TabMajTypeReseau) {
        auto board = As<TRecTab>(rec);
        if (board.TypeReseau == TTypeReseau::tr_Inconnu) {
            const TRecTab previous = board;
            FWindow.EditServices.TabMajTypeReseau(board, previous);
            std::memcpy(rec, &board, sizeof board);
        }
    }
    MajIdx(list, index, seek, rec);
    if (!list.WriteItem(rec, seek, false)) {
        list.DeleteIndexItem(index);
        return 0;
    }
    return index;
}

bool TRecordStore::ReadRecord(TAfrListItems& list, int index, void* rec) const
{
    const TIdx* item = list.GetIdx(index);
    return item && list.ReadItem(rec, item->IdxSeek);
}

bool TRecordStore::WriteRecord(TAfrListItems& list, int index, void* rec) { return WriteRecord(list, index, rec, nullptr); }

bool TRecordStore::WriteRecord(TAfrListItems& list, int index, void* rec, const void* previous)
{
    const TIdx* item = list.GetIdx(index);
    if (!item)
        return false;
    const int32_t seek = item->IdxSeek;
    // The item takes the record's keys first, so that the writer finds the
    // record's item (also under a new reference) and journals a rewrite.
    // (Read over, not zeroed first: it serves only when it was read.)
    std::unique_ptr<uint8_t[]> read;
    if (!previous) {
        read.reset(new uint8_t[size_t(list.Size())]);
        if (list.ReadItem(read.get(), seek))
            previous = read.get();
    }
    MajIdx(list, index, seek, rec);
    if (!list.WriteItem(rec, seek, false)) {
        if (previous)
            MajIdxOf(list, index, seek, previous);
        return false;
    }
    return true;
}

bool TRecordStore::DeleteRecord(TAfrListItems& list, int index)
{
    const TIdx* item = list.GetIdx(index);
    if (!item)
        return false;
    // The list frees the slot and journals the deletion itself: once.
    if (list.DeleteFreesSlot())
        return list.Efface(index, true);
    const int32_t seek = item->IdxSeek;
    TDebRec head{};
    if (!FWindow.ReadAff(&head, sizeof head, seek))
        return false;
    // The journal keeps the whole record with the header of the freed slot.
    FWindow.SetItemToDel({static_cast<int16_t>(index), static_cast<int16_t>(WriteUndoType(list))});
    FWindow.ListeLibre().MajIdx(head, seek, tcl_Add);
    FWindow.SetItemToDel({});
    return list.Efface(index, true);
}

} // namespace fer
