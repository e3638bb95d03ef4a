/*
 * Searches the loaded fuse arrays for a fitting rating and derives breaking capacity, operating
 * time and selectivity. The kind selects the array, and a small view lets the searches read both
 * record layouts alike. Searches start at position 1 and stop at the first match, so file order
 * decides the result. ChoixFusible leaves the chosen position in the caller's TFuseState, where
 * GetIcuFusible reads it, so the choice must come first and use the same kind. Error 11 in that
 * state is shared by the searches: a failure sets it and a later success clears it.
 */
#include "protection/fuse_choice.h"

#include "helpers/protection_kinds.h"
#include "protection/fuse_selectivity.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// One fuse as the choice reads it, whatever its layout.
struct FuseView {
    // At most one pointer is set. Both are null for another kind, so Valid must pass before an
    // accessor runs, as these dereference aM whenever gG is null.
    const TTypgG* gG = nullptr;
    const TTypaM* aM = nullptr;

    double Calibre() const { return gG ? gG->Calibre : aM->Calibre; }
    int Taille() const { return gG ? gG->Taille : aM->Taille; }
    bool IsInParal() const { return gG ? bool(gG->IsInParal) : bool(aM->IsInParal); }
    // The capacity at a 1-based column; −1 outside the record's columns.
    double Icu(int column) const
    {
        // Columns 7 and 8 exist only in the aM layout. On a gG record they give −1, which
        // ChoixFusible does not count as insufficient and GetIcuFusible turns into 100.
        if (gG)
            return column >= 1 && column <= 6 ? gG->Icu.at(column) : -1;
        return column >= 1 && column <= 8 ? aM->Icu.at(column) : -1;
    }
};

int FuseCount(const TDtaCons& d, int kind)
{
    // Kinds 7 and 9 share one array, as do 8 and 16. The cases must match those of FuseAt, or a
    // count would bound the wrong array.
    switch (kind) {
    case 7:
    case 9: return d.Fus.nb;
    case 8:
    case 16: return d.FusAM.nb;
    case 18: return d.FusAR.nb;
    case 19: return d.FusGR.nb;
    case 20: return d.FusGS.nb;
    default: return 0;
    }
}

FuseView FuseAt(const TDtaCons& d, int kind, int n)
{
    switch (kind) {
    case 7:
    case 9: return {d.Fus.At(n), nullptr};
    case 8:
    case 16: return {nullptr, d.FusAM.At(n)};
    case 18: return {nullptr, d.FusAR.At(n)};
    case 19: return {d.FusGR.At(n), nullptr};
    case 20: return {d.FusGS.At(n), nullptr};
    default: return {};
    }
}

bool Valid(const FuseView& f) { return f.gG || f.aM; }

void NotFound(TFuseState& state, const TFuseWarning& warn, bool warnFlag, const QString& name, const QString& text,
              int help)
{
    // Warns only on entering error 11, so repeated failures report once until Found clears the
    // code.
    if (warnFlag && state.IErrDon != 11 && warn)
        warn(name, text, help);
    state.IErrDon = 11;
    state.MemErrFus = 11;
}

void Found(TFuseState& state)
{
    // Another error code is left in place by a successful search.
    if (state.IErrDon == 11) {
        state.IErrDon = 0;
        state.MemErrFus = 0;
    }
}

// The symmetrical equivalent (kA) of a limited peak current.
double SymmetricalOfPeak(const TFuseDemand& d)
{
    // Works in amperes. Each divisor holds only while its result stays within its band, so they
    // are tried in rising order: Il = 12 kA gives 8000 with 1.5, above 5000, then 7059 with 1.7,
    // hence 7.059 kA.
    const double x = d.Il * 1000;
    double u;
    if (d.Marine)
        u = d.Ip > 0 ? x * (d.Ik * 1000) / (d.Ip * 1000) : x;
    else if (x / 1.5 <= 5000)
        u = x / 1.5;
    else if (x / 1.7 <= 10000)
        u = x / 1.7;
    else if (x / 2 <= 20000)
        u = x / 2;
    else if (x / 2.1 <= 50000)
        u = x / 2.1;
    else
        u = x / 2.2;
    return std::nearbyint(u) / 1000; // halves to even
}

} // namespace

int NbFusibles(const TDtaCons& dta, int kind)
{
    return FuseCount(dta, kind);
}

QString FuseNotFoundText()
{
    return QString::fromUtf8(
        "Calibre du fusible incompatible Ou inexistant, ou Icu fusible insuffisant ou la taille "
        "n'a pas été trouvée(G4)");
}

