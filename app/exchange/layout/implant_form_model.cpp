/*
 * Reads an exchange file or folder, keeps what is ticked in it and carries that choice into a
 * project. LoadImportFile or UseSource fills the network trees and supply lists, and the two
 * selection methods keep trees and lists in step. Confirm then works in a fixed order: a snapshot
 * of the project's records, the supplies, the assignment of unmatched distributions, and the run
 * over the grids; SPAC goes from the snapshot straight to its own run. After the run the records
 * are compared with the snapshot, and a break turns the import into a refusal whose undoing is
 * left to the caller. Work on the project that the model cannot do itself goes through one shared
 * host, and questions to the user through callbacks that may be empty.
 */
#include "exchange/layout/implant_form_model.h"

#include "exchange/import_summary.h"

#include "circuits/style_service.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "exchange/exchange_history.h"
#include "exchange/layout/bim_supplies.h"
#include "exchange/layout/spac_import.h"
#include "exchange/record_names.h"
#include "platform/rtl/date_time.h"
#include "records/exchange_history_record.h"
#include "services/main_window_services.h"

#include <QFileInfo>
#include <QUuid>

#include <cstring>
#include <exception>

namespace fer {

TLayoutImportHost& LayoutImportHost()
{
    // One host is built on first use and shared by every model. Its functions may be empty, so
    // callers test each one before the call; what an empty one means differs from place to place.
    static TLayoutImportHost host;
    return host;
}

TImplantFormModel::TImplantFormModel(TProjectDocument* doc, TImplantMode mode) : FDoc(doc), FMode(mode)
{
    if (FDoc)
        IndexText = FDoc->FInfos.IndiceG.text();
    // For the model's lifetime the automatic calculation reports and does not validate alerts. The
    // two former values are kept for the destructor, so models that overlap must be destroyed in
    // reverse order, or the forced values would be put back as if they were the user's.
    if (TMainWindowServices* main = MainWindowServices()) {
        TOptCalcAuto o = main->GetCalcAuto();
        FRapport = o.AvecRapport;
        FAlertes = o.ValiderAlertes;
        o.AvecRapport = true;
        o.ValiderAlertes = false;
        main->SetCalcAuto(o);
    }
}

TImplantFormModel::~TImplantFormModel()
{
    if (TMainWindowServices* main = MainWindowServices()) {
        // The options are read afresh and two fields replaced, so that other options changed while
        // the model lived are kept.
        TOptCalcAuto o = main->GetCalcAuto();
        o.AvecRapport = FRapport;
        o.ValiderAlertes = FAlertes;
        main->SetCalcAuto(o);
    }
}

bool TImplantFormModel::CanClose() const
{
    // SPAC has no tree to choose from. Otherwise a file with distributions needs one ticked in
    // either network, while a file that gave no tree at all can be closed.
    if (Spac())
        return true;
    return (NormalTree.empty() && BackupTree.empty()) || SelectedDistribution(NormalTree) != nullptr ||
           SelectedDistribution(BackupTree) != nullptr;
}

QStringList TImplantFormModel::RevisionIndices() const
{
    const auto& get = LayoutImportHost().RevisionIndices;
    return FDoc && get ? get(*FDoc) : QStringList();
}

QString TImplantFormModel::IndexHint(const QString& typed) const
{
    const QString hint =
        QStringLiteral("Pour créer un nouvel indice saisissez un indice qui ne figure pas dans la liste");
    const auto& object = LayoutImportHost().IndexObject;
    if (!FDoc || !object || !RevisionIndices().contains(typed, Qt::CaseInsensitive))
        return hint;
    // The object shown is cut to 36 characters and set on a line of its own before the hint; an
    // index without an object gives the hint alone.
    const QString o = object(*FDoc, typed).left(36);
    return o.isEmpty() ? hint : QStringLiteral("\"%1\"\r").arg(o) + hint;
}

// Settles the typed index and stores it in IndexText, which the run later writes to the project.
// An empty entry falls back to the project's general index, a known one is taken as typed, and an
// unknown one is created after a yes or else dropped for the general index.
QString TImplantFormModel::ValidateIndex(const QString& typed, QWidget* owner)
{
    const QString general = FDoc ? FDoc->FInfos.IndiceG.text() : QString();
    if (!FDoc || typed.isEmpty() || RevisionIndices().contains(typed, Qt::CaseInsensitive))
        return IndexText = typed.isEmpty() ? general : typed;
    const QString question = QStringLiteral("L'indice de révision %1 n'existe pas").arg(typed) +
                             QStringLiteral("\r\nCréer l'indice de révision ?");
    const auto& create = LayoutImportHost().CreateRevisionIndex;
    // Only four characters are created and kept: "ABCDE" asks about "ABCDE" but creates and
    // returns "ABCD". The list is read again after the creation, so an index that did not reach it
    // is not accepted. Without a question callback the answer counts as no.
    if (AskYesNo && AskYesNo(question) && create && create(*FDoc, typed.left(4), owner) &&
        RevisionIndices().contains(typed.left(4), Qt::CaseInsensitive))
        return IndexText = typed.left(4);
    return IndexText = general;
}

TIOType TImplantFormModel::HistoryKind() const
{
    return Spac() ? TIOType::ioImportSPAC : FMode == TImplantMode::Bim ? TIOType::ioImportFBIM : TIOType::ioImportImplant;
}

bool TImplantFormModel::HasHistory() const
{
    // Tested before HistoryFiles takes the journal, since without a project there is none to read.
    return FDoc && TGestionExchangeHistory::Of(FDoc).NbEntryOf(IOTypes(HistoryKind())) > 0;
}

QStringList TImplantFormModel::HistoryFiles() const
{
    QStringList out;
    if (!HasHistory())
        return out;
    TGestionExchangeHistory& journal = TGestionExchangeHistory::Of(FDoc);
    if (const std::optional<QStringList> files = journal.ListeFichiers(IOTypes(HistoryKind())))
        for (const QString& f : *files)
            out << journal.ExpandedFileName(f);
    return out;
}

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
    // SPAC is matched by name: InProject looks at GUIDs only when Synchro is 0, and RunSpac
    // likewise tells its run not to use them.
    if (Spac())
        Synchro = 1;
}

