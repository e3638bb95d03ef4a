/*
 * Builds the two project panels that list document, folio and diagram files, and carries out their
 * menu commands. Rows come from the databases, are put into tree lists by FillListView and read
 * back by ListViewRows, so the widgets hold the row state between a refresh and a command.
 * Selection and page changes work out the actions' enabled state again and, while the preview
 * action is checked, pass the selected path to TFilePreviewArea. Commands that change the
 * project's data refill the lists afterwards. Column widths go through one cache and the settings
 * store.
 */
#include "projectwindow/project_files_panels.h"

#include "boarddiagram/image_list.h"
#include "boarddiagram/unif_tab.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/print_module.h"
#include "circuits/list_indices.h"
#include "circuits/revision_indices_form.h"
#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/open_file.h"
#include "platform/settings/settings_store.h"
#include "print/documents/compose_file_form.h"
#include "circuits/list_circuits.h"
#include "editing/circuit_sheet_entry.h"
#include "editing/diagram_order.h"
#include "platform/richtext/rtf_reader.h"
#include "print/documents/file_preview.h"
#include "projectwindow/list_view_styles.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_files_actions.h"
#include "projectwindow/replace_path_dialog.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "services/fatal_quit.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QTextEdit>
#include <QUrl>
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

// Roles on column 0 for the row fields that have no column of their own. FillListView writes them
// and ListViewRows reads them, so the two must agree.
constexpr int kLockedRole = Qt::UserRole + 1;
constexpr int kFullNameRole = Qt::UserRole + 2;

// The header labels also fix the column count, on which ListViewRows and the width functions rely.
// `multi` allows several selected rows, otherwise there is one at most. The parent owns the list.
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

// Empty for a project without a file name; PropertieMenuItem3Click tests for this before it
// changes the current directory.
QString ProjectFolder(const TMDIChild& doc)
{
    return doc.FileName().isEmpty() ? QString() : QFileInfo(doc.FileName()).absolutePath();
}

// The folder is captured by value, so the returned function stands on its own but does not follow
// a later change of the project's file name.
TAbsolutePath AbsoluteOf(const TMDIChild& doc)
{
    const QString folder = ProjectFolder(doc);
    return [folder](const QString& name) { return Folders().AbsolutePath(name, folder); };
}

// Items are numbered from 1 to Count(), not from 0. Null items are skipped, so the result can be
// shorter than the list and its positions need not match the item numbers.
QStringList References(const TAfrListItems& list)
{
    QStringList out;
    for (int i = 1; i <= list.Count(); ++i)
        if (const TIdx* item = list.GetIdx(i))
            out << item->Repere.text();
    return out;
}

// StoredColumnWidths and StoreColumnWidths both go through here, which keeps reading and writing
// under the same settings path.
platform::TSettingsStore ChildWindowStore()
{
    const TAppRegistryStorage& storage = JvAppRegistryStorageForms();
    return platform::TSettingsStore(storage.Root, storage.Path + QStringLiteral("\\Options\\ChildWindow"));
}

// Widths of this run (the stored ones are read once).
QMap<QString, QList<int>>& KeptWidths()
{
    // One map for the whole process, shared by the panels of all open projects. Its keys are names
    // such as LVDocImp.
    static QMap<QString, QList<int>> widths;
    return widths;
}

// The window is the active project's and its information group is shown.
bool InformationShown(const TMDIChild& doc)
{
    // No service, no active child or an unset callback each count as a yes. A no needs another
    // active child, or a callback that returns false.
    TMainWindowServices* main = MainWindowServices();
    const bool active = !main || !main->ActiveChild() || main->ActiveChild() == &doc;
    return active && (!doc.Views.InformationsGroupShown || doc.Views.InformationsGroupShown());
}

// Gives a path only when exactly one row is selected. Two selected folios give an empty string,
// which opens nothing and clears the preview.
QString SelectedRowFile(const QTreeWidget* list)
{
    if (!list)
        return QString();
    const QList<TFileListRow> rows = ListViewRows(*list, true);
    return rows.size() == 1 ? rows.first().FullName : QString();
}

const QString& Yes()
{
    // The text is fetched at the first call and kept for the run, which lets the function return a
    // reference.
    static const QString yes = FilePresentText(true);
    return yes;
}

} // namespace

// Hands the file to the desktop's application for its type. The variable can be replaced or
// emptied, so callers test it before the call.
std::function<bool(const QString&)> ProjectFileOpener = [](const QString& fullName) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fullName));
};

