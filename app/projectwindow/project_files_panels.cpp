#include "projectwindow/project_files_panels.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/print_module.h"
#include "circuits/list_indices.h"
#include "circuits/revision_indices_form.h"
#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/settings/settings_store.h"
#include "print/documents/compose_file_form.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/replace_path_dialog.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "services/fatal_quit.h"

#include <QAction>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace fer {

namespace {

constexpr int kLockedRole = Qt::UserRole + 1;
constexpr int kFullNameRole = Qt::UserRole + 2;

QTreeWidget* NewList(const QString& name, const QStringList& columns, bool multi, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(columns);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

QString ProjectFolder(const TMDIChild& doc)
{
    return doc.FileName().isEmpty() ? QString() : QFileInfo(doc.FileName()).absolutePath();
}

TAbsolutePath AbsoluteOf(const TMDIChild& doc)
{
    const QString folder = ProjectFolder(doc);
    return [folder](const QString& name) { return Folders().AbsolutePath(name, folder); };
}

QStringList References(const TAfrListItems& list)
{
    QStringList out;
    for (int i = 1; i <= list.Count(); ++i)
        if (const TIdx* item = list.GetIdx(i))
            out << item->Repere.text();
    return out;
}

platform::TSettingsStore ChildWindowStore()
{
    const TAppRegistryStorage& storage = JvAppRegistryStorageForms();
    return platform::TSettingsStore(storage.Root, storage.Path + QStringLiteral("\\Options\\ChildWindow"));
}

// Widths of this run (the stored ones are read once).
QMap<QString, QList<int>>& KeptWidths()
{
    static QMap<QString, QList<int>> widths;
    return widths;
}

} // namespace

void FillListView(QTreeWidget& list, const QList<TFileListRow>& rows)
{
    static QFileIconProvider icons;
    const QIcon lock = list.style()->standardIcon(QStyle::SP_MessageBoxWarning);
    list.setUpdatesEnabled(false);
    list.clear();
    for (const TFileListRow& row : rows) {
        auto* item = new QTreeWidgetItem(&list);
        item->setText(0, row.Caption);
        for (int i = 0; i < row.SubItems.size(); ++i)
            item->setText(i + 1, row.SubItems[i]);
        item->setData(0, kLockedRole, row.Locked);
        item->setData(0, kFullNameRole, row.FullName);
        // A locked picture shows the lock; any other row its file type's icon.
        item->setIcon(0, row.Locked ? lock : icons.icon(QFileInfo(row.FullName)));
    }
    list.setUpdatesEnabled(true);
}

QList<TFileListRow> ListViewRows(const QTreeWidget& list, bool selectedOnly)
{
    QList<TFileListRow> out;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        if (selectedOnly && !item->isSelected())
            continue;
        TFileListRow row;
        row.Caption = item->text(0);
        for (int c = 1; c < list.columnCount(); ++c)
            row.SubItems << item->text(c);
        row.Locked = item->data(0, kLockedRole).toBool();
        row.FullName = item->data(0, kFullNameRole).toString();
        out << row;
    }
    return out;
}

QList<int> StoredColumnWidths(const QString& key, int count)
{
    if (!KeptWidths().contains(key)) {
        QList<int> widths(count, 0);
        platform::TSettingsStore store = ChildWindowStore();
        for (int i = 0; i < count; ++i)
            store.AddInteger(QStringLiteral("%1_Columns.%2").arg(key).arg(i), 0, [&widths, i](int& v) { widths[i] = v; });
        store.RestoreValues();
        KeptWidths()[key] = widths;
    }
    QList<int> widths = KeptWidths().value(key);
    widths.resize(count, 0);
    return widths;
}

void StoreColumnWidths(const QString& key, const QTreeWidget& list)
{
    QList<int> widths;
    for (int i = 0; i < list.columnCount(); ++i)
        widths << list.columnWidth(i);
    KeptWidths()[key] = widths;
    platform::TSettingsStore store = ChildWindowStore();
    for (int i = 0; i < widths.size(); ++i) {
        const int w = widths[i];
        store.AddInteger(QStringLiteral("%1_Columns.%2").arg(key).arg(i), 0, {}, [w] { return w; });
    }
    store.SaveValues();
}

void RestoreColumnWidths(const QString& key, QTreeWidget& list)
{
    const QList<int> widths = StoredColumnWidths(key, list.columnCount());
    for (int i = 0; i < widths.size(); ++i)
        if (widths[i] > 0)
            list.setColumnWidth(i, widths[i]);
}

