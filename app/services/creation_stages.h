#pragma once
// The numbered stages of the main window's creation. A stage that fails
// leaves its number in the start-up code and stops the sequence; the first
// showing reports the code.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fer {

// Number of the start-up stage that failed; 0 while start-up goes well.
extern int32_t StartupCode;
inline bool StartupFailed() { return StartupCode != 0; }

struct TCreationStage {
    QString status;         // announced on the splash before the stage (none when empty)
    int32_t code = 0;       // left in StartupCode when the stage fails
    bool overwrite = false; // the code replaces an earlier one (else only set when none)
    std::function<void()> run;
};

// Runs the stages in order; the first that raises sets its code and stops the
// rest. Returns false then. Nothing is raised out of it.
bool RunCreationStages(const std::vector<TCreationStage>& stages,
                       const std::function<void(const QString&)>& splashStatus);

} // namespace fer
