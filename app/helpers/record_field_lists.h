#pragma once
// Fixed lists of field names per record kind (the signature of a record
// dataset: "CI", "TAB" ...), for the import/export models and the field
// choosers. Kinds are matched without regard to letter case; a kind without a
// list gives an empty list. Look names up in them with Qt::CaseInsensitive.
#include <QString>
#include <QStringList>

namespace fer {

// The identification fields of a new import/export model.
QStringList GetModelKeyFields(const QString& kind);
// Fields never offered in field choices nor added as table columns.
QStringList GetHiddenFieldsList(const QString& kind);
// Fields whose change by an import does not mark the record as technically changed.
QStringList GetDescriptiveFieldsList(const QString& kind);
// Fields an import never writes.
QStringList GetProtectedFieldsList(const QString& kind);
// The kinds held in the project's record lists: CI, TAB, KAN, IND, CHE, ASI
// (exact comparison).
bool IsRecordListKind(const QString& kind);

// A list written as names separated by ";": one name per piece, a trailing
// ";" adding nothing and a doubled one an empty name.
QStringList SplitFieldList(const QString& text);

} // namespace fer
