#pragma once
// The undo journal of a project window. While an action is open, every record
// write into the working copy first saves, in the undo file, the bytes it is
// about to overwrite. Undoing reads the entries back from the end of the file
// and hands each to the project window, which writes the bytes back and
// repairs its lists.
//
// Undo file (little-endian, no header): a sequence of actions, each the UInt16
// marker 0x4D55 followed by its entries. An entry is: Int32 offset in the
// working copy, UInt16 undo type, the n saved bytes, the 4-byte pending
// deletion (TItemToDel) and UInt16 n + 4, so that the file reads backwards.
//
// A record written again within one action is journaled at its first write
// only: replayed backwards, that entry gives the record back as it was
// before the action, whatever its later entries would have given on the way
// (a calculation writes each board several times). Any other entry over
// its bytes (a free slot's header, a creation) ends that for the slot.
//
// The bytes an action adds gather in memory and go to the file in large
// writes (when a megabyte has gathered, and before anything reads, cuts or
// measures the file): an action of thousands of record writes costs the
// file a few writes, not three calls each.
#include "document/undo_recorder.h"

#include <QByteArray>

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace fer {

inline constexpr uint16_t kUndoMarker = 0x4D55; // 'U', 'M'
inline constexpr int32_t kUndoBufSize = 65520;
inline constexpr int kUndoMaxActions = 20;

// What the journal asks of its project window.
class TUndoOwner {
public:
    virtual ~TUndoOwner() = default;
    virtual void ShowMessageEx(const QString& msg) = 0;
    // Folder of the temporary files of the project (empty: the undo file's folder).
    virtual QString TempPathForAfr() { return {}; }
    // Around an undo run: preparation, and the refresh once the entries are
    // replayed (`replayed`: at least one entry was; `refresh`: an entry asked for it).
    virtual void BeginUndoReplay() {}
    virtual void EndUndoReplay(bool replayed, bool refresh) {}
    // Around the replay of one recorded action.
    virtual void BeginActionReplay(const QString& name) {}
    virtual void EndActionReplay(const QString& name) {}
    // Replays one entry (the journal is disabled meanwhile, and ItemToDel holds
    // the entry's saved pending deletion); true when the views need a refresh.
    virtual bool UndoEntry(const uint8_t* rec, int32_t size, int32_t offset, uint16_t typUndo) = 0;
};

class TFerUndo : public TUndoRecorder {
public:
    TFerUndo(TUndoOwner* owner, const QString& fileName);
    ~TFerUndo() override;
    TFerUndo(const TFerUndo&) = delete;
    TFerUndo& operator=(const TFerUndo&) = delete;

    void DeleteUndoFile();
    const QString& UndoFileName() const { return FUndoFileName; }

    void BeginDisableUndo() { ++FUndoDisabled; }
    void EndDisableUndo();
    int32_t DisableUndo() const { return FUndoDisabled; }

    void BeginUndo(const QString& name);
    void EndUndo();
    void EscapeUndo() override;
    bool UndoInProgress() const { return FUndoActivate > 0; }
    bool AsUndo() const;
    bool UndoActif(uint16_t typUndo) const override;
    const QString& CurrentAction() const { return FUndoCurrentAction; }

    TItemToDel ItemToDel() const override { return FItemToDel; }
    void SetItemToDel(const TItemToDel& item) override { FItemToDel = item; }

    int32_t ChargeBufUndo(QFile& file, int32_t size) override;
    int32_t LoadBufUndo(const void* bytes, int32_t size) override;
    int32_t ComputeNewRec(uint16_t& typUndo, bool addFile, const void* rec) override;
    bool WriteUndoEntry(int32_t size, uint16_t typUndo, int32_t offset) override;
    // Whether the open action already holds the bytes the record of `size`
    // bytes at `offset` had before the action, in an entry of item write
    // `typUndo`: a rewrite of it within the same action then needs no entry
    // of its own (undoing, the replay ends on that first entry).
    bool RewriteJournaled(int32_t offset, int32_t size, uint16_t typUndo) const;
    bool JournalData(const void* data, int32_t size, uint16_t typUndo, int32_t offset) override;
    // The most bytes one entry holds.
    static int32_t MaxEntryData();

    // Empties the journal (a save); ignored while an action is open.
    void ClearUndo();
    // Undoes the `count` most recent actions.
    void Undo(int count);

    int Count() const { return FUndoListe.size(); }
    const QStringList& ListeUndo() const { return FUndoListe; }
    // Size of the undo file (0 without one).
    int64_t FileSize() const;
    // The bytes of the entry being made or replayed.
    const uint8_t* Buffer() const { return FUndoBuf.get(); }

private:
    void KeepLastActions();
    bool ReopenUndoFile();
    bool ReadAt(int64_t pos, void* data, int64_t size);
    void Truncate(int64_t size);
    // Where the next bytes go: the end of the file and of what gathered.
    int64_t EndPos() const;
    // Adds bytes at the end; false when what gathered could not be written.
    bool Append(const char* data, int64_t size);
    // What gathered, into the file now; false (nothing of it kept) on a failed write.
    bool FlushPending();
    // The rest of the file cannot be trusted: the journal is emptied.
    void DropAll();
    // An entry of `typUndo` over [offset, offset + size) went into the open
    // action: the record slots it overlaps are no longer known as journaled,
    // and a whole record's rewrite becomes one.
    void NoteEntry(int32_t offset, int32_t size, uint16_t typUndo);
    // Whether an entry of `typUndo` made now holds a record as it was before
    // every later rewrite of it within the action.
    bool StandsForRewrites(uint16_t typUndo) const;

    TUndoOwner* FOwner;
    std::unique_ptr<QFile> FUndo;
    QString FUndoFileName;
    std::unique_ptr<uint8_t[]> FUndoBuf;
    QString FUndoCurrentAction;
    QStringList FUndoListe;
    std::vector<int64_t> FActionStarts; // file position of each recorded action's marker
    int64_t FUndoLastPos = 0;
    // Bytes not in the file yet, which belong at FPendingAt.
    QByteArray FPending;
    int64_t FPendingAt = 0;
    // The record slots the open action journaled a rewrite of, by offset.
    struct TJournaledSlot {
        int32_t Size = 0;
        uint16_t Type = 0;
    };
    std::map<int32_t, TJournaledSlot> FRewritten;
    int32_t FUndoDisabled = 0;
    int32_t FUndoActivate = 0;
    TItemToDel FItemToDel;
};

// Opens an undo action on construction and closes it on destruction.
class TUndoStep {
public:
    TUndoStep(TFerUndo* undo, const QString& name) : FUndo(undo)
    {
        if (FUndo)
            FUndo->BeginUndo(name);
    }
    ~TUndoStep()
    {
        if (FUndo)
            FUndo->EndUndo();
    }
    TUndoStep(const TUndoStep&) = delete;
    TUndoStep& operator=(const TUndoStep&) = delete;

private:
    TFerUndo* FUndo;
};

} // namespace fer
