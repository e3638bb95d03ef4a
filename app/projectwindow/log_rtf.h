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
    TLogLine() = default;
    TLogLine(QString t, uint8_t ty = 4, std::vector<int> stops = {})
        : text(std::move(t)), type(ty), tabs(std::move(stops))
    {}
    QString text;
    uint8_t type = 4; // 0 warning, 1 error, 2 information, 3 confirmation, 4 plain, 5 and above heading
    // The line's tab stops in points; empty: the log's own four.
    std::vector<int> tabs;
};

// The log's own tab stops, in points.
const std::vector<int>& DefaultLogTabs();

QByteArray LogLinesToRtf(const std::vector<TLogLine>& lines);
std::vector<TLogLine> LogLinesFromRtf(const QByteArray& rtf);

} // namespace fer
