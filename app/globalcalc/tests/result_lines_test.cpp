/*
 * Checks the text of the result lines against references built on the spot: printf's own output
 * for single figures, and QString templates filled with the same arguments for whole lines. One
 * table of awkward doubles serves both the figure test and the currents line. The figure test then
 * sweeps a far larger set, where mismatches are counted and the count must end at zero. The last
 * test spells its expected lines out in full, because there the decimal separator itself changes.
 */
#include "globalcalc/result_lines.h"

#include <QString>
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cmath>
#include <limits>
#include <vector>

using namespace fer;

namespace {

const std::vector<double>& Figures()
{
    // The values sit where %g changes its form. 0.0001 still prints as a decimal while 1e-5 takes
    // an exponent, and at five digits 99999.4 gives 99999 but 99999.5 rounds up to 1e+05. 0.125
    // and 0.375 are exact in binary, hence true ties at two digits: 0.12 and 0.38.
    static const std::vector<double> values = {
        0.0, -0.0, 1.0, -1.0, 0.5, 12.74, 12.745, 12.755, 99999.5, 99999.4, 123456.0, 1e5, 1e-5, 1.2345e-05,
        0.00012345, 0.0001, 9.99995, 9.99994999, 1.25e6, -273.15, 0.125, 0.375, 2.5, 3.5, 1e22, 1e-300,
        4.9e-324, DBL_MAX, -DBL_MAX, double(3.4028235e38f), double(0.1f), double(12.74f), double(16.0f),
        double(1.6981f), double(0.1699f), 0.37, 0.005, 0.015, 0.995, 9.5, 95.0, 0.95, 1.0 / 3.0, 2.0 / 3.0,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
    return values;
}

QString G(int precision, int width, double value)
{
    QString out;
    AppendG(out, value, precision, width);
    return out;
}

} // namespace

// Every figure of a table (ties, exponents, limits, subnormals, signs, floats
// widened, the non-finite ones) written as printf writes it.
TEST(ResultLines, EachFigureIsWrittenAsPrintfWritesIt)
{
    for (double v : Figures()) {
        SCOPED_TRACE(QString::asprintf("%.17g", v).toStdString());
        // Comparing texts, not numbers, lets NaN match itself and keeps -0 apart from 0.
        EXPECT_EQ(G(5, 8, v), QString::asprintf("%8.5g", v));
        EXPECT_EQ(G(2, 0, v), QString::asprintf("%.2g", v));
        EXPECT_EQ(G(5, 0, v), QString::asprintf("%.5g", v));
        EXPECT_EQ(G(3, 40, v), QString::asprintf("%40.3g", v)) << "a width past one run of blanks";
    }
    // Sweeps: binary fractions (exact ties at every scale), floats widened as
    // the records hold them, and pseudo-random values over many magnitudes.
    int differ = 0;
    // Each mismatch is counted, but only the first nine are printed, so a broken formatter does
    // not flood the log.
    const auto check = [&](double v) {
        for (int precision : {2, 5})
            if (G(precision, 8, v) != QString::asprintf("%8.*g", precision, v) && ++differ < 10)
                ADD_FAILURE() << QString::asprintf("%.17g at %d digits", v, precision).toStdString();
    };
    for (int i = -4000; i <= 4000; ++i)
        for (double scale : {1.0 / 64, 1.0 / 8, 1.0, 1e3, 1e5, 1e-4}) {
            check(i * scale);
            check(double(float(i * scale * 1.01)));
        }
    // A xorshift generator with a fixed seed, so each run tries the same values. The state must
    // not start at zero, or it would stay there.
    uint64_t state = 88172645463325252ull;
    for (int i = 0; i < 50000; ++i) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        const double unit = double(state >> 11) / double(1ull << 53);
        // The top 53 bits give a fraction in [0, 1), scaled by a power of two from -40 to 39; an
        // odd state makes it negative. A remainder of 45 gives exponent 5, hence a magnitude below
        // 32.
        check(std::ldexp(unit, int(state % 80) - 40) * ((state & 1) ? -1 : 1));
    }
    EXPECT_EQ(differ, 0);
}

