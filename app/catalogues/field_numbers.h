#pragma once
// Field numbers of the record datasets as the field lists and the field codes
// of texts count them ("@CI 12" is field 12 of the circuits): from 1, the
// fields of the record header left out.
#include <QString>

namespace platform {
class TDataSet;
class TField;
} // namespace platform

namespace fer {

// The dataset's records begin with the 9-byte record header (its three fields).
bool IsTRecInclu(const platform::TDataSet& dataset);
// The field of a field number; none when the number is out of range.
platform::TField* ChpNumToField(int number, const platform::TDataSet& dataset);
// The field number of a field name (letter case ignored); 0 when none.
int FieldNameToChpNum(const QString& fieldName, const platform::TDataSet& dataset);

} // namespace fer
