/*
 * Runs the import dialog for layout files, BIM files and SPAC folders, and deals with the project
 * before and after it. Implantation and SPAC build a model, open an undo step around the dialog
 * and, once that step is closed, either refresh the project or take a refused import back. The
 * form holds little state of its own: user actions go to the model, and the trees and supply lists
 * are then filled again from it. While they are filled, FFilling keeps their change signals from
 * being taken for clicks. The last path and recent files are static, kept per mode for the whole
 * session.
 */
#include "exchange/layout/implant_form.h"

#include "document/idx.h"
#include "document/project_document.h"
#include "exchange/layout/assign_distributions.h"
#include "exchange/layout/bim_supplies.h"
#include "exchange/layout/spac_import.h"
#include "controls/form_placement.h"
#include "exchange/exchange_history.h"
#include "exchange/forms/exchange_history_form.h"
#include "helpers/file_helpers.h"
#include "helpers/message_dialogs.h"
#include "platform/files/picture_file.h"
#include "platform/settings/settings_store.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_player.h"
#include "platform/window_messages.h"
#include "records/tt_rec.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

// When set, ShowDialog calls this instead of building the form. None of the form's callbacks are
// then installed in the model, so the function has to supply those it needs.
std::function<bool(TImplantFormModel&)> ImplantFormHook;

namespace {

// The files and folder last imported, for the next import of the session.
QString& LastPath(TImplantMode mode)
{
    // Indexed by the mode's value, so a further mode needs a larger array here and in
    // SessionFiles.
    static QString paths[3];
    return paths[int(mode)];
}

const char* const kNodeRole = "node";

} // namespace

