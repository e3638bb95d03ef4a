#pragma once
// While a TFrozenPainting lives, a widget is not painted: a long run that
// moves its contents (a print walking the project's boards) does not make it
// flicker. While a modal box is up over the widget's window, the widget
// paints again: the window reads as it was under the box the user answers.
#include <QObject>
#include <QPointer>

class QWidget;

namespace fer {

// A modal box other than `window` itself is up: it blocks the window. Whatever
// holds a window's painting back lets it paint while it is so (the window then
// receives QEvent::WindowBlocked, and QEvent::WindowUnblocked when the box closes).
bool BlockedByAModalBox(const QWidget& window);

class TFrozenPainting : public QObject {
public:
    explicit TFrozenPainting(QWidget& widget);
    ~TFrozenPainting() override;
    TFrozenPainting(const TFrozenPainting&) = delete;
    TFrozenPainting& operator=(const TFrozenPainting&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFrozen(bool frozen);

    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_window;
    bool m_frozen = false;
};

} // namespace fer
