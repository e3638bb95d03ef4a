/*
 * Tests a circuit's entered numbers against a table of ranges, and replaces infinities and NaNs
 * among its result numbers by 0. The range table pairs an accessor with a predicate and, for some
 * rows, a condition, and the first failing row becomes the fault that is then worded as a message.
 * The result fields are found by parsing the record's declaration texts into names and byte
 * offsets. Both tables are built at their first use and kept. A result scan first looks at the
 * exponent bits alone, and walks the named fields when that look finds something.
 */
#include "sizing/circuit_values_check.h"

#include "catalogues/puis_std.h"
#include "controls/declarations/record_declaration_texts.h"
#include "controls/record_declarations.h"
#include "records/rec_cir.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace fer {

namespace {

// The rows of the range table keep the addresses of these texts, not copies, so they must live as
// long as the table does.
const QString kPositif = QStringLiteral("≥ 0");
const QString kCosPhi = QStringLiteral("dans ]0 ; 1]");

// The finiteness test is needed for +infinity, which would satisfy v >= 0; a NaN already fails the
// comparison.
bool Positif(double v) { return std::isfinite(v) && v >= 0; }
// A voltage drop in percent of the nominal voltage.
const QString kPourcent = QStringLiteral("de 0 à 100 %");
bool Pourcent(double v) { return std::isfinite(v) && v >= 0 && v <= 100; }
// A correction factor of the current (temperature, neutral, expansion):
// beyond ten times the current, no installation.
const QString kFacteur = QStringLiteral("de 0 à 10");
bool Facteur(double v) { return std::isfinite(v) && v >= 0 && v <= 10; }
// Zero is refused here, unlike in the other checks, so a cos φ left at 0 is a fault.
bool CosPhiValide(double v) { return std::isfinite(v) && v > 0 && v <= 1; }

struct TRange {
    const char* field;
    double (*value)(const TRecCir&);
    bool (*valid)(double);
    // The address also identifies the kind of range: the direct-current case compares it with
    // &kCosPhi. A cos φ row pointing to another text of the same wording would no longer be
    // skipped.
    const QString* expected;
    bool (*applies)(const TRecCir&) = nullptr;     // none: always
    bool (*surelyValid)(const TRecCir&) = nullptr; // a yes without working the value out
};

// The number of a consumption text ("2.2kW" gives 2.2); 0 when it holds none.
double ConsumptionNumber(const TRecCir& rec)
{
    bool ok = false;
    const double v = TPuisStd::GetConso(rec.DataSais.Consommation.text()).trimmed().toDouble(&ok);
    // A text without a number counts as 0, which lies in the range, so an empty consumption is not
    // reported as a fault.
    return ok ? v : 0;
}

// A consumption text of digits, separators, spaces and ASCII letters but 'e'
// has no sign and no exponent: its number is finite and not negative, or none.
bool PlainConsumption(const TRecCir& rec)
{
    // A false from this loop is not a fault: it sends the text to the full conversion. "2.2kW"
    // takes the shortcut, while "-5" and "1e3" are converted and then judged.
    for (const char16_t c : rec.DataSais.Consommation.chars) {
        if (c == 0)
            return true;
        const bool digit = c >= u'0' && c <= u'9';
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!digit && c != u'.' && c != u',' && c != u' ' && (!letter || c == u'e' || c == u'E'))
            return false;
    }
    // Reached when the text fills its whole buffer and has no terminator.
    return true;
}