// The order of the steps matters. Widgets get their first values before most signals are
// connected, the stored settings are registered before they are restored, and the file is loaded
// last, when every widget that TakeFile touches exists.
TImplantForm::TImplantForm(TImplantFormModel& model, QWidget* parent) : QDialog(parent), FModel(model)
{
    setObjectName(QStringLiteral("ImplantForm"));
    setWindowTitle(model.Caption());
    auto* main = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(
        new QLabel(model.Spac() ? QStringLiteral("Dossier à importer :") : QStringLiteral("Fichier à importer :")));
    FFile = new QLineEdit(model.ImportPath);
    FFile->setObjectName(QStringLiteral("dxMRUEdit1"));
    // The filter catches Enter and the focus changes that switch between the full and the
    // shortened path.
    FFile->installEventFilter(this);
    fileRow->addWidget(FFile, 1);
    // The files imported before (the project's journal) and this session's.
    FRecent = new QToolButton;
    FRecent->setObjectName(QStringLiteral("dxMRUEdit1DropDown"));
    FRecent->setArrowType(Qt::DownArrow);
    FRecent->setPopupMode(QToolButton::InstantPopup);
    FRecent->setMenu(new QMenu(FRecent));
    fileRow->addWidget(FRecent);
    auto* browse = new QPushButton(QStringLiteral("..."));
    FBrowse = browse;
    fileRow->addWidget(browse);
    auto* history = new QPushButton(QStringLiteral("Historique des importations..."));
    history->setObjectName(QStringLiteral("BtnHistory"));
    history->setEnabled(model.HasHistory());
    fileRow->addWidget(history);
    auto* preview = new QPushButton(QStringLiteral("Afficher l'aperçu"));
    preview->setObjectName(QStringLiteral("BtnPreview"));
    preview->setVisible(!model.Spac());
    fileRow->addWidget(preview);
    main->addLayout(fileRow);

    // Each network panel: its supply list (BIM mode) over its tree.
    const auto supplyList = [](const QString& name, const QString& caption) {
        auto* list = new QTreeWidget;
        list->setObjectName(name);
        list->setRootIsDecorated(false);
        list->setHeaderLabels({QStringLiteral("Repère"), QStringLiteral("Sélection"), QStringLiteral("Désignation"),
                               QStringLiteral("Normal/Secours"), QStringLiteral("Type"), QStringLiteral("Puissance"),
                               QStringLiteral("Repère TGBT")});
        list->setToolTip(caption);
        return list;
    };
    FNormal = new QTreeWidget;
    FNormal->setObjectName(QStringLiteral("TreeListReseauNormal"));
    FBackup = new QTreeWidget;
    FBackup->setObjectName(QStringLiteral("TreeListReseauSecours"));
    for (QTreeWidget* t : {FNormal, FBackup})
        t->setHeaderLabels(
            {QStringLiteral("Repère"), QStringLiteral("Désignation"), QStringLiteral("Amont"), QStringLiteral("Type")});
    // Column 0 carries the name of the network in place of "Repère", which tells the two trees
    // apart.
    FNormal->headerItem()->setText(0, QStringLiteral("Réseau électrique Normal"));
    FBackup->headerItem()->setText(0, QStringLiteral("Réseau électrique Secours"));
    FSplitNS = new QSplitter(Qt::Horizontal);
    FSplitNS->setObjectName(QStringLiteral("SplitterNS"));
    FSplitNS->setChildrenCollapsible(false);
    FSplitSourcesN = new QSplitter(Qt::Vertical);
    FSplitSourcesN->setObjectName(QStringLiteral("SplitterSourcesN"));
    FSplitSourcesS = new QSplitter(Qt::Vertical);
    FSplitSourcesS->setObjectName(QStringLiteral("SplitterSourcesS"));
    // Only BIM mode has supply lists. In the other modes each of these splitters holds a single
    // widget, which is why the sizing code tests for a count of 2 and other code tests FSuppliesN.
    if (model.Mode() == TImplantMode::Bim) {
        FSuppliesN = supplyList(QStringLiteral("dxTreeListSourcesN"), QStringLiteral("Sources Normales"));
        FSuppliesS = supplyList(QStringLiteral("dxTreeListSourcesS"), QStringLiteral("Sources Secours"));
        FSplitSourcesN->addWidget(FSuppliesN);
        FSplitSourcesS->addWidget(FSuppliesS);
    }
    FSplitSourcesN->addWidget(FNormal);
    FSplitSourcesS->addWidget(FBackup);
    for (QSplitter* s : {FSplitSourcesN, FSplitSourcesS}) {
        s->setChildrenCollapsible(false);
        if (s->count() == 2) {
            s->setStretchFactor(0, 1);
            // When the panel grows, the tree takes twice as much of the extra height as the supply
            // list.
            s->setStretchFactor(1, 2);
        }
        // Dragging one handle moves the other to match. There is no loop, because setSizes does
        // not emit splitterMoved.
        connect(s, &QSplitter::splitterMoved, this, [this, s] { EqualSupplyHeights(s); });
    }
    FSplitNS->addWidget(FSplitSourcesN);
    FSplitNS->addWidget(FSplitSourcesS);
    FSplitNS->setVisible(!model.Spac());
    main->addWidget(FSplitNS, 1);
    FPreview = new QLabel(QStringLiteral("Aperçu non disponible"));
    FPreview->setAlignment(Qt::AlignCenter);
    FPreview->setVisible(false);
    main->addWidget(FPreview, 1);

    auto* options = new QGridLayout;
    FDel = new QCheckBox(QStringLiteral("Supprimer les circuits non importés"));
    FCreate = new QCheckBox(QStringLiteral("Création de nouveaux circuits"));
    FModify = new QCheckBox(QStringLiteral("Modifier les circuits existants"));
    FMotors = new QCheckBox(QStringLiteral("Importer la consommation des circuits moteur"));
    FPowers = new QCheckBox(QStringLiteral("Importer la puissance des distributions"));
    FDel->setChecked(model.Cfg.DelNotImpCir);
    FCreate->setChecked(model.Cfg.CreateNewCir);
    FModify->setChecked(model.Cfg.ModifiOldCir);
    FMotors->setChecked(model.Cfg.ConsoMoteurs);
    FPowers->setChecked(model.Cfg.PuissanceDistribs);
    FMotors->setVisible(!model.Spac());
    FPowers->setVisible(!model.Spac());
    options->addWidget(FDel, 0, 0);
    options->addWidget(FCreate, 1, 0);
    options->addWidget(FModify, 2, 0);
    options->addWidget(FMotors, 0, 1);
    options->addWidget(FPowers, 1, 1);
    options->addWidget(new QLabel(QStringLiteral("Indice de révision général")), 2, 1);
    FIndex = new QComboBox;
    FIndex->setObjectName(QStringLiteral("dbedt_IndCour"));
    FIndex->setEditable(true);
    FIndex->setInsertPolicy(QComboBox::NoInsert);
    FIndex->lineEdit()->setMaxLength(4);
    options->addWidget(FIndex, 2, 2);
    FillIndices();
    main->addLayout(options);
    // The synchronisation choice, shown only when the stored settings ask for it.
    FSynchro = new QWidget;
    FSynchro->setObjectName(QStringLiteral("RdGTypeSynchro"));
    auto* synchro = new QHBoxLayout(FSynchro);
    synchro->setContentsMargins(0, 0, 0, 0);
    synchro->addWidget(new QLabel(QStringLiteral("Synchronisation")));
    FSynchroGuid = new QRadioButton(QStringLiteral("Par références internes (GUID)"));
    FSynchroRef = new QRadioButton(QStringLiteral("Par repères"));
    synchro->addWidget(FSynchroGuid);
    synchro->addWidget(FSynchroRef);
    synchro->addStretch(1);
    (model.Synchro == 1 ? FSynchroRef : FSynchroGuid)->setChecked(true);
    // Connected after the first choice is set, so opening the form does not write to the model.
    // The two buttons exclude each other, so watching one is enough.
    connect(FSynchroRef, &QRadioButton::toggled, this, [this](bool on) { FModel.Synchro = on ? 1 : 0; });
    // Stays hidden until the stored setting has been read by Restore further down.
    FSynchro->setVisible(false);
    main->addWidget(FSynchro);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    FOk = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    main->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TImplantForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &TImplantForm::Browse);
    connect(preview, &QPushButton::clicked, this, &TImplantForm::Preview);
    // The box may hold a shortened path. BoxPath turns it back into the full one, so merely
    // leaving the box does not count as choosing another file.
    connect(FFile, &QLineEdit::editingFinished, this, [this] {
        if (BoxPath() != FModel.ImportPath)
            TakeFile(BoxPath());
        else
            ShowShortPath();
    });
    connect(history, &QPushButton::clicked, this, [this] {
        if (FModel.CurDoc())
            ShowExchangeHistory(this, TGestionExchangeHistory::Of(FModel.CurDoc()), FModel.HistoryKind());
    });
    // The path comes from the action's data, not from its text, which a menu may treat specially
    // (an "&" marks a shortcut).
    connect(FRecent->menu(), &QMenu::triggered, this, [this](QAction* a) { TakeFile(a->data().toString()); });
    connect(FIndex->lineEdit(), &QLineEdit::editingFinished, this, [this] { ValidateIndex(); });
    connect(FIndex, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { FIndex->setToolTip(FModel.IndexHint(text)); });
    for (QTreeWidget* list : {FSuppliesN, FSuppliesS})
        if (list)
            connect(list, &QTreeWidget::itemChanged, this, [this, list](QTreeWidgetItem* item, int column) {
                // Column 1 holds the check box; changes in other columns are no selection.
                if (FFilling || column != 1)
                    return;
                // The item carries its position in the model's supply vector, put there by
                // FillSupplyList.
                FModel.SelectSupply(list == FSuppliesN, item->data(0, Qt::UserRole).toInt(),
                                    item->checkState(1) == Qt::Checked);
                // Everything is filled again from the model, so what is shown is the selection it
                // settled on and not just the box clicked.
                FillTrees();
                UpdateOk();
            });
    connect(FNormal, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { TreeItemChanged(FNormal, FModel.NormalTree, item); });
    connect(FBackup, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { TreeItemChanged(FBackup, FModel.BackupTree, item); });
    resize(model.Spac() ? QSize(520, 350) : QSize(900, 600));
    if (model.Spac())
        setFixedSize(520, 350);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("ImportForm\\"), !model.Spac());
    // Restore calls the functions registered here, so this has to come first. FSynchroVisible,
    // used just after, gets its value that way.
    AddStoredValues();
    FPlacement->Restore();
    FSynchro->setVisible(!model.Spac() && FSynchroVisible);
    // Width that ShowShortPath keeps free at the end of the file box.
    FGlyphWidth = FBrowse->sizeHint().width() + 10;
    // The files of the journal, oldest first; the first taken when none is given.
    const QStringList journalFiles = model.HistoryFiles();
    for (const QString& f : journalFiles)
        AddRecent(f);
    // A path given by the caller or left from the session wins over the journal.
    if (model.ImportPath.isEmpty() && !journalFiles.isEmpty())
        model.ImportPath = journalFiles.first();
    FFile->setText(model.ImportPath);
    // TakeFile fills the trees itself when it loads a file. Without a path they are still filled
    // once, so that empty panels are hidden.
    if (!model.ImportPath.isEmpty())
        TakeFile(model.ImportPath);
    else
        FillTrees();
    UpdateOk();
}

