/*
 * Connects the undo journal to a project window and replays its entries. BeginUndoReplay saves the
 * window's state and holds back its grids, UndoEntry puts back one entry according to its type,
 * and EndUndoReplay restores the state and refreshes the views. A replayed record touches several
 * things that must agree: the bytes in the working copy, the index list, the chain of free slots
 * and the set of used cable marks. Circuits, boards and the like take one of three paths: a
 * deleted record put back, a rewritten one restored, or a created one removed.
 */
#include "projectwindow/project_undo.h"

#include "services/main_window_services.h"

#include "controls/works.h"
#include "platform/window_messages.h"

#include "exchange/exchange_history.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/auto_names.h"
#include "document/list_order_undo.h"
#include "document/enclosure_sheet_undo.h"
#include "document/undo_extensions.h"
#include "document/list_libre.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_lists.h"
#include "document/project_file_layout.h"
#include "document/record_keys.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "records/deb_rec.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace fer {

namespace {

// Turns a creation type into the type of the plain record, which is what the store needs to find
// the list; 0 for a type that creates nothing.
uint16_t WriteTypeOfCreation(uint16_t typUndo)
{
    switch (typUndo) {
    case kUndoNewCir: return kUndoCir;
    case kUndoNewCirAss: return kUndoCirAss;
    case kUndoNewTab: return kUndoTab;
    case kUndoNewKan: return kUndoKan;
    case kUndoNewChem: return kUndoChem;
    case kUndoNewIndice: return kUndoIndice;
    case kUndoNewASI: return kUndoASI;
    default: return 0;
    }
}

// Bytes taken by the key at the start of a creation entry, at two bytes a character: 52 for one
// name of 26, 104 for two such names, 82 for a GUID text of 41.
int32_t KeySize(uint16_t creationType)
{
    switch (creationType) {
    case kUndoNewCirAss:
    case kUndoNewChem: return 104;
    case kUndoNewASI: return 82;
    default: return 52;
    }
}

QString KeyText(const uint8_t* keys, std::size_t units) { return textfield::readWide(keys, units); }

// Whether a record of the project is indexed at `offset` (circuits and
// associated circuits share a slot size, so every list is asked).
bool SlotIndexed(const TRecordStore& store, int32_t offset)
{
    for (uint16_t mother : {kUndoCir, kUndoCirAss, kUndoTab, kUndoKan, kUndoChem, kUndoIndice, kUndoASI})
        if (const TAfrListItems* list = store.ListOfMother(mother))
            for (int i = 1; i <= list->Count(); ++i)
                if (list->GetIdx(i)->IdxSeek == offset)
                    return true;
    return false;
}

} // namespace

// The journal is installed in the window as its recorder, but this object owns it.
TProjectUndo::TProjectUndo(TMDIChild& window, const QString& fileName)
    : FWindow(window), FJournal(std::make_unique<TFerUndo>(this, fileName))
{
    FWindow.SetUndoRecorder(FJournal.get());
    FWindow.FProjectUndo = this;
}

TProjectUndo::~TProjectUndo()
{
    // Each pointer is cleared only if it is still ours, so a recorder installed since by another
    // object stays in place.
    if (FWindow.FerUndo() == FJournal.get())
        FWindow.SetUndoRecorder(nullptr);
    if (FWindow.FProjectUndo == this)
        FWindow.FProjectUndo = nullptr;
}

void TProjectUndo::BeginUndo(const QString& name)
{
    // No step is opened while a project is being created; EndUndo makes the same test so that the
    // two stay paired.
    if (FWindow.DocState() != tsCreateNew)
        FJournal->BeginUndo(name);
}

void TProjectUndo::EndUndo()
{
    if (FWindow.DocState() == tsCreateNew)
        return;
    const int before = FJournal->Count();
    FJournal->EndUndo();
    // A step recorded outside the main window (a dialog's OK) is offered to
    // undo at once, not after the next click in the window.
    if (FJournal->Count() != before)
        if (TMainWindowServices* main = MainWindowServices())
            main->UpdateMenuItems();
}

