// The declaration parser against the string-by-string parser it replaced, kept
// here as the reference: every built-in declaration, a table of awkward lines
// and seeded random damage must parse to the same members, kinds, sizes,
// offsets and errors.
#include "controls/declarations/record_declaration_texts.h"
#include "controls/record_declarations.h"

#include "platform/dataset/db_error.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace fer {
namespace {

using platform::EConvertError;

// ---- the reference: the parser as it was, one string a step

// Largest record a declaration may describe.
constexpr std::int64_t kMaxRecordBytes = std::int64_t(1) << 24;

// Raised for a member whose type word the parser does not know.
struct UnknownType {
    // The finished message, component name included; ParseByStrings copies it into the result as
    // it is.
    QString text;
};

// Expects a lower-case word. A word not listed, even an empty one, counts as one byte instead of
// raising an error, so "array[0..3] of;" takes 4 bytes.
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

// Accepts plain ASCII digits and nothing else. An empty text, a sign or a name gives false, which
// is what sends such bounds to the final 0 in rangeValue.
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
    // QString::toInt also refuses digits that do not fit in 32 bits, so a bound of 99999999999
    // ends here as an error and is not cut down.
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

// Value of a range text: N, or hi - lo for "lo..hi"; 0 for a text with signs or names.
std::int32_t rangeValue(const QString& range)
{
    // An empty pair of brackets is an error, unlike bounds that merely cannot be read, which give
    // 0 below.
    if (range.isEmpty())
        throw EConvertError(QStringLiteral("'' is not a valid integer value"));
    // A single number stands for the distance from 0: "array[5]" has six elements, as "0..5"
    // would.
    if (allDigits(range))
        return toInt32(range);
    const qsizetype dots = range.indexOf(QStringLiteral(".."));
    // The dots must have something before them, so "..5" is not taken as a range and gives 0.
    if (dots > 0) {
        const QString lo = range.left(dots);
        const QString hi = range.mid(dots + 2);
        // "1..4" gives 3, one less than the number of elements. Both bounds are non-negative here,
        // so the subtraction cannot overflow; reversed bounds give a negative value, which
        // parseMember refuses.
        if (allDigits(lo) && allDigits(hi))
            return toInt32(hi) - toInt32(lo);
    }
    // "-1..3" and "lo..hi" end here and describe a single element.
    return 0;
}

// Takes the same line twice: t as written, for the name, and l in lower case without its comments,
// for the type. The offset is left to the caller, which knows the member before this one.
TEnreg parseMember(const QString& t, const QString& l, const QString& componentName)
{
    TEnreg e;
    // The colon is looked up separately in t and l, because a comment removed from l shifts its
    // positions. The name comes from t, so a comment in front of it stays part of the name.
    const qsizetype colonT = t.indexOf(QLatin1Char(':'));
    e.Name = colonT >= 0 ? t.left(colonT).trimmed() : QString();
    const qsizetype colonL = l.indexOf(QLatin1Char(':'));
    // Without a colon the whole line is the type: "B Word;" becomes "b word", which is unknown.
    QString type = (colonL >= 0 ? l.mid(colonL + 1) : l).trimmed();
    const qsizetype semi = type.indexOf(QLatin1Char(';'));
    // The type ends at the first semicolon, so "A: Real; B: Real48;" gives the member A alone.
    // Without a semicolon the type is empty and is reported as unknown further down.
    type = semi >= 0 ? type.left(semi).trimmed() : QString();

    QString word = type;
    QString element;
    std::int32_t range = 0;
    bool bracketed = false;
    const qsizetype open = type.indexOf(QLatin1Char('['));
    if (open >= 0) {
        bracketed = true;
        // A missing bracket lets the range run to the end of the type: "array[0..25 of char" gives
        // the range "0..25ofchar", which reads as 0, and no element word, so the member is an
        // array of one byte.
        qsizetype close = type.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0)
            close = type.size();
        QString r = type.mid(open + 1, close - open - 1).trimmed();
        // Blanks inside the brackets do not count, so "[ 0 .. 9 ]" reads as "0..9".
        r.remove(QLatin1Char(' '));
        r.remove(QLatin1Char('\t'));
        const QString after = type.mid(close + 1).trimmed();
        // The element word starts after the first space. A tab does not separate: "of\tchar"
        // yields an empty element, and ten of them take 10 bytes instead of 20.
        const qsizetype blank = after.indexOf(QLatin1Char(' '));
        element = blank >= 0 ? after.mid(blank + 1).trimmed() : QString();
        word = type.left(open).trimmed();
        range = rangeValue(r);
        if (range < 0)
            throw EConvertError(platform::componentMessage(
                componentName, QStringLiteral("Field '%1' has reversed bounds [%2]").arg(e.Name, r)));
    }

