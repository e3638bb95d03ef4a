/*
 * Sends wheel events to a combo box and a spin box on a scrolling page and checks that their
 * values change only while they hold the focus. Form builds and shows that page, and showing it
 * polishes the widgets, which is when the filter adjusts their focus policy. The first test
 * therefore installs the filter before it makes the form. The second calls only GuardedEditor(), a
 * static lookup that needs no installed filter.
 */
#include "platform/input/wheel_focus.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace platform {
namespace {

// One notch of the wheel over `w`, as the window system delivers it.
void Wheel(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    // An angle delta of -120 is one notch towards the user, which moves a combo box to its next
    // entry and lowers a spin box.
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

// The layout makes page the parent of both editors, and setWidget() hands page to area, so
// destroying area frees them all.
struct Form {
    QScrollArea area;
    QWidget* page = new QWidget;
    QComboBox* combo = new QComboBox;
    QDoubleSpinBox* spin = new QDoubleSpinBox;
    Form()
    {
        combo->addItems({QStringLiteral("0.80"), QStringLiteral("0.65"), QStringLiteral("0.50")});
        spin->setRange(0, 100);
        spin->setValue(20);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(combo);
        layout->addWidget(spin);
        // Makes the page far taller than the 200 pixels of the area, so there is something to
        // scroll.
        layout->addSpacing(2000);
        area.setWidget(page);
        area.resize(300, 200);
        area.show();
        area.activateWindow();
        QApplication::processEvents();
    }
};

TEST(WheelFocus, AComboOrSpinBoxTakesTheWheelOnlyWithTheFocus)
{
    test_support::app();
    TWheelFocusFilter::Install(*qApp);
    TWheelFocusFilter::Install(*qApp); // once only
    EXPECT_EQ(qApp->findChildren<QObject*>(QStringLiteral("platform.wheelFocus"), Qt::FindDirectChildrenOnly).size(), 1);
    Form f;
    // The wheel no longer gives them the focus.
    EXPECT_EQ(f.combo->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(f.spin->focusPolicy(), Qt::StrongFocus);
    // Showing the form may have put the focus on an editor; moving it to the area makes the three
    // wheel events below unfocused ones.
    f.area.setFocus();
    Wheel(f.combo);
    Wheel(f.spin);
    Wheel(f.spin->findChild<QWidget*>()); // over the box's own text
    EXPECT_EQ(f.combo->currentIndex(), 0) << "cos phi 0.80 kept";
    EXPECT_DOUBLE_EQ(f.spin->value(), 20.0);
    // Given the focus, they take it.
    f.combo->setFocus();
    // The checks above hold without any focus; only the half that needs it is skipped.
    if (!f.combo->hasFocus())
        GTEST_SKIP() << "the platform gives no focus here";
    Wheel(f.combo);
    EXPECT_EQ(f.combo->currentIndex(), 1);
    f.spin->setFocus();
    Wheel(f.spin);
    // Asks only that the value has moved from 20, leaving the size of the step open.
    EXPECT_NE(f.spin->value(), 20.0);
}

TEST(WheelFocus, OtherWidgetsAreNotGuarded)
{
    test_support::app();
    Form f;
    EXPECT_EQ(TWheelFocusFilter::GuardedEditor(f.combo), f.combo);
    // The lookup climbs from the inner widget to the spin box. From the page or the area it meets
    // no editor up to the window, so it returns null.
    EXPECT_EQ(TWheelFocusFilter::GuardedEditor(f.spin->findChild<QWidget*>()), f.spin);
    EXPECT_EQ(TWheelFocusFilter::GuardedEditor(f.page), nullptr);
    EXPECT_EQ(TWheelFocusFilter::GuardedEditor(&f.area), nullptr);
}

} // namespace
} // namespace platform
