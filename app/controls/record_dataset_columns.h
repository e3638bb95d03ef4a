#pragma once
// The columns of a table brought up to the fields of a record dataset.
#include "platform/sql/sql_connection.h"

#include <QString>

namespace fer {

class TJvKprFerDataset;

// Adds to the table every field of the record dataset that it lacks, except
// the hidden fields of the dataset's kind; a field GUID, MEMO or DATE (and,
// for a kind with hidden fields, any field) also counts as present under its
// name followed by "_". Stops at 255 columns.
void AddMissingColumns(TJvKprFerDataset& dataset, platform::SqlConnection& connection, const QString& tableName);

} // namespace fer
