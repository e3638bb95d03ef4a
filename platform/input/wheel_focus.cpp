#include "platform/input/wheel_focus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWheelEvent>

namespace platform {

void TWheelFocusFilter::Install(QApplication& app)
{
    const QString name = QStringLiteral("platform.wheelFocus");
    if (app.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new TWheelFocusFilter(&app);
    filter->setObjectName(name);
    app.installEventFilter(filter);
}

QWidget* TWheelFocusFilter::GuardedEditor(QObject* o)
{
    for (auto* w = qobject_cast<QWidget*>(o); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return w;
    return nullptr;
}

bool TWheelFocusFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // The focus comes by a click or the Tab key, no longer by the wheel.
        if (auto* w = qobject_cast<QWidget*>(watched);
            w && (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) &&
            w->focusPolicy() == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        break;
    case QEvent::Wheel: {
        QWidget* editor = GuardedEditor(watched);
        if (!editor || editor->hasFocus() || (editor->focusProxy() && editor->focusProxy()->hasFocus()))
            break;
        // Not taken here: the event goes on to the widgets that hold the
        // editor (a scrolling page scrolls).
        event->ignore();
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
