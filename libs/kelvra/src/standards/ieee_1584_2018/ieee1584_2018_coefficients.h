// Coefficients of the IEEE 1584-2018 arc-flash model, per electrode configuration.
#pragma once

#include <cstdint>

namespace qv::elec::detail {

// Electrode configurations (codes of the sizing data).
enum eElectrodeConfig2018 : uint16_t {
    EC_VCB = 51,  // vertical conductors in a box
    EC_VCBB = 52, // vertical conductors ending in an insulating barrier, in a box
    EC_HCB = 53,  // horizontal conductors in a box
    EC_VOA = 54,  // vertical conductors in open air
    EC_HOA = 55,  // horizontal conductors in open air
};

struct ArcCurrentCoeffs2018 {
    double k[10]; // k1 .. k10
};

struct EnergyCoeffs2018 {
    double k[13]; // k1 .. k13
};

struct EnclosureCoeffs2018 {
    bool inBox;        // VCB, VCBB, HCB; the open-air configurations have no correction
    double a, b;       // equivalent-size constants A and B
    double typical[3]; // b1, b2, b3 of a typical enclosure
    double shallow[3]; // b1, b2, b3 of a shallow enclosure
};

struct ConfigCoeffs2018 {
    uint16_t config;
    ArcCurrentCoeffs2018 arc600, arc2700, arc14300;
    double variation[7]; // k1 .. k7
    EnergyCoeffs2018 energy600, energy2700, energy14300;
    EnclosureCoeffs2018 enclosure;
};

// The coefficient set of a configuration 51..55, or null for any other code.
const ConfigCoeffs2018* FindConfigCoeffs2018(uint16_t config);

} // namespace qv::elec::detail