// The three viewers share one layout and start hidden. Preview shows one at a time, so the visible
// one gets the whole group.
TFilePreviewArea::TFilePreviewArea(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Group = new QGroupBox(QStringLiteral("Aperçu du fichier"), this);
    outer->addWidget(Group);
    auto* layout = new QVBoxLayout(Group);
    Picture = new QLabel(Group);
    Picture->setObjectName(QStringLiteral("ImageSchema"));
    Picture->setAlignment(Qt::AlignCenter);
    Picture->setMinimumSize(120, 120);
    PdfViewer = new QLabel(Group);
    PdfViewer->setObjectName(QStringLiteral("PdfViewer"));
    PdfViewer->setAlignment(Qt::AlignCenter);
    Text = new QTextEdit(Group);
    Text->setObjectName(QStringLiteral("RichEdit"));
    Text->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Picture, PdfViewer, Text}) {
        layout->addWidget(w, 1);
        w->hide();
    }
    setMinimumWidth(200);
}

// Just the picture's pixmap is dropped. The PDF page stays in its hidden label and LoadedPdf still
// names it, so choosing the same PDF again needs no new rendering.
void TFilePreviewArea::Clear()
{
    Picture->clear();
    Picture->hide();
    PdfViewer->hide();
    Text->hide();
}

// FilePreviewKind picks the branch. A branch that succeeds returns true on the spot; a failed one
// falls through to the common end, which fills `error` if given and returns false. Having no file
// to show clears the area and counts as success.
bool TFilePreviewArea::Preview(const QString& fullName, QString* error)
{
    const TFilePreviewKind kind = FilePreviewKind(fullName);
    if (kind == TFilePreviewKind::None) {
        Clear();
        return true;
    }
    QString why;
    // Showing one viewer and hiding the other two in the same pass keeps the previous kind of file
    // from staying on screen.
    const auto show = [this](QWidget* only) {
        for (QWidget* w : std::initializer_list<QWidget*>{Picture, PdfViewer, Text})
            w->setVisible(w == only);
    };
    if (kind == TFilePreviewKind::Text) {
        QFile f(fullName);
        if (!platform::OpenFile(f, QIODevice::ReadOnly))
            why = f.errorString();
        else if (QFileInfo(fullName).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0) {
            // A reader that fails without a message is given one, because an empty `why` is what
            // marks success below.
            if (!platform::ReadRtf(f.readAll(), *Text->document(), &why) && why.isEmpty())
                why = QStringLiteral("Fichier non reconnu");
        } else {
            // The bytes are decoded in the system's local 8-bit encoding, so the result can depend
            // on the machine's settings.
            Text->setPlainText(QString::fromLocal8Bit(f.readAll()));
        }
        if (why.isEmpty()) {
            show(Text);
            return true;
        }
    } else if (kind == TFilePreviewKind::Pdf) {
        // Shown before the cache test, because a preview of another kind may have hidden the
        // viewer while its page stayed loaded.
        show(PdfViewer);
        // The document shown is read again only for another file.
        if (LoadedPdf == fullName)
            return true;
        // The size asked for is the group's present one, raised to at least 200 each way: a group
        // of 150 by 600 gives 200 by 600. A cached page keeps the size it was rendered for.
        const QImage page = RenderFilePreview(fullName, false, Group->size().expandedTo(QSize(200, 200)), &why);
        if (!page.isNull()) {
            PdfViewer->setPixmap(QPixmap::fromImage(page));
            LoadedPdf = fullName;
            ++PdfLoads;
            return true;
        }
        // Forgetting the path makes the next request for this file try again instead of taking the
        // cached return above.
        LoadedPdf.clear();
    } else {
        // No path is remembered for pictures, so each request renders the file anew, unlike the
        // PDF branch.
        const QImage picture = RenderFilePreview(fullName, false, Group->size().expandedTo(QSize(200, 200)), &why);
        if (!picture.isNull()) {
            Picture->setPixmap(QPixmap::fromImage(picture));
            show(Picture);
            return true;
        }
        if (why.isEmpty())
            why = QStringLiteral("Fichier non reconnu");
    }
    // A load error clears the picture and is said.
    Picture->clear();
    if (error)
        *error = why;
    return false;
}

