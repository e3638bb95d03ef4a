#pragma once
// What the field choosers' two lists share: the category tree (categories
// with their fields) and the list of chosen fields. A character typed in
// either finds the next entry whose label starts with it; fields dragged
// from the tree onto the chosen list are inserted before the row under the
// drop point, while a drag within the chosen list still moves its rows; a
// label the list cuts shows whole as the entry's hint.
#include <QChar>
#include <QPoint>
#include <QStringList>
#include <functional>

class QListWidget;
class QTreeWidget;

namespace fer {

// The first label from `from` on (then from the first, up to `from`) that
// starts with `c`, letter case ignored; -1 when none.
int NextLabelStartingWith(const QStringList& labels, int from, QChar c);

// In the tree: among the children of the focused category, or among the
// siblings after the focused field; the entry found becomes the only one
// selected, focused and visible. True when one was found.
bool FindInCategoryTree(QTreeWidget& tree, QChar c);
// In the chosen list: from the row after the focused one.
bool FindInFieldList(QListWidget& list, QChar c);

// The hint of the entry under a point of a list's viewport: its whole label
// when the list cuts it (a category's in bold), else none.
QString TreeNodeHint(QTreeWidget& tree, const QPoint& at);
QString ListNodeHint(QListWidget& list, const QPoint& at);

// Installs the typed search on both lists and the drops from the tree onto
// the list; `dropAt` receives the row the dragged fields go before (-1: after
// the last).
void InstallFieldListInteraction(QTreeWidget& tree, QListWidget& list, std::function<void(int row)> dropAt);

} // namespace fer
