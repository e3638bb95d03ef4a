#pragma once
// The rules of the layout, BIM and SPAC import dialog without its widgets:
// the settings, the file taken and its trees and supplies, when OK may be
// pressed, and the confirmation that builds the project inside the caller's
// undo step and journals the import. The project the import leaves is held
// against the project as the confirmation found it, with what the file asked
// (import_project_check.h), before the import's result stands and again after
// the tree's check that repairs it: a break refuses the import whole, and the
// caller undoes its step (TakeBackRefusedImport, implant_form.h). So is a
// run stopped before its end ("Abandonner le calcul") or failing refused.
#include "exchange/import_project_check.h"
#include "exchange/layout/layout_settings.h"
#include "exchange/layout/layout_source.h"
#include "exchange/layout/layout_trees.h"
#include "records/exchange_history_record.h"
#include "records/rec_cir.h"
#include "records/rec_source.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace fer {

class TProjectDocument;

enum class TImplantMode { Layout, Bim, Spac };

// What the import asks of the project window, installed by it.
struct TLayoutImportHost {
    // The distribution tree's check (true when it found errors) and the network's check.
    std::function<bool(TProjectDocument&)> CheckArbo;
    std::function<void(TProjectDocument&)> VerificationReseau;
    // The working copy `rec` of a supply written as the project's normal or
    // backup supply, after pasting the upstream data of a supply "Tableau par
    // Ik" or "Tableau par R et X" from `sources`; false when refused.
    std::function<bool(TProjectDocument&, const TRecSource& rec, bool normal, const TSourcesBim& sources)>
        WriteBimSupply;
    // The project's backup supply initialised with the main board `board`; its record.
    std::function<bool(TProjectDocument&, const QString& board, TRecSource& rec)> InitBackupSupply;
    // The cable family of a family in a core metal.
    std::function<QString(TProjectDocument&, const QString& family, uint8_t ame)> MetalFamily;
    // The project's revision indices, the object of one, and the revision
    // index editor opened on a new index (true when it was created).
    std::function<QStringList(TProjectDocument&)> RevisionIndices;
    std::function<QString(TProjectDocument&, const QString& index)> IndexObject;
    std::function<bool(TProjectDocument&, const QString& index, QWidget* owner)> CreateRevisionIndex;
    // A new project window whose supplies are made from `sources`; none when not created.
    std::function<TProjectDocument*(const TSourcesBim& sources)> NewProjectFromBim;
    // The project information written back (a new general revision index).
    std::function<void(TProjectDocument&)> WriteInfos;
    // A new circuit record of a style, as the circuit list makes one.
    std::function<TRecCir(TProjectDocument&, const QString& style)> NewCircuitOfStyle;
    // A distribution renamed everywhere (its circuits, links, tabs); false when refused.
    std::function<bool(TProjectDocument&, const QString& oldName, QString& newName)> RenameDistribution;
    // The names of the project's undo steps, and its last step undone (false
    // when it could not be).
    std::function<QStringList(TProjectDocument&)> UndoSteps;
    std::function<bool(TProjectDocument&)> UndoLastStep;
    // The circuits of a distribution sorted in their diagram order.
    std::function<void(TProjectDocument&, const QString& distribution)> SortCircuits;
};
TLayoutImportHost& LayoutImportHost();

// The box that ends an import refused whole: its first line, the records it
// names (the first ten) and where its report is.
QString RefusedImportText(const QStringList& refusal);

class TImplantFormModel {
public:
    TImplantFormModel(TProjectDocument* doc, TImplantMode mode);
    ~TImplantFormModel();

    TProjectDocument* CurDoc() const { return FDoc; }
    TImplantMode Mode() const { return FMode; }
    bool Spac() const { return FMode == TImplantMode::Spac; }
    QString Caption() const;
    void SetConfig(const TCfgImportImpl& cfg);
    TCfgImportImpl Cfg;
    QString ImportPath;
    // "Par références internes (GUID)" (0) or "Par repères" (1).
    int Synchro = 0;
    QString IndexText; // the general revision index typed

    // Loads ImportPath (not in SPAC mode); false with the message to show.
    bool LoadImportFile(QString* error);
    // An opened export taken as the loaded file (its trees and supplies).
    void UseSource(std::unique_ptr<TLayoutSource> source);
    const TLayoutSource* Source() const { return FSource.get(); }
    // The file whose trees are shown: taking it again reloads nothing.
    bool IsLoaded(const QString& path) const;
    std::vector<TLayoutTreeNode> NormalTree, BackupTree;
    std::vector<TSourceBim> SuppliesN, SuppliesS;
    int SelectedSupplyN = -1, SelectedSupplyS = -1;
    bool OkEnabled() const;
    // A supply checked or unchecked in its list: the only one of its kind,
    // and in its network tree the main board it feeds takes its state.
    void SelectSupply(bool normal, int index, bool checked);
    // A distribution checked or unchecked in a tree: the supplies of that
    // kind feeding it take its state, the others are unchecked.
    void SelectTreeDistribution(bool normal, TLayoutTreeNode& node, bool checked);

