/*
 * Redirects wheel events from unfocused combo boxes and spin boxes to the vertical scroll bar of
 * their scroll area. Install puts one shared event filter on the editors it finds, and the filter
 * decides at each event by the focus.
 */
#include "controls/page_wheel_guard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace fer {

// The area owns the guard as its child, which keeps the reference valid for the guard's working
// life.
TPageWheelGuard::TPageWheelGuard(QScrollArea& area) : QObject(&area), FArea(area) {}

void TPageWheelGuard::Install(QScrollArea& area)
{
    // The page must already be set and filled: editors added later are not guarded.
    QWidget* page = area.widget();
    if (!page)
        return;
    auto* guard = new TPageWheelGuard(area);
    QList<QWidget*> editors;
    for (QComboBox* box : page->findChildren<QComboBox*>())
        editors.append(box);
    for (QAbstractSpinBox* box : page->findChildren<QAbstractSpinBox*>())
        editors.append(box);
    for (QWidget* editor : editors) {
        // The wheel no longer gives the focus: a click or the tab key does.
        if (editor->focusPolicy() == Qt::WheelFocus)
            editor->setFocusPolicy(Qt::StrongFocus);
        editor->installEventFilter(guard);
    }
}

bool TPageWheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto* editor = qobject_cast<QWidget*>(watched);
    if (!editor || editor->hasFocus())
        return QObject::eventFilter(watched, event);
    // The scroll bar handles the event at once; returning true then keeps it from the editor.
    QCoreApplication::sendEvent(FArea.verticalScrollBar(), event);
    return true;
}

} // namespace fer
