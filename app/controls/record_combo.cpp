/*
 * Ties a combo box and a list box to one record field each, keeping the full item list apart from
 * the shown one so that a mask can hide items. The combo moves either an item number or a value,
 * as byValue() decides; its numeric typing is worked out in a range edit model that is loaded from
 * the widget before each step and copied back after it. Both controls snapshot their text on
 * gaining focus and call NotifyModified on losing it if the text differs. The combo's maximum
 * length has to be set before its kind, because the field size is computed when the kind is set.
 */
#include "controls/record_combo.h"

#include "controls/range_edit.h"
#include "controls/record_field_bytes.h"
#include "platform/rtl/float_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstring>

namespace fer {

namespace {

// CR LF is replaced before a lone CR, or each Windows line end would give two breaks. Only one
// empty line at the end is dropped: "A\r\nB\r\n" gives A and B, while "A\n\n" gives A and an empty
// item.
QStringList LinesOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// ---------------------------------------------------------------- edit settings

void TMEdit::sync(bool before)
{
    // The widget owns the text and the maximum length, so the model is refreshed from it before
    // every settings change; otherwise the model would reformat a stale text. Clearing
    // ReformatEmpty keeps an empty edit part from being filled in by a change of kind or bounds.
    if (before) {
        m_model.MaxLength = m_owner->MaxLength();
        m_model.Text = m_owner->currentText();
        m_model.ReformatEmpty = false;
        return;
    }
    m_owner->SetMaxLength(m_model.MaxLength);
    if (m_owner->isEditable())
        m_owner->setEditText(m_model.Text);
}

// Only a numeric kind copies the reformatted text back; for a text kind the combo keeps its own
// text. subTypeChanged() comes last because it reads the new kind from the model.
void TMEdit::SetSubType(TCharType kind)
{
    sync(true);
    m_model.SetCharType(kind);
    if (!IsTextKind(kind))
        sync(false);
    m_owner->subTypeChanged();
}

void TMEdit::SetDecimals(int d)
{
    sync(true);
    m_model.SetDecimals(d);
    sync(false);
}

void TMEdit::SetMinValue(long double v)
{
    sync(true);
    m_model.SetMinValue(v);
    sync(false);
}

void TMEdit::SetMaxValue(long double v)
{
    sync(true);
    m_model.SetMaxValue(v);
    sync(false);
}

// ---------------------------------------------------------------- combo box

TComboBoxOrvo::TComboBoxOrvo(QWidget* parent) : QComboBox(parent), m_edit(this)
{
    setEditable(false);
    // Only changes made while the combo has the focus mark it as modified, so filling it from a
    // record or a new list without the focus leaves the flag alone.
    QObject::connect(this, &QComboBox::currentTextChanged, this, [this](const QString&) {
        if (hasFocus())
            m_modifLocale = true;
    });
}

void TComboBoxOrvo::SetMaxLength(int n)
{
    m_maxLength = n;
    // The limit is passed on only while a line edit exists; m_maxLength keeps it for later. 0
    // means no limit for this class, hence 32767, the default of QLineEdit.
    if (isEditable())
        lineEdit()->setMaxLength(n > 0 ? n : 32767);
}

void TComboBoxOrvo::installEditFilter()
{
    if (isEditable() && lineEdit())
        lineEdit()->installEventFilter(this);
}

void TComboBoxOrvo::SetDropDownList(bool on)
{
    setEditable(!on);
    // Turning editing on creates a new line edit, which has neither the filter nor the length
    // limit, so both are applied again. Going back to a plain list leaves the transfer mode at
    // tfCValue until SetSDownListTransfer changes it.
    if (!on) {
        m_transfer = TComboDownListTransfer::tfCValue;
        installEditFilter();
        SetMaxLength(m_maxLength);
    }
}

void TComboBoxOrvo::SetSDownListTransfer(TComboDownListTransfer t)
{
    if (DropDownList())
        m_transfer = t;
}

// Derives the field size from the kind and the current maximum length. With a maximum of 10,
// tPChar takes 22 bytes (10 UTF-16 units and the zero), tPAnsiChar 11 and tString 11 (length byte
// first).
void TComboBoxOrvo::subTypeChanged()
{
    const TCharType k = m_edit.aSubType();
    switch (k) {
    case TCharType::tPChar: m_fSize = 2 * m_maxLength + 2; break;
    case TCharType::tPAnsiChar: m_fSize = m_maxLength + 1; break;
    case TCharType::tString: m_fSize = m_maxLength >= 1 && m_maxLength <= 255 ? m_maxLength + 1 : 4; break;
    default: m_fSize = RecordFieldBytes::NumericSize(k); break;
    }
    // Kinds other than tByte and tSmallInt are switched to transfer by value here. A drop-down
    // list that is to store a tInteger rank therefore needs SetSDownListTransfer after SetSubType,
    // not before.
    if (k != TCharType::tByte && k != TCharType::tSmallInt)
        m_transfer = TComboDownListTransfer::tfCValue;
}

int TComboBoxOrvo::Size() const { return m_fSize; }

const char* TComboBoxOrvo::Refusal() const
{
    if (m_edit.aSubType() == TCharType::tString && m_fSize == 4 && byValue())
        return "a text field without a maximum length of 1 to 255";
    return nullptr;
}

void TComboBoxOrvo::Loaded()
{
    // The full list is copied from the items now in the widget, so this must run while no item is
    // hidden.
    m_baseItems.clear();
    for (int i = 0; i < count(); ++i)
        m_baseItems << itemText(i);
    if (count() > 0)
        setCurrentIndex(0);
}

// A text that is no longer in the list falls back to the first item; an empty list gets no
// selection.
void TComboBoxOrvo::selectText(const QString& text)
{
    const int i = findText(text, Qt::MatchExactly);
    setCurrentIndex(i >= 0 ? i : (count() > 0 ? 0 : -1));
}

void TComboBoxOrvo::ChangeListe(const QString& TheStrings)
{
    if (TheStrings.isEmpty())
        return;
    const QString previous = currentText();
    try {
        // 1.
        m_mask.reset();
        // 2.
        QString t = TheStrings;
        if (t.startsWith(QLatin1Char('\t')))
            t[0] = QLatin1Char(' ');
        // Trimming comes before the tabs become line breaks, so tabs at either end make no empty
        // items: "\tA\tB\t" gives A and B. Two tabs in a row inside the text still give an empty
        // item between them.
        t = t.trimmed();
        t.replace(QLatin1Char('\t'), QLatin1Char('\n'));
        // 3.
        const QStringList lines = LinesOf(t);
        clear();
        addItems(lines);
        m_baseItems = lines;
        // 4.
        if (DropDownList() || previous.isEmpty())
            selectText(previous);
    } catch (...) {
        // 5.
        clear();
    }
}

void TComboBoxOrvo::SetLstMasque(const TLstMasque& Mask)
{
    // 1.
    if (Mask == m_mask)
        return;
    // 2.
    const QString remembered = currentText();
    clear();
    if (Mask.any()) {
        // 3.
        for (int i = 0; i < m_baseItems.size(); ++i) {
            const int number = numberOf(i);
            // With ListBasedZero false the first item is number 1, so a mask of {1, 3} over A, B,
            // C, D leaves B and D. Numbers from 256 up have no bit and stay visible.
            if (number < 256 && number >= 0 && Mask.test(size_t(number)))
                continue;
            addItem(m_baseItems.at(i));
        }
    } else if (m_mask.any()) {
        // 4. Every item shown again.
        addItems(m_baseItems);
    }
    // 5.
    selectText(remembered);
    // 6.
    m_mask = Mask;
}

// Positions are matched by item text, so equal texts resolve to the first of them. With A, B, C, D
// and A and C hidden, visible 1 (D) maps to full 3, and full 3 back to visible 1. A hidden or
// unknown item gives 0, the same answer as for the first position.
int TComboBoxOrvo::GetTrueIndex(int Sel, bool OnSet) const
{
    if (Sel < 0)
        return 0;
    if (m_mask.none())
        return Sel;
    if (OnSet) {
        if (Sel >= m_baseItems.size())
            return 0;
        const int i = findText(m_baseItems.at(Sel), Qt::MatchExactly);
        return i < 0 ? 0 : i;
    }
    if (Sel >= count())
        return 0;
    const int i = int(m_baseItems.indexOf(itemText(Sel)));
    return i < 0 ? 0 : i;
}

bool TComboBoxOrvo::GetFieldValue(void* field)
{
    const TCharType k = m_edit.aSubType();
    if (byValue()) {
        const QString text = currentText();
        if (IsTextKind(k)) {
            // WriteText is given a count of characters with the closing zero for tPChar, where two
            // bytes make one unit, and a count of bytes for the other text kinds.
            const int units = k == TCharType::tPChar ? m_fSize / 2 : m_fSize;
            RecordFieldBytes::WriteText(k, field, units, text);
        } else if (!text.isEmpty()) {
            // Works on a copy, so the model's own text is untouched. AsFloat() throws before
            // anything is written when the text is no number; the field then keeps its bytes, as
            // it does for an empty text.
            TRangeEditModel m = m_edit.Model();
            m.Text = text;
            try {
                RecordFieldBytes::WriteNumber(k, field, m.AsFloat());
            } catch (...) {
            }
        }
        return true;
    }
    // The number stored is that of the full list, not the visible row: D shown at row 1 behind
    // hidden A and C has full position 3 and is stored as 4, or 3 with ListBasedZero. No selection
    // stores the first item's number.
    const int position = currentIndex() < 0 ? 0 : GetTrueIndex(currentIndex(), false);
    const qint64 v = position + (ListBasedZero ? 0 : 1);
    switch (k) {
    case TCharType::tByte: RecordFieldBytes::WriteNumber(TCharType::tByte, field, v); break;
    case TCharType::tSmallInt: RecordFieldBytes::WriteNumber(TCharType::tSmallInt, field, v); break;
    case TCharType::tInteger: RecordFieldBytes::WriteNumber(TCharType::tInteger, field, v); break;
    default: break;
    }
    return true;
}

bool TComboBoxOrvo::SetFieldValue(const void* field)
{
    const TCharType k = m_edit.aSubType();
    if (byValue()) {
        QString text;
        bool blank = false;
        long double v = 0;
        if (IsTextKind(k)) {
            const int units = k == TCharType::tPChar ? m_fSize / 2 : m_fSize;
            text = RecordFieldBytes::ReadText(k, field, units, m_maxLength);
        } else {
            v = RecordFieldBytes::ReadNumber(k, field, blank);
        }
        // The value has to be spelled exactly as the item is for findText to match, so the
        // formatting depends on the kind. A blank field or a value without an item leaves the list
        // with no selection.
        if (DropDownList()) {
            QString wanted = text;
            if (!IsTextKind(k) && !blank) {
                if (k == TCharType::tInteger)
                    wanted = QString::number(qint64(v));
                else if (k == TCharType::tSingle)
                    wanted = platform::FloatToStrGeneral(double(v), std::max(1, m_maxLength - 1));
                else
                    wanted = m_edit.Format(v);
            }
            setCurrentIndex(blank ? -1 : findText(wanted, Qt::MatchExactly));
        } else {
            setEditText(blank ? QString() : (IsTextKind(k) ? text : m_edit.Format(v)));
        }
        return true;
    }
    bool blank = false;
    qint64 n = 0;
    switch (k) {
    case TCharType::tByte:
    case TCharType::tSmallInt:
    case TCharType::tInteger: n = qint64(RecordFieldBytes::ReadNumber(k, field, blank)); break;
    default: return true;
    }
    // Reverses the rank: a stored 4 is full position 3, then looked up among the visible items. A
    // number out of range or of a hidden item shows the first visible item, and GetFieldValue
    // would then store that item's number.
    const int full = int(n) - (ListBasedZero ? 0 : 1);
    int visible = -1;
    if (full >= 0 && full < m_baseItems.size())
        visible = findText(m_baseItems.at(full), Qt::MatchExactly);
    setCurrentIndex(visible >= 0 ? visible : (count() > 0 ? 0 : -1));
    return true;
}

void TComboBoxOrvo::TypeKey(QChar key)
{
    QLineEdit* e = lineEdit();
    if (!e)
        return;
    TRangeEditModel& m = m_edit.Model();
    m.Text = e->text();
    // QLineEdit reports a selection start of -1 when nothing is selected, so the caret position
    // stands in for it.
    m.SelStart = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    m.SelLength = int(e->selectedText().size());
    m.ReadOnly = false;
    if (key.unicode() == 24) {
        QApplication::clipboard()->setText(e->selectedText());
        m.DeleteSelection();
    } else if (key.unicode() == 22) {
        m.Paste(QApplication::clipboard()->text());
    } else if (key.unicode() == 3) {
        QApplication::clipboard()->setText(e->selectedText());
        return;
    } else {
        m.KeyPress(key);
    }
    // setText() moves the caret to the end, so the selection or caret computed by the model has to
    // be restored afterwards.
    e->setText(m.Text);
    if (m.SelLength > 0)
        e->setSelection(m.SelStart, m.SelLength);
    else
        e->setCursorPosition(m.SelStart);
    m_modifLocale = true;
}

bool TComboBoxOrvo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && !IsTextKind(m_edit.aSubType())) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Keys that move the caret, leave the field or confirm are not edits and go on to the
        // default handling.
        if (ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter ||
            ke->key() == Qt::Key_Left || ke->key() == Qt::Key_Right || ke->key() == Qt::Key_Home ||
            ke->key() == Qt::Key_End || ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down)
            return QComboBox::eventFilter(watched, event);
        if (ke->matches(QKeySequence::Copy))
            TypeKey(QChar(3));
        else if (ke->matches(QKeySequence::Paste))
            TypeKey(QChar(22));
        else if (ke->matches(QKeySequence::Cut))
            TypeKey(QChar(24));
        else if (ke->key() == Qt::Key_Backspace)
            TypeKey(QChar(8));
        else if (ke->key() == Qt::Key_Delete) {
            TRangeEditModel& m = m_edit.Model();
            QLineEdit* e = lineEdit();
            m.Text = e->text();
            m.SelStart = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
            m.SelLength = int(e->selectedText().size());
            m.DeleteKey();
            e->setText(m.Text);
            e->setCursorPosition(m.SelStart);
        } else {
            for (QChar c : ke->text())
                TypeKey(c);
        }
        // Reporting the event as handled keeps the line edit from inserting the same character a
        // second time.
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void TComboBoxOrvo::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    m_oldText = currentText();
    m_modifLocale = false;
}

