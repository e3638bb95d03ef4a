// A distribution double-clicked in the project window's tree opens its form;
// the click that selected it first does not leave its name being edited
// under the form, where the next keys typed would rename it.
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct TreeDoubleClick : ProjectFolderTest {};

QTreeWidgetItem* Node(QTreeWidget& tree, const QString& name)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(name, Qt::MatchFixedString | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// The events of a press and release, the second press a double click, as
// the window system sends them.
void Send(QWidget& target, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(target.mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &e);
}

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool NameBeingEdited(const QTreeWidget& tree)
{
    for (const QLineEdit* line : tree.viewport()->findChildren<QLineEdit*>())
        if (line->isVisible())
            return true;
    return false;
}

TEST_F(TreeDoubleClick, TheSelectedBoardDoubleClickedOpensItsFormAndNoNameEditor)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    QTreeWidget& tree = *w.DistributionTree();
    QTreeWidgetItem* td1 = Node(tree, QStringLiteral("TD1"));
    ASSERT_NE(td1, nullptr);
    tree.setCurrentItem(td1);
    QCoreApplication::processEvents();
    const QPoint at = tree.visualItemRect(td1).center();
    // The form stays open longer than a double-click interval, as a user's
    // does, then is cancelled.
    QString formShown;
    const auto closeForm = [&formShown] {
        if (auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            formShown = form->windowTitle();
            form->reject();
        }
    };
    QTimer::singleShot(QApplication::doubleClickInterval() * 2, closeForm);
    QWidget& viewport = *tree.viewport();
    Send(viewport, QEvent::MouseButtonPress, at);
    Send(viewport, QEvent::MouseButtonRelease, at);
    Send(viewport, QEvent::MouseButtonDblClick, at);
    Send(viewport, QEvent::MouseButtonRelease, at);
    Wait(QApplication::doubleClickInterval() * 3);
    EXPECT_EQ(formShown, QStringLiteral("Tableau TD1"));
    EXPECT_FALSE(NameBeingEdited(tree));
    EXPECT_EQ(td1->text(0), QStringLiteral("TD1"));
}

} // namespace
