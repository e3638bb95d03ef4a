/*
 * Checks how automatic names are formed from a prefix and a number, and how a register tracks the
 * numbers in use. GetUniqueName takes the lowest free number and marks it used; SetUniqueName
 * marks or frees the number read from a name. The later tests cover the registers split by circuit
 * kind and by protection device.
 */
#include "document/auto_names.h"

#include "helpers/fer_exceptions.h"
#include "document/record_types.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The switch is global, so the destructor turns it off even when a test leaves early. It resets to
// false, not to the earlier value, so guards must not be nested.
struct CutGuard {
    explicit CutGuard(bool v) { SetAllowCutPrefixName(v); }
    ~CutGuard() { SetAllowCutPrefixName(false); }
};

TAutoName Register(const QString& prefix, uint8_t digits = 1, uint8_t type = kRecTab)
{
    TAutoName r(type);
    r.SetPrefixFormat(digits);
    r.SetNamePrefix(prefix);
    return r;
}

} // namespace

TEST(AutoName, FreedNumberIsGivenAgain)
{
    auto r = Register("C");
    EXPECT_EQ(r.GetUniqueName(), "C1");
    EXPECT_EQ(r.GetUniqueName(), "C2");
    // False frees the number, and the lower-case name still matches the prefix.
    EXPECT_TRUE(r.SetUniqueName("c1", false));
    EXPECT_EQ(r.GetUniqueName(), "C1");
    EXPECT_EQ(r.GetUniqueName(), "C3");
}

TEST(AutoName, DigitCountPadsButNeverCuts)
{
    auto r = Register("C", 3);
    EXPECT_EQ(r.GetUniqueName(), "C001");
    EXPECT_EQ(r.FormName(1234), "C1234");
}

TEST(AutoName, BusbarNumbersAreNotPadded)
{
    auto r = Register("JDB", 3, kRecJdb);
    EXPECT_EQ(r.GetUniqueName(), "JDB1");
}

TEST(AutoName, PrefixEndingInDigitStartsAtZero)
{
    auto r = Register("Q1");
    EXPECT_EQ(r.GetUniqueName(), "Q10");
    EXPECT_EQ(r.GetUniqueName(), "Q11");
}

TEST(AutoName, ZeroStaysReservedUnderALetterPrefix)
{
    auto r = Register("Q1");
    r.SetNamePrefix("C"); // coming from a digit prefix, 0 must not be handed out as C0
    EXPECT_EQ(r.GetUniqueName(), "C1");
    // Freeing C0 is accepted, yet 0 stays marked as used, so C0 cannot be handed out next.
    EXPECT_TRUE(r.SetUniqueName("C0", false));
    EXPECT_TRUE(r.GetUsed(0));
}

TEST(AutoName, RecognisesNumbers)
{
    struct Case {
        const char* prefix;
        const char* name;
        int expected;
    };
    // In "td1.12" the number is what follows the dot, 12; -1 means no number was recognised.
    const Case cases[] = {
        {"TD", "td1.12", 12}, {"C", "C1A", -1}, {"C", "C 12", 12}, {"", "12", 12},         {"", "A12", -1},
        {"C", "X12", -1},     {"C", "C", -1},   {"C", "C.", -1},   {"C", "C40000", 40000},
    };
    for (const auto& c : cases) {
        auto r = Register(c.prefix);
        EXPECT_EQ(r.IsUniqueName(c.name), c.expected) << c.prefix << " / " << c.name;
    }
}

TEST(AutoName, NumbersAboveTheLimitAreRecognisedNotKept)
{
    auto r = Register("C");
    EXPECT_TRUE(r.SetUniqueName("C40000", true));
    EXPECT_FALSE(r.GetUsed(40000));
    EXPECT_EQ(r.GetUniqueName(), "C1");
}

