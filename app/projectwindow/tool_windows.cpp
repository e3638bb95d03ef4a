/*
 * Builds the four tool docks of a project window and keeps the widgets, their commands and the
 * stored display options in step. On loading, data runs from options to widgets: InitAfterLoading
 * places the windows hidden, orders the tabs, then shows the wanted ones. Later it runs the other
 * way, as docking, dropping or closing a window leads to UpdateOption, which reads the place back
 * through placeOf. The flags m_placing, m_shown and m_closing keep the program's own changes from
 * being taken for the user's. Release cuts the document's links to these windows and belongs
 * before they are destroyed.
 */
#include "projectwindow/tool_windows.h"

#include "boarddiagram/symbol_palette.h"
#include "boarddiagram/symbol_tools.h"
#include "boarddiagram/unif_tab.h"
#include "circuitsheet/circuit_field_list.h"
#include "circuitsheet/circuit_state_text.h"
#include "circuits/style_service.h"
#include "controls/works.h"
#include "projectwindow/floating_host.h"
#include "projectwindow/log_window.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/result_context.h"
#include "projectwindow/symbol_tools_setup.h"
#include "projectwindow/results_window.h"
#include "projectwindow/tool_window_placement.h"
#include "projectwindow/tree_panel_title.h"
#include "projectwindow/work_views.h"
#include "services/main_window_services.h"
#include "symbols/base_dao.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace fer {

namespace {

// These three arrays are indexed by the integer value of TToolWindow, so their order must follow
// the enum. The captions hold accented letters and are read as UTF-8, the other two as Latin-1.
const char* const kObjectNames[] = {"FrmSymbTools", "RapportCalcul", "ResultatsCalcul", "CirInspector"};
const char* const kCaptions[] = {"Bibliothèques", "Rapport de calcul", "Résultats", "Inspecteur de circuit"};
const char* const kCommands[] = {"ActDispLibrary", "ActDispRapCalcul", "ActDispResultat", "ActDispCirInspector"};

constexpr TToolWindow kAll[] = {TToolWindow::Library, TToolWindow::CalcLog, TToolWindow::Results,
                                TToolWindow::CirInspector};

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

// QRect::right() is left + width - 1, one less than the exclusive Right of TRect, so the edge is
// computed from the width.
TRect ToTRect(const QRect& r) { return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// A floating window needs a size to be seen: an empty stored rectangle gets one.
TRect WithSize(TRect r)
{
    // One side under 50 replaces both: a rectangle of 400 by 20 becomes 300 by 200 at the same
    // left and top.
    if (r.Right - r.Left < 50 || r.Bottom - r.Top < 50)
        r = TRect{r.Left, r.Top, r.Left + 300, r.Top + 200};
    return r;
}

// The position of a dock widget among the tabs of its tab group.
int TabIndexOf(const QMainWindow& frame, const QDockWidget* dock)
{
    // QMainWindow keeps the address of each tabbed dock widget in the data of its tab, and its tab
    // bars are direct children of the frame. A dock that is in no tab bar gives 0.
    for (const QTabBar* bar : frame.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabData(i).value<quintptr>() == reinterpret_cast<quintptr>(dock))
                return i;
    return 0;
}

} // namespace

// A floating tool window dragged with the mouse and let go over another
// floating tool window of the same project joins it in a host.
class TDropWatcher : public QObject {
public:
    // The dock is the parent of the watcher, so both go together and the reference m_dock stays
    // valid as long as the filter can run.
    TDropWatcher(QMainWindow& frame, QDockWidget& dock, std::function<void(QDockWidget* target, QPoint at)> dropped)
        : QObject(&dock), m_frame(frame), m_dock(dock), m_dropped(std::move(dropped))
    {
        // Each move restarts the single shot, so settle() runs once, 250 ms after the last move,
        // and not for every step of the drag.
        m_timer.setSingleShot(true);
        m_timer.setInterval(250);
        connect(&m_timer, &QTimer::timeout, this, [this] { settle(); });
        dock.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a move the user makes with the button down counts, never a placement.
        if (watched == &m_dock && event->type() == QEvent::Move && m_dock.isFloating() &&
            (QGuiApplication::mouseButtons() & Qt::LeftButton))
            m_timer.start();
        // The event is only observed; returning true would keep the move from the dock itself.
        return false;
    }

private:
    void settle()
    {
        // The user may pause with the button still down. The timer is then started again, so the
        // drop is judged only after the button is up.
        if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
            m_timer.start();
            return;
        }
        const QPoint cursor = QCursor::pos();
        for (QDockWidget* other : m_frame.findChildren<QDockWidget*>())
            if (other != &m_dock && other->isFloating() && other->isVisible() &&
                qobject_cast<TToolDock*>(other) && other->frameGeometry().contains(cursor)) {
                // The point is handed over in the target's own coordinates, as the receiver
                // decides from it where the dropped window goes. The search ends at the first
                // match, so one drag makes one drop.
                m_dropped(other, other->mapFromGlobal(cursor));
                return;
            }
    }
    QMainWindow& m_frame;
    QDockWidget& m_dock;
    std::function<void(QDockWidget* target, QPoint at)> m_dropped;
    QTimer m_timer;
};

