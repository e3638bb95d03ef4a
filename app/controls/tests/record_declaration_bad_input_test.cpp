// Damaged declarations and misused record copies: every case ends in a clear error or a
// sound result, and no byte outside the record is ever touched (guard bytes around it).
#include "controls/declarations/record_declaration_texts.h"
#include "controls/record_dataset.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace fer {
namespace {

// A stray write is noticed when it lands within 64 bytes of the record and changes a guard byte.
// 0xA5 differs from the fixed fills used for records below (0, 0x33, 0x41, 0x5A, 0xFF), so a fill
// copied too far shows up.
constexpr std::size_t kGuard = 64;
constexpr std::uint8_t kGuardByte = 0xA5;

// A record buffer with guard bytes on both sides.
class GuardedRecord {
public:
    // A size of 0 is valid: the two guards then touch and data() points at the back guard, so even
    // one byte written to an empty record is noticed.
    explicit GuardedRecord(std::size_t size, std::uint8_t fill = 0)
        : m_size(size), m_bytes(size + 2 * kGuard, fill)
    {
        std::fill_n(m_bytes.begin(), kGuard, kGuardByte);
        std::fill_n(m_bytes.end() - kGuard, kGuard, kGuardByte);
    }
    std::uint8_t* data() { return m_bytes.data() + kGuard; }
    std::size_t size() const { return m_size; }
    bool guardsIntact() const
    {
        // One pass checks both guards. The back guard starts at kGuard + m_size, which is index 95
        // for a 31-byte record.
        for (std::size_t i = 0; i < kGuard; ++i)
            if (m_bytes[i] != kGuardByte || m_bytes[kGuard + m_size + i] != kGuardByte)
                return false;
        return true;
    }

private:
    std::size_t m_size;
    std::vector<std::uint8_t> m_bytes;
};

// Runs an action; an error of the run time or the data layer is a clear error, anything
// else escapes and fails the test.
bool runsOrFailsClearly(const std::function<void()>& action, QString* message = nullptr)
{
    // The result tells whether the action threw, not what it returned: a false from SetRec or
    // GetRec inside the action still counts as true here unless the action passes it on.
    try {
        action();
        return true;
    } catch (const platform::ERtlError& e) {
        if (message)
            *message = QString::fromUtf8(e.what());
        return false;
    }
}

// The laid-out members must stay inside the record they describe. After a failed parse the
// last entry is the all-zero entry of the failing member.
void expectSaneLayout(const TListChamps& list, bool failed, const char* label)
{
    int end = 0;
    // With "a: Integer; b: TFoo;" on two lines the list holds two entries after the failure: a is
    // laid out and b is the zero entry, so laidOut is 1. A failure with an empty list leaves
    // nothing to skip.
    const int laidOut = failed && list.Count() > 0 ? list.Count() - 1 : list.Count();
    if (laidOut < list.Count()) {
        const TEnreg& zero = list.at(laidOut);
        EXPECT_EQ(zero.Size, 0) << label;
        EXPECT_EQ(zero.Offset, 0) << label;
    }
    for (int i = 0; i < laidOut; ++i) {
        const TEnreg& m = list.at(i);
        EXPECT_GE(m.Size, 0) << label << " member " << i;
        EXPECT_GE(m.Len, 0) << label << " member " << i;
        // Members are packed, so each one starts exactly where the one before it ended. A gap, an
        // overlap or a size that wrapped around breaks this equality.
        EXPECT_EQ(m.Offset, end) << label << " member " << i;
        end = m.Offset + m.Size;
        if (m.PascalType == TTypePascal::toString) {
            // The length of a short string is stored in its first byte, which cannot count past
            // 255.
            EXPECT_LE(m.Len, 255) << label << " member " << i;
        }
    }
    // The zero entry of a failed member adds nothing, so the sum over the laid-out members is also
    // the size of the whole list.
    EXPECT_EQ(list.RecordSize(), end) << label;
}

// Puts a declaration into a dataset and copies guarded records of several sizes in and out.
void exerciseDataset(const QString& text, std::size_t recordSize, const char* label)
{
    // The order matters: the text and RecordSize are set first, CreateRecordPas parses them into
    // members, and the fields are then built from those members. A clear error at either step ends
    // the exercise as a pass.
    TJvKprFerDataset ds;
    ds.Name = QStringLiteral("FerBad");
    ds.RecordSize = recordSize;
    ds.SetRecordType(text);
    if (!runsOrFailsClearly([&] { ds.CreateRecordPas(); }))
        return;
    // A text without a record line, such as the empty one, gives no member list and so nothing to
    // copy.
    if (!ds.RecordPas())
        return;
    expectSaneLayout(*ds.RecordPas(), !ds.DeclarationError().isEmpty(), label);
    if (!runsOrFailsClearly([&] { ds.CreateFieldsFromRecordType(); }))
        return;
    const std::size_t declared = std::size_t(ds.DeclaredSize());
    // A recordSize of 0 means that the declaration decides. Both callers pass 0, so exact is the
    // declared size there.
    const std::size_t exact = recordSize ? recordSize : declared;
    // For a 5-byte declaration (String[0] and an Integer) the sizes are 5, 6, 4 and 0. When exact
    // is 0 the subtraction is skipped, since an unsigned 0 - 1 would ask for a gigantic buffer.
    for (std::size_t size : {exact, exact + 1, exact > 0 ? exact - 1 : 0, std::size_t(0)}) {
        // The fills double as hostile contents: a string member reads its length byte as 0, 255 or
        // 65, and the last two exceed the capacity of a shorter string.
        for (std::uint8_t fill : {std::uint8_t(0), std::uint8_t(0xFF), std::uint8_t(0x41)}) {
            GuardedRecord in(size, fill);
            const bool copied = runsOrFailsClearly([&] { ds.SetRec(-1, in.data(), in.size()); });
            EXPECT_TRUE(in.guardsIntact()) << label;
            // A wrong size must be refused with an exception, because copied is true whenever
            // SetRec returns at all. After a declaration error this is not required, and the
            // guards are the sole check.
            if (size != exact && ds.DeclarationError().isEmpty()) {
                EXPECT_FALSE(copied) << label << " accepted a record of " << size << " bytes";
            }
            GuardedRecord out(size, 0x5A);
            // The outcome is dropped on purpose: row 0 may not exist if the copy in was refused,
            // and a wrong size may be refused here too. What counts is that nothing lands outside
            // the buffer.
            runsOrFailsClearly([&] { ds.GetRec(0, out.data(), out.size()); });
            EXPECT_TRUE(out.guardsIntact()) << label << " wrote outside a record of " << size << " bytes";
        }
    }
}

struct DeclCase {
    const char* label;
    const char* text;
    bool error; // the parse reports an error
};

// Not every oddity is an error. A missing end is accepted, a bound with a sign is accepted, and an
// unclosed comment swallows the lines after it. The huge bounds are picked so that 32-bit
// arithmetic would wrap: 268435457 doubles take 2147483656 bytes, just past the largest int. In
// the case that adds up, each member takes 8000008 bytes; two give 16000016 and still fit in
// 16777216, and the third does not.
const DeclCase kDeclCases[] = {
    {"empty text", "", false},
    {"blank lines", "\n\n  \n", false},
    {"record line only", "TR = packed record", false},
    {"no end", "TR = packed record\n a: Integer;\n b: Byte;", false},
    {"truncated member", "TR = packed record\n a: Integ", true},
    {"truncated bracket", "TR = packed record\n a: array[0..", true},
    {"missing semicolon", "TR = packed record\n a: Integer\nend;", true},
    {"unknown type", "TR = packed record\n a: TFoo;\nend;", true},
    {"nested record", "TR = packed record\n a: record\n b: Integer;\nend;", true},
    {"nested record unclosed", "TR = packed record\n a: packed record\n b: Integer;\n", true},
    {"duplicate names", "TR = packed record\n a: Integer;\n a: Byte;\n A: Word;\nend;", false},
    {"reversed bounds", "TR = packed record\n a: array[5..1] of Byte;\n b: Integer;\nend;", true},
    {"reversed bounds string", "TR = packed record\n s: array[9..0] of Char;\n b: Double;\nend;", true},
    {"reversed bounds short string", "TR = packed record\n s: String[5..1];\n b: Integer;\nend;", true},
    {"huge bounds", "TR = packed record\n a: array[0..2147483647] of Byte;\n b: Integer;\nend;", true},
    {"huge bounds of doubles", "TR = packed record\n a: array[0..268435456] of Double;\nend;", true},
    {"huge chars", "TR = packed record\n a: array[0..1073741824] of Char;\nend;", true},
    {"bound too big for an integer", "TR = packed record\n a: array[0..99999999999] of Byte;\nend;", true},
    {"negative bound", "TR = packed record\n a: array[-1..3] of Byte;\n b: Integer;\nend;", false},
    {"empty bounds", "TR = packed record\n a: array[] of Byte;\nend;", true},
    {"string[0]", "TR = packed record\n s: String[0];\n b: Integer;\nend;", false},
    {"string[255]", "TR = packed record\n s: String[255];\nend;", false},
    {"string[256]", "TR = packed record\n s: String[256];\n b: Integer;\nend;", true},
    {"string[300]", "TR = packed record\n s: String[300];\n b: Integer;\nend;", true},
    {"members adding up past the largest record",
     "TR = packed record\n a: array[0..1000000] of Double;\n b: array[0..1000000] of Double;\n"
     " c: array[0..1000000] of Double;\nend;",
     true},
    {"comment not closed", "TR = packed record\n a: Integer; { open\n b: Byte;\nend;", false},
    {"end without record", "end;\n a: Integer;", false},
    {"null field", "TR = packed record\n a: NullField;\n b: Integer;\nend;", false},
};

class DeclarationBadInput : public ::testing::TestWithParam<DeclCase> {
protected:
    platform::ScopedDialogAnswers answers;
};

TEST_P(DeclarationBadInput, ParsesSafelyAndCopiesInsideTheRecord)
{
    const DeclCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    TDeclarationParse parse;
    // Parse errors have to come back in parse.error. Even a clear exception fails this assertion,
    // unlike in exerciseDataset, where it is an accepted outcome.
    ASSERT_TRUE(runsOrFailsClearly([&] { parse = ParseRecordDeclaration(text.split(QLatin1Char('\n')), QString()); }))
        << c.label;
    EXPECT_EQ(!parse.error.isEmpty(), c.error) << c.label << ": " << parse.error.toStdString();
    // The list is null when no record line was found, as for "end without record".
    if (parse.list)
        expectSaneLayout(*parse.list, !parse.error.isEmpty(), c.label);
    exerciseDataset(text, 0, c.label);
}

// Test names may hold letters, digits and underscores, so other characters become underscores, and
// the index keeps names apart that would then be equal: "string[0]" at index 20 becomes
// "string_0__20".
INSTANTIATE_TEST_SUITE_P(Table, DeclarationBadInput, ::testing::ValuesIn(kDeclCases),
                         [](const ::testing::TestParamInfo<DeclCase>& info) {
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name + "_" + std::to_string(info.index);
                         });

// Seeded random damage to every real declaration.
TEST(DeclarationBadInputMutations, RealDeclarationsDamagedAtRandom)
{
    platform::ScopedDialogAnswers answers;
    // The seed is fixed and the picks use the raw generator output with a modulo, so a failing
    // round repeats with the same damage as long as the built-in texts stay the same.
    std::mt19937 rng(20261218);
    // The characters are mostly ones the parser reacts to: brackets, range dots, comment marks,
    // separators, digits and line breaks.
    const std::string alphabet = "[].;:,=-0123456789 aAbcdefgilnorstyz{}()*/\n";
    const auto& texts = RecordDeclarationTexts();
    ASSERT_FALSE(texts.empty());
    for (int round = 0; round < 400; ++round) {
        const TRecordDeclarationText& t = texts[rng() % texts.size()];
        std::string s = t.text;
        const int edits = 1 + int(rng() % 4);
        // An edit can empty the text, for example a cut at position 0, and rng() % s.size() would
        // then divide by zero; hence the second condition.
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const std::size_t at = rng() % s.size();
            switch (rng() % 4) {
            // Erasing up to 8 characters may reach past the end of the text; std::string::erase
            // stops at the end by itself.
            case 0: s.erase(at, 1 + rng() % 8); break;
            case 1: s.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
            case 2: s[at] = alphabet[rng() % alphabet.size()]; break;
            default: s.resize(at); break;
            }
        }
        const std::string label = std::string(t.id) + " round " + std::to_string(round);
        // The damage may change the declared size, so the original record size is not passed on
        // and the parsed members decide.
        exerciseDataset(QString::fromStdString(s), 0, label.c_str());
    }
}

