/*
 * Feeds small Pascal record texts to the declaration parser and checks the record name, members,
 * sizes, offsets and error text it returns. The first tests call ParseRecordDeclaration directly:
 * the text is cut into lines, the list of members is built in order, and a failure leaves its
 * message in error beside whatever list was made. The scope tests compare
 * ParseRecordDeclarationOnce with such a direct parse while a TDeclarationParseScope object is
 * alive. Results for a repeated text must not depend on the dataset name or on changes made to an
 * earlier result.
 */
#include "controls/record_declarations.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Empty parts are kept, so an empty text gives one empty line and not an empty list.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(QLatin1Char('\n')); }

TEST(RecordDeclarations, RecordLinesInEveryCase)
{
    // A lone head line, with no member and no "end;", is already enough for a list. The third head
    // has no blank before '=', so the name must be cut at the sign and not at a space.
    for (const char* head :
         {"Circuits = Packed Record", "TInfoAfr = Record", "TOptCalcAuto= packed record", "Tableau = Packed Record"}) {
        const auto p = ParseRecordDeclaration(lines(head), QStringLiteral("Ds"));
        EXPECT_TRUE(p.recordFound) << head;
        ASSERT_TRUE(p.list);
        EXPECT_EQ(p.list->FRecName, QString::fromUtf8(head).section(QLatin1Char('='), 0, 0).trimmed().toLower());
    }
}

TEST(RecordDeclarations, NamesOutsideAsciiAreLowerCasedLikeTheRest)
{
    // The lower-casing must follow Unicode: "ÉTAT_Ω" becomes "état_ω", which an ASCII-only
    // conversion would miss.
    for (const char* head : {"Schéma = Packed Record", "ÉTAT_Ω = record", "MiXeD_9 = RECORD"}) {
        const auto p = ParseRecordDeclaration(lines(head), QStringLiteral("Ds"));
        ASSERT_TRUE(p.list) << head;
        EXPECT_EQ(p.list->FRecName, QString::fromUtf8(head).section(QLatin1Char('='), 0, 0).trimmed().toLower());
    }
    const auto p = ParseRecordDeclaration(lines("R = record\nÉlan: Byte;\nZÜ: Word;\nend;"), QStringLiteral("Ds"));
    ASSERT_TRUE(p.list);
    EXPECT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    ASSERT_EQ(p.list->Count(), 2);
    // Members are laid out without alignment even when the head says plain "record": the Byte
    // fills offset 0 and the Word follows at 1, not at 2.
    EXPECT_EQ(p.list->at(1).Offset, 1);
    EXPECT_EQ(p.list->at(1).Size, 2);
}

// One member line and the entry expected from it. The meaning of len depends on the kind: the
// declared length for a string, the last index for an array of Char, and for other arrays the byte
// offset of the last element, so array[1..3] of double gives (3 - 1) * 8 = 16. It is 0 for the
// scalar kinds.
struct MemberCase {
    const char* line;
    TTypePascal kind;
    int size;
    int len;
    const char* nameType;
};

