#pragma once
// The third step of an import by model, once every kind's rows are matched:
// the names of other records the rows give, taken against the records as
// the import leaves them (import_run_records.h) by the one name rule
// (record_names.h). A board's or busbar trunking's own reference is first
// held against the supplies and the other distributions (the project keeps
// one name for one of them), then a circuit's board, the distribution it
// feeds and the busbar it makes (import_named_records.h), its upstream
// busbar, a distribution's feeders, a UPS's board and a route's ends: each
// written into its merged row as the record it names holds it, or refused at
// its row.
#include "exchange/import_kind_run.h"

namespace fer {

class TProjectDocument;

void TakeNamedRecords(TImportMatches& matches, TProjectDocument* doc);

} // namespace fer
