#pragma once
// Pole arrangements of a protection: how many poles a device has and which
// carry a trip unit, the ordered list of arrangements a circuit may take, a
// breaker's arrangements against that list, and the warnings about a neutral
// pole without trip unit.
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <set>

namespace fer {

struct TDonDisjCir;

enum TPoleCode : std::uint8_t {
    pcNone = 0,
    pc2P1D = 1,
    pc2P2D = 2,
    pc3P3D = 3,
    pc4P4D = 4,
    pc4P3D = 5,
    pc4P3DN2 = 6, // neutral protected at half rating
    pc1P = 7,
    pc2P = 8,
    pc3P = 9,
    pc4P = 10,
    pc1P1D = 11,
    pc4P3DNsup = 12, // neutral protected above the phases
    pc3PNsup = 13,
};

// Codes in order of preference, empty places 0.
using TPoleList = std::array<std::uint8_t, 8>;
// Arrangement flags of a device, in the order 1P1D, 2P1D, 2P2D, 3P3D, 4P3D,
// 4P4D, 4P3D+N/2, 4P3D+N>.
using TPoleFlags = std::array<bool, 8>;

// "2P1D" ...; empty for 0 or an unknown code.
QString PoleLabel(std::uint8_t code);
// The same arrangement on a device without trip units.
std::uint8_t PoleSansDeclencheur(std::uint8_t code);
// The code of the i-th arrangement flag (0 to 7), as the coded list
// "ProtNeutreDisj" numbers it.
std::uint8_t PoleCodeOfFlag(int index);
// The arrangement is one of the device's flags.
bool IsPoleDisponible(const TPoleFlags& flags, std::uint8_t code);

// Position 1 to 8 of a code in a list, 0 when absent.
int PosCodeTab8(std::uint8_t code, const TPoleList& list);
// A code other than 0 is in the list.
bool IsInTab8(const TPoleList& list, std::uint8_t code);
bool IsPoleCompatible(std::uint8_t code, bool listMode, const TPoleList& list, std::uint8_t single);

// What the pole list depends on.
struct TPolesInput {
    // Upstream data and supply.
    std::uint8_t SchemaN = 3;     // earthing system of the normal supply's upstream data
    bool HasBackup = false;       // backup upstream data exist
    bool BackupAsiTrouve = false; // ... and were found
    std::uint8_t SchemaS = 3;     // earthing system of the backup upstream data
    std::uint8_t ProtAmont = 0;   // upstream protection kind
    bool DDRInDistN = false;      // a residual-current device in the upstream distribution
    bool DDRInDistS = false;      // the same on the backup side
    bool SourceBatterie = false;  // the normal supply is a battery (direct current)
    // Standard and options.
    int CodeNorme = 0;
    bool Is1P1DAuto = true;
    bool IsDemiNeAutorSansDecl = false;
    bool IsOptGenNeRed = false;
    bool AutomatProt = false;
    // The choice.
    int Mode = 0;                 // 3: out of catalogue
    bool Verify = false;          // V
    std::uint8_t PenCode = 0;     // P
    bool ReducedNeutral = false;  // R
    bool AutoReset = false;       // A
    bool PenSpecial = false;      // S
    bool LoadedNeutral = false;   // L
    std::uint8_t Harmonic = 1;    // H
    int NeutralRequest = 1;       // T: 1, 2 or 3
    std::uint8_t Contents = 0;    // C (TContenu)
    bool ResidualCurrent = false; // D
    std::uint8_t Kind = 0;        // K (ProtBase)
    std::uint8_t Receiver = 0;    // Rc
    bool FourPolesFirst = false;  // F
    // The user's pole filter for an earthing system; none lets every code through.
    std::function<bool(std::uint8_t schema, std::uint8_t code)> FiltreAutorise;
};

// Half-rated neutral possible for the contents and harmonic class.
bool IsDemiNeutrePossible(std::uint8_t contents, std::uint8_t harmonic, bool optGenNeRed);

// The ordered list of arrangements. `filterContradiction` is set when the
// user's filter refuses every code (the list is then left unfiltered).
TPoleList ChoixPolesProtection(const TPolesInput& in, bool* filterContradiction = nullptr);
// "Les options de filtrage des pôles ..." shown for a contradictory filter.
QString PoleFilterContradictionText();

// What the check of a breaker against the wanted arrangements reads of it.
struct TPolesCandidat {
    TPoleFlags Poles{};
    std::uint8_t AptCoup1P = 0;
    double Icu2P2DSqrt3 = 0; // kA
    double CaliBlocCoupure = 0;
    double Calibre = 0;
};
// What the arrangement rules read of a breaker's catalogue data.
TPolesCandidat PolesCandidatOf(const TDonDisjCir& d);

struct TPolesVerif {
    bool KeepTwoPoleUnits = false; // a1
    bool SingleRequired = false;   // a2
    bool LoadedNeutral = false;    // a3
    bool HalfNeutralFirst = false; // a4
    bool HarmonicTest = false;     // a5
    std::uint8_t Contents = 0;
    double Ik = 0;            // A
    double NeutralFactor = 0; // h
    double KHarmo = 0;
};

// 1 fits, 2 fits with an arrangement excluded, 0 no fit, 3 no fit with one excluded.
int VerifPolesDisjCandidat(std::uint8_t wanted, const TPoleList& wantedList, const TPolesVerif& v,
                           const TPolesCandidat& dis, std::set<std::uint8_t>& codes);

// The same test keeping the arrangements as bits by code, without allocating.
using TPoleCodes = std::bitset<256>;
int VerifPolesDisjCandidat(std::uint8_t wanted, const TPoleList& wantedList, const TPolesVerif& v,
                           const TPolesCandidat& dis, TPoleCodes& codes);
// The codes of a wanted list as a set, for the form below.
TPoleCodes PoleCodesOfList(const TPoleList& wantedList);
// The same test with the wanted list given as PoleCodesOfList's set, made
// once for the candidates tested against the same list.
int VerifPolesDisjCandidat(std::uint8_t wanted, const TPoleCodes& listed, const TPolesVerif& v,
                           const TPolesCandidat& dis, TPoleCodes& codes);

// The warning about a neutral pole without trip unit in IT with distributed
// neutral; empty when there is none.
struct TPoleNeutreInput {
    std::uint8_t SchemaN = 0;
    bool IsDDRImmediatA = false; // upstream instantaneous residual-current device
    std::uint8_t PolProtA = 0;   // upstream pole code
    std::uint8_t ProtA = 0;      // upstream protection kind
    bool IsC15100France = false;
    QString NameNorme;
};
QString WarningPoleNeutreText(const TPoleNeutreInput& in, bool isCircuitOrBoard, bool verify, std::uint8_t pole,
                              std::uint8_t protUC, std::uint8_t protUC2);

} // namespace fer
