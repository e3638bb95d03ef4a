/*
 * Gives names to one-byte codes that several record families store, each enumeration paired with
 * an EnumTraits count of its values. The ordinals are written out because files hold them:
 * renumbering or inserting in the middle would change the meaning of stored data, so a new value
 * goes at the end and the count rises with it.
 */
#pragma once
// Enumerations stored in records of more than one family (one byte holding the ordinal).
// Written by hand; app/controls/declarations/gen_record_declarations.py reads their underlying types.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"

namespace fer {

enum class TTypeReseauTerre : std::uint8_t {
    rt_SansResTe = 0,
    rt_MesureTe = 1,
    rt_CuNuTe = 2,
};
template <>
struct EnumTraits<TTypeReseauTerre> {
    static constexpr std::uint8_t count = 3;
};

enum class TTypeAlimSecuriteVital : std::uint8_t {
    tasNeant = 0,
    tasRemplacement = 1,
    tasSecurite = 2,
};
template <>
struct EnumTraits<TTypeAlimSecuriteVital> {
    static constexpr std::uint8_t count = 3;
};

// Some records declare the field with this type, others keep a plain byte that needs a static_cast
// before comparison.
enum class TContenu : std::uint8_t {
    tcNeant = 0,
    tc3PT = 1,
    tc3PNT = 2,
    tc3P = 3,
    tc3PN = 4,
    tcPNT = 5,
    tcPN = 6,
    tc3PPEN = 7,
    tc2P = 8,
    tc2PT = 9,
    tc1P = 10,
    tc1PT = 11,
};
template <>
struct EnumTraits<TContenu> {
    // Ordinals 0 to 11 make 12, so a byte of 12 or more names no content.
    static constexpr std::uint8_t count = 12;
};

enum class TModePol : std::uint8_t {
    Rien2 = 0,
    MULTI = 1,
    MULTI_et_T = 2,
    MIXTE = 3,
    UNI_Trefle = 4,
    UNI_Jointif = 5,
    UNI_Separe = 6,
    Cond_Isole = 7,
    mCEP = 8,
};
template <>
struct EnumTraits<TModePol> {
    static constexpr std::uint8_t count = 9;
};

enum class TTypeReseau : std::uint8_t {
    tr_Inconnu = 0,
    tr_Norme = 1,
    tr_AutreReferentiel = 2,
    tr_CirVitaux = 3,
    tr_CirVitauxNorme = 4,
};
template <>
struct EnumTraits<TTypeReseau> {
    static constexpr std::uint8_t count = 5;
};

enum class TTypeVital : std::uint8_t {
    tvNeant = 0,
    tvCritique = 1,
    tvSecurite = 2,
};
template <>
struct EnumTraits<TTypeVital> {
    static constexpr std::uint8_t count = 3;
};

// A zero-filled record reads as tbs_Recalculer, not as tbs_ok.
enum class TBorneState : std::uint8_t {
    tbs_Recalculer = 0,
    tbs_Actualiser = 1,
    tbs_ok = 2,
};
template <>
struct EnumTraits<TBorneState> {
    static constexpr std::uint8_t count = 3;
};

// Zero is a real value here, MonoPh, so a cleared byte cannot be told from a single-phase one.
enum class TPhase : std::uint8_t {
    MonoPh = 0,
    BiPh = 1,
    TriPh = 2,
    TetraPh = 3,
    MonoDC = 4,
};
template <>
struct EnumTraits<TPhase> {
    static constexpr std::uint8_t count = 5;
};

} // namespace fer
