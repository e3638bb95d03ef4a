// Project window: the tab strip of distributions and the refresh that follows
// its changes once per burst.
#include "projectwindow/mdi_child.h"

#include "services/main_window_services.h"

#include <QPointer>
#include <QTimer>

namespace fer {

namespace {

// The handler of the posted refresh: the tree rebuilt once for the burst.
void MajCurdistPost(TMDIChild& child, bool selectNode, bool rebuild);

} // namespace

bool TMDIChild::MajFSection(const QString& item, const QString& newItem, int typMaj)
{
    const auto find = [this](const QString& caption) {
        for (int i = 0; i < TabSet1.size(); ++i)
            if (TabSet1[i].compare(caption, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    bool done = true;
    switch (typMaj) {
    case 1:
        if (!newItem.isEmpty() && find(newItem) < 0)
            TabSet1.append(newItem);
        break;
    case 2:
        if (const int i = find(item); i >= 0)
            TabSet1.removeAt(i);
        break;
    case 3:
        // In place: the fast save writes the distributions in tab order.
        if (const int i = find(item); i >= 0)
            TabSet1[i] = newItem;
        break;
    default: done = false; break;
    }
    FTabsChangedAt = FTreeBuilds;
    // The main window's selector lists the tabs.
    if (TMainWindowServices* main = MainWindowServices())
        main->SetDistribSelector(Views.DistribTabs ? Views.DistribTabs() : TabSet1, FCurDistrib.FName);
    // One refresh for the whole burst of changes.
    if (!FDiffereMajCurdistPost) {
        FDiffereMajCurdistPost = true;
        const bool rebuild = done;
        QPointer<TMDIChild> self(this);
        QTimer::singleShot(0, this, [self, rebuild] {
            if (self)
                MajCurdistPost(*self, rebuild, rebuild);
        });
    }
    return done;
}

namespace {

void MajCurdistPost(TMDIChild& child, bool selectNode, bool rebuild)
{
    // 1. The message is handled, whatever follows.
    struct Handled {
        TMDIChild& child;
        ~Handled() { child.FDiffereMajCurdistPost = false; }
    } handled{child};
    // 2. Only for the active project, once it is open.
    TMainWindowServices* main = MainWindowServices();
    if (child.DocState() != tsOperational || !main || main->ActiveChild() != &child)
        return;
    // 4. The tree rebuilt; it selects the current distribution's node. A
    // tree built after the burst's last change already shows it.
    Q_UNUSED(selectNode);
    if (rebuild && child.RebuildTreeView && !child.TreeBuiltSinceTabChange())
        child.RebuildTreeView();
}

} // namespace

} // namespace fer
