#pragma once
// What the verification of a sized circuit asks of the rest of the
// calculation: the clearing time of the circuit's device, the k factor and
// withstand time of its conductors, the energy its device lets through, the
// resistance of its protective path and its fault currents. Each entry is
// filled with the calculation's own routine; tests put their own in. An entry
// left empty is reported once in the log and the check that needed it fails:
// a missing answer is never taken as a pass.
#include "calcrules/voltage_drop_sizing.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

struct TVerifServices {
    // Clearing time (s) of the circuit's device at `current` A; curve code 14
    // earth fault, 1 other fault, 3 indirect contact, 0 default. False when
    // the time cannot be read.
    std::function<bool(TProjectDocument& doc, const TRecCir& rec, int code, double current, double& seconds)>
        TempsCoupure;
    // k factor (A·s½/mm²) of a conductor kind (1 phase, 2 neutral, 3 PE) of `section` mm².
    std::function<double(TProjectDocument& doc, const TRecCir& rec, int kind, double section)> KCond;
    // Time (s, at most 5) that `n` conductors of a kind and `section` mm²
    // withstand `current` A (for a PE through a bare-copper earth network: the network's).
    std::function<double(TProjectDocument& doc, const TRecCir& rec, int n, int kind, double section, double current)>
        RapportZTerre;
    // Energy (A²s) the device of kind `protBase` lets through at `current` A
    // cleared in `seconds`; `message` receives the notice when the limitation
    // curve is missing. Not above 0: unknown.
    std::function<double(TProjectDocument& doc, int protBase, const TRecCir& rec, double seconds, QString& message,
                         double current)>
        I2tLimite;
    // Touch voltage (V) of the circuit's protective path at its earth-fault current.
    std::function<double(TProjectDocument& doc, TRecCir& rec)> TensionContact;
    // The smallest fault current (A) the device must clear, with its kind (1
    // three- or two-phase, 2 phase-neutral, 3 earth fault).
    std::function<double(TProjectDocument& doc, TRecCir& rec, int32_t& kind, bool withID)> IccMinProtection;
    // Recomputes the earth-fault current `ID` (and `IfMax`) for the given conductors.
    std::function<void(TProjectDocument& doc, TRecCir& rec, int32_t nbPh, double sPh, int32_t nbPe, double sPe)>
        CalculIDefautCir;
    // Upstream fault current (A) at the circuit's origin: 1 three- or
    // two-phase maximum, 2 single-phase, 3 earth fault.
    std::function<float(TProjectDocument& doc, const TRecCir& rec, int kind)> ZAmontTab;
    // Recomputes the impedances upstream of the circuit into the calculation record.
    std::function<void(TProjectDocument& doc, const TRecCir& rec)> CalculZAmontCir;
    // The neutral of the circuit withstands its overload current (no message).
    std::function<bool(TProjectDocument& doc, TRecCir& rec)> SurchargeNeutre;
    // The neutral is sized by itself (its harmonics, the cable's poles and the protection's).
    std::function<bool(TProjectDocument& doc, const TRecCir& rec)> NeutreDimensionnant;
    // The neutral sizing step of the link sizing.
    std::function<void(TProjectDocument& doc, TRecCir& rec)> DimensionneNeutre;
    // The neutral overload test of the link sizing, reporting once per circuit through `deja`.
    std::function<bool(TProjectDocument& doc, TRecCir& rec, TErreursSignalees& deja)> VerifSectionNeutre;
    // Unbalance factor of the conductors of the circuit (from its parallel conductors and criteria).
    std::function<float(TProjectDocument& doc, const TRecCir& rec)> KDesequilibre;
    // Admissible current (A) of `n` conductors of `section` mm² of the circuit's cable.
    std::function<double(TProjectDocument& doc, const TRecCir& rec, int n, double section)> IzSection;
    // The largest short-circuit current (A) at the end of the circuit, with its kind.
    std::function<float(TProjectDocument& doc, TRecCir& rec, int32_t& code)> CalculIccMaxCir;
    // The short-circuit and the indirect-contact criteria of the link sizing
    // on the circuit as it stands (0 when its conductors pass).
    std::function<int(TProjectDocument& doc, TRecCir& rec, bool& flag, TErreursSignalees& deja)> CritereCourtCircuit;
    std::function<int(TProjectDocument& doc, TRecCir& rec, TErreursSignalees& deja, bool& flag)> CriterePersonnes;
    // Overload current (A) of the incoming device of the board the circuit
    // feeds, when that device protects the circuit; 0 when none.
    std::function<double(TProjectDocument& doc, TRecCir& rec, bool parCalibre)> IzRequisAval;
};

// The services in use (the calculation's own unless a test replaced them).
TVerifServices& VerifServices();
// Puts the calculation's own routines back.
void ResetVerifServices();

// Reports once per circuit that a service is missing (`what` names it, UTF-8).
void ServiceAbsent(TProjectDocument& doc, const TRecCir& rec, const char* what);

// The services read as the checks use them; a missing service is told once
// (ServiceAbsent) and answers as unknown.
// Clearing time (s) of the circuit's device at `current` A; false when unknown.
bool TempsDispositif(TProjectDocument& doc, const TRecCir& rec, int code, double current, double& seconds);
// Upstream fault current (A) at the circuit's origin (1, 2 or 3 as ZAmontTab); 0 when unknown.
double ZAmont(TProjectDocument& doc, const TRecCir& rec, int kind);
// Let-through energy (A²s) of the device under calculation, not above 0 when
// unknown; a missing limitation curve is told once per circuit.
double EnergieLimitee(TProjectDocument& doc, const TRecCir& rec, double seconds, double current);

} // namespace fer
