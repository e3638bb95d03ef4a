#pragma once
// The project window as the import/export by model sees it: its records by
// kind through the record datasets, the printed form of fields, its log,
// folder, distributions and exchange journal.
#include "exchange/exchange_project.h"
#include "records/opt_calc_auto.h"

#include <functional>

class QWidget;

namespace fer {

class TMDIChild;
class TImportFrm;

// The printed form of a field (the folio filters), installed by the main
// window; not set: fields are exchanged with their own texts.
extern std::function<std::optional<QString>(TMDIChild&, TJvKprFerDataset&, platform::TField&, TJvKprFerDataset*)>
    ExchangePrintedText;

// The import/export command: the dialog over the program's models for a
// project window or none, the model the main window remembers focused;
// `prepare` (else ImportFormHook when set; tests) runs instead of the modal
// dialog.
// `administrator` (Shift held): the models' password is asked, and when right
// every model may be changed.
void ShowImport(TMDIChild* window, QWidget* owner, const std::function<int(TImportFrm&)>& prepare = {},
                bool administrator = false);
extern std::function<int(TImportFrm&)> ImportFormHook;
// The administrator password of the exchange models (a setting the main
// window reads); empty: no password unlocks them.
extern std::function<QString()> ExchangeModelsPassword;

// The model named `modelName` run on the project without its dialog (the
// automatic exports, the opening and saving of a project). `action`
// kAveugleExport runs an export and refuses a project never saved; 0 stays
// silent when the model is unknown. Nothing without a name. False when
// nothing ran or the run failed.
// kAveugleAuto is the opening's and the saving's run: silent for an unknown
// model; a model of both operations imports on the opening and exports on
// the saving (`exportWanted`).
constexpr int kAveugleAuto = 0;
constexpr int kAveugleExport = 2;
bool ImportExportAveugle(TMDIChild& window, const QString& modelName, int action, QWidget* owner);
// `problems`, when given, receives what an import refused or could not do
// (its report's lines, a file not read, the error that stopped it).
bool ImportExportAveugle(TMDIChild& window, const QString& modelName, int action, QWidget* owner, bool exportWanted,
                         QStringList* problems = nullptr);

class TProjectExchange : public TExchangeProject {
public:
    explicit TProjectExchange(TMDIChild& window) : FWindow(window) {}
    void FillRecordDataset(TJvKprFerDataset& dataset, TJvKprFerDataset* second, const QStringList* marks, int kind,
                           bool withAssociated) override;
    std::optional<QString> PrintedText(TJvKprFerDataset& dataset, platform::TField& field,
                                       TJvKprFerDataset* other) override;
    void Log(const QString& ref, const QString& text, int kind) override;
    QString ProjectFolder() const override;
    int DistributionCount() const override;
    QStringList DistributionMarks() const override;
    TGestionExchangeHistory& Journal() override;
    std::vector<TScopeNode> ScopeNodes() override;
    bool CanModify() const override;
    void BeginUndo(const QString& name) override;
    void EndUndo() override;
    bool UndoImport() override;
    TProjectDocument* Document() override;
    std::optional<QStringList> FieldValues(const QString& code, const QString& field) override;
    bool WriteInfos() override;
    bool WriteOptions() override;
    float TransformerFeederLoad(const TRecCir& feeder) override;
    void CompleteUpstreamData(const QStringList& boards, const QStringList& busbars) override;
    // The backup supply an import creates (project_exchange_supply.cpp).
    bool DefaultBackupSupply(std::uint8_t nature, TRecSource& rec) override;
    bool CreateBackupSupply(const TRecSource& rec) override;
    bool AfterImport() override;
    void BeginLog(const QString& title) override;
    void EndLog() override;
    void Progress(const QString& text, int position, int maximum) override;

private:
    TMDIChild& FWindow;
    // The log-writing options before the run's log section.
    std::optional<TOptCalcAuto> FOldCalcAuto;
    // The undo steps as the run's outermost step began: the step is the run's
    // own when the list changed by its end.
    std::optional<QStringList> FStepsBefore;
    // The distribution tabs as they stood before the run (the order the save writes).
    QStringList FTabsBefore;
    int FUndoDepth = 0;
};

} // namespace fer