// Registers each setting as a pair of functions, one taking the stored value and one giving the
// value to save. They are kept in the placement's store and run on Restore and Save.
void TImplantForm::AddStoredValues()
{
    platform::TSettingsStore& store = FPlacement->Store();
    store.AddBool(QStringLiteral("TypeSynchroVisible"), false, [this](bool& v) { FSynchroVisible = v; },
                  [this] { return FSynchroVisible; });
    // A splitter's first panel size; 0 (nothing stored) keeps the default.
    // A splitter's first panel size, given back once the dialog is laid out;
    // 0 (nothing stored) keeps the default.
    const auto addSplitter = [this, &store](const QString& name, QSplitter* s) {
        store.AddInteger(
            name, 0,
            [this, s](int& v) {
                // The splitter has no real size yet, so the value waits in FStoredSplits for
                // showEvent.
                if (v > 0)
                    FStoredSplits.emplace_back(s, v);
            },
            [s, &store, name] {
                // A splitter that is hidden or has one panel has no useful size to save. It gives
                // back the stored value, so that using the form in one mode does not spoil the
                // size kept for another.
                return s->count() == 2 && s->isVisible() ? s->sizes().value(0) : store.Value(name).toInt();
            });
    };
    addSplitter(QStringLiteral("SplitterNS"), FSplitNS);
    addSplitter(QStringLiteral("SplitterSourcesN"), FSplitSourcesN);
    addSplitter(QStringLiteral("SplitterSourcesS"), FSplitSourcesS);
}

// Gives the other side the same supply list height without changing its total. The tree below
// keeps at least 20 pixels where there is room: with 400 in total and a first panel dragged to
// 390, the other side gets 380 and 20.
void TImplantForm::EqualSupplyHeights(QSplitter* moved)
{
    QSplitter* other = moved == FSplitSourcesN ? FSplitSourcesS : FSplitSourcesN;
    if (moved->count() != 2 || other->count() != 2 || !other->isVisible())
        return;
    const QList<int> m = moved->sizes();
    const QList<int> o = other->sizes();
    const int total = o.value(0) + o.value(1);
    const int top = std::min(m.value(0), std::max(total - 20, 0));
    other->setSizes({top, total - top});
}