TToolDock::TToolDock(const QString& caption, QWidget* parent) : QDockWidget(caption, parent)
{
    // The left area stays free of tool windows, which matches dockIn and place: they use the right
    // and bottom panels only.
    setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

void TToolDock::closeEvent(QCloseEvent* event)
{
    // The base class handles the event first, so that a refused close does not reach OnUserClose.
    // hide() sends no close event, so hiding a window from the program does not count as a close
    // by the user.
    QDockWidget::closeEvent(event);
    if (event->isAccepted() && OnUserClose)
        OnUserClose();
}

TToolWindows::TToolWindows(QMainWindow& frame, TMDIChild& doc, QComboBox* styleSelector, QDockWidget* treePanel)
    : QObject(&frame), m_frame(frame), m_doc(doc), m_treePanel(treePanel), m_hosts(frame)
{
    // The pop-up tree panel folds away when the mouse has left it.
    m_collapseTimer = new QTimer(this);
    m_collapseTimer->setObjectName(QStringLiteral("TimerCollapseNavigationPane"));
    m_collapseTimer->setInterval(100);
    // The cursor position is passed in rather than read inside CollapseCheck, so the rule can be
    // run for a given point.
    connect(m_collapseTimer, &QTimer::timeout, this, [this] { CollapseCheck(QCursor::pos()); });
    if (m_treePanel)
        m_treePanel->installEventFilter(this);
    for (const TToolWindow w : kAll) {
        auto* dock = new TToolDock(QString::fromUtf8(kCaptions[int(w)]), &frame);
        dock->setObjectName(QString::fromLatin1(kObjectNames[int(w)]));
        // Docks start hidden and m_shown decides what is on; ViewDockableWindow brings them up
        // after loading.
        dock->hide();
        dock->OnUserClose = [this, w] { userClosed(w); };
        // A window the user docks elsewhere or floats writes its new place.
        const auto moved = [this, w] {
            // Both signals also fire while place() lays windows out. Writing then would overwrite
            // the stored places still being read, so a move counts only outside placement and for
            // a window that is shown.
            if (!m_placing && m_shown[size_t(w)])
                UpdateOption(w);
        };
        connect(dock, &QDockWidget::dockLocationChanged, this, moved);
        connect(dock, &QDockWidget::topLevelChanged, this, moved);
        new TDropWatcher(frame, *dock, [this, dock](QDockWidget* target, QPoint at) { DropOn(target, dock, at); });
        m_docks[size_t(w)] = dock;
    }
    m_library = new TFrmSymbTools(styleSelector, nullptr, &m_doc);
    // setWidget makes the dock the parent of its content. The docks belong to the frame, so
    // nothing here deletes the library, the log, the results or the inspector.
    Dock(TToolWindow::Library)->setWidget(m_library);
    ConnectSymbolTools(*m_library, m_doc);
    m_log = new TLogWindow;
    m_log->CurDoc = &m_doc;
    // The log takes the project's warnings whether it is shown or not.
    m_doc.SetLogDial(m_log);
    Dock(TToolWindow::CalcLog)->setWidget(m_log);
    m_results = new TResultDial;
    // The results window asks for its data through these callbacks when it needs them, so it gets
    // the state the document has at that moment and holds no copy of it.
    m_results->Context = [this](const TRecCir& rec) { return ResultContextOf(m_doc, rec); };
    m_results->DistributionRows = [this](const TRecCir& feeder, TResultats kind, const TResultContext& ctx) {
        return DistributionResultRows(m_doc, feeder, kind, ctx);
    };
    m_results->StateLabel = [this](const TRecCir& rec, bool& alert) {
        return GetCirStateText(m_doc, rec, alert, false, false);
    };
    auto* inspector = new TCirInspector(m_doc);
    // The document reaches the results and the inspector through closures that hold this object
    // and the inspector by pointer. Release empties them.
    m_doc.Views.ShowResults = [this, inspector](const TRecCir& rec) {
        m_results->UpdateResults(&rec, TResultats::trNone, false);
        // The inspector follows the current circuit.
        inspector->ShowCircuit(rec);
    };
    m_doc.Views.ResultsShown = [this] { return m_results->CurResType() != TResultats::trNone; };
    Dock(TToolWindow::Results)->setWidget(m_results);
    Dock(TToolWindow::CirInspector)->setWidget(inspector);
}

TToolWindows::~TToolWindows() = default;

// Detaches the document from these windows. The log is taken away only if it is still the one the
// document writes to, so a log set by someone else is kept.
void TToolWindows::Release()
{
    // The document must not write to a log window that goes.
    if (m_doc.LogDial() == m_log)
        m_doc.SetLogDial(nullptr);
    m_doc.Views.ShowResults = {};
    m_doc.Views.ResultsShown = {};
    // From here userClosed returns at once, so docks that close with the window do not switch
    // their commands or options off.
    m_closing = true;
}

QString TToolWindows::CommandName(TToolWindow w) { return QString::fromLatin1(kCommands[int(w)]); }

QSize TToolWindows::screenSize() const
{
    const QScreen* s = m_frame.screen();
    // Without a screen the placement rules still need a size to work with; dpi() likewise falls
    // back to 96, at which scaling changes nothing.
    return s ? s->geometry().size() : QSize(1024, 768);
}

int TToolWindows::dpi() const
{
    const QScreen* s = m_frame.screen();
    return s ? qRound(s->logicalDotsPerInch()) : 96;
}

// Gives the diagram panel in global coordinates, since the windows placed beside it float. A
// missing view or a hidden panel gives nullopt, which makes the default places use their fixed
// rectangles.
std::optional<TRect> TToolWindows::generalDiagramRect() const
{
    const TWorks* view = WorkView(m_doc, TShowVision::tvUnifGen);
    const QWidget* panel = view ? view->Panel1 : nullptr;
    if (!panel || !panel->isVisible())
        return std::nullopt;
    return ToTRect(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()));
}

