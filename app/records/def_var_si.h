#pragma once
// A record of the standards file "Normes.nrm" (367 bytes, no header): the
// installation standard, its constants and the flags that switch rules on.
#include "records/packed_types.h"
#include "records/text_fields.h"

#include <cstddef>
#include <cstdint>

namespace fer {

#pragma pack(push, 1)
struct [[gnu::packed]] TDefVarSi {
    ShortString<12> NORME;           // 0 the standard's name, key of the record
    Bool8 BCENELEC;                  // 13 CENELEC conductor temperatures and power factor
    float R0_20_CU;                  // 14 resistivity of copper at 20 °C, mΩ·mm²/m
    float R0_20_ALU;                 // 18 of aluminium
    float R0_PVC;                    // 22 resistivity multipliers by temperature case and insulation
    float R0_PR;                     // 26
    float R1_PVC;                    // 30
    float R1_PR;                     // 34
    float R2_PVC;                    // 38
    float R2_PR;                     // 42
    float R2_PVC300;                 // 46
    float R2_PR300;                  // 50
    float R3_PVC;                    // 54
    float R3_PR;                     // 58
    float R3_PVC300;                 // 62
    float R3_PR300;                  // 66
    float REACT_MULT;                // 70 reactance per metre, Ω/m: multi-core and trefoil
    float REACT_PLAT;                // 74 single-core flat touching
    float REACT_SEPA;                // 78 single-core spaced
    float COEF_U_VIDE;               // 82 no-load voltage factor
    float C_MIN;                     // 86 voltage factor of the minimum short-circuit currents
    float C_MAX;                     // 90 ... of the maximum ones
    float SECMAXUNI;                 // 94 largest single-core section, mm²
    float SECMAXMULTI;               // 98 largest multi-core section, mm²
    float RES_SOL;                   // 102 thermal resistivity of the soil
    float KIMAGPDJ;                  // 106 magnetic tolerance of modular breakers
    float KIMAGDIS;                  // 110 ... of the other breakers
    std::int16_t T_AIR;              // 114 reference ambient temperature in air, °C
    std::int16_t T_SOL;              // 116 reference ground temperature, °C
    float DU_ECLAI_PRIVE;            // 118 voltage-drop limits, %
    float DU_AUTRE_PRIVE;            // 122
    float DU_ECLAI_PUBLI;            // 126
    float DU_AUTRE_PUBLI;            // 130
    std::uint8_t DU_DEMARRAGE;       // 134 limit at motor start, %
    float SECMIN_ECLAI;              // 135 smallest section of lighting circuits
    float SECMIN_AUTRE;              // 139 ... of other circuits
    std::uint8_t NOM_CABLE;          // 143 cable naming scheme
    std::uint8_t CALCUL_UC;          // 144 method of the indirect-contact protection
    std::uint8_t CODE_NORME;         // 145 numeric code the rules branch on
    Bool8 Is1P1DAuto;                // 146
    std::int16_t NrmFrequence;       // 147 network frequency, Hz; 0 a DC standard
    ShortString<12> Famille;         // 149
    ShortString<10> NrmAnnee;        // 162 edition year
    ShortString<25> NrmIntitule;     // 173 title
    ShortString<25> NrmPays;         // 199 country
    ShortString<50> NrmCommentaires; // 225
    Bool8 NrmActive;                 // 276 offered in the lists
    Bool8 IsDemiNeAutorSansDecl;     // 277
    Bool8 IsHarmoCEI;                // 278 third-harmonic rules of the IEC
    float KNeutre;                   // 279 reduction of a cable with a loaded neutral; 0 is 0.86
    Bool8 IsSurchC15100;             // 283
    Bool8 IsTypeMarine;              // 284
    Bool8 IsTypeMarine85;            // 285
    Bool8 IsNormeUK;                 // 286
    Bool8 IsVdeTuc5s;                // 287
    Bool8 IsC15100France;            // 288
    Bool8 IsTNImpedAutorise;         // 289
    ShortString<25> RefCalculIz;     // 290 current-carrying-capacity method
    ShortString<25> RefCalculIk;     // 316 short-circuit method (guide editions switch rules on)
    Bool8 AFDDRequis;                // 342
    float AFDDCalMax;                // 343
    std::uint8_t Reserve[20];        // 347
};
#pragma pack(pop)

static_assert(sizeof(TDefVarSi) == 367);
static_assert(alignof(TDefVarSi) == 1);
static_assert(offsetof(TDefVarSi, BCENELEC) == 13);
static_assert(offsetof(TDefVarSi, R0_20_CU) == 14);
static_assert(offsetof(TDefVarSi, R3_PR300) == 66);
static_assert(offsetof(TDefVarSi, REACT_MULT) == 70);
static_assert(offsetof(TDefVarSi, COEF_U_VIDE) == 82);
static_assert(offsetof(TDefVarSi, C_MAX) == 90);
static_assert(offsetof(TDefVarSi, KIMAGDIS) == 110);
static_assert(offsetof(TDefVarSi, T_AIR) == 114);
static_assert(offsetof(TDefVarSi, DU_ECLAI_PRIVE) == 118);
static_assert(offsetof(TDefVarSi, DU_DEMARRAGE) == 134);
static_assert(offsetof(TDefVarSi, SECMIN_ECLAI) == 135);
static_assert(offsetof(TDefVarSi, NOM_CABLE) == 143);
static_assert(offsetof(TDefVarSi, CODE_NORME) == 145);
static_assert(offsetof(TDefVarSi, Is1P1DAuto) == 146);
static_assert(offsetof(TDefVarSi, NrmFrequence) == 147);
static_assert(offsetof(TDefVarSi, Famille) == 149);
static_assert(offsetof(TDefVarSi, NrmAnnee) == 162);
static_assert(offsetof(TDefVarSi, NrmIntitule) == 173);
static_assert(offsetof(TDefVarSi, NrmPays) == 199);
static_assert(offsetof(TDefVarSi, NrmCommentaires) == 225);
static_assert(offsetof(TDefVarSi, NrmActive) == 276);
static_assert(offsetof(TDefVarSi, IsHarmoCEI) == 278);
static_assert(offsetof(TDefVarSi, KNeutre) == 279);
static_assert(offsetof(TDefVarSi, IsSurchC15100) == 283);
static_assert(offsetof(TDefVarSi, IsTypeMarine) == 284);
static_assert(offsetof(TDefVarSi, IsTNImpedAutorise) == 289);
static_assert(offsetof(TDefVarSi, RefCalculIz) == 290);
static_assert(offsetof(TDefVarSi, RefCalculIk) == 316);
static_assert(offsetof(TDefVarSi, AFDDRequis) == 342);
static_assert(offsetof(TDefVarSi, AFDDCalMax) == 343);
static_assert(offsetof(TDefVarSi, Reserve) == 347);

} // namespace fer
