#pragma once
// The pole arrangements a protective device may take for each earthing
// system: the project's packed option (one byte per arrangement, one bit per
// system), its unpacked form of one Boolean per system and arrangement, and
// the test the protection choice filters its arrangements with.
#include "records/opt_calcul.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;

constexpr int kPoleArrangements = 8;

// The arrangements in the option's order: captions and pole codes.
const std::array<QString, kPoleArrangements>& PoleArrangementCaptions();
const std::array<uint8_t, kPoleArrangements>& PoleArrangementCodes();
// The arrangement of a pole code (0 to 7); -1 for any other code.
int PoleArrangementOfCode(uint8_t poleCode);

// Bits of an arrangement's byte, one per earthing system.
enum TPoleSystemBit : uint8_t {
    psbITSansNeutre = 1,
    psbTT = 2,
    psbTNS = 4,
    psbITAvecNeutre = 8,
    psbTNC = 16,
};

using TPoleBoolean = std::array<bool, kPoleArrangements>;

struct TPolesBooleans {
    TPoleBoolean PolesTNS{}, PolesTNC{}, PolesITAVECN{}, PolesITSANSN{}, PolesTT{};
    bool operator==(const TPolesBooleans& o) const = default;
};

// TN-C never allows the four-pole arrangements (the last four).
TPolesBooleans PolesAutorises2Booleans(const TPolesBytes& bytes);
TPolesBytes Booleans2PolesAutorises(const TPolesBooleans& booleans);

// Whether every bit of the mask `regimeNeutre` is set in `pole`.
bool IsPoleAutorisePourRegime(uint8_t pole, uint8_t regimeNeutre);
// The project's option for pole code `pole` under earthing-system code
// `regNe` (1 IT without neutral, 2 TT, 3 TN, 4 IT with neutral; any other
// value is the mask itself, 0 passing always); false for an unknown code.
bool IsPoleFiltreAutorise(const TPolesBytes& poles, uint8_t regNe, uint8_t pole);
bool IsPoleFiltreAutorise(const TProjectDocument& doc, uint8_t regNe, uint8_t pole);
// The protection choice's filter of the arrangements, over the project's
// option as it stands now.
std::function<bool(uint8_t regNe, uint8_t pole)> FiltrePolesAutorises(const TProjectDocument& doc);

} // namespace fer