// The path the box stands for. FShownPath is set only while a shortened form is displayed; if the
// text still equals it, the user has typed nothing and the model's full path is meant.
QString TImplantForm::BoxPath() const
{
    const QString text = FFile->text();
    return !FShownPath.isEmpty() && text == FShownPath ? FModel.ImportPath : text;
}

// Shows the path shortened to the width of the box, except while the user is in it. FShownPath
// must follow each change of the text made here, as BoxPath depends on it.
void TImplantForm::ShowShortPath()
{
    if (FFile->hasFocus() || FModel.ImportPath.isEmpty()) {
        FShownPath.clear();
        return;
    }
    // The lower limit of 40 pixels covers a box that has not been laid out yet or is very narrow.
    const int width = std::max(FFile->contentsRect().width() - FGlyphWidth, 40);
    const QString shown = PathEllipsisPixels(FModel.ImportPath, width, FFile->height(), FFile->font());
    // Left empty when the whole path fits, since the text can then be read as it stands.
    FShownPath = shown == FModel.ImportPath ? QString() : shown;
    // Putting the shortened text in is no edit, so the box's signals are held back.
    const QSignalBlocker block(FFile);
    FFile->setText(shown);
    FFile->setCursorPosition(0);
}

// The first moment at which the splitters have their real sizes. A stored 300 in a total of 900
// becomes 300 and 600; a size that reaches or exceeds the total is dropped and the default stays.
void TImplantForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    for (const auto& [splitter, size] : FStoredSplits) {
        if (splitter->count() != 2)
            continue;
        const QList<int> sizes = splitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        if (size < total)
            splitter->setSizes({size, total - size});
    }
    // Emptied so that showing the form again does not undo what the user has dragged since.
    FStoredSplits.clear();
    ShowShortPath();
}

void TImplantForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The room for the path has changed, so it is shortened afresh from the full one.
    ShowShortPath();
}

// One list per mode, shared by each form opened while the program runs.
QStringList& TImplantForm::SessionFiles(TImplantMode mode)
{
    static QStringList files[3];
    return files[int(mode)];
}

void TImplantForm::AddRecent(const QString& file)
{
    // Stored as an absolute path, so a relative and an absolute form of the same file make one
    // entry. RemoveRecent converts in the same way, or it would not find the entry.
    const QString path = QFileInfo(file).absoluteFilePath();
    QStringList& list = SessionFiles(FModel.Mode());
    if (!list.contains(path))
        list << path;
    RefreshRecent();
}

void TImplantForm::RemoveRecent(const QString& file)
{
    SessionFiles(FModel.Mode()).removeAll(QFileInfo(file).absoluteFilePath());
    RefreshRecent();
}

void TImplantForm::RefreshRecent()
{
    QMenu* menu = FRecent->menu();
    menu->clear();
    for (const QString& f : SessionFiles(FModel.Mode()))
        menu->addAction(f)->setData(f);
    // A read-only file box also locks this list, as choosing from it would replace the file.
    FRecent->setEnabled(!menu->isEmpty() && !FFile->isReadOnly());
}

// Brings the index box back to what the model holds. Signals are blocked because clearing and
// filling would report passing texts; the tooltip that they normally update is therefore set by
// hand at the end.
void TImplantForm::FillIndices()
{
    const QSignalBlocker block(FIndex);
    FIndex->clear();
    FIndex->addItems(FModel.RevisionIndices());
    FIndex->setCurrentText(FModel.IndexText);
    // An index belongs to a project, so without one there is nothing to edit.
    FIndex->setEnabled(FModel.CurDoc() != nullptr);
    FIndex->setToolTip(FModel.IndexHint(FModel.IndexText));
}

void TImplantForm::ValidateIndex()
{
    // The question asked below takes the focus from the box, which can end the editing a second
    // time. FValidating stops that inner call from asking again.
    if (FValidating || FIndex->currentText() == FModel.IndexText)
        return;
    FValidating = true;
    // Installed for this one call and removed after it, since it refers to the form.
    FModel.AskYesNo = [this](const QString& question) {
        return MessageDlgEx(question, mtConfirmation, btn(mbYes) | btn(mbNo), 0, this) == mrYes;
    };
    FModel.ValidateIndex(FIndex->currentText(), this);
    FModel.AskYesNo = {};
    // Whatever was answered, the box shows the model's index again, so a refused text disappears.
    FillIndices();
    FValidating = false;
}

void TImplantForm::done(int r)
{
    // Saved on OK and on cancel alike, and before QDialog::done hides the window: the splitters
    // give their sizes only while visible.
    FPlacement->Save();
    QDialog::done(r);
}

TImplantForm::~TImplantForm()
{
    // The file box loses the focus while the window goes: its end of editing
    // must not reach a window being destroyed.
    if (FFile)
        FFile->disconnect(this);
    if (FIndex)
        FIndex->lineEdit()->disconnect(this);
}

