// A plain, term-by-term evaluation of the IEEE 1584-2018 model, written apart
// from the engine, with its coefficients read from the published tables
// (data/ieee1584-2018-coefficients.tsv).
#pragma once

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ref2018 {

// Works out an arc-flash result with plain formulas, so that the tests have expected values to
// hold against the engine. Load turns the coefficient file into one Coefficients per electrode
// configuration, and Evaluate takes one of them with the inputs of a case. Evaluate gets arcing
// currents at 0.6, 2.7 and 14.3 kV, interpolates to the real voltage, asks the caller for the
// clearing time of that current, and only then can compute energy and boundary. It does so twice,
// for the full and the reduced arcing current.
struct Coefficients {
    double arc[3][10];                                     // Table 1 rows at 0.6, 2.7, 14.3 kV
    double var[7];                                         // Table 2
    double energy[3][13];                                  // Tables 3, 4, 5
    double typical[3] = {0, 0, 0}, shallow[3] = {0, 0, 0}; // Table 7
    double a = 0, b = 0;
    bool inBox = false;
};

// Entries come into being on first use of a configuration name, so rows and sections may stand in
// any order. A missing cell or one that is not a number throws from num.
inline std::map<std::string, Coefficients> Load(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::map<std::string, Coefficients> all;
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            section = line;
            // The column titles must be consumed here, or the next pass would try to parse them as
            // numbers.
            std::getline(in, line); // header row
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t'))
            cells.push_back(cell);
        auto num = [&](size_t i) { return std::stod(cells.at(i)); };
        if (section == "[table1_arcing_current]") {
            const double v = num(1);
            // The limits only need to separate the three table voltages: 0.6 gives row 0, 2.7 row
            // 1 and 14.3 row 2.
            const int row = v < 1 ? 0 : v < 3 ? 1 : 2;
            for (int k = 0; k < 10; ++k)
                all[cells[0]].arc[row][k] = num(2 + k);
        } else if (section == "[table2_arcing_current_variation]") {
            for (int k = 0; k < 7; ++k)
                all[cells[0]].var[k] = num(1 + k);
        } else if (section.rfind("[table3", 0) == 0 || section.rfind("[table4", 0) == 0 ||
                   section.rfind("[table5", 0) == 0) {
            // Character 6 is the table's digit, so "[table4" gives '4' - '3' = row 1.
            const int row = section[6] - '3';
            for (int k = 0; k < 13; ++k)
                all[cells[0]].energy[row][k] = num(1 + k);
        } else if (section == "[table7_enclosure_correction]") {
            // This table has the box type first and the configuration second, unlike the others.
            Coefficients& c = all[cells[1]];
            double* b = cells[0] == "Typical" ? c.typical : c.shallow;
            for (int k = 0; k < 3; ++k)
                b[k] = num(2 + k);
        }
    }
    // The constants serve the size conversion in EnclosureFactor. Open-air configurations keep b =
    // 0, which is never divided by because inBox stays false.
    all["VCB"].a = 4;
    all["VCB"].b = 20;
    all["VCBB"].a = 10;
    all["VCBB"].b = 24;
    all["HCB"].a = 10;
    all["HCB"].b = 22;
    for (const char* box : {"VCB", "VCBB", "HCB"})
        all[box].inBox = true;
    return all;
}

struct Inputs {
    std::string config;
    double v, ibf, gap, d, h, w, depth; // kV, kA, mm
};

// Units are kA, ms, J/cm2 and mm, in that order.
struct CaseResult {
    double iarc = 0, tMs = 0, energy = 0, boundary = 0;
};

struct Result {
    double iarc600 = 0, cf = 0;
    CaseResult full, reduced;
};

// Used alike for currents, energies and boundaries. x1 is the line through the 0.6 and 2.7 kV
// values, x2 the one through 2.7 and 14.3 kV, and x3 blends them: at 1.0 kV x1 weighs 1.7 / 2.1 =
// 0.81. At 2.7 kV x3 equals x2, so there is no jump.
inline double Interp(double x600, double x2700, double x14300, double v, double lv)
{
    if (v <= 0.6)
        return lv;
    const double x1 = (x2700 - x600) / 2.1 * (v - 2.7) + x2700;
    const double x2 = (x14300 - x2700) / 11.6 * (v - 14.3) + x14300;
    const double x3 = (x1 * (2.7 - v) + x2 * (v - 0.6)) / 2.1;
    return v <= 2.7 ? x3 : x2;
}

inline double RowCurrent(const double* k, double i, double g)
{
    const double poly = k[3] * std::pow(i, 6) + k[4] * std::pow(i, 5) + k[5] * std::pow(i, 4) + k[6] * std::pow(i, 3) +
                        k[7] * std::pow(i, 2) + k[8] * i + k[9];
    return std::pow(10.0, k[0] + k[1] * std::log10(i) + k[2] * std::log10(g)) * poly;
}

// The same seven coefficients as a RowCurrent polynomial, but each one power higher, from 7 down
// to 1.
inline double Denominator(const double* k, double i)
{
    return k[3] * std::pow(i, 7) + k[4] * std::pow(i, 6) + k[5] * std::pow(i, 5) + k[6] * std::pow(i, 4) +
           k[7] * std::pow(i, 3) + k[8] * std::pow(i, 2) + k[9] * i;
}

