#pragma once
// The batch comparison run of a command line with "/C=Y": the opened project
// is recalculated, its record dump compared with its reference, the
// differences written next to it, the project optionally saved, and the
// program quits, within a time limit unless "/NOTIMELIMIT=Y".
#include "platform/rtl/string_list.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

// The exit statuses of a batch run.
enum TBatchStatus : int {
    bsDone = 0,          // opened, calculated, saved as asked
    bsNotOpened = 1,     // the project could not be opened
    bsFailed = 2,        // the calculation (or another step) stopped with an error
    bsNotCalculated = 3, // calculated, but circuits were left in error or without a state
    bsNotSaved = 4,      // the save asked for failed (the project file is as it was)
    bsOvertime = 5,      // the time limit passed: neither differences nor save
    bsReadWithLoss = 6,  // the project was read damaged and its repair lost a part of it: not saved
    bsDataRefused = 7,   // a data or settings file of the program was refused: not saved
};

// What the calculation left, read once it ran.
struct TBatchCalcResult {
    QString failure;           // why the calculation did not run to its end (empty: it did)
    int circuits = 0;          // circuits of the project
    QStringList notCalculated; // circuits left without a calculated state
    QStringList inError;       // circuits ended in error ("C1 (Longueur)")
    QStringList supplyFaults;  // impossible entered values of the supplies (nothing under them calculated)
    QStringList dataFaults;    // data files of the program refused as damaged
};

// The run's status and, unless it is bsDone, its reason.
struct TBatchOutcome {
    int status = bsDone;
    QString reason;
};

// The commands the run drives (those not built yet do nothing).
struct TBatchCommands {
    std::function<QString()> activeProjectFile; // empty: no project window is active
    std::function<void()> enableSaveHistory;    // preferences copy with SaveHistoryActive set, applied
    std::function<void()> unlock;               // "Déverrouille"
    std::function<void()> calculate;            // "&Calcul automatique..."
    std::function<TBatchCalcResult()> calculationResult; // read after the calculation
    std::function<void()> compare;              // "Compare": dump and comparison window
    std::function<void(double)> setThreshold;   // threshold of the comparison window, in percent
    std::function<void(const QString& differencesFile, const QString& projectFile)> writeDifferences;
    std::function<void()> closeComparison;
    std::function<void()> setReadOnly;
    std::function<void()> saveLogAndProject; // save-before-close set for the duration; throws on a failure
    std::function<QStringList()> readingLosses; // what the reading of the project lost to damage
    std::function<QStringList()> importProblems; // what the import at the opening refused or could not do
    // The settings files refused since the start (the defaults served in their place).
    std::function<QStringList()> settingsRefusals;
    std::function<void()> saveLog; // the calculation log beside the project, its file untouched
    // Why saveLog could not write the log beside the project (empty: it did,
    // or there was nothing to write): it joins the run's reason.
    std::function<QString()> logFailure;
    std::function<void()> quit;              // "&Quitter"
    std::function<void(const QString& reason)> report; // a problem of the run, as it is met
};

// Runs the batch; `overtime` tells whether the time limit was exceeded (read
// between the steps). True when the run went to its end. Always quits. The
// project is saved (when asked) only when nothing was lost at its reading,
// the import at its opening took its whole file,
// the calculation ran to its end on sound supplies and no data or settings
// file of the program was refused: otherwise its file stays as it was.
// `outcome`, when given, receives the exit status the run earned and why.
bool RunBatchCompare(const platform::TStringList& params, const TBatchCommands& commands,
                     const std::function<bool()>& overtime, TBatchOutcome* outcome = nullptr);

// Why a batch run on `projectFile` opens nothing: a folder it writes its
// files into cannot be written ("le dossier … ne peut pas être écrit (accès
// refusé)"): the one of the file a link leads to (the project saved, its
// log), or the one of the name (the dumps, the differences). Empty when
// both can, or when there is no such file (its opening says why).
QString BatchFolderRefusal(const QString& projectFile);

// The reason of a calculation result ("3 circuits non calculés sur 7 : C2, C3,
// C4"); empty when every circuit has its calculated state.
QString CalcResultReason(const TBatchCalcResult& result);

} // namespace fer
