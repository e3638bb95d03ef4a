#pragma once
// The rules of the layout, BIM and SPAC import dialog without its widgets:
// the settings, the file taken and its trees and supplies, when OK may be
// pressed, and the confirmation that builds the project inside the caller's
// undo step and journals the import.
#include "exchange/layout/layout_settings.h"
#include "exchange/layout/layout_source.h"
#include "exchange/layout/layout_trees.h"
#include "records/rec_cir.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace fer {

class TProjectDocument;

enum class TImplantMode { Layout, Bim, Spac };

// What the import asks of the project window, installed by it.
struct TLayoutImportHost {
    // The distribution tree's check (true when it found errors) and the network's check.
    std::function<bool(TProjectDocument&)> CheckArbo;
    std::function<void(TProjectDocument&)> VerificationReseau;
    // A BIM supply written into the project's normal or backup supply; false when refused.
    std::function<bool(TProjectDocument&, const TSourceBim&, bool normal)> ApplyBimSupply;
    // The project information written back (a new general revision index).
    std::function<void(TProjectDocument&)> WriteInfos;
    // A new circuit record of a style, as the circuit list makes one.
    std::function<TRecCir(TProjectDocument&, const QString& style)> NewCircuitOfStyle;
    // A distribution renamed everywhere (its circuits, links, tabs); false when refused.
    std::function<bool(TProjectDocument&, const QString& oldName, QString& newName)> RenameDistribution;
    // The circuits of a distribution sorted in their diagram order.
    std::function<void(TProjectDocument&, const QString& distribution)> SortCircuits;
};
TLayoutImportHost& LayoutImportHost();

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
    const TLayoutSource* Source() const { return FSource.get(); }
    std::vector<TLayoutTreeNode> NormalTree, BackupTree;
    std::vector<TSourceBim> SuppliesN, SuppliesS;
    int SelectedSupplyN = -1, SelectedSupplyS = -1;
    bool OkEnabled() const;

    // The confirmation; false keeps the dialog open.
    bool Confirm();

    // The assignment of selected distributions the project does not have;
    // false cancels the import.
    std::function<bool(const std::vector<const TLayoutTreeNode*>&)> AssignDistributions;
    std::function<void(const QString&, int, int)> Progress;
    std::function<bool()> AskAbort;
    std::function<void(const QString&)> ShowMessage;

    // The result of the last confirmation.
    bool DataOk = true, ArboOk = true, ImportPartiel = false, Imported = false;
    int Status = 0;

private:
    bool InProject(int kind, const QString& ref, const QString& guid) const;
    bool ImportSupplies();
    void AddImportHistoryEntry();
    bool RunLayout();
    bool RunSpac();
    TProjectDocument* FDoc;
    TImplantMode FMode;
    std::unique_ptr<TLayoutSource> FSource;
    QString FLoaded;
};

} // namespace fer
