/*
 * Lays out circuit buttons in rows on a scrolling pad, and lets circuits be dragged off it and
 * dropped onto it. PlaceButtons computes the positions, and UpdateRunButtons applies them after a
 * button is added or the viewport is resized. The pad filters the events of its buttons, so it
 * decides whether a press becomes a click or a drag. Drops go through one test, acceptable, before
 * they reach the callback.
 */
#include "boarddiagram/launch_pad.h"

#include "controls/cir_button.h"
#include "circuits/srapide.h"
#include "controls/cirs_drag_object.h"
#include "controls/works.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace fer {

// The sheet holding the control is asked first; failing that, the nearest TWorks among the control
// and its parents gives the project. Null when neither is found.
const TProjectDocument* DragSourceProject(const QWidget* control)
{
    if (const TSRapide* sheet = TSRapide::SheetOfControl(control))
        return sheet->FCurAffaire;
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (const auto* view = qobject_cast<const TWorks*>(w))
            return view->FCurAffaire;
    return nullptr;
}

// Fills rows from left to right with gaps of 2. Three buttons of 50 x 20 in a width of 110 land at
// (2,2), (54,2) and (2,24), since the third would end at 156; the totals are 124 x 64, with a
// margin of 20. The first button is never wrapped, however narrow the pad.
TPadPlacement PlaceButtons(const std::vector<QSize>& sizes, int clientWidth)
{
    TPadPlacement out;
    int left = 2, top = 2;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const QSize& s = sizes[i];
        // A button that does not fit the row starts the next one.
        if (i > 0 && clientWidth < left + s.width()) {
            top = out.positions.back().y() + sizes[i - 1].height() + 2;
            left = 2;
        }
        out.positions.emplace_back(left, top);
        left += s.width() + 2;
        out.totalWidth = std::max(out.totalWidth, out.positions.back().x() + s.width() + 20);
        out.totalHeight = std::max(out.totalHeight, top + s.height() + 20);
    }
    return out;
}

TLaunchPadCir::TLaunchPadCir(const QString& name, const void* owner, QWidget* parent)
    : QWidget(nullptr), m_owner(owner)
{
    setObjectName(name);
    setAcceptDrops(true);
    m_scroller = new QScrollArea(parent);
    m_scroller->setObjectName(name + QStringLiteral("Scroll"));
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setWidgetResizable(true);
    // The scroll area takes ownership of the pad here, which is why the pad itself starts without
    // a parent.
    m_scroller->setWidget(this);
    m_scroller->viewport()->installEventFilter(this);
}

void TLaunchPadCir::Clear()
{
    // Deletion is deferred, so a button may still be handling an event when the pad is cleared;
    // hiding it removes it from view at once.
    for (TCirButton* b : m_buttons)
        b->deleteLater();
    for (TCirButton* b : m_buttons)
        b->hide();
    m_buttons.clear();
    m_pressed = nullptr;
    setMinimumSize(0, 0);
}

TCirButton* TLaunchPadCir::AddButton(const QSize& size, const TCirArray& circuits, const QString& hint)
{
    auto* button = new TCirButton(this);
    button->setFixedSize(size);
    button->SetOnGetGlyph(OnGetGlyph);
    // The records are read while the glyph is drawn, never afterwards.
    button->SetCommandLine(&circuits);
    button->ForgetCommandLine();
    button->setToolTip(hint);
    button->installEventFilter(this);
    // The callback is looked up at the time of the click, so it may be set after the button was
    // added.
    connect(button, &QPushButton::clicked, this, [this, button] {
        if (OnButtonClick)
            OnButtonClick(button);
    });
    m_buttons.push_back(button);
    button->show();
    UpdateRunButtons();
    return button;
}

TCirButton* TLaunchPadCir::ButtonAtPos(const QPoint& p) const
{
    const int i = IndexButtonAtPos(p);
    return i < 0 ? nullptr : m_buttons[size_t(i)];
}

// The point is in the pad's own coordinates, scrolled part included. A point in a gap gives -1.
int TLaunchPadCir::IndexButtonAtPos(const QPoint& p) const
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->geometry().contains(p))
            return int(i);
    return -1;
}

void TLaunchPadCir::UpdateRunButtons()
{
    std::vector<QSize> sizes;
    sizes.reserve(m_buttons.size());
    for (const TCirButton* b : m_buttons)
        sizes.push_back(b->size());
    const TPadPlacement placed = PlaceButtons(sizes, m_scroller->viewport()->width());
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->move(placed.positions[i]);
    // The minimum height gives the scroll area something to scroll; the width stays free to follow
    // the viewport.
    setMinimumSize(0, placed.totalHeight);
}

void TLaunchPadCir::RelayoutKeepingScroll()
{
    QScrollBar* bar = m_scroller->verticalScrollBar();
    const int range = bar->maximum() - bar->minimum();
    // The position is kept as a share of the range: 50 of 200 is 0.25, which becomes 30 in a new
    // range of 120. Without a range before, the bar stays where the reset leaves it.
    const double share = range > 0 ? double(bar->value()) / range : double(bar->value());
    bar->setValue(0);
    UpdateRunButtons();
    const int now = bar->maximum() - bar->minimum();
    bar->setValue(range > 0 ? int(std::nearbyint(now * share)) : bar->value());
}

bool TLaunchPadCir::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroller->viewport()) {
        if (event->type() == QEvent::Resize)
            RelayoutKeepingScroll();
        // The resize is passed on, because the scroll area needs it too.
        return false;
    }
    auto* button = qobject_cast<TCirButton*>(watched);
    if (!button)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        m_pressed = e->button() == Qt::LeftButton && DragMode && DragMode() ? button : nullptr;
        m_pressAt = e->position().toPoint();
        // In drag mode the press starts a drag, never a click.
        return m_pressed != nullptr;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both directions, so with a start distance of 10 a move of 6
        // across and 4 down is enough.
        if (m_pressed == button && (e->buttons() & Qt::LeftButton) &&
            (e->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the drag starts, so that further moves cannot start a second one.
            m_pressed = nullptr;
            button->StartDrag(m_owner);
            if (OnEndDrag)
                OnEndDrag(button);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        // The release is swallowed only if its press was, so the button sees either both or
        // neither.
        const bool wasPressed = m_pressed == button;
        m_pressed = nullptr;
        return wasPressed;
    }
    case QEvent::Wheel: {
        // The wheel scrolls the pad.
        auto* e = static_cast<QWheelEvent*>(event);
        QScrollBar* bar = m_scroller->verticalScrollBar();
        bar->setValue(bar->value() - e->angleDelta().y());
        return true;
    }
    default: return false;
    }
}

// Both callbacks have to be set for a drop to be accepted; dropEvent relies on this when it calls
// OnCircuitsDropped unchecked.
const TCirsDragObject* TLaunchPadCir::acceptable(const QMimeData* mime) const
{
    const auto* circuits = qobject_cast<const TCirsDragObject*>(mime);
    if (!circuits || !circuits->HasCircuits() || !OnCircuitsDropped)
        return nullptr;
    return AcceptsCircuits && AcceptsCircuits(*circuits) ? circuits : nullptr;
}

void TLaunchPadCir::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptable(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TLaunchPadCir::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptable(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TLaunchPadCir::dropEvent(QDropEvent* event)
{
    // Tested again at the drop, since the answer may have changed since the last move.
    const TCirsDragObject* circuits = acceptable(event->mimeData());
    if (!circuits) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    OnCircuitsDropped(*circuits);
}

} // namespace fer
