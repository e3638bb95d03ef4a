#pragma once
// Installed as an event filter, records the widgets that become windows of
// their own (left without a parent widget) while it watches.
#include <QEvent>
#include <QList>
#include <QObject>
#include <QWidget>

namespace platform::test_support {

struct NewWindowWatch : QObject {
    QList<QObject*> widgets;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ParentChange)
            if (auto* w = qobject_cast<QWidget*>(watched); w && !w->parentWidget())
                widgets.append(w);
        return false;
    }
};

} // namespace platform::test_support
