/*
 * Keeps track of which tool windows are grouped together on the main window, as tabs or side by
 * side. Adding a dock widget both places it in the Qt layout and records it in a numbered host.
 * Asking for a widget's host compares the records with the present layout and corrects them, since
 * the user may have dragged things in between; that query therefore changes state. Members are
 * held through QPointer, so a destroyed widget becomes a null entry, which is skipped when members
 * are listed or an anchor is sought.
 */
#include "projectwindow/dock_hosts.h"

#include <QDockWidget>
#include <QMainWindow>
#include <algorithm>

namespace fer {

namespace {

// The number after the underscore is what DockHostNumber reads back when the place is stored, so
// the two must agree on this form.
QString HostName(TDockHost kind, int number)
{
    return (kind == TDockHost::Tab ? QStringLiteral("TabHost_%1") : QStringLiteral("ConjoinHost_%1")).arg(number);
}

} // namespace

Qt::DockWidgetArea DockAreaOf(TDockPanel panel)
{
    return panel == TDockPanel::Bottom ? Qt::BottomDockWidgetArea : Qt::RightDockWidgetArea;
}

TRect DockBounds(const QDockWidget& dock)
{
    // A docked widget's geometry is relative to its parent, hence the mapping to the screen. Right
    // and bottom are computed as left + width and top + height because QRect::right() and bottom()
    // are one less.
    const QRect g = dock.isFloating() ? dock.geometry() : QRect(dock.mapToGlobal(QPoint(0, 0)), dock.size());
    return TRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// Brings an outside number into range, so 9 selects host 5, whereas find() answers null for it.
TDockHosts::THost& TDockHosts::host(TDockHost kind, int number)
{
    auto& hosts = kind == TDockHost::Conjoint ? m_joint : m_tab;
    return hosts[size_t(std::clamp(number, 0, kCount - 1))];
}

const TDockHosts::THost* TDockHosts::find(TDockHost kind, int number) const
{
    if (kind == TDockHost::None || number < 0 || number >= kCount)
        return nullptr;
    return &(kind == TDockHost::Conjoint ? m_joint : m_tab)[size_t(number)];
}

bool TDockHosts::Add(TDockHost kind, int number, QDockWidget* dock, TDockPanel panel, const TRect& bounds)
{
    if (kind == TDockHost::None || !dock)
        return false;
    // Removing the widget from its former host first keeps it a member of one host at most.
    forget(dock);
    THost& h = host(kind, number);
    const bool createdNow = !h.created;
    // Area and bounds are taken from the arguments at creation only; a later Add with another
    // panel still docks into the host's own area.
    if (createdNow) {
        h.created = true;
        h.area = int(DockAreaOf(panel));
        h.bounds = bounds;
    }
    const auto area = Qt::DockWidgetArea(h.area);
    QDockWidget* first = nullptr;
    // Looks for a member still docked in the host's area to serve as anchor. Without one, because
    // all are floating, moved or gone, the widget is simply docked in that area.
    for (const QPointer<QDockWidget>& m : h.members)
        if (m && m != dock && !m->isFloating() && m_frame.dockWidgetArea(m) == area) {
            first = m;
            break;
        }
    dock->setFloating(false);
    if (!first) {
        m_frame.addDockWidget(area, dock);
    } else if (kind == TDockHost::Tab) {
        m_frame.tabifyDockWidget(first, dock);
    } else {
        // Side by side: across the bottom area, one above the other in the right one.
        m_frame.splitDockWidget(first, dock, area == Qt::BottomDockWidgetArea ? Qt::Horizontal : Qt::Vertical);
    }
    h.members.append(dock);
    return createdNow;
}

bool TDockHosts::Created(TDockHost kind, int number) const
{
    const THost* h = find(kind, number);
    return h && h->created;
}

int TDockHosts::CreatedCount(TDockHost kind) const
{
    const auto& hosts = kind == TDockHost::Conjoint ? m_joint : m_tab;
    return int(std::count_if(hosts.begin(), hosts.end(), [](const THost& h) { return h.created; }));
}

QList<QDockWidget*> TDockHosts::Members(TDockHost kind, int number) const
{
    QList<QDockWidget*> out;
    if (const THost* h = find(kind, number))
        for (const QPointer<QDockWidget>& m : h->members)
            if (m)
                out.append(m);
    return out;
}

int TDockHosts::memberOf(TDockHost kind, QDockWidget* dock) const
{
    const auto& hosts = kind == TDockHost::Conjoint ? m_joint : m_tab;
    for (int i = 0; i < kCount; ++i)
        if (hosts[size_t(i)].members.contains(dock))
            return i;
    return -1;
}

// The host stays created with its area and bounds even when its last member leaves, so its number
// is not offered to a new group.
void TDockHosts::forget(QDockWidget* dock)
{
    for (auto* hosts : {&m_tab, &m_joint})
        for (THost& h : *hosts)
            h.members.removeAll(dock);
}

TDockHosts::THostOf TDockHosts::HostOf(QDockWidget* dock)
{
    THostOf out;
    if (!dock)
        return out;
    if (dock->isFloating()) {
        forget(dock);
        return out;
    }
    const int area = int(m_frame.dockWidgetArea(dock));
    // Qt leaves the widget itself out of this list, so an empty list means that it is not
    // tabified, and it has to be appended to the group below.
    const QList<QDockWidget*> peers = m_frame.tabifiedDockWidgets(dock);
    int number = -1;
    TDockHost kind = TDockHost::None;
    if (!peers.isEmpty()) {
        kind = TDockHost::Tab;
        // The widget's own tab host is preferred, then the first one known for a peer, so an
        // existing group keeps its number when a newcomer is asked about.
        number = memberOf(TDockHost::Tab, dock);
        for (QDockWidget* peer : peers)
            if (number < 0)
                number = memberOf(TDockHost::Tab, peer);
        if (number < 0) {
            // A group the user made: the first free tab host takes it.
            for (int i = 0; i < kCount && number < 0; ++i)
                if (!m_tab[size_t(i)].created)
                    number = i;
            // With all six tab hosts created, the group shares the last one, number 5.
            if (number < 0)
                number = kCount - 1;
        }
        THost& h = m_tab[size_t(number)];
        h.created = true;
        h.area = area;
        QList<QDockWidget*> group = peers;
        group.append(dock);
        for (QDockWidget* d : group)
            if (!h.members.contains(d)) {
                // Members that come from another host are taken out of it before they join this
                // one.
                forget(d);
                h.members.append(d);
            }
    } else {
        // A widget that is not tabified keeps its recorded host as long as it is docked in that
        // host's area; the tab hosts are looked at first.
        for (const TDockHost k : {TDockHost::Tab, TDockHost::Conjoint}) {
            const int n = memberOf(k, dock);
            if (n >= 0 && (k == TDockHost::Tab ? m_tab : m_joint)[size_t(n)].area == area) {
                kind = k;
                number = n;
                break;
            }
        }
        if (kind == TDockHost::None) {
            forget(dock);
            return out;
        }
    }
    THost& h = host(kind, number);
    out.kind = kind;
    out.number = number;
    out.name = HostName(kind, number);
    // A docked host's bounds are where its members are now.
    h.bounds = DockBounds(*dock);
    out.bounds = h.bounds;
    return out;
}

} // namespace fer
