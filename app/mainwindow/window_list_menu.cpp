/*
 * Rebuilds a menu from the sub-windows of an MDI area, with one numbered, checkable entry that
 * activates each window. The fill is hooked to the menu's aboutToShow signal, so titles, numbers
 * and the check mark are read afresh at every opening.
 */
#include "mainwindow/window_list_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace fer {

void FillWindowListMenu(QMenu& menu, QMdiArea& area)
{
    menu.clear();
    auto* group = new QActionGroup(&menu);
    group->setExclusive(true);
    int number = 0;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder)) {
        QString title = sub->windowTitle();
        title.remove(QStringLiteral("[*]"));
        // The first nine are reached by their number.
        ++number;
        // An ampersand in a title is doubled, or the menu would take it for a shortcut: second
        // window "A&B" gives "&2 A&&B".
        const QString caption = (number <= 9 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("%1 ").arg(number)) +
                                QString(title).replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = menu.addAction(caption);
        entry->setCheckable(true);
        entry->setChecked(sub == area.activeSubWindow());
        group->addAction(entry);
        // The window or the area can be destroyed before the entry is chosen; the guarded pointers
        // then read null.
        QPointer<QMdiSubWindow> target(sub);
        QPointer<QMdiArea> inArea(&area);
        QObject::connect(entry, &QAction::triggered, &menu, [target, inArea] {
            if (!target || !inArea)
                return;
            if (target->isMinimized())
                target->showNormal();
            inArea->setActiveSubWindow(target);
        });
    }
    if (number == 0)
        menu.addAction(QStringLiteral("(Aucune affaire ouverte)"))->setEnabled(false);
}

void InstallWindowListMenu(QMenu& menu, QMdiArea& area)
{
    QPointer<QMdiArea> inArea(&area);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, inArea] {
        if (inArea)
            FillWindowListMenu(menu, *inArea);
    });
}

} // namespace fer
