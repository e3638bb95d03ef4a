#pragma once
// Text files as the program's files hold them: code page 1252 unless a byte
// order mark (UTF-8, UTF-16 LE/BE) or valid UTF-8 says otherwise. The form
// found is kept so that a file is written back in the form it was read.
#include "platform/files/durable_file.h"

#include <QByteArray>
#include <QString>

namespace platform {

enum class TextEncoding { Cp1252, Utf8, Utf8Bom, Utf16LE, Utf16BE };

QString decodeText(const QByteArray& bytes, TextEncoding* found = nullptr);
QByteArray encodeText(const QString& text, TextEncoding encoding);

// Reads a whole text file; false when it cannot be read (a named pipe, a
// device or a folder is refused without waiting on it).
bool readTextFile(const QString& path, QString& text, TextEncoding* found = nullptr);
// Writes through a temporary file renamed over the target; false on failure,
// with the reason in `error` (a target that is not a regular file refused).
bool writeTextFile(const QString& path, const QString& text, TextEncoding encoding,
                   TTargetLinks links = TTargetLinks::Refused, QString* error = nullptr);

} // namespace platform
