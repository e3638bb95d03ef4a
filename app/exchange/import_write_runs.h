#pragma once
// The fourth step of an import by model, inside its undoable step: the
// merged rows the checks left to write written into the project, kind by
// kind in the order the records depend on one another (the information, the
// supplies, the circuits, the boards, the UPS, the busbar trunking, the
// routes, the options; import_write_back.h), a created backup supply given
// its main board, the boards' upstream data completed; then, with a model
// that deletes, the records no row named deleted. A row that cannot be
// written is a failure of the run, which the import answers by refusing
// itself whole.
#include "exchange/import_kind_run.h"

#include <QString>
#include <QStringList>

namespace fer {

class TExchangeProject;
class TProjectDocument;
struct TImpExpModel;
struct TImportedRow;

// The cached main-board numbers of the supplies the import matched (at most
// two), looked up again after a supply took another reference.
void RenumberSourceBoards(TProjectDocument& doc, const TMarkList& marks);

// What the writes did.
struct TImportWrites {
    int Updated = 0;
    int Created = 0;
    int Deleted = 0;
    // Each row that could not be written, as its line says it.
    QStringList Failures;
    // Lines of the report the runs' rows gave (said in the log under the
    // name of their file; problems of the run).
    QStringList Report;
    // What the deletion left (a kind with a row that could not be read deletes nothing).
    QStringList Problems;
};

class TImportWriter {
public:
    // `receiverTexts`: the names of the receiver kinds (a circuit's style
    // that names none is a project style, which may bring associated circuits).
    TImportWriter(TExchangeProject& project, const TImpExpModel& model, QStringList receiverTexts);

    // Writes every merged row to write.
    TImportWrites Write(TImportMatches& matches);
    // Deletes the records no row named (the model deletes), into `writes`.
    void DeleteUnmatched(TImportMatches& matches, TImportWrites& writes);
    // Each field a written row changed that the project does not hold as the
    // row gave it (a figure the project works out again when it writes the
    // record or checks its tree), as its row's line says it.
    QStringList FieldsNotKept(const TImportMatches& matches);

private:
    void carryTransformerLoad(TImportMatches& matches, TImportKindRun& circuits, int row1);
    bool writeNewBackupSupply(TImportMatches& matches, TImportKindRun& supplies, TMajRepere& entry, QString& error);
    bool rebuildCircuitFromStyle(TImportKindRun& run, int row1, const TImportedRow& row);
    void afterWrites(TImportMatches& matches, const QString& mainN, const QString& mainS);

    TExchangeProject& FProject;
    TProjectDocument* FDoc;
    const TImpExpModel& FModel;
    QStringList FReceiverTexts;
};

} // namespace fer