void ChoixFusible(const TDtaCons& dta, TFuseState& state, const TFuseWarning& warn, const TFuseDemand& d, TTypgG& fuse)
{
    fuse = TTypgG{};
    fuse.Calibre = d.In;
    if (d.Phase)
        state.NumPRCC = state.NumPRSur = 0;
    // Kinds 8 and 9 ignore A and take B less a tiny margin, so that B = 25 still accepts a fuse
    // rated 25.
    double v;
    if (d.AsIs)
        v = d.In;
    else if (d.Kind == 8 || d.Kind == 9)
        v = d.B - 0.00001;
    else
        v = std::max(d.A, d.B);
    const double u = SymmetricalOfPeak(d);
    const int count = FuseCount(dta, d.Kind);
    int chosen = 0;
    for (int n = 1; n <= count && chosen == 0; ++n) {
        const FuseView f = FuseAt(dta, d.Kind, n);
        if (!Valid(f) || f.Calibre() < v)
            continue;
        // A fuse with Taille below 2 passes for any requested size; Size 1 otherwise accepts
        // Taille 2 and refuses 3.
        if (d.Size != 0 && f.Taille() != d.Size + 1 && f.Taille() >= 2)
            continue;
        const double icu = f.Icu(d.Column);
        // A known capacity need only reach the limited equivalent or Ik: 20 kA passes with Ik = 50
        // and u = 7.059.
        if (icu > 0.001 && icu < u && icu < d.Ik)
            continue;
        chosen = n;
        if (f.gG) {
            fuse = *f.gG;
        } else {
            // The aM layout is copied field by field into the gG one, which has room for six of
            // its eight capacity columns.
            fuse.RefInterne = f.aM->RefInterne;
            fuse.Nom = f.aM->Nom;
            fuse.Calibre = f.aM->Calibre;
            fuse.I2 = f.aM->Calibre;
            fuse.IsInParal = bool(f.aM->IsInParal);
            for (int c = 1; c <= 6; ++c)
                fuse.Icu.set(c, f.aM->Icu.at(c));
            fuse.IsurIn = f.aM->IsurIn;
        }
    }
    if (chosen > 0) {
        if (d.Phase)
            state.NumPRCC = state.NumPRSur = chosen;
        else
            state.NumPRCCNe = state.NumPRSurNe = chosen;
        Found(state);
    } else {
        NotFound(state, warn, d.Warn, d.Name, FuseNotFoundText(), 211);
    }
    // The phase choice overwrites the neutral positions, even with 0, so a separate neutral choice
    // must run after it.
    if (d.Phase) {
        state.NumPRCCNe = state.NumPRCC;
        state.NumPRSurNe = state.NumPRSur;
    }
}

double VerifCalibreFusible(const TDtaCons& dta, TFuseState& state, const TFuseWarning& warn, int kind,
                           const QString& name, bool& parallel, int& index, bool asIs, double a, double b,
                           double defaultRating)
{
    double v;
    if (asIs)
        v = b;
    else if (kind == 8 || kind == 9)
        v = b - 0.01;
    else
        v = std::max(a, b);
    const int count = FuseCount(dta, kind);
    // Only the rating is checked here, not size or capacity. Without a match, index and parallel
    // keep the caller's values.
    for (int n = 1; n <= count; ++n) {
        const FuseView f = FuseAt(dta, kind, n);
        if (Valid(f) && f.Calibre() >= v) {
            index = n;
            parallel = f.IsInParal();
            Found(state);
            return f.Calibre();
        }
    }
    NotFound(state, warn, true, name, FuseNotFoundText(), 211);
    return defaultRating;
}

int IndexFusibleParCalibre(const TDtaCons& dta, TFuseState& state, const TFuseWarning& warn, int kind,
                           const QString& name, bool warnFlag, double rating)
{
    // A zero rating returns before the search, leaving the error state as it was.
    if (rating == 0)
        return 0;
    const int count = FuseCount(dta, kind);
    for (int n = 1; n <= count; ++n)
        if (const FuseView f = FuseAt(dta, kind, n); Valid(f) && f.Calibre() == rating) {
            Found(state);
            return n;
        }
    NotFound(state, warn, warnFlag, name, QString::fromUtf8("Le fusible n'a pas été trouvé dans le fichier."), 0);
    return 0;
}

double GetIcuFusible(const TDtaCons& dta, const TFuseState& state, int kind, int column)
{
    if (!IsFuseKind(kind) || column == 0 || state.NumPRCC <= 0)
        return 100;
    const FuseView f = FuseAt(dta, kind, state.NumPRCC);
    if (!Valid(f))
        return 100;
    const double icu = f.Icu(column);
    return icu < 0 ? 100 : icu;
}

