#pragma once
// The program's own databases that the catalogue-table copies read and write:
// the cable catalogue, the standard receivers, the consumption classes and the
// program database (labels, document models). The central data module opens
// them; until then they are closed connections without a file.
#include "platform/sql/sql_connection.h"

#include <QString>

namespace fer {

struct TProgramDatabases {
    platform::SqlConnection CableDatabase;
    platform::SqlConnection PuisStdDataBase;
    platform::SqlConnection ClasseConsoDataBase;
    platform::SqlConnection TranslateDataBase;
};

// The program's databases (one set for the run).
TProgramDatabases& ProgramDatabases();

// Points Connection at FileName and opens it. The databases have no password,
// so this is one plain opening; a failure shows the database's text. Answers
// whether the connection is open.
bool OpenDataBaseTryPasswords(platform::SqlConnection& connection, const QString& fileName);

} // namespace fer
