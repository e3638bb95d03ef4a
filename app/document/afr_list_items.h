#pragma once
// Base of the project's record lists: an ordered list of index items (TIdx),
// one per record of a kind in the working copy, with its reference dictionary,
// its automatic-name registers and its record read/write path.
#include "document/afr_list_owner.h"
#include "document/auto_names.h"
#include "document/idx.h"
#include "records/fixed_part.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace fer {

class TAfrListItems;

using TReadItemEvent = std::function<bool(void* item, int32_t sizeRec, int32_t fSeek)>;
using TWriteItemEvent = std::function<int32_t(const void* item, int32_t sizeRec, uint16_t typUndo, int32_t fSeek)>;
using TAffaireSizeEvent = std::function<int32_t()>;
// Walk callback: sets result to true to stop on `item`.
using TIterProc = std::function<void(TAfrListItems* sender, TIdx* item, bool& result)>;

// Duplicate test of a reference: an update, a new item, a rename.
enum TWState : uint8_t { wt_Update, wt_NewIdx, wt_Rename };

// Reference-to-item dictionary of a list (the items belong to the list).
class TAfrDicItems {
public:
    TAfrDicItems(TAfrListOwner* owner, int capacity, uint8_t aTypeRec);
    virtual ~TAfrDicItems() = default;

    bool TryGetIdx(const QString& key, TIdx*& value) const;
    bool ItemExists(const QString& key) const;
    // The same for a key in place (a stored field's text), without a copy.
    bool TryGetIdx(QStringView key, TIdx*& value) const;
    void Add(const QString& key, TIdx* item);
    void Remove(const QString& key);
    // Removes every key that designates `item`.
    void RemoveItem(const TIdx* item);
    // Whether `key` designates `item` and is its only key: removing the
    // item's keys and adding `key` again would leave the dictionary as it is.
    bool HoldsOnly(const TIdx* item, const QString& key) const;
    // Whether some item has more than one key.
    bool HasFurtherKeys() const { return !FMoreKeys.isEmpty(); }
    // Changes at every key added or removed: equal twice, the dictionary
    // answers alike in between.
    uint64_t Revision() const { return FRevision; }
    void Clear()
    {
        FItems.clear();
        FKeyOfItem.clear();
        FMoreKeys.clear();
        ++FRevision;
    }
    int Count() const { return static_cast<int>(FItems.size()); }

    // Full record of a reference, through the owner's record access.
    virtual bool GetRecord(const QString& key, void* rec) { return false; }
    virtual bool SetRecord(const QString& key, const void* rec) { return false; }

    bool ReadItem(void* item, int32_t fSeek);
    bool WriteItem(const void* item, int32_t fSeek, bool deleted);

    int32_t Size() const { return SizeRec(FTypeRec); }
    uint16_t TypeUndo() const;
    uint8_t TypeRec() const { return FTypeRec; }
    void SetTypeRec(uint8_t value) { FTypeRec = value; }
    TAfrListOwner* Owner() const { return FOwner; }
    TReadItemEvent OnReadItem;
    TWriteItemEvent OnWriteItem;
    TAffaireSizeEvent OnGetFileSize;

    static int32_t SizeRec(uint8_t tRec);
    static uint16_t UndoType(uint8_t tRec, bool deleted);

private:
    static QString Key(const QString& key) { return key.toUpper(); }
    TAfrListOwner* FOwner;
    uint8_t FTypeRec;
    bool FDelete = false;
    void Unlink(const TIdx* item, const QString& key);
    QHash<QString, TIdx*> FItems;
    // The key of each item, and the further keys of items that have several,
    // so that an item leaves the dictionary without a walk.
    QHash<const TIdx*, QString> FKeyOfItem;
    QMultiHash<const TIdx*, QString> FMoreKeys;
    uint64_t FRevision = 0;
};

