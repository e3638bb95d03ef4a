/*
 * Shows the catalogue files of one kind in a tree, grouped or flat, and returns the texts of the
 * entry the user picks. ChooseCatalogueEntry drives it: FirstInit turns the list into
 * ListConstructors, the first show restores the stored settings and fills the view, and the
 * current item is read after OK. Groups and tree items refer to entries by their index in
 * ListConstructors, so that vector must keep its order while they are in use. Sorting rebuilds the
 * items, after which the choice is found again through FSelectedName.
 */
#include "catalogues/catalogue_choice_dialog.h"

#include "catalogues/catalogue_choice_menu.h"
#include "catalogues/fic_const.h"
#include "controls/form_placement.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/settings/settings_store.h"

#include <QDialogButtonBox>
#include <QDrag>
#include <QDragMoveEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// The entry an item of the view shows; −1 for a group.
constexpr int kEntryRole = Qt::UserRole + 1;

// A missing item reads as −1 like a group, so callers need one test, < 0. An item without the role
// would read as 0, the first entry, which is why FillView writes −1 on group lines.
int EntryOf(const QTreeWidgetItem* item) { return item ? item->data(0, kEntryRole).toInt() : -1; }

// The list of files: its entries are dragged out (a copy, a move or a link,
// as the target chooses) and stay in the list; a drag over it answers the
// move effect and is dropped nowhere in it.
class TChoiceListView : public QTreeWidget {
public:
    TChoiceListView(QWidget* parent, std::function<Qt::DropAction(QDrag&, Qt::DropActions)>& run)
        : QTreeWidget(parent), m_run(run)
    {
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        // DragOnly closes the view to drops; the viewport is opened again so that drag events
        // arrive and Answer can give the move effect.
        viewport()->setAcceptDrops(true);
        setDropIndicatorShown(false);
    }

protected:
    void startDrag(Qt::DropActions) override
    {
        // The entry selected (a group's line is never selected).
        const QList<QTreeWidgetItem*> selected = selectedItems();
        QTreeWidgetItem* item = selected.isEmpty() ? nullptr : selected.first();
        if (EntryOf(item) < 0)
            return;
        QMimeData* data = model()->mimeData(selectedIndexes());
        if (!data)
            data = new QMimeData;
        data->setText(item->text(0));
        // QPointer turns null if the drag object is deleted during the run, so the test before
        // deleteLater does not touch a dead object.
        QPointer<QDrag> drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        if (m_run)
            m_run(*drag, offered);
        else
            drag->exec(offered, Qt::CopyAction);
        // A drag run by QDrag::exec deletes itself; one a test ran does not.
        if (drag)
            drag->deleteLater();
    }
    void dragEnterEvent(QDragEnterEvent* event) override { Answer(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { Answer(event); }
    void dropEvent(QDropEvent* event) override { event->ignore(); }

private:
    static void Answer(QDragMoveEvent* event)
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    // A reference to the dialog's RunDrag, so a function assigned after the view is built is the
    // one startDrag calls.
    std::function<Qt::DropAction(QDrag&, Qt::DropActions)>& m_run;
};

} // namespace

TChoixConstFrm::TChoixConstFrm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ChoixConstructeursForm"));
    setWindowTitle(tr("Liste des fichiers constructeurs"));
    auto* layout = new QVBoxLayout(this);
    ListViewFichiers = new TChoiceListView(this, RunDrag);
    ListViewFichiers->setObjectName(QStringLiteral("ListViewFichiers"));
    ListViewFichiers->setRootIsDecorated(false);
    ListViewFichiers->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewFichiers->setAllColumnsShowFocus(true);
    ListViewFichiers->header()->setSectionsClickable(true);
    ListViewFichiers->header()->setSectionsMovable(true);
    ListViewFichiersSimple = ListViewFichiers;
    layout->addWidget(ListViewFichiers);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("BtnOK"));
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BtnAnnuler"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ListViewFichiers, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ItemClicked(item); });
    connect(ListViewFichiers, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (EntryOf(item) >= 0)
            accept();
    });
    connect(ListViewFichiers->header(), &QHeaderView::sectionClicked, this, [this](int column) { HeaderClick(column); });
    resize(760, 420);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("ChoixConstructeursForm\\"), true);
    // The settings store is reached through FPlacement, so this has to come after its creation.
    AddStoredValues();
    FMenu = new TChoixConstMenu(*this);
    for (QWidget* w : {static_cast<QWidget*>(ListViewFichiers), static_cast<QWidget*>(ListViewFichiers->header())}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& at) {
            FMenu->Popup();
            FMenu->Menu->popup(w->mapToGlobal(at));
        });
    }
}

