/*
 * Reads the tripping band, peak and energy curves of one breaker or fuse and scales them to the
 * installation. GetICCTableau first settles the voltage, then fills one request that it reuses
 * from read to read, changing the curve kind and the name or number. Fuse curves are found by
 * rating text, breaker curves by the numbers GetNumCourbesDisj gives. An associated device is read
 * next, and the factors for parallel devices and lines come last, on curves already corrected for
 * voltage or settings.
 */
#include "protection/protection_curves.h"

#include "helpers/protection_kinds.h"
#include "protection/device_files.h"
#include "protection/fuse_choice.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

bool IsSemiconductorFuse(int kind) { return kind >= 18 && kind <= 20; }

// The text is the name a fuse curve is looked up by, so it carries no padding zeros: 100 gives
// "100" and 12.5 gives "12.5".
QString RatingText(double rating) { return QString::number(rating, 'g', 15); }

// A tripping band of the curve files: the non-tripping (or pre-arcing) bound
// first (bound 0), the total-clearing bound second (bound 1). The band as the
// charts read it: the total-clearing curve is the maximum (MinMax 0), the
// non-tripping one the minimum (MinMax 1).
int LitBande(TCourbesEnMemoire& curves, const QString& folder, const TCurveRequest& r, TDataCourbe& max,
             TDataCourbe& min)
{
    return LitProtFichier(curves, folder, r, min, max);
}

// A curve that was not read is left unmarked, so its MinMax says nothing about its place in the
// band.
void MarqueBande(TDataCourbe& max, TDataCourbe& min)
{
    if (IsCourbeValide(max))
        max.MinMax = 0;
    if (IsCourbeValide(min))
        min.MinMax = 1;
}

// The two reductions can follow each other, each rounded to a whole volt. At 400 V upstream, a
// phase-and-neutral circuit on a distribution with neutral gives 231; a semiconductor fuse with
// pole code 1 or 2 then gives 139.
double CurvesVoltage(const TProtCurvesInput& in)
{
    double u = in.Voltage > 0 && in.Contents == 0 ? in.Voltage : in.UpstreamVoltage;
    const bool phaseNeutral = in.Contents == 5 || in.Contents == 6;
    const bool upstreamNeutral = in.UpstreamContents == 2 || in.UpstreamContents == 4 || in.UpstreamContents == 7;
    if (in.Contents != 0 && phaseNeutral && upstreamNeutral)
        u = std::nearbyint(u / std::sqrt(3.0));
    if (IsSemiconductorFuse(in.Kind) && (in.Pole == 1 || in.Pole == 2))
        u = std::nearbyint(u * 0.6);
    return u;
}

} // namespace

