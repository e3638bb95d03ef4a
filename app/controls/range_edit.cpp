#include "controls/range_edit.h"

#include "controls/record_field_bytes.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <cmath>
#include <cstring>

namespace fer {

void NotifyModified(QWidget* control, int wParam)
{
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<IRecordForm*>(w)) {
            form->WMModified(wParam);
            return;
        }
}

TEditRange::TEditRange(QWidget* parent) : QLineEdit(parent)
{
    resize(73, height());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_fSize = 4;
}

void TEditRange::pull()
{
    m_model.Text = text();
    m_model.SelStart = hasSelectedText() ? selectionStart() : cursorPosition();
    m_model.SelLength = int(selectedText().size());
    m_model.ReadOnly = isReadOnly();
}

void TEditRange::push()
{
    if (text() != m_model.Text)
        setText(m_model.Text);
    if (m_model.SelLength > 0)
        setSelection(m_model.SelStart, m_model.SelLength);
    else
        setCursorPosition(m_model.SelStart);
}

void TEditRange::SetCharType(TCharType kind)
{
    m_model.MaxLength = maxLength() == 32767 ? 0 : maxLength();
    pull();
    const int maxLen = m_model.MaxLength;
    m_model.SetCharType(kind);
    // The field's size, from the maximum length of this moment.
    if (IsTextKind(kind)) {
        if (aTransferFlag == TTansfertFlags::tfFieldOffset || kind != TCharType::tString)
            m_fSize = maxLen + 1;
        else
            m_fSize = maxLen >= 1 && maxLen <= 255 ? maxLen + 1 : 4;
    } else {
        // The number's length limit is the model's (it limits typing, never a text set).
        m_fSize = RecordFieldBytes::NumericSize(kind);
        setMaxLength(32767);
        setText(m_model.Text);
    }
}

void TEditRange::SetDecimals(int d)
{
    pull();
    m_model.SetDecimals(d);
    setText(m_model.Text);
}

void TEditRange::SetMinValue(long double v)
{
    pull();
    m_model.SetMinValue(v);
    setText(m_model.Text);
}

void TEditRange::SetMaxValue(long double v)
{
    pull();
    m_model.SetMaxValue(v);
    setText(m_model.Text);
}

long double TEditRange::AsFloat() const
{
    TRangeEditModel m = m_model;
    m.Text = text();
    return m.AsFloat();
}

qint64 TEditRange::AsInteger() const { return qint64(std::llround(double(AsFloat()))); }

void TEditRange::SetAsFloat(long double v) { setText(m_model.Format(v)); }

int TEditRange::Size() const { return CharType() == TCharType::tPChar ? 2 * m_fSize : m_fSize; }

const char* TEditRange::Refusal() const
{
    if (CharType() == TCharType::tString && aTransferFlag != TTansfertFlags::tfFieldOffset && m_fSize == 4)
        return "a text field without a maximum length of 1 to 255";
    return nullptr;
}

void TEditRange::TypeKey(QChar key)
{
    if (!numericActive()) {
        insert(QString(key));
        return;
    }
    pull();
    if (key.unicode() == 24) {
        QApplication::clipboard()->setText(selectedText());
        m_model.DeleteSelection();
    } else if (key.unicode() == 22) {
        m_model.Paste(QApplication::clipboard()->text());
    } else if (key.unicode() == 3) {
        QApplication::clipboard()->setText(selectedText());
        return;
    } else {
        m_model.KeyPress(key);
    }
    push();
}

void TEditRange::PressDelete()
{
    if (!numericActive()) {
        del();
        return;
    }
    pull();
    m_model.DeleteKey();
    push();
}

void TEditRange::keyPressEvent(QKeyEvent* e)
{
    if (!numericActive() || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Tab ||
        e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Home || e->key() == Qt::Key_End) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        TypeKey(QChar(3));
    } else if (e->matches(QKeySequence::Paste)) {
        TypeKey(QChar(22));
    } else if (e->matches(QKeySequence::Cut)) {
        TypeKey(QChar(24));
    } else if (e->key() == Qt::Key_Backspace) {
        TypeKey(QChar(8));
    } else if (e->key() == Qt::Key_Delete) {
        PressDelete();
    } else if (!e->text().isEmpty()) {
        for (QChar c : e->text())
            TypeKey(c);
    } else {
        QLineEdit::keyPressEvent(e);
    }
}

void TEditRange::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
    m_oldText = text();
    m_modifLocale = false;
}

void TEditRange::invalidEntry()
{
    if (OnInvalidEntry)
        OnInvalidEntry(this);
    else
        setFocus();
}

void TEditRange::leave()
{
    pull();
    const bool valid = m_model.CheckOnExit(m_oldText);
    push();
    if (!valid)
        invalidEntry();
    if (text() != m_oldText) {
        m_modifLocale = true;
        NotifyModified(this, 1);
    }
}

void TEditRange::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    leave();
}

void TEditRange::Loaded()
{
    if (!IsTextKind(CharType())) {
        m_oldText.clear();
        leave();
        pull();
        m_model.Reformat();
        push();
    }
    NotifyModified(this, 0);
}

bool TEditRange::SetFieldValue(const void* field)
{
    if (aTransferFlag == TTansfertFlags::tfFieldOffset) {
        m_buffer = QByteArray(static_cast<const char*>(field), Size());
        return true;
    }
    const int maxLen = IsTextKind(CharType()) && maxLength() != 32767 ? maxLength() : 0;
    QString shown;
    if (IsTextKind(CharType())) {
        shown = RecordFieldBytes::ReadText(CharType(), field, m_fSize, maxLen);
        if (CharType() == TCharType::tString && shown == QString(QChar(0xFF)))
            shown.clear();
    } else {
        bool blank = false;
        const long double v = RecordFieldBytes::ReadNumber(CharType(), field, blank);
        shown = blank ? QString() : m_model.Format(v);
    }
    setText(shown);
    return true;
}

bool TEditRange::GetFieldValue(void* field)
{
    if (aTransferFlag == TTansfertFlags::tfFieldOffset) {
        if (m_buffer.size() == Size())
            std::memcpy(field, m_buffer.constData(), size_t(Size()));
        return false;
    }
    if (IsTextKind(CharType())) {
        RecordFieldBytes::WriteText(CharType(), field, m_fSize, text());
        return !text().isEmpty() || ValidEmpty();
    }
    if (text().isEmpty()) {
        if (ValidEmpty())
            setText(QStringLiteral("0"));
        return false;
    }
    RecordFieldBytes::WriteNumber(CharType(), field, AsFloat());
    return true;
}

} // namespace fer
