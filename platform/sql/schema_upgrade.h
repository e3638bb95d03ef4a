#pragma once
// Bringing a database up to the schema of a model database.
#include "platform/sql/sql_connection.h"

#include <QString>

namespace platform {

// When Target's schema version (user_version) is below the version of the
// model database ModelFile, Target gets, in one transaction: every table of the
// model it lacks (the model's own definition, its indexes and its rows), every
// column of the model's tables it lacks (declared type and default of the
// model), and the model's version. Nothing is dropped or changed otherwise.
// Returns whether Target was changed. Raises ESqlError on failure, Target then
// unchanged. Target must have no open transaction.
bool UpgradeSchemaFromModel(SqlConnection& target, const QString& modelFile);

} // namespace platform
