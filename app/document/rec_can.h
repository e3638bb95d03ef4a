#pragma once
// The project window's calculation work record: the state of the circuit being
// calculated that the calculation steps and the catalogue searches share.
#include "document/records/rec_cir.h"
#include "document/records/tt_rec.h"

#include <QString>
#include <cstdint>

namespace fer {

// Values of the standard in use that the calculation reads.
struct TDefVar {
    uint8_t NOM_CABLE = 0; // 0: designations with "G" for green-yellow and "+N"/"+G" joints
    int32_t CODE_NORME = 0;
    bool IsDemiNeAutorSansDecl = false;
    bool Is1P1DAuto = false;
    QString RefCalculIk; // short-circuit calculation reference
};

// Pole types of a circuit's cables.
enum TypPol : uint8_t { MULTIPOL = 0, UNIPOL = 1, TSEPAREE = 2 };

struct TRecCan {
    TypPol CabPol = MULTIPOL;
    int32_t IErrDon = 0; // 43 a cable problem was reported, 46 no catalogue cable matched
    float SPHX = 0, SNX = 0, SPEX = 0;
    int32_t NumCab = 0, NumCabN = 0, NumCabPE = 0;
    bool ChoixManu = false;
    bool AffListeSections = false;
    bool IsSecMinRequises = false;
    bool LESnecessaire = false;
    // The consumption of the circuit being calculated: unit kind, single-phase
    // or two-phase, number of the standard choice.
    uint8_t TypConsom = 0;
    bool Mono = false, Bi = false;
    int32_t NumChoixStd = 0;
    TDefVar DefVar;
    TTRec Amont{}; // upstream distribution cached for the calculation
    TTRec Aval{};  // downstream distribution cached for the calculation
};

} // namespace fer
