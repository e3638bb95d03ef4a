#pragma once
// Cable designations in the older form of catalogues that carry only sections
// (rows of the 5.4 layout): "5G16", "3X95+N50+G25", "2×1X25 " for a circuit's
// multi-core link, and the single-core designations of a supply's link
// between transformer and main board.
#include "document/rec_can.h"

#include <QString>
#include <cstdint>

namespace fer {

struct TRecCir;
struct TRecSource;

// What the older writers read of the catalogue object and the standard.
struct TOlderDesignation {
    TypPol CabPol = MULTIPOL; // the catalogue's pole type of the choice
    int16_t NbreCabParal = 0; // cables in parallel (two conductors per pole)
    uint8_t NbreConPoles = 1; // conductors a cable holds (two conductors per pole)
    bool IsCableV54 = false;  // the manufacturer's catalogue is of the 5.4 layout
    uint8_t NomCable = 0;     // the standard's naming: 0 "G" and "+N"/"+G", other "X" and "+"
};

// A label cut before "mm²" or "kcmil" and trimmed; the label itself when the
// unit is missing or first.
QString SectionNormeSansUnite(const QString& s);

// The designations of a locked-out-of-choice circuit are left alone; otherwise
// the two-conductors-per-pole writer or the multi-core writer runs.
void EcritCableOldVersions(TRecCir& rec, const TOlderDesignation& d);
// Designations of a circuit with two conductors per pole (direct current).
void EcritCableV54MultiDC(TRecCir& rec, const TOlderDesignation& d);
// Designations of a multi-core link (`cabPol`); with `doitEtreCalcule`, a
// circuit to be recalculated or erroneous is left untouched.
void EcritCableMultiOldVersions(TRecCir& rec, TypPol cabPol, bool doitEtreCalcule, uint8_t nomCable);
// The single-core designations of a supply's transformer link ("3X(1x240)").
void EcritCableUniV54Source(TRecSource& rec);

} // namespace fer
