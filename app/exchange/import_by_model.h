#pragma once
// The import of a model's files into the project: each kind's file read into
// a dataset of the kind's records (by column position, through
// export_field_text.h), its rows matched with the project's records by
// identifier (when the file's first row has one) or by reference, the model's
// columns applied to the matched records, and only then, in one undoable step
// "Import", the changed records written back; the report goes to the
// project's calculation log and the run to the journal (kind ioImportText).
// A cell is converted against the value of the record it is applied to, so
// that a number the file holds in an unreadable form leaves the record's.
// A failure while the files are read writes nothing.
#include "exchange/exchange_files.h"
#include "exchange/impexp_models.h"

#include <QString>
#include <functional>
#include <memory>

namespace fer {

class TExchangeProject;
class TJvKprFerDataset;

// The number of rows to read: found by halving between the first and the
// last row, an empty probed row closing the range; 0 for no filled row.
int TrimEmptyGridRows(const TExchangeRows& rows);
// A fresh dataset of a kind's records (with the display formats of the program's).
std::unique_ptr<TJvKprFerDataset> NewKindDataset(const QString& code);
// "informations", "sources", "tableaux", ... by kind index; empty otherwise.
QString KindDisplayName(int kind);

class TImportByModel {
public:
    TImportByModel(TExchangeProject& project, TImpExpModels& models, QString dataLanguage);
    ~TImportByModel();
    std::function<void(const QString&)> ShowMessage;

    void Execute(const TImpExpModel& model);

    bool DataOk = true;
    bool TreeOk = true;
    // Records written back.
    int Updated = 0;

private:
    struct TKindRun;
    bool mergeKind(const TImpExpModel& model, const QString& code, TKindRun& run);
    TExchangeProject& FProject;
    TImpExpModels& FModels;
    QString FLanguage;
};

} // namespace fer
