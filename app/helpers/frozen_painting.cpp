#include "helpers/frozen_painting.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace fer {

bool BlockedByAModalBox(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != &window;
}

// A widget whose updates were already off is left so, and is never turned on.
TFrozenPainting::TFrozenPainting(QWidget& widget) : m_widget(&widget), m_window(widget.window())
{
    if (!widget.updatesEnabled())
        return;
    m_window->installEventFilter(this);
    setFrozen(!BlockedByAModalBox(*m_window));
}

TFrozenPainting::~TFrozenPainting()
{
    if (m_window)
        m_window->removeEventFilter(this);
    setFrozen(false);
}

bool TFrozenPainting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::WindowBlocked)
            setFrozen(false);
        else if (event->type() == QEvent::WindowUnblocked)
            setFrozen(true);
    }
    return false;
}

// Turning the updates on again asks for one update of the whole widget.
void TFrozenPainting::setFrozen(bool frozen)
{
    if (!m_widget || frozen == m_frozen)
        return;
    m_frozen = frozen;
    m_widget->setUpdatesEnabled(!frozen);
}

} // namespace fer
