#pragma once
// The page "Critique/Sécurité" of the circuit sheet without widgets: which
// rows of the consumer, motor earth fault, circuit/cable and fire sections
// show, which circuit kinds the consumer allows, and what the refresh brings
// into range in the record.
#include <cstdint>

namespace fer {

struct TRecCir;

struct TPageVital {
    bool SectionConsommateur = true;
    bool AlimSecours = false;
    bool DureeFonction = false;
    bool SectionMoteur = false;
    bool DefautTerreMoteurActif = true;
    bool SectionCircuitCable = false;
    bool CaracteristiqueCable = false;
    // Entries of the circuit-kind list hidden (bit n: entry n), and of the
    // motor earth-fault list.
    uint64_t MasqueVitalCir = 0;
    uint64_t MasqueIsolation = 0;
    // The largest fire-compartment length: the circuit's length.
    int16_t LongVitalMax = 0;
};

// The page refresh (InitPageVital) for `rec`, whose upstream earthing is
// `schemaAmont` (1 and 4 the IT systems): the page's state, and the record's
// circuit kind, earth-fault measure and fire-compartment length brought
// into line with it.
TPageVital InitPageVital(TRecCir& rec, uint8_t schemaAmont);

} // namespace fer