// Runs before the entries of a step are replayed. The step's name is the only sign of its kind:
// undoing an import also cancels its last entry in the exchange history, and undoing a rename
// raises a flag that EndActionReplay lowers.
void TProjectUndo::BeginActionReplay(const QString& name)
{
    struct Import {
        const char* name;
        TIOType kind;
    };
    static const Import imports[] = {{"Import", TIOType::ioImportText},
                                     {"Importation Implantation", TIOType::ioImportImplant},
                                     {"Importation Ferlan BIM", TIOType::ioImportFBIM},
                                     {"Importation SPAC", TIOType::ioImportSPAC}};
    for (const Import& i : imports)
        if (name.compare(QString::fromUtf8(i.name), Qt::CaseInsensitive) == 0)
            TGestionExchangeHistory::Of(&FWindow).CancelLastEntry(i.kind);
    FAnnulerRenommerEncours = name == QStringLiteral("Renommer");
    if (FWindow.InDebug())
        FWindow.Warning(QStringLiteral("Annulation"), QStringLiteral("Annulation ") + name, 0, mtTrace);
}

void TProjectUndo::EndActionReplay(const QString&) { FAnnulerRenommerEncours = false; }

void TProjectUndo::ShowMessageEx(const QString& msg) { FWindow.ShowMessageEx(msg); }

QString TProjectUndo::TempPathForAfr() { return QFileInfo(FWindow.TmpFileName()).absolutePath(); }

void TProjectUndo::BeginUndoReplay()
{
    // New records of the replay go to the end and the counters are left alone:
    // the journal gives back the information record itself.
    FSavedState = FWindow.DocState();
    // Kept by name, since a replay that adds or removes boards shifts their numbers.
    FCurDistName = FWindow.FCurDistrib.FName;
    FSavedNoControle = FWindow.NoControleChildAss;
    FWindow.NoControleChildAss = true;
    FWindow.SetDocState(tsInitialize);
    FWindow.BloqueMajGrilles(true);
}

void TProjectUndo::EndUndoReplay(bool replayed, bool refresh)
{
    // The state is put back even when nothing was replayed; only the refresh below is skipped
    // then.
    FWindow.BloqueMajGrilles(false);
    FWindow.SetDocState(FSavedState);
    FWindow.NoControleChildAss = FSavedNoControle;
    if (!replayed)
        return;
    TMainWindowServices* main = MainWindowServices();
    // A backup supply that the undo took away is no longer the selected source.
    if (main && !FWindow.SecoursExiste() && main->SourceSelectorIndex() == 1)
        main->SetSourceSelectorIndex(0);
    // The tree is either marked for a later rebuild or rebuilt now, when a routine is installed
    // for it.
    if (FWindow.DelNotUpdateTreeView)
        FWindow.FRebuildTreeViewLater = true;
    else if (FWindow.RebuildTreeView)
        FWindow.RebuildTreeView();
    // The current distribution is found again by its name (its number may have
    // changed), else the first board.
    TCurDist cur;
    if (const int t = FCurDistName.isEmpty() ? 0 : FWindow.Tableaux().NoItem(FCurDistName); t > 0)
        cur = {t, FWindow.Tableaux().GetIdx(t)->Recept};
    else if (const int k = FCurDistName.isEmpty() ? 0 : FWindow.KanaPrefs().NoItem(FCurDistName); k > 0)
        cur = {k, kRecKan};
    else if (FWindow.Tableaux().Count() > 0)
        cur = {1, FWindow.Tableaux().GetIdx(1)->Recept};
    // Also called when nothing is left to select but the window still holds a selection, so that
    // the old number is cleared. It is skipped only when both are 0.
    if (cur.IdxDist > 0 || FWindow.CurTabIdx().IdxDist > 0)
        FWindow.SetCurTabIdx(cur);
    FWindow.DessineOrgChart();
    if (refresh)
        RefreshCircuitViews();
    if (main)
        main->UpdateMenuItems();
    // Last, so that the hook sees the state, tree and selection already restored.
    if (OnUndone)
        OnUndone(refresh);
}