TEST(RecordDeclarations, MemberKindsSizesAndLengths)
{
    // A string takes one byte more than its length, so String[20] has 21 bytes and a string
    // without a length has 1. A Char takes two bytes: [0..25] is 26 * 2 = 52. The bound MaxCh is
    // not a number and counts as 0, leaving one Char. NameType keeps the declared word in lower
    // case even where kinds merge, as with LongInt and Real. NullField shares the kind toInconnu
    // with unknown types but gives no error.
    const MemberCase cases[] = {
        {"TabAmont: array[0..25] of Char;", TTypePascal::toPChar, 52, 25, "string"},
        {"MonnaieBase: String[20];", TTypePascal::toString, 21, 20, "string"},
        {"wfTxt: Array[0..9] of Byte;", TTypePascal::toArray, 10, 9, "array"},
        {"IdArticles: array[1..40] of Byte;", TTypePascal::toArray, 40, 39, "array"},
        {"A: array[1..3] of double;", TTypePascal::toArray, 24, 16, "array"},
        {"B: array[0..2] of smallint;", TTypePascal::toArray, 6, 4, "array"},
        {"C: array[0..3] of integer;", TTypePascal::toArray, 16, 12, "array"},
        {"D: array [0 .. 3] of Char;", TTypePascal::toPChar, 8, 3, "string"},
        {"E: Array[0..50]of Char;", TTypePascal::toPChar, 102, 50, "string"},
        {"F: array[0..MaxCh] of Char;", TTypePascal::toPChar, 2, 0, "string"},
        {"G: string;", TTypePascal::toString, 1, 0, "string"},
        {"H: Boolean;", TTypePascal::toBoolean, 1, 0, "boolean"},
        {"I: WordBool;", TTypePascal::toWordBool, 2, 0, "wordbool"},
        {"J: ShortInt;", TTypePascal::toShortInt, 1, 0, "shortint"},
        {"K: Word;", TTypePascal::toWord, 2, 0, "word"},
        {"L: LongInt;", TTypePascal::toInteger, 4, 0, "longint"},
        {"M: Real;", TTypePascal::toDouble, 8, 0, "real"},
        {"N: Real48;", TTypePascal::toReal48, 6, 0, "real48"},
        {"O: Single;", TTypePascal::toSingle, 4, 0, "single"},
        {"P: TDateTime;", TTypePascal::toDateTime, 8, 0, "tdatetime"},
        {"Q: TDate;", TTypePascal::toDate, 8, 0, "tdate"},
        {"R: NullField;", TTypePascal::toInconnu, 0, 0, "nullfield"},
    };
    for (const auto& c : cases) {
        // Each line gets a record of its own, so an error or a wrong size in one case can't shift
        // the next.
        const auto p = ParseRecordDeclaration(
            {QStringLiteral("X = packed record"), QString::fromUtf8(c.line), QStringLiteral("end;")},
            QStringLiteral("Ds"));
        ASSERT_TRUE(p.list) << c.line;
        ASSERT_EQ(p.list->Count(), 1) << c.line;
        const TEnreg e = p.list->Items(0);
        EXPECT_EQ(e.PascalType, c.kind) << c.line;
        EXPECT_EQ(e.Size, c.size) << c.line;
        EXPECT_EQ(e.Len, c.len) << c.line;
        EXPECT_EQ(e.NameType, QString::fromUtf8(c.nameType)) << c.line;
        EXPECT_TRUE(p.error.isEmpty()) << c.line;
    }
}

TEST(RecordDeclarations, CommentsAndLayout)
{
    // Covers lines that must give no entry: a member before the record line, whole-line //
    // comments and everything inside a brace block spanning lines. A comment in (* *) is not
    // removed but stays part of its line. One line gives at most one entry, so "Second" is dropped
    // and six entries remain.
    const auto p = ParseRecordDeclaration(lines(R"(type
  Stray: Integer;
  Circuits = Packed Record
  //TDebRec
  Signature: Integer; // signature
  //Auxiliaires: TAuxilliaires; supprimé
  NbRecords: Integer;
  { block comment
    Hidden1: Byte;
    Hidden2: Byte;
  end of the comment }
  (* one-line comment *) kUtil: Single;   
  Null: nullfield;
  After: Byte; Second: Byte;
  NoColon;
  END;
  Ignored: Byte;)"),
                                          QStringLiteral("FerCirs"));
    ASSERT_TRUE(p.list);
    EXPECT_EQ(p.list->FRecName, QStringLiteral("circuits"));
    ASSERT_EQ(p.list->Count(), 6);
    const QStringList names = {
        QStringLiteral("Signature"), QStringLiteral("NbRecords"), QStringLiteral("(* one-line comment *) kUtil"),
        QStringLiteral("Null"),      QStringLiteral("After"),     QString()};
    // Signature, NbRecords and kUtil take four bytes each, which puts Null at 12. Null has no
    // size, so After starts at 12 too.
    const int offsets[] = {0, 4, 8, 12, 12, 0}; // the failing entry stays all-zero
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p.list->at(i).Offset, offsets[i]) << i;
    }
    EXPECT_EQ(p.list->at(0).Name, names[0]);
    EXPECT_EQ(p.list->at(1).Name, names[1]);
    EXPECT_EQ(p.list->at(2).PascalType, TTypePascal::toSingle);
    EXPECT_EQ(p.list->at(4).Name, names[4]);
    // A line without ':' still makes an entry; its type "nocolon" is unknown and stops the parse.
    EXPECT_EQ(p.list->at(5).PascalType, TTypePascal::toInconnu);
    // The name passed to the parser comes first in the message. The field name is empty because
    // the line has no text before a ':'.
    EXPECT_EQ(p.error, QStringLiteral("FerCirs: Field '' is of an unknown type"));
}

