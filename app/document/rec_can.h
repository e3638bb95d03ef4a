#pragma once
// The project window's calculation work record: the state of the circuit being
// calculated that the calculation steps and the catalogue searches share.
#include "records/curve_record.h"
#include "records/def_var_si.h"
#include "document/curves_in_memory.h"
#include "document/dta_cons2.h"
#include "records/ik_icu_icm.h"
#include "records/res_asi.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace fer {

struct TDtaCons;
struct TCoordinationLists;

// The earth network entered last (its impedances and, per element CPP1,
// CPP2, CP, the number, copper section and reactance per metre; lengths are
// not kept), offered to the next circuit or supply that has none.
struct TLastResTerre {
    float LastRte = 0, LastXte = 0;
    uint8_t LastNte[3]{};
    float LastSte[3]{};
    float XTeParM[3]{};
};

// Pole types of a circuit's cables.
enum TypPol : uint8_t { MULTIPOL = 0, UNIPOL = 1, TSEPAREE = 2 };


// The upstream device of one side of a circuit as the association tables
// read it: how many in parallel, their file, kind and short-circuit kind,
// their association number and utilisation factor.
struct TDataProtAmTab {
    uint8_t NbreMaxProtParalAm = 0;
    QString FicProtAm;
    uint8_t ProtAm = 0;
    uint8_t ProtCCAm = 0;
    int32_t NoAssoAm = 0;
    float KUAm = 1;
};

// The association results of one possible breaker.
struct TIcuSelection {
    bool IsCoordDisPossible = false;
    double IcuAssDis = 0;
    double LimFilSelRenforcee = 0;
    bool IsCoordSelRenf = false;
    double IcuAssSqrt3Dis = 0;
    bool operator==(const TIcuSelection&) const = default;
};
inline constexpr int kMaxCandidateRows = 800;
inline constexpr int kMaxCandidateText = 80000;

struct TRecCan {
    TypPol CabPol = MULTIPOL;
    int32_t IErrDon = 0; // 43 a cable problem was reported, 46 no catalogue cable matched
    float SPHX = 0, SNX = 0, SPEX = 0;
    int32_t NumCab = 0, NumCabN = 0, NumCabPE = 0;
    bool ChoixManu = false;
    bool AffListeSections = false;
    bool IsSecMinRequises = false;
    bool LESnecessaire = false;
    TLastResTerre LastResTerre;

    // ---- the standard in use and the values derived from it on each load
    TDefVarSi DefVar{};
    float COEF_C_MIN = 0, COEF_C_MAX = 0, COEF_U_VID = 0;
    float KRHOX[6][2]{}; // [temperature case 1..6][insulation 1 PVC, 2 PR], stored from 0
    float RHO20[4]{};    // by conductor metal 1..4, stored from 0
    uint8_t MaxCondParalManu = 0, MaxCondParalAuto = 0;
    float KnParDef = 0;
    uint8_t ProtUCParDef = 0;
    float SCoeffIz = 0;
    QString NormeLoad;  // the standard whose tables are loaded
    TDtaCons2 DtaCons2; // its installation methods and current-capacity coefficients

    // ---- the device files the project names (none before they are first
    // loaded), and the curve file in use
    std::shared_ptr<TDtaCons> DtaCons;
    TCourbesEnMemoire Courbes;

    // ---- cable state of the circuit being sized
    bool NPresent = false, PENPresent = false, TPresente = false, DCUni = false;
    bool Mono = false, Bi = false, Tri = false, Tetra = false;
    int16_t TypConsom = 0;

    // ---- results of the sizing
    QString ProtXfamille1, ProtXfamille2, ProtXfamille3, ProtXRefInterne;
    double protXCalibre = 0;
    float INSURX = 0, INCCX = 0;
    uint8_t ProtFictiveCir = 0;
    int16_t UnProtCir = 0; // voltage at the circuit's protection (V)
    int16_t NBCPHX = 0, NBCNX = 0, NBCPEX = 0;
    int32_t NumCabIN = 0, NumCabDU = 0, NumChoixStd = 0, NumCabCC = 0, NumCabUC = 0;
    float SIzTheo = 0, SI = 0, SDU = 0, SUC = 0, SCC = 0;
    int16_t NBCI = 0, NBCDU = 0, NBCCC = 0, NBCUC = 0;
    int32_t NumPRCC = 0;
    bool TfSupTAdmUC = false; // the clearing time exceeds the admissible indirect-contact time
    int32_t NumTabSel = 0;
    int32_t NumPoseCol = 0;                            // row of the installation method found last
    int32_t NumCol = 0;                                // its current-capacity column for the circuit
    int16_t NumCoefPose = 0;                           // row of the coefficient table found last
    float INAdm1 = 0, CoefExp = 0;                     // its Iz = A × S^m for the section range found
    float SecMax = 0;                                  // largest section of the sizing loop

