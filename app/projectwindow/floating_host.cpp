// Floating hosts of a project's tool windows.
#include "projectwindow/floating_host.h"

#include "projectwindow/dock_host_caption.h"

#include <QDockWidget>
#include <QTimer>

namespace fer {

// The frame is the Qt parent, so a host still open is destroyed together with it. The host keeps
// only a reference to the frame and uses it in Release to hand the docks back.
TFloatingHost::TFloatingHost(QMainWindow& frame, TDockHost kind, int number, const QString& projectFile,
                             bool hideFloating)
    : QMainWindow(&frame, Qt::Tool), m_frame(frame), m_kind(kind), m_number(number), m_file(projectFile),
      m_hideFloating(hideFloating)
{
    // The number goes into the object name: kind Tab with number 2 gives "TabHost_2", any other
    // kind "ConjoinHost_2".
    setObjectName((kind == TDockHost::Tab ? QStringLiteral("TabHost_%1") : QStringLiteral("ConjoinHost_%1")).arg(number));
    // Closing the window only hides it; the host's own deletion is the deleteLater in clientLeft.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    // The clients fill the host: no central widget of its own.
    auto* centre = new QWidget(this);
    centre->setMaximumSize(0, 0);
    setCentralWidget(centre);
}

// The host goes alone only once its clients are back on the frame; with the
// frame, both go together.
TFloatingHost::~TFloatingHost() = default;

QList<QDockWidget*> TFloatingHost::Clients() const
{
    QList<QDockWidget*> out;
    // A QPointer turns null when its dock is destroyed elsewhere, so the result can be shorter
    // than m_clients.
    for (const QPointer<QDockWidget>& d : m_clients)
        if (d)
            out << d.data();
    return out;
}

bool TFloatingHost::Holds(const QDockWidget* dock) const
{
    for (const QPointer<QDockWidget>& d : m_clients)
        if (d == dock)
            return true;
    return false;
}

void TFloatingHost::AddFirst(QDockWidget* target)
{
    // Read before the dock is moved, because docking it changes its geometry; the host then takes
    // over this place.
    const QRect place = target->geometry();
    target->setFloating(false);
    addDockWidget(Qt::RightDockWidgetArea, target);
    m_clients << target;
    setGeometry(place);
    // Only the change to floating counts as leaving. The host is the receiver of the connection,
    // which is what lets Release cut it.
    connect(target, &QDockWidget::topLevelChanged, this, [this, target](bool floating) {
        if (floating && !m_closing)
            clientLeft(target);
    });
    UpdateCaption();
}

void TFloatingHost::AddClient(QDockWidget* dropped, TDockAlign zone)
{
    dropped->setFloating(false);
    QDockWidget* first = Clients().isEmpty() ? nullptr : Clients().front();
    if (m_kind == TDockHost::Tab && first) {
        addDockWidget(Qt::RightDockWidgetArea, dropped);
        tabifyDockWidget(first, dropped);
    } else if (first) {
        const Qt::Orientation o =
            zone == TDockAlign::alTop || zone == TDockAlign::alBottom ? Qt::Vertical : Qt::Horizontal;
        // The dropped window takes the side it was dropped on.
        addDockWidget(Qt::RightDockWidgetArea, dropped);
        // splitDockWidget puts its second argument to the right of or below the first, and both
        // must already be in the layout. For alLeft the dropped dock is therefore passed first and
        // the older client ends up on its right; for alBottom the order is reversed.
        if (zone == TDockAlign::alLeft || zone == TDockAlign::alTop)
            splitDockWidget(dropped, first, o);
        else
            splitDockWidget(first, dropped, o);
    } else {
        addDockWidget(Qt::RightDockWidgetArea, dropped);
    }
    m_clients << dropped;
    connect(dropped, &QDockWidget::topLevelChanged, this, [this, dropped](bool floating) {
        if (floating && !m_closing)
            clientLeft(dropped);
    });
    dropped->show();
    UpdateCaption();
    // While DropToolWindow builds a host its caller has had no chance to set Changed, so the first
    // pair joins without this notice.
    if (Changed)
        Changed();
}

void TFloatingHost::UpdateCaption()
{
    QStringList captions;
    // While the host is hidden every client is named; once it is shown, clients hidden on their
    // own are left out. That is why DropToolWindow calls this again after show().
    for (QDockWidget* d : Clients())
        if (d->isVisibleTo(this) || !isVisible())
            captions << d->windowTitle();
    setWindowTitle(HostCaption(captions, true, m_hideFloating, m_file));
}

void TFloatingHost::Release(QDockWidget* dock)
{
    if (!dock)
        return;
    // Inside the host the dock's geometry is relative to it, so the screen position is worked out
    // before the dock changes parent.
    const QRect place(dock->mapToGlobal(QPoint(0, 0)), dock->size());
    // Must come before setFloating(true), whose topLevelChanged signal would otherwise lead back
    // into clientLeft.
    disconnect(dock, nullptr, this, nullptr);
    m_frame.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setFloating(true);
    dock->setGeometry(place);
    dock->setWindowTitle(CaptionWithProject(CaptionWithoutProject(dock->windowTitle()), m_file, m_hideFloating));
    // Going backwards keeps the remaining indexes valid after removeAt. Entries of destroyed docks
    // go too, so the size tested in clientLeft counts live clients only.
    for (qsizetype i = m_clients.size() - 1; i >= 0; --i)
        if (m_clients[i] == dock || !m_clients[i])
            m_clients.removeAt(i);
}

// Reached from the topLevelChanged connections. Release alone neither renews the caption nor
// closes the host; this method adds both. With three clients, one leaving keeps the host; with
// two, the last is released as well and the host goes.
void TFloatingHost::clientLeft(QDockWidget* dock)
{
    // Dragged out: it floats on its own, back on the frame.
    Release(dock);
    UpdateCaption();
    if (m_clients.size() <= 1) {
        // No host stays around a lone window: the last one floats where it was.
        m_closing = true;
        if (QDockWidget* last = Clients().isEmpty() ? nullptr : Clients().front()) {
            Release(last);
            last->show();
        }
        hide();
        if (Changed)
            Changed();
        // Deferred because this runs inside a signal handler connected to the host; deleting at
        // once would destroy the object still executing. Changed has already run, with the host
        // hidden and empty.
        deleteLater();
        return;
    }
    if (Changed)
        Changed();
}

bool AcceptsToolDrop(const QMainWindow& frame, const QDockWidget* target, const QDockWidget* dropped)
{
    if (!target || !dropped || target == dropped)
        return false;
    // Another project's windows, or what is no tool window of this frame, are refused.
    auto ownedBy = [&frame](const QDockWidget* d) {
        // The whole parent chain is walked because a dock held by a floating host has that host as
        // parent, and the host in turn has the frame.
        for (const QObject* p = d->parent(); p; p = p->parent())
            if (p == &frame)
                return true;
        return false;
    };
    return ownedBy(target) && ownedBy(dropped) && target->isFloating();
}

TFloatingHost* DropToolWindow(QMainWindow& frame, QDockWidget* target, QDockWidget* dropped, QPoint at, int number,
                              const QString& projectFile, bool hideFloating)
{
    if (!AcceptsToolDrop(frame, target, dropped))
        return nullptr;
    TRect preview{};
    const TDockAlign zone = DockZoneAt(target->width(), target->height(), at.x(), at.y(), preview);
    if (zone == TDockAlign::alNone)
        return nullptr;
    auto* host = new TFloatingHost(frame, zone == TDockAlign::alClient ? TDockHost::Tab : TDockHost::Conjoint,
                                   number, projectFile, hideFloating);
    // Both sizes are taken before the docks enter the host, which resizes them.
    const QRect place = target->geometry();
    const QSize droppedSize = dropped->size();
    host->AddFirst(target);
    host->AddClient(dropped, zone);
    // Side by side, the host is as wide (or high) as both windows.
    QRect bounds = place;
    // A 300x400 target with a 250x300 window dropped on its left gives a host of 550x400; dropped
    // on top, 300x700. As tabs the host keeps the target's 300x400.
    if (zone == TDockAlign::alLeft || zone == TDockAlign::alRight)
        bounds.setWidth(place.width() + droppedSize.width());
    else if (zone == TDockAlign::alTop || zone == TDockAlign::alBottom)
        bounds.setHeight(place.height() + droppedSize.height());
    host->setGeometry(bounds);
    host->show();
    target->show();
    host->UpdateCaption();
    return host;
}

} // namespace fer
