#pragma once
// A busbar-trunking type of the manufacturer's trunking catalogues (".kan",
// and ".kas" for distribution type 5): 218-byte records.
#include "records/text_fields.h"

#include <cstdint>

namespace fer {

#pragma pack(push, 1)
struct [[gnu::packed]] TTypKan {
    ShortString<30> Famille;    // 0 family name, the type's key
    ShortString<25> RefInterne; // 31
    std::uint8_t met_con;       // 57 conductor metal
    double Calibre;             // 58 rating (A)
    double Iadm;                // 66 admissible current (A)
    float rb1_pn;               // 74 PEN resistance (mΩ/m); 0 without a PEN bar
    float k_pse_ct;             // 78 installation coefficient laid on edge
    float k_pse_ve;             // 82 ... vertical
    float i2t_ph;               // 86 thermal withstand of phase, neutral, PE, PEN (kA²s); 0 absent
    float i2t_ne;               // 90
    float i2t_pe;               // 94
    float i2t_pn;               // 98
    float ip_ph;                // 102 peak withstand (kA)
    std::uint8_t fnc;           // 106 neutral: 1 half, 2 full, 3 double
    float KNeuCharge;           // 107 loaded-neutral coefficient
    // Impedances per km (Ω), in the order of TImpedKan: resistances at 20 °C,
    // at the second and third temperature cases, then reactances.
    float R0Ph, R0PhPh, R0PhN, R0PhPe;     // 111
    float R1Ph, R1PhPh, R1PhN, R1PhPE;     // 127
    float R2PhPh, R2PhN, R2PhPe;           // 143
    float XPh, XPhPh, XPhN, XPhPE;         // 155
    float T1, ICW1, T2, ICW2;              // 171 short-time withstand points (s, kA)
    std::uint8_t TNC, TNS, TT, IT;         // 187 earthing systems allowed
    ShortString<6> Reserve;                // 191
    std::uint8_t Filler[20];               // 198
};
#pragma pack(pop)
static_assert(sizeof(TTypKan) == 218);
static_assert(offsetof(TTypKan, met_con) == 57);
static_assert(offsetof(TTypKan, fnc) == 106);
static_assert(offsetof(TTypKan, R0Ph) == 111);
static_assert(offsetof(TTypKan, T1) == 171);
static_assert(offsetof(TTypKan, Reserve) == 191);

} // namespace fer
