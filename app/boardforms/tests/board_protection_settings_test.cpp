/*
 * Checks GereReglagesProt, which turns a TReglagesInput into a layout holding row states looked up
 * by field name and flags that correct the stored ones. The input refers to the device's catalogue
 * record through a pointer, so the tests change the record between calls and the next call sees
 * it. That record has to stay alive as long as the input is used.
 */
#include "boardforms/board_protection_settings.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// A row missing from the layout and a row whose visibility was left open both give nullopt, which
// equals neither true nor false. A comparison with either value therefore fails unless the layout
// decided the row.
std::optional<bool> Visible(const TReglagesLayout& l, const char* row)
{
    const auto it = l.Rows.constFind(QLatin1String(row));
    return it == l.Rows.cend() ? std::nullopt : it->Visible;
}
std::optional<bool> Enabled(const TReglagesLayout& l, const char* row)
{
    const auto it = l.Rows.constFind(QLatin1String(row));
    return it == l.Rows.cend() ? std::nullopt : it->Enabled;
}

// A breaker whose limits decide what can be adjusted: a minimum below its maximum leaves a range,
// as with 800 to 1600, while equal limits fix the value, as with 2000 and 2000 for the
// instantaneous setting. The rating 160 is above the least overload setting 100, so that one can
// be adjusted too. The fields not set here stay zero or false.
TTypDIS Breaker()
{
    TTypDIS d{};
    d.Calibre = 160;
    d.IrThMin = 100;
    d.IrmgMin = 800;
    d.IrmgMax = 1600;
    d.IInstMin = 2000;
    d.IInstMax = 2000;
    d.TempoMin_CR = 0;
    d.TempoMax_CR = 300;
    d.TempoDiff_Min = 0;
    d.TempoDiff_Max = 1000;
    d.IrDiff_Min = 30;
    d.IrDiff_Max = 3000;
    d.TLRMin = 1;
    d.TLRMax = 8;
    return d;
}

TEST(BoardProtectionSettings, OutOfCatalogueEverySettingIsTheUsers)
{
    // No catalogue record is given, so the rows have to be decided from the mode and the kind
    // alone.
    for (int kind : {1, 7}) {
        TReglagesInput in;
        in.Kind = uint8_t(kind);
        in.Mode = 3;
        // This hides the instantaneous value row, yet the row must still be enabled: the two
        // states are decided separately.
        in.IInstantOnOff = true;
        const TReglagesLayout l = GereReglagesProt(in);
        for (const char* row : {"CalProt", "InSurchProt", "INCCProt", "IInstant", "TempoT", "IrDiffT"})
            EXPECT_EQ(Enabled(l, row), true) << kind << row;
        const bool adjustable = kind == 1;
        for (const char* row : {"IInstantOnOff", "TLongRetard", "I2TOnOff"})
            EXPECT_EQ(Visible(l, row), adjustable) << kind << row;
        EXPECT_EQ(Visible(l, "IInstant"), false) << kind; // switched off
        EXPECT_EQ(Visible(l, "ProtectionButton0"), true) << kind;
    }
}

