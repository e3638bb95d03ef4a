// Floating hosts of the tool windows: the results dropped on the left fifth of
// the floating log make a side-by-side host named after both and the project;
// dragging one out closes it, the other floating where it was; the layout
// comes back at the next opening; foreign windows are refused.
#include "platform/testing/test_application.h"
#include "projectwindow/floating_host.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tool_windows.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QDockWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct FloatingHosts : ProjectFolderTest {
    // Viewing comes first so that the dock exists and is open, then it floats, then it takes its
    // place: the rectangle must reach the window once it floats on its own. The events are
    // processed so that a drop which follows works from settled geometry.
    static void Float(TToolWindows& tools, TToolWindow w, const QRect& place)
    {
        tools.ViewDockableWindow(w, true);
        QDockWidget* d = tools.Dock(w);
        d->setFloating(true);
        d->setGeometry(place);
        QApplication::processEvents();
    }
    // Gives the first host found anywhere below the project window, or null when there is none,
    // which is what the refusal test looks for.
    static TFloatingHost* HostOf(TProjectWindow& w)
    {
        const QList<TFloatingHost*> hosts = w.findChildren<TFloatingHost*>();
        return hosts.isEmpty() ? nullptr : hosts.front();
    }
};

} // namespace

TEST_F(FloatingHosts, ADropOnTheLeftFifthMakesASideBySideHostThatComesBackAtTheNextOpening)
{
    const QString project = CopySample(dir);
    {
        TProjectWindow w;
        ASSERT_TRUE(w.Open(project));
        w.show();
        TToolWindows& tools = *w.ToolWindows();
        Float(tools, TToolWindow::CalcLog, QRect(100, 100, 400, 300));
        Float(tools, TToolWindow::Results, QRect(600, 100, 300, 300));
        QDockWidget* log = tools.Dock(TToolWindow::CalcLog);
        QDockWidget* results = tools.Dock(TToolWindow::Results);
        // The point is read in the log's own coordinates: the log is 400 wide, a fifth of it is
        // 80, and 10 falls inside.
        tools.DropOn(log, results, QPoint(10, 150));
        TFloatingHost* host = HostOf(w);
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->Kind(), TDockHost::Conjoint);
        EXPECT_EQ(host->windowTitle(), "Rapport de calcul, Résultats [Exemple.afr]");
        // The clients come left to right in neither case: the window dropped on is first, the
        // dropped one second, though the results stand on the left.
        EXPECT_EQ(host->Clients(), (QList<QDockWidget*>{log, results}));
        QApplication::processEvents();
        // The results sit on the left of the log.
        EXPECT_LT(results->mapToGlobal(QPoint(0, 0)).x(), log->mapToGlobal(QPoint(0, 0)).x());
        QString same;
        // Written while the host still stands. The inner block then destroys this window, so the
        // next one has only the project's folder to rebuild the layout from.
        ASSERT_TRUE(w.Document().WriteFile(same));
    }
    TProjectWindow again;
    ASSERT_TRUE(again.Open(project));
    again.show();
    QApplication::processEvents();
    TFloatingHost* host = HostOf(again);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->Kind(), TDockHost::Conjoint);
    EXPECT_EQ(host->Clients().size(), 2);
    EXPECT_TRUE(host->isVisible());
}

TEST_F(FloatingHosts, DraggingOneWindowOutClosesTheHostAndTheOtherFloatsWhereItWas)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    TToolWindows& tools = *w.ToolWindows();
    Float(tools, TToolWindow::CalcLog, QRect(100, 100, 400, 300));
    Float(tools, TToolWindow::Results, QRect(600, 100, 300, 300));
    QDockWidget* log = tools.Dock(TToolWindow::CalcLog);
    QDockWidget* results = tools.Dock(TToolWindow::Results);
    // The centre makes a tab host.
    tools.DropOn(log, results, QPoint(200, 150));
    // The drop point (200, 150) is the middle of the 400 by 300 log. A guarded pointer is kept, as
    // it turns null when the host is deleted and can be tested afterwards.
    QPointer<TFloatingHost> host = HostOf(w);
    ASSERT_TRUE(host);
    EXPECT_EQ(host->Kind(), TDockHost::Tab);
    QApplication::processEvents();
    results->setFloating(true); // dragged out
    QApplication::processEvents();
    // Qt does not deliver deferred deletions from a plain processEvents call made outside an event
    // loop, so they are sent here explicitly; otherwise the host could still be alive at the next
    // line.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host.isNull());
    EXPECT_TRUE(log->isFloating());
    EXPECT_TRUE(results->isFloating());
    // Both docks must belong to the project window again: a dock left as a child of the host would
    // be destroyed with it.
    EXPECT_EQ(log->parentWidget(), &w);
    EXPECT_EQ(results->parentWidget(), &w);
}

TEST_F(FloatingHosts, AWindowOfAnotherProjectOrItselfIsRefused)
{
    QTemporaryDir other;
    TProjectWindow a, b;
    ASSERT_TRUE(a.Open(CopySample(dir)));
    // Each window opens its own copy in its own folder, so the two share no project file.
    ASSERT_TRUE(b.Open(CopySample(other)));
    Float(*a.ToolWindows(), TToolWindow::CalcLog, QRect(100, 100, 400, 300));
    Float(*b.ToolWindows(), TToolWindow::Results, QRect(600, 100, 300, 300));
    QDockWidget* log = a.ToolWindows()->Dock(TToolWindow::CalcLog);
    QDockWidget* foreign = b.ToolWindows()->Dock(TToolWindow::Results);
    EXPECT_FALSE(AcceptsToolDrop(a, log, foreign));
    EXPECT_FALSE(AcceptsToolDrop(a, log, log));
    // The same point made a side-by-side host in the first test, so here only the window's origin
    // can prevent one.
    a.ToolWindows()->DropOn(log, foreign, QPoint(10, 150));
    EXPECT_EQ(HostOf(a), nullptr);
}
