#pragma once
// Length-prefixed single-byte texts (a length byte, then at most `capacity`
// characters) and zero-ended single-byte character arrays, in code page 1252.
#include <QString>

namespace platform {

// The text of a field of `capacity` characters behind its length byte at
// `field`; a length byte above the capacity (a damaged field) takes the
// capacity, never a byte behind the field.
QString readShortString(const char* field, int capacity);
// Writes `text` as a length byte and at most `capacity` characters; the rest
// of the field is zero.
void writeShortString(char* field, int capacity, const QString& text);

// The characters of an array of `size` bytes up to its first zero byte.
QString readCharArray(const char* field, int size);
// Writes `text` as at most `size` characters, zero-filled behind them.
void writeCharArray(char* field, int size, const QString& text);

} // namespace platform
