#pragma once
// The building of a project's distributions, circuits and receivers from the
// rows of a layout export, in passes over the grids: the check of the
// circuits, the distributions with their feeding circuits, the terminal
// circuits with their receivers, the writing of the circuits and, when asked,
// the deletion of what the import did not bring. Every record goes through
// the project's record store inside the caller's undo step; every step is
// logged under the item's reference. What the rows asked of the project's
// records (those they matched, the references and identifiers they give
// them, the circuits deleted as not brought) is kept for the check of the
// run's result (import_project_check.h).
#include "circuits/project_styles.h"
#include "exchange/import_project_check.h"
#include "exchange/layout/layout_rows.h"
#include "exchange/layout/layout_settings.h"
#include "records/rec_cir.h"
#include "records/shared_enums.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace fer {

class TAfrListItems;
class TListCircuits;
class TProjectDocument;
class TPuisStd;
class TStyleDef;
struct TRecKan;
struct TRecTab;

struct TLayoutGrids {
    TLayoutGrid Tab = NewTableauGrid();
    TLayoutGrid Cir = NewCircuitGrid();
    TLayoutGrid Rec = NewReceptGrid();
};

// The content able to carry both `current` and `added`.
TContenu MergeContenu(TContenu added, TContenu current);
// The receivers' content of a circuit (`fSoFar`: the receivers' so far).
TContenu ChooseReceiverContenu(TContenu fSoFar, TContenu circuit, TContenu receiver);

// How many times a use of contents `use` counts its current on a circuit of
// contents `circuit` in a SPAC line's per-phase sum (three phases: 3).
double SpacPhaseFactor(uint8_t use, uint8_t circuit);

// The project's style service while the object lives.
using TLayoutStyles = TEditStyles;

// Reference lengths: the project holds 25 characters.
constexpr int kRefLength = 25;

class TLayoutImportRun {
public:
    TLayoutImportRun(TProjectDocument& doc, TLayoutGrids& grids, const TCfgImportImpl& cfg, bool byGuid,
                     int unitFactor);
    ~TLayoutImportRun();
    TLayoutImportRun(const TLayoutImportRun&) = delete;
    TLayoutImportRun& operator=(const TLayoutImportRun&) = delete;

    // The whole run; false when there is no circuit row or a pass was aborted.
    bool Run(const QString& fileName);
    // A pass was stopped (AskAbort): what the passes before it wrote stays
    // in the project, the run's result is not whole.
    bool Stopped() const { return FStopped; }
    // The passes that write to the project began (those after the check of
    // the circuits, which writes nothing).
    bool Wrote() const { return FWrote; }
    bool DataOk() const { return FDataOk; }
    const QStringList& CirsModifies() const { return FCirsModifies; }
    // The rows of the file the run left out or refused, each as its log line
    // says it (reference, then why).
    const QStringList& LeftOut() const { return FLeftOut; }
    // What the rows asked of the project's records as the run took them: each
    // record a row matched (named), with the reference and identifier the row
    // gives it (renamed), and with "Supprimer les circuits non importés" the
    // circuits the run deletes as not brought by the file (deleted).
    const TImportAsks& Asks() const { return FAsks; }
    // Progress of the passes (caption, position, maximum).
    std::function<void(const QString&, int, int)> Progress;
    // Asked between rows: true stops the current pass (the user confirmed
    // "Abandonner le calcul").
    std::function<bool()> AskAbort;
    // The uses of a SPAC folder: a use of unknown kind is reported, a use of
    // another kind makes the circuit "Divers" without a data fault, and the
    // circuit's current is the per-phase sum of its uses over three phases.
    bool SpacRules = false;
    // What the reading of the files left out before the run (by file and
    // line): logged and kept with the run's own.
    QStringList ReadFaults;

