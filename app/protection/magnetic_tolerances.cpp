/*
 * Works out magnetic tolerance factors, fits settings into their permitted ranges, converts
 * currents and estimates fuse I²t. Nothing is kept between calls: results depend on the arguments,
 * including the settings record that supplies default tolerances. The tolerance functions rest on
 * GetKImag, and the range checks that report to the user rest on CompareVariantTol, which clamps
 * first and then measures how far the value moved.
 */
#include "protection/magnetic_tolerances.h"

#include "platform/rtl/format.h"
#include "protection/device_curves.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

bool IsNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double: return true;
    default: return false;
    }
}

bool IsReal(const QVariant& v) { return v.typeId() == QMetaType::Float || v.typeId() == QMetaType::Double; }

// The format follows the type of the value, not of the bound: a bound of 12.6 reads "13" beside an
// integer and "12.60", padded to eight characters, beside a real.
QString BoundText(const QVariant& value, const QVariant& bound)
{
    if (IsReal(value))
        return platform::Format(QStringLiteral("%8.2f"), {bound.toDouble()});
    return QString::number(qint64(std::llround(bound.toDouble())));
}

} // namespace

// A setting of zero or less counts as unset and gives way to the built-in factor.
double GetKImag(const TDefVarSi& norme, int kind)
{
    switch (kind) {
    case 1:
    case 5:
    case 6:
    case 10:
    case 17: return norme.KIMAGDIS > 0 ? double(norme.KIMAGDIS) : 1.2;
    case 2:
    case 3:
    case 4: return norme.KIMAGPDJ > 0 ? double(norme.KIMAGPDJ) : 1.0;
    default: return 1;
    }
}

std::uint8_t GetKImagPercent(const TDefVarSi& norme, int kind)
{
    // Rounding matters because the cast truncates: (1.2 - 1) * 100 falls just under 20 in binary
    // and would become 19.
    return std::uint8_t(std::nearbyint((GetKImag(norme, kind) - 1) * 100));
}

double GetCoefTolMag(const TDefVarSi& norme, double t, int kind)
{
    // Exactly 1 is a marker for no tolerance, not one percent. Other positive values are
    // percentages, so 20 gives 1.2; zero or less falls back on the factor for the kind.
    if (t == 1)
        return 1;
    if (t > 0)
        return 1 + t / 100;
    return GetKImag(norme, kind);
}

double GetCoefTolMagEx(const TDefVarSi& norme, double t, int kind)
{
    // Kinds from 5 up share the default of kind 1, so kind 8 gets that factor here although
    // GetKImag alone would give it 1.
    return GetCoefTolMag(norme, t, kind >= 5 ? 1 : kind);
}

double GetTolMagPercent(const TDefVarSi& norme, double t, int kind)
{
    if (t == 1)
        return 0;
    if (t > 0)
        return t;
    return std::nearbyint((GetKImag(norme, kind) - 1) * 100);
}

bool DansPlageVariantTol(const QVariant& min, const QVariant& max, const QVariant& value)
{
    // Each bound is widened by 0.1 % of itself: 100 to 200 accepts 99.9 to 200.2.
    const double v = value.toDouble();
    return min.toDouble() * (1 - 0.001) <= v && v <= max.toDouble() * (1 + 0.001);
}

QVariant MaxVariant3(const QVariant& a, const QVariant& b, const QVariant& value)
{
    // The bounds may come in either order, and the variant returned keeps its own type: 10, 5 and
    // a value of 12 give 10.
    const bool aLow = a.toDouble() <= b.toDouble();
    const QVariant& lo = aLow ? a : b;
    const QVariant& hi = aLow ? b : a;
    if (value.toDouble() < lo.toDouble())
        return lo;
    if (value.toDouble() > hi.toDouble())
        return hi;
    return value;
}