const std::vector<TRange>& Ranges()
{
    // The order of the rows decides which fault is reported when several values are wrong. The
    // initialisers are positional, hence the nullptr that holds the place of `applies` in the
    // consumption row. Forced sections and the forced rating count when their force flag is set,
    // and CosPhiD when the starting voltage drop is asked for.
    static const std::vector<TRange> ranges = {
        {"NbRecept", [](const TRecCir& r) { return double(r.DataSais.NbRecept); }, Positif, &kPositif},
        {"Consommation", ConsumptionNumber, Positif, &kPositif, nullptr, PlainConsumption},
        {"Longueur", [](const TRecCir& r) { return double(r.DataSais.Longueur); }, Positif, &kPositif},
        {"Dist1erRecep", [](const TRecCir& r) { return double(r.DataSais.Dist1erRecep); }, Positif, &kPositif},
        {"DUmax", [](const TRecCir& r) { return double(r.DataSais.DUmax); }, Pourcent, &kPourcent},
        {"KT", [](const TRecCir& r) { return double(r.DataSais.KT); }, Facteur, &kFacteur},
        {"KN", [](const TRecCir& r) { return double(r.DataSais.KN); }, Facteur, &kFacteur},
        {"KexP", [](const TRecCir& r) { return double(r.DataSais.KexP); }, Facteur, &kFacteur},
        {"kUtil", [](const TRecCir& r) { return double(r.DataSais.kUtil); }, Positif, &kPositif},
        {"KFoison", [](const TRecCir& r) { return double(r.DataSais.KFoison); }, Positif, &kPositif},
        {"KSimult", [](const TRecCir& r) { return double(r.DataSais.KSimult); }, Positif, &kPositif},
        {"CosPhi", [](const TRecCir& r) { return double(r.DataSais.CosPhi); }, CosPhiValide, &kCosPhi},
        {"SPH", [](const TRecCir& r) { return double(r.DataForc.SPH); }, Positif, &kPositif,
         [](const TRecCir& r) { return bool(r.DataForc.SPHForce); }},
        {"SN", [](const TRecCir& r) { return double(r.DataForc.SN); }, Positif, &kPositif,
         [](const TRecCir& r) { return bool(r.DataForc.SNForce); }},
        {"SPE", [](const TRecCir& r) { return double(r.DataForc.SPE); }, Positif, &kPositif,
         [](const TRecCir& r) { return bool(r.DataForc.SPEForce); }},
        {"ProtCalibre", [](const TRecCir& r) { return double(r.DataForc.ProtCalibre); }, Positif, &kPositif,
         [](const TRecCir& r) { return bool(r.DataForc.ProtecForce); }},
        {"CosPhiD", [](const TRecCir& r) { return double(r.CtrlX2.CosPhiD); }, CosPhiValide, &kCosPhi,
         [](const TRecCir& r) { return bool(r.DataSais.IsDUDemarrage); }},
        {"MinProt", [](const TRecCir& r) { return double(r.DataHors.MinProt); }, Positif, &kPositif},
        {"SectionMin", [](const TRecCir& r) { return double(r.DataHors.SectionMin); }, Positif, &kPositif},
        {"KSurC", [](const TRecCir& r) { return double(r.DataHors.KSurC); }, Positif, &kPositif},
        {"KDesequil", [](const TRecCir& r) { return double(r.DataHors.KDesequil); }, Positif, &kPositif},
        {"KResSol", [](const TRecCir& r) { return double(r.CirCoefs.KResSol); }, Positif, &kPositif},
        {"KAutre", [](const TRecCir& r) { return double(r.CirCoefs.KAutre); }, Positif, &kPositif},
        {"PuisCir", [](const TRecCir& r) { return double(r.PuisCir); }, Positif, &kPositif},
        {"KDeclFus", [](const TRecCir& r) { return double(r.KDeclFus); }, Positif, &kPositif},
        {"KNeuCharge", [](const TRecCir& r) { return double(r.KNeuCharge); }, Positif, &kPositif},
        {"Rendement", [](const TRecCir& r) { return double(r.Rendement); }, Positif, &kPositif},
    };
    return ranges;
}

// The numbers of the record past its entered data, by the record's declaration.
struct TNumberField {
    QString name;
    // In bytes from the start of TRecCir, the base of the declaration already added.
    int offset;
    bool isDouble;
};

const std::vector<TNumberField>& ResultNumbers()
{
    static const std::vector<TNumberField> fields = [] {
        std::vector<TNumberField> out;
        // The record in two declarations: up to its compliance part, and from there.
        const struct {
            const char* id;
            // Offsets in the second declaration start again from its own beginning. A field
            // declared there at offset 8 lies at offsetof(TRecCir, CirConformite) + 8 in the
            // record.
            int base;
        } parts[] = {{"Circuits", 0}, {"CirConforme", int(offsetof(TRecCir, CirConformite))}};
        for (const auto& part : parts)
            for (const TRecordDeclarationText& d : RecordDeclarationTexts()) {
                if (QLatin1String(d.id) != QLatin1String(part.id))
                    continue;
                const TDeclarationParse parse =
                    ParseRecordDeclaration(QString::fromUtf8(d.text).split(QLatin1Char('\n')), QString());
                // A declaration that does not parse adds no fields, so its part of the record goes
                // unscanned.
                if (!parse.list)
                    break;
                for (int i = 0; i < parse.list->Count(); ++i) {
                    const TEnreg& e = parse.list->at(i);
                    const int offset = part.base + e.Offset;
                    const bool single = e.PascalType == TTypePascal::toSingle;
                    const bool dbl = e.PascalType == TTypePascal::toDouble;
                    // The lower bound leaves out what precedes DataForc, so those entered values
                    // are never zeroed. The upper bound keeps a declared field from reaching past
                    // the structure, where clearing it would write into other memory.
                    if ((single || dbl) && offset >= int(offsetof(TRecCir, DataForc)) &&
                        offset + e.Size <= int(sizeof(TRecCir)))
                        out.push_back({e.Name, offset, dbl});
                }
            }
        return out;
    }();
    return fields;
}

