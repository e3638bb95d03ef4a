// Writes the device catalogues of the generic maker DIZI into the catalogue
// folder: modular breakers (.dmi), moulded-case breakers (.dug), gG fuses
// (.fsb), switches and residual-current devices (.itr), busbar trunking (.kan),
// the curve file of each catalogue (.crb) and the trip-unit steps file
// (Crans2014.cra), from the
// readable tables beside this file. A bad line stops the build.
#include "catalogues/catalogue_header.h"
#include "records/curve_record.h"
#include "records/device_records.h"
#include "records/steps_record.h"
#include "records/switch_record.h"
#include "records/trunking_record.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace fer;

namespace {

using Rows = std::vector<QStringList>;

Rows ReadTable(const QString& path, int columns)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    Rows rows;
    int line = 0;
    while (!f.atEnd()) {
        ++line;
        const QString text = QString::fromUtf8(f.readLine()).remove(u'\n').remove(u'\r');
        if (text.trimmed().isEmpty() || text.startsWith(u'#'))
            continue;
        QStringList fields = text.split(u'\t');
        while (fields.size() < columns)
            fields << QString();
        if (fields.size() != columns)
            throw std::runtime_error(path.toStdString() + ":" + std::to_string(line) + ": " +
                                     std::to_string(fields.size()) + " fields, " + std::to_string(columns) +
                                     " expected");
        rows.push_back(fields);
    }
    return rows;
}

double Number(const QString& text, const char* what)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        throw std::runtime_error(std::string("not a number for ") + what + ": '" + text.toStdString() + "'");
    return v;
}

std::vector<double> Numbers(const QString& text, const char* what)
{
    std::vector<double> v;
    for (const QString& part : text.split(u';', Qt::SkipEmptyParts))
        v.push_back(Number(part, what));
    return v;
}

// `standard`: the standard the catalogue's devices are rated to, which ends
// its name in the catalogue lists ("DIZI 2026/EN 60898 (Tarnel)").
TEnTeteDis Header(const QString& ext, const QByteArray& title, const QByteArray& standard = "IEC")
{
    TEnTeteDis h;
    h.CodeConstr = 1; // line 1 of Orvo.CST
    h.FormatType = 1;
    h.Fabricant = "DIZI";
    h.Titre = title;
    h.Pays = "International";
    h.Norme = standard;
    h.Annee = "2026";
    h.DateCreation = 46023; // 1 January 2026
    h.MaJ = 46023;
    h.Signature = kIdFicBaseSignature;
    h.Version = NumVersionDe(ext);
    h.CodeConstrTKR = "DIZI";
    return h;
}

template <class R>
QByteArray Bytes(const std::vector<R>& records)
{
    QByteArray b(int(records.size() * sizeof(R)), '\0');
    if (!records.empty())
        std::memcpy(b.data(), records.data(), size_t(b.size()));
    return b;
}

