// A board's terminals mark cleared when none of its lines leaves through a
// terminal block, on the sample's TD1 (fed by C5, circuits C6 and C7).
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "editing/diagram_order.h"
#include "circuit_records.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace fer;
using namespace fer::test;

namespace {

// Stores a terminal setup for TD1 and its three circuits, makes TD1 the current board, sets its
// mark and runs VerifBornesModifiees. The mark tbs_Recalculer survives if a wired circuit that is
// not internal leaves through the power block, or if the feeder C5 is wired and the incoming block
// is on; otherwise it becomes tbs_ok. The mark tbs_Actualiser is left alone. The result is read in
// the working copy DonDist and, when cleared, also in the stored board.
struct TerminalBlockMarks : SampleProjectTest {
    void Circuit(const char* mark, const std::function<void(TRecCir&)>& change)
    {
        test_support::ChangeCircuit(*doc, mark, change);
    }
    TBorneState StoredMark()
    {
        // Reads the stored board and not DonDist, so a mark cleared only in memory would be
        // noticed.
        TTRec rec{};
        EXPECT_TRUE(doc->LitTabKan(QStringLiteral("TD1"), rec));
        return rec.Tab.BornesModifies;
    }
};

TEST_F(TerminalBlockMarks, TheMarkIsClearedOnlyWhenNoLineLeavesThroughABlock)
{
    struct Case {
        const char* name;
        TBorneState mark;
        bool incomingBlock, powerBlock;
        const char* wired;   // the circuit wired on terminals, none when empty
        bool internal;       // that circuit is internal to the board
        TBorneState expected;
    };
    // A block and a circuit wired on it are both needed. C6 wired with the power block off gives
    // tbs_ok, and so do both blocks switched on with no circuit wired.
    const Case cases[] = {
        {"a power circuit leaves", TBorneState::tbs_Recalculer, false, true, "C6", false, TBorneState::tbs_Recalculer},
        {"the only wired circuit is internal", TBorneState::tbs_Recalculer, false, true, "C6", true,
         TBorneState::tbs_ok},
        {"no power block", TBorneState::tbs_Recalculer, false, false, "C6", false, TBorneState::tbs_ok},
        {"the feeder on the incoming block", TBorneState::tbs_Recalculer, true, false, "C5", false,
         TBorneState::tbs_Recalculer},
        {"to be brought up to date: left", TBorneState::tbs_Actualiser, false, false, "", false,
         TBorneState::tbs_Actualiser},
        {"nothing wired", TBorneState::tbs_Recalculer, true, true, "", false, TBorneState::tbs_ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* mark : {"C5", "C6", "C7"})
            Circuit(mark, [&](TRecCir& r) {
                // All three circuits are written in every case, which also removes the wiring of
                // the case before. An empty name equals no mark, so none of them is wired.
                r.Bornier.CablageBorne = qstrcmp(mark, c.wired) == 0;
                r.CirInterne = r.Bornier.CablageBorne && c.internal;
            });
        TTRec board{};
        ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TD1"), board));
        board.Tab.BornierN.CablageBorne = c.incomingBlock;
        board.Tab.Schematique.BornierPuissance = c.powerBlock;
        board.Tab.BornesSectionMax = 0;
        doc->EcritTabKan(QStringLiteral("TD1"), board);
        // The board is stored before it is made current, so that the working copy starts from
        // these values. The mark is set afterwards, directly in DonDist, where the switch can no
        // longer replace it.
        ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TD1")));
        doc->DonDist.Tab.BornesModifies = c.mark;
        doc->VerifBornesModifiees();
        EXPECT_EQ(int(doc->DonDist.Tab.BornesModifies), int(c.expected));
        // Cleared: written back to the project.
        if (c.expected == TBorneState::tbs_ok && c.mark != TBorneState::tbs_ok) {
            EXPECT_EQ(int(StoredMark()), int(TBorneState::tbs_ok));
        }
    }
}

} // namespace
