/*
 * Translates cell contents between the text a cell shows, its unformatted value and the one stored
 * string, choosing the route by the Typ of the cell type. Incoming text goes through dataToStored
 * or valueToStored, which answer none for a refused text and an empty string for an emptied cell.
 * Outgoing text goes through storedToData or storedToValue, which hand back the stored string when
 * they cannot read it. convertStored chains both directions when a cell changes type. The code
 * keeps no state of its own: signs and the two-digit year rule arrive in TextContext, limits and
 * formats in TSS_CellType.
 */
#include "platform/spread/cell_text.h"

#include <charconv>

#include <QDate>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <limits>

namespace platform::spread {

double toDoubleC(const QString& text, bool* ok)
{
    char buffer[64];
    const qsizetype n = text.size();
    // An empty text must fail here, because buffer[0] is read below without another length check.
    bool good = n > 0 && n < qsizetype(sizeof buffer);
    for (qsizetype i = 0; good && i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        // Tested before the result is used, since the cast to char keeps the low byte only: U+0131
        // would become 0x31, the digit 1.
        good = c < 128 && c != ' ';
        buffer[i] = char(c);
    }
    double v = 0;
    if (good) {
        // std::from_chars takes a leading minus but no leading plus, so "+5" is read from its
        // second character.
        const char* first = buffer[0] == '+' ? buffer + 1 : buffer;
        const auto r = std::from_chars(first, buffer + n, v);
        // Without the end test "12abc" would pass as 12, because from_chars stops quietly at the
        // first character it cannot use.
        good = r.ec == std::errc() && r.ptr == buffer + n;
    }
    if (!good) {
        // Anything unusual goes the long way.
        return text.toDouble(ok);
    }
    if (ok)
        *ok = true;
    return v;
}

TSS_CellType defaultCellType()
{
    TSS_CellType t;
    t.Typ = SS_TYPE_EDIT;
    t.Style = ES_AUTOHSCROLL;
    // Zero means no length limit: dataToStored cuts the text only when Len is above 0.
    t.Edit.Len = 0;
    return t;
}

namespace {

// Limits count only when the low one is really below the high one. A pair such as 0 and 0, or a
// reversed pair, means that the type has no limits.
bool hasRange(double lo, double hi) { return lo < hi; }

// A number text made of C-locale signs only, which the number reading takes as it is.
bool plainNumberText(const QString& text)
{
    // Only the characters are checked, not their order: "1-2" passes here and is refused later by
    // numberOf. An empty text answers false.
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E'))
            return false;
    }
    return !text.isEmpty();
}

std::optional<double> numberOf(const QString& text)
{
    bool ok = false;
    const double v = toDoubleC(text, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The value of an integer text in the stored form (an optional minus, digits
// without leading zeros, within 32 bits); none for any other text.
std::optional<int64_t> canonicalInteger(const QString& text)
{
    const qsizetype n = text.size();
    // Eleven characters is the length of "-2147483648", the longest integer in stored form, and it
    // also keeps the copy inside the 12-byte buffer.
    if (n == 0 || n > 11)
        return std::nullopt;
    char buffer[12] = {};
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c == u'-' && i == 0)))
            return std::nullopt;
        buffer[i] = char(c);
    }
    // Index of the first digit. "0" passes the next test (first 0, one digit), "007" fails for its
    // three digits starting with 0, and "-0" fails because first is 1.
    const qsizetype first = buffer[0] == '-' ? 1 : 0;
    if (first == n || (buffer[first] == '0' && (n - first > 1 || first == 1)))
        return std::nullopt; // "-", leading zeros, "-0"
    int64_t v = 0;
    const auto r = std::from_chars(buffer, buffer + n, v);
    // The reading is done in 64 bits so that eleven digits such as "99999999999" still parse and
    // are then refused by the comparison, not by an overflow.
    if (r.ec != std::errc() || r.ptr != buffer + n || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return v;
}

// The number signs of a float cell: its own where its format sets them.
TextContext floatSigns(const TSS_CellType& t, const TextContext& cx)
{
    // Starts from the caller's signs; a sign left at zero in the cell's format does not replace
    // the caller's.
    TextContext c = cx;
    if (t.Float.fSetFormat) {
        if (t.Float.Format.cDecimalSign)
            c.decimal = QChar(t.Float.Format.cDecimalSign);
        if (t.Float.Format.cSeparator)
            c.thousands = QChar(t.Float.Format.cSeparator);
        if (t.Float.Format.cCurrencySign)
            c.currency = QChar(t.Float.Format.cCurrencySign);
    }
    return c;
}

QString canonicalDouble(double v)
{
    // Minus zero compares equal to 0, so this assignment replaces it by plus zero.
    if (v == 0)
        v = 0; // no "-0"
    // The shortest text that reads back as the same double. Large and small numbers come out with
    // an exponent, as in "1e+20", which exactFloatStored has to allow for.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Brings the usual separators to a single one, splits the text in three, assigns the parts by the
// format's order, completes a short year and then checks the calendar and the limits.
std::optional<QDate> parseDate(const TSS_CellType& t, const QString& text, const TextContext& cx)
{
    QString s = text.trimmed();
    const TDateFormat& f = t.Date.Format;
    QString sep = f.cSeparator ? QString(QChar(f.cSeparator)) : QStringLiteral("/");
    for (QChar c : {QChar(u'/'), QChar(u'.'), QChar(u'-'), QChar(u' ')})
        s.replace(c, sep.at(0));
    // Empty parts are skipped so that "3. 4. 2024", which becomes "3//4//2024" with a slash as
    // separator, still gives three parts.
    const QStringList parts = s.split(sep.at(0), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;
    int d = 0, m = 0, y = 0;
    bool okD = false, okM = false, okY = false;
    // A number is taken as it is; otherwise the part is compared, ignoring case, with the short
    // month names of the default locale and of the C locale. The names are needed to read back
    // what formatDate writes for IDF_DDMONYY. When nothing matches, ok keeps the false that toInt
    // left.
    auto monthOf = [&](const QString& p, bool& ok) {
        int n = p.toInt(&ok);
        if (ok)
            return n;
        QLocale loc;
        for (int i = 1; i <= 12; ++i) {
            if (p.compare(loc.monthName(i, QLocale::ShortFormat), Qt::CaseInsensitive) == 0 ||
                p.compare(QLocale::c().monthName(i, QLocale::ShortFormat), Qt::CaseInsensitive) == 0) {
                ok = true;
                return i;
            }
        }
        return 0;
    };
    // Formats without their own case, IDF_DDMONYY among them, are read as day, month, year.
    switch (f.nFormat) {
    case IDF_MMDDYY: m = monthOf(parts[0], okM), d = parts[1].toInt(&okD), y = parts[2].toInt(&okY); break;
    case IDF_YYMMDD: y = parts[0].toInt(&okY), m = monthOf(parts[1], okM), d = parts[2].toInt(&okD); break;
    default: d = parts[0].toInt(&okD), m = monthOf(parts[1], okM), y = parts[2].toInt(&okY); break;
    }
    if (!okD || !okM || !okY)
        return std::nullopt;
    const QString& yText = f.nFormat == IDF_YYMMDD ? parts[0] : parts[2];
    // The length of the text decides, not its value. With twoDigitYearMax at 59, "59" becomes 2059
    // and "60" becomes 1960, while "0059" stays the year 59.
    if (yText.size() <= 2)
        y += (y <= cx.twoDigitYearMax % 100) ? 2000 : 1900;
    QDate date(y, m, d);
    // Catches what the parts alone cannot show, such as 31 February or month 13.
    if (!date.isValid())
        return std::nullopt;
    QDate lo(t.Date.Min.nYear, t.Date.Min.nMonth, t.Date.Min.nDay);
    QDate hi(t.Date.Max.nYear, t.Date.Max.nMonth, t.Date.Max.nDay);
    // Each limit is inclusive and applies on its own; a limit that is not a real date, such as all
    // zeros, is no limit.
    if ((lo.isValid() && date < lo) || (hi.isValid() && date > hi))
        return std::nullopt;
    return date;
}

QString formatDate(const TSS_CellType& t, const QDate& d)
{
    const TDateFormat& f = t.Date.Format;
    const QString sep = f.cSeparator ? QString(QChar(f.cSeparator)) : QStringLiteral("/");
    // Without the century only the last two digits are kept, padded with a zero: 2005 shows as
    // "05".
    const QString y = f.bCentury ? QStringLiteral("%1").arg(d.year(), 4, 10, QChar(u'0'))
                                 : QStringLiteral("%1").arg(d.year() % 100, 2, 10, QChar(u'0'));
    const QString dd = QStringLiteral("%1").arg(d.day(), 2, 10, QChar(u'0'));
    const QString mm = QStringLiteral("%1").arg(d.month(), 2, 10, QChar(u'0'));
    switch (f.nFormat) {
    case IDF_DDMONYY: return dd + sep + QLocale().monthName(d.month(), QLocale::ShortFormat) + sep + y;
    case IDF_MMDDYY: return mm + sep + dd + sep + y;
    case IDF_YYMMDD: return y + sep + mm + sep + dd;
    default: return dd + sep + mm + sep + y;
    }
}

int seconds(const TTimeHMS& h) { return h.nHour * 3600 + h.nMinute * 60 + h.nSecond; }

// Strips an AM or PM mark, splits into hours, minutes and optional seconds, converts to the
// 24-hour clock and checks the limits as seconds since midnight.
std::optional<QTime> parseTime(const TSS_CellType& t, const QString& text)
{
    QString s = text.trimmed().toUpper();
    int addHours = 0;
    bool twelve = false;
    if (s.endsWith(u"PM") || s.endsWith(u"AM")) {
        twelve = true;
        addHours = s.endsWith(u"PM") ? 12 : 0;
        s.chop(2);
        s = s.trimmed();
    }
    const QChar sep = t.Time.Format.cSeparator ? QChar(t.Time.Format.cSeparator) : QChar(u':');
    // A dot is accepted in place of the cell's separator, so "8.30" reads as half past eight.
    s.replace(u'.', sep);
    const QStringList parts = s.split(sep);
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    // ok3 starts true because seconds may be left out and then count as 0.
    bool ok1 = false, ok2 = false, ok3 = true;
    int h = parts[0].toInt(&ok1), m = parts[1].toInt(&ok2), sec = parts.size() == 3 ? parts[2].toInt(&ok3) : 0;
    if (!ok1 || !ok2 || !ok3)
        return std::nullopt;
    if (twelve) {
        if (h < 1 || h > 12)
            return std::nullopt;
        // Hour 12 must become 0 before the half-day is added: "12:05 AM" gives 0:05, "12:05 PM"
        // gives 12:05 and "1:05 PM" gives 13:05.
        h = h % 12 + addHours;
    }
    QTime time(h, m, sec);
    if (!time.isValid())
        return std::nullopt;
    // Both limits are inclusive, and each applies only when its flag HasMin or HasMax is set.
    const int v = time.hour() * 3600 + time.minute() * 60 + time.second();
    if ((t.Time.HasMin && v < seconds(t.Time.Min)) || (t.Time.HasMax && v > seconds(t.Time.Max)))
        return std::nullopt;
    return time;
}

QString formatTime(const TSS_CellType& t, const QTime& time)
{
    const TTimeFormat& f = t.Time.Format;
    const QString sep = f.cSeparator ? QString(QChar(f.cSeparator)) : QStringLiteral(":");
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
    int h = time.hour();
    QString suffix;
    if (!f.b24Hour) {
        suffix = h >= 12 ? QStringLiteral(" PM") : QStringLiteral(" AM");
        // Midnight and noon both show as 12, told apart by the suffix taken from the 24-hour value
        // before this line changes h.
        h = h % 12 == 0 ? 12 : h % 12;
    }
    QString s = two(h) + sep + two(time.minute());
    if (f.bSeconds)
        s += sep + two(time.second());
    return s + suffix;
}

// Compares text and mask position by position. A text shorter than the mask is accepted, so "12"
// fits "99-99"; a mask character without a meaning of its own must appear literally.
bool maskAccepts(const QString& mask, const QString& text)
{
    if (text.size() > mask.size())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar m = mask.at(i), c = text.at(i);
        switch (m.unicode()) {
        case u'9':
            if (!c.isDigit())
                return false;
            break;
        case u'A':
            if (!c.isLetter())
                return false;
            break;
        case u'N':
            if (!c.isLetterOrNumber())
                return false;
            break;
        // Either case passes under U and L, because applyMaskCase sets the case afterwards.
        case u'U':
            if (!c.isLetter())
                return false;
            break;
        case u'L':
            if (!c.isLetter())
                return false;
            break;
        case u'X':
        case u'?': break;
        default:
            if (c != m)
                return false;
            break;
        }
    }
    return true;
}

QString applyMaskCase(const QString& mask, QString text)
{
    // Characters are converted one for one, so the text keeps its length and stays in step with
    // the mask. An empty mask changes nothing.
    for (int i = 0; i < text.size() && i < mask.size(); ++i) {
        if (mask.at(i) == u'U')
            text[i] = text.at(i).toUpper();
        else if (mask.at(i) == u'L')
            text[i] = text.at(i).toLower();
    }
    return text;
}

// Answers the first matching item when the list holds duplicates, and -1 when there is none.
int comboIndex(const QStringList& items, const QString& text, Qt::CaseSensitivity cs)
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).compare(text, cs) == 0)
            return i;
    return -1;
}

} // namespace

