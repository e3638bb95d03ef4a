#include "calcrules/tests/calc_fixture.h"

#include "circuits/quick_entry_rules.h"
#include "editing/protection_kinds_offered.h"
#include "sizing/earth_path.h"
#include "sizing/quick_entry_rules_install.h"

#include <cstring>

namespace fer::calctest {
namespace {

using QuickEntryRulesInstall = CalcFixture;

TEST_F(QuickEntryRulesInstall, TheSheetCallsTheCalculationsOwnRules)
{
    RetireQuickEntryRules();
    EXPECT_FALSE(QuickEntryRules().AjusteForcagePEN);
    InstallQuickEntryRules();
    const TQuickEntryRules& rules = QuickEntryRules();
    ASSERT_TRUE(rules.AjusteForcagePEN);
    ASSERT_TRUE(rules.AvertProtThermiqueAmont);
    ASSERT_TRUE(rules.PositionsThermiquesPossibles);
    ASSERT_TRUE(rules.ProtectionsMasquees);
    // Through the sheet's rule, a PEN circuit is adjusted as by the rule itself.
    TRecCir rec = Circuit("C1", "TD1", 5);
    rec.DataSais.CabContenu = TContenu::tc3PPEN;
    rec.DataSais.ProtUC = 3;
    rec.DataForc.SNForce = rec.DataForc.SPEForce = true;
    rec.DataForc.SN = 25;
    rec.DataForc.SPE = 16;
    TRecCir direct = rec;
    rules.AjusteForcagePEN(*window, rec);
    AjusteForcagePEN(*window, direct);
    EXPECT_EQ(rec.DataSais.ProtUC, 1);
    EXPECT_EQ(std::memcmp(&rec, &direct, sizeof rec), 0);
    // The protection list of a row: the kinds the calculation's rule hides.
    EXPECT_EQ(rules.ProtectionsMasquees(*window, rec), ProtectionKindsHidden(*window, rec));
    RetireQuickEntryRules();
    EXPECT_FALSE(QuickEntryRules().AjusteForcagePEN);
}

} // namespace
} // namespace fer::calctest
