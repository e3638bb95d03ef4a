#pragma once
// A dump line of ASCII bytes as the comparison reads it, without making it a
// QString: its name and value, its marks, its number, its rewriting with the
// digits of the difference grid and its comparison ignoring letter case. For
// ASCII every unit is its byte, so each gives what the same operation on the
// decoded line gives.
#include <cmath>
#include <string>
#include <string_view>

namespace fer {

// The decimals the difference grid gives the number `x` of a value written
// with a point or not (`hasPoint`).
int GridDecimals(double x, bool hasPoint);

// Whether a pair of numbers read from a reference and a test line differ
// for a comparison of threshold `threshold` (percent): 0 and 1 against each
// other, else when not within the threshold of the test's value and the
// lines' texts differ (`textsDiffer`, asked only then); a test value that is
// not above 0 never.
template <typename F>
bool NumbersDiffer(double ref, double test, double threshold, F&& textsDiffer)
{
    if ((test == 0 || test == 1) && (ref == 0 || ref == 1))
        return test != ref;
    if (test > 0) {
        if (100.0 * std::fabs(test - ref) / test <= threshold)
            return false;
        return textsDiffer();
    }
    return false;
}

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

// The digits of printf's "%.*f" for `x` and `decimals`, written from `to`
// (room to `stop`, 400 bytes for any double); the end of the digits, null
// when they do not fit.
char* FixedDigits(char* to, char* stop, double x, int decimals);

// Whether the two lines differ ignoring letter case.
bool AsciiLinesDiffer(std::string_view a, std::string_view b);

// The line rewritten as its name, "=" and `x` with the digits the
// difference grid gives the value `value` (a view into `line`); an integer
// written so, or a value already written with those digits, keeps the line.
void RewriteAsciiSignificant(std::string& line, std::string_view value, double x);

} // namespace fer