TChoixConstFrm::~TChoixConstFrm() = default;

// Registers a setter and a getter for each remembered value. ColSort and DirSort are taken as read
// and limited in showEvent, while the group settings are checked here: a GroupType of 7 falls back
// to gtFabricant, and a GroupSort other than 1 means ascending.
void TChoixConstFrm::AddStoredValues()
{
    platform::TSettingsStore& store = FPlacement->Store();
    store.AddInteger(QStringLiteral("ColSort"), 0, [this](int& v) { FColSort = v; }, [this] { return FColSort; });
    store.AddInteger(QStringLiteral("DirSort"), 0, [this](int& v) { FDirSort = v; }, [this] { return FDirSort; });
    store.AddInteger(
        QStringLiteral("GroupType"), 1,
        [this](int& v) { FGroupType = v >= 0 && v <= 3 ? TGroupType(v) : TGroupType::gtFabricant; },
        [this] { return int(FGroupType); });
    store.AddInteger(
        QStringLiteral("GroupSort"), 0,
        [this](int& v) { FGroupSort = v == 1 ? TGroupSort::gsDescendant : TGroupSort::gsAscendant; },
        [this] { return int(FGroupSort); });
    store.AddText(
        QStringLiteral("ListViewFichiers_ColumnsOrder"), DefaultColumnsOrder(),
        [this](QString& v) {
            // An order that cannot be parsed is replaced by the default text. If neither parses,
            // the vectors stay as they are, and InitColumns fills in defaults when their size is
            // wrong.
            TColumnLayout layout;
            if (ParseColumnsOrder(v, layout) || ParseColumnsOrder(DefaultColumnsOrder(), layout)) {
                FTabWidth = layout.Widths;
                FTabHeaderPosition = layout.Positions;
            }
        },
        [this] { return FormatColumnsOrder(TColumnLayout{FTabWidth, FTabHeaderPosition}); });
    store.AddText(
        QStringLiteral("ListViewFichiers_ViewStyle"), ViewStyleText(TViewStyle::vsReport),
        [this](QString& v) { ViewStyleFromText(v, FViewStyle); }, [this] { return ViewStyleText(FViewStyle); });
}

// FTabHeaderPosition lists logical columns by display position, whereas FTabWidth is indexed by
// logical column. Qt reports a size of 0 for a hidden section, so reading those too would lose
// their widths.
void TChoixConstFrm::KeepColumns()
{
    QHeaderView* header = ListViewFichiers->header();
    if (header->count() != kChoixConstColumns)
        return;
    if (int(FTabWidth.size()) != kChoixConstColumns)
        FTabWidth.assign(kChoixConstColumns, 0);
    FTabHeaderPosition.clear();
    for (int p = 0; p < kChoixConstColumns; ++p) {
        const int column = header->logicalIndex(p);
        FTabHeaderPosition.push_back(column);
        // A hidden column keeps the width it had.
        if (!header->isSectionHidden(column))
            FTabWidth[size_t(column)] = header->sectionSize(column);
    }
}

void TChoixConstFrm::done(int result)
{
    // A dialog closed without having been shown has not restored its settings, and saving would
    // overwrite the stored ones with defaults.
    if (FShown) {
        KeepColumns();
        // The place forced by the caller is never remembered.
        if (!Place.isNull())
            move(SaveTopLeft);
        FPlacement->Save();
    }
    QDialog::done(result);
}

// Meant to be called once, before the first show: the caption is appended to the present title, so
// a second call would add a second bracket. Without a list, only the title changes.
void TChoixConstFrm::FirstInit(const QString& curSel, const TStringListConst* liste, QPoint position,
                               const QString& caption)
{
    if (!caption.isEmpty())
        setWindowTitle(QStringLiteral("%1 [%2]").arg(windowTitle(), caption));
    if (!liste)
        return;
    FSelectedName = curSel;
    FAvecEntete = liste->FAvecEntete;
    Place = position;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ListConstructors = ConstructorsOf(*liste);
    QGuiApplication::restoreOverrideCursor();
}

