// The busy periods of a calculation (a dialog period) on an opened project,
// in a main window that is seen and in one nobody sees (a batch without a
// screen), where no widget has its enabled state changed.
#include "controls/fspread8.h"
#include "mainwindow/command_surfaces.h"
#include "mainwindow/main_window.h"
#include "mainwindow/ribbon_layout.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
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

// What the user sees of each main menu: greyed when the bar or its own item is.
QMap<QString, bool> menusShownEnabled(TMainFerlan5& window)
{
    QMap<QString, bool> shown;
    for (const TSubMenuDef& def : MainMenuDefs()) {
        const QString name = QString::fromLatin1(def.name);
        const QMenu* menu = window.Surfaces().menus.value(name);
        EXPECT_NE(menu, nullptr) << def.name;
        if (menu)
            shown.insert(name, window.menuBar()->isEnabled() && menu->menuAction()->isEnabled());
    }
    return shown;
}

// While a calculation's dialog holds its period, no main menu shows enabled,
// "Insertion" no more than the others, whatever the idle passes and the
// activations do meanwhile; when it ends each menu shows its own rule again.
TEST_F(BusySurfaces, ADialogPeriodGreysEveryMainMenuAndItsEndGivesEachItsRuleBack)
{
    shown();
    TMDIChild* child = openedCopy(QStringLiteral("menus.afr"));
    ASSERT_NE(child, nullptr);
    const QString insertion = QStringLiteral("dxBarSubItem6");
    const struct {
        const char* view;
        bool insertion;
    } cases[] = {{"ActDispTableur", false}, {"ActDispUnifTab", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        window->ActDispActiveWorkExecute(QString::fromLatin1(c.view), child);
        QCoreApplication::processEvents();
        window->UpdateMenuItems();
        const QMap<QString, bool> before = menusShownEnabled(*window);
        ASSERT_EQ(before.value(insertion), c.insertion);
        ASSERT_TRUE(before.value(QStringLiteral("Circuits1")));

        QDialog dialog;
        ASSERT_TRUE(window->EnableWindows(&dialog, true, false));
        for (int pass = 0; pass < 3; ++pass) {
            if (pass == 1)
                window->UpdateMenuItems();
            if (pass == 2)
                window->FormActivate(true);
            QCoreApplication::processEvents();
            for (const auto& [name, enabled] : menusShownEnabled(*window).asKeyValueRange())
                EXPECT_FALSE(enabled) << name.toStdString() << " pass " << pass;
        }
        ASSERT_TRUE(window->EnableWindows(&dialog, false, false));
        EXPECT_EQ(menusShownEnabled(*window), before);
    }
    child->SetAffModified(false);
}

} // namespace