// ------------------------------------------------------------ files panel

TProjectFilesPanel::TProjectFilesPanel(TMDIChild& doc, QWidget* parent) : QWidget(parent), FDoc(doc)
{
    setObjectName(QStringLiteral("PnlFichiers"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PCFichiers = new QTabWidget(this);
    PCFichiers->setObjectName(QStringLiteral("PCFichiers"));
    layout->addWidget(PCFichiers);
    ListViewDocImp = NewList(QStringLiteral("ListViewDocImp"), DocImpColumns(), false, PCFichiers);
    ListViewDocGenerique =
        NewList(QStringLiteral("ListViewDocGenerique"), GenericDocumentColumns(), false, PCFichiers);
    ListViewFolios = NewList(QStringLiteral("ListViewFolios"), FoliosListColumns(), true, PCFichiers);
    PCFichiers->addTab(ListViewDocImp, QStringLiteral("Fichiers des modèles de documents"));
    PCFichiers->addTab(ListViewDocGenerique, QStringLiteral("Fichiers génériques de l'affaire"));
    PCFichiers->addTab(ListViewFolios, QStringLiteral("Folios externes"));
    // The identifier columns are kept but not shown.
    for (int c : {7, 8})
        ListViewDocImp->hideColumn(c);

    ActChangePath = new QAction(QStringLiteral("Remplacer le chemin des fichiers"), this);
    ActChangePath->setObjectName(QStringLiteral("ActChangePath"));
    connect(ActChangePath, &QAction::triggered, this, [this] { ActChangePathExecute(); });
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    Remplacerlechemindesfichiers1 = PopupMenu4->addAction(QStringLiteral("Remplacer le chemin des fichiers"));
    Remplacerlechemindesfichiers1->setObjectName(QStringLiteral("Remplacerlechemindesfichiers1"));
    connect(Remplacerlechemindesfichiers1, &QAction::triggered, this, [this] { Remplacerlechemindesfichiers1Click(); });
    ListViewFolios->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListViewFolios, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Remplacerlechemindesfichiers1->setEnabled(!ListViewFolios->selectedItems().isEmpty());
        PopupMenu4->popup(ListViewFolios->viewport()->mapToGlobal(at));
    });
    ListViewFolios->addAction(ActChangePath);
    connect(ListViewFolios, &QTreeWidget::itemSelectionChanged, this, [this] { ActChangePathUpdate(); });
    ActChangePathUpdate();

    // The document lists' menu.
    ActFileRemplacer = new QAction(QStringLiteral("Remplacer le fichier"), this);
    ActFileRemplacer->setObjectName(QStringLiteral("ActFileRemplacer"));
    connect(ActFileRemplacer, &QAction::triggered, this, [this] { PropertieMenuItem3Click(); });
    PpMenuLVDocImp = new QMenu(this);
    PpMenuLVDocImp->setObjectName(QStringLiteral("PpMenuLVDocImp"));
    QAction* properties = PpMenuLVDocImp->addAction(QStringLiteral("Propriétés..."));
    properties->setObjectName(QStringLiteral("PropertieMenuItem3"));
    connect(properties, &QAction::triggered, ActFileRemplacer, &QAction::trigger);
    for (QTreeWidget* list : {ListViewDocImp, ListViewDocGenerique}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list, properties](const QPoint& at) {
            properties->setEnabled(ActFileRemplacerUpdate());
            PpMenuLVDocImp->popup(list->viewport()->mapToGlobal(at));
        });
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { ActFileRemplacerUpdate(); });
    }
    connect(PCFichiers, &QTabWidget::currentChanged, this, [this](int) { ActFileRemplacerUpdate(); });
    ActFileRemplacerUpdate();

    FDoc.Views.SetExternalFoliosTabVisible = [this](bool visible) {
        PCFichiers->setTabVisible(PCFichiers->indexOf(ListViewFolios), visible);
    };
}

