/*
 * Exercises the supply object against the window's board table: creation, the main board each
 * supply gets, its cached number, the recalculation flag and the clearing of the backup.
 * GetNumTableau is the hinge: with a reference set, it finds or creates the board fed by that
 * supply and returns its number, counted from 1; without a reference it returns 0. Both supplies
 * share the window's table, so the numbers expected depend on the order in which a test adds
 * boards and asks for them.
 */
#include "circuits/tests/circuit_fixture.h"

#include "boards/list_distributions.h"
#include "sources/source.h"

namespace fer::circuittest {
namespace {

// Supplies that belong to the project window (the fixture's have none).
class SourceObject : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        window->FNormale = TSource::CreateNormale(window.get());
        window->FSecours = TSource::CreateSecours(window.get());
        // Only the normal supply gets a reference. The backup's stays empty, so a test that needs
        // its main board must set one first.
        window->FNormale->FData.Repere.setText("SOURCE");
    }
    TSource& normale() { return *window->FNormale; }
    TSource& secours() { return *window->FSecours; }
};

TEST_F(SourceObject, CreationGivesTheKindAndAGuidOnly)
{
    const auto n = TSource::CreateNormale(window.get());
    const auto s = TSource::CreateSecours(window.get());
    EXPECT_EQ(n->Name(), "SrcNormale");
    EXPECT_EQ(s->Name(), "SrcSecours");
    EXPECT_EQ(n->Affaire(), window.get());
    EXPECT_EQ(n->FData.TypeGen, 1);
    EXPECT_EQ(s->FData.TypeGen, 2);
    EXPECT_FALSE(n->IsSecours());
    EXPECT_TRUE(s->IsSecours());
    // A GUID in braces: 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(n->FData.GUID.text().size(), 38);
    EXPECT_NE(n->FData.GUID.text(), s->FData.GUID.text());
    EXPECT_TRUE(n->FData.Repere.isEmpty());
    EXPECT_FALSE(s->ScrExiste());
    EXPECT_FALSE(n->LoadFromFile("x"));
    // The kind is the record's: a record of the other kind makes it the other supply.
    s->FData.TypeGen = 1;
    EXPECT_FALSE(s->IsSecours());
}

TEST_F(SourceObject, MainBoardIsCreatedFedByTheSupplyAndLockedWithIt)
{
    ASSERT_EQ(window->Tableaux().Count(), 0);
    // Asking for the number is what creates the board: the table holds none before this call and
    // one after it.
    EXPECT_EQ(normale().GetNumTableau(), 1);
    ASSERT_EQ(window->Tableaux().Count(), 1);
    TRecTab t{};
    window->Tableaux().GetItems(1, t);
    EXPECT_EQ(t.TabData.RepTab.text(), "TGBT");
    EXPECT_EQ(t.TabData.CircAmontN.text(), "SOURCE");
    EXPECT_EQ(t.DebR.tRec, kRecTab);
    EXPECT_FALSE(window->FDiffereMajCurdistPost);
    EXPECT_TRUE(window->TabIsTGBTN("TGBT"));
    EXPECT_FALSE(window->Tableaux().IsTableauVerrouille("TGBT"));
    // Nothing is written to the board here: its lock is read from the supply when asked for.
    normale().FData.Verrou = true;
    EXPECT_TRUE(window->Tableaux().IsTableauVerrouille("TGBT"));
    EXPECT_EQ(normale().GetNumTableau(), 1) << "found again, not created twice";
    EXPECT_EQ(window->Tableaux().Count(), 1);
    // A board that takes a record after it has a slot of its own.
    ASSERT_GT(Add(Board("TD1", "F1")), 0);
    EXPECT_NE(window->Tableaux().GetIdx(1)->IdxSeek, window->Tableaux().GetIdx(2)->IdxSeek);
}

TEST_F(SourceObject, BackupMainBoardAndTheCacheAfterADeletion)
{
    secours().FData.Repere.setText("SECOURS");
    ASSERT_GT(Add(Board("TD1", "F1")), 0);
    // TD1 already holds number 1, so the backup's board takes 2 and the normal supply's 3.
    EXPECT_EQ(secours().GetNumTableau(), 2);
    TRecTab t{};
    window->Tableaux().GetItems(2, t);
    EXPECT_EQ(t.TabData.RepTab.text(), "TGBTS");
    EXPECT_EQ(t.TabData.CircAmontS.text(), "SECOURS");
    EXPECT_EQ(normale().GetNumTableau(), 3) << "the normal supply gets its own main board";
    // Board 1 goes: the normal supply's cache must not name the next board.
    ASSERT_TRUE(Store().DeleteRecord(window->Tableaux(), 1));
    // Both caches must be read before GetNumTableau fills them again. The deletion moves the
    // boards down by one (backup 2 to 1, normal 3 to 2), so both numbers were stale.
    EXPECT_EQ(normale().FNumTableau, 0);
    EXPECT_EQ(secours().FNumTableau, 0);
    EXPECT_EQ(normale().GetNumTableau(), 2);
    EXPECT_EQ(window->Tableaux().GetIdx(2)->Repere.text(), "TGBT");
}

TEST_F(SourceObject, RecalculationFlagMarksTheMainBoard)
{
    // No board exists yet: setting the flag creates it, then marks both its record and its index
    // entry.
    normale().SetARecalculerSrc(true);
    EXPECT_TRUE(normale().ARecalculerSrc());
    TRecTab t{};
    window->Tableaux().GetItems(1, t);
    EXPECT_EQ(t.HorsData.ErroneTab, 2);
    EXPECT_EQ(window->Tableaux().GetIdx(1)->Etat, 2);
    normale().SetARecalculerSrc(false);
    window->Tableaux().GetItems(1, t);
    EXPECT_EQ(t.HorsData.ErroneTab, 0);
    EXPECT_EQ(window->Tableaux().GetIdx(1)->Etat, 0);
    // Without a reference: no main board, only the flag.
    secours().SetARecalculerSrc(true);
    EXPECT_TRUE(secours().FData.ARecalculer);
    EXPECT_EQ(secours().GetNumTableau(), 0);
    EXPECT_EQ(window->Tableaux().Count(), 1);
    secours().SetRecalculerSource(false);
    EXPECT_FALSE(secours().ARecalculerSrc());
}

TEST_F(SourceObject, DeletingTheBackupKeepsItsKindAndGuid)
{
    const QString guid = secours().FData.GUID.text();
    secours().FData.Repere.setText("SECOURS");
    secours().FData.Schema = 3;
    // Both copies start equal, so what each call clears can be told apart: false empties FData
    // alone, true empties FSaveData too.
    secours().FSaveData = secours().FData;
    EXPECT_TRUE(secours().ScrExiste());
    secours().DeleteSecours(false);
    EXPECT_FALSE(secours().ScrExiste());
    EXPECT_EQ(secours().FData.TypeGen, 2);
    EXPECT_EQ(secours().FData.GUID.text(), guid);
    EXPECT_TRUE(secours().FData.Repere.isEmpty());
    EXPECT_EQ(secours().FSaveData.Repere.text(), "SECOURS") << "the saved copy is left";
    secours().DeleteSecours(true);
    EXPECT_TRUE(secours().FSaveData.Repere.isEmpty());
    EXPECT_EQ(secours().FSaveData.TypeGen, 2);
    const TRecSource before = normale().FData;
    normale().DeleteSecours(false);
    EXPECT_EQ(std::memcmp(&before, &normale().FData, sizeof before), 0) << "the normal supply is untouched";
}

} // namespace
} // namespace fer::circuittest