// Every way of choosing a file ends here: the box, the recent list, browsing and opening the form.
// A loaded file is shown, another file is read, and a SPAC folder is only checked for
// completeness, not loaded.
void TImplantForm::TakeFile(const QString& path)
{
    FModel.ImportPath = path;
    FFile->setText(path);
    FShownPath.clear();
    // Remembered before loading, so a file that cannot be read is still offered next time.
    LastPath(FModel.Mode()) = path;
    // Not read again if the model already holds this file.
    if (!FModel.Spac() && FModel.IsLoaded(path)) {
        AddRecent(path);
        FillTrees();
    } else if (!FModel.Spac() && !path.isEmpty()) {
        QString error;
        if (FModel.LoadImportFile(&error)) {
            AddRecent(path);
        } else {
            // A file that fails to load leaves the recent list. The message waits for a visible
            // form, so a bad path given at opening raises no box from the constructor.
            RemoveRecent(path);
            if (isVisible())
                ShowMessageEx(error, this);
        }
        // Filled after a failure too, so that the widgets follow whatever the model now holds.
        FillTrees();
    } else if (FModel.Spac() && SpacFolderComplete(path)) {
        AddRecent(path);
    }
    ShowShortPath();
    UpdateOk();
}

// Mirrors the model's nodes, with each item holding a raw pointer to its node. These pointers last
// only as long as the vectors stay as they are, so the tree must be filled again whenever the
// model rebuilds or changes its nodes.
void TImplantForm::FillTree(QTreeWidget* w, std::vector<TLayoutTreeNode>& roots)
{
    w->clear();
    // A std::function because the lambda calls itself for the children, which a plain `auto`
    // lambda cannot do by name.
    std::function<void(QTreeWidgetItem*, TLayoutTreeNode&)> add = [&](QTreeWidgetItem* parent, TLayoutTreeNode& n) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(w);
        item->setText(0, n.Ref);
        item->setText(1, n.Designation);
        item->setText(2, n.Amont);
        item->setText(3, n.Kind);
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&n)));
        // A node without a value in Selected gets no check box; one that holds false gets an
        // unchecked box.
        if (n.Selected.has_value()) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, *n.Selected ? Qt::Checked : Qt::Unchecked);
        }
        for (TLayoutTreeNode& c : n.Children)
            add(item, c);
    };
    for (TLayoutTreeNode& r : roots)
        add(nullptr, r);
    w->expandAll();
    w->resizeColumnToContents(0);
}

// Setting texts and check states fires itemChanged just as a click does. FFilling makes the
// handlers ignore it; without it, filling would start itself again.
void TImplantForm::FillTrees()
{
    FFilling = true;
    FillTree(FNormal, FModel.NormalTree);
    FillTree(FBackup, FModel.BackupTree);
    // The two supply lists are created together, so testing one is enough.
    if (FSuppliesN) {
        FillSupplyList(FSuppliesN, true);
        FillSupplyList(FSuppliesS, false);
    }
    LayoutPanels();
    FFilling = false;
}

void TImplantForm::FillSupplyList(QTreeWidget* w, bool normal)
{
    w->clear();
    const std::vector<TSourceBim>& list = normal ? FModel.SuppliesN : FModel.SuppliesS;
    const int selected = normal ? FModel.SelectedSupplyN : FModel.SelectedSupplyS;
    for (size_t i = 0; i < list.size(); ++i) {
        auto* item = new QTreeWidgetItem(w);
        item->setText(0, list[i].SrcRepere);
        item->setText(2, list[i].SrcDesignation);
        item->setText(3, normal ? QStringLiteral("Normal") : QStringLiteral("Secours"));
        item->setText(4, SupplyNatureLabel(list[i].SrcNature));
        item->setText(5, QString::number(list[i].SrcPuissance) + QStringLiteral("kVA"));
        item->setText(6, list[i].RepereTGBT);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(1, int(i) == selected ? Qt::Checked : Qt::Unchecked);
        // The position in the vector is what SelectSupply expects back when the box is clicked.
        item->setData(0, Qt::UserRole, int(i));
        if (int(i) == selected)
            w->setCurrentItem(item);
    }
    for (int c = 0; c < w->columnCount(); ++c)
        w->resizeColumnToContents(c);
}

// Hides what has nothing to show. With supplies but no normal nodes, the supply list gets the
// whole left side; with neither, the empty normal tree stays so that the side is not blank. The
// backup side disappears as a whole only if it has neither nodes nor supplies.
void TImplantForm::LayoutPanels()
{
    const bool suppliesN = FSuppliesN && !FModel.SuppliesN.empty();
    const bool suppliesS = FSuppliesS && !FModel.SuppliesS.empty();
    if (FSuppliesN) {
        FSuppliesN->setVisible(suppliesN);
        FSuppliesS->setVisible(suppliesS);
    }
    // Without nodes the normal tree gives its place to the normal supplies.
    FNormal->setVisible(!FModel.NormalTree.empty() || !suppliesN);
    FBackup->setVisible(!FModel.BackupTree.empty());
    FSplitSourcesS->setVisible(!FModel.BackupTree.empty() || suppliesS);
}

