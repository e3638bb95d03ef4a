/*
 * Maps Access-style column types to field kinds and rewrites Access-style SQL into forms SQLite
 * takes, working on text alone. A declared type is classified by its leading word, and the result
 * is cached per thread. Statements are tried against a few patterns and pass through untouched
 * when none fits. The rewriting of MEMO, done both for single types and inside ALTER TABLE, relies
 * on kindOf reading "MEMO TEXT" as a memo, which it does because the first word decides.
 */
#include "platform/sql/jet_types.h"

#include <QHash>
#include <QRegularExpression>

namespace platform {

namespace {

// The word must end where the match does: "DATETIME" doesn't count as "DATE", nor "INTEGER" as
// "INT", while "MEMO TEXT" counts as "MEMO". So kindOf may test a short word before a longer one
// that begins with it. The comparison is case sensitive, and kindOf passes upper-case text.
bool startsWithWord(const QString& text, const char* word)
{
    const QString w = QLatin1String(word);
    if (!text.startsWith(w))
        return false;
    return text.size() == w.size() || !text.at(w.size()).isLetterOrNumber();
}

} // namespace

namespace {

SqlFieldKind kindOf(const QString& declared)
{
    const QString t = declared.trimmed().toUpper();
    SqlFieldKind k;
    // Types with a length are taken first: the word tests below would give "TEXT(50)" the size 255
    // instead of 50.
    static const QRegularExpression sized(QStringLiteral("^(?:TEXT|VARCHAR|CHAR|NVARCHAR|NCHAR)\\s*\\(\\s*(\\d+)"));
    const auto m = sized.match(t);
    if (m.hasMatch()) {
        k.kind = TFieldType::ftWideString;
        k.size = m.captured(1).toInt();
        return k;
    }
    if (startsWithWord(t, "MEMO") || startsWithWord(t, "LONGTEXT") || startsWithWord(t, "CLOB")) {
        k.kind = TFieldType::ftWideMemo;
    } else if (startsWithWord(t, "TEXT") || startsWithWord(t, "VARCHAR") || startsWithWord(t, "CHAR")) {
        k.kind = TFieldType::ftWideString;
        k.size = 255;
    } else if (startsWithWord(t, "BIT") || startsWithWord(t, "BOOLEAN") || startsWithWord(t, "YESNO")) {
        k.kind = TFieldType::ftBoolean;
    } else if (startsWithWord(t, "BYTE") || startsWithWord(t, "TINYINT")) {
        k.kind = TFieldType::ftByte;
    } else if (startsWithWord(t, "SMALLINT") || startsWithWord(t, "SHORT")) {
        k.kind = TFieldType::ftSmallint;
    } else if (startsWithWord(t, "COUNTER") || startsWithWord(t, "AUTOINCREMENT")) {
        k.kind = TFieldType::ftAutoInc;
    } else if (startsWithWord(t, "INTEGER") || startsWithWord(t, "INT") || startsWithWord(t, "LONG")) {
        k.kind = TFieldType::ftInteger;
    } else if (startsWithWord(t, "SINGLE") || startsWithWord(t, "REAL") || startsWithWord(t, "FLOAT") ||
               startsWithWord(t, "DOUBLE")) {
        k.kind = TFieldType::ftFloat;
    } else if (startsWithWord(t, "CURRENCY") || startsWithWord(t, "MONEY")) {
        k.kind = TFieldType::ftCurrency;
    } else if (startsWithWord(t, "DATETIME") || startsWithWord(t, "TIMESTAMP")) {
        k.kind = TFieldType::ftDateTime;
    } else if (startsWithWord(t, "DATE")) {
        k.kind = TFieldType::ftDate;
    } else if (startsWithWord(t, "TIME")) {
        k.kind = TFieldType::ftTime;
    } else if (startsWithWord(t, "BLOB") || startsWithWord(t, "LONGBINARY") || startsWithWord(t, "IMAGE")) {
        k.kind = TFieldType::ftBlob;
    } else if (startsWithWord(t, "GUID")) {
        k.kind = TFieldType::ftGuid;
        k.size = 38;
    }
    return k;
}

} // namespace

SqlFieldKind FieldKindOfDeclaredType(const QString& declared)
{
    // Results repeat the same few declared types: their kinds are kept once found.
    thread_local QHash<QString, SqlFieldKind> known;
    const auto it = known.constFind(declared);
    if (it != known.constEnd())
        return *it;
    const SqlFieldKind k = kindOf(declared);
    // Once 1024 types are held, a new one is worked out at each call and nothing is dropped, which
    // bounds the memory per thread. The key is the type as written, so "text" and "TEXT" take an
    // entry each.
    if (known.size() < 1024)
        known.insert(declared, k);
    return k;
}

QString SqliteColumnType(const QString& jetType)
{
    // The lookahead leaves "MEMO TEXT" alone, so a type that has already been converted comes
    // through unchanged.
    static const QRegularExpression memo(QStringLiteral("^\\s*MEMO\\b(?!\\s+TEXT)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString t = jetType;
    return t.replace(memo, QStringLiteral("MEMO TEXT"));
}

QString QuoteIdentifier(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// "it's" gives 'it''s'. Backslashes need no care, as SQLite gives them no meaning in a literal.
QString QuoteLiteral(const QString& text)
{
    QString n = text;
    n.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + n + QLatin1Char('\'');
}

QString TranslateJetStatement(const QString& statement)
{
    static const QRegularExpression deleteStar(QStringLiteral("^(\\s*DELETE)\\s+\\*\\s+(FROM\\b)"),
                                               QRegularExpression::CaseInsensitiveOption);
    // SQLite's ALTER TABLE can't add a primary key, so a unique index of the same name enforces
    // the key instead. The pattern runs to the end of the statement, allowing one ";", so a
    // statement with anything more after the column list isn't converted.
    static const QRegularExpression primaryKey(
        QStringLiteral("^\\s*ALTER\\s+TABLE\\s+\"?(\\w+)\"?\\s+ADD\\s+CONSTRAINT\\s+\"?(\\w+)\"?\\s+PRIMARY\\s+KEY\\s*"
                       "\\(([^)]*)\\)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // The first group takes everything before MEMO and is put back as it was. Its quoted
    // alternative lets a column name hold spaces.
    static const QRegularExpression addMemo(
        QStringLiteral(
            "^(\\s*ALTER\\s+TABLE\\s+\\S+\\s+ADD\\s+(?:COLUMN\\s+)?(?:\"[^\"]*\"|\\S+)\\s+)MEMO\\b(?!\\s+TEXT)"),
        QRegularExpression::CaseInsensitiveOption);

    auto m = primaryKey.match(statement);
    if (m.hasMatch()) {
        QStringList columns;
        for (const QString& c : m.captured(3).split(QLatin1Char(','))) {
            QString name = c.trimmed();
            // Quotes already there are taken off first; otherwise QuoteIdentifier would double
            // them and make them part of the name.
            if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
                name = name.mid(1, name.size() - 2);
            columns << QuoteIdentifier(name);
        }
        // One arg call with all three texts fills the places in a single pass, so a "%1" inside a
        // column name isn't taken for a place.
        return QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
            .arg(QuoteIdentifier(m.captured(2)), QuoteIdentifier(m.captured(1)), columns.join(QStringLiteral(", ")));
    }
    QString s = statement;
    if (deleteStar.match(s).hasMatch())
        return s.replace(deleteStar, QStringLiteral("\\1 \\2"));
    if (addMemo.match(s).hasMatch())
        return s.replace(addMemo, QStringLiteral("\\1MEMO TEXT"));
    return statement;
}

} // namespace platform
