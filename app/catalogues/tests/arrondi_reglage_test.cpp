#include "catalogues/arrondi_reglage.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>

namespace fer {
namespace {

// The rounding as it was first written: the decimals of the value printed
// with five decimals, its trailing zeros removed by a regular expression.
double ArrondiReglageReference(int kind, double value, double refA, double refB)
{
    const auto decimals = [](const QString& text) {
        const int dot = text.indexOf(u'.');
        const int exp = text.indexOf(u'e', 0, Qt::CaseInsensitive);
        if (dot < 0)
            return 0;
        return (exp > dot ? exp : int(text.size())) - dot - 1;
    };
    if (!std::isfinite(value))
        return value;
    if (kind == 1 || kind == 6 || kind == 10 || kind == 17)
        return ArrondiPuissance10(-7, 0, value);
    const double v = ArrondiPuissance10(-5, 0, value);
    const int d = decimals(QString::number(v, 'f', 5).remove(QRegularExpression(QStringLiteral("0+$"))));
    if (!(refA > 0))
        return v;
    int c = decimals(QString::number(refA, 'g', 5));
    if (refB > 0) {
        int cb = decimals(QString::number(refB, 'g', 5));
        if (cb == 0)
            cb = c;
        c = std::max(c, cb);
    }
    return c < d ? ArrondiPuissance10(-c, 2, v) : v;
}

// Settings from 0 to 10,000 A in steps that land on and between the
// references' decimals, against references of 0 to 4 decimals: every rounding
// comes out bit for bit as before.
TEST(ArrondiReglage, RoundsEverySettingAsTheReferenceForm)
{
    const double refs[] = {0, 1, 0.5, 0.25, 0.125, 0.0625, 10, 100, 0.1, 0.01, 12.5, 1.6};
    for (int kind : {2, 7, 15})
        for (double refA : refs)
            for (double refB : {0.0, 0.01, 2.5})
                for (int i = 0; i <= 250; ++i) {
                    const double value = i * 40.0001137 + (i % 7) * 0.1 + (i % 3) * 0.00001;
                    const double got = ArrondiReglage(kind, false, value, refA, refB);
                    const double want = ArrondiReglageReference(kind, value, refA, refB);
                    ASSERT_EQ(got, want) << kind << " " << value << " " << refA << " " << refB;
                }
    for (double v : {0.0, 10.0, 100.0, 0.00005, 0.000004, 1e-9, 63.0, 63.5, 6.25})
        EXPECT_EQ(ArrondiReglage(2, false, v, 0.001, 0), ArrondiReglageReference(2, v, 0.001, 0)) << v;
}

// Values of every size and sign, and references whose five significant
// digits print in exponent form or round away decimals, each asked for
// several times in turn: still bit for bit as the reference form.
TEST(ArrondiReglage, EdgeValuesAndRepeatedReferencesRoundAsTheReferenceForm)
{
    const double values[] = {-63.123456, -0.000015, 0.000015, 0.1 + 0.2, 1.000005, 2.675, 99999.999995,
                             123456789.123456, 999999999.99999, 1e9 + 0.5, 3.5e12, 1e300, -1e20};
    const double refs[] = {1e-5, 1.5e-5, 0.00012345, 123456, 1.5e6, 9.99995, 0.333333, 2.675, 1e300, 63};
    for (int round = 0; round < 3; ++round)
        for (double refA : refs)
            for (double refB : {0.0, 1e-5, 123456.0, 0.333333})
                for (double value : values)
                    ASSERT_EQ(ArrondiReglage(2, false, value, refA, refB),
                              ArrondiReglageReference(2, value, refA, refB))
                        << value << " " << refA << " " << refB;
}

} // namespace
} // namespace fer
