// "Fenêtre › Fenêtres" lists the open project windows and brings the chosen one to the front.
#include "mainwindow/window_list_menu.h"
#include "platform/testing/test_application.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QStringList Captions(const QMenu& menu)
{
    QStringList out;
    for (const QAction* a : menu.actions())
        out << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
    return out;
}

TEST(WindowListMenu, ListsTheProjectsAndActivatesTheChosenOne)
{
    platform::test_support::app();
    QMdiArea area;
    area.resize(800, 500);
    area.show();
    QList<QMdiSubWindow*> subs;
    for (const char* name : {"Exemple.afr", "Exemple2.afr", "R&D.afr"}) {
        QMdiSubWindow* sub = area.addSubWindow(new QLabel(QString::fromLatin1(name)));
        sub->setWindowTitle(QString::fromLatin1(name) + QStringLiteral("[*]"));
        sub->show();
        subs << sub;
    }
    area.setActiveSubWindow(subs[1]);
    QMenu menu;
    InstallWindowListMenu(menu, area);
    emit menu.aboutToShow();
    EXPECT_EQ(Captions(menu), (QStringList{"&1 Exemple.afr", "&2 Exemple2.afr *", "&3 R&&D.afr"}));

    // Choosing the first brings it to the front; a minimised one is restored first.
    subs[0]->showMinimized();
    menu.actions().at(0)->trigger();
    EXPECT_EQ(area.activeSubWindow(), subs[0]);
    EXPECT_FALSE(subs[0]->isMinimized());
    emit menu.aboutToShow();
    EXPECT_EQ(Captions(menu).at(0), "&1 Exemple.afr *");

    // A window closed since is no longer listed.
    subs[2]->close();
    delete subs[2];
    emit menu.aboutToShow();
    EXPECT_EQ(menu.actions().size(), 2);
}

TEST(WindowListMenu, WithoutAProjectItSaysSo)
{
    platform::test_support::app();
    QMdiArea area;
    QMenu menu;
    FillWindowListMenu(menu, area);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_FALSE(menu.actions().at(0)->isEnabled());
}

} // namespace