    // The confirmation; false keeps the dialog open.
    bool Confirm();
    // After a confirmation: a layout or BIM dialog closes only when its trees
    // are empty or a distribution is selected in one of them.
    bool CanClose() const;
    // The revision index box: its items, its hint for a typed index, and
    // the typed index validated (an index the project lacks is created
    // through the editor when the user says so, else the general index
    // comes back); returns the index the box shows.
    QStringList RevisionIndices() const;
    QString IndexHint(const QString& typed) const;
    QString ValidateIndex(const QString& typed, QWidget* owner);
    std::function<bool(const QString& question)> AskYesNo;
    // The journal holds imports of the dialog's kind; their files, oldest first.
    bool HasHistory() const;
    QStringList HistoryFiles() const;
    TIOType HistoryKind() const;

    // The assignment of selected distributions the project does not have;
    // false cancels the import. The distributions renamed go into `asks`.
    std::function<bool(const std::vector<const TLayoutTreeNode*>&, TImportAsks& asks)> AssignDistributions;
    std::function<void(const QString&, int, int)> Progress;
    std::function<bool()> AskAbort;
    std::function<void(const QString&)> ShowMessage;
    // "Mettre à jour l'affaire %s" (100) or "Créer une nouvelle affaire"
    // (101); anything else cancels. `project` is the open project's file
    // name, empty without one.
    std::function<int(const QString& project, bool canCreate)> AskSupplyImportMode;
    // The GUIDs of the project's and the export's supply differ: true goes on.
    std::function<bool()> AskGuidMismatch;
    // The target project changed to a new one made from the supplies.
    std::function<void(TProjectDocument*)> ProjectCreated;
    const TSourcesBim& SourcesBim() const { return FSourcesBim; }
    bool NewProject() const { return FNewProject; }

    // The result of the last confirmation.
    bool DataOk = true, ArboOk = true, ImportPartiel = false, Imported = false;
    int Status = 0;
    // What the last run left out of the file, as its log says it.
    QStringList LeftOut;
    // The last import was refused whole (its result would not hold against
    // the project before it): the lines that say so and name the records,
    // and what it asked of the project's records.
    bool Refused = false;
    QStringList Refusal;
    // The last confirmation wrote to the project (the revision index, the
    // supplies, the passes of its run that write): a refused one that did
    // not has nothing to undo.
    bool WroteProject = false;
    const TImportAsks& Asks() const { return FAsks; }
    // The undo steps of the project the supplies made before the import's
    // own step there (the caller's step is on the project it opened it on).
    const QStringList& NewProjectStepsBefore() const { return FNewProjectSteps; }

private:
    bool InProject(int kind, const QString& ref, const QString& guid) const;
    void FillFromSource();
    bool ImportSupplies();
    bool LoadBimSupply(bool normal);
    bool UpdateProjectSupplies();
    bool CreateProjectFromBim();
    bool CheckGuid(const TRecSource& rec, const TSourceBim& bim) const;
    void AddImportHistoryEntry();
    bool RunLayout();
    bool RunSpac();
    // The project held against the one the confirmation found: before the
    // tree's check, which then runs with the network's, and again after it.
    // False when refused (said in the log, kept in Refusal).
    bool HoldsAgainstBefore(bool treeCheck);
    // A run stopped before its end (the user abandoned its calculation) or
    // failing (`failure`, what failed): refused whole, with the records the
    // part it wrote would break.
    void RefuseUnfinished(const QString& failure);
    // Refused on `breaks`; `why`, when given, is the first line in place of
    // the check's.
    void Refuse(const std::vector<TRecordBreak>& breaks, const QString& why = QString());
    TProjectDocument* FDoc;
    TImplantMode FMode;
    std::unique_ptr<TLayoutSource> FSource;
    QString FLoaded;
    TSourcesBim FSourcesBim;
    bool FNewProject = false;
    // The project as the confirmation found it, and what the import asked of its records.
    TProjectRecords FBefore;
    TImportAsks FAsks;
    QStringList FNewProjectSteps;
    // The automatic calculation's options while the dialog lives: its
    // messages to the log, no message boxes; given back at the end.
    bool FRapport = false, FAlertes = false;
};

} // namespace fer
