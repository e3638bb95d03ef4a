#pragma once
// The boards and LV/LV transformers of a project: their index entries, the
// distribution-tree questions on boards, the boards offered as upstream
// choices, and the terminal blocks of board records.
#include "document/afr_list_items.h"
#include "records/rec_tab.h"
#include "records/shared_enums.h"

#include <QString>

namespace fer {

// Reads into rec (zero-filled first) the board record of `mark`; zero for an unknown mark.
void LitTabDic(TAfrDicItems& dic, const QString& mark, TRecTab& rec);
// Writes rec at the offset of `mark`; nothing for an unknown mark.
void EcritTabDic(TAfrDicItems& dic, const QString& mark, const TRecTab& rec);

// Two conductor contents that may be connected to each other.
bool ContenusCompatibles(TContenu a, TContenu b);

class TListTableaux : public TAfrRecordList<TRecTab> {
public:
    explicit TListTableaux(TAfrListOwner* owner);
    // Brings entry `index` into line with a board record: kind, slot and GUID of
    // a new board, renaming of a board in the other lists and the tabs, vital
    // status, state, GUID replacement; the record takes its header and GUID.
    int MajIdx(int index, int32_t aSeek, void* value) override;
    // Deletes the board's circuits, then the board: its slot joins the free
    // list (journalled as the deletion), the supplies' main-board caches reset,
    // its tab goes. Nothing when its circuits cannot be deleted.
    int DeleteItem(int index, bool forceDel) override;
    bool DeleteFreesSlot() const override { return true; }

    // Outside loading, a board whose mark is known updates entry `no`; else it is appended.
    int Add(int no, int32_t aSeek, TRecTab& rec);
    using TAfrListItems::Add;

    // Position of the board (or transformer) fed by circuit `repCir`, 0 when none.
    int Aval(const QString& repCir) const;
    bool IsTab(const QString& name);
    bool IsTransfo(const QString& name);
    int NoTabSuivCirMode(const QString& repCir, bool isNorm) const;
    // Position in the circuit list of the board's normal (or backup) feeder, 0 when unknown.
    int NoCirAlimTab(const QString& board, bool modeNormal);
    int NumTabAval(const QString& repCir) const;
    QString TabAval(const QString& repCir) const;
    bool IsTabAlimPar2Branches(const QString& board) const;
    bool SecoursSepare(const QString& board) const;
    // A board is locked when the circuit or the source that feeds it is locked.
    bool IsTableauVerrouille(const QString& board);
    bool IsTableauVerrouille(const TIdx& entry);
    // A circuit renamed from `oldName` to `newName`: the boards it feeds follow.
    void CirRenamed(const QString& oldName, const QString& newName);

    // The balance of every board, written back.
    void SigmaIComplet();
    // Recomputes the board's sums (normal and/or backup by its mode) in rec, and
    // writes a copy cleared of stale balance values by its mark.
    void SigmaIT(TRecTab& rec);
    void SigmaITN(TRecTab& rec);
    void SigmaITS(TRecTab& rec);

    // Clear the balance values that the board's supply mode makes stale; true when
    // something was cleared (with toSave, the record is then written by its mark).
    bool NettoyerBilanNormal(TRecTab& rec, bool toSave);
    bool NettoyerBilanSecours(TRecTab& rec, bool toSave);

    // Appends to `result`, one a line (CR LF, none after the last), the boards
    // that a supply of contents polT, voltage unT and earthing neuT may feed,
    // then the new board `repTabARac` when it differs from repTab.
    void ListeTabNRaccordab(bool saufTabSelNw, const QString& repTab, QString& result, TContenu polT, int16_t unT,
                            uint8_t neuT, const QString& repTabARac);

    // The boards whose mode is 2 or `modeDist`, each followed by CR, except those of `amontsExclus`.
    QString ListeAmontsPossibles(const QString& amontsExclus, uint8_t modeDist) const;

    void DeleteBornier(const QString& distribution, const QString& bornier);
    void RenameBornier(const QString& distribution, const QString& oldName, bool conserverBornes,
                       const QString& newName);
    void RenameBornierEx(const QString& distribution, const QString& oldName, bool conserverBornes,
                         const QString& newName);

    bool ConserverIndexBrule = false;

private:
    // A new board keeps its GUID when the document keeps marks and no other board has it.
    void SettleNewGuid(TRecTab& rec, int index);
};

} // namespace fer