// Copies the texts, so the result outlives the view. Column i lands at FSubItems index i − 1,
// hidden columns included: column 3 is FSubItems[2]. The result is null for a group's line as
// well.
std::unique_ptr<TSelection> TChoixConstFrm::SelectionFromFocusedItem(QTreeWidget* view)
{
    QTreeWidgetItem* item = view ? view->currentItem() : nullptr;
    if (EntryOf(item) < 0)
        return nullptr;
    auto selection = std::make_unique<TSelection>();
    selection->FCaption = item->text(0);
    for (int i = 1; i < kChoixConstColumns; ++i)
        selection->FSubItems << item->text(i);
    return selection;
}

void TChoixConstFrm::InitColumns()
{
    QStringList titles;
    for (int i = 0; i < kChoixConstColumns; ++i)
        titles << ChoixConstColumnTitle(i);
    ListViewFichiers->setColumnCount(kChoixConstColumns);
    ListViewFichiers->setHeaderLabels(titles);
    QHeaderView* header = ListViewFichiers->header();
    header->setSortIndicatorShown(false);
    if (int(FTabWidth.size()) != kChoixConstColumns) {
        FTabWidth.clear();
        for (int i = 0; i < kChoixConstColumns; ++i)
            FTabWidth.push_back(ChoixConstDefaultWidth(i));
    }
    if (int(FTabHeaderPosition.size()) != kChoixConstColumns)
        FTabHeaderPosition = ChoixConstDefaultOrder();
    for (int i = 0; i < kChoixConstColumns; ++i) {
        header->resizeSection(i, FTabWidth[size_t(i)]);
        ListViewFichiers->setColumnHidden(i, !FAvecEntete && !ChoixConstColumnShownWithoutHeader(i));
    }
    // Positions are settled from left to right, each move taking a column from p or further right,
    // so earlier ones stay put. For three columns and order {2, 1, 0}, 0,1,2 becomes 2,0,1 and
    // then 2,1,0.
    const std::vector<int> order = FTabHeaderPosition;
    for (int p = 0; p < int(order.size()); ++p)
        header->moveSection(header->visualIndex(order[size_t(p)]), p);
}

void TChoixConstFrm::LoadList(TGroupType type, TGroupSort sort)
{
    FGroupType = type;
    FGroupSort = sort;
    ListConstructorGroups = LoadGroups(ListConstructors, type, sort);
    FillView();
}

// FillView destroys the old items and the selection with them, so SelectCurrentItem has to come
// after it.
void TChoixConstFrm::SortColumn(int column, int direction)
{
    SortGroups(ListConstructorGroups, ListConstructors, column, direction);
    FillView();
    SelectCurrentItem();
}

void TChoixConstFrm::FillView()
{
    ListViewFichiers->setUpdatesEnabled(false);
    ListViewFichiers->clear();
    const bool grouped = FGroupType != TGroupType::gtNone;
    ListViewFichiers->setRootIsDecorated(false);
    for (const TConstructorGroup& g : ListConstructorGroups) {
        QTreeWidgetItem* parent = nullptr;
        if (grouped) {
            parent = new QTreeWidgetItem(ListViewFichiers);
            parent->setText(0, g.FCaption);
            parent->setData(0, kEntryRole, -1);
            parent->setFirstColumnSpanned(true);
            // Enabled but not selectable, so a group's line cannot be selected or dragged.
            parent->setFlags(Qt::ItemIsEnabled);
            QFont bold = parent->font(0);
            bold.setBold(true);
            parent->setFont(0, bold);
        }
        for (int index : g.FItems) {
            const TConstructor& c = ListConstructors[size_t(index)];
            auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ListViewFichiers);
            for (int col = 0; col < kChoixConstColumns; ++col)
                item->setText(col, c.GetColumn(col));
            item->setData(0, kEntryRole, index);
        }
    }
    ListViewFichiers->expandAll();
    ListViewFichiers->setUpdatesEnabled(true);
}

