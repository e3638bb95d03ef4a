#pragma once
// Rounding of protection settings to the catalogue's precision, and the
// power-of-ten roundings it is made of.
namespace fer {

// Rounding to a power of ten: exponent e ≤ 0 to −e decimals (mode 0 nearest,
// 1 down, 2 up; a value on the grid stays); e > 0 to the nearest multiple of 10^e.
double ArrondiPuissance10(int exponent, int mode, double value);
double ArrondiDecimales(int exponent, double value);

// A setting rounded to the catalogue's precision: breakers 1, 6, 10, 17 to 7
// decimals; other kinds to 5 decimals, then up to the decimals that the
// references carry (reference a, and b when above 0), printed with five
// significant digits. `stepFlag` does not change the rounding. A value that
// is no finite number comes back as it was.
double ArrondiReglage(int kind, bool stepFlag, double value, double refA, double refB = 0);

} // namespace fer
