#include "controls/record_declarations.h"

#include "platform/dataset/db_error.h"

#include <optional>

namespace fer {

using platform::EConvertError;
using platform::listIndexError;

int TListChamps::Add()
{
    m_items.emplace_back();
    return int(m_items.size()) - 1;
}

const TEnreg& TListChamps::at(int index) const
{
    if (index < 0 || index >= Count())
        throw listIndexError(index);
    return m_items[size_t(index)];
}

TEnreg TListChamps::Items(int index) const { return at(index); }

void TListChamps::SetItems(int index, const TEnreg& entry)
{
    if (index < 0 || index >= Count())
        throw listIndexError(index);
    m_items[size_t(index)] = entry;
}

int TListChamps::IndexOf(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_items[size_t(i)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TListChamps::RecordSize() const
{
    int end = 0;
    for (const TEnreg& e : m_items)
        end = std::max(end, e.Offset + e.Size);
    return end;
}

namespace {

// Largest record a declaration may describe.
constexpr std::int64_t kMaxRecordBytes = std::int64_t(1) << 24;

// Raised for a member whose type word the parser does not know.
struct UnknownType {
    QString text;
};

int elementSize(const QString& word)
{
    if (word == QLatin1String("smallint") || word == QLatin1String("word"))
        return 2;
    if (word == QLatin1String("integer") || word == QLatin1String("longint") || word == QLatin1String("single"))
        return 4;
    if (word == QLatin1String("double"))
        return 8;
    return 1;
}

bool allDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

std::int32_t toInt32(const QString& s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

// Value of a range text: N, or hi - lo for "lo..hi"; 0 for a text with signs or names.
std::int32_t rangeValue(const QString& range)
{
    if (range.isEmpty())
        throw EConvertError(QStringLiteral("'' is not a valid integer value"));
    if (allDigits(range))
        return toInt32(range);
    const qsizetype dots = range.indexOf(QStringLiteral(".."));
    if (dots > 0) {
        const QString lo = range.left(dots);
        const QString hi = range.mid(dots + 2);
        if (allDigits(lo) && allDigits(hi))
            return toInt32(hi) - toInt32(lo);
    }
    return 0;
}

TEnreg parseMember(const QString& t, const QString& l, const QString& componentName)
{
    TEnreg e;
    const qsizetype colonT = t.indexOf(QLatin1Char(':'));
    e.Name = colonT >= 0 ? t.left(colonT).trimmed() : QString();
    const qsizetype colonL = l.indexOf(QLatin1Char(':'));
    QString type = (colonL >= 0 ? l.mid(colonL + 1) : l).trimmed();
    const qsizetype semi = type.indexOf(QLatin1Char(';'));
    type = semi >= 0 ? type.left(semi).trimmed() : QString();

    QString word = type;
    QString element;
    std::int32_t range = 0;
    bool bracketed = false;
    const qsizetype open = type.indexOf(QLatin1Char('['));
    if (open >= 0) {
        bracketed = true;
        qsizetype close = type.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0)
            close = type.size();
        QString r = type.mid(open + 1, close - open - 1).trimmed();
        r.remove(QLatin1Char(' '));
        r.remove(QLatin1Char('\t'));
        const QString after = type.mid(close + 1).trimmed();
        const qsizetype blank = after.indexOf(QLatin1Char(' '));
        element = blank >= 0 ? after.mid(blank + 1).trimmed() : QString();
        word = type.left(open).trimmed();
        range = rangeValue(r);
        if (range < 0)
            throw EConvertError(platform::componentMessage(
                componentName, QStringLiteral("Field '%1' has reversed bounds [%2]").arg(e.Name, r)));
    }

    struct Kind {
        const char* word;
        TTypePascal kind;
        int size;
    };
    static const Kind kinds[] = {
        {"boolean", TTypePascal::toBoolean, 1},    {"byte", TTypePascal::toByte, 1},
        {"shortint", TTypePascal::toShortInt, 1},  {"wordbool", TTypePascal::toWordBool, 2},
        {"word", TTypePascal::toWord, 2},          {"smallint", TTypePascal::toSmallInt, 2},
        {"integer", TTypePascal::toInteger, 4},    {"longint", TTypePascal::toInteger, 4},
        {"real", TTypePascal::toDouble, 8},        {"real48", TTypePascal::toReal48, 6},
        {"single", TTypePascal::toSingle, 4},      {"double", TTypePascal::toDouble, 8},
        {"tdate", TTypePascal::toDate, 8},         {"ttime", TTypePascal::toTime, 8},
        {"tdatetime", TTypePascal::toDateTime, 8}, {"nullfield", TTypePascal::toInconnu, 0},
    };

    // Sizes are worked out in 64 bits and refused beyond kMaxRecordBytes, so that no
    // member wraps around to a negative or overlapping size.
    auto checkedSize = [&](std::int64_t bytes) {
        if (bytes > kMaxRecordBytes)
            throw EConvertError(platform::componentMessage(
                componentName, QStringLiteral("Field '%1' is too large (%2 bytes)").arg(e.Name).arg(bytes)));
        return std::int32_t(bytes);
    };
    e.NameType = word;
    if (word == QLatin1String("string")) {
        e.PascalType = TTypePascal::toString;
        e.Len = bracketed ? range : 0;
        // A short string keeps its length in one byte.
        if (e.Len > 255)
            throw EConvertError(platform::componentMessage(
                componentName, QStringLiteral("Field '%1': a string holds at most 255 characters").arg(e.Name)));
        e.Size = e.Len + 1;
    } else if (word == QLatin1String("array") && bracketed) {
        if (element == QLatin1String("char")) {
            e.PascalType = TTypePascal::toPChar;
            e.NameType = QStringLiteral("string");
            e.Len = range;
            e.Size = checkedSize((std::int64_t(range) + 1) * 2);
        } else {
            const int es = elementSize(element);
            e.PascalType = TTypePascal::toArray;
            e.Size = checkedSize((std::int64_t(range) + 1) * es);
            e.Len = e.Size - es;
        }
    } else {
        bool found = false;
        for (const Kind& k : kinds) {
            if (word == QLatin1String(k.word)) {
                e.PascalType = k.kind;
                e.Size = k.size;
                e.Len = 0;
                found = true;
                break;
            }
        }
        if (!found)
            throw UnknownType{platform::componentMessage(
                componentName, QStringLiteral("Field '%1' is of an unknown type").arg(e.Name))};
    }
    return e;
}

// What toLower gives, by hand for plain ASCII (the declarations' usual text).
QString lowerCased(const QString& text)
{
    if (text.isEmpty())
        return text.toLower();
    QString out(text.size(), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return text.toLower();
        *o++ = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    }
    return out;
}

} // namespace

TDeclarationParse ParseRecordDeclaration(const QStringList& lines, const QString& componentName)
{
    TDeclarationParse out;
    bool inRecord = false;
    bool inComment = false;
    try {
        for (const QString& line : lines) {
            const QString t = line.trimmed();
            QString l = lowerCased(t);
            const qsizetype slashes = l.indexOf(QStringLiteral("//"));
            if (slashes >= 0)
                l.truncate(slashes);
            if (l.contains(QStringLiteral("*)")) || l.contains(QLatin1Char('}'))) {
                const qsizetype a = l.indexOf(QStringLiteral("(*"));
                const qsizetype b = l.indexOf(QStringLiteral("*)"));
                if (a >= 0 && b >= 0 && b > a)
                    l.remove(a, b + 2 - a);
                const qsizetype c = l.indexOf(QLatin1Char('{'));
                const qsizetype d = l.indexOf(QLatin1Char('}'));
                if (c >= 0 && d >= 0 && d > c)
                    l.remove(c, d + 1 - c);
            }
            if (!inComment && (l.contains(QStringLiteral("(*")) || l.contains(QLatin1Char('{')))) {
                inComment = true;
                continue; // a line that opens a comment is ignored as a whole
            }
            if (inComment) {
                if (l.contains(QStringLiteral("*)")) || l.contains(QLatin1Char('}')))
                    inComment = false;
                continue;
            }
            if (inRecord) {
                if (l.contains(QStringLiteral("end;"))) {
                    inRecord = false;
                    continue;
                }
                if (l.trimmed().isEmpty())
                    continue;
                const int index = out.list->Add();
                TEnreg e = parseMember(t, l, componentName);
                const std::int64_t offset =
                    index == 0 ? 0 : std::int64_t(out.list->at(index - 1).Offset) + out.list->at(index - 1).Size;
                if (offset + e.Size > kMaxRecordBytes)
                    throw EConvertError(platform::componentMessage(
                        componentName, QStringLiteral("Record '%1' is too large").arg(out.list->FRecName)));
                e.Offset = std::int32_t(offset);
                out.list->SetItems(index, e);
            } else if (l.contains(QStringLiteral("record"))) {
                out.list = std::make_unique<TListChamps>();
                const qsizetype eq = l.indexOf(QLatin1Char('='));
                out.list->FRecName = (eq >= 0 ? l.left(eq) : l).trimmed();
                inRecord = true;
                out.recordFound = true;
            }
        }
    } catch (const UnknownType& u) {
        out.error = u.text;
    } catch (const EConvertError& e) {
        out.error = e.message();
    }
    return out;
}

namespace {
thread_local TDeclarationParseScope* t_parseScope = nullptr;
}

TDeclarationParseScope::TDeclarationParseScope()
{
    if (!t_parseScope) {
        t_parseScope = this;
        m_active = true;
    }
}

TDeclarationParseScope::~TDeclarationParseScope()
{
    if (m_active)
        t_parseScope = nullptr;
}

TDeclarationParse ParseRecordDeclarationOnce(const QStringList& lines, const QString& componentName)
{
    TDeclarationParseScope* scope = t_parseScope;
    if (!scope)
        return ParseRecordDeclaration(lines, componentName);
    for (const TDeclarationParseScope::Entry& e : scope->m_entries)
        if (e.lines == lines) {
            TDeclarationParse copy;
            copy.list = std::make_unique<TListChamps>(e.list);
            copy.recordFound = true;
            return copy;
        }
    TDeclarationParse parse = ParseRecordDeclaration(lines, componentName);
    if (parse.error.isEmpty() && parse.recordFound && parse.list)
        scope->m_entries.push_back({lines, *parse.list});
    return parse;
}

} // namespace fer