bool TImplantFormModel::InProject(int kind, const QString& ref, const QString& guid) const
{
    // Kinds outside 1 to 8 are reported as absent. Kinds 1, 6 and 8 are looked up in one list and
    // the other five in the second, so a new kind has to be added to both the range and the choice
    // of list.
    if (!FDoc || kind < 1 || kind > 8)
        return false;
    TAfrListItems& list = (kind == 1 || kind == 6 || kind == 8) ? FDoc->TableauxItems() : FDoc->KanaPrefsItems();
    // A GUID that is not found does not settle the matter: the name is tried next. Positions count
    // as found from 1 upwards. Names are cut to kRefLength before the lookup.
    if (Synchro == 0 && !guid.isEmpty() && list.NoItemByGUID(guid) > 0)
        return true;
    return list.NoItem(ref.left(kRefLength)) > 0;
}

bool TImplantFormModel::LoadImportFile(QString* error)
{
    // Everything of the previous file goes before the new one is opened, so a failed load leaves
    // empty trees and lists rather than choices that belong to another file. An index of -1 means
    // no supply is selected.
    NormalTree.clear();
    BackupTree.clear();
    SuppliesN.clear();
    SuppliesS.clear();
    SelectedSupplyN = SelectedSupplyS = -1;
    FSource = std::make_unique<TLayoutSource>();
    // Recording the path before the opening is harmless on failure, because IsLoaded and Confirm
    // also require FSource, which is reset then.
    FLoaded = ImportPath;
    if (!FSource->Open(ImportPath, FMode == TImplantMode::Bim, error)) {
        FSource.reset();
        return false;
    }
    FillFromSource();
    return true;
}

bool TImplantFormModel::IsLoaded(const QString& path) const
{
    return FSource && !path.isEmpty() && path.compare(FLoaded, Qt::CaseInsensitive) == 0;
}

