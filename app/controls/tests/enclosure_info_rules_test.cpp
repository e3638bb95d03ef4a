// The locks and exclusive choices of the enclosure manufacturing sheet.
#include "controls/enclosure_info_form.h"
#include "controls/enclosure_info_rules.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Starts each test on one posted record whose choices leave the tested dependent editors open,
// with a value in each dependent field so that emptying it can be seen. The last test for which
// the record matters little still shares it.
class EnclosureRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        // Assigning the new dataset destroys the former one, so a second call within a test starts
        // again from a fresh record.
        ds = CreateRecordDataset(QStringLiteral("FerArmoire"));
        ds->Open();
        ds->Append();
        Set("GUID", QStringLiteral("G"));
        Set("Dimensions", 2);
        Set("DimensionH", 2000);
        Set("DimensionL", 800);
        Set("DimensionP", 600);
        Set("BorniersType", 2);
        Set("BorniersPosition", 1);
        Set("ReperageType", 1);
        Set("ReperageFils", true);
        Set("Porte", true);
        // SerrureAutre stays open only while two conditions hold: a door (Porte true) and a lock
        // choice that allows the free text. 3 allows it, 1 does not.
        Set("Serrure", 3);
        Set("SerrureAutre", QStringLiteral("Clé 1242E"));
        Set("Position", 2);
        Set("Socle", true);
        Set("RepDepart", true);
        Set("CouleurDepart", QStringLiteral("Rouge"));
        // Equal to the first 4 given to the rules below, so IndiceAutre is open; a choice of 3
        // locks it.
        Set("IndiceService", 4);
        Set("IndiceAutre", QStringLiteral("IS 334"));
        Set("MarqueApp", 4);
        Set("MarqueAppAutre", QStringLiteral("Fabricant local"));
        ds->Post();
    }
    void Set(const char* field, const QVariant& v) { ds->FieldByName(QLatin1String(field)).SetValue(v); }
    // Gives an invalid QVariant for a null field, so that the tables can write {} for "emptied".
    QVariant Get(const char* field) const
    {
        const platform::TField& f = ds->FieldByName(QLatin1String(field));
        return f.IsNull() ? QVariant() : f.Value();
    }
    std::unique_ptr<TJvKprFerDataset> ds;
    const TInfosArmoireRules rules{4, 4}; // four service indices, four makes: the last opens the free text
};

// Takes each case through two phases on the same choice: posted first, where the lock shows but
// the value stays, then in edit state, where the same call empties the value.
TEST_F(EnclosureRules, EachChoiceLocksItsDependentEditorsAndEmptiesThemOnlyWhileEditing)
{
    const struct {
        const char* field;
        QVariant value;
        // A pointer to member lets one loop read a different lock flag for each case.
        bool TArmoireLocks::*lock;
        const char* emptied; // the dependent field emptied while editing
        // Null for the cases written {}, but Socle is a check box value and goes to false instead.
        QVariant emptiedValue;
    } cases[] = {
        {"Dimensions", 1, &TArmoireLocks::Dimensions, "DimensionH", {}},
        {"BorniersType", 1, &TArmoireLocks::BorniersPosition, "BorniersPosition", {}},
        {"ReperageType", 2, &TArmoireLocks::Reperages, "ReperageFils", {}},
        {"Porte", false, &TArmoireLocks::SerrureAutre, "SerrureAutre", {}},
        {"Serrure", 1, &TArmoireLocks::SerrureAutre, "SerrureAutre", {}},
        {"Position", 1, &TArmoireLocks::Socle, "Socle", false},
        {"RepDepart", false, &TArmoireLocks::CouleurDepart, "CouleurDepart", {}},
        {"IndiceService", 3, &TArmoireLocks::IndiceAutre, "IndiceAutre", {}},
        {"MarqueApp", 2, &TArmoireLocks::MarqueAppAutre, "MarqueAppAutre", {}},
    };
    // Checks that the tested locks are open at the start; without this, a lock found closed later
    // would prove nothing about the choice.
    const TArmoireLocks open = rules.Locks(*ds);
    for (const auto& c : cases)
        EXPECT_FALSE(open.*c.lock) << c.field;
    for (const auto& c : cases) {
        const QVariant before = Get(c.emptied);
        // Shown only: locked, kept.
        ds->Edit();
        Set(c.field, c.value);
        ds->Post();
        TArmoireLocks l = rules.Locks(*ds);
        EXPECT_TRUE(l.*c.lock) << c.field;
        // The record is posted, so the dataset is no longer editing and the call must change
        // nothing. With Serrure going from 3 to 1, SerrureAutre is locked but keeps its text.
        rules.ClearLocked(*ds, l);
        EXPECT_EQ(Get(c.emptied), before) << c.field;
        // Chosen while editing: emptied.
        ds->Edit();
        // The posted choice still stands, so the locks computed again are the same; only the edit
        // state differs from the call above.
        rules.ClearLocked(*ds, rules.Locks(*ds));
        EXPECT_EQ(Get(c.emptied), c.emptiedValue) << c.field;
        ds->Cancel();
        // Cancel drops the emptied value but not the choice posted earlier in this pass.
        // Rebuilding the dataset keeps that choice from locking editors in the next case.
        SetUp();
    }
    // Without a door the hinge and the lock are locked too.
    ds->Edit();
    Set("Porte", false);
    // SetUp ended the loop, so the record has its door back before Porte is set to false here.
    EXPECT_TRUE(rules.Locks(*ds).Charniere);
}

