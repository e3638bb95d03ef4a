/*
 * Checks the order of the program's start steps, the single retry of the grid library, and the
 * answer about another running instance. The first tests inject steps that write their names to a
 * log; the later ones run the real steps from DefaultStartSteps. Those work on process-wide state:
 * the style kinds, the grid library and the instance block, which is why the last test closes its
 * instance check at the end.
 */
#include "helpers/cir_predicates.h"
#include "helpers/instance_check.h"
#include "helpers/start_sequence.h"
#include "helpers/program_identity.h"
#include "platform/instance/single_instance.h"
#include "platform/spread/spread_library.h"
#include "platform/testing/test_application.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fer;

namespace {

// Steps that record their calls; the grid start answers the given values in turn.
TStartSteps recordingSteps(std::vector<std::string>& log, std::vector<intptr_t> gridAnswers, bool second)
{
    // The steps hold the log by reference, so it must outlive them.
    TStartSteps s;
    s.instanceObjects = [&log] { log.push_back("instance"); };
    // The lambda is mutable because it keeps its own position in the answers; once they are used
    // up it answers 1, a success.
    s.gridLibraryStart = [&log, answers = std::move(gridAnswers), n = size_t(0)]() mutable {
        log.push_back("grid");
        return n < answers.size() ? answers[n++] : intptr_t(1);
    };
    s.styleKinds = [&log] { log.push_back("styles"); };
    s.startCheck = [&log, second] {
        log.push_back("check");
        return second;
    };
    return s;
}

TEST(StartSequence, RunsTheStepsInOrderAndRepeatsAFailedGridStartOnce)
{
    // An answer of 0 is a failed grid start. With {0, 0} the second failure is not retried and the
    // sequence still goes on to the styles and the check.
    const struct {
        std::vector<intptr_t> grid;
        std::vector<std::string> expected;
    } cases[] = {
        {{1}, {"instance", "grid", "styles", "check"}},
        {{0, 1}, {"instance", "grid", "grid", "styles", "check"}},
        {{0, 0}, {"instance", "grid", "grid", "styles", "check"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        EXPECT_FALSE(RunStartSequence(recordingSteps(log, c.grid, false)));
        EXPECT_EQ(log, c.expected);
    }
}

TEST(StartSequence, ASecondStartIsReportedAndKept)
{
    std::vector<std::string> log;
    EXPECT_TRUE(RunStartSequence(recordingSteps(log, {1}, true)));
    // The flag follows the latest run: the second sequence below sets it back to false.
    EXPECT_TRUE(OtherInstanceRunning);
    EXPECT_FALSE(RunStartSequence(recordingSteps(log, {1}, false)));
    EXPECT_FALSE(OtherInstanceRunning);
}

TEST(StartSequence, ProgramStepsStartTheGridLibraryAndResetTheStyleKinds)
{
    const TStartSteps steps = DefaultStartSteps({QStringLiteral("/opt/ferlan/bin/Pravelo")});
    EXPECT_NE(steps.gridLibraryStart(), 0);
    EXPECT_TRUE(platform::spread::SpreadLibraryStarted());
    // Changes the global set first, so that the step has something to reset.
    AllowedStyleKinds = {1, 2};
    steps.styleKinds();
    EXPECT_EQ(AllowedStyleKinds, kInitialStyleKinds);
}

// A batch run neither hands its file to a running instance (which would end
// it at once, nothing done) nor listens for another start's: a second start
// beside it does its own work too.
TEST(StartSequence, ARunOfItsOwnNeverHandsItsWorkOver)
{
    platform::test_support::app();
    InitProgramIdentity();
    platform::SingleInstance running(InstanceBlockName());
    // Nobody listens under this name yet, so nothing is handed over and this object becomes the
    // first instance, the one the later starts would find.
    ASSERT_FALSE(running.handOverOrListen(QStringLiteral("\"Pravelo\"")));
    ASSERT_TRUE(running.isFirst());
    const QStringList batch = {QStringLiteral("/opt/ferlan/bin/Pravelo"), QStringLiteral("/p/Y.afr"),
                               QStringLiteral("/C=Y")};
    // The second argument marks a run of its own; without it, as in the last start below, the
    // check finds the running instance and answers true.
    EXPECT_FALSE(DefaultStartSteps(batch, true).startCheck()) << "the batch run goes on with its own file";
    // Lets a message that was sent arrive, so that the empty text below is not merely one still on
    // its way.
    QCoreApplication::processEvents();
    EXPECT_TRUE(running.pendingText().isEmpty()) << "nothing was handed to the running instance";
    // A start for a user's window still hands its file over.
    EXPECT_TRUE(DefaultStartSteps({QStringLiteral("/opt/ferlan/bin/Pravelo"), QStringLiteral("/p/Z.afr")}).startCheck());
    CloseInstanceCheck();
}

} // namespace
