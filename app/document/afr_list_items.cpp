/*
 * Keeps the in-memory index of a project's records: an ordered list that owns its TIdx items, and
 * a dictionary that finds them by upper-case key through plain pointers. IndexRecord gives a
 * record its place in the file, then brings the item, the dictionary and the register of used
 * names into step; DeleteItem undoes this before it frees the item. Positions are counted from 1,
 * with 0 for not found, except in the walks, which count from 0 and return -1. FOrderRevision
 * tells when the cached positions are out of date. Record bytes are read and written through an
 * assigned event or the owner.
 */
#include "document/afr_list_items.h"

#include "helpers/fer_exceptions.h"
#include "document/name_index.h"
#include "document/list_libre.h"
#include "document/project_file_container.h"
#include "document/record_types.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

// Serves lists built without an owner. It is read in the constructor only, so a later change
// leaves existing lists as they are.
uint8_t gDefaultPrefixFormat = 1;

// Brings the format into 1 to 4: 0 becomes 1, 3 stays, 9 becomes 4.
uint8_t ClampPrefixFormat(uint8_t v) { return v == 0 ? 1 : std::min<uint8_t>(v, 4); }

// Restores a list's cursor when a walk ends, also on error.
struct CursorGuard {
    int32_t& pos;
    int32_t saved;
    explicit CursorGuard(int32_t& p) : pos(p), saved(p) {}
    ~CursorGuard() { pos = saved; }
};

// Record access of the lists and dictionaries: their event when assigned,
// else the owning project window.
bool ReadVia(const TReadItemEvent& event, TAfrListOwner* owner, void* item, int32_t size, int32_t fSeek)
{
    // An assigned event has the last word: when it fails, the owner is not tried.
    if (event)
        return event(item, size, fSeek);
    return owner && owner->ReadAff(item, size, fSeek);
}

bool WriteVia(const TWriteItemEvent& event, TAfrListOwner* owner, const void* item, int32_t size, uint16_t typUndo,
              int32_t fSeek)
{
    if (event)
        return event(item, size, typUndo, fSeek) > 0;
    // The owner takes the seek before the undo type, the reverse of the event's order. Both report
    // success by a result above 0.
    return owner && owner->WriteAff(item, size, fSeek, typUndo) > 0;
}

} // namespace

