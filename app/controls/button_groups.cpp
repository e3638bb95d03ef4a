/*
 * Shows a list of captions as check boxes or radio buttons in columns, and keeps the chosen index,
 * plus a 64-bit set for check groups, alongside the buttons. Changes of items or mask go through
 * UpdateButtons, which matches the buttons to the items and ends in ArrangeButtons for masking and
 * geometry. The event filter sees input before the buttons do and can swallow it; accepted clicks
 * reach ButtonClicked, which updates the state and then calls the handlers. m_reading puts this
 * work off until EndReading, m_updating marks check changes made by the code, and m_inClick stops
 * a click from being handled inside another.
 */
#include "controls/button_groups.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

namespace fer {

TButtonGroupEx::TButtonGroupEx(bool checks, QWidget* parent) : QWidget(parent), m_checks(checks) {}

TButtonGroupEx::~TButtonGroupEx() = default;

void TButtonGroupEx::SetItems(const QStringList& items)
{
    m_items = items;
    // While reading, the index may arrive before the items; limiting it against an empty list
    // would turn it into -1.
    if (m_reading)
        return;
    // Dropping from 5 items to 3 moves index 4 to 2, and an empty list gives -1, no choice.
    m_itemIndex = std::min(m_itemIndex, int(m_items.size()) - 1);
    UpdateButtons();
}

void TButtonGroupEx::SetItemIndex(int n)
{
    if (m_reading) {
        m_itemIndex = n;
        return;
    }
    n = std::clamp(n, -1, int(m_items.size()) - 1);
    if (n == m_itemIndex)
        return;
    // The old button is unchecked by hand, because the radio buttons are created without
    // auto-exclusion.
    m_updating = true;
    if (m_itemIndex >= 0 && m_itemIndex < m_buttons.size())
        m_buttons.at(m_itemIndex)->setChecked(false);
    m_itemIndex = n;
    if (n >= 0 && n < m_buttons.size())
        m_buttons.at(n)->setChecked(true);
    m_updating = false;
}

void TButtonGroupEx::SetColumns(int n)
{
    // The lower limit of 1 also keeps the divisions by m_columns valid.
    n = std::clamp(n, 1, 16);
    if (n == m_columns)
        return;
    m_columns = n;
    ArrangeButtons();
    update();
}

void TButtonGroupEx::SetLstMask(TLstMask mask)
{
    if (mask == m_mask)
        return;
    m_mask = mask;
    UpdateButtons();
}

void TButtonGroupEx::SetShowMaskedItems(bool on) { m_showMasked = on; }

void TButtonGroupEx::SetWithBorder(bool on)
{
    if (on == m_withBorder)
        return;
    m_withBorder = on;
    update();
}

void TButtonGroupEx::SetCaption(const QString& c)
{
    m_caption = c;
    update();
}

void TButtonGroupEx::EndReading()
{
    m_reading = false;
    UpdateButtons();
}

void TButtonGroupEx::UpdateButtons()
{
    // 1. One button per item, at most 64.
    while (m_buttons.size() < m_items.size() && m_buttons.size() < 64) {
        // The limit of 64 matches the mask and the set, which have one bit per item.
        QAbstractButton* b = m_checks ? static_cast<QAbstractButton*>(new QCheckBox(this))
                                      : static_cast<QAbstractButton*>(new QRadioButton(this));
        const int index = int(m_buttons.size());
        b->setProperty("tag", index);
        // With auto-exclusion Qt would not let the checked radio button be unchecked, yet a group
        // may have no choice at all, for index -1 or a masked item.
        if (!m_checks)
            b->setAutoExclusive(false);
        b->hide();
        b->installEventFilter(this);
        // The captured index stays right because buttons are added and removed only at the end of
        // the list.
        QObject::connect(b, &QAbstractButton::clicked, this, [this, index](bool) { ButtonClicked(index); });
        m_buttons.append(b);
    }
    while (m_buttons.size() > m_items.size()) {
        // The filter goes first: a button being destroyed still sends events.
        QAbstractButton* b = m_buttons.takeLast();
        b->removeEventFilter(this);
        delete b;
    }
    // 2.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setText(m_items.at(i));
    // 3.
    if (m_itemIndex >= 0 && m_itemIndex < m_buttons.size()) {
        // A radio group ends with exactly the chosen button checked; a check group gets its item
        // checked and the others are left alone.
        m_updating = true;
        for (int i = 0; i < m_buttons.size() && !m_checks; ++i)
            m_buttons.at(i)->setChecked(i == m_itemIndex);
        if (m_checks)
            m_buttons.at(m_itemIndex)->setChecked(true);
        m_updating = false;
    }
    // 4.
    ArrangeButtons();
    updateGeometry();
    update();
}

void TButtonGroupEx::ArrangeButtons()
{
    if (m_reading || m_buttons.isEmpty())
        return;
    // 1.
    const int tm = fontMetrics().height();
    // 2.
    int N = 0;
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_showMasked || (isEnabled() && !Masked(i)))
            ++N;
    if (N == 0)
        return;
    // Rows are rounded up: 7 visible buttons in 3 columns need (7 + 2) / 3 = 3 rows.
    const int R = (N + m_columns - 1) / m_columns;
    const int W = (width() - 10) / m_columns;
    const int H = height() - tm - 5;
    const int h = H / R;
    // Half of the pixels left over by the row height goes above the first row. At height 120 with
    // a 16-pixel font and 4 rows, H is 99, h is 24, and the 3 spare pixels make T = 1 + 17 = 18.
    const int T = (H % R) / 2 + tm + 1;
    // 3.
    int k = 0;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QAbstractButton* b = m_buttons.at(i);
        b->setLayoutDirection(layoutDirection());
        const bool enabled = isEnabled() && !Masked(i);
        b->setEnabled(enabled);
        if (!enabled && b->isChecked()) {
            m_updating = true;
            b->setChecked(false);
            m_updating = false;
        }
        const bool visible = m_showMasked || enabled;
        b->setVisible(visible);
        if (!visible)
            continue;
        // Buttons run down a column before the next one starts: with 3 rows, k = 4 is the second
        // row of the second column. k counts visible buttons only, so hidden ones leave no gap.
        int left = (k / R) * W + 8;
        if (layoutDirection() == Qt::RightToLeft)
            left = width() - left - W;
        // 4.
        b->setGeometry(left, (k % R) * h + T, W, h);
        ++k;
    }
}

