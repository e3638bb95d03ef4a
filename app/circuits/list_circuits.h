#pragma once
// The circuit list and the associated-circuit list of a project: the index of
// the circuit records (marks, GUIDs, boards and busbars, states), the upkeep of
// an index entry when its record is written, the busbar tree of the current
// distribution and the queries on it, the calculation states and the
// associated-circuit queries.
#include "helpers/fer_exceptions.h"
#include "document/afr_list_items.h"
#include "records/rec_cir.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace fer {

class TProjectDocument;
class TStyleDef;
class TCirArray;

// A loop of busbars met while listing the busbars below one.
class EJdbBouclage : public EFerError {
public:
    using EFerError::EFerError;
};
// A loop of distributions (C104).
class ETabBouclage : public EFerError {
public:
    using EFerError::EFerError;
};

// Offset by which an associated circuit is addressed outside its own list.
inline constexpr int kCirAssOffset = 32767;
// Marks, board and busbar names hold at most 25 characters.
inline constexpr int kMaxMarkLength = 25;

// Callback of ARecalJdbAval: marks a distribution (and what it feeds) to recalculate.
using TARecalDistribCallback = std::function<void(TProjectDocument& doc, const QString& distribution, bool normale)>;

class TListCircuits : public TAfrRecordList<TRecCir> {
public:
    // The document is the owner when it is a project window, else the main
    // window's active project window; without either the creation fails.
    TListCircuits(TAfrListOwner* owner, bool associated);
    ~TListCircuits() override;

    // Capacity of a list for a program-wide maximum of circuits: the maximum,
    // and 20 % more (rounded half to even) for the associated list.
    static int32_t Capacity(int maxCirs, bool associated);

    bool CirsAsso() const { return FCirsAsso; }
    void SetCirsAsso(bool value);
    bool Associated() const { return FCirsAsso; }
    TProjectDocument* CurDoc() const { return FCurDoc; }

    // ---- access (1-based positions)
    // Zero-fills rec, then reads the record of entry `index`; raises the list
    // index error outside 1..Count or for an entry never written.
    void GetItems(int index, TRecCir& rec);
    void SetItems(int index, const TRecCir& rec);
    // The record of the entry at the cursor.
    bool GetValue(TRecCir& rec);
    // Every circuit naming a style that `styles` does not know takes the
    // built-in style of its kind; true when a record changed.
    bool CtrlStyleNames(TStyleDef& styles);
    // Adds or updates the entry of a record; the item count.
    int Add(int index, int32_t aSeek, TRecCir& rec);
    int InsertItem(int& index) override;
    bool CirExiste() const { return Count() > 0; }

    // ---- upkeep of an entry from its record (the record is in/out)
    int MajIdx(int index, int32_t aSeek, void* value) override;
    // The name of the distribution fed by circuit `repCir` of kind 6, 7 or 9.
    QString NommerDistribution(const QString& repCir, uint8_t typeCircuit);

    // ---- searches
    int IndexOf(const QString& repere) const;
    using TAfrListItems::NoItem;
    int NoItem(const QString& value) override;
    // Position of `circuit` on board `tableau`, 0 when none; plus 32767 in the associated list.
    int NoItem(const QString& circuit, const QString& tableau);
    int NumItem(const QString& guid, const QString& repere, const QString& tableau) override;
    int GetNbCirInTab(const QString& tab) const;
    int GetFirstLastCirInTab(const QString& tab, bool bFirst) const;
    int GetFirstLastCirInJdb(const QString& tab, const QString& jdb, bool bFirst) const;
    // Entry 0 first, then the positions of the circuits of the distribution.
    void GetCircuits(const QString& distrib, std::vector<int32_t>& list) const;

    // ---- the circuits of each board, gathered once while a scope lasts
    // While BeginBoardIndex is open (a calculation run asks for the circuits
    // of every board, some several times), the positions of the circuits
    // whose board is `tab` (as SameRef compares the names), in list order;
    // nullptr without a scope, or for a name the index does not key: the
    // caller walks the list then. The index follows the list's changes and
    // the entries' boards written through MajIdx or TabRenamed.
    const std::vector<int>* CircuitsOfBoard(const QString& tab);
    void BeginBoardIndex();
    void EndBoardIndex();
    // What the index gathered is gathered again at the next question.
    void InvalidateBoardIndex() { ++FBoardsRevision; }
    int GetNbJdb() const;
    bool JdbExist() const;