void TToolWindows::setCommandChecked(TToolWindow w, bool checked, bool enable)
{
    const TMainWindowServices* main = MainWindowServices();
    if (QAction* a = main ? main->Command(CommandName(w)) : nullptr) {
        // isChecked() answers true only for a checkable action, so this comes first;
        // DisplayToolWindow relies on that answer later.
        a->setCheckable(true);
        a->setChecked(checked);
        // With enable false the enabled state is left as it is, not switched off.
        if (enable)
            a->setEnabled(true);
    }
}

void TToolWindows::dockIn(TToolWindow w, TDockPanel panel)
{
    TToolDock* dock = Dock(w);
    dock->setFloating(false);
    m_frame.addDockWidget(DockAreaOf(panel), dock);
}

// Puts one window where the options say, or with reset at its default floating place. It ends
// hidden with its command unchecked, except that a reset log or results window comes up at once
// when its option is on. After InitAfterLoading has set m_updated, the call changes nothing.
void TToolWindows::place(TToolWindow w, bool reset)
{
    if (m_updated)
        return;
    // The rollback restores the former value on every way out, and until then the move signals of
    // the dock write no options.
    const QScopedValueRollback<bool> placing(m_placing, true);
    TToolDock* dock = Dock(w);
    const TOptAffiche& opt = m_doc.FOptGen.OptAffiche;
    const TStoredPlace stored = StoredPlaceOf(opt, w);
    const QSize screen = screenSize();
    const bool inspector = w == TToolWindow::CirInspector;
    dock->hide();
    m_shown[size_t(w)] = false;
    // For the inspector, the rectangle at -100 with no size is moved to (0, 0, 0, 0), and WithSize
    // later makes it (0, 0, 300, 200) if the window floats.
    TRect bounds =
        KeepRectOnScreen(inspector ? kInspectorPlaceRect : stored.bounds, screen.width(), screen.height(), true);
    if (w == TToolWindow::Results)
        m_results->SetLabelColumnWidth(opt.LibResultColSize);

    bool floating = false;
    if (reset) {
        // Only the log and the results are called with reset, so anything that is not the log
        // takes the results place.
        bounds = w == TToolWindow::CalcLog ? DefaultLogRect(generalDiagramRect(), screen.height(), dpi())
                                           : DefaultResultsRect(generalDiagramRect(), screen.width(), dpi());
        floating = true;
    } else {
        switch (PlaceKindOf(stored.kind)) {
        case TPlaceKind::Tab:
        case TPlaceKind::Conjoint: {
            const TDockHost kind = PlaceKindOf(stored.kind) == TPlaceKind::Tab ? TDockHost::Tab : TDockHost::Conjoint;
            const TRect hostBounds = StoredHostBounds(opt, kind, stored.hostNumber);
            // The inspector passes false here, so a host stored at a negative left or top keeps
            // it; the right and bottom limits still apply.
            const TRect onScreen = KeepRectOnScreen(hostBounds, screen.width(), screen.height(), !inspector);
            if (HostPanelOf(stored.kind) == TDockPanel::None) {
                // A floating host of the project: made by its first window, joined by the others.
                FloatingHostAdd(kind, stored.hostNumber, dock, onScreen);
                break;
            }
            m_hosts.Add(kind, stored.hostNumber, dock, HostPanelOf(stored.kind), onScreen);
            break;
        }
        case TPlaceKind::Floating: floating = true; break;
        case TPlaceKind::Bottom: dockIn(w, TDockPanel::Bottom); break;
        case TPlaceKind::Right: dockIn(w, TDockPanel::Right); break;
        case TPlaceKind::None:
            // No stored place (a new project): the library and the inspector on
            // the right, the log and the results at the bottom.
            dockIn(w, w == TToolWindow::Library || inspector ? TDockPanel::Right : TDockPanel::Bottom);
            break;
        }
    }
    // A window given to a host or a panel leaves floating false and skips this block, because its
    // geometry then belongs to the host or the frame's layout.
    if (floating) {
        if (!dock->isFloating()) {
            // A dock widget floats from the frame's layout.
            m_frame.addDockWidget(Qt::RightDockWidgetArea, dock);
            dock->setFloating(true);
        }
        dock->hide();
        // The size is settled before the screen rule, as growing can push an edge out. Stored
        // 1900..1910 on a width of 1920 grows to 1900..2200 and is then moved back to 1620..1920.
        const TRect r = KeepRectOnScreen(WithSize(bounds), screen.width(), screen.height(), true);
        dock->setGeometry(ToQRect(r));
    }
    setCommandChecked(w, false, true);
    if (reset &&
        ((w == TToolWindow::CalcLog && opt.AvecRapportEx) || (w == TToolWindow::Results && opt.AvecResultats))) {
        ViewDockableWindow(w, true);
        setCommandChecked(w, true, false);
    }
    const TMainWindowServices* main = MainWindowServices();
    // When the tools of inactive projects stay on screen, the file name tells whose window it is.
    // Without main window services the caption is left alone.
    if (dock->isFloating() && !(main ? main->HideInactiveTools() : true))
        dock->setWindowTitle(FloatingToolCaption(dock->windowTitle(), m_doc.FileName()));
}

