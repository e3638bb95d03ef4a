#pragma once
// The texts of a workbook's XML as its format stores them. An XML text holds
// character references ("&#x0;", "&#65;") and the five predefined entities,
// decoded here whatever character they name, U+0000 included, so that a text
// is never cut at one. A cell's text (and a sheet's name) is a string of the
// workbook format, where "_xHHHH_" stands for the character of code HHHH
// (hexadecimal, how a control character is stored) and "_x005F_" for a "_"
// that would otherwise start such an escape.
#include <QString>

namespace platform::spread {

// The text of an XML node or attribute read without its references decoded,
// with them decoded: an unknown entity or a reference that names no
// character stays as it is written.
QString XmlText(const char* utf8);
// The same; `wellFormed` tells whether every "&" of the text starts one of
// the five predefined entities or a reference to a character: an XML text
// holds no other (an entity a document declares itself, "&ext;", or a bare
// "&" is none).
QString XmlText(const char* utf8, bool* wellFormed);

// A workbook string with its "_xHHHH_" escapes decoded.
QString WorkbookStringDecoded(const QString& stored);

// A text as a workbook string holds it: a "_x" it holds is kept by escaping
// its "_", and every control character but the tab and the line feed (which
// XML holds as they are) written as its escape. Decoding gives the text back.
QString WorkbookStringEncoded(const QString& text);

} // namespace platform::spread
