#pragma once
// Tripping curves whose points are multiples of a device's settings (curve
// function 6: points 1 to 6 the thermal part in multiples of the thermal
// setting, points 7 to 12 the magnetic part in multiples of the magnetic base)
// laid on the settings of one device: the plain curve, in amperes, that
// trips on its magnetic part from the short-circuit setting with its
// tolerance.
#include "records/curve_record.h"

namespace fer {

// The settings a curve in multiples of the settings is read for.
struct TCurveSetting {
    int Kind = 0;        // the device kind
    double Thermal = 0;  // thermal setting Ir, A; 0 when none is given
    double Magnetic = 0; // short-circuit setting, A
    double Calibre = 0;  // the rating, A
    int ReglInIr = 0;    // 1: the magnetic multiples are of the rating, else of Ir
    int TolMax = 0;      // tolerance of the short-circuit setting, %, of the total-clearing bound
    int TolMin = 0;      // of the non-tripping bound
    double Delay = 0;    // short-time delay, s
    double MinDelay = 0; // its least value on the device, s

    bool operator==(const TCurveSetting&) const = default;
};

inline constexpr int kFncMultiplesReglages = 6;

// The settings of a breaker of kind `kind` and rating `calibre` set to Ir
// `thermal` (the rating when 0) and the short-circuit setting `magnetic` (A)
// with a short-time delay of `delayMs`; its tolerances and least delay from
// its catalogue data `breaker` (a TTypDIS or TDonDisjCir; a tolerance of 0 is
// the standard's percentage `defaultTol`).
template <class Breaker>
TCurveSetting ReglageCourbe(const Breaker& breaker, int kind, double calibre, double thermal, double magnetic,
                            int delayMs, int defaultTol)
{
    TCurveSetting s;
    s.Kind = kind;
    s.Calibre = calibre;
    s.Thermal = thermal > 0 ? thermal : calibre;
    s.Magnetic = magnetic;
    s.ReglInIr = breaker.ReglInIr;
    s.TolMax = breaker.Tolerance_CC != 0 ? int(breaker.Tolerance_CC) : defaultTol;
    s.TolMin = breaker.Tolerance_ACMin != 0 ? int(breaker.Tolerance_ACMin) : s.TolMax;
    s.Delay = delayMs / 1000.0;
    s.MinDelay = breaker.TempoMin_CR / 1000.0;
    return s;
}

// Lays a curve in multiples of the settings on `setting`, in place: the
// curve becomes a plain one (curve function 0) in amperes. Bound 1 of the
// curve files (MinMax 1, the total-clearing curve) takes the setting's upper
// tolerance, bound 0 (the non-tripping curve) its lower one. Any other curve,
// or no setting given, is left as it is; the answer tells whether it was laid.
bool CourbePourReglage(TDataCourbe& curve, const TCurveSetting& setting);

} // namespace fer
