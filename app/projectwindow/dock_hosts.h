#pragma once
// The tab hosts and side-by-side hosts of a project window's tool windows, six
// of each, numbered 0 to 5 and created on first use. On the project frame a
// tab host is a group of tabified dock widgets and a side-by-side host a group
// of dock widgets split in one dock area (the bottom area for a host of the
// bottom panel, else the right one). A host remembers its members while they
// stay together; the layout written into the preferences asks which host holds
// a dock widget now.
#include "projectwindow/dock_layout.h"

#include <QList>
#include <QtGlobal>
#include <QPointer>
#include <QString>
#include <array>

class QDockWidget;
class QMainWindow;

namespace fer {

// The frame's dock area of a docking panel: the bottom area for the bottom
// panel, the right one otherwise.
Qt::DockWidgetArea DockAreaOf(TDockPanel panel);
// A dock widget's bounds in screen coordinates, floating or docked.
TRect DockBounds(const QDockWidget& dock);

class TDockHosts {
public:
    static constexpr int kCount = 6;

    explicit TDockHosts(QMainWindow& frame) : m_frame(frame) {}

    // Puts `dock` into host `number` of `kind` (Tab or Conjoint). A host not yet
    // created is created now in the area of `panel` with `bounds`; true then.
    bool Add(TDockHost kind, int number, QDockWidget* dock, TDockPanel panel, const TRect& bounds);
    bool Created(TDockHost kind, int number) const;
    // How many hosts of a kind were created.
    int CreatedCount(TDockHost kind) const;

    struct THostOf {
        TDockHost kind = TDockHost::None;
        int number = 0;
        QString name;  // "TabHost_<n>" or "ConjoinHost_<n>"
        TRect bounds{};
    };
    // The host that holds `dock` now. A dock tabified with others sits in a tab
    // host (an unnumbered group takes the first free number); a member of a
    // side-by-side host stays in it while it is docked in its host's area and
    // not tabified. A dock that left its host is forgotten by it.
    THostOf HostOf(QDockWidget* dock);
    // The members of a host, in the order they joined it.
    QList<QDockWidget*> Members(TDockHost kind, int number) const;

private:
    struct THost {
        bool created = false;
        int area = 0; // Qt::DockWidgetArea
        TRect bounds{};
        QList<QPointer<QDockWidget>> members;
    };
    THost& host(TDockHost kind, int number);
    const THost* find(TDockHost kind, int number) const;
    void forget(QDockWidget* dock);
    int memberOf(TDockHost kind, QDockWidget* dock) const;

    QMainWindow& m_frame;
    std::array<THost, kCount> m_tab{};
    std::array<THost, kCount> m_joint{};
};

} // namespace fer
