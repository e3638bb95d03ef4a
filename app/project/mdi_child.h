#pragma once
// The project window and its document: the working copy of the project file,
// the record lists, and the record read/write path that every change takes.
// The record logic is plain member functions, usable without showing the window.
#include "project/afr_list_owner.h"
#include "project/afr_list_items.h"
#include "project/list_libre.h"
#include "project/records/certify.h"
#include "project/records/info_afr.h"
#include "project/records/preferences_afr.h"

#include <QFile>
#include <QWidget>
#include <functional>
#include <memory>

namespace fer {

struct TRecCir;

// Highest circuit number of the circuit list; numbers above address associated circuits.
inline constexpr int kMaxCirNumber = 32766;
inline constexpr int kAssocCirBase = 32767;

class TMDIChild : public QWidget, public TAfrListOwner {
    Q_OBJECT
public:
    explicit TMDIChild(QWidget* parent = nullptr);
    ~TMDIChild() override;

    // ---- working copy
    const QString& TmpFileName() const { return FTmpFileName; }
    void SetTmpFileName(const QString& name) { FTmpFileName = name; }
    // Opens the working copy for reading and writing (an existing file only).
    bool OpenAff();
    void FClose();
    bool AffIsOpen() const { return FhTmpFileAfr && FhTmpFileAfr->isOpen(); }
    // The file being saved, already open, that record writes go to while tsStoring.
    void SetFileAfr(QFile* file) { FhFileAfr = file; }

    bool ReadAff(void* rec, int32_t size, int32_t fSeek) override;
    int32_t WriteAff(const void* rec, int32_t size, int32_t fSeek, uint16_t typUndo) override;
    int32_t AfrFileSize() override;
    // For an item undo type: the Nouveau flag of the record's index item, cleared
    // (true when the record has no item yet); false for other undo types.
    bool GetAndClearNouveau(const void* rec, uint16_t typUndo);
    bool IsOlderFileVersion() const;
    int MajTabCirMaj(int posCir, const TRecCir& aRec);
    // Rewrites the information record when its record counters changed.
    void EcritInfosAfr();

    // ---- document state
    TDocState DocState() const override { return FDocState; }
    void SetDocState(TDocState state) { FDocState = state; }
    bool AffModified() const override { return FAffModified; }
    void SetAffModified(bool value) override { FAffModified = value; }
    TItemToDel ItemToDel() const override;
    void SetItemToDel(const TItemToDel& item) override;
    void SetUndoRecorder(TUndoRecorder* undo) { FFerUndo = undo; }
    TUndoRecorder* FerUndo() const { return FFerUndo; }

    // ---- messages
    bool InDebug() const override { return FInDebug; }
    void SetInDebug(bool value) { FInDebug = value; }
    // Warnings of checks and calculations: dropped when alerts are ignored, else
    // given to the calculation log when one is attached, else shown.
    bool Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type) override;
    using TWarningSink = std::function<bool(const QString&, const QString&, int, TMsgDlgType)>;
    void SetWarningSink(TWarningSink sink) { FWarningSink = std::move(sink); }
    bool FIgnorerAlerte = false;
    void ShowMessageEx(const QString& msg) override;

    // ---- lists
    uint8_t PrefixFormat() const override { return FOptGen.OptPrefix.PrefixBase.PrefixFormat; }
    TAfrListItems* CircuitList() override { return FCircuits.get(); }
    TListLibre* RecLibre() override { return FRecLibre.get(); }
    TAfrListItems& Circuits() { return *FCircuits; }
    TAfrListItems& CircuitsAsso() { return *FCircuitsAsso; }
    TAfrListItems& Tableaux() { return *FTableaux; }
    TAfrListItems& KanaPrefs() { return *FKanaPrefs; }
    TAfrListItems& Chemins() { return *FChemins; }
    TAfrListItems& Indices() { return *FIndices; }
    TAfrListItems& AsiList() { return *FAsiList; }
    TListLibre& ListeLibre() { return *FRecLibre; }

    // Marks the distributions fed from board `repere` for recalculation.
    void RecalcDistribs(const QString& repere, bool isNorm, bool aRecalcCirAlim);

    TCertify FAutentic{};
    TInfoAfr FInfos{};
    TPreferencesAfr FOptGen{};

private:
    TAfrListItems* ListOfUndoType(uint16_t typUndo) const;
    int FindIndexItem(const void* rec, uint16_t typUndo, TAfrListItems*& list) const;
    void TraceWrite(const void* rec, int32_t size, int32_t fSeek);

    std::unique_ptr<QFile> FhTmpFileAfr;
    QFile* FhFileAfr = nullptr;
    QString FTmpFileName;
    TDocState FDocState = tsNone;
    TUndoRecorder* FFerUndo = nullptr;
    bool FAffModified = false;
    bool FInDebug = false;
    TWarningSink FWarningSink;

    std::unique_ptr<TAfrListItems> FCircuits, FCircuitsAsso, FTableaux, FKanaPrefs, FChemins, FIndices, FAsiList;
    std::unique_ptr<TListLibre> FRecLibre;
};

} // namespace fer
