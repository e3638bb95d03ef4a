// The main window's command state: enabling of its command surfaces around
// busy periods, the enabled state of the main menus, the keys swallowed while
// busy, the summary state of the open projects, the width of the status
// line's first panel and the closing of a project window. The rules are those
// of command_state.h; this file applies them to the window's widgets.
#include "controls/fspread8.h"
#include "projectwindow/close_accepted.h"
#include "projectwindow/mdi_child.h"
#include "mainwindow/command_state.h"
#include "mainwindow/main_window.h"
#include "projectwindow/project_window.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolBox>
#include <QTreeWidget>

namespace fer {

namespace {

// The frame of a project document, when it has one.
// The sub-window holds a project whose close has just been accepted.
bool closeAcceptedIn(const QMdiSubWindow* sub)
{
    const QWidget* w = sub->widget();
    return w && CloseAccepted(w->findChild<TMDIChild*>(QString(), Qt::FindDirectChildrenOnly));
}

TProjectWindow* frameOf(const TMDIChild* child)
{
    return child ? qobject_cast<TProjectWindow*>(child->parent()) : nullptr;
}

QString activeGroupName(const TProjectWindow* frame)
{
    const TNavGroupDef* def = frame ? NavGroupDef(frame->ActiveGroup()) : nullptr;
    return def ? def->caption : QString();
}

void setMenuEnabled(const TCommandSurfaces& s, const QString& menu, bool enabled)
{
    if (QMenu* m = s.menus.value(menu))
        m->menuAction()->setEnabled(enabled);
}

// One filter of the application's events for the main window's keys (each
// event the application sends passes every filter of the application once):
// - the command states follow what the user does in the windows (a cell typed,
//   a selection made): after each key or button released, one refresh once the
//   events are handled, as an idle update pass would;
// - the keys of the main window's own widgets are swallowed while a process, a
//   print or a dialog forbids commands (filtered before the shortcuts act).
class CommandKeysFilter : public QObject {
public:
    explicit CommandKeysFilter(TMainFerlan5& window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == &m_window)
                m_window.ScheduleCommandUpdate();
            return false;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: return shortCut(watched, static_cast<QKeyEvent*>(event));
        default: return false;
        }
    }

private:
    bool shortCut(QObject* watched, QKeyEvent* key)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &m_window)
            return false;
        switch (m_window.FormShortCut(key->key(), key->modifiers())) {
        case TShortCutAction::Pass: return false;
        case TShortCutAction::Swallow:
            // Accepting the override keeps the shortcut from acting; the key itself is dropped.
            key->accept();
            return true;
        case TShortCutAction::Quit:
            if (key->type() == QEvent::KeyPress)
                QMetaObject::invokeMethod(&m_window, &QWidget::close, Qt::QueuedConnection);
            key->accept();
            return true;
        case TShortCutAction::Help:
            if (key->type() == QEvent::KeyPress)
                if (QAction* help = m_window.Command(QStringLiteral("ActHelpContents")))
                    help->trigger();
            key->accept();
            return true;
        }
        return false;
    }

    TMainFerlan5& m_window;
};

// While the command surfaces change their enabled states in one pass, each
// top menu enabled or disabled tells the menu bar, which lays out all its items
// again. The bar's layout depends on none of those changes one by one: the
// changes are held and the bar hears of one at the end, so it lays out once.
// A native menu bar mirrors each action itself and hears of every change.
class MenuBarChangeBatch : public QObject {
public:
    explicit MenuBarChangeBatch(QMenuBar* bar) : m_bar(bar && !bar->isNativeMenuBar() ? bar : nullptr)
    {
        if (m_bar)
            m_bar->installEventFilter(this);
    }
    ~MenuBarChangeBatch() override
    {
        if (!m_bar)
            return;
        m_bar->removeEventFilter(this);
        if (m_changed) {
            QActionEvent changed(QEvent::ActionChanged, m_changed);
            QCoreApplication::sendEvent(m_bar, &changed);
        }
    }
    MenuBarChangeBatch(const MenuBarChangeBatch&) = delete;
    MenuBarChangeBatch& operator=(const MenuBarChangeBatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_bar || event->type() != QEvent::ActionChanged)
            return false;
        m_changed = static_cast<QActionEvent*>(event)->action();
        return true;
    }

private:
    QPointer<QMenuBar> m_bar;
    QPointer<QAction> m_changed;
};

} // namespace

