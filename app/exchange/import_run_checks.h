#pragma once
// The checks of an import by model's merged rows, once the names are taken
// and before anything is written: a board's supply mode held against the
// feeders the rows leave it, each row's upstream and downstream references
// looked for among the rows and in the project (import_checks.h), the
// records a refused row named kept from the deletion; every row the import
// refuses said at its row; and what the rows asked of the project's records,
// which the end check holds the written project against
// (import_project_check.h).
#include "exchange/import_kind_run.h"
#include "exchange/import_project_check.h"

namespace fer {

class TProjectDocument;

void CheckImportRuns(TImportMatches& matches, TProjectDocument* doc);
// Every row the import refuses without a line of its own yet (a record
// the checks refuse, a locked one) said at its row.
void SayRefusedRows(TImportMatches& matches);
// What the rows asked of the project's records: those they named, those
// they renamed (as written), and (with a model that deletes) those left to
// delete.
TImportAsks ImportAsksOf(const TImportMatches& matches, bool deletion);

} // namespace fer
