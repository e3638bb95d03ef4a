// The wheel over a scrolled page: it scrolls the page and leaves the lists and
// number boxes it passes over as they were.
#include "controls/page_wheel_guard.h"

#include "platform/testing/test_application.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace fer::test {
namespace {

// The notch goes straight to the widget, with its centre as the position. sendEvent returns after
// delivery, so callers can read the scroll bar at once.
void RollDown(QWidget* over)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(over, &wheel);
}

TEST(PageWheelGuard, TheWheelOverAnEditorScrollsThePageAndChangesNoValue)
{
    platform::test_support::app();
    QScrollArea area;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* list = new QComboBox;
    list->addItems({QStringLiteral(""), QStringLiteral("Divers"), QStringLiteral("Eclairage")});
    auto* number = new QSpinBox;
    number->setValue(5);
    layout->addWidget(list);
    layout->addWidget(number);
    // The tall spacing against a window 150 high gives the scroll bar a range; without it the page
    // could not move.
    layout->addSpacing(2000);
    area.setWidget(page);
    area.resize(200, 150);
    area.show();
    TPageWheelGuard::Install(area);
    ASSERT_GT(area.verticalScrollBar()->maximum(), 0);

    // The start position is read anew for both editors, because the first wheel has already moved
    // the page.
    for (QWidget* editor : std::initializer_list<QWidget*>{list, number}) {
        const int before = area.verticalScrollBar()->value();
        RollDown(editor);
        EXPECT_GT(area.verticalScrollBar()->value(), before) << editor->metaObject()->className();
    }
    // An unguarded notch down would step the list to index 1 and the number to 4.
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(number->value(), 5);
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus) << "the wheel gives no focus";
}

} // namespace
} // namespace fer::test