bool SameRef(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// ------------------------------------------------------------- TAfrDicItems

TAfrDicItems::TAfrDicItems(TAfrListOwner* owner, int capacity, uint8_t aTypeRec) : FOwner(owner), FTypeRec(aTypeRec)
{
    // The capacity is only a hint, held between 0 and 65536 so that a large list limit does not
    // reserve memory in advance; the tables still grow past it.
    FItems.reserve(std::max(0, std::min(capacity, 1 << 16)));
    FKeyOfItem.reserve(std::max(0, std::min(capacity, 1 << 16)));
}

int32_t TAfrDicItems::SizeRec(uint8_t tRec) { return fer::SizeRec(tRec); }
uint16_t TAfrDicItems::UndoType(uint8_t tRec, bool deleted) { return fer::UndoType(tRec, deleted); }
uint16_t TAfrDicItems::TypeUndo() const { return UndoType(FTypeRec, FDelete); }

namespace {

// The entry of `items` under key.toUpper(). A short key of plain ASCII is put
// in capitals in a buffer of the stack, looked up without a copy of its own;
// any other key as toUpper writes it.
QHash<QString, TIdx*>::const_iterator FindUpper(const QHash<QString, TIdx*>& items, QStringView key)
{
    constexpr qsizetype kShort = 64;
    const qsizetype n = key.size();
    if (n <= kShort) {
        char16_t upper[kShort];
        const char16_t* src = key.utf16();
        qsizetype i = 0;
        for (; i < n; ++i) {
            const char16_t c = src[i];
            // A character outside ASCII leaves i below n, so the key goes to toUpper, which knows
            // its capital and may even change the length.
            if (c >= 0x80)
                break;
            upper[i] = c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c;
        }
        // fromRawData wraps the stack buffer without copying it. The string is good for this
        // look-up only and must not be kept as a key.
        if (i == n)
            return items.constFind(QString::fromRawData(reinterpret_cast<const QChar*>(upper), n));
    }
    return items.constFind(key.toString().toUpper());
}

} // namespace

bool TAfrDicItems::TryGetIdx(const QString& key, TIdx*& value) const
{
    const auto it = FindUpper(FItems, key);
    value = it == FItems.constEnd() ? nullptr : it.value();
    return value != nullptr;
}

bool TAfrDicItems::TryGetIdx(QStringView key, TIdx*& value) const
{
    const auto it = FindUpper(FItems, key);
    value = it == FItems.constEnd() ? nullptr : it.value();
    return value != nullptr;
}

bool TAfrDicItems::ItemExists(const QString& key) const { return FindUpper(FItems, key) != FItems.constEnd(); }
// Updates only the two tables that lead from an item to its keys; the caller changes FItems
// itself. The key must already be in the stored form, as the comparison is exact.
void TAfrDicItems::Unlink(const TIdx* item, const QString& key)
{
    const auto it = FKeyOfItem.find(item);
    if (it == FKeyOfItem.end())
        return;
    if (it.value() != key) {
        FMoreKeys.remove(item, key);
        return;
    }
    // The item's first key goes: a further key takes its place.
    const auto more = FMoreKeys.find(item);
    if (more == FMoreKeys.end()) {
        FKeyOfItem.erase(it);
    } else {
        it.value() = more.value();
        FMoreKeys.erase(more);
    }
}

// Several keys may lead to one item: the first is kept in FKeyOfItem, the others in FMoreKeys.
// Adding "A" then "B" for the same item records A as its first key and B as a further one.
void TAfrDicItems::Add(const QString& key, TIdx* item)
{
    ++FRevision;
    const QString k = Key(key);
    TIdx*& slot = FItems[k];
    // Leaving here keeps a key added twice for the same item from being recorded again in
    // FMoreKeys.
    if (slot == item)
        return;
    // The key passes from another item to this one, so that item must forget it; otherwise a later
    // RemoveItem on it would take away the new owner's entry. Unlink does not touch FItems, so the
    // slot reference stays valid.
    if (slot)
        Unlink(slot, k);
    slot = item;
    if (FKeyOfItem.contains(item))
        FMoreKeys.insert(item, k);
    else
        FKeyOfItem.insert(item, k);
}

void TAfrDicItems::Remove(const QString& key)
{
    ++FRevision;
    const QString k = Key(key);
    const auto it = FItems.constFind(k);
    if (it == FItems.constEnd())
        return;
    // Unlink comes first because the iterator that gives the item is no longer valid once the
    // entry is removed.
    Unlink(it.value(), k);
    FItems.remove(k);
}

// Takes out all the keys of an item by way of the reverse tables, without a scan of the
// dictionary. An item that has no key is left alone.
void TAfrDicItems::RemoveItem(const TIdx* item)
{
    ++FRevision;
    const auto it = FKeyOfItem.constFind(item);
    if (it == FKeyOfItem.constEnd())
        return;
    // The key is read through the iterator, so FItems gives up its entry before the iterator's own
    // entry is erased.
    FItems.remove(it.value());
    FKeyOfItem.erase(it);
    if (FMoreKeys.isEmpty())
        return;
    for (const QString& k : FMoreKeys.values(item))
        FItems.remove(k);
    FMoreKeys.remove(item);
}

// True when the key leads to this item and no other key does, so that removing the key would leave
// the item without any.
bool TAfrDicItems::HoldsOnly(const TIdx* item, const QString& key) const
{
    const auto it = FindUpper(FItems, key);
    if (it == FItems.constEnd() || it.value() != item)
        return false;
    // A key designating an item is its first key or one of its further ones:
    // while no item has further keys, it is its first and only one.
    if (FMoreKeys.isEmpty())
        return true;
    const auto own = FKeyOfItem.constFind(item);
    return own != FKeyOfItem.constEnd() && !FMoreKeys.contains(item) && it.key() == own.value();
}

bool TAfrDicItems::ReadItem(void* item, int32_t fSeek) { return ReadVia(OnReadItem, FOwner, item, Size(), fSeek); }

bool TAfrDicItems::WriteItem(const void* item, int32_t fSeek, bool deleted)
{
    // Set before the write, since TypeUndo picks the undo type from this flag.
    FDelete = deleted;
    return WriteVia(OnWriteItem, FOwner, item, Size(), TypeUndo(), fSeek);
}

// ------------------------------------------------------------ TAfrListItems

void TAfrListItems::SetDefaultPrefixFormat(uint8_t value) { gDefaultPrefixFormat = value; }

// The record type decides which register of used names exists: FUsedCirNumbers for circuits,
// FUsedNumbers for the other types. One of the two is therefore null, and the methods below test
// the pointers before use.
TAfrListItems::TAfrListItems(TAfrListOwner* owner, int32_t nbMax, uint8_t aTypeRec)
    : FOwner(owner), FMaxItems(nbMax), FTypeRec(aTypeRec), FDic(owner, nbMax, aTypeRec)
{
    if (SizeRec(aTypeRec) == 0)
        throw EFerFile(QStringLiteral("Impossible de créer une liste sans items"));
    const uint8_t digits = ClampPrefixFormat(owner ? owner->PrefixFormat() : gDefaultPrefixFormat);
    // The registers keep a callback bound to this list's address, so the list must stay where it
    // was built.
    auto refresh = [this](const QString& curDistr) { ActualizePrefix(curDistr); };
    if (aTypeRec == kRecCirFirst) {
        FUsedCirNumbers = std::make_unique<TAutoNameCir>(aTypeRec);
        FUsedCirNumbers->SetPrefixFormat(digits);
        FUsedCirNumbers->SetActualizePrefix(refresh);
    } else {
        FUsedNumbers = std::make_unique<TAutoName>(aTypeRec);
        FUsedNumbers->SetPrefixFormat(digits);
        FUsedNumbers->SetOnActualizePrefix(refresh);
    }
}

TAfrListItems::~TAfrListItems() = default;

void TAfrListItems::Clear()
{
    // The dictionary holds plain pointers, so it is emptied before the items they designate are
    // freed.
    FDic.Clear();
    FItems.clear();
    FPosition = 0;
    ++FRevision;
    ++FOrderRevision;
}

void TAfrListItems::RaiseIndexError(int index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// The vector owns the items through pointers, so the address returned stays valid while the list
// grows or is reordered, until the item is deleted or the list cleared.
TIdx* TAfrListItems::Add()
{
    FItems.push_back(std::make_unique<TIdx>());
    ++FRevision;
    // An item added at the end leaves the others where they were: known positions grow by it.
    const bool known = FPositionsRevision == FOrderRevision;
    // Whether the positions were current is noted before this line, which would make them look out
    // of date.
    ++FOrderRevision;
    if (known) {
        FPositions.emplace(FItems.back().get(), int(FItems.size()));
        FPositionsRevision = FOrderRevision;
    }
    return FItems.back().get();
}

// Makes room for an empty item and returns the count, which stays the same when the list is full:
// that is how a caller sees the refusal. An index past the end is brought back, also for the
// caller: 9 in a list of 5 becomes 6.
int TAfrListItems::InsertItem(int& index)
{
    if (index < 1)
        RaiseIndexError(index);
    if (Count() >= FMaxItems) {
        const QString msg = QStringLiteral("List capacity out of bounds (%1)").arg(Count());
        if (FOwner)
            FOwner->ShowMessageEx(msg);
        return Count();
    }
    index = std::min(index, Count() + 1);
    FItems.insert(FItems.begin() + (index - 1), std::make_unique<TIdx>());
    ++FRevision;
    ++FOrderRevision;
    return Count();
}

// Only checks the range: an index from 1 to FMaxItems passes and the count comes back unchanged.
int TAfrListItems::MajIdx(int index, int32_t aSeek, void* value)
{
    if (index < 1)
        RaiseIndexError(index);
    if (index > FMaxItems)
        throw EListErrorFerlan(QStringLiteral("List capacity out of bounds (%1)").arg(index));
    return Count();
}

// Creates or refreshes the index entry of a record. The index must designate an existing item or
// the place just after the last. The header is written into the caller's buffer here, but the
// record itself is not written to the file.
TIdx* TAfrListItems::IndexRecord(int index, int32_t aSeek, void* record, uint8_t recept, const QString& repere,
                                 const QString& guid, const QString& dicKey)
{
    TIdx* item = GetIdx(index);
    if (!item) {
        if (index != Count() + 1)
            RaiseIndexError(index);
        item = Add();
    }
    const TDebRec header = MakeDebRec(recept, 0);
    const bool initializing = FOwner && FOwner->DocState() == tsInitialize;
    int32_t offset = aSeek;
    // Three cases: a seek given by the caller is used as it is; without one, an item that has a
    // place keeps it; an item without a place is new and gets one.
    if (offset == 0 && item->IdxSeek == 0) {
        // A new record goes where the list of free places says, or to the end of the file when
        // there is no such list. Without an owner the offset stays 0.
        TListLibre* libre = FOwner ? FOwner->RecLibre() : nullptr;
        offset = libre ? libre->GetRecLibre(header, recept) : (FOwner ? FOwner->AfrFileSize() : 0);
        item->Nouveau = true;
    } else if (offset == 0) {
        offset = item->IdxSeek;
    }
    // Offset 0 is stored only while the document is being initialised; otherwise the item keeps
    // its former seek.
    if (offset != 0 || initializing)
        item->IdxSeek = offset;
    FDic.RemoveItem(item); // a renamed record leaves its old key
    const auto before = item->Repere;
    item->Repere.setText(repere);
    // The gathered names are told only when the text really changes, so they need not be gathered
    // anew each time a record is indexed under the same name.
    if (!before.sameText(item->Repere))
        nameindex::NameWritten(*this);
    item->GUID.setText(guid);
    item->Recept = recept;
    // The buffer must begin with a TDebRec, whose bytes are overwritten here.
    std::memcpy(record, &header, sizeof header);
    FDic.Add(dicKey, item);
    if (FUsedCirNumbers)
        FUsedCirNumbers->SetUniqueName(recept, repere.toUpper(), true);
    else
        SetUniqueName(repere.toUpper(), true);
    return item;
}

int TAfrListItems::DeleteItem(int index, bool forceDel)
{
    if (index < 1 || index > Count())
        RaiseIndexError(index);
    TIdx* item = FItems[index - 1].get();
    // The name is copied because the item is freed further down.
    const QString repere = item->Repere.text();
    try {
        if (AutoUniqueName) {
            if (FUsedNumbers && FUsedNumbers->HasUsedNumbers())
                SetUniqueName(repere, false);
            if (FUsedCirNumbers && FUsedCirNumbers->CirType2NamesList(item->Recept).HasUsedNumbers())
                FUsedCirNumbers->SetUniqueName(repere, false);
        }
    } catch (...) {
        // Freeing a name never stops a deletion.
    }
    // The dictionary must not keep a pointer to a freed item.
    FDic.RemoveItem(item);
    // This frees the item and moves those after it down one place: pointers to the others stay
    // good, but their known positions do not.
    FItems.erase(FItems.begin() + (index - 1));
    ++FRevision;
    ++FOrderRevision;
    return Count();
}

bool TAfrListItems::Efface(int index, bool forceDel)
{
    const int before = Count();
    return DeleteItem(index, forceDel) < before;
}

// An index outside the list gives null instead of an error. Other methods rely on it: GetIdx(0),
// after a search that found nothing, is simply null.
TIdx* TAfrListItems::GetIdx(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return FItems[index - 1].get();
}

void TAfrListItems::SetIdx(int index, const TIdx& value)
{
    // The item is copied as raw bytes, so TIdx must remain a flat record without owned memory. An
    // index outside the list changes nothing.
    if (TIdx* item = GetIdx(index))
        std::memcpy(static_cast<void*>(item), &value, sizeof(TIdx));
    // A set item stays where it was: the positions hold.
    ++FRevision;
}

// Gives the position from 1, or 0 for null or for an item that is not in the list. The table of
// positions is rebuilt on demand, when FOrderRevision has moved on and the item is not found close
// to its old place.
int TAfrListItems::PositionOf(const TIdx* item) const
{
    if (!item)
        return 0;
    if (FPositionsRevision != FOrderRevision) {
        // Items that came or went since the positions were built moved the
        // others by a few places: the item is looked for around its old place
        // first, so that a run of deletions rebuilds the positions only now
        // and then instead of at every look-up.
        if (const auto stale = FPositions.find(item); stale != FPositions.end()) {
            // An item known at 8 is found at 6 once two items before it are gone, on the third
            // turn (d = 2). The old table may still hold freed addresses, so a place counts only
            // if the live list has this very item there.
            const int size = int(FItems.size());
            const int old = stale->second;
            for (int d = 0; d <= kStalePositionReach; ++d)
                for (const int p : {old - d, old + d})
                    if (p >= 1 && p <= size && FItems[size_t(p - 1)].get() == item)
                        return p;
        }
        FPositions.clear();
        FPositions.reserve(FItems.size());
        for (size_t i = 0; i < FItems.size(); ++i)
            FPositions.emplace(FItems[i].get(), int(i) + 1);
        FPositionsRevision = FOrderRevision;
    }
    const auto found = FPositions.find(item);
    return found == FPositions.end() ? 0 : found->second;
}

// Shared by both searches. It sets FPosition before each call, so the cursor stays on the item
// that stopped the walk, or on the last one visited. Count() is read again at each turn.
int TAfrListItems::Walk(int from, const TIterProc& proc)
{
    for (int i = std::max(from, 0); i < Count(); ++i) {
        FPosition = i;
        bool result = false;
        proc(this, FItems[i].get(), result);
        if (result)
            return i;
    }
    return -1;
}

// Searches from the start and gives an index from 0, the cursor being put back afterwards. It
// needs a search text, such as one left by NoItem; without it the answer is -1.
int TAfrListItems::FirstThat(const TIterProc& proc)
{
    if (FSearchItem.isEmpty() || !proc)
        return -1;
    CursorGuard guard(FPosition);
    return Walk(0, proc);
}

int TAfrListItems::FindNext(const TIterProc& proc)
{
    if (FSearchItem.isEmpty() || !proc)
        return -1;
    const int32_t start = FPosition;
    const int found = Walk(start, proc);
    // A walk without success has moved the cursor to the last item, so it is put back; a success
    // leaves it on the item found.
    if (found < 0)
        FPosition = start;
    return found;
}

bool TAfrListItems::MatchSearchItem(const TIdx& item) const { return SameRef(item.Repere, FSearchItem); }

// Gives the position of the first item that matches, or 0. If the dictionary leads to position 7,
// only items 1 to 6 are compared: a match at 3 gives 3, none gives 7.
int TAfrListItems::NoItem(const QString& value)
{
    // Kept even when the gathered names answer, because MatchSearchItem, FirstThat and FindNext
    // read it.
    FSearchItem = value;
    // While a work keeps the names of this list gathered, they answer.
    if (int position = 0; nameindex::Lookup(*this, value, position))
        return position;
    // The dictionary points at an item of that name at once: when the list's
    // own match takes it, the first match is that item unless one before it
    // matches too, so only the items before it are looked at.
    int end = Count();
    int named = 0;
    TIdx* item = nullptr;
    // The match is checked again because IndexRecord takes the dictionary key apart from the name,
    // so an item found by key may bear another name.
    if (FDic.TryGetIdx(value, item))
        if (const int p = PositionOf(item); p > 0 && MatchSearchItem(*FItems[size_t(p - 1)])) {
            end = p - 1;
            named = p;
        }
    for (int i = 0; i < end; ++i)
        if (MatchSearchItem(*FItems[size_t(i)]))
            return i + 1;
    return named;
}

int TAfrListItems::NoItemByGUID(const QString& value)
{
    FSearchItem = value;
    for (int i = 0; i < Count(); ++i)
        if (SameRef(FItems[i]->GUID, value))
            return i + 1;
    return 0;
}

int TAfrListItems::NumItem(const QString& guid, const QString& repere, const QString& tableau)
{
    // An empty GUID would match every item without one.
    const int byGuid = guid.isEmpty() ? 0 : NoItemByGUID(guid);
    // The GUID decides when it is found; the name serves only when the GUID is empty or unknown.
    return byGuid > 0 ? byGuid : NoItem(repere);
}

bool TAfrListItems::DoublonGUID(const QString& guid)
{
    FSearchItem = guid;
    // Counts up to the second item with this GUID and stops there; a single one is no duplicate.
    int n = 0;
    for (const auto& item : FItems)
        if (SameRef(item->GUID, guid) && ++n >= 2)
            return true;
    return false;
}

bool TAfrListItems::VerifDoublon(const QString& repere, TWState wState, const QString& ref)
{
    // While a work keeps the names of this list gathered, they answer when
    // only the count of the items of that name decides.
    if (wState != wt_NewIdx) {
        if (bool repeated = false; nameindex::Repeated(*this, repere, repeated))
            return repeated;
    } else if (ref.isEmpty()) {
        if (int position = 0; nameindex::Lookup(*this, repere, position))
            return position > 0;
    }
    // A name for a new item is taken as soon as one item bears it. In the other states the item
    // being checked is itself in the list, so it takes two.
    const int threshold = wState == wt_NewIdx ? 0 : 1;
    int n = 0;
    for (const auto& item : FItems) {
        if (!SameRef(item->Repere, repere))
            continue;
        ++n;
        // With a reference given, an item that bears the name but is fed by that same circuit is
        // taken off the count again: alone it leaves n at 0, and the name is not reported.
        if (wState == wt_NewIdx && !ref.isEmpty()) {
            // A new distribution of the same name and feeding circuit is the same one.
            if (FTypeRec == kRecTab) {
                if (SameRef(ref, item->Distrib.AmontN.text()) || SameRef(ref, item->Distrib.AmontS.text()))
                    --n;
            } else if (FTypeRec == kRecKan || FTypeRec == kRecTransfo) {
                if (SameRef(ref, item->Distrib.AmontN.text()))
                    --n;
            }
        }
        if (n > threshold)
            return true;
    }
    return false;
}

bool TAfrListItems::SetUniqueName(const QString& name, bool value)
{
    bool result = false;
    if (FUsedNumbers)
        result = FUsedNumbers->SetUniqueName(name, value);
    if (FUsedNumbersAutreDistrib)
        result = FUsedNumbersAutreDistrib->SetUniqueName(name, value);
    return result;
}

// Enters the names of the items present into the register of used names. An empty curDistr takes
// them all; otherwise FUsedNumbers gets only those fed by curDistr, while circuits are entered
// whatever it is.
void TAfrListItems::ActualizePrefix(const QString& curDistr)
{
    for (const auto& item : FItems) {
        const QString name = item->Repere.text().toUpper();
        // AmontN of a distribution and TabAmont of a circuit share their place.
        if (FUsedNumbers && (curDistr.isEmpty() || SameRef(item->Distrib.AmontN, curDistr)))
            FUsedNumbers->SetUniqueName(name, true);
        if (FUsedCirNumbers)
            FUsedCirNumbers->CirType2NamesList(item->Recept).SetUniqueName(name, true);
    }
}

void TAfrListItems::SetTypeRec(uint8_t value)
{
    FTypeRec = value;
    // The dictionary works out record size and undo type from its own copy of the type, so both
    // must change together.
    FDic.SetTypeRec(value);
    const uint8_t maxLength = TAutoName::MaxLengthOfType(value);
    if (FUsedNumbers)
        FUsedNumbers->SetMaxLength(maxLength);
    if (FUsedCirNumbers)
        FUsedCirNumbers->SetMaxLength(maxLength);
}

bool TAfrListItems::IsDistributionList() const
{
    return FTypeRec == kRecTab || FTypeRec == kRecKan || FTypeRec == kRecTransfo;
}

// Marks the distributions downstream of repere, going down from each one to those it feeds. If T1
// has a circuit C1 that feeds T2, T2 is marked and the method calls itself for T2. loopCount is
// shared by the whole descent and counts the calls.
void TAfrListItems::SetARecalTab(const QString& repere, bool isNorm, bool aRecalcCirAlim, int& loopCount)
{
    if (!IsDistributionList() || !FOwner)
        return;
    FOwner->SetTousArecalculer(repere);
    ++loopCount;
    TAfrListItems* circuits = FOwner->CircuitList();
    if (!circuits)
        return;
    for (int i = 0; i < Count(); ++i) {
        FOwner->ProcessMessages();
        TIdx* item = FItems[i].get();
        const QString feeder = isNorm ? item->Distrib.AmontN.text() : item->Distrib.AmontS.text();
        const int p = circuits->NoItem(feeder);
        const TIdx* cir = circuits->GetIdx(p);
        // The feeding circuit must start from repere itself; a feeder that is unknown or belongs
        // to another distribution leaves the item out.
        if (!cir || !SameRef(cir->Cir.TabAmont, repere))
            continue;
        const QString itemRepere = item->Repere.text();
        if (item->Etat == kEtatARecalculer) {
            item->Etat = kEtatDejaVu;
        } else if (item->Etat != kEtatDejaVu) {
            // An item reached a second time (state 16) is not entered again, so
            // that a loop of distributions cannot recurse without end.
            item->Etat = kEtatARecalculer;
            FOwner->CheckNodeStateIndex(itemRepere, false);
            if (aRecalcCirAlim)
                FOwner->AReCalculerCirAlimTab(repere, false);
            SetARecalTab(itemRepere, isNorm, aRecalcCirAlim, loopCount);
        }
        // Three calls for 12 items show 25 %. A descent may make more calls than this list has
        // items, hence the cap at 100.
        const double ratio = Count() > 0 ? static_cast<double>(loopCount) / Count() * 100.0 : 100.0;
        FOwner->Progress(QStringLiteral("Distribution à recalculer : ") + itemRepere,
                         std::min(100, static_cast<int>(std::nearbyint(ratio))));
    }
}

// Carries the marks left in the index by SetARecalTab over to the records, through the owner.
void TAfrListItems::MajRecalcTab()
{
    if (!IsDistributionList() || !FOwner)
        return;
    for (const auto& item : FItems)
        if (item->Etat == kEtatARecalculer)
            FOwner->MarkDistributionRecordToRecalc(item->Repere.text(), item->Recept);
}

// Gives the first distribution, in list order, that the circuit feeds by either of its two
// sources, or an empty text when there is none.
QString TAfrListItems::TabSuivCir(const QString& repere) const
{
    if (!IsDistributionList())
        return {};
    for (const auto& item : FItems)
        if (SameRef(item->Distrib.AmontN, repere) || SameRef(item->Distrib.AmontS, repere))
            return item->Repere.text();
    return {};
}

QString TAfrListItems::TabSuivCirMode(const QString& repere, bool isNorm, uint8_t modeLoc) const
{
    if (!IsDistributionList())
        return {};
    for (const auto& item : FItems) {
        const auto& d = item->Distrib;
        const bool fedN = SameRef(d.AmontN, repere);
        // Three ways to qualify: an item other than kRecTab fed through AmontN whose ModeSecTab is
        // 2 or equals modeLoc; any item fed through AmontN when isNorm is set or the list is of
        // type kRecKan; an item fed through AmontS when isNorm is not set.
        if ((item->Recept != kRecTab && fedN && (d.ModeSecTab == 2 || d.ModeSecTab == modeLoc)) ||
            (fedN && (isNorm || FTypeRec == kRecKan)) || (SameRef(d.AmontS, repere) && !isNorm))
            return item->Repere.text();
    }
    return {};
}

void TAfrListItems::CopyList(TAfrListItems& listDest, bool clearList) const
{
    if (clearList)
        listDest.Clear();
    // Each copy is an item of its own, added after those the destination still holds.
    for (const auto& item : FItems)
        std::memcpy(static_cast<void*>(listDest.Add()), item.get(), sizeof(TIdx));
}

// Each entry of order is the present position of the item that is to come at that place: {3, 1, 2}
// turns A, B, C into C, A, B.
bool TAfrListItems::Reorder(const std::vector<int>& order)
{
    if (order.size() != FItems.size())
        return false;
    // The whole order is checked before anything moves, so a position out of range or given twice
    // leaves the list untouched.
    std::vector<bool> seen(FItems.size(), false);
    for (const int p : order) {
        if (p < 1 || p > Count() || seen[size_t(p - 1)])
            return false;
        seen[size_t(p - 1)] = true;
    }
    std::vector<std::unique_ptr<TIdx>> items;
    items.reserve(FItems.size());
    // Only the owning pointers move; the items keep their addresses, and the dictionary stays
    // valid as it is.
    for (const int p : order)
        items.push_back(std::move(FItems[size_t(p - 1)]));
    FItems = std::move(items);
    ++FRevision;
    ++FOrderRevision;
    return true;
}

bool TAfrListItems::ReadItem(void* item, int32_t fSeek) { return ReadVia(OnReadItem, FOwner, item, Size(), fSeek); }

// Reads some bytes of a stored record without the rest. False means that the caller must read the
// whole record instead.
bool TAfrListItems::ReadStoredPart(int index, int32_t offset, int32_t size, void* out) const
{
    const TIdx* item = GetIdx(index);
    // An assigned event serves whole records, so it rules out a partial read. The end is tested by
    // subtraction, which cannot overflow as offset + size could: in a record of 200 bytes, 20
    // bytes from 180 pass and 21 do not.
    if (OnReadItem || !FOwner || !item || item->IdxSeek < fixedpart::kFixedPartSize || offset < 0 || size <= 0 ||
        offset > Size() - size)
        return false;
    try {
        return FOwner->ReadAff(out, size, item->IdxSeek + offset);
    } catch (const EFerError&) {
        // The whole read meets the error again, and tells it as it does.
        return false;
    }
}

bool TAfrListItems::WriteItem(const void* item, int32_t fSeek, bool deleted)
{
    FDelete = deleted;
    return WriteVia(OnWriteItem, FOwner, item, Size(), TypeUndo(), fSeek);
}

} // namespace fer
