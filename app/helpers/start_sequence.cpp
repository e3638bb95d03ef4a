/*
 * Builds the start-up steps as function objects and runs them in a fixed order; the first default
 * step clears OtherInstanceRunning and the last step's answer sets it.
 */
#include "helpers/start_sequence.h"

#include "helpers/cir_predicates.h"
#include "helpers/instance_check.h"
#include "helpers/program_identity.h"
#include "platform/spread/spread_library.h"

namespace fer {

TStartSteps DefaultStartSteps(const QStringList& arguments, bool runOfItsOwn)
{
    TStartSteps steps;
    steps.instanceObjects = [] {
        CloseInstanceCheck();
        OtherInstanceRunning = false;
        instanceNotifier();
    };
    steps.gridLibraryStart = [] { return platform::spread::SpreadSheetProc(0, 0, 0, 0); };
    steps.styleKinds = [] { AllowedStyleKinds = kInitialStyleKinds; };
    steps.startCheck = [arguments, runOfItsOwn] {
        // Comes before the && test, so a run of its own still gets the program identity although
        // CheckOtherInstance is skipped.
        InitProgramIdentity();
        return !runOfItsOwn && CheckOtherInstance(arguments);
    };
    return steps;
}

bool RunStartSequence(const TStartSteps& steps)
{
    steps.instanceObjects();
    // The second answer is not looked at: the sequence goes on even after another 0.
    if (steps.gridLibraryStart() == 0)
        steps.gridLibraryStart();
    steps.styleKinds();
    OtherInstanceRunning = steps.startCheck();
    return OtherInstanceRunning;
}

} // namespace fer