// Takes ownership of a source already opened. ImportPath must be set beforehand: it is recorded as
// the loaded path, and Confirm reads the file again when the two differ, which would drop this
// source.
void TImplantFormModel::UseSource(std::unique_ptr<TLayoutSource> source)
{
    NormalTree.clear();
    BackupTree.clear();
    SuppliesN.clear();
    SuppliesS.clear();
    SelectedSupplyN = SelectedSupplyS = -1;
    FSource = std::move(source);
    FLoaded = ImportPath;
    if (FSource)
        FillFromSource();
}

void TImplantFormModel::FillFromSource()
{
    TLayoutTreeOptions o;
    o.FilterNetwork = FSource->HasNetworkColumn();
    o.InProject = [this](int kind, const QString& ref, const QString& guid) { return InProject(kind, ref, guid); };
    o.StyleName = [](int no) { return TStyleDef::BuiltInStyleName(no, false); };
    o.Log = [this](const QString& ref, const QString& msg) {
        if (FDoc)
            FDoc->LogLine(ref, msg, mtInformation);
    };
    NormalTree = BuildNetworkTree(FSource->Grids(), o);
    // The same options serve both networks with only Normal switched, so both trees are filtered
    // and matched alike. Without a backup network BackupTree stays empty, which CanClose and
    // OkEnabled rely on.
    if (HasBackupNetwork(FSource->Grids())) {
        o.Normal = false;
        BackupTree = BuildNetworkTree(FSource->Grids(), o);
    }
    // Supplies are listed for BIM alone. The loops stop at the first active row: with SrcActive
    // values 0, 1, 1 the selected index is 1.
    if (FMode == TImplantMode::Bim) {
        SuppliesN = FSource->Supplies(true);
        SuppliesS = FSource->Supplies(false);
        // The active supply of each kind is the one selected.
        for (size_t i = 0; i < SuppliesN.size() && SelectedSupplyN < 0; ++i)
            if (SuppliesN[i].SrcActive != 0)
                SelectedSupplyN = int(i);
        for (size_t i = 0; i < SuppliesS.size() && SelectedSupplyS < 0; ++i)
            if (SuppliesS[i].SrcActive != 0)
                SelectedSupplyS = int(i);
    }
}

void TImplantFormModel::SelectSupply(bool normal, int index, bool checked)
{
    const std::vector<TSourceBim>& list = normal ? SuppliesN : SuppliesS;
    int& selected = normal ? SelectedSupplyN : SelectedSupplyS;
    if (index < 0 || index >= int(list.size()))
        return;
    // Unticking clears the supply but leaves the distribution ticked in the tree. Ticking goes on
    // to tick the supply's main board, if the tree has it.
    selected = checked ? index : -1;
    if (!checked)
        return;
    std::vector<TLayoutTreeNode>& tree = normal ? NormalTree : BackupTree;
    if (TLayoutTreeNode* node = FindLayoutNode(tree, list[size_t(index)].RepereTGBT))
        SelectDistribution(tree, *node, true);
}

void TImplantFormModel::SelectTreeDistribution(bool normal, TLayoutTreeNode& node, bool checked)
{
    std::vector<TLayoutTreeNode>& tree = normal ? NormalTree : BackupTree;
    // When the tree does not take the change, the supply selection is left as it was.
    if (!SelectDistribution(tree, node, checked))
        return;
    const std::vector<TSourceBim>& list = normal ? SuppliesN : SuppliesS;
    int& selected = normal ? SelectedSupplyN : SelectedSupplyS;
    // The supply follows the distribution: the first one whose main board bears the ticked name is
    // selected. A distribution fed by no listed supply, or an unticked one, leaves none, so no
    // supply of another board gets imported with it.
    selected = -1;
    if (checked)
        for (size_t i = 0; i < list.size() && selected < 0; ++i)
            if (SameRecordName(list[i].RepereTGBT, node.Ref))
                selected = int(i);
}