QString RangeMessageText(const QVariant& value, const QVariant& min, const QVariant& max)
{
    if (!IsNumber(value))
        return QString::fromUtf8("Erreur interne de type de paramètre.");
    const QString head = QStringLiteral("La protection choisie ne permet pas ce choix\n\r");
    if (min.toDouble() != max.toDouble())
        return QString::fromUtf8("%1La valeur doit être comprise entre %2 et %3.")
            .arg(head, BoundText(value, min), BoundText(value, max));
    return QStringLiteral("%1La valeur permise est %2.").arg(head, BoundText(value, min));
}

bool CompareVariantTol(const QVariant& value, const QVariant& min, const QVariant& max, QVariant& out, bool show,
                       const TRangeMessage& message)
{
    double v = value.toDouble();
    v = std::min(std::max(v, min.toDouble()), max.toDouble());
    // The clamped value is stored as a double even when the input was an integer, and whether or
    // not the test succeeds.
    out = v;
    const bool within = std::fabs(v - value.toDouble()) <= 0.0001;
    if (!within && show && message)
        message(RangeMessageText(value, min, max));
    return within;
}

bool EgalVariantTol(const QVariant& value, const QVariant& min, const QVariant& max, const TRangeMessage& message)
{
    QVariant out;
    return CompareVariantTol(value, min, max, out, true, message);
}

double AjusteReglageLR(int kind, double& irmgMin, double& irmgMax, bool check, bool useSteps,
                       const TShortTimeSteps& steps, double rating, std::uint8_t reglInIr, double ir, double asked,
                       const TRangeMessage& message)
{
    if ((kind == 1 || kind == 5 || kind == 17) && (reglInIr == 1 || reglInIr == 2) && rating > 0) {
        double reference = rating;
        // The range is rescaled from the rating to ir: 150 to 1000 with a rating of 100 and ir of
        // 80 becomes 120 to 800. The caller's bounds are changed too, so passing them in again
        // would scale them twice.
        if (reglInIr == 2) {
            irmgMin = irmgMin * ir / rating;
            irmgMax = irmgMax * ir / rating;
            reference = ir;
        }
        if (useSteps && steps) {
            double value = 0;
            // A bound is replaced only when the step function reports success; otherwise the
            // computed one stands.
            if (steps(irmgMin, reference, value))
                irmgMin = value;
            if (steps(irmgMax, reference, value))
                irmgMax = value;
        }
    }
    // Without a usable range the request goes through unchecked and without a message.
    if (irmgMin <= 0 || irmgMax <= 0)
        return asked;
    // For 120 to 800 and a request of 900, checking reports the range and returns -1, while not
    // checking silently returns 800.
    if (check) {
        if (EgalVariantTol(asked, irmgMin, irmgMax, message))
            return asked;
        return -1;
    }
    QVariant out;
    CompareVariantTol(asked, irmgMin, irmgMax, out, false, {});
    return out.toDouble();
}

double IpEquivalentEff(bool marine, double a, double e, double p)
{
    if (marine)
        return a != 0 ? p * e / a : 0;
    // The smallest divisor whose quotient stays within its limit wins, so the pairs must stay in
    // ascending order. A peak of 12000 gives 8000 at 1.5, above 5000, then about 7059 at 1.7,
    // which is accepted.
    for (const auto& [n, limit] : {std::pair{1.5, 5000.0}, {1.7, 10000.0}, {2.0, 20000.0}, {2.1, 50000.0}})
        if (p / n <= limit)
            return p / n;
    return p / 2.2;
}

double GetIkMinEquivalent(const TDataCourbe& peakCurve, int kindAmont, bool divideByRoot2, double ikKA, double f,
                          bool marine)
{
    const double prospective = ikKA * 1000;
    double g = prospective;
    // For kind 0, kinds 12 to 15 or an invalid curve, the prospective current is used unreduced.
    const bool limiting = kindAmont != 0 && (kindAmont < 12 || kindAmont > 15);
    if (limiting && IsCourbeValide(peakCurve))
        g = CourantLimiteProt(peakCurve, f / 1000, ikKA);
    // In the marine case f is scaled by the ratio of limited to prospective current, so without
    // limitation the result is f itself.
    return divideByRoot2 ? g / std::sqrt(2.0) : IpEquivalentEff(marine, prospective, f, g);
}