// Looks for the file name first when FSelectByFilename is set, then falls back on the title; the
// first match in display order wins. Without a match nothing is selected or scrolled.
void TChoixConstFrm::SelectCurrentItem()
{
    QTreeWidgetItem* found = nullptr;
    const auto find = [&](int column) {
        for (QTreeWidgetItemIterator it(ListViewFichiers); *it && !found; ++it)
            if (EntryOf(*it) >= 0 && (*it)->text(column) == FSelectedName)
                found = *it;
    };
    if (FSelectByFilename)
        find(ccFichier);
    if (!found)
        find(ccTitre);
    if (!found)
        return;
    ListViewFichiers->scrollToItem(found);
    ListViewFichiers->setCurrentItem(found);
    found->setSelected(true);
}

// After a click, FDirSort holds the direction for the next one: from 0, the first click sorts with
// 0 and leaves 1, the second sorts with 1 and leaves 0. The flip happens whichever column is
// clicked. Columns after ccMiseAJour do not sort.
void TChoixConstFrm::HeaderClick(int column)
{
    if (column > ccMiseAJour)
        return;
    FColSort = column;
    FMenu->CheckCurrent();
    SortColumn(FColSort, FDirSort);
    FDirSort = FDirSort == 1 ? 0 : 1;
}

void TChoixConstFrm::ApplyViewStyle()
{
    const bool details = FViewStyle == TViewStyle::vsReport;
    ListViewFichiers->setHeaderHidden(!details);
    // The titles alone keep their column's width (nothing stretches it to the view).
    ListViewFichiers->header()->setStretchLastSection(details);
    // In details, the rule is the one InitColumns uses for lists without header; in the other
    // styles the title column alone stays visible.
    for (int i = 0; i < kChoixConstColumns; ++i)
        ListViewFichiers->setColumnHidden(
            i, details ? !FAvecEntete && !ChoixConstColumnShownWithoutHeader(i) : i != ccTitre);
    const int icon = FViewStyle == TViewStyle::vsIcon ? 32 : 16;
    ListViewFichiers->setIconSize(QSize(icon, icon));
    FMenu->CheckCurrent();
}

// Keeps the clicked entry's text in the form SelectCurrentItem looks for, so the choice survives a
// sort. A click on a group's line leaves the earlier choice.
void TChoixConstFrm::ItemClicked(QTreeWidgetItem* item)
{
    if (EntryOf(item) < 0)
        return;
    FSelectedName = item->text(FSelectByFilename ? ccFichier : ccTitre);
}

void TChoixConstFrm::showEvent(QShowEvent* event)
{
    // Runs for the first show only. Settings are restored first because the columns, the grouping
    // and the sort below are built from them.
    if (!FShown) {
        FShown = true;
        FPlacement->Restore();
        if (!Place.isNull()) {
            // Place is the top right corner, so width() must already be the restored one. Place
            // (1000, 300) with width 760 gives x 240; a Place.x() of 500 would give −260 and is
            // held at 0. SaveTopLeft keeps the restored position for done.
            SaveTopLeft = pos();
            move(std::max(0, Place.x() - width()), Place.y());
        }
        if (FDirSort > 1)
            FDirSort = 0;
        if (FColSort > 10)
            FColSort = 0;
        InitColumns();
        LoadList(FGroupType, FGroupSort);
        SortColumn(FColSort, FDirSort);
        ApplyViewStyle();
    }
    QDialog::showEvent(event);
}

// prepare runs after FirstInit and before the first show, so an FSelectByFilename set there is in
// force when the entry is looked up. The selection is copied while the dialog still exists. Null
// also comes back when OK is pressed with no entry current.
std::unique_ptr<TSelection> ChooseCatalogueEntry(QWidget* owner, const QString& current, const TStringListConst& list,
                                                 QPoint corner, const QString& caption,
                                                 const std::function<void(TChoixConstFrm&)>& prepare)
{
    TChoixConstFrm dialog(owner);
    dialog.FirstInit(current, &list, corner, caption);
    if (prepare)
        prepare(dialog);
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return nullptr;
    return TChoixConstFrm::SelectionFromFocusedItem(list.FAvecEntete ? dialog.ListViewFichiers
                                                                     : dialog.ListViewFichiersSimple);
}

} // namespace fer
