#pragma once
// The import of a model's files into the project, as its data flows:
//   1. each kind's file read into its rows (import_read_files.h);
//   2. the rows matched with the project's records, by identifier (when the
//      file's first row has one) or by reference, their values applied to
//      copies of the matched records, new records made when the model
//      allows it (import_matching.h, import_row_values.h);
//   3. the names of other records the rows give taken as the records they
//      name hold them, and the merged rows checked (import_run_names.h,
//      import_run_checks.h);
//   4. in one undoable step "Import", the rows left to write written back,
//      the records no row named deleted when the model asks it
//      (import_write_runs.h);
//   5. the project held against itself as it stood before the import
//      (import_project_check.h): a row that could not be written, a record
//      lost that no row asked to delete, one misplaced, two records under one
//      name, a loop, a record the project's reader would refuse: the whole
//      import is undone and said record by record;
//   6. the report (import_marks.h) in the project's calculation log, the run
//      in the journal (kind ioImportText).
// Every row the import does not take, every value it does not read, is said
// at its row. A failure while the files are read writes nothing.
#include "exchange/impexp_models.h"
#include "exchange/import_file_rows.h"
#include "exchange/import_marks.h"
#include "exchange/import_project_check.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

class TExchangeProject;
class TProjectDocument;

class TImportByModel {
public:
    TImportByModel(TExchangeProject& project, TImpExpModels& models, QString dataLanguage);
    ~TImportByModel();
    std::function<void(const QString&)> ShowMessage;

    void Execute(const TImpExpModel& model);

    bool DataOk = true;
    bool TreeOk = true;
    // Records written back, created, deleted (none for a run refused whole).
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
    // rows named, those they renamed, and (with a model that deletes) those
    // left to delete; with the project before and after the run, what
    // CheckImportedProject holds the run's result against (import_project_check.h).
    TImportAsks Asks() const { return FAsks; }

private:
    // The run refused whole: said in the log and among the problems, and
    // nothing counted as imported.
    void refuseWhole(const QStringList& lines);

    TExchangeProject& FProject;
    TImpExpModels& FModels;
    QString FLanguage;
    TMarkList FMarks;
    TImportAsks FAsks;
    bool FRan = false;
};

} // namespace fer
