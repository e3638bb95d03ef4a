// Rows shown in a grid are shown, not edited: a key typed on a cell opens no
// editor and leaves the text as it was shown.
#include "controls/grid_rows.h"

#include "controls/fspread8.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(ShownGridRows, ATypedKeyOnAShownRowChangesNothing)
{
    platform::test_support::app();
    QWidget form;
    // The form owns the layout and the grid, so neither is deleted here.
    auto* layout = new QVBoxLayout(&form);
    auto* grid = new TFSpread8(&form);
    layout->addWidget(grid);
    ShowGridRows(*grid, {QStringLiteral("Repère"), QStringLiteral("Désignation")},
                 {{QStringLiteral("C1"), QStringLiteral("Eclairage atelier")}, {QStringLiteral("C2"), QString()}});
    form.resize(400, 300);
    form.show();
    QApplication::processEvents();
    form.activateWindow();
    grid->View()->setFocus(Qt::OtherFocusReason);
    // Row 1 holds a text in column 2 and row 2 is empty there, so both a filled and a blank cell
    // are tried.
    for (int32_t row : {1, 2}) {
        grid->SetActiveCell({2, row});
        QApplication::processEvents();
        EXPECT_EQ(grid->View()->openEditor(), nullptr) << row;
        // sendEvent delivers the key straight to the view before returning, so the test does not
        // depend on the window system giving it the focus. The Return that follows would end an
        // edit, had the x begun one.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(grid->View(), &press);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(grid->View(), &enter);
        QApplication::processEvents();
    }
    EXPECT_EQ(grid->GetData(2, 1), "Eclairage atelier");
    EXPECT_EQ(grid->GetData(2, 2), "");
    // The list counts from 0, so its first entry is grid row 1.
    EXPECT_EQ(GridRows(*grid)[0], QStringList({"C1", "Eclairage atelier"}));
}

} // namespace
