/*
 * Shows the favourite distributions as a foldable list fed by drags from the distribution tree.
 * FFavorites holds the names and their order, and the rows are only a picture of it: drops,
 * removals and moves change FFavorites first, then Refill rebuilds the rows, Select puts the
 * selection back and Changed tells the owner. Rebuilding and reselecting are silent, so
 * DistributionChosen is called only when the user clicks or the current row changes outside them.
 * The list's height follows from the folded state, the number of favourites and a stored maximum.
 */
#include "projectwindow/favourites_panel.h"

#include "platform/settings/settings_store.h"
#include "services/fatal_quit.h"

#include <QAction>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace fer {

namespace {

// Serves both as the row's size hint and in ApplyHeight's sum; the two must agree, or the unfolded
// list would not fit its rows.
constexpr int kItemHeight = 20;
// The height of the folded list.
constexpr int kFoldedHeight = 2;
const char* const kDropHint = "Créer un lien dans Distributions favorites";

// The project windows' stored values.
QString ChildWindowPath() { return JvAppRegistryStorageForms().Path + QStringLiteral("\\Options\\ChildWindow"); }

} // namespace

// The list: accepts distributions dragged from the distribution tree, and a
// favourite dragged out of it goes.
class TFavouritesTree : public QTreeWidget {
public:
    explicit TFavouritesTree(TFavouritesPanel& panel) : QTreeWidget(&panel), m_panel(panel)
    {
        setObjectName(QStringLiteral("TVDistribFavorites"));
        setHeaderHidden(true);
        setRootIsDecorated(false);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setUniformRowHeights(true);
        setAcceptDrops(true);
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setContextMenuPolicy(Qt::CustomContextMenu);
    }

protected:
    // The distribution selected in the tree, when it may become a favourite.
    QString DraggedDistribution(const QDropEvent* event) const
    {
        // The name comes from the source tree's current item, not from the dragged data, and an
        // empty answer means refusal. A favourite dragged within its own list has another source
        // and is refused too, so the order changes only through the menu actions.
        if (event->source() != &m_panel.m_source || !m_panel.m_source.currentItem())
            return {};
        const QString name = m_panel.m_source.currentItem()->text(0);
        return m_panel.FFavorites.CanAdd(name) ? name : QString();
    }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (DraggedDistribution(event).isEmpty()) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        QToolTip::showText(QCursor::pos(), QString::fromUtf8(kDropHint), this);
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (DraggedDistribution(event).isEmpty())
            event->ignore();
        else
            event->acceptProposedAction();
    }
    // The base class is not called, so Qt adds no row of its own; the new one appears when
    // DropDistribution refills the list.
    void dropEvent(QDropEvent* event) override
    {
        const QString name = DraggedDistribution(event);
        if (name.isEmpty() || !m_panel.DropDistribution(name)) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
    }
    void startDrag(Qt::DropActions) override
    {
        QTreeWidgetItem* item = currentItem();
        if (!item)
            return;
        // Qt disposes of the drag object after exec, and the drag owns its mime data, so neither
        // is deleted here.
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setText(item->text(0));
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction);
        // Let go outside the list: the favourite goes.
        if (!viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos())))
            m_panel.RemoveSelected();
    }

private:
    TFavouritesPanel& m_panel;
};

