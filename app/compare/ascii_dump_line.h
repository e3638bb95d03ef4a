#pragma once
// A dump line of ASCII bytes as the comparison reads it, without making it a
// QString: its name and value, its marks, its number, its rewriting with the
// digits of the difference grid and its comparison ignoring letter case. For
// ASCII every unit is its byte, so each gives what the same operation on the
// decoded line gives.
#include <string>
#include <string_view>

namespace fer {

// Whether every byte is below 0x80.
bool IsAsciiLine(std::string_view line);

// The name of "name=value" (the whole line without "="), and its value cut
// to 255 bytes (the whole line cut so without "=").
std::string_view AsciiLineName(std::string_view line);
std::string_view AsciiLineValue(std::string_view line);

// Whether the line holds a "*" and a "#".
void FindAsciiMarks(std::string_view line, bool& star, bool& hash);

// The number of a value as ReadDumpNumber reads it; `ok` false when none.
double ReadAsciiNumber(std::string_view value, bool& ok);

// Whether the two lines differ ignoring letter case.
bool AsciiLinesDiffer(std::string_view a, std::string_view b);

// The line rewritten as its name, "=" and `x` with the digits the
// difference grid gives the value `value` (a view into `line`); an integer
// written so, or a value already written with those digits, keeps the line.
void RewriteAsciiSignificant(std::string& line, std::string_view value, double x);

} // namespace fer
