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

namespace fer {

// A field code as the texts write it ("@CI 12", "@@CI 12" its label, "@DIC 5"),
// split: the code is cut at the first "|", "*", "/", "+", "-" or ":"; the
// signature is what follows "@" (or "@@") up to its last character above "@"
// in code; the rest, without "!" and trimmed, is the field number (0 when not
// a number). "GENN"/"GENS" read "GEN", "SHTN"/"SHTS" "SHT", "CO" "CONF";
// "DIC" is always a label. The signature given is the dataset's.
struct TFieldCode {
    QString signature;
    int number = 0;
    bool label = false;
    bool linked = false; // "!" in the code: the circuit linked to the column's
};
TFieldCode ExpandChamp(const QString& token);

} // namespace fer
