/*
 * Switches a tree widget between four display styles and hints at the columns a style hides. The
 * style and the columns to hide again are kept as dynamic properties on the widget itself;
 * SetListViewStyle writes them, and the hints and the menu read the style back through
 * ListViewStyleOf. Mouse events reach a filter on the viewport, which asks one shared tracker
 * whether the row changed and shows the text it returns.
 */
#include "projectwindow/list_view_styles.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QTreeWidget>
#include <QVariant>

namespace fer {

namespace {

constexpr const char* kStyleProperty = "ferListViewStyle";
// The columns details hides (the identifiers), kept while another style shows the caption only.
constexpr const char* kHiddenProperty = "ferListViewHiddenColumns";

// Once a caption-only style is set, the widget's own flags hide every column after the first, so
// the kept property alone still tells which ones details hides. Without that property the current
// flags are the answer.
QList<int> HiddenInDetails(const QTreeWidget& list)
{
    QList<int> hidden;
    const QVariant kept = list.property(kHiddenProperty);
    if (kept.isValid()) {
        for (const QVariant& c : kept.toList())
            hidden << c.toInt();
        return hidden;
    }
    for (int c = 0; c < list.columnCount(); ++c)
        if (list.isColumnHidden(c))
            hidden << c;
    return hidden;
}

} // namespace

void SetListViewStyle(QTreeWidget& list, TListViewStyle style)
{
    // Read before any column changes: going from icons to list must find the kept columns, not
    // those the icon style hid.
    const QList<int> hidden = HiddenInDetails(list);
    const bool details = style == TListViewStyle::vsReport;
    if (details) {
        // An invalid QVariant removes the dynamic property, so in details the widget's real flags
        // count again, including columns hidden later.
        list.setProperty(kHiddenProperty, QVariant());
    } else {
        QVariantList kept;
        for (int c : hidden)
            kept << c;
        list.setProperty(kHiddenProperty, kept);
    }
    list.setHeaderHidden(!details);
    // Column 0 is left alone. With column 3 hidden in details, the list style hides 1, 2, 3 and
    // onwards, and going back shows all of them but 3.
    for (int c = 1; c < list.columnCount(); ++c)
        list.setColumnHidden(c, !details || hidden.contains(c));
    list.setIconSize(style == TListViewStyle::vsIcon ? QSize(32, 32) : QSize(16, 16));
    // Out of details the caption takes the whole width.
    if (!details)
        list.resizeColumnToContents(0);
    list.setProperty(kStyleProperty, int(style));
}

TListViewStyle ListViewStyleOf(const QTreeWidget& list)
{
    const QVariant v = list.property(kStyleProperty);
    if (!v.isValid())
        return TListViewStyle::vsReport;
    const int style = v.toInt();
    // vsReport is the last enumerator and so bounds the range; a number outside it falls back to
    // details.
    return style >= 0 && style <= int(TListViewStyle::vsReport) ? TListViewStyle(style) : TListViewStyle::vsReport;
}

QString ListRowHint(const QTreeWidget& list, const QTreeWidgetItem& item)
{
    QStringList lines{item.text(0)};
    const QTreeWidgetItem* header = list.headerItem();
    // The sub-items from the second column on, but the last.
    const int columns = std::max(list.columnCount(), item.columnCount());
    // With four columns c takes 1 and 2, so column 3 is left out; with two columns or fewer the
    // hint is the caption alone.
    for (int c = 1; c + 1 < columns; ++c)
        lines << (header ? header->text(c) : QString()) + QStringLiteral(" : ") + item.text(c);
    return lines.join(QLatin1Char('\n'));
}

QString TListRowHints::MouseMove(const QTreeWidget& list, const QTreeWidgetItem* item, bool& changed)
{
    changed = item != FItem || (item && &list != FList);
    if (!changed)
        return QString();
    // Remembered before the style is tested, so a row first met in details gives no hint after a
    // change of style until the mouse has gone elsewhere.
    FList = &list;
    FItem = item;
    if (!item || ListViewStyleOf(list) == TListViewStyle::vsReport)
        return QString();
    return ListRowHint(list, *item);
}

// The remembered pointers are compared, never followed. A new row may still be allocated at the
// address of a deleted one and pass for it, so this has to run whenever rows go away.
void TListRowHints::Forget()
{
    FList = nullptr;
    FItem = nullptr;
}

TListRowHints& ListRowHints()
{
    static TListRowHints hints;
    return hints;
}

namespace {

// Follows the mouse over a list's rows.
class TRowHintFilter : public QObject {
public:
    explicit TRowHintFilter(QWidget& viewport) : QObject(&viewport) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::Leave && type != QEvent::ToolTip)
            return false;
        // The list is looked up at each event: while it is being destroyed
        // it is no longer a tree view, and its viewport's last events go by.
        auto* viewport = qobject_cast<QWidget*>(watched);
        auto* list = viewport ? qobject_cast<QTreeWidget*>(viewport->parentWidget()) : nullptr;
        if (!list || list->viewport() != viewport)
            return false;
        // Moves and leaves go on to the list. A tooltip event is swallowed outside details, so
        // that Qt's standard handling does not replace the row's hint.
        switch (type) {
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // The list's own hint gives way to the row's.
            list->setToolTip(QString());
            bool changed = false;
            const QString hint = ListRowHints().MouseMove(*list, list->itemAt(at), changed);
            // In details the rows give no hint and a shown one stays.
            if (changed && ListViewStyleOf(*list) != TListViewStyle::vsReport) {
                QToolTip::hideText();
                if (!hint.isEmpty())
                    QToolTip::showText(viewport->mapToGlobal(at), hint, viewport);
            }
            return false;
        }
        case QEvent::Leave: ListRowHints().Forget(); return false;
        // The rows' hints are given on moving only.
        case QEvent::ToolTip: return ListViewStyleOf(*list) != TListViewStyle::vsReport;
        default: return false;
        }
    }
};

} // namespace