    // ---- renaming
    void Rename(const QString& oldName, const QString& newName);
    void TabRenamed(const QString& oldName, const QString& newName);
    void ClearPrefixName();
    // Deletes every item of board `tab`, from the last; false at the first one
    // that stays (a locked circuit without forceDel). True for an empty name.
    bool EffaceTabCirs(const QString& tab, bool forceDel);
    // Deletes item `index` (above 32766 in the associated list) with what
    // hangs on it: its associated circuits, the distribution it feeds (or that
    // distribution is left fed in its other supply mode), the items of its
    // busbar, its linked circuit. Locked items stay unless forceDel; the
    // questions are skipped with toutEffacer (and inDragDrop for busbars).
    // True when the item was deleted (and for a position below 1).
    bool Efface(int index, bool changeCurTab, bool inDragDrop, bool forceDel, bool toutEffacer);

    // ---- busbar name register and busbar tree (main list)
    QString GetUniqueNameJdb();
    void SetUniqueNameJdb(const QString& name, bool value);
    void DeleteJdb(const QString& jdb);
    void InsertJdb(const QString& jdbAmont, const QString& jdb);
    void InsertAJdb(const QString& jdbAmont, const QString& jdb);
    QString ExistJdb(const QString& jdb) const;
    QString ExpandJdb(const QString& jdb) const;
    int NbNiveauJdb(const QString& jdb) const;
    QString GetJdbNiveau(const QString& jdb, int niveau) const;
    void ClearJdbTree();
    const QStringList* JdbTree() const { return FJdbTree.get(); }

    // ---- busbar and distribution queries (main list)
    int SearchJdb(const QString& tab, const QString& jdb) const;
    int JdeBAval(const QString& jdb, const QString& tab) const;
    int JdbAlimCir(const TIdx& item) const;
    int CirAlimJdb(const TIdx& item) const;
    int TabAlimCir(const QString& tab) const;
    int CirAlimTab(const TIdx& item) const;
    bool CirAlimDistrib(const TIdx& item) const;
    int CherCirAlimJdbAmont(const QString& repCir);
    int Jdb2Cir(const std::vector<int32_t>& list, const QString& jdb) const;
    bool ExisteAmont(const QString& tab, const QString& jdb);
    int CircuitFromTab(const QString& distrib, uint8_t mode) const;
    bool AlimParTab(const QString& repCir);
    bool AlimParTab(const QString& repCir, bool& isTransfo);
    QString LstJdbAval(const QString& tab, const QString& jdb);
    QString LstCirJdbAmont(const QString& tab, const QString& jdb) const;
    QString LstJdbOfDist(const QString& distrib, int& count) const;
    bool ExistJdbAmont(const TRecCir& rec, QString& list);
    // Display order of the board's items in a[1..n]; returns n.
    int TriCircuit(const QString& tab, std::vector<int32_t>& a);
    QString Descendance(const QString& distrib, uint8_t mode);
    void UpdateCirAvalSJDB_CEP(const QString& distrib, const QString& jdb, int16_t distance);
    bool CirsOnTabIsC14100(const QString& tab, bool avecMess, uint8_t mode);
    bool TabIsVide(const QString& tab, bool avecMess, uint8_t mode) const;

    // ---- calculation states
    uint8_t GetEtatCir(int index);
    uint8_t EtatAmontCir(int index);
    uint8_t EtatAmontCirPrim(int index);
    uint8_t EtatAvalCirPrim(int index);
    uint8_t GetEtatJdbFils(int index, const TRecCir* rec);
    void SetEtatCir(TRecCir& rec, uint8_t etat, int index);
    // Associated list: the associated items of main-list circuit `index` take its state.
    void SetEtatAss(int index);
    // Associated list: the associated items of circuit `repere` take state `etat`.
    void SetEtatAss(const QString& repere, uint8_t etat);
    void SetEtatChild(int index);
    void SetARecalCir(const QString& tab, const QString& jdb);
    void ARecalJdbAval(const QString& tab, const QString& jdb, const TARecalDistribCallback& callback, uint8_t mode);
    bool DistAsCirNotCalc(const QString& distrib) const;
    int GetNbCirs(const QString& tab, int& nbNotCalc) const;

