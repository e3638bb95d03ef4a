#pragma once
// A page that scrolls takes the wheel for itself: rolling the wheel over a
// list or a number box the pointer happens to pass changes nothing in it, the
// page scrolls instead. The editor that has the focus keeps its wheel.
#include <QObject>

class QScrollArea;

namespace fer {

class TPageWheelGuard : public QObject {
public:
    // Guards every list and number box on the area's page as it stands.
    static void Install(QScrollArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TPageWheelGuard(QScrollArea& area);
    QScrollArea& FArea;
};

} // namespace fer
