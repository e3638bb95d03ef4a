// The project window's keys and wheel: F1 for the help, F5 and Shift+F5 on
// the diagrams, the keys of a read-only project and those passed to the route
// view, Ctrl and the wheel for the zoom.
#include "projectwindow/project_window.h"

#include "boarddiagram/unif_tab.h"
#include "generaldiagram/unif_gen.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/navigation_groups.h"
#include "projectwindow/search_panel.h"
#include "projectwindow/work_views.h"
#include "services/help_requests.h"
#include "studies/routes/forms/cheminements.h"
#include "services/main_window_services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWheelEvent>

namespace fer {

void TProjectWindow::SetUpKeys()
{
    for (const bool shift : {false, true}) {
        auto* key = new QShortcut(QKeySequence(shift ? Qt::SHIFT | Qt::Key_F5 : Qt::Key_F5), this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, [this, shift] { F5Pressed(shift); });
    }
    // Wheel events go to the widget under the mouse first: the zoom is looked
    // for before any of them scrolls.
    qApp->installEventFilter(this);
}

void TProjectWindow::F5Pressed(bool shift)
{
    const TShowVision view = m_child->ShowGrid();
    if (F5Action(shift, view) == TF5Action::RebuildGeneralDiagram) {
        if (auto* general = dynamic_cast<TUnifGen*>(WorkView(*m_child, TShowVision::tvUnifGen)))
            general->BtnReconstruireClick();
        return;
    }
    if (view == TShowVision::tvUnifTab) {
        if (auto* board = dynamic_cast<TUnifTab*>(WorkView(*m_child, view)))
            board->RedrawCir(false, false);
    } else if (view == TShowVision::tvUnifGen) {
        if (auto* general = dynamic_cast<TUnifGen*>(WorkView(*m_child, view)))
            general->UpdateUnifGen();
    }
}

bool TProjectWindow::KeyOverWindow(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F5)
        return false;
    if (key->key() == Qt::Key_F1) {
        // A shortcut override accepted: the key comes as a key press.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            const QWidget* focus = QApplication::focusWidget();
            ShowHelpContext(focus ? focus->property(kHelpContextProperty).toInt() : 0);
        }
        return true;
    }
    // The other keys also reach the route view while it is shown (a key seen
    // again as it goes up to the parents changes nothing more there).
    if (event->type() == QEvent::KeyPress && m_child->ShowGrid() == TShowVision::tvChemins)
        if (auto* routes = dynamic_cast<TCheminements*>(WorkView(*m_child, TShowVision::tvChemins)))
            routes->FormKeyDown(key->key());
    const TSearchPanel* search = SearchPanelOf(*m_child);
    if (!KeySwallowedReadOnly(m_child->GetModifInterdite(), search && search->isVisible()))
        return false;
    event->accept();
    return true;
}

bool TProjectWindow::WheelOverWindow(QObject* watched, QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return false;
    TMainWindowServices* main = MainWindowServices();
    if (!main || main->ActiveChild() != m_child)
        return false;
    // A burst of wheel steps is one zoom step of matching size.
    const int delta = event->angleDelta().y();
    const int steps = std::abs(delta) / 120;
    if (!main->WheelZoomStep(delta, std::max(0, steps - 1)))
        return false;
    event->accept();
    return true;
}

} // namespace fer