// Passes a click on a check box to the model. The widget tells which network is meant, and the
// node comes from the pointer FillTree stored.
void TImplantForm::TreeItemChanged(QTreeWidget* w, std::vector<TLayoutTreeNode>& roots, QTreeWidgetItem* item)
{
    if (FFilling)
        return;
    auto* node = static_cast<TLayoutTreeNode*>(item->data(0, Qt::UserRole).value<void*>());
    if (!node)
        return;
    (void)roots;
    FModel.SelectTreeDistribution(w == FNormal, *node, item->checkState(0) == Qt::Checked);
    FillTrees();
    UpdateOk();
}

void TImplantForm::Browse()
{
    // A file fixed by the caller cannot be replaced by browsing either.
    if (FFile->isReadOnly())
        return;
    QString chosen;
    // Browsing for a file starts in the folder of the current one.
    const QString start = QFileInfo(FModel.ImportPath).absolutePath();
    if (FModel.Spac())
        chosen = platform::GetExistingDirectory(this, windowTitle(), FModel.ImportPath);
    else if (FModel.Mode() == TImplantMode::Bim)
        chosen = platform::GetOpenFileName(this, windowTitle(), start,
                                           QStringLiteral("Fichiers d'importation Ferlan BIM (*.fbim)"));
    else
        chosen = platform::GetOpenFileName(
            this, windowTitle(), start,
            QStringLiteral("Tous fichiers d'importation Implantation (*.rodirir *.mdb *.zip);;Fichiers d'importation "
                           "RODIrir (*.rodirir);;Fichiers d'importation Implantation (*.mdb);;Archives de fichiers "
                           "texte (*.zip)"));
    if (!chosen.isEmpty())
        TakeFile(chosen);
}

// Works as a switch: a second click hides the drawing, and each showing looks for it and reads it
// again.
void TImplantForm::Preview()
{
    if (FPreview->isVisible()) {
        FPreview->setVisible(false);
        return;
    }
    QString drawing = FModel.Source() ? FModel.Source()->DrawingName() : QString();
    // If the import source names no drawing, one with the same base name beside the file is used:
    // for "plan.fbim" it tries "plan.dxf", then .dwg, .jpg and .png, and takes the first that
    // exists.
    if (drawing.isEmpty())
        for (const char* ext : {".dxf", ".dwg", ".jpg", ".png"}) {
            const QFileInfo f(FModel.ImportPath);
            const QString candidate = f.dir().filePath(f.completeBaseName() + QLatin1String(ext));
            if (QFileInfo::exists(candidate)) {
                drawing = candidate;
                break;
            }
        }
    // Text and pixmap replace each other in a label. Starting from the text leaves "Aperçu non
    // disponible" standing if no branch below manages to read a drawing.
    FPreview->setPixmap(QPixmap());
    FPreview->setText(QStringLiteral("Aperçu non disponible"));
    if (drawing.endsWith(QLatin1String(".dwg"), Qt::CaseInsensitive)) {
        FPreview->setText(platform::RefusedDrawingMessage(drawing));
    } else if (drawing.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive)) {
        platform::TMetafile page(1, 1);
        if (platform::LoadDxfFile(drawing, page)) {
            // The label may still be hidden and small, so at least 400 by 300 pixels are drawn.
            QPixmap pix(FPreview->size().expandedTo(QSize(400, 300)));
            pix.fill(Qt::white);
            QPainter p(&pix);
            platform::PlayMetafile(p, page, QRectF(QPointF(0, 0), QSizeF(pix.size())));
            FPreview->setPixmap(pix);
        }
    } else if (!drawing.isEmpty()) {
        const QPixmap pix = QPixmap::fromImage(platform::ReadImageFile(drawing));
        if (!pix.isNull())
            FPreview->setPixmap(pix.scaled(FPreview->size().expandedTo(QSize(400, 300)), Qt::KeepAspectRatio));
    }
    FPreview->setVisible(true);
}

bool TImplantForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FFile && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TakeFile(BoxPath());
            // The key stops here. Passed on, Enter would also press the dialog's default button
            // and start the import.
            return true;
        }
    }
    if (watched == FFile && event->type() == QEvent::FocusIn && !FShownPath.isEmpty()) {
        // Editing starts from the full path.
        const QSignalBlocker block(FFile);
        FFile->setText(FModel.ImportPath);
        FShownPath.clear();
    } else if (watched == FFile && event->type() == QEvent::FocusOut) {
        // The filter sees the event before the box itself does. Waiting one turn of the event loop
        // lets the box finish its editing first; the path is shortened only if no different text
        // is still pending.
        QTimer::singleShot(0, this, [this] {
            if (BoxPath() == FModel.ImportPath)
                ShowShortPath();
        });
    }
    return QDialog::eventFilter(watched, event);
}

void TImplantForm::ProjectChanged() { FillIndices(); }

void TImplantForm::UpdateOk() { FOk->setEnabled(FModel.OkEnabled()); }

