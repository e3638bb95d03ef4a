/*
 * Checks, through LibelleOptionNorme alone, when a circuit may keep its short-circuit option and
 * which standard is named beside it. The option is passed in as set and may come back cleared,
 * while the control and the label are outputs that may each be null. Each test first puts the
 * calculation state on the window and in can(), because the expected answers change with it.
 */
#include "verification_fixture.h"

#include "sizing/short_circuit_dispensation.h"

namespace fer::veriftest {
namespace {

using ShortCircuitDispensation = VerificationFixture;

TEST_F(ShortCircuitDispensation, WhenTheOptionMayBeSet)
{
    struct Case {
        uint8_t calcule, base, pos;
        float length;
        bool kept;
        const char* why;
    };
    // The switch keeps the option at 2 m and loses it at 4 m, so its limit lies between the two,
    // while the breaker and the gG fuse keep it at 50 m. Base 16 loses it at 2 m when calcule is
    // 16 too; with calcule 0 and a length of -1, meaning none, it keeps it.
    const Case cases[] = {
        {0, 11, 1, 2, true, "a switch on a 2 m circuit"},
        {0, 11, 1, 4, false, "a switch on a 4 m circuit"},
        {0, 1, 1, 50, true, "a breaker covers it"},
        {0, 7, 1, 50, true, "a gG fuse covers it"},
        {16, 16, 1, 2, false, "an aM fuse under calculation"},
        {1, 11, 2, 50, true, "overload protection upstream by a breaker"},
        {0, 16, 1, -1, true, "no length"},
    };
    for (const Case& c : cases) {
        can().ProtFictiveCir = c.calcule;
        bool option = true;
        TOptionControl box;
        LibelleOptionNorme(window.get(), c.base, c.pos, &box, nullptr, true, c.length, option);
        EXPECT_EQ(option, c.kept) << c.why;
        EXPECT_EQ(box.enabled, c.kept) << c.why;
    }
    // Option, box and label each start at the opposite of what is expected, so one left untouched
    // by the call would fail.
    bool option = true;
    TOptionControl box;
    box.enabled = false;
    QString label = "x";
    LibelleOptionNorme(window.get(), 11, 1, &box, &label, false, 50, option);
    EXPECT_FALSE(option) << "short-circuit check off";
    EXPECT_TRUE(box.enabled);
    EXPECT_TRUE(label.isEmpty());
}

TEST_F(ShortCircuitDispensation, StandardNamedBesideTheOption)
{
    window->FNormale->FData.NameNorme.setText("IEC 60364");
    can().DefVar.NORME.setText("NFC15100");
    can().DefVar.NrmIntitule.setText("NF C 15-100");
    can().DefVar.NrmAnnee.setText("2015");
    bool option = false;
    QString label;
    LibelleOptionNorme(window.get(), 1, 1, nullptr, &label, true, 50, option);
    EXPECT_EQ(label, "(Vérifier si applicable pour la norme IEC 60364).") << "the source's standard differs";
    // Both sides now name the same standard, so the label is built from the title, the year and
    // the article instead of asking for a check.
    window->FNormale->FData.NameNorme.setText("NFC15100");
    can().DefVar.IsC15100France = true;
    LibelleOptionNorme(window.get(), 1, 1, nullptr, &label, true, 50, option);
    EXPECT_EQ(label, "(Norme NF C 15-100 2015 - 435.1)");

    TOptionControl row;
    row.kind = TOptionControl::GridRow;
    row.hint = "Dispense";
    // The second call must find the standard already in the hint and leave it alone.
    LibelleOptionNorme(window.get(), 1, 1, &row, nullptr, true, 50, option);
    LibelleOptionNorme(window.get(), 1, 1, &row, nullptr, true, 50, option);
    EXPECT_EQ(row.hint, "Dispense\r(Norme NFC15100 - 435.1)") << "added once";
}

TEST_F(ShortCircuitDispensation, WithNothingShownTheOptionIsStillJudged)
{
    window->FNormale->FData.NameNorme.setText("IEC 60364");
    can().ProtFictiveCir = 0;
    bool option = true;
    LibelleOptionNorme(window.get(), 11, 1, nullptr, nullptr, true, 4, option);
    EXPECT_FALSE(option) << "a switch on a 4 m circuit";
    option = true;
    LibelleOptionNorme(window.get(), 11, 1, nullptr, nullptr, true, 2, option);
    EXPECT_TRUE(option);
    TOptionControl box;
    box.kind = TOptionControl::CheckBox;
    box.hint = "Dispense";
    // The option is still true from the 2 m call, so the refusal is this call's own.
    LibelleOptionNorme(window.get(), 11, 1, &box, nullptr, true, 4, option);
    EXPECT_FALSE(option);
    EXPECT_FALSE(box.enabled);
    EXPECT_EQ(box.hint, "Dispense") << "a check box takes no standard's name";
}

} // namespace
} // namespace fer::veriftest
