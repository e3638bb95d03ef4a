#pragma once
// Text and value forms of cell contents, by cell type. A cell keeps its content
// in one stored form per kind (numbers in C-locale text, dates as yyyyMMdd,
// times as HHmmss, check boxes as 0/1/2, combo boxes as the item text); the
// data text is what the cell shows, the value text its unformatted content.
#include "platform/spread/spread_types.h"

#include <optional>

namespace platform::spread {

// Signs used when number texts are shown or parsed.
struct TextContext {
    QChar decimal = u'.';
    QChar thousands = u',';
    QChar currency = u'$';
    // Two-digit years up to this number belong to the 2000s, others to the 1900s.
    int twoDigitYearMax = 59;
};

// The stored form of a data text typed or set into a cell of type t; none when
// the text does not fit the type (not a number, outside the limits, not a list
// item, not matching the mask...).
std::optional<QString> dataToStored(const TSS_CellType& t, const QString& text, const TextContext& cx);

// The stored form of a value text; none when it does not fit the type.
std::optional<QString> valueToStored(const TSS_CellType& t, const QString& value);

// The stored form a float cell of type t takes from the fixed text of v with
// the given decimals, when that text reads back as v itself (v needs no
// rounding to those decimals); none otherwise, or when v is not taken.
std::optional<QString> exactFloatStored(const TSS_CellType& t, double v, int decimals);

// What the cell shows.
QString storedToData(const TSS_CellType& t, const QString& stored, const TextContext& cx);

// False when no text a float cell of type t shows can hold text: text has a
// character that is neither a digit, a minus nor one of the cell's signs.
bool floatTextCanHold(const TSS_CellType& t, const TextContext& cx, const QString& text, Qt::CaseSensitivity cs);

// The unformatted content.
QString storedToValue(const TSS_CellType& t, const QString& stored);

// The stored form re-checked against a new type of the cell (the content is
// kept as its data text when it still fits, dropped otherwise).
std::optional<QString> convertStored(const TSS_CellType& from, const TSS_CellType& to, const QString& stored,
                                     const TextContext& cx);

// A number in the C locale's form ("1234.5", "-2e-3"), read without the
// locale machinery of QString::toDouble; ok false when it is not one.
double toDoubleC(const QString& text, bool* ok);

// Number parsing shared by the float and integer kinds.
std::optional<double> parseNumberText(const QString& text, const TextContext& cx, bool stripThousands);

// Fixed-point text of a number with the given decimals and signs.
QString formatNumber(double value, int decimals, const TextContext& cx, bool separators, bool money);

} // namespace platform::spread
