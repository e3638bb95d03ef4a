#pragma once
// The first step of an import by model: a kind's file read into its rows,
// before any is matched. The file named by the model for the kind (in the
// project's folder), read as the model's file type says (exchange_files.h);
// the rows after an empty row left out and said, the associated circuits
// moved after the others or (a model without them) left out and said. What
// the file could not give, and a file missing or that cannot be read, is
// said in the project's log and among the run's problems.
#include "exchange/import_kind_run.h"

#include <QString>
#include <QStringList>

namespace fer {

class TExchangeProject;
class TImpExpModels;
struct TImpExpModel;

// What became of a kind's file.
enum class TImportedFileState {
    Missing,  // no file under the model's name: said
    Refused,  // the file is not read (empty, unreadable, refused): said
    NoRows,   // read, no row to import (or a kind that is read and not used)
    Rows,     // rows to match
};

struct TImportedFileRead {
    TImportedFileState State = TImportedFileState::Missing;
    // The file existed (an import that read one goes to the journal).
    bool Existed = false;
    // What the run says it left out or could not do.
    QStringList Problems;
    // A file of a kind the model imports that is not there: what the run
    // says when it read another file of the model (an import that finds
    // none of its files is no import).
    QString Missing;
    // A file that could not be read as records.
    bool DataFault = false;
};

// Reads the file of kind `code` of `model` into `out`; what became of it.
TImportedFileRead ReadImportedFile(const TImpExpModel& model, const QString& code, TExchangeProject& project,
                                   TImpExpModels& models, TImportedFile& out);

} // namespace fer
