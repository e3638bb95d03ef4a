#pragma once
// Small rules the choice and the check of protections share: the tolerance of
// a breaker's magnetic threshold, a setting against the range a device allows,
// the short-circuit setting fitted to a breaker's range, peak-to-rms and
// phase-to-neutral conversions, the let-through energy of fuses and the
// residual-current defaults.
#include "records/def_var_si.h"
#include "records/curve_record.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

namespace fer {

// The standard's magnetic coefficient of a device kind: KIMAGDIS for the
// breakers 1, 5, 6, 10, 17 (1.2 when not above 0), KIMAGPDJ for the modular
// breakers 2 to 4 (1.0 when not above 0), 1 otherwise.
double GetKImag(const TDefVarSi& norme, int kind);
std::uint8_t GetKImagPercent(const TDefVarSi& norme, int kind);
// Tolerance setting t (percent): 1 no tolerance, above 1 the tolerance, 0 or
// below the standard's coefficient.
double GetCoefTolMag(const TDefVarSi& norme, double t, int kind);
// The same with every kind of 5 or more taken as 1.
double GetCoefTolMagEx(const TDefVarSi& norme, double t, int kind);
double GetTolMagPercent(const TDefVarSi& norme, double t, int kind);

// Min × 0.999 <= value <= max × 1.001.
bool DansPlageVariantTol(const QVariant& min, const QVariant& max, const QVariant& value);
// The value bounded to the interval of the two bounds, given in either order.
QVariant MaxVariant3(const QVariant& a, const QVariant& b, const QVariant& value);
// Shows the range message.
using TRangeMessage = std::function<void(const QString& text)>;
// The range message for a value's type; "Erreur interne de type de paramètre."
// for a type that is no number.
QString RangeMessageText(const QVariant& value, const QVariant& min, const QVariant& max);
// Out takes the value bounded to [min, max]; when that moved it by more than
// 0.0001 and showing is asked, the range message is shown. True when it did not move.
bool CompareVariantTol(const QVariant& value, const QVariant& min, const QVariant& max, QVariant& out, bool show,
                       const TRangeMessage& message);
bool EgalVariantTol(const QVariant& value, const QVariant& min, const QVariant& max, const TRangeMessage& message);

// The step table of the short-time currents: the value of the step of a bound
// for a reference current, and whether a step was found.
using TShortTimeSteps = std::function<bool(double bound, double reference, double& value)>;

// The short-circuit setting to use for a breaker, from its lowest and highest
// settings (given back as fitted); −1 after the range message when checking.
double AjusteReglageLR(int kind, double& irmgMin, double& irmgMax, bool check, bool useSteps,
                       const TShortTimeSteps& steps, double rating, std::uint8_t reglInIr, double ir, double asked,
                       const TRangeMessage& message);

// Peak current p (A) to rms: p × e / a under a marine standard, else p / n.
double IpEquivalentEff(bool marine, double a, double e, double p);

// The peak current (A) an upstream device lets through at the prospective
// current Ik (kA): read on its peak curve (f, in A, bounding it) unless the
// kind is none, 12 to 15 or the curve has no point; then divided by √2 when
// asked, else turned into its rms equivalent.
double GetIkMinEquivalent(const TDataCourbe& peakCurve, int kindAmont, bool divideByRoot2, double ikKA, double f,
                          bool marine);

// The tolerance (kA) on a fault current of the breaker checks: only in IT (1,
// 4) and when the project does not compute single- and two-phase results; 25 %
// of the base current (i1 for the contents PNT and PN, else i2), 15 % up to
// 10 kA outside a few standards; rounded to the ampere.
double GetTolMagDisj(int codeNorme, int schema, int contents, int side, double i1, double i2, bool resMonoBi);

// Phase and neutral currents.
void ConvertCourantPhNe(bool onePole, int coupling, int kindAmont, bool resMonoBi, double& value, double& converted,
                        double x);
double ConvertCourantPhNeAmont(bool flag, int coupling, double x);

// Let-through energy (A²s) of a gG fuse of a rating, 0 for a rating outside the table.
double I2tFusiblegG(double rating, bool parallel, double kuAmAv);
double I2tFusibleaM(double rating, bool parallel, double kuAmAv, double voltage);

// The largest residual-current sensitivity (mA) of a code: 2 300, 3 30, 4 10; 0 otherwise.
double GetMaxCourantDDR(int code);
void ResetReglagesDDR(bool& separate, double& delay, double& sensitivity, int code);
// The larger of two values, the second for kinds 8 and 9.
double MaxCalibre2(int kind, double a, double b);

} // namespace fer