// Replaces the whole content: the selection is lost and pointers to old items become invalid. The
// caption goes to column 0 and SubItems[i] to column i + 1, so SubItems[0] lands in column 1.
void FillListView(QTreeWidget& list, const QList<TFileListRow>& rows)
{
    static QFileIconProvider icons;
    const QIcon lock = list.style()->standardIcon(QStyle::SP_MessageBoxWarning);
    // Stops a repaint for each added row. Updates must be turned on again at the end, so an early
    // return in between would leave the list frozen.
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

// The reverse of FillListView. Items are visited from top to bottom, so selected rows come in
// display order, not in the order they were clicked. Hidden columns are read too, which keeps the
// identifiers in columns 7 and 8 available to commands.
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

// Returns exactly `count` widths and goes to the store just once per key. A width of 0 means none
// is known: with three kept widths and a `count` of 5, the last two are 0.
QList<int> StoredColumnWidths(const QString& key, int count)
{
    if (!KeptWidths().contains(key)) {
        QList<int> widths(count, 0);
        platform::TSettingsStore store = ChildWindowStore();
        // The setters write into `widths` by reference, so it must live and keep its size until
        // RestoreValues is done. For the key LVDocImp, column 2 is stored as LVDocImp_Columns.2.
        for (int i = 0; i < count; ++i)
            store.AddInteger(QStringLiteral("%1_Columns.%2").arg(key).arg(i), 0, [&widths, i](int& v) { widths[i] = v; });
        store.RestoreValues();
        KeptWidths()[key] = widths;
    }
    QList<int> widths = KeptWidths().value(key);
    widths.resize(count, 0);
    return widths;
}

// Updates the cache as well as the store, because StoredColumnWidths does not read a known key
// again and would go on returning the old widths. Qt reports a hidden column as 0 wide, so it is
// stored as 0.
void StoreColumnWidths(const QString& key, const QTreeWidget& list)
{
    QList<int> widths;
    for (int i = 0; i < list.columnCount(); ++i)
        widths << list.columnWidth(i);
    KeptWidths()[key] = widths;
    platform::TSettingsStore store = ChildWindowStore();
    for (int i = 0; i < widths.size(); ++i) {
        // Captured by value, so the getter does not depend on a loop variable that is gone when
        // SaveValues runs.
        const int w = widths[i];
        store.AddInteger(QStringLiteral("%1_Columns.%2").arg(key).arg(i), 0, {}, [w] { return w; });
    }
    store.SaveValues();
}

// Widths of 0 are skipped: stored widths 0, 80, 0 change column 1 alone. A first run therefore
// keeps Qt's own widths.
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
    // Lays out three lists as tabs beside the preview, then builds the actions and menus. The
    // handlers use the action pointers without a test, so an action must exist before a signal
    // that updates it is connected.
    setObjectName(QStringLiteral("PnlFichiers"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter = new QSplitter(this);
    layout->addWidget(Splitter);
    PCFichiers = new QTabWidget(Splitter);
    PCFichiers->setObjectName(QStringLiteral("PCFichiers"));
    GroupBox2 = new TFilePreviewArea(Splitter);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Splitter->addWidget(PCFichiers);
    Splitter->addWidget(GroupBox2);
    Splitter->setStretchFactor(0, 1);
    // Stays hidden until the preview action is checked; ShowFilePreviewArea then gives it a width
    // if it has none.
    GroupBox2->hide();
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
    // A separate entry from ActChangePath because the two behave differently: this one applies the
    // accepted folder as it is, ActChangePath asks FolderChangeWanted first.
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
    ActFileModifier = new QAction(QStringLiteral("Ouvrir"), this);
    ActFileModifier->setObjectName(QStringLiteral("ActFileModifier"));
    connect(ActFileModifier, &QAction::triggered, this, [this] { OpenFileMenuClick(); });
    ActOpenFileFolio = new QAction(QStringLiteral("Ouvrir"), this);
    ActOpenFileFolio->setObjectName(QStringLiteral("ActOpenFileFolio"));
    connect(ActOpenFileFolio, &QAction::triggered, this, [this] { ListViewDocImpDblClick(); });
    ActFilePreview = new QAction(QStringLiteral("Aperçu"), this);
    ActFilePreview->setObjectName(QStringLiteral("ActFilePreview"));
    ActFilePreview->setCheckable(true);
    connect(ActFilePreview, &QAction::toggled, this, [this](bool on) { ShowFilePreviewArea(on); });
    PopupMenu4->insertAction(Remplacerlechemindesfichiers1, ActOpenFileFolio);
    // The same checkable action also goes into PpMenuLVDocImp, so both menus show one common
    // preview state.
    PopupMenu4->addAction(ActFilePreview);
    PpMenuLVDocImp = new QMenu(this);
    PpMenuLVDocImp->setObjectName(QStringLiteral("PpMenuLVDocImp"));
    PpMenuLVDocImp->addAction(ActFileModifier);
    PpMenuLVDocImp->setDefaultAction(ActFileModifier);
    QAction* properties = PpMenuLVDocImp->addAction(QStringLiteral("Propriétés..."));
    properties->setObjectName(QStringLiteral("PropertieMenuItem3"));
    connect(properties, &QAction::triggered, ActFileRemplacer, &QAction::trigger);
    PpMenuLVDocImp->addAction(ActFilePreview);
    // The view styles apply to the list of the page shown.
    AddListViewStyleMenu(*PpMenuLVDocImp, [this] { return ActivePageList(); });
    for (QTreeWidget* list : {ListViewDocImp, ListViewDocGenerique, ListViewFolios})
        InstallListRowHints(*list);
    for (QTreeWidget* list : {ListViewDocImp, ListViewDocGenerique}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list, properties](const QPoint& at) {
            // The states are worked out again as the menu opens, because they depend on more than
            // the selection: the active project, the information group and whether the file still
            // exists can change without a signal here.
            properties->setEnabled(ActFileRemplacerUpdate());
            ActFileUpdate();
            PpMenuLVDocImp->popup(list->viewport()->mapToGlobal(at));
        });
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { ActFileRemplacerUpdate(); });
    }
    connect(ListViewFolios, &QWidget::customContextMenuRequested, this, [this] { ActOpenFileFolioUpdate(); });
    for (QTreeWidget* list : {ListViewDocImp, ListViewDocGenerique, ListViewFolios}) {
        // Lists on pages behind the current one can signal too, so the preview follows the shown
        // page's list alone. ActFileUpdate finds the active page by itself.
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, list] {
            ActFileUpdate();
            if (list == ActivePageList())
                ListViewChange();
        });
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { ListViewDocImpDblClick(); });
    }
    // Changing the page changes which selection counts without altering a selection, so the states
    // and the preview need a refresh here as well.
    connect(PCFichiers, &QTabWidget::currentChanged, this, [this](int) {
        ActFileRemplacerUpdate();
        ActFileUpdate();
        ListViewChange();
    });
    ActFileRemplacerUpdate();

    // The tab index is looked up at each call, so it stays right if tabs are added or moved. The
    // function keeps `this` and must not be called once the panel is gone.
    FDoc.Views.SetExternalFoliosTabVisible = [this](bool visible) {
        PCFichiers->setTabVisible(PCFichiers->indexOf(ListViewFolios), visible);
    };
}

