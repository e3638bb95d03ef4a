#pragma once
// Counts the events of one type (paints, style changes ...) that the
// objects it is installed on are sent.
#include <QEvent>
#include <QObject>

namespace platform::test_support {

struct EventCounter : QObject {
    explicit EventCounter(QEvent::Type counted) : type(counted) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == type)
            ++count;
        return false;
    }

    QEvent::Type type;
    int count = 0;
};

} // namespace platform::test_support
