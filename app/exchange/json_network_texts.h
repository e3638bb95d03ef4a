#pragma once
// The coded values of the project records as the network file names them,
// and the load figures it writes (voltage, active and apparent power).
#include <QString>
#include <cstdint>
#include <optional>

namespace fer {

// From a conductor-content code (0 none ... 11 single phase with PE).
QString PolesText(std::uint8_t contenu);
QString PhaseContentText(std::uint8_t contenu);
QString EarthingSystemText(std::uint8_t schema);
// From the protective device's indirect-contact code.
QString IndirectContactText(std::uint8_t code);
// From the laying mode.
QString AssemblyTypeText(std::uint8_t mode);
QString ConductorMaterialText(std::uint8_t metal);
// The family part of a cable type: the text before its first "(", trimmed.
QString CableFamilyText(const QString& cableType);
// The kind of quantity a supply's consumption text gives ("630KVA",
// "250A"): "RatedApparentPower", "RatedActivePower", "RatedCurrent", or none.
std::optional<QString> QuantityKind(const QString& consumption);

// The voltage a load sees, given the upstream distribution's voltage and
// content, the circuit's content, whether the supply is direct current and
// whether the upstream is a board (else a busbar trunking): a single-phase
// circuit on a three-phase distribution takes the phase-to-neutral voltage,
// rounded half to even on a board and unrounded on a trunking.
double LoadVoltage(double upstreamVoltage, std::uint8_t upstreamContenu, std::uint8_t cirContenu, bool dcSupply,
                   bool board);
// Active and apparent powers in kW and kVA from U, Ib and cos phi by the
// circuit's content; none for a content of 0 or beyond 11.
struct TLoadPowers {
    double P = 0, S = 0;
};
std::optional<TLoadPowers> LoadPowers(std::uint8_t cirContenu, double u, double ib, double cosPhi);

} // namespace fer