void TProjectUndo::RefreshCircuitViews()
{
    // The shown view follows now; the general diagram, when another view is
    // shown, notes that it must be built again before it is next drawn.
    FWindow.SendDocActive(platform::WM_REFRESH_VIEW, 1, -1);
    // The views are numbered from 1 and stored from 0. The general view is not sent the message
    // twice when it is the active one.
    TWorks* general = FWindow.FWorks[int(TShowVision::tvUnifGen) - 1];
    if (general && general != FWindow.ActiveWorkView())
        general->Message(platform::WM_REFRESH_VIEW, 1, -1);
}

void TProjectUndo::WriteBack(const uint8_t* rec, int32_t size, int32_t offset, uint16_t typUndo)
{
    FWindow.WriteAff(rec, size, offset, typUndo);
}

// Puts one journal entry back. For records the result is true when the structure changed, such as
// a record returned, one removed or an upstream link altered; it is also true for a supply, and
// false for plain data.
bool TProjectUndo::UndoEntry(const uint8_t* rec, int32_t size, int32_t offset, uint16_t typUndo)
{
    switch (typUndo) {
    case kUndoLibre:
        // A pending item means these bytes are a whole deleted record to list again; without one
        // they are only written back.
        if (FJournal->ItemToDel().Item != 0)
            return ReplayDeletedRecord(rec, size, offset);
        WriteBack(rec, size, offset, typUndo);
        return false;
    case kUndoCertify: return false;
    case kUndoInfos:
        WriteBack(rec, size, offset, typUndo);
        // The copy in memory follows the file only when the sizes agree; an entry of another
        // length would overrun the structure or fill it partly.
        if (size == int32_t(sizeof FWindow.FInfos))
            std::memcpy(&FWindow.FInfos, rec, sizeof FWindow.FInfos);
        return false;
    case kUndoPrefs:
        WriteBack(rec, size, offset, typUndo);
        if (size == int32_t(sizeof FWindow.FOptGen)) {
            std::memcpy(&FWindow.FOptGen, rec, sizeof FWindow.FOptGen);
            if (OnPrefsRestored)
                OnPrefsRestored();
        }
        return false;
    case kUndoCir:
    case kUndoCirAss:
    case kUndoTab:
    case kUndoKan:
    case kUndoChem:
    case kUndoIndice:
    case kUndoASI: return ReplayRewrite(rec, size, offset, typUndo);
    case kUndoNewCir:
    case kUndoNewCirAss:
    case kUndoNewTab:
    case kUndoNewKan:
    case kUndoNewChem:
    case kUndoNewIndice:
    case kUndoNewASI: return ReplayCreation(rec, size, offset, typUndo);
    case kUndoListOrder: return RestoreListOrder(FWindow, rec, size, offset);
    case kUndoDiagramImage: return ReplayUndoEntry(FWindow, typUndo, rec, size, offset);
    case kUndoEnclosureSheet:
        if (!FWindow.DB_CFG)
            return false;
        // A failure is shown to the user and goes no further, so the rest of the step can still be
        // replayed.
        try {
            RestoreEnclosureSheet(*FWindow.DB_CFG, rec, size);
        } catch (const std::exception& e) {
            ShowMessageEx(QStringLiteral("La fiche de fabrication de l'armoire n'a pas pu être rétablie :\n%1")
                              .arg(QString::fromUtf8(e.what())));
        }
        return false;
    case kUndoOptCalc:
        WriteBack(rec, size, offset, typUndo);
        if (size == int32_t(sizeof FWindow.FOptCalc))
            std::memcpy(&FWindow.FOptCalc, rec, sizeof FWindow.FOptCalc);
        return false;
    case kUndoSrcNormale:
    case kUndoSrcSecours:
        // The file gets the entry's bytes as they are; the adjustments below are made on a copy
        // meant for memory.
        WriteBack(rec, size, offset, typUndo);
        if (TSource* source = (typUndo == kUndoSrcNormale ? FWindow.FNormale : FWindow.FSecours).get();
            source && size == int32_t(sizeof(TRecSource))) {
            TRecSource data;
            std::memcpy(&data, rec, sizeof data);
            if (typUndo == kUndoSrcSecours && data.Repere.isEmpty())
                data.Verrou = false;
            // The file holds prices in the base currency, the memory in the display currency.
            const float rate = FWindow.TauxConv();
            // With a rate of 2, a price of 100 in the file becomes 200 in memory. Zero prices and
            // a rate of 1 are left alone.
            if (rate != 1.0f && data.PrixGen > 0)
                data.PrixGen = data.PrixGen * rate;
            // The slot decides which supply the record is.
            data.TypeGen = typUndo == kUndoSrcNormale ? 1 : 2;
            source->FData = data;
        }
        return true;
    case kUndoSelHTNormale:
    case kUndoSelHTSecours:
        WriteBack(rec, size, offset, typUndo);
        if (TSource* source = (typUndo == kUndoSelHTNormale ? FWindow.FNormale : FWindow.FSecours).get();
            source && size == int32_t(sizeof(TRecSelectiviteHT)))
            std::memcpy(&source->FRecSelectiviteHT, rec, sizeof(TRecSelectiviteHT));
        return false;
    default:
        // Free-slot headers: the bytes alone.
        WriteBack(rec, size, offset, typUndo);
        return false;
    }
}

