// The main window's command state on its widgets: the keys swallowed while a
// print or a dialog runs, the command surfaces around busy periods, the main
// menus without a project, the summary state of the open projects and the
// zoom track bar as project windows close.
#include "controls/fspread8.h"
#include "projectwindow/mdi_child.h"
#include "services/fatal_quit.h"
#include "mainwindow/command_rules.h"
#include "mainwindow/command_surfaces.h"
#include "mainwindow/main_window.h"
#include "mainwindow/ribbon_layout.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>

using namespace fer;

namespace {

class CommandStateWindow : public fer::test_support::ShownMainWindowFixture {
protected:
    // Sends a key to a widget of the window as the shortcut machinery does: true when swallowed.
    bool overrideAccepted(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::ShortcutOverride, key, modifiers);
        e.ignore();
        QCoreApplication::sendEvent(window->mdiArea(), &e);
        return e.isAccepted();
    }
    bool menuEnabled(const QString& name) const
    {
        return window->Surfaces().menus.value(name)->menuAction()->isEnabled();
    }
};

TEST_F(CommandStateWindow, KeysWhilePrinting)
{
    EXPECT_EQ(window->FormShortCut(Qt::Key_F5, Qt::NoModifier), TShortCutAction::Pass);
    EXPECT_FALSE(overrideAccepted(Qt::Key_F5));
    window->SetInPrinting(true);
    EXPECT_EQ(window->FormShortCut(Qt::Key_F5, Qt::NoModifier), TShortCutAction::Swallow);
    EXPECT_EQ(window->FormShortCut(Qt::Key_S, Qt::ControlModifier), TShortCutAction::Swallow);
    EXPECT_EQ(window->FormShortCut(Qt::Key_A, Qt::NoModifier), TShortCutAction::Pass);
    // AltGr is no Ctrl: its characters still reach the window.
    EXPECT_EQ(window->FormShortCut(Qt::Key_At, Qt::ControlModifier | Qt::GroupSwitchModifier), TShortCutAction::Pass);
    EXPECT_TRUE(overrideAccepted(Qt::Key_F5));
    // F1 is always taken: it opens the help, once a handler is built behind it.
    window->ProjectCommandHooks.insert(QStringLiteral("ActHelpContents"), [](TMDIChild&) {});
    window->DisableUnbuiltCommands();
    int help = 0;
    QObject::connect(window->Command(QStringLiteral("ActHelpContents")), &QAction::triggered, [&help] { ++help; });
    EXPECT_EQ(window->FormShortCut(Qt::Key_F1, Qt::NoModifier), TShortCutAction::Help);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(window->mdiArea(), &f1);
    EXPECT_EQ(help, 1);
    window->SetInPrinting(false);
    EXPECT_FALSE(overrideAccepted(Qt::Key_F5));
}

TEST_F(CommandStateWindow, BusyPeriodsDisableTheSurfacesUntilTheOutermostEnds)
{
    ASSERT_NE(window->Surfaces().ribbon, nullptr);
    EXPECT_TRUE(window->menuBar()->isEnabled());
    window->SetBusy(true);
    window->SetBusy(true);
    EXPECT_FALSE(window->menuBar()->isEnabled());
    EXPECT_FALSE(window->Surfaces().ribbon->isEnabled());
    EXPECT_FALSE(window->Surfaces().quickAccess->isEnabled());
    window->SetBusy(false);
    EXPECT_FALSE(window->menuBar()->isEnabled());
    window->SetBusy(false);
    EXPECT_TRUE(window->menuBar()->isEnabled());
    EXPECT_TRUE(window->Surfaces().ribbon->isEnabled());
    EXPECT_TRUE(window->Surfaces().quickAccess->isEnabled());
    // An unpaired leave changes nothing.
    window->SetBusy(false);
    EXPECT_TRUE(window->menuBar()->isEnabled());
    EXPECT_EQ(window->BusyState().BusyCount(), 0);
}

// Every widget's and every action's enabled state of the window, by object,
// and where the menu bar places each of its items.
struct SurfaceStates {
    QMap<const QObject*, bool> enabled;
    QList<QRect> barItems;
    bool operator==(const SurfaceStates&) const = default;
};

