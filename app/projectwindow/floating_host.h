#pragma once
// A floating host of a project's tool windows: a small window of the project
// holding them side by side (a drop on a side fifth of the target) or as tabs
// (a drop on its centre). Its caption names its clients and the project file;
// when a client leaves and one remains, the host closes and the remaining
// window floats where it was, with its own size.
#include "projectwindow/dock_layout.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QDockWidget;

namespace fer {

class TFloatingHost : public QMainWindow {
    Q_OBJECT
public:
    // `frame`: the project window whose tool windows it holds; `number`: 0 to 5.
    TFloatingHost(QMainWindow& frame, TDockHost kind, int number, const QString& projectFile, bool hideFloating);
    ~TFloatingHost() override;

    TDockHost Kind() const { return m_kind; }
    int Number() const { return m_number; }
    // The clients in the order they joined.
    QList<QDockWidget*> Clients() const;
    bool Holds(const QDockWidget* dock) const;
    // The first client; `dropped` joins it: on the side of `zone` for a
    // side-by-side host, as a tab for a tab host.
    void AddFirst(QDockWidget* target);
    void AddClient(QDockWidget* dropped, TDockAlign zone);
    void UpdateCaption();
    // A client taken out of the host: back to the frame, floating where it was.
    void Release(QDockWidget* dock);

    // The layout changed (a client joined or left, the host closed).
    std::function<void()> Changed;

private:
    void clientLeft(QDockWidget* dock);
    QMainWindow& m_frame;
    TDockHost m_kind;
    int m_number;
    QString m_file;
    bool m_hideFloating;
    QList<QPointer<QDockWidget>> m_clients;
    bool m_closing = false;
};

// Whether `dropped` may join `target`: two different tool windows of the same
// project frame, the target floating on its own.
bool AcceptsToolDrop(const QMainWindow& frame, const QDockWidget* target, const QDockWidget* dropped);

// Drops `dropped` onto the floating `target` at `at` (target's client
// coordinates): the zone of the fifths chooses the host; none when refused or
// outside the target. The host is shown where the target was.
TFloatingHost* DropToolWindow(QMainWindow& frame, QDockWidget* target, QDockWidget* dropped, QPoint at, int number,
                              const QString& projectFile, bool hideFloating);

} // namespace fer
