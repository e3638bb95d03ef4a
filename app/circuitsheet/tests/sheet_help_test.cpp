// The help topics of the circuit sheet's pages.
#include "circuitsheet/sheet_help.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Checks the lookup from a page name to its help topic, and the one from a receiver kind to the
// downstream form that this lookup takes as an argument. Only the two distribution pages vary with
// a form, each with that of its own side.
TEST(SheetHelp, EachPageOpensItsTopicAndTheDistributionPagesThatOfTheirForm)
{
    using F = TSheetDistribForm;
    struct Case {
        const char* page;
        F amont, aval;
        int context;
    } cases[] = {
        {"TSCircuit", F::Aucune, F::Aucune, 1004},
        {"TSConformite", F::Tableau, F::Tableau, 1007},
        {"TSDonneeSup", F::Aucune, F::Aucune, 1008},
        {"TSResultSup", F::Aucune, F::Aucune, 1009},
        {"TSSelectivite", F::Aucune, F::Aucune, 2005},
        {"TSCourbe", F::Aucune, F::Aucune, 2006},
        {"TSVital", F::Tableau, F::Tableau, 0},
        {"TSTextes", F::Aucune, F::Aucune, 0},
        {"TSTabAmont", F::Aucune, F::Aucune, 1005}, // not filled yet
        {"TSTabAmont", F::Tableau, F::Aucune, 1001},
        {"TSTabAmont", F::Canalisation, F::Aucune, 1002},
        {"TSTabAmont", F::Transformateur, F::Tableau, 1003},
        {"TSTabAval", F::Tableau, F::Canalisation, 1002},
        {"TSTabAval", F::Tableau, F::Transformateur, 1003},
        {"TSTabAval", F::Canalisation, F::Tableau, 1001},
        {"TSTabAval", F::Tableau, F::Aucune, 0},
    };
    // With Tableau upstream and Canalisation downstream, TSTabAval gives 1002; with the two
    // exchanged it gives 1001, so the downstream argument decides.
    for (const Case& c : cases)
        EXPECT_EQ(PageHelpContext(QLatin1String(c.page), c.amont, c.aval), c.context) << c.page;
}

TEST(SheetHelp, TheDownstreamFormFollowsTheReceiverKind)
{
    EXPECT_EQ(FormeDistribAval(6), TSheetDistribForm::Tableau);
    EXPECT_EQ(FormeDistribAval(7), TSheetDistribForm::Canalisation);
    EXPECT_EQ(FormeDistribAval(9), TSheetDistribForm::Transformateur);
    // Kinds on both sides of 6, 7 and 9 give no form. The cast prints a number, since a uint8_t
    // would stream as a character.
    for (const uint8_t kind : {0, 1, 5, 10, 11})
        EXPECT_EQ(FormeDistribAval(kind), TSheetDistribForm::Aucune) << int(kind);
}

} // namespace