QSize TButtonGroupEx::sizeHint() const
{
    const int tm = fontMetrics().height();
    int n = 0, w = 0, h = tm;
    for (int i = 0; i < m_buttons.size(); ++i) {
        // Must skip the same buttons as ArrangeButtons, or the hint would not fit the layout.
        if (!m_showMasked && (!isEnabled() || Masked(i)))
            continue;
        ++n;
        const QSize b = m_buttons.at(i)->sizeHint();
        w = std::max(w, b.width());
        h = std::max(h, b.height());
    }
    const int rows = n == 0 ? 0 : (n + m_columns - 1) / m_columns;
    const int captionWidth = m_caption.isEmpty() ? 0 : fontMetrics().horizontalAdvance(m_caption) + 16;
    // The 10 and the tm + 5 are the margins that ArrangeButtons takes off the width and the
    // height.
    return {std::max(10 + m_columns * (w + 8), captionWidth), tm + 5 + rows * (h + 2)};
}

void TButtonGroupEx::ButtonClicked(int i)
{
    if (m_updating || m_inClick)
        return;
    m_inClick = true;
    m_itemIndex = i;
    if (!m_checks) {
        // Clicking a radio button that is already checked turns it off, as auto-exclusion is
        // disabled; this loop turns it on again.
        m_updating = true;
        for (int j = 0; j < m_buttons.size(); ++j)
            m_buttons.at(j)->setChecked(j == i);
        m_updating = false;
    }
    if (OnChange)
        OnChange(this);
    if (OnClick)
        OnClick(this);
    m_inClick = false;
}

bool TButtonGroupEx::eventFilter(QObject* watched, QEvent* event)
{
    const bool ours = std::any_of(m_buttons.cbegin(), m_buttons.cend(),
                                  [watched](const QAbstractButton* b) { return b == watched; });
    if (!ours)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // A click changes a button only when the group may be modified.
        if (!CanModify())
            return true;
        break;
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (OnKeyDown)
            OnKeyDown(this, ke->key());
        if (!ke->text().isEmpty()) {
            QChar c = ke->text().at(0);
            if (OnKeyPress)
                OnKeyPress(this, c);
            // Tested after OnKeyPress, which receives c by reference and may have changed it.
            // Space is held back here because it would toggle the button.
            if ((c == QLatin1Char(' ') || c == QChar(8)) && !CanModify())
                return true;
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void TButtonGroupEx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int th = fontMetrics().height();
    // The frame starts about half a text line down, so that the caption sits across its top edge.
    const QRect frame(QPoint(0, th / 2 - 1), QPoint(width() - 1, height() - 1));
    if (m_withBorder) {
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    if (!m_caption.isEmpty()) {
        const int x = m_withBorder ? 8 : 0;
        const QRect text(x, 0, fontMetrics().horizontalAdvance(m_caption) + 2, th);
        // Clears the frame line behind the caption, so it has to come after the frame is drawn.
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    }
}

void TButtonGroupEx::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ArrangeButtons();
}

void TButtonGroupEx::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Both the enabled state and the font height enter into the layout.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange)
        ArrangeButtons();
}

void TCheckGroupEx::SetValue(std::uint64_t set)
{
    m_value = set;
    // A set of 5 checks items 0 and 2. setChecked() does not emit clicked, so neither
    // ButtonClicked nor the handlers run. The test on 64 keeps the shift within the width of the
    // set.
    for (int i = 0; i < ButtonCount(); ++i)
        Button(i)->setChecked(i < 64 && ((set >> i) & 1));
}

QString TCheckGroupEx::CheckedText() const
{
    QStringList names;
    for (int i = 0; i < ButtonCount(); ++i)
        if (Button(i)->isChecked())
            names << Button(i)->text();
    return names.join(QLatin1Char(';'));
}

void TCheckGroupEx::SetCheckedText(const QString& text)
{
    for (int i = 0; i < ButtonCount(); ++i)
        Button(i)->setChecked(false);
    m_value = 0;
    if (!text.trimmed().isEmpty()) {
        // Case and surrounding blanks are ignored, unknown names are skipped, and of two items
        // with the same caption the first is taken. For items A, B, C the text "c; a" gives the
        // set 5.
        for (const QString& part : text.split(QLatin1Char(';'))) {
            const QString name = part.trimmed();
            for (int i = 0; i < ButtonCount(); ++i)
                if (Button(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
                    Button(i)->setChecked(true);
                    m_value |= std::uint64_t(1) << i;
                    break;
                }
        }
    }
    UpdateButtons();
}

void TCheckGroupEx::ButtonClicked(int i)
{
    if (Updating())
        return;
    // The set is updated before the base class calls the handlers, so they read the new Value():
    // with 5 stored, checking item 1 gives 7.
    if (i < 64) {
        if (Button(i)->isChecked())
            m_value |= std::uint64_t(1) << i;
        else
            m_value &= ~(std::uint64_t(1) << i);
    }
    TButtonGroupEx::ButtonClicked(i);
}

} // namespace fer
