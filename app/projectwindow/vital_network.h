#pragma once
// The vital (safety or critical) supply rules of the standards that require
// them: the vital kind of a distribution, whether a circuit needs a vital
// network, the check of that network from a circuit up to its supply; and
// which standards show fire-safety data.
#include "calcrules/fire_safety_standards.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TMDIChild;
class TProjectDocument;
struct TRecCir;
struct TRecTab;
struct TRecKan;

// The standards (CODE_NORME) whose vital rules apply.
bool IsVitalStandard(int codeNorme);
// A supply's emergency kind as a vital kind (1 critical, 2 safety, else none).
uint8_t VitalAlimToVitalCir(uint8_t vitalAlim);
// Whether the project's standard shows fire-safety data (IsFireSafetyVisible of its code).
bool IsFireSafetyVisible(const TProjectDocument& doc);
// Whether the circuit's receiver needs a vital network.
bool ReseauVitalRequis(const TProjectDocument& doc, const TRecCir& rec);

// The vital kind and required operating time of a board or a busbar trunking.
TTypeVital DistributionVitaleTab(TMDIChild& doc, const TRecTab& rec, uint8_t& tempsFonct);
TTypeVital DistributionVitaleKan(TMDIChild& doc, const TRecKan& rec, uint8_t& tempsFonct);

// Codes of the network check (added together where they combine).
enum TVitalDefaut : uint8_t {
    vdCircuit = 1,      // a circuit of the path is not vital enough
    vdDistribution = 2, // a distribution of the path is not vital
    vdCritique = 4,     // a critical distribution on a safety path
    vdTempsDist = 8,    // a distribution's operating time below the requirement
    vdTempsCir = 9,     // a circuit's fire duration below the requirement
    vdSource = 64,      // the supply is not vital enough
    vdSansDuree = 128,  // the circuit requires no duration
};
// Checks the vital network from the circuit up to its supply; 0 when it is
// correct, else the code and in `repereDuDefaut` the faulty reference.
uint8_t ReseauVitalOk(TMDIChild& doc, const TRecCir& rec, QString& repereDuDefaut);

} // namespace fer