// Every real declaration: a zero record, and a random record once it has been through a row
// (booleans made 0/1, string lengths cut to their capacity), come back byte for byte, and
// nothing outside the record is written.
TEST(DeclarationBadInputRoundTrip, RealDeclarationsKeepTheBytesOfARecord)
{
    platform::ScopedDialogAnswers answers;
    std::mt19937 rng(4242);
    // An ASSERT inside this loop ends the whole test, so the declarations after a failing one are
    // not tried in that run; t.id names the one that failed.
    for (const TRecordDeclarationText& t : RecordDeclarationTexts()) {
        TJvKprFerDataset ds;
        ds.Name = QStringLiteral("FerReal");
        ds.RecordSize = t.recordSize;
        ds.SetRecordType(QString::fromUtf8(t.text));
        ASSERT_TRUE(ds.CreateRecordPas()) << t.id;
        ASSERT_TRUE(ds.DeclarationError().isEmpty()) << t.id << ": " << ds.DeclarationError().toStdString();
        ds.CreateFieldsFromRecordType();
        // The same rule as in exerciseDataset: a record size given with the text wins over the
        // declared one.
        const std::size_t size = t.recordSize ? t.recordSize : std::size_t(ds.DeclaredSize());

        GuardedRecord zero(size, 0);
        GuardedRecord back(size, 0);
        // Index -1 adds a row to the empty dataset, and that row is then row 0, which the calls
        // below read and overwrite.
        ASSERT_TRUE(ds.SetRec(-1, zero.data(), size)) << t.id;
        ASSERT_TRUE(ds.GetRec(0, back.data(), size)) << t.id;
        EXPECT_TRUE(back.guardsIntact()) << t.id;
        EXPECT_EQ(std::memcmp(zero.data(), back.data(), size), 0) << t.id << ": a zero record changed";

        GuardedRecord random(size);
        for (std::size_t i = 0; i < size; ++i)
            random.data()[i] = std::uint8_t(rng());
        GuardedRecord once(size, 0);
        GuardedRecord twice(size, 0);
        // The first trip may change the random bytes, for instance a boolean byte of 0x7C turns
        // into 0 or 1. So the copy that came back is sent through once more, and the second trip
        // must leave it as it is.
        ASSERT_TRUE(ds.SetRec(0, random.data(), size)) << t.id;
        ASSERT_TRUE(ds.GetRec(0, once.data(), size)) << t.id;
        ASSERT_TRUE(ds.SetRec(0, once.data(), size)) << t.id;
        ASSERT_TRUE(ds.GetRec(0, twice.data(), size)) << t.id;
        EXPECT_TRUE(once.guardsIntact() && twice.guardsIntact() && random.guardsIntact()) << t.id;
        EXPECT_EQ(std::memcmp(once.data(), twice.data(), size), 0) << t.id << ": a record changed on its way back";
    }
}

