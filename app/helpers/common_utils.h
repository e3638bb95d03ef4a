#pragma once
// Small utilities of the start-up, the costing-tool link, the printers and the
// catalogue-table copies: the start-up trace file, the version strings of a
// file, numbers between the user's locale and the point form, registry reads
// in both hives, and the compaction of a database.
#include "platform/registry/registry.h"
#include "platform/rtl/string_list.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace fer {

inline constexpr int64_t kTraceFileSizeLimit = 51200;
inline constexpr int32_t E_FAIL_RESULT = static_cast<int32_t>(0x80004005u);

// As WriteLogLine, with numbered copies from 51200 bytes on.
void WriteTraceLine(const QString& fileName, const QString& text, bool withDate);
// "key=value" for each version key found under the language (four hex digits)
// and code page 1252; 0, or E_FAIL when an error occurred.
int32_t GetVersionInfoList(const QString& fileName, const QString& language, platform::TStringList* list);

// "," and "." both read as the locale separator; 0 for an empty or bad text.
double StrToFloatAnySep(const QString& text);
// The shortest float text of the locale, in code page 1252, with a point.
QByteArray FloatToAnsiDot(double x);
QByteArray AnsiDecimalToDot(const QByteArray& text);
QByteArray ConcatAnsi3(const QByteArray& a, const QByteArray& sep, const QByteArray& b);
// Default for an empty text; otherwise the rounded value (a bad text gives 0).
int32_t StrToIntRounded(const QByteArray& text, int32_t def);
QByteArray StripParens(const QByteArray& value);

// The string Name of the first key that yields a non-empty text among
// HKCU\SOFTWARE\SubKey, HKCU\SOFTWARE\Wow6432Node\SubKey, HKLM\SOFTWARE\SubKey.
QString ReadRegStringMulti(const QString& name, const QString& subKey);
// Kinds: 2 to 4 integer, 5 floating point, 6 currency, 7 date-time, 11
// Boolean, 256 string. Null first; an empty string when the key cannot be
// opened; null for other kinds. A value of another stored type raises
// ERegistryException.
enum : int {
    varSmallint = 2,
    varInteger = 3,
    varSingle4 = 4,
    varDouble = 5,
    varCurrency = 6,
    varDate = 7,
    varBoolean = 11,
    varString = 256
};
QVariant ReadRegValue(platform::HKEY root, const QString& key, const QString& name, int kind);

// Compacts the database Source into the new file Destination. The databases
// are SQLite files, which have no password: the argument is kept for the
// callers and not used. Raises EDatabaseError on failure.
void CompactJetDatabase(const QString& source, const QString& destination, const QString& password);

} // namespace fer
