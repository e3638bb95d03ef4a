#include "boardforms/distribution_field_rules.h"
#include "boardforms/ups_page_rules.h"

#include "calcrules/tensions_vide.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

TEST(TransformerNoLoadVoltage, ExtendedProductRoundedHalfToEven)
{
    struct Case {
        int16_t us, expected;
    };
    for (const Case c : {Case{230, 241}, Case{310, 326}, Case{400, 420}, Case{100, 105}, Case{231, 243}})
        EXPECT_EQ(UVideTransfoDefaut(c.us), c.expected) << c.us;
    // The shared no-load rule keeps its own rounding to the ten above 300 V.
    EXPECT_EQ(CalculTensionVide(310, 1.05f), 330);
}

TEST(TrunkingReference, RatedCurrentOnFiveDigits)
{
    EXPECT_EQ(KanReferencePGO(800), QStringLiteral("?KanPGO 800A"));
    EXPECT_EQ(KanReferencePGO(1250), QStringLiteral("?KanPGO 1250A"));
    EXPECT_EQ(KanReferencePGO(63.5), QStringLiteral("?KanPGO 63.5A"));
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
        void (*change)(TDataAsi&, int);
        int nbre, min, max, typed;
        int nbreAfter, minAfter, maxAfter;
    };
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
    SetHorsCatalogue(rec, true, QString());
    EXPECT_TRUE(rec.AsiData.ASI_Catalogue.isEmpty());
    EXPECT_TRUE(rec.AsiData.ASI_Reference.isEmpty());
    EXPECT_EQ(rec.AsiData.ASI_Puissance, 40.f);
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
    EXPECT_EQ(VitalDurationFor(true, 1, 0), 60);
    EXPECT_EQ(VitalDurationFor(true, 2, 30), 30);
    EXPECT_EQ(VitalDurationFor(true, 0, 30), 0);
    EXPECT_EQ(VitalDurationFor(false, 1, 30), 0);
}

} // namespace
} // namespace fer
