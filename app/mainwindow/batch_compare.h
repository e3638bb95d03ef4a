#pragma once
// The batch comparison run of a command line with "/C=Y": the opened project
// is recalculated, its record dump compared with its reference, the
// differences written next to it, the project optionally saved, and the
// program quits, within a time limit unless "/NOTIMELIMIT=Y".
#include "platform/rtl/string_list.h"

#include <QString>
#include <functional>

namespace fer {

// The commands the run drives (those not built yet do nothing).
struct TBatchCommands {
    std::function<QString()> activeProjectFile; // empty: no project window is active
    std::function<void()> enableSaveHistory;    // preferences copy with SaveHistoryActive set, applied
    std::function<void()> unlock;               // "Déverrouille"
    std::function<void()> calculate;            // "&Calcul automatique..."
    std::function<void()> compare;              // "Compare": dump and comparison window
    std::function<void(double)> setThreshold;   // threshold of the comparison window, in percent
    std::function<void(const QString& differencesFile, const QString& projectFile)> writeDifferences;
    std::function<void()> closeComparison;
    std::function<void()> setReadOnly;
    std::function<void()> saveLogAndProject; // save-before-close set for the duration
    std::function<void()> quit;              // "&Quitter"
};

// Runs the batch; `overtime` tells whether the time limit was exceeded (read
// between the steps). True when the run went to its end. Always quits.
bool RunBatchCompare(const platform::TStringList& params, const TBatchCommands& commands,
                     const std::function<bool()>& overtime);

} // namespace fer