void Save(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SaveCatalogue(const QString& path, const TEnTeteDis& header, const QByteArray& records)
{
    if (!WriteCatalogueFile(path, header, records))
        throw std::runtime_error("cannot write " + path.toStdString());
}

using Points = std::vector<std::pair<double, double>>;

// A curve record of at most twelve points (x, y), each following the one
// before as `inOrder` says; a point out of order stops the build.
template <class Order>
TDataCourbe Record(int num, const QString& nom, int minMax, int fnc, int typ, const Points& xy, Order inOrder,
                   const char* what)
{
    if (xy.size() > 12)
        throw std::runtime_error("more than 12 points");
    TDataCourbe c{};
    c.Num = num;
    c.Nom.setText(nom);
    c.MinMax = minMax;
    c.fnc = fnc;
    c.TypCrbe = typ;
    for (size_t i = 0; i < xy.size(); ++i) {
        if (i > 0 && !inOrder(xy[i - 1], xy[i]))
            throw std::runtime_error(std::string(what) + ": " + nom.toStdString());
        c.PtData.set(int(i) + 1, TPointCourbe{xy[i].second, xy[i].first});
    }
    return c;
}

// A tripping curve of the plain kind (fnc 0): the current rises, the time falls.
TDataCourbe Curve(int num, const QString& nom, int minMax, const Points& xy)
{
    return Record(num, nom, minMax, 0, 0, xy, [](auto a, auto b) { return b.first > a.first && b.second < a.second; },
                  "curve points not in order");
}

// A tripping curve in multiples of the settings (fnc 6): points 1 to 6 the
// thermal part in multiples of the thermal setting, 7 to 12 the magnetic part
// in multiples of the magnetic base; the reader lays it on the device's
// settings. The current rises and the time never does from point to point
// (the instantaneous time is held from the threshold on); its delay class 0
// moves its magnetic part by the short-time delay.
TDataCourbe SettingsCurve(int num, const QString& nom, int minMax, const Points& xy)
{
    if (xy.size() != 12 || !(xy.front().first > 0 && xy.back().second > 0))
        throw std::runtime_error("a curve in multiples of the settings has 12 points: " + nom.toStdString());
    return Record(num, nom, minMax, 6, 0, xy, [](auto a, auto b) { return b.first > a.first && b.second <= a.second; },
                  "curve points not in order");
}

// The let-through energy (fnc 4, A²s / 1000) or peak (fnc 5, kA) curve of a
// breaker at a voltage class, the prospective current in kA: both rise.
TDataCourbe LetThroughCurve(int num, const QString& nom, int fnc, int voltageClass, const Points& xy)
{
    if (xy.empty() || !(xy.front().first > 0 && xy.front().second > 0))
        throw std::runtime_error("let-through points not rising: " + nom.toStdString());
    return Record(num, nom, 0, fnc, voltageClass, xy,
                  [](auto a, auto b) { return b.first > a.first && b.second > a.second; }, "let-through points not rising");
}

// ---------------------------------------------------------------- let-through model
//
// A current-limiting breaker (README.md, let-through curves): the prospective
// current i = √2 Ik sin ωt flows until the contacts, thrown apart by the
// electrodynamic force of the current, have drawn an arc whose voltage exceeds
// the source's (the time to the peak t1); the arc, at twice the source's peak
// voltage, then brings the current to zero in a time equal to t1:
//   Îp = √2 Ik sin ωt1,   I²t = ∫0..t1 2 Ik² sin² ωt dt + Îp² t1 / 3.
// A force growing as i² on contacts of a given mass parts them in a time that
// falls as the square root of the current's rate of rise: t1 ∝ 1 / √Ik.

constexpr double kOmega = 2 * 3.141592653589793 * 50;
constexpr double kQuarterCycle = 0.005; // s: beyond it the current is not limited
constexpr double kInstantaneous = 0.02; // s: the slowest instantaneous clearing of the bands

struct LetThrough {
    double i2t = 0;  // A²s
    double peak = 0; // A
};

LetThrough Limited(double ik, double t1)
{
    LetThrough l;
    l.peak = std::sqrt(2.0) * ik * std::sin(kOmega * t1);
    const double rise = 2 * ik * ik * (t1 / 2 - std::sin(2 * kOmega * t1) / (4 * kOmega));
    l.i2t = rise + l.peak * l.peak * t1 / 3;
    return l;
}

// The time to the peak that lets through `i2t` at `ik` (the model's inverse).
double TimeToPeak(double ik, double i2t)
{
    double lo = 0, hi = kQuarterCycle;
    if (!(Limited(ik, hi).i2t >= i2t))
        throw std::runtime_error("a let-through energy above the unlimited quarter cycle's");
    for (int n = 0; n < 100; ++n) {
        const double m = (lo + hi) / 2;
        (Limited(ik, m).i2t < i2t ? lo : hi) = m;
    }
    return (lo + hi) / 2;
}

// The time to the peak at `ik` of a breaker whose time is `t10` at 10 kA.
double TimeToPeakAt(double ik, double t10) { return t10 * std::sqrt(10000 / ik); }

// The time of a tripping band at `x` (its own unit: multiples of In or of Ir),
// read log-log between its points as the program reads it, and kept at its
// end points outside them (the longer of the reader's two readings there).
double BandTime(const Points& band, double x)
{
    if (band.empty())
        throw std::runtime_error("an empty tripping band");
    if (x <= band.front().first)
        return band.front().second;
    for (size_t k = 1; k < band.size(); ++k) {
        const auto [x1, t1] = band[k - 1];
        const auto [x2, t2] = band[k];
        if (x <= x2)
            return t1 * std::pow(t2 / t1, std::log(x / x1) / std::log(x2 / x1));
    }
    return band.back().second;
}

// The current, in the band's own unit, from which a tripping band clears
// instantaneously (its first point of 20 ms at most).
double InstantaneousStart(const Points& band)
{
    for (const auto& [x, t] : band)
        if (t <= kInstantaneous)
            return x;
    throw std::runtime_error("a tripping band without an instantaneous part");
}

// The let-through points from the first one on, that first one raised to the
// energy the breaker's own total-clearing band lets through at its current
// (I² × its clearing time there): below that current the program takes the
// band's energy, so that the energy never falls as the current rises. The
// points whose energy the first one's reaches are left out.
//
// A large frame whose model starts below its instantaneous release clears
// there on its band's delayed part: its curve starts at that release instead,
// where the current is not limited yet (the band's energy, the peak √2 Ik),
// and each point above it takes the band's figures where they pass the
// model's energy (the frame clears within its band's 10-20 ms, unlimited).
std::vector<std::pair<double, LetThrough>> FromBandEnergy(std::vector<std::pair<double, LetThrough>> points,
                                                          const Points& clearing, double unit)
{
    if (points.empty())
        return points;
    const auto unlimited = [&](double ik) {
        return LetThrough{ik * ik * BandTime(clearing, ik / unit), std::sqrt(2.0) * ik};
    };
    auto& [ik0, first] = points.front();
    const double t0 = BandTime(clearing, ik0 / unit);
    if (t0 > kInstantaneous) {
        const double release = InstantaneousStart(clearing) * unit;
        std::vector<std::pair<double, LetThrough>> kept{{release, unlimited(release)}};
        for (const auto& [ik, model] : points)
            if (ik > release + 0.5) {
                const LetThrough band = unlimited(ik);
                kept.emplace_back(ik, model.i2t >= band.i2t ? model : band);
            }
        return kept;
    }
    first.i2t = std::max(first.i2t, ik0 * ik0 * t0);
    std::vector<std::pair<double, LetThrough>> kept{points.front()};
    for (size_t k = 1; k < points.size(); ++k)
        if (points[k].second.i2t > kept.back().second.i2t && points[k].second.peak > kept.back().second.peak)
            kept.push_back(points[k]);
    return kept;
}

// The four let-through records of a breaker: energy and peak at 230 V and
// 400 V (the same figures: the model and the class ceilings hold up to 415 V).
void AddLetThrough(std::vector<TDataCourbe>& curves, int num, const QString& nom,
                   const std::vector<std::pair<double, LetThrough>>& points)
{
    std::vector<std::pair<double, double>> energy, peak;
    for (const auto& [ik, l] : points) {
        energy.emplace_back(ik / 1000, l.i2t / 1000);
        peak.emplace_back(ik / 1000, l.peak / 1000);
    }
    for (int u : {230, 400})
        curves.push_back(LetThroughCurve(num, nom, 4, u, energy));
    for (int u : {230, 400})
        curves.push_back(LetThroughCurve(num, nom, 5, u, peak));
}

void SetColumns(RangeArray<double, 1, 8>& a, double value, int upTo)
{
    for (int c = 1; c <= 8; ++c)
        a.set(c, c <= upTo ? value : 0);
}

// The ratio n of the making capacity (peak) to the breaking capacity (r.m.s.)
// by the breaking capacity in kA, IEC 60947-2 Table 2 (its test power factors
// 0.7 up to 6 kA, 0.5 up to 10 kA, 0.3 up to 20 kA, 0.25 up to 50 kA).
double RatioMaking(double icuKa)
{
    if (icuKa <= 1.5)
        return 1.41;
    if (icuKa <= 3)
        return 1.42;
    if (icuKa <= 4.5)
        return 1.47;
    if (icuKa <= 6)
        return 1.53;
    if (icuKa <= 10)
        return 1.7;
    if (icuKa <= 20)
        return 2.0;
    if (icuKa <= 50)
        return 2.1;
    return 2.2;
}

// The energy-limiting class 3 ceilings, A²s, by curve letter, rating band and
// rated short-circuit capacity (A).
struct ClassCeiling {
    QString curve;
    double band = 0, icn = 0, i2t = 0;
};

std::vector<ClassCeiling> ReadClassCeilings(const QString& src)
{
    std::vector<ClassCeiling> v;
    for (const QStringList& r : ReadTable(src + "/energy_limiting_class3.tsv", 4))
        v.push_back({r[0].trimmed(), Number(r[1], "In_up_to_A"), Number(r[2], "Icn_A"), Number(r[3], "I2t_A2s")});
    return v;
}

// Ratings above the class table's last band (32 A): its figures times the
// ratio between its two bands (1.22 to 1.31), ours.
constexpr double kAboveBands = 1.3;

// The let-through points of a modular breaker of curve `letter` (D takes the
// figures of C: the same breaking system, its release acting only below
// 20 In), rating `in`, capacity `icnKa` and instantaneous trip `tripXIn`:
// at the trip current the release clears within the half cycle, unlimited;
// from 3 kA to 10 kA the class 3 ceilings; above 10 kA, up to the capacity,
// the model from the time to the peak that the 10 kA ceiling gives.
std::vector<std::pair<double, LetThrough>> ModularLetThrough(const std::vector<ClassCeiling>& table, QString letter,
                                                             double in, double icnKa, double tripXIn)
{
    if (letter == u"D")
        letter = QStringLiteral("C");
    const double band = in <= 16 ? 16 : 32;
    const double factor = in <= 32 ? 1 : kAboveBands;
    std::vector<std::pair<double, LetThrough>> points;
    // Where the band's total clearing becomes instantaneous (1.5 × the trip
    // current, README.md): not limiting yet, within the half cycle.
    const double ia = 1.5 * tripXIn * in;
    points.emplace_back(ia, LetThrough{ia * ia * 0.01, std::sqrt(2.0) * ia});
    double t10 = 0;
    for (const ClassCeiling& c : table) {
        if (c.curve != letter || c.band != band || c.icn > icnKa * 1000 + 0.5)
            continue;
        const double i2t = c.i2t * factor;
        const double t1 = TimeToPeak(c.icn, i2t);
        points.emplace_back(c.icn, LetThrough{i2t, Limited(c.icn, t1).peak});
        if (c.icn == 10000)
            t10 = t1;
    }
    if (points.size() < 2)
        throw std::runtime_error("no class ceiling for curve " + letter.toStdString());
    for (double ik : {15000.0, 20000.0, 25000.0})
        if (t10 > 0 && ik <= icnKa * 1000 + 0.5)
            points.emplace_back(ik, Limited(ik, TimeToPeakAt(ik, t10)));
    return points;
}

QString CurveLetter(int kind)
{
    return kind == 3 ? QStringLiteral("B") : kind == 4 ? QStringLiteral("D") : QStringLiteral("C");
}

// Modular breakers: curve pairs in multiples of In and the let-through curves.
void Modular(const QString& src, const QString& out, const QString& table, const QString& file, const char* title)
{
    const Rows breakers = ReadTable(src + "/" + table, 7);
    const Rows tests = ReadTable(src + "/modular_tests.tsv", 4);
    const std::vector<ClassCeiling> ceilings = ReadClassCeilings(src);
    std::vector<TTypDIS> records;
    std::vector<TDataCourbe> curves;
    for (const QStringList& row : breakers) {
        const int kind = int(Number(row[1], "kind"));
        const double noTrip = Number(row[3], "no_trip_xIn");
        const double trip = Number(row[4], "trip_xIn");
        const double icn = Number(row[5], "Icn_kA");
        const double residual = row[6].trimmed().isEmpty() ? 0 : Number(row[6], "residual_mA");
        for (double in : Numbers(row[2], "ratings_A")) {
            TTypDIS d{};
            const int num = int(records.size()) + 1;
            d.RefInterne.setText(row[0] + QString::number(in));
            d.RefCoupure.setText(row[0]);
            d.Technologie = std::uint8_t(kind);
            d.Calibre = in;
            d.CaliBlocCoupure = in;
            for (int c = 1; c <= 11; ++c)
                d.CalibreDec.set(c, in);
            for (int p : {0, 2, 3, 5}) // 1P1D, 2P2D, 3P3D, 4P4D
                d.Poles.set(p + 1, Bool8{1});
            d.IrThMin = in;
            d.IrmgMin = noTrip * in;
            d.IrmgMax = trip * in;
            d.TypeDecl = 1;
            SetColumns(d.PdcNom, icn, 4);
            SetColumns(d.PdcIT, icn, 4);
            SetColumns(d.Icu1TN, icn, 4);
            for (int c = 1; c <= 8; ++c)
                d.PdF.set(c, c <= 4 ? float(icn * RatioMaking(icn)) : 0.0f);
            d.Icn = float(icn);
            d.CrbesDecl = num;
            d.CrbesI2t = num;
            d.CrbesIp = num;
            if (residual > 0) {
                d.DDR.set(1, Bool8{1});
                d.IrDiff_Min = residual;
                d.IrDiff_Max = residual;
                d.TypeDifferentiel = 1;
            }
            records.push_back(d);
            Points clearing;
            for (int bound : {0, 1}) {
                std::vector<std::pair<double, double>> xy;
                for (const QStringList& t : tests)
                    if (int(Number(t[0], "bound")) == bound)
                        xy.emplace_back(Number(t[1], "I_xIn"), Number(in <= 32 ? t[2] : t[3], "time_s"));
                const double inst = bound == 0 ? noTrip : trip;
                xy.emplace_back(inst, 0.1);
                xy.emplace_back(inst * 1.5, 0.005); // ours: the clearing of the instantaneous release
                curves.push_back(Curve(num, d.RefInterne.text(), bound, xy));
                if (bound == 1)
                    clearing = xy;
            }
            // After the tripping band: a search of the band by number takes the first record of its number.
            AddLetThrough(curves, num, d.RefInterne.text(),
                          FromBandEnergy(ModularLetThrough(ceilings, CurveLetter(kind), in, icn, trip), clearing, in));
        }
    }
    // Rated Icn = Ics: the standard of modular breakers for household and similar installations.
    SaveCatalogue(out + "/" + file + ".dmi", Header(".dmi", title, "EN 60898"), Bytes(records));
    Save(out + "/" + file + ".crb", Bytes(curves));
}

// The let-through points of a moulded-case breaker of capacity `icuKa` whose
// time to the peak is `t10` at 10 kA: from the current at which that time is
// a quarter cycle (below, the current is not limited) up to the capacity.
std::vector<std::pair<double, LetThrough>> MouldedLetThrough(double icuKa, double t10)
{
    std::vector<std::pair<double, LetThrough>> points;
    const double ik0 = 10000 * (t10 / kQuarterCycle) * (t10 / kQuarterCycle);
    points.emplace_back(ik0, Limited(ik0, kQuarterCycle));
    for (double ik : {5000.0, 10000.0, 15000.0, 20000.0, 25000.0, 36000.0, 50000.0, 65000.0, icuKa * 1000})
        if (ik > points.back().first + 0.5 && ik <= icuKa * 1000 + 0.5)
            points.emplace_back(ik, Limited(ik, TimeToPeakAt(ik, t10)));
    return points;
}

// The tripping band of a moulded-case unit in multiples of its settings (fnc
// 6): the thermal part in multiples of Ir (1.05 / 1.30 Ir the conventional
// currents, then t falling as 1/I² from 20 s and 60 s at 3 Ir: ours), the
// magnetic part in multiples of Ir too (ReglInIr 0 or 2). The reader cuts the
// thermal part at the unit's short-circuit setting with its tolerance; the
// magnetic parts reach the largest setting (10 Ir) with its tolerance (8 and
// 12 Ir). Ours: the instantaneous times, 6 ms falling to 4.5 ms for the
// non-tripping bound and 20 ms falling to 10 ms for the total-clearing one.
std::vector<std::pair<double, double>> MouldedBand(int bound, double conventional)
{
    const auto thermal = [](double t3, double x) { return t3 * (3 / x) * (3 / x); };
    if (bound == 0)
        return {{1.05, conventional}, {3, 20}, {4, thermal(20, 4)}, {5, thermal(20, 5)}, {6.5, thermal(20, 6.5)},
                {8, thermal(20, 8)}, {8.1, 0.02}, {8.5, 0.006}, {9, 0.006}, {20, 0.0055}, {50, 0.005}, {100, 0.0045}};
    return {{1.30, conventional}, {3, 60}, {5, thermal(60, 5)}, {8, thermal(60, 8)}, {10, thermal(60, 10)},
            {12, thermal(60, 12)}, {12.1, 0.05}, {12.5, 0.02}, {13, 0.02}, {20, 0.015}, {50, 0.012}, {100, 0.01}};
}

// Moulded-case breakers: thermal-magnetic and electronic units.
void Moulded(const QString& src, const QString& out, const QString& table, const QString& file, const char* title)
{
    const Rows rows = ReadTable(src + "/" + table, 8);
    std::vector<TTypDIS> records;
    std::vector<TDataCourbe> curves;
    for (const QStringList& row : rows) {
        const bool electronic = Number(row[2], "electronic") != 0;
        const double imMin = Number(row[3], "Im_min_xIn");
        const double imMax = Number(row[4], "Im_max_xIn");
        const double icu = Number(row[5], "Icu_kA");
        const double n = Number(row[6], "n");
        const double t10 = Number(row[7], "t_peak_ms") / 1000;
        if (imMax > 10)
            throw std::runtime_error("the magnetic parts of the band reach 10 Ir");
        for (double in : Numbers(row[1], "ratings_A")) {
            TTypDIS d{};
            const int num = int(records.size()) + 1;
            d.RefInterne.setText(row[0] + QString::number(in));
            d.RefCoupure.setText(row[0]);
            d.RefDecl.setText(electronic ? QStringLiteral("EL") : QStringLiteral("TM"));
            d.Technologie = 1;
            d.Calibre = in;
            d.CaliBlocCoupure = in;
            for (int c = 1; c <= 11; ++c)
                d.CalibreDec.set(c, in);
            for (int p : {3, 4, 5}) // 3P3D, 4P3D, 4P4D
                d.Poles.set(p + 1, Bool8{1});
            d.TypeDecl = electronic ? 2 : 1;
            d.Tolerance_CC = 20;
            d.TolCrCC = 20;
            SetColumns(d.PdcNom, icu, 4);
            SetColumns(d.PdcIT, icu * 0.25, 4);
            SetColumns(d.Icu1TN, icu, 4);
            for (int c = 1; c <= 8; ++c)
                d.PdF.set(c, c <= 4 ? float(n * icu) : 0.0f);
            d.Icn = float(icu);
            d.IrmgMin = imMin * in;
            d.IrmgMax = imMax * in;
            if (electronic) {
                d.IrThMin = 0.4 * in;
                d.NoCranLRI = 1; // Ir in multiples of In
                d.NoCranCRI = 2; // Isd in multiples of Ir
                d.NoCranCRt = 3;
                d.ReglInIr = 2;
                d.TempoMin_CR = 0;
                d.TempoMax_CR = 400;
                d.Selectif = true;
            } else {
                d.IrThMin = in;
            }
            d.CrbesDecl = num;
            d.CrbesI2t = num;
            d.CrbesIp = num;
            records.push_back(d);
            const double conventional = in <= 63 ? 3600 : 7200; // IEC 60947-2: 1 h up to 63 A, 2 h above
            for (int bound : {0, 1})
                curves.push_back(SettingsCurve(num, d.RefInterne.text(), bound, MouldedBand(bound, conventional)));
            // The band in multiples of Ir, at its largest setting Ir = In: its longest times.
            AddLetThrough(curves, num, d.RefInterne.text(),
                          FromBandEnergy(MouldedLetThrough(icu, t10), MouldedBand(1, conventional), in));
        }
    }
    SaveCatalogue(out + "/" + file + ".dug", Header(".dug", title), Bytes(records));
    Save(out + "/" + file + ".crb", Bytes(curves));
}

// Motor-protection breakers: an adjustable class-10 thermal release and a fixed magnetic one.
void MotorBreakers(const QString& src, const QString& out)
{
    const Rows rows = ReadTable(src + "/motor_breakers.tsv", 4);
    std::vector<TTypDIS> records;
    std::vector<TDataCourbe> curves;
    constexpr double kMagnetic = 13; // x the rating
    constexpr double kTimeToPeak = 0.0025; // s at 10 kA, a small frame's (ours, as DZK)
    for (const QStringList& row : rows) {
        const double in = Number(row[1], "rating_A");
        const double irMin = Number(row[2], "Ir_min_A");
        const double icu = Number(row[3], "Icu_kA");
        TTypDIS d{};
        const int num = int(records.size()) + 1;
        d.RefInterne.setText(row[0] + QString::number(in));
        d.RefCoupure.setText(row[0]);
        d.RefDecl.setText(QStringLiteral("TM"));
        d.Technologie = 5;
        d.Calibre = in;
        d.CaliBlocCoupure = in;
        for (int c = 1; c <= 11; ++c)
            d.CalibreDec.set(c, in);
        d.Poles.set(3 + 1, Bool8{1}); // 3P3D
        d.TypeDecl = 1;
        d.Tolerance_CC = 20;
        d.TolCrCC = 20;
        SetColumns(d.PdcNom, icu, 4);
        SetColumns(d.PdcIT, icu * 0.25, 4);
        SetColumns(d.Icu1TN, icu, 4);
        for (int c = 1; c <= 8; ++c)
            d.PdF.set(c, c <= 4 ? float(2.1 * icu) : 0.0f);
        d.Icn = float(icu);
        d.IrThMin = irMin;
        d.IrmgMin = d.IrmgMax = kMagnetic * in;
        d.CrbesDecl = num;
        d.CrbesI2t = num;
        d.CrbesIp = num;
        records.push_back(d);
        // Multiples of In: class 10 (IEC 60947-4-1), then the magnetic release with its tolerance.
        curves.push_back(Curve(num, d.RefInterne.text(), 0,
                               {{1.05, 7200}, {7.2, 4}, {kMagnetic * 0.8, 0.2}, {kMagnetic * 0.8 * 1.5, 0.005}}));
        const Points clearing = {{1.2, 7200}, {7.2, 10}, {kMagnetic * 1.2, 0.05}, {kMagnetic * 1.2 * 1.5, 0.01}};
        curves.push_back(Curve(num, d.RefInterne.text(), 1, clearing));
        AddLetThrough(curves, num, d.RefInterne.text(), FromBandEnergy(MouldedLetThrough(icu, kTimeToPeak), clearing, in));
    }
    SaveCatalogue(out + "/DiziMoteurs.dmt", Header(".dmt", "Disjoncteurs moteurs DIZI"), Bytes(records));
    Save(out + "/DiziMoteurs.crb", Bytes(curves));
}

double ConventionalTime(double in)
{
    if (in <= 63)
        return 3600;
    if (in <= 160)
        return 7200;
    if (in <= 400)
        return 10800;
    return 14400;
}

double I2Factor(double in)
{
    if (in <= 4)
        return 2.1;
    if (in < 16)
        return 1.9;
    return 1.6;
}

// gG fuses: three operating-time segments per fuse and the curve pair.
void GgFuses(const QString& src, const QString& out)
{
    const Rows rows = ReadTable(src + "/gg_fuses.tsv", 3);
    struct Published {
        double in, m5, m04;
    };
    std::vector<Published> published;
    for (const QStringList& r : rows)
        if (!r[1].trimmed().isEmpty())
            published.push_back({Number(r[0], "rating_A"), Number(r[1], "I_5s_A") / Number(r[0], "rating_A"),
                                 Number(r[2], "I_0.4s_A") / Number(r[0], "rating_A")});
    std::vector<TTypgG> records;
    std::vector<TDataCourbe> curves;
    for (const QStringList& r : rows) {
        const double in = Number(r[0], "rating_A");
        const Published* near = &published.front();
        for (const Published& p : published)
            if (std::fabs(p.in - in) < std::fabs(near->in - in))
                near = &p;
        const double i5 = r[1].trimmed().isEmpty() ? near->m5 * in : Number(r[1], "I_5s_A");
        const double i04 = r[2].trimmed().isEmpty() ? near->m04 * in : Number(r[2], "I_0.4s_A");
        const double i2 = I2Factor(in) * in;
        const std::vector<std::pair<double, double>> pts = {
            {i2, ConventionalTime(in)}, {i5, 5}, {i04, 0.4}, {20 * in, 0.01}};
        TTypgG f{};
        f.RefInterne.setText(QStringLiteral("DZG%1").arg(in));
        f.Nom.setText(QStringLiteral("gG %1 A").arg(in));
        f.Calibre = in;
        f.I2 = i2;
        // The least rated breaking capacity of gG fuse-links for industrial use, 50 kA,
        // on the columns up to 415 V (as the breakers); none above.
        for (int c = 1; c <= 6; ++c)
            f.Icu.set(c, c <= 4 ? 50.0 : 0.0);
        for (int k = 1; k <= 3; ++k) {
            const auto [x1, t1] = pts[size_t(k - 1)];
            const auto [x2, t2] = pts[size_t(k)];
            const float e = float(std::log(t2 / t1) / std::log(x2 / x1));
            f.Exp.set(k, e);
            f.Fact.set(k, float(t1 / std::pow(x1, double(e))));
            f.Id_In.set(k, float(x2 / in));
        }
        records.push_back(f);
        std::vector<std::pair<double, double>> lower;
        for (const auto& [x, t] : pts)
            lower.emplace_back(x * 0.8, t);
        // Found by their name (the rating); numbered like the fuse in its file,
        // as every curve of a protection is.
        const QString nom = QString::number(in, 'g', 15);
        const int num = int(records.size());
        curves.push_back(Curve(num, nom, 0, lower));
        curves.push_back(Curve(num, nom, 1, pts));
    }
    SaveCatalogue(out + "/DiziGG.fsb", Header(".fsb", "Fusibles gG DIZI"), Bytes(records));
    Save(out + "/DiziGG.crb", Bytes(curves));
}

// Switches and residual-current devices. A switch-disconnector withstands at
// least 12 Ie for 1 s (the product standard's least rated short-time current);
// the making capacity is not published and stays 0, as do the
// residual-current devices' withstand figures.
void Switches(const QString& src, const QString& out)
{
    const Rows rows = ReadTable(src + "/switches.tsv", 6);
    std::vector<TTypInter> records;
    for (const QStringList& row : rows) {
        const double residual = row[3].trimmed().isEmpty() ? 0 : Number(row[3], "residual_mA");
        const bool selective = row[4].trimmed() == u"S";
        const double fuseMin = row[5].trimmed().isEmpty() ? 0 : Number(row[5], "fuse_min_A");
        for (double in : Numbers(row[1], "ratings_A")) {
            TTypInter s{};
            s.RefInterne.setText(row[0] + QString::number(in));
            s.RefCoupure.setText(row[0]);
            s.Fonction = 1;
            s.Calibre = in;
            for (int c = 1; c <= 11; ++c)
                s.CalibreDecl.set(c, in);
            s.NbPole = std::uint8_t(Number(row[2], "poles"));
            s.IsCoupVis = true;
            // A four-pole device breaks the neutral with the phases, a two-pole one with its phase.
            s.IsCoupOmni = s.NbPole == 4 || s.NbPole == 2;
            if (fuseMin > 0) {
                // A fuse-switch: its bases take fuse-links from the smallest up to its rating.
                s.CalMingG = fuseMin;
                s.CalMinaM = fuseMin;
                s.CalMaxNe = in;
            }
            if (residual <= 0)
                s.TIcw.set(1, TIcwPoint{1.0f, float(12 * in / 1000)});
            if (residual > 0) {
                s.TypeDDR = 1; // built in (2 would be a separate device)
                s.IDiffMin = residual;
                s.IDiffMax = residual;
                s.TempoMin = std::int16_t(selective ? 130 : 0);
                s.TempoMax = std::int16_t(selective ? 500 : 300);
                s.TypeDifferentiel = 1;
            }
            records.push_back(s);
        }
    }
    SaveCatalogue(out + "/DiziInter.itr", Header(".itr", "Interrupteurs DIZI"), Bytes(records));
}

// Busbar trunking: every figure from the bars of a type.
// - resistances: IEC 60028 / IEC 60889 resistivities at 20 °C (copper
//   0.017241, aluminium 0.028264 Ω mm²/m); the second and third temperature
//   cases at 1.25 and 1.5 times (the cables' conventions);
// - reactance of two flat bars face to face, width w, thickness t, gap d:
//   L' = µ0 (d + 2t/3) / w per loop metre, the bars of a phase in parallel;
//   the protective bar lies outside the stack (its loop taken twice the phases');
// - short-time withstand for 1 s by the adiabatic rule of IEC 60949,
//   k = K √ln((θf + β)/(θi + β)) from 90 °C to 200 °C (copper K 226, β 234.5;
//   aluminium K 148, β 228); the peak withstand n × Icw with the ratio n of
//   IEC 61439-1 Table 7 (1.5, 1.7, 2.0, 2.1, 2.2).
void Trunking(const QString& src, const QString& out)
{
    constexpr double kPi = 3.141592653589793;
    constexpr double kMu0 = 4e-7 * kPi;
    constexpr double kGapMm = 0.5; // insulation between the bars of the sandwich
    const Rows rows = ReadTable(src + "/busbar_trunking.tsv", 6);
    std::vector<TTypKan> records;
    for (const QStringList& row : rows) {
        const int metal = int(Number(row[1], "metal"));
        if (metal != 1 && metal != 2)
            throw std::runtime_error("metal must be 1 (copper) or 2 (aluminium)");
        const double rating = Number(row[2], "rating_A");
        const double bars = Number(row[3], "bars");
        const double t = Number(row[4], "thickness_mm");
        const double w = Number(row[5], "width_mm");
        const double s = bars * t * w;       // mm² of a phase, and of the neutral
        const double sPe = s / 2;
        const double rho = metal == 1 ? 0.017241 : 0.028264;
        const double r20 = rho / s * 1000;   // Ω/km, that is mΩ/m
        const double r20Pe = rho / sPe * 1000;
        const double loop = 2 * kPi * 50 * kMu0 * (kGapMm + 2 * t / 3) / w / bars * 1000; // Ω/km
        const double bigK = metal == 1 ? 226 : 148, beta = metal == 1 ? 234.5 : 228;
        const double k = bigK * std::sqrt(std::log((200 + beta) / (90 + beta)));
        const double icw = k * s / 1000;     // kA for 1 s
        const double icwPe = k * sPe / 1000;
        const double n = icw <= 5 ? 1.5 : icw <= 10 ? 1.7 : icw <= 20 ? 2.0 : icw <= 50 ? 2.1 : 2.2;
        TTypKan r{};
        const QString name = row[0] + QString::number(rating);
        r.Famille.setText(name);
        r.RefInterne.setText(name);
        r.met_con = std::uint8_t(metal);
        r.Calibre = rating;
        r.Iadm = rating;
        r.k_pse_ct = r.k_pse_ve = 1; // rated in every position
        r.i2t_ph = r.i2t_ne = float(icw * icw);
        r.i2t_pe = float(icwPe * icwPe);
        r.ip_ph = float(n * icw);
        r.fnc = 2;
        const float phase[3] = {float(r20), float(1.25 * r20), float(1.5 * r20)};
        const float pe[3] = {float(r20Pe), float(1.25 * r20Pe), float(1.5 * r20Pe)};
        r.R0Ph = phase[0], r.R0PhPh = 2 * phase[0], r.R0PhN = 2 * phase[0], r.R0PhPe = phase[0] + pe[0];
        r.R1Ph = phase[1], r.R1PhPh = 2 * phase[1], r.R1PhN = 2 * phase[1], r.R1PhPE = phase[1] + pe[1];
        r.R2PhPh = 2 * phase[2], r.R2PhN = 2 * phase[2], r.R2PhPe = phase[2] + pe[2];
        r.XPh = float(loop / 2), r.XPhPh = float(loop), r.XPhN = float(loop), r.XPhPE = float(2 * loop);
        r.T1 = 1, r.ICW1 = float(icw);
        r.TNC = 0, r.TNS = 1, r.TT = 1, r.IT = 1; // no PEN bar
        records.push_back(r);
    }
    SaveCatalogue(out + "/DiziCanalis.kan", Header(".kan", "Canalisations prefabriquees DIZI"), Bytes(records));
}

void Steps(const QString& src, const QString& out)
{
    const Rows rows = ReadTable(src + "/steps.tsv", 4);
    std::vector<TFileCrans> records;
    for (const QStringList& row : rows) {
        TFileCrans r{};
        r.IDFabricant.setText(QStringLiteral("DIZI"));
        r.IDFichDisj = std::int16_t(Number(row[0], "id"));
        r.ModeReglage = std::uint8_t(Number(row[1], "mode"));
        r.Unite.setText(row[2]);
        if (row[3].size() > 150)
            throw std::runtime_error("step values longer than 150 characters");
        r.ChampCrans.setText(row[3]);
        records.push_back(r);
    }
    Save(out + "/Crans2014.cra", Bytes(records));
}

} // namespace