SurfaceStates surfaceStates(TMainFerlan5& window)
{
    SurfaceStates s;
    for (QWidget* w : window.findChildren<QWidget*>())
        s.enabled.insert(w, w->isEnabled());
    for (QAction* a : window.findChildren<QAction*>())
        s.enabled.insert(a, a->isEnabled());
    for (QAction* a : window.menuBar()->actions())
        s.barItems << window.menuBar()->actionGeometry(a);
    return s;
}

// Counts the item changes a widget hears of.
class ActionChangeCounter : public QObject {
public:
    int changes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ActionChanged)
            ++changes;
        return false;
    }
};

TEST_F(CommandStateWindow, ABusyPeriodGivesEveryWidgetAndActionBackItsState)
{
    auto* child = test_support::NewHostedDocument();
    child->SetDocState(tsOperational);
    auto* inner = new QWidget(child->HostWidget());
    inner->setEnabled(false); // disabled of its own: stays so after the period
    QMdiSubWindow* sub = window->mdiArea()->addSubWindow(child->HostWidget());
    sub->show();
    window->mdiArea()->setActiveSubWindow(sub);
    window->UpdateMainMenus();
    QCoreApplication::processEvents();
    const SurfaceStates before = surfaceStates(*window);
    ASSERT_GT(window->menuBar()->actions().size(), 3);

    ActionChangeCounter counter;
    window->menuBar()->installEventFilter(&counter);
    window->SetBusy(true);
    // The menu bar hears of its items' changes once, not once per top menu.
    EXPECT_EQ(counter.changes, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{sub, window->menuBar(), window->Surfaces().ribbon,
                                                      window->Surfaces().quickAccess})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QAction* top : window->menuBar()->actions()) {
        if (top->menu()) {
            EXPECT_FALSE(top->isEnabled()) << top->text().toStdString();
        }
    }
    for (QToolBar* bar : window->Surfaces().toolbars) {
        if (bar) {
            EXPECT_FALSE(bar->isEnabled()) << bar->objectName().toStdString();
        }
    }
    EXPECT_TRUE(window->statusBar()->isEnabled());

    counter.changes = 0;
    window->SetBusy(false);
    EXPECT_GE(counter.changes, 1);
    EXPECT_TRUE(surfaceStates(*window) == before);
    EXPECT_FALSE(inner->isEnabled());

    // No active project: the menus that need one go off together, and the bar hears of it once.
    counter.changes = 0;
    window->mdiArea()->setActiveSubWindow(nullptr);
    ASSERT_EQ(window->ActiveChild(), nullptr);
    EXPECT_EQ(counter.changes, 1);
    EXPECT_FALSE(menuEnabled(QStringLiteral("EditMenu")));
    EXPECT_FALSE(menuEnabled(QStringLiteral("Circuits1")));
    counter.changes = 0;
    window->mdiArea()->setActiveSubWindow(sub);
    EXPECT_EQ(counter.changes, 1);
    window->menuBar()->removeEventFilter(&counter);
    EXPECT_TRUE(surfaceStates(*window) == before);
}

// Counts the widgets that hear their enabled state change, anywhere.
class EnabledChangeCounter : public QObject {
public:
    int changes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange && watched->isWidgetType())
            ++changes;
        return false;
    }
};

