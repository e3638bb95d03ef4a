#pragma once
// What the record lists ask of the project document that owns them. The project
// document (TProjectDocument) implements it; lists owned elsewhere (the typical
// blocks of the settings) have no owner.
#include "helpers/doc_types.h"
#include "document/undo_recorder.h"

#include <QString>
#include <cstdint>

namespace fer {

class TAfrListItems;
class TListLibre;

class TAfrListOwner {
public:
    virtual ~TAfrListOwner() = default;

    // Working-copy record access.
    virtual bool ReadAff(void* rec, int32_t size, int32_t fSeek) = 0;
    virtual int32_t WriteAff(const void* rec, int32_t size, int32_t fSeek, uint16_t typUndo) = 0;
    virtual int32_t AfrFileSize() = 0;

    virtual TDocState DocState() const = 0;
    virtual bool AffModified() const = 0;
    virtual void SetAffModified(bool value) = 0;
    // The pending deletion of the undo journal (none without a journal).
    virtual TItemToDel ItemToDel() const { return {}; }
    virtual void SetItemToDel(const TItemToDel&) {}

    // Trace mode of the main window, and the calculation log.
    virtual bool InDebug() const { return false; }
    virtual bool Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type) = 0;
    // The program's information box.
    virtual void ShowMessageEx(const QString& msg) = 0;

    // Digit count of automatic names (preference OptPrefix.PrefixBase.PrefixFormat).
    virtual uint8_t PrefixFormat() const { return 1; }

    // The project's lists that the lists consult.
    virtual TAfrListItems* CircuitList() { return nullptr; }
    virtual TListLibre* RecLibre() { return nullptr; }

    // Services used by the recalculation marking of distributions.
    virtual void SetTousArecalculer(const QString& repTab) {}
    virtual void CheckNodeStateIndex(const QString& repere, bool flag) {}
    virtual void AReCalculerCirAlimTab(const QString& repere, bool flag) {}
    virtual void Progress(const QString& text, int value) {}
    virtual void ProcessMessages() {}
    // Sets the to-recalculate byte of a distribution record to 2 and writes it
    // back when it is not 2 already.
    virtual void MarkDistributionRecordToRecalc(const QString& repere, uint8_t typeRec) {}
};

} // namespace fer
