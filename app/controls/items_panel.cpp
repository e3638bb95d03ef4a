/*
 * Paints a run of text items and turns mouse events into a chosen index. The mouse handlers find
 * the item with GetItemAt and update the chosen item, the hot item and the pressed flag, from
 * which paintEvent picks each item's look. The choice already moves at the press; at the release
 * OnItemClick may refuse it, and the index saved at the press comes back. Changes of the items or
 * their height go through adjustExtent, which resizes a growing panel.
 */
#include "controls/items_panel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace fer {

TKprItemsPanel::TKprItemsPanel(QWidget* parent) : QWidget(parent)
{
    // The colours are read from the palette once; a later palette change does not reach them.
    const QColor highlight = palette().color(QPalette::Highlight);
    HotTrackColor = highlight;
    HotTrackStartColor = highlight;
    SelectedColor = palette().color(QPalette::Base);
    SelectedStartColor = highlight;
    setMouseTracking(true);
}

void TKprItemsPanel::ApplyDialogLook()
{
    SetItemHeight(24);
    Flat = true;
    Alignment = Qt::AlignLeft;
    // Equal start and end colours make paintItem fill evenly instead of with a gradient.
    HotTrackColor = HotTrackStartColor = QColor(229, 243, 251);
    SelectedColor = SelectedStartColor = QColor(203, 232, 246);
    update();
}

void TKprItemsPanel::SetItems(const QStringList& items)
{
    m_items = items;
    // m_objects runs parallel to m_items, so each new text gets a null entry.
    m_objects.clear();
    for (int i = 0; i < m_items.size(); ++i)
        m_objects.append(nullptr);
    adjustExtent();
}

void TKprItemsPanel::AddItem(const QString& text, QObject* object)
{
    m_items.append(text);
    m_objects.append(object);
    adjustExtent();
}

// The entries are QPointers: an attached object destroyed elsewhere reads as null.
QObject* TKprItemsPanel::Objects(int i) const { return i >= 0 && i < m_objects.size() ? m_objects.at(i).data() : nullptr; }

void TKprItemsPanel::SetItemHeight(int h)
{
    m_itemHeight = h;
    adjustExtent();
}

// The panel's length in the direction in which the items follow each other.
int TKprItemsPanel::extent() const { return m_orientation == TJvPanelOrientation::poVertical ? height() : width(); }

void TKprItemsPanel::SetAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        m_itemHeight = extent() / (Count() + 1);
    adjustExtent();
}

void TKprItemsPanel::SetAutoGrow(bool on)
{
    m_autoGrow = on;
    // The two modes work against each other: AutoSize fits the items to the panel, AutoGrow the
    // panel to the items.
    if (on)
        m_autoSize = false;
    adjustExtent();
}

void TKprItemsPanel::SetOrientation(TJvPanelOrientation o)
{
    m_orientation = o;
    update();
}

void TKprItemsPanel::adjustExtent()
{
    // An empty panel keeps its size instead of shrinking to nothing.
    if (m_autoGrow && Count() > 0) {
        if (m_orientation == TJvPanelOrientation::poVertical)
            resize(width(), Count() * m_itemHeight);
        else
            resize(Count() * m_itemHeight, height());
    }
    update();
}

void TKprItemsPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_autoGrow && Count() > 0) {
        const int wanted = Count() * m_itemHeight;
        // Undoes a size given from outside: 5 items of 24 bring the panel back to 120. The
        // comparison ends the recursion, since the resize made by adjustExtent returns here with
        // the wanted extent.
        if (extent() != wanted)
            adjustExtent();
    }
}

// The index is not checked against the items; -1 chooses none. OnItemClick is not called from
// here.
void TKprItemsPanel::SetItemIndex(int n)
{
    if (n == m_itemIndex)
        return;
    m_itemIndex = n;
    update();
}

int TKprItemsPanel::GetItemAt(int x, int y) const
{
    if (m_orientation == TJvPanelOrientation::poVertical) {
        // Negative positions are refused before the division, which would round -5 / 24 to item 0;
        // the height test keeps it from dividing by zero. With a height of 24, y 23 is item 0 and
        // y 24 item 1.
        if (x >= 0 && x <= width() && y >= 0 && y < Count() * m_itemHeight && m_itemHeight > 0)
            return y / m_itemHeight;
    } else {
        if (y >= 0 && y <= height() && x >= 0 && x < Count() * m_itemHeight && m_itemHeight > 0)
            return x / m_itemHeight;
    }
    return -1;
}

QRect TKprItemsPanel::GetItemRect(int index) const
{
    if (index < 0 || index >= Count())
        return QRect();
    QRect r = m_orientation == TJvPanelOrientation::poVertical
                  ? QRect(QPoint(0, index * m_itemHeight), QPoint(width(), (index + 1) * m_itemHeight))
                  : QRect(QPoint(index * m_itemHeight, 0), QPoint((index + 1) * m_itemHeight, height()));
    r.adjust(0, 2, 0, -2);
    return r;
}

// The painted slot of an item: with AutoSize the extent is shared and the rest goes to the
// last item.
QRect TKprItemsPanel::slotRect(int index) const
{
    int h = m_itemHeight;
    int extra = 0;
    // An extent of 100 shared by 3 items gives 33, 33 and 34.
    if (m_autoSize && Count() > 0) {
        h = extent() / Count();
        if (index == Count() - 1)
            extra = extent() % Count();
    }
    if (m_orientation == TJvPanelOrientation::poVertical)
        return QRect(0, index * h, width(), h + extra);
    return QRect(index * h, 0, h + extra, height());
}