    // One row for each plain type word. Different words may share a kind, such as real and double,
    // and nullfield has size 0, so the member after it starts at the same offset.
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
        // For array[0..99999999] of Char this is 100000000 * 2 = 200000000 bytes, far above the
        // limit of 16777216.
        if (bytes > kMaxRecordBytes)
            throw EConvertError(platform::componentMessage(
                componentName, QStringLiteral("Field '%1' is too large (%2 bytes)").arg(e.Name).arg(bytes)));
        return std::int32_t(bytes);
    };
    e.NameType = word;
    if (word == QLatin1String("string")) {
        e.PascalType = TTypePascal::toString;
        // A plain "string" has length 0 and takes just its length byte; "string[10]" has length 10
        // and takes 11 bytes.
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
            // For array[0..5] of Char, Len is 5 while the size is 12 bytes, six characters of two
            // bytes.
            e.Len = range;
            e.Size = checkedSize((std::int64_t(range) + 1) * 2);
        } else {
            const int es = elementSize(element);
            e.PascalType = TTypePascal::toArray;
            e.Size = checkedSize((std::int64_t(range) + 1) * es);
            // Len is the size without the last element: array[1..4] of Double takes 32 bytes and
            // has a Len of 24.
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
    // The buffer starts with undefined contents. It is returned only after the loop has written
    // each character; the early exit below drops it.
    QString out(text.size(), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One character outside ASCII sends the whole text to toLower, since adding 32 is right
        // for A to Z alone.
        if (u >= 0x80)
            return text.toLower();
        *o++ = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    }
    return out;
}