std::optional<double> parseNumberText(const QString& text, const TextContext& cx, bool stripThousands)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F))
            continue;
        if (cx.currency != QChar() && c == cx.currency && !c.isDigit())
            continue;
        // Has to come before the decimal test, which would turn a thousands comma into a point.
        // When both signs are the same character it counts as the decimal sign.
        if (stripThousands && c == cx.thousands && cx.thousands != cx.decimal)
            continue;
        // A comma that gets this far is a decimal sign whatever the context says, so "1,5" reads
        // as 1.5.
        if (c == cx.decimal || c == u',')
            c = u'.';
        s.append(c);
    }
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = toDoubleC(s, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString formatNumber(double value, int decimals, const TextContext& cx, bool separators, bool money)
{
    decimals = std::clamp(decimals, 0, 15);
    QString s = QString::number(value, 'f', decimals);
    // True when everything but the minus and the point is a zero. For "-0.00" there are 3 zeros
    // and 5 - 1 - 1 is 3, so the minus goes.
    if (s.startsWith(u'-') && s.count(u'0') == s.size() - 1 - (decimals > 0 ? 1 : 0))
        s.remove(0, 1); // no "-0.00"
    const bool grouped = separators && cx.thousands != QChar();
    if (!grouped && !(money && cx.currency != QChar())) {
        // The plain form: only the decimal sign may differ from the C text.
        if (cx.decimal != u'.')
            s.replace(u'.', cx.decimal);
        return s;
    }
    // The minus is set aside so that grouping counts digits only; otherwise "-123" would become
    // "-,123".
    const bool negative = s.startsWith(u'-');
    if (negative)
        s.remove(0, 1);
    int dot = s.indexOf(u'.');
    QString whole = dot < 0 ? s : s.left(dot);
    QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    if (grouped) {
        // Works from the right, so an insertion never shifts the positions still to come:
        // "1234567" gets a sign at 4, then at 1, and becomes "1,234,567".
        for (int i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, cx.thousands);
    }
    QString out = whole;
    if (!frac.isEmpty())
        out += cx.decimal + frac;
    if (money && cx.currency != QChar())
        out.prepend(cx.currency);
    // Added last, so the minus stands before the currency sign, as in "-$1,234.50".
    if (negative)
        out.prepend(u'-');
    return out;
}

// Emptying a cell is accepted for every type. Otherwise the text is parsed by the type's own rules
// and written back in one fixed form, so that equal contents have equal stored strings however
// they were typed.
std::optional<QString> dataToStored(const TSS_CellType& t, const QString& text, const TextContext& cx)
{
    if (text.isEmpty())
        return QString();
    switch (t.Typ) {
    case SS_TYPE_FLOAT: {
        if (text.trimmed().isEmpty())
            return QString();
        auto v = parseNumberText(text, cx, (t.Style & FS_SEPARATOR) != 0);
        if (!v || (hasRange(t.Float.Min, t.Float.Max) && (*v < t.Float.Min || *v > t.Float.Max)))
            return std::nullopt;
        return canonicalDouble(*v);
    }
    case SS_TYPE_INTEGER: {
        const QString s = text.trimmed();
        if (s.isEmpty())
            return QString();
        bool ok = false;
        const qlonglong v = s.toLongLong(&ok);
        if (!ok || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        if (hasRange(t.Integer.Min, t.Integer.Max) && (v < t.Integer.Min || v > t.Integer.Max))
            return std::nullopt;
        // Writing the number anew drops leading zeros: "007" is stored as "7", the form
        // canonicalInteger recognises.
        return QString::number(v);
    }
    case SS_TYPE_DATE: {
        if (text.trimmed().isEmpty())
            return QString();
        auto d = parseDate(t, text, cx);
        if (!d)
            return std::nullopt;
        return d->toString(QStringLiteral("yyyyMMdd"));
    }
    case SS_TYPE_TIME: {
        if (text.trimmed().isEmpty())
            return QString();
        auto tm = parseTime(t, text);
        if (!tm)
            return std::nullopt;
        return tm->toString(QStringLiteral("HHmmss"));
    }
    case SS_TYPE_CHECKBOX: {
        const QString s = text.trimmed();
        if (s == u"0" || s == u"1")
            return s;
        // Compared with the whole constant, so every bit of SS_CB_3STATE must be set for the third
        // state to be taken.
        if (s == u"2" && (t.Style & SS_CB_3STATE) == SS_CB_3STATE)
            return s;
        return std::nullopt;
    }
    case SS_TYPE_COMBOBOX: {
        // The exact case is tried first so that two items differing only by case can both be
        // chosen. Whatever the typed case, the list's own spelling is stored.
        int i = comboIndex(t.ComboBox.Items, text, Qt::CaseSensitive);
        if (i < 0)
            i = comboIndex(t.ComboBox.Items, text, Qt::CaseInsensitive);
        if (i >= 0)
            return t.ComboBox.Items.at(i);
        // With this style a text outside the list is kept too, cut to MaxEditLen when that is
        // above 0.
        if (t.Style & SS_CB_DROPDOWN)
            return t.ComboBox.MaxEditLen > 0 ? text.left(t.ComboBox.MaxEditLen) : text;
        return std::nullopt;
    }
    case SS_TYPE_PIC:
        if (!t.Mask.isEmpty() && !maskAccepts(t.Mask, text))
            return std::nullopt;
        return applyMaskCase(t.Mask, text);
    case SS_TYPE_EDIT: {
        // ChrCase 0 means lower case and 2 means upper case; any other value leaves the text as
        // typed.
        QString s = t.Edit.Len > 0 ? text.left(t.Edit.Len) : text;
        if (t.Edit.ChrCase == 0)
            s = s.toLower();
        else if (t.Edit.ChrCase == 2)
            s = s.toUpper();
        return s;
    }
    default: return text;
    }
}

std::optional<QString> exactFloatStored(const TSS_CellType& t, double v, int decimals)
{
    if (t.Typ != SS_TYPE_FLOAT || !std::isfinite(v) || decimals < 0 ||
        (hasRange(t.Float.Min, t.Float.Max) && (v < t.Float.Min || v > t.Float.Max)))
        return std::nullopt;
    QString s = canonicalDouble(v);
    // The shortest text's decimals: when they are no more than the fixed
    // text's, that text is the shortest one padded with zeros and reads back as v.
    const qsizetype e = s.indexOf(u'e');
    const qsizetype dot = s.indexOf(u'.');
    const qsizetype end = e < 0 ? s.size() : e;
    // Counts the digits after the point: "1.5" gives 3 - 1 - 1 = 1.
    int fraction = dot < 0 ? 0 : int(end - dot - 1);
    // The exponent moves the point: "1.5e-07" needs 1 + 7 = 8 decimals, and "1e+20" gives -20,
    // which fits any allowed count.
    if (e >= 0)
        fraction -= s.mid(e + 1).toInt();
    // 0.125 has 3 decimals, so with 2 allowed its fixed text would be rounded and no stored form
    // is answered.
    if (fraction > decimals)
        return std::nullopt;
    return s;
}

std::optional<QString> valueToStored(const TSS_CellType& t, const QString& value)
{
    if (value.isEmpty())
        return QString();
    switch (t.Typ) {
    case SS_TYPE_FLOAT: {
        TextContext c;
        // The default context has a dollar and a comma as signs; they are cleared because a value
        // text carries no formatting. A comma in it is then read as a decimal sign.
        c.currency = QChar();
        c.thousands = QChar();
        auto v = plainNumberText(value) ? numberOf(value) : parseNumberText(value, c, false);
        if (!v || (hasRange(t.Float.Min, t.Float.Max) && (*v < t.Float.Min || *v > t.Float.Max)))
            return std::nullopt;
        return canonicalDouble(*v);
    }
    case SS_TYPE_DATE: {
        const QDate d = QDate::fromString(value.trimmed(), QStringLiteral("yyyyMMdd"));
        if (!d.isValid())
            return std::nullopt;
        TSS_CellType any = t;
        TextContext cx;
        // The date passes through its shown text only to be checked; what is stored is the value
        // itself, trimmed.
        return dataToStored(any, formatDate(t, d), cx).has_value() ? std::optional<QString>(value.trimmed())
                                                                   : std::nullopt;
    }
    case SS_TYPE_TIME: {
        const QTime tm = QTime::fromString(value.trimmed(), QStringLiteral("HHmmss"));
        if (!tm.isValid() || !parseTime(t, formatTime(t, tm)))
            return std::nullopt;
        return value.trimmed();
    }
    case SS_TYPE_COMBOBOX: {
        bool ok = false;
        // A combo box's value is the item's index counted from 0, so "1" stores the text of the
        // second item. storedToValue goes the other way.
        const int i = value.trimmed().toInt(&ok);
        if (ok && i >= 0 && i < t.ComboBox.Items.size())
            return t.ComboBox.Items.at(i);
        if (t.Style & SS_CB_DROPDOWN)
            return value;
        return std::nullopt;
    }
    case SS_TYPE_INTEGER:
        if (const auto n = canonicalInteger(value)) {
            // Already in the stored form: kept as it is, once within the limits.
            if (hasRange(t.Integer.Min, t.Integer.Max) && (*n < t.Integer.Min || *n > t.Integer.Max))
                return std::nullopt;
            return value;
        }
        return dataToStored(t, value, TextContext{});
    default: {
        TextContext cx;
        return dataToStored(t, value, cx);
    }
    }
}

QString storedToData(const TSS_CellType& t, const QString& stored, const TextContext& cx)
{
    if (stored.isEmpty())
        return stored;
    switch (t.Typ) {
    case SS_TYPE_FLOAT: {
        bool ok = false;
        const double v = toDoubleC(stored, &ok);
        if (!ok)
            return stored;
        // With two decimals and separators on, the stored "1234.5" shows as "1,234.50".
        return formatNumber(v, t.Float.Right, floatSigns(t, cx), t.Style & FS_SEPARATOR, t.Style & FS_MONEY);
    }
    case SS_TYPE_DATE: {
        const QDate d = QDate::fromString(stored, QStringLiteral("yyyyMMdd"));
        return d.isValid() ? formatDate(t, d) : stored;
    }
    case SS_TYPE_TIME: {
        const QTime tm = QTime::fromString(stored, QStringLiteral("HHmmss"));
        return tm.isValid() ? formatTime(t, tm) : stored;
    }
    default: return stored;
    }
}

// A quick test on characters alone. False is final, but true promises nothing: "--" passes
// although no number looks like that. Thousands and currency signs count only when the cell's
// style shows them.
bool floatTextCanHold(const TSS_CellType& t, const TextContext& cx, const QString& text, Qt::CaseSensitivity cs)
{
    const TextContext c = floatSigns(t, cx);
    const bool money = (t.Style & FS_MONEY) && c.currency != QChar();
    const bool grouped = (t.Style & FS_SEPARATOR) && c.thousands != QChar();
    auto same = [cs](QChar a, QChar b) {
        return a == b || (cs == Qt::CaseInsensitive && a.toCaseFolded() == b.toCaseFolded());
    };
    for (const QChar ch : text) {
        const bool shown = (ch >= u'0' && ch <= u'9') || ch == u'-' || same(ch, c.decimal) ||
                           (grouped && same(ch, c.thousands)) || (money && same(ch, c.currency));
        if (!shown)
            return false;
    }
    return true;
}

QString storedToValue(const TSS_CellType& t, const QString& stored)
{
    if (t.Typ == SS_TYPE_COMBOBOX && !stored.isEmpty()) {
        const int i = comboIndex(t.ComboBox.Items, stored, Qt::CaseSensitive);
        // A free text typed into a drop-down has no index and is answered as it stands.
        return i >= 0 ? QString::number(i) : stored;
    }
    return stored;
}

std::optional<QString> convertStored(const TSS_CellType& from, const TSS_CellType& to, const QString& stored,
                                     const TextContext& cx)
{
    if (stored.isEmpty())
        return stored;
    // Between two types of the same kind the content is kept without a new check against the
    // limits. Combo boxes and edit cells are excepted, since another item list, length or case
    // rule can change what they store.
    if (from.Typ == to.Typ && from.Typ != SS_TYPE_COMBOBOX && from.Typ != SS_TYPE_EDIT)
        return stored;
    // The shown text is tried first, then the stored string as a value. An edit cell holding
    // "20240305" turned into a date cell is not a three-part date, but the second attempt reads it
    // as yyyyMMdd.
    if (auto s = dataToStored(to, storedToData(from, stored, cx), cx))
        return s;
    return valueToStored(to, stored);
}

} // namespace platform::spread