// Loads or reloads the three lists. It collects the sources from the project and the program
// afresh, fills the lists, then restores widths and hidden columns. ReplaceExternalFilePath and
// PropertieMenuItem3Click call it to show their changes. An error text from DocumentListRows is
// shown last, once the lists are filled.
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
    // The languages are passed on even when the documents database itself cannot be used.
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
        // The folios have their own try, so a failure here empties this one page and leaves the
        // document lists filled above as they are.
        try {
            FillListView(*ListViewFolios, FolioListRows(*FDoc.DB_CFG, sources.AbsolutePath));
        } catch (const platform::EDatabaseError&) {
            ListViewFolios->clear();
        }
    }
    // Both document lists take the widths of the printed documents' list.
    for (QTreeWidget* list : {ListViewDocImp, ListViewDocGenerique})
        RestoreColumnWidths(QStringLiteral("LVDocImp"), *list);
    // Repeated after the widths are restored, so the identifier columns stay out of sight whatever
    // was stored.
    for (int c : {7, 8})
        ListViewDocImp->hideColumn(c);
    if (!lists.Error.isEmpty())
        ShowMessageEx(lists.Error, this);
}

// Gives the selected folios the folder `newPath`. A result above 0 from ReplaceFolioFolders marks
// the project modified. The lists are read again even after a database error, so they show what
// the tables then hold.
void TProjectFilesPanel::ReplaceExternalFilePath(const QString& newPath)
{
    if (!FDoc.DB_CFG)
        return;
    BusyCursorScope busy;
    // The rows are copied out before anything is written, as the final ExtractDocImp destroys the
    // items they came from.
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

// Shared by the two path commands. True means the dialog was accepted: `proposed` is then the
// folder it started with and `typed` the answer, ending in a separator. Without a selection it
// returns false and sets neither.
bool TProjectFilesPanel::AskFolder(QString& proposed, QString& typed)
{
    const QList<QTreeWidgetItem*> selected = ListViewFolios->selectedItems();
    if (selected.isEmpty())
        return false;
    // The folder of the first selected row, in list order.
    QTreeWidgetItem* first = selected.first();
    // selectedItems() promises no list order, so the lowest position is searched for: rows 4, 1
    // and 3 lead to row 1.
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

// FolderChangeWanted compares the case of both folders being known: when it says no, nothing is
// written and the lists are not reloaded.
void TProjectFilesPanel::ActChangePathExecute()
{
    QString proposed, typed;
    if (AskFolder(proposed, typed) && FolderChangeWanted(proposed, typed))
        ReplaceExternalFilePath(typed);
}

// Sets the action's state and returns it. At least one selected folio is required because
// AskFolder takes its proposed folder from a row.
bool TProjectFilesPanel::ActChangePathUpdate()
{
    TMainWindowServices* main = MainWindowServices();
    const bool active = !main || !main->ActiveChild() || main->ActiveChild() == &FDoc;
    const bool info = !FDoc.Views.InformationsGroupShown || FDoc.Views.InformationsGroupShown();
    const bool enabled = active && info && !ListViewFolios->selectedItems().isEmpty();
    ActChangePath->setEnabled(enabled);
    return enabled;
}

// Null on the folio page, which switches the document commands off there. ActivePageList covers
// all three lists.
QTreeWidget* TProjectFilesPanel::ActiveDocumentList() const
{
    QWidget* page = PCFichiers->currentWidget();
    if (page == ListViewDocImp)
        return ListViewDocImp;
    if (page == ListViewDocGenerique)
        return ListViewDocGenerique;
    return nullptr;
}

// isVisible() is false while the panel or one of its parents is hidden, so the call at the end of
// the constructor leaves the action disabled.
bool TProjectFilesPanel::ActFileRemplacerUpdate()
{
    const bool info = !FDoc.Views.InformationsGroupShown || FDoc.Views.InformationsGroupShown();
    const QTreeWidget* list = ActiveDocumentList();
    const bool enabled = info && isVisible() && list && !list->selectedItems().isEmpty();
    ActFileRemplacer->setEnabled(enabled);
    return enabled;
}

// Opens the settings of the document behind the focused row. A missing database, row or target
// ends the method without a message. FileDocumentTarget turns the row's cells into the identifiers
// and file name that ConfigureProjectFileDocument needs.
void TProjectFilesPanel::PropertieMenuItem3Click()
{
    // 1. The project's folder is the current one while the dialog runs.
    if (const QString folder = ProjectFolder(FDoc); !folder.isEmpty())
        QDir::setCurrent(folder);
    // 2. The file parameters and titles are the project's, the documents and
    // languages the program's: both databases are needed.
    TPrintModule1* module = PrintModule1();
    const QString cfgFile = FDoc.GetDBNameCFG();
    // As in ExtractDocImp, an empty configuration name is accepted. The program's documents file
    // must both exist and be open.
    if (!module || !FDoc.DB_CFG || !QFileInfo::exists(module->FerlanDatabaseName) ||
        !module->TranslateDataBase.isOpen() || (!cfgFile.isEmpty() && !QFileInfo::exists(cfgFile)))
        return;
    // 3. The focused row of the page's list.
    QTreeWidget* list = ActiveDocumentList();
    // Qt tracks the current item apart from the selection on which the enabled state is based, so
    // null has to be handled here as well.
    QTreeWidgetItem* item = list ? list->currentItem() : nullptr;
    if (!item)
        return;
    TFileListRow row;
    // The caption, lock and full name are not filled in, so FileDocumentTarget works from the
    // cells alone, the hidden columns 7 and 8 included.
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
    // Two separate signals come back: the last callback marks the project modified, and the
    // returned flag says that the lists must be read again.
    const bool changed = ConfigureProjectFileDocument(
        this, *FDoc.DB_CFG, module->TranslateDataBase, target.IdDoc, target.IdDossier, target.NomFic,
        target.CheminFic, module->FCurrentLanguage, links, [this] { FDoc.SetAffModified(true); });
    // 4. The lists show the change.
    if (changed) {
        ExtractDocImp();
        // The sort follows the refill, because new rows are added in the order DocumentListRows
        // gives them.
        ListViewDocImp->sortItems(6, Qt::AscendingOrder);
    }
}

QTreeWidget* TProjectFilesPanel::ActivePageList() const
{
    QWidget* page = PCFichiers->currentWidget();
    for (QTreeWidget* list : {ListViewDocImp, ListViewDocGenerique, ListViewFolios})
        if (page == list)
            return list;
    return nullptr;
}

QString TProjectFilesPanel::SelectedFullName() const { return SelectedRowFile(ActivePageList()); }

// The file must be on disk at this moment, so the test is made again at each selection change,
// page change and menu opening. It refreshes the folio action too, whose rule is different.
bool TProjectFilesPanel::ActFileUpdate()
{
    const QString file = SelectedFullName();
    const bool enabled = InformationShown(FDoc) && isVisible() && !file.isEmpty() && QFileInfo::exists(file);
    ActFileModifier->setEnabled(enabled);
    ActOpenFileFolioUpdate();
    return enabled;
}

// Asks for one selected folio but not for its file. ListViewDocImpDblClick, which the action runs,
// tests the file through ActFileUpdate.
bool TProjectFilesPanel::ActOpenFileFolioUpdate()
{
    const bool enabled = InformationShown(FDoc) && ListViewFolios->selectedItems().size() == 1;
    ActOpenFileFolio->setEnabled(enabled);
    return enabled;
}

void TProjectFilesPanel::OpenFileMenuClick()
{
    const QString file = SelectedFullName();
    if (!file.isEmpty() && ProjectFileOpener)
        ProjectFileOpener(file);
}

// Serves the double clicks of the three lists and the folio action. The state is computed again
// rather than read from the action, since the file may have gone since the last update.
void TProjectFilesPanel::ListViewDocImpDblClick()
{
    if (ActFileUpdate())
        OpenFileMenuClick();
}

void TProjectFilesPanel::ShowFilePreviewArea(bool show)
{
    GroupBox2->setVisible(show);
    // Sizes are set only when the preview has no width, so a width chosen by dragging is kept. A
    // panel 1000 wide gives 740 to the lists and 260 to the preview; one 300 wide still gives the
    // lists 100, not 40.
    if (show && Splitter->sizes().value(1) <= 0)
        Splitter->setSizes({std::max(100, width() - 260), 260});
    // The action is already checked when `toggled` fires, so ListViewChange passes its own test
    // and previews the current row at once.
    if (show)
        ListViewChange();
}

// The check comes first, so that no file is read on selection changes while the preview is off.
void TProjectFilesPanel::ListViewChange()
{
    if (!ActFilePreview->isChecked())
        return;
    // Several folios preview nothing.
    QString error;
    if (!GroupBox2->Preview(SelectedFullName(), &error))
        ShowMessageEx(error, this);
}

void TProjectFilesPanel::QuitNodeDocImp()
{
    hide();
    // Hidden before the widths are stored, so these two are saved as 0 and RestoreColumnWidths
    // leaves them alone.
    for (int c : {7, 8})
        ListViewDocImp->hideColumn(c);
    // The widths of this one list serve for both document lists, since ExtractDocImp restores the
    // same key to each.
    StoreColumnWidths(QStringLiteral("LVDocImp"), *ListViewDocImp);
}

// --------------------------------------------------------- diagrams panel

TProjectDiagramsPanel::TProjectDiagramsPanel(TMDIChild& doc, QWidget* parent) : QWidget(parent), FDoc(doc)
{
    // Arranged like the files panel, with two lists. ListViewImages allows several selected rows
    // because Supprimer2Click works through a set of them; LVFichiersSchema allows one.
    setObjectName(QStringLiteral("PnlSchemas"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter = new QSplitter(this);
    layout->addWidget(Splitter);
    PCSchemas = new QTabWidget(Splitter);
    PCSchemas->setObjectName(QStringLiteral("PCSchemas"));
    GroupBox1 = new TFilePreviewArea(Splitter);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Splitter->addWidget(PCSchemas);
    Splitter->addWidget(GroupBox1);
    Splitter->setStretchFactor(0, 1);
    GroupBox1->hide();
    ListViewImages = NewList(QStringLiteral("ListViewImages"), ImagesListColumns(), true, PCSchemas);
    LVFichiersSchema = NewList(QStringLiteral("LVFichiersSchema"), DiagramFilesColumns(), false, PCSchemas);
    PCSchemas->addTab(ListViewImages, QStringLiteral("Utilisation des schémas"));
    PCSchemas->addTab(LVFichiersSchema, QStringLiteral("Fichiers des schémas"));

    // `this` is both the owner of the action and the context of its connection, so both end with
    // the panel. The `auto` parameter lets each call pass its own lambda.
    const auto action = [this](const char* name, const QString& caption, auto handler) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    ActImageModifier = action("ActImageModifier", QStringLiteral("Ouvrir"), [this] { Modifier1Click(); });
    ActImageAtteindre = action("ActImageAtteindre", QStringLiteral("Atteindre le circuit"), [this] { Atteindre2Click(); });
    ActImageRemplacer = action("ActImageRemplacer", QStringLiteral("Remplacer le schéma"), [this] { Remplacer1Click(); });
    ActImageSupprimer = action("ActImageSupprimer", QStringLiteral("Supprimer le schéma"), [this] { Supprimer2Click(); });
    ActImageProperties = action("ActImageProperties", QStringLiteral("Propriétés du schéma"),
                                [this] { ActImagePropertiesExecute(); });
    // The handler is empty because the work hangs on `toggled`, which also fires when the state is
    // changed from code.
    ActPreviewSchema = action("ActPreviewSchema", QStringLiteral("Aperçu"), [] {});
    ActPreviewSchema->setCheckable(true);
    connect(ActPreviewSchema, &QAction::toggled, this, [this](bool on) { ShowSchemaPreviewArea(on); });
    PpMenuLVImages = new QMenu(this);
    PpMenuLVImages->setObjectName(QStringLiteral("PpMenuLVImages"));
    PpMenuLVImages->addAction(ActImageModifier);
    PpMenuLVImages->setDefaultAction(ActImageModifier);
    PpMenuLVImages->addAction(ActImageAtteindre);
    PpMenuLVImages->addAction(ActImageRemplacer);
    PpMenuLVImages->addAction(ActImageSupprimer);
    PpMenuLVImages->addAction(ActImageProperties);
    PpMenuLVImages->addAction(ActPreviewSchema);
    AddListViewStyleMenu(*PpMenuLVImages, [this] { return ActivePageList(); });
    for (QTreeWidget* list : {ListViewImages, LVFichiersSchema})
        InstallListRowHints(*list);
    for (QTreeWidget* list : {ListViewImages, LVFichiersSchema}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
            PpMenuLVImagesPopup();
            PpMenuLVImages->popup(list->viewport()->mapToGlobal(at));
        });
        // ActImageModifier depends on the active page's row and the other four on ListViewImages,
        // so both updates run whichever list changed.
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, list] {
            ActImageModifierUpdate();
            ActImageUpdate();
            if (list == ActivePageList())
                LVFichiersSchemaChange();
        });
    }
    connect(ListViewImages, &QTreeWidget::itemDoubleClicked, this, [this] { ListViewImagesDblClick(); });
    connect(LVFichiersSchema, &QTreeWidget::itemDoubleClicked, this, [this] { Modifier1Click(); });
    connect(PCSchemas, &QTabWidget::currentChanged, this, [this](int) { LVFichiersSchemaChange(); });
    // Supprimer2Click asks through this member. An answer other than yes keeps the row, and so
    // does an empty function.
    Confirm = [this](const QString& question) {
        return MessageDlgEx(question, mtConfirmation, btn(mbYes) | btn(mbNo), 0, this) == mrYes;
    };
}