#pragma pack(push, 1)
// The layout must match kSmallDecl member by member: A at 0, S at 4, W at 15 and Bytes at 27, 31
// bytes in all. Without packing the compiler would move W to an even offset and the copies would
// no longer line up.
struct [[gnu::packed]] TSmallRec {
    std::int32_t A;
    std::uint8_t S[11]; // String[10]
    char16_t W[6];      // array[0..5] of Char
    std::uint8_t Bytes[4];
};
#pragma pack(pop)

const char* kSmallDecl =
    "TSmallRec = packed record\n A: Integer;\n S: String[10];\n W: array[0..5] of Char;\n"
    " Bytes: array[0..3] of Byte;\nend;";

class RecordCopyMisuse : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds.Name = QStringLiteral("FerSmall");
        ds.SetRecordType(QString::fromUtf8(kSmallDecl));
        ASSERT_TRUE(ds.CreateRecordPas());
        // This ties the struct to the declaration, so a change to one without the other stops
        // here. A fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(ds.DeclaredSize(), int(sizeof(TSmallRec)));
        ds.CreateFieldsFromRecordType();
    }
    platform::ScopedDialogAnswers answers;
    TJvKprFerDataset ds;
};

struct MisuseCase {
    const char* label;
    std::function<void(TJvKprFerDataset&)> action;
};