void TToolWindows::PlaceRapportWindow(bool reset) { place(TToolWindow::CalcLog, reset); }

void TToolWindows::PlaceResultsWindow(bool reset) { place(TToolWindow::Results, reset); }

void TToolWindows::PlaceSymbolTools()
{
    if (m_library)
        place(TToolWindow::Library, false);
}

void TToolWindows::PlaceCirInspector() { place(TToolWindow::CirInspector, false); }

void TToolWindows::RestoreTreePanelWidth()
{
    if (m_updated)
        return;
    // A floating panel is skipped because resizeDocks works on docked widgets. A stored 200 at 144
    // dpi gives a width of 300.
    if (m_treePanel && !m_treePanel->isFloating())
        m_frame.resizeDocks({m_treePanel}, {TreePanelWidth(m_doc.FOptGen.OptAffiche.GraphWinSize, dpi())},
                            Qt::Horizontal);
    const TMainWindowServices* main = MainWindowServices();
    if (QAction* graph = main ? main->Command(QStringLiteral("ActDispGraph")) : nullptr) {
        graph->setCheckable(true);
        // Unchecked for now; InitAfterLoading sets the final state from AvecGraphe once the
        // windows are in place.
        graph->setChecked(false);
    }
}

void TToolWindows::arrangeTabHosts()
{
    // Each tab host lists its windows in their stored tab order.
    for (int n = 0; n < TDockHosts::kCount; ++n) {
        QList<QDockWidget*> members = m_hosts.Members(TDockHost::Tab, n);
        // A single window has no order to restore, and an empty host has no first member to read
        // the area from.
        if (members.size() < 2)
            continue;
        const auto orderOf = [this](QDockWidget* d) {
            for (const TToolWindow w : kAll)
                if (Dock(w) == d)
                    return int(StoredPlaceOf(m_doc.FOptGen.OptAffiche, w).order);
            // A member that is not one of the four tool windows counts as order 0 and goes to the
            // front.
            return 0;
        };
        QList<QDockWidget*> sorted = members;
        // Stored orders can be equal, and a stable sort then leaves those windows as they stand.
        // Orders 2, 0, 1 come out as 0, 1, 2.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](QDockWidget* a, QDockWidget* b) { return orderOf(a) < orderOf(b); });
        if (sorted == members)
            continue;
        // Read before the removal, because a dock taken out of the frame no longer has an area.
        const Qt::DockWidgetArea area = m_frame.dockWidgetArea(members.first());
        for (QDockWidget* d : members)
            m_frame.removeDockWidget(d);
        m_frame.addDockWidget(area, sorted.first());
        for (qsizetype i = 1; i < sorted.size(); ++i)
            m_frame.tabifyDockWidget(sorted.first(), sorted[i]);
    }
}

