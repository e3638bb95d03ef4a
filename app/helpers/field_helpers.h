#pragma once
// Fields of separator-delimited lists. Two numberings coexist: ExtractField
// counts from 0, GetField and GetLineField from 1.
#include <QString>

namespace fer {

inline constexpr int kMaxFieldLength = 255;

// Field N (0-based); empty when the text has fewer than N + 1 fields; cut at 255.
QString ExtractField(int n, const QString& text, QChar sep);
// Into a caller buffer of `destSize` characters (terminating null included),
// which is emptied first; returns dest.
char16_t* ExtractFieldBuf(int n, char16_t* dest, int destSize, const char16_t* text, char16_t sep);
char* ExtractFieldBufA(int n, char* dest, int destSize, const char* text, char sep);
// At most maxLen characters (dest holds maxLen + 1).
char16_t* ExtractFieldBufN(int n, char16_t* dest, const char16_t* text, int maxLen, char16_t sep);

// Field N (1-based); "?" when the text is empty or has fewer fields; N = 0
// counts as 1000; a CR that ends the field is removed.
QString GetField(int n, QChar sep, const QString& text);
// Line N (1-based) once every Sep is a line break; "?" when N is 0, the text
// is empty or has fewer lines.
QString GetLineField(int n, const QString& text, QChar sep);
// 1-based number of the last field equal (blanks trimmed, exact case) to Value.
int FieldPos(const QString& list, const QString& value, QChar sep);
// 0-based index of the field equal to Token; every field must end with Sep.
int FieldIndexOf(const char16_t* token, const char16_t* list, char16_t sep);
int FieldIndexOfEx(const char16_t* token, const char16_t* list, bool caseSensitive, char16_t sep);
// Copies up to the terminating null, at most Count characters; when Count is
// reached first the last copied character becomes the terminating null.
void StrLCopyW(char16_t* dest, int count, const char16_t* source);

} // namespace fer
