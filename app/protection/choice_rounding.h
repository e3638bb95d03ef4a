#pragma once
// Roundings the protection choice and the sizing share: a current in amperes
// to kiloamperes on the whole ampere, and a value rounded upwards on a
// decimal grid.
namespace fer {

// The value rounded to the nearest whole number (halves to even), divided by
// 1000: amperes to kiloamperes.
double ArrondiMilli(float value);

// The smallest multiple of 10^-decimals that is not below x, worked on the
// shortest decimal form of x (so 16.0 stays 16.0 and 0.3 stays 0.3 at one
// decimal, where a binary product would step up); the floating-point
// rounding mode is not touched.
double ArrondiSup(int decimals, double x);

} // namespace fer
