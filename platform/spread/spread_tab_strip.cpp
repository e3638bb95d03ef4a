/*
 * Draws a row of sheet tabs with four scroll buttons and turns left clicks into sheet switches or
 * tab scrolling. No layout is kept: painting and hit testing both compute the tabs afresh from the
 * sheet's names, visibility, font and left-tab setting, so they work from the same rectangles. A
 * press asks the buttons first, then the tabs, and ends in scrollTabs or selectSheet, which notify
 * before and after the change and then request a repaint. Sheet numbers count from 1, leaving 0
 * free to mean "none".
 */
#include "platform/spread/spread_tab_strip.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace platform::spread {

namespace {
constexpr int kTabPadding = 8; // pixels left and right of a tab's name
constexpr int kTabSlant = 4;   // pixels the sides of a slanted tab lean in
} // namespace

bool tabStripWanted(const SpreadSheet& sheet)
{
    switch (sheet.settings.tabStripPolicy) {
    case 1: return true;
    case 2: return false;
    // Hidden sheets do not count: three sheets with two of them hidden give 1, so no strip.
    default: {
        int visible = 0;
        for (const SheetData& s : sheet.allSheets())
            visible += s.visible ? 1 : 0;
        return visible > 1;
    }
    }
}

intptr_t sheetNotifyValue(int oldSheet, int newSheet)
{
    // Old sheet in the high 16 bits, new one in the low 16: 1 to 3 gives 0x00010003. The masks
    // keep one number from spilling into the other's half.
    return intptr_t((uint32_t(oldSheet & 0xFFFF) << 16) | uint32_t(newSheet & 0xFFFF));
}

SpreadTabStrip::SpreadTabStrip(SpreadSheet* sheet, QWidget* parent) : QWidget(parent), m_sheet(sheet)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

bool SpreadTabStrip::sheetShown(int sheet1) const
{
    const SheetData* s = m_sheet->sheetAt(sheet1);
    return s && s->visible;
}

// The setting may be out of range or name a hidden sheet, so the result is the first visible sheet
// from there rightwards, else the first visible from the start. With every sheet hidden it is 1,
// and callers must still test sheetShown. The clamp needs at least one sheet.
int SpreadTabStrip::leftSheet() const
{
    const int n = m_sheet->sheetCount();
    for (int i = std::clamp(int(m_sheet->settings.tabStripLeftSheet), 1, n); i <= n; ++i)
        if (sheetShown(i))
            return i;
    for (int i = 1; i <= n; ++i)
        if (sheetShown(i))
            return i;
    return 1;
}

int SpreadTabStrip::buttonSize() const { return std::max(8, height()); }

QRect SpreadTabStrip::buttonRect(Button b) const
{
    const int s = buttonSize();
    // The enumerators' values serve as positions from the left, so the tabs can start at four
    // button widths.
    return QRect(int(b) * s, 0, s, height());
}

std::vector<SpreadTabStrip::Tab> SpreadTabStrip::layoutTabs() const
{
    std::vector<Tab> tabs;
    const QFontMetrics fm(m_sheet->settings.tabStripFont);
    int x = 4 * buttonSize();
    // The last tab may run past the right edge; the rectangles are not clipped here. In a strip 20
    // pixels high, names 40 pixels wide give tabs of 56 at x = 80 and 132, sharing 4 pixels.
    for (int i = leftSheet(); i <= m_sheet->sheetCount() && x < width(); ++i) {
        if (!sheetShown(i))
            continue;
        const int w = fm.horizontalAdvance(m_sheet->sheetAt(i)->name) + 2 * kTabPadding;
        tabs.push_back({i, QRect(x, 0, w, height())});
        x += w - kTabSlant; // slanted tabs overlap by their slant
    }
    return tabs;
}

// Empty for a sheet that is hidden or scrolled out of the strip.
QRect SpreadTabStrip::tabRect(int sheet1) const
{
    for (const Tab& t : layoutTabs())
        if (t.sheet == sheet1)
            return t.rect.intersected(rect());
    return {};
}

int SpreadTabStrip::sheetAt(const QPoint& pos) const
{
    // The shown sheet's tab is drawn over its neighbours: it wins where they overlap.
    const std::vector<Tab> tabs = layoutTabs();
    for (const Tab& t : tabs)
        if (t.sheet == m_sheet->activeSheet() && t.rect.contains(pos))
            return t.sheet;
    for (const Tab& t : tabs)
        if (t.rect.contains(pos) && pos.x() < width())
            return t.sheet;
    return 0;
}

// Returns 0 when the button would move nothing, which serves both to ignore the click and to draw
// the arrow disabled. With sheets 1 to 4, sheet 2 hidden and 3 leftmost, Previous gives 1 and Next
// gives 4.
int SpreadTabStrip::scrollTarget(Button b) const
{
    const int n = m_sheet->sheetCount(), left = leftSheet();
    // The start itself is not tested, so First and Last can begin just outside the range, at 0 and
    // n + 1.
    auto step = [&](int from, int dir) {
        for (int i = from + dir; i >= 1 && i <= n; i += dir)
            if (sheetShown(i))
                return i;
        return 0;
    };
    int target = 0;
    switch (b) {
    case First: target = step(0, 1); break;
    case Previous: target = step(left, -1); break;
    case Next: target = step(left, 1); break;
    case Last: target = step(n + 1, -1); break;
    }
    return target == left ? 0 : target;
}