    // ---- sizing stages of the circuit being sized
    bool IcuNotVerif = false;  // the breaking capacity of the breaker was not verified
    bool InterNonConf = false; // the project marks its switches non-conforming
    QString Origine;           // the origin point of the project's cable routes
    bool IsSelCCPossible = false, IsPeProt = false; // short-circuit selectivity possible; the PE is protected
    bool IsCalcLMaxProtegeeEnCours = false;          // the longest protected length is being searched

    float KHarmo = 1;                                  // multiplier of the neutral current for harmonics
    bool IsOptGenNeRed = false, IsOptGenPeRed = false; // reduced neutral / PE allowed for the circuit

    // ---- conductor impedances of the circuit (Ω): 0 at 20 °C, 1 at the second temperature case
    float XPhCir = 0, XNCir = 0, XPECir = 0, XTeCir = 0;
    float R0Phcir = 0, R0Necir = 0, R0Pecir = 0, R0TeCir = 0;
    float R1PhCir = 0, R1NCir = 0, R1PECir = 0, R1TeCir = 0;
    float Zboucle = 0; // the last fault-loop impedance computed
    // ... of the busbar trunking the circuit feeds: 0 at 20 °C, 1 and 2 at the
    // second and third temperature cases; phase, phase to phase, to neutral, to PE
    float R0PhKan = 0, R0PhPhKan = 0, R0PhNKan = 0, R0PhPeKan = 0;
    float R1PhKan = 0, R1PhPhKan = 0, R1PhNkan = 0, R1PhPEkan = 0;
    float R2PhPhKan = 0, R2PhNKan = 0, R2PhPeKan = 0;
    float XPhKan = 0, XPhPhKan = 0, XPhNkan = 0, XPhPEKan = 0;
    float KLongCana = 1; // share of the upstream trunking's drop taken at the circuit's tap-off

    // ---- impedances upstream of the circuit (Ω), normal and backup supply
    float R0PhPhRefAMN = 0, R1PhPhRefAMN = 0, XPhRefAMN = 0, XPhPhRefAMN = 0;
    float R0PhNeRefAMN = 0, R1PhNRefAMN = 0, XPhNRefAMN = 0;
    float R0PhPeRefAMN = 0, R1PhPERefAMN = 0, XPhPERefAMN = 0;
    float R0PhTeRefAmN = 0, R1PhTeRefAmN = 0, XPhTeRefAmN = 0;
    float Ru0PhPh2AmN = 0, Xu0PhPh2AmN = 0, Ru1PhPh3AmN = 0, Xu1PhPh3AmN = 0;
    float R0PhPhRefAMS = 0, R1PhPhRefAMS = 0, XPhRefAMS = 0, XPhPhRefAMS = 0;
    float R0PhNeRefAMS = 0, R1PhNRefAMS = 0, XPhNRefAMS = 0;
    float R0PhPeRefAMS = 0, R1PhPERefAMS = 0, XPhPERefAMS = 0;
    float R0PhTeRefAmS = 0, R1PhTeRefAmS = 0, XPhTeRefAmS = 0;
    float Ru0PhPh2AmS = 0, Xu0PhPh2AmS = 0, Ru1PhPh3AmS = 0, Xu1PhPh3AmS = 0;
    float RPEAmontN = 0, RPEAmontS = 0;
    float DUamontN = 0, DUamontS = 0;     // voltage drop at the circuit's origin, %
    TIkIcuIcm GIkIcuIcmN{}, GIkIcuIcmS{}; // upstream short-circuit values of the normal and backup side
    // The UPS check: network currents (Res2) and UPS currents with the loops
    // of the opposite extreme (ResASI) of each fault-current kind, kept while
    // the UPS check window computes.
    TResASI Res2{}, ResASI{};
    bool IsEnVerifASI = false;
    float IfMaxAmont = 0; // earth-fault current at the circuit's origin (A)

    // ---- the protection choice of the circuit or board side being calculated
    int32_t NumPRSur = 0;                 // thermal relay chosen (1-based, 0 none)
    int32_t NumPRCCNe = 0, NumPRSurNe = 0; // neutral fuse and relay
    int32_t MemErrFus = 0;
    double TolCCDisj = 1;                 // magnetic tolerance coefficient of the chosen breaker
    double TolIDisj = 1;                  // tolerance coefficient of its instantaneous release
    // The upstream device of each side as the association tables read it.
    TDataProtAmTab DataProtAmTabN, DataProtAmTabS;
    double LimFilSelRenfCir = 0;          // reinforced-selectivity limit of the association (kA)
    bool WithCoordSelRenf = false;
    bool WithCoordN = false, WithCoordS = false; // coordination applies on each side
    uint8_t MemProtUCCir = 0;             // residual-current code imposed on the circuit, 0 none
    // The coordination tables loaded for the upstream device (made on first need).
    std::shared_ptr<TCoordinationLists> CoordTables;
    bool IsCalcSteTheoEnCours = false; // the earth conductor's theoretical section is being searched
    // Square of the ratio of the voltage of an LV/LV transformer fed by the
    // circuit to each supply's source voltage.
    float KuSecBTBTSrceN = 1, KuSecBTBTSrceS = 1;
    float IpFaultAval = 0; // peak of the circuit's largest earth-fault loop (A)