void TToolWindows::InitAfterLoading()
{
    // Placing is done once, the showing below on every call. arrangeTabHosts comes last because it
    // needs all members of a host to be there.
    if (!m_updated) {
        PlaceRapportWindow(false);
        PlaceResultsWindow(false);
        RestoreTreePanelWidth();
        PlaceSymbolTools();
        PlaceCirInspector();
        arrangeTabHosts();
    }
    // The windows the project shows, in the order log, results, graph, library, inspector.
    const TOptAffiche& opt = m_doc.FOptGen.OptAffiche;
    const std::pair<TToolWindow, bool> wanted[] = {{TToolWindow::CalcLog, opt.AvecRapportEx},
                                                   {TToolWindow::Results, opt.AvecResultats},
                                                   {TToolWindow::Library, opt.AvecBiblio},
                                                   {TToolWindow::CirInspector, opt.AvecInspecteurCir}};
    // The graph test stands before the skip for windows that are off, so the tree panel is opened
    // even when the library is not wanted.
    for (const auto& [w, on] : wanted) {
        // The graph comes between the results and the library. Without it the
        // tree panel would be a pop-up the frame does not have: it stays docked.
        if (w == TToolWindow::Library && opt.AvecGraphe)
            UpdateTVPanel(true);
        if (!on)
            continue;
        setCommandChecked(w, true, false);
        ViewDockableWindow(w, true);
    }
    const TMainWindowServices* main = MainWindowServices();
    if (QAction* graph = main ? main->Command(QStringLiteral("ActDispGraph")) : nullptr)
        graph->setChecked(opt.AvecGraphe);
    // Set only now, because place and RestoreTreePanelWidth return early once it is true.
    m_updated = true;
    InitLPCStyles();
    InitLPCShemaType();
}

void TToolWindows::InitLPCStyles()
{
    if (m_library)
        m_library->InitLPCStyles();
}

void TToolWindows::InitLPCShemaType()
{
    if (m_library)
        m_library->InitLPCShemaType();
}

// Shows or hides one window, records that in m_shown and updates any floating host around it. It
// does not touch the command or the stored options, so callers do that themselves.
void TToolWindows::ViewDockableWindow(TToolWindow w, bool visible)
{
    TToolDock* dock = Dock(w);
    // The former value is put back at the end rather than false, so the flag survives a call made
    // while it is already set.
    const bool hiding = m_doc.FHidingLibrary;
    m_doc.FHidingLibrary = true;
    m_shown[size_t(w)] = visible;
    if (visible) {
        // A panel that opens takes its stored size.
        const bool direct = !dock->isFloating() && m_frame.tabifiedDockWidgets(dock).isEmpty();
        dock->show();
        const TOptAffiche& opt = m_doc.FOptGen.OptAffiche;
        const Qt::DockWidgetArea area = m_frame.dockWidgetArea(dock);
        // The stored size is applied only to a window alone in its panel; a window joining a tab
        // group leaves the size of the group. A stored 0 means no size and keeps the current one.
        if (direct && area == Qt::RightDockWidgetArea && opt.HostRightPanelWidth > 0)
            m_frame.resizeDocks({dock}, {opt.HostRightPanelWidth}, Qt::Horizontal);
        else if (direct && area == Qt::BottomDockWidgetArea && opt.HostBottomPanelHeight > 0)
            m_frame.resizeDocks({dock}, {opt.HostBottomPanelHeight}, Qt::Vertical);
        // In a tab group it becomes the active page.
        dock->raise();
    } else {
        dock->hide();
    }
    // A floating host shows while one of its windows does.
    for (TFloatingHost* h : m_frame.findChildren<TFloatingHost*>())
        if (h->Holds(dock)) {
            // isHidden() tells whether the window itself was hidden. isVisible() would be false
            // for every client of a host that is not on screen yet, and such a host would never be
            // shown.
            bool any = false;
            for (QDockWidget* d : h->Clients())
                any = any || !d->isHidden();
            h->setVisible(any);
            h->UpdateCaption();
        }
    m_doc.FHidingLibrary = hiding;
}

