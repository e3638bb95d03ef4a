/*
 * Checks a supply's entered numbers against a static table that pairs each field of the record
 * with a reader, a test and the French text of its range. SourceInputFault walks that table in
 * order and stops at the first value that fails, which it returns with the field's name and
 * expected range. SourceInputFaultText then turns that result into the message shown to the
 * designer. Nothing is corrected or written back: the record is only read, and the one thing kept
 * between calls is the constant table.
 */
#include "sources/source_values_check.h"

#include "records/rec_source.h"

#include <cmath>
#include <vector>

namespace fer {

namespace {

// The table stores the addresses of these range texts, so they must stay objects that live as long
// as it does.
const QString kPositif = QStringLiteral("≥ 0");
const QString kNatures = QStringLiteral("de 0 à 10");

// The isfinite test is what stops +INF, which would pass v >= 0. Zero is accepted.
bool Positif(double v) { return std::isfinite(v) && v >= 0; }
// For values that may be negative: only NaN and the infinities fail.
bool Fini(double v) { return std::isfinite(v); }
// The natures of the supply list: 1 transformer ... 10 UPS incomer (0 none chosen).
bool Nature(double v) { return v >= 0 && v <= 10; }

const QString kFini = QStringLiteral("un nombre fini");
// The earthing systems of the list: 1 IT without neutral, 2 TT, 3 TN, 4 IT with neutral.
const QString kSchemas = QStringLiteral("de 1 à 4");
// NaN fails without a test of its own, since every comparison with it is false.
bool EarthingSystem(double v) { return v >= 1 && v <= 4; }
// A low-voltage network: up to 1500 V (direct current).
const QString kTension = QStringLiteral("de 1 à 1500 V");
// A voltage of 0 fails here, which is why the field is only checked once a nature is chosen.
bool LowVoltage(double v) { return v >= 1 && v <= 1500; }
// A percentage of the nominal voltage.
const QString kPourcent = QStringLiteral("de 0 à 100 %");
bool Percentage(double v) { return std::isfinite(v) && v >= 0 && v <= 100; }

// One row of the table. The readers are plain function pointers, so the lambdas that fill them
// must capture nothing.
struct TRange {
    const char* field;
    double (*value)(const TRecSource&);
    bool (*valid)(double);
    const QString* expected;
    // Checked only once the supply's nature is chosen (a supply not filled in
    // yet has neither an earthing system nor a voltage).
    bool onceChosen = false;
};

// The name is used both as text and as member access, so the reported field is the one read.
// Values of any numeric type reach the tests as double.
#define SOURCE_FIELD(name, check, expected) \
    {#name, [](const TRecSource& r) { return double(r.name); }, check, &expected}
#define CHOSEN_SOURCE_FIELD(name, check, expected) \
    {#name, [](const TRecSource& r) { return double(r.name); }, check, &expected, true}

const std::vector<TRange>& Ranges()
{
    // Built on the first call, then shared. The order of the rows decides which fault is reported
    // when several values are wrong.
    static const std::vector<TRange> ranges = {
        CHOSEN_SOURCE_FIELD(Schema, EarthingSystem, kSchemas),
        CHOSEN_SOURCE_FIELD(UTransfo, LowVoltage, kTension),
        SOURCE_FIELD(UaVide, Positif, kPositif),
        SOURCE_FIELD(PccHTMax, Positif, kPositif),
        SOURCE_FIELD(PccHTMin, Positif, kPositif),
        SOURCE_FIELD(DuOrigine, Percentage, kPourcent),
        SOURCE_FIELD(NatSource, Nature, kNatures),
        SOURCE_FIELD(UccOuXd, Percentage, kPourcent),
        SOURCE_FIELD(Xo, Fini, kFini),
        SOURCE_FIELD(PSource, Positif, kPositif),
        SOURCE_FIELD(KTG, Positif, kPositif),
        SOURCE_FIELD(KNG, Positif, kPositif),
        SOURCE_FIELD(SPHG, Positif, kPositif),
        SOURCE_FIELD(SNEG, Positif, kPositif),
        SOURCE_FIELD(STG, Positif, kPositif),
        SOURCE_FIELD(PrixGen, Fini, kFini),
        SOURCE_FIELD(R0PhPhG, Positif, kPositif),
        SOURCE_FIELD(R1PhPhG, Positif, kPositif),
        SOURCE_FIELD(XPhPhG, Fini, kFini),
        SOURCE_FIELD(XPhG, Fini, kFini),
        SOURCE_FIELD(R0PhNG, Positif, kPositif),
        SOURCE_FIELD(R1PhNG, Positif, kPositif),
        SOURCE_FIELD(XPhNG, Fini, kFini),
        SOURCE_FIELD(XPhNGMin, Fini, kFini),
        SOURCE_FIELD(TFoncHTMax, Positif, kPositif),
        SOURCE_FIELD(TFoncHTMin, Positif, kPositif),
        SOURCE_FIELD(SToNeutre, Positif, kPositif),
        SOURCE_FIELD(IBNeutre, Positif, kPositif),
        SOURCE_FIELD(KDesequil, Positif, kPositif),
        SOURCE_FIELD(R1PhPeG, Positif, kPositif),
        SOURCE_FIELD(XPhPeG, Fini, kFini),
        SOURCE_FIELD(Ip1SecHT, Positif, kPositif),
        SOURCE_FIELD(n1SecHT, Fini, kFini),
        SOURCE_FIELD(IkForIcu, Positif, kPositif),
        SOURCE_FIELD(Ip3SecHT, Positif, kPositif),
        SOURCE_FIELD(nSecHT, Fini, kFini),
        SOURCE_FIELD(Spo, Positif, kPositif),
        SOURCE_FIELD(ResTerre, Positif, kPositif),
        SOURCE_FIELD(R0PhPeG, Positif, kPositif),
        SOURCE_FIELD(XPhPeMinG, Fini, kFini),
        SOURCE_FIELD(RatioIn, Positif, kPositif),
        SOURCE_FIELD(InConso, Positif, kPositif),
        SOURCE_FIELD(ContribMot, Positif, kPositif),
        SOURCE_FIELD(Ip2SecHT, Positif, kPositif),
        SOURCE_FIELD(n2SecHT, Fini, kFini),
        SOURCE_FIELD(KCompl, Positif, kPositif),
    };
    return ranges;
}

#undef SOURCE_FIELD
#undef CHOSEN_SOURCE_FIELD

} // namespace

std::optional<TSourceInputFault> SourceInputFault(const TRecSource& rec)
{
    for (const TRange& r : Ranges()) {
        // Schema and UTransfo are skipped at nature 0. With nature 1, Schema 3 and UTransfo 0, the
        // result is UTransfo, 0, "de 1 à 1500 V".
        if (r.onceChosen && rec.NatSource == 0)
            continue;
        const double v = r.value(rec);
        if (!r.valid(v))
            return TSourceInputFault{QString::fromLatin1(r.field), v, *r.expected};
    }
    return std::nullopt;
}

QString SourceInputFaultText(const QString& supply, const TSourceInputFault& f)
{
    // Six significant digits: 1234567 reads 1.23457e+06. NaN and the infinities get fixed
    // spellings.
    const QString value = std::isnan(f.value)   ? QStringLiteral("NaN")
                          : std::isinf(f.value) ? (f.value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"))
                                                : QString::number(f.value, 'g', 6);
    // The four texts go in with one arg call, so a "%2" inside a supply's name is not taken for a
    // placeholder.
    return QStringLiteral("Valeur impossible de la source %1 : %2 = %3 (attendu : %4), la source et ce qu'elle "
                          "alimente ne sont pas calculés")
        .arg(supply, f.field, value, f.expected);
}

} // namespace fer