// Falls back to ListViewImages, so it does not return null, unlike the method of the same name in
// the files panel.
QTreeWidget* TProjectDiagramsPanel::ActivePageList() const
{
    return PCSchemas->currentWidget() == LVFichiersSchema ? LVFichiersSchema : ListViewImages;
}

bool TProjectDiagramsPanel::UsagePageActive() const { return PCSchemas->currentWidget() == ListViewImages; }

// Follows the page shown, so it can enable opening from either list, given one selected row whose
// file exists.
bool TProjectDiagramsPanel::ActImageModifierUpdate()
{
    const QString file = SelectedRowFile(ActivePageList());
    const bool enabled = InformationShown(FDoc) && isVisible() && !file.isEmpty() && QFileInfo::exists(file);
    ActImageModifier->setEnabled(enabled);
    return enabled;
}

// One test for the four usage actions: a selected row in ListViewImages, whichever page is in
// front. Locks and the number of rows are not looked at here.
bool TProjectDiagramsPanel::ActImageUpdate()
{
    const bool enabled = InformationShown(FDoc) && isVisible() && !ListViewImages->selectedItems().isEmpty();
    ActImageAtteindre->setEnabled(enabled);
    ActImageRemplacer->setEnabled(enabled);
    ActImageSupprimer->setEnabled(enabled);
    ActImageProperties->setEnabled(enabled);
    return enabled;
}