// Puts a deleted record back at its old place in its list. The list item is inserted first, then
// the slot is chosen, the bytes written and the index filled from them.
bool TProjectUndo::ReplayDeletedRecord(const uint8_t* rec, int32_t size, int32_t offset)
{
    const TItemToDel pending = FJournal->ItemToDel();
    TRecordStore store(FWindow);
    TAfrListItems* list = store.ListOfMother(static_cast<uint16_t>(pending.Mother));
    // Without a list, or with a size that is not the list's, the bytes cannot be a full record: at
    // most a header's length is written and no item is added.
    if (!list || size < kSizeDebRec || size != list->Size()) {
        WriteBack(rec, std::min<int32_t>(size, kSizeDebRec), offset, kUndoLibre);
        return false;
    }
    const int before = list->Count();
    int position = pending.Item;
    list->InsertItem(position);
    // The list can refuse the insertion; nothing has been written yet, so stopping here leaves the
    // file as it was.
    if (list->Count() == before)
        return false;
    TListLibre& libre = FWindow.ListeLibre();
    int32_t at = offset;
    // A slot still free must leave the free chain before it is used, or a later record could be
    // given the same place.
    if (libre.IsLibre(offset))
        libre.MajIdx(TDebRec{}, offset, tcl_Delete);
    else
        at = FWindow.AfrFileSize(); // the slot went to another record since: the record comes back at the end
    WriteBack(rec, size, at, store.WriteUndoType(*list));
    store.MajIdxOf(*list, position, at, rec);
    // The circuit given back holds its cable mark again.
    if ((list == &FWindow.Circuits() || list == &FWindow.CircuitsAsso()) && size >= int32_t(sizeof(TRecCir)))
        if (TAutoName* names = FWindow.Circuits().UsedNumbersRepCable()) {
            // The entry is a plain byte buffer, so the record is copied out rather than read
            // through a cast pointer.
            TRecCir restored;
            std::memcpy(&restored, rec, sizeof restored);
            names->SetUniqueName(restored.DataSais.RepereCable.text(), true);
        }
    return true;
}

