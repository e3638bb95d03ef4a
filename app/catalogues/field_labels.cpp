/*
 * Answers labels, pick lists and descriptions from hashes that are filled by one query per list
 * and language. Lookup settles the language code, builds an upper-cased row key and asks rowsOf,
 * which tries the two recent slots, then m_rows, then the database. The slots point into m_rows,
 * so code that adds to that hash or clears it must empty them too. LabelsOfField bypasses these
 * hashes and queries on each call.
 */
#include "catalogues/field_labels.h"

#include "platform/sql/jet_types.h"

namespace fer {

namespace {
bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Writes `text` upper-cased from `out` (plain ASCII only); returns the end.
char16_t* putAsciiUpper(char16_t* out, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        *out++ = u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
    }
    return out;
}

// The parts upper-cased, joined by `separator` (none: 0): what toUpper gives,
// without its table walk when every part is plain ASCII.
QString upperKey(const QString& first, char16_t separator, const QString& second)
{
    // Outside ASCII, upper-casing can change the length ("ß" becomes "SS"), so such parts can't
    // use the fixed-size buffer below.
    if (!isAscii(first) || !isAscii(second)) {
        QString key = first.toUpper();
        if (separator)
            key += QChar(separator);
        return key + second.toUpper();
    }
    // ASCII upper-casing keeps the length, so this size is exact and the writes below fill the
    // whole uninitialized buffer.
    QString key(first.size() + (separator ? 1 : 0) + second.size(), Qt::Uninitialized);
    char16_t* out = putAsciiUpper(reinterpret_cast<char16_t*>(key.data()), first);
    if (separator)
        *out++ = separator;
    putAsciiUpper(out, second);
    return key;
}

// The 0x1f between the parts keeps pairs apart that would otherwise join to the same text, such as
// "AB" + "C" and "A" + "BC".
QString rowKey(const QString& table, const QString& fieldName) { return upperKey(table, 0x1f, fieldName); }
} // namespace

QString FieldListTableName(TFieldList list)
{
    return list == TFieldList::flOrvo ? QStringLiteral("FieldList_Orvo") : QStringLiteral("FieldList_Users");
}

void TFieldLabels::SetLanguagesTable(bool on)
{
    m_languagesTable = on;
    m_transposed.clear();
}

void TFieldLabels::Clear()
{
    m_recent = {};
    m_rows.clear();
    m_transposed.clear();
}

void TFieldLabels::remember(TFieldList list, QStringView language, const Rows* rows)
{
    // The two slots are overwritten in turn. The language is copied because the view may refer to
    // text that does not outlive the call.
    m_recent[size_t(m_nextRecent)] = Recent{list, language.toString(), rows};
    m_nextRecent = (m_nextRecent + 1) % int(m_recent.size());
}

const TFieldLabels::Rows& TFieldLabels::rowsOf(TFieldList list, QStringView asked)
{
    // This comparison is case-sensitive while the m_rows key is upper-cased: after "FRA", a
    // request for "fra" misses here but finds "0FRA" or "1FRA" below.
    for (const Recent& r : m_recent)
        if (r.rows && r.list == list && r.language == asked)
            return *r.rows;
    const QString language = asked.toString();
    const int number = int(list);
    const QString key = upperKey(number == 0   ? QStringLiteral("0")
                                 : number == 1 ? QStringLiteral("1")
                                               : QString::number(number),
                                 0, language);
    auto it = m_rows.constFind(key);
    if (it != m_rows.constEnd()) {
        remember(list, language, &*it);
        return *it;
    }
    platform::SqlRecordset rs =
        m_db.select(QStringLiteral("SELECT TableName, FieldName, Label, PickList, Description FROM %1 "
                                   "WHERE Language = ?")
                        .arg(platform::QuoteIdentifier(FieldListTableName(list))),
                    {language});
    Rows rows;
    rows.reserve(rs.rowCount());
    for (; !rs.eof(); rs.next()) {
        const QString k = rowKey(rs.value(0).toString(), rs.value(1).toString());
        if (!rows.contains(k)) // the first equal key, as a seek finds it
            rows.insert(k, Row{rs.value(2).toString(), rs.value(3).toString(), rs.value(4).toString()});
    }
    // Adding may move the rows already read.
    m_recent = {};
    // A language without rows is stored as an empty hash, so it isn't queried again before Clear.
    // If the query raises, nothing is stored and the next call tries again.
    const Rows& added = *m_rows.insert(key, std::move(rows));
    remember(list, language, &added);
    return added;
}

QString TFieldLabels::Lookup(TFieldList list, TFieldColumn column, const QString& table, const QString& fieldName,
                             bool langueFixe, const QString& language)
{
    QString keyLanguage;
    // Only a failure while transposing gives an empty text; one raised by rowsOf below reaches the
    // caller.
    try {
        keyLanguage = langueFixe ? language : TransposeLanguage(language);
    } catch (const platform::EDatabaseError&) {
        return {};
    }
    const QString k = rowKey(table, fieldName);
    auto pick = [&](const Row& r) {
        switch (column) {
        case TFieldColumn::fcLabel: return r.label;
        case TFieldColumn::fcPickList: return r.pickList;
        case TFieldColumn::fcDescription: return r.description;
        }
        return QString();
    };
    const Rows& rows = rowsOf(list, keyLanguage);
    auto it = rows.constFind(k);
    if (it != rows.constEnd())
        return pick(*it);
    // Tries "FR" after "FRA", for instance. This call may insert into m_rows and move its entries,
    // so neither the earlier rows reference nor its iterator may be used from here on.
    if (language.size() == 3) {
        const Rows& shortRows = rowsOf(list, QStringView(language).left(2));
        auto s = shortRows.constFind(k);
        if (s != shortRows.constEnd())
            return pick(*s);
    }
    return {};
}

QString TFieldLabels::TransposeLanguage(const QString& language)
{
    if (!m_languagesTable || language == m_currentShort || language.size() != 3)
        return language;
    auto it = m_transposed.constFind(language);
    if (it != m_transposed.constEnd())
        return *it;
    // The users' list decides the code even when the look-up is for the maker's list. The answer
    // is kept per language, so this runs once for each until Clear or SetLanguagesTable.
    platform::SqlRecordset rs =
        m_db.select(QStringLiteral("SELECT 1 FROM FieldList_Users WHERE Language = ? LIMIT 1"), {language});
    const QString result = rs.isEmpty() ? language.left(2) : language;
    m_transposed.insert(language, result);
    return result;
}

std::optional<QStringList> TFieldLabels::LabelsOfField(TFieldList list, const QString& table, const QString& fieldName)
{
    platform::SqlRecordset rs = m_db.select(QStringLiteral("SELECT Label FROM %1 WHERE TableName = ? AND FieldName = ?")
                                                .arg(platform::QuoteIdentifier(FieldListTableName(list))),
                                            {table, fieldName});
    if (rs.isEmpty())
        return std::nullopt;
    QStringList labels;
    for (; !rs.eof(); rs.next())
        labels << rs.value(0).toString();
    return labels;
}

QStringList PickListLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    // Only one final empty entry goes: "A\r\nB\r\n" gives A and B, while "A\n\n" gives A and an
    // empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace fer
