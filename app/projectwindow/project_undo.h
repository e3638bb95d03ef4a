#pragma once
// The undo journal of a project window and the replay of its entries onto the
// window's working copy and lists.
#include "helpers/doc_types.h"
#include "document/undo_journal.h"

#include <QString>
#include <functional>
#include <memory>

namespace fer {

class TAfrListItems;
class TMDIChild;
struct TIdx;

class TProjectUndo : public TUndoOwner {
public:
    // The journal's file is `fileName` (in the project's working folder); the
    // window's writer journals through it from now on.
    TProjectUndo(TMDIChild& window, const QString& fileName);
    ~TProjectUndo() override;

    TFerUndo& Journal() { return *FJournal; }
    // An undoable action, unless the project is being created.
    void BeginUndo(const QString& name);
    void EndUndo();
    // Window message 1424: undoes the last 1 + wParam actions.
    void HandleUndoMessage(int wParam) { FJournal->Undo(wParam + 1); }

    // Called after the preferences were restored (the name prefixes follow them).
    std::function<void()> OnPrefsRestored;
    // Called once an undo run has replayed entries (views to rebuild).
    std::function<void(bool refresh)> OnUndone;
    // Set while an action named "Renommer" is replayed.
    bool FAnnulerRenommerEncours = false;

    void ShowMessageEx(const QString& msg) override;
    QString TempPathForAfr() override;
    void BeginUndoReplay() override;
    void EndUndoReplay(bool replayed, bool refresh) override;
    void BeginActionReplay(const QString& name) override;
    void EndActionReplay(const QString& name) override;
    bool UndoEntry(const uint8_t* rec, int32_t size, int32_t offset, uint16_t typUndo) override;

private:
    bool ReplayDeletedRecord(const uint8_t* rec, int32_t size, int32_t offset);
    bool ReplayRewrite(const uint8_t* rec, int32_t size, int32_t offset, uint16_t typUndo);
    bool ReplayCreation(const uint8_t* rec, int32_t size, int32_t offset, uint16_t typUndo);
    // The item of `list` created at `offset` with the entry's keys; 0 when none.
    int FindCreated(TAfrListItems& list, const uint8_t* keys, int32_t offset, uint16_t typUndo) const;
    // Puts a slot taken for a new record back into the free chain at its old place.
    void RelinkFreeSlot(int32_t offset, const uint8_t* oldHeader);
    // Frees the cable-mark number of the circuit record at `offset`.
    void FreeCableMark(int32_t offset);
    // The views drawn from the circuits are told that the circuits changed.
    void RefreshCircuitViews();
    void WriteBack(const uint8_t* rec, int32_t size, int32_t offset, uint16_t typUndo);

    TMDIChild& FWindow;
    std::unique_ptr<TFerUndo> FJournal;
    TDocState FSavedState = tsNone;
    QString FCurDistName;
    bool FSavedNoControle = false;
};

} // namespace fer
