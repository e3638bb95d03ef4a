#pragma once
// The project's copy of the cable table brought up to date from the program's
// cable database.
#include <QString>
#include <QStringList>

namespace fer {

class TProjectDocument;

// The column names of the project's CablesTable, in table order.
QStringList GetFieldNamesCables(TProjectDocument& doc);

// Updates the project's CablesTable from the program's: a cable of the program
// (same manufacturer and reference) already in the project takes the values of
// the columns named in `tickedColumns`, a cable not yet there is added with all
// its columns; with `tousAutorises` every processed cable is authorised. The
// user confirms with the number of cables to process; the update is one
// transaction, so that a failure leaves the project's table as it was. Returns
// the number of cables processed (0 when the user declined or nothing was there).
int UpdateBaseCables(TProjectDocument& doc, const QStringList& tickedColumns, bool tousAutorises);

} // namespace fer
