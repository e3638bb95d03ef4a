/*
 * Converts the allowed pole arrangements between packed bytes and Booleans, and answers whether
 * one pole code is allowed under one earthing system. All the tables and arrays share one index,
 * the arrangement's position in the option. The test turns the pole code into that index and the
 * system code into a bit mask, then compares the mask with the byte found there.
 */
#include "calcrules/allowed_poles.h"

#include "document/project_document.h"

#include <cstring>

namespace fer {

namespace {

std::array<uint8_t, kPoleArrangements> ToArray(const TPolesBytes& b)
{
    std::array<uint8_t, kPoleArrangements> a{};
    static_assert(sizeof(TPolesBytes) == kPoleArrangements);
    std::memcpy(a.data(), &b, sizeof b);
    return a;
}

} // namespace

const std::array<QString, kPoleArrangements>& PoleArrangementCaptions()
{
    static const std::array<QString, kPoleArrangements> captions{
        QStringLiteral("1P1D"), QStringLiteral("2P1D"), QStringLiteral("2P2D"),       QStringLiteral("3P3D"),
        QStringLiteral("4P3D"), QStringLiteral("4P4D"), QStringLiteral("4P3D + N/2"), QStringLiteral("4P3D + N>")};
    return captions;
}

const std::array<uint8_t, kPoleArrangements>& PoleArrangementCodes()
{
    // Same order as the captions: code 5 stands at index 4, which is 4P3D.
    static const std::array<uint8_t, kPoleArrangements> codes{11, 1, 2, 3, 5, 4, 6, 12};
    return codes;
}

int PoleArrangementOfCode(uint8_t poleCode)
{
    const auto& codes = PoleArrangementCodes();
    for (int i = 0; i < kPoleArrangements; ++i)
        if (codes[i] == poleCode)
            return i;
    return -1;
}

TPolesBooleans PolesAutorises2Booleans(const TPolesBytes& bytes)
{
    const auto a = ToArray(bytes);
    TPolesBooleans b;
    for (int i = 0; i < kPoleArrangements; ++i) {
        b.PolesITSANSN[i] = a[i] & psbITSansNeutre;
        b.PolesTT[i] = a[i] & psbTT;
        b.PolesTNS[i] = a[i] & psbTNS;
        b.PolesITAVECN[i] = a[i] & psbITAvecNeutre;
        b.PolesTNC[i] = i < 4 && (a[i] & psbTNC);
    }
    return b;
}

TPolesBytes Booleans2PolesAutorises(const TPolesBooleans& b)
{
    // TN-C flags of the last four arrangements are dropped here as well, so a byte that carried
    // that bit does not survive a round trip unchanged.
    std::array<uint8_t, kPoleArrangements> a{};
    for (int i = 0; i < kPoleArrangements; ++i)
        a[i] = (b.PolesITSANSN[i] ? psbITSansNeutre : 0) | (b.PolesTT[i] ? psbTT : 0) | (b.PolesTNS[i] ? psbTNS : 0) |
               (b.PolesITAVECN[i] ? psbITAvecNeutre : 0) | (i < 4 && b.PolesTNC[i] ? psbTNC : 0);
    TPolesBytes bytes{};
    std::memcpy(&bytes, a.data(), sizeof bytes);
    return bytes;
}

bool IsPoleAutorisePourRegime(uint8_t pole, uint8_t regimeNeutre) { return (pole & regimeNeutre) == regimeNeutre; }

bool IsPoleFiltreAutorise(const TPolesBytes& poles, uint8_t regNe, uint8_t pole)
{
    const int arrangement = PoleArrangementOfCode(pole);
    if (arrangement < 0)
        return false;
    // Codes 1 to 4 are positions, not bits, and need translating: code 3 gives mask 4. Any other
    // value, such as psbTNC (16), goes through as the mask.
    uint8_t mask = regNe;
    switch (regNe) {
    case 1:
        mask = psbITSansNeutre;
        break;
    case 2:
        mask = psbTT;
        break;
    case 3:
        mask = psbTNS;
        break;
    case 4:
        mask = psbITAvecNeutre;
        break;
    default:
        break;
    }
    return IsPoleAutorisePourRegime(ToArray(poles)[arrangement], mask);
}

bool IsPoleFiltreAutorise(const TProjectDocument& doc, uint8_t regNe, uint8_t pole)
{
    return IsPoleFiltreAutorise(doc.FOptCalc.OptCalcProt.PolesAutorises, regNe, pole);
}

std::function<bool(uint8_t regNe, uint8_t pole)> FiltrePolesAutorises(const TProjectDocument& doc)
{
    // The option is captured by value: the filter does not need the document to stay alive, and
    // does not see later changes of the option.
    return [poles = doc.FOptCalc.OptCalcProt.PolesAutorises](uint8_t regNe, uint8_t pole) {
        return IsPoleFiltreAutorise(poles, regNe, pole);
    };
}

} // namespace fer
