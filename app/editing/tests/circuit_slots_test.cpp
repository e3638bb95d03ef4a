// Empty circuit slots and the update of old documents' circuits.
#include "editing_fixture.h"

#include "circuits/list_circuits.h"
#include "editing/circuit_slots.h"

namespace fer::edittest {
namespace {

using CircuitSlots = EditFixture;

// InsertpCircuits takes the wanted number by reference and hands back the number the slot really
// got, so each call is checked through index as well as through the list. The stored counts in
// FInfos must move with the lists.
TEST_F(CircuitSlots, AnEmptySlotOpensInItsListAndTheCountIsStored)
{
    Sample();
    TListCircuits& circuits = window->Circuits();
    const int count = circuits.Count();
    const QString second = circuits.GetIdx(2)->Repere.text();
    int index = 2;
    ASSERT_TRUE(InsertpCircuits(*window, index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(circuits.Count(), count + 1);
    EXPECT_EQ(window->FInfos.nbCirs, count + 1);
    EXPECT_TRUE(circuits.GetIdx(2)->Repere.text().isEmpty()) << "the new slot is empty";
    EXPECT_EQ(circuits.GetIdx(3)->Repere.text(), second);
    // Past the end the slot goes last; associated numbers address the other list.
    index = 1000;
    // The sample has 7 circuits and the first insertion makes 8, so the request for 1000 comes
    // back as 9, which is count + 2.
    ASSERT_TRUE(InsertpCircuits(*window, index));
    EXPECT_EQ(index, count + 2);
    const int assoc = window->CircuitsAsso().Count();
    index = kAssocNumberBase + 1;
    ASSERT_TRUE(InsertpCircuits(*window, index));
    EXPECT_EQ(index, kAssocNumberBase + 1);
    EXPECT_EQ(window->CircuitsAsso().Count(), assoc + 1);
    EXPECT_EQ(window->FInfos.nbCirsAss, assoc + 1);
    EXPECT_EQ(circuits.Count(), count + 2);
}

TEST(OldStyles, TheUpdateConcernsDocumentsBefore43d)
{
    // The cases sit around the limit 4.3d, which is itself already recent. Version decides before
    // revision and revision before letter: 3.9z needs the update although z comes after d.
    struct Case {
        uint8_t version, revision;
        char16_t indice;
        bool needed;
    } cases[] = {{3, 9, u'z', true}, {4, 2, u'z', true}, {4, 3, u'c', true}, {4, 3, u'd', false},
                 {4, 4, u'a', false}, {5, 0, u' ', false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsStyleUpdateNeeded(c.version, c.revision, c.indice), c.needed)
            << int(c.version) << "." << int(c.revision) << char(c.indice);
}

TEST_F(CircuitSlots, AnOldDocumentsCircuitsKeepTheirOverloadCoefficient)
{
    Sample();
    TListCircuits& circuits = window->Circuits();
    // The recent document has to come first: the second call sets the flag in every circuit, after
    // which this check could no longer tell anything.
    MajAncienStyles(*window, 4, 3, u'd');
    TRecCir rec{};
    circuits.GetItems(1, rec);
    EXPECT_FALSE(rec.DataHors.KSurCForce) << "a recent document is left as it is";
    MajAncienStyles(*window, 4, 2, u'a');
    for (int i = 1; i <= circuits.Count(); ++i) {
        circuits.GetItems(i, rec);
        EXPECT_TRUE(rec.DataHors.KSurCForce) << i;
    }
}

} // namespace
} // namespace fer::edittest