// Hides a window for a while or brings it back, leaving m_shown alone so that the stored options
// do not see it. activePage is filled when a tab is hidden and raised when it returns.
void TToolWindows::DisplayToolWindow(TToolWindow w, bool show, QDockWidget*& activePage)
{
    TToolDock* dock = Dock(w);
    if (!dock)
        return;
    // The command is enabled for the view; "visible" is enabled and checked.
    const TMainWindowServices* main = MainWindowServices();
    QAction* command = main ? main->Command(CommandName(w)) : nullptr;
    if (command)
        command->setEnabled(show);
    // The command keeps its checked state while disabled, so it still tells on return whether the
    // user wanted the window. Without a command m_shown answers.
    const bool visible = show && (command ? command->isChecked() : m_shown[size_t(w)]);
    const QList<QDockWidget*> tabs = dock->isFloating() ? QList<QDockWidget*>{} : m_frame.tabifiedDockWidgets(dock);
    const bool hiding = m_doc.FHidingLibrary;
    m_doc.FHidingLibrary = true;
    if (tabs.isEmpty()) {
        // Docked alone or floating: the window follows, no page to keep.
        activePage = nullptr;
        dock->setVisible(visible);
    } else if (!visible) {
        // In a group of tabs the page on top is kept for later.
        activePage = nullptr;
        // A page behind another tab can still answer isVisible(), so the page on top is found by
        // its visible region not being empty.
        for (QDockWidget* d : tabs + QList<QDockWidget*>{dock})
            if (d->isVisible() && !d->visibleRegion().isEmpty())
                activePage = d;
        dock->hide();
    } else {
        dock->show();
        // The kept page may have been hidden in the meantime, and raising it would then bring
        // nothing up.
        if (activePage && !activePage->isHidden())
            activePage->raise();
    }
    m_doc.FHidingLibrary = hiding;
}

void TToolWindows::RoutesViewShown(bool shown)
{
    // The library and the results give way to the route view, and come back
    // as their commands say, the group of tabs on the page it showed.
    if (shown) {
        m_routePages = {};
        DisplayToolWindow(TToolWindow::Library, false, m_routePages[0]);
        DisplayToolWindow(TToolWindow::Results, false, m_routePages[1]);
    } else {
        // Pages go back in reverse order: entry 0 was noted while both windows were still up, so
        // it is raised last and decides the page on top.
        DisplayToolWindow(TToolWindow::Library, true, m_routePages[1]);
        DisplayToolWindow(TToolWindow::Results, true, m_routePages[0]);
    }
}

void TToolWindows::UpdateTVPanel(bool visible)
{
    // Ends any pop-up state. A collapse timer still running finds no pop-up at its next tick and
    // stops by itself.
    m_doc.FArbrePresent = false;
    if (ShowInformationsButton)
        ShowInformationsButton(!visible);
    if (!m_treePanel)
        return;
    if (auto* title = dynamic_cast<TTreePanelTitle*>(m_treePanel->titleBarWidget()))
        title->SetPinned(visible);
    // Pinned it is docked on the left; else it floats when it shows.
    if (visible && m_treePanel->isFloating())
        m_treePanel->setFloating(false);
    m_treePanel->setVisible(visible);
}

void TToolWindows::DisplayGraphButtonClick(bool pin)
{
    UpdateTVPanel(pin);
    const TMainWindowServices* main = MainWindowServices();
    if (QAction* graph = main ? main->Command(QStringLiteral("ActDispGraph")) : nullptr)
        graph->setChecked(pin);
    // The option is written here directly, together with the panel and the command, so the three
    // agree without a call to UpdateOptionGraph.
    m_doc.FOptGen.OptAffiche.AvecGraphe = pin;
    m_doc.SetAffModified(true);
}

// Toggles the pop-up tree panel. m_slidIn is read and cleared in one step, so the first click
// after the mouse slid the panel in keeps it and the next one closes it.
void TToolWindows::SpeedButton2Click()
{
    if (!m_treePanel)
        return;
    // The click that follows the mouse sliding the pop-up in keeps it.
    if (std::exchange(m_slidIn, false) && m_doc.FArbrePresent)
        return;
    if (!m_doc.FArbrePresent) {
        // The pop-up takes the height of the frame's client area and at least 200 pixels' width.
        QWidget* client = m_frame.centralWidget();
        // The minimum grows with the screen: 200 * 144 / 96 gives 300 at 144 dpi.
        const int width = std::max(m_treePanel->width(), 200 * dpi() / 96);
        const QPoint at = client ? client->mapToGlobal(QPoint(0, 0)) : m_frame.mapToGlobal(QPoint(0, 0));
        // Floated before it is sized, since the geometry of a docked panel is set by the frame's
        // layout.
        m_treePanel->setFloating(true);
        m_treePanel->setGeometry(at.x(), at.y(), width, client ? client->height() : m_frame.height());
    }
    m_doc.FArbrePresent = !m_doc.FArbrePresent;
    m_treePanel->setVisible(m_doc.FArbrePresent);
    if (m_doc.FArbrePresent && m_treePanel->widget())
        m_treePanel->widget()->setFocus();
}

