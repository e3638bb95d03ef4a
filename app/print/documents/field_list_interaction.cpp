/*
 * Adds typed search, tree-to-list drops and hints for cut labels to a pair of Qt lists through one
 * shared event filter. The filter sorts the events by type and by the widget they reach: keys
 * arrive at the lists themselves, tooltips and drops at their viewports. Searches gather the
 * labels and leave the matching to NextLabelStartingWith; a drop is only translated into a row and
 * handed to the `dropAt` callback, which does the insertion. Whatever the filter does not handle
 * returns false and continues to the widget.
 */
#include "print/documents/field_list_interaction.h"

#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QToolTip>
#include <QListWidget>
#include <QTreeWidget>

namespace fer {

// Walks the labels once around a circle. With 5 labels and `from` 3 the order is 3, 4, 0, 1, 2;
// `from` equal to 5, the position after the last entry, wraps to 0. An empty list is refused
// first, as the modulo would divide by zero.
int NextLabelStartingWith(const QStringList& labels, int from, QChar c)
{
    const int n = int(labels.size());
    if (n == 0 || c.isNull())
        return -1;
    from = std::clamp(from, 0, n);
    for (int step = 0; step < n; ++step) {
        const int i = (from + step) % n;
        if (labels[i].startsWith(c, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

bool FindInCategoryTree(QTreeWidget& tree, QChar c)
{
    QTreeWidgetItem* focused = tree.currentItem();
    if (!focused)
        return false;
    QTreeWidgetItem* category = focused->parent() ? focused->parent() : focused;
    // Starting one past the focused field makes repeated typing of a letter step through its
    // matches. The focused field is tested last, so a sole match is found again. From a category
    // the search starts at its first child.
    const int start = focused->parent() ? category->indexOfChild(focused) + 1 : 0;
    QStringList labels;
    for (int i = 0; i < category->childCount(); ++i)
        labels << category->child(i)->text(0);
    const int found = NextLabelStartingWith(labels, start, c);
    if (found < 0)
        return false;
    QTreeWidgetItem* item = category->child(found);
    tree.clearSelection();
    tree.setCurrentItem(item);
    item->setSelected(true);
    tree.scrollToItem(item);
    return true;
}

bool FindInFieldList(QListWidget& list, QChar c)
{
    QStringList labels;
    for (int i = 0; i < list.count(); ++i)
        labels << list.item(i)->text();
    // With no current row, currentRow() is -1 and the search starts at 0.
    const int found = NextLabelStartingWith(labels, list.currentRow() + 1, c);
    if (found < 0)
        return false;
    list.clearSelection();
    list.setCurrentRow(found);
    list.item(found)->setSelected(true);
    list.scrollToItem(list.item(found));
    return true;
}

QString TreeNodeHint(QTreeWidget& tree, const QPoint& at)
{
    QTreeWidgetItem* item = tree.itemAt(at);
    if (!item)
        return {};
    // The room the text has: from its cell's left to the visible end of the list.
    const QRect cell = tree.visualItemRect(item);
    // The cell may reach past the viewport when the tree is scrolled or narrow, so the nearer edge
    // counts. A cell from 20 to 300 in a viewport 200 wide with an indentation of 20 leaves 200 -
    // 20 - 20 = 160 pixels for the text.
    const int room = std::min(cell.right(), tree.viewport()->width()) - cell.left() - tree.indentation();
    const QFontMetrics metrics(item->font(0));
    if (metrics.horizontalAdvance(item->text(0)) <= room)
        return {};
    const QString text = item->text(0).toHtmlEscaped();
    return item->parent() ? text : QStringLiteral("<b>%1</b>").arg(text);
}

QString ListNodeHint(QListWidget& list, const QPoint& at)
{
    QListWidgetItem* item = list.itemAt(at);
    if (!item)
        return {};
    const QRect cell = list.visualItemRect(item);
    const int room = list.viewport()->width() - cell.left();
    const QFontMetrics metrics(item->font());
    return metrics.horizontalAdvance(item->text()) <= room ? QString() : item->text().toHtmlEscaped();
}

namespace {

// A printable character of a key press without Ctrl or Alt; none otherwise.
QChar typedCharacter(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier) || key.text().size() != 1)
        return {};
    const QChar c = key.text().at(0);
    return c.isPrint() && !c.isSpace() ? c : QChar();
}

// Owned by the list through its QObject parent, so the plain reference m_list is enough while
// m_tree has to be a pointer that clears itself. Once the tree is gone the filter lets everything
// pass.
class TFieldListFilter : public QObject {
public:
    TFieldListFilter(QTreeWidget& tree, QListWidget& list, std::function<void(int)> dropAt)
        : QObject(&list), m_tree(&tree), m_list(list), m_dropAt(std::move(dropAt))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only these events look at the widgets: while the list or the tree is
        // being destroyed, its children still send others (hiding, deferred deletes).
        switch (event->type()) {
        case QEvent::ToolTip:
        case QEvent::KeyPress:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: break;
        default: return false;
        }
        if (!m_tree)
            return false;
        if (event->type() == QEvent::ToolTip && (watched == m_tree->viewport() || watched == m_list.viewport())) {
            const QPoint at = static_cast<QHelpEvent*>(event)->pos();
            const QString hint = watched == m_tree->viewport() ? TreeNodeHint(*m_tree, at) : ListNodeHint(m_list, at);
            if (hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint, static_cast<QWidget*>(watched));
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const QChar c = typedCharacter(*static_cast<QKeyEvent*>(event));
            // The key is consumed even when nothing matches; otherwise the view's built-in
            // keyboard search would run as well and could move the current entry.
            if (!c.isNull() && watched == m_tree)
                return FindInCategoryTree(*m_tree, c) || true;
            if (!c.isNull() && watched == &m_list)
                return FindInFieldList(m_list, c) || true;
            return false;
        }
        if (watched != m_list.viewport())
            return false;
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            if (drag->source() == m_tree) {
                // Copy rather than move: after a move, a Qt item view removes the dragged rows
                // from the source, and the tree has to keep its fields. Both the drag steps and
                // the drop set it, since the action reported at the end decides.
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->source() == m_tree) {
                // Below the last row indexAt() finds nothing, and -1 asks for an append. A drag
                // that started in the list itself does not get here and is left to the list's
                // internal move.
                const QModelIndex at = m_list.indexAt(drop->position().toPoint());
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
                if (m_dropAt)
                    m_dropAt(at.isValid() ? at.row() : -1);
                return true;
            }
        }
        return false;
    }

private:
    QPointer<QTreeWidget> m_tree; // a sibling of the list: it may go first
    QListWidget& m_list;
    std::function<void(int)> m_dropAt;
};

} // namespace

// The viewports need the filter as well as the lists, because Qt sends an item view's tooltip and
// drag events to its viewport but key presses to the view. Call it once per pair: a second call
// would add a second filter.
void InstallFieldListInteraction(QTreeWidget& tree, QListWidget& list, std::function<void(int row)> dropAt)
{
    auto* filter = new TFieldListFilter(tree, list, std::move(dropAt));
    tree.installEventFilter(filter);
    list.installEventFilter(filter);
    list.viewport()->installEventFilter(filter);
    tree.viewport()->installEventFilter(filter);
    tree.setDragEnabled(true);
    tree.setDragDropMode(QAbstractItemView::DragOnly);
    // Rows dragged within the list still move; the tree's drops are taken
    // by the filter before the list's own handling.
    list.setDragDropMode(QAbstractItemView::InternalMove);
}

} // namespace fer