// Checking an "Indif" field clears the specific choices of its group, and checking a specific
// choice clears the "Indif" one.
TEST_F(EnclosureRules, IndifferentExcludesTheOtherChoicesOfItsGroup)
{
    const struct {
        const char* checked;
        std::vector<const char*> unchecked;
    } cases[] = {
        {"TerreBorne", {"TerreBorneIndif"}},
        {"TerreCollBarrette", {"TerreBorneIndif"}},
        {"TerreBorneIndif", {"TerreBorne", "TerreCollBarrette"}},
        {"CableGoulotte", {"CableIndif"}},
        {"CableIndif", {"CableToron", "CableGoulotte"}},
        {"JdbRepartPhaseMultic", {"JdbRepartPhaseIndif"}},
        {"JdbRepartPhaseIndif", {"JdbRepartPhasePoly", "JdbRepartPhaseMultic", "JdbRepartPhaseRepart"}},
    };
    for (const auto& c : cases) {
        ds->Edit();
        // Checks every box of the three groups first, so that a field found false can only have
        // been cleared by the rule.
        for (const char* f : {"TerreBorne", "TerreCollBarrette", "TerreBorneIndif", "CableToron", "CableGoulotte",
                              "CableIndif", "JdbRepartPhasePoly", "JdbRepartPhaseMultic", "JdbRepartPhaseRepart",
                              "JdbRepartPhaseIndif"})
            Set(f, true);
        EXPECT_TRUE(TInfosArmoireRules::Exclusive(*ds, QLatin1String(c.checked), true)) << c.checked;
        // Only the listed fields are tested. For TerreBorne that is TerreBorneIndif; what becomes
        // of TerreCollBarrette is not asserted.
        for (const char* f : c.unchecked)
            EXPECT_FALSE(Get(f).toBool()) << c.checked << " " << f;
        EXPECT_TRUE(Get(c.checked).toBool()) << c.checked;
        // Unchecking changes nothing else.
        EXPECT_FALSE(TInfosArmoireRules::Exclusive(*ds, QLatin1String(c.checked), false)) << c.checked;
        ds->Cancel();
    }
}

TEST_F(EnclosureRules, ProtectionIndicesShowLeftAlignedOnTwoCharacters)
{
    // One digit is padded on the right to two characters, while 54 already fills both.
    EXPECT_EQ(TInfosArmoireRules::IndexText(5), QStringLiteral("5 "));
    EXPECT_EQ(TInfosArmoireRules::IndexText(54), QStringLiteral("54"));
    TInfosArmoireForm form;
    platform::TDataSource source(ds.get());
    form.SetDataSource(&source);
    ds->First();
    ds->Edit();
    Set("IndiceIP", 5);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("IndiceIP")).DisplayText(), QStringLiteral("5 "));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("DimensionH")).DisplayText(), QStringLiteral("2000 mm"));
}

TEST_F(EnclosureRules, AForbiddenEditLeavesEveryEditorReadOnly)
{
    // The false pass shows that the sampled editors are open without the flag, so the true pass
    // proves that the flag locks them.
    for (const bool forbidden : {false, true}) {
        TInfosArmoireForm form;
        platform::TDataSource source(ds.get());
        form.SetDataSource(&source);
        ds->First();
        // Set before FormShow, and the locks are read after it.
        form.FModifInterdite = forbidden;
        form.FormShow();
        for (const char* field : {"IndiceIP", "Observations", "TerreBorne", "LibreD3", "Couleur"})
            EXPECT_EQ(form.Locked(QLatin1String(field)), forbidden) << field;
        EXPECT_TRUE(form.FInitialized);
    }
}

} // namespace
} // namespace fer