bool TImplantFormModel::OkEnabled() const
{
    if (Spac())
        return FDoc && SpacFolderComplete(ImportPath);
    if (!FSource)
        return false;
    // Without a project one has to be made, and ImportSupplies makes it only when a normal supply
    // is present; a backup supply alone is not enough.
    if (!FDoc)
        return SelectedSupplyN >= 0;
    const bool normal = SelectedDistribution(NormalTree) != nullptr || SelectedSupplyN >= 0;
    // A backup distribution counts only if the project has a backup or one is selected for import.
    // With only a backup ticked, no backup in the project and no supply selected, OK stays
    // disabled.
    const bool backup = SelectedDistribution(BackupTree) != nullptr && (FDoc->SecoursExiste() || SelectedSupplyS >= 0);
    return normal || backup || (NormalTree.empty() && BackupTree.empty());
}

// Loads the selected supply into FSourcesBim; false means there is none to import. The normal
// supply has to be loaded before the backup, because the backup's upstream data are read with the
// normal supply's standard.
bool TImplantFormModel::LoadBimSupply(bool normal)
{
    const std::vector<TSourceBim>& list = normal ? SuppliesN : SuppliesS;
    const int selected = normal ? SelectedSupplyN : SelectedSupplyS;
    if (selected < 0 || selected >= int(list.size()))
        return false;
    // The row is read again from the source by its name, so the list entry serves only to identify
    // it.
    const std::optional<TSourceBim> row = FSource->Supply(list[size_t(selected)].SrcRepere);
    if (!row)
        return false;
    TSourceBim bim = *row;
    // The cable family is translated for the project only for core values 1 and 2, and only with a
    // project to look in. For a project still to be made, the file's own name is passed on.
    if ((bim.SrcAmeLiaison == 1 || bim.SrcAmeLiaison == 2) && !bim.SrcFicherCable.isEmpty() && FDoc &&
        LayoutImportHost().MetalFamily)
        bim.SrcFicherCable = LayoutImportHost().MetalFamily(*FDoc, bim.SrcFicherCable, uint8_t(bim.SrcAmeLiaison));
    (normal ? FSourcesBim.SrcNormale : FSourcesBim.SrcSecours) = bim;
    // The standard of the pasted data is the normal supply's.
    const QString norme = normal ? bim.NameNorme : FSourcesBim.SrcNormale.NameNorme;
    if (bim.SrcNature == 3)
        (normal ? FSourcesBim.SrcNormaleIk : FSourcesBim.SrcSecoursIk) = FSource->SupplyIk(normal, bim, norme);
    else if (bim.SrcNature == 4)
        (normal ? FSourcesBim.SrcNormaleRX : FSourcesBim.SrcSecoursRX) = FSource->SupplyRX(normal, bim, norme);
    return true;
}

bool TImplantFormModel::ImportSupplies()
{
    // With no supply to import the result is just whether a project exists: a plain layout goes
    // on, while BIM without a project stops here.
    bool result = FDoc != nullptr;
    FNewProject = false;
    if (!FSource || !FSource->HasSupplies())
        return result;
    // Cleared first, so that a backup imported alone does not pick up the standard of a normal
    // supply from an earlier confirmation.
    FSourcesBim = TSourcesBim{};
    FSourcesBim.SrcNormalePresente = LoadBimSupply(true);
    FSourcesBim.SrcSecoursPresente = LoadBimSupply(false);
    if (!FSourcesBim.SrcNormalePresente && !FSourcesBim.SrcSecoursPresente)
        return result;
    const QString project = FDoc ? QFileInfo(FDoc->FileName()).fileName() : QString();
    int mode = FDoc ? 100 : 101;
    if (AskSupplyImportMode)
        mode = AskSupplyImportMode(FDoc ? (project.isEmpty() ? QStringLiteral("(sans nom)") : project) : QString(),
                                   FSourcesBim.SrcNormalePresente);
    // The only link offered, "Créer une nouvelle affaire", is the creation.
    if (mode == 100 && !FDoc)
        mode = 101;
    // Creation needs the normal supply. Any other answer, or 101 without that supply, ends as a
    // cancel, and Confirm stops on the false result.
    if (mode == 100)
        result = UpdateProjectSupplies();
    else if (mode == 101 && FSourcesBim.SrcNormalePresente)
        result = CreateProjectFromBim();
    else
        result = false;
    if (Progress)
        Progress(QStringLiteral("Création de la source"), 1, 1);
    return result;
}

