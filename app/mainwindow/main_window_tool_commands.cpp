// The main window's display commands of the project's tool windows (library,
// calculation log, results, circuit inspector) and of its tree panel: each
// shows or hides the window of its project and keeps the project's display
// preference in step.
#include "mainwindow/main_window.h"

#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tool_windows.h"

#include <QAction>
#include <QScopedValueRollback>

namespace fer {

namespace {

constexpr TToolWindow kToolWindows[] = {TToolWindow::Library, TToolWindow::CalcLog, TToolWindow::Results,
                                        TToolWindow::CirInspector};
const QString kGraph = QStringLiteral("ActDispGraph");

TToolWindows* projectToolsOf(TMDIChild* child)
{
    auto* frame = child ? qobject_cast<TProjectWindow*>(child->parent()) : nullptr;
    return frame ? frame->ToolWindows() : nullptr;
}

bool isChecked(const QAction* action) { return action && action->isChecked(); }

} // namespace

void TMainFerlan5::setUpToolWindowCommands()
{
    for (const TToolWindow w : kToolWindows) {
        const QString name = TToolWindows::CommandName(w);
        if (QAction* a = Command(name))
            a->setCheckable(true);
        m_commandHandlers.insert(name, [this, name](TMDIChild* target) { ActDispToolWindowExecute(name, target); });
    }
    if (QAction* a = Command(kGraph))
        a->setCheckable(true);
    m_commandHandlers.insert(kGraph, [this](TMDIChild* target) { ActDispToolWindowExecute(kGraph, target); });
}

void TMainFerlan5::ActDispToolWindowExecute(const QString& name, TMDIChild* target)
{
    QAction* action = Command(name);
    TToolWindows* tools = projectToolsOf(target);
    if (!action || !tools)
        return;
    const bool fromProject = m_senderIsProject;
    action->setCheckable(true);
    if (name == kGraph) {
        // The pane's own state decides: a click has already turned the check over.
        const bool show = !tools->TreePanelShown();
        action->setChecked(show);
        tools->UpdateTVPanel(show);
        tools->UpdateOptionGraph();
        // A user's choice is kept in the project at once.
        if (!fromProject)
            target->EcritPref();
        return;
    }
    TToolWindow w = TToolWindow::Library;
    for (const TToolWindow candidate : kToolWindows)
        if (TToolWindows::CommandName(candidate) == name)
            w = candidate;
    if (w == TToolWindow::Library && !tools->SymbTools())
        return;
    // The project's own state decides, whatever the check showed for another project.
    const bool show = !tools->Shown(w);
    action->setChecked(show);
    if (action->isEnabled())
        tools->ViewDockableWindow(w, show);
    tools->UpdateOption(w);
    if (!fromProject && (w == TToolWindow::Library || w == TToolWindow::CirInspector))
        target->EcritPref();
}

void TMainFerlan5::ExecuteCommandFor(const QString& name, TProjectDocument& sender)
{
    const QScopedValueRollback<bool> fromProject(m_senderIsProject, true);
    RunCommand(name, &sender);
}

void TMainFerlan5::SetDisplayChecks(bool graphe, bool biblio, bool rapport, bool resultats)
{
    const auto check = [this](const QString& name, bool value) {
        if (QAction* a = Command(name)) {
            a->setCheckable(true);
            a->setChecked(value);
        }
    };
    check(kGraph, graphe);
    check(TToolWindows::CommandName(TToolWindow::Library), biblio);
    check(TToolWindows::CommandName(TToolWindow::CalcLog), rapport);
    check(TToolWindows::CommandName(TToolWindow::Results), resultats);
}

bool TMainFerlan5::ResultsChecked() const
{
    return isChecked(Command(TToolWindows::CommandName(TToolWindow::Results)));
}

bool TMainFerlan5::LibrariesChecked() const
{
    return isChecked(Command(TToolWindows::CommandName(TToolWindow::Library)));
}

} // namespace fer