TEST(BoardProtectionSettings, ACatalogueBreakerOffersOnlyTheSettingsItsRecordAdjusts)
{
    TTypDIS d = Breaker();
    TReglagesInput in;
    in.Kind = 1;
    in.Editable = true;
    in.Dis = &d;
    TReglagesLayout l = GereReglagesProt(in);
    EXPECT_EQ(Enabled(l, "CalProt"), false);
    EXPECT_EQ(Enabled(l, "InSurchProt"), true);
    EXPECT_EQ(Enabled(l, "INCCProt"), true);
    EXPECT_EQ(Enabled(l, "IInstant"), false); // one instantaneous value
    EXPECT_EQ(Enabled(l, "TempoT"), true);
    EXPECT_EQ(Visible(l, "TLongRetard"), true);
    EXPECT_EQ(Enabled(l, "TLongRetard"), true);
    // Its rating is its least overload setting: greyed.
    d.Calibre = d.IrThMin;
    // The input still points at d, so the new rating is seen without filling it again. Rating and
    // least setting are both 100, which leaves no range.
    EXPECT_EQ(Enabled(GereReglagesProt(in), "InSurchProt"), false);
    // Not editable (no rating yet): nothing typed.
    d = Breaker();
    // The record was restored first, so the overload row is now greyed by Editable and not by its
    // rating.
    in.Editable = false;
    l = GereReglagesProt(in);
    for (const char* row : {"InSurchProt", "INCCProt", "FamProtForce"})
        EXPECT_EQ(Enabled(l, row), false) << row;
    EXPECT_EQ(Visible(l, "ProtectionButton0"), false);
    // A modular breaker's settings are fixed.
    in.Editable = true;
    // The record still has the same adjustable limits; changing the kind to 2 is enough to grey
    // both rows.
    in.Kind = 2;
    l = GereReglagesProt(in);
    EXPECT_EQ(Enabled(l, "InSurchProt"), false);
    EXPECT_EQ(Enabled(l, "INCCProt"), false);
}

TEST(BoardProtectionSettings, TheI2tRowFollowsTheTrippingCurve)
{
    TTypDIS d = Breaker();
    struct Case {
        int fnc;
        double i6, i7;
        bool shown;
    };
    // With function 0 the row needs a gap between the two currents: 10 and 12 show it, 10 and 10
    // hide it. Functions 6 and 7 hide it even with the same gap.
    for (const Case& c : {Case{0, 10, 12, true}, Case{0, 10, 10, false}, Case{6, 10, 12, false}, Case{7, 10, 12, false}}) {
        TReglagesInput in;
        in.Kind = 1;
        in.Dis = &d;
        in.CurveFound = true;
        in.CurveFnc = c.fnc;
        in.CurveI6 = c.i6;
        in.CurveI7 = c.i7;
        EXPECT_EQ(Visible(GereReglagesProt(in), "I2TOnOff"), c.shown) << c.fnc << " " << c.i6 << " " << c.i7;
    }
    // No curve: the breaker's row as for any breaker.
    TReglagesInput in;
    in.Kind = 1;
    in.Dis = &d;
    EXPECT_EQ(Visible(GereReglagesProt(in), "I2TOnOff"), true);
    in.Kind = 7;
    EXPECT_EQ(Visible(GereReglagesProt(in), "I2TOnOff"), false);
}

TEST(BoardProtectionSettings, TheFourFlagsOfTheRecord)
{
    TTypDIS d = Breaker();
    struct Case {
        int kind;
        uint8_t i2t;
        bool i2tRowVisible;
        uint8_t i2tAfter;
    };
    // The value falls back to 1 when none is stored, when the row is hidden or when the kind is 2.
    // Otherwise the stored 2 or 3 is kept.
    for (const Case& c : {Case{1, 2, true, 2}, Case{1, 0, true, 1}, Case{1, 2, false, 1}, Case{2, 2, true, 1},
                          Case{17, 3, true, 3}}) {
        TReglagesInput in;
        in.Kind = uint8_t(c.kind);
        in.Dis = &d;
        in.I2TOnOff = c.i2t;
        in.I2TRowVisible = c.i2tRowVisible;
        EXPECT_EQ(GereReglagesProt(in).I2TOnOff, c.i2tAfter) << c.kind << " " << int(c.i2t) << c.i2tRowVisible;
    }
    // The short-time delay only on breakers that have one.
    for (int kind : {1, 2, 5, 7, 11}) {
        TReglagesInput in;
        in.Kind = uint8_t(kind);
        in.Dis = &d;
        // The delay is requested for every kind, so a false result means that it was taken away.
        in.IsCCRetarde = true;
        EXPECT_EQ(GereReglagesProt(in).IsCCRetarde, kind == 1 || kind == 5) << kind;
    }
    // A device whose instantaneous setting cannot be switched off has it on.
    TReglagesInput in;
    in.Kind = 1;
    in.Dis = &d;
    // True asks for the instantaneous setting to be switched off. The record does not allow that
    // yet, so the request is dropped; once InstOnOffable is set below, it stands and the value row
    // disappears.
    in.IInstantOnOff = true;
    EXPECT_FALSE(GereReglagesProt(in).IInstantOnOff);
    d.InstOnOffable = true;
    const TReglagesLayout l = GereReglagesProt(in);
    EXPECT_TRUE(l.IInstantOnOff);
    EXPECT_EQ(Visible(l, "IInstantOnOff"), true);
    EXPECT_EQ(Visible(l, "IInstant"), false);
}