// Restores the earlier content of a record that still exists, and refreshes its index item and
// cable mark. True when the change moved a circuit to another upstream board or busbar, or altered
// a board's reference, feeders or ASI_Oui.
bool TProjectUndo::ReplayRewrite(const uint8_t* rec, int32_t size, int32_t offset, uint16_t typUndo)
{
    TRecordStore store(FWindow);
    TAfrListItems* list = store.ListOfMother(typUndo);
    if (!list || size != list->Size()) {
        WriteBack(rec, size, offset, typUndo);
        return false;
    }
    std::vector<uint8_t> current(size_t(size), 0);
    // Read before the write: afterwards the slot holds the restored bytes, and the comparisons
    // below would find no difference.
    FWindow.ReadAff(current.data(), size, offset);
    WriteBack(rec, size, offset, typUndo);

    int index = 0;
    for (int i = 1; i <= list->Count() && index == 0; ++i)
        if (list->GetIdx(i)->IdxSeek == offset)
            index = i;
    // When no item points to the slot, the bytes are restored but no index is touched.
    if (index > 0)
        store.MajIdxOf(*list, index, offset, rec);

    if (typUndo == kUndoCir || typUndo == kUndoCirAss) {
        TRecCir was, now;
        std::memcpy(&was, current.data(), sizeof was);
        std::memcpy(&now, rec, sizeof now);
        // The cable mark given back takes its number again; the one undone
        // frees its own.
        if (was.DataSais.RepereCable.text() != now.DataSais.RepereCable.text())
            if (TAutoName* names = FWindow.Circuits().UsedNumbersRepCable()) {
                // The mark being undone is freed first, then the restored one is taken. Going back
                // from C12 to C7 frees C12 and reserves C7.
                names->SetUniqueName(was.DataSais.RepereCable.text(), false);
                names->SetUniqueName(now.DataSais.RepereCable.text(), true);
            }
        return !SameRef(was.DataSais.TabAmont.text(), now.DataSais.TabAmont.text()) ||
               !SameRef(was.DataSais.JdbAmont.text(), now.DataSais.JdbAmont.text());
    }
    if (typUndo == kUndoTab) {
        TRecTab was, now;
        std::memcpy(&was, current.data(), sizeof was);
        std::memcpy(&now, rec, sizeof now);
        return bool(was.HorsData.ASI_Oui) != bool(now.HorsData.ASI_Oui) ||
               !SameRef(was.TabData.RepTab.text(), now.TabData.RepTab.text()) ||
               !SameRef(was.TabData.CircAmontN.text(), now.TabData.CircAmontN.text()) ||
               !SameRef(was.TabData.CircAmontS.text(), now.TabData.CircAmontS.text());
    }
    return false;
}

// Finds the item of a created record by its key, preferring the one at the recorded offset. With
// namesakes at 4000 and 6000 and an offset of 6000 the second is returned; if neither is there,
// the first is. 0 when no key matches.
int TProjectUndo::FindCreated(TAfrListItems& list, const uint8_t* keys, int32_t offset, uint16_t typUndo) const
{
    // An index revision compares only 5 characters, though its key takes the same 52 bytes as a
    // plain name.
    const QString first = KeyText(keys, typUndo == kUndoNewASI ? 41 : typUndo == kUndoNewIndice ? 5 : 26);
    const QString second = KeySize(typUndo) == 104 ? KeyText(keys + 52, 26) : QString();
    auto matches = [&](const TIdx& item) {
        switch (typUndo) {
        case kUndoNewASI: return SameRef(item.GUID.text(), first);
        case kUndoNewCirAss: return SameRef(item.Repere.text(), first) && SameRef(item.Cir.TabAmont.text(), second);
        case kUndoNewChem: return SameRef(item.Chem.Tenant.text(), first) && SameRef(item.Chem.About.text(), second);
        default: return SameRef(item.Repere.text(), first);
        }
    };
    int byKey = 0;
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx& item = *list.GetIdx(i);
        if (!matches(item))
            continue;
        if (item.IdxSeek == offset)
            return i;
        if (byKey == 0)
            byKey = i;
    }
    return byKey;
}