void TComboBoxOrvo::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (currentText() != m_oldText) {
        m_modifLocale = true;
        NotifyModified(this, 1);
    }
}

// ---------------------------------------------------------------- list box

TListBoxOrvo::TListBoxOrvo(QWidget* parent) : QListWidget(parent) {}

void TListBoxOrvo::Loaded()
{
    m_baseItems.clear();
    for (int i = 0; i < count(); ++i)
        m_baseItems << item(i)->text();
}

QString TListBoxOrvo::currentText() const { return currentItem() ? currentItem()->text() : QString(); }

// Unlike the combo box, tabs do not separate items here, and an empty text empties the list.
void TListBoxOrvo::ChangeListe(const QString& TheStrings)
{
    const QString previous = currentText();
    try {
        m_mask.reset();
        const QStringList lines = LinesOf(TheStrings);
        clear();
        addItems(lines);
        m_baseItems = lines;
        const QList<QListWidgetItem*> found = findItems(previous, Qt::MatchExactly);
        setCurrentRow(!found.isEmpty() ? row(found.first()) : (count() > 0 ? 0 : -1));
    } catch (...) {
        clear();
    }
}

void TListBoxOrvo::SetLstMasque(const TLstMasque& Mask)
{
    if (Mask == m_mask)
        return;
    const QString remembered = currentText();
    clear();
    if (Mask.any()) {
        for (int i = 0; i < m_baseItems.size(); ++i)
            if (i >= 256 || !Mask.test(size_t(i)))
                addItem(m_baseItems.at(i));
        m_mask = Mask;
    } else if (m_mask.any()) {
        // ChangeListe also resets m_mask, which is why only the branch above assigns it.
        ChangeListe(m_baseItems.join(QLatin1Char('\n')));
    }
    const QList<QListWidgetItem*> found = findItems(remembered, Qt::MatchExactly);
    setCurrentRow(!found.isEmpty() ? row(found.first()) : (count() > 0 ? 0 : -1));
}

bool TListBoxOrvo::GetFieldValue(void* field)
{
    const std::int16_t v = std::int16_t(std::max(0, currentRow()) + (ListBasedZero ? 0 : 1));
    // Copied bytewise because a field in a packed record need not be aligned for a 16-bit access.
    // With no current row the first row's number is stored.
    std::memcpy(field, &v, 2);
    return true;
}

bool TListBoxOrvo::SetFieldValue(const void* field)
{
    std::int16_t v = 0;
    std::memcpy(&v, field, 2);
    setCurrentRow(v - (ListBasedZero ? 0 : 1));
    return true;
}

void TListBoxOrvo::focusInEvent(QFocusEvent* e)
{
    QListWidget::focusInEvent(e);
    m_oldText = currentText();
    m_modifLocale = false;
}

void TListBoxOrvo::focusOutEvent(QFocusEvent* e)
{
    QListWidget::focusOutEvent(e);
    if (currentText() != m_oldText) {
        m_modifLocale = true;
        NotifyModified(this, 1);
    }
}

} // namespace fer