// Where nobody sees the surfaces (a batch without a screen), the busy
// periods and the opening of several files change no widget's state, while
// the busy counter and the menus' own states go as in a seen window; a
// seen window still greys its surfaces.
TEST_F(CommandStateWindow, WhereNobodySeesTheSurfacesTheBusyPeriodsLeaveTheirWidgetsAsTheyAre)
{
    test_support::ActiveHostedDocument(*window);
    QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
    window->UpdateMainMenus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(menuEnabled(QStringLiteral("EditMenu")));
    window->SetSurfacesUnseen(true);
    const SurfaceStates before = surfaceStates(*window);
    EnabledChangeCounter counter;
    qApp->installEventFilter(&counter);

    window->SetBusy(true);
    EXPECT_TRUE(window->GetBusy());
    EXPECT_EQ(counter.changes, 0);
    EXPECT_TRUE(surfaceStates(*window) == before);
    // The menus take their own states again at the end of the period.
    window->Surfaces().menus.value(QStringLiteral("EditMenu"))->menuAction()->setEnabled(false);
    window->SetBusy(false);
    EXPECT_FALSE(window->GetBusy());
    EXPECT_TRUE(menuEnabled(QStringLiteral("EditMenu")));
    EXPECT_EQ(counter.changes, 0);
    EXPECT_TRUE(surfaceStates(*window) == before);

    window->SetOpenMultiples(true);
    window->SetOpenMultiples(false);
    EXPECT_EQ(counter.changes, 0);
    EXPECT_TRUE(surfaceStates(*window) == before);

    window->SetSurfacesUnseen(false);
    window->SetBusy(true);
    EXPECT_GT(counter.changes, 0);
    EXPECT_FALSE(sub->isEnabled());
    EXPECT_FALSE(window->Surfaces().ribbon->isEnabled());
    EXPECT_FALSE(window->menuBar()->isEnabled());
    window->SetBusy(false);
    qApp->removeEventFilter(&counter);
    EXPECT_TRUE(surfaceStates(*window) == before);
}

TEST_F(CommandStateWindow, MainMenusNeedAProject)
{
    window->UpdateMainMenus();
    for (const char* menu : {"EditMenu", "Window1", "Circuits1", "Distributions1", "Sources1", "dxBarSubItem6",
                             "VerrouillerAffaire", "Historiques"})
        EXPECT_FALSE(menuEnabled(QString::fromLatin1(menu))) << menu;
    EXPECT_TRUE(menuEnabled(QStringLiteral("FileMenu")));
    EXPECT_FALSE(window->Command(QStringLiteral("ActEditPaste"))->isEnabled());
}

TEST_F(CommandStateWindow, DocsStateIsTheFirstProjectNotOperational)
{
    EXPECT_EQ(window->DocsState(), tsNone);
    auto* a = test_support::NewHostedDocument();
    auto* b = test_support::NewHostedDocument();
    a->SetDocState(tsOperational);
    b->SetDocState(tsOperational);
    window->mdiArea()->addSubWindow(a->HostWidget())->show();
    window->mdiArea()->addSubWindow(b->HostWidget())->show();
    EXPECT_EQ(window->DocsState(), tsOperational);
    a->SetDocState(tsStoring);
    EXPECT_EQ(window->DocsState(), tsStoring);
    for (TMDIChild* c : {a, b})
        c->SetDocState(tsOperational);
}

TEST_F(CommandStateWindow, ZoomTrackBarFollowsTheProjectWindowsLeft)
{
    auto* zoom = window->AdvPanel()->findChild<QSlider*>(QStringLiteral("advtrckbrZoom"));
    ASSERT_NE(zoom, nullptr);
    QList<QMdiSubWindow*> subs;
    for (int i = 0; i < 3; ++i) {
        subs << window->mdiArea()->addSubWindow(new QWidget);
        subs.last()->show();
    }
    window->ChildClosed(subs[0]->widget());
    EXPECT_TRUE(window->ZoomTrackBarEnabled());
    EXPECT_TRUE(zoom->isEnabled());
    delete subs[0];
    window->ChildClosed(subs[1]);
    EXPECT_FALSE(window->ZoomTrackBarEnabled());
    EXPECT_FALSE(zoom->isEnabled());
}

TEST_F(CommandStateWindow, SelectivityProgramEndsWithTheWindow)
{
    window->CloseBoxSelectivite(); // none running: nothing
    QProcess program;
    program.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(program.waitForStarted());
    window->SetBoxSelectivite(&program);
    EXPECT_EQ(window->BoxSelectivite(), &program);
    window.reset();
    EXPECT_EQ(program.state(), QProcess::NotRunning);
}

