#include "exchange/layout/implant_form_model.h"

#include "circuits/style_service.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "exchange/exchange_history.h"
#include "exchange/layout/spac_import.h"
#include "platform/rtl/date_time.h"
#include "records/exchange_history.h"
#include "services/main_window_services.h"

#include <QFileInfo>
#include <QUuid>

#include <cstring>

namespace fer {

TLayoutImportHost& LayoutImportHost()
{
    static TLayoutImportHost host;
    return host;
}

TImplantFormModel::TImplantFormModel(TProjectDocument* doc, TImplantMode mode) : FDoc(doc), FMode(mode)
{
    if (FDoc)
        IndexText = FDoc->FInfos.IndiceG.text();
}

TImplantFormModel::~TImplantFormModel() = default;

QString TImplantFormModel::Caption() const
{
    switch (FMode) {
    case TImplantMode::Bim: return QStringLiteral("Importation Ferlan BIM");
    case TImplantMode::Layout: return QStringLiteral("Importation Ferlan Implantation");
    default: return QStringLiteral("Importation");
    }
}

void TImplantFormModel::SetConfig(const TCfgImportImpl& cfg)
{
    Cfg = cfg;
    ImportPath = cfg.FilePath;
    if (Spac())
        Synchro = 1;
}

bool TImplantFormModel::InProject(int kind, const QString& ref, const QString& guid) const
{
    if (!FDoc || kind < 1 || kind > 8)
        return false;
    TAfrListItems& list = (kind == 1 || kind == 6 || kind == 8) ? FDoc->TableauxItems() : FDoc->KanaPrefsItems();
    if (Synchro == 0 && !guid.isEmpty() && list.NoItemByGUID(guid) > 0)
        return true;
    return list.NoItem(ref.left(kRefLength)) > 0;
}

bool TImplantFormModel::LoadImportFile(QString* error)
{
    NormalTree.clear();
    BackupTree.clear();
    SuppliesN.clear();
    SuppliesS.clear();
    SelectedSupplyN = SelectedSupplyS = -1;
    FSource = std::make_unique<TLayoutSource>();
    FLoaded = ImportPath;
    if (!FSource->Open(ImportPath, FMode == TImplantMode::Bim, error)) {
        FSource.reset();
        return false;
    }
    TLayoutTreeOptions o;
    o.FilterNetwork = FSource->HasNetworkColumn();
    o.InProject = [this](int kind, const QString& ref, const QString& guid) { return InProject(kind, ref, guid); };
    o.StyleName = [](int no) { return TStyleDef::BuiltInStyleName(no, false); };
    o.Log = [this](const QString& ref, const QString& msg) {
        if (FDoc)
            FDoc->LogLine(ref, msg, mtInformation);
    };
    NormalTree = BuildNetworkTree(FSource->Grids(), o);
    if (HasBackupNetwork(FSource->Grids())) {
        o.Normal = false;
        BackupTree = BuildNetworkTree(FSource->Grids(), o);
    }
    if (FMode == TImplantMode::Bim) {
        SuppliesN = FSource->Supplies(true);
        SuppliesS = FSource->Supplies(false);
        if (!SuppliesN.empty())
            SelectedSupplyN = 0;
    }
    return true;
}

bool TImplantFormModel::OkEnabled() const
{
    if (Spac())
        return FDoc && SpacFolderComplete(ImportPath);
    if (!FSource)
        return false;
    if (!FDoc)
        return SelectedSupplyN >= 0;
    const bool normal = SelectedDistribution(NormalTree) != nullptr || SelectedSupplyN >= 0;
    const bool backup = SelectedDistribution(BackupTree) != nullptr && (FDoc->SecoursExiste() || SelectedSupplyS >= 0);
    return normal || backup || (NormalTree.empty() && BackupTree.empty());
}

bool TImplantFormModel::ImportSupplies()
{
    if (!FSource || !FSource->HasSupplies() || !FDoc)
        return FDoc != nullptr;
    const TLayoutImportHost& host = LayoutImportHost();
    const auto apply = [&](const std::vector<TSourceBim>& list, int selected, bool normal) {
        if (selected < 0 || selected >= int(list.size()))
            return true;
        const std::optional<TSourceBim> row = FSource->Supply(list[size_t(selected)].SrcRepere);
        return !row || !host.ApplyBimSupply || host.ApplyBimSupply(*FDoc, *row, normal);
    };
    if (Progress)
        Progress(QStringLiteral("Création de la source"), 0, SelectedSupplyS >= 0 ? 2 : 1);
    return apply(SuppliesN, SelectedSupplyN, true) && apply(SuppliesS, SelectedSupplyS, false);
}

bool TImplantFormModel::Confirm()
{
    Imported = false;
    DataOk = ArboOk = true;
    ImportPartiel = false;
    if (!FDoc)
        return false;
    if (Spac()) {
        if (!SpacFolderComplete(ImportPath))
            return false;
        return RunSpac();
    }
    if (!FSource || !SameRef(FLoaded, ImportPath)) {
        QString error;
        if (!LoadImportFile(&error)) {
            if (ShowMessage)
                ShowMessage(error);
            return false;
        }
    }
    if (!ImportSupplies())
        return false;
    const std::vector<const TLayoutTreeNode*> unmatched =
        UnmatchedDistributions(NormalTree, BackupTree, FDoc->SecoursExiste(),
                               [this](int kind, const QString& ref) { return InProject(kind, ref, QString()); });
    if (!unmatched.empty() && !(AssignDistributions && AssignDistributions(unmatched)))
        return true; // confirmed, nothing imported
    return RunLayout();
}

bool TImplantFormModel::RunLayout()
{
    if (!IndexText.isEmpty() && !SameRef(IndexText, FDoc->FInfos.IndiceG.text())) {
        FDoc->FInfos.IndiceG.setText(IndexText.left(4));
        if (LayoutImportHost().WriteInfos)
            LayoutImportHost().WriteInfos(*FDoc);
    }
    TLayoutGrids grids = FSource->Grids();
    const QStringList leftOut = LeftOutDistributions(NormalTree, BackupTree, FDoc->SecoursExiste());
    ImportPartiel = !leftOut.isEmpty();
    PruneLeftOut(grids, leftOut);
    ArboOk = false;
    DataOk = true;
    if (grids.Cir.RowCount() > 0) {
        TLayoutImportRun run(*FDoc, grids, Cfg, Synchro == 0, FSource->UnitFactor());
        run.Progress = Progress;
        run.AskAbort = AskAbort;
        const bool built = run.Run(QFileInfo(ImportPath).fileName());
        DataOk = run.DataOk();
        Imported = built;
        if (built) {
            const TLayoutImportHost& host = LayoutImportHost();
            ArboOk = !(host.CheckArbo && host.CheckArbo(*FDoc));
            if (host.VerificationReseau)
                host.VerificationReseau(*FDoc);
            if (ShowMessage)
                ShowMessage(
                    QStringLiteral("Veuillez préciser dans Pravelo les conditions de pose des câbles nécessaires "
                                   "à leur calcul : mode de pose, coefficients de groupement (proximité) et de "
                                   "température."));
        } else {
            DataOk = false;
        }
    } else {
        DataOk = false;
    }
    AddImportHistoryEntry();
    return true;
}

bool TImplantFormModel::RunSpac()
{
    if (!IndexText.isEmpty() && !SameRef(IndexText, FDoc->FInfos.IndiceG.text())) {
        FDoc->FInfos.IndiceG.setText(IndexText.left(4));
        if (LayoutImportHost().WriteInfos)
            LayoutImportHost().WriteInfos(*FDoc);
    }
    TSpacGrids spac;
    ReadSpacFolder(ImportPath, spac);
    TLayoutGrids grids;
    TLayoutStyles styles(*FDoc);
    SpacToLayoutRows(spac, grids, [&](const QString& name) {
        return name.isEmpty() ? uint8_t(0) : styles.Def().Style2TypRecepteur(name);
    });
    ArboOk = true;
    DataOk = true;
    TLayoutImportRun run(*FDoc, grids, Cfg, false, 1);
    run.Progress = Progress;
    run.AskAbort = AskAbort;
    const bool built = grids.Cir.RowCount() > 0 && run.Run(ImportPath);
    DataOk = run.DataOk();
    Imported = built && !run.CirsModifies().isEmpty();
    if (!Imported) {
        // Nothing imported is said, and never journalled as a success.
        DataOk = false;
        if (ShowMessage)
            ShowMessage(QStringLiteral("Aucun circuit n'a été importé du dossier %1.").arg(ImportPath));
    }
    AddImportHistoryEntry();
    return true;
}

void TImplantFormModel::AddImportHistoryEntry()
{
    TExchangeHistory e;
    std::memset(&e, 0, sizeof e);
    e.IONum = -1;
    e.IOGUID.setText(QUuid::createUuid().toString(QUuid::WithBraces).toUpper().left(40));
    e.IOType = Spac()                       ? TIOType::ioImportSPAC
               : FMode == TImplantMode::Bim ? TIOType::ioImportFBIM
                                            : TIOType::ioImportImplant;
    e.IONomFichier.setText(ImportPath.left(260));
    e.IODate = platform::Now();
    e.IOIndiceG.setText(FDoc->FInfos.IndiceG.text());
    if (const TMainWindowServices* main = MainWindowServices())
        e.IOAuteur.setText(main->UserName().left(50));
    if (!Spac())
        if (const TLayoutTreeNode* n = SelectedDistribution(NormalTree))
            e.IOObjet.setText(n->Ref.left(100));
    e.IOPartiel = ImportPartiel;
    e.IOCanceled = false;
    uint8_t status = 1;
    if (!(ArboOk && DataOk)) {
        if (!DataOk)
            status = 2;
        if (!ArboOk)
            status = uint8_t(status + 4);
    }
    Status = status;
    e.IOStatus = status;
    TGestionExchangeHistory::Of(FDoc).AddEntry(e);
}

} // namespace fer
