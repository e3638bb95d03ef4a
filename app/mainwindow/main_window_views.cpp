// The main window's view commands: the switch of a project window between its work views.
#include "mainwindow/main_window.h"

#include "projectwindow/mdi_child.h"
#include "mainwindow/view_actions.h"

#include <QAction>
#include <QActionGroup>

namespace fer {

void TMainFerlan5::setUpViewActions()
{
    auto* group = new QActionGroup(this);
    group->setObjectName(QStringLiteral("ViewActions"));
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const QString& name : ViewGroupActionNames()) {
        QAction* a = Command(name);
        if (!a)
            continue;
        a->setCheckable(true);
        a->setChecked(false);
        group->addAction(a);
        if (const std::optional<TShowVision> view = ViewOfAction(name)) {
            a->setData(int(*view));
            m_commandHandlers.insert(name, [this, name](TMDIChild* target) { ActDispActiveWorkExecute(name, target); });
        }
    }
}

void TMainFerlan5::DisableAllDisp()
{
    for (const QString& name : ViewGroupActionNames())
        if (QAction* a = Command(name))
            a->setChecked(false);
}

void TMainFerlan5::ActiveDispSynoptique()
{
    DisableAllDisp();
    if (QAction* a = Command(QStringLiteral("ActDispSynoptique")))
        a->setChecked(true);
}

void TMainFerlan5::ActiveOldDisp(TShowVision oldDisp)
{
    if (QAction* a = Command(QStringLiteral("ActDispSynoptique")))
        a->setChecked(false);
    if (QAction* a = Command(ViewActionName(oldDisp)))
        a->setChecked(true);
}

void TMainFerlan5::ActDispActiveWorkExecute(const QString& name, TMDIChild* target)
{
    if (m_processingActiveWorks)
        return;
    const std::optional<TShowVision> view = ViewOfAction(name);
    QAction* action = Command(name);
    if (m_actionChild)
        target = m_actionChild;
    if (!target || !view || !action)
        return;
    m_processingActiveWorks = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m_processingActiveWorks};
    DisableAllDisp();
    // A project window without work views keeps what it shows, and the commands stay unchecked.
    if (SwitchWorkView)
        SwitchWorkView(*target, *view);
    if (target->ShowGrid() == *view)
        action->setChecked(true);
}

void TMainFerlan5::DispActiveWorkExecute(TMDIChild* sender, TShowVision view)
{
    if (!sender)
        return;
    const QString name = ViewActionName(view);
    if (!name.isEmpty()) {
        m_actionChild = sender;
        try {
            ActDispActiveWorkExecute(name, sender);
        } catch (...) {
            m_actionChild = nullptr;
            throw;
        }
    }
    m_actionChild = nullptr;
}

void TMainFerlan5::CheckViewActions(TMDIChild* child)
{
    if (m_processingActiveWorks)
        return;
    const TShowVision shown = child ? child->ShowGrid() : TShowVision::tvNone;
    const QString current = ViewActionName(shown);
    QAction* synoptic = Command(QStringLiteral("ActDispSynoptique"));
    if (!child && synoptic)
        synoptic->setChecked(false);
    if (synoptic && synoptic->isChecked())
        return;
    for (const QString& name : ViewGroupActionNames())
        if (QAction* a = Command(name); a && name != QLatin1String("ActDispSynoptique"))
            a->setChecked(name == current);
}

} // namespace fer