TEST(RecordDeclarations, UnknownTypeKeepsEarlierMembersAndAZeroEntry)
{
    // The parse stops at Prix: A is kept, an empty entry stands in for the failing member, and B
    // is never reached. Only the message still tells which field failed.
    const auto p = ParseRecordDeclaration(lines("R = packed record\nA: Byte;\nPrix: Currency;\nB: Byte;\nend;"),
                                          QStringLiteral("FerMonnaie"));
    EXPECT_TRUE(p.recordFound);
    ASSERT_EQ(p.list->Count(), 2);
    EXPECT_EQ(p.list->at(0).Name, QStringLiteral("A"));
    const TEnreg zero = p.list->Items(1);
    EXPECT_TRUE(zero.Name.isEmpty());
    EXPECT_EQ(zero.Size, 0);
    EXPECT_EQ(zero.Offset, 0);
    EXPECT_EQ(p.error, QStringLiteral("FerMonnaie: Field 'Prix' is of an unknown type"));
}

TEST(RecordDeclarations, RangeErrorsAndMissingRecordLine)
{
    // An empty range fails as a number conversion of the empty text, and that message stands
    // alone, without a field name.
    auto p = ParseRecordDeclaration(lines("R = record\nA: array[] of Byte;\nend;"), QString());
    EXPECT_EQ(p.error, QStringLiteral("'' is not a valid integer value"));
    // 99999999999 is above 2147483647, the largest 32-bit int, so the length must be refused and
    // not wrapped.
    p = ParseRecordDeclaration(lines("R = record\nA: string[99999999999];\nend;"), QString());
    EXPECT_FALSE(p.error.isEmpty());
    // Member lines alone make no list at all, unlike a failing member, which leaves a partial one.
    // Callers must test list before using it.
    p = ParseRecordDeclaration(lines("A: Byte;\nB: Byte;"), QString());
    EXPECT_FALSE(p.recordFound);
    EXPECT_FALSE(p.list);
    p = ParseRecordDeclaration(lines("R = record\nA: byte\nend;"), QString()); // no ';'
    EXPECT_FALSE(p.error.isEmpty());
    // Only the last record of a text counts.
    p = ParseRecordDeclaration(lines("R1 = record\nA: Byte;\nend;\nR2 = record\nB: Word;\nC: Word;\nend;"), QString());
    EXPECT_EQ(p.list->FRecName, QStringLiteral("r2"));
    EXPECT_EQ(p.list->Count(), 2);
    // Two Words make 4 bytes. A result of 5 would mean that the Byte of R1 had leaked into the
    // second record.
    EXPECT_EQ(p.list->RecordSize(), 4);
}