void TMainFerlan5::installCommandState()
{
    qApp->installEventFilter(new CommandKeysFilter(*this));
    statusBar()->installEventFilter(this);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { UpdateMainMenus(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            FormActivate(true);
    });
    // A dialog period suspends the active project's actions and its tree panel.
    m_busy.hooks.dialogPeriod = [this](bool open) {
        // The grid gets back the block selection the period took from it, even
        // when another project became active meanwhile.
        if (!open && m_dialogGrid) {
            static_cast<TCustomFSpread8*>(m_dialogGrid.data())->SetSelectBlockOptions(m_blockOptSet);
            m_dialogGrid = nullptr;
            m_blockOptSet = 0;
        }
        TMDIChild* child = ActiveChild();
        if (!child)
            return;
        if (open && child->Views.DialogGrid)
            if (TCustomFSpread8* grid = child->Views.DialogGrid(child->ShowGrid())) {
                m_dialogGrid = grid;
                m_blockOptSet = grid->SelectBlockOptions();
                grid->SetSelectBlockOptions(0);
            }
        if (child->Views.SetActionListState)
            child->Views.SetActionListState(!open);
        // Its tree panel is greyed as the surfaces are: not where nobody sees it.
        if (TProjectWindow* frame = frameOf(child))
            if (frame->NavigationPane() && !m_surfacesUnseen)
                frame->NavigationPane()->setEnabled(!open);
    };
    // The period's busy level disabled every project window: the active one
    // is given back, so that its grid can still be read, scrolled and
    // selected while the dialog works on it. One going away stays as it is.
    m_busy.hooks.enableProjectWindow = [this] {
        QMdiSubWindow* sub = m_mdi->activeSubWindow();
        TMDIChild* child = ActiveChild();
        if (!sub || !child || closeAcceptedIn(sub))
            return;
        sub->setEnabled(true);
        if (QWidget* host = child->HostWidget())
            host->setEnabled(true);
    };
}

TShortCutAction TMainFerlan5::FormShortCut(int key, Qt::KeyboardModifiers modifiers) const
{
    TShortCutState s;
    s.processInProgress = ProcessInProgress();
    const TMDIChild* child = ActiveChild();
    s.hasActiveChild = child != nullptr;
    s.activeState = child ? child->DocState() : tsNone;
    s.printingOrDialog = InPrinting() || GetIsDlgEnCours();
    const bool altGr = modifiers.testFlag(Qt::GroupSwitchModifier);
    s.ctrlDown = modifiers.testFlag(Qt::ControlModifier) && !altGr;
    s.leftAltDown = modifiers.testFlag(Qt::AltModifier) && !altGr;
    return FilterShortCut(key, s);
}

