#pragma once
// A small reader of rich text (RTF) into a QTextDocument: font table and
// fonts, sizes, bold, italic, underline, the colour table and text colours,
// paragraphs and line breaks, "\'hh" characters in code page 1252 and "\uN"
// characters with their substitutes skipped. Groups it does not know (style
// sheets, pictures, information, destinations marked "\*") are left out.
#include <QString>

class QByteArray;
class QTextDocument;

namespace platform {

// Reads `rtf` into `document` (emptied first); false with a reason when the
// text does not begin as rich text does.
bool ReadRtf(const QByteArray& rtf, QTextDocument& document, QString* error = nullptr);

} // namespace platform
