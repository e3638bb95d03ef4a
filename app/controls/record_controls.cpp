/*
 * Provides the memo, check box, radio button and date picker that each stand for one record field,
 * and the walk that moves a whole record through a list of such controls. The walk keeps a running
 * offset: every transferred control reads or writes at that offset and then advances it by its
 * Size(), so the order of the list is the layout of the record. On gaining focus the controls
 * remember their value, and on losing it they call NotifyModified if it changed.
 */
#include "controls/record_controls.h"

#include "controls/range_edit.h"
#include "controls/record_field_bytes.h"
#include "helpers/fer_exceptions.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/rtl_errors.h"

#include <QFocusEvent>
#include <cmath>
#include <cstring>

namespace fer {

// ---------------------------------------------------------------- memo

TMemoOrvo::TMemoOrvo(QWidget* parent) : QPlainTextEdit(parent) { m_fSize = m_maxLength + 1; }

void TMemoOrvo::SetMemoType(TMemoType t)
{
    m_type = t;
    m_fSize = m_maxLength + 1;
}

void TMemoOrvo::SetMaxLength(int n)
{
    m_maxLength = n;
    // One more than the text limit: the length byte of an inline text, or the closing zero of a
    // zero-ended one.
    m_fSize = n + 1;
}

const char* TMemoOrvo::Refusal() const
{
    // An inline text keeps its length in a single byte, hence the upper bound of 255. The
    // zero-ended type has no such limit.
    if (m_type == TMemoType::tmString && (m_maxLength < 1 || m_maxLength > 255))
        return "a memo text without a maximum length of 1 to 255";
    return nullptr;
}

void TMemoOrvo::Loaded() { NotifyModified(this, 0); }

bool TMemoOrvo::SetFieldValue(const void* field)
{
    // A failed read is reported as false instead of leaving the method as an exception.
    try {
        const TCharType kind = m_type == TMemoType::tmPChar ? TCharType::tPChar : TCharType::tString;
        setPlainText(RecordFieldBytes::ReadText(kind, field, m_fSize, m_maxLength));
        return true;
    } catch (...) {
        return false;
    }
}

bool TMemoOrvo::GetFieldValue(void* field)
{
    const TCharType kind = m_type == TMemoType::tmPChar ? TCharType::tPChar : TCharType::tString;
    // The editor separates lines with a bare LF while the record holds CR LF, so each break counts
    // twice towards the size: "ab" and "cd" on two lines take 6 characters. An empty memo is still
    // written, but returns false as not entered.
    const QString text = toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
    RecordFieldBytes::WriteText(kind, field, m_fSize, text);
    return !text.isEmpty();
}

void TMemoOrvo::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    m_oldStrings = toPlainText().split(QLatin1Char('\n'));
    m_modifLocale = false;
}

void TMemoOrvo::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    const QStringList now = toPlainText().split(QLatin1Char('\n'));
    if (now.size() != m_oldStrings.size() || now != m_oldStrings) {
        m_modifLocale = true;
        NotifyModified(this, 1);
    }
}

// ---------------------------------------------------------------- check box, radio button

template <class Button>
bool TBoolControlOrvo<Button>::SetFieldValue(const void* field)
{
    // v starts at zero and only Size() bytes are copied in, so shorter fields are zero-extended;
    // Size() must not exceed the 4 bytes of v. Any non-zero value counts as checked, for instance
    // a two-byte field with all bits set.
    std::uint32_t v = 0;
    std::memcpy(&v, field, size_t(Size()));
    this->setChecked(v != 0);
    return true;
}

template <class Button>
bool TBoolControlOrvo<Button>::GetFieldValue(void* field)
{
    const std::uint32_t v = this->isChecked() ? 1 : 0;
    // All bytes are cleared before the first is set, so a checked two-byte field becomes 01 00.
    // Copying one byte of v relies on a little-endian machine, where the low byte comes first.
    std::memset(field, 0, size_t(Size()));
    std::memcpy(field, &v, 1);
    return true;
}

template <class Button>
void TBoolControlOrvo<Button>::focusInEvent(QFocusEvent* e)
{
    Button::focusInEvent(e);
    m_oldCheck = this->isChecked();
    m_modifLocale = false;
}

template <class Button>
void TBoolControlOrvo<Button>::focusOutEvent(QFocusEvent* e)
{
    Button::focusOutEvent(e);
    if (this->isChecked() != m_oldCheck) {
        m_modifLocale = true;
        NotifyModified(this, 1);
    }
}

// The member templates are defined in this source file, so these two instantiations are what other
// units link against; another button class needs its own line here.
template class TBoolControlOrvo<QCheckBox>;
template class TBoolControlOrvo<QRadioButton>;

// ---------------------------------------------------------------- date picker

