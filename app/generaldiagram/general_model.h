#pragma once
// The model of the general single-line diagram: the tree of nodes read from
// the project (the supplies, the circuits, the distributions they feed), the
// drawn cells of the grid (one per occupied cell), and the label cells, with
// their lookups by mark, by index and by cell.
#include "records/rec_cir.h"
#include "symbols/symbols.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace fer {

// A width not computed yet.
inline constexpr int kWidthNotComputed = -2147483647;
// Cells drawing the distribution fed by a node carry its index plus this.
inline constexpr int kDistribIndex = 10000;
// First symbol of the system library in a cell (its id there is the value minus 254).
inline constexpr int kSystemSymbol = 256;

struct TCir {
    TCir* TabAmont = nullptr; // node carrying the upstream distribution
    TCir* Amont = nullptr;    // parent in the tree
    TCir* Aval = nullptr;     // first child
    TCir* Prev = nullptr;
    TCir* Next = nullptr;
    QString NomCir;
    QString Designation;
    uint8_t Recept = 0;
    TSymbolLine Symboles;
    int LargTab = 0, LargTot = 0, NbCirAval = 0;
    int32_t FileSeek = 0;
    int NoIndex = 0;
    uint8_t ProtTab = 0, ProtUCTab = 0, ProtCir = 0, ProtUCCir = 0;
    uint8_t aRecalc = 0;
    bool Locked = false;
    QString NomTab;
    float IDispoTab = 0;
    QString Consommation;
    uint8_t Mode = 0;
    TTypeCalcul TypeCalculCir = TTypeCalcul::tc_Complet;
    int LargeurGauche = kWidthNotComputed, LargeurDroite = kWidthNotComputed;
    int LargeurGaucheReelle = 0, LargeurDroiteReelle = 0;
    int DeportAGauche = 0, DeportADroite = 0;
    int Index = 0;
    int Niveau = 0;
    uint8_t NbArrivees = 0;
    TTypeCalcul TypeCalculAval = TTypeCalcul::tc_Complet;
    // The circuit entry's upstream board and busbar (empty for the pseudo nodes).
    QString EntryTabAmont, EntryJdbAmont;
};

struct TCirData {
    int X = 0, Y = 0;
    int Symbole = 0;
    uint8_t Errone = 0;
    bool Locked = false;
    int Index = 0;
    QString Repere;
    bool TextVert = false;
    TTypeCalcul TypeCalculCir = TTypeCalcul::tc_Complet;
};

struct TCirEtiq {
    int X = 0, Y = 0;
    int Index = 0;
    QStringList Etiquettes, Invites, Valeurs;
    uint8_t EKind = 0, CKind = 0;
    QString Etiq;
};

class TListCollCir {
public:
    int Count() const { return int(FItems.size()); }
    TCir* Add();
    TCir* At(int i) const { return FItems.at(size_t(i)).get(); }
    void Clear();
    // Removes a node (its links are the caller's).
    void Delete(TCir* node);
    TCir* FindCir(const QString& repere) const;
    TCir* FindCirByIndex(int index) const;
    int IndexOf(int index) const;
    TCir* FindFils(const TCir* pere, int noFils) const;
    // The node feeding the distribution `nomJdbAmont`: a sub-busbar when
    // isAmontJdB, else a board, trunking or transformer feeder; with
    // `nomTabAmont`, its upstream board must be that distribution; without it,
    // the node must belong to the supply view `view` (0 normal, 1 backup).
    TCir* FindCirTab(const QString* nomTabAmont, const QString& nomJdbAmont, bool isAmontJdB, int view) const;
    // A mark takes the last node bearing it, an index the first.
    void RebuildDictionaries();
    void EnterName(TCir* node) { FByName.insert(node->NomCir.toUpper(), node); }
    void EnterIndex(TCir* node, bool replace);

private:
    std::vector<std::unique_ptr<TCir>> FItems;
    QHash<QString, TCir*> FByName;
    QHash<int, TCir*> FByIndex;
};

class TListCirData {
public:
    int Count() const { return int(FItems.size()); }
    void Clear();
    // The cell of a node at (sX, sY): created (mark, text direction, calculation
    // kind of the node) or updated (symbol, index, state, lock). `distribution`:
    // the cell draws the distribution fed by the node (index + 10000).
    TCirData* SetData(int sX, int sY, const QString& name, const TCir* cir, int symbole, bool distribution = false);
    TCirData* CirDataFindItem(int x, int y);
    const TCirData* CirDataFindItem(int x, int y) const;
    // Cells in row-then-column order.
    template <typename F>
    void ForEach(F&& f) const
    {
        for (const auto& [key, cell] : FItems)
            f(cell);
    }
    template <typename F>
    void ForEachMutable(F&& f)
    {
        for (auto& [key, cell] : FItems)
            f(cell);
    }
    // The cell entered first for an index; the one with the smallest column.
    const TCirData* FindItemByIndex(int index) const;
    const TCirData* FindFirstItemByIndex(int index) const;
    int FindIndex(const QString& repere) const;
    int GetDataIndex(int x, int y) const;
    int GetSymbol(int x, int y, int emptySymbol) const;
    // Moves every cell right by `shift` (the dictionaries follow).
    void Shift(int shift);
    void RebuildDictionaries();
    int MaxX = 0, MaxY = 0, MinX = 0;

private:
    static quint64 Key(int x, int y)
    {
        return (quint64(uint32_t(y) ^ 0x80000000u) << 32) | (uint32_t(x) ^ 0x80000000u);
    }
    std::map<quint64, TCirData> FItems;
    QHash<QString, quint64> FByName;
    QHash<int, quint64> FByIndex;
    bool FHasExtent = false;
};

} // namespace fer
