#pragma once
// The bytes of one packed-record field as the record-bound controls read and
// write them: numbers at the width of their kind with the program's blank
// values, texts inline (length-prefixed cp1252, zero-ended UTF-16 or cp1252).
#include "controls/record_control_types.h"

#include <QString>

namespace fer::RecordFieldBytes {

// Bytes of a numeric kind.
int NumericSize(TCharType kind);
// The number at `field`; `blank` when it holds the blank value of its kind.
long double ReadNumber(TCharType kind, const void* field, bool& blank);
// Writes the number (rounded, halves to even, and kept in range for the integer kinds).
void WriteNumber(TCharType kind, void* field, long double v);
// A text field of `fSize` units (bytes; UTF-16 units for tPChar), cut to maxLength (1..255).
QString ReadText(TCharType kind, const void* field, int fSize, int maxLength);
void WriteText(TCharType kind, void* field, int fSize, const QString& text);

} // namespace fer::RecordFieldBytes