TEST_F(RecordCopyMisuse, FailsClearlyAndStaysInsideTheRecord)
{
    // With a fill of 0x33 the length byte of S reads 51, although S holds 10 characters, so even
    // the well-sized copies carry a damaged string.
    GuardedRecord rec(sizeof(TSmallRec), 0x33);
    // Two bytes are fewer than any member of TSmallRec needs.
    GuardedRecord tiny(2);
    // Member 0 exists and 200 does not, so a valid index comes before the bad one.
    const TChampsList outOfRange{0, 200};
    const MisuseCase cases[] = {
        {"null record in", [](TJvKprFerDataset& d) { d.SetRec(-1, nullptr, sizeof(TSmallRec)); }},
        {"null record out",
         [](TJvKprFerDataset& d) {
             d.Open();
             d.GetRec(0, nullptr, sizeof(TSmallRec));
         }},
        {"get from a closed dataset", [&](TJvKprFerDataset& d) { d.GetRec(0, rec.data(), rec.size()); }},
        {"get with no row",
         [&](TJvKprFerDataset& d) {
             d.Open();
             d.GetRec(-1, rec.data(), rec.size());
         }},
        {"get row past the end",
         [&](TJvKprFerDataset& d) {
             d.Open();
             d.GetRec(5, rec.data(), rec.size());
         }},
        {"set members out of range", [&](TJvKprFerDataset& d) { d.SetRec(-1, rec.data(), rec.size(), &outOfRange); }},
        {"get members out of range",
         [&](TJvKprFerDataset& d) {
             // A row is added first, so that the bad member list is the one thing wrong with the
             // GetRec call.
             d.SetRec(-1, rec.data(), rec.size());
             d.GetRec(0, rec.data(), rec.size(), &outOfRange);
         }},
        {"field index out of range", [](TJvKprFerDataset& d) { d.SetFieldValue(QString(), std::int32_t(1), 99); }},
        {"negative field index by unknown name",
         [](TJvKprFerDataset& d) { d.SetFieldValue(QStringLiteral("Nope"), std::int32_t(1)); }},
        {"read field index out of range",
         [](TJvKprFerDataset& d) {
             std::int32_t v = 0;
             d.GetFieldValue(QString(), v, 42);
         }},
        {"field value with no current row",
         [](TJvKprFerDataset& d) {
             d.Open();
             QString v;
             d.GetFieldValue(QStringLiteral("S"), v);
         }},
        {"texts of a row past the end",
         [](TJvKprFerDataset& d) {
             d.Open();
             d.GetStr(7, 3);
             d.GetStringsFields(9);
         }},
        {"raw value into a small buffer",
         [&](TJvKprFerDataset& d) {
             d.SetRec(-1, rec.data(), rec.size());
             // Each field is larger than the 2 bytes offered: 4, 11, 12 and 4 bytes.
             for (int i = 0; i < d.FieldCount(); ++i)
                 d.GetFieldDataRec(d.Field(i), tiny.data(), int(tiny.size()));
         }},
        {"raw value with no current row",
         [&](TJvKprFerDataset& d) {
             d.Open();
             d.GetFieldDataRec(d.Field(0), tiny.data(), int(tiny.size()));
         }},
        {"record size set below the declaration",
         [&](TJvKprFerDataset& d) {
             d.RecordSize = tiny.size();
             d.SetRec(-1, tiny.data(), tiny.size());
             d.GetRec(0, tiny.data(), tiny.size());
         }},
        {"record size larger, record given at the declared size",
         [&](TJvKprFerDataset& d) {
             // The dataset is told 39 bytes while the buffer has 31, so a copy that trusts
             // RecordSize would run 8 bytes into the back guard.
             d.RecordSize = rec.size() + 8;
             d.SetRec(-1, rec.data(), rec.size());
             d.GetRec(0, rec.data(), rec.size());
         }},
        {"negative row indexes",
         [&](TJvKprFerDataset& d) {
             d.SetRec(-5, rec.data(), rec.size());
             d.GetRec(-7, rec.data(), rec.size());
         }},
        {"array fill of a field that is no array",
         [](TJvKprFerDataset& d) {
             d.Open();
             d.Append();
             TJvKprFerDataset::FillArrayField(d, std::vector<std::int32_t>{1, 2, 3}, QStringLiteral("Bytes"), 1000);
         }},
        {"text field number out of range",
         [](TJvKprFerDataset& d) {
             d.Open();
             d.GetStr(0, 99);
         }},
    };
    for (const MisuseCase& c : cases) {
        // The cases share one dataset, and some leave it open, in the middle of an Append or with
        // another RecordSize. Both are reset so that a case does not depend on the one before it.
        ds.Close();
        ds.RecordSize = 0;
        // Success and a clear error are equally fine here. The case fails if another exception
        // escapes or a guard changes.
        runsOrFailsClearly([&] { c.action(ds); });
        EXPECT_TRUE(rec.guardsIntact()) << c.label;
        EXPECT_TRUE(tiny.guardsIntact()) << c.label;
    }
}