// Hands the options to the model and runs the import with a progress window. The form closes only
// if the import reports success and the model agrees to close; otherwise it stays open with the
// user's choices.
void TImplantForm::accept()
{
    FModel.Cfg.DelNotImpCir = FDel->isChecked();
    FModel.Cfg.CreateNewCir = FCreate->isChecked();
    FModel.Cfg.ModifiOldCir = FModify->isChecked();
    FModel.Cfg.ConsoMoteurs = FMotors->isChecked();
    FModel.Cfg.PuissanceDistribs = FPowers->isChecked();
    // An index typed just before OK may not have been checked yet, so it is settled before the
    // import starts.
    ValidateIndex();
    // BoxPath and not the box's text, which may be the shortened form.
    FModel.ImportPath = BoxPath();
    QProgressDialog progress(this);
    progress.setWindowTitle(windowTitle());
    // Without a cancel button the user cannot break the import off halfway.
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(300);
    FModel.Progress = [&progress](const QString& caption, int pos, int max) {
        progress.setLabelText(caption);
        // A maximum of 0 would turn the bar into a busy indicator, so it is kept at 1 or more.
        progress.setMaximum(std::max(max, 1));
        progress.setValue(pos);
    };
    FModel.ShowMessage = [this, &progress](const QString& text) {
        // Puts the progress window away first, so that it does not stay in front of the message.
        progress.reset();
        ShowMessageEx(text, this);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool close = false;
    try {
        close = FModel.Confirm();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        progress.reset();
        ShowMessageEx(QString::fromUtf8(e.what()), this);
        // Closes as accepted after an exception, so the caller goes on to look at the model's
        // Refused and Imported flags instead of treating it as a cancel.
        QDialog::accept();
        return;
    }
    QApplication::restoreOverrideCursor();
    progress.reset();
    FModel.Progress = {};
    FModel.ShowMessage = {};
    if (close && FModel.CanClose())
        QDialog::accept();
}

// Answers kTaskDialogFirstCustomResult for updating the project and one more for creating a new
// one, whichever links were shown. Another result, such as a cancel, passes through unchanged, and
// 0 comes back when there is nothing to offer.
int AskSupplyImportMode(const QString& project, bool canCreate, QWidget* parent)
{
    platform::TTaskDialog d;
    d.Title = QStringLiteral("Confirm");
    d.Icon = platform::TTaskDialogIcon::tiQuestion;
    d.Instruction = QStringLiteral("Importation d'un projet Ferlan-BIM");
    d.Content = QStringLiteral("Choisissez une des deux options pour l'importation de votre projet Ferlan-BIM");
    d.CommonButtons = platform::cbCancel;
    d.Options = platform::doCommandLinks | platform::doAllowDialogCancel;
    if (!project.isEmpty())
        d.CustomButtons << QStringLiteral("Mettre à jour l'affaire %1").arg(project);
    if (canCreate)
        d.CustomButtons << QStringLiteral("Créer une nouvelle affaire");
    if (d.CustomButtons.isEmpty())
        return 0;
    d.ModalParent = parent;
    const int r = d.Execute();
    // The creation offered alone is the first link.
    if (project.isEmpty() && r == platform::kTaskDialogFirstCustomResult)
        return platform::kTaskDialogFirstCustomResult + 1;
    return r;
}

namespace {

// Shows the form and gives the model the questions it may need to ask during the import. These
// callbacks refer to the local form, so the model may use them only while this function runs.
bool ShowDialog(TImplantFormModel& model, QWidget* owner, bool readOnlyFile)
{
    if (ImplantFormHook)
        return ImplantFormHook(model);
    TImplantForm form(model, owner);
    // Found by its object name, so the name given in the constructor must stay the same.
    if (readOnlyFile)
        form.findChild<QLineEdit*>(QStringLiteral("dxMRUEdit1"))->setReadOnly(true);
    model.AssignDistributions = [&form, &model](const std::vector<const TLayoutTreeNode*>& nodes, TImportAsks& asks) {
        // The project is read from the model when the question comes up, not when the callback is
        // set, as it may have been created in between.
        return AssignImportedDistributions(*model.CurDoc(), &form, nodes, &asks);
    };
    model.AskSupplyImportMode = [&form](const QString& project, bool canCreate) {
        return AskSupplyImportMode(project, canCreate, &form);
    };
    model.AskGuidMismatch = [&form] {
        return MessageDlgEx(QStringLiteral("L'affaire Pravelo ne correspond pas à l'affaire Ferlan BIM. Les GUID des "
                                           "sources diffèrent.\rVoulez-vous poursuivre l'importation ?"),
                            mtConfirmation, btn(mbYes) | btn(mbNo), 0, &form) == mrYes;
    };
    // A project created during the import brings its own revision indices, so the index box is
    // filled again.
    model.ProjectCreated = [&form](TProjectDocument*) { form.ProjectChanged(); };
    return platform::ExecDialog(form) == QDialog::Accepted;
}

// Brings the open project up to date after an import. The views are told last, so that they draw
// the circuits in their sorted order.
void AfterImport(TProjectDocument& doc)
{
    if (doc.RebuildTreeView)
        doc.RebuildTreeView();
    // Sorting is optional: without the host's function the circuits keep the order the import
    // left.
    if (const auto& sort = LayoutImportHost().SortCircuits) {
        for (int i = 1; i <= doc.TableauxItems().Count(); ++i)
            if (const TIdx* item = doc.TableauxItems().GetIdx(i))
                sort(doc, item->Repere.text());
        for (int i = 1; i <= doc.KanaPrefsItems().Count(); ++i)
            if (const TIdx* item = doc.KanaPrefsItems().GetIdx(i))
                sort(doc, item->Repere.text());
    }
    doc.SendDocActive(platform::WM_REFRESH_VIEW, 1, -1);
}

// The undo step of an import, closed when it goes out of scope.
class TImportStep {
public:
    // A null project is allowed, as when an import is to create one; the step then does nothing.
    // The list of undo steps is taken before BeginUndo, so that it can later show whether the
    // import added one.
    TImportStep(TProjectDocument* doc, const QString& name) : FDoc(doc)
    {
        const auto& steps = LayoutImportHost().UndoSteps;
        if (FDoc && steps)
            FBefore = steps(*FDoc);
        if (FDoc)
            FDoc->BeginUndo(name);
    }
    ~TImportStep()
    {
        if (FDoc)
            FDoc->EndUndo();
    }
    // A copy would end the same undo step twice.
    TImportStep(const TImportStep&) = delete;
    TImportStep& operator=(const TImportStep&) = delete;
    const QStringList& StepsBefore() const { return FBefore; }

private:
    TProjectDocument* FDoc;
    QStringList FBefore;
};

} // namespace

// Takes back what a refused import wrote and tells the user why it was refused. The project must
// be the one the step was opened on, and its list of undo steps must differ from the earlier one:
// if both lists are equal, undoing would remove the user's own last action. True means that
// nothing of the refused import remains, including when it was not refused or had written nothing.
bool TakeBackRefusedImport(const TImplantFormModel& model, TProjectDocument* stepDoc, const QStringList& stepsBefore,
                           QWidget* owner)
{
    if (!model.Refused)
        return true;
    TProjectDocument* doc = model.CurDoc();
    const TLayoutImportHost& host = LayoutImportHost();
    // Only a step the import recorded is undone, never one before it; an
    // import refused before it wrote anything has none.
    const bool undone = !model.WroteProject || (doc && doc == stepDoc && host.UndoSteps && host.UndoLastStep &&
                                                host.UndoSteps(*doc) != stepsBefore && host.UndoLastStep(*doc));
    QStringList lines = model.Refusal;
    // The project still holds part of the import, so the warning goes both to its log, if there is
    // one, and into the message.
    if (!undone) {
        const QString line =
            QStringLiteral("L'importation refusée n'a pu être annulée : fermez l'affaire sans l'enregistrer");
        if (doc)
            doc->LogLine(QString(), line, mtError);
        lines << line;
    }
    MessageDlgEx(RefusedImportText(lines), mtWarning, btn(mbOK), 0, owner);
    return undone;
}

// Returns the project imported into, which may be a new one, or null when the user cancels, no
// project results or the import is refused. A null `doc` is accepted.
TProjectDocument* Implantation(TProjectDocument* doc, const QString& filePath, bool bim, bool readOnlyFile,
                               QWidget* owner)
{
    const TImplantMode mode = bim ? TImplantMode::Bim : TImplantMode::Layout;
    TImplantFormModel model(doc, mode);
    TCfgImportImpl cfg;
    // Without a path from the caller, the last one used in this mode is proposed.
    cfg.FilePath = filePath.isEmpty() ? LastPath(mode) : filePath;
    model.SetConfig(cfg);
    QStringList stepsBefore;
    bool confirmed = false;
    {
        // The braces end this step before anything below runs. A refused import can be undone only
        // once its step is closed and in the list.
        const TImportStep step(doc, bim ? QStringLiteral("Importation Ferlan BIM")
                                        : QStringLiteral("Importation Implantation"));
        stepsBefore = step.StepsBefore();
        // The box is locked only when the caller gave a path; otherwise the user could not choose
        // one.
        confirmed = ShowDialog(model, owner, readOnlyFile && !filePath.isEmpty());
    }
    if (!confirmed || !model.CurDoc())
        return nullptr;
    if (model.Refused) {
        // A project created during the import was not covered by the step above, so the list of
        // steps the model kept for it is used.
        if (model.NewProject())
            TakeBackRefusedImport(model, model.CurDoc(), model.NewProjectStepsBefore(), owner);
        else
            TakeBackRefusedImport(model, doc, stepsBefore, owner);
        return nullptr;
    }
    // The form can be accepted without anything having been imported; the project is then returned
    // without a refresh.
    if (model.Imported)
        AfterImport(*model.CurDoc());
    return model.CurDoc();
}

// The same course as Implantation for a SPAC folder, but with a project that must exist, so no new
// project and no result have to be handled.
void SPAC(TProjectDocument& doc, QWidget* owner)
{
    TImplantFormModel model(&doc, TImplantMode::Spac);
    TCfgImportImpl cfg;
    cfg.FilePath = LastPath(TImplantMode::Spac);
    model.SetConfig(cfg);
    QStringList stepsBefore;
    bool confirmed = false;
    {
        const TImportStep step(&doc, QStringLiteral("Importation SPAC"));
        stepsBefore = step.StepsBefore();
        confirmed = ShowDialog(model, owner, false);
    }
    if (confirmed && model.Refused)
        TakeBackRefusedImport(model, &doc, stepsBefore, owner);
    else if (confirmed && model.Imported)
        AfterImport(doc);
}

} // namespace fer
