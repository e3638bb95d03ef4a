// The busy periods of a calculation (a dialog period) on an opened project,
// in a main window that is seen and in one nobody sees (a batch without a
// screen), where no widget has its enabled state changed.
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
        if (unseen) {
            EXPECT_TRUE(sub->isEnabled());
        }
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

} // namespace
