#pragma once
// The strip of distribution tabs below the work views: one tab per
// distribution in the project's tab order, marked when the distribution is
// calculated; choosing a tab makes its distribution current, dragging a tab
// moves it in the order.
#include <QStringList>
#include <QTabBar>

namespace fer {

class TMDIChild;

// Image of a tab: 1 when the distribution named by the caption (board, else
// busbar trunking) has the calculation state 0, else 0 (also for a caption
// that names no distribution).
int TabImageIndex(TMDIChild& child, const QString& caption);
// The caption at `from` goes to `to`, those between shifting by one towards `from`.
void MoveTabCaption(QStringList& captions, int from, int to);

class TDistribTabBar : public QTabBar {
    Q_OBJECT
public:
    TDistribTabBar(TMDIChild& child, QWidget* parent = nullptr);
    // The tabs follow the project's tab list, its current distribution and
    // the distributions' states.
    void Sync();
    // The document no longer reaches the strip (before either goes).
    void Release();

private:
    TMDIChild& m_child;
    bool m_syncing = false;
};

} // namespace fer