// Works line by line with two states that carry over, inside a record and inside a comment. An
// error stops the loop but keeps the list built so far, so the caller gets the members before the
// bad one together with the message.
TDeclarationParse ParseByStrings(const QStringList& lines, const QString& componentName)
{
    TDeclarationParse out;
    bool inRecord = false;
    bool inComment = false;
    try {
        for (const QString& line : lines) {
            const QString t = line.trimmed();
            QString l = lowerCased(t);
            // This cut comes before the comment marks are looked at, so "{ see // x }" loses its
            // closing brace and opens a comment that runs on to later lines.
            const qsizetype slashes = l.indexOf(QStringLiteral("//"));
            if (slashes >= 0)
                l.truncate(slashes);
            if (l.contains(QStringLiteral("*)")) || l.contains(QLatin1Char('}'))) {
                const qsizetype a = l.indexOf(QStringLiteral("(*"));
                const qsizetype b = l.indexOf(QStringLiteral("*)"));
                // The closing mark must follow the opening one; in "*) x (*" nothing is removed.
                // One pair of each kind is taken out per line.
                if (a >= 0 && b >= 0 && b > a)
                    l.remove(a, b + 2 - a);
                const qsizetype c = l.indexOf(QLatin1Char('{'));
                const qsizetype d = l.indexOf(QLatin1Char('}'));
                if (c >= 0 && d >= 0 && d > c)
                    l.remove(c, d + 1 - c);
            }
            // A mark still present after the removal above has no partner that was taken out with
            // it, so the comment goes on into the next line. Stray closing marks do not matter
            // here: "B: Word; *) stray" is still parsed as a Word.
            if (!inComment && (l.contains(QStringLiteral("(*")) || l.contains(QLatin1Char('{')))) {
                inComment = true;
                continue; // a line that opens a comment is ignored as a whole
            }
            if (inComment) {
                // The line that closes a comment is dropped too, with whatever follows the mark.
                if (l.contains(QStringLiteral("*)")) || l.contains(QLatin1Char('}')))
                    inComment = false;
                continue;
            }
            if (inRecord) {
                // The text is looked for anywhere in the line, so a type name ending in "end"
                // followed by the semicolon closes the record as well. Later lines are then
                // skipped until one contains "record".
                if (l.contains(QStringLiteral("end;"))) {
                    inRecord = false;
                    continue;
                }
                // A line that held nothing but a comment is blank by now; it would otherwise be
                // taken for a member of unknown type.
                if (l.trimmed().isEmpty())
                    continue;
                // The entry is added before its line is parsed, so a failing member leaves a zero
                // entry at the end of the list. The comparison of the counts relies on this order.
                const int index = out.list->Add();
                TEnreg e = parseMember(t, l, componentName);
                // The sum is made in 64 bits. Two members of array[0..8000000] of Word take
                // 16000002 bytes each: either one passes checkedSize, but together they exceed the
                // limit and the second is refused.
                const std::int64_t offset =
                    index == 0 ? 0 : std::int64_t(out.list->at(index - 1).Offset) + out.list->at(index - 1).Size;
                if (offset + e.Size > kMaxRecordBytes)
                    throw EConvertError(platform::componentMessage(
                        componentName, QStringLiteral("Record '%1' is too large").arg(out.list->FRecName)));
                e.Offset = std::int32_t(offset);
                out.list->SetItems(index, e);
            } else if (l.contains(QStringLiteral("record"))) {
                // A later record line starts a new list and drops the earlier one, so of two
                // records in a text the last is returned. Inside a record this branch is not
                // reached, and a member may itself be called "record".
                out.list = std::make_unique<TListChamps>();
                const qsizetype eq = l.indexOf(QLatin1Char('='));
                // The name is taken from l and is therefore lower case. Without an equals sign the
                // whole line is the name.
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


// ---- the comparison

QStringList lines(const QString& text) { return text.split(QLatin1Char('\n')); }

void expectSame(const TDeclarationParse& got, const TDeclarationParse& want)
{
    EXPECT_EQ(got.recordFound, want.recordFound);
    EXPECT_EQ(got.error, want.error);
    // Both lists must be there or both missing before either is read. A failed ASSERT leaves this
    // function alone, so the caller goes on with its next text.
    ASSERT_EQ(bool(got.list), bool(want.list));
    if (!got.list)
        return;
    EXPECT_EQ(got.list->FRecName, want.list->FRecName);
    // Equal counts keep at(i) within both lists. After an error this also checks that both parsers
    // stopped at the same member.
    ASSERT_EQ(got.list->Count(), want.list->Count());
    for (int i = 0; i < got.list->Count(); ++i) {
        const TEnreg &x = got.list->at(i), &y = want.list->at(i);
        EXPECT_EQ(x.Name, y.Name) << i;
        EXPECT_EQ(x.NameType, y.NameType) << i;
        EXPECT_EQ(x.PascalType, y.PascalType) << i;
        EXPECT_EQ(x.Size, y.Size) << i;
        EXPECT_EQ(x.Len, y.Len) << i;
        EXPECT_EQ(x.Offset, y.Offset) << i;
    }
}

void expectParsesAsReference(const QString& text, const QString& component = QStringLiteral("FerDs"))
{
    // Adds the text to each failure message, since the comparisons themselves report no more than
    // the member index.
    SCOPED_TRACE(text.toStdString());
    expectSame(ParseRecordDeclaration(lines(text), component), ParseByStrings(lines(text), component));
}

TEST(RecordDeclarationViews, EveryBuiltInDeclarationParsesAsTheReference)
{
    const auto& texts = RecordDeclarationTexts();
    ASSERT_FALSE(texts.empty());
    for (const TRecordDeclarationText& t : texts)
        expectParsesAsReference(QString::fromUtf8(t.text));
}

TEST(RecordDeclarationViews, AwkwardLinesParseAsTheReference)
{
    // The texts aim at single rules of the reference: stray and unclosed comment marks, tabs and
    // no-break spaces, letters whose lower case needs toLower, missing colons and semicolons, two
    // records in one text. In "end_; Byte;" there is no "end;", so the line is read as a member of
    // the unknown type "end_".
    const char16_t* texts[] = {
        u"R = packed record\n  A: Byte; // note: Word\n  B : Word ;\nend;",
        u"  Rec=Packed Record  \n\tA:\tarray [ 0 .. 9 ]  of\tChar;\n B: array[0..\t3] of  Word;\nEND;",
        u"R = record\nA: Byte; (* a comment *) \nB: Word; { another }\nC: Single;\nend;",
        u"R = record\n(* opened\nX: Byte;\nclosed *)\nA: Byte;\n{ one\nY: Word;\n}\nB: Byte;\nend;",
        u"R = record\nA: Byte; {x} (*y*)\nB: Word; *) stray\nC: Byte; } stray\nend;",
        u"R = record\nA: string;\nB: string[255];\nC: String[10];\nD: array[1..4] of Double;\nE: array[5] of Integer;\nend;",
        u"R = record\nA: string[256];\nend;",
        u"R = record\nA: array[9..2] of Byte;\nend;",
        u"R = record\nA: array[0..99999999] of Char;\nend;",
        u"R = record\nA: array[0..8000000] of Word;\nB: array[0..8000000] of Word;\nend;",
        u"R = record\nA: array[-1..4] of Byte;\nB: array[lo..hi] of Byte;\nC: array[] of Byte;\nend;",
        u"R = record\nA: array[1..x2] of Byte;\nB: array[0..25 of Char;\nend;",
        u"R = record\nA: Currency;\nB: Byte;\nend;",
        u"R = record\nA: Byte\nB Word;\n: Byte;\nC:;\nend;",
        u"R = record\nÉtat: Byte;\nİndex: Word;\nŒuvre: ARRAY[0..3] OF CHAR;\nend;",
        u"R\u00a0=\u00a0record\n\u00a0A: Byte;\u00a0\nB: Word;\u2003\nend;",
        u"R1 = record\nA: Byte;\nend;\nR2 = record\nB: Word;\nend;",
        u"R = record\nA: Real; B: Real48;\nC: TDate;\nD: TTime;\nE: TDateTime;\nF: NullField;\nG: WordBool;\nH: ShortInt;\nI: LongInt;\nend;",
        u"R = record\nrecord: Byte;\nend_; Byte;\nA: Byte;\nend;\nB: Word;",
        u"A: Byte;\nB: Byte;",
        u"",
        u"record",
        u"R = record\nA: array[0..3] of;\nB: array of Byte;\nC: array[2] ;\nend;",
    };
    for (const char16_t* text : texts)
        expectParsesAsReference(QString::fromUtf16(text));
    // The component's name leads each error.
    expectParsesAsReference(QStringLiteral("R = record\nA: Currency;\nend;"), QString());
}

TEST(RecordDeclarationViews, DamagedDeclarationsParseAsTheReference)
{
    std::mt19937 rng(20261231);
    // Next to the marks the parser reacts to there are a tab, two accented capitals and a no-break
    // space, which lead lowerCased to its toLower path and test the trimming.
    const std::u16string alphabet = u"[].;:,=-0123456789 \taAbcdefgilnorstyz{}()*/\nÉİ\u00a0";
    const auto& texts = RecordDeclarationTexts();
    ASSERT_FALSE(texts.empty());
    for (int round = 0; round < 600; ++round) {
        const TRecordDeclarationText& t = texts[rng() % texts.size()];
        // The edits work on UTF-16 units, the form the parser reads, so an edit does not split the
        // UTF-8 bytes of an accented letter.
        std::u16string s = QString::fromUtf8(t.text).toStdU16String();
        const int edits = 1 + int(rng() % 6);
        // Stops once a cut or an erase has emptied the text, as the modulo below needs a size
        // above 0.
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const std::size_t at = rng() % s.size();
            switch (rng() % 4) {
            case 0: s.erase(at, 1 + rng() % 8); break;
            case 1: s.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
            case 2: s[at] = alphabet[rng() % alphabet.size()]; break;
            default: s.resize(at); break;
            }
        }
        // Names the declaration and the round, which together with the fixed seed is enough to
        // find the failing text again.
        SCOPED_TRACE(std::string(t.id) + " round " + std::to_string(round));
        expectParsesAsReference(QString::fromStdU16String(s));
    }
}

} // namespace
} // namespace fer