void TProjectFilesPanel::ExtractDocImp()
{
    TDocumentSources sources;
    // The project's configuration database when its file exists.
    const QString cfgFile = FDoc.GetDBNameCFG();
    if (FDoc.DB_CFG && (cfgFile.isEmpty() || QFileInfo::exists(cfgFile)))
        sources.Project = FDoc.DB_CFG;
    // The program's documents database, when its file exists.
    TPrintModule1* module = PrintModule1();
    if (module && QFileInfo::exists(module->FerlanDatabaseName) && module->TranslateDataBase.isOpen())
        sources.Shared = &module->TranslateDataBase;
    if (module) {
        sources.Language = module->FCurrentLanguage;
        sources.LanguageShort = module->FCurrentLanguageShort;
    }
    sources.ProjectFile = FDoc.FileName();
    sources.BoardRefs = References(FDoc.TableauxItems());
    sources.TrunkingRefs = References(FDoc.KanaPrefsItems());
    sources.AbsolutePath = AbsoluteOf(FDoc);
    const TDocumentLists lists = DocumentListRows(sources);
    FillListView(*ListViewDocGenerique, lists.Generic);
    FillListView(*ListViewDocImp, lists.DocImp);
    Skipped = lists.Skipped;
    if (FDoc.DB_CFG) {
        try {
            FillListView(*ListViewFolios, FolioListRows(*FDoc.DB_CFG, sources.AbsolutePath));
        } catch (const platform::EDatabaseError&) {
            ListViewFolios->clear();
        }
    }
    // Both document lists take the widths of the printed documents' list.
    for (QTreeWidget* list : {ListViewDocImp, ListViewDocGenerique})
        RestoreColumnWidths(QStringLiteral("LVDocImp"), *list);
    for (int c : {7, 8})
        ListViewDocImp->hideColumn(c);
    if (!lists.Error.isEmpty())
        ShowMessageEx(lists.Error, this);
}

void TProjectFilesPanel::ReplaceExternalFilePath(const QString& newPath)
{
    if (!FDoc.DB_CFG)
        return;
    BusyCursorScope busy;
    QList<TFolioFileRow> selected;
    for (const TFileListRow& row : ListViewRows(*ListViewFolios, true))
        selected << FolioFileRow(row);
    const QString folder = ProjectFolder(FDoc);
    try {
        if (ReplaceFolioFolders(*FDoc.DB_CFG, selected, newPath, AbsoluteOf(FDoc),
                                [folder](const QString& name) { return Folders().RelativePath(name, folder); }) > 0)
            FDoc.SetAffModified(true);
    } catch (const platform::EDatabaseError& e) {
        ShowMessageEx(e.message(), this);
    }
    ExtractDocImp();
}

bool TProjectFilesPanel::AskFolder(QString& proposed, QString& typed)
{
    const QList<QTreeWidgetItem*> selected = ListViewFolios->selectedItems();
    if (selected.isEmpty())
        return false;
    // The folder of the first selected row, in list order.
    QTreeWidgetItem* first = selected.first();
    for (QTreeWidgetItem* item : selected)
        if (ListViewFolios->indexOfTopLevelItem(item) < ListViewFolios->indexOfTopLevelItem(first))
            first = item;
    proposed = first->text(6); // "Chemin"
    TReplacePathFrm dialog(this);
    dialog.SetFolder(proposed);
    dialog.DEdtRepBD->setToolTip(QStringLiteral("Répertoire de la base de données"));
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return false;
    typed = WithTrailingSeparator(dialog.Folder());
    return true;
}

void TProjectFilesPanel::Remplacerlechemindesfichiers1Click()
{
    QString proposed, typed;
    if (AskFolder(proposed, typed))
        ReplaceExternalFilePath(typed);
}

void TProjectFilesPanel::ActChangePathExecute()
{
    QString proposed, typed;
    if (AskFolder(proposed, typed) && FolderChangeWanted(proposed, typed))
        ReplaceExternalFilePath(typed);
}

bool TProjectFilesPanel::ActChangePathUpdate()
{
    TMainWindowServices* main = MainWindowServices();
    const bool active = !main || !main->ActiveChild() || main->ActiveChild() == &FDoc;
    const bool info = !FDoc.Views.InformationsGroupShown || FDoc.Views.InformationsGroupShown();
    const bool enabled = active && info && !ListViewFolios->selectedItems().isEmpty();
    ActChangePath->setEnabled(enabled);
    return enabled;
}

QTreeWidget* TProjectFilesPanel::ActiveDocumentList() const
{
    QWidget* page = PCFichiers->currentWidget();
    if (page == ListViewDocImp)
        return ListViewDocImp;
    if (page == ListViewDocGenerique)
        return ListViewDocGenerique;
    return nullptr;
}

