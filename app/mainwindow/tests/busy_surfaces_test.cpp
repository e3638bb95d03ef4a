// The busy periods of a calculation (a dialog period) on an opened project,
// in a main window that is seen and in one nobody sees (a batch without a
// screen), where no widget has its enabled state changed.
#include "controls/fspread8.h"
#include "mainwindow/command_surfaces.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "sample_projects_fixture.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBox>

using namespace fer;

namespace {

// Counts the widgets that hear their enabled state change, anywhere.
class EnabledChanges : public QObject {
public:
    EnabledChanges() { qApp->installEventFilter(this); }
    ~EnabledChanges() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange && watched->isWidgetType())
            ++count;
        return false;
    }
};

class BusySurfaces : public fer::test_support::SampleProjectsFixture {};

TEST_F(BusySurfaces, ACalculationsPeriodGreysTheSurfacesAndTheTreePanelOnlyWhereTheyAreSeen)
{
    for (const bool unseen : {false, true}) {
        SCOPED_TRACE(unseen);
        shown();
        TMDIChild* child = openedCopy(QStringLiteral("busy.afr"));
        ASSERT_NE(child, nullptr);
        auto* frame = qobject_cast<TProjectWindow*>(child->parent());
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->NavigationPane(), nullptr);
        QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        ASSERT_TRUE(sub->isEnabled());
        ASSERT_TRUE(frame->NavigationPane()->isEnabled());
        window->SetSurfacesUnseen(unseen);
        EnabledChanges changes;
        QDialog run;
        ASSERT_TRUE(window->EnableWindows(&run, true, true));
        EXPECT_TRUE(window->GetBusy());
        EXPECT_TRUE(window->GetIsDlgEnCours());
        // The project window itself stays usable in both.
        EXPECT_TRUE(sub->isEnabled());
        EXPECT_EQ(window->menuBar()->isEnabled(), unseen);
        EXPECT_EQ(window->Surfaces().ribbon->isEnabled(), unseen);
        EXPECT_EQ(frame->NavigationPane()->isEnabled(), unseen);
        EXPECT_EQ(changes.count == 0, unseen);
        ASSERT_TRUE(window->EnableWindows(&run, false, false));
        EXPECT_FALSE(window->GetBusy());
        EXPECT_FALSE(window->GetIsDlgEnCours());
        EXPECT_TRUE(sub->isEnabled());
        EXPECT_TRUE(window->menuBar()->isEnabled());
        EXPECT_TRUE(window->Surfaces().ribbon->isEnabled());
        EXPECT_TRUE(frame->NavigationPane()->isEnabled());
        if (unseen) {
            EXPECT_EQ(changes.count, 0);
        }
        child->SetAffModified(false);
        window.reset();
    }
}

// A dialog period suspends the commands but leaves the active project window
// itself usable: the user may still scroll and select in its grid while the
// dialog works on it. Its tree panel and the other project windows wait.
TEST_F(BusySurfaces, ADialogPeriodLeavesTheActiveProjectWindowUsableInASeenWindow)
{
    shown();
    TMDIChild* other = openedCopy(QStringLiteral("other.afr"));
    TMDIChild* child = openedCopy(QStringLiteral("active.afr"));
    ASSERT_NE(other, nullptr);
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(window->ActiveChild(), child);
    auto* frame = qobject_cast<TProjectWindow*>(child->parent());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->NavigationPane(), nullptr);
    QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
    QMdiSubWindow* otherSub = nullptr;
    for (QMdiSubWindow* s : window->mdiArea()->subWindowList())
        if (s != sub)
            otherSub = s;
    ASSERT_NE(otherSub, nullptr);
    ASSERT_TRUE(child->Views.DialogGrid);
    QWidget* grid = child->Views.DialogGrid(child->ShowGrid());
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isEnabled());

    QDialog dialog;
    ASSERT_TRUE(window->EnableWindows(&dialog, true, false));
    EXPECT_TRUE(window->GetBusy());
    EXPECT_TRUE(sub->isEnabled());
    EXPECT_TRUE(child->HostWidget()->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_FALSE(frame->NavigationPane()->isEnabled());
    EXPECT_FALSE(otherSub->isEnabled());
    EXPECT_FALSE(window->menuBar()->isEnabled());
    EXPECT_FALSE(window->Surfaces().ribbon->isEnabled());

    ASSERT_TRUE(window->EnableWindows(&dialog, false, false));
    EXPECT_FALSE(window->GetBusy());
    EXPECT_TRUE(sub->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_TRUE(frame->NavigationPane()->isEnabled());
    EXPECT_TRUE(otherSub->isEnabled());
    EXPECT_TRUE(window->menuBar()->isEnabled());
    child->SetAffModified(false);
    other->SetAffModified(false);
}

} // namespace