bool SpreadTabStrip::selectSheet(int sheet1)
{
    const int old = m_sheet->activeSheet();
    if (sheet1 == old || !sheetShown(sheet1))
        return false;
    // A cell being edited is finished on its own sheet.
    if (beforeSheetSwitch)
        beforeSheetSwitch();
    // The result of notify is not used, so a handler's answer does not stop the switch. If
    // setActiveSheet then refuses, no SheetChanged follows.
    m_sheet->notify(SpreadMessage::SheetChanging, sheetNotifyValue(old, sheet1));
    if (!m_sheet->setActiveSheet(sheet1))
        return false;
    m_sheet->notify(SpreadMessage::SheetChanged, sheetNotifyValue(old, sheet1));
    update();
    emit sheetSelected(sheet1);
    return true;
}

bool SpreadTabStrip::scrollTabs(int newLeft1)
{
    // Compared with the tab really leftmost, not the stored setting, which may name a hidden
    // sheet. Scrolling leaves the active sheet as it is.
    const int old = leftSheet();
    if (newLeft1 == old || !sheetShown(newLeft1))
        return false;
    m_sheet->notify(SpreadMessage::TabScrolling, sheetNotifyValue(old, newLeft1));
    m_sheet->settings.tabStripLeftSheet = int16_t(newLeft1);
    m_sheet->notify(SpreadMessage::TabScrolled, sheetNotifyValue(old, newLeft1));
    update();
    return true;
}

QSize SpreadTabStrip::sizeHint() const
{
    const QFontMetrics fm(m_sheet->settings.tabStripFont);
    // The buttons are as wide as the strip is high, hence four heights, plus 80 pixels for tabs: a
    // font height of 14 gives 152 by 18.
    return QSize(4 * (fm.height() + 4) + 80, fm.height() + 4);
}

void SpreadTabStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // The base class ignores the press, so it passes on to the parent widget.
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    for (Button b : {First, Previous, Next, Last})
        if (buttonRect(b).contains(pos)) {
            if (const int target = scrollTarget(b))
                scrollTabs(target);
            event->accept();
            return;
        }
    if (const int s = sheetAt(pos))
        selectSheet(s);
    event->accept();
}

void SpreadTabStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));

    // Scroll buttons: a bar and a triangle for first and last, a triangle for the others.
    for (Button b : {First, Previous, Next, Last}) {
        const QRect r = buttonRect(b).adjusted(1, 1, -1, -1);
        const bool enabled = scrollTarget(b) != 0;
        p.setPen(pal.color(QPalette::Mid));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the rectangle's size, hence the shrinking.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QColor arrow = pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        p.setPen(Qt::NoPen);
        p.setBrush(arrow);
        // In a strip 18 pixels high the first button has cx = 8 and h = 4: tip at 6, base at 10,
        // bar at 4.
        const int cy = r.center().y(), h = std::max(2, r.height() / 4), cx = r.center().x();
        const bool toLeft = b == First || b == Previous;
        const int tip = toLeft ? cx - h / 2 : cx + h / 2, base = toLeft ? cx + h / 2 : cx - h / 2;
        const QPoint tri[3] = {QPoint(tip, cy), QPoint(base, cy - h), QPoint(base, cy + h)};
        p.drawPolygon(tri, 3);
        if (b == First || b == Last)
            p.fillRect(QRect(toLeft ? tip - 2 : tip + 1, cy - h, 1, 2 * h + 1), arrow);
    }

    // Tabs: the shown sheet's tab last, so that it lies over its neighbours.
    p.setClipRect(QRect(4 * buttonSize(), 0, width() - 4 * buttonSize(), height()));
    // Must be the font layoutTabs measures with, or the names would not fit their tabs.
    p.setFont(m_sheet->settings.tabStripFont);
    const std::vector<Tab> tabs = layoutTabs();
    auto drawTab = [&](const Tab& t, bool current) {
        const QRect r = t.rect.adjusted(0, 0, -1, -1);
        QPainterPath path;
        switch (m_sheet->settings.tabEnhancedShape) {
        case 0: // rounded
            // The top is raised by the corner radius, which puts the upper corners outside the
            // strip; the lower ones alone look round.
            path.addRoundedRect(QRectF(r).adjusted(1, -4, -1, 0), 4, 4);
            break;
        case 1: // square
            path.addRect(QRectF(r).adjusted(1, 0, -1, 0));
            break;
        default: // slanted sides
            path.moveTo(r.left(), r.top());
            path.lineTo(r.right(), r.top());
            path.lineTo(r.right() - kTabSlant, r.bottom());
            path.lineTo(r.left() + kTabSlant, r.bottom());
            path.closeSubpath();
            break;
        }
        p.setPen(pal.color(QPalette::Shadow));
        p.setBrush(pal.color(current ? QPalette::Base : QPalette::Button));
        p.drawPath(path);
        p.setPen(pal.color(current ? QPalette::Text : QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, m_sheet->sheetAt(t.sheet)->name);
    };
    // Points into tabs, and stays null when the active sheet has no tab in view.
    const Tab* current = nullptr;
    for (const Tab& t : tabs) {
        if (t.sheet == m_sheet->activeSheet())
            current = &t;
        else
            drawTab(t, false);
    }
    if (current)
        drawTab(*current, true);
}

} // namespace platform::spread