// Prepares the menu just before it opens. The page decides which entries are visible: Open on the
// files page, the four usage entries on the other. The count and the first row come from
// ListViewImages in both cases.
void TProjectDiagramsPanel::PpMenuLVImagesPopup()
{
    const QList<TFileListRow> selected = ListViewRows(*ListViewImages, true);
    // Points into `selected`, which must stay alive and unchanged until DiagramMenuState has
    // returned.
    const TFileListRow* row = selected.isEmpty() ? nullptr : &selected.first();
    const TDiagramMenuState s = DiagramMenuState(UsagePageActive(), int(selected.size()), row, Yes());
    ActImageModifier->setVisible(s.OpenVisible);
    ActImageAtteindre->setVisible(s.UsageVisible);
    ActImageRemplacer->setVisible(s.UsageVisible);
    ActImageSupprimer->setVisible(s.UsageVisible);
    ActImageModifier->setEnabled(ActImageModifierUpdate());
    ActImageAtteindre->setEnabled(ActImageUpdate() && s.GoTo);
    ActImageRemplacer->setEnabled(ActImageUpdate() && s.Replace && FDoc.UnifTab);
    ActImageSupprimer->setEnabled(ActImageUpdate() && s.Remove);
    ActImageProperties->setVisible(s.UsageVisible);
    ActImageProperties->setEnabled(ActImageUpdate() && s.Properties && FDoc.UnifTab);
}

