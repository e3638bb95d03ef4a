// The calculation rules the quick-entry sheet applies after a changed cell:
// called when installed, reported when not; a busbar feeder's distance from
// the origin carried to the circuits under its busbar.
#include "circuit_fixture.h"

#include "circuits/quick_entry_changes.h"
#include "circuits/quick_entry_rules.h"

namespace fer::circuittest {

namespace {

// Fills the rule set with functions that note their name in `called`, so that a test sees which
// rules ran and in what order. Two of them also change the record, which shows whether a rule's
// result reaches the caller.
struct QuickEntryRulesTest : CircuitFixture {
    QStringList called;
    void Install()
    {
        TQuickEntryRules& r = QuickEntryRules();
        r.AjusteForcagePEN = [this](TProjectDocument&, TRecCir& rec) {
            called << "AjusteForcagePEN";
            rec.DataSais.ProtUC = 1; // what the rule does to a PEN content
        };
        r.AvertProtThermiqueAmont = [this](TProjectDocument&, TRecCir& rec, bool dialog) {
            called << QStringLiteral("AvertProtThermiqueAmont %1").arg(dialog);
            rec.PosThermique = 2;
        };
        r.PositionsThermiquesPossibles = [this](TProjectDocument&, TRecCir&, std::bitset<256>& excluded) {
            called << "PositionsThermiquesPossibles";
            excluded.set(0);
        };
    }
    // The rule set is shared and the installed functions capture this fixture, so it is emptied
    // before the fixture goes; a later call would otherwise reach a destroyed object. It also
    // leaves the next test without rules, which the test of a missing rule depends on.
    void TearDown() override
    {
        QuickEntryRules() = {};
        CircuitFixture::TearDown();
    }
};

TEST_F(QuickEntryRulesTest, EachChangeRunsItsRulesInOrder)
{
    Install();
    struct Case {
        const char* what;
        std::function<void(TRecCir&)> edit;
        QStringList rules;
    };
    const std::vector<Case> cases = {
        {"content", [](TRecCir& r) { r.DataSais.CabContenu = TContenu(7); }, {"AjusteForcagePEN"}},
        {"protection kind from a device",
         [](TRecCir& r) { r.DataSais.ProtBase = 3; },
         {"AvertProtThermiqueAmont 0", "PositionsThermiquesPossibles", "AjusteForcagePEN"}},
        {"designation", [](TRecCir& r) { r.DataSais.zDesiCir.setText("Prises"); }, {}},
    };
    for (const Case& c : cases) {
        called.clear();
        // ProtBase starts at 2, so the second case goes from one protection kind to another.
        // ProtUC starts at 3, so a 1 afterwards can only come from the rule.
        TRecCir old = Circuit("C1", "TGBT");
        old.DataSais.ProtBase = 2;
        old.DataSais.ProtUC = 3;
        old.DataSais.CabContenu = TContenu(5);
        TRecCir rec = old;
        c.edit(rec);
        // The changes are found by comparing the two records, which differ here in the edited
        // field alone.
        ApplyEntryChanges(*window, rec, old);
        EXPECT_EQ(called, c.rules) << c.what;
        if (c.rules.contains("AjusteForcagePEN")) {
            EXPECT_EQ(rec.DataSais.ProtUC, 1) << c.what << ": the rule's change is kept";
        }
    }
    // A first protection kind (none before) asks no overload position.
    called.clear();
    TRecCir old = Circuit("C1", "TGBT");
    TRecCir rec = old;
    rec.DataSais.ProtBase = 3;
    ApplyEntryChanges(*window, rec, old);
    EXPECT_EQ(called, QStringList({"AjusteForcagePEN"}));
}

TEST_F(QuickEntryRulesTest, ARuleNotInstalledIsReportedAndChangesNothing)
{
    TRecCir old = Circuit("C1", "TGBT");
    old.DataSais.ProtUC = 3;
    TRecCir rec = old;
    rec.DataSais.CabContenu = TContenu(7);
    // Install was not called, so the content change that sets ProtUC to 1 elsewhere leaves it at 3
    // and a message is shown instead.
    ApplyEntryChanges(*window, rec, old);
    EXPECT_EQ(rec.DataSais.ProtUC, 3);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.join("\n").contains("AjusteForcagePEN non disponible")) << shown.join("\n").toStdString();
}

TEST_F(QuickEntryRulesTest, ABusbarTakesItsFeedersDistanceAndAFeedersNewDistanceGoesDown)
{
    // B1 makes busbar J1, which carries C1 and B2; B2 makes J2, which carries C2. C3 hangs from
    // KA1 directly. In the order added they are at positions 1 to 5.
    AddKan("KA1", "F1");
    TRecCir feeder = Busbar("B1", "KA1", "J1");
    feeder.DataSais.DistOrigine = 30;
    Add(feeder);
    Add(Circuit("C1", "KA1", 2, "J1"));
    Add(Busbar("B2", "KA1", "J2", "J1"));
    Add(Circuit("C2", "KA1", 2, "J2"));
    Add(Circuit("C3", "KA1", 2));
    // C3 moved onto J1: it sits where J1's feeder does.
    TRecCir old = Read(circuits(), 5);
    TRecCir rec = old;
    rec.DataSais.JdbAmont.setText("J1");
    // Only `rec` takes the 30. It is not written back, so the stored C3 is still off the busbar
    // for the second half of the test.
    ApplyEntryChanges(*window, rec, old);
    EXPECT_EQ(rec.DataSais.DistOrigine, 30);
    // B1's distance typed as 45: everything under J1, and under J2 below it, follows.
    old = Read(circuits(), 1);
    rec = old;
    rec.DataSais.DistOrigine = 45;
    // The 45 goes down level by level: C1 and B2 on J1 take it, then C2 through J2.
    PropagateBusbarDistance(*window, rec, old);
    EXPECT_EQ(Read(circuits(), 2).DataSais.DistOrigine, 45);
    EXPECT_EQ(Read(circuits(), 3).DataSais.DistOrigine, 45);
    EXPECT_EQ(Read(circuits(), 4).DataSais.DistOrigine, 45);
    EXPECT_NE(Read(circuits(), 5).DataSais.DistOrigine, 45) << "not under the busbar";
}

} // namespace
} // namespace fer::circuittest
