/*
 * Keeps an item list, its name dictionary, its registers of used names and the record bytes in
 * step when a record is added, rewritten or deleted. AddRecord and WriteRecord both go through
 * MajIdx, which refills the list item from the record bytes, and then hand the bytes to the list's
 * writer; if the writer fails, they take the list change back. DeleteRecord gives the slot to the
 * free list before it removes the item. List indices start at 1, and a record is found by the
 * offset in its item's IdxSeek.
 */
#include "project/record_store.h"

#include "project/afr_list_items.h"
#include "project/list_libre.h"
#include "project/mdi_child.h"
#include "project/record_keys.h"
#include "project/record_types.h"
#include "project/records/rec_asi.h"
#include "project/records/rec_chem.h"
#include "project/records/rec_cir.h"
#include "project/records/rec_indice.h"
#include "project/records/rec_kan.h"
#include "project/records/rec_tab.h"

#include <cstring>
#include <vector>

namespace fer {

namespace {

// Stored on a little-endian machine, the four bytes lie in the file as 24 44 52 24, which spells
// the mark in reading order.
constexpr int32_t kSignature = 0x24524424; // "$DR$"

// The record of a list, copied out of raw bytes (packed fields are copied by value).
template <typename T>
T As(const void* rec)
{
    T r;
    std::memcpy(&r, rec, sizeof r);
    return r;
}

// Text under which an item enters its list's dictionary: the GUID for a UPS, the reference for
// circuits and boards. An empty key keeps the item out, as for associated circuits and routes,
// whose first key takes a second one beside it (see TRecordKeys).
QString DicKey(const TAfrListItems& list, const TIdx& item)
{
    if (list.TypeRec() == kRecASI)
        return item.GUID.text();
    if (list.TypeRec() == kRecCirAss || list.TypeRec() == kRecChem || list.TypeRec() == kRecIndice)
        return {};
    return item.Repere.text();
}

} // namespace

void FillIdxFromRecord(TIdx& item, const void* rec, uint8_t tRec, int32_t seek)
{
    item.IdxSeek = seek;
    item.Recept = tRec;
    // One test covers plain and associated circuits, because all are read as TRecCir;
    // ListOfRecType is where they part.
    if (tRec >= kRecCirFirst && tRec <= kRecCirAssJdb) {
        const auto r = As<TRecCir>(rec);
        item.Repere = r.DataSais.RepCir;
        item.GUID = r.CirEx.GUID;
        item.Etat = r.DataResult.EtatCir;
        item.Cir.TabAmont = r.DataSais.TabAmont;
        item.Cir.JdbAmont = r.DataSais.JdbAmont;
        item.Cir.JdBAval = r.CtrlX2.JdBAval;
        item.Cir.RepAval = r.CtrlX2.RepAval;
        item.Cir.ModeCir = r.DataSais.ModeCir;
        item.Cir.Indice = r.CtrlX2.Indice;
        item.TypeReseau = static_cast<uint8_t>(r.TypeReseau);
        return;
    }
    switch (tRec) {
    case kRecTab:
    case kRecTransfo:
    case kRecJdb: {
        const auto r = As<TRecTab>(rec);
        item.Repere = r.TabData.RepTab;
        item.GUID = r.TabEx.GUID;
        item.Etat = r.HorsData.ErroneTab;
        item.Distrib.AmontN = r.TabData.CircAmontN;
        item.Distrib.AmontS = r.TabData.CircAmontS;
        item.Distrib.ModeSecTab = r.HorsData.ModeTab;
        item.Distrib.AvecASI = bool(r.HorsData.ASI_Oui);
        item.TypeReseau = static_cast<uint8_t>(r.TypeReseau);
        break;
    }
    case kRecKan: {
        const auto r = As<TRecKan>(rec);
        item.Repere = r.KanData.RepKan;
        item.GUID = r.KanEx.GUID;
        item.Etat = r.HorsData.ErroneKan;
        item.Distrib.AmontN = r.KanData.CircAmontKan;
        // This record type is read for one supply, so the second field is emptied lest the item
        // keep an old value.
        item.Distrib.AmontS.clear();
        item.Distrib.ModeSecTab = r.HorsData.ModeKan;
        item.TypeReseau = static_cast<uint8_t>(r.TypeReseau);
        break;
    }
    case kRecChem: {
        const auto r = As<TRecChem>(rec);
        item.Repere = r.ChemData.Tenant;
        item.Chem.Tenant = r.ChemData.Tenant;
        item.Chem.About = r.ChemData.Aboutissant;
        break;
    }
    case kRecIndice: {
        const auto r = As<TRecIndice>(rec);
        item.Repere.setText(r.Data.Indice.text());
        break;
    }
    case kRecASI: {
        const auto r = As<TRecASI>(rec);
        item.Repere = r.AsiData.RepTab;
        item.GUID = r.AsiData.GUIDTab;
        item.Etat = r.AsiData.ErroneTab;
        item.Asi.RepereASI = r.AsiData.ASI_Repere;
        break;
    }
    default:
        break;
    }
}

uint16_t TRecordStore::WriteUndoType(const TAfrListItems& list)
{
    return UndoType(list.TypeRec(), false);
}

TAfrListItems* TRecordStore::ListOfMother(uint16_t mother) const
{
    switch (mother) {
    case kUndoCir: return &FWindow.Circuits();
    case kUndoCirAss: return &FWindow.CircuitsAsso();
    case kUndoTab: return &FWindow.Tableaux();
    case kUndoKan: return &FWindow.KanaPrefs();
    case kUndoChem: return &FWindow.Chemins();
    case kUndoIndice: return &FWindow.Indices();
    case kUndoASI: return &FWindow.AsiList();
    default: return nullptr;
    }
}

TAfrListItems* TRecordStore::ListOfRecType(uint8_t tRec) const
{
    if (tRec >= kRecCirFirst && tRec <= kRecCirLast)
        return &FWindow.Circuits();
    switch (tRec) {
    case kRecCirAss: case kRecCirAssJdb: return &FWindow.CircuitsAsso();
    case kRecTab: case kRecTransfo: case kRecJdb: return &FWindow.Tableaux();
    case kRecKan: return &FWindow.KanaPrefs();
    case kRecChem: return &FWindow.Chemins();
    case kRecIndice: return &FWindow.Indices();
    case kRecASI: return &FWindow.AsiList();
    default: return nullptr;
    }
}

void TRecordStore::RegisterName(TAfrListItems& list, const TIdx& item, bool used)
{
    const QString name = item.Repere.text();
    if (name.isEmpty() || !list.AutoUniqueName)
        return;
    try {
        // Where the list has circuit registers, the name goes to the one for the item's type;
        // otherwise the list itself numbers it.
        if (list.UsedCirNumbers())
            list.UsedCirNumbers()->CirType2NamesList(item.Recept).SetUniqueName(name, used);
        else
            list.SetUniqueName(name, used);
    } catch (...) {
        // A name outside the registers' range is simply not numbered.
    }
}

void TRecordStore::MajIdx(TAfrListItems& list, int index, int32_t seek, const void* rec)
{
    list.TAfrListItems::MajIdx(index, seek, rec);
    TIdx* item = list.GetIdx(index);
    if (!item)
        return;
    const uint8_t tRec = static_cast<const uint8_t*>(rec)[offsetof(TDebRec, tRec)];
    // Taken out first, so that no entry stays under the old key.
    list.Dic().RemoveItem(item);
    const QString before = item->Repere.text();
    // The old name is given back before FillIdxFromRecord overwrites Repere and Recept, which
    // RegisterName reads. Renaming C1 to C2 frees C1 here and marks C2 at the end; a rewrite under
    // C1 frees nothing.
    if (!before.isEmpty() && before != RecordKeys(rec, tRec).first)
        RegisterName(list, *item, false);
    FillIdxFromRecord(*item, rec, tRec, seek);
    const QString key = DicKey(list, *item);
    if (!key.isEmpty())
        list.Dic().Add(key, item);
    RegisterName(list, *item, true);
}

int TRecordStore::AddRecord(TAfrListItems& list, void* rec, uint8_t tRec)
{
    const int32_t size = list.Size();
    if (size <= 0 || list.Count() >= list.MaxItems())
        return 0;
    // The first 9 bytes of the caller's buffer are replaced by this header, whatever they held.
    TDebRec head{kSignature, 0, tRec};
    std::memcpy(rec, &head, sizeof head);
    const int32_t seek = FWindow.ListeLibre().GetRecLibre(head, tRec);
    int index = list.Count() + 1;
    list.InsertItem(index);
    MajIdx(list, index, seek, rec);
    list.GetIdx(index)->Nouveau = true;
    const TUndoRecorder* undo = FWindow.FerUndo();
    const bool journaled = undo && undo->UndoActif(WriteUndoType(list));
    // A failed write takes the new item out again, and 0, which is no valid index, tells the
    // caller.
    if (!list.WriteItem(rec, seek, false)) {
        list.DeleteItem(index, true);
        return 0;
    }
    // A record made outside an undo action is no creation of a later action:
    // its first journaled rewrite must not turn into one (undoing it would
    // delete a record that the action did not make).
    if (!journaled)
        if (TIdx* item = list.GetIdx(index))
            item->Nouveau = false;
    return index;
}

bool TRecordStore::ReadRecord(TAfrListItems& list, int index, void* rec) const
{
    const TIdx* item = list.GetIdx(index);
    return item && list.ReadItem(rec, item->IdxSeek);
}

bool TRecordStore::WriteRecord(TAfrListItems& list, int index, const void* rec)
{
    const TIdx* item = list.GetIdx(index);
    if (!item)
        return false;
    const int32_t seek = item->IdxSeek;
    // The item takes the record's keys first, so that the writer finds the
    // record's item (also under a new reference) and journals a rewrite.
    std::vector<uint8_t> previous(size_t(list.Size()), 0);
    const bool hadPrevious = list.ReadItem(previous.data(), seek);
    MajIdx(list, index, seek, rec);
    if (!list.WriteItem(rec, seek, false)) {
        // Going through MajIdx puts the dictionary and the used names back too, not just the
        // item's fields.
        if (hadPrevious)
            MajIdx(list, index, seek, previous.data());
        return false;
    }
    return true;
}

bool TRecordStore::DeleteRecord(TAfrListItems& list, int index)
{
    const TIdx* item = list.GetIdx(index);
    if (!item)
        return false;
    const int32_t seek = item->IdxSeek;
    TDebRec head{};
    // The header is read before anything is changed, so a failed read leaves the list and the free
    // slots as they were.
    if (!FWindow.ReadAff(&head, sizeof head, seek))
        return false;
    // The journal keeps the whole record with the header of the freed slot.
    FWindow.SetItemToDel({static_cast<int16_t>(index), static_cast<int16_t>(WriteUndoType(list))});
    // The mark set above is cleared right after this call, so that it describes this deletion
    // alone. Efface comes last, because the index must name the item until then.
    FWindow.ListeLibre().MajIdx(head, seek, tcl_Add);
    FWindow.SetItemToDel({});
    return list.Efface(index, true);
}

} // namespace fer
