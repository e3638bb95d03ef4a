#pragma once
// The busbar trunkings of a project: their index entries, the trunking fed by
// a circuit, their current sums and the terminal block of each record.
#include "document/afr_list_items.h"
#include "records/rec_kan.h"

#include <QString>

namespace fer {

// Reads into rec (zero-filled first) the trunking record of `mark`; zero for an unknown mark.
void LitKanDic(TAfrDicItems& dic, const QString& mark, TRecKan& rec);
// Writes rec at the offset of `mark`; nothing for an unknown mark.
void EcritKanDic(TAfrDicItems& dic, const QString& mark, const TRecKan& rec);

class TListKanaPrefs : public TAfrRecordList<TRecKan> {
public:
    explicit TListKanaPrefs(TAfrListOwner* owner);
    // Brings entry `index` into line with a trunking record (kind 27); see the board list.
    int MajIdx(int index, int32_t aSeek, void* value) override;
    // Deletes the trunking's circuits, then the trunking (slot freed and journalled, tab removed).
    int DeleteItem(int index, bool forceDel) override;
    bool DeleteFreesSlot() const override { return true; }

    // Outside loading, a trunking whose mark is known updates entry `no`; else it is appended.
    int Add(int no, int32_t aSeek, TRecKan& rec);
    using TAfrListItems::Add;

    // Position of the busbar trunking fed by circuit `repCir`, 0 when none.
    int Aval(const QString& repCir) const;
    // Position in the circuit list of the trunking's feeder, 0 when unknown.
    int NoCirAlimTab(const QString& mark);
    int NumKanAval(const QString& repCir) const;
    QString KanAval(const QString& repCir) const;
    void CirRenamed(const QString& oldName, const QString& newName);

    void SigmaIComplet();
    void SigmaIK(TRecKan& rec);
    void SigmaIKN(TRecKan& rec);
    void SigmaIKS(TRecKan& rec);
    // Clear the balance values that the trunking's mode makes stale (without
    // testing them first); true when the mode asked for it.
    bool NettoyerBilanNormal(TRecKan& rec, bool toSave);
    bool NettoyerBilanSecours(TRecKan& rec, bool toSave);

    // Locked when its feeder circuit is.
    bool IsKanaVerrouille(const QString& mark);
    QString ListeAmontsPossibles(const QString& amontsExclus, uint8_t modeDist) const;
    void DeleteBornier(const QString& distribution, const QString& bornier);
    void RenameBornier(const QString& distribution, const QString& oldName, bool conserverBornes,
                       const QString& newName);
    void RenameBornierEx(const QString& distribution, const QString& oldName, bool conserverBornes,
                         const QString& newName);

    bool ConserverIndexBrule = false;
};

} // namespace fer
