#pragma once
// Records of the supplies' catalogue files: transformers (".ztr", 237 bytes)
// and generator sets (".zge", 8 bytes), after the files' 166-byte header.
#include "records/text_fields.h"

#include <cstddef>
#include <cstdint>

namespace fer {

#pragma pack(push, 1)

struct [[gnu::packed]] TTypTR {
    std::int32_t Numero;
    std::int32_t Fichier; // 1: usable by a supply
    ShortString<60> Catalogue;
    ShortString<60> Nom_Serie;
    std::uint8_t Typ;      // technology 1 (liquid-immersed) or 2 (dry)
    std::uint8_t Fonction; // 1: distribution transformer
    float Srt;             // rated power, MVA
    float Uht;             // rated primary voltage, kV
    float Ubt;             // no-load secondary voltage, kV
    float Ukr;             // short-circuit voltage, %
    float Pkrt;            // load losses, kW
    float Urr;
    float Ux;
    float Rt; // mΩ
    float Xt; // mΩ
    float CosFi;
    float ne; // inrush current multiple
    float te; // its time constant
    ShortString<5> IDFabricant;
    ShortString<50> CodeProduitTKR;
};

struct [[gnu::packed]] TTypGE {
    std::int16_t PNominale; // kVA
    std::int16_t XdGE;      // transient reactance, %
    std::int16_t XoGE;      // zero-sequence reactance, %
    std::int16_t XSub;      // subtransient reactance, %
};

#pragma pack(pop)

static_assert(sizeof(TTypTR) == 237);
static_assert(offsetof(TTypTR, Typ) == 130);
static_assert(offsetof(TTypTR, Srt) == 132);
static_assert(offsetof(TTypTR, IDFabricant) == 180);
static_assert(sizeof(TTypGE) == 8);

} // namespace fer
