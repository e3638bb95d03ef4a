#pragma once
// The single entry through which the calculation obtains the protective
// device of one place of the installation: a circuit's protection, or the
// incoming protection of a board on its normal or backup side.
#include "records/dist_parts.h"
#include "records/don_disj_cir.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

// The call's inputs, in the order the calculation gives them.
struct TChoixProtArgs {
    TChampPoles PolesPossibles{}; // allowed pole codes
    bool Normal = false;          // board: the normal side (false: the backup side); circuits: false
    bool AvecTabDonne = false;    // `tab` is the supplying board (the supplies' calls)
    bool VerrouForce = false;     // accepted and ignored
    double IkMax = 0;             // largest short-circuit current at the device, A
    double IccMonoIT = 0;         // one-pole fault current in IT, kA
    std::uint8_t ProtBase = 0;    // device kind to choose
    bool IsTab = false;           // a board's incoming protection
    std::uint32_t Rejets = 0;     // reject flags handed to the automatic choice
    TTabOptions OptionsTab{};     // options of the upstream board
    double IpAmont = 0;           // upstream let-through peak current, kA
    std::uint8_t ModeReglages = 0; // 1 resets the device numbers and fits the steps, 3 fits only
    float UDesign = 0;            // voltage shown in the designation
    bool Silencieux = false;      // no temperature or utility-connection message
    std::uint8_t SourceN = 0, SourceS = 0;
};

// Chooses the device, writes it into `cir` (a circuit) or the side of `tab`
// (IsTab; `cir` is then the project's scratch circuit) and returns its
// internal reference, empty when none. `tolCCDisj` receives the magnetic
// tolerance coefficient of the chosen breaker (the project's TolCCDisj).
// The project's NumPRCC, NumPRSur, IErrDon (51 on failure) and MemErrFus are
// set; messages go to the calculation log. A choice never marks the project
// modified.
QString ChoixProtection(TProjectDocument& doc, const TChoixProtArgs& args, TRecCir& cir, TRecTab& tab,
                        double& tolCCDisj);

// The current a protection lets its circuit carry: for the kinds 8, 9, 12 to
// 14, or a protected neutral (poles 1, 2, 4) in choice mode 3, the rating
// (for a fuse its short-circuit setting) × KHarmo rounded; else the
// breaking-block rating.
double GetCourantTolere(const TProjectDocument& doc, std::uint8_t mode, std::uint8_t kind, std::uint8_t poles,
                        double rating, double incc, double blocRating);

// The device voltage of a circuit on its supplying distribution: the
// phase-to-neutral voltage (truncated) for a phase-and-neutral circuit on a
// three-phase distribution, else the distribution's voltage.
float TensionProtection(bool phaseNeutralContent, std::uint8_t phaseCode, float boardVoltage);

} // namespace fer