// `r` is a copy: OnCustomDraw may move or shrink it for the text drawn below without touching the
// item's frame. When the handler sets `done`, it has drawn the text itself.
void TKprItemsPanel::drawItemText(QPainter& p, int index, QRect r, bool highlighted)
{
    const int flags = int(Alignment) | Qt::AlignVCenter | Qt::TextSingleLine;
    bool done = false;
    if (OnCustomDraw)
        OnCustomDraw(this, p, index, r, flags, done);
    if (done)
        return;
    // The margin of three spaces is taken off both sides before the text is shortened to the width
    // left.
    const int spaces = fontMetrics().horizontalAdvance(QStringLiteral("   "));
    r.adjust(spaces, 0, -spaces, 0);
    p.setFont(font());
    p.setPen(highlighted && HotTrack && !Flat ? HotTrackColor : palette().color(QPalette::WindowText));
    p.drawText(r, flags, fontMetrics().elidedText(m_items.at(index), Qt::ElideRight, r.width()));
}

void TKprItemsPanel::paintItem(QPainter& p, int index, TPaintType type)
{
    if (index < 0 || index >= Count())
        return;
    QRect r = slotRect(index);
    bool done = false;
    // The handler comes before any drawing and, by setting `done`, replaces the whole item, text
    // and OnCustomDraw included.
    if (OnPaintItem)
        OnPaintItem(this, p, index, r, type, done);
    if (done)
        return;
    auto fill = [&](const QColor& start, const QColor& end, const QColor& outline) {
        // One pixel inside the slot, so that the outlines of neighbouring items do not touch.
        const QRect inner = r.adjusted(1, 1, -1, -1);
        QPainterPath path;
        path.addRoundedRect(inner, 3, 3);
        if (start == end) {
            p.fillPath(path, end);
        } else {
            QLinearGradient g(inner.topLeft(), GradientDirection == TGradientDirection::gdHorizontal
                                                   ? QPointF(inner.right(), inner.top())
                                                   : QPointF(inner.left(), inner.bottom()));
            g.setColorAt(0, start);
            g.setColorAt(1, end);
            p.fillPath(path, g);
        }
        p.setPen(outline);
        p.drawPath(path);
    };
    // With Clickable off, a chosen item goes on to the last branch and looks like an ordinary one:
    // raised edges, or no frame when Flat.
    if (type == TPaintType::ptDown && Clickable) {
        if (Flat)
            fill(SelectedStartColor, SelectedColor, HotTrackColor);
        else
            p.drawRect(r.adjusted(0, 0, -1, -1));
    } else if (type == TPaintType::ptHi) {
        if (Flat)
            fill(HotTrackStartColor, HotTrackColor, SelectedColor);
        else {
            p.setPen(HotTrackColor);
            // drawRect with a thin pen covers one pixel more than the rectangle's width and
            // height, hence the reduction.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    } else if (!Flat) {
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    drawItemText(p, index, r, type != TPaintType::ptUp);
}

void TKprItemsPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    for (int i = 0; i < Count(); ++i) {
        TPaintType type = TPaintType::ptUp;
        // A flat panel shows its choice permanently, a raised one only while the left button is
        // down. The chosen item is tested first, so a flat one keeps its selection colours under
        // the mouse.
        if (i == m_itemIndex && (Flat || m_down))
            type = TPaintType::ptDown;
        else if (i == m_oldIndex && (Flat || HotTrack))
            type = TPaintType::ptHi;
        paintItem(p, i, type);
    }
}

void TKprItemsPanel::mousePressEvent(QMouseEvent* e)
{
    m_mousePressed = true;
    // Saved before SetItemIndex below overwrites it; a refused click returns to this value.
    m_beforePress = m_itemIndex;
    if (e->button() == Qt::LeftButton) {
        m_down = true;
        SetItemIndex(GetItemAt(int(e->position().x()), int(e->position().y())));
    }
    update();
}

void TKprItemsPanel::mouseMoveEvent(QMouseEvent* e)
{
    const int at = GetItemAt(int(e->position().x()), int(e->position().y()));
    if (Flat)
        setCursor(at >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (at != m_oldIndex) {
        m_oldIndex = at;
        update();
    }
}

void TKprItemsPanel::mouseReleaseEvent(QMouseEvent* e)
{
    // A release whose press went elsewhere must not change the choice.
    if (!m_mousePressed)
        return;
    const int previous = m_beforePress;
    SetItemIndex(GetItemAt(int(e->position().x()), int(e->position().y())));
    if (m_itemIndex >= 0 && m_down) {
        // During the call ItemIndex() already gives the new item. With item 2 chosen and a click
        // on 4 refused, the index goes back to 2, and the hot mark is cleared until the mouse next
        // moves. Without a handler every click is accepted.
        const bool accepted = OnItemClick ? OnItemClick(this, m_itemIndex) : true;
        if (!accepted) {
            SetItemIndex(previous);
            m_oldIndex = -1;
        }
    }
    m_down = false;
    m_mousePressed = false;
    update();
}

void TKprItemsPanel::leaveEvent(QEvent*)
{
    // No move event comes from outside the panel, so the hot item is cleared here.
    m_oldIndex = -1;
    update();
}

} // namespace fer
