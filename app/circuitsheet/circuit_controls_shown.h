#pragma once
// Which controls of the circuit sheet are shown, enabled or offered, by the
// circuit's kind, protection and contents, the project's standard and normal
// source, and what those rules write back into the working copy (a hidden
// option cleared, a value brought into range). Each operation runs at the
// load and again when one of its inputs changes.
#include <QString>

namespace fer {

class TCirFormModel;
struct TRecCir;

// The Fs factor, the coefficient group and the loaded neutral. A hidden Fs
// factor is no longer applied (`AvecCoefDes` 0).
struct TCoefficientsShown {
    bool Fs = false;           // "Appliquer Fs:" and the applied factor
    bool Coefficients = false; // the group "Coefficients"
    bool NeutreCharge = false; // "Neutre chargé"
};
TCoefficientsShown UpdateCoefficientsVisibility(TCirFormModel& m, bool cableReplie = false);

// The protection panel's layout (the mode button, its menu and the device
// lock follow TCirProtectionModes). A choice mode above 3 becomes automatic;
// a device out of catalogue keeps no catalogue reference and no lock.
struct TProtectionPanelShown {
    bool Description = false; // the device's description, mode bar and oversizing factor
    bool IrVariateur = false; // the overload setting comes from the drive: shown, disabled
    bool Ir = false;          // the overload setting "Ir:"
    bool Icc = false;         // the short-circuit setting
    bool DescriptionButton = false;
    bool Tempo = false; // the delay "Tsd:"
    bool GroupeCourtCircuit = false;
    bool RelaisSurcharge = false; // the overload relay row of the complementary grid
};
// Without a protection (kind 15) the short-circuit setting and the
// description's button stay as they were (`avant`).
TProtectionPanelShown UpdateProtectionPanel(TCirFormModel& m, const TProtectionPanelShown& avant = {});

// The receivers' count, first distance, looped box and polarity. A hidden
// looped box leaves the circuit not looped.
struct TReceiverCountShown {
    bool NbRecept = false;
    bool Dist1 = false;
    bool Boucle = false;
    bool Polarite = false;
};
TReceiverCountShown UpdateReceiverCountControls(TCirFormModel& m);

// A switched-off instantaneous trip has no threshold.
void UpdateShortCircuitSettings(TCirFormModel& m);

// The touch-voltage combo.
bool IsULMaxiVisible(const TCirFormModel& m);

// The minimum (the default) of the overload oversizing factor: 2 for a
// safety or critical motor under the standards that ask it, else 1.
float KSurCMinimum(const TCirFormModel& m);
// A factor below the minimum takes it and loses its forcing. Returns the minimum.
float UpdateKSurCMinimum(TCirFormModel& m);

// Under a DC battery the residual-current, neutral, Fs, harmonics and cos φ
// controls are hidden and both cos φ are 1.
struct TDCSourceShown {
    bool Batterie = false;     // the normal source is a DC battery: those controls hidden
    bool Intermittent = false; // "Fonctionnement intermittent"
};
TDCSourceShown UpdateDCSourceControls(TCirFormModel& m);

// The drive's internal voltage drop "ΔU Interne:".
bool UpdateVariateurControls(const TCirFormModel& m);

// The conductor counts at least 1.
void NormaliseConductorCounts(TRecCir& rec);

// Whether a circuit without PE may be justified.
bool IsJustificationSansPE(const TCirFormModel& m);

// Whether the compliance page may be filled.
bool IsConformiteActive(const TCirFormModel& m, bool pageConformiteActive = true);

} // namespace fer
