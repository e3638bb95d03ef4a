#pragma once
// Earthing systems, contents and supply modes: the values a list must not
// offer, the decoding of a contents code, and the correction of a circuit's
// contents that contradict its supply.
#include "records/shared_enums.h"

#include <QString>
#include <bitset>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// A set of byte values, as the choice lists take it.
using TValeursExclues = std::bitset<256>;

struct TSchemaLiaison {
    TPhase phase = TPhase::TriPh;
    bool neutre = false, pe = false, pen = false;
    QString repPh; // the phase-distribution text cut to 3 characters
};

// Phase kind and conductors of a contents code (the receiver kind is not used).
TSchemaLiaison DecodeSchemaLiaison(uint8_t typRecepteur, TContenu contenu, const QString& repPh);
// Contents excluded for a distribution of earthing system `schema` whose
// present contents are `contenu`; `contenu` becomes the system's default.
void SchemasPossibles(TProjectDocument& doc, TContenu& contenu, uint8_t schema, TValeursExclues& exclus, uint8_t typeTransfo);
// Contents excluded for a circuit by its supply; may correct the circuit's
// contents and report an inconsistency with the upstream distribution.
void VerifSchemaAmont(TProjectDocument& doc, TRecCir& rec, TValeursExclues& exclus);
// Harmonic-rate choices excluded by the standard.
void ContenusPossiblesHarmo(TProjectDocument& doc, const TRecCir& rec, TValeursExclues& exclus);
// Residual-current protection codes excluded.
void ContenusPossiblesDC(TProjectDocument& doc, uint8_t protBase, uint8_t typRecepteur, TValeursExclues& exclus,
                         uint8_t styleSpec, bool calcCC, TContenu contenu);
// Supply modes excluded for circuit number `cirIndex` (1-based) of receiver
// kind `typRecepteur`; `modeDistrib` 0 takes the current distribution's mode.
void AffecteModeAlimCir(TProjectDocument& doc, uint8_t typRecepteur, int cirIndex, TValeursExclues& exclus,
                        uint8_t modeDistrib);
// The supply mode imposed on a circuit by its upstream distribution or busbar.
uint8_t ModeAlimAmontCir(TProjectDocument& doc, const TRecCir& rec);
// A single-phase, two-phase or DC circuit takes the phase repartition of its upstream.
void HeriteRepPhAmont(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