// The source tree is kept by reference for drags and icons, so it must stay alive as long as the
// panel is used.
TFavouritesPanel::TFavouritesPanel(QTreeWidget& source, QWidget* parent) : QWidget(parent), m_source(source)
{
    setObjectName(QStringLiteral("PanelFavoris"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("PnlFavorisTitle"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(2, 1, 2, 1);
    // Indented under the tree's caption; on a narrow panel the words wrap, never cut.
    m_caption = new QLabel(QStringLiteral("Distributions favorites"), header);
    m_caption->setIndent(16);
    m_caption->setWordWrap(true);
    m_button = new QToolButton(header);
    m_button->setObjectName(QStringLiteral("FavButton1"));
    m_button->setAutoRaise(true);
    m_button->hide();
    connect(m_button, &QToolButton::clicked, this, [this] { FavButton1Click(); });
    headerLayout->addWidget(m_caption, 1);
    headerLayout->addWidget(m_button);
    layout->addWidget(header);
    m_tree = new TFavouritesTree(*this);
    layout->addWidget(m_tree);
    // The distribution tree's items may be dragged here.
    m_source.setDragEnabled(true);
    if (m_source.dragDropMode() == QAbstractItemView::NoDragDrop)
        m_source.setDragDropMode(QAbstractItemView::DragOnly);

    m_up = new QAction(QStringLiteral("Monter dans la liste"), this);
    m_up->setObjectName(QStringLiteral("MonterListeFavoris"));
    m_down = new QAction(QStringLiteral("Descendre dans la liste"), this);
    m_down->setObjectName(QStringLiteral("DescendreListeFavoris"));
    m_remove = new QAction(QStringLiteral("Supprimer des distributions favorites"), this);
    m_remove->setObjectName(QStringLiteral("SupprimerFavori"));
    connect(m_up, &QAction::triggered, this, [this] { MonterListeFavorisExecute(); });
    connect(m_down, &QAction::triggered, this, [this] { DescendreListeFavorisExecute(); });
    connect(m_remove, &QAction::triggered, this, [this] { RemoveSelected(); });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        UpdateActions();
        QMenu menu(this);
        menu.addAction(m_up);
        menu.addAction(m_down);
        menu.addSeparator();
        menu.addAction(m_remove);
        menu.exec(m_tree->viewport()->mapToGlobal(at));
    });
    // Both signals are needed: a click on the row that is already current changes nothing there,
    // and a move by keyboard sends no click. A click on another row fires both, so
    // DistributionChosen can get the same name twice and should bear it. The item is null when the
    // current row is cleared.
    auto choose = [this](QTreeWidgetItem* item) {
        UpdateActions();
        if (item && DistributionChosen)
            DistributionChosen(item->text(0));
    };
    connect(m_tree, &QTreeWidget::itemClicked, this, [choose](QTreeWidgetItem* item, int) { choose(item); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [choose](QTreeWidgetItem* item) { choose(item); });
    SetFavorisDown(false);
}

QTreeWidget* TFavouritesPanel::Tree() const { return m_tree; }

// The row number is also the position in FFavorites, because Refill adds the rows in the order of
// Names(). It is -1 when no row is current.
int TFavouritesPanel::SelectedIndex() const
{
    QTreeWidgetItem* item = m_tree->currentItem();
    return item ? m_tree->indexOfTopLevelItem(item) : -1;
}

// An index out of range, such as -1, clears the current row. The tree's signals are blocked so
// that a selection made by the program opens no distribution, which is why the actions are updated
// by hand.
void TFavouritesPanel::Select(int index)
{
    const QSignalBlocker quiet(m_tree);
    m_tree->setCurrentItem(index >= 0 && index < m_tree->topLevelItemCount() ? m_tree->topLevelItem(index) : nullptr);
    UpdateActions();
}

void TFavouritesPanel::Refill()
{
    // The selection is remembered by name, since an insertion, a removal or a move can shift its
    // index.
    const QString selected = m_tree->currentItem() ? m_tree->currentItem()->text(0) : QString();
    {
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
        for (const QString& name : FFavorites.Names()) {
            auto* item = new QTreeWidgetItem(m_tree);
            item->setText(0, name);
            item->setSizeHint(0, QSize(0, kItemHeight));
            // The image of the distribution's node in the tree.
            const QList<QTreeWidgetItem*> nodes = m_source.findItems(name, Qt::MatchFixedString | Qt::MatchRecursive);
            // The search ignores case and goes through all levels of the tree, and the first match
            // gives the icon. A favourite with no node there simply has none.
            if (!nodes.isEmpty())
                item->setIcon(0, nodes.first()->icon(0));
        }
    }
    Select(FFavorites.IndexOf(selected));
    m_button->setVisible(FFavorites.Count() > 0);
    // Same folded state, applied again: the height must follow the new number of rows, and a list
    // that has become empty folds itself.
    SetFavorisDown(FFavorisDown);
}

bool TFavouritesPanel::DropDistribution(const QString& name)
{
    // The selected row's index is passed as the place to insert, and a negative result means that
    // nothing was added.
    const int at = FFavorites.Insert(name, SelectedIndex());
    if (at < 0)
        return false;
    Refill();
    // Refill has just reselected the former favourite by name; this moves the selection to the new
    // one.
    Select(at);
    if (Changed)
        Changed();
    // Must come after the insertion, because SetFavorisDown keeps an empty list folded.
    SetFavorisDown(true);
    return true;
}

bool TFavouritesPanel::RemoveSelected()
{
    const int index = SelectedIndex();
    if (!FFavorites.RemoveAt(index))
        return false;
    Refill();
    // The row that moves up into the gap is selected, or the last one if the end was removed:
    // taking row 2 out of three leaves two, and min(2, 1) gives row 1. Removing the only favourite
    // gives -1, hence no selection.
    Select(std::min(index, FFavorites.Count() - 1));
    if (Changed)
        Changed();
    if (FFavorites.Count() == 0)
        SetFavorisDown(false);
    return true;
}

void TFavouritesPanel::MonterListeFavorisExecute()
{
    const int index = SelectedIndex();
    if (!FFavorites.MoveUp(index))
        return;
    Refill();
    // The selection follows the moved favourite, so the action can be repeated on it.
    Select(index - 1);
    if (Changed)
        Changed();
}

void TFavouritesPanel::DescendreListeFavorisExecute()
{
    const int index = SelectedIndex();
    if (!FFavorites.MoveDown(index))
        return;
    Refill();
    Select(index + 1);
    if (Changed)
        Changed();
}

void TFavouritesPanel::UpdateActions()
{
    const int index = SelectedIndex();
    m_up->setEnabled(index > 0);
    // With three favourites, row 1 can go down since 2 < 3, and row 2 cannot since 3 is not below
    // 3.
    m_down->setEnabled(index >= 0 && index + 1 < FFavorites.Count());
    m_remove->setEnabled(index >= 0);
}

void TFavouritesPanel::SetFavorisDown(bool down)
{
    // A request to unfold an empty list is turned into a fold, so the flag is true only when there
    // is something to show.
    FFavorisDown = down && FFavorites.Count() > 0;
    m_button->setIcon(style()->standardIcon(FFavorisDown ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
    m_button->setToolTip(FFavorisDown ? QStringLiteral("Replier") : QStringLiteral("Déplier"));
    ApplyHeight();
}

void TFavouritesPanel::ApplyHeight()
{
    if (!FFavorisDown) {
        m_tree->setFixedHeight(kFoldedHeight);
        return;
    }
    // Unfolded, the list is no taller than its rows (the stored height is
    // its most; while the project is read it is taken as it is).
    const int rows = kItemHeight * FFavorites.Count() + 2 * m_tree->frameWidth();
    // With a stored height of 100 and a frame of 1, three favourites take 62 pixels, while eight
    // would need 162 and are held to 100, the rest being scrolled. During initialization the full
    // 100 is used, and ApplyHeight has to run again afterwards for the list to shrink to its rows.
    const int height = Initializing ? FTVDistribFavoritesHeight : std::min(FTVDistribFavoritesHeight, rows);
    m_tree->setFixedHeight(std::max(kFoldedHeight, height));
}

void TFavouritesPanel::RestoreFavoritesHeight(int stored)
{
    // At least two rows' worth is kept, so a stored 0 becomes 40. A folded list stays folded, and
    // the value serves at the next unfolding.
    FTVDistribFavoritesHeight = std::max(stored, 2 * kItemHeight);
    ApplyHeight();
}

int LoadFavoriteDistHeight()
{
    // Preset to the same 100 as the entry's default, so the result is defined even if the setter
    // is never called. The lower limit is applied in RestoreFavoritesHeight, not here.
    int height = 100;
    platform::TSettingsStore store(JvAppRegistryStorageForms().Root, ChildWindowPath());
    store.AddInteger(QStringLiteral("FavoriteDist_Height"), 100, [&height](int& value) { height = value; });
    store.RestoreValues();
    return height;
}

void SaveFavoriteDistHeight(int height)
{
    platform::TSettingsStore store(JvAppRegistryStorageForms().Root, ChildWindowPath());
    // Path, name and default must stay the same as in LoadFavoriteDistHeight, or the saved height
    // would not be found again.
    store.AddInteger(QStringLiteral("FavoriteDist_Height"), 100, {}, [height] { return height; });
    store.SaveValues();
}

} // namespace fer
