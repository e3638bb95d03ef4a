#pragma once
// The references of a UPS catalogue (table UPSTable of the program's UPS
// database) and the copy of the chosen one into a UPS record.
#include "platform/sql/sql_recordset.h"
#include "records/rec_asi.h"

#include <QString>

namespace platform {
class SqlConnection;
}

namespace fer {

// The active references of `catalogue`, in catalogue order; the name goes in
// as a bound value.
platform::SqlRecordset SelectUpsReferences(platform::SqlConnection& db, const QString& catalogue);
// The row whose reference is `reference` (letter case ignored); -1.
int FindUpsReference(const platform::SqlRecordset& rows, const QString& reference);
// The current row's characteristics into the record; a row without code
// gives its maker's identifier as code; a transformer's UPS keeps its
// galvanic isolation.
void CopyUpsReference(const platform::SqlRecordset& rows, TDataAsi& asi, bool isTrBTBT);

} // namespace fer