TEST(BoardProtectionSettings, AForcedBreakersResidualDelayComesFromItsRecord)
{
    TTypDIS d = Breaker();
    d.DDR_Non_Sep = true; // its residual-current unit is built in
    TReglagesInput in;
    in.Kind = 1;
    in.Dis = &d;
    in.Forced = true;
    in.ProtUC = 5;
    in.TempoDiffT = 150;
    in.FileKind = 1;
    TReglagesLayout l = GereReglagesProt(in);
    EXPECT_FALSE(l.SeparateRcd);
    EXPECT_EQ(Enabled(l, "IsRetardDDR"), false);
    EXPECT_TRUE(l.IsDDRRetarde);
    // Another file format: no delayed residual current, no short-time delay once its row is hidden.
    in.FileKind = 2;
    // The short-time delay is requested, but file kind 2 hides its row and the flag must not stay
    // set behind a hidden row.
    in.IsCCRetarde = true;
    l = GereReglagesProt(in);
    EXPECT_FALSE(l.IsDDRRetarde);
    EXPECT_FALSE(l.IsCCRetarde);
    // Needing a separate residual-current device keeps the user's delay box.
    d.DDR_Non_Sep = false;
    in.FileKind = 1;
    // The box is cleared on purpose: with the built-in unit the result was true, so a false now
    // shows that the user's choice was kept.
    in.IsDDRRetarde = false;
    l = GereReglagesProt(in);
    EXPECT_TRUE(l.SeparateRcd);
    // No decision at all is expected here, which is not the same as an enabled row.
    EXPECT_FALSE(Enabled(l, "IsRetardDDR").has_value());
    EXPECT_FALSE(l.IsDDRRetarde);
    EXPECT_EQ(Visible(l, "TempoDiffT"), true);
}

TEST(BoardProtectionSettings, FusesAndSwitches)
{
    for (int kind : {7, 8, 9, 16}) {
        TReglagesInput in;
        in.Kind = uint8_t(kind);
        in.Editable = true;
        TReglagesLayout l = GereReglagesProt(in);
        EXPECT_EQ(Enabled(l, "CalProt"), false) << kind;
        EXPECT_EQ(Enabled(l, "INCCProt"), true) << kind;
        // Of these four kinds, 8 and 9 are the ones with an overload setting to type.
        EXPECT_EQ(Enabled(l, "InSurchProt"), kind == 8 || kind == 9) << kind;
        EXPECT_EQ(Enabled(l, "IsRetardCC"), true) << kind;
        // Forcing the device greys the short-time delay box, which was enabled on the same input.
        in.Forced = true;
        EXPECT_EQ(Enabled(GereReglagesProt(in), "IsRetardCC"), false) << kind;
    }
    // A switch with a 30 mA residual-current unit: its sensitivity is fixed, its delay is not.
    TReglagesInput in;
    in.Kind = 11;
    in.Editable = true;
    in.ProtUC = 3;
    const TReglagesLayout l = GereReglagesProt(in);
    EXPECT_EQ(Enabled(l, "CalProt"), false);
    EXPECT_EQ(Enabled(l, "IrDiffT"), false);
    EXPECT_EQ(Enabled(l, "TempoDiffT"), true);
    EXPECT_EQ(Enabled(l, "IsRetardDDR"), true);
    EXPECT_EQ(Visible(l, "TLongRetard"), false);
}

} // namespace
} // namespace fer
