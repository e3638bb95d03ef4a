#pragma once
// The calculation log's file: rich text (RTF) of its own writing, one
// paragraph a line in the style of the line's message type (colour, weight,
// bullet, indents, the four tab stops), and its reading back into lines and
// types. A file of another writer reads as its paragraphs' plain text.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

struct TLogLine {
    QString text;
    uint8_t type = 4; // 0 warning, 1 error, 2 information, 3 confirmation, 4 plain, 5 and above heading
};

QByteArray LogLinesToRtf(const std::vector<TLogLine>& lines);
std::vector<TLogLine> LogLinesFromRtf(const QByteArray& rtf);

} // namespace fer