// The lines as the dialog has always written them, names with a
// per-cent sign, empty fields and a battery supply among them.
TEST(ResultLines, EachLineReadsAsBefore)
{
    struct Names {
        QString style, rep;
    };
    const std::vector<Names> names = {{"Divers", "C3"},     {"Moteur", "C3074"}, {"", ""},
                                      {"Eclair.", "C%1"},   {"St%2yle", "X"},    {"100%", "C 1%"},
                                      {"Prises", "`C9`"}};
    for (const Names& n : names)
        for (int contents : {0, 3, 255}) {
            // Both names go in through one arg call, then the number takes the lowest marker left.
            // With the name C%1 and contents 3 the reference therefore reads C3 and keeps its %3,
            // and the builder must return that same text.
            EXPECT_EQ(CircuitHeaderLine(n.style, n.rep, contents),
                      QStringLiteral("Circuit %1: `%2` Contenu: %3.").arg(n.style, n.rep).arg(contents));
        }
    for (int base : {0, 15, 255})
        for (int uc : {0, 7})
            EXPECT_EQ(ProtectionBasesLine(base, uc), QStringLiteral("Prot.Base: %1 Prot.UC: %2.").arg(base).arg(uc));

    const auto g = [](double v) { return QString::asprintf("%8.5g", v); };
    for (double rating : {16.0, 6.0, 1250.0, 0.5})
        for (const QString& family : {QString(), QStringLiteral("DZ"), QStringLiteral("%1")})
            EXPECT_EQ(ProtectionLine(family, QStringLiteral("CX"), QString(), rating),
                      QStringLiteral("Protection: %1%2%3 Calibre: %4A.")
                          .arg(family, QStringLiteral("CX"), QString(), g(rating)));
    for (double v : Figures())
        EXPECT_EQ(CurrentsLine(v, 13.0, v / 3),
                  QStringLiteral("Ib: %1A InSur: %2A InCC: %3A.").arg(g(v), g(13.0), g(v / 3)));

    // Two significant digits: 12.5 is a tie and prints as 12, 0.004999 prints as 0.005.
    for (float drop : {0.37f, 0.0f, 12.5f, 0.004999f})
        for (bool battery : {false, true}) {
            const QString du = QString::asprintf("%.2g", double(drop));
            const QString cable = QStringLiteral("5G1.5"), neutre = QStringLiteral("1x1.5"), pe = QStringLiteral("G"),
                          critere = QStringLiteral("Iz%1");
            // One arg call fills all the fields, so the %1 inside the criterion stays as text. A
            // battery line leaves the neutral out even though one is passed.
            const QString expected =
                battery ? QStringLiteral("ΔU: %1% Câble: %2 PE: %3 Critère: %4.").arg(du, cable, pe, critere)
                        : QStringLiteral("ΔU: %1% Câble: %2 Neutre: %3 PE: %4 Critère: %5.")
                              .arg(du, cable, neutre, pe, critere);
            EXPECT_EQ(DropLine(drop, cable, neutre, pe, critere, battery), expected);
        }
}

// With a decimal comma (a French window) every figure and designation of a
// line takes it, the rest of the texts as they stand.
TEST(ResultLines, TheFiguresAndDesignationsTakeTheWindowsDecimalSeparator)
{
    const QChar comma(u',');
    struct Case {
        QString line, expected;
    } cases[] = {
        {CurrentsLine(12.7357, 13, 130, comma), QStringLiteral("Ib:   12,736A InSur:       13A InCC:      130A.")},
        {ProtectionLine("DZCX", "", "", 2.5, comma), QStringLiteral("Protection: DZCX Calibre:      2,5A.")},
        {DropLine(1.88, "3G2.5", "", "1G2.5", "Ib/Iz", false, comma),
         QStringLiteral("ΔU: 1,9% Câble: 3G2,5 Neutre:  PE: 1G2,5 Critère: Ib/Iz.")},
        {DropLine(0.5, "4X1.5+1G1.5", "", "", "C.55", true, comma),
         QStringLiteral("ΔU: 0,5% Câble: 4X1,5+1G1,5 PE:  Critère: C.55.")},
        // A point stays where the window's separator is one.
        {CurrentsLine(12.7357, 13, 130), QStringLiteral("Ib:   12.736A InSur:       13A InCC:      130A.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line.toStdString(), c.expected.toStdString());
}