TEST_F(RecordCopyMisuse, TextsLongerThanTheirFieldsAreCutToTheMembers)
{
    const QString longText(400, QLatin1Char('x'));
    ds.Open();
    ds.Append();
    ds.SetFieldValue(QStringLiteral("S"), longText);
    ds.SetFieldValue(QStringLiteral("W"), longText);
    // Field 3 is Bytes, the fourth member: 64 bytes are offered to a member of 4.
    ds.Field(3).SetAsBytes(QByteArray(64, '\x7F'));
    ds.Post();
    GuardedRecord out(sizeof(TSmallRec));
    ASSERT_TRUE(ds.GetRec(0, out.data(), out.size()));
    EXPECT_TRUE(out.guardsIntact());
    TSmallRec r;
    std::memcpy(&r, out.data(), sizeof r);
    EXPECT_LE(r.S[0], 10);
    // The start value is the character that must not be found, so the check passes only if the
    // copy below really brings in a zero.
    char16_t last = u'x';
    // W has six characters, so its last one starts 10 bytes in. It must be the terminator, which
    // leaves at most five characters of text. The copy goes through memcpy because W lies at an
    // odd offset.
    std::memcpy(&last, out.data() + offsetof(TSmallRec, W) + 10, sizeof last);
    EXPECT_EQ(last, u'\0');
}

TEST_F(RecordCopyMisuse, ARecordCopiedInAndOutKeepsItsBytes)
{
    // The braces zero the bytes behind the short texts, so memcmp below compares known values in
    // all 31 bytes; a packed struct has no padding.
    TSmallRec r{};
    r.A = -123456;
    r.S[0] = 4;
    std::memcpy(r.S + 1, "abcd", 4);
    const char16_t w[] = u"Zé";
    // The literal takes three units with its terminator, 6 of the 12 bytes of W.
    std::memcpy(r.W, w, sizeof w);
    const std::uint8_t b[4] = {0, 1, 0xFE, 0xFF};
    std::memcpy(r.Bytes, b, 4);
    ASSERT_TRUE(ds.SetRec(-1, r));
    TSmallRec back{};
    ASSERT_TRUE(ds.GetRec(0, back));
    EXPECT_EQ(std::memcmp(&r, &back, sizeof r), 0);
}

} // namespace
} // namespace fer
