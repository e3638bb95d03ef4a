// Impossible entered values stop a circuit before its sizing; no result field
// keeps a value that is not a finite number.
#include "records/rec_cir.h"
#include "sizing/circuit_values_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace fer;

namespace {

// Baseline entered data that passes the input check. The tests start from a fresh copy and spoil
// chosen fields, so a reported fault can only come from that change.
TRecCir SoundCircuit()
{
    TRecCir r{};
    r.DataSais.RepCir.setText(QStringLiteral("C1"));
    r.DataSais.Consommation.setText(QStringLiteral("2.2kW"));
    r.DataSais.Longueur = 25;
    r.DataSais.NbRecept = 1;
    r.DataSais.KT = r.DataSais.KN = r.DataSais.KexP = 1;
    r.DataSais.kUtil = r.DataSais.KFoison = r.DataSais.KSimult = 1;
    // Has to be set: with the second argument of CircuitInputFault false, a CosPhi of 0 is itself
    // a fault.
    r.DataSais.CosPhi = 0.85f;
    return r;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(CircuitInputFault, EachImpossibleValueNamesItsField)
{
    // The baseline must pass first; otherwise the cases below could report a fault it already
    // carries.
    EXPECT_FALSE(CircuitInputFault(SoundCircuit(), false));
    const struct {
        // Name expected in the fault. One field may fill several rows, each reaching the fault
        // another way: CosPhi is tried negative, zero, just above 1 and NaN.
        const char* field;
        std::function<void(TRecCir&)> set;
    } cases[] = {
        {"Longueur", [](TRecCir& r) { r.DataSais.Longueur = -32768; }},
        {"CosPhi", [](TRecCir& r) { r.DataSais.CosPhi = -1; }},
        {"CosPhi", [](TRecCir& r) { r.DataSais.CosPhi = 0; }},
        {"CosPhi", [](TRecCir& r) { r.DataSais.CosPhi = 1.01f; }},
        {"CosPhi", [](TRecCir& r) { r.DataSais.CosPhi = kNaN; }},
        {"KN", [](TRecCir& r) { r.DataSais.KN = kNaN; }},
        {"KT", [](TRecCir& r) { r.DataSais.KT = -0.5f; }},
        {"KSimult", [](TRecCir& r) { r.DataSais.KSimult = kInf; }},
        {"DUmax", [](TRecCir& r) { r.DataSais.DUmax = kNaN; }},
        // Beyond their physical range.
        {"DUmax", [](TRecCir& r) { r.DataSais.DUmax = 1e30f; }},
        {"DUmax", [](TRecCir& r) { r.DataSais.DUmax = 100.5f; }},
        {"KN", [](TRecCir& r) { r.DataSais.KN = 1e30f; }},
        {"KT", [](TRecCir& r) { r.DataSais.KT = 10.5f; }},
        {"KexP", [](TRecCir& r) { r.DataSais.KexP = 1e30f; }},
        {"Consommation", [](TRecCir& r) { r.DataSais.Consommation.setText(QStringLiteral("-5kW")); }},
        {"PuisCir", [](TRecCir& r) { r.PuisCir = -kInf; }},
        {"Dist1erRecep", [](TRecCir& r) { r.DataSais.Dist1erRecep = -1; }},
        {"SPH", [](TRecCir& r) {
             // SPH counts as an entry only while SPHForce is set, so the flag and the bad value go
             // together. The same NaN without the flag passes in the next test.
             r.DataForc.SPHForce = true;
             r.DataForc.SPH = kNaN;
         }},
        {"CosPhiD", [](TRecCir& r) {
             // CosPhiD is likewise judged with the starting-current option on; 2 is above what a
             // cosine can reach.
             r.DataSais.IsDUDemarrage = true;
             r.CtrlX2.CosPhiD = 2;
         }},
    };
    for (const auto& c : cases) {
        // A new record per row keeps one row's bad value from being reported in the next.
        TRecCir r = SoundCircuit();
        c.set(r);
        const auto fault = CircuitInputFault(r, false);
        // ASSERT rather than EXPECT, because the next line dereferences the fault and must not run
        // without one.
        ASSERT_TRUE(fault) << c.field;
        EXPECT_EQ(fault->field, QLatin1String(c.field));
    }
}

// Counterpart of the rejected values above, showing that the limits are inclusive: KN = 10 passes
// where KT = 10.5 fails, DUmax = 100 where 100.5 fails, CosPhi = 1 where 1.01 fails.
TEST(CircuitInputFault, TheLimitsThemselvesAndUnusedFieldsPass)
{
    const std::function<void(TRecCir&)> fine[] = {
        [](TRecCir& r) { r.DataSais.CosPhi = 1; },
        [](TRecCir& r) { r.DataSais.Longueur = 0; }, // a receiver without a link
        [](TRecCir& r) { r.DataSais.KN = 0; },
        [](TRecCir& r) { r.DataSais.KN = 10; },
        [](TRecCir& r) { r.DataSais.DUmax = 100; },
        [](TRecCir& r) { r.DataForc.SPH = kNaN; },   // not forced: a result, not an entry
        [](TRecCir& r) { r.CtrlX2.CosPhiD = 0; },    // no starting current
        [](TRecCir& r) { r.DataSais.Consommation.setText(QStringLiteral("+2")); },
    };
    for (const auto& set : fine) {
        TRecCir r = SoundCircuit();
        set(r);
        EXPECT_FALSE(CircuitInputFault(r, false));
    }
    // Direct current has no cos φ.
    TRecCir dc = SoundCircuit();
    // The same 0 is rejected above when the second argument is false; passing true drops the
    // requirement.
    dc.DataSais.CosPhi = 0;
    EXPECT_FALSE(CircuitInputFault(dc, true));
}

// Only a text that starts with a negative number is a fault, leading blanks allowed. A minus after
// the number ("2-", "5 - 3") or inside an exponent ("1e-3") does not count, and empty or
// unreadable text passes.
TEST(CircuitInputFault, ConsumptionTexts)
{
    const struct {
        const char* text;
        bool fault;
    } cases[] = {
        {"", false},        {"   ", false},  {"2,5 kW", false}, {"12 kVA", false},  {"abc", false},
        {"1e3", false},     {"1e-3", false}, {"2-", false},     {"5 - 3", false},   {"-5kW", true},
        {" -2", true},      {"-0.5", true},  {"-1e3", true},    {"1E400kW", false}, // too large: no number
        {"9e99999", false},
    };
    for (const auto& c : cases) {
        TRecCir r = SoundCircuit();
        r.DataSais.Consommation.setText(QString::fromUtf8(c.text));
        const auto fault = CircuitInputFault(r, false);
        EXPECT_EQ(bool(fault), c.fault) << c.text;
        // EXPECT_EQ does not stop the test on a mismatch, so this guard also prevents reading the
        // field of an absent fault.
        if (fault) {
            EXPECT_EQ(fault->field, QLatin1String("Consommation")) << c.text;
        }
    }
}

// The whole sentence is compared, so a change of wording, spacing or number format shows here. A
// whole value prints without decimals, and NaN prints as a word.
TEST(CircuitInputFault, TheMessageNamesTheFieldAndItsValue)
{
    EXPECT_EQ(InputFaultText({QStringLiteral("KN"), double(kNaN), QStringLiteral("≥ 0")}),
              QStringLiteral("Valeur impossible : KN = NaN (attendu : ≥ 0), circuit non calculé"));
    EXPECT_EQ(InputFaultText({QStringLiteral("Longueur"), -32768, QStringLiteral("≥ 0")}),
              QStringLiteral("Valeur impossible : Longueur = -32768 (attendu : ≥ 0), circuit non calculé"));
}

// ClearNonFiniteResults changes the record in place, setting each bad result to 0, and returns the
// names of the fields it cleared.
TEST(ClearNonFiniteResults, ResultsAreClearedAndNamedEnteredDataIsNot)
{
    TRecCir r = SoundCircuit();
    EXPECT_TRUE(ClearNonFiniteResults(r).isEmpty());
    r.DataSais.KN = kNaN; // entered: the input check's business
    r.DataResult.IrthMax = kNaN;
    r.DataResult.DUTotal = -kInf;
    r.CtrlX1.PCProtection = std::numeric_limits<double>::quiet_NaN();
    r.USCharge = kInf; // the record's last number
    // The list is compared in order. DUTotal comes before IrthMax although it was spoiled after
    // it, so the order does not follow the assignments.
    EXPECT_EQ(ClearNonFiniteResults(r), (QStringList{"DUTotal", "IrthMax", "PCProtection", "USCharge"}));
    EXPECT_EQ(r.DataResult.IrthMax, 0);
    EXPECT_EQ(r.DataResult.DUTotal, 0);
    EXPECT_EQ(r.CtrlX1.PCProtection, 0);
    EXPECT_EQ(r.USCharge, 0);
    // NaN is unequal even to itself, so an equality check could not show that the entered value
    // was left alone.
    EXPECT_TRUE(std::isnan(r.DataSais.KN));
}

// Spoils one field at a time, so a field left out of the search cannot hide behind another that is
// found. Each row runs first with a finite value, then with a bad one.
TEST(ClearNonFiniteResults, EachNonFiniteResultAloneIsFoundAndEveryFiniteOneKept)
{
    constexpr double dNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double dInf = std::numeric_limits<double>::infinity();
    const struct {
        const char* field;
        // The finite values sit at the edges of the type: largest, most negative, smallest
        // denormal and negative zero. A test on size instead of finiteness would wrongly clear
        // some of them.
        std::function<void(TRecCir&, bool)> set; // a non-finite value, else an extreme finite one
        // Reads the field back as double, which holds every float exactly, so the equality checks
        // below need no tolerance.
        std::function<double(const TRecCir&)> get;
    } cases[] = {
        {"IrthMax", [](TRecCir& r, bool bad) { r.DataResult.IrthMax = bad ? kNaN : std::numeric_limits<float>::max(); },
         [](const TRecCir& r) { return double(r.DataResult.IrthMax); }},
        {"DUTotal",
         [](TRecCir& r, bool bad) { r.DataResult.DUTotal = bad ? kInf : -std::numeric_limits<float>::max(); },
         [](const TRecCir& r) { return double(r.DataResult.DUTotal); }},
        {"USCharge", [](TRecCir& r, bool bad) { r.USCharge = bad ? -kInf : std::numeric_limits<float>::denorm_min(); },
         [](const TRecCir& r) { return double(r.USCharge); }},
        {"PCProtection",
         [](TRecCir& r, bool bad) { r.CtrlX1.PCProtection = bad ? dNaN : std::numeric_limits<double>::max(); },
         [](const TRecCir& r) { return r.CtrlX1.PCProtection; }},
        {"PCProtection", [](TRecCir& r, bool bad) { r.CtrlX1.PCProtection = bad ? -dInf : -0.0; },
         [](const TRecCir& r) { return r.CtrlX1.PCProtection; }},
    };
    for (const auto& c : cases) {
        TRecCir r = SoundCircuit();
        c.set(r, false);
        // Read before the call, since clearing would overwrite the value to compare with.
        const double kept = c.get(r);
        EXPECT_TRUE(ClearNonFiniteResults(r).isEmpty()) << c.field;
        EXPECT_EQ(c.get(r), kept) << c.field;
        // The same record is used again; the setter overwrites the finite value, leaving this
        // field as the only bad one.
        c.set(r, true);
        EXPECT_EQ(ClearNonFiniteResults(r), QStringList{c.field});
        EXPECT_EQ(c.get(r), 0) << c.field;
        // The 0 written by the first call is finite, so a second call finds nothing to report.
        EXPECT_TRUE(ClearNonFiniteResults(r).isEmpty()) << c.field << ": cleared once";
    }
}

} // namespace