bool TImplantFormModel::CheckGuid(const TRecSource& rec, const TSourceBim& bim) const
{
    if (SameRecordId(bim.SrcGUID_, rec.GUID.text()))
        return true;
    // A differing GUID is put to the user; with no callback to ask, the supply is accepted.
    return !AskGuidMismatch || AskGuidMismatch();
}

bool TImplantFormModel::UpdateProjectSupplies()
{
    const TLayoutImportHost& host = LayoutImportHost();
    const int steps = FSourcesBim.SrcSecoursPresente ? 2 : 1;
    const TMetalFamily metal = [this, &host](const QString& family, uint8_t ame) {
        return host.MetalFamily ? host.MetalFamily(*FDoc, family, ame) : family;
    };
    const auto rename = [this, &host](const QString& oldName, QString& newName) {
        return host.RenameDistribution && host.RenameDistribution(*FDoc, oldName, newName);
    };
    // One supply: its record brought into line, written when changed or
    // when its upstream data are to be pasted.
    const auto apply = [&](const TSourceBim& bim, TRecSource& work, bool normal, bool relink) {
        // Taken before the update, which may rename the main board in the record; the relinking
        // needs the old name to find what has to follow.
        const QString oldRef = work.Repere.text();
        bool changed = UpdateSupplyRecord(bim, work, metal);
        if (relink)
            RelinkSupplyMainBoard(*FDoc, bim, oldRef, rename);
        // Natures 3 and 4 carry upstream data outside the record, so they are written even when
        // the record itself did not change.
        if (!(changed || bim.SrcNature == 3 || bim.SrcNature == 4))
            return true;
        return !host.WriteBimSupply || host.WriteBimSupply(*FDoc, work, normal, FSourcesBim);
    };
    if (FSourcesBim.SrcNormalePresente) {
        if (Progress)
            Progress(QStringLiteral("Création de la source"), 0, steps);
        const TSourceData* data = FDoc->SourceNormale();
        // The update works on a copy of the supply's record, which goes back through
        // WriteBimSupply. The GUID is checked before anything is touched.
        TRecSource work = data ? data->FData : TRecSource{};
        if (!CheckGuid(work, FSourcesBim.SrcNormale))
            return false;
        if (!apply(FSourcesBim.SrcNormale, work, true, true))
            return false;
    }
    if (!FSourcesBim.SrcSecoursPresente)
        return true;
    if (Progress)
        Progress(QStringLiteral("Création de la source"), steps - 1, steps);
    TRecSource work{};
    bool relink = true;
    if (FDoc->SecoursExiste()) {
        work = FDoc->SourceSecours()->FData;
        if (!CheckGuid(work, FSourcesBim.SrcSecours))
            return false;
    } else {
        const QString board = BackupMainBoardName(FSourcesBim.SrcNormale, FSourcesBim.SrcSecours);
        // Unlike the other host functions, this one is required: without it there is no backup
        // record to fill, and the update fails.
        if (!host.InitBackupSupply || !host.InitBackupSupply(*FDoc, board, work))
            return false;
        // A backup given a main board of its own is not hung on the export's.
        relink = SameRecordName(board, FSourcesBim.SrcSecours.RepereTGBT);
    }
    return apply(FSourcesBim.SrcSecours, work, false, relink);
}

bool TImplantFormModel::CreateProjectFromBim()
{
    if (Progress)
        Progress(QStringLiteral("Création de la source"), 0, FSourcesBim.SrcSecoursPresente ? 2 : 1);
    const TLayoutImportHost& host = LayoutImportHost();
    TProjectDocument* created = host.NewProjectFromBim ? host.NewProjectFromBim(FSourcesBim) : nullptr;
    if (!created)
        return false;
    // Confirm reads this flag to give the layout run an undo step of its own in the new project.
    FNewProject = true;
    FDoc = created;
    // The import into the new project is held against the project as made from the supplies.
    FBefore = ProjectRecordsOf(*FDoc);
    IndexText = FDoc->FInfos.IndiceG.text();
    // Called last, so that the listener finds the model already on the new project with its index
    // and snapshot in place.
    if (ProjectCreated)
        ProjectCreated(FDoc);
    return true;
}