void TProjectDiagramsPanel::Modifier1Click()
{
    const QString file = SelectedRowFile(ActivePageList());
    if (file.isEmpty() || !ProjectFileOpener)
        return;
    ProjectFileOpener(file);
    // Supprimer2Click tests this flag and rebuilds the board diagram's picture list when it is
    // set, even if no row was deleted.
    if (FDoc.ShowGrid() == TShowVision::tvUnifTab)
        FImageListUnifModified = true;
}

void TProjectDiagramsPanel::ListViewImagesDblClick()
{
    if (ActImageModifierUpdate())
        Modifier1Click();
}

// Goes to the circuit of the first selected row in display order: its board becomes the current
// distribution, the circuit's number is looked up, and SaisCir is called with it. The final
// refresh drops the selection.
void TProjectDiagramsPanel::Atteindre2Click()
{
    const QList<TFileListRow> selected = ListViewRows(*ListViewImages, true);
    if (selected.isEmpty())
        return;
    const QString board = selected.first().Cell(1);
    const QString circuit = selected.first().Cell(2);
    // The distribution becomes current (afresh, so that the change always takes effect).
    FDoc.FCurDistrib.FName.clear();
    SetCurrentDistribution(FDoc, board);
    int no = FDoc.Circuits().NoItem(circuit, board);
    // Else among the associated circuits (numbered above them).
    if (no <= 0)
        no = FDoc.CircuitsAsso().NoItem(circuit, board);
    // A circuit found in neither list leaves the distribution changed without a call to SaisCir.
    if (no > 0) {
        QString nomCir;
        SaisCir(FDoc, no, nomCir, QString(), true);
    }
    RefreshImagesList();
}

