/*
 * Keeps the index entries of the UPS records in step with the record slots of the project file,
 * the register of UPS names and the dictionary keyed by board mark. Adding and updating both end
 * in MajIdx, which also writes the board's mark and state back into the record it is given. The
 * mark comes from the board found by GUID, so the boards must be listed first; without a match the
 * entry keeps the mark it had. Deletion releases the slot and the name once the base list has
 * dropped the entry.
 */
#include "boards/ups_list.h"

#include "boards/board_list.h"
#include "boards/list_slots.h"
#include "boards/redraw_lock.h"
#include "document/project_document.h"
#include "document/project_file_container.h"
#include "document/project_file_layout.h"
#include "document/record_types.h"

#include <cstring>

namespace fer {

namespace {

constexpr int kMaxDistributions = 32766;
constexpr int kRepereLength = 25;

TProjectDocument* Doc(TAfrListOwner* owner) { return dynamic_cast<TProjectDocument*>(owner); }

} // namespace

TListASI::TListASI(TAfrListOwner* owner) : TAfrRecordList(owner, kMaxDistributions, kRecASI)
{
    // The base's deletion would free a board mark in the register of UPS names.
    AutoUniqueName = false;
}

// The order matters: the name is made unique before the register changes, and mark and slot are
// settled before the entry is filed. Index Count() + 1 appends; any other index without an entry
// is an error.
int TListASI::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    auto* rec = static_cast<TRecASI*>(value);
    TProjectDocument* doc = Doc(Owner());
    TRedrawLock redraw(doc ? doc->HostWidget() : nullptr);
    const bool init = Owner() && Owner()->DocState() == tsInitialize;
    const QString guidTab = rec->AsiData.GUIDTab.text();
    TIdx* item = GetIdx(index);
    if (!item && index != Count() + 1)
        RaiseIndexError(index);
    uint8_t kind = kRecASI;
    int current = index;
    // While loading, the record's own kind is kept and the entry counts as being in place;
    // otherwise the GUID tells which entry the board has, 0 for none.
    if (init && rec->DebR.tRec != 0)
        kind = rec->DebR.tRec;
    else
        current = guidTab.isEmpty() ? 0 : NoItemByGUID(guidTab);
    const bool appended = item == nullptr;
    if (appended)
        item = Add();
    if (appended || (index > 0 && current != index)) {
        if (!item->Repere.isEmpty())
            Dic().RemoveItem(item);
        // A new UPS takes a slot of its own, also while the project is being
        // opened (an import the opening runs): the file's come with their offset.
        if (aSeek == 0 && item->IdxSeek == 0) {
            item->IdxSeek = NewRecordSlot(Owner(), kind);
            item->Nouveau = true;
        }
    }
    // Outside loading a UPS never keeps a name that another UPS has (two read
    // from a file under one name are told apart at their next update).
    if (!init) {
        // An empty name counts as used, so a nameless UPS gets a generated name too, cut to 25
        // characters.
        const QString name = rec->AsiData.ASI_Repere.text();
        bool used = name.isEmpty();
        for (int i = 1; i <= Count() && !used; ++i)
            used = i != index && GetIdx(i)->Asi.RepereASI.text().compare(name, Qt::CaseInsensitive) == 0;
        if (used && UsedNumbers())
            rec->AsiData.ASI_Repere.setText(UsedNumbers()->GetUniqueName().left(kRepereLength));
    }
    if (aSeek != 0)
        item->IdxSeek = aSeek;
    // 5. The register follows the UPS name.
    const QString previous = item->Asi.RepereASI.text();
    // Read again because the uniqueness step may have replaced it. The register is keyed in upper
    // case, so a change of case alone, ups1 to UPS1, must not release the name.
    const QString name = rec->AsiData.ASI_Repere.text();
    if (!previous.isEmpty() && previous.compare(name, Qt::CaseInsensitive) != 0)
        SetUniqueName(previous.toUpper(), false);
    if (!name.isEmpty())
        SetUniqueName(name.toUpper(), true);
    // 6. The board that carries the UPS, by its GUID.
    if (doc && !guidTab.isEmpty()) {
        TListTableaux& boards = doc->Tableaux();
        if (const TIdx* board = boards.GetIdx(boards.NoItemByGUID(guidTab))) {
            item->Repere = board->Repere;
            item->Etat = board->Etat;
        }
    }
    // 7.
    item->Asi.VitalASI = static_cast<uint8_t>(rec->AsiData.VitalAlimSecours);
    item->Asi.VitalDureeFonctASI = rec->AsiData.VitalDureeFonct;
    rec->AsiData.RepTab = item->Repere;
    rec->AsiData.ErroneTab = item->Etat;
    const TDebRec header = MakeDebRec(kind, 0);
    std::memcpy(static_cast<void*>(rec), &header, sizeof header);
    item->Recept = kind;
    item->GUID.setText(guidTab);
    item->Asi.RepereASI.setText(name);
    // 8.
    Dic().RemoveItem(item);
    if (!item->Repere.isEmpty())
        Dic().Add(item->Repere.text(), item);
    return Count();
}

int TListASI::DeleteItem(int index, bool forceDel)
{
    if (index <= 0)
        return Count();
    const TIdx* found = GetIdx(index);
    if (!found)
        RaiseIndexError(index);
    // A copy, since the slot and the name are still needed after the base has removed the entry.
    const TIdx entry = *found;
    const int before = Count();
    TAfrListItems::DeleteItem(index, forceDel);
    // An unchanged count means that nothing was deleted, so slot and name stay taken.
    if (Count() >= before)
        return Count();
    FreeDeletedSlot(Owner(), entry, index, kUndoASI);
    if (!entry.Asi.RepereASI.isEmpty())
        SetUniqueName(entry.Asi.RepereASI.text().toUpper(), false);
    return Count();
}

int TListASI::Add(int no, int32_t aSeek, TRecASI& rec)
{
    const bool init = Owner() && Owner()->DocState() == tsInitialize;
    const QString guid = rec.AsiData.GUIDTab.text();
    if (!init && !guid.isEmpty() && NoItemByGUID(guid) > 0)
        return MajIdx(no, aSeek, &rec);
    return MajIdx(Count() + 1, aSeek, &rec);
}

int TListASI::NoASI(const QString& name)
{
    if (name.isEmpty())
        return 0;
    for (int i = 1; i <= Count(); ++i)
        if (SameRef(GetIdx(i)->Asi.RepereASI, name))
            return i;
    return 0;
}

bool TListASI::RepereASIExite(const QString& name) const
{
    if (name.isEmpty())
        return false;
    for (int i = 1; i <= Count(); ++i)
        if (GetIdx(i)->Asi.RepereASI.text().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace fer
