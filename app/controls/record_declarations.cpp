/*
 * Turns the lines of a packed record declaration into a list of members with sizes and byte
 * offsets. ParseRecordDeclaration walks the lines, takes comments out of a lower-cased copy, has
 * parseMember read each member line and places the result right behind the previous member. A
 * member that cannot be read is reported by throwing UnknownType or EConvertError; the same
 * function catches both and returns the message beside the list built so far.
 * ParseRecordDeclarationOnce puts a cache in front of this, held by the TDeclarationParseScope
 * that the thread-local t_parseScope points to.
 */
#include "controls/record_declarations.h"

#include "platform/dataset/db_error.h"

#include <optional>
#include <string_view>

namespace fer {

using platform::EConvertError;
using platform::listIndexError;

int TListChamps::Add()
{
    m_items.emplace_back();
    return int(m_items.size()) - 1;
}

// The reference points into the vector, so a later Add may leave it dangling. Items gives a copy
// that stays valid.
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

// Takes the largest end rather than that of the last entry, because SetItems accepts entries with
// whatever offset the caller chose. An empty list gives 0.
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

// The parse works on views of each line and of its lower-cased copy: only the
// names and type words it keeps become strings of their own.

// Index of the first `needle` (plain ASCII) in `hay` from `from`, -1 when none.
qsizetype findText(QStringView hay, std::string_view needle, qsizetype from = 0)
{
    // The needle must hold at least one character, since its first one is read before the loop. An
    // empty hay is fine: the loop is then never entered.
    const qsizetype m = qsizetype(needle.size());
    const char16_t* h = hay.utf16();
    const char16_t first = char16_t(static_cast<unsigned char>(needle[0]));
    for (qsizetype i = from; i + m <= hay.size(); ++i) {
        if (h[i] != first)
            continue;
        qsizetype k = 1;
        while (k < m && h[i + k] == char16_t(static_cast<unsigned char>(needle[size_t(k)])))
            ++k;
        if (k == m)
            return i;
    }
    return -1;
}

qsizetype findChar(QStringView hay, char16_t c, qsizetype from = 0)
{
    const char16_t* h = hay.utf16();
    for (qsizetype i = from; i < hay.size(); ++i)
        if (h[i] == c)
            return i;
    return -1;
}

bool contains(QStringView hay, std::string_view needle) { return findText(hay, needle) >= 0; }
bool contains(QStringView hay, char16_t c) { return findChar(hay, c) >= 0; }

// Compares whole words and minds the letter case, so callers pass lower-cased text. With the
// lengths equal, a match can only lie at position 0, and "word" does not match "wordbool".
bool is(QStringView text, std::string_view word)
{
    return text.size() == qsizetype(word.size()) && findText(text, word) == 0;
}

// Bytes of one array element. Words not listed, such as byte or boolean, count one byte.
int elementSize(QStringView word)
{
    if (is(word, "smallint") || is(word, "word"))
        return 2;
    if (is(word, "integer") || is(word, "longint") || is(word, "single"))
        return 4;
    if (is(word, "double"))
        return 8;
    return 1;
}

bool allDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

std::int32_t toInt32(QStringView s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    // Text made of digits alone can still fail here: 2147483648 is one more than an int holds and
    // raises EConvertError instead of wrapping.
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

// Value of a range text: N, or hi - lo for "lo..hi"; 0 for a text with signs or names.
std::int32_t rangeValue(QStringView range)
{
    if (range.isEmpty())
        throw EConvertError(QStringLiteral("'' is not a valid integer value"));
    if (allDigits(range))
        return toInt32(range);
    const qsizetype dots = findText(range, "..");
    if (dots > 0) {
        const QStringView lo = range.left(dots);
        const QStringView hi = range.mid(dots + 2);
        // Both bounds are plain digits, hence not negative, so the subtraction cannot overflow.
        // "0..19" gives 19, one less than the number of elements; "19..0" gives -19, which
        // parseMember refuses.
        if (allDigits(lo) && allDigits(hi))
            return toInt32(hi) - toInt32(lo);
    }
    return 0;
}

// The range between the brackets without its blanks and tabs.
QStringView rangeText(QStringView r, QString& storage)
{
    // The result is a view either of r itself or of storage, so the caller must keep storage alive
    // for as long as it uses the view.
    if (!contains(r, u' ') && !contains(r, u'\t'))
        return r;
    storage = r.toString();
    storage.remove(QLatin1Char(' '));
    storage.remove(QLatin1Char('\t'));
    return storage;
}

struct Kind {
    std::string_view word;
    TTypePascal kind;
    int size;
};

// Sizes are bytes in the packed record. Words are compared whole, so the order of the rows does
// not matter. Several words may share a kind, as integer and longint do, and nullfield takes no
// bytes, which gives the member after it the same offset.
constexpr Kind kKinds[] = {
    {"boolean", TTypePascal::toBoolean, 1},    {"byte", TTypePascal::toByte, 1},
    {"shortint", TTypePascal::toShortInt, 1},  {"wordbool", TTypePascal::toWordBool, 2},
    {"word", TTypePascal::toWord, 2},          {"smallint", TTypePascal::toSmallInt, 2},
    {"integer", TTypePascal::toInteger, 4},    {"longint", TTypePascal::toInteger, 4},
    {"real", TTypePascal::toDouble, 8},        {"real48", TTypePascal::toReal48, 6},
    {"single", TTypePascal::toSingle, 4},      {"double", TTypePascal::toDouble, 8},
    {"tdate", TTypePascal::toDate, 8},         {"ttime", TTypePascal::toTime, 8},
    {"tdatetime", TTypePascal::toDateTime, 8}, {"nullfield", TTypePascal::toInconnu, 0},
};
constexpr int kKindCount = int(sizeof kKinds / sizeof kKinds[0]);

// The type words as strings, made once: every member of a kind shares its word.
const QString& kindWord(int index)
{
    // Built on first use in the order of kKinds, so an index into that table is also valid here.
    // QString shares its data, so handing out copies of a word costs no new text.
    static const std::vector<QString> words = [] {
        std::vector<QString> w;
        for (const Kind& k : kKinds)
            w.push_back(QString::fromLatin1(k.word.data(), qsizetype(k.word.size())));
        return w;
    }();
    return words[size_t(index)];
}

const QString& stringWord()
{
    static const QString word = QStringLiteral("string");
    return word;
}

// `t`: the trimmed line; `l`: its lower-cased copy, comments taken out.
TEnreg parseMember(QStringView t, QStringView l, const QString& componentName)
{
    TEnreg e;
    // The colon is searched separately in both texts, because taking a comment out of l shifts its
    // positions against t. The name comes from t to keep its letter case, the type from l so that
    // it can be compared with lower-case words.
    const qsizetype colonT = findChar(t, u':');
    e.Name = colonT >= 0 ? t.left(colonT).trimmed().toString() : QString();
    const qsizetype colonL = findChar(l, u':');
    QStringView type = (colonL >= 0 ? l.mid(colonL + 1) : l).trimmed();
    const qsizetype semi = findChar(type, u';');
    // Without a semicolon the type becomes empty, matches no known word and ends in the
    // unknown-type error.
    type = semi >= 0 ? type.left(semi).trimmed() : QStringView();

    QStringView word = type;
    QStringView element;
    std::int32_t range = 0;
    bool bracketed = false;
    const qsizetype open = findChar(type, u'[');
    if (open >= 0) {
        bracketed = true;
        qsizetype close = findChar(type, u']', open + 1);
        // With no closing bracket the range runs to the end of the type text, and nothing is left
        // for the element.
        if (close < 0)
            close = type.size();
        QString rangeStorage;
        const QStringView r = rangeText(type.mid(open + 1, close - open - 1).trimmed(), rangeStorage);
        const QStringView after = type.mid(close + 1).trimmed();
        const qsizetype blank = findChar(after, u' ');
        // What follows the bracket reads like "of char"; the element is the part after the first
        // blank.
        element = blank >= 0 ? after.mid(blank + 1).trimmed() : QStringView();
        word = type.left(open).trimmed();
        range = rangeValue(r);
        // A negative range would give a negative size and place the next member before this one.
        if (range < 0)
            throw EConvertError(platform::componentMessage(
                componentName, QStringLiteral("Field '%1' has reversed bounds [%2]").arg(e.Name, r)));
    }

    // Sizes are worked out in 64 bits and refused beyond kMaxRecordBytes, so that no
    // member wraps around to a negative or overlapping size.
    auto checkedSize = [&](std::int64_t bytes) {
        if (bytes > kMaxRecordBytes)
            throw EConvertError(platform::componentMessage(
                componentName, QStringLiteral("Field '%1' is too large (%2 bytes)").arg(e.Name).arg(bytes)));
        return std::int32_t(bytes);
    };
    if (is(word, "string")) {
        e.NameType = stringWord();
        e.PascalType = TTypePascal::toString;
        e.Len = bracketed ? range : 0;
        // A short string keeps its length in one byte.
        if (e.Len > 255)
            throw EConvertError(platform::componentMessage(
                componentName, QStringLiteral("Field '%1': a string holds at most 255 characters").arg(e.Name)));
        // One length byte precedes the characters: string[20] has Len 20 and Size 21.
        e.Size = e.Len + 1;
    } else if (is(word, "array") && bracketed) {
        if (is(element, "char")) {
            e.PascalType = TTypePascal::toPChar;
            e.NameType = stringWord();
            e.Len = range;
            // Two bytes for each UTF-16 unit. array[0..9] of char has range 9, so Len is 9 and
            // Size is (9 + 1) * 2 = 20.
            e.Size = checkedSize((std::int64_t(range) + 1) * 2);
        } else {
            e.NameType = word.toString();
            const int es = elementSize(element);
            e.PascalType = TTypePascal::toArray;
            e.Size = checkedSize((std::int64_t(range) + 1) * es);
            // Len leaves out one element: array[1..10] of integer has range 9, Size 10 * 4 = 40
            // and Len 36, which is also where its last element starts.
            e.Len = e.Size - es;
        }
    } else {
        bool found = false;
        for (int k = 0; k < kKindCount; ++k) {
            if (is(word, kKinds[k].word)) {
                e.NameType = kindWord(k);
                e.PascalType = kKinds[k].kind;
                e.Size = kKinds[k].size;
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

// What toLower gives, written into `out`: by hand for plain ASCII (the
// declarations' usual text), through toLower otherwise. Answers whether the
// text holds a character that may start or end a comment.
bool lowerCased(QStringView text, QString& out)
{
    const qsizetype n = text.size();
    out.resize(n);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const char16_t* in = text.utf16();
    bool marks = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = in[i];
        // Lower-casing other letters can change the length of the text, so the buffer is replaced
        // as a whole. Answering true without looking for marks only sends the line through the
        // comment search.
        if (u >= 0x80) {
            out = text.toString().toLower();
            return true;
        }
        marks = marks || u == u'/' || u == u'*' || u == u'{' || u == u'}';
        o[i] = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    }
    return marks;
}

} // namespace

TDeclarationParse ParseRecordDeclaration(const QStringList& lines, const QString& componentName)
{
    TDeclarationParse out;
    bool inRecord = false;
    bool inComment = false;
    QString l; // the line lower-cased, reused from line to line
    try {
        for (const QString& line : lines) {
            const QStringView t = QStringView(line).trimmed();
            // A line without '/', '*', '{' or '}' has no comment to take out.
            if (lowerCased(t, l)) {
                // The line comment goes first, so that bracket marks behind the slashes neither
                // open nor close a comment.
                const qsizetype slashes = findText(l, "//");
                if (slashes >= 0)
                    l.truncate(slashes);
                if (contains(l, "*)") || contains(l, u'}')) {
                    const qsizetype a = findText(l, "(*");
                    const qsizetype b = findText(l, "*)");
                    if (a >= 0 && b >= 0 && b > a)
                        l.remove(a, b + 2 - a);
                    const qsizetype c = findChar(l, u'{');
                    const qsizetype d = findChar(l, u'}');
                    if (c >= 0 && d >= 0 && d > c)
                        l.remove(c, d + 1 - c);
                }
                if (!inComment && (contains(l, "(*") || contains(l, u'{'))) {
                    inComment = true;
                    continue; // a line that opens a comment is ignored as a whole
                }
                if (inComment) {
                    // The line that closes a comment is dropped whole, like the one that opened
                    // it.
                    if (contains(l, "*)") || contains(l, u'}'))
                        inComment = false;
                    continue;
                }
            } else if (inComment) {
                // No marks on this line, so it cannot end the comment it lies in.
                continue;
            }
            if (inRecord) {
                if (contains(l, "end;")) {
                    inRecord = false;
                    continue;
                }
                // A line that held nothing but a comment is empty by now and must not become a
                // member.
                if (QStringView(l).trimmed().isEmpty())
                    continue;
                // The entry is added before its line is parsed. When parseMember throws, the list
                // therefore ends with an all-zero entry standing for the failed member.
                const int index = out.list->Add();
                TEnreg e = parseMember(t, l, componentName);
                // Each member starts where the previous one ends, without alignment gaps: integer,
                // string[20], double get the offsets 0, 4 and 25. The sum is made in 64 bits and
                // checked before it is narrowed.
                const std::int64_t offset =
                    index == 0 ? 0 : std::int64_t(out.list->at(index - 1).Offset) + out.list->at(index - 1).Size;
                if (offset + e.Size > kMaxRecordBytes)
                    throw EConvertError(platform::componentMessage(
                        componentName, QStringLiteral("Record '%1' is too large").arg(out.list->FRecName)));
                e.Offset = std::int32_t(offset);
                out.list->SetItems(index, e);
            } else if (contains(l, "record")) {
                // Another record line after "end;" starts a fresh list that replaces the earlier
                // one, so the last record of the text is the one returned.
                out.list = std::make_unique<TListChamps>();
                const qsizetype eq = findChar(l, u'=');
                out.list->FRecName = (eq >= 0 ? QStringView(l).left(eq) : QStringView(l)).trimmed().toString();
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
// Not owning: it points to the outermost living scope of the thread, or is null when there is
// none.
thread_local TDeclarationParseScope* t_parseScope = nullptr;
}

TDeclarationParseScope::TDeclarationParseScope()
{
    // Only the outermost scope registers itself. m_active remembers that, so the end of an inner
    // scope does not switch off the cache of the outer one.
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
    // The key is the full text, compared line by line, so a difference in blanks or comments
    // already counts as another declaration.
    for (const TDeclarationParseScope::Entry& e : scope->m_entries)
        if (e.lines == lines) {
            // The caller gets a list of its own and may change it without touching the cached one.
            // The error stays empty, since failed parses are not stored.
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