TEST(AutoName, LongPrefixIsShortenedOnlyWhenAllowed)
{
    const QString prefix(25, QLatin1Char('A'));
    {
        // 25 letters and one digit make 26 characters, one over the limit, so one letter goes: 24
        // letters and "1".
        CutGuard cut(true);
        auto r = Register(prefix);
        EXPECT_EQ(r.GetUniqueName(), QString(24, QLatin1Char('A')) + "1");
    }
    auto r = Register(prefix);
    try {
        r.GetUniqueName();
        FAIL();
    } catch (const EFerFileSilence& e) {
        EXPECT_TRUE(e.message().contains(prefix));
    }
    // A failed attempt must not use up its number.
    EXPECT_FALSE(r.GetUsed(1)); // the number stays free
}

TEST(AutoName, ShorteningStopsAtADigit)
{
    CutGuard cut(true);
    // Making room would cut the final 9, which is refused even with shortening allowed.
    auto r = Register(QString(24, QLatin1Char('A')) + "9");
    EXPECT_THROW(r.GetUniqueName(), EFerFileSilence);
}

TEST(AutoName, PrefixChangeClearsAndLetsOwnerRegisterAgain)
{
    auto r = Register("C");
    r.GetUniqueName();
    r.GetUniqueName();
    int calls = 0;
    r.CurDistrib = "TGBT";
    // The callback runs after the old numbers are cleared, so the D2 it registers survives while 1
    // is free. It captures r by reference.
    r.SetOnActualizePrefix([&](const QString& d) {
        ++calls;
        EXPECT_EQ(d, "TGBT");
        r.SetUniqueName("D2", true);
    });
    r.SetNamePrefix("D");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(r.GetUsed(1));
    EXPECT_TRUE(r.GetUsed(2));
    r.SetNamePrefix("D"); // unchanged: nothing happens
    EXPECT_EQ(calls, 1);
}

TEST(AutoName, MaxLengthByRecordType)
{
    EXPECT_EQ(TAutoName(kRecIndice).MaxLength(), 4);
    EXPECT_EQ(TAutoName(kRecLibre).MaxLength(), 0);
    EXPECT_EQ(TAutoName(1).MaxLength(), 25);
    EXPECT_FALSE(TAutoName(kRecTab).GetUsed(100));
}

TEST(AutoNameCir, KindRegistersOnlyWithPerKindPrefixes)
{
    TAutoNameCir r(1);
    r.SetNamePrefix(0, "C");
    r.SetNamePrefix(1, "M");
    EXPECT_EQ(r.GetUniqueName(1), "C1"); // per-kind prefixes off
    r.SetUsePrefixEx(true);
    EXPECT_EQ(r.GetUniqueName(1), "M1");
    // Kind 3 falls back to the common register, where C1 is already taken by the first call.
    EXPECT_EQ(r.GetUniqueName(3), "C2"); // lighting has no prefix of its own
    r.SetUniqueName("M1", false);
    EXPECT_FALSE(r.GetUsed(1, 1));
}

TEST(AutoNameCir, PrefixFormatZeroCountsAsOne)
{
    TAutoNameCir r(1);
    r.SetPrefixFormat(0);
    EXPECT_EQ(r.PrefixFormat(), 1);
    r.SetPrefixFormat(3);
    r.SetNamePrefix(0, "C");
    EXPECT_EQ(r.GetUniqueName(0), "C001");
}

TEST(AutoNameProt, DeviceKindsMapToRegisters)
{
    const std::pair<int, int> cases[] = {{0, 0},    {1, 129},  {6, 129},  {10, 129}, {17, 129}, {7, 130}, {20, 130},
                                         {11, 131}, {14, 131}, {13, 132}, {15, 0},   {21, 0},   {255, 0}};
    for (auto [kind, reg] : cases)
        EXPECT_EQ(TAutoNameProt::TypeProt2Index(kind), reg) << kind;
    TAutoNameProt p;
    EXPECT_EQ(p.ProtType2NamesList(128), nullptr);
    p.SetNamePrefix(133, "Q");
    EXPECT_EQ(p.GetUniqueName(133), "Q1");
    // An unknown register yields an empty name instead of an exception.
    EXPECT_EQ(p.GetUniqueName(140), "");
}