double GetTolMagDisj(int codeNorme, int schema, int contents, int side, double i1, double i2, bool resMonoBi)
{
    (void)side; // the caller has taken the side's currents
    if ((schema != 1 && schema != 4) || resMonoBi)
        return 0;
    const double base = contents == 5 || contents == 6 ? i1 : i2;
    static constexpr int kFullTolerance[] = {9, 15, 39, 87, 96, 104, 107, 110, 119, 120, 121};
    const bool full = std::find(std::begin(kFullTolerance), std::end(kFullTolerance), codeNorme) !=
                      std::end(kFullTolerance);
    // The result is rounded before the division by 1000: 8000 at 15 % gives 1.2, and 12000 at 25 %
    // gives 3. A listed standard code takes 25 % whatever the current.
    const double share = base <= 10000 && !full ? 0.15 : 0.25;
    return std::nearbyint(base * share) / 1000;
}

void ConvertCourantPhNe(bool onePole, int coupling, int kindAmont, bool resMonoBi, double& value, double& converted,
                        double x)
{
    const bool delta = coupling == 2 || coupling == 3;
    converted = delta && onePole ? std::trunc(x / std::sqrt(3.0)) : x;
    // The factor applies to the already truncated current: 100 with coupling 2 and one pole gives
    // 57, then 98 rather than 100.
    if (kindAmont == 1 || kindAmont == 4)
        value = std::trunc(converted * (!delta && resMonoBi ? 1.0 : std::sqrt(3.0)));
    else
        value = converted;
}

double ConvertCourantPhNeAmont(bool flag, int coupling, double x)
{
    return !flag || coupling == 2 || coupling == 3 ? std::trunc(x / std::sqrt(3.0)) : x;
}

double I2tFusiblegG(double rating, bool parallel, double kuAmAv)
{
    static constexpr std::pair<int, double> kTable[] = {
        {2, 23},          {4, 90.25},      {6, 225},       {8, 420},       {10, 576},      {12, 1150},
        {16, 1000},       {20, 1800},      {25, 3000},     {32, 5000},     {40, 9000},     {50, 16000},
        {63, 27000},      {80, 46000},     {100, 86000},   {125, 140000},  {160, 250000},  {200, 400000},
        {250, 760000},    {315, 1300000},  {400, 2250000}, {500, 3800000}, {630, 7500000}, {800, 13600000},
        {1000, 25000000}, {1250, 47000000}};
    // Two fuses in parallel are looked up at half the rating, and the match is exact: 200 in
    // parallel reads the 100 line, 86000 * 2.52 = 216720 before kuAmAv. A rating outside the table
    // yields 0.
    const int r = int(std::trunc(parallel ? rating / 2 : rating));
    for (const auto& [calibre, i2t] : kTable)
        if (calibre == r)
            return i2t * kuAmAv * (parallel ? 2.52 : 1);
    return 0;
}

double I2tFusibleaM(double rating, bool parallel, double kuAmAv, double voltage)
{
    // The voltage limits are inclusive: 100 at 415 V gives 10000 * 18 = 180000 before the other
    // factors.
    const double k = voltage <= 415 ? 18 : (voltage <= 500 ? 24 : 35);
    return rating * rating * kuAmAv * k * (parallel ? 2.52 : 1);
}

double GetMaxCourantDDR(int code)
{
    switch (code) {
    case 2: return 300;
    case 3: return 30;
    case 4: return 10;
    default: return 0;
    }
}

void ResetReglagesDDR(bool& separate, double& delay, double& sensitivity, int code)
{
    // These codes clear all three settings. Codes 2 to 4 change the sensitivity alone, and others,
    // such as 5, leave everything as entered.
    if (code == 1 || code == 6 || code == 7) {
        separate = false;
        delay = 0;
        sensitivity = 0;
    } else if (code >= 2 && code <= 4) {
        sensitivity = GetMaxCourantDDR(code);
    }
}

// Kinds 8 and 9 take b even when a is larger.
double MaxCalibre2(int kind, double a, double b) { return kind == 8 || kind == 9 ? b : std::max(a, b); }

} // namespace fer