void TToolWindows::NavigationPaneMouseEnter()
{
    // Does nothing when the pop-up is already open or the panel is pinned, so passing over the
    // pane never closes or moves it.
    if (!m_treePanel || m_doc.FArbrePresent || TreePanelShown())
        return;
    SpeedButton2Click();
    if (!m_doc.FArbrePresent)
        return;
    // Set after the call, because SpeedButton2Click clears the flag each time it gets that far.
    m_slidIn = true;
    const int pinnedWidth = TreePanelWidth(m_doc.FOptGen.OptAffiche.GraphWinSize, dpi());
    if (m_treePanel->width() < pinnedWidth)
        m_treePanel->resize(pinnedWidth, m_treePanel->height());
    m_collapseTimer->start();
}

bool TToolWindows::eventFilter(QObject* watched, QEvent* event)
{
    // A pop-up opened by a click gets its timer only when the mouse enters it; otherwise it would
    // fold before the mouse had reached it.
    if (watched == m_treePanel && event->type() == QEvent::Enter && m_doc.FArbrePresent && m_treePanel->isFloating())
        m_collapseTimer->start();
    return QObject::eventFilter(watched, event);
}

// Folds the pop-up when the cursor is outside its frame and returns true only if it did so. A
// panel that is pinned, hidden or no longer a pop-up just stops the timer.
bool TToolWindows::CollapseCheck(const QPoint& cursor)
{
    const bool popUp = m_treePanel && m_doc.FArbrePresent && m_treePanel->isFloating() && !m_treePanel->isHidden();
    if (!popUp) {
        m_collapseTimer->stop();
        return false;
    }
    if (m_treePanel->frameGeometry().contains(cursor))
        return false;
    m_collapseTimer->stop();
    // Cleared first, or SpeedButton2Click would take this call for the click that keeps the panel
    // and leave it open.
    m_slidIn = false;
    SpeedButton2Click();
    return true;
}

void TToolWindows::NavigationPaneExit()
{
    // FArbrePresent is false for a pinned panel, so leaving the pane hides only a pop-up.
    if (!m_doc.FArbrePresent)
        return;
    m_doc.FArbrePresent = false;
    m_slidIn = false;
    m_collapseTimer->stop();
    if (m_treePanel)
        m_treePanel->hide();
}

bool TToolWindows::TreePanelShown() const { return m_treePanel && !m_treePanel->isHidden(); }

// While the document is initialized or newly created, the UpdateOption methods write nothing, so
// half-built layouts do not reach the options or mark them modified.
bool TToolWindows::settingUp() const
{
    const TDocState state = m_doc.DocState();
    return state == tsInitialize || state == tsCreateNew;
}

TDockPlace TToolWindows::placeOf(TToolWindow w)
{
    TToolDock* dock = Dock(w);
    TDockPlace p;
    // Taken from m_shown and not from the widget, so a window hidden for the route view is still
    // stored as shown.
    p.shown = m_shown[size_t(w)];
    p.floating = dock->isFloating();
    p.bounds = DockBounds(*dock);
    if (!p.floating) {
        const Qt::DockWidgetArea area = m_frame.dockWidgetArea(dock);
        p.panel = area == Qt::RightDockWidgetArea    ? TDockPanel::Right
                  : area == Qt::BottomDockWidgetArea ? TDockPanel::Bottom
                                                     : TDockPanel::None;
        // A hidden dock has no meaningful size in its panel, so panelSize keeps its default then.
        if (dock->isVisible())
            p.panelSize = p.panel == TDockPanel::Right ? dock->width() : dock->height();
    }
    for (TFloatingHost* h : m_frame.findChildren<TFloatingHost*>())
        if (h->Holds(dock)) {
            const QRect g = h->geometry();
            // A window inside a floating host is described by that host, not as floating on its
            // own. Panel None is also what leads place() to FloatingHostAdd when the place is read
            // back.
            p.floating = false;
            p.panel = TDockPanel::None;
            p.host = h->Kind();
            p.hostName = h->objectName();
            p.hostBounds = TRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
            p.tabIndex = int(h->Clients().indexOf(dock));
            if (w == TToolWindow::Results)
                p.resultsColumnWidth = m_results->LabelColumnWidth();
            return p;
        }
    const TDockHosts::THostOf host = m_hosts.HostOf(dock);
    p.host = host.kind;
    p.hostName = host.name;
    p.hostBounds = host.bounds;
    if (host.kind == TDockHost::Tab)
        p.tabIndex = TabIndexOf(m_frame, dock);
    if (host.kind == TDockHost::Conjoint)
        p.panel = TDockPanel::None;
    if (w == TToolWindow::Results)
        p.resultsColumnWidth = m_results->LabelColumnWidth();
    return p;
}

void TToolWindows::UpdateOption(TToolWindow w)
{
    if (settingUp())
        return;
    StoreDockPlace(m_doc.FOptGen.OptAffiche, w, placeOf(w));
    m_doc.SetAffModified(true);
}