namespace {

QString ShortDateFormat() { return platform::FormatSettings().ShortDateFormat; }

// A date read in the order of the short date format's day, month and year; EConvertError
// when the text is no date.
platform::TDateTime ParseShortDate(const QString& text)
{
    // The order comes from the first appearance of each letter, so "dd/mm/yyyy" gives d, m, y. The
    // text is cut at anything that is not a digit, whichever separator it uses.
    const QString fmt = ShortDateFormat().toLower();
    QList<QChar> order;
    for (QChar c : fmt)
        if ((c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y')) && !order.contains(c))
            order << c;
    QStringList parts;
    QString cur;
    for (QChar c : text) {
        if (c.isDigit()) {
            cur += c;
        } else if (!cur.isEmpty()) {
            parts << cur;
            cur.clear();
        }
    }
    if (!cur.isEmpty())
        parts << cur;
    if (parts.size() != 3 || order.size() != 3)
        throw platform::EConvertError(QStringLiteral("'%1' n'est pas une date correcte").arg(text));
    int d = 0, m = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
        const int v = parts.at(i).toInt();
        if (order.at(i) == QLatin1Char('d'))
            d = v;
        else if (order.at(i) == QLatin1Char('m'))
            m = v;
        else
            y = parts.at(i).size() <= 2 ? (v < 50 ? 2000 + v : 1900 + v) : v;
    }
    platform::TDateTime out = 0;
    if (!platform::TryEncodeDate(y, m, d, out))
        throw platform::EConvertError(QStringLiteral("'%1' n'est pas une date correcte").arg(text));
    return out;
}

} // namespace

TDateTimeOrvo::TDateTimeOrvo(QWidget* parent) : QDateEdit(parent) {}

int TDateTimeOrvo::Size() const
{
    // A date value is an 8-byte double. As text it is a length byte plus 10 or 8 characters,
    // depending on a four-digit year. The format is read at each call, so changing it shifts every
    // field that follows in the record.
    if (DateTimeType == TDateTransfer::dtDate)
        return 8;
    return ShortDateFormat().contains(QStringLiteral("yyyy"), Qt::CaseInsensitive) ? 11 : 9;
}

void TDateTimeOrvo::Loaded() { NotifyModified(this, 0); }

bool TDateTimeOrvo::SetFieldValue(const void* field)
{
    if (DateTimeType == TDateTransfer::dtDate) {
        double v = 0;
        std::memcpy(&v, field, 8);
        setDate(platform::DateTimeToQDate(v));
        return true;
    }
    // The date as the short date format writes it, inline (length byte first).
    const QString text = RecordFieldBytes::ReadText(TCharType::tString, field, Size(), Size() - 1);
    // A text that is no date raises EConvertError out of this method, so a walk in progress stops
    // at this control.
    const platform::TDateTime d = ParseShortDate(text);
    setDate(platform::DateTimeToQDate(d));
    return true;
}

bool TDateTimeOrvo::GetFieldValue(void* field)
{
    const double v = platform::QDateToDateTime(date());
    if (DateTimeType == TDateTransfer::dtDate)
        std::memcpy(field, &v, 8);
    else
        RecordFieldBytes::WriteText(TCharType::tString, field, Size(), platform::DateToStr(v));
    return !text().isEmpty();
}

void TDateTimeOrvo::focusInEvent(QFocusEvent* e)
{
    QDateEdit::focusInEvent(e);
    m_oldDate = platform::QDateToDateTime(date());
    m_modifLocale = false;
}

void TDateTimeOrvo::focusOutEvent(QFocusEvent* e)
{
    QDateEdit::focusOutEvent(e);
    if (platform::QDateToDateTime(date()) != m_oldDate) {
        m_modifLocale = true;
        NotifyModified(this, 1);
    }
}

// ---------------------------------------------------------------- walk

TRecordControlWalk::TRecordControlWalk(const QList<IRecordControl*>& controls) : m_controls(controls)
{
    // Refusing here means a walk is not built with a control whose field size is unusable.
    // Controls marked tfNoTransfer are exempt, as the walk passes over them; the message counts
    // controls from 1.
    for (int i = 0; i < controls.size(); ++i)
        if (const char* why = controls.at(i)->Refusal(); why && controls.at(i)->TransferFlag() != TTansfertFlags::tfNoTransfer) {
            const auto* w = dynamic_cast<const QObject*>(controls.at(i));
            throw EFerError(QStringLiteral("Contrôle %1 (%2) : %3")
                                .arg(i + 1)
                                .arg(w ? w->objectName() : QString(), QString::fromLatin1(why)));
        }
}

// Fields follow each other without gaps: sizes 1, 11 and 8 start at offsets 0, 1 and 12 and give
// 20. Controls marked tfNoTransfer take up no space.
std::size_t TRecordControlWalk::Extent() const
{
    std::size_t n = 0;
    for (IRecordControl* c : m_controls)
        if (c->TransferFlag() != TTansfertFlags::tfNoTransfer)
            n += std::size_t(c->Size());
    return n;
}

void TRecordControlWalk::RecordToControls(const void* record, std::size_t size) const
{
    const auto* p = static_cast<const std::uint8_t*>(record);
    std::size_t pos = 0;
    for (IRecordControl* c : m_controls) {
        if (c->TransferFlag() == TTansfertFlags::tfNoTransfer)
            continue;
        // Stops at the first field that does not fit whole, so nothing is read past size. With the
        // sizes 1, 11 and 8 and a record of 15 bytes, the third control keeps what it shows.
        if (pos >= size || pos + std::size_t(c->Size()) > size)
            break;
        c->SetFieldValue(p + pos);
        pos += std::size_t(c->Size());
    }
}

bool TRecordControlWalk::ControlsToRecord(void* record, std::size_t size) const
{
    auto* p = static_cast<std::uint8_t*>(record);
    std::size_t pos = 0;
    bool all = true;
    for (IRecordControl* c : m_controls) {
        if (c->TransferFlag() == TTansfertFlags::tfNoTransfer)
            continue;
        if (pos >= size || pos + std::size_t(c->Size()) > size)
            break;
        // A control without an entry makes the result false, unless it is marked tfFieldOffset.
        // The walk still goes on, so the fields after it are written too.
        if (!c->GetFieldValue(p + pos) && c->TransferFlag() != TTansfertFlags::tfFieldOffset)
            all = false;
        pos += std::size_t(c->Size());
    }
    return all;
}

} // namespace fer