// Gives a slot its former place in the free chain, using the header it had before the record took
// it. With a chain 100 to 500 and a slot 300 whose header leads to 500, item 100 now leads to 300,
// and 300 is inserted after it leading to 500.
void TProjectUndo::RelinkFreeSlot(int32_t offset, const uint8_t* oldHeader)
{
    TDebRec head;
    std::memcpy(&head, oldHeader, sizeof head);
    TListLibre& libre = FWindow.ListeLibre();
    // A slot already in the chain would be linked twice, and a full list cannot take another item.
    if (libre.IsLibre(offset) || libre.Count() >= kListLibreMaxItems)
        return;
    // The slot sat before `next` in the chain: after the item that now leads to
    // `next`, or first when none does.
    const int32_t next = head.LibreS;
    int previous = 0;
    for (int i = 1; i <= libre.Count() && previous == 0; ++i)
        if (libre.Items(i).Suivant == next)
            previous = i;
    if (previous > 0) {
        // The item is changed as a copy and stored back through SetItems.
        TIdxLibres p = libre.Items(previous);
        p.Suivant = offset;
        libre.SetItems(previous, p);
    }
    int at = previous + 1;
    libre.InsertItem(at);
    // The free list keeps the record type without its top bit.
    libre.SetItems(at, TIdxLibres{offset, static_cast<uint8_t>(head.tRec & 0x7F), next});
    // The head must follow the list, since the slot may have become its first item.
    libre.libre1 = libre.Items(1).Position;
}

void TProjectUndo::FreeCableMark(int32_t offset)
{
    TAutoName* names = FWindow.Circuits().UsedNumbersRepCable();
    if (!names)
        return;
    // The mark is read from the record in the file, so this must run before the slot is
    // overwritten or cut off.
    TRecCir created{};
    if (FWindow.ReadAff(&created, sizeof created, offset))
        names->SetUniqueName(created.DataSais.RepereCable.text(), false);
}

// Undoes the creation of a record: its index item goes, then its slot is freed or the file
// shortened. The entry holds the key and, if the record had reused a free slot, that slot's old
// header after it. False when the entry is unusable or the slot now belongs to another record and
// no item was removed.
bool TProjectUndo::ReplayCreation(const uint8_t* rec, int32_t size, int32_t offset, uint16_t typUndo)
{
    TRecordStore store(FWindow);
    TAfrListItems* list = store.ListOfMother(WriteTypeOfCreation(typUndo));
    const int32_t keySize = KeySize(typUndo);
    if (!list || size < keySize)
        return false;
    const int index = FindCreated(*list, rec, offset, typUndo);
    // Another record now holds the slot (the created one was changed outside
    // the journal): neither a namesake elsewhere nor the slot is touched.
    if (index > 0 && list->GetIdx(index)->IdxSeek != offset && SlotIndexed(store, offset))
        return false;
    // Only when the item is really at the recorded offset, because the mark is read from that
    // place.
    if (index > 0 && list->GetIdx(index)->IdxSeek == offset &&
        (list == &FWindow.Circuits() || list == &FWindow.CircuitsAsso()))
        FreeCableMark(offset);
    if (index > 0)
        list->DeleteIndexItem(index); // the slot is handled below, not through the free chain
    // A slot that a record still uses is neither freed nor cut off.
    if (SlotIndexed(store, offset))
        return index > 0;
    // The length tells the two cases apart. For a circuit, 52 bytes of key alone mean that it was
    // appended; a header after them means that it took a free slot.
    if (size >= keySize + kSizeDebRec) {
        // The record took a free slot: the slot's header and its place in the chain come back.
        WriteBack(rec + keySize, kSizeDebRec, offset, kUndoLibre);
        // The header in the file and the chain in memory are restored together, so that they
        // describe the same free slot.
        RelinkFreeSlot(offset, rec + keySize);
    } else if (offset + list->Size() == FWindow.AfrFileSize() && offset >= kFixedPartSize) {
        // The record was appended: the working copy gets its old length back.
        const bool wasOpen = FWindow.AffIsOpen();
        // Reached only for the last record of the file: at offset 5000 with a size of 300, the
        // file must be 5300 long and goes back to 5000. A record followed by others is not cut,
        // nor is the fixed part at the start. The file is closed before its length changes.
        FWindow.FClose();
        // No view of the working copy may outlast its end: reads go to the file.
        FWindow.RecordView().Close();
        QFile::resize(FWindow.TmpFileName(), offset);
        // Reopened only if it was open before, so the caller finds the same state.
        if (wasOpen)
            FWindow.OpenAff();
    }
    return true;
}

} // namespace fer
