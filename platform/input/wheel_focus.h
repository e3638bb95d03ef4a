#pragma once
// The mouse wheel changes a list or a number box only while it has the focus,
// as in the desktop's own programs: a wheel turned over one that the pointer
// happens to pass goes to what holds it (the page scrolls), and the wheel no
// longer gives the focus (a click or the Tab key does).
#include <QObject>

class QApplication;
class QWidget;

namespace platform {

class TWheelFocusFilter : public QObject {
public:
    // Installs the filter on the application, once: every combo box and spin
    // box made afterwards, and those polished again, follow the rule.
    static void Install(QApplication& app);
    // Whether `w` is an editor the rule is for (a combo box, a spin box, or a
    // child of one, such as its line edit).
    static QWidget* GuardedEditor(QObject* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TWheelFocusFilter(QObject* parent) : QObject(parent) {}
};

} // namespace platform