// The offsets of the same numbers, floats and doubles apart, for a quick look
// whether any of them is not finite.
struct TNumberOffsets {
    std::vector<std::uint16_t> singles, doubles;
};

const TNumberOffsets& ResultNumberOffsets()
{
    static const TNumberOffsets offsets = [] {
        TNumberOffsets out;
        for (const TNumberField& f : ResultNumbers())
            (f.isDouble ? out.doubles : out.singles).push_back(std::uint16_t(f.offset));
        return out;
    }();
    return offsets;
}

// An exponent of all ones (an infinity or a NaN) carries into the sign bit
// once the exponent's lowest bit is added: the sign bit of the sum says it.
bool AnyNonFinite(const unsigned char* bytes)
{
    // Offsets are stored in 16 bits; a larger record would have them cut short and the wrong bytes
    // read.
    static_assert(sizeof(TRecCir) <= 0xFFFF);
    const TNumberOffsets& o = ResultNumberOffsets();
    std::uint32_t s = 0;
    for (const std::uint16_t off : o.singles) {
        std::uint32_t bits;
        // Copying the bytes avoids reading them through a pointer of another type, and works at
        // any alignment.
        std::memcpy(&bits, bytes + off, sizeof bits);
        // The mask drops the sign, so negative numbers raise no alarm. Infinity gives 0x7f800000 +
        // 0x00800000 = 0x80000000, and 1.0 gives 0x3f800000 + 0x00800000 = 0x40000000. The largest
        // finite exponent gives 0x7f800000, still below the sign bit.
        s |= (bits & 0x7f800000u) + 0x00800000u;
    }
    std::uint64_t d = 0;
    for (const std::uint16_t off : o.doubles) {
        std::uint64_t bits;
        std::memcpy(&bits, bytes + off, sizeof bits);
        // Same sum at double width: the lowest exponent bit is bit 52 and the carry lands in bit
        // 63.
        d |= (bits & 0x7ff0000000000000ull) + 0x0010000000000000ull;
    }
    return (s & 0x80000000u) != 0 || (d & 0x8000000000000000ull) != 0;
}

} // namespace

std::optional<TInputFault> CircuitInputFault(const TRecCir& rec, bool directCurrent)
{
    for (const TRange& r : Ranges()) {
        if (r.applies && !r.applies(rec))
            continue;
        // Skips both cos φ rows, the running one and the starting one, whatever they hold.
        if (directCurrent && r.expected == &kCosPhi)
            continue;
        // Spares the text extraction and conversion for ordinary consumption texts.
        if (r.surelyValid && r.surelyValid(rec))
            continue;
        const double v = r.value(rec);
        if (!r.valid(v))
            return TInputFault{QString::fromLatin1(r.field), v, *r.expected};
    }
    return std::nullopt;
}

QString InputFaultText(const TInputFault& f)
{
    // Six significant digits: -32768 is shown whole, 1234567 becomes 1.23457e+06.
    const QString value = std::isnan(f.value)   ? QStringLiteral("NaN")
                          : std::isinf(f.value) ? (f.value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"))
                                                : QString::number(f.value, 'g', 6);
    // One arg call with three texts replaces the markers in a single pass, so a % inside a value
    // or a range is not taken for a marker.
    return QStringLiteral("Valeur impossible : %1 = %2 (attendu : %3), circuit non calculé")
        .arg(f.field, value, f.expected);
}

QStringList ClearNonFiniteResults(TRecCir& rec)
{
    QStringList cleared;
    auto* bytes = reinterpret_cast<unsigned char*>(&rec);
    // The usual case ends here, with the record untouched and an empty list.
    if (!AnyNonFinite(bytes))
        return cleared;
    for (const TNumberField& f : ResultNumbers()) {
        // The width must follow the declared type: eight bytes read or written on a float field
        // would spill into its neighbour.
        if (f.isDouble) {
            double v;
            std::memcpy(&v, bytes + f.offset, sizeof v);
            if (std::isfinite(v))
                continue;
            v = 0;
            std::memcpy(bytes + f.offset, &v, sizeof v);
        } else {
            float v;
            std::memcpy(&v, bytes + f.offset, sizeof v);
            if (std::isfinite(v))
                continue;
            v = 0;
            std::memcpy(bytes + f.offset, &v, sizeof v);
        }
        // A name is listed once its field has been overwritten, so an empty list means that
        // nothing changed.
        cleared << f.name;
    }
    return cleared;
}

} // namespace fer
