/*
 * Checks the rules behind the distribution forms as plain functions, with no window or document:
 * values go in, and the returned value or the changed record is compared. Most tests are tables of
 * cases that pin the edges of a rule, such as a rounding half, a hidden choice or the last column
 * counted. The transformer cases cover voltages, couplings, characteristic rows and labels, and
 * the UPS cases cover counts, marks, catalogue mode and safety supply. The remaining ones deal
 * with a board's arrival columns and the list of places. Rules that correct a record do it in
 * place, so those tests also check the fields that must survive.
 */
#include "boardforms/distribution_field_rules.h"
#include "boardforms/transformer_field_rules.h"
#include "boardforms/ups_page_rules.h"

#include "calcrules/tensions_vide.h"

#include <cstring>
#include <gtest/gtest.h>

namespace fer {
namespace {

TEST(TransformerNoLoadVoltage, ExtendedProductRoundedHalfToEven)
{
    struct Case {
        int16_t us, expected;
    };
    // With a factor of 1.05, 400 gives 420 and 231 gives 242.55, hence 243. 230 and 310 land on a
    // half, 241.5 and 325.5, and are expected as 241 and 326, so these two depend on the precision
    // of the product and are the first to break if its type changes.
    for (const Case c : {Case{230, 241}, Case{310, 326}, Case{400, 420}, Case{100, 105}, Case{231, 243}})
        EXPECT_EQ(UVideTransfoDefaut(c.us), c.expected) << c.us;
    // The shared no-load rule keeps its own rounding to the ten above 300 V.
    EXPECT_EQ(CalculTensionVide(310, 1.05f), 330);
}

TDataAsi Counts(int nbre, int min, int max)
{
    TDataAsi a{};
    a.ASI_Nbre = uint8_t(nbre), a.ASI_NbreMin = uint8_t(min), a.ASI_NbreMax = uint8_t(max);
    return a;
}

TEST(UpsCounts, BoundsFollowTheTypedCount)
{
    struct Case {
        const char* what;
        // Each row names the handler to call, so one loop serves the three count fields.
        void (*change)(TDataAsi&, int);
        int nbre, min, max, typed;
        int nbreAfter, minAfter, maxAfter;
    };
    // A typed count pulls the maximum to itself, from 3 to 2 in the first row, and a count of 0
    // leaves both bounds at 1. A minimum of 4 lifts the count and maximum to 4. A maximum of 5
    // raises the count from 3 to 5, while a maximum of 1 lowers the minimum and leaves the count
    // at 3.
    const Case cases[] = {
        {"Nbre 2", NbreChange, 2, 1, 3, 2, 2, 1, 2},
        {"Nbre 0", NbreChange, 2, 2, 2, 0, 0, 1, 1},
        {"Min 4", NbreMinChange, 2, 1, 3, 4, 4, 4, 4},
        {"Max 1", NbreMaxChange, 3, 2, 3, 1, 3, 1, 1},
        {"Max 5", NbreMaxChange, 3, 1, 3, 5, 5, 1, 5},
    };
    for (const Case& c : cases) {
        TDataAsi a = Counts(c.nbre, c.min, c.max);
        c.change(a, c.typed);
        EXPECT_EQ(a.ASI_Nbre, c.nbreAfter) << c.what;
        EXPECT_EQ(a.ASI_NbreMin, c.minAfter) << c.what;
        EXPECT_EQ(a.ASI_NbreMax, c.maxAfter) << c.what;
    }
}

TEST(UpsMark, OwnStoredMarkIsAcceptedAnotherUpsMarkRefused)
{
    // The lookup is passed in and reports ASI1 as used too, so the first case is accepted because
    // the typed mark equals the UPS's own, whatever the case. An empty result means accepted;
    // otherwise it is the message to show.
    auto used = [](const QString& m) {
        return m.compare(QStringLiteral("ASI1"), Qt::CaseInsensitive) == 0 ||
               m.compare(QStringLiteral("ASI2"), Qt::CaseInsensitive) == 0;
    };
    EXPECT_EQ(ValideRepereASI(QStringLiteral("asi1"), QStringLiteral("ASI1"), used), QString());
    EXPECT_EQ(ValideRepereASI(QStringLiteral("ASI2"), QStringLiteral("ASI1"), used),
              QStringLiteral("Le repère ASI2 est déjà utilisé"));
    EXPECT_EQ(ValideRepereASI(QStringLiteral("ASI3"), QStringLiteral("ASI1"), used), QString());
}

TEST(UpsCatalogueMode, BackToTheCatalogueClearsTheCharacteristics)
{
    TRecASI rec{};
    rec.AsiData.ASI_Repere.setText("ASI1");
    rec.AsiData.GUIDTab.setText("{TD1}");
    rec.AsiData.ASI_Catalogue.setText("Autre");
    rec.AsiData.ASI_Reference.setText("X");
    rec.AsiData.ASI_Puissance = 40;
    rec.AsiData.WithIsoGalva = true;
    rec.AsiData.ASI_Un = 400;
    rec.AsiData.ASI_Nbre = 3;
    // Leaving the catalogue empties its name and reference but keeps the power of 40 as a starting
    // value.
    SetHorsCatalogue(rec, true, QString());
    EXPECT_TRUE(rec.AsiData.ASI_Catalogue.isEmpty());
    EXPECT_TRUE(rec.AsiData.ASI_Reference.isEmpty());
    EXPECT_EQ(rec.AsiData.ASI_Puissance, 40.f);
    // Coming back resets the characteristics: power to 0, the isolation flag to false and the
    // count from 3 to 1. The mark, the board's GUID and the 400 V must survive, so the record
    // cannot simply be cleared whole.
    SetHorsCatalogue(rec, false, QStringLiteral("Generic 2017"));
    EXPECT_EQ(rec.AsiData.ASI_Catalogue.text(), QStringLiteral("Generic 2017"));
    EXPECT_EQ(rec.AsiData.ASI_Repere.text(), QStringLiteral("ASI1"));
    EXPECT_EQ(rec.AsiData.GUIDTab.text(), QStringLiteral("{TD1}"));
    EXPECT_EQ(rec.AsiData.ASI_Un, 400);
    EXPECT_EQ(rec.AsiData.ASI_Puissance, 0.f);
    EXPECT_FALSE(rec.AsiData.WithIsoGalva);
    EXPECT_EQ(rec.AsiData.ASI_Nbre, 1);
    EXPECT_EQ(rec.AsiData.ASI_NbreMax, 1);
}

TEST(UpsSafetySupply, CategoryAndDuration)
{
    EXPECT_TRUE(VitalCategoryShown(104));
    EXPECT_TRUE(VitalCategoryShown(230));
    EXPECT_FALSE(VitalCategoryShown(1));
    // A category without a duration gets 60, and a typed 30 is kept. Without a category, or with
    // the first argument false, the duration falls to 0.
    EXPECT_EQ(VitalDurationFor(true, 1, 0), 60);
    EXPECT_EQ(VitalDurationFor(true, 2, 30), 30);
    EXPECT_EQ(VitalDurationFor(true, 0, 30), 0);
    EXPECT_EQ(VitalDurationFor(false, 1, 30), 0);
}

TEST(TransformerRules, CouplingsFollowThePrimaryAndTheSecondary)
{
    using C = TContenu;
    // The set holds the couplings to hide, not those offered: 2 without an upstream neutral, 1 and
    // 3 with one.
    EXPECT_EQ(CouplagesMasques(C::tc3PT), (QSet<int>{2})) << "no neutral upstream: no Yyn";
    for (C primary : {C::tc3PNT, C::tc3PN, C::tc3PPEN})
        EXPECT_EQ(CouplagesMasques(primary), (QSet<int>{1, 3})) << int(primary);
    struct Case {
        uint8_t couplage;
        C primary;
        bool visible;
        uint8_t kept;
    } cases[] = {
        {2, C::tc3P, true, 1},    // a stored Yyn without neutral upstream
        {3, C::tc3P, true, 3},    // Dzn kept
        {0, C::tc3P, true, 1},    // unset
        {7, C::tc3PNT, true, 1},  // out of range
        {1, C::tc3PNT, true, 2},  // a neutral upstream: Yyn
        {3, C::tc3PPEN, true, 2},
        {3, C::tc3P, false, 1},   // the row hidden
    };
    for (const Case& c : cases)
        EXPECT_EQ(CouplageRetenu(c.couplage, c.primary, c.visible), c.kept) << int(c.couplage) << " " << int(c.primary);
    EXPECT_TRUE(CouplageVisible(C::tc3PNT, 0));
    EXPECT_FALSE(CouplageVisible(C::tcPNT, 0)) << "a single-phase secondary";
    EXPECT_FALSE(CouplageVisible(C::tc3PNT, 1));
}

TEST(TransformerRules, TheCharacteristicRowsByModeTypeAndStandard)
{
    struct Case {
        uint8_t mode, type;
        // Mode 2 shows Ukr alone, modes 1 and 4 add Pkrt, and mode 5 shows RtXt alone. Group A
        // takes away Pkrt and RtXt, which leaves mode 5 with no row, and type 2 hides the rows
        // even in mode 2.
        bool groupA, ukr, pkrt, rtxt;
    } cases[] = {
        {2, 0, false, true, false, false}, {4, 0, false, true, true, false}, {1, 0, false, true, true, false},
        {5, 0, false, false, false, true}, {4, 0, true, true, false, false}, {5, 0, true, false, false, false},
        {2, 2, false, false, false, false},
    };
    for (const Case& c : cases) {
        const TCaracRows r = CaracRowsVisibles(c.mode, c.type, c.groupA);
        EXPECT_EQ(r.Ukr, c.ukr) << int(c.mode) << " " << int(c.type) << " " << c.groupA;
        EXPECT_EQ(r.Pkrt, c.pkrt) << int(c.mode) << " " << int(c.type) << " " << c.groupA;
        EXPECT_EQ(r.RtXt, c.rtxt) << int(c.mode) << " " << int(c.type) << " " << c.groupA;
    }
    EXPECT_TRUE(IsNormeGroupeA(80));
    EXPECT_TRUE(IsNormeGroupeA(210));
    EXPECT_FALSE(IsNormeGroupeA(81));
    EXPECT_TRUE(IsNormeGroupeB(81));
    EXPECT_FALSE(IsNormeGroupeB(0));
}

TEST(TransformerRules, TypeVoltagesAndThePowerTypedWithItsUnit)
{
    // Type 2 becomes 1 under the first upstream value and is kept under the other, while type 0
    // passes unchanged.
    EXPECT_EQ(TypeTransfoPermis(2, 1), 1) << "an IT upstream board";
    EXPECT_EQ(TypeTransfoPermis(2, 3), 2);
    EXPECT_EQ(TypeTransfoPermis(0, 1), 0);
    EXPECT_EQ(UsTabType2(400, TPhase::TetraPh), 400);
    // 400 / √3 is 230.94, so rounding to the nearest would give 231.
    EXPECT_EQ(UsTabType2(400, TPhase::MonoPh), 230) << "400 / √3 truncated";
    EXPECT_EQ(UsTabType2(400, TPhase::MonoDC), 230);
    EXPECT_EQ(UVideTransfoMax(400), 460);
    EXPECT_EQ(UVideTransfoMax(230), 265) << "264.5 to the nearest";
    EXPECT_EQ(ExtraitNombre(QStringLiteral("250 kVA"), u','), QStringLiteral("250"));
    EXPECT_EQ(ExtraitNombre(QStringLiteral("630kVA"), u'.'), QStringLiteral("630"));
    // The separator is converted as well as the unit dropped: a point typed under a comma locale
    // comes back as a comma.
    EXPECT_EQ(ExtraitNombre(QStringLiteral("12.5 kVA"), u','), QStringLiteral("12,5"));
    EXPECT_EQ(ExtraitNombre(QStringLiteral("kVA"), u','), QStringLiteral("kVA")) << "stays whole";
}

// A board without any arrival column in its first columns takes its mode on
// the first one; one that has an arrival, even past the first, keeps them all.
TEST(BoardArrivalColumns, TheFirstColumnTakesTheModeWhenNoneIsAnArrival)
{
    struct Case {
        int column;
        uint8_t value;
        int maxArr;
        bool assigned;
    } cases[] = {
        {0, 0, 12, true},   // none set
        {5, 4, 12, true},   // only a drawing bit, no arrival kind
        {5, 2, 12, false},  // an arrival on column 5
        {12, 1, 12, false}, // the last column counts
        {12, 1, 11, true},  // beyond the view's columns
        {1, 3, 1, false},
    };
    for (const Case& c : cases) {
        TRecTab t{};
        t.HorsData.ModeTab = 2;
        // Columns count from 1, so 0 in the table stands for a board with no column set.
        if (c.column > 0)
            t.TypColArr.set(c.column, c.value);
        // A copy of the whole array, so that the refused cases can show that no column changed and
        // not just the first.
        const auto before = t.TypColArr;
        EXPECT_EQ(AffecteTabTypeColArr(t, c.maxArr), c.assigned) << c.column << "/" << c.maxArr;
        if (c.assigned)
            EXPECT_EQ(t.TypColArr.at(1), 2) << c.column;
        else
            EXPECT_EQ(std::memcmp(&t.TypColArr, &before, sizeof before), 0) << c.column;
    }
}

TEST(DistributionPlaces, TheEndsOfTheCableRoutesOnceEach)
{
    EXPECT_TRUE(LieuxDesCheminements({}).isEmpty()) << "a project without routes";
    // Names are trimmed before they are compared, so the padded Local TGBT is a duplicate, and
    // blank ends are dropped. The order is that of first appearance.
    const QStringList places = LieuxDesCheminements(
        {{"Local TGBT", "Atelier"}, {"Atelier", "Magasin"}, {" ", "Local TGBT "}, {"Quai", ""}});
    EXPECT_EQ(places, (QStringList{"Local TGBT", "Atelier", "Magasin", "Quai"}));
}

TEST(TransformerRules, TheVitalLabelUnderTheVitalSupplyStandardsOnly)
{
    struct Case {
        int code, vital;
        // The label needs both a matching standard and a nonzero vital value: 104 with 0 gives
        // nothing, and neither does 15 with 2.
        const char* text;
    } cases[] = {{104, 1, "Transformateur critique"}, {230, 2, "Transformateur de sécurité"},
                 {104, 0, ""}, {15, 2, ""}, {121, 3, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(TexteTransfoVital(c.code, c.vital), QString::fromUtf8(c.text)) << c.code << " " << c.vital;
}

} // namespace
} // namespace fer