bool TProjectFilesPanel::ActFileRemplacerUpdate()
{
    const bool info = !FDoc.Views.InformationsGroupShown || FDoc.Views.InformationsGroupShown();
    const QTreeWidget* list = ActiveDocumentList();
    const bool enabled = info && isVisible() && list && !list->selectedItems().isEmpty();
    ActFileRemplacer->setEnabled(enabled);
    return enabled;
}

void TProjectFilesPanel::PropertieMenuItem3Click()
{
    // 1. The project's folder is the current one while the dialog runs.
    if (const QString folder = ProjectFolder(FDoc); !folder.isEmpty())
        QDir::setCurrent(folder);
    // 2. The file parameters and titles are the project's, the documents and
    // languages the program's: both databases are needed.
    TPrintModule1* module = PrintModule1();
    const QString cfgFile = FDoc.GetDBNameCFG();
    if (!module || !FDoc.DB_CFG || !QFileInfo::exists(module->FerlanDatabaseName) ||
        !module->TranslateDataBase.isOpen() || (!cfgFile.isEmpty() && !QFileInfo::exists(cfgFile)))
        return;
    // 3. The focused row of the page's list.
    QTreeWidget* list = ActiveDocumentList();
    QTreeWidgetItem* item = list ? list->currentItem() : nullptr;
    if (!item)
        return;
    TFileListRow row;
    for (int c = 1; c < list->columnCount(); ++c)
        row.SubItems << item->text(c);
    TFileDocumentTarget target;
    if (!FileDocumentTarget(row, target))
        return;
    TComposeProjectLinks links;
    links.ProjectFile = FDoc.FileName();
    TListIndices& indices = FDoc.Indices();
    for (int i = 1; i <= indices.Count(); ++i)
        links.RevisionIndices << indices.GetIdx(i)->Repere.text();
    links.CreateRevisionIndex = [this](const QString& index, QWidget* owner) {
        return ShowRevisionIndices(FDoc, FDoc.Indices(), index, owner);
    };
    const bool changed = ConfigureProjectFileDocument(
        this, *FDoc.DB_CFG, module->TranslateDataBase, target.IdDoc, target.IdDossier, target.NomFic,
        target.CheminFic, module->FCurrentLanguage, links, [this] { FDoc.SetAffModified(true); });
    // 4. The lists show the change.
    if (changed) {
        ExtractDocImp();
        ListViewDocImp->sortItems(6, Qt::AscendingOrder);
    }
}

void TProjectFilesPanel::QuitNodeDocImp()
{
    hide();
    for (int c : {7, 8})
        ListViewDocImp->hideColumn(c);
    StoreColumnWidths(QStringLiteral("LVDocImp"), *ListViewDocImp);
}

// --------------------------------------------------------- diagrams panel

TProjectDiagramsPanel::TProjectDiagramsPanel(TMDIChild& doc, QWidget* parent) : QWidget(parent), FDoc(doc)
{
    setObjectName(QStringLiteral("PnlSchemas"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PCSchemas = new QTabWidget(this);
    PCSchemas->setObjectName(QStringLiteral("PCSchemas"));
    layout->addWidget(PCSchemas);
    ListViewImages = NewList(QStringLiteral("ListViewImages"), ImagesListColumns(), true, PCSchemas);
    LVFichiersSchema = NewList(QStringLiteral("LVFichiersSchema"), DiagramFilesColumns(), false, PCSchemas);
    PCSchemas->addTab(ListViewImages, QStringLiteral("Utilisation des schémas"));
    PCSchemas->addTab(LVFichiersSchema, QStringLiteral("Fichiers des schémas"));
}

void TProjectDiagramsPanel::RefreshImagesList()
{
    BusyCursorScope busy;
    TPictureLists lists;
    try {
        // The board diagram keeps its pictures in the project's configuration database.
        lists = PictureListRows(FDoc, true, AbsoluteOf(FDoc));
    } catch (const platform::EDatabaseError& e) {
        ShowMessageEx(e.message(), this);
    }
    FillListView(*ListViewImages, lists.Images);
    FillListView(*LVFichiersSchema, lists.Files);
    RestoreColumnWidths(QStringLiteral("LVImages"), *ListViewImages);
    RestoreColumnWidths(QStringLiteral("LVFichiersSchema"), *LVFichiersSchema);
}

void TProjectDiagramsPanel::QuitNodeImages()
{
    hide();
    StoreColumnWidths(QStringLiteral("LVImages"), *ListViewImages);
    StoreColumnWidths(QStringLiteral("LVFichiersSchema"), *LVFichiersSchema);
}

} // namespace fer
