/*
 * Draws one theme as a menu row and turns a click on it into the triggering of its action. The
 * action builds a row for the menu that asks for one; the row copies the entry and renders the
 * strip once, but holds only a reference to the action, which therefore has to outlive it. The
 * checked state is read from the action at paint time, so the row stores no choice of its own.
 */
#include "mainwindow/theme_strip_row.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace fer {

namespace {
// The strip's left margin: the hints count it for the first mark.
constexpr int kStripLeft = 5;
constexpr int kCaptionGap = 8;
} // namespace

TThemeStripRow::TThemeStripRow(QAction& action, const TThemeEntry& entry, int pitch, QWidget* parent)
    : QWidget(parent), m_action(action), m_entry(entry), m_strip(ThemeStrip(entry)), m_pitch(pitch)
{
    setObjectName(entry.name + QStringLiteral("Row"));
    // Without tracking, move events would come only while a button is held down, and the hints
    // would not follow the mouse.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, true);
}

QSize TThemeStripRow::sizeHint() const
{
    const QFontMetrics fm(font());
    // With the 116 × 12 strip this is 5 + 116 + 8 + 12 = 141 pixels plus the caption, and the
    // height is at least 20.
    const int width = kStripLeft + m_strip.width() + kCaptionGap + fm.horizontalAdvance(m_entry.caption) + 12;
    return {width, std::max(m_strip.height() + 8, fm.height() + 6)};
}

QRect TThemeStripRow::StripRect() const
{
    return {kStripLeft, (height() - m_strip.height()) / 2, m_strip.width(), m_strip.height()};
}

void TThemeStripRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool hot = underMouse();
    if (hot)
        p.fillRect(rect(), palette().highlight());
    p.drawImage(StripRect().topLeft(), m_strip);
    QFont f = font();
    f.setBold(m_action.isChecked());
    p.setFont(f);
    p.setPen(hot ? palette().highlightedText().color() : palette().text().color());
    // QRect::right() is the last pixel inside the strip, hence the + 1: 120 + 1 + 8 starts the
    // caption at x = 129.
    const QRect text(StripRect().right() + 1 + kCaptionGap, 0, width(), height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_entry.caption);
}

void TThemeStripRow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QString hint = ThemeMarkHint(m_entry, pos.x(), m_pitch);
    // The tooltip property doubles as the memory of the last hint, so moving within one mark does
    // not show it again.
    if (hint != toolTip()) {
        setToolTip(hint);
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(mapToGlobal(pos), hint, this);
    }
    QWidget::mouseMoveEvent(event);
}

void TThemeStripRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Another button, or a release after dragging off the row, chooses nothing and leaves the menu
    // open.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    m_action.trigger();
    // The menu goes as after any choice.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            menu->close();
            break;
        }
}

void TThemeStripRow::enterEvent(QEnterEvent* event)
{
    // The highlight comes from underMouse() in paintEvent, so it changes only if a repaint is
    // asked for here and on leaving.
    update();
    QWidget::enterEvent(event);
}

void TThemeStripRow::leaveEvent(QEvent* event)
{
    update();
    QWidget::leaveEvent(event);
}

TThemeStripAction::TThemeStripAction(const TThemeEntry& entry, int pitch, QObject* parent)
    : QWidgetAction(parent), m_entry(entry), m_pitch(pitch)
{
    setText(entry.caption);
}

QWidget* TThemeStripAction::createWidget(QWidget* parent) { return new TThemeStripRow(*this, m_entry, m_pitch, parent); }

} // namespace fer