TProtCurves GetICCTableau(TCourbesEnMemoire& curves, const QString& folder, const TDtaCons& dta,
                          const TProtCurvesInput& in)
{
    TProtCurves out;
    const int kind = in.Kind;
    // For a kind that is neither breaker nor fuse the result stays empty, with Voltage at 0 and
    // the found flags false.
    if (!IsBreakerKind(kind) && !IsFuseKind(kind))
        return out;
    out.Voltage = CurvesVoltage(in);
    TCurveRequest r;
    r.Kind = kind;
    r.File = in.File;
    r.Voltage = out.Voltage;
    r.Delay = in.Delay;
    TDataCourbe spare;
    double energyFactor = 1, peakFactor = 1;
    bool lastFound = false;
    if (IsFuseKind(kind)) {
        r.CurveKind = 0;
        r.NameText = RatingText(in.Rating);
        // The tripping band is read at the rating of the whole set; the name changes to one fuse's
        // rating only for the peak and energy curves below.
        out.CrbesTCOk = LitBande(curves, folder, r, out.TCMax, out.TCMin) > 0;
        MarqueBande(out.TCMax, out.TCMin);
        if (kind == 18)
            out.IMinAdmUR = float(std::min(out.TCMax.PtData.at(3).x, out.TCMin.PtData.at(3).x));
        // The other curves are those of one fuse of the set.
        double one = in.Rating;
        if (in.FusesInParallel) {
            TFuseState scratch; // the fuse in use stays the document's
            bool parallel = false;
            int index = 0;
            // Half the set's rating is looked up with a hair of margin: a 200 A set passes 99.999
            // and 100.
            one = VerifCalibreFusible(dta, scratch, {}, kind, QString(), parallel, index, true, 0,
                                      in.Rating / 2 - 0.001, in.Rating / 2);
            energyFactor = 2.52;
            peakFactor = 1.59;
        }
        r.NameText = RatingText(one);
        r.CurveKind = 5;
        out.IpFound = LitProtFichier(curves, folder, r, out.Ip, spare) > 0;
        r.CurveKind = 4;
        out.I2tFound = LitProtFichier(curves, folder, r, out.I2t, spare) > 0;
        if (IsSemiconductorFuse(kind)) {
            TDataCourbe correction;
            r.CurveKind = 11;
            // Without a correction curve, or with a factor that is not positive, the energy curve
            // stays as read and KUI2tUR stays 0.
            if (LitProtFichier(curves, folder, r, correction, spare) > 0) {
                const float k = InterpolePoints12(1, 12, correction, out.Voltage);
                if (k > 0) {
                    out.KUI2tUR = k;
                    ScaleCurvePoints(out.I2t, 1, k);
                }
            }
        }
        lastFound = out.I2tFound;
    } else {
        // A number left negative means the breaker has no such curve, and the read is skipped.
        int decl = -1, i2t = -1, ip = -1;
        GetNumCourbesDisj(in.Ref, dta, kind, decl, i2t, ip);
        r.CurveKind = 0;
        r.Number = decl;
        out.CrbesTCOk = decl >= 0 && LitBande(curves, folder, r, out.TCMax, out.TCMin) > 0;
        // A curve in multiples of the settings is laid on the device's; a
        // plain one is in multiples of the rating.
        for (TDataCourbe* c : {&out.TCMax, &out.TCMin})
            if (!CourbePourReglage(*c, in.Setting) && c->fnc != kFncMultiplesReglages && in.Rating > 0)
                ScaleCurvePoints(*c, in.Rating, 1);
        MarqueBande(out.TCMax, out.TCMin);
        r.CurveKind = 5;
        r.Number = ip;
        out.IpFound = ip >= 0 && LitProtFichier(curves, folder, r, out.Ip, spare) > 0;
        r.CurveKind = 4;
        r.Number = i2t;
        out.I2tFound = i2t >= 0 && LitProtFichier(curves, folder, r, out.I2t, spare) > 0;
        lastFound = out.CrbesTCOk;
    }
    // The condition differs by kind: a fuse needs its energy curve found, a breaker its tripping
    // band.
    if (!in.AssocRef.trimmed().isEmpty() && lastFound) {
        TCurveRequest a;
        a.Kind = in.AssocKind > 0 ? in.AssocKind : kind;
        a.File = in.AssocFile.isEmpty() ? in.File : in.AssocFile;
        a.Association = true;
        a.Voltage = out.Voltage;
        a.Delay = in.Delay;
        a.NameText = in.AssocRef.trimmed();
        // This replaces the protection's own result: a band found above still ends as false when
        // the associated device's band is missing.
        out.CrbesTCOk = LitBande(curves, folder, a, out.AssocMax, out.AssocMin) > 0;
        MarqueBande(out.AssocMax, out.AssocMin);
    }
    const double g = in.G == 0 ? 1 : in.G;
    // With two fuse devices (F 2, G and L 1) the band's currents double while energy and peak keep
    // their values, since F is applied to the band alone. A breaker's band is not scaled here.
    if (peakFactor != 1 || g != 1 || in.F > 1 || in.L > 1) {
        if (IsFuseKind(kind)) {
            ScaleCurvePoints(out.TCMax, g * in.F, 1);
            ScaleCurvePoints(out.TCMin, g * in.F, 1);
        }
        if (out.I2tFound)
            ScaleCurvePoints(out.I2t, 1, g * in.L * energyFactor);
        ScaleCurvePoints(out.Ip, 1, in.L * g * peakFactor);
    }
    return out;
}

} // namespace fer
