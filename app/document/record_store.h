#pragma once
// Record transfer of the project window's item lists: a record is added in a
// free slot (or at the end of the working copy), rewritten in place, deleted
// (its slot joins the free chain), and its index item is kept in step with it.
#include "document/idx.h"

#include <cstdint>

namespace fer {

class TAfrListItems;
class TProjectDocument;

class TRecordStore {
public:
    explicit TRecordStore(TProjectDocument& window) : FWindow(window) {}

    // The undo type of a rewrite of a record of the list (8..13, 23).
    static uint16_t WriteUndoType(const TAfrListItems& list);
    // The list named by a pending deletion's `Mother` (an undo type), none when unknown.
    TAfrListItems* ListOfMother(uint16_t mother) const;
    // The list of records of type tRec.
    TAfrListItems* ListOfRecType(uint8_t tRec) const;

    // Appends a new record: gives it a slot and an index item (marked new) and
    // writes it; the item's 1-based position, 0 on failure.
    int AddRecord(TAfrListItems& list, void* rec);
    bool ReadRecord(TAfrListItems& list, int index, void* rec) const;
    // Rewrites record `index` in its slot and refreshes its item; the record
    // is written as the list's upkeep leaves it (marks, names, GUID).
    bool WriteRecord(TAfrListItems& list, int index, void* rec);
    // The same when the caller has just read the record as stored (`previous`,
    // which a failed write puts back into the item).
    bool WriteRecord(TAfrListItems& list, int index, void* rec, const void* previous);
    // Deletes record `index`: its slot joins the free chain, its item goes.
    bool DeleteRecord(TAfrListItems& list, int index);
    // Refreshes item `index` from `rec` (its offset `seek`; 0 for a new record,
    // which gets a slot) through the list, with the mode and state of a
    // distribution; returns the item's offset. The record takes what the
    // list's upkeep changes in it.
    int32_t MajIdx(TAfrListItems& list, int index, int32_t seek, void* rec);
    // The same for a record that must stay as it is (a record given back by
    // the undo journal): the list works on a copy.
    int32_t MajIdxOf(TAfrListItems& list, int index, int32_t seek, const void* rec);

private:
    TProjectDocument& FWindow;
};

} // namespace fer