void InstallListRowHints(QTreeWidget& list)
{
    list.setMouseTracking(true);
    list.viewport()->setMouseTracking(true);
    list.viewport()->installEventFilter(new TRowHintFilter(*list.viewport()));
    // A refilled list holds other rows.
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, &list, [] { ListRowHints().Forget(); });
    QObject::connect(list.model(), &QAbstractItemModel::rowsRemoved, &list, [] { ListRowHints().Forget(); });
    QObject::connect(&list, &QObject::destroyed, [] { ListRowHints().Forget(); });
}

QMenu* AddListViewStyleMenu(QMenu& menu, const std::function<QTreeWidget*()>& target)
{
    QMenu* view = menu.addMenu(QStringLiteral("Affichage"));
    view->setObjectName(menu.objectName() + QStringLiteral("Affichage"));
    auto* group = new QActionGroup(view);
    group->setExclusive(true);
    static const struct {
        const char* caption;
        const char* name;
        TListViewStyle style;
    } entries[] = {
        {"Grandes icônes", "Grandesicones1", TListViewStyle::vsIcon},
        {"Petites icônes", "Petitesicones1", TListViewStyle::vsSmallIcon},
        {"Liste", "Liste1", TListViewStyle::vsList},
        {"Détail", "Detail1", TListViewStyle::vsReport},
    };
    for (const auto& e : entries) {
        QAction* a = view->addAction(QString::fromUtf8(e.caption));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setCheckable(true);
        group->addAction(a);
        // The function is copied into the lambda and called at each click, so the list is chosen
        // then and not when the menu is built.
        QObject::connect(a, &QAction::triggered, view, [target, style = e.style, a] {
            if (QTreeWidget* list = target ? target() : nullptr) {
                SetListViewStyle(*list, style);
                a->setChecked(true);
            }
        });
    }
    // The entry of the list's style is checked as the menu opens.
    QObject::connect(view, &QMenu::aboutToShow, view, [view, target] {
        const QTreeWidget* list = target ? target() : nullptr;
        const TListViewStyle style = list ? ListViewStyleOf(*list) : TListViewStyle::vsReport;
        const QList<QAction*> actions = view->actions();
        // An action's position is compared with the enum value, so the table of entries must keep
        // the order of TListViewStyle and no other action may come before them in this submenu.
        for (int i = 0; i < actions.size(); ++i)
            actions[i]->setChecked(i == int(style));
    });
    return view;
}

} // namespace fer