TEST_F(CommandStateWindow, CompareNeedsAnActiveProject)
{
    QAction* compare = window->Command(QStringLiteral("ActCompare"));
    ASSERT_NE(compare, nullptr);
    window->Settings().CompareVersion = true;
    window->UpdateMainMenus();
    EXPECT_FALSE(compare->isEnabled());
    // Without a project the command and the batch run do nothing but quit.
    window->ActCompareExecute();
    EXPECT_TRUE(window->BatchCommands().activeProjectFile().isEmpty());
    auto* child = test_support::ActiveHostedDocument(*window);
    ASSERT_EQ(window->ActiveChild(), child);
    window->UpdateMainMenus();
    EXPECT_TRUE(compare->isEnabled());
    EXPECT_TRUE(menuEnabled(QStringLiteral("EditMenu")));
    EXPECT_TRUE(menuEnabled(QStringLiteral("Window1")));
    window->BatchCommands().setReadOnly();
    EXPECT_TRUE(child->FLectureSeule);
}

// "Compare" belongs to the version-comparison mode: shown exactly while the
// setting "CompareVersion" is on, in the menus and on the ribbon alike (a
// hidden command is a disabled one too: no shortcut reaches it).
TEST_F(CommandStateWindow, CompareShowsExactlyInTheComparisonMode)
{
    QAction* compare = window->Command(QStringLiteral("ActCompare"));
    ASSERT_NE(compare, nullptr);
    test_support::ActiveHostedDocument(*window);
    for (const bool on : {false, true, false}) {
        window->Settings().CompareVersion = on;
        window->UpdateMainMenus();
        EXPECT_EQ(compare->isVisible(), on);
        EXPECT_EQ(window->Surfaces().isVisible(QStringLiteral("ActCompare")), on);
        EXPECT_EQ(compare->isEnabled(), on);
    }
}

TEST_F(CommandStateWindow, ActivationDuringADialogPeriodKeepsTheSurfacesDisabled)
{
    test_support::ActiveHostedDocument(*window);
    QDialog dialog;
    dialog.show();
    ASSERT_TRUE(window->EnableWindows(&dialog, true, false));
    EXPECT_TRUE(window->GetIsDlgEnCours());
    window->FormActivate(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    // The dialog period holds one busy level: the surfaces stay disabled until it ends.
    EXPECT_FALSE(window->menuBar()->isEnabled());
    ASSERT_TRUE(window->EnableWindows(&dialog, false, false));
    EXPECT_FALSE(window->GetIsDlgEnCours());
    EXPECT_TRUE(window->menuBar()->isEnabled());
}

TEST_F(CommandStateWindow, ADialogPeriodTakesTheBlockSelectionOfTheViewsGridAndGivesItBack)
{
    auto* child = test_support::NewHostedDocument();
    child->SetDocState(tsOperational);
    TFSpread8 grid{child};
    grid.SetSelectBlockOptions(SELBLOCKCOLS | SELBLOCKROWS);
    TShowVision asked = TShowVision::tvNone;
    child->Views.DialogGrid = [&](TShowVision view) -> TCustomFSpread8* {
        asked = view;
        return view == TShowVision::tvTableur ? &grid : nullptr;
    };
    child->SetShowGrid(TShowVision::tvTableur);
    QMdiSubWindow* sub = window->mdiArea()->addSubWindow(child->HostWidget());
    sub->show();
    window->mdiArea()->setActiveSubWindow(sub);
    QDialog dialog;
    ASSERT_TRUE(window->EnableWindows(&dialog, true, false));
    EXPECT_EQ(asked, TShowVision::tvTableur);
    EXPECT_EQ(grid.SelectBlockOptions(), 0);
    // A nested period changes nothing.
    ASSERT_TRUE(window->EnableWindows(&dialog, true, false));
    ASSERT_TRUE(window->EnableWindows(&dialog, false, false));
    EXPECT_EQ(grid.SelectBlockOptions(), 0);
    ASSERT_TRUE(window->EnableWindows(&dialog, false, false));
    EXPECT_EQ(grid.SelectBlockOptions(), SELBLOCKCOLS | SELBLOCKROWS);
    // A view without a grid: the period opens and closes without one.
    child->SetShowGrid(TShowVision::tvChemins);
    ASSERT_TRUE(window->EnableWindows(&dialog, true, false));
    ASSERT_TRUE(window->EnableWindows(&dialog, false, false));
    EXPECT_EQ(grid.SelectBlockOptions(), SELBLOCKCOLS | SELBLOCKROWS);
    child->Views.DialogGrid = nullptr;
}

} // namespace

