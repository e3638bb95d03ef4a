#pragma once
// The display styles of the project window's lists of files, diagrams and
// supplies, with the hint of the row under the mouse. The lists are tree
// widgets: large icons, small icons and list show the rows' captions with
// their icons and no header; details shows every column with its header.
// Out of details a row's hint gives its other columns.
#include <QString>

#include <functional>

class QMenu;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

enum class TListViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

// The list shown in a style; the columns hidden in details (identifiers)
// stay hidden when details comes back.
void SetListViewStyle(QTreeWidget& list, TListViewStyle style);
// A list never set is in details.
TListViewStyle ListViewStyleOf(const QTreeWidget& list);

// The hint of a row: its caption, then one line per column after the first
// but the last ("caption : text").
QString ListRowHint(const QTreeWidget& list, const QTreeWidgetItem& item);

// The hint to show when the mouse moves over `item` of `list` (none:
// outside the rows): one row is remembered for every list, and a hint is
// only given when the row changed and the list is not in details. `changed`
// tells that the row changed (out of details a shown hint is then hidden).
class TListRowHints {
public:
    QString MouseMove(const QTreeWidget& list, const QTreeWidgetItem* item, bool& changed);
    // The lists refilled or gone: the remembered row is forgotten.
    void Forget();

private:
    const QTreeWidget* FList = nullptr;
    const QTreeWidgetItem* FItem = nullptr;
};
// The one tracker of the project windows' lists.
TListRowHints& ListRowHints();

// Hints on `list`: the mouse tracked over its rows, the hint shown at the cursor.
void InstallListRowHints(QTreeWidget& list);

// The menu entry "Affichage" added to `menu`, with "Grandes icônes",
// "Petites icônes", "Liste" and "Détail": each sets the style of the list
// `target` gives when chosen (none: nothing), and the entry of that list's
// style is checked as the menu opens.
QMenu* AddListViewStyleMenu(QMenu& menu, const std::function<QTreeWidget*()>& target);

} // namespace fer