void TToolWindows::UpdateOptionGraph()
{
    if (settingUp())
        return;
    TOptAffiche& opt = m_doc.FOptGen.OptAffiche;
    const TMainWindowServices* main = MainWindowServices();
    const QAction* graph = main ? main->Command(QStringLiteral("ActDispGraph")) : nullptr;
    opt.AvecGraphe = graph ? graph->isChecked() : TreePanelShown();
    // The width is read only from a visible panel, so a hidden one keeps its last stored width.
    // 300 at 144 dpi is stored as 200, which TreePanelWidth turns back into 300.
    if (m_treePanel && m_treePanel->isVisible())
        opt.GraphWinSize = ScaleTo96(m_treePanel->width(), dpi());
    m_doc.SetAffModified(true);
}

void TToolWindows::UpdateAllOptions()
{
    if (settingUp())
        return;
    UpdateOptionGraph();
    for (const TToolWindow w : kAll)
        UpdateOption(w);
}

void TToolWindows::userClosed(TToolWindow w)
{
    TMainWindowServices* main = MainWindowServices();
    // A close counts as the user's wish only in a working document, outside any shutdown and for a
    // window that was on. Otherwise closing a project would store its windows as switched off.
    if (m_closing || m_doc.DocState() != tsOperational || (main && main->AppClosing()) || !m_shown[size_t(w)])
        return;
    if (main && main->Command(CommandName(w))) {
        main->ExecuteCommandFor(CommandName(w), m_doc);
        return;
    }
    // The way without a command. The window is hidden first because UpdateOption stores the shown
    // state that this call sets.
    ViewDockableWindow(w, false);
    UpdateOption(w);
}

void TToolWindows::DropOn(QDockWidget* target, QDockWidget* dropped, QPoint at)
{
    std::array<bool, TDockHosts::kCount> used{};
    for (TFloatingHost* h : m_frame.findChildren<TFloatingHost*>())
        used[size_t(std::clamp(h->Number(), 0, TDockHosts::kCount - 1))] = true;
    int number = 0;
    // Takes the lowest free number: with 0 and 1 in use it stops at 2. The bound keeps the index
    // inside the array.
    while (number < TDockHosts::kCount - 1 && used[size_t(number)])
        ++number;
    const TMainWindowServices* main = MainWindowServices();
    TFloatingHost* host = DropToolWindow(m_frame, target, dropped, at, number, m_doc.FileName(),
                                         main ? main->HideInactiveTools() : false);
    // Without a host nothing was joined, so the options stay as they are.
    if (!host)
        return;
    // Later changes inside the host write the options too. All windows are stored, since a drop
    // changes the place of the target as well as of the dropped one.
    host->Changed = [this] { UpdateAllOptions(); };
    UpdateAllOptions();
}

// Kind and number together identify a host. The first window creates it and sets its bounds; for
// those that follow, bounds is not used.
void TToolWindows::FloatingHostAdd(TDockHost kind, int number, QDockWidget* dock, const TRect& bounds)
{
    TFloatingHost* host = nullptr;
    for (TFloatingHost* h : m_frame.findChildren<TFloatingHost*>())
        if (h->Kind() == kind && h->Number() == number)
            host = h;
    const TMainWindowServices* main = MainWindowServices();
    if (!host) {
        host = new TFloatingHost(m_frame, kind, number, m_doc.FileName(), main ? main->HideInactiveTools() : false);
        host->Changed = [this] { UpdateAllOptions(); };
        // A dock that is still in the frame is floated first, by way of the right area as in
        // place().
        if (!dock->isFloating()) {
            m_frame.addDockWidget(Qt::RightDockWidgetArea, dock);
            dock->setFloating(true);
        }
        host->AddFirst(dock);
        host->setGeometry(ToQRect(WithSize(bounds)));
    } else {
        // In a tab host the window becomes another page, in a side-by-side host it goes to the
        // right of those already there.
        host->AddClient(dock, kind == TDockHost::Tab ? TDockAlign::alClient : TDockAlign::alRight);
    }
    host->UpdateCaption();
}

// A document whose parent is not a TProjectWindow, or whose window has no tool windows, gets no
// placement; the source selector is handled separately and does not depend on that.
void InitToolWindowsAfterLoading(TMDIChild& doc)
{
    auto* frame = qobject_cast<TProjectWindow*>(doc.parent());
    TMainWindowServices* main = MainWindowServices();
    // The selector is the active window's: a window still being opened takes
    // it when it is activated.
    if (main && doc.Views.TypeArbo2BtnCurSrc1ItemIndex && main->ActiveChild() == &doc)
        main->SetSourceSelectorIndex(doc.Views.TypeArbo2BtnCurSrc1ItemIndex());
    if (frame && frame->ToolWindows())
        frame->ToolWindows()->InitAfterLoading();
}

} // namespace fer