double GetTempsFusible(const TTypgG* fuses, int count, int index, bool limit, double current, double rating)
{
    if (!fuses || index < 1 || index > count || current <= 0 || rating <= 0)
        return 0;
    const TTypgG* f = &fuses[index - 1];
    // An I⁴t fuse.
    if (f->Id_In.at(1) == 1000 && f->Exp.at(1) == -4) {
        // The time is (current / fact)^−4, so fact is the current that operates the fuse in one
        // second; twice that current gives 0.0625 s.
        const double fact = f->Fact.at(1);
        return fact > 0 ? std::pow(current / fact, -4.0) : 0;
    }
    const double m = current / rating;
    double i = current;
    double in = rating;
    if (f->IsInParal) {
        // A parallel record is computed as one of two fuses sharing the current, on the curve of
        // the first fuse of at least half the rating: 8000 A on 800 becomes 4000 A on 400. The
        // ratio m stays 10.
        i /= 2;
        in /= 2;
        for (int n = 1; n <= count; ++n)
            if (fuses[n - 1].Calibre >= in) {
                f = &fuses[n - 1];
                break;
            }
    }
    if (limit && m > (in <= 400 ? 15 : 20))
        return 0;
    // Id_In holds the upper bound of each segment as a multiple of the rating; beyond the third
    // bound the third segment still applies.
    int seg = 3;
    for (int k = 1; k <= 3; ++k)
        if (f->Id_In.at(k) >= m) {
            seg = k;
            break;
        }
    const double fact = f->Fact.at(seg);
    const double exponent = f->Exp.at(seg);
    if (fact == 0 || exponent == 0)
        return 0;
    // The power law takes the current in amperes, not the multiple m that picked the segment.
    const double t = fact * std::pow(i, exponent);
    return std::isfinite(t) ? t : 0;
}

bool IsCalibreFusibleStd(const TFuseSelectivity* tables, int kindAmont, int kindAval, double ratingAval,
                         double ratingAmont)
{
    const bool avalgG = kindAval == 7 || kindAval == 9;
    const bool avalaM = kindAval == 8 || kindAval == 16;
    if (!avalgG && !avalaM)
        return false;
    const bool amontgG = kindAmont == 7 || kindAmont == 9;
    const bool amontaM = kindAmont == 8 || kindAmont == 16;
    if (tables && (amontgG || amontaM)) {
        const TTabSel& table = amontgG ? tables->gGAmont : tables->aMAmont;
        for (const TSelRow& row : table)
            if (row.amont != 0 && double(row.amont) == ratingAmont) {
                // A table row can only confirm selectivity. If it does not, the ratio test still
                // decides: gG 100 over gG 63 gives 1.587 and passes 1.56.
                if (ratingAval <= double(avalgG ? row.gG : row.aM))
                    return true;
                break;
            }
    }
    if (ratingAmont <= 0 || ratingAval <= 0)
        return false;
    const double r = ratingAmont / ratingAval;
    if (amontgG)
        return avalgG ? r >= 1.56 : r >= 2.5;
    if (amontaM)
        return avalgG ? r >= 1.57 : r >= 1.56;
    return false;
}

double GetCoefTempFusible(int protFictive, double cosPhi)
{
    if (protFictive < 18 || protFictive > 20)
        return 1;
    static constexpr double kCos[] = {0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50};
    static constexpr double kFactor[] = {1.04, 1.00, 0.97, 0.93, 0.90, 0.87, 0.85, 0.82, 0.81};
    if (cosPhi <= kCos[0])
        return kFactor[0];
    if (cosPhi > kCos[8])
        return 1.0;
    for (int i = 1; i < 9; ++i)
        if (cosPhi <= kCos[i]) {
            // Linear between neighbouring points: cosPhi 0.12 gives t = 0.4 and a factor of 1.024.
            const double t = (cosPhi - kCos[i - 1]) / (kCos[i] - kCos[i - 1]);
            return kFactor[i - 1] + t * (kFactor[i] - kFactor[i - 1]);
        }
    return 1.0;
}

bool IsFicFusCalibresMultiples(const TDtaCons& dta, int kind)
{
    if (!IsFuseKind(kind))
        return false;
    const int count = FuseCount(dta, kind);
    // One fuse with Taille 2 or more is enough, since lower values are never refused by the size
    // test in ChoixFusible.
    for (int n = 1; n <= count; ++n)
        if (const FuseView f = FuseAt(dta, kind, n); Valid(f) && f.Taille() >= 2)
            return true;
    return false;
}

} // namespace fer