namespace {

// The box that says what a layout or SPAC run left out of its file.
QString LeftOutText(const QStringList& leftOut)
{
    constexpr int kShown = 10;
    QStringList lines{QStringLiteral("L'importation a laissé de côté %1 élément(s) du fichier :").arg(leftOut.size())};
    // At most ten items are listed: 12 left out give ten lines and then "et 2 autres".
    for (int i = 0; i < std::min(kShown, int(leftOut.size())); ++i)
        lines << QStringLiteral("- ") + leftOut[i];
    if (leftOut.size() > kShown)
        lines << QStringLiteral("- et %1 autres").arg(leftOut.size() - kShown);
    lines << QStringLiteral("Le rapport de l'importation est dans %1.").arg(ImportReportWay());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString RefusedImportText(const QStringList& refusal)
{
    constexpr int kShown = 10;
    QStringList lines;
    // Entry 0 is the heading, so ten records fit up to index 10. With 13 entries the loop stops at
    // 11 and counts 13 - 11 = 2 others.
    for (int i = 0; i < refusal.size(); ++i) {
        // The first line says the import is refused; the records follow.
        if (i > kShown) {
            lines << QStringLiteral("- et %1 autres").arg(refusal.size() - i);
            break;
        }
        lines << (i == 0 ? refusal[i] : QStringLiteral("- ") + refusal[i]);
    }
    lines << QStringLiteral("Le rapport de l'importation est dans %1.").arg(ImportReportWay());
    return lines.join(QLatin1Char('\n'));
}

// Returns whether the dialog was confirmed, not whether something was imported: a refused or empty
// run also gives true. The outcome is in Imported, Refused, DataOk and ArboOk, reset here so that
// a second try does not inherit the first one's.
bool TImplantFormModel::Confirm()
{
    Imported = false;
    LeftOut.clear();
    Refused = false;
    Refusal.clear();
    WroteProject = false;
    FAsks = TImportAsks{};
    DataOk = ArboOk = true;
    ImportPartiel = false;
    if (!FDoc && FMode != TImplantMode::Bim)
        return false;
    // Must come before the supplies are written, as later checks compare against it.
    // CreateProjectFromBim replaces it when it makes a project.
    FBefore = FDoc ? ProjectRecordsOf(*FDoc) : TProjectRecords{};
    if (Spac()) {
        if (!SpacFolderComplete(ImportPath))
            return false;
        return RunSpac();
    }
    // A path changed since the last load is read now. That load also resets the ticks, so the run
    // uses the new file's default selection.
    if (!FSource || !SameRef(FLoaded, ImportPath)) {
        QString error;
        if (!LoadImportFile(&error)) {
            if (ShowMessage)
                ShowMessage(error);
            return false;
        }
    }
    const bool supplies = FSource->HasSupplies();
    // FDoc is tested after the call because ImportSupplies may be what sets it.
    if (!ImportSupplies() || !FDoc)
        return false;
    WroteProject = WroteProject || supplies;
    const std::vector<const TLayoutTreeNode*> unmatched =
        UnmatchedDistributions(NormalTree, BackupTree, FDoc->SecoursExiste(),
                               [this](int kind, const QString& ref) { return InProject(kind, ref, QString()); });
    if (!unmatched.empty() && !(AssignDistributions && AssignDistributions(unmatched, FAsks)))
        return true; // confirmed, nothing imported
    // The assignment may have changed the project, so it counts as written from here on. This
    // decides whether a refusal is journalled as cancelled.
    WroteProject = WroteProject || !unmatched.empty();
    // The import into a project the supplies just made is a step of its own
    // there, so that a refused one can be undone.
    struct TStep {
        TProjectDocument* doc;
        ~TStep()
        {
            if (doc)
                doc->EndUndo();
        }
    } step{FNewProject ? FDoc : nullptr};
    FNewProjectSteps.clear();
    if (step.doc) {
        // The existing steps are noted before the new one opens, so that the caller can tell
        // whether the import recorded a step. The destructor above closes it on every way out,
        // after RunLayout has returned its result.
        if (const auto& steps = LayoutImportHost().UndoSteps)
            FNewProjectSteps = steps(*FDoc);
        FDoc->BeginUndo(QStringLiteral("Importation Ferlan BIM"));
    }
    return RunLayout();
}

bool TImplantFormModel::RunLayout()
{
    if (!IndexText.isEmpty() && !SameRef(IndexText, FDoc->FInfos.IndiceG.text())) {
        FDoc->FInfos.IndiceG.setText(IndexText.left(4));
        if (LayoutImportHost().WriteInfos)
            LayoutImportHost().WriteInfos(*FDoc);
        WroteProject = true;
    }
    // Pruning works on a copy, so the source keeps its full grids for another confirmation.
    TLayoutGrids grids = FSource->Grids();
    const QStringList leftOut = LeftOutDistributions(NormalTree, BackupTree, FDoc->SecoursExiste());
    ImportPartiel = !leftOut.isEmpty();
    PruneLeftOut(grids, leftOut);
    // Stays false until a check clears it. An empty grid or a run that builds nothing therefore
    // ends with both flags false, journalled as status 6.
    ArboOk = false;
    DataOk = true;
    if (grids.Cir.RowCount() > 0) {
        TLayoutImportRun run(*FDoc, grids, Cfg, Synchro == 0, FSource->UnitFactor());
        run.Progress = Progress;
        run.AskAbort = AskAbort;
        QString failure;
        bool built = false;
        // An exception becomes a refusal instead of leaving the dialog. What the run asked and
        // wrote before it failed is still collected below, since the comparison of the records and
        // the undoing depend on it.
        try {
            built = run.Run(QFileInfo(ImportPath).fileName());
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        AddAsks(FAsks, run.Asks());
        WroteProject = WroteProject || run.Wrote();
        DataOk = run.DataOk();
        Imported = built;
        LeftOut = run.LeftOut();
        // The run's progress ends before the checks say anything.
        if (Progress)
            Progress(QString(), 1, 1);
        // A stopped or failed run is refused even if it built something, because a part of an
        // import is not kept. The boxes that follow appear only when the checks hold.
        if (run.Stopped() || !failure.isEmpty()) {
            RefuseUnfinished(failure);
        } else if (built && HoldsAgainstBefore(true)) {
            if (ShowMessage && !LeftOut.isEmpty())
                ShowMessage(LeftOutText(LeftOut));
            if (ShowMessage)
                ShowMessage(
                    QStringLiteral("Veuillez préciser dans Pravelo les conditions de pose des câbles nécessaires "
                                   "à leur calcul : mode de pose, coefficients de groupement (proximité) et de "
                                   "température."));
        } else if (!built) {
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
        WroteProject = true;
    }
    TSpacGrids spac;
    if (QString error; !ReadSpacFolder(ImportPath, spac, &error)) {
        // SPAC has no tree check, so an unreadable folder is a data fault alone and is journalled
        // with status 2.
        ArboOk = true;
        DataOk = false;
        Imported = false;
        if (ShowMessage)
            ShowMessage(error);
        AddImportHistoryEntry();
        return true;
    }
    TLayoutGrids grids;
    TLayoutStyles styles(*FDoc);
    QStringList readFaults;
    SpacToLayoutRows(
        spac, grids,
        [&](const QString& name) { return name.isEmpty() ? uint8_t(0) : styles.Def().Style2TypRecepteur(name); },
        &readFaults);
    ArboOk = true;
    DataOk = true;
    TLayoutImportRun run(*FDoc, grids, Cfg, false, 1);
    run.SpacRules = true;
    run.ReadFaults = readFaults;
    run.Progress = Progress;
    run.AskAbort = AskAbort;
    QString failure;
    bool built = false;
    try {
        // An empty grid is never run; built stays false and the message about no imported circuit
        // follows.
        built = grids.Cir.RowCount() > 0 && run.Run(ImportPath);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    AddAsks(FAsks, run.Asks());
    WroteProject = WroteProject || run.Wrote();
    DataOk = run.DataOk();
    // A run that went through without changing a circuit does not count as an import.
    Imported = built && !run.CirsModifies().isEmpty();
    // Without a completed run, only the faults met while reading the folder are reported.
    LeftOut = built ? run.LeftOut() : readFaults;
    if (run.Stopped() || !failure.isEmpty()) {
        RefuseUnfinished(failure);
        AddImportHistoryEntry();
        return true;
    }
    if (built && !HoldsAgainstBefore(false)) {
        AddImportHistoryEntry();
        return true;
    }
    if (!LeftOut.isEmpty()) {
        DataOk = false;
        if (ShowMessage)
            ShowMessage(LeftOutText(LeftOut));
    }
    if (!Imported) {
        // Nothing imported is said, and never journalled as a success.
        DataOk = false;
        if (ShowMessage)
            ShowMessage(QStringLiteral("Aucun circuit n'a été importé du dossier %1.").arg(ImportPath));
    }
    AddImportHistoryEntry();
    return true;
}

// Compares the project with the snapshot and refuses the import on a break. With treeCheck a clean
// first comparison is followed by the host's network check and a second comparison; a failed first
// one skips that check, since the import is refused anyway.
bool TImplantFormModel::HoldsAgainstBefore(bool treeCheck)
{
    std::vector<TRecordBreak> breaks = CheckImportedProject(FBefore, ProjectRecordsOf(*FDoc), FAsks);
    if (breaks.empty() && treeCheck) {
        const TLayoutImportHost& host = LayoutImportHost();
        // CheckArbo answers true when it finds a fault, hence the negation; without it the tree
        // passes.
        ArboOk = !(host.CheckArbo && host.CheckArbo(*FDoc));
        if (host.VerificationReseau)
            host.VerificationReseau(*FDoc);
        // The tree's check repairs what it finds: a record it would take away
        // is the import's to answer for.
        breaks = CheckImportedProject(FBefore, ProjectRecordsOf(*FDoc), FAsks);
    } else if (!breaks.empty()) {
        // Refused before the tree's check: nothing of the tree was found wrong.
        ArboOk = true;
    }
    if (breaks.empty())
        return true;
    Refuse(breaks);
    return false;
}

void TImplantFormModel::RefuseUnfinished(const QString& failure)
{
    // Nothing of the tree's check ran on it; the records the part it wrote
    // would break are named too.
    ArboOk = true;
    Refuse(CheckImportedProject(FBefore, ProjectRecordsOf(*FDoc), FAsks),
           failure.isEmpty()
               ? QStringLiteral("L'importation est refusée et rien n'en est gardé : son calcul a été abandonné avant "
                                "la fin")
               : QStringLiteral("L'importation est refusée et rien n'en est gardé : son calcul a échoué (%1)")
                     .arg(failure));
}

void TImplantFormModel::Refuse(const std::vector<TRecordBreak>& breaks, const QString& why)
{
    Refused = true;
    Imported = false;
    DataOk = false;
    Refusal = ImportRefusalLines(breaks);
    // The reason takes the place of the heading line and the records after it are kept. With no
    // broken record it stands alone, so a refusal always has a first line.
    if (!why.isEmpty()) {
        if (Refusal.isEmpty())
            Refusal << why;
        else
            Refusal[0] = why;
    }
    for (const QString& line : Refusal)
        FDoc->LogLine(QString(), line, mtError);
}

void TImplantFormModel::AddImportHistoryEntry()
{
    TExchangeHistory e;
    // The record is zeroed before any text is set, so fields not filled below, such as the author
    // without main window services, stay blank.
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
    // Only the normal network's distribution is named; a backup imported alone leaves the object
    // empty.
    if (!Spac())
        if (const TLayoutTreeNode* n = SelectedDistribution(NormalTree))
            e.IOObjet.setText(n->Ref.left(100));
    e.IOPartiel = ImportPartiel;
    // Refused before it wrote anything: no step of it to undo, nothing of it kept.
    e.IOCanceled = Refused && !WroteProject;
    // 1 is a success, 2 a data fault, and a tree fault adds 4: a tree fault alone gives 1 + 4 = 5,
    // both give 2 + 4 = 6.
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