void TMainFerlan5::EnableMenus(bool enable)
{
    if (m_destroying || InPrinting() || m_busy.Busy())
        return;
    const MenuBarChangeBatch barChanges(qobject_cast<QMenuBar*>(menuWidget()));
    // Where nobody sees the surfaces nor can reach them, a disabled widget
    // keeps nobody off and its grey shows nowhere: the widgets keep their
    // states, and the busy counter alone refuses the commands. Each pass
    // would otherwise change the state of every widget under a surface (over
    // a thousand), each telling its style and the accessibility layer.
    const bool widgets = !m_surfacesUnseen;
    // 1. The project windows; one whose close is accepted is going away as it is.
    if (widgets)
        for (QMdiSubWindow* sub : m_mdi->subWindowList())
            if (!enable || !closeAcceptedIn(sub))
                sub->setEnabled(enable);
    // 2. While several files open, the rest waits for the last.
    if (enable && m_openMultiples)
        return;
    // 3-5. The ribbon, the menu bar, the tool bars and the docked panels.
    if (widgets) {
        if (menuBar())
            menuBar()->setEnabled(enable);
        if (m_surfaces.ribbon)
            m_surfaces.ribbon->setEnabled(enable);
        if (m_surfaces.quickAccess)
            m_surfaces.quickAccess->setEnabled(enable);
        for (QToolBar* bar : m_surfaces.toolbars)
            if (bar)
                bar->setEnabled(enable);
        for (QDockWidget* dock : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
            dock->setEnabled(enable);
    }
    // 6. The menus take their own states again.
    if (enable)
        UpdateMainMenus();
}

TMenuEnabling TMainFerlan5::MainMenusState() const
{
    TMenuState s;
    TMDIChild* child = ActiveChild();
    s.hasActiveChild = child != nullptr;
    if (child) {
        const TProjectWindow* frame = frameOf(child);
        const QString group = activeGroupName(frame);
        s.operational = child->DocState() == tsOperational;
        s.networkGroup = group == QLatin1String("Etude") || group == QLatin1String("Synoptique");
        s.synopticGroup = group == QLatin1String("Synoptique");
        s.view = child->ShowGrid();
        s.treeNodeSelected = frame && frame->DistributionTree() && frame->DistributionTree()->currentItem();
        const QMimeData* data = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->mimeData() : nullptr;
        s.clipboardHasData = data && !data->formats().isEmpty();
    }
    return MenuEnabling(s);
}

void TMainFerlan5::UpdateMainMenus()
{
    // While a dialog or a print runs the states stay as they are.
    if (GetIsDlgEnCours() || InPrinting())
        return;
    const MenuBarChangeBatch barChanges(qobject_cast<QMenuBar*>(menuWidget()));
    const TMenuEnabling e = MainMenusState();
    setMenuEnabled(m_surfaces, QStringLiteral("EditMenu"), e.edit);
    setMenuEnabled(m_surfaces, QStringLiteral("Window1"), e.windows);
    setMenuEnabled(m_surfaces, QStringLiteral("Circuits1"), e.circuits);
    setMenuEnabled(m_surfaces, QStringLiteral("Distributions1"), e.distributions);
    setMenuEnabled(m_surfaces, QStringLiteral("Sources1"), e.sources);
    setMenuEnabled(m_surfaces, QStringLiteral("dxBarSubItem6"), e.insertion);
    if (QAction* paste = m_surfaces.action(QStringLiteral("ActEditPaste")))
        paste->setEnabled(e.paste);
    DisableUnbuiltCommands();
    ActCompareUpdate();
    // The project's lock and history sub-menus need a project.
    setMenuEnabled(m_surfaces, QStringLiteral("VerrouillerAffaire"), e.edit);
    setMenuEnabled(m_surfaces, QStringLiteral("Historiques"), e.edit);
}

TDocState TMainFerlan5::DocsState() const
{
    QList<TDocState> states;
    const QList<QMdiSubWindow*> subs = m_mdi->subWindowList(QMdiArea::StackingOrder);
    // The front window first.
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        QWidget* w = (*it)->widget();
        TMDIChild* child = w ? w->findChild<TMDIChild*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (child)
            states << child->DocState();
    }
    return fer::DocsState(states);
}

void TMainFerlan5::ChildClosed(QObject* closing)
{
    if (auto* frame = qobject_cast<TProjectWindow*>(closing))
        selCrbFrmLetsGo(&frame->Document());
    int remaining = 0;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (sub != closing && sub->widget() != closing && !sub->isAncestorOf(qobject_cast<QWidget*>(closing)))
            ++remaining;
    m_zoomTrackBarEnabled = remaining > 1;
    if (m_zoomTrackBar)
        m_zoomTrackBar->setEnabled(m_zoomTrackBarEnabled);
}

void TMainFerlan5::StatusLineResize()
{
    const int dpi = screen() ? qRound(screen()->logicalDotsPerInch()) : 96;
    // The panel takes the free width of the line (its stretch), never less than the least width.
    m_panel0->setMinimumWidth(fer::StatusPanelWidth(0, {}, dpi));
}

void TMainFerlan5::FormActivate(bool fromApplication)
{
    if (InPrinting() || m_destroying || !m_shown)
        return;
    if (fromApplication && GetIsDlgEnCours())
        PostRameneDialogues();
    EnableMenus(true);
}

void TMainFerlan5::PostRameneDialogues()
{
    QMetaObject::invokeMethod(this, &TMainFerlan5::RameneDialogues, Qt::QueuedConnection);
}

void TMainFerlan5::RameneDialogues()
{
    if (auto* dialog = qobject_cast<QWidget*>(m_busy.DlgEnCours())) {
        QWidget* top = dialog->window();
        top->raise();
        top->activateWindow();
    }
}

bool TMainFerlan5::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == statusBar() && event->type() == QEvent::Resize)
        StatusLineResize();
    if (viewportDropEvent(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

} // namespace fer
