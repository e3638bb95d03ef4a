#pragma once
// TStringList: a list of texts with the run time's sorted mode, duplicate
// rules, comma text, delimited text and name=value entries.
#include <QString>
#include <QStringList>

namespace platform {

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    explicit TStringList(const QStringList& items) : m_items(items) {}

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    // Raises EListError "List index out of bounds (n)".
    const QString& operator[](int index) const;
    const QString& Strings(int index) const { return (*this)[index]; }
    void Put(int index, const QString& text);

    // Returns the index of the new item (in sorted mode: its sorted place; an
    // ignored duplicate gives the index of the existing item).
    int Add(const QString& text);
    void AddStrings(const TStringList& other);
    void Insert(int index, const QString& text);
    void Delete(int index);
    void Clear() { m_items.clear(); }
    void Exchange(int a, int b);
    void Move(int from, int to);
    int IndexOf(const QString& text) const;
    void Sort();

    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return m_duplicates; }
    void SetDuplicates(TDuplicates d) { m_duplicates = d; }
    bool CaseSensitive() const { return m_caseSensitive; }
    void SetCaseSensitive(bool cs);

    QChar Delimiter() const { return m_delimiter; }
    void SetDelimiter(QChar c) { m_delimiter = c; }
    QChar QuoteChar() const { return m_quoteChar; }
    void SetQuoteChar(QChar c) { m_quoteChar = c; }
    bool StrictDelimiter() const { return m_strictDelimiter; }
    void SetStrictDelimiter(bool s) { m_strictDelimiter = s; }
    QChar NameValueSeparator() const { return m_nameValueSeparator; }
    void SetNameValueSeparator(QChar c) { m_nameValueSeparator = c; }

    // Items separated by commas or blanks; an item in double quotes may hold
    // blanks and commas, a doubled quote stands for one quote.
    QString CommaText() const;
    void SetCommaText(const QString& text);
    QString DelimitedText() const;
    void SetDelimitedText(const QString& text);
    // Lines ended by CR LF (reading accepts CR LF, LF or CR).
    QString Text() const;
    void SetText(const QString& text);

    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    int IndexOfName(const QString& name) const;
    QString Values(const QString& name) const;
    // An empty value removes the entry.
    void SetValues(const QString& name, const QString& value);

    const QStringList& items() const { return m_items; }

private:
    int compare(const QString& a, const QString& b) const;
    bool findSorted(const QString& text, int& index) const;
    void checkIndex(int index, bool allowEnd = false) const;

    QStringList m_items;
    bool m_sorted = false;
    TDuplicates m_duplicates = TDuplicates::dupIgnore;
    bool m_caseSensitive = false;
    QChar m_delimiter = QLatin1Char(',');
    QChar m_quoteChar = QLatin1Char('"');
    bool m_strictDelimiter = false;
    QChar m_nameValueSeparator = QLatin1Char('=');
};

} // namespace platform