    // The passes, in their order (public for their tests).
    bool CheckImportedCircuits();
    bool ImportDistributions();
    bool ImportTerminalCircuits();
    void WriteImportedCircuits();
    void DeleteNotImportedCircuits();

private:
    struct Built {
        TRecCir rec;
        int index = 0;        // project index, 0 for a new circuit
        bool written = false; // written (or taken by its style's expansion)
    };
    // The associated circuit of that reference on that board, 0 when none.
    int FindAssociated(const QString& circuit, const QString& board) const;
    // A circuit whose style has associated circuits written with them; false
    // when the style has none (the caller writes it).
    bool WriteCircuitWithStyle(TRecCir& rec, int index, bool update);
    void Log(const QString& ref, const QString& msg, int kind = 2);
    // The project record at `index` of `list` matched by a row that gives it
    // the reference `name` and, when not empty, the identifier `guid`.
    void AskOf(TCheckedKind kind, TAfrListItems& list, int index, const QString& name, const QString& guid);
    // The key by which an imported circuit is known among those the run
    // brought: its GUID when matching by GUID and it has one, else its reference.
    QString ImportedKey(const QString& reference, const QString& guid) const;
    // A distribution record written at its place in its list: the index entry
    // takes the record's reference and identifier first (a new reference is
    // carried into the circuits and links that name the distribution, as the
    // list carries any rename), then the record is written under them.
    void WriteBoard(int index, const TRecTab& rec);
    void WriteTrunking(int index, const TRecKan& rec);
    // A row of the file left out: logged against `ref` as an error and kept
    // for the end of the run.
    void LeaveOut(const QString& ref, const QString& why);
    // A new circuit added to `list` and logged as created, or logged as not
    // created with the reason (the project's limit reached, a failed write).
    bool AddCircuit(TListCircuits& list, TRecCir& rec, bool associated);
    // A length of the file (in its unit) in metres; one that is negative, not
    // a number or beyond a record's 32,767 m gives back `current` and is
    // logged against the circuit.
    int16_t TakeLength(double value, const char* field, const QString& ref, int16_t current);
    void Step(const QString& caption, int pos, int max);
    bool Aborted();
    bool DistributionKnown(const QString& tableau) const;
    int FindCircuit(const QString& circuit, const QString& guid) const;
    int FindBoard(const QString& ref, const QString& guid) const;
    int FindKan(const QString& ref, const QString& guid) const;
    QString Cut(const QString& ref);
    void CheckDistributionRefLength(TTableauImpl& t);
    void CheckCircuitRefLengths(TCirImpl& c);
    void BuildDistribution(uint8_t kind, uint8_t typeDistrib, const TTableauImpl& tab, const TCirImpl& cir);
    bool FindOrInitCircuit(int& index, TRecCir& rec, uint8_t kind, const TCirImpl& cir);
    void ApplyImportedCircuit(TRecCir& rec, const TCirImpl& cir, const TTableauImpl* tab, const TReceptImpl* rcp,
                              bool motorKept);
    void SetIB(TRecCir& rec);
    bool CircuitChangedByImport(const TRecCir& rec, const TRecCir& saved) const;
    void Register(const TRecCir& rec, int index);
    void EnsureBusbar(const TCirImpl& cir);
    // Associated circuits follow the busbar of the circuit they go with.
    void RelinkAssociatedBusbars();
    // Circuit rows under a busbar circuit take that circuit's busbar name.
    void RelinkBusbarCircuits();
    bool CheckImportedReceiver(const TRecCir& cir, const TReceptImpl& r, uint8_t circuitKind);
    void SupplyVoltage(TRecCir& feeder, int16_t& us, uint8_t& neutre, uint8_t& mode, const QString& upstream);

    TProjectDocument& FDoc;
    TLayoutGrids& FGrids;
    TCfgImportImpl FCfg;
    bool FByGuid;
    int FUnit;
    bool FDataOk = true;
    bool FCableWarned = false;
    bool FStopped = false;
    bool FWrote = false;
    QStringList FCirsModifies;
    QStringList FLeftOut;
    TImportAsks FAsks;
    QStringList FListeRecepteurs;
    std::vector<Built> FBuilt;
    std::unique_ptr<TLayoutStyles> FStyles;
    // The rows of the check pass by reference (upper case).
    struct {
        QHash<QString, int> TabRow;
        QHash<QString, int> Treatment;
    } FKnown;
    TRecCir NewCircuit(const QString& style);
    QString ConsumptionText(const TRecCir& rec, double ib);
    std::shared_ptr<TPuisStd> FPuisStd;
    // Style names (upper case) to their number when they have associated circuits, else 0.
    QHash<QString, int> FAssocStyles;
};

} // namespace fer
