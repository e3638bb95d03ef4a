#pragma once
// The DOS code page 850 (Western Europe), as the texts of the oldest files
// were typed: decoded to Unicode, or re-encoded at once in code page 1252.
#include <QByteArray>
#include <QString>

namespace platform {

QString fromCp850(const QByteArray& bytes);
// The same text in code page 1252; a character 1252 lacks (box drawing) becomes '?'.
QByteArray cp850ToCp1252(const QByteArray& bytes);

} // namespace platform
