#pragma once
// The import of a model's files into the project: each kind's file read into
// rows of cell texts, matched with the project's records by identifier (when
// the file's first row has one) or by reference, the model's columns applied
// to copies of the matched records (a row that matches none creates a record
// when the model allows it), the merged records checked (import_checks.h),
// and only then, in one undoable step "Import", the changed and new records
// written back, the records no row named deleted when the model asks it, and
// the report (import_marks.h) written to the project's calculation log; the
// run goes to the journal (kind ioImportText). A result that would leave the
// project against itself as it stood before the run (a record no row asked
// to delete lost, a record on no distribution, two records under one name,
// a loop; import_project_check.h) is undone whole and said record by record.
// A cell is converted against the value of the record it is applied to, so
// that a number the file holds in an unreadable form leaves the record's.
// A cell that names another record (a board, a busbar, a feeder) is taken
// as the record it names holds it (record_names.h), or refused at its row;
// every row the import does not take is said at its row.
// A failure while the files are read writes nothing.
//
// The run is in units by what they do: the files' rows (import_file_rows.h),
// the kinds' fields (import_kind_fields.h), one kind's run (import_kind_run.h),
// the matching and merge of its rows (import_matching.cpp), the values a row
// gives (here), the names of other records (import_named_records.h, over
// the records as the runs leave them, import_run_records.h), the
// checks of the merged rows (import_run_checks.cpp), the writing back and the
// deletion (import_write_runs.cpp), and the project held against itself
// before the import's result stands (import_project_check.h).
#include "exchange/exchange_files.h"
#include "exchange/import_file_rows.h"
#include "exchange/impexp_models.h"
#include "exchange/import_marks.h"
#include "exchange/import_project_check.h"

#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace fer {

class TExchangeProject;
class TJvKprFerDataset;
class TProjectDocument;
struct TImportedRow;

// The cached main-board numbers of the supplies the import matched (at most
// two), looked up again after a supply took another reference.
void RenumberSourceBoards(TProjectDocument& doc, const TMarkList& marks);

class TImportByModel {
public:
    TImportByModel(TExchangeProject& project, TImpExpModels& models, QString dataLanguage);
    ~TImportByModel();
    std::function<void(const QString&)> ShowMessage;

    void Execute(const TImpExpModel& model);

    bool DataOk = true;
    bool TreeOk = true;
    // Records written back, created, deleted.
    int Updated = 0;
    int Created = 0;
    int Deleted = 0;
    // What the last run refused or could not do, as its report says it
    // (values and rows not taken, records not written, files not read).
    QStringList Problems;
    // The marking list of the last run.
    const TMarkList& Marks() const { return FMarks; }
    // The last run read at least one file (it was not stopped before).
    bool Ran() const { return FRan; }
    // What the last run's rows asked of the project's records: those its
    // rows named, and (with a model that deletes) those left to delete;
    // with the project before and after the run, what CheckImportedProject
    // holds the run's result against (import_project_check.h).
    TImportAsks Asks() const;

    // The state of one kind's run (import_kind_run.h).
    struct TKindRun;

private:
    bool mergeKind(const TImpExpModel& model, const QString& code, TKindRun& run);
    int createRow(const TImpExpModel& model, TKindRun& run, const QStringList& cells);
    bool writeNewBackupSupply(std::vector<TKindRun>& runs, TKindRun& supplies, TMajRepere& entry, QString& error);
    bool applyRow(const TImpExpModel& model, TKindRun& run, const QStringList& cells, int target, bool isNew, int line);
    int addMark(TKindRun& run, int row1, bool existing);
    // The upstream busbars the rows gave their circuits: each taken when the
    // circuit's distribution has that busbar, refused at its row otherwise.
    void takeUpstreamBusbars(TKindRun& run);
    // The other names of records the rows gave their circuits (the board,
    // the distribution fed, the busbar made), once every kind's rows are in:
    // each taken as the record it names holds it (record_names.h), refused at
    // its row otherwise; then the upstream busbars.
    void takeNamedRecords(std::vector<TKindRun>& runs);
    // Every row the import refuses without a line of its own yet (a record
    // the checks refuse, a locked one) said at its row.
    void sayRefusedRows(std::vector<TKindRun>& runs);
    void checkRuns(std::vector<TKindRun>& runs);
    void carryTransformerLoad(std::vector<TKindRun>& runs, TKindRun& circuits, int row1);
    void writeRuns(std::vector<TKindRun>& runs, const TImpExpModel& model);
    // A new circuit whose project style brings associated circuits, written
    // with them; false when the row is written as any other.
    bool RebuildCircuitFromStyle(TKindRun& run, int row1, const TImportedRow& row);
    void deleteUnmatched();
    // What the project as it now stands breaks of the rule against `before`
    // (import_project_check.h), the deletions being those the marks ask.
    std::vector<TRecordBreak> projectBreaks(const TProjectRecords& before) const;
    // An import refused whole: said in the log and among the problems, and
    // nothing counted as imported.
    void sayRefusedWhole(const std::vector<TRecordBreak>& breaks);
    TExchangeProject& FProject;
    TProjectDocument* FDoc = nullptr;
    TMarkList FMarks;
    // The entries of records a row was refused for (a mark held by another).
    std::vector<int> FDuplicateMarks;
    // The entries whose row's refusal is said already, and the line of the
    // file that named each entry.
    std::vector<int> FSaidMarks;
    QHash<int, int> FLineOfMark;
    // The entries of records a refused row named (never deleted as
    // unmatched), and by kind the first line that could not be read and
    // named no record (0: none).
    std::vector<int> FNamedMarks;
    std::array<int, 8> FUnreadLine{};
    bool FCreate = false;
    // The model deletes the records no row names.
    bool FDeletion = false;
    bool FRan = false;
    TImpExpModels& FModels;
    QString FLanguage;
    // The names of the receiver kinds 1 to 10 (in the field's list and built in).
    QStringList FReceiverTexts;
};

} // namespace fer