    // ---- checks of the circuit being sized
    // The curves of the circuit's protection read for the sizing (Num 0: none
    // loaded): tripping band, thermal band, let-through energy and peak current.
    TDataCourbe DonCrbeTCMax{}, DonCrbeTCMin{}, DonCrbeRthMax{}, DonCrbeRthMin{};
    TDataCourbe DonCrbeI2t{}, DonCrbeIp{};
    uint8_t RemediationUc = 0;       // bits: 2 time accepted, 4 earth-network check pending, 8 touch voltage met
    float SPHI2tMaxX = 0;            // phase section that failed the origin stress of a dispensed circuit
    int16_t NBCPHI2tMaxX = 0;        // its count
    float SteCCMinTheo = 0, SteCCMaxTheo = 0; // earth-conductor sections met by the stress search (end, origin)
    // Clearing time at the earth-fault current: in s after the disconnection
    // check, in ms (with the upstream RCD delay) after the final results.
    float TFonct_UC = 0;
    bool TfSupTAdmUCCalcule = false; // TfSupTAdmUC is already decided for the circuit
    float IMinAdmUR = 0; // smallest admissible current of the circuit's aR fuse
    // The possible breakers of the last breaker choice, as its choice list shows them (row n
    // at index n - 1, at most kMaxCandidateRows rows): the list's text (rows ended by CR LF,
    // cells by tabs, at most kMaxCandidateText characters), each row's internal reference,
    // its place in the manufacturer file (1-based), its association results and whether the
    // arrangement 2P2D is excluded for it.
    QString ChoixDis;
    std::vector<QString> RefIntDisPossible;
    std::vector<int32_t> NumDisPossible;
    std::vector<TIcuSelection> IcuDisSelection;
    std::vector<bool> P2D2MonoEliminator;
    bool MagDemande = false;  // a lower magnetic threshold was suggested for this circuit
    bool PEplusGros = false;  // the PE was enlarged beyond the phases
    bool PEReduit = false, CondNReduit = false, CondPENReduit = false; // reduced PE, neutral, PEN
    bool VerifPENSurch = true; // the PEN's overload is still to be checked
    // The mark of the circuit whose missing limitation curve was reported last.
    QString LimitationAbsenteSignalee;

    // ---- link sizing of the circuit or supply link being sized
    double ToleranceIth = 1;        // tolerance on the admissible current, 1 + the options' overload tolerance / 100
    bool NotAppliFs = false;        // the symmetry factor of parallel conductors is not applied
    bool ChgtTypeCab = false;       // the cable family was changed during the sizing
    uint8_t TypeNeK = 0;            // neutral kind of the busbar trunking chosen (1 half, 2 full, 3 double)
    bool DDRManquantTT = false;     // TT: no RCD between the source and the circuit
    int16_t UnCirNom = 0;           // nominal voltage of the circuit (V): phase to neutral for a single-phase one
    int32_t IdxOfArrayCEP = 0;      // position chosen among the trunking candidates (1-based)
    int32_t ArrayNumCEP[100]{};     // catalogue indexes of the trunking candidates
    float SteUCTheo = 0;            // earth-conductor section the indirect-contact criterion asked
    // ---- passes of a feeder's distribution and selectivity of the circuit being sized
    // Square of the secondary-to-primary voltage ratio of the LV/LV transformer
    // fed by the circuit, for the phase-to-phase and the phase-to-neutral loops.
    float KuPrimSecBTBT = 1, KuPrimSecMonoBTBT = 1;
    bool ToRedefineCrbeTC = false; // the tripping curves of a board's switch are to be read again
    int32_t NoInter = -1;          // index of the switch chosen in the switch selection list, -1 none
    bool IsPseudoPoss = false;     // pseudo-time discrimination possible for the circuit and its upstream
    bool CrbesTCOk = false;        // the circuit's tripping curves were established
    // The curves of the circuit added to a selectivity chart (read at the
    // voltage of the circuit shown), and the circuit whose curve was copied
    // last with the voltage of its upstream supply.
    TDataCourbe DonCrbeTCMaxEx{}, DonCrbeTCMinEx{}, DonCrbeRthMaxEx{}, DonCrbeRthMinEx{};
    QString RepCirCrbe;
    double UCirCrbe = 0;
    // An arc-flash study asks the clearing times of the devices.
    bool CalculArcFlashActif = false;
};

} // namespace fer
