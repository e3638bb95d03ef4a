#pragma once
// Numbers and texts with the program's decimal-separator rules, bits and
// packed values, the packed dates of the oldest files, and a sort of words.
//  - StrToRealVal (stored texts, for calculation): only the point; 0 on a bad text.
//  - NormalizeDecimalSep (typed entries): "." and "," become the locale separator.
//  - StrToFloatNoThousands: the locale's thousands separators removed; raises on a bad text.
//  - FloatToStrDec (files, outside tools): a point, no trailing zeros.
//  - ShownDecimal (what a window shows): fixed places, the locale separator.
#include "platform/rtl/date_time.h"

#include <QString>
#include <cstdint>

namespace fer {

double StrToRealVal(const QString& text);
double StrToFloatNoThousands(const QString& text);

enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
QString NormalizeDecimalSep(const QString& text, unsigned flags = 0);
// The circuit texts that hold numbers with their decimals (the cable, neutral
// and protective-conductor designations, the consumption typed): on a folio
// they take the locale separator as the numbers do (NormalizeDecimalSep).
bool HoldsDecimalDesignation(const QString& fieldName);

QString FloatToStrDec(double x, int decimals);
// A number as a window shows it to the user: `decimals` places and the decimal
// separator of the user's conventions (the comma in French); what is stored or
// exchanged keeps the point (FloatToStrDec).
QString ShownDecimal(double x, int decimals);
// The same with at most `decimals` places: no trailing zeros, no lone separator.
QString ShownDecimalShort(double x, int decimals);
// The decimal separator ShownDecimal writes: the main window gives it the
// program's language's (the one its printed pages use) unless the user's
// regional options are asked for; QChar() goes back to the user's conventions.
// Only what windows show follows it: files and exchanges never do.
void SetShownDecimalSeparator(QChar separator);
inline QString FloatToStrDecStr(double x, int decimals) { return FloatToStrDec(x, decimals); }
// Into a caller buffer of `size` characters (null-terminated, cut to fit).
char16_t* FloatToStrDecBuf(double x, int decimals, char16_t* buffer, int size);

// x rounded to five decimals: the double nearest to the decimal that "%.5f"
// prints (exact ties to even), as printing and reading it back gives, with
// the arithmetic only.
double RoundDecimals5(double x);

int IntDigitCount(double x);
int DigitCountOfMax(double a, double b);
int PowerRound(double base, double exponent);

void SetBit(uint32_t& flags, int n, bool value);
bool TestBit(uint32_t flags, int n);
void SwapInt(int32_t& a, int32_t& b);
uint8_t PackFlags3(int a, int b, int c);
void UnpackFlags3(uint8_t packed, int& a, int& b, int& c);

void DecodeDate16(uint16_t v, int& day, int& month, int& year);
// Raises EConvertError for an impossible date.
platform::TDateTime Date16ToDateTime(uint16_t v);

void XorChecksumBuf(const void* buffer, int len, int32_t& sum);

using TWordCompare = int (*)(const uint16_t* a, const uint16_t* b, void* context);
void QuickSortWords(uint16_t* items, int count, TWordCompare compare, void* context);

} // namespace fer
