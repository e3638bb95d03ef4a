/*
 * Holds texts in m_items, either in the order given or in sorted mode. Bulk loading (lines,
 * delimited text, another list) goes item by item through Add, so sorted placement and the
 * duplicate rule apply there too. The rule has no effect on an unsorted list. Sorting, searching
 * and name lookup share compare(), so the case setting governs them alike.
 */
#include "platform/rtl/string_list.h"

#include "platform/rtl/rtl_errors.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <memory>

namespace platform {

void TStringList::checkIndex(int index, bool allowEnd) const
{
    // With three items the indexes 0 to 2 pass, and 3 as well when allowEnd is set. An empty list
    // has the limit -1 and refuses every index unless allowEnd lets 0 through.
    const int limit = allowEnd ? Count() : Count() - 1;
    if (index < 0 || index > limit)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

const QString& TStringList::operator[](int index) const
{
    checkIndex(index);
    return m_items.at(index);
}

void TStringList::Put(int index, const QString& text)
{
    // A text put at a chosen place could break the order that the binary search in findSorted
    // relies on.
    if (m_sorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    checkIndex(index);
    m_items[index] = text;
}

namespace {

// Collators of the user's locale (one pair per thread, rebuilt when the
// default locale changes).
const QCollator& collator(bool caseSensitive)
{
    struct Cache {
        QLocale locale;
        QCollator sensitive;
        QCollator insensitive;
    };
    thread_local std::unique_ptr<Cache> cache;
    const QLocale current;
    // The returned reference points into this cache, so it is good only until a call on the same
    // thread after a locale change replaces it.
    if (!cache || cache->locale != current) {
        cache = std::make_unique<Cache>(Cache{current, QCollator(current), QCollator(current)});
        cache->sensitive.setCaseSensitivity(Qt::CaseSensitive);
        cache->insensitive.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return caseSensitive ? cache->sensitive : cache->insensitive;
}

} // namespace

// Equal texts are those equal code by code (ignoring letter case unless case
// sensitive); others are ordered as the user's language sorts words (accented
// letters with their base letter), ties broken code by code.
int TStringList::compare(const QString& a, const QString& b) const
{
    const Qt::CaseSensitivity cs = m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int plain = QString::compare(a, b, cs);
    if (plain == 0)
        return 0;
    const int collated = collator(m_caseSensitive).compare(a, b);
    // The collator may call two differing texts equal; falling back on the plain result keeps
    // findSorted from taking them for duplicates.
    return collated != 0 ? collated : plain;
}

// Binary search that needs m_items ordered by compare(). Without a match, index is the place where
// the text belongs. With dupAccept the search goes on to the left after a match and ends on the
// first equal item: for "b" in a, b, b, c it hits 1, then looks at 0, and returns 1.
bool TStringList::findSorted(const QString& text, int& index) const
{
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = compare(m_items.at(mid), text);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // As hi is already mid - 1, this ends the loop with index on the match; where
                // duplicates are not accepted, one match is enough.
                if (m_duplicates != TDuplicates::dupAccept)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

int TStringList::Add(const QString& text)
{
    if (!m_sorted) {
        m_items.append(text);
        return Count() - 1;
    }
    int index = 0;
    if (findSorted(text, index)) {
        if (m_duplicates == TDuplicates::dupIgnore)
            return index;
        if (m_duplicates == TDuplicates::dupError)
            throw EListError(QStringLiteral("String list does not allow duplicates"));
    }
    // An accepted duplicate goes in before its equals, since findSorted gave the first of them.
    m_items.insert(index, text);
    return index;
}

void TStringList::AddStrings(const TStringList& other)
{
    for (const QString& s : other.m_items)
        Add(s);
}

void TStringList::Insert(int index, const QString& text)
{
    if (m_sorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    // An index equal to Count() is allowed and appends.
    checkIndex(index, true);
    m_items.insert(index, text);
}

void TStringList::Delete(int index)
{
    checkIndex(index);
    m_items.removeAt(index);
}

void TStringList::Exchange(int a, int b)
{
    checkIndex(a);
    checkIndex(b);
    m_items.swapItemsAt(a, b);
}

void TStringList::Move(int from, int to)
{
    checkIndex(from);
    checkIndex(to);
    m_items.move(from, to);
}

int TStringList::IndexOf(const QString& text) const
{
    // Either way the first equal item is returned, unless a sorted list holds equals while
    // duplicates are not accepted; then it may be another of them.
    if (m_sorted) {
        int index = 0;
        return findSorted(text, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (compare(m_items.at(i), text) == 0)
            return i;
    return -1;
}

void TStringList::Sort()
{
    // std::sort promises no order among equals, so "Ab" and "aB" may change places when case is
    // ignored.
    std::sort(m_items.begin(), m_items.end(), [this](const QString& a, const QString& b) { return compare(a, b) < 0; });
}

void TStringList::SetSorted(bool sorted)
{
    // Sorting removes nothing: duplicates already in the list stay, as the rule is applied only in
    // Add.
    if (sorted && !m_sorted)
        Sort();
    m_sorted = sorted;
}

void TStringList::SetCaseSensitive(bool cs)
{
    // Set before sorting, because Sort reads the flag through compare().
    m_caseSensitive = cs;
    if (m_sorted)
        Sort();
}

QString TStringList::DelimitedText() const
{
    // One empty item would otherwise give an empty text, which reads back as no items at all.
    if (Count() == 1 && m_items.at(0).isEmpty())
        return QString(2, m_quoteChar);
    QString out;
    for (int i = 0; i < Count(); ++i) {
        QString s = m_items.at(i);
        bool quote = false;
        // Outside strict mode blanks separate items on reading, so an item holding one needs
        // quotes. In strict mode a blank is part of the item, and only the quote and the delimiter
        // call for quoting.
        if (!m_strictDelimiter) {
            for (QChar c : s)
                if (c.unicode() <= ' ' || c == m_quoteChar || c == m_delimiter) {
                    quote = true;
                    break;
                }
        } else {
            quote = s.contains(m_quoteChar) || s.contains(m_delimiter);
        }
        if (quote) {
            // Inner quotes are doubled before the outer ones are added, or those would be doubled
            // too: a"b becomes "a""b".
            s.replace(QString(m_quoteChar), QString(2, m_quoteChar));
            s = m_quoteChar + s + m_quoteChar;
        }
        if (i > 0)
            out += m_delimiter;
        out += s;
    }
    return out;
}

void TStringList::SetDelimitedText(const QString& value)
{
    Clear();
    const int n = value.size();
    int p = 0;
    auto isBlank = [&](int i) { return i < n && value.at(i).unicode() >= 1 && value.at(i).unicode() <= ' '; };
    if (!m_strictDelimiter)
        while (isBlank(p))
            ++p;
    // Each pass takes one item and then the separator behind it. Outside strict mode, x "y, z",
    // gives x (ended by the blank), then y, z from the quotes, and last an empty item for the
    // closing comma.
    while (p < n) {
        QString s;
        if (value.at(p) == m_quoteChar) {
            // Quoted item: up to the closing quote, a doubled quote is one quote.
            ++p;
            // A missing closing quote is no error: the item then runs to the end of the text.
            while (p < n) {
                if (value.at(p) == m_quoteChar) {
                    if (p + 1 < n && value.at(p + 1) == m_quoteChar) {
                        s += m_quoteChar;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                s += value.at(p++);
            }
        } else {
            // The item may have no length: in a,,b the second pass starts on the second comma and
            // adds an empty item.
            const int start = p;
            if (m_strictDelimiter) {
                while (p < n && value.at(p) != m_delimiter)
                    ++p;
            } else {
                while (p < n && value.at(p).unicode() > ' ' && value.at(p) != m_delimiter)
                    ++p;
            }
            s = value.mid(start, p - start);
        }
        Add(s);
        if (!m_strictDelimiter)
            while (isBlank(p))
                ++p;
        if (p < n && value.at(p) == m_delimiter) {
            if (p + 1 >= n)
                Add(QString());
            do {
                ++p;
            } while (!m_strictDelimiter && isBlank(p));
        }
    }
}

QString TStringList::CommaText() const
{
    // Works on a copy, so this list keeps its own delimiter, quote and strict setting.
    TStringList copy(*this);
    copy.m_delimiter = QLatin1Char(',');
    copy.m_quoteChar = QLatin1Char('"');
    copy.m_strictDelimiter = false;
    return copy.DelimitedText();
}

void TStringList::SetCommaText(const QString& text)
{
    // SetDelimitedText takes its separators from the members, so they are swapped for the comma
    // form and put back after it.
    const QChar d = m_delimiter, q = m_quoteChar;
    const bool strict = m_strictDelimiter;
    m_delimiter = QLatin1Char(',');
    m_quoteChar = QLatin1Char('"');
    m_strictDelimiter = false;
    SetDelimitedText(text);
    m_delimiter = d;
    m_quoteChar = q;
    m_strictDelimiter = strict;
}

QString TStringList::Text() const
{
    QString out;
    for (const QString& s : m_items)
        out += s + QLatin1String("\r\n");
    return out;
}

void TStringList::SetText(const QString& text)
{
    Clear();
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            Add(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // Only text behind the last line break makes a further item, so "a\r\nb" and "a\r\nb\r\n" both
    // give two.
    if (start < n)
        Add(text.mid(start));
}

QString TStringList::Names(int index) const
{
    const QString& s = (*this)[index];
    const int p = s.indexOf(m_nameValueSeparator);
    // Without a separator p is -1, and left(-1) would return the whole item as its name.
    return p > 0 ? s.left(p) : QString();
}

QString TStringList::ValueFromIndex(int index) const
{
    const QString& s = (*this)[index];
    const int p = s.indexOf(m_nameValueSeparator);
    // Splits at the first separator only: "a=b=c" has the value "b=c".
    return p >= 0 ? s.mid(p + 1) : QString();
}

int TStringList::IndexOfName(const QString& name) const
{
    // Scans from the start even in sorted mode, since the order is that of whole items and not of
    // names. Items without a separator are passed over.
    for (int i = 0; i < Count(); ++i) {
        const QString& s = m_items.at(i);
        const int p = s.indexOf(m_nameValueSeparator);
        if (p >= 0 && compare(s.left(p), name) == 0)
            return i;
    }
    return -1;
}

QString TStringList::Values(const QString& name) const
{
    const int i = IndexOfName(name);
    // A missing name and an entry with an empty value both give an empty text; IndexOfName tells
    // them apart.
    return i >= 0 ? ValueFromIndex(i) : QString();
}

void TStringList::SetValues(const QString& name, const QString& value)
{
    const int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    const QString entry = name + m_nameValueSeparator + value;
    if (i < 0) {
        Add(entry);
    } else if (m_sorted) {
        // The new value may belong elsewhere in the order, so the entry is taken out and placed
        // again by Add.
        m_items.removeAt(i);
        Add(entry);
    } else {
        m_items[i] = entry;
    }
}

} // namespace platform
