/*
 * Turns the project's numeric codes into the texts of the JSON model and works out a load's
 * voltage and powers. The functions keep no state and raise nothing: a code without a text gives
 * an empty string or "Undefined", depending on the function, and a value that cannot be worked out
 * comes back as no value. LoadVoltage's result is meant to be fed to LoadPowers.
 */
#include "exchange/json_network_texts.h"

#include <cmath>

namespace fer {

namespace {

// Contents 8 and 9 are left out although LoadPowers gives them factor 1: having no neutral, they
// keep the full upstream voltage.
bool SinglePhase(std::uint8_t c) { return c == 5 || c == 6 || c == 10 || c == 11; }
bool ThreePhase(std::uint8_t c) { return (c >= 1 && c <= 4) || c == 7; }

} // namespace

QString PolesText(std::uint8_t c)
{
    switch (c) {
    case 0: return QStringLiteral("Undefined");
    case 1:
    case 3: return QStringLiteral("_3P");
    case 2:
    case 4:
    case 7: return QStringLiteral("_4P");
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11: return QStringLiteral("_2P");
    default: return {};
    }
}

QString PhaseContentText(std::uint8_t c)
{
    // The code is the index, so the order of the entries must not change: 1 gives "_3P_PE" and 7
    // "_3P_PEN".
    static const char* const texts[] = {"Undefined", "_3P_PE", "_3P_N_PE", "_3P", "_3P_N", "_P_N_PE",
                                        "_P_N",      "_3P_PEN", "_2P",     "_2P_PE", "_P",  "_P_PE"};
    return c < std::size(texts) ? QString::fromLatin1(texts[c]) : QString();
}

QString EarthingSystemText(std::uint8_t s)
{
    static const char* const texts[] = {"Undefined", "IEC_IT", "IEC_TT", "IEC_TN", "IEC_IT"};
    return s < std::size(texts) ? QString::fromLatin1(texts[s]) : QString();
}

QString IndirectContactText(std::uint8_t code)
{
    static const char* const texts[] = {"Undefined", "BasisProt", "RCD300", "RCD30",
                                        "RCD10",     "OtherRCD",  "Undefined", "Undefined"};
    return code < std::size(texts) ? QString::fromLatin1(texts[code]) : QString();
}

QString AssemblyTypeText(std::uint8_t mode)
{
    switch (mode) {
    case 1: return QStringLiteral("MultiCoreCable");
    case 2: return QStringLiteral("MultiCoreCableSeparatedPE");
    case 4:
    case 5:
    case 6: return QStringLiteral("SingleCoreCable");
    case 7: return QStringLiteral("InsulatedConductors");
    default: return QStringLiteral("Undefined");
    }
}

QString ConductorMaterialText(std::uint8_t metal)
{
    return metal == 1 ? QStringLiteral("Copper") : metal == 2 ? QStringLiteral("Aluminium") : QStringLiteral("Undefined");
}

QString CableFamilyText(const QString& cableType)
{
    // "ABC (x)" gives "ABC"; a text without a parenthesis comes back untouched, not even trimmed.
    const qsizetype p = cableType.indexOf(QLatin1Char('('));
    return p < 0 ? cableType : cableType.left(p).trimmed();
}

std::optional<QString> QuantityKind(const QString& consumption)
{
    const QString c = consumption.toUpper();
    // "VA" has to be tested before the single letter, since "KVA" also contains an "A" and would
    // otherwise pass for a current.
    if (c.contains(QLatin1String("VA")))
        return QStringLiteral("RatedApparentPower");
    if (c.contains(QLatin1Char('W')))
        return QStringLiteral("RatedActivePower");
    if (c.contains(QLatin1Char('A')))
        return QStringLiteral("RatedCurrent");
    return std::nullopt;
}

double LoadVoltage(double upstreamVoltage, std::uint8_t upstreamContenu, std::uint8_t cirContenu, bool dcSupply,
                   bool board)
{
    if (dcSupply || !(SinglePhase(cirContenu) && ThreePhase(upstreamContenu)))
        return upstreamVoltage;
    // 400 gives 230.94, rounded to 231 under a board and left unrounded elsewhere.
    const long double phase = static_cast<long double>(upstreamVoltage) / std::sqrt(3.0L);
    // The default rounding mode rounds halves to even.
    return board ? double(std::nearbyint(phase)) : double(phase);
}

std::optional<TLoadPowers> LoadPowers(std::uint8_t c, double u, double ib, double cosPhi)
{
    long double k;
    if (c == 5 || c == 6 || (c >= 8 && c <= 11))
        k = 1;
    else if (ThreePhase(c))
        k = std::sqrt(3.0L);
    else
        return std::nullopt;
    // Dividing by 1000 gives kVA and kW: 400 V and 10 A in three-phase make about 6.93, and 5.54
    // of active power at 0.8.
    const long double s = k * u * ib / 1000;
    return TLoadPowers{double(s * cosPhi), double(s)};
}

} // namespace fer
