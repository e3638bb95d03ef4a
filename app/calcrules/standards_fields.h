#pragma once
// The fields of a standards record by name, for the readable source of the
// standards file and its writer.
#include <QString>
#include <QStringList>

namespace fer {

struct TDefVarSi;

// The names of the record's fields, in record order.
QStringList DefVarFieldNames();
// Sets the named field from its text form ("1"/"0" for flags, numbers with a
// point, texts cut to their capacity; an empty cell is zero or empty). False
// with a message for an unknown field, a bad number or a text that is too long.
bool SetDefVarField(TDefVarSi& rec, const QString& field, const QString& value, QString* error);

} // namespace fer