class TAfrListItems {
public:
    // Raises EFerFile "Impossible de créer une liste sans items" for a type without size.
    TAfrListItems(TAfrListOwner* owner, int32_t nbMax, uint8_t aTypeRec);
    virtual ~TAfrListItems();
    TAfrListItems(const TAfrListItems&) = delete;
    TAfrListItems& operator=(const TAfrListItems&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear();

    // Appends a zero-filled item.
    TIdx* Add();
    // Inserts a zero-filled item before 1-based `index` (clamped to Count+1 and
    // returned there); returns the new count. A full list only shows a message.
    virtual int InsertItem(int& index);
    // Base check of the descendants' refresh of item `index` from a record.
    virtual int MajIdx(int index, int32_t aSeek, void* value);
    // Deletes the 1-based item and returns the new count.
    virtual int DeleteItem(int index, bool forceDel);
    bool Efface(int index, bool forceDel);
    // Whether DeleteItem itself hands the record's slot to the free list and
    // journals the deletion (the distribution lists), so that no caller does it again.
    virtual bool DeleteFreesSlot() const { return false; }
    // Removes the 1-based item alone (its name freed), whatever the list does
    // on a deletion: for callers that handle the record's slot themselves.
    int DeleteIndexItem(int index) { return TAfrListItems::DeleteItem(index, true); }

    // 1-based access; none outside 1..Count.
    TIdx* GetIdx(int index) const;
    void SetIdx(int index, const TIdx& value);
    // The 1-based position of an item of the list, 0 for any other pointer.
    int PositionOf(const TIdx* item) const;
    // Changes each time items are added, inserted, deleted, reordered, set
    // or cleared (not when an item's own fields are written).
    uint64_t Revision() const { return FRevision; }

    // Cursor (0-based inside).
    void First() { FPosition = 0; }
    void Next() { ++FPosition; }
    void Last() { FPosition = Count() - 1; }
    TIdx* Value() const { return GetIdx(FPosition + 1); }
    bool Eof() const { return FPosition >= Count(); }
    int32_t Position() const { return FPosition; }

    // 0-based position of the first item on which `proc` answers true, or -1.
    virtual int FirstThat(const TIterProc& proc);
    virtual int FindNext(const TIterProc& proc);
    // 1-based position of the reference, 0 when none.
    virtual int NoItem(const QString& value);
    int NoItemByGUID(const QString& value);
    virtual int NumItem(const QString& guid, const QString& repere, const QString& tableau);
    virtual bool DoublonGUID(const QString& guid);
    bool VerifDoublon(const QString& repere, TWState wState, const QString& ref);

    bool SetUniqueName(const QString& name, bool value);
    // Prefix-refresh handler of the registers: registers every existing name again.
    void ActualizePrefix(const QString& curDistr);

    // Distribution lists (26, 27, 28) only.
    void SetARecalTab(const QString& repere, bool isNorm, bool aRecalcCirAlim, int& loopCount);
    void MajRecalcTab();
    QString TabSuivCir(const QString& repere) const;
    QString TabSuivCirMode(const QString& repere, bool isNorm, uint8_t modeLoc) const;

    void CopyList(TAfrListItems& listDest, bool clearList) const;
    // Puts the items in the order of `order` (1-based positions, each exactly
    // once); the items themselves, and so the dictionary, are kept. False, and
    // nothing changed, when `order` is no such permutation.
    bool Reorder(const std::vector<int>& order);

    // Record access through the events, else through the owner.
    bool ReadItem(void* item, int32_t fSeek);
    bool WriteItem(const void* item, int32_t fSeek, bool deleted);
    // Reads `size` bytes from `offset` of the stored record of entry `index`
    // alone, through the owner, into `out`. False where the list reads its
    // records through its event, the entry has no stored record, the part lies
    // outside the record or the read fails (an error of the project's kind
    // included): the caller then reads the record whole (`out` may hold zeros).
    bool ReadStoredPart(int index, int32_t offset, int32_t size, void* out) const;

    static int32_t SizeRec(uint8_t tRec) { return TAfrDicItems::SizeRec(tRec); }
    static uint16_t UndoType(uint8_t tRec, bool deleted) { return TAfrDicItems::UndoType(tRec, deleted); }

    int32_t Size() const { return SizeRec(FTypeRec); }
    uint16_t TypeUndo() const { return UndoType(FTypeRec, FDelete); }
    uint8_t TypeRec() const { return FTypeRec; }
    void SetTypeRec(uint8_t value);
    TAfrListOwner* Owner() const { return FOwner; }
    int32_t MaxItems() const { return FMaxItems; }
    TAutoName* UsedNumbers() const { return FUsedNumbers.get(); }
    TAutoName* UsedNumbersAutreDistrib() const { return FUsedNumbersAutreDistrib; }
    void SetUsedNumbersAutreDistrib(TAutoName* value) { FUsedNumbersAutreDistrib = value; }
    TAutoNameCir* UsedCirNumbers() const { return FUsedCirNumbers.get(); }
    const QString& SearchItem() const { return FSearchItem; }
    void SetSearchItem(const QString& value) { FSearchItem = value; }
    TAfrDicItems& Dic() { return FDic; }

    TReadItemEvent OnReadItem;
    TWriteItemEvent OnWriteItem;
    TAffaireSizeEvent OnGetFileSize;
    int32_t libre1 = 0;
    bool AutoUniqueName = true;

    // Digit count of automatic names for lists without a project window
    // (from the settings file's preferences).
    static void SetDefaultPrefixFormat(uint8_t value);

protected:
    // The common steps of a descendant's MajIdx: the item at `index` (appended
    // at Count+1); for a record new in the working copy (aSeek 0, not indexed
    // yet) a slot from the project's free list and the Nouveau mark; IdxSeek,
    // Recept and GUID; the record's header stamped ("$DR$", `recept`); the
    // reference in the dictionary and in the name register.
    TIdx* IndexRecord(int index, int32_t aSeek, void* record, uint8_t recept, const QString& repere,
                      const QString& guid, const QString& dicKey);
    virtual bool MatchSearchItem(const TIdx& item) const;
    bool IsDistributionList() const;
    [[noreturn]] static void RaiseIndexError(int index);
    int Walk(int from, const TIterProc& proc);
    // For a descendant that adds, removes or moves FItems itself.
    void ItemsMoved()
    {
        ++FRevision;
        ++FOrderRevision;
    }

    std::vector<std::unique_ptr<TIdx>> FItems;
    int32_t FPosition = 0;
    TAfrListOwner* FOwner;
    int32_t FMaxItems;
    std::unique_ptr<TAutoName> FUsedNumbers;
    TAutoName* FUsedNumbersAutreDistrib = nullptr; // set by descendants, not owned
    std::unique_ptr<TAutoNameCir> FUsedCirNumbers;
    QString FSearchItem;
    uint8_t FTypeRec;
    bool FDelete = false;
    TAfrDicItems FDic;

private:
    uint64_t FRevision = 0;
    // Changes when items come, go or move (not when one is set in place).
    uint64_t FOrderRevision = 0;
    // The positions of the items, as of FPositionsRevision (built on demand).
    mutable std::unordered_map<const TIdx*, int> FPositions;
    mutable uint64_t FPositionsRevision = ~uint64_t(0);
    // How far from its known place an item is looked for before the positions are built again.
    static constexpr int kStalePositionReach = 64;
};

// A list of records of type R: Add indexes a record read from the file
// (index = Count + 1) through the list's MajIdx.
template <typename R>
class TAfrRecordList : public TAfrListItems {
public:
    using TAfrListItems::Add;
    using TAfrListItems::TAfrListItems;
    int Add(int index, int32_t offset, R& rec) { return MajIdx(index, offset, &rec); }

