#pragma once
// What the import/export by model asks of the project window it runs on. The
// project window installs one implementation (app/exchange does not know the
// window); other importers and exporters of project data use the same.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class TField;
}

namespace fer {

class TGestionExchangeHistory;
class TJvKprFerDataset;
class TProjectDocument;
struct TRecCir;
struct TRecSource;

class TExchangeProject {
public:
    virtual ~TExchangeProject() = default;

    // Empties `dataset` (and `second`) and fills them with the project's
    // records of a kind (exchange_kinds.h): for TAB, KAN, ASI, CI, PJ and NR
    // only those of the distributions named in `marks` when given and not
    // empty. Raises on failure.
    virtual void FillRecordDataset(TJvKprFerDataset& dataset, TJvKprFerDataset* second, const QStringList* marks,
                                   int kind, bool withAssociated) = 0;
    // The printed form of a field on the dataset's current row, none when it
    // has none (the export then writes the field's own text).
    virtual std::optional<QString> PrintedText(TJvKprFerDataset& dataset, platform::TField& field,
                                               TJvKprFerDataset* other) = 0;
    // The values a text field of kind `code` takes in this project (a
    // circuit's installation method: the codes of its standard), as the
    // program reads the field; none when the field takes any text.
    virtual std::optional<QStringList> FieldValues(const QString& code, const QString& field)
    {
        (void)code;
        (void)field;
        return std::nullopt;
    }
    // A line of the project's calculation log under `ref` (kind 0 warning,
    // 1 error, 2 information, 4 plain line).
    virtual void Log(const QString& ref, const QString& text, int kind) = 0;
    // The folder of the project file (the projects folder for a project never saved), with its trailing "/".
    virtual QString ProjectFolder() const = 0;
    // The project's boards plus busbar trunking.
    virtual int DistributionCount() const = 0;
    // The project's distributions (boards, transformers, busbar trunking) by reference, in the project's order.
    virtual QStringList DistributionMarks() const = 0;
    virtual TGestionExchangeHistory& Journal() = 0;
    // The distribution trees of the supplies, parents before their children:
    // a root per supply (its reference, parent -1), then the distributions it
    // feeds in diagram order.
    struct TScopeNode {
        QString Name;
        int Parent = -1;
        bool Root = false;
    };
    virtual std::vector<TScopeNode> ScopeNodes() = 0;
    // The project may be modified.
    virtual bool CanModify() const = 0;
    // A section of the calculation log titled `title` ("%s" takes the date
    // and time) while messages go to the log; EndLog closes it.
    virtual void BeginLog(const QString& title) = 0;
    virtual void EndLog() = 0;
    // One undoable step of the project around an import.
    virtual void BeginUndo(const QString& name) = 0;
    virtual void EndUndo() = 0;
    // The step of the import that just ended undone (its records given back
    // as they were, its journal entry marked cancelled); false when the run
    // recorded no step or it could not be undone.
    virtual bool UndoImport() { return false; }
    // The project document the import writes into (none: nothing is written).
    virtual TProjectDocument* Document() { return nullptr; }
    // The document's information and calculation options written to the
    // project as they are in memory, each as one undoable write.
    virtual bool WriteInfos() { return false; }
    virtual bool WriteOptions() { return false; }
    // The load of the LV/LV transformer that a circuit of receiver kind 9
    // feeds, from its consumption; 0 for any other circuit. Nothing is written.
    virtual float TransformerFeederLoad(const TRecCir& feeder)
    {
        (void)feeder;
        return 0;
    }
    // After an import wrote records: the imported boards and busbar trunking
    // (by reference) lacking contents, neutral or voltage take them from their
    // feeder circuit.
    virtual void CompleteUpstreamData(const QStringList& boards, const QStringList& busbars)
    {
        (void)boards;
        (void)busbars;
    }
    // A backup supply of supply nature `nature` as the project's supply
    // editor starts one: the defaults of that nature, its no-load voltages
    // from its transformer voltage. Nothing is written; false when the
    // project cannot make one.
    virtual bool DefaultBackupSupply(std::uint8_t nature, TRecSource& rec)
    {
        (void)nature;
        (void)rec;
        return false;
    }
    // `rec` written as the project's backup supply, which the project did not
    // have: what the backup slot held before is reset and the no-load
    // voltages follow the record's transformer voltage. Its main board is the
    // board whose backup upstream names it. False when not written.
    virtual bool CreateBackupSupply(const TRecSource& rec)
    {
        (void)rec;
        return false;
    }
    // After an import wrote records: a backup supply left without its main
    // board removed, the transformers' consumptions, the internal references
    // of the devices forced by hand renewed, the project tree's check, the network's check and the tree view rebuilt;
    // false when the tree is not consistent.
    virtual bool AfterImport() = 0;
    // Progress of a long run, empty text to clear it.
    virtual void Progress(const QString& text, int position, int maximum) = 0;
};

// The exchange view of a project window, for the exchanges that other
// subsystems run (the load schedules); installed by the project window,
// none before.
std::function<std::unique_ptr<TExchangeProject>(TProjectDocument&)>& ExchangeProjectFactory();

} // namespace fer