// ia enters the linear term and ib the logarithm. They are equal at the interpolation voltages and
// differ only up to 600 V. t is in ms, and a current of zero or less gives 0 because its logarithm
// does not exist.
inline double Energy(const double* k, double g, double i, double d, double ia, double ib, double cf, double t)
{
    if (ib <= 0)
        return 0;
    return 12.552 / 50.0 * t *
           std::pow(10.0, k[0] + k[1] * std::log10(g) + k[2] * ia / Denominator(k, i) + k[10] * std::log10(i) +
                              k[11] * std::log10(d) + k[12] * std::log10(ib) + std::log10(1.0 / cf));
}

// The energy equation solved for distance. Putting the result back into Energy as d gives 12.552 /
// 50 x 20 = 5.02 J/cm2, whatever t is.
inline double Boundary(const double* k, double g, double i, double ia, double ib, double cf, double t)
{
    if (ib <= 0)
        return 0;
    return std::pow(10.0, (k[0] + k[1] * std::log10(g) + k[2] * ia / Denominator(k, i) + k[10] * std::log10(i) +
                           k[12] * std::log10(ib) + std::log10(1.0 / cf) - std::log10(20.0 / t)) /
                              (-k[11]));
}

inline double EnclosureFactor(const Coefficients& c, const Inputs& in)
{
    if (!c.inBox)
        return 1.0;
    // A zero dimension means no shallow box. The voltage limit is strict, so 600 V is typical,
    // while a depth of exactly 203.2 mm is still shallow.
    const bool shallow =
        in.v < 0.6 && in.h < 508 && in.w < 508 && in.depth <= 203.2 && in.h * in.w != 0 && in.depth != 0;
    auto eq = [&](double dim, bool isHeight) {
        if (dim < 508)
            return shallow ? 0.03937 * dim : 20.0;
        if (dim < 660.4)
            return 0.03937 * dim;
        if (isHeight && in.config == "VCB")
            return dim < 1244.6 ? 0.03937 * dim : 49.0;
        const double x = dim < 1244.6 ? dim : 1244.6;
        // Width beyond 660.4 mm counts only in part, depending on voltage: VCB, 762 mm, 4.16 kV
        // gives (660.4 + 101.6 x 8.16 / 20) / 25.4 = 27.632 in.
        return (660.4 + (x - 660.4) * (in.v + c.a) / c.b) / 25.4;
    };
    const double ees = (eq(in.w, false) + eq(in.h, true)) / 2.0;
    const double* b = shallow ? c.shallow : c.typical;
    const double f = b[0] * ees * ees + b[1] * ees + b[2];
    return shallow ? 1.0 / f : f;
}

// timeOf: clearing time in s for a current in A (already multiplied by the
// current factor by the caller of the callback).
template <typename TimeOf>
Result Evaluate(const Coefficients& c, const Inputs& in, double factor, TimeOf timeOf)
{
    Result r;
    const double i600 = RowCurrent(c.arc[0], in.ibf, in.gap);
    const double i2700 = RowCurrent(c.arc[1], in.ibf, in.gap);
    const double i14300 = RowCurrent(c.arc[2], in.ibf, in.gap);
    double lv = 0;
    // Above 600 V lv stays 0, and Interp does not use it there.
    if (in.v <= 0.6)
        lv = 1.0 / std::sqrt(std::pow(0.6 / in.v, 2) *
                             (1.0 / (i600 * i600) - (0.36 - in.v * in.v) / (0.36 * in.ibf * in.ibf)));
    r.iarc600 = i600;
    r.cf = EnclosureFactor(c, in);
    double varCf = 0;
    for (int k = 0; k < 7; ++k)
        varCf += c.var[k] * std::pow(in.v, 6 - k);
    // Half the variation is taken off: varCf = 0.04 gives a factor of 0.98.
    const double f = 1 - 0.5 * varCf;
    auto fill = [&](CaseResult& cr, double s) {
        const double a = i600 * s, b = i2700 * s, cc = i14300 * s, l = lv * s;
        cr.iarc = Interp(a, b, cc, in.v, l);
        cr.tMs = timeOf(cr.iarc * 1000.0 * factor) * 1000.0;
        const double e[3] = {Energy(c.energy[0], in.gap, in.ibf, in.d, a, a, r.cf, cr.tMs),
                             Energy(c.energy[1], in.gap, in.ibf, in.d, b, b, r.cf, cr.tMs),
                             Energy(c.energy[2], in.gap, in.ibf, in.d, cc, cc, r.cf, cr.tMs)};
        // The 600 V current stays unreduced in both cases; only the final current l carries the
        // factor s.
        const double eLv = Energy(c.energy[0], in.gap, in.ibf, in.d, i600, l, r.cf, cr.tMs);
        cr.energy = Interp(e[0], e[1], e[2], in.v, eLv);
        const double bd[3] = {Boundary(c.energy[0], in.gap, in.ibf, a, a, r.cf, cr.tMs),
                              Boundary(c.energy[1], in.gap, in.ibf, b, b, r.cf, cr.tMs),
                              Boundary(c.energy[2], in.gap, in.ibf, cc, cc, r.cf, cr.tMs)};
        const double bLv = Boundary(c.energy[0], in.gap, in.ibf, i600, l, r.cf, cr.tMs);
        cr.boundary = Interp(bd[0], bd[1], bd[2], in.v, bLv);
    };
    fill(r.full, 1.0);
    fill(r.reduced, f);
    return r;
}

} // namespace ref2018
