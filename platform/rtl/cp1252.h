#pragma once
// Windows code page 1252 <-> Unicode, as the stored texts of the project files use it.
#include <QByteArray>
#include <QString>
#include <string_view>

namespace platform {

// Decodes cp1252 bytes. The five bytes that cp1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as Windows does.
QString fromCp1252(std::string_view bytes);
QString fromCp1252(const QByteArray& bytes);

// Encodes to cp1252. A character with no cp1252 form becomes '?'.
QByteArray toCp1252(const QString& text);

// One character each way.
char16_t cp1252ToUnicode(unsigned char byte);
// Returns false when the character has no cp1252 form.
bool unicodeToCp1252(char16_t ch, unsigned char& byte);

} // namespace platform