// One command-state pass gives each action its state once: a ruled command
// with nothing built behind it stays off without going on and off, a ruled
// command built follows its rule, and one built since its last pass comes on.
TEST_F(CommandStateWindow, ACommandStatePassChangesAnActionOnlyWhenItsStateChanges)
{
    auto* child = test_support::ActiveHostedDocument(*window);
    const TCommandContext context = window->CommandContext(child);
    // A command its rule turns on here, taken as not built for this pass.
    window->ProjectCommandHooks.remove(QStringLiteral("ActOutilBilanP"));
    window->ApplyCommandStates(context);
    const QSet<QString> listed(AllCommandNames().cbegin(), AllCommandNames().cend());
    QMap<QAction*, int> changes;
    for (QAction* a : window->Surfaces().actions)
        QObject::connect(a, &QAction::changed, window.get(), [&changes, a] { ++changes[a]; });

    window->ApplyCommandStates(context);
    window->DisableUnbuiltCommands();
    int ruledOff = 0;
    for (const QString& name : RuledCommands()) {
        QAction* a = window->Surfaces().actions.value(name);
        if (!a || !listed.contains(name) || IsRibbonSelector(name))
            continue;
        EXPECT_EQ(changes.value(a), 0) << name.toStdString();
        const std::optional<bool> rule = CommandEnabled(name, context);
        if (!window->HasCommandHandler(name)) {
            EXPECT_FALSE(a->isEnabled()) << name.toStdString();
            ruledOff += rule.value_or(false) ? 1 : 0;
        } else if (rule) {
            EXPECT_EQ(a->isEnabled(), *rule) << name.toStdString();
        }
    }
    // The case that matters: rules that would turn on commands not built.
    EXPECT_GT(ruledOff, 0);

    // A handler registered since: the command's rule gives its state, it changes once.
    QString built;
    for (const QString& name : RuledCommands())
        if (window->Surfaces().actions.value(name) && listed.contains(name) && !IsRibbonSelector(name) &&
            !window->HasCommandHandler(name) && CommandEnabled(name, context).value_or(false)) {
            built = name;
            break;
        }
    ASSERT_FALSE(built.isEmpty());
    QAction* action = window->Surfaces().actions.value(built);
    window->ProjectCommandHooks.insert(built, [](TMDIChild&) {});
    changes.clear();
    window->ApplyCommandStates(context);
    EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(changes.value(action), 1);
    changes.clear();
    window->ApplyCommandStates(context);
    EXPECT_TRUE(changes.isEmpty());
}

// A key or a button released in the main window refreshes the command states
// once the events are handled; one released in another window does not, and
// the keys pass the shortcut filter as before.
TEST_F(CommandStateWindow, AKeyOrButtonReleasedInTheWindowRefreshesTheCommandStates)
{
    QAction* paste = window->Command(QStringLiteral("ActEditPaste"));
    ASSERT_NE(paste, nullptr);
    window->UpdateMenuItems();
    ASSERT_FALSE(paste->isEnabled()); // no project
    QWidget other;
    struct Case {
        QEvent::Type type;
        bool inWindow;
    };
    for (const Case c : {Case{QEvent::KeyRelease, true}, Case{QEvent::MouseButtonRelease, true},
                         Case{QEvent::KeyRelease, false}, Case{QEvent::KeyPress, true}}) {
        paste->setEnabled(true);
        QWidget* target = c.inWindow ? static_cast<QWidget*>(window->mdiArea()) : &other;
        if (c.type == QEvent::MouseButtonRelease) {
            QMouseEvent e(c.type, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &e);
        } else {
            QKeyEvent e(c.type, Qt::Key_A, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &e);
        }
        QCoreApplication::processEvents();
        const bool refreshed = c.inWindow && c.type != QEvent::KeyPress;
        EXPECT_EQ(paste->isEnabled(), !refreshed) << int(c.type) << " " << c.inWindow;
    }
}