// The HV fuse table of the supplies' HV protection: one curve record per
// rating, the rating as the record's name, in the base's folder Crb.
void HvFuses(const QString& src, const QString& out)
{
    std::vector<TDataCourbe> records;
    int num = 0;
    for (const QStringList& row : ReadTable(src + "/hv_fuses.tsv", 1)) {
        TDataCourbe r{};
        r.Num = ++num;
        r.Nom.setText(row.at(0).trimmed());
        records.push_back(r);
    }
    QDir().mkpath(out + "/Crb");
    Save(out + "/Crb/HT-IEC60282.fsh", Bytes(records));
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <catalogue folder>\n", argv[0]);
        return 2;
    }
    const QString src = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    try {
        QDir().mkpath(out);
        Modular(src, out, "modular_breakers.tsv", "DiziModulaires", "Disjoncteurs modulaires DIZI");
        Modular(src, out, "modular_breakers_25ka.tsv", "DiziModulaires25kA", "Disjoncteurs modulaires DIZI 25 kA");
        Moulded(src, out, "moulded_breakers.tsv", "DiziBoitiers", "Disjoncteurs boitier moule DIZI");
        Moulded(src, out, "compact_breakers.tsv", "DiziCompacts", "Disjoncteurs compacts DIZI");
        MotorBreakers(src, out);
        GgFuses(src, out);
        Switches(src, out);
        Trunking(src, out);
        Steps(src, out);
        HvFuses(src, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
