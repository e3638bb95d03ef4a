// The window menu's cascade and mosaics of the project windows.
#include "mainwindow/window_arrangement.h"
#include "platform/testing/test_application.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct ThreeProjects {
    QApplication& app = platform::test_support::app();
    QMdiArea area;
    QList<QMdiSubWindow*> subs;
    ThreeProjects()
    {
        area.resize(900, 600);
        area.show();
        for (const char* name : {"a.afr", "b.afr", "c.afr"}) {
            QMdiSubWindow* sub = area.addSubWindow(new QLabel(QString::fromLatin1(name)));
            sub->setWindowTitle(QString::fromLatin1(name));
            sub->resize(500, 350);
            sub->show();
            subs << sub;
        }
    }
};

TEST(WindowArrangement, TheCascadeLeavesTheActiveProjectInFrontAndEveryTitleInView)
{
    ThreeProjects p;
    // The second project is worked on: the cascade must not hide the third under it.
    p.area.setActiveSubWindow(p.subs[1]);
    CascadeProjectWindows(p.area);
    EXPECT_EQ(p.area.activeSubWindow(), p.subs[1]);
    const QList<QMdiSubWindow*> stack = p.area.subWindowList(QMdiArea::StackingOrder);
    EXPECT_EQ(stack.last(), p.subs[1]) << "in front";
    // Each window's title bar lies below the one under it: none covers another's.
    for (int i = 1; i < stack.size(); ++i)
        EXPECT_GT(stack[i]->y(), stack[i - 1]->y()) << qPrintable(stack[i]->windowTitle());
    // The area's own order is left as it was.
    EXPECT_EQ(p.area.activationOrder(), QMdiArea::CreationOrder);
}

TEST(WindowArrangement, TheMosaicsGiveEachProjectABandOfTheArea)
{
    ThreeProjects p;
    p.subs[2]->showMinimized();
    p.subs[0]->showMaximized();
    ASSERT_TRUE(p.subs[2]->isMinimized());
    ASSERT_TRUE(p.subs[0]->isMaximized());
    const QRect whole = p.area.viewport()->rect();
    TileProjectWindows(p.area, Qt::Horizontal);
    // One above the other, the minimised one left alone.
    EXPECT_TRUE(p.subs[2]->isMinimized());
    EXPECT_FALSE(p.subs[0]->isMaximized());
    EXPECT_EQ(p.subs[0]->geometry(), QRect(0, 0, whole.width(), whole.height() / 2));
    EXPECT_EQ(p.subs[1]->geometry(), QRect(0, whole.height() / 2, whole.width(), whole.height() - whole.height() / 2));
    TileProjectWindows(p.area, Qt::Vertical);
    EXPECT_EQ(p.subs[0]->geometry(), QRect(0, 0, whole.width() / 2, whole.height()));
    EXPECT_EQ(p.subs[1]->geometry().left(), whole.width() / 2);
}

} // namespace
