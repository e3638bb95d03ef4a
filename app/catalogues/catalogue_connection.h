#pragma once
// The catalogue code's names for the program's database connection layer: a
// connection to one catalogue database (cables, standard receivers,
// consumption classes, or a project's configuration database holding copies of
// their tables), the rows of a query, and the error of either. Values always go
// in as bound values ("?" in the SQL text); texts compare without letter case
// through the columns' NOCASE collation.
#include "platform/sql/sql_connection.h"

namespace fer {

using TCatalogueConnection = platform::SqlConnection;
using TCatalogueRows = platform::SqlRecordset;
using ECatalogueDbError = platform::EDatabaseError;

} // namespace fer