// Inside a scope, every text answers as a parse of its own would: a text seen
// before by a copy of its members, a failing text with each component's own
// error, a text that differs by one letter by its own members.
TEST(RecordDeclarationScope, AnswersAsAParseOfItsOwn)
{
    // The first two texts have the same number of characters but differ in result: string[20] puts
    // D at 1 + 2 + 21 = 24, string[21] at 25. An answer picked by length or by record name would
    // be wrong here.
    const char* texts[] = {
        "R = packed record\nA: Byte;\nB: Word;\nC: string[20];\nD: array[1..4] of Single;\nend;",
        "R = packed record\nA: Byte;\nB: Word;\nC: string[21];\nD: array[1..4] of Single;\nend;",
        "R = packed record\nA: Byte;\nPrix: Currency;\nB: Byte;\nend;", // fails: unknown type
        "A: Byte;\nB: Byte;",                                               // no record line
        "R1 = record\nA: Byte;\nend;\nR2 = record\nB: Word;\nC: Word;\nend;",
        "",
    };
    // A failed ASSERT only returns from this lambda, so the caller goes on with the next text. The
    // counts are compared before the loop so that both lists can be indexed by i.
    const auto same = [](const TDeclarationParse& a, const TDeclarationParse& b) {
        EXPECT_EQ(a.recordFound, b.recordFound);
        EXPECT_EQ(a.error, b.error);
        ASSERT_EQ(bool(a.list), bool(b.list));
        if (!a.list)
            return;
        EXPECT_EQ(a.list->FRecName, b.list->FRecName);
        ASSERT_EQ(a.list->Count(), b.list->Count());
        for (int i = 0; i < a.list->Count(); ++i) {
            const TEnreg &x = a.list->at(i), &y = b.list->at(i);
            EXPECT_EQ(x.Name, y.Name) << i;
            EXPECT_EQ(x.NameType, y.NameType) << i;
            EXPECT_EQ(x.PascalType, y.PascalType) << i;
            EXPECT_EQ(x.Size, y.Size) << i;
            EXPECT_EQ(x.Len, y.Len) << i;
            EXPECT_EQ(x.Offset, y.Offset) << i;
        }
    };
    const TDeclarationParseScope scope;
    // Round 0 meets each text for the first time, and the later rounds repeat it. The dataset name
    // changes with the round, so the error for Prix must begin with "Ds1" in round 1 and not with
    // the name from round 0.
    for (int round = 0; round < 3; ++round)
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            const QString name = QStringLiteral("Ds%1").arg(round);
            const TDeclarationParse direct = ParseRecordDeclaration(lines(text), name);
            const TDeclarationParse once = ParseRecordDeclarationOnce(lines(text), name);
            same(once, direct);
        }
    // A copy is the caller's own: changing it leaves the next answer as it was.
    TDeclarationParse first = ParseRecordDeclarationOnce(lines(texts[0]), QStringLiteral("Ds"));
    ASSERT_TRUE(first.list);
    // Blanks the entry of A in the caller's list. If that list were shared with the scope, the
    // next answer would show an empty first member.
    first.list->SetItems(0, TEnreg{});
    same(ParseRecordDeclarationOnce(lines(texts[0]), QStringLiteral("Ds")),
         ParseRecordDeclaration(lines(texts[0]), QStringLiteral("Ds")));
}

TEST(RecordDeclarationScope, AnInnerScopeLeavesTheOuterOneInPlace)
{
    const char* text = "R = packed record\nA: Byte;\nend;";
    {
        const TDeclarationParseScope outer;
        {
            // The inner scope ends at the closing brace while the outer one is still alive. The
            // same text is then asked for again, so ending a nested scope must not disturb the
            // answers of the one around it.
            const TDeclarationParseScope inner;
            EXPECT_EQ(ParseRecordDeclarationOnce(lines(text), QString()).list->Count(), 1);
        }
        EXPECT_EQ(ParseRecordDeclarationOnce(lines(text), QString()).list->Count(), 1);
    }
    // Without a scope each call parses.
    EXPECT_EQ(ParseRecordDeclarationOnce(lines("R = packed record\nA: Byte;\nB: Byte;\nend;"), QString()).list->Count(),
              2);
}

} // namespace
} // namespace fer