    // ---- associated-circuit queries (associated list)
    // Plain positions of the associated items of circuit `repere`.
    std::vector<uint16_t> GetCirAssoOf(const QString& repere) const;
    // Positions + 32767 of the associated items drawn on board `tab`.
    std::vector<uint16_t> GetCirAssoTab(const QString& tab) const;
    std::vector<uint16_t> GetCirAssoTabArr(bool arrivee, const QString& tab) const;
    std::vector<uint16_t> GetCirAssoTabCir(const QString& tab) const { return GetCirAssoTabArr(false, tab); }
    bool WithCirAss(const QString& tab, const QString& repere) const;
    void AddCirAsso(const QString& repere, TCirArray& array);

    // Dictionary key of an associated circuit: its mark and its board.
    static QString AssocKey(const QString& repere, const QString& tableau);

    bool FDeleteAsso = false;
    bool FbBoucleJdb = false;
    bool ConserverIndexBrule = false;
    TAutoName* UsedNumbersJdb() const { return FUsedNumbersJdb.get(); }
    TAutoName* UsedNumbersRepCable() const { return FUsedNumbersRepCable.get(); }
    TAutoName* UsedNumbersRepRecept() const { return FUsedNumbersRepRecept.get(); }
    QStringList* BouclageDeJdb() const { return FBouclageDeJdb.get(); }

protected:
    bool MatchSearchItem(const TIdx& item) const override;

private:
    // What CircuitsOfBoard gathered: the circuits of the boards of plain
    // ASCII names (lower-cased), those of the other names, and as of which
    // state of the list.
    struct TBoardIndex {
        bool Built = false;
        uint64_t Revision = 0, BoardsRevision = 0;
        int Count = 0;
        QHash<QString, std::vector<int>> ByBoard;
        std::vector<int> Others;
        std::vector<int> Answer;
    };
    std::unique_ptr<TBoardIndex> FBoardIndex;
    int FBoardIndexScopes = 0;
    uint64_t FBoardsRevision = 0;
    int MajIdxMain(int index, int32_t aSeek, TRecCir& rec);
    int MajIdxAsso(int index, int32_t aSeek, TRecCir& rec);
    void RenameDistribMark(const QString& oldName, const QString& newName);
    void RenameJdbItems(TIdx& entry, const QString& newJdb);
    void RenameAssoJdb(TIdx& entry, const QString& newName);
    bool IsSupplyName(const QString& name) const;
    QString NextCirName(uint8_t kind);
    void SetCircuitNameUsed(const TIdx& entry, bool used);
    void IndexKey(TIdx& entry, const QString& mark);
    void DropKey(const TIdx& entry);
    void WriteBack(int index, TRecCir& rec, const TRecCir* old);
    QString LstJdbAvalPrim(const QString& tab, const QString& jdb);
    QString DescendancePrim(const QString& distrib, uint8_t mode, QStringList& path);
    void MarkARecalculer(int index);
    TListCircuits* Other() const;

    bool FCirsAsso;
    TProjectDocument* FCurDoc = nullptr;
    QString FTabSearch;
    std::unique_ptr<QStringList> FJdbTree;
    std::unique_ptr<TAutoName> FUsedNumbersJdb;
    std::unique_ptr<QStringList> FBouclageDeJdb;
    std::unique_ptr<TAutoName> FUsedNumbersRepCable;
    std::unique_ptr<TAutoName> FUsedNumbersRepRecept;
};

// Reads into `rec` (zero-filled first) the record of `mark` in a list's
// dictionary; rec stays zero for an unknown mark.
void GetDicItem(TAfrDicItems& dic, const QString& mark, void* rec);
// Writes `rec` at the offset of `mark` in a list's dictionary; nothing for an unknown mark.
void SetDicItem(TAfrDicItems& dic, const QString& mark, const void* rec);

// Positions (1-based) of the circuits of `board` connected to busbar `jdb`,
// descending into the busbars of the busbar circuits met (each busbar once).
std::vector<int> CircuitsBelowBusbar(TAfrListItems& circuits, const QString& board, const QString& jdb);

// The circuits of each board gathered once while it lives (see CircuitsOfBoard).
class TBoardIndexScope {
public:
    explicit TBoardIndexScope(TListCircuits& circuits) : FCircuits(circuits) { FCircuits.BeginBoardIndex(); }
    ~TBoardIndexScope() { FCircuits.EndBoardIndex(); }
    TBoardIndexScope(const TBoardIndexScope&) = delete;
    TBoardIndexScope& operator=(const TBoardIndexScope&) = delete;

private:
    TListCircuits& FCircuits;
};

} // namespace fer