    // Zero-fills rec, then reads entry `index`; a zero record out of range.
    void GetItems(int index, R& rec)
    {
        std::memset(static_cast<void*>(&rec), 0, sizeof rec);
        if (const TIdx* item = GetIdx(index))
            ReadItem(&rec, item->IdxSeek);
    }
    // Raises "List index out of bounds (%d)" out of range or for an entry never written.
    void SetItems(int index, const R& rec)
    {
        const TIdx* item = GetIdx(index);
        if (!item || item->IdxSeek < fixedpart::kFixedPartSize)
            RaiseIndexError(index);
        WriteItem(&rec, item->IdxSeek, false);
    }
    // The record of the current entry; raises out of range.
    bool GetValue(R& rec)
    {
        std::memset(static_cast<void*>(&rec), 0, sizeof rec);
        const TIdx* item = Value();
        if (!item)
            RaiseIndexError(Position());
        return ReadItem(&rec, item->IdxSeek);
    }
    // First entry whose index mark is `mark` (ignoring case), -1 when none or empty.
    int IndexOf(const QString& mark) const
    {
        if (mark.isEmpty())
            return -1;
        for (int i = 1; i <= Count(); ++i)
            if (QString::compare(GetIdx(i)->Repere.text(), mark, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

// Reference comparison of the lists: ignoring case.
bool SameRef(const QString& a, const QString& b);
// The same for a stored reference, without copying it out.
template <std::size_t N>
bool SameRef(const WideText<N>& a, const QString& b)
{
    return a.equals(QStringView(b), Qt::CaseInsensitive);
}

} // namespace fer
