#pragma once
// What the working-copy writer asks of the project's undo journal before each
// record write: whether the write is journaled, and the making of its entry.
#include <cstdint>

class QFile;

namespace fer {

// Pending deletion of an index item: its 1-based position in its list and the
// undo type that names the list (0 = none).
struct TItemToDel {
    int16_t Item = 0;
    int16_t Mother = 0;
};

class TUndoRecorder {
public:
    virtual ~TUndoRecorder() = default;

    // An action is open and writes of this undo type are journaled.
    virtual bool UndoActif(uint16_t typUndo) const = 0;
    virtual TItemToDel ItemToDel() const = 0;
    virtual void SetItemToDel(const TItemToDel& item) = 0;
    // Reads `size` bytes at the file's current position into the entry buffer;
    // returns the count read.
    virtual int32_t ChargeBufUndo(QFile& file, int32_t size) = 0;
    // The same from `size` bytes in memory; 0 when this journal takes its
    // bytes from the file only (the writer then reads them there).
    virtual int32_t LoadBufUndo(const void* bytes, int32_t size)
    {
        (void)bytes, (void)size;
        return 0;
    }
    // Turns the entry into a creation entry of `rec`; returns the size to journal.
    virtual int32_t ComputeNewRec(uint16_t& typUndo, bool addFile, const void* rec) = 0;
    virtual bool WriteUndoEntry(int32_t size, uint16_t typUndo, int32_t offset) = 0;
    virtual void EscapeUndo() = 0;
    // Journals `size` bytes of `data` as an entry of `typUndo` at `offset`
    // (for what is no write of the working copy); false when no action is
    // open or the entry could not be written.
    virtual bool JournalData(const void* data, int32_t size, uint16_t typUndo, int32_t offset)
    {
        (void)data, (void)size, (void)typUndo, (void)offset;
        return false;
    }
};

} // namespace fer
