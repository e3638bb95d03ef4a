#pragma once
// The renaming tool: the project's automatic naming rules applied again to
// existing objects (circuits, busbars, associated circuits, distributions,
// receiver and cable marks) of the current distribution or of the whole
// project. The passes work on private copies of the project's index lists;
// after each family the copies go back into the project and the records are
// brought into line, so that every reference follows the renamed objects.
#include "document/auto_names.h"
#include "document/idx.h"
#include "records/preferences_afr.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

namespace fer {

class TMDIChild;
class TAutoRename;
class TBoardDiagram;
class TCirArray;
class TAfrListItems;
struct TRecCir;
struct TBorniers;
union TTRec;

// The families and the scope of a run.
struct TRenameChoice {
    bool Circuits = false;
    bool Jdb = false;
    bool CirAssos = false;
    bool Distribs = false;
    bool Recepteurs = false;
    bool Cables = false;
    bool Protections = false;
    bool Bornes = false;
    int Etendue = 0;        // 0 the current distribution, 1 the whole project
    bool SkipLocked = true; // "Ne pas renommer les éléments verrouillés"

    bool AnyFamily() const
    {
        return Circuits || Jdb || CirAssos || Distribs || Recepteurs || Cables || Protections || Bornes;
    }
};

// The choices of the last run, kept for the program's run only (every family
// off, the current distribution, locked elements skipped at first).
TRenameChoice& RememberedRenameChoice();

// Whether a busbar takes the mark of the circuit that feeds it: the option
// itself, or the same prefix for busbars and busbar circuits.
bool RepereJdbIdentiqueCir(const TMDIChild& doc);

// The run of digits that ends a text; the text from its first digit. Empty without one.
QString TrailingDigits(const QString& text);
QString DigitsFromFirst(const QString& text);
// The circuit number put before the device number of a mark (C12 and Q7 give
// Q12.7); the mark unchanged without either number.
QString InsertCircuitNumber(const QString& mark, const QString& circuitNumber);

class TRenameRun {
public:
    TRenameRun(TMDIChild& doc, const TRenameChoice& choice);
    ~TRenameRun();

    // The run: every family chosen over the scope, in a section of the
    // calculation log. A name that cannot be formed raises the naming error
    // after the section is closed; what was written stays.
    void RenameObject();

    // The project window's current distribution, followed through a rename.
    const QString& CurrentDistrib() const { return FCurrentDistrib; }

    // ---- the passes (public for the tests), over FCurDistrib
    void PrepareRename();
    void ActualizeCirPrefix();
    void SetCirPrefixes();
    void RenameCircuits();
    void RenameJdb();
    void RenameCirAsso();
    QString RenameDistrib();
    void RenameRecepteurs();
    void RenameCables();
    void ApplyCirRenames();
    void ApplyJdbRenames();
    void ApplyDistribRenames();
    QString FCurDistrib;

    void RenameBornes();
    // Terminals needed by a circuit or associated circuit (side 0) or by the
    // incoming line of a distribution (1 normal, 2 backup, 3 busbar trunking).
    int BornesRequises(const TTRec& rec, int side);

    // Equipment marks of the columns of the distribution's board diagram.
    void RenameProtections();
    void RegisterLockedEquipment(const QString& distribName);
    void RegisterProtMark(const QString& mark);
    QString ProtMarkOfNumber(uint8_t reg, int number);
    QString ProtPrefixOfKind(uint8_t protBase);
    QString JdbProtMark(const QString& repCir, const QString& jdbAmont, const TRecCir& rec);
    QString HierarchySuffix(const QString& repCir, const QString& jdbAmont);
    int ColumnRank(int column);
    // Names one column's devices; true when its marks changed. `counter`
    // advances at most once.
    bool RenameEquipment(TRecCir& rec, int& counter);
    QStringList FReperesUtilises;

    bool IsLockedForRename(const TRecCir& rec, bool bornes) const;
    bool UpstreamLocked(const QString& amontN, const QString& amontS);

private:
    using TWorkList = std::vector<TIdx>;

    void FreeWorkLists();
    void Log(const QString& text);
    void FillDistribNumbers(const TWorkList& list);
    void FillJdbNumbers(const QString& distribName);
    TAutoName& CirNames(uint8_t kind);
    QString NewDistribName(uint8_t kind);
    void TrackCurrentDistrib(const QString& oldName, const QString& newName);
    void RenameOneCirAsso(int position);
    void GiveCableMark(TRecCir& rec);
    void WriteCirArray(const TCirArray& items);
    void InsertInDiagramOrder(TCirArray& items, const TRecCir& rec);
    void MarkDistribModified(const QString& name);
    bool IsFedBySource(const QString& name, const TIdx& item) const;
    // The distributions of the whole project in the hidden tree's order,
    // each once, the sources left out.
    QStringList TreeDistribs();
    void CopyBack(const TWorkList& work, TAfrListItems& list, bool associated);
    // The four working lists back into the project's.
    void CopyAllBack();
    // Terminal numbering.
    void ClearBornes(int family);
    void RegisterForcedBornes(const QString& distribName);
    void RegisterRetainedBlock(const TTRec& item, int side, const TBorniers& block, const QString& mark);
    TAutoName& BlockRegister(int block);
    bool AllocateBornes(TBorniers& block, const TTRec& item, int side);
    bool NumberCircuitTerminals(TRecCir& rec);
    void NumberIncomingTerminals(int side);
    void InsertInDiagramOrder(TCirArray& items, const TTRec& rec);
    bool FBornierPE = false, FBornierPuissance = false, FBornierArrive = false, FBornierAsso = false;
    std::map<int, std::unique_ptr<TAutoName>> FAutoNameBornes;
    std::map<int, int> FLastUsedBorne;
    int FCurrentBornier = 1;
    int WorkIndexOf(const TWorkList& list, const QString& mark) const;
    // Equipment marks.
    TMethodeNommage NamingMethod() const;
    void PrepareProtRegisters();
    void ReserveNumber(int number, std::initializer_list<uint8_t> registers);
    QString NextRegisterMark(uint8_t reg, std::initializer_list<uint8_t> reserveIn);
    bool ColumnRecord(int column, TRecCir& rec);
    int ColumnOf(const QString& repCir) const;
    bool CarriesNoDevice(int column);
    QString HierarchySuffixFrom(int column, const QString& jdbAmont);
    QString AvoidKeptMark(const QString& mark) const;
    bool ShowsThermalRelay(const TRecCir& rec);
    std::unique_ptr<TAutoNameProt> FAutoNameProt;
    TBoardDiagram* FDiagram = nullptr;
    int FNbIdxArr = 0;
    bool FProjectCircuitsSorted = false;

    TMDIChild& FDoc;
    TRenameChoice FChoice;
    TWorkList FListeCirs, FListeCirsAsso, FListeTableaux, FListeKanaPrefs;
    std::unique_ptr<TAutoNameCir> FCirNames;
    std::unique_ptr<TAutoName> FJdbNames, FTabNames, FKanNames;
    std::unique_ptr<TAutoRename> FUsedNumbersRepAsso, FUsedNumbersRepCable, FUsedNumbersRepRecept;
    bool FPrefixeGlobal = false;
    bool FRepereJdbIdentiqueCir = false;
    QString FCurrentDistrib;
    bool FCurrentDistribUpdated = false;
};

} // namespace fer
