#pragma once
// The batch comparison mode waits for nobody: every dialog takes the answer
// of the batch rules and its text goes to the active project's calculation
// log. A question of saving is answered Yes only when the run saves
// ("/SAVE=Y"); any other question No; a message is acknowledged.
#include <QString>
#include <functional>

namespace fer {

class TProjectDocument;

struct TBatchAnswerRules {
    bool save = false; // "/SAVE=Y"
    // The project whose log receives the dialogs' texts (none: not logged).
    std::function<TProjectDocument*()> logTarget;
};

// Installs the rules for the rest of the run (until RemoveBatchAnswers).
void InstallBatchAnswers(const TBatchAnswerRules& rules);
void RemoveBatchAnswers();

// The answer the rules give a dialog: its instruction and text, whether it
// offers Yes and No; a modal result (6 Yes, 7 No, 1 OK).
int BatchAnswer(const TBatchAnswerRules& rules, const QString& instruction, const QString& content, bool yesNo);

} // namespace fer
