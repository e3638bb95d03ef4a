#pragma once
// The number a value of a dump line holds, read as QString::toDouble reads it
// (surrounding spaces allowed): the plain decimal forms the dumps are made of
// are read straight from the text, anything else goes through Qt.
#include <QString>
#include <QStringView>
#include <string_view>

namespace fer {

// The value and `ok` exactly as QString::toDouble gives them.
double ReadDumpNumber(QStringView text, bool& ok);
inline double ReadDumpNumber(const QString& text, bool& ok) { return ReadDumpNumber(QStringView(text), ok); }
// The same for the text of the first 256 bytes of `text`, each byte the
// unit of its value (Latin-1), read without making them units.
double ReadByteDumpNumber(std::string_view text, bool& ok);

} // namespace fer