// Tests its conditions again instead of relying on the menu's state: exactly one unlocked row, a
// board diagram and a project that may be changed. The circuit is looked up as in Atteindre2Click,
// first among the circuits, then among the associated ones.
void TProjectDiagramsPanel::Remplacer1Click()
{
    const QList<TFileListRow> selected = ListViewRows(*ListViewImages, true);
    if (selected.size() != 1 || selected.first().Locked || !FDoc.UnifTab || FDoc.GetModifInterdite())
        return;
    const TFileListRow& row = selected.first();
    // A row without a picture number stops the command.
    bool numeric = false;
    const int number = row.Cell(6).toInt(&numeric);
    if (!numeric)
        return;
    int no = FDoc.Circuits().NoItem(row.Cell(2), row.Cell(1));
    if (no <= 0)
        no = FDoc.CircuitsAsso().NoItem(row.Cell(2), row.Cell(1));
    if (no <= 0)
        return;
    FDoc.UnifTab->DoInsertImageForCircuit(row.FullName, no, number, true, true);
    if (FDoc.ShowGrid() == TShowVision::tvUnifTab)
        FImageListUnifModified = true;
    RefreshImagesList();
}

// Asks about the unlocked selected rows one by one and deletes a row's picture from ImagesDoc on a
// yes. A no moves on to the next row. An unreadable number or a database error ends the loop, but
// earlier deletions stay and the refresh below still runs.
void TProjectDiagramsPanel::Supprimer2Click()
{
    if (!FDoc.DB_CFG || FDoc.GetModifInterdite())
        return;
    // A copy of the rows, so changes to the widgets during the command do not alter what is asked
    // or deleted.
    const QList<TFileListRow> selected = ListViewRows(*ListViewImages, true);
    // The board diagram's pending pictures go to the table first.
    if (FDoc.Views.FlushDiagramImages)
        FDoc.Views.FlushDiagramImages();
    // The positions refer to `selected`, which the loop never shortens, so they stay valid after a
    // deletion.
    for (int i : DiagramRowsToDelete(selected)) {
        const TFileListRow& row = selected[i];
        if (!Confirm || !Confirm(DeleteDiagramQuestion(row)))
            continue;
        bool numeric = false;
        const int number = row.Cell(6).toInt(&numeric);
        // A row without a picture number stops the command.
        if (!numeric)
            break;
        try {
            // One statement per confirmed row, with no transaction opened here to tie them
            // together.
            FDoc.DB_CFG->execute(QStringLiteral("DELETE FROM ImagesDoc WHERE Num = ?"), {number});
        } catch (const platform::EDatabaseError& e) {
            ShowMessageEx(e.message(), this);
            break;
        }
        // Reached only once the statement went through, so a failed deletion does not mark the
        // project by itself.
        FDoc.SetAffModified(true);
        FImageListUnifModified = true;
    }
    if (FImageListUnifModified) {
        // The board diagram reads its pictures again from the table.
        if (FDoc.UnifTab && FDoc.UnifTab->ImageListUnif) {
            FDoc.UnifTab->ImageListUnif->BuildImageList(QString(), false);
            FDoc.UnifTab->update();
        }
        // Cleared even when there is no board diagram to rebuild, so that the next command starts
        // from a clear flag.
        FImageListUnifModified = false;
    }
    RefreshImagesList();
}

void TProjectDiagramsPanel::ShowSchemaPreviewArea(bool show)
{
    GroupBox1->setVisible(show);
    // The same sizing as in ShowFilePreviewArea: a preview that already has a width keeps it.
    if (show && Splitter->sizes().value(1) <= 0)
        Splitter->setSizes({std::max(100, width() - 260), 260});
    if (show)
        LVFichiersSchemaChange();
}

// Runs on selection changes, page changes and the preview toggle. After a page change it previews
// the row selected in the newly shown list, or clears the area if there is none.
void TProjectDiagramsPanel::LVFichiersSchemaChange()
{
    if (!ActPreviewSchema->isChecked())
        return;
    QString error;
    if (!GroupBox1->Preview(SelectedRowFile(ActivePageList()), &error))
        ShowMessageEx(error, this);
}

// Reads both diagram lists again. After a database error `lists` is still empty, so the message is
// followed by two cleared lists instead of outdated rows. Selections are lost, so commands must
// read their rows before calling this.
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
    // Each list has its own key here, because their columns differ, whereas the two document lists
    // share one.
    RestoreColumnWidths(QStringLiteral("LVImages"), *ListViewImages);
    RestoreColumnWidths(QStringLiteral("LVFichiersSchema"), *LVFichiersSchema);
}

// Stores under the same two keys that RefreshImagesList restores from; a key changed in one place
// alone would lose the widths.
void TProjectDiagramsPanel::QuitNodeImages()
{
    hide();
    StoreColumnWidths(QStringLiteral("LVImages"), *ListViewImages);
    StoreColumnWidths(QStringLiteral("LVFichiersSchema"), *LVFichiersSchema);
}

} // namespace fer
