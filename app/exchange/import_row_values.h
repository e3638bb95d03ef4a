#pragma once
// The values one file row gives its merged record, in an import by model:
// each of the model's columns read by the one-cell rule of its field
// (import_value_checks.h) against the record's own value, and written into
// the merged row when it reads and differs; one that does not read leaves
// the record's value and is said at its row and field. A name of another
// record (a board, a feeder, a busbar...) and a board's supply mode are not
// written here: they are kept in the run, to be taken once every kind's
// rows are in (import_run_names.h, import_run_checks.h). The fields with a
// printed form are read back from the text the merged record prints.
#include "exchange/export_field_text.h"
#include "exchange/import_kind_run.h"

#include <QString>
#include <QStringList>

namespace fer {

class TExchangeProject;
class TProjectDocument;

// What the values of a row are read with.
struct TRowValuesContext {
    TExchangeProject& Project;
    TProjectDocument* Doc = nullptr;
    // The model's options (the reader gave the cells without their quotes).
    TExchOptions Options;
    // The language of the lists' texts (empty: codes), and the program's.
    QString ListLanguage;
    QString ProgramLanguage;
    // The lines before the data (the title row), for the lines said.
    int TitleLines = 0;
};

// Applies the file row `cells` (data line `line`) to the merged row `target`
// of `run` (a new record when `isNew`); whether a field that needs
// recalculation changed.
bool ApplyRowValues(const TRowValuesContext& context, TImportKindRun& run, const QStringList& cells, int target,
                    bool isNew, int line);

} // namespace fer
