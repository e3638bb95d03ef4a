/*
 * Lays out the loss study of one circuit as a packed record: its settings, then results for a base
 * and an optimised cable section. Both sections have a loss curve and a matching price curve,
 * indexed by the same years. Several settings repeat names and types of TOptPertesJoule but sit at
 * other offsets, so they have to be copied field by field and not as a block.
 */
#pragma once
// The Joule-loss study of one circuit, keyed by the circuit's GUID (table PertesJoule).
// A curve holds 41 single values for the years 0 to 40.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

using TDataCourbeEfficaciteEnergetique = RangeArray<float, 0, 40>;

// TPertesJoule (907 bytes): the Joule-loss study of a circuit
struct [[gnu::packed]] TPertesJoule {
    // One 4-byte number in front leaves CirGUID, the key to the circuit, at offset 4.
    std::int32_t                     Num;                                    // 0
    WideText<41>                     CirGUID;                                // 4
    Bool8                            IsPJActiver;                            // 86
    std::int16_t                     AugmenterSph;                           // 87
    float                            FacteurPerte;                           // 89
    float                            TauxAccroissementElec;                  // 93
    // 41 floats take 164 bytes, so the curve ends at 97 + 164 = 261. Both range ends count: index
    // 40 is valid, 41 is not.
    TDataCourbeEfficaciteEnergetique CumulPJSectionBase;                     // 97
    WideText<31>                     CodeCableOptimise;                      // 261
    TDataCourbeEfficaciteEnergetique CumulPJSectionOptimisee;                // 323
    float                            DiminutionPertes;                       // 487
    float                            R1PhCir;                                // 491
    float                            R1NeCir;                                // 495
    WideText<31>                     SectionNormaliseBaseEnNonCableForcer;   // 499
    TDataCourbeEfficaciteEnergetique CumulPJSectionBasePrix;                 // 561
    float                            PrixElectricite;                        // 725
    float                            PrixElectriciteTauxAugmAnnuel;          // 729
    TDataCourbeEfficaciteEnergetique CumulPJSectionOptimiseePrix;            // 733
    // A signed 16-bit year can hold more than the curves cover; it must lie in 0 to 40 before it
    // serves as a curve index.
    std::int16_t                     AnneeMax;                               // 897
    float                            PuissanceJouleMoyenneAnneeMaxBase;      // 899
    float                            PuissanceJouleMoyenneAnneeMaxOptimisee; // 903
};

#pragma pack(pop)

// The size and the late offsets change with the curve's range: one more year would add 4 bytes in
// each of the four curves, 16 in total.
static_assert(sizeof(TPertesJoule) == 907);
static_assert(alignof(TPertesJoule) == 1);
static_assert(offsetof(TPertesJoule, CumulPJSectionBase) == 97);
static_assert(offsetof(TPertesJoule, CumulPJSectionBasePrix) == 561);
static_assert(offsetof(TPertesJoule, AnneeMax) == 897);
static_assert(offsetof(TPertesJoule, PuissanceJouleMoyenneAnneeMaxOptimisee) == 903);

} // namespace fer
